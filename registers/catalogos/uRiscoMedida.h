#pragma once
// The suggested security measures of one privacy risk of the catalogue: each a
// measure of the security-measures catalogue with a text on how it mitigates
// the risk. Works on the risk current in the catalogues window, while that
// window is open.

#include "FormCadastro.h"
#include "InstanciaUnica.h"

#include <memory>

class Dataset;
class DatasetModel;

namespace Ui {
class TfrmRiscoMedida;
}

class TfrmRiscoMedida : public CadastroDialogo
{
    Q_OBJECT
public:
    explicit TfrmRiscoMedida(QWidget *parent = nullptr);
    ~TfrmRiscoMedida() override;

    Dataset *qryRM = nullptr;
    DatasetModel *dtsRM = nullptr;

public slots:
    void FormShow();
    void spbNovoClick() override;

protected:
    void aoMostrar() override { FormShow(); }
    void preencherNovo() override;

private:
    void medidaEscolhida(int indice);
    void mostraMedida();

    std::unique_ptr<Ui::TfrmRiscoMedida> ui;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmRiscoMedida *frmRiscoMedida;
