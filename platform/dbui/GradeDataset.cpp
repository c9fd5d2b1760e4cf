#include "GradeDataset.h"

#include "Dataset.h"
#include "DatasetModel.h"

#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStyle>
#include <QTableView>
#include <QTimer>

#include <algorithm>

GradeDataset::GradeDataset(QTableView *grade, Dataset *dataset, QObject *parent)
    : QObject(parent ? parent : grade), m_grade(grade)
{
    m_modelo = new DatasetModel(dataset, this);
    ligar();
}

GradeDataset::GradeDataset(QTableView *grade, DatasetModel *modelo, QObject *parent)
    : QObject(parent ? parent : grade), m_grade(grade), m_modelo(modelo)
{
    ligar();
}

Dataset *GradeDataset::dataset() const
{
    return m_modelo ? m_modelo->dataset() : nullptr;
}

void GradeDataset::ligar()
{
    if (m_grade) {
        m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_grade->setSelectionMode(QAbstractItemView::SingleSelection);
        m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    Dataset *ds = dataset();
    if (!m_grade || !ds)
        return;
    m_grade->setModel(m_modelo);
    pintarSelecao();
    connect(m_modelo, &DatasetModel::colorRulesChanged, this, &GradeDataset::pintarSelecao);
    connect(m_grade->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &atual) {
                Dataset *d = dataset();
                if (!m_sincronizando && d && atual.isValid() && !d->isEditing() && d->recNo() != atual.row())
                    d->moveTo(atual.row());
            });
    // The model was connected to the dataset first: it has taken the new rows
    // when these run.
    connect(ds, &Dataset::currentChanged, this, &GradeDataset::sincronizar);
    // New rows, changed values, another width: the cut cells take the room the grid has.
    connect(m_modelo, &QAbstractItemModel::modelReset, this, &GradeDataset::agendarCelulas);
    connect(m_modelo, &QAbstractItemModel::layoutChanged, this, &GradeDataset::agendarCelulas);
    connect(m_modelo, &QAbstractItemModel::rowsInserted, this, &GradeDataset::agendarCelulas);
    connect(m_modelo, &QAbstractItemModel::dataChanged, this, &GradeDataset::agendarCelulas);
    m_grade->installEventFilter(this);
    connect(ds, &Dataset::reset, this, [this] {
        aplicarColunas();
        mostrarTitulos();
        sincronizar();
    });
}

void GradeDataset::mostrarTitulos()
{
    if (!m_grade)
        return;
    // A column never opens narrower than its heading (the header's default
    // width cuts longer captions); AutoSizeDBGrid spreads the rest later.
    QHeaderView *h = m_grade->horizontalHeader();
    for (int c = 0; c < h->count(); ++c)
        if (!h->isSectionHidden(c) && h->sectionResizeMode(c) == QHeaderView::Interactive &&
            h->sectionSize(c) < h->sectionSizeHint(c))
            h->resizeSection(c, h->sectionSizeHint(c));
}

void GradeDataset::sincronizar()
{
    Dataset *ds = dataset();
    if (!m_grade || !ds)
        return;
    QItemSelectionModel *selecao = m_grade->selectionModel();
    if (!m_modelo || !selecao)
        return;
    const int linha = ds->recNo();
    m_sincronizando = true;
    if (linha >= 0 && linha < m_modelo->rowCount()) {
        if (m_grade->currentIndex().row() != linha || !selecao->isRowSelected(linha))
            selecao->setCurrentIndex(m_modelo->index(linha, 0),
                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    } else {
        selecao->clearSelection();
    }
    m_sincronizando = false;
}

void GradeDataset::setColunas(const QList<Coluna> &colunas)
{
    m_colunas = colunas;
    if (!m_modelo)
        return;
    QStringList campos;
    for (const Coluna &c : colunas)
        campos << c.campo;
    m_modelo->setColumns(campos);
    aplicarColunas();
    mostrarTitulos();
    sincronizar();
}

void GradeDataset::aplicarColunas()
{
    Dataset *ds = dataset();
    if (!ds)
        return;
    for (const Coluna &c : std::as_const(m_colunas)) {
        FieldDef *d = ds->fieldDef(ds->fieldIndex(c.campo));
        if (!d)
            continue; // not open yet: set after the open
        if (!c.titulo.isEmpty())
            d->displayLabel = c.titulo;
        d->tag = c.largura;
        d->alignment = c.alinhamento;
        d->color = c.cor;
        d->backgroundColor = c.fundo;
    }
}

void GradeDataset::pintarSelecao()
{
    if (m_grade && m_modelo && m_modelo->hasSelectedColors() &&
        !qobject_cast<PintorSelecao *>(m_grade->itemDelegate()))
        m_grade->setItemDelegate(new PintorSelecao(m_grade));
}

void PintorSelecao::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (!(option->state & QStyle::State_Selected))
        return;
    if (const QVariant fundo = index.data(DatasetModel::SelectedBackgroundRole); fundo.canConvert<QColor>())
        option->palette.setColor(QPalette::Highlight, fundo.value<QColor>());
    if (const QVariant texto = index.data(DatasetModel::SelectedForegroundRole); texto.canConvert<QColor>())
        option->palette.setColor(QPalette::HighlightedText, texto.value<QColor>());
}

bool GradeDataset::eventFilter(QObject *objeto, QEvent *evento)
{
    // The event's type first: the grid under destruction is no table view any more.
    if ((evento->type() == QEvent::Resize || evento->type() == QEvent::Show) && objeto == m_grade)
        agendarCelulas();
    return QObject::eventFilter(objeto, evento);
}

void GradeDataset::agendarCelulas()
{
    // Once after a burst of changes, when the grid is laid out, unless the
    // cells were measured after the last change meanwhile.
    m_medicaoPedida = medicoesDeCelulas(m_grade);
    if (m_celulasAgendadas)
        return;
    m_celulasAgendadas = true;
    QTimer::singleShot(0, this, [this] {
        m_celulasAgendadas = false;
        if (medicoesDeCelulas(m_grade) == m_medicaoPedida)
            mostrarCelulasInteiras(m_grade);
    });
}

namespace {
const char kMedicoesDeCelulas[] = "privantoMedicoesDeCelulas";
} // namespace

quint64 GradeDataset::medicoesDeCelulas(const QTableView *grade)
{
    return grade ? grade->property(kMedicoesDeCelulas).toULongLong() : 0;
}

void GradeDataset::mostrarCelulasInteiras(QTableView *grade)
{
    auto *modelo = grade ? qobject_cast<DatasetModel *>(grade->model()) : nullptr;
    if (!modelo || !grade->isVisible() || modelo->rowCount() == 0)
        return;
    grade->setProperty(kMedicoesDeCelulas, medicoesDeCelulas(grade) + 1);
    const DatasetModel::SemCores semCores(modelo); // colours take no room
    Dataset *ds = modelo->dataset();
    QHeaderView *h = grade->horizontalHeader();
    QAbstractItemView *vista = grade;
    // The rows measured: all of a list of usual size, so that a longer value
    // further down finds its column wide enough.
    const int linhas = std::min(modelo->rowCount(), 1000);
    int ultima = -1; // the last column on screen, which the header may stretch
    for (int v = h->count() - 1; v >= 0 && ultima < 0; --v)
        if (!h->isSectionHidden(h->logicalIndex(v)))
            ultima = h->logicalIndex(v);

    struct Coluna
    {
        int c;
        int largura;
        int precisa; // what its heading and cells need
        int celulas; // what its cells need
        int minimo;  // a sized column's minimum (its tag, its heading); -1: not sized
        bool ajusta; // its width is ours to change
        bool estica; // the header stretches it to the grid's edge
    };
    QList<Coluna> colunas;
    for (int c = 0; c < h->count(); ++c) {
        if (h->isSectionHidden(c) || h->sectionSize(c) == 0)
            continue;
        const QHeaderView::ResizeMode modo = h->sectionResizeMode(c);
        const bool estica = h->stretchLastSection() && c == ultima;
        Coluna col{c, h->sectionSize(c), 0, 0, -1, modo == QHeaderView::Interactive && !estica, estica};
        QStyleOptionViewItem opcao;
        opcao.initFrom(grade);
        opcao.font = grade->font();
        opcao.widget = grade;
        opcao.decorationSize =
            grade->iconSize().isValid()
                ? grade->iconSize()
                : QSize(grade->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, grade),
                        grade->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, grade));
        for (int r = 0; r < linhas; ++r) {
            const QModelIndex i = modelo->index(r, c);
            if (grade->isRowHidden(r) || grade->indexWidget(i))
                continue; // a widget in the cell is laid out by its owner
            if (QAbstractItemDelegate *pintor = vista->itemDelegateForIndex(i))
                col.celulas = std::max(col.celulas, pintor->sizeHint(opcao, i).width());
        }
        if (grade->showGrid())
            col.celulas += 1;
        const int titulo = h->isHidden() ? 0 : h->sectionSizeHint(c);
        col.precisa = std::max(col.celulas, titulo);
        const FieldDef *def = ds ? ds->fieldDef(modelo->fieldForColumn(c)) : nullptr;
        if (def && def->tag != 0)
            col.minimo = std::max(def->tag, titulo);
        colunas << col;
    }

    // What a column gives a cut one: the stretched last column what its cells
    // do not use (the header takes it back by itself); a sized column, which
    // takes the width the others leave, all beyond its minimum to a column of
    // no size, and beyond its own cells too to another sized column.
    auto cede = [](const Coluna &d, const Coluna &cortada) {
        if (d.c == cortada.c)
            return 0;
        if (d.estica)
            return std::max(0, d.largura - d.precisa);
        if (!d.ajusta || d.minimo < 0)
            return 0;
        return std::max(0, d.largura - (cortada.minimo < 0 ? d.minimo : std::max(d.minimo, d.precisa)));
    };

    int livre = std::max(0, grade->viewport()->width() - h->length());
    for (Coluna &cortada : colunas) {
        const int falta = cortada.celulas - cortada.largura;
        if (falta <= 0 || !cortada.ajusta)
            continue;
        int toma = std::min(falta, livre);
        livre -= toma;
        // then from the columns with the most to give
        while (toma < falta) {
            auto doador =
                std::max_element(colunas.begin(), colunas.end(), [&](const Coluna &x, const Coluna &y) {
                    return cede(x, cortada) < cede(y, cortada);
                });
            const int parte = std::min(cede(*doador, cortada), falta - toma);
            if (parte <= 0)
                break;
            doador->largura -= parte;
            if (!doador->estica)
                h->resizeSection(doador->c, doador->largura);
            toma += parte;
        }
        if (toma > 0) {
            cortada.largura += toma;
            h->resizeSection(cortada.c, cortada.largura);
        }
    }
}
