#pragma once
// Binds edit controls to the fields of a Dataset: controls show the current
// row; typing into a control puts the dataset into edit (when allowed) and
// stores the value. Every bound widget carries the dynamic property "dbField".
// Date boxes are bound by CampoData.

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVector>

#include <functional>

class Dataset;
class QWidget;
class QLineEdit;
class QTextEdit;
class QPlainTextEdit;
class QComboBox;
class QCheckBox;
class QSpinBox;
class QDoubleSpinBox;
class QLabel;
class QButtonGroup;

class DataBinder : public QObject
{
    Q_OBJECT
public:
    explicit DataBinder(Dataset *dataset, QObject *parent = nullptr);

    // Typing into a control of a dataset in browse state starts editing.
    void setAutoEdit(bool on) { m_autoEdit = on; }

    void bind(QLineEdit *w, const QString &field);
    // The same, what is typed kept in capitals (ManterMaiusculas).
    void bindUpper(QLineEdit *w, const QString &field);
    void bind(QTextEdit *w, const QString &field); // plain text
    void bind(QPlainTextEdit *w, const QString &field);
    // Stores the current index (items listed in order of their values) ...
    void bindIndex(QComboBox *w, const QString &field);
    // ... or the item's data (values in the same order as the items) ...
    void bindValues(QComboBox *w, const QString &field, const QVariantList &values);
    // ... or the text shown.
    void bindText(QComboBox *w, const QString &field);
    void bind(QCheckBox *w, const QString &field, const QVariant &checked = 1, const QVariant &unchecked = 0);
    void bind(QSpinBox *w, const QString &field);
    void bind(QDoubleSpinBox *w, const QString &field);
    void bind(QLabel *w, const QString &field); // display only
    // A radio group: button ids are indexes into values. The owner widget
    // gets the "dbField" property.
    void bind(QButtonGroup *group, QWidget *owner, const QString &field, const QVariantList &values);

    // Shows the current row's values in every control.
    void load();

private:
    struct Binding
    {
        QPointer<QObject> widget;
        QString field;
        std::function<void(const QVariant &)> show;
    };
    void add(QObject *w, QWidget *marked, const QString &field, std::function<void(const QVariant &)> show);
    void store(const QString &field, const QVariant &value);

    QPointer<Dataset> m_ds;
    QVector<Binding> m_bindings;
    bool m_loading = false;
    bool m_storing = false;
    bool m_autoEdit = true;
};
