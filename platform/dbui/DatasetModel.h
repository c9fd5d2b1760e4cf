#pragma once
// A table model over a Dataset for grids: one row per visible row, one column
// per visible field, fetched on demand as the view scrolls. Cell alignment and
// colours come from the field definitions (FieldDef::alignment, color,
// backgroundColor); colours by value come from colour rules:
//
//   model->addColorRule({.column = "STATUS", .when = DatasetModel::equals("ATRASADO"),
//                        .foreground = Qt::white, .background = QColor(255, 128, 128)});
//   model->addColorRule({.field = "CHK_MD", .when = DatasetModel::nonZero(), .foreground = Qt::red});
//
// A rule may also colour the row while it is the selected one, in place of the
// grid's highlight (a late row stays light red when picked):
//
//   model->addColorRule({.field = "ATRASO", .when = DatasetModel::nonZero(),
//                        .foreground = QColor(255, 128, 128), .selectedBackground = QColor(255, 128, 128)});
//
// The grid link (GradeDataset) paints those; a grid without the link gets its
// painter with grid->setItemDelegate(new PintorSelecao(grid)).

#include <QAbstractTableModel>
#include <QColor>
#include <QPointer>
#include <QVector>

#include <functional>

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

    // Text shown for a value (dates in dd/MM/yyyy, blobs as text). A cell shows
    // a date and time at midnight as the day alone: a day stored as a moment.
    static QString displayText(const QVariant &value);

    using Condition = std::function<bool(const QVariant &value)>;
    using ColorOf = std::function<QColor(const QVariant &value)>;
    // A condition on the whole row (several of its fields).
    using RowCondition = std::function<bool(const Dataset &dataset, int row)>;
    // A colour by value. The cells of `column` (a field name; every column of
    // the row when empty) whose row's `field` (the cell's own field when
    // empty) satisfies `when` (always when unset) take `foreground` and
    // `background`, or the colour `foregroundOf` / `backgroundOf` give for the
    // value. An invalid colour gives none. Rules are read in the order they
    // were added: for each of the two colours the first rule that gives one
    // wins; a cell no rule colours keeps its field definition's colour.
    // selectedForeground and selectedBackground replace the grid's highlight
    // colours while the row is selected (SelectedForegroundRole and
    // SelectedBackgroundRole of the model). rowWhen, when set, must hold too.
    struct ColorRule
    {
        QString column{};
        QString field{};
        Condition when{};
        QColor foreground{};
        QColor background{};
        ColorOf foregroundOf{};
        ColorOf backgroundOf{};
        QColor selectedForeground{};
        QColor selectedBackground{};
        RowCondition rowWhen{};
    };
    enum Role
    {
        SelectedForegroundRole = Qt::UserRole + 0x51,
        SelectedBackgroundRole
    };
    // Whether some rule colours a selected row.
    bool hasSelectedColors() const;
    void addColorRule(ColorRule rule);
    void clearColorRules();

    // While one lives, the model gives no colours (foreground, background and
    // those of a selected row): a measure of the cells' sizes has no use for
    // them, and the rules are most of the work of a cell.
    class SemCores
    {
    public:
        explicit SemCores(DatasetModel *modelo) : m_modelo(modelo)
        {
            if (m_modelo)
                ++m_modelo->m_semCores;
        }
        ~SemCores()
        {
            if (m_modelo)
                --m_modelo->m_semCores;
        }
        SemCores(const SemCores &) = delete;
        SemCores &operator=(const SemCores &) = delete;

    private:
        QPointer<DatasetModel> m_modelo;
    };

signals:
    // A rule was added or the rules were cleared.
    void colorRulesChanged();

public:
    // Conditions for rules: the value's text, trimmed, is `text`; the value
    // is a number other than zero (null is zero).
    static Condition equals(const QString &text);
    static Condition nonZero();
    static Condition isZero();

private:
    void rebuildColumns();
    QVariant ruleColor(const QModelIndex &index, int role) const;

    QPointer<Dataset> m_ds;
    QStringList m_wanted;
    QVector<int> m_columns;
    QVector<ColorRule> m_rules;
    bool m_resetting = false;
    int m_semCores = 0; // SemCores alive
};
