/*
 * Runs a SQL query over a Connection and keeps its result as a rowset on the client. Rows are read
 * from a QSqlQuery in batches into m_rows, and m_view holds the indexes of the rows that pass the
 * filter, in sort order; the cursor m_cur is a position in m_view. Fields are the query's columns
 * followed by calculated and lookup fields from index m_dataFieldCount on, which computeDerived
 * fills on every read and edit. Edits go through m_buffer: append or edit fill it, setValue
 * changes it, and post either writes the row at once through a GravadorLinha or, with m_cached,
 * leaves it pending for applyUpdates, which writes all pending rows in one transaction. Views
 * follow through the reset, append, remove and current-row signals.
 */
#include "Dataset.h"
#include "DatasetGuarda.h"

#include "Connection.h"
#include "GravadorLinha.h"
#include "SqlText.h"
#include "TextosBanco.h"

#include <QHash>
#include <QSqlField>
#include <QSqlRecord>

#include <algorithm>
#include <optional>

namespace {

// The opt-in of DatasetGuarda.h, kept on the dataset object itself.
const char *const kWhereAll = "privanto_whereAllColumns";

} // namespace

// ---------------------------------------------------------------- Dataset

Dataset::Dataset(Connection *connection, QObject *parent) : QObject(parent), m_conn(connection) {}

Dataset::~Dataset() = default;

// An open dataset is closed first, so its rows never belong to another connection. The followed
// source is dropped so the fixed connection is used, and the table-column cache, which belongs to
// the old connection, is cleared.
void Dataset::setConnection(Connection *connection)
{
    if (isActive())
        close();
    m_source = nullptr;
    m_conn = connection;
    m_tableColumns.clear();
}

// The function is asked for the connection at open and refresh through takeFollowedConnection; an
// empty function leaves the dataset with no connection.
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
    // While inactive this reports what the source would give now; while active, the connection the
    // open rows came from.
    return m_source && !isActive() ? m_source() : m_conn;
}

// Does nothing without a source, and clears the table-column cache only when the source now gives
// a different connection.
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

// Parameter values are kept, so a new command reuses those already set under the same names.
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

// Names are stored upper-cased, so setParam("id") and param("ID") reach the same entry.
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

// The column cache is cleared because it described the previous table.
void Dataset::setUpdateTable(const QString &table, const QString &keyField)
{
    m_table = table;
    m_keyField = keyField;
    m_tableColumns.clear();
}

// Replaces any earlier list; names are upper-cased for comparison regardless of case.
void Dataset::setReadOnlyFields(const QStringList &fields)
{
    m_readOnly.clear();
    for (const QString &f : fields)
        m_readOnly << f.toUpper();
}

// The field is kept in m_extraFields and appears only after the next buildFields, which runs at
// open. The function reads the row being computed through value(), because computeDerived points
// m_evalValues at that row.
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

// The value is found by lookupValue on every read; the QVariant type makes append leave it as an
// invalid value.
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

// Callers return false after this, so m_lastError always holds the message of the last failed
// call.
void Dataset::fail(const QString &message)
{
    m_lastError = message;
    emit error(message);
}

void Dataset::setState(State s)
{
    // A repeated state emits nothing.
    if (m_state == s)
        return;
    m_state = s;
    emit stateChanged(s);
}

bool Dataset::exec(QSqlQuery &q, const QString &sql, const QVariantMap &params)
{
    // The SQL is parsed only to learn whether it names parameters; the unparsed text is what runs.
    const ParsedSql parsed = parseNamedParameters(sql);
    // Runs through the connection's runQuery with a callback: plain exec without named parameters,
    // otherwise prepare and bind from params. On failure the connection's last error is reported.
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

// Rebuilds the field list from the query's record, matching earlier settings by upper-cased name,
// so a column renamed in the SQL loses its settings.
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
    // This count is the boundary every loop over data fields uses; derived fields live at and
    // after it.
    m_dataFieldCount = int(m_fields.size());
    // Extra fields take back the same settings except readOnly, so they stay read-only.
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

// Returns a null value when the lookup dataset is missing or closed, the key is null, or either
// lookup field does not exist; otherwise the first lookup row whose key compares equal gives the
// result.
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
    // All lookup rows are fetched so the scan covers the whole lookup result, not just its first
    // batch.
    lk->fetchAll();
    for (int r = 0; r < lk->fetchedCount(); ++r)
        if (compareValues(lk->rowValue(r, lkKey), key) == 0)
            return lk->rowValue(r, lkRes);
    return {};
}

// Returns at once when there are no extra fields. Derived fields are filled in order, so a
// calculated field can read one declared earlier that already has this row's new value.
void Dataset::computeDerived(QVector<QVariant> &values)
{
    if (m_dataFieldCount == m_fields.size())
        return;
    // The previous evaluation row is saved and restored, so a calculation running inside a filter
    // or another calculation leaves the outer one's row in place.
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

// Reads the data fields from the query's current record, then fills the derived ones from them.
Dataset::Row Dataset::readRow()
{
    Row row;
    row.values.resize(m_fields.size());
    for (int i = 0; i < m_dataFieldCount; ++i)
        row.values[i] = m_query->value(i);
    computeDerived(row.values);
    // The untouched copy is what cancelUpdates restores and what a write of the row compares
    // against.
    row.original = row.values;
    return row;
}

// Closes first, then connects and runs the command; a missing connection, a failed query or a
// command that returns no records ends with false and the dataset inactive.
bool Dataset::open()
{
    if (isActive())
        close();
    m_lastError.clear();
    // The followed connection is taken here, so a dataset follows a change of connection only when
    // it opens or refreshes.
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
    // The state is set directly and the signal emitted by hand: close left it Inactive and the
    // rowset is already loaded, so views see Browse with rows in place.
    m_state = Browse;
    emit stateChanged(m_state);
    emit reset();
    setCursor(m_view.isEmpty() ? -1 : 0);
    return true;
}

// Swaps in a new query and loads its first batch. Callers emit reset afterwards, to pair the
// aboutToReset emitted here.
void Dataset::carrega(std::unique_ptr<QSqlQuery> q)
{
    emit aboutToReset();
    m_query = std::move(q);
    buildFields();
    // Sort names are resolved after buildFields because they become indexes into the new field
    // list.
    resolveSort();
    m_rows.clear();
    m_view.clear();
    m_allFetched = false;
    // While set, fetchMore emits no append signals and does not move the cursor, since the whole
    // view is announced by the reset.
    m_resetting = true;
    fetchMore();
    // When needsAllRows holds, the whole result is read and the view rebuilt, so filter and sort
    // see every row.
    if (needsAllRows()) {
        fetchAll();
        rebuildView();
    }
    m_resetting = false;
}

// Clears rows, view, edit buffer and cursor, and emits reset and currentChanged(-1) so views empty
// themselves.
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
    // Marking everything fetched makes fetchMore a no-op until the next open.
    m_allFetched = true;
    m_cur = -1;
    m_eof = m_bof = true;
    setState(Inactive);
    emit reset();
    emit currentChanged(-1);
}

// A closed dataset is simply opened. While editing or with pending updates it refuses, since
// reloading would drop those values.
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
    // The current row's key and position are taken before reload, to find the same row again
    // afterwards.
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
    // When the key is gone the old position is kept, fetching batches until it is loaded, then
    // clamped: if the cursor was at 5 and only 3 rows come back, it lands on 2.
    while (pos >= m_view.size() && canFetchMore())
        fetchMore();
    setCursor(m_view.isEmpty() ? -1 : std::min(std::max(pos, 0), int(m_view.size()) - 1));
    return true;
}

// Gives null for any index outside the field list, extra fields included.
FieldDef *Dataset::fieldDef(int index)
{
    return index >= 0 && index < m_fields.size() ? &m_fields[index] : nullptr;
}

const FieldDef *Dataset::fieldDef(int index) const
{
    return index >= 0 && index < m_fields.size() ? &m_fields.at(index) : nullptr;
}

// Case-insensitive linear search; with duplicate column names the first wins, and -1 means not
// found.
int Dataset::fieldIndex(const QString &name) const
{
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Both this and findField give a Field with index -1 when the name is unknown; only this one
// warns.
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

// Order of precedence: the row being evaluated by a calculation or filter, then the edit buffer,
// then the current view row. With no current row a static empty vector is returned, so value()
// gives null.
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

// row is a position in the view. During Edit the current row shows the typed values; an Insert
// buffer is in no row yet, so it never shows here.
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

// Only data fields can be set, and only while editing or inserting.
bool Dataset::setValue(int field, const QVariant &value)
{
    if (!isEditing()) {
        fail(QStringLiteral("O registro não está em edição"));
        return false;
    }
    // Calculated and lookup fields are refused here because their values come from computeDerived.
    if (field < 0 || field >= m_fields.size() || m_fields.at(field).kind != FieldDef::Data) {
        fail(QStringLiteral("Campo somente leitura"));
        return false;
    }
    m_buffer[field] = value;
    m_bufferModified = true;
    computeDerived(m_buffer);
    emit fieldChanged(field);
    // Every derived field is announced, since any of them may depend on the field just set.
    for (int i = m_dataFieldCount; i < m_fields.size(); ++i)
        emit fieldChanged(i);
    // Only in Edit is the row in the view; an inserted row appears after post.
    if (m_state == Edit && m_cur >= 0)
        emit rowChanged(m_cur);
    return true;
}

// ---------------------------------------------------------------- cursor and fetching

bool Dataset::canFetchMore() const
{
    // A closed dataset never fetches, whatever m_allFetched says.
    return isActive() && !m_allFetched;
}

// Reads up to RowsetSize rows and returns how many were read, including those the filter hides, so
// 0 means the result is exhausted. New rows are appended in fetch order without sorting; ordering
// happens only in rebuildView.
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
    // The query is released once the result is exhausted.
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
        // The signal gives the range of view positions the new visible rows will take.
        if (!m_resetting)
            emit rowsAboutToBeAppended(first, first + int(visible.size()) - 1);
        m_view.append(visible);
        if (!m_resetting)
            emit rowsAppended();
        // The first visible rows put a cursor-less browse on row 0. A cursor already past the end
        // gets eof cleared because rows now follow it.
        if (m_cur < 0 && !m_resetting && m_state == Browse)
            setCursor(0);
        else if (m_eof && !m_view.isEmpty() && m_cur >= 0)
            m_eof = false;
    }
    return int(batch.size());
}

// Reads every remaining batch; with a large result this loads all of it into memory.
void Dataset::fetchAll()
{
    while (canFetchMore())
        fetchMore();
}

// Counts visible rows only, after reading the whole result.
int Dataset::recordCount()
{
    fetchAll();
    return int(m_view.size());
}

// Reads at most one batch, enough to know whether any visible row exists.
bool Dataset::isEmpty()
{
    if (m_view.isEmpty() && canFetchMore())
        fetchMore();
    return m_view.isEmpty();
}

// bof is true on row 0 or with no row; eof only when the view is empty. Navigation methods adjust
// both flags after calling this.
void Dataset::setCursor(int row)
{
    m_cur = row;
    m_bof = row <= 0;
    m_eof = m_view.isEmpty();
    emit currentChanged(row);
}

// An edit in progress is posted first; if the post fails the cursor does not move.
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
    // eof is set after landing, so a loop on eof stops after the last row.
    m_eof = true;
}

// At the last loaded row one more batch is tried; with none, the cursor stays and eof is set.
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

// At row 0 the cursor stays and bof is set.
void Dataset::prior()
{
    if (!isActive() || (isEditing() && !post()))
        return;
    if (m_cur > 0) {
        setCursor(m_cur - 1);
        // Moving back clears both flags, so bof becomes true only through a further prior on row
        // 0.
        m_bof = false;
        m_eof = false;
        if (m_cur == 0)
            m_bof = false;
    } else {
        m_bof = true;
    }
}

// Fetches batches until the row is loaded; a row out of range gives false without posting.
bool Dataset::moveTo(int row)
{
    if (!isActive())
        return false;
    while (row >= m_view.size() && canFetchMore())
        fetchMore();
    if (row < 0 || row >= m_view.size())
        return false;
    // Staying on the same row does not post an edit in progress.
    if (row == m_cur)
        return true;
    if (isEditing() && !post())
        return false;
    setCursor(row);
    m_bof = m_eof = false;
    return true;
}

// fields lists names separated by ';' matched to values in the same order, such as "CITY;NAME"
// with two values. The scan starts at the first row and goes on batch by batch until a row matches
// or the result ends.
bool Dataset::locate(const QString &fields, const QVariantList &values, LocateOptions options)
{
    if (!isActive())
        return false;
    // A count mismatch, for example two names and one value, fails before any row is read.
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
    // row is not reset between batches: new rows are appended to the view, so the scan resumes
    // where it stopped.
    int row = 0;
    for (;;) {
        for (; row < m_view.size(); ++row) {
            const QVector<QVariant> &v = m_rows.at(m_view.at(row)).values;
            bool match = true;
            for (int k = 0; k < idx.size() && match; ++k) {
                const QVariant &have = v.at(idx.at(k));
                const QVariant &want = values.at(k);
                // A partial match applies only when the wanted value is text and the row's value
                // is not null: the row's text must start with it. Otherwise nulls match only
                // nulls.
                if (partial && isTextTypeId(want.typeId()) && !have.isNull())
                    match = valueAsText(have).startsWith(valueAsText(want),
                                                         ci ? Qt::CaseInsensitive : Qt::CaseSensitive);
                else
                    match = (have.isNull() && want.isNull()) ||
                            (!have.isNull() && !want.isNull() && compareValues(have, want, ci) == 0);
            }
            // Any edit in progress is posted before moving; if the post fails, locate returns
            // false.
            if (match) {
                if (row != m_cur && isEditing() && !post())
                    return false;
                setCursor(row);
                m_bof = m_eof = false;
                return true;
            }
        }
        // Stops when no batch remains or the next batch reads nothing.
        if (!canFetchMore() || fetchMore() == 0)
            return false;
    }
}

// ---------------------------------------------------------------- filter and sort

bool Dataset::matchesFilter(const QVector<QVariant> &values)
{
    // The conditions are checked first, with field names resolved to indexes of this dataset.
    if (!meetsConditions(m_filter, values, [this](const QString &field) { return fieldIndex(field); }))
        return false;
    // The filter function reads the candidate row through value(), because m_evalValues points at
    // it for the call.
    if (m_filterFn) {
        const QVector<QVariant> *saved = m_evalValues;
        m_evalValues = &values;
        const bool ok = m_filterFn(*this);
        m_evalValues = saved;
        return ok;
    }
    return true;
}

// Rebuilds from every fetched row, leaving out dropped and deleted ones and those the filter
// rejects.
void Dataset::rebuildView()
{
    m_view.clear();
    for (int i = 0; i < m_rows.size(); ++i) {
        const Row &r = m_rows.at(i);
        if (r.dead || r.status == Row::Deleted)
            continue;
        if (filtered() && !matchesFilter(r.values))
            continue;
        m_view << i;
    }
    // A stable sort keeps fetch order among equal rows.
    if (!m_sortKeys.isEmpty()) {
        std::stable_sort(m_view.begin(), m_view.end(), [this](int a, int b) {
            for (const auto &k : std::as_const(m_sortKeys)) {
                // Comparison ignores case and stops at the first key that differs; a descending
                // key reverses its result.
                const int c =
                    compareValues(m_rows.at(a).values.at(k.first), m_rows.at(b).values.at(k.first), true);
                if (c != 0)
                    return k.second ? c > 0 : c < 0;
            }
            return false;
        });
    }
}

// The conditions are kept even when closed, and rows fetched later are filtered by them. When
// open, any edit is cancelled, the whole result read, the view rebuilt and the cursor put on the
// first row.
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

// Reapplies the current conditions together with the new function.
void Dataset::setFilterFunction(std::function<bool(const Dataset &)> fn)
{
    m_filterFn = std::move(fn);
    setFilter(m_filter);
}

// Drops both the function and the conditions, showing every row again.
void Dataset::clearFilter()
{
    m_filterFn = nullptr;
    setFilter({});
}

// Turns text such as "NAME;DATE desc" into keys {NAME, ascending} and {DATE, descending}. Words
// after the second are ignored.
bool Dataset::resolveSort()
{
    m_sortKeys.clear();
    for (const QString &part : m_sortText.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // An unknown field name clears every key and fails, leaving no sort at all.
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

// The text is kept when closed and resolved at the next open. A bad name returns false and leaves
// the view as it is, though its keys are cleared.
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
    // Edits are writable only with an update table set.
    return isActive() && !m_table.isEmpty();
}

// Posts any edit in progress, then fills the buffer with null values of each field's type, so the
// new row looks empty but typed.
bool Dataset::append()
{
    if (!isActive()) {
        fail(QStringLiteral("A consulta não está aberta"));
        return false;
    }
    if (isEditing() && !post())
        return false;
    // Fields of type QVariant, such as lookups, get an invalid value instead of a typed null.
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
    // The cursor stays where it was; the signal lets views show the buffer as the current row.
    emit currentChanged(m_cur);
    return true;
}

// Returns true at once in Insert as well as Edit, leaving the buffer untouched.
bool Dataset::edit()
{
    if (isEditing())
        return true;
    if (!isActive() || m_cur < 0 || m_cur >= m_view.size()) {
        fail(QStringLiteral("Não há registro para editar"));
        return false;
    }
    // m_editRow is an index into m_rows, so it still names the same row if the view is later
    // rebuilt.
    m_editRow = m_view.at(m_cur);
    m_buffer = m_rows.at(m_editRow).values;
    m_bufferModified = false;
    setState(Edit);
    return true;
}

// Turns the buffer into a row. In cached mode the row is only marked pending; otherwise it is
// written now, and a failed write keeps the state and buffer so the values can be corrected and
// posted again.
bool Dataset::post()
{
    if (!isEditing()) {
        fail(QStringLiteral("O registro não está em edição"));
        return false;
    }
    m_foundStored = false; // a save of its own (written now, or by the apply)
    emit beforePost();
    // The new row's original is all nulls, since nothing existed before it.
    if (m_state == Insert) {
        Row row;
        row.values = m_buffer;
        row.original = QVector<QVariant>(m_buffer.size());
        row.status = Row::Inserted;
        row.changeSeq = ++m_changeSeq;
        row.uncertainKey = m_uncertainInsertKey;
        row.uncertainSent = m_uncertainInsertSent;
        // In cached mode the uncertain key moves onto the pending row, to be settled at apply.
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
        // The new row goes to the end of the view whatever the sort or filter, until the next
        // rebuild.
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
        // A trial copy is written so the stored row changes only if the write succeeds; on failure
        // only keepUncertain passes anything from the trial back.
        Row &target = m_rows[m_editRow];
        if (!m_cached) {
            Row trial = target;
            trial.values = m_buffer;
            trial.status = Row::Modified;
            if (!writeRow(trial)) {
                target.keepUncertain(trial);
                return false; // stays in Edit with the typed values
            }
            target = trial;
        } else {
            // A pending insert keeps its Inserted status; the new change number orders it at
            // apply.
            target.values = m_buffer;
            if (target.status == Row::Unchanged)
                target.status = Row::Modified;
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

// Drops the buffer and any uncertain insert state; pending rows of cached mode are untouched.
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

// During Insert only the buffer is dropped. During Edit the edit is cancelled and the current row
// then deleted.
bool Dataset::remove()
{
    m_foundStored = false;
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
    // In immediate mode the delete is written now and the row dropped only on success.
    const int rowIndex = m_view.at(m_cur);
    Row &row = m_rows[rowIndex];
    if (!m_cached) {
        Row trial = row;
        trial.status = Row::Deleted;
        if (!writeRow(trial)) {
            row.keepUncertain(trial);
            return false;
        }
        row.dead = true;
    } else if (row.status == Row::Inserted) {
        // A pending insert that was never written is simply dropped.
        row.dead = true;
    } else {
        // Other rows are marked Deleted and kept in m_rows, so apply can write the delete and
        // cancelUpdates can bring them back.
        row.status = Row::Deleted;
        row.changeSeq = ++m_changeSeq;
    }
    // The cursor keeps its position, clamped: deleting the last of 4 rows at position 3 leaves it
    // on 2.
    const int pos = m_cur;
    emit rowAboutToBeRemoved(pos);
    m_view.removeAt(pos);
    emit rowRemoved();
    if (m_view.isEmpty() && canFetchMore())
        fetchMore();
    setCursor(m_view.isEmpty() ? -1 : std::min(pos, int(m_view.size()) - 1));
    return true;
}

// Dropped rows never count as pending.
bool Dataset::hasPendingUpdates() const
{
    for (const Row &r : m_rows)
        if (!r.dead && r.status != Row::Unchanged)
            return true;
    return false;
}

// Posts any edit first, then writes every pending row in one transaction and either keeps all of
// it or restores the rows as they were.
bool Dataset::applyUpdates()
{
    if (isEditing() && !post())
        return false;
    // Pending rows are indexes into m_rows, collected before sorting.
    QVector<int> pending;
    for (int i = 0; i < m_rows.size(); ++i)
        if (!m_rows.at(i).dead && m_rows.at(i).status != Row::Unchanged)
            pending << i;
    if (pending.isEmpty())
        return true; // what a post wrote just now is what the save found
    m_foundStored = false;
    if (!m_conn) {
        fail(QStringLiteral("Sem conexão com o banco de dados"));
        return false;
    }
    // Rows are written in the order they were changed: an insert numbered 1 goes before an edit
    // numbered 3, whatever their places in the view.
    std::sort(pending.begin(), pending.end(),
              [this](int a, int b) { return m_rows.at(a).changeSeq < m_rows.at(b).changeSeq; });
    // The changes are written in one transaction: a failure (a lost connection
    // included) keeps none of them, and every one stays pending as it was.
    const QVector<Row> before = m_rows;
    // The snapshot is what undo puts back on every failure path.
    const QVariant insertIdBefore = m_lastInsertId;
    auto undo = [&] {
        m_rows = before;
        m_lastInsertId = insertIdBefore;
    };
    // A transaction of its own keeps its new rows' keys when the outcome is
    // unknown (below): the retry looks them up. Inside another, it is the
    // caller's to keep.
    std::optional<SemGemeos> regra;
    // SemGemeos is held only when this call opens its own transaction.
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
    QHash<int, QVector<QVariant>> compared; // a change's row as its write compares it
    // Rows with an uncertain earlier outcome are settled before anything is written; one that
    // cannot be settled aborts the whole apply.
    for (int i : std::as_const(pending)) {
        Row &row = m_rows[i];
        if (row.uncertainKey.isValid() && !settleUncertain(row)) {
            t.rollback();
            undo();
            m_lastError = textoNaoConfirmado();
            return false;
        }
        // Each row's original is recorded after settling, so an unknown commit can restore what
        // its write compared against.
        compared.insert(i, row.original);
    }
    for (int i : std::as_const(pending)) {
        if (m_rows.at(i).status == Row::Unchanged)
            continue; // a delete found done
        // The first failed write rolls everything back; its message is saved because the rollback
        // may report errors of its own.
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
        // Only a commit reported as unconfirmed can have stored anything; a plain failure goes
        // straight to undo.
        bool stored = unconfirmed;
        const QString error = m_conn->lastError();
        for (int i : std::as_const(pending)) {
            if (!stored)
                break;
            // Statuses are taken from the snapshot because the writes may have changed the rows'
            // own statuses.
            stored = storedAsWritten(before.at(i).status, m_rows.at(i).values, before.at(i).original);
        }
        if (!stored) {
            // Still unknown: each row keeps what was sent and its key (a new
            // row's, the server's), and a change the row its write compared,
            // for the next apply to look up.
            const int keyIdx = fieldIndex(m_keyField);
            QHash<int, Row> sent;
            // Inserts with no key yet are left out, since there would be nothing to look them up
            // by.
            if (unconfirmed && keyIdx >= 0)
                for (int i : std::as_const(pending))
                    if (before.at(i).status != Row::Inserted || !m_rows.at(i).values.value(keyIdx).isNull())
                        sent.insert(i, m_rows.at(i));
            undo();
            for (auto it = sent.cbegin(); it != sent.cend(); ++it) {
                Row &row = m_rows[it.key()];
                if (row.status != Row::Inserted)
                    row.original = compared.value(it.key());
                row.uncertainKey =
                    (row.status == Row::Inserted ? it.value().values : row.original).value(keyIdx);
                row.uncertainSent = it.value().values;
            }
            fail(error);
            return false;
        }
        m_lastError.clear();
    }
    // Rows still in the view are repainted; deleted rows are not in it and give -1.
    for (int i : std::as_const(pending)) {
        const int pos = int(m_view.indexOf(i));
        if (pos >= 0)
            emit rowChanged(pos);
    }
    return true;
}

// Undoes every pending change: pending inserts are dropped, other rows get their original values
// and status back, and deleted rows return to the view through rebuildView.
void Dataset::cancelUpdates()
{
    if (isEditing())
        cancel();
    bool changed = false;
    for (Row &r : m_rows) {
        if (r.dead || r.status == Row::Unchanged)
            continue;
        changed = true;
        if (r.status == Row::Inserted)
            r.dead = true;
        else
            r.values = r.original;
        r.status = Row::Unchanged;
    }
    if (!changed)
        return;
    emit aboutToReset();
    // The view is rebuilt only when something changed, and the cursor is clamped to its new size.
    rebuildView();
    emit reset();
    setCursor(m_view.isEmpty() ? -1 : std::min(std::max(m_cur, 0), int(m_view.size()) - 1));
}

// ---------------------------------------------------------------- writes of a row

GravadorLinha Dataset::gravador()
{
    // Each call builds a fresh writer from the current settings, so a change of table, key or
    // connection applies to the next write.
    TabelaGravada t;
    t.conexao = m_conn;
    t.tabela = m_table;
    t.campoChave = m_keyField;
    t.campos = &m_fields;
    t.camposDados = m_dataFieldCount;
    t.somenteLeitura = m_readOnly;
    t.colunas = &m_tableColumns;
    // The where-all-columns flag is read from the dataset's property each time.
    t.todasColunas = whereAllColumns(*this);
    // The writer recomputes derived fields through this, keeping them in step with values it
    // changes.
    t.derivados = [this](QVector<QVariant> &values) { computeDerived(values); };
    return GravadorLinha(std::move(t));
}

// Copies the writer's results back: the inserted key, whether the row was found stored, and the
// error.
bool Dataset::absorve(const GravadorLinha &gravador, bool ok)
{
    if (gravador.chaveInserida())
        m_lastInsertId = *gravador.chaveInserida();
    if (gravador.achouGravada())
        m_foundStored = true;
    // On success the last error is cleared only when the writer confirmed the outcome.
    if (!ok)
        fail(gravador.erro());
    else if (gravador.confirmada())
        m_lastError.clear();
    return ok;
}

bool Dataset::writeRow(Row &row)
{
    GravadorLinha g = gravador();
    const bool ok = g.grava(row);
    return absorve(g, ok);
}

bool Dataset::settleUncertain(Row &row)
{
    GravadorLinha g = gravador();
    const bool ok = g.acerta(row);
    return absorve(g, ok);
}

// Used only after a commit whose reply was lost, to read a row back and compare it with what was
// written.
bool Dataset::storedAsWritten(Row::Status status, const QVector<QVariant> &values,
                              const QVector<QVariant> &original)
{
    return gravador().gravadaComoEscrita(status, values, original);
}

// Allowed only during Insert and with a non-null key.
bool Dataset::setUncertainInsert(const QVariant &key, const QVariantMap &sent)
{
    if (m_state != Insert || !key.isValid() || key.isNull())
        return false;
    m_uncertainInsertKey = key;
    // Values are placed by field name in a vector aligned with m_fields; unknown names are ignored
    // and unnamed fields stay invalid.
    m_uncertainInsertSent = QVector<QVariant>(m_fields.size());
    for (auto it = sent.cbegin(); it != sent.cend(); ++it)
        if (const int i = fieldIndex(it.key()); i >= 0)
            m_uncertainInsertSent[i] = it.value();
    return true;
}

// Drops the first non-dropped row whose key equals key, without writing anything; false when there
// is no key field, the key is null, or no row matches.
bool Dataset::forgetRow(const QVariant &key)
{
    const int keyIdx = fieldIndex(m_keyField);
    if (keyIdx < 0 || !key.isValid() || key.isNull())
        return false;
    for (int i = 0; i < m_rows.size(); ++i) {
        Row &row = m_rows[i];
        if (row.dead || row.values.value(keyIdx) != key)
            continue;
        // An edit in progress is cancelled, since the row it edits may be the one dropped.
        if (isEditing())
            cancel();
        row.dead = true;
        // A row hidden by the filter is dropped without touching the view or cursor.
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

// Stored as a dynamic Qt property, so the dataset needs no member for it; gravador reads it on
// every write.
void setWhereAllColumns(Dataset &dataset, bool on)
{
    dataset.setProperty(kWhereAll, on);
}

// A dataset where it was never set gives false, since an unset property converts to false.
bool whereAllColumns(const Dataset &dataset)
{
    return dataset.property(kWhereAll).toBool();
}
