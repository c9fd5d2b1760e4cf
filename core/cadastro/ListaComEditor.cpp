/*
 * Runs the list-and-editor cycle for one window. declarar() wires the grid and the buttons it
 * finds by name, and each button handler checks the dataset's state before acting. The row is then
 * either appended or put into edit on the dataset itself, or only its key is handed on, and
 * abrirEditor() opens the EditorLinha modally or without waiting. editorFechado() puts the list
 * back on the stored row and calls aposEditor(). While m_fim holds a connection, an editor shown
 * without waiting is open and the buttons do nothing; both variants pass their close through
 * descartarPendente().
 */
#include "ListaComEditor.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>

#include "Dataset.h"
#include "Dialogs.h"
#include "EditorLinha.h"
#include "FormCadastro.h"
#include "FuncoesBase.h"
#include "Gravacao.h"
#include "JanelaPropria.h"
#include "Janelas.h"
#include "uFormularios.h"

CicloListaEditor::CicloListaEditor(QWidget *janela) : m_janela(janela) {}

CicloListaEditor::~CicloListaEditor() = default;

void CicloListaEditor::declarar(const DeclaracaoListaEditor &declaracao)
{
    m_decl = declaracao;
    Dataset *ds = m_decl.dataset;
    if (m_decl.grade && ds) {
        auto *grade = m_decl.modelo ? new GradeDataset(m_decl.grade, m_decl.modelo)
                                    : new GradeDataset(m_decl.grade, ds);
        if (!m_decl.colunas.isEmpty())
            grade->setColunas(m_decl.colunas);
        // Rows change only through the editor, and one row at a time is selected.
        m_decl.grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_decl.grade->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_decl.grade->setSelectionMode(QAbstractItemView::SingleSelection);
        if (m_decl.editarAoDuploClique)
            QObject::connect(m_decl.grade, &QAbstractItemView::doubleClicked, m_janela,
                             [this] { spbEditarClick(); });
    }
    // Button names mapped to the members they call; a name the window lacks is skipped because
    // findChild returns null.
    const struct
    {
        const char *nome;
        void (CicloListaEditor::*metodo)();
    } botoes[] = {{"spbNovo", &CicloListaEditor::spbNovoClick},
                  {"spbEditar", &CicloListaEditor::spbEditarClick},
                  {"spbExcluir", &CicloListaEditor::spbExcluirClick},
                  {"spbVoltar", &CicloListaEditor::spbVoltarClick}};
    for (const auto &b : botoes)
        if (auto *botao = m_janela->findChild<QPushButton *>(QString::fromLatin1(b.nome))) {
            // Keeps Enter from pressing a focused button of a dialog.
            botao->setAutoDefault(false);
            // Calling through a pointer to a virtual member reaches the window's override; the
            // connection ends with the window.
            QObject::connect(botao, &QPushButton::clicked, m_janela,
                             [this, metodo = b.metodo] { (this->*metodo)(); });
        }
}

bool CicloListaEditor::temLinha() const
{
    Dataset *ds = m_decl.dataset;
    // A negative recNo() counts as no current row, as on an empty list.
    return ds && ds->isActive() && ds->recNo() >= 0;
}

QVariant CicloListaEditor::chaveAtual() const
{
    if (!temLinha())
        return {};
    const QString coluna = m_decl.chave.isEmpty() ? m_decl.dataset->keyField() : m_decl.chave;
    return m_decl.dataset->value(coluna);
}

bool CicloListaEditor::abrirLista(const QVariantMap &parametros)
{
    return AbrirLista(m_decl.dataset, parametros, m_decl.erroAbrir);
}

bool CicloListaEditor::releitura(const QVariant &chave)
{
    Dataset *ds = m_decl.dataset;
    if (!ds || !ds->isActive() || ds->isEditing())
        return false;
    // Taken before refresh(), which may move the current row, so the row current before the reread
    // is found again.
    const QVariant alvo = chave.isValid() && !chave.isNull() ? chave : chaveAtual();
    if (!ds->refresh()) {
        Dialogs::error(m_decl.erroAbrir + ds->lastError());
        return false;
    }
    const QString coluna = m_decl.chave.isEmpty() ? ds->keyField() : m_decl.chave;
    // When locate() finds nothing, the list stays where refresh() left it, and the result is still
    // true.
    if (alvo.isValid() && !alvo.isNull() && !coluna.isEmpty())
        ds->locate(coluna, alvo);
    return true;
}

EditorLinha *CicloListaEditor::editor() const
{
    return qobject_cast<EditorLinha *>(Formularios::form(m_decl.editor));
}

// ---------------------------------------------------------------- buttons

void CicloListaEditor::spbNovoClick()
{
    Dataset *ds = m_decl.dataset;
    // A set m_fim means an editor shown without waiting is still open; new actions wait until it
    // closes.
    if (!ds || !ds->isActive() || ds->isEditing() || m_fim)
        return;
    // By key nothing is appended; the invalid key tells the editor the row is new.
    if (m_decl.porChave) {
        abrirEditor(QVariant());
        return;
    }
    if (!ds->append()) {
        Dialogs::error(m_decl.erroIncluir + ds->lastError());
        return;
    }
    // Every row belongs to the tenant.
    if (ds->fieldIndex(QStringLiteral("ID_LICENCIADO")) >= 0)
        ds->setValue(QStringLiteral("ID_LICENCIADO"), nID_Licenciado);
    preencherNovo();
    abrirEditor();
}

void CicloListaEditor::spbEditarClick()
{
    Dataset *ds = m_decl.dataset;
    if (!ds || ds->isEditing() || m_fim)
        return;
    // temLinha() also checks isActive(), which the guard above leaves out.
    if (!temLinha()) {
        if (!m_decl.semLinhasEditar.isEmpty())
            Dialogs::information(m_decl.semLinhasEditar);
        return;
    }
    if (m_decl.porChave) {
        abrirEditor(chaveAtual());
        return;
    }
    if (!ds->edit()) {
        Dialogs::error(m_decl.erroEditar + ds->lastError());
        return;
    }
    prepararEdicao();
    abrirEditor();
}

bool CicloListaEditor::excluir()
{
    return ExcluirRegistro(m_decl.dataset, m_decl.erroExcluir);
}

void CicloListaEditor::spbExcluirClick()
{
    Dataset *ds = m_decl.dataset;
    if (!ds || ds->isEditing() || m_fim)
        return;
    if (!temLinha()) {
        if (!m_decl.semLinhasExcluir.isEmpty())
            Dialogs::information(m_decl.semLinhasExcluir);
        return;
    }
    const QString pergunta =
        m_decl.pergunta.isEmpty() ? TextoPerguntaExclusao(PerguntaExclusao::Vinculados) : m_decl.pergunta;
    // Short-circuit: a No skips confirmarExclusao() and excluir(), so aposExcluir() receives
    // false.
    const bool excluido = Dialogs::question(pergunta) && confirmarExclusao() && excluir();
    aposExcluir(excluido);
}

void CicloListaEditor::spbVoltarClick()
{
    m_janela->close();
}

// ---------------------------------------------------------------- the editor

void CicloListaEditor::abrirEditor(const QVariant &chave)
{
    Dataset *ds = m_decl.dataset;
    EditorLinha *ed = editor();
    if (!ed) {
        // without its editor this build edits nothing
        if (!m_decl.porChave)
            descartarPendente();
        return;
    }
    antesDoEditor(ed);
    // Only by key is the key kept, as the fallback editorFechado() uses when the editor reports
    // none.
    const QVariant antes = m_decl.porChave ? chave : QVariant();
    if (m_decl.editorModal) {
        const int r = m_decl.porChave ? ed->EditarChave(chave) : ed->Editar(ds);
        editorFechado(r, antes);
        return;
    }
    esperarEditor(true);
    // Connected before the editor is shown, so a finish during the show is caught; m_fim doubles
    // as the waiting flag.
    m_fim =
        QObject::connect(ed, &QDialog::finished, m_janela, [this, antes](int r) { editorFechado(r, antes); });
    // Mostrar() returns nothing, so visibility afterwards tells whether it opened; if not, the
    // Rejected close below undoes the wait.
    const bool aberto = m_decl.porChave ? ed->MostrarChave(chave) : (ed->Mostrar(ds), ed->isVisible());
    if (!aberto)
        editorFechado(QDialog::Rejected, antes);
}

void CicloListaEditor::esperarEditor(bool esperando)
{
    for (QWidget *w : m_decl.inativosComEditor)
        w->setEnabled(!esperando);
}

void CicloListaEditor::editorFechado(int resultado, const QVariant &chaveAntes)
{
    // Only an editor shown without waiting; disconnecting keeps a later finished() of the same
    // editor from arriving twice.
    if (m_fim) {
        QObject::disconnect(m_fim);
        m_fim = {};
        esperarEditor(false);
    }
    Dataset *ds = m_decl.dataset;
    const bool gravado = resultado == QDialog::Accepted;
    if (gravado && ds && ds->isActive()) {
        if (m_decl.porChave) {
            // the editor's own row: its key (a new one too) is where the list goes
            EditorLinha *ed = editor();
            // For a new row by key, chaveAntes is null, and the editor's key after its save is
            // what the list lands on.
            const QVariant chave = ed && ed->chave().isValid() ? ed->chave() : chaveAntes;
            releitura(chave);
        } else if (const QVariant chave = chaveAtual(); chave.isValid() && !chave.isNull()) {
            // the stored row stays the current one whatever the order
            ds->locate(m_decl.chave.isEmpty() ? ds->keyField() : m_decl.chave, chave);
        }
    }
    aposEditor(gravado);
    if (m_decl.grade && m_janela->isVisible())
        m_decl.grade->setFocus();
}

bool CicloListaEditor::descartarPendente(bool forcar)
{
    // With an editor still open, its sair(forcar) decides; false keeps both the editor and the
    // list's pending row.
    if (m_fim)
        if (EditorLinha *ed = editor(); ed && ed->isVisible() && !ed->sair(forcar))
            return false; // ends it, and the wait with it, once what it saved is settled
    Dataset *ds = m_decl.dataset;
    if (!ds || !ds->isActive())
        return true;
    // The row in edit is cancelled first, then any cached updates.
    if (ds->isEditing())
        ds->cancel();
    if (ds->hasPendingUpdates())
        ds->cancelUpdates();
    return true;
}

// ---------------------------------------------------------------- a docked form

ListaEditorDocado::ListaEditorDocado(QWidget *parent) : FormDocado(parent), CicloListaEditor(this) {}

void ListaEditorDocado::closeEvent(QCloseEvent *event)
{
    // Only the window system's close forces the open editor to go.
    if (!descartarPendente(event->spontaneous())) {
        event->ignore();
        return;
    }
    FormDocado::closeEvent(event);
}

// ---------------------------------------------------------------- a window of its own

ListaEditorDialogo::ListaEditorDialogo(QWidget *parent) : QDialog(parent), CicloListaEditor(this) {}

void ListaEditorDialogo::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show, such as a restore, skips centring and aoMostrar(), which run on the
    // program's show.
    if (event->spontaneous())
        return;
    JanelaPropria::centrar(this);
    aoMostrar();
    if (lista().grade)
        lista().grade->setFocus();
}

void ListaEditorDialogo::moveEvent(QMoveEvent *event)
{
    QDialog::moveEvent(event);
    // Pulled back onto the screen after every move.
    MantemNaTela(this);
}

void ListaEditorDialogo::closeEvent(QCloseEvent *event)
{
    // QDialog::closeEvent ends through done(), which reads this flag; it is cleared right after,
    // so Esc and "Voltar" never count as forced.
    m_pelaBarra = event->spontaneous();
    QDialog::closeEvent(event);
    m_pelaBarra = false;
}

void ListaEditorDialogo::done(int resultado)
{
    // Refused: the dialog stays open with its editor and rows.
    if (!descartarPendente(m_pelaBarra))
        return;
    QDialog::done(resultado);
}
