#pragma once
// "DETALHE DO FORNECEDOR": the fields of one supplier of the register's list.
// Shown modally by "Novo" and " Editar" (the row being inserted or edited: the
// fields can be changed and "Salvar" checks and stores them) and without
// blocking by a double click on the grid (the row as stored, read-only).
// A save the database refuses keeps the dialog open with what was typed.

#include "EditorLinha.h"
#include "InstanciaUnica.h"

#include <memory>

class CampoData;
class Dataset;
class QButtonGroup;

namespace Ui {
class TfrmDetalheFornecedor;
}

class TfrmDetalheFornecedor : public EditorLinha
{
    Q_OBJECT
public:
    explicit TfrmDetalheFornecedor(QWidget *parent = nullptr);
    ~TfrmDetalheFornecedor() override;

    // The central list of economic activities: open while the dialog is shown.
    Dataset *qryTPEmpresa = nullptr;

protected:
    void ligar(DataBinder &binder) override;
    QWidget *primeiroCampo() const override;
    void aoAbrir() override;
    // The CNPJ / CPF, then the e-mail, as typed.
    ChecagemCadastro checar() override;
    // The name loses its trailing blanks, then the register's row is stored.
    bool gravar() override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    std::unique_ptr<Ui::TfrmDetalheFornecedor> ui;
    QButtonGroup *m_status = nullptr;
    QList<CampoData *> m_datas;
    InstanciaUnica m_instancia;
};

extern TfrmDetalheFornecedor *frmDetalheFornecedor;
