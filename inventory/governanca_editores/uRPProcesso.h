#pragma once
// The privacy risks of the current activity: each a risk of the catalogue with
// the assessor's opinion, its probability and impact and the level word they
// give; every risk is a point of attention. From here the catalogue's risks
// are picked (frmSelecionarRiscos) and a risk's measures edited
// (frmRiscoMedidaProcesso).

#include <memory>

#include "EditorGovernanca.h"
#include "InstanciaUnica.h"

class CaixaCatalogo;

namespace Ui {
class TfrmRPProcesso;
}

class TfrmRPProcesso : public EditorGovernanca
{
    Q_OBJECT
public:
    explicit TfrmRPProcesso(QWidget *parent = nullptr);
    ~TfrmRPProcesso() override;

public slots:
    void spbPlanoClick();
    void spbMedidasClick();
    void spbSelecionarClick();

protected:
    void aoMostrar() override;

private:
    void riscoEscolhido(const QVariant &idRp);
    void ordenar(int coluna);

    std::unique_ptr<Ui::TfrmRPProcesso> ui;
    DatasetModel *m_modelo = nullptr;
    CaixaCatalogo *m_caixaRP = nullptr;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmRPProcesso *frmRPProcesso;
