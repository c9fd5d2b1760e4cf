#pragma once
// What the docked lists of a diagnostic model share (the models, the areas of
// a model, the controls of an area): a read-only grid over a dataset kept in
// ORDEM, a modal editor for the row "Novo" appends or "Editar" edits, the
// deletion with its question and audit entry, and the moves up and down.
//
//   TfrmModeloAreasAtencao::TfrmModeloAreasAtencao(QWidget *parent) : ListaOrdenada(parent), ...
//   {
//       ui->setupUi(this);
//       qrySubGruMat = new Dataset(Servicos::conexao(), this);
//       Modelos::ConfigurarAreas(*qrySubGruMat);
//       DeclaracaoLista d;
//       d.dataset = qrySubGruMat;
//       d.grade = ui->dbgDados;
//       d.chave = "ID_GRUMATURIDADE";
//       d.colunas = {{"ORDEM", "ORD", 30}, ...};
//       declararLista(d);
//   }
//   EscopoOrdem escopo() const override { return Modelos::EscopoAreas(m_modelo); }
//
// The buttons are found by name (spbNovo, spbEditar, spbExcluir, spbCima,
// spbBaixo, spbVoltar) and connected to the methods of the same name. A move
// swaps the row's ORDEM with its neighbour's (the first up and the last down
// do nothing); a deletion removes the row and numbers the rest 1..n, each in
// one transaction, and the grid follows.

#include <QList>
#include <QString>

#include "FormDocado.h"
#include "GradeDataset.h"
#include "OrdemExibicao.h"

class Dataset;
class EditorLinha;
class QTableView;

struct DeclaracaoLista
{
    Dataset *dataset = nullptr;
    QTableView *grade = nullptr;
    QList<GradeDataset::Coluna> colunas;
    QString chave;       // the key column
    QString erroExcluir; // "Erro ao Excluir ...: "
};

class ListaOrdenada : public FormDocado
{
    Q_OBJECT
public:
    explicit ListaOrdenada(QWidget *parent = nullptr);

    // The key of the row the grid stands on; 0 when it has none.
    int Atual() const;

public slots:
    virtual void spbNovoClick();
    virtual void spbEditarClick();
    virtual void spbExcluirClick();
    void spbCimaClick() { mover(-1); }
    void spbBaixoClick() { mover(1); }
    void spbVoltarClick() { close(); }

protected:
    void declararLista(const DeclaracaoLista &declaracao);
    const DeclaracaoLista &lista() const { return m_decl; }

    // The list's rows as stored (their table, key and filter).
    virtual EscopoOrdem escopo() const = 0;
    // The editor of a row being inserted or edited.
    virtual EditorLinha *editor() = 0;
    // Fills the row "Novo" appended (its ORDEM is already set).
    virtual void preencherNovo() {}
    // Whether a new row may be appended now (a message shown when not).
    virtual bool podeIncluir() { return true; }
    // The audit entry of a deletion, written once the row is gone.
    virtual QString acaoExclusao() const = 0;
    virtual QString detalheExclusao() const = 0;
    // The current row changed (the grid's cursor).
    virtual void linhaAtualMudou() {}

    // Re-reads the list and stands on the row of that key (the first when 0 or gone).
    void recarregar(int id = 0);
    void mover(int passo);

private:
    DeclaracaoLista m_decl;
};
