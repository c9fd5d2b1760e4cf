#include "Dataset.h"
#include "DatasetGuarda.h"

#include "Connection.h"
#include "InsercaoIncerta.h"
#include "SqlText.h"

#include <QHash>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>

#include <algorithm>
#include <optional>

namespace {

// The opt-in of DatasetGuarda.h, kept on the dataset object itself.
const char *const kWhereAll = "privanto_whereAllColumns";

bool isNumericType(int id)
{
    switch (id) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

bool isIntegralType(int id)
{
    return isNumericType(id) && id != QMetaType::Double && id != QMetaType::Float;
}

bool isTextType(int id)
{
    return id == QMetaType::QString || id == QMetaType::QByteArray || id == QMetaType::QChar;
}

QString asText(const QVariant &v)
{
    if (v.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(v.toByteArray());
    return v.toString();
}

bool sameValue(const QVariant &a, const QVariant &b)
{
    if (a.isNull() != b.isNull())
        return false;
    if (a.isNull())
        return true;
    return compareValues(a, b) == 0 &&
           (a.typeId() != QMetaType::QByteArray || a.toByteArray() == b.toByteArray());
}

} // namespace

int compareValues(const QVariant &a, const QVariant &b, bool caseInsensitive)
{
    const bool an = a.isNull(), bn = b.isNull();
    if (an || bn)
        return an == bn ? 0 : (an ? -1 : 1);
    const int ta = a.typeId(), tb = b.typeId();
    if (isNumericType(ta) && isNumericType(tb)) {
        if (isIntegralType(ta) && isIntegralType(tb)) {
            const qlonglong x = a.toLongLong(), y = b.toLongLong();
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (ta == QMetaType::QDate && tb == QMetaType::QDate) {
        const QDate x = a.toDate(), y = b.toDate();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if ((ta == QMetaType::QDateTime || ta == QMetaType::QDate) &&
        (tb == QMetaType::QDateTime || tb == QMetaType::QDate)) {
        const QDateTime x = a.toDateTime(), y = b.toDateTime();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (isNumericType(ta) && isTextType(tb)) {
        bool ok = false;
        const double y = asText(b).toDouble(&ok);
        if (ok) {
            const double x = a.toDouble();
            return x < y ? -1 : (x > y ? 1 : 0);
        }
    } else if (isTextType(ta) && isNumericType(tb)) {
        return -compareValues(b, a, caseInsensitive);
    }
    return asText(a).compare(asText(b), caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
}

QString textoValor(const QVariant &v)
{
    if (v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("hh:mm:ss"));
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return asText(v);
    }
}

// ---------------------------------------------------------------- Field

QString Field::name() const
{
    return isValid() ? m_ds->m_fields.at(m_index).name : QString();
}

FieldDef *Field::def() const
{
    return isValid() ? &m_ds->m_fields[m_index] : nullptr;
}

QVariant Field::value() const
{
    return isValid() ? m_ds->value(m_index) : QVariant();
}

bool Field::isNull() const
{
    return value().isNull();
}

QString Field::asString() const
{
    return textoValor(value());
}

int Field::asInteger() const
{
    const QVariant v = value();
    return v.typeId() == QMetaType::QByteArray ? asText(v).toInt() : v.toInt();
}

qlonglong Field::asLargeInt() const
{
    return value().toLongLong();
}

double Field::asFloat() const
{
    const QVariant v = value();
    return v.typeId() == QMetaType::QByteArray ? asText(v).toDouble() : v.toDouble();
}

bool Field::asBoolean() const
{
    const QVariant v = value();
    if (isTextType(v.typeId())) {
        const QString s = asText(v).trimmed();
        return s == QLatin1String("1") || s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    }
    return v.toBool();
}

QDate Field::asDate() const
{
    const QVariant v = value();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    if (v.typeId() == QMetaType::QString) {
        QDate d = QDate::fromString(v.toString(), QStringLiteral("dd/MM/yyyy"));
        return d.isValid() ? d : QDate::fromString(v.toString(), Qt::ISODate);
    }
    return v.toDate();
}

QDateTime Field::asDateTime() const
{
    const QVariant v = value();
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().startOfDay();
    return v.toDateTime();
}

QByteArray Field::asBytes() const
{
    const QVariant v = value();
    return v.typeId() == QMetaType::QString ? v.toString().toUtf8() : v.toByteArray();
}

bool Field::setValue(const QVariant &value) const
{
    return isValid() && m_ds->setValue(m_index, value);
}

int Field::tag() const
{
    return isValid() ? m_ds->m_fields.at(m_index).tag : 0;
}

void Field::setTag(int tag) const
{
    if (FieldDef *d = def())
        d->tag = tag;
}

// ---------------------------------------------------------------- Dataset

Dataset::Dataset(Connection *connection, QObject *parent) : QObject(parent), m_conn(connection) {}

Dataset::~Dataset() = default;

void Dataset::setConnection(Connection *connection)
{
    if (isActive())
        close();
    m_source = nullptr;
    m_conn = connection;
    m_tableColumns.clear();
}

void Dataset::followConnection(std::function<Connection *()> source)
{
    if (isActive())
        close();
    m_source = std::move(source);
    m_conn = m_source ? m_source() : nullptr;
    m_tableColumns.clear();
}

Connection *Dataset::connection() const
{
    return m_source && !isActive() ? m_source() : m_conn;
}

void Dataset::takeFollowedConnection()
{
    if (!m_source)
        return;
    Connection *c = m_source();
    if (c == m_conn)
        return;
    m_conn = c;
    m_tableColumns.clear();
}

void Dataset::setSql(const QString &sql)
{
    if (isActive())
        close();
    m_sql = sql;
}

QStringList Dataset::paramNames() const
{
    return parameterNames(m_sql);
}

void Dataset::setParam(const QString &name, const QVariant &value)
{
    m_params.insert(name.toUpper(), value);
}

QVariant Dataset::param(const QString &name) const
{
    return m_params.value(name.toUpper());
}

void Dataset::clearParams()
{
    m_params.clear();
}

void Dataset::setUpdateTable(const QString &table, const QString &keyField)
{
    m_table = table;
    m_keyField = keyField;
    m_tableColumns.clear();
}

void Dataset::setReadOnlyFields(const QStringList &fields)
{
    m_readOnly.clear();
    for (const QString &f : fields)
        m_readOnly << f.toUpper();
}

void Dataset::addCalculatedField(const QString &name, QMetaType type,
                                 std::function<QVariant(const Dataset &)> fn)
{
    FieldDef d;
    d.name = name;
    d.type = type;
    d.kind = FieldDef::Calculated;
    d.readOnly = true;
    d.calculate = std::move(fn);
    m_extraFields << d;
}

void Dataset::addLookupField(const QString &name, const QString &keyField, Dataset *lookup,
                             const QString &lookupKeyField, const QString &resultField)
{
    FieldDef d;
    d.name = name;
    d.type = QMetaType(QMetaType::QVariant);
    d.kind = FieldDef::Lookup;
    d.readOnly = true;
    d.keyField = keyField;
    d.lookupDataset = lookup;
    d.lookupKeyField = lookupKeyField;
    d.resultField = resultField;
    m_extraFields << d;
}

void Dataset::fail(const QString &message)
{
    m_lastError = message;
    emit error(message);
}

void Dataset::setState(State s)
{
    if (m_state == s)
        return;
    m_state = s;
    emit stateChanged(s);
}

bool Dataset::exec(QSqlQuery &q, const QString &sql, const QVariantMap &params)
{
    const ParsedSql parsed = parseNamedParameters(sql);
    const bool ok = m_conn->runQuery(q, sql, [&](QSqlQuery &query) {
        if (parsed.names.isEmpty())
            return query.exec(sql);
        QString err;
        return prepareWithParams(query, sql, params, &err) && query.exec();
    });
    if (!ok)
        fail(m_conn->lastError());
    return ok;
}

void Dataset::buildFields()
{
    // Keep what screens set on fields (tags, labels) across re-opens.
    QHash<QString, FieldDef> previous;
    for (const FieldDef &d : std::as_const(m_fields))
        previous.insert(d.name.toUpper(), d);
    m_fields.clear();
    const QSqlRecord rec = m_query->record();
    for (int i = 0; i < rec.count(); ++i) {
        FieldDef d;
        d.name = rec.fieldName(i);
        d.type = rec.field(i).metaType();
        const auto it = previous.constFind(d.name.toUpper());
        if (it != previous.constEnd()) {
            d.tag = it->tag;
            d.displayLabel = it->displayLabel;
            d.visible = it->visible;
            d.readOnly = it->readOnly;
            d.alignment = it->alignment;
            d.color = it->color;
            d.backgroundColor = it->backgroundColor;
        }
        m_fields << d;
    }
    m_dataFieldCount = int(m_fields.size());
    for (FieldDef d : std::as_const(m_extraFields)) {
        const auto it = previous.constFind(d.name.toUpper());
        if (it != previous.constEnd()) {
            d.tag = it->tag;
            d.displayLabel = it->displayLabel;
            d.visible = it->visible;
            d.alignment = it->alignment;
            d.color = it->color;
            d.backgroundColor = it->backgroundColor;
        }
        m_fields << d;
    }
}

QVariant Dataset::lookupValue(const FieldDef &def, const QVector<QVariant> &values) const
{
    Dataset *lk = def.lookupDataset;
    const int keyIdx = fieldIndex(def.keyField);
    if (!lk || keyIdx < 0 || !lk->isActive())
        return {};
    const QVariant key = values.value(keyIdx);
    if (key.isNull())
        return {};
    const int lkKey = lk->fieldIndex(def.lookupKeyField);
    const int lkRes = lk->fieldIndex(def.resultField);
    if (lkKey < 0 || lkRes < 0)
        return {};
    lk->fetchAll();
    for (int r = 0; r < lk->fetchedCount(); ++r)
        if (compareValues(lk->rowValue(r, lkKey), key) == 0)
            return lk->rowValue(r, lkRes);
    return {};
}

void Dataset::computeDerived(QVector<QVariant> &values)
{
    if (m_dataFieldCount == m_fields.size())
        return;
    const QVector<QVariant> *saved = m_evalValues;
    m_evalValues = &values;
    for (int i = m_dataFieldCount; i < m_fields.size(); ++i) {
        const FieldDef &d = m_fields.at(i);
        if (d.kind == FieldDef::Calculated && d.calculate)
            values[i] = d.calculate(*this);
        else if (d.kind == FieldDef::Lookup)
            values[i] = lookupValue(d, values);
    }
    m_evalValues = saved;
}

Dataset::Row Dataset::readRow()
{
    Row row;
    row.values.resize(m_fields.size());
    for (int i = 0; i < m_dataFieldCount; ++i)
        row.values[i] = m_query->value(i);
    computeDerived(row.values);
    row.original = row.values;
    return row;
}

bool Dataset::open()
{
    if (isActive())
        close();
    m_lastError.clear();
    takeFollowedConnection();
    if (!m_conn || !m_conn->ensureOpen()) {
        fail(m_conn ? m_conn->lastError() : QStringLiteral("Sem conexão com o banco de dados"));
        return false;
    }
    auto q = std::make_unique<QSqlQuery>(m_conn->db());
    if (!exec(*q, m_sql, m_params))
        return false;
    if (!q->isSelect()) {
        fail(QStringLiteral("O comando não devolve registros"));
        return false;
    }
    carrega(std::move(q));
    m_state = Browse;
    emit stateChanged(m_state);
    emit reset();
    setCursor(m_view.isEmpty() ? -1 : 0);
    return true;
}

void Dataset::carrega(std::unique_ptr<QSqlQuery> q)
{
    emit aboutToReset();
    m_query = std::move(q);
    buildFields();
    resolveSort();
    m_rows.clear();
    m_view.clear();
    m_allFetched = false;
    m_resetting = true;
    fetchMore();
    if (needsAllRows()) {
        fetchAll();
        rebuildView();
    }
    m_resetting = false;
}

void Dataset::close()
{
    if (m_state == Inactive)
        return;
    emit aboutToReset();
    m_query.reset();
    m_rows.clear();
    m_view.clear();
    m_buffer.clear();
    m_bufferModified = false;
    m_editRow = -1;
    m_allFetched = true;
    m_cur = -1;
    m_eof = m_bof = true;
    setState(Inactive);
    emit reset();
    emit currentChanged(-1);
}

bool Dataset::refresh()
{
    if (!isActive())
        return open();
    if (isEditing()) {
        fail(QStringLiteral("Grave ou cancele a edição antes de atualizar"));
        return false;
    }
    if (hasPendingUpdates()) {
        fail(QStringLiteral("Há alterações não gravadas"));
        return false;
    }
    const int keyIdx = fieldIndex(m_keyField);
    const QVariant key = (keyIdx >= 0 && m_cur >= 0) ? value(keyIdx) : QVariant();
    const int pos = m_cur;
    takeFollowedConnection();
    // Keep the old rows until the new query has run: a failure leaves the screen as it was.
    if (!m_conn || !m_conn->ensureOpen()) {
        fail(m_conn ? m_conn->lastError() : QStringLiteral("Sem conexão com o banco de dados"));
        return false;
    }
    auto q = std::make_unique<QSqlQuery>(m_conn->db());
    if (!exec(*q, m_sql, m_params))
        return false;
    carrega(std::move(q));
    emit reset();
    if (!key.isNull() && locate(m_keyField, key))
        return true;
    while (pos >= m_view.size() && canFetchMore())
        fetchMore();
    setCursor(m_view.isEmpty() ? -1 : std::min(std::max(pos, 0), int(m_view.size()) - 1));
    return true;
}

FieldDef *Dataset::fieldDef(int index)
{
    return index >= 0 && index < m_fields.size() ? &m_fields[index] : nullptr;
}

const FieldDef *Dataset::fieldDef(int index) const
{
    return index >= 0 && index < m_fields.size() ? &m_fields.at(index) : nullptr;
}

int Dataset::fieldIndex(const QString &name) const
{
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

Field Dataset::fieldByName(const QString &name)
{
    const int i = fieldIndex(name);
    if (i < 0)
        qWarning("Dataset: field %s not found", qPrintable(name));
    return Field(this, i);
}

Field Dataset::findField(const QString &name)
{
    return Field(this, fieldIndex(name));
}

QStringList Dataset::fieldNames() const
{
    QStringList names;
    for (const FieldDef &d : m_fields)
        names << d.name;
    return names;
}

const QVector<QVariant> &Dataset::currentValues() const
{
    static const QVector<QVariant> none;
    if (m_evalValues)
        return *m_evalValues;
    if (isEditing())
        return m_buffer;
    if (m_cur < 0 || m_cur >= m_view.size())
        return none;
    return m_rows.at(m_view.at(m_cur)).values;
}

QVariant Dataset::value(const QString &name) const
{
    return value(fieldIndex(name));
}

QVariant Dataset::value(int field) const
{
    const QVector<QVariant> &v = currentValues();
    return field >= 0 && field < v.size() ? v.at(field) : QVariant();
}

QVariant Dataset::rowValue(int row, int field) const
{
    if (row < 0 || row >= m_view.size())
        return {};
    if (row == m_cur && m_state == Edit && field >= 0 && field < m_buffer.size())
        return m_buffer.at(field);
    const QVector<QVariant> &v = m_rows.at(m_view.at(row)).values;
    return field >= 0 && field < v.size() ? v.at(field) : QVariant();
}

bool Dataset::setValue(const QString &name, const QVariant &value)
{
    const int i = fieldIndex(name);
    if (i < 0) {
        fail(QStringLiteral("Campo não encontrado: %1").arg(name));
        return false;
    }
    return setValue(i, value);
}

bool Dataset::setValue(int field, const QVariant &value)
{
    if (!isEditing()) {
        fail(QStringLiteral("O registro não está em edição"));
        return false;
    }
    if (field < 0 || field >= m_fields.size() || m_fields.at(field).kind != FieldDef::Data) {
        fail(QStringLiteral("Campo somente leitura"));
        return false;
    }
    m_buffer[field] = value;
    m_bufferModified = true;
    computeDerived(m_buffer);
    emit fieldChanged(field);
    for (int i = m_dataFieldCount; i < m_fields.size(); ++i)
        emit fieldChanged(i);
    if (m_state == Edit && m_cur >= 0)
        emit rowChanged(m_cur);
    return true;
}

// ---------------------------------------------------------------- cursor and fetching

bool Dataset::canFetchMore() const
{
    return isActive() && !m_allFetched;
}

int Dataset::fetchMore()
{
    if (m_allFetched || !m_query)
        return 0;
    QVector<Row> batch;
    batch.reserve(RowsetSize);
    while (batch.size() < RowsetSize) {
        if (!m_query->next()) {
            m_allFetched = true;
            break;
        }
        batch << readRow();
    }
    if (m_allFetched)
        m_query.reset();
    if (batch.isEmpty())
        return 0;
    QVector<int> visible;
    const int base = int(m_rows.size());
    for (int i = 0; i < batch.size(); ++i)
        if (!filtered() || matchesFilter(batch.at(i).values))
            visible << base + i;
    m_rows.append(batch);
    if (!visible.isEmpty()) {
        const int first = int(m_view.size());
        if (!m_resetting)
            emit rowsAboutToBeAppended(first, first + int(visible.size()) - 1);
        m_view.append(visible);
        if (!m_resetting)
            emit rowsAppended();
        if (m_cur < 0 && !m_resetting && m_state == Browse)
            setCursor(0);
        else if (m_eof && !m_view.isEmpty() && m_cur >= 0)
            m_eof = false;
    }
    return int(batch.size());
}

void Dataset::fetchAll()
{
    while (canFetchMore())
        fetchMore();
}

int Dataset::recordCount()
{
    fetchAll();
    return int(m_view.size());
}

bool Dataset::isEmpty()
{
    if (m_view.isEmpty() && canFetchMore())
        fetchMore();
    return m_view.isEmpty();
}

void Dataset::setCursor(int row)
{
    m_cur = row;
    m_bof = row <= 0;
    m_eof = m_view.isEmpty();
    emit currentChanged(row);
}

void Dataset::first()
{
    if (!isActive() || (isEditing() && !post()))
        return;
    if (m_view.isEmpty() && canFetchMore())
        fetchMore();
    setCursor(m_view.isEmpty() ? -1 : 0);
}

void Dataset::last()
{
    if (!isActive() || (isEditing() && !post()))
        return;
    fetchAll();
    setCursor(int(m_view.size()) - 1);
    m_eof = true;
}

void Dataset::next()
{
    if (!isActive() || (isEditing() && !post()))
        return;
    if (m_cur + 1 >= m_view.size() && canFetchMore())
        fetchMore();
    if (m_cur + 1 < m_view.size()) {
        setCursor(m_cur + 1);
        m_bof = false;
    } else {
        m_eof = true;
    }
}

void Dataset::prior()
{
    if (!isActive() || (isEditing() && !post()))
        return;
    if (m_cur > 0) {
        setCursor(m_cur - 1);
        m_bof = false;
        m_eof = false;
        if (m_cur == 0)
            m_bof = false;
    } else {
        m_bof = true;
    }
}

bool Dataset::moveTo(int row)
{
    if (!isActive())
        return false;
    while (row >= m_view.size() && canFetchMore())
        fetchMore();
    if (row < 0 || row >= m_view.size())
        return false;
    if (row == m_cur)
        return true;
    if (isEditing() && !post())
        return false;
    setCursor(row);
    m_bof = m_eof = false;
    return true;
}

bool Dataset::locate(const QString &fields, const QVariantList &values, LocateOptions options)
{
    if (!isActive())
        return false;
    const QStringList names = fields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (names.size() != values.size()) {
        fail(QStringLiteral("Localizar: campos e valores não conferem"));
        return false;
    }
    QVector<int> idx;
    for (const QString &n : names) {
        const int i = fieldIndex(n.trimmed());
        if (i < 0) {
            fail(QStringLiteral("Campo não encontrado: %1").arg(n));
            return false;
        }
        idx << i;
    }
    const bool ci = options.testFlag(CaseInsensitive);
    const bool partial = options.testFlag(PartialKey);
    int row = 0;
    for (;;) {
        for (; row < m_view.size(); ++row) {
            const QVector<QVariant> &v = m_rows.at(m_view.at(row)).values;
            bool match = true;
            for (int k = 0; k < idx.size() && match; ++k) {
                const QVariant &have = v.at(idx.at(k));
                const QVariant &want = values.at(k);
                if (partial && isTextType(want.typeId()) && !have.isNull())
                    match =
                        asText(have).startsWith(asText(want), ci ? Qt::CaseInsensitive : Qt::CaseSensitive);
                else
                    match = (have.isNull() && want.isNull()) ||
                            (!have.isNull() && !want.isNull() && compareValues(have, want, ci) == 0);
            }
            if (match) {
                if (row != m_cur && isEditing() && !post())
                    return false;
                setCursor(row);
                m_bof = m_eof = false;
                return true;
            }
        }
        if (!canFetchMore() || fetchMore() == 0)
            return false;
    }
}

// ---------------------------------------------------------------- filter and sort

bool Dataset::matchesFilter(const QVector<QVariant> &values)
{
    for (const FilterCondition &c : std::as_const(m_filter)) {
        const int i = fieldIndex(c.field);
        if (i < 0)
            return false;
        const QVariant &v = values.at(i);
        switch (c.op) {
        case FilterCondition::IsNull:
            if (!v.isNull())
                return false;
            continue;
        case FilterCondition::NotNull:
            if (v.isNull())
                return false;
            continue;
        default:
            break;
        }
        if (v.isNull())
            return false;
        const Qt::CaseSensitivity cs = c.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
        switch (c.op) {
        case FilterCondition::Equals:
            if (compareValues(v, c.value, c.caseInsensitive) != 0)
                return false;
            break;
        case FilterCondition::NotEquals:
            if (compareValues(v, c.value, c.caseInsensitive) == 0)
                return false;
            break;
        case FilterCondition::Contains:
            if (!asText(v).contains(asText(c.value), cs))
                return false;
            break;
        case FilterCondition::StartsWith:
            if (!asText(v).startsWith(asText(c.value), cs))
                return false;
            break;
        case FilterCondition::Less:
            if (compareValues(v, c.value, c.caseInsensitive) >= 0)
                return false;
            break;
        case FilterCondition::Greater:
            if (compareValues(v, c.value, c.caseInsensitive) <= 0)
                return false;
            break;
        default:
            break;
        }
    }
    if (m_filterFn) {
        const QVector<QVariant> *saved = m_evalValues;
        m_evalValues = &values;
        const bool ok = m_filterFn(*this);
        m_evalValues = saved;
        return ok;
    }
    return true;
}

void Dataset::rebuildView()
{
    m_view.clear();
    for (int i = 0; i < m_rows.size(); ++i) {
        const Row &r = m_rows.at(i);
        if (r.dead || r.status == Deleted)
            continue;
        if (filtered() && !matchesFilter(r.values))
            continue;
        m_view << i;
    }
    if (!m_sortKeys.isEmpty()) {
        std::stable_sort(m_view.begin(), m_view.end(), [this](int a, int b) {
            for (const auto &k : std::as_const(m_sortKeys)) {
                const int c =
                    compareValues(m_rows.at(a).values.at(k.first), m_rows.at(b).values.at(k.first), true);
                if (c != 0)
                    return k.second ? c > 0 : c < 0;
            }
            return false;
        });
    }
}

void Dataset::setFilter(const QList<FilterCondition> &conditions)
{
    m_filter = conditions;
    if (!isActive())
        return;
    if (isEditing())
        cancel();
    emit aboutToReset();
    m_resetting = true;
    fetchAll();
    rebuildView();
    m_resetting = false;
    emit reset();
    setCursor(m_view.isEmpty() ? -1 : 0);
}

void Dataset::setFilterFunction(std::function<bool(const Dataset &)> fn)
{
    m_filterFn = std::move(fn);
    setFilter(m_filter);
}

void Dataset::clearFilter()
{
    m_filterFn = nullptr;
    setFilter({});
}

bool Dataset::resolveSort()
{
    m_sortKeys.clear();
    for (const QString &part : m_sortText.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList words = part.simplified().split(QLatin1Char(' '));
        const bool desc =
            words.size() > 1 && words.at(1).compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0;
        const int i = fieldIndex(words.at(0));
        if (i < 0) {
            m_sortKeys.clear();
            fail(QStringLiteral("Campo não encontrado: %1").arg(words.at(0)));
            return false;
        }
        m_sortKeys.append({i, desc});
    }
    return true;
}

bool Dataset::setSort(const QString &sort)
{
    m_sortText = sort;
    if (!isActive())
        return true;
    if (!resolveSort())
        return false;
    if (isEditing())
        cancel();
    emit aboutToReset();
    m_resetting = true;
    fetchAll();
    rebuildView();
    m_resetting = false;
    emit reset();
    setCursor(m_view.isEmpty() ? -1 : 0);
    return true;
}

// ---------------------------------------------------------------- editing

bool Dataset::canModify() const
{
    return isActive() && !m_table.isEmpty();
}

bool Dataset::append()
{
    if (!isActive()) {
        fail(QStringLiteral("A consulta não está aberta"));
        return false;
    }
    if (isEditing() && !post())
        return false;
    m_buffer = QVector<QVariant>(m_fields.size());
    for (int i = 0; i < m_fields.size(); ++i)
        m_buffer[i] =
            QVariant(m_fields.at(i).type.id() == QMetaType::QVariant ? QMetaType() : m_fields.at(i).type);
    computeDerived(m_buffer);
    m_editRow = -1;
    m_bufferModified = false;
    m_uncertainInsertKey = QVariant();
    m_uncertainInsertSent.clear();
    setState(Insert);
    emit currentChanged(m_cur);
    return true;
}

bool Dataset::edit()
{
    if (isEditing())
        return true;
    if (!isActive() || m_cur < 0 || m_cur >= m_view.size()) {
        fail(QStringLiteral("Não há registro para editar"));
        return false;
    }
    m_editRow = m_view.at(m_cur);
    m_buffer = m_rows.at(m_editRow).values;
    m_bufferModified = false;
    setState(Edit);
    return true;
}

bool Dataset::post()
{
    if (!isEditing()) {
        fail(QStringLiteral("O registro não está em edição"));
        return false;
    }
    emit beforePost();
    if (m_state == Insert) {
        Row row;
        row.values = m_buffer;
        row.original = QVector<QVariant>(m_buffer.size());
        row.status = Inserted;
        row.changeSeq = ++m_changeSeq;
        row.uncertainKey = m_uncertainInsertKey;
        row.uncertainSent = m_uncertainInsertSent;
        if (m_cached) {
            // the pending row carries it to the apply
            m_uncertainInsertKey = QVariant();
            m_uncertainInsertSent.clear();
        } else {
            const bool written = writeRow(row);
            // an outcome left unknown: the next post looks that key up first
            m_uncertainInsertKey = row.uncertainKey;
            m_uncertainInsertSent = row.uncertainSent;
            if (!written)
                return false; // stays in Insert with the typed values
        }
        m_rows << row;
        const int pos = int(m_view.size());
        emit rowsAboutToBeAppended(pos, pos);
        m_view << int(m_rows.size()) - 1;
        emit rowsAppended();
        m_buffer.clear();
        m_bufferModified = false;
        setState(Browse);
        setCursor(pos);
        m_bof = m_eof = false;
    } else {
        Row &target = m_rows[m_editRow];
        if (!m_cached) {
            Row trial = target;
            trial.values = m_buffer;
            trial.status = Modified;
            if (!writeRow(trial)) {
                keepUncertain(target, trial);
                return false; // stays in Edit with the typed values
            }
            target = trial;
        } else {
            target.values = m_buffer;
            if (target.status == Unchanged)
                target.status = Modified;
            target.changeSeq = ++m_changeSeq;
        }
        m_buffer.clear();
        m_bufferModified = false;
        setState(Browse);
        emit rowChanged(m_cur);
        emit currentChanged(m_cur);
    }
    emit afterPost();
    return true;
}

void Dataset::cancel()
{
    if (!isEditing())
        return;
    m_uncertainInsertKey = QVariant();
    m_uncertainInsertSent.clear();
    m_buffer.clear();
    m_bufferModified = false;
    m_editRow = -1;
    setState(Browse);
    if (m_cur >= 0)
        emit rowChanged(m_cur);
    emit currentChanged(m_cur);
}

bool Dataset::remove()
{
    if (m_state == Insert) {
        cancel();
        return true;
    }
    if (m_state == Edit)
        cancel();
    if (!isActive() || m_cur < 0 || m_cur >= m_view.size()) {
        fail(QStringLiteral("Não há registro para excluir"));
        return false;
    }
    const int rowIndex = m_view.at(m_cur);
    Row &row = m_rows[rowIndex];
    if (!m_cached) {
        Row trial = row;
        trial.status = Deleted;
        if (!writeRow(trial)) {
            keepUncertain(row, trial);
            return false;
        }
        row.dead = true;
    } else if (row.status == Inserted) {
        row.dead = true;
    } else {
        row.status = Deleted;
        row.changeSeq = ++m_changeSeq;
    }
    const int pos = m_cur;
    emit rowAboutToBeRemoved(pos);
    m_view.removeAt(pos);
    emit rowRemoved();
    if (m_view.isEmpty() && canFetchMore())
        fetchMore();
    setCursor(m_view.isEmpty() ? -1 : std::min(pos, int(m_view.size()) - 1));
    return true;
}

bool Dataset::hasPendingUpdates() const
{
    for (const Row &r : m_rows)
        if (!r.dead && r.status != Unchanged)
            return true;
    return false;
}

bool Dataset::applyUpdates()
{
    if (isEditing() && !post())
        return false;
    QVector<int> pending;
    for (int i = 0; i < m_rows.size(); ++i)
        if (!m_rows.at(i).dead && m_rows.at(i).status != Unchanged)
            pending << i;
    if (pending.isEmpty())
        return true;
    if (!m_conn) {
        fail(QStringLiteral("Sem conexão com o banco de dados"));
        return false;
    }
    std::sort(pending.begin(), pending.end(),
              [this](int a, int b) { return m_rows.at(a).changeSeq < m_rows.at(b).changeSeq; });
    // The changes are written in one transaction: a failure (a lost connection
    // included) keeps none of them, and every one stays pending as it was.
    const QVector<Row> before = m_rows;
    const QVariant insertIdBefore = m_lastInsertId;
    auto undo = [&] {
        m_rows = before;
        m_lastInsertId = insertIdBefore;
    };
    // A transaction of its own keeps its new rows' keys when the outcome is
    // unknown (below): the retry looks them up. Inside another, it is the
    // caller's to keep.
    std::optional<SemGemeos> regra;
    if (!m_conn->inTransaction())
        regra.emplace(*m_conn);
    Transaction t(*m_conn);
    if (!t.isActive()) {
        // a new row whose earlier outcome is unknown is still that
        const bool uncertain = std::any_of(pending.cbegin(), pending.cend(),
                                           [this](int i) { return m_rows.at(i).uncertainKey.isValid(); });
        fail(uncertain ? textoNaoConfirmado() : m_conn->lastError());
        return false;
    }
    // A batch whose last outcome was unknown: each of its rows is read first
    // and written on what it holds (see settleUncertain).
    m_foundStored = false;
    QHash<int, QVector<QVariant>> compared; // a change's row as its write compares it
    for (int i : std::as_const(pending)) {
        Row &row = m_rows[i];
        if (row.uncertainKey.isValid() && !settleUncertain(row)) {
            t.rollback();
            undo();
            m_lastError = textoNaoConfirmado();
            return false;
        }
        compared.insert(i, row.original);
    }
    for (int i : std::as_const(pending)) {
        if (m_rows.at(i).status == Unchanged)
            continue; // a delete found done
        if (!writeRow(m_rows[i])) {
            const QString error = m_lastError;
            t.rollback();
            undo();
            m_lastError = error;
            return false;
        }
    }
    if (!t.commit()) {
        // A commit whose reply was lost stored everything or nothing: every
        // row reading back as written means it was stored.
        const bool unconfirmed = m_conn->lastResultUnconfirmed();
        bool stored = unconfirmed;
        const QString error = m_conn->lastError();
        for (int i : std::as_const(pending)) {
            if (!stored)
                break;
            stored = storedAsWritten(before.at(i).status, m_rows.at(i).values, before.at(i).original);
        }
        if (!stored) {
            // Still unknown: each row keeps what was sent and its key (a new
            // row's, the server's), and a change the row its write compared,
            // for the next apply to look up.
            const int keyIdx = fieldIndex(m_keyField);
            QHash<int, Row> sent;
            if (unconfirmed && keyIdx >= 0)
                for (int i : std::as_const(pending))
                    if (before.at(i).status != Inserted || !m_rows.at(i).values.value(keyIdx).isNull())
                        sent.insert(i, m_rows.at(i));
            undo();
            for (auto it = sent.cbegin(); it != sent.cend(); ++it) {
                Row &row = m_rows[it.key()];
                if (row.status != Inserted)
                    row.original = compared.value(it.key());
                row.uncertainKey = (row.status == Inserted ? it.value().values : row.original).value(keyIdx);
                row.uncertainSent = it.value().values;
            }
            fail(error);
            return false;
        }
        m_lastError.clear();
    }
    for (int i : std::as_const(pending)) {
        const int pos = int(m_view.indexOf(i));
        if (pos >= 0)
            emit rowChanged(pos);
    }
    return true;
}

void Dataset::cancelUpdates()
{
    if (isEditing())
        cancel();
    bool changed = false;
    for (Row &r : m_rows) {
        if (r.dead || r.status == Unchanged)
            continue;
        changed = true;
        if (r.status == Inserted)
            r.dead = true;
        else
            r.values = r.original;
        r.status = Unchanged;
    }
    if (!changed)
        return;
    emit aboutToReset();
    rebuildView();
    emit reset();
    setCursor(m_view.isEmpty() ? -1 : std::min(std::max(m_cur, 0), int(m_view.size()) - 1));
}

bool Dataset::tableColumnsKnown()
{
    if (!m_tableColumns.isEmpty())
        return true;
    QSqlQuery q(m_conn->db());
    const QString sql = QStringLiteral("SELECT * FROM %1 WHERE 1=0").arg(quoteIdentifier(m_table));
    if (!m_conn->runQuery(q, sql, [&sql](QSqlQuery &query) { return query.exec(sql); })) {
        fail(m_conn->lastError());
        return false;
    }
    const QSqlRecord rec = q.record();
    for (int i = 0; i < rec.count(); ++i)
        m_tableColumns << rec.fieldName(i).toUpper();
    return true;
}

bool Dataset::writeRow(Row &row)
{
    if (m_table.isEmpty()) {
        fail(QStringLiteral("Consulta somente leitura"));
        return false;
    }
    if (m_conn && row.uncertainKey.isValid()) {
        if (!settleUncertain(row))
            return false;
        if (row.status == Unchanged)
            return true; // a delete found done
    }
    if (!m_conn || !m_conn->ensureOpen()) {
        fail(m_conn ? m_conn->lastError() : QStringLiteral("Sem conexão com o banco de dados"));
        return false;
    }
    if (!tableColumnsKnown())
        return false;
    const int keyIdx = fieldIndex(m_keyField);
    auto writable = [&](int i) {
        const QString up = m_fields.at(i).name.toUpper();
        return i < m_dataFieldCount && m_tableColumns.contains(up) && !m_readOnly.contains(up);
    };
    QSqlQuery q(m_conn->db());
    QStringList cols;
    QVariantList vals;
    if (row.status == Inserted) {
        for (int i = 0; i < m_dataFieldCount; ++i) {
            if (!writable(i) || row.values.at(i).isNull())
                continue;
            cols << quoteIdentifier(m_fields.at(i).name);
            vals << row.values.at(i);
        }
        QStringList marks;
        for (int i = 0; i < cols.size(); ++i)
            marks << QStringLiteral("?");
        const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(quoteIdentifier(m_table), cols.join(QStringLiteral(", ")),
                                     marks.join(QStringLiteral(", ")));
        bool confirmed = false;
        QVariant uncertainKey;
        if (!runWrite(q, sql, vals, Inserted, row.values, row.original, &confirmed, &uncertainKey)) {
            if (uncertainKey.isValid()) {
                row.uncertainKey = uncertainKey;
                row.uncertainSent = row.values;
            }
            return false;
        }
        QVariant id = confirmed ? uncertainKey : q.lastInsertId();
        if (keyIdx >= 0 && row.values.at(keyIdx).isNull() && id.isValid()) {
            if (m_fields.at(keyIdx).type.isValid() && id.canConvert(m_fields.at(keyIdx).type))
                id.convert(m_fields.at(keyIdx).type);
            row.values[keyIdx] = id;
        }
        m_lastInsertId = keyIdx >= 0 ? row.values.at(keyIdx) : id;
        // Read the stored row back so defaults set by the server show at once.
        if (keyIdx >= 0 && !row.values.at(keyIdx).isNull()) {
            QSqlQuery back(m_conn->db());
            const QString sqlBack =
                QStringLiteral("SELECT * FROM %1 WHERE %2 = ?")
                    .arg(quoteIdentifier(m_table), quoteIdentifier(m_fields.at(keyIdx).name));
            const QVariantList key{row.values.at(keyIdx)};
            if (m_conn->runQuery(back, sqlBack,
                                 [&](QSqlQuery &query) {
                                     if (!query.prepare(sqlBack))
                                         return false;
                                     query.bindValue(0, key.at(0));
                                     return query.exec();
                                 }) &&
                back.next()) {
                const QSqlRecord rec = back.record();
                for (int c = 0; c < rec.count(); ++c) {
                    const int i = fieldIndex(rec.fieldName(c));
                    if (i >= 0 && i < m_dataFieldCount && !m_readOnly.contains(m_fields.at(i).name.toUpper()))
                        row.values[i] = back.value(c);
                }
            }
        }
        computeDerived(row.values);
    } else {
        if (keyIdx < 0 || row.original.value(keyIdx).isNull()) {
            fail(QStringLiteral("Registro sem chave: %1").arg(m_keyField));
            return false;
        }
        const QVariant key = row.original.at(keyIdx);
        QString sql;
        if (row.status == Modified) {
            QStringList sets;
            for (int i = 0; i < m_dataFieldCount; ++i) {
                if (!writable(i) || sameValue(row.values.at(i), row.original.at(i)))
                    continue;
                sets << quoteIdentifier(m_fields.at(i).name) + QStringLiteral(" = ?");
                vals << row.values.at(i);
            }
            if (sets.isEmpty()) {
                row.status = Unchanged;
                row.original = row.values;
                row.uncertainKey = QVariant();
                row.uncertainSent.clear();
                return true;
            }
            sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                      .arg(quoteIdentifier(m_table), sets.join(QStringLiteral(", ")),
                           quoteIdentifier(m_fields.at(keyIdx).name));
        } else {
            sql = QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                      .arg(quoteIdentifier(m_table), quoteIdentifier(m_fields.at(keyIdx).name));
        }
        vals << key;
        if (whereAllColumns(*this)) {
            for (int i = 0; i < m_dataFieldCount; ++i) {
                if (i == keyIdx || !writable(i))
                    continue;
                sql += QStringLiteral(" AND %1 <=> ?").arg(quoteIdentifier(m_fields.at(i).name));
                vals << row.original.at(i);
            }
        }
        bool confirmed = false;
        QVariant uncertainKey;
        if (!runWrite(q, sql, vals, row.status, row.values, row.original, &confirmed, &uncertainKey)) {
            if (uncertainKey.isValid()) {
                row.uncertainKey = uncertainKey;
                row.uncertainSent = row.values;
            }
            return false;
        }
        // The key names one row; finding none means another user deleted it
        // (or changed its key) meanwhile: nothing was written.
        const int linhas = confirmed ? 1 : q.numRowsAffected();
        if (linhas != 1) {
            fail(textoLinhasAfetadas(linhas));
            return false;
        }
        if (row.status == Deleted)
            row.dead = true;
    }
    row.status = Unchanged;
    row.original = row.values;
    row.uncertainKey = QVariant();
    row.uncertainSent.clear();
    return true;
}

bool Dataset::settleUncertain(Row &row)
{
    const int keyIdx = fieldIndex(m_keyField);
    QSqlRecord stored;
    const int found =
        keyIdx < 0 ? -1 : LinhaGravada(*m_conn, m_table, m_fields.at(keyIdx).name, row.uncertainKey, &stored);
    if (found < 0) {
        fail(textoNaoConfirmado());
        return false;
    }
    if (row.status != Inserted) {
        const QVector<QVariant> sent = row.uncertainSent;
        row.uncertainKey = QVariant();
        row.uncertainSent.clear();
        if (found == 0) {
            // gone: a delete is done; a change finds no row and says so
            if (row.status == Deleted) {
                row.status = Unchanged;
                row.dead = true;
            }
            return true;
        }
        // The row holding what the earlier write sent (each column it changed;
        // with every column compared, each one), that write was stored: the
        // row is written on what it holds. Holding anything else (what was
        // read before, another user's change), it is written as it is.
        const bool todas = whereAllColumns(*this);
        QVector<QVariant> lida = row.original;
        for (int c = 0; c < stored.count(); ++c) {
            const int i = fieldIndex(stored.fieldName(c));
            if (i < 0 || i >= m_dataFieldCount || m_readOnly.contains(m_fields.at(i).name.toUpper()))
                continue;
            const bool mudou = !sameValue(sent.value(i), row.original.value(i));
            if ((mudou || todas) && !sameValue(stored.value(c), sent.value(i)))
                return true;
            lida[i] = stored.value(c);
        }
        row.original = lida;
        return true;
    }
    if (found == 0)
        return true; // inserted now; the key is kept until that is done
    // The earlier insert was stored: the row is that one. Its stored values
    // are where the change starts from; a value left to the server then (a
    // default) is taken, what was typed since is written.
    row.original = row.values;
    for (int c = 0; c < stored.count(); ++c) {
        const int i = fieldIndex(stored.fieldName(c));
        if (i < 0 || i >= m_dataFieldCount)
            continue;
        row.original[i] = stored.value(c);
        if (row.values.at(i).isNull() && (i == keyIdx || row.uncertainSent.value(i).isNull()))
            row.values[i] = stored.value(c);
    }
    computeDerived(row.values);
    row.status = Modified;
    m_lastInsertId = row.values.at(keyIdx);
    m_foundStored = true;
    return true;
}

void Dataset::keepUncertain(Row &row, const Row &trial)
{
    row.original = trial.original;
    row.uncertainKey = trial.uncertainKey;
    row.uncertainSent = trial.uncertainSent;
}

bool Dataset::setUncertainInsert(const QVariant &key, const QVariantMap &sent)
{
    if (m_state != Insert || !key.isValid() || key.isNull())
        return false;
    m_uncertainInsertKey = key;
    m_uncertainInsertSent = QVector<QVariant>(m_fields.size());
    for (auto it = sent.cbegin(); it != sent.cend(); ++it)
        if (const int i = fieldIndex(it.key()); i >= 0)
            m_uncertainInsertSent[i] = it.value();
    return true;
}

bool Dataset::forgetRow(const QVariant &key)
{
    const int keyIdx = fieldIndex(m_keyField);
    if (keyIdx < 0 || !key.isValid() || key.isNull())
        return false;
    for (int i = 0; i < m_rows.size(); ++i) {
        Row &row = m_rows[i];
        if (row.dead || row.values.value(keyIdx) != key)
            continue;
        if (isEditing())
            cancel();
        row.dead = true;
        if (const int pos = int(m_view.indexOf(i)); pos >= 0) {
            emit rowAboutToBeRemoved(pos);
            m_view.removeAt(pos);
            emit rowRemoved();
            setCursor(m_view.isEmpty() ? -1 : std::min(pos, int(m_view.size()) - 1));
        }
        return true;
    }
    return false;
}

bool Dataset::runWrite(QSqlQuery &q, const QString &sql, const QVariantList &values, RowStatus status,
                       const QVector<QVariant> &rowValues, const QVector<QVariant> &original, bool *confirmed,
                       QVariant *uncertainKey)
{
    *confirmed = false;
    const bool ok = m_conn->runQuery(q, sql, [&](QSqlQuery &query) {
        if (!query.prepare(sql))
            return false;
        for (int i = 0; i < values.size(); ++i)
            query.bindValue(i, values.at(i));
        return query.exec();
    });
    if (ok)
        return true;
    const QString error = m_conn->lastError();
    const bool unconfirmed = m_conn->lastResultUnconfirmed();
    // an insert runs in a transaction of its own: its commit's row and key
    const int keyIdx = fieldIndex(m_keyField);
    const QVariant key = !unconfirmed         ? QVariant()
                         : status == Inserted ? m_conn->unconfirmedKey()
                                              : original.value(keyIdx);
    if (unconfirmed && storedAsWritten(status, rowValues, original, key)) {
        *confirmed = true;
        if (uncertainKey)
            *uncertainKey = key;
        m_lastError.clear();
        return true;
    }
    if (uncertainKey)
        *uncertainKey = key;
    fail(error);
    return false;
}

bool Dataset::storedAsWritten(RowStatus status, const QVector<QVariant> &values,
                              const QVector<QVariant> &original, const QVariant &insertedKey)
{
    const int keyIdx = fieldIndex(m_keyField);
    if (keyIdx < 0)
        return false;
    QVariant key = status == Inserted ? values.value(keyIdx) : original.value(keyIdx);
    if (key.isNull() && status == Inserted && insertedKey.isValid())
        key = insertedKey;
    if (key.isNull())
        return false;
    QSqlQuery q(m_conn->db());
    q.setForwardOnly(true);
    const QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 = ?")
                            .arg(quoteIdentifier(m_table), quoteIdentifier(m_fields.at(keyIdx).name));
    if (!m_conn->runQuery(q, sql, [&](QSqlQuery &query) {
            if (!query.prepare(sql))
                return false;
            query.bindValue(0, key);
            return query.exec();
        }))
        return false;
    if (!q.next())
        return status == Deleted;
    if (status == Deleted)
        return false;
    const QSqlRecord rec = q.record();
    for (int c = 0; c < rec.count(); ++c) {
        const int i = fieldIndex(rec.fieldName(c));
        if (i < 0 || i >= m_dataFieldCount || m_readOnly.contains(m_fields.at(i).name.toUpper()))
            continue;
        const QVariant &written = values.at(i);
        const bool meant = status == Inserted ? !written.isNull() : !sameValue(written, original.value(i));
        if (meant && !sameValue(q.value(c), written))
            return false;
    }
    return true;
}

void setWhereAllColumns(Dataset &dataset, bool on)
{
    dataset.setProperty(kWhereAll, on);
}

bool whereAllColumns(const Dataset &dataset)
{
    return dataset.property(kWhereAll).toBool();
}
