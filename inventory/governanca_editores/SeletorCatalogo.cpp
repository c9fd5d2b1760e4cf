/*
 * Runs the shared catalogue picker. declarar() ties the subclass's declaration to the named
 * controls, the two grids and the detail panel's binder, and wires every button it finds. Each
 * show records the current activity context and puts both lists on their first row. Both add
 * gestures go through incluir() into the subclass's adicionar(), after which the activity rows and
 * the open plan are refreshed. Closing cancels a pending panel edit and clears the search filter
 * on the catalogue, which other windows share.
 */
#include "SeletorCatalogo.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTableView>

#include "CamposTexto.h"
#include "DadosAtividade.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "EditorGovernanca.h"
#include "GradeDataset.h"
#include "Gravacao.h"
#include "GuardaDigitado.h"
#include "JanelaPropria.h"
#include "PesquisaCatalogo.h"

SeletorCatalogo::SeletorCatalogo(QWidget *parent) : QDialog(parent)
{
    new JanelaPropria(this); // borderless, centred at each show, Esc as its close
}

void SeletorCatalogo::declarar(const Declaracao &declaracao)
{
    m_decl = declaracao;
    auto *catalogo = findChild<QTableView *>(QStringLiteral("dbgCatalogo"));
    auto *selecionados = findChild<QTableView *>(QStringLiteral("dbgSelecionados"));
    (new GradeDataset(catalogo, m_decl.catalogo))->setColunas({{m_decl.campoNome}});
    catalogo->setSelectionMode(QAbstractItemView::ExtendedSelection); // several rows copied at once
    // The activity's rows in a model of their own: the column set of the
    // dataset's fields is the editor's.
    auto *modelo = new DatasetModel(m_decl.atividade, this);
    modelo->setColumns({m_decl.campoNome});
    new GradeDataset(selecionados, modelo);

    m_binder = new DataBinder(m_decl.atividade, this);
    m_binder->setAutoEdit(false);
    // Esc, the title bar and the program's end ask while the row in the panel holds typed input.
    m_guarda = new GuardaDigitado(this);
    // The guard is armed by spbEditarItemClick and cleared by spbOkClick, not at show, since the
    // picker opens with no row being typed.
    m_guarda->setMarcaAoMostrar(false);

    auto *pesquisa = findChild<QLineEdit *>(QStringLiteral("edtPesquisa"));
    pesquisa->setProperty("semGuarda", true);
    ManterMaiusculas(pesquisa);
    connect(pesquisa, &QLineEdit::textEdited, this, [this, pesquisa] { pesquisar(pesquisa->text()); });
    // The clicked view row is read from the catalogue's key column; a missing key column
    // (fieldIndex below zero) adds nothing. false tells adicionar() the add came from a double
    // click.
    connect(catalogo, &QTableView::doubleClicked, this, [this](const QModelIndex &indice) {
        const int campo = m_decl.catalogo->fieldIndex(m_decl.chave);
        if (indice.isValid() && campo >= 0)
            incluir({m_decl.catalogo->rowValue(indice.row(), campo).toInt()}, false);
    });
    connect(selecionados, &QTableView::doubleClicked, this, &SeletorCatalogo::spbEditarItemClick);

    const struct
    {
        const char *nome;
        void (SeletorCatalogo::*slot)();
    } botoes[] = {{"spbIncluir", &SeletorCatalogo::spbIncluirClick},
                  {"spbRemover", &SeletorCatalogo::spbRemoverClick},
                  {"spbVoltar", &SeletorCatalogo::spbVoltarClick},
                  {"spbEditarItem", &SeletorCatalogo::spbEditarItemClick},
                  {"spbOk", &SeletorCatalogo::spbOkClick}};
    for (const auto &b : botoes)
        if (auto *botao = findChild<QPushButton *>(QString::fromLatin1(b.nome))) {
            botao->setAutoDefault(false);
            connect(botao, &QPushButton::clicked, this, b.slot);
        }
}

void SeletorCatalogo::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only shows asked for by the program reset the window; a restore from the window system keeps
    // its state.
    if (event->spontaneous())
        return;
    // The context is taken again at each show, so m_lote's key carries the activity that was
    // current when the window opened.
    m_contexto = ContextoAtual();
    findChild<QWidget *>(QStringLiteral("pnlDetalhe"))->hide();
    // Only open datasets are moved to their first row.
    for (Dataset *ds : {m_decl.catalogo, m_decl.atividade})
        if (ds->isActive())
            ds->first();
    findChild<QWidget *>(QStringLiteral("edtPesquisa"))->setFocus();
}

void SeletorCatalogo::closeEvent(QCloseEvent *event)
{
    if (m_decl.atividade->isEditing())
        m_decl.atividade->cancel();
    m_decl.atividade->cancelUpdates();
    // clear() does not emit textEdited, so the filter is cleared explicitly on the next line.
    findChild<QLineEdit *>(QStringLiteral("edtPesquisa"))->clear();
    m_decl.catalogo->clearFilter();
    QDialog::closeEvent(event);
}

void SeletorCatalogo::pesquisar(const QString &texto)
{
    FiltrarContendo(*m_decl.catalogo, m_decl.campoNome, texto);
}

QList<int> SeletorCatalogo::selecionados() const
{
    QList<int> linhas;
    auto *catalogo = findChild<QTableView *>(QStringLiteral("dbgCatalogo"));
    const QModelIndexList indices = catalogo->selectionModel()->selectedRows();
    for (const QModelIndex &i : indices)
        linhas << i.row();
    // selectedRows() follows the order of selection; sorting gives list order. Selecting row 5 and
    // then row 2 yields the keys of rows 2 and 5, in that order.
    std::sort(linhas.begin(), linhas.end());
    QList<int> ids;
    const int campo = m_decl.catalogo->fieldIndex(m_decl.chave);
    for (const int linha : std::as_const(linhas))
        ids << m_decl.catalogo->rowValue(linha, campo).toInt();
    return ids;
}

void SeletorCatalogo::incluir(const QList<int> &ids, bool viaIncluir)
{
    // While a row is being edited in the panel, adds are ignored until Ok stores it or closing
    // drops it.
    if (ids.isEmpty() || m_decl.atividade->isEditing())
        return;
    // another add (other rows, or another activity) is not the one left unknown
    m_lote.para(QVariantList{QVariant::fromValue(ids), viaIncluir, m_contexto.idProcesso});
    const QString erro = adicionar(ids, viaIncluir);
    if (!erro.isEmpty())
        Dialogs::error(QStringLiteral("Erro ao Salvar ") + m_decl.registro + QStringLiteral(": ") + erro);
    // The rows added (or none) as stored; the new plan items too.
    m_decl.atividade->refresh();
    // The plan dataset is refreshed only if it is open.
    Dataset *plano = DadosAtividade::instancia().qryPLANOINV;
    if (plano->isActive())
        plano->refresh();
}

void SeletorCatalogo::spbIncluirClick()
{
    incluir(selecionados(), true);
}

void SeletorCatalogo::spbRemoverClick()
{
    Dataset *ds = m_decl.atividade;
    // A row that is being edited in the panel cannot be removed; Ok or closing ends the edit
    // first.
    if (!ds->isActive() || ds->isEditing() || ds->recNo() < 0)
        return;
    ExcluirRegistro(ds, QStringLiteral("Erro ao Excluir ") + m_decl.registro + QStringLiteral(": "));
}

void SeletorCatalogo::spbVoltarClick()
{
    close();
}

void SeletorCatalogo::spbEditarItemClick()
{
    Dataset *ds = m_decl.atividade;
    // If edit() fails, the panel stays hidden and the guard unarmed.
    if (!ds->isActive() || ds->isEditing() || ds->recNo() < 0 || !ds->edit())
        return;
    m_binder->load();
    findChild<QWidget *>(QStringLiteral("pnlDetalhe"))->show();
    m_guarda->marcar();
}

void SeletorCatalogo::spbOkClick()
{
    Dataset *ds = m_decl.atividade;
    // If storing fails, the panel stays open and the guard stays armed, so the typed row is
    // neither hidden nor let go unasked.
    if (ds->isEditing() &&
        !GravarDataset(ds, QStringLiteral("Erro ao Salvar ") + m_decl.registro + QStringLiteral(": ")))
        return;
    findChild<QWidget *>(QStringLiteral("pnlDetalhe"))->hide();
    m_guarda->esquecer();
}
