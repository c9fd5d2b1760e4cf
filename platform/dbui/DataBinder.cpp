/*
 * Keeps a set of controls and the fields of one Dataset in step. Each bind method registers a show
 * function that writes a field value into its control, and connects the control's change signal to
 * store, which writes the value back. The dataset's row, state and field signals drive load and
 * the per-field refresh. Two flags share the work: m_loading makes store ignore the signals that
 * showing a value raises, and m_storing keeps load from reloading the controls while a typed value
 * is being stored.
 */
#include "DataBinder.h"

#include "CamposTexto.h"
#include "Dataset.h"
#include "DatasetModel.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextEdit>

DataBinder::DataBinder(Dataset *dataset, QObject *parent) : QObject(parent), m_ds(dataset)
{
    connect(m_ds, &Dataset::currentChanged, this, &DataBinder::load);
    connect(m_ds, &Dataset::stateChanged, this, &DataBinder::load);
    // Only the bindings of the changed field are shown again, matched by name without regard to
    // case. A change made by store is skipped, because m_loading is set around its setValue.
    connect(m_ds, &Dataset::fieldChanged, this, [this](int field) {
        if (m_loading || !m_ds)
            return;
        const QString name = m_ds->fieldDef(field) ? m_ds->fieldDef(field)->name : QString();
        m_loading = true;
        for (const Binding &b : std::as_const(m_bindings))
            if (b.widget && b.field.compare(name, Qt::CaseInsensitive) == 0)
                b.show(m_ds->value(field));
        m_loading = false;
    });
}

void DataBinder::add(QObject *w, QWidget *marked, const QString &field,
                     std::function<void(const QVariant &)> show)
{
    if (marked)
        marked->setProperty("dbField", field);
    m_bindings.append({w, field, std::move(show)});
    // A control bound to an open dataset shows the current row at once; otherwise it waits for the
    // first load.
    if (m_ds && m_ds->isActive()) {
        m_loading = true;
        m_bindings.last().show(m_ds->value(field));
        m_loading = false;
    }
}

void DataBinder::load()
{
    if (!m_ds || m_storing)
        return;
    m_loading = true;
    for (const Binding &b : std::as_const(m_bindings))
        if (b.widget)
            b.show(m_ds->value(b.field));
    m_loading = false;
}

void DataBinder::store(const QString &field, const QVariant &value)
{
    // A change is dropped while values are being shown or when no dataset is open; the control
    // keeps what it shows.
    if (m_loading || !m_ds || !m_ds->isActive())
        return;
    // The control already shows the value: keep it from being reloaded meanwhile.
    m_storing = true;
    // A dataset in browse state is put into edit only when auto-edit is on and edit succeeds;
    // otherwise the typed value is not stored.
    if (m_ds->isEditing() || (m_autoEdit && m_ds->edit())) {
        // Set so that the fieldChanged handler does not show the value back into the control being
        // typed into.
        m_loading = true;
        m_ds->setValue(field, value);
        m_loading = false;
    }
    m_storing = false;
}

void DataBinder::bind(QLineEdit *w, const QString &field)
{
    // The box's limit counts characters before it shows the first value: a
    // stored text at the limit ending in an emoji is shown whole.
    LimiteCaracteres(w);
    add(w, w, field, [w](const QVariant &v) { w->setText(DatasetModel::displayText(v)); });
    // The box's text, not the signal's: a handler connected before may have changed it (capitals).
    connect(w, &QLineEdit::textEdited, this, [this, w, field] { store(field, w->text()); });
}

void DataBinder::bindUpper(QLineEdit *w, const QString &field)
{
    // Connected before bind's own handler, so it runs first on each edit and the store reads the
    // capitalised text.
    ManterMaiusculas(w);
    bind(w, field);
}

void DataBinder::bind(QTextEdit *w, const QString &field)
{
    add(w, w, field, [w](const QVariant &v) { w->setPlainText(DatasetModel::displayText(v)); });
    connect(w, &QTextEdit::textChanged, this, [this, w, field] { store(field, w->toPlainText()); });
}

void DataBinder::bind(QPlainTextEdit *w, const QString &field)
{
    add(w, w, field, [w](const QVariant &v) { w->setPlainText(DatasetModel::displayText(v)); });
    connect(w, &QPlainTextEdit::textChanged, this, [this, w, field] { store(field, w->toPlainText()); });
}

void DataBinder::bindIndex(QComboBox *w, const QString &field)
{
    // A null value clears the choice (index -1). The user's pick is stored as its index through
    // activated, which programmatic changes do not raise.
    add(w, w, field, [w](const QVariant &v) { w->setCurrentIndex(v.isNull() ? -1 : v.toInt()); });
    connect(w, &QComboBox::activated, this, [this, field](int i) { store(field, i); });
}

void DataBinder::bindValues(QComboBox *w, const QString &field, const QVariantList &values)
{
    add(w, w, field, [w, values](const QVariant &v) {
        int found = -1;
        // The loop does not stop at a match, so with duplicate values the last equal one is
        // chosen; a null value matches none and clears the choice.
        for (int i = 0; i < values.size() && !v.isNull(); ++i)
            if (compareValues(values.at(i), v) == 0)
                found = i;
        w->setCurrentIndex(found);
    });
    connect(w, &QComboBox::activated, this, [this, field, values](int i) {
        if (i >= 0 && i < values.size())
            store(field, values.at(i));
    });
}

void DataBinder::bindText(QComboBox *w, const QString &field)
{
    add(w, w, field, [w](const QVariant &v) {
        const QString t = DatasetModel::displayText(v);
        const int i = w->findText(t);
        // A fixed combo box shows a text missing from its list as no choice, while an editable one
        // puts it in its edit line.
        if (i >= 0 || !w->isEditable())
            w->setCurrentIndex(i);
        else
            w->setEditText(t);
    });
    connect(w, &QComboBox::textActivated, this, [this, field](const QString &t) { store(field, t); });
    if (w->isEditable())
        connect(w, &QComboBox::editTextChanged, this, [this, field](const QString &t) { store(field, t); });
}

void DataBinder::bind(QCheckBox *w, const QString &field, const QVariant &checked, const QVariant &unchecked)
{
    add(w, w, field,
        [w, checked](const QVariant &v) { w->setChecked(!v.isNull() && compareValues(v, checked) == 0); });
    connect(w, &QCheckBox::clicked, this,
            [this, field, checked, unchecked](bool on) { store(field, on ? checked : unchecked); });
}

void DataBinder::bind(QSpinBox *w, const QString &field)
{
    add(w, w, field, [w](const QVariant &v) { w->setValue(v.toInt()); });
    connect(w, &QSpinBox::valueChanged, this, [this, field](int i) { store(field, i); });
}

void DataBinder::bind(QDoubleSpinBox *w, const QString &field)
{
    add(w, w, field, [w](const QVariant &v) { w->setValue(v.toDouble()); });
    connect(w, &QDoubleSpinBox::valueChanged, this, [this, field](double d) { store(field, d); });
}

void DataBinder::bind(QLabel *w, const QString &field)
{
    add(w, nullptr, field, [w](const QVariant &v) { w->setText(DatasetModel::displayText(v)); });
}

void DataBinder::bind(QButtonGroup *group, QWidget *owner, const QString &field, const QVariantList &values)
{
    add(group, owner, field, [group, values](const QVariant &v) {
        int found = -1;
        for (int i = 0; i < values.size() && !v.isNull(); ++i)
            if (compareValues(values.at(i), v) == 0)
                found = i;
        if (QAbstractButton *b = group->button(found)) {
            b->setChecked(true);
        } else if (QAbstractButton *c = group->checkedButton()) {
            // An exclusive group keeps its checked button checked, so exclusivity is lifted while
            // that button is unchecked and then restored.
            const bool ex = group->exclusive();
            group->setExclusive(false);
            c->setChecked(false);
            group->setExclusive(ex);
        }
    });
    connect(group, &QButtonGroup::idClicked, this, [this, field, values](int id) {
        // The clicked button's id indexes values, so id 2 stores values.at(2). Ids outside the
        // list, such as the negative ones Qt gives buttons added without an id, store nothing.
        if (id >= 0 && id < values.size())
            store(field, values.at(id));
    });
}
