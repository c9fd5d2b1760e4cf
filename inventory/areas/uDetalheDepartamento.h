#pragma once
// The detail editor of a functional area: its name and its responsible
// person, over the row the functional-area list is inserting or editing,
// shown modally. "Salvar" stores it; a change the database refuses stays in
// the editor, as typed, with the database's text. "Voltar" (or Esc) drops it.

#include <QDialog>

#include "InstanciaUnica.h"
#include <memory>

class DataBinder;
class Dataset;
class QLineEdit;

namespace Ui {
class TfrmDetalheDepartamento;
}

class TfrmDetalheDepartamento : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDetalheDepartamento(QWidget *parent = nullptr);
    ~TfrmDetalheDepartamento() override;

    // Edits the row the dataset is inserting or editing; Accepted once it is stored.
    int Editar(Dataset *qryDEPCAD);

    QLineEdit *edtNome = nullptr;
    QLineEdit *edtResp = nullptr;

public slots:
    void spbSalvarClick();
    void reject() override;

private:
    std::unique_ptr<Ui::TfrmDetalheDepartamento> ui;
    Dataset *m_ds = nullptr;
    DataBinder *m_binder = nullptr;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmDetalheDepartamento *frmDetalheDepartamento;
