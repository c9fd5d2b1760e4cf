/*
 * Presents a Dataset to table views. Rows are the dataset's fetched rows, columns map to field
 * indexes kept in m_columns, and the view's fetch requests pass through to the dataset. The
 * dataset's reset, append, remove and row-change signals are forwarded as the matching model
 * notifications, with the columns rebuilt on each reset. Cell colours are resolved per role from
 * the colour rules first and the field definition after, and none are given while a SemCores guard
 * is alive.
 */
#include "DatasetModel.h"

#include <QColor>
#include <QDate>
#include <QDateTime>

#include <algorithm>

DatasetModel::DatasetModel(Dataset *dataset, QObject *parent) : QAbstractTableModel(parent), m_ds(dataset)
{
    rebuildColumns();
    // A reset may arrive with or without the about-to signal. m_resetting makes beginResetModel
    // run once either way, so each begin is paired with one end.
    connect(m_ds, &Dataset::aboutToReset, this, [this] {
        if (!m_resetting) {
            m_resetting = true;
            beginResetModel();
        }
    });
    connect(m_ds, &Dataset::reset, this, [this] {
        if (!m_resetting)
            beginResetModel();
        rebuildColumns();
        m_resetting = false;
        endResetModel();
    });
    connect(m_ds, &Dataset::rowsAboutToBeAppended, this,
            [this](int first, int last) { beginInsertRows({}, first, last); });
    connect(m_ds, &Dataset::rowsAppended, this, [this] { endInsertRows(); });
    connect(m_ds, &Dataset::rowAboutToBeRemoved, this, [this](int row) { beginRemoveRows({}, row, row); });
    connect(m_ds, &Dataset::rowRemoved, this, [this] { endRemoveRows(); });
    // Row changes outside the fetched rows, or with no columns, raise nothing.
    connect(m_ds, &Dataset::rowChanged, this, [this](int row) {
        if (row >= 0 && row < rowCount() && columnCount() > 0)
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
}

void DatasetModel::setColumns(const QStringList &fieldNames)
{
    beginResetModel();
    m_wanted = fieldNames;
    rebuildColumns();
    endResetModel();
}

void DatasetModel::rebuildColumns()
{
    m_columns.clear();
    if (!m_ds)
        return;
    // Wanted names the dataset lacks are dropped: with fields A and B, {"A", "X", "B"} gives two
    // columns. With no list, every visible field is shown.
    if (!m_wanted.isEmpty()) {
        for (const QString &n : std::as_const(m_wanted)) {
            const int i = m_ds->fieldIndex(n);
            if (i >= 0)
                m_columns << i;
        }
        return;
    }
    for (int i = 0; i < m_ds->fieldCount(); ++i)
        if (m_ds->fieldDef(i)->visible)
            m_columns << i;
}

int DatasetModel::fieldForColumn(int column) const
{
    return column >= 0 && column < m_columns.size() ? m_columns.at(column) : -1;
}

int DatasetModel::columnForField(const QString &name) const
{
    if (!m_ds)
        return -1;
    // Gives -1 both for an unknown name and for a field not shown, since m_columns never holds -1.
    return int(m_columns.indexOf(m_ds->fieldIndex(name)));
}

int DatasetModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_ds)
        return 0;
    // Only fetched rows are counted; canFetchMore and fetchMore let the view load the rest.
    return m_ds->fetchedCount();
}

int DatasetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QString DatasetModel::displayText(const QVariant &v)
{
    return textoValor(v);
}

QVariant DatasetModel::data(const QModelIndex &index, int role) const
{
    if (!m_ds || !index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const int campo = m_columns.at(index.column());
    switch (role) {
    case Qt::DisplayRole: {
        const QVariant v = m_ds->rowValue(index.row(), campo);
        // a day stored as a moment (at midnight) reads as the day
        if (v.typeId() == QMetaType::QDateTime && v.toDateTime().time() == QTime(0, 0))
            return v.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
        return displayText(v);
    }
    case Qt::EditRole:
        return m_ds->rowValue(index.row(), campo);
    case Qt::TextAlignmentRole: {
        const FieldDef *d = m_ds->fieldDef(campo);
        // An alignment of zero means none is set, leaving the view's default.
        return d && d->alignment ? QVariant(int(d->alignment)) : QVariant();
    }
    case SelectedForegroundRole:
    case SelectedBackgroundRole:
        // The selected roles take only rule colours, never the field definition's.
        return ruleColor(index, role);
    case Qt::ForegroundRole:
    case Qt::BackgroundRole: {
        if (m_semCores > 0)
            return {};
        if (QVariant c = ruleColor(index, role); c.isValid())
            return c;
        // Colours of the field definition.
        const FieldDef *d = m_ds->fieldDef(campo);
        const QString cor = !d ? QString() : role == Qt::ForegroundRole ? d->color : d->backgroundColor;
        // The definition's colour is a string read by QColor::fromString; an empty one gives no
        // colour.
        return cor.isEmpty() ? QVariant() : QVariant(QColor::fromString(cor));
    }
    default:
        return {};
    }
}

void DatasetModel::addColorRule(ColorRule rule)
{
    m_rules.append(std::move(rule));
    // Every cell is marked changed in the colour roles, so views repaint with the new rules.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(
            index(0, 0), index(rowCount() - 1, columnCount() - 1),
            {Qt::ForegroundRole, Qt::BackgroundRole, SelectedForegroundRole, SelectedBackgroundRole});
    emit colorRulesChanged();
}

bool DatasetModel::hasSelectedColors() const
{
    return std::any_of(m_rules.cbegin(), m_rules.cend(), [](const ColorRule &r) {
        return r.selectedForeground.isValid() || r.selectedBackground.isValid();
    });
}

void DatasetModel::clearColorRules()
{
    m_rules.clear();
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(
            index(0, 0), index(rowCount() - 1, columnCount() - 1),
            {Qt::ForegroundRole, Qt::BackgroundRole, SelectedForegroundRole, SelectedBackgroundRole});
    emit colorRulesChanged();
}

DatasetModel::Condition DatasetModel::equals(const QString &text)
{
    // Null never matches, not even an empty text; other values are compared by their displayed
    // text, trimmed.
    return [text](const QVariant &v) { return !v.isNull() && textoValor(v).trimmed() == text; };
}

DatasetModel::Condition DatasetModel::nonZero()
{
    return [](const QVariant &v) { return v.toLongLong() != 0; };
}

DatasetModel::Condition DatasetModel::isZero()
{
    return [](const QVariant &v) { return v.toLongLong() == 0; };
}

QVariant DatasetModel::ruleColor(const QModelIndex &index, int role) const
{
    if (m_semCores > 0)
        return {};
    const int campo = m_columns.at(index.column());
    const bool selecao = role == SelectedForegroundRole || role == SelectedBackgroundRole;
    const bool fundo = role == Qt::BackgroundRole || role == SelectedBackgroundRole;
    // Rules are tried in order, and the first valid colour for this role wins; a rule that gives
    // none for this role lets the next one try. Example: with two unrestricted rules, the first
    // giving only a red foreground and the second a grey background, a cell's foreground is red
    // and its background grey.
    for (const ColorRule &r : m_rules) {
        if (!r.column.isEmpty() && m_ds->fieldIndex(r.column) != campo)
            continue;
        // A rule naming an unknown field is skipped.
        const int lido = r.field.isEmpty() ? campo : m_ds->fieldIndex(r.field);
        if (lido < 0)
            continue;
        const QVariant valor = m_ds->rowValue(index.row(), lido);
        if (r.when && !r.when(valor))
            continue;
        if (r.rowWhen && !r.rowWhen(*m_ds, index.row()))
            continue;
        QColor cor;
        if (selecao) {
            cor = fundo ? r.selectedBackground : r.selectedForeground;
        } else {
            const ColorOf &de = fundo ? r.backgroundOf : r.foregroundOf;
            // A colour function, when set, overrides the fixed colour for normal painting; the
            // selection colours always come from the fixed fields.
            cor = de ? de(valor) : fundo ? r.background : r.foreground;
        }
        if (cor.isValid())
            return cor;
    }
    return {};
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || !m_ds)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    const FieldDef *d = m_ds->fieldDef(fieldForColumn(section));
    if (!d)
        return {};
    return d->displayLabel.isEmpty() ? d->name : d->displayLabel;
}

Qt::ItemFlags DatasetModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const FieldDef *d = m_ds ? m_ds->fieldDef(fieldForColumn(index.column())) : nullptr;
    if (d && m_ds->canModify() && d->kind == FieldDef::Data && !d->readOnly)
        f |= Qt::ItemIsEditable;
    return f;
}

bool DatasetModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    // The dataset moves to the row and enters edit before the value is set; if either is refused,
    // the edit fails.
    if (!m_ds->moveTo(index.row()) || !m_ds->edit())
        return false;
    return m_ds->setValue(m_columns.at(index.column()), value);
}

bool DatasetModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && m_ds && m_ds->canFetchMore();
}

void DatasetModel::fetchMore(const QModelIndex &parent)
{
    if (!parent.isValid() && m_ds)
        m_ds->fetchMore();
}
