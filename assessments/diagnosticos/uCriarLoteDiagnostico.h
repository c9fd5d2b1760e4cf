#pragma once
// "Diagnóstico de Maturidade: SELEÇÃO DO MODELO A SER APLICADO": the new-run
// dialog (DialogoNovoLote) for a diagnostic run of the open controller, with
// its deadline and the choice of an action plan.

#include "DialogoNovoLote.h"
#include "InstanciaUnica.h"

class TfrmCriarLoteDiagnostico : public DialogoNovoLote
{
    Q_OBJECT
public:
    explicit TfrmCriarLoteDiagnostico(QWidget *parent = nullptr);
    ~TfrmCriarLoteDiagnostico() override;

protected:
    Diagnosticos::ChecagemCenario checar(const CamposLote &campos) override;
    int criar(Connection &conexao, const CamposLote &campos, const ProgressoLote &progresso,
              QString *erro) override;

private:
    Diagnosticos::NovoCenario novo(const CamposLote &campos) const;

    InstanciaUnica m_instancia;
};

extern TfrmCriarLoteDiagnostico *frmCriarLoteDiagnostico;
