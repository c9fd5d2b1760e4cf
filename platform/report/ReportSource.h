#pragma once
// The rows a report section walks through: a Dataset, or rows held in memory.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class Dataset;

class ReportSource
{
public:
    virtual ~ReportSource() = default;
    // (Re)reads the rows and stands on the first. False on failure (see lastError).
    virtual bool open() = 0;
    virtual bool eof() const = 0;
    virtual void next() = 0;
    virtual bool hasField(const QString &name) const = 0;
    virtual QVariant value(const QString &name) const = 0;
    // A parameter for the next open (a sub-detail gets its parent's key here).
    virtual void setParam(const QString &name, const QVariant &value) = 0;
    virtual QString lastError() const { return {}; }
};

// Walks a Dataset. An open dataset is walked as it stands (its rows, filter and
// sort) unless a parameter was set or reopen is asked for; a closed one is opened.
class DatasetSource : public ReportSource
{
public:
    explicit DatasetSource(Dataset *dataset, bool reopen = false);
    Dataset *dataset() const { return m_ds; }
    void setReopen(bool reopen) { m_reopen = reopen; }

    bool open() override;
    bool eof() const override;
    void next() override;
    bool hasField(const QString &name) const override;
    QVariant value(const QString &name) const override;
    void setParam(const QString &name, const QVariant &value) override;
    QString lastError() const override;

private:
    Dataset *m_ds;
    bool m_reopen;
    bool m_paramsChanged = false;
};

// Walks the rows an open dataset shows, as it shows them (its filter and sort,
// a row being edited as typed), by position: the dataset's cursor, and the
// window whose grid follows it, stay where they are. For a paper that prints
// rows another window holds. Parameters are not taken (it is never re-queried).
class DatasetRowsSource : public ReportSource
{
public:
    explicit DatasetRowsSource(Dataset *dataset) : m_ds(dataset) {}
    Dataset *dataset() const { return m_ds; }

    bool open() override; // false when the dataset is missing or closed
    bool eof() const override;
    void next() override;
    bool hasField(const QString &name) const override;
    QVariant value(const QString &name) const override;
    void setParam(const QString &, const QVariant &) override {}
    QString lastError() const override { return m_error; }

private:
    Dataset *m_ds;
    int m_row = 0;
    int m_count = 0;
    bool m_aberto = false;
    QString m_error;
};

// Rows held in memory. Parameters filter the rows: a parameter bound with
// filterBy() keeps the rows whose column equals its value.
class TableSource : public ReportSource
{
public:
    TableSource() = default;
    TableSource(const QStringList &columns, const QVector<QVariantList> &rows = {});

    void setColumns(const QStringList &columns);
    void setRows(const QVector<QVariantList> &rows);
    void addRow(const QVariantList &row);
    int rowCount() const { return int(m_rows.size()); }
    void filterBy(const QString &param, const QString &column);

    bool open() override;
    bool eof() const override;
    void next() override;
    bool hasField(const QString &name) const override;
    QVariant value(const QString &name) const override;
    void setParam(const QString &name, const QVariant &value) override;

private:
    int column(const QString &name) const;

    QStringList m_columns;
    QHash<QString, int> m_index; // upper-case name
    QVector<QVariantList> m_rows;
    QHash<QString, QString> m_filterColumns; // param -> column (upper case)
    QHash<QString, QVariant> m_params;
    QVector<int> m_visible;
    int m_cur = 0;
};
