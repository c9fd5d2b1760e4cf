#pragma once
// "Diagnóstico de Maturidade: SELEÇÃO DO MODELO A SER APLICADO NO DUE
// DILIGENCE": the new-run dialog (DialogoNovoLote) for a due-diligence run of
// the current supplier, copied with the due-diligence mapping.

#include "DialogoNovoLote.h"
#include "InstanciaUnica.h"

class TfrmCriarLoteDiligence : public DialogoNovoLote
{
    Q_OBJECT
public:
    explicit TfrmCriarLoteDiligence(QWidget *parent = nullptr);
    ~TfrmCriarLoteDiligence() override;

protected:
    Diagnosticos::ChecagemCenario checar(const CamposLote &campos) override;
    int criar(Connection &conexao, const CamposLote &campos, const ProgressoLote &progresso,
              QString *erro) override;

private:
    InstanciaUnica m_instancia;
};

extern TfrmCriarLoteDiligence *frmCriarLoteDiligence;
