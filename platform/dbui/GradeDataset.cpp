#include "GradeDataset.h"

#include "Dataset.h"
#include "DatasetModel.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStyle>
#include <QTableView>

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
