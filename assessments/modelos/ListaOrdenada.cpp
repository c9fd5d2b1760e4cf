/*
 * Implements what the docked ordered lists share. declararLista connects a grid to the declared
 * dataset and hooks each named button to its slot, so it must run before any slot does. The slots
 * that edit, delete or move first ask Atual for a key and do nothing when it is 0. Each action
 * ends in recarregar, which re-reads the dataset and stands the cursor on the affected key.
 * Subclasses supply the scope, the editor, the new row's fields and the audit texts through the
 * virtual hooks.
 */
#include "ListaOrdenada.h"

#include "Connection.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "EditorLinha.h"
#include "FormCadastro.h"
#include "Modelos.h"
#include "Servicos.h"
#include "TextosModelos.h"

#include <QPushButton>
#include <QTableView>

ListaOrdenada::ListaOrdenada(QWidget *parent) : FormDocado(parent) {}

void ListaOrdenada::declararLista(const DeclaracaoLista &declaracao)
{
    m_decl = declaracao;
    auto *grade = new GradeDataset(m_decl.grade, m_decl.dataset);
    grade->setColunas(m_decl.colunas);
    // Cursor changes while the dataset is in append or edit mode are ignored, so linhaAtualMudou
    // fires only when the grid moves between saved rows.
    connect(m_decl.dataset, &Dataset::currentChanged, this, [this] {
        if (!m_decl.dataset->isEditing())
            linhaAtualMudou();
    });
    const struct
    {
        const char *nome;
        void (ListaOrdenada::*metodo)();
    } botoes[] = {
        {"spbNovo", &ListaOrdenada::spbNovoClick},       {"spbEditar", &ListaOrdenada::spbEditarClick},
        {"spbExcluir", &ListaOrdenada::spbExcluirClick}, {"spbCima", &ListaOrdenada::spbCimaClick},
        {"spbBaixo", &ListaOrdenada::spbBaixoClick},     {"spbVoltar", &ListaOrdenada::spbVoltarClick}};
    // A button the form does not have is skipped, so a list without spbCima simply has no move up.
    for (const auto &b : botoes)
        if (auto *botao = findChild<QPushButton *>(QString::fromLatin1(b.nome)))
            connect(botao, &QPushButton::clicked, this, b.metodo);
    setDatasets({m_decl.dataset});
    setGradeAjustada(m_decl.grade);
}

int ListaOrdenada::Atual() const
{
    Dataset *ds = m_decl.dataset;
    // Gives 0 when there is no dataset, when it is closed, when it stands on no row (recNo below
    // 0) or when a row is being edited, so every caller can treat 0 as "nothing to act on".
    return ds && ds->isActive() && ds->recNo() >= 0 && !ds->isEditing() ? ds->value(m_decl.chave).toInt() : 0;
}

void ListaOrdenada::recarregar(int id)
{
    Dataset *ds = m_decl.dataset;
    if (!ds->isActive())
        return;
    if (!ds->refresh()) {
        Dialogs::error(ds->lastError());
        return;
    }
    // An id of 0 means "stand on the first row". A key that no longer exists, such as one deleted
    // elsewhere, falls back to the first row too.
    if (id <= 0 || !ds->locate(m_decl.chave, id))
        ds->first();
    linhaAtualMudou();
}

void ListaOrdenada::spbNovoClick()
{
    Dataset *ds = m_decl.dataset;
    Connection *c = Servicos::conexao();
    if (!c || !ds->isActive() || ds->isEditing() || !podeIncluir())
        return;
    QString erro;
    // A negative ORDEM means ProximaOrdem failed and set erro. When append fails instead, erro
    // stays empty and the dataset's own error is shown.
    const int ordem = ProximaOrdem(*c, escopo(), &erro);
    if (ordem < 0 || !ds->append()) {
        Dialogs::error(erro.isEmpty() ? ds->lastError() : erro);
        return;
    }
    ds->setValue(QStringLiteral("ORDEM"), ordem);
    preencherNovo();
    // On acceptance the cursor goes to lastInsertId when it is valid, otherwise to the key column
    // of the appended row. On cancel the cursor is back on a saved row, so dependent state is
    // refreshed.
    if (editor()->Editar(ds) == QDialog::Accepted) {
        const QVariant novo = ds->lastInsertId();
        recarregar(novo.isValid() ? novo.toInt() : ds->value(m_decl.chave).toInt());
    } else
        linhaAtualMudou();
}

void ListaOrdenada::spbEditarClick()
{
    Dataset *ds = m_decl.dataset;
    const int id = Atual();
    if (id <= 0 || !ds->edit())
        return;
    if (editor()->Editar(ds) == QDialog::Accepted)
        recarregar(id);
}

void ListaOrdenada::spbExcluirClick()
{
    const int id = Atual();
    Connection *c = Servicos::conexao();
    if (id <= 0 || !c)
        return;
    if (!Dialogs::question(TextoPerguntaExclusao(PerguntaExclusao::Vinculados)))
        return;
    // The entry names the row as it was.
    const QString acao = acaoExclusao();
    const QString detalhe = detalheExclusao();
    QString erro;
    // On failure the list is still re-read on the same row, so the grid shows what the database
    // holds.
    if (!Modelos::ExcluirDaLista(*c, escopo(), id, &erro)) {
        Dialogs::error(m_decl.erroExcluir + erro);
        recarregar(id);
        return;
    }
    RegistrarLog(acao, detalhe);
    recarregar(0);
}

void ListaOrdenada::mover(int passo)
{
    const int id = Atual();
    Connection *c = Servicos::conexao();
    if (id <= 0 || !c)
        return;
    QString erro;
    if (!MoverNaOrdem(*c, escopo(), id, passo, &erro))
        Dialogs::error(TextosModelos::ERRO_MOVER + erro);
    // The list is re-read even when the move failed. Repainting is off during the refresh, and
    // recarregar stands again on the moved row at its new ORDEM.
    m_decl.grade->setUpdatesEnabled(false);
    recarregar(id);
    m_decl.grade->setUpdatesEnabled(true);
}
