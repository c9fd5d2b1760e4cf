/*
 * A dialog that maps catalogue items of one 5W2H pillar to the current activity. The left grid
 * lists qryITEM (the pillar's catalogue, filtered by the search and sorted by ORDEM or by name),
 * and the right grid shows the activity's mapped rows of that pillar, taken from DadosAtividade.
 * Two panels edit a mapped row's detail or a new catalogue item. Abrir picks the pillar's window
 * from the global pointers, calls preparar to bind the right side, then shows pillar 1 modally and
 * the others modeless. Each non-spontaneous showEvent reopens both queries and rebuilds the
 * assistant prompt, and reject drops anything unsaved.
 */
#include "uEditarMapeamento.h"

#include "ui_uEditarMapeamento.h"

#include "Atividades.h"
#include "CamposTexto.h"
#include "Connection.h"
#include "DadosAtividade.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "DatasetModel.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "GradeDataset.h"
#include "Gravacao.h"
#include "GuardaDigitado.h"
#include "InventarioAtual.h"
#include "Janelas.h"
#include "MapeamentoDados.h"
#include "OrdemExibicao.h"
#include "Servicos.h"
#include "ServicosInventario.h"
#include "Sessao.h"
#include "uChatAtividade.h"

#include <QColor>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QShowEvent>

#include <algorithm>

TfrmEditarMapeamento *frmEditarMapeamento = nullptr;
// Pillars 2 to 7 are held here, indexed by the pillar number itself; Janela never returns entries
// 0 and 1.
TfrmEditarMapeamento *frmEditarMapeamentoPilar[8] = {};

namespace {

const QString kItem = QStringLiteral("ID_ITEM5W2H");
const QString kDescricao = QStringLiteral("DESC_ITEM5W2H");
// Light red is used both as the text colour of rows with an attention point and as their
// background when selected.
const QColor kAtencao(255, 128, 128);

// Mapped rows with an attention point in light red, on a light red
// background when selected.
DatasetModel *modeloMapeados(Dataset *ds, QObject *parent)
{
    auto *m = new DatasetModel(ds, parent);
    // Any non-zero CHK_MD counts as an attention point.
    m->addColorRule({.field = QStringLiteral("CHK_MD"),
                     .when = DatasetModel::nonZero(),
                     .foreground = kAtencao,
                     .selectedForeground = Qt::white,
                     .selectedBackground = kAtencao});
    return m;
}

void semCabecalho(QTableView *grade)
{
    grade->horizontalHeader()->hide();
    grade->horizontalHeader()->setStretchLastSection(true);
    grade->verticalHeader()->hide();
}

} // namespace

TfrmEditarMapeamento::TfrmEditarMapeamento(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmEditarMapeamento>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmEditarMapeamento"));
    setWindowTitle(TextosMapeamento::TITULO);
    // Esc and the title bar ask before what was typed in the detail or the new
    // item's panel goes; browsing and searching type nothing.
    m_guarda = new GuardaDigitado(this);
    // The guard is armed by guardarPainel when a panel opens, not when the window appears.
    m_guarda->setMarcaAoMostrar(false);
    ui->edtPesquisar->setProperty("semGuarda", true);

    qryITEM = Servicos::novoDataset(this);
    qryITEM->setObjectName(QStringLiteral("qryITEM"));
    ConfigurarItensPilar(*qryITEM);
    qrySUB5W2H = Servicos::novoDataset(this);
    qrySUB5W2H->setObjectName(QStringLiteral("qrySUB5W2H"));
    ConfigurarSubgruposPilar(*qrySUB5W2H);

    // The catalogue: several rows may be selected; the cursor follows the
    // current row, and the current row follows the cursor.
    m_modeloItens = new DatasetModel(qryITEM, this);
    m_modeloItens->setColumns({kDescricao});
    ui->dbgItens->setModel(m_modeloItens);
    semCabecalho(ui->dbgItens);
    // Two-way sync between grid and dataset: each side acts only when the other differs, which
    // stops the two handlers from calling each other back. A row being edited (the new item) keeps
    // the cursor where it is.
    connect(ui->dbgItens->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &atual) {
                if (atual.isValid() && !qryITEM->isEditing() && qryITEM->recNo() != atual.row())
                    qryITEM->moveTo(atual.row());
            });
    connect(qryITEM, &Dataset::currentChanged, this, [this](int linha) {
        if (linha >= 0 && linha < m_modeloItens->rowCount() && ui->dbgItens->currentIndex().row() != linha)
            ui->dbgItens->selectionModel()->setCurrentIndex(m_modeloItens->index(linha, 0),
                                                            QItemSelectionModel::ClearAndSelect |
                                                                QItemSelectionModel::Rows);
    });
    // A double click maps just that row, through the same path as Incluir.
    connect(ui->dbgItens, &QTableView::doubleClicked, this, [this](const QModelIndex &i) {
        if (i.isValid())
            incluir({i.row()});
    });

    // The new item.
    m_binderItem = new DataBinder(qryITEM, this);
    // With no auto-edit, typing changes the dataset only while NovoItem's appended row is in edit,
    // which the handlers below check.
    m_binderItem->setAutoEdit(false);
    m_binderItem->bind(ui->edtDESC_ITEM5W2H, kDescricao);
    m_binderItem->bind(ui->mmoDET_ITEM5W2H, QStringLiteral("DET_ITEM5W2H"));
    LimitarTexto(ui->mmoDET_ITEM5W2H, ui->lblContadorItem, TextosMapeamento::LIMITE_DETALHE_ITEM);
    ManterMaiusculas(ui->edtDESC_ITEM5W2H);
    connect(ui->edtDESC_ITEM5W2H, &QLineEdit::textEdited, this, [this] {
        if (qryITEM->isEditing())
            qryITEM->setValue(kDescricao, ui->edtDESC_ITEM5W2H->text());
    });
    connect(ui->cbxSubgrupo, &QComboBox::activated, this, [this](int i) {
        if (qryITEM->isEditing())
            qryITEM->setValue(QStringLiteral("ID_SUBGRUPO5W2H"), ui->cbxSubgrupo->itemData(i));
    });
    // Salvar stays disabled from spbNovoItemClick until the subgroup list has been opened and
    // closed once, whether or not a row was picked.
    connect(ui->cbxSubgrupo, &ComboSubgrupo::fechou, this, [this] { ui->spbSalvarItem->setEnabled(true); });

    // The search: capitals, matched as typed.
    ManterMaiusculas(ui->edtPesquisar);
    connect(ui->edtPesquisar, &QLineEdit::textChanged, this, &TfrmEditarMapeamento::pesquisar);

    connect(ui->spbIncluir, &QPushButton::clicked, this, &TfrmEditarMapeamento::spbIncluirClick);
    connect(ui->spbRemover, &QPushButton::clicked, this, &TfrmEditarMapeamento::spbRemoverClick);
    connect(ui->spbEditarDetalhe, &QToolButton::clicked, this, &TfrmEditarMapeamento::spbEditarDetalheClick);
    connect(ui->spbOk, &QPushButton::clicked, this, &TfrmEditarMapeamento::spbOkClick);
    connect(ui->spbNovoItem, &QPushButton::clicked, this, &TfrmEditarMapeamento::spbNovoItemClick);
    connect(ui->spbSalvarItem, &QPushButton::clicked, this, &TfrmEditarMapeamento::spbSalvarItemClick);
    connect(ui->spbCancelarItem, &QPushButton::clicked, this, &TfrmEditarMapeamento::spbCancelarItemClick);
    connect(ui->spbOrdem, &QToolButton::clicked, this, &TfrmEditarMapeamento::spbOrdemClick);
    connect(ui->spbCima, &QToolButton::clicked, this, &TfrmEditarMapeamento::spbCimaClick);
    connect(ui->spbBaixo, &QToolButton::clicked, this, &TfrmEditarMapeamento::spbBaixoClick);
    connect(ui->spbConsultar, &QPushButton::clicked, this, &TfrmEditarMapeamento::spbConsultarClick);
    connect(ui->spbVoltar, &QPushButton::clicked, this, &TfrmEditarMapeamento::spbVoltarClick);
    connect(ui->dbgMapeados, &QTableView::doubleClicked, this, &TfrmEditarMapeamento::spbEditarDetalheClick);

    // A window kept open never shows another activity's rows.
    connect(&DadosAtividade::instancia(), &DadosAtividade::atividadeMudou, this, [this](int id) {
        // Closes only when the activity differs from the one this window was prepared for.
        if (isVisible() && id != m_atividade)
            close();
    });

    ui->pnlNovoItem->hide();
    ui->pnlDetalhe->hide();
}

TfrmEditarMapeamento::~TfrmEditarMapeamento()
{
    // Clears every global pointer to this window, so Janela and FecharJanelas never reach a
    // destroyed object.
    if (frmEditarMapeamento == this)
        frmEditarMapeamento = nullptr;
    for (TfrmEditarMapeamento *&janela : frmEditarMapeamentoPilar)
        if (janela == this)
            janela = nullptr;
}

// ---------------------------------------------------------------- the windows

TfrmEditarMapeamento *TfrmEditarMapeamento::Janela(int pilar)
{
    // For example, 1 gives frmEditarMapeamento, 4 gives frmEditarMapeamentoPilar[4], and 0 or 8
    // gives nullptr.
    if (pilar == 1)
        return frmEditarMapeamento;
    return pilar > 1 && pilar < 8 ? frmEditarMapeamentoPilar[pilar] : nullptr;
}

void TfrmEditarMapeamento::Abrir(int pilar, QWidget *junto)
{
    Q_UNUSED(junto)
    if (!PilarMapeavel(pilar))
        return;
    TfrmEditarMapeamento *j = Janela(pilar);
    // A pillar whose window was never created opens nothing.
    if (!j)
        return;
    const int atividade = DadosAtividade::instancia().atividade();
    // Already showing this activity: the window is only brought forward, keeping what is on
    // screen.
    if (j->isVisible() && j->m_atividade == atividade) {
        j->raise();
        j->activateWindow();
        return;
    }
    // Showing another activity: the window is closed first, so reject drops its unsaved edits
    // before the new activity is prepared.
    if (j->isVisible())
        j->close();
    j->preparar(pilar);
    // exec blocks until the pillar-1 window closes; the other pillars return at once and can stay
    // open side by side.
    if (pilar == 1) {
        j->exec();
        return;
    }
    j->setModal(false);
    j->show();
    j->raise();
}

void TfrmEditarMapeamento::FecharJanelas()
{
    // Only the array's windows are closed; the pillar-1 window is not touched here.
    for (TfrmEditarMapeamento *j : frmEditarMapeamentoPilar)
        if (j && j->isVisible())
            j->close();
}

void TfrmEditarMapeamento::preparar(int pilar)
{
    m_pilar = pilar;
    m_atividade = DadosAtividade::instancia().atividade();
    // With the same dataset as last time, the model, delegate, sync and binder are kept.
    if (m_modeloMapeados && m_modeloMapeados->dataset() == mapeados())
        return;
    // The right-hand side shows the activity editor's rows of this pillar.
    delete m_modeloMapeados;
    delete m_binderDetalhe;
    m_modeloMapeados = modeloMapeados(mapeados(), this);
    m_modeloMapeados->setColumns({kDescricao});
    ui->dbgMapeados->setModel(m_modeloMapeados);
    ui->dbgMapeados->setItemDelegate(new PintorSelecao(ui->dbgMapeados));
    semCabecalho(ui->dbgMapeados);
    Dataset *ds = mapeados();
    // Both connections use the model as their context, so deleting the model in a later preparar
    // also drops them instead of letting them pile up on each rebuild.
    connect(ui->dbgMapeados->selectionModel(), &QItemSelectionModel::currentRowChanged, m_modeloMapeados,
            [ds](const QModelIndex &atual) {
                if (atual.isValid() && !ds->isEditing() && ds->recNo() != atual.row())
                    ds->moveTo(atual.row());
            });
    connect(ds, &Dataset::currentChanged, m_modeloMapeados, [this](int linha) {
        if (linha >= 0 && linha < m_modeloMapeados->rowCount() &&
            ui->dbgMapeados->currentIndex().row() != linha)
            ui->dbgMapeados->selectionModel()->setCurrentIndex(m_modeloMapeados->index(linha, 0),
                                                               QItemSelectionModel::ClearAndSelect |
                                                                   QItemSelectionModel::Rows);
    });
    // Without auto-edit, the detail fields change nothing until spbEditarDetalheClick puts the row
    // in edit.
    m_binderDetalhe = new DataBinder(ds, this);
    m_binderDetalhe->setAutoEdit(false);
    m_binderDetalhe->bind(ui->lblItemDetalhe, kDescricao);
    m_binderDetalhe->bind(ui->mmoDET_MD, QStringLiteral("DET_MD"));
    m_binderDetalhe->bind(ui->chkCHK_MD, QStringLiteral("CHK_MD"));
}

Dataset *TfrmEditarMapeamento::mapeados() const
{
    return DadosAtividade::instancia().pilar(m_pilar);
}

void TfrmEditarMapeamento::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show, coming from the window system (such as restoring a minimised window),
    // keeps the current state.
    if (event->spontaneous())
        return;
    // When m_pilar is not mapped, pillar 1 is prepared so that the binder used at the end exists.
    if (!PilarMapeavel(m_pilar))
        preparar(1);
    ui->pnlNovoItem->hide();
    ui->pnlDetalhe->hide();
    // On failure, the two error texts are joined in one message.
    if (!AbrirPilar(*qryITEM, m_pilar) || !AbrirPilar(*qrySUB5W2H, m_pilar))
        Dialogs::error(TextosMapeamento::ERRO_INCLUIR + qryITEM->lastError() + qrySUB5W2H->lastError());
    // The catalogue keeps its search and order between showings.
    pesquisar(ui->edtPesquisar->text());
    // An empty sort goes back to the query's own order (ORDEM, then key).
    qryITEM->setSort(m_alfabetica ? kDescricao : QString());
    ui->spbCima->setVisible(!m_alfabetica);
    ui->spbBaixo->setVisible(!m_alfabetica);

    const QString pergunta = PerguntaPilar(m_pilar);
    ui->lblPergunta->setText(pergunta);
    const QString titulo =
        TextoCampo(DadosAtividade::instancia().qryAtividade->value(QStringLiteral("TITULO_PROCESSO")));
    const QString areaFuncional = Inventario::areaFuncional(InventarioAtual::instancia().areaFuncional())
                                      .texto(QStringLiteral("NOME_DEP"));
    // The prompt is kept in m_prompt and also written to the shared cCHAT.
    m_prompt = PromptMapeamento(m_pilar, cSegmento, areaFuncional, titulo);
    cCHAT = m_prompt;
    ui->spbConsultar->setVisible(Sessao::usaAssistente());
    // Reloads the detail panel's fields from the current mapped row.
    m_binderDetalhe->load();
}

void TfrmEditarMapeamento::moveEvent(QMoveEvent *event)
{
    QDialog::moveEvent(event);
    MantemNaTela(this);
}

void TfrmEditarMapeamento::reject()
{
    // Leaving drops a new item or a detail not confirmed.
    if (qryITEM->isEditing())
        qryITEM->cancel();
    // Discards a new item that is still pending in the cache.
    qryITEM->cancelUpdates();
    // The mapped rows are touched only when a detail is in edit, so a normal close leaves them as
    // they are.
    if (Dataset *ds = mapeados(); ds && ds->isEditing()) {
        ds->cancel();
        ds->cancelUpdates();
    }
    ui->pnlNovoItem->hide();
    ui->pnlDetalhe->hide();
    QDialog::reject();
}

void TfrmEditarMapeamento::spbVoltarClick()
{
    reject();
}

// ---------------------------------------------------------------- the catalogue

void TfrmEditarMapeamento::pesquisar(const QString &texto)
{
    // The filter is not changed while the new item is in edit; showEvent applies the text again
    // later.
    if (qryITEM->isEditing())
        return;
    // Empty text removes the filter; otherwise only rows whose DESC_ITEM5W2H contains the text are
    // kept.
    if (texto.isEmpty()) {
        qryITEM->clearFilter();
        return;
    }
    FilterCondition c;
    c.field = kDescricao;
    c.op = FilterCondition::Contains;
    c.value = texto;
    qryITEM->setFilter({c});
}

void TfrmEditarMapeamento::ordenarPorOrdem()
{
    m_alfabetica = false;
    qryITEM->setSort(QString());
}

void TfrmEditarMapeamento::spbOrdemClick()
{
    if (qryITEM->isEditing())
        return;
    // Toggles between ORDEM order and name order. The move buttons are hidden in name order, where
    // neighbours on screen are not ORDEM neighbours.
    if (m_alfabetica) {
        ordenarPorOrdem();
    } else {
        m_alfabetica = true;
        qryITEM->setSort(kDescricao);
    }
    ui->spbCima->setVisible(!m_alfabetica);
    ui->spbBaixo->setVisible(!m_alfabetica);
    // The cursor goes back to the top after each change of order.
    qryITEM->first();
}

void TfrmEditarMapeamento::mover(int passo)
{
    // Moves only in ORDEM order, outside an edit and with a current row.
    if (m_alfabetica || qryITEM->isEditing() || qryITEM->recNo() < 0)
        return;
    // ORDEM numbers the items of a subgroup: the item changes places with the
    // nearest listed item of its own subgroup, and no other subgroup is touched.
    const int linha = qryITEM->recNo();
    const int n = qryITEM->recordCount();
    const int sub = qryITEM->fieldIndex(QStringLiteral("ID_SUBGRUPO5W2H"));
    const QVariant subgrupo = qryITEM->rowValue(linha, sub);
    // Example: with subgroups listed as A, B, A, the cursor on row 0 and passo 1, row 1 (B) is
    // skipped and row 2 (A) becomes the neighbour, so rows 0 and 2 exchange places.
    int vizinho = linha + passo;
    while (vizinho >= 0 && vizinho < n && compareValues(qryITEM->rowValue(vizinho, sub), subgrupo) != 0)
        vizinho += passo;
    // No item of the same subgroup lies in that direction, so nothing moves.
    if (vizinho < 0 || vizinho >= n)
        return;
    const int campo = qryITEM->fieldIndex(kItem);
    const QVariant id = qryITEM->rowValue(linha, campo);
    const QVariant outro = qryITEM->rowValue(vizinho, campo);
    QString erro;
    Connection *c = qryITEM->connection();
    if (!c || !TrocarOrdem(*c, EscopoItensSubgrupo(m_pilar, subgrupo), id, outro, &erro))
        Dialogs::error(TextosMapeamento::ERRO_ORDEM + erro);
    // The list is reloaded even after an error, and the cursor follows the moved item by its key
    // rather than by its row.
    qryITEM->refresh();
    qryITEM->locate(kItem, id);
}

void TfrmEditarMapeamento::spbCimaClick()
{
    mover(-1);
}

void TfrmEditarMapeamento::spbBaixoClick()
{
    mover(1);
}

// ---------------------------------------------------------------- mapping

void TfrmEditarMapeamento::incluir(const QList<int> &linhas)
{
    if (linhas.isEmpty() || qryITEM->isEditing())
        return;
    QList<int> itens;
    // Grid rows become catalogue keys, read from the rows as they are currently filtered and
    // sorted.
    const int campo = qryITEM->fieldIndex(kItem);
    for (int linha : linhas)
        itens << qryITEM->rowValue(linha, campo).toInt();
    QString erro;
    Connection *c = qryITEM->connection();
    // another "Incluir" than the one left unknown
    InsercaoIncerta &inclusao = m_inclusao.para(QVariantList{QVariant::fromValue(itens), m_atividade});
    if (!c || IncluirItens(*c, m_atividade, m_pilar, itens, &erro, &inclusao) < 0)
        Dialogs::error(TextosMapeamento::ERRO_INCLUIR + erro);
    // The mapped rows are reloaded whether or not the insert succeeded.
    if (Dataset *ds = mapeados())
        ds->refresh();
}

void TfrmEditarMapeamento::spbIncluirClick()
{
    QList<int> linhas;
    for (const QModelIndex &i : ui->dbgItens->selectionModel()->selectedRows())
        linhas << i.row();
    // Selection order is dropped: selecting rows 5 and then 2 gives [2, 5], so items are mapped in
    // list order.
    std::sort(linhas.begin(), linhas.end());
    incluir(linhas);
}

void TfrmEditarMapeamento::spbRemoverClick()
{
    Dataset *ds = mapeados();
    if (!ds || !ds->isActive() || ds->isEditing() || ds->isEmpty())
        return;
    ExcluirRegistro(ds, TextosMapeamento::ERRO_REMOVER);
}

void TfrmEditarMapeamento::spbEditarDetalheClick()
{
    Dataset *ds = mapeados();
    if (!ds || !ds->isActive() || ds->isEmpty())
        return;
    // Puts the current mapped row in edit; if that fails, the panel stays closed.
    if (!ds->isEditing() && !ds->edit())
        return;
    // guardarPainel runs before the panel is shown because it checks which panels are visible;
    // called afterwards, it would see this panel open and never mark.
    guardarPainel(true);
    ui->pnlDetalhe->show();
    ui->mmoDET_MD->setFocus();
}

void TfrmEditarMapeamento::spbOkClick()
{
    Dataset *ds = mapeados();
    // A failed save leaves the panel open, with the row still in edit.
    if (ds && ds->isEditing() && !GravarDataset(ds, TextosMapeamento::ERRO_SALVAR_DETALHE))
        return;
    // The panel is hidden before guardarPainel(false), so only the other panel decides whether the
    // guard is kept.
    ui->pnlDetalhe->hide();
    guardarPainel(false);
}

// ---------------------------------------------------------------- new catalogue item

void TfrmEditarMapeamento::spbNovoItemClick()
{
    if (qryITEM->isEditing())
        return;
    ui->spbSalvarItem->setEnabled(false);
    // With ORDEM order, the last row that NovoItem reads is the last by ORDEM, not by name.
    ordenarPorOrdem(); // the move buttons keep their visibility
    QString erro;
    if (!NovoItem(*qryITEM, m_pilar, &erro)) {
        Dialogs::error(TextosMapeamento::ERRO_SALVAR_ITEM + erro);
        return;
    }
    // The subgroup list is rebuilt from the pillar's subgroups each time, with each key in the
    // item data.
    ui->cbxSubgrupo->clear();
    const int desc = qrySUB5W2H->fieldIndex(QStringLiteral("DESC_SUBGRUPO5W2H"));
    const int id = qrySUB5W2H->fieldIndex(QStringLiteral("ID_SUBGRUPO5W2H"));
    for (int i = 0; i < qrySUB5W2H->recordCount(); ++i)
        ui->cbxSubgrupo->addItem(qrySUB5W2H->rowValue(i, desc).toString(), qrySUB5W2H->rowValue(i, id));
    // No subgroup is preselected; the field stays unset until the user picks one.
    ui->cbxSubgrupo->setCurrentIndex(-1);
    guardarPainel(true);
    ui->pnlNovoItem->show();
    ui->cbxSubgrupo->setFocus();
}

void TfrmEditarMapeamento::spbSalvarItemClick()
{
    if (!qryITEM->isEditing())
        return;
    // Focus goes to the field named by the failure.
    if (const std::optional<QString> falha = ValidarNovoItem(*qryITEM, *qrySUB5W2H)) {
        Dialogs::warning(*falha);
        if (*falha == TextosMapeamento::NOME_ITEM_OBRIGATORIO)
            ui->edtDESC_ITEM5W2H->setFocus();
        else
            ui->cbxSubgrupo->setFocus();
        return;
    }
    // The name is stored in capitals, whatever was typed.
    qryITEM->setValue(kDescricao, TextoCampo(qryITEM->value(kDescricao)).toUpper());
    // On a failed save, the panel stays open.
    if (!GravarDataset(qryITEM, TextosMapeamento::ERRO_SALVAR_ITEM))
        return;
    ui->pnlNovoItem->hide();
    guardarPainel(false);
}

void TfrmEditarMapeamento::spbCancelarItemClick()
{
    // cancel leaves edit mode, and cancelUpdates discards the cached row that is still pending.
    qryITEM->cancel();
    qryITEM->cancelUpdates();
    ui->pnlNovoItem->hide();
    guardarPainel(false);
}

// What is in a panel as it opens is nothing typed; the question stays while
// either panel is open (opening the second keeps what the first had typed).
void TfrmEditarMapeamento::guardarPainel(bool aberto)
{
    // Example: the detail panel opens and the guard is marked; then the new item panel opens,
    // outroAberto is true and the mark stays. Closing one panel while the other is still visible
    // also keeps it.
    const bool outroAberto = ui->pnlDetalhe->isVisible() || ui->pnlNovoItem->isVisible();
    if (aberto && !outroAberto)
        m_guarda->marcar();
    else if (!aberto && !outroAberto)
        m_guarda->esquecer();
}

void TfrmEditarMapeamento::spbConsultarClick()
{
    // This window's own question: another pillar's window or another
    // assistant button may have changed cCHAT since.
    AbrirChat(m_prompt, PerguntaPilar(m_pilar),
              TextosMapeamento::TITULO_CONSULTA + TextoCampo(DadosAtividade::instancia().qryAtividade->value(
                                                      QStringLiteral("TITULO_PROCESSO"))),
              this, false);
}
