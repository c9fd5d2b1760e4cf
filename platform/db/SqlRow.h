#pragma once
// The rows a query reads (Connection::row, rows, forEachRow).

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

// One row read by a query: the statement's column names in order and their values.
class SqlRow
{
public:
    SqlRow() = default;
    SqlRow(QStringList columns, QVariantList values);

    // No row was found.
    bool isEmpty() const { return m_values.isEmpty(); }
    int count() const { return int(m_values.size()); }
    const QStringList &columns() const { return m_columns; }
    const QVariantList &values() const { return m_values; }
    // An invalid QVariant when there is no such column; a NULL is a null QVariant.
    QVariant value(int column) const { return m_values.value(column); }
    // Names are matched without regard to case; the first column of that name.
    QVariant value(const QString &column) const { return value(indexOf(column)); }
    int indexOf(const QString &column) const;
    // The values by upper-case column name (a repeated name keeps its last value).
    QVariantMap toMap() const;

private:
    friend class Connection;
    QStringList m_columns;
    QVariantList m_values;
};

// Every row read by a query, with the statement's column names in order.
class SqlRows
{
public:
    const QStringList &columns() const { return m_columns; }
    bool isEmpty() const { return m_rows.isEmpty(); }
    qsizetype size() const { return m_rows.size(); }
    const SqlRow &at(qsizetype i) const { return m_rows.at(i); }
    QList<SqlRow>::const_iterator begin() const { return m_rows.cbegin(); }
    QList<SqlRow>::const_iterator end() const { return m_rows.cend(); }
    // One column of every row.
    QVariantList column(int column) const;
    QList<QVariantMap> toMaps() const;

private:
    friend class Connection;
    QStringList m_columns;
    QList<SqlRow> m_rows;
};
