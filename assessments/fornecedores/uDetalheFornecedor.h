#pragma once
// "DETALHE DO FORNECEDOR": the fields of one supplier of the register's list.
// Shown modally by "Novo" and " Editar" (the row being inserted or edited: the
// fields can be changed and "Salvar" checks and stores them) and without
// blocking by a double click on the grid (the row as stored, read-only).
// A save the database refuses keeps the dialog open with what was typed.

#include <QDialog>

#include <memory>

#include "InstanciaUnica.h"

class CampoData;
class DataBinder;
class Dataset;
class QButtonGroup;

namespace Ui {
class TfrmDetalheFornecedor;
}

class TfrmDetalheFornecedor : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDetalheFornecedor(QWidget *parent = nullptr);
    ~TfrmDetalheFornecedor() override;

    // The central list of economic activities: open while the dialog is shown.
    Dataset *qryTPEmpresa = nullptr;

    // Shows the current row of the register's list; modal returns when closed.
    void Mostrar(Dataset *fornecedor, bool modal);

    // Cancels the row's changes and closes.
    void reject() override;

public slots:
    void btnSalvarClick();
    void btnVoltarClick();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void habilitar(bool editando);

    std::unique_ptr<Ui::TfrmDetalheFornecedor> ui;
    Dataset *m_ds = nullptr;
    DataBinder *m_binder = nullptr;
    QButtonGroup *m_status = nullptr;
    CampoData *m_cadastro = nullptr;
    CampoData *m_revisao = nullptr;
    InstanciaUnica m_instancia;
};

extern TfrmDetalheFornecedor *frmDetalheFornecedor;
