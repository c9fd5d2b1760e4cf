#pragma once
// A table model over a Dataset for grids: one row per visible row, one column
// per visible field, fetched on demand as the view scrolls. Cell alignment and
// colours come from the field definitions (FieldDef::alignment, color,
// backgroundColor).

#include <QAbstractTableModel>
#include <QPointer>
#include <QVector>

#include "Dataset.h"

class DatasetModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit DatasetModel(Dataset *dataset, QObject *parent = nullptr);

    Dataset *dataset() const { return m_ds; }
    // The dataset field shown in a column, or -1.
    int fieldForColumn(int column) const;
    int columnForField(const QString &name) const;
    // Show only these fields, in this order (empty: every visible field).
    void setColumns(const QStringList &fieldNames);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

    // Text shown for a value (dates in dd/MM/yyyy, blobs as text).
    static QString displayText(const QVariant &value);

private:
    void rebuildColumns();

    QPointer<Dataset> m_ds;
    QStringList m_wanted;
    QVector<int> m_columns;
    bool m_resetting = false;
};
