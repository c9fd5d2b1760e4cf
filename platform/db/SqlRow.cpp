/*
 * Column lookup and conversions for query rows: SqlRow finds a column by name without regard to
 * case, and SqlRows applies the per-row operations to every row it holds.
 */
#include "SqlRow.h"

#include <utility>

SqlRow::SqlRow(QStringList columns, QVariantList values)
    : m_columns(std::move(columns)), m_values(std::move(values))
{
}

int SqlRow::indexOf(const QString &column) const
{
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns.at(i).compare(column, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariantMap SqlRow::toMap() const
{
    QVariantMap map;
    for (int i = 0; i < m_values.size(); ++i)
        map.insert(m_columns.value(i).toUpper(), m_values.at(i));
    return map;
}

QVariantList SqlRows::column(int column) const
{
    QVariantList values;
    values.reserve(m_rows.size());
    for (const SqlRow &row : m_rows)
        values << row.value(column);
    return values;
}

QList<QVariantMap> SqlRows::toMaps() const
{
    QList<QVariantMap> maps;
    maps.reserve(m_rows.size());
    for (const SqlRow &row : m_rows)
        maps << row.toMap();
    return maps;
}
