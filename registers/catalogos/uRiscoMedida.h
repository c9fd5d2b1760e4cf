#pragma once
// The suggested security measures of one privacy risk of the catalogue: each a
// measure of the security-measures catalogue with a text on how it mitigates
// the risk. Works on the risk current in the catalogues window, while that
// window is open.

#include <QDialog>

#include <memory>

class DataBinder;
class Dataset;
class DatasetModel;

namespace Ui {
class TfrmRiscoMedida;
}

class TfrmRiscoMedida : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmRiscoMedida(QWidget *parent = nullptr);
    ~TfrmRiscoMedida() override;

    Dataset *qryRM = nullptr;
    DatasetModel *dtsRM = nullptr;

public slots:
    void FormShow();
    void spbNovoClick();
    void spbEditarClick();
    void spbSalvarClick();
    void spbExcluirClick();
    void spbCancelarClick();
    void spbVoltarClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void modoNavegacao();
    void modoEdicao();
    void medidaEscolhida(int indice);
    void mostraMedida();

    std::unique_ptr<Ui::TfrmRiscoMedida> ui;
    DataBinder *m_binder = nullptr;
};

extern TfrmRiscoMedida *frmRiscoMedida;
