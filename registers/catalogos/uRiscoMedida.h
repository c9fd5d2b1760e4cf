#pragma once
// The suggested security measures of one privacy risk of the catalogue: each a
// measure of the security-measures catalogue with a text on how it mitigates
// the risk. Works on the risk current in the catalogues window, while that
// window is open.

#include "FormCadastro.h"

#include <memory>

class Dataset;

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

public slots:
    void spbNovoClick() override;

protected:
    void aoMostrar() override;
    void preencherNovo() override;

private:
    std::unique_ptr<Ui::TfrmRiscoMedida> ui;
};

extern TfrmRiscoMedida *frmRiscoMedida;
