#pragma once
// The picker of the category report: a borderless modal window listing each
// data-subject category (pillar-2 catalogue item) used in the open
// controller's mapping rows, whether or not its business area has a
// support-group member. "Imprimir" prints the category under the cursor
// (frmRelTratamentoDadosTitular); "Voltar" closes.

#include <QDialog>

#include "InstanciaUnica.h"
#include <memory>

class Dataset;

namespace Ui {
class TfrmTratamentoDadosTitular;
}

class TfrmTratamentoDadosTitular : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmTratamentoDadosTitular(QWidget *parent = nullptr);
    ~TfrmTratamentoDadosTitular() override;

    // Lists the categories and shows the window modally.
    int Mostrar();

    std::unique_ptr<Ui::TfrmTratamentoDadosTitular> ui;
    Dataset *qryTitular = nullptr; // ID_ITEM5W2H, DESC_ITEM5W2H

public slots:
    void spbImprimirClick();
    void spbVoltarClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmTratamentoDadosTitular *frmTratamentoDadosTitular;
