#pragma once
// The fields of a Dataset: how each column is declared (FieldDef) and a handle
// on one field of the dataset's current row (Field).

#include <QDate>
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <functional>

class Dataset;

struct FieldDef
{
    enum Kind
    {
        Data,
        Calculated,
        Lookup
    };
    QString name;
    QMetaType type;
    Kind kind = Data;
    int tag = 0;          // minimum grid-column width; 0 = not sized
    QString displayLabel; // grid header; the name when empty
    bool visible = true;  // shown in grids
    bool readOnly = false;
    // How grids show the column: cell alignment (none: the grid's default) and
    // text and background colours as "#RRGGBB" (empty: the grid's default).
    Qt::Alignment alignment = {};
    QString color;
    QString backgroundColor;
    // calculated
    std::function<QVariant(const Dataset &)> calculate;
    // lookup: value of resultField in lookupDataset where lookupKeyField = this row's keyField
    QString keyField;
    Dataset *lookupDataset = nullptr;
    QString lookupKeyField;
    QString resultField;
};

// A handle on one field of the current row (or of the edit buffer while the
// dataset is being inserted or edited).
class Field
{
public:
    Field() = default;
    Field(Dataset *ds, int index) : m_ds(ds), m_index(index) {}

    bool isValid() const { return m_ds && m_index >= 0; }
    QString name() const;
    FieldDef *def() const;
    int index() const { return m_index; }

    QVariant value() const;
    bool isNull() const;
    QString asString() const;
    int asInteger() const;
    qlonglong asLargeInt() const;
    double asFloat() const;
    bool asBoolean() const;
    QDate asDate() const;
    QDateTime asDateTime() const;
    QByteArray asBytes() const;

    // Only while the dataset is being inserted or edited.
    bool setValue(const QVariant &value) const;
    bool clear() const { return setValue(QVariant()); }

    int tag() const;
    void setTag(int tag) const;

private:
    Dataset *m_ds = nullptr;
    int m_index = -1;
};
