#pragma once
// "DETALHE DO CONTRATO": the contract the contracts list is inserting or
// editing, modal, in three pages: its registration, its detail (the PDF copy's
// path, the scope, the country and guarantee of an international transfer)
// and its text, formatted by hand or proposed by the assistant. A save the
// database refuses keeps the dialog open with what was typed.

#include <QDialog>

#include <memory>

#include "InstanciaUnica.h"

class CaixaCatalogo;
class CampoData;
class DataBinder;
class Dataset;
class QButtonGroup;

namespace Ui {
class TfrmDetalheContrato;
}

class TfrmDetalheContrato : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDetalheContrato(QWidget *parent = nullptr);
    ~TfrmDetalheContrato() override;

    // Shows the contract (the current row of the list, being inserted or edited), modally.
    void Mostrar(Dataset *contrato);

public slots:
    void btnSalvarClick();
    void btnAnexarClick();
    void btnAssistenteClick();

protected:
    void reject() override;

private:
    std::unique_ptr<Ui::TfrmDetalheContrato> ui;
    Dataset *m_ds = nullptr;
    DataBinder *m_binder = nullptr;
    QButtonGroup *m_status = nullptr;
    QList<CampoData *> m_datas;
    QList<CaixaCatalogo *> m_listas;
    InstanciaUnica m_instancia;
};

extern TfrmDetalheContrato *frmDetalheContrato;
