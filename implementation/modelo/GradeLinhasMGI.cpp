/*
 * Turns a QTableView over a Dataset into the row list: the constructor installs the grouped
 * header, a GradeDataset, the bold-task delegate, the colour rules and a fixed row height, then
 * listens to model changes. Every change goes through agendar, which folds a burst of signals into
 * one deferred reconstruir; that fetches all rows, sets widths and calls preencherVisiveis.
 * preencherVisiveis keeps button panels as index widgets only on the visible rows plus five either
 * side, dropping the others, and also runs on scroll and on viewport resize. A panel's buttons
 * read their row from a property refreshed on each pass, move the dataset there and call the
 * Botao's action.
 */
#include "GradeLinhasMGI.h"

#include "CodigoMGI.h"
#include "Dataset.h"
#include "DatasetModel.h"
#include "uFuncaoGrid.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

namespace {

const QColor kFundoTarefa(0xAD, 0xD2, 0xF1);
const QColor kTextoAcao(0x80, 0x80, 0x80);
const QColor kCorSelecao(0xEE, 0xF5, 0xFD);
// Both the fixed row height and the divisor that tells preencherVisiveis how many rows fit on
// screen.
constexpr int kAlturaLinha = 34;

// Task rows in bold.
class DelegateLinhaMGI : public QStyledItemDelegate
{
public:
    DelegateLinhaMGI(Dataset *ds, QString campo, QObject *parent)
        : QStyledItemDelegate(parent), m_ds(ds), m_campo(std::move(campo))
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // The code is read with the view's row number, so view rows and dataset rows must match;
        // once the dataset is gone the default font stays.
        if (m_ds && CodigoMGI(m_ds->rowValue(index.row(), m_ds->fieldIndex(m_campo)).toString()).tarefa())
            option->font.setBold(true);
    }

private:
    QPointer<Dataset> m_ds;
    QString m_campo;
};

} // namespace

GradeLinhasMGI::GradeLinhasMGI(QTableView *grade, Dataset *dataset, const QString &campoCodigo,
                               QObject *parent)
    : QObject(parent), m_view(grade), m_ds(dataset), m_campoCodigo(campoCodigo)
{
    // The grouped header is installed here so setGrupos can later find it through qobject_cast.
    grade->setHorizontalHeader(new CabecalhoGruposMGI(grade));
    m_grade = new GradeDataset(grade, dataset);
    DatasetModel *modelo = m_grade->modelo();
    // Rules are in place before the first display, at first with no caller rules ahead of them.
    aplicarRegras();
    grade->setItemDelegate(new DelegateLinhaMGI(dataset, campoCodigo, grade));
    // With per-item scrolling the scrollbar value counts rows, which the wheel filter steps one at
    // a time.
    grade->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    grade->verticalHeader()->setVisible(false);
    grade->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grade->verticalHeader()->setDefaultSectionSize(kAlturaLinha);
    QPalette p = grade->palette();
    p.setColor(QPalette::Highlight, kCorSelecao);
    p.setColor(QPalette::HighlightedText, QColor(Qt::black));
    p.setColor(QPalette::Inactive, QPalette::Highlight, kCorSelecao);
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, QColor(Qt::black));
    grade->setPalette(p);
    // The viewport is filtered to catch its resize and wheel events.
    grade->viewport()->installEventFilter(this);
    connect(grade->verticalScrollBar(), &QScrollBar::valueChanged, this, &GradeLinhasMGI::preencherVisiveis);

    // A reset drops every row's panel with the view's index widgets.
    connect(modelo, &QAbstractItemModel::modelReset, this, [this] { m_linhasComPainel.clear(); });
    // All four model signals go through agendar, so many inserts or edits in one pass cost one
    // rebuild.
    connect(modelo, &QAbstractItemModel::modelReset, this, &GradeLinhasMGI::agendar);
    connect(modelo, &QAbstractItemModel::rowsInserted, this, &GradeLinhasMGI::agendar);
    connect(modelo, &QAbstractItemModel::rowsRemoved, this, &GradeLinhasMGI::agendar);
    connect(modelo, &QAbstractItemModel::dataChanged, this, &GradeLinhasMGI::agendar);
}

void GradeLinhasMGI::aplicarRegras()
{
    DatasetModel *modelo = m_grade->modelo();
    // Cleared and added again in order: the caller's rules first, then task and action, so
    // m_primeiras keep coming first after each call.
    modelo->clearColorRules();
    for (const DatasetModel::ColorRule &r : std::as_const(m_primeiras))
        modelo->addColorRule(r);
    modelo->addColorRule({.field = m_campoCodigo,
                          .when = [](const QVariant &v) { return CodigoMGI(v.toString()).tarefa(); },
                          .foreground = QColor(Qt::black),
                          .background = kFundoTarefa});
    modelo->addColorRule({.field = m_campoCodigo,
                          .when = [](const QVariant &v) { return CodigoMGI(v.toString()).acao(); },
                          .foreground = kTextoAcao,
                          .background = QColor(Qt::white)});
}

void GradeLinhasMGI::setRegrasPrimeiras(const QList<DatasetModel::ColorRule> &regras)
{
    m_primeiras = regras;
    aplicarRegras();
}

void GradeLinhasMGI::setColunas(const QList<GradeDataset::Coluna> &colunas)
{
    m_grade->setColunas(colunas);
}

void GradeLinhasMGI::setGrupos(const QList<Grupo> &grupos)
{
    // Maps each column's field name to the title of the group it falls under.
    QHash<QString, QString> grupoDoCampo;
    const QList<GradeDataset::Coluna> &colunas = m_grade->colunas();
    for (const Grupo &g : grupos) {
        bool dentro = false;
        for (const GradeDataset::Coluna &c : colunas) {
            // Once primeira is met, every column up to ultima inclusive joins: with columns A,
            // HPRE, X, HDIF, B and group HPRE to HDIF, the middle three join; if ultima comes
            // before primeira none join, and if ultima is absent the run reaches the last column.
            dentro = dentro || c.campo == g.primeira;
            if (dentro)
                grupoDoCampo.insert(c.campo, g.titulo);
            if (c.campo == g.ultima)
                break;
        }
    }
    // Takes effect only on a CabecalhoGruposMGI header, the kind the constructor installs.
    if (auto *cabecalho = qobject_cast<CabecalhoGruposMGI *>(m_view ? m_view->horizontalHeader() : nullptr))
        cabecalho->setGrupos(grupoDoCampo);
}

void GradeLinhasMGI::setBotoes(const QList<Botao> &botoes)
{
    // Rebuilds at once rather than waiting for a model change.
    m_botoes = botoes;
    reconstruir();
}

void GradeLinhasMGI::agendar()
{
    // Further calls before the timer fires do nothing, so one rebuild answers them all.
    if (m_agendado)
        return;
    m_agendado = true;
    // A rebuild made meanwhile (the owner's, right after it reopened the rows)
    // already covers the change.
    QTimer::singleShot(0, this, [this] {
        // reconstruir clears the flag, so a direct call made before the timer fires cancels this
        // deferred one.
        if (m_agendado)
            reconstruir();
    });
}

QWidget *GradeLinhasMGI::botoesDaLinha(int linha)
{
    return painelDaLinha(linha);
}

void GradeLinhasMGI::reconstruir()
{
    m_agendado = false;
    // The flag is cleared first so that even an early return lets the next change schedule again.
    if (!m_view || !m_ds || !m_view->model())
        return;
    QAbstractItemModel *modelo = m_view->model();
    // Every row is fetched so panel rows can be anywhere in the dataset; fetching can emit
    // rowsInserted, which calls agendar and sets the flag again.
    while (modelo->canFetchMore({}))
        modelo->fetchMore({});
    m_agendado = false; // the rows just fetched are the ones this rebuild lays out
    // The last column holds the panels; a model with no columns leaves nothing to lay out.
    const int coluna = modelo->columnCount() - 1;
    if (coluna < 0)
        return;
    // The declared widths, then the spare width spread over them: a reset
    // model brings every column back to the header's default width.
    QHeaderView *cabecalho = m_view->horizontalHeader();
    const QList<GradeDataset::Coluna> &colunas = m_grade->colunas();
    for (int c = 0; c <= coluna && c < colunas.size(); ++c)
        if (colunas.at(c).largura > 0)
            cabecalho->resizeSection(c, colunas.at(c).largura);
    AutoSizeDBGrid(m_view);
    preencherVisiveis();
}

void GradeLinhasMGI::preencherVisiveis()
{
    if (!m_view || !m_view->model())
        return;
    const int linhas = m_view->model()->rowCount();
    // Rows that fit plus one for a partly shown row: a 340-pixel viewport gives 11.
    const int porTela = m_view->viewport()->height() / kAlturaLinha + 1;
    // Five rows of margin each side: with row 40 at the top and 11 per screen, panels cover rows
    // 35 to 56; rowAt gives -1 on an empty view, which max turns into 0, and a negative start is
    // clamped in the loop below.
    const int primeira = std::max(0, m_view->rowAt(0)) - 5;
    const int ultima = std::min(linhas - 1, std::max(0, m_view->rowAt(0)) + porTela + 5);
    // Panels far from the screen go (later: one may be running its click).
    for (const int linha : QSet<int>(m_linhasComPainel))
        if (linha < primeira || linha > ultima) {
            // Removing here is sound because the loop runs over a copy of the set.
            m_linhasComPainel.remove(linha);
            const QModelIndex i = m_view->model()->index(linha, m_view->model()->columnCount() - 1);
            if (QPointer<QWidget> painel = i.isValid() ? m_view->indexWidget(i) : nullptr) {
                m_view->setIndexWidget(i, nullptr);
                if (painel)
                    painel->deleteLater();
            }
        }
    for (int linha = std::max(0, primeira); linha <= ultima; ++linha)
        painelDaLinha(linha);
}

QWidget *GradeLinhasMGI::painelDaLinha(int linha)
{
    if (!m_view || !m_ds || !m_view->model())
        return nullptr;
    QAbstractItemModel *modelo = m_view->model();
    const QModelIndex i = modelo->index(linha, modelo->columnCount() - 1);
    if (!i.isValid())
        return nullptr;
    // The code decides below which buttons this row shows.
    const CodigoMGI codigo(m_ds->rowValue(linha, m_ds->fieldIndex(m_campoCodigo)).toString());
    auto *painel = qobject_cast<QWidget *>(m_view->indexWidget(i));
    // A panel is built once per row and reused; later passes refresh only its "linha" property and
    // its buttons' visibility.
    if (!painel) {
        painel = new QWidget;
        painel->setObjectName(QStringLiteral("pnlOpcoes"));
        painel->setAutoFillBackground(false);
        auto *lay = new QHBoxLayout(painel);
        lay->setContentsMargins(2, 2, 2, 2);
        lay->setSpacing(2);
        for (const Botao &b : std::as_const(m_botoes)) {
            auto *tb = new QToolButton(painel);
            tb->setObjectName(b.nome);
            tb->setToolTip(b.dica);
            tb->setText(b.texto);
            tb->setAutoRaise(true);
            lay->addWidget(tb);
            const auto acao = b.acao;
            // The row is read from the property at click time, because the same panel may have
            // been given a new row number after inserts or removals.
            connect(tb, &QToolButton::clicked, this, [this, painel, tb, acao] {
                // Ignored while the dataset is editing, so a click cannot move off a row being
                // edited.
                if (!m_ds || m_ds->isEditing())
                    return;
                m_ds->moveTo(painel->property("linha").toInt());
                // Set only for the length of the action, which is when botaoAcionado returns the
                // clicked button.
                m_acionado = tb;
                if (acao)
                    acao();
                m_acionado = nullptr;
            });
        }
        lay->addStretch();
        m_view->setIndexWidget(i, painel);
    }
    m_linhasComPainel.insert(linha);
    painel->setProperty("linha", linha);
    for (const Botao &b : std::as_const(m_botoes))
        if (auto *tb = painel->findChild<QToolButton *>(b.nome))
            tb->setVisible((codigo.tarefa() && b.emTarefa) || (codigo.acao() && b.emAcao));
    return painel;
}

bool GradeLinhasMGI::eventFilter(QObject *obj, QEvent *event)
{
    // The event's type first: the view under destruction is no table view any more.
    if (event->type() == QEvent::Resize && m_view && obj == m_view->viewport())
        QTimer::singleShot(0, this, &GradeLinhasMGI::preencherVisiveis);
    // Each 120 units of wheel delta is one notch and one row, forward moving up: a delta of 240
    // scrolls two rows up; a smaller delta, as from a touchpad, still moves one row its way, and a
    // purely horizontal event moves nothing.
    if (event->type() == QEvent::Wheel && m_view && obj == m_view->viewport()) {
        const auto *roda = static_cast<QWheelEvent *>(event);
        const int passos = roda->angleDelta().y() / 120;
        const int passo = passos != 0 ? passos : (roda->angleDelta().y() > 0 ? 1 : -1);
        if (roda->angleDelta().y() != 0)
            m_view->verticalScrollBar()->setValue(m_view->verticalScrollBar()->value() - passo);
        // The wheel event is consumed so the view does not scroll again by its own amount.
        return true;
    }
    return QObject::eventFilter(obj, event);
}

CabecalhoGruposMGI::CabecalhoGruposMGI(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
{
    // A column resized moves its group's heading: the whole row is drawn again.
    connect(this, &QHeaderView::sectionResized, this, [this] { viewport()->update(); });
}

void CabecalhoGruposMGI::setGrupos(const QHash<QString, QString> &grupoDoCampo)
{
    m_grupoDoCampo = grupoDoCampo;
    // updateGeometry is needed because sizeHint's height depends on whether any group is set.
    updateGeometry();
    viewport()->update();
}

QString CabecalhoGruposMGI::grupo(int logico) const
{
    // The group is looked up by the field name of the column through DatasetModel; under any other
    // model no column has a group.
    const auto *modelo = qobject_cast<const DatasetModel *>(model());
    const FieldDef *def = modelo && modelo->dataset()
                              ? std::as_const(*modelo->dataset()).fieldDef(modelo->fieldForColumn(logico))
                              : nullptr;
    return def ? m_grupoDoCampo.value(def->name) : QString();
}

QSize CabecalhoGruposMGI::sizeHint() const
{
    QSize s = QHeaderView::sizeHint();
    // Twice the height only while groups exist, so the upper half has room for the headings.
    if (!m_grupoDoCampo.isEmpty())
        s.setHeight(2 * s.height());
    return s;
}

void CabecalhoGruposMGI::paintSection(QPainter *painter, const QRect &rect, int logico) const
{
    const QString titulo = grupo(logico);
    if (titulo.isEmpty()) {
        QHeaderView::paintSection(painter, rect, logico);
        return;
    }
    const int meio = rect.height() / 2;
    // The column's own title goes into the lower half of its section.
    QHeaderView::paintSection(painter, rect.adjusted(0, meio, 0, 0), logico);
    // The heading across the visible columns of its group, each column drawing its part.
    int primeira = visualIndex(logico);
    int ultima = primeira;
    auto doGrupo = [this, &titulo](int visual) {
        const int l = logicalIndex(visual);
        return l >= 0 && grupo(l) == titulo;
    };
    // The run grows through visual neighbours with the same title, so a column moved out of the
    // group splits it into separate headings.
    while (primeira > 0 && doGrupo(primeira - 1))
        --primeira;
    while (ultima + 1 < count() && doGrupo(ultima + 1))
        ++ultima;
    const int x0 = sectionViewportPosition(logicalIndex(primeira));
    const int x1 = sectionViewportPosition(logicalIndex(ultima)) + sectionSize(logicalIndex(ultima));
    QStyleOptionHeader opcao;
    initStyleOption(&opcao);
    opcao.rect = QRect(x0, rect.top(), x1 - x0, meio);
    opcao.section = logico;
    opcao.text = titulo;
    opcao.textAlignment = Qt::AlignCenter;
    opcao.position = QStyleOptionHeader::Middle;
    painter->save();
    // Each section draws the whole heading clipped to its own upper half, so the pieces join into
    // one centred title: over three 80-pixel columns the text is centred 120 pixels from the first
    // one's left edge.
    painter->setClipRect(QRect(rect.left(), rect.top(), rect.width(), meio));
    style()->drawControl(QStyle::CE_Header, &opcao, painter, this);
    painter->restore();
}

void AdicionarCamposLinhaMGI(Dataset *ds, const QString &tag)
{
    // The tag names the columns: "SGPD" reads CODIGO_SGPD and DESC_SGPD.
    const QString codigo = QStringLiteral("CODIGO_") + tag;
    const QString desc = QStringLiteral("DESC_") + tag;
    ds->addCalculatedField(
        QStringLiteral("NIVEL"), QMetaType::fromType<QString>(),
        [codigo](const Dataset &d) { return QVariant(CodigoMGI(d.value(codigo).toString()).mascarado()); });
    ds->addCalculatedField(
        QStringLiteral("TAREFA"), QMetaType::fromType<QString>(), [codigo, desc](const Dataset &d) {
            // The description lands in TAREFA only on task rows and in ACAO only on action rows; a
            // phase row shows it in neither.
            return CodigoMGI(d.value(codigo).toString()).tarefa() ? d.value(desc) : QVariant(QString());
        });
    ds->addCalculatedField(
        QStringLiteral("ACAO"), QMetaType::fromType<QString>(), [codigo, desc](const Dataset &d) {
            return CodigoMGI(d.value(codigo).toString()).acao() ? d.value(desc) : QVariant(QString());
        });
    // Always empty: the field only gives the panel column something to be declared on.
    ds->addCalculatedField(QStringLiteral("OPCOES"), QMetaType::fromType<QString>(),
                           [](const Dataset &) { return QVariant(QString()); });
}
