/*
 * Three ways to walk report rows sit behind ReportSource. DatasetSource moves the Dataset's own
 * cursor and reopens it only when asked, after a parameter change, or when it is closed.
 * DatasetRowsSource reads rows by position and leaves the dataset's cursor alone. TableSource
 * filters its in-memory rows by the bound parameters at open, then walks the rows that are kept. A
 * caller sets parameters, calls open, then loops over eof, value and next.
 */
#include "ReportSource.h"

#include "Dataset.h"

DatasetSource::DatasetSource(Dataset *dataset, bool reopen) : m_ds(dataset), m_reopen(reopen) {}

bool DatasetSource::open()
{
    if (!m_ds)
        return false;
    if (m_reopen || m_paramsChanged || !m_ds->isActive()) {
        // The flag is cleared before the open is tried, so it is cleared whether the open succeeds
        // or fails.
        m_paramsChanged = false;
        if (!m_ds->open())
            return false;
    }
    // A dataset walked as it stands is still rewound to its first row.
    m_ds->first();
    return true;
}

bool DatasetSource::eof() const
{
    return !m_ds || !m_ds->isActive() || m_ds->eof();
}

void DatasetSource::next()
{
    if (m_ds)
        m_ds->next();
}

bool DatasetSource::hasField(const QString &name) const
{
    return m_ds && m_ds->fieldIndex(name) >= 0;
}

QVariant DatasetSource::value(const QString &name) const
{
    return m_ds ? m_ds->value(name) : QVariant();
}

void DatasetSource::setParam(const QString &name, const QVariant &value)
{
    if (!m_ds)
        return;
    m_ds->setParam(name, value);
    m_paramsChanged = true;
}

QString DatasetSource::lastError() const
{
    return m_ds ? m_ds->lastError() : QStringLiteral("Sem conjunto de dados");
}

bool DatasetRowsSource::open()
{
    m_row = 0;
    m_count = 0;
    m_aberto = false;
    if (!m_ds || !m_ds->isActive()) {
        m_error = QStringLiteral("nenhum registro a imprimir");
        return false;
    }
    m_error.clear();
    // The count is taken once here, so later rows are not walked; with 3 rows, positions 0 to 2
    // are read and eof holds at 3.
    m_count = m_ds->recordCount(); // fetches what is left; the cursor stays
    m_aberto = true;
    return true;
}

bool DatasetRowsSource::eof() const
{
    if (!m_aberto) // bands printed before the walk (a page header) see the first row
        return !m_ds || !m_ds->isActive() || m_ds->fetchedCount() == 0;
    return m_row >= m_count;
}

void DatasetRowsSource::next()
{
    if (m_row < m_count)
        ++m_row;
}

bool DatasetRowsSource::hasField(const QString &name) const
{
    return m_ds && m_ds->fieldIndex(name) >= 0;
}

QVariant DatasetRowsSource::value(const QString &name) const
{
    if (!m_ds || eof())
        return {};
    return m_ds->rowValue(m_row, m_ds->fieldIndex(name));
}

TableSource::TableSource(const QStringList &columns, const QVector<QVariantList> &rows)
{
    setColumns(columns);
    m_rows = rows;
}

void TableSource::setColumns(const QStringList &columns)
{
    m_columns = columns;
    m_index.clear();
    // Names are upper-cased, so lookups ignore case. With duplicates the later index wins: "id"
    // and "Id" map "ID" to 1.
    for (int i = 0; i < columns.size(); ++i)
        m_index.insert(columns.at(i).toUpper(), i);
}

void TableSource::setRows(const QVector<QVariantList> &rows)
{
    m_rows = rows;
}

void TableSource::addRow(const QVariantList &row)
{
    m_rows.append(row);
}

void TableSource::filterBy(const QString &param, const QString &column)
{
    m_filterColumns.insert(param.toUpper(), column.toUpper());
}

int TableSource::column(const QString &name) const
{
    return m_index.value(name.toUpper(), -1);
}

bool TableSource::open()
{
    m_visible.clear();
    for (int r = 0; r < m_rows.size(); ++r) {
        bool keep = true;
        // Only bound parameters that have a value filter rows, and all of them must match. A bound
        // column that is missing drops every row. A short row yields an invalid QVariant, which
        // keeps the row only if the parameter's value is also invalid.
        for (auto it = m_filterColumns.cbegin(); it != m_filterColumns.cend() && keep; ++it) {
            if (!m_params.contains(it.key()))
                continue;
            const int c = column(it.value());
            keep = c >= 0 && m_rows.at(r).value(c) == m_params.value(it.key());
        }
        if (keep)
            m_visible.append(r);
    }
    // m_cur indexes m_visible, not m_rows.
    m_cur = 0;
    return true;
}

bool TableSource::eof() const
{
    return m_cur >= m_visible.size();
}

void TableSource::next()
{
    if (m_cur < m_visible.size())
        ++m_cur;
}

bool TableSource::hasField(const QString &name) const
{
    return column(name) >= 0;
}

QVariant TableSource::value(const QString &name) const
{
    const int c = column(name);
    if (c < 0 || eof())
        return {};
    return m_rows.at(m_visible.at(m_cur)).value(c);
}

void TableSource::setParam(const QString &name, const QVariant &value)
{
    // Parameters filter rows only at the next open.
    m_params.insert(name.toUpper(), value);
}
