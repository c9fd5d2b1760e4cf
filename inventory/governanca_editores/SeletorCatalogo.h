#pragma once
// The base of the pickers that add catalogue rows to the current activity
// (risks, security measures): the catalogue list on the left with a search box
// that forces capitals, the activity's rows on the right, and between them
// "Incluir", "Remover" and "Voltar"; a hidden panel edits one activity row.
//
// The .ui names its controls edtPesquisa, dbgCatalogo (several rows
// selectable), dbgSelecionados, spbEditarItem (the edit image), spbIncluir,
// spbRemover, spbVoltar, pnlDetalhe and spbOk. The window adds rows through
// adicionar(); everything else is here:
// - show: panel hidden, both lists on their first row; the activity taken.
// - typing in the search box keeps the catalogue rows whose name contains the
//   text (compared as text, never as a pattern); an empty box shows all.
// - double click on the catalogue: adicionar() of that row, not "Incluir".
// - "Incluir": adicionar() of every selected catalogue row, in list order;
//   none selected, nothing. The selection stays.
// - "Remover": the current activity row deleted, with no question.
// - double click on the activity's rows or the edit image: the row into edit,
//   the panel shown; "Ok" stores it and hides the panel.
// - closing: the search undone (the catalogue is shared), an edit dropped.

#include <QDialog>
#include <QList>
#include <QString>

#include "InsercaoIncerta.h"
#include "PlanoGovernanca.h"

class DataBinder;
class GuardaDigitado;
class Dataset;

class SeletorCatalogo : public QDialog
{
    Q_OBJECT
public:
    explicit SeletorCatalogo(QWidget *parent = nullptr);

    const ContextoAtividade &contexto() const { return m_contexto; }
    // The keys of the catalogue rows selected, in list order.
    QList<int> selecionados() const;

public slots:
    void spbIncluirClick();
    void spbRemoverClick();
    void spbVoltarClick();
    void spbEditarItemClick();
    void spbOkClick();

protected:
    struct Declaracao
    {
        Dataset *catalogo = nullptr;
        QString campoNome;            // DESC_RP
        QString chave;                // ID_RP
        Dataset *atividade = nullptr; // the activity's rows
        QString registro;             // the row's name in error texts
    };
    void declarar(const Declaracao &declaracao);
    DataBinder *binder() const { return m_binder; }
    // The add whose outcome was left unknown (the commit's reply lost), for
    // the same rows added again to look up first.
    InsercaoIncerta *lote() { return &m_lote; }

    // Adds the catalogue rows to the activity; incluir tells "Incluir" from a
    // double click. Returns the error's text (empty when all were added).
    virtual QString adicionar(const QList<int> &ids, bool incluir) = 0;

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void incluir(const QList<int> &ids, bool viaIncluir);
    void pesquisar(const QString &texto);

    Declaracao m_decl;
    DataBinder *m_binder = nullptr;
    GuardaDigitado *m_guarda = nullptr;
    ContextoAtividade m_contexto;
    InsercaoIncerta m_lote;
};
