#include "Connection.h"

#include "EsperaBanco.h"
#include "SqlText.h"

#include <QSignalBlocker>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <atomic>
#include <cstdlib>

namespace {
Connection::Watcher &watcher()
{
    static Connection::Watcher w;
    return w;
}
} // namespace

void Connection::setWatcher(Watcher w)
{
    watcher() = std::move(w);
}

Connection::Connection(const QString &name, QObject *parent) : QObject(parent), m_name(name) {}

Connection::~Connection()
{
    // A connection going away tells no one it closed: its owner, whose child
    // it most often is, is already half destroyed when its children go, and a
    // slot of the owner's would run on what is left of it. Those that must
    // know watch destroyed().
    const QSignalBlocker quieta(this);
    close();
    if (QSqlDatabase::contains(m_name))
        QSqlDatabase::removeDatabase(m_name);
}

void Connection::setAfterConnect(const QStringList &statements)
{
    m_afterConnect = statements;
}

void Connection::setAfterConnectHook(std::function<bool(Connection &)> hook)
{
    m_afterConnectHook = std::move(hook);
}

QSqlDatabase Connection::db() const
{
    return QSqlDatabase::database(m_name, false);
}

bool Connection::open(const ConnectionParams &params)
{
    EsperaBanco espera;
    close();
    m_params = params;
    m_transactionDepth = 0;
    m_ownDepth = 0;
    m_rollbackOnly = false;
    m_lost = false;
    m_transactionLost = false;
    if (!connectServers())
        return false;
    m_lastError.clear();
    emit opened();
    return true;
}

bool Connection::connectServers()
{
    QSqlDatabase db = QSqlDatabase::contains(m_name)
                          ? QSqlDatabase::database(m_name, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), m_name);
    QSqlError error;
    if (!openFirstServer(db, m_params, &m_server, &error))
        return failWith(error);
    takeSession(db);
    QSqlQuery q(db);
    for (const QString &stmt : std::as_const(m_afterConnect)) {
        if (!q.exec(stmt)) {
            failWith(q.lastError());
            db.close();
            return false;
        }
    }
    if (m_afterConnectHook && !m_afterConnectHook(*this)) {
        db.close();
        return false;
    }
    return true;
}

void Connection::takeSession(QSqlDatabase &db)
{
    const qlonglong before = m_sessionId;
    const QString beforeHost = m_serverHost;
    const qlonglong beforeStart = m_serverStart;
    m_sessionId = 0;
    m_serverVersion.clear();
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("SELECT CONNECTION_ID(), CONCAT(@@hostname, ':', @@port), "
                              "UNIX_TIMESTAMP() - VARIABLE_VALUE, VERSION() FROM "
                              "information_schema.GLOBAL_STATUS WHERE VARIABLE_NAME = 'UPTIME'")) &&
        q.next()) {
        m_sessionId = q.value(0).toLongLong();
        m_serverHost = q.value(1).toString();
        m_serverStart = q.value(2).toLongLong();
        m_serverVersion = q.value(3).toString();
    } else if (q.exec(QStringLiteral("SELECT VERSION()")) && q.next()) {
        m_serverVersion = q.value(0).toString(); // a server without that view
    }
    // A session lost by this side may live on at the server (a network gone
    // in the middle), holding the rows of its transaction or still waiting to
    // write: every retry would wait for it. Ids are the server's, counted anew
    // when it starts: another server, or the same one started again, may give
    // that id to someone else's session.
    if (!m_restoring || before <= 0 || m_sessionId <= 0 || before == m_sessionId ||
        beforeHost != m_serverHost || std::abs(beforeStart - m_serverStart) > 2)
        return;
    q.exec(QStringLiteral("KILL CONNECTION %1").arg(before)); // most often gone already
}

bool Connection::reconnect(const QString &host, const QString &database)
{
    ConnectionParams p = m_params;
    p.host = host;
    p.database = database;
    return open(p);
}

void Connection::close()
{
    m_lost = false;
    m_serverVersion.clear();
    m_transactionLost = false;
    if (!QSqlDatabase::contains(m_name))
        return;
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    if (db.isOpen()) {
        if (m_transactionDepth > 0)
            db.rollback();
        db.close();
        m_transactionDepth = 0;
        m_ownDepth = 0;
        emit closed();
    }
}

bool Connection::isOpen() const
{
    return QSqlDatabase::contains(m_name) && db().isOpen();
}

bool Connection::ensureOpen()
{
    if (isOpen())
        return true;
    if (m_lost && restore())
        return true;
    return fail(Failure::LinkLost,
                m_lost ? textoSemConexao() : QStringLiteral("Sem conexão com o banco de dados"));
}

QString Connection::server() const
{
    if (!isOpen())
        return {};
    if (!m_params.socket.isEmpty())
        return m_params.socket;
    return m_server.host.contains(QLatin1Char(':'))
               ? QStringLiteral("[%1]:%2").arg(m_server.host).arg(m_server.port)
               : QStringLiteral("%1:%2").arg(m_server.host).arg(m_server.port);
}

bool Connection::isMariaDB() const
{
    return m_serverVersion.isEmpty() ||
           m_serverVersion.contains(QLatin1String("MariaDB"), Qt::CaseInsensitive);
}

Connection::Failure Connection::failureOf(const QSqlError &error)
{
    if (isConnectionLost(error))
        return Failure::LinkLost;
    switch (error.nativeErrorCode().toInt()) {
    case 1205: // the wait for a row, or for a table a schema change holds, ran out
        return Failure::LockWait;
    case 1213:
        return Failure::Deadlock;
    default:
        return Failure::Refused;
    }
}

bool Connection::fail(Failure kind, const QString &text)
{
    m_failure = kind;
    m_lastError = text;
    return false;
}

bool Connection::failWith(const QSqlError &error)
{
    const Failure kind = failureOf(error);
    const bool held = kind == Failure::LockWait || kind == Failure::Deadlock;
    return fail(kind, held ? textoRegistroEmUso() : errorText(error));
}

bool Connection::refused(const QSqlError &error, const QString &sql)
{
    const Failure kind = failureOf(error);
    if (kind != Failure::LockWait && kind != Failure::Deadlock)
        return fail(kind, errorText(error));
    if (m_transactionDepth > 0) {
        // The server ends the whole transaction of a deadlock's victim: what
        // follows would run outside it, alone.
        if (kind == Failure::Deadlock)
            m_transactionEnded = true;
        return fail(kind, textoRegistroEmUso());
    }
    return fail(kind, isRepeatable(sql) ? textoRegistroEmUsoLeitura() : textoRegistroEmUso());
}

bool Connection::isConnectionLost(const QSqlError &error)
{
    // The client's own codes for a connection that is gone or cannot be made,
    // the server's "killed" and its notice that it closed an idle connection.
    switch (error.nativeErrorCode().toInt()) {
    case 2002: // can't connect through the socket
    case 2003: // can't connect to the server
    case 2006: // server has gone away
    case 2013: // lost connection during query
    case 2055: // lost connection, system error
    case 1047: // a cluster node not ready for work (WSREP not prepared, unknown command)
    case 1180: // a cluster node out of the primary component: a commit or fragment refused
    case 1053: // server shutdown in progress
    case 1927: // connection was killed
    case 4031: // disconnected by the server because of inactivity
        return true;
    default:
        return false;
    }
}

bool Connection::unconfirmed()
{
    m_unconfirmed = true;
    return fail(Failure::UnknownOutcome, textoNaoConfirmado());
}

void Connection::tell(bool committed, const QString &sql)
{
    // statements run while a lost connection is opened again are its own
    if (!watcher() || m_restoring)
        return;
    const Event event{committed, sql, m_transactionDepth > 0 || committed ? m_transaction : 0,
                      m_transactionWhere};
    watcher()(*this, event);
}

bool Connection::restore()
{
    if (m_restoring)
        return false;
    m_restoring = true;
    if (QSqlDatabase::contains(m_name)) {
        QSqlDatabase d = db();
        if (d.isOpen())
            d.close();
    }
    // Whatever was open on the server went with the connection.
    if (m_transactionDepth > 0)
        m_transactionLost = true;
    const bool ok = connectServers();
    m_restoring = false;
    m_lost = !ok;
    if (!ok)
        return false;
    ++m_restoreCount;
    emit opened();
    return true;
}

bool Connection::runQuery(QSqlQuery &q, const QString &sql, const std::function<bool(QSqlQuery &)> &start)
{
    EsperaBanco espera;
    m_unconfirmed = false;
    m_runInsertId = QVariant();
    // Opening a lost connection again under a transaction marks it lost too.
    if (!m_restoring && ((!isOpen() && !ensureOpen()) || m_transactionLost)) {
        if (m_transactionLost)
            fail(Failure::LinkLost, isOpen() ? textoConexaoRestabelecida() : textoSemConexao());
        return false;
    }
    if (m_transactionEnded && m_transactionDepth > 0)
        return fail(Failure::Deadlock, textoRegistroEmUso());
    if (!m_restoring && m_transactionDepth == 0 && !insertedTable(sql).isEmpty())
        return runInsertAlone(q, sql, start);
    // A write is never run twice: a link that died while idle is found first.
    if (!m_restoring && m_transactionDepth == 0 && !isRepeatable(sql) && !checkAlive())
        return false;
    if (start(q)) {
        noteInsert(q, sql);
        tell(false, sql);
        return true;
    }
    if (m_restoring || !isConnectionLost(q.lastError()))
        return refused(q.lastError(), sql);
    return recover(q, sql, start);
}

bool Connection::runInsertAlone(QSqlQuery &q, const QString &sql,
                                const std::function<bool(QSqlQuery &)> &start)
{
    // Its commit's outcome settled by the row's key (commitScope), and the
    // statement run once more only when nothing was stored: no twin.
    SemGemeos regra(*this);
    // A transaction lost with its connection stored nothing: the insert runs
    // once more on the connection opened again.
    for (int attempt = 0;; ++attempt) {
        if (!beginScope())
            return false;
        if (runQuery(q, sql, start))
            break;
        const QString error = m_lastError;
        const Failure kind = m_failure;
        const bool again = attempt == 0 && m_transactionLost && isOpen();
        rollbackScope();
        fail(kind, error);
        if (!again)
            return false;
        const bool forwardOnly = q.isForwardOnly();
        q = QSqlQuery(db());
        q.setForwardOnly(forwardOnly);
    }
    const QVariant key = m_runInsertId;
    if (!commitScope())
        return false;
    m_runInsertId = key;
    return true;
}

void Connection::noteInsert(const QSqlQuery &q, const QString &sql)
{
    if (!sql.trimmed().startsWith(QLatin1String("INSERT"), Qt::CaseInsensitive))
        return;
    // a plain statement's key is the connection's: read before anything else runs
    if (const QVariant id = q.lastInsertId(); id.isValid() && id.toLongLong() != 0)
        m_runInsertId = id.toLongLong();
    if (m_transactionDepth == 0 || m_insertedKey.isValid() || !m_runInsertId.isValid())
        return;
    const QString table = insertedTable(sql);
    if (table.isEmpty())
        return;
    m_insertedTable = table;
    m_insertedKey = m_runInsertId;
}

int Connection::insertedRowStored()
{
    if (!m_insertedKey.isValid() || !isOpen())
        return -1;
    // the key is the table's AUTO_INCREMENT column
    QStringList parts;
    for (const QString &part : m_insertedTable.split(QLatin1Char('.')))
        parts << (part.startsWith(QLatin1Char('`')) ? part.mid(1, part.size() - 2) : part);
    QSqlQuery q(db());
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT COLUMN_NAME FROM information_schema.COLUMNS "
                                  "WHERE TABLE_SCHEMA = COALESCE(?, DATABASE()) AND TABLE_NAME = ? "
                                  "AND EXTRA LIKE '%auto_increment%'")))
        return -1;
    q.bindValue(0, parts.size() > 1 ? QVariant(parts.first()) : QVariant(QMetaType(QMetaType::QString)));
    q.bindValue(1, parts.last());
    if (!q.exec() || !q.next())
        return -1;
    const QString column = q.value(0).toString();
    for (const QString &read : lockingRowReads(m_insertedTable, column)) {
        QSqlQuery check(db());
        check.setForwardOnly(true);
        if (check.prepare(read)) {
            check.bindValue(0, m_insertedKey);
            if (check.exec())
                return check.next() ? 1 : 0;
        }
        if (isConnectionLost(check.lastError()))
            return -1;
    }
    return -1;
}

bool Connection::checkAlive()
{
    {
        QSqlQuery probe(db());
        if (probe.exec(QStringLiteral("DO 0")))
            return true;
        if (!isConnectionLost(probe.lastError()))
            return failWith(probe.lastError());
    }
    return restore() || fail(Failure::LinkLost, textoSemConexao());
}

bool Connection::recover(QSqlQuery &q, const QString &sql, const std::function<bool(QSqlQuery &)> &start)
{
    const bool forwardOnly = q.isForwardOnly();
    const bool notRun = statementNotRun(q.lastError());
    q = QSqlQuery(); // lets go of the lost connection's result
    // The server may have acted on a write whose reply was lost: running it
    // again could store it twice. Stored or not, it stays unknown.
    const bool unknown = !notRun && !isRepeatable(sql);
    if (!restore()) {
        if (unknown && m_transactionDepth == 0)
            return unconfirmed();
        return fail(Failure::LinkLost, textoSemConexao());
    }
    if (m_transactionLost)
        return fail(Failure::LinkLost, textoConexaoRestabelecida());
    if (unknown)
        return unconfirmed();
    q = QSqlQuery(db());
    q.setForwardOnly(forwardOnly);
    if (start(q)) {
        tell(false, sql);
        return true;
    }
    if (!isConnectionLost(q.lastError()))
        return refused(q.lastError(), sql);
    db().close();
    m_lost = true;
    return fail(Failure::LinkLost, textoSemConexao());
}

bool Connection::run(QSqlQuery &q, const QString &sql, const QVariantMap &params)
{
    const bool named = !parseNamedParameters(sql).names.isEmpty();
    return runQuery(q, sql, [&](QSqlQuery &query) {
        if (!named)
            return query.exec(sql);
        QString err;
        return prepareWithParams(query, sql, params, &err) && query.exec();
    });
}

bool Connection::exec(const QString &sql, const QVariantMap &params)
{
    m_rowsAffected = -1;
    m_lastInsertId = QVariant();
    QSqlQuery q(db());
    if (!run(q, sql, params))
        return false;
    m_rowsAffected = q.numRowsAffected();
    // none for a statement that made no key (see noteInsert)
    m_lastInsertId = m_runInsertId;
    // drain further result sets of a multi-statement text
    while (q.nextResult()) {
    }
    m_lastError.clear();
    return true;
}

bool Connection::execRaw(const QString &sql)
{
    QSqlQuery q(db());
    if (!runQuery(q, sql, [&](QSqlQuery &query) { return query.exec(sql); }))
        return false;
    // further statements of a multi-statement text report their errors here
    while (q.nextResult()) {
    }
    if (q.lastError().isValid())
        return isConnectionLost(q.lastError()) ? fail(Failure::LinkLost, textoSemConexao())
                                               : refused(q.lastError(), sql);
    m_lastError.clear();
    return true;
}

bool Connection::execOne(const QString &sql, const QVariantMap &params)
{
    // A statement that reaches several rows is undone with its scope.
    Transaction t(*this);
    if (!t.isActive())
        return false;
    if (!exec(sql, params))
        return false;
    if (m_rowsAffected != 1) {
        const int linhas = m_rowsAffected;
        t.rollback();
        m_lastInsertId = QVariant(); // undone with the scope
        return fail(Failure::Refused, textoLinhasAfetadas(linhas));
    }
    if (!t.commit()) {
        m_lastInsertId = QVariant();
        return false;
    }
    m_rowsAffected = 1;
    return true;
}

QVariant Connection::scalar(const QString &sql, const QVariantMap &params)
{
    QSqlQuery q(db());
    if (!run(q, sql, params))
        return {};
    m_lastError.clear();
    if (q.next())
        return q.value(0);
    return {};
}

bool Connection::fetch(const QString &sql, const QVariantMap &params, QStringList *columnNames,
                       const std::function<bool(const SqlRow &)> &visit)
{
    QSqlQuery q(db());
    q.setForwardOnly(true);
    if (!run(q, sql, params))
        return false;
    const QSqlRecord record = q.record();
    QStringList columns;
    columns.reserve(record.count());
    for (int i = 0; i < record.count(); ++i)
        columns << record.fieldName(i);
    if (columnNames)
        *columnNames = columns;
    SqlRow row(columns, {});
    while (q.next()) {
        row.m_values.resize(columns.size());
        for (int i = 0; i < columns.size(); ++i)
            row.m_values[i] = q.value(i);
        if (!visit(row))
            break;
    }
    m_lastError.clear();
    return true;
}

bool Connection::forEachRow(const QString &sql, const QVariantMap &params,
                            const std::function<bool(const SqlRow &)> &visit)
{
    return fetch(sql, params, nullptr, visit);
}

std::optional<SqlRow> Connection::row(const QString &sql, const QVariantMap &params)
{
    SqlRow first;
    if (!fetch(sql, params, nullptr, [&](const SqlRow &row) {
            first = row;
            return false;
        }))
        return std::nullopt;
    return first;
}

std::optional<SqlRows> Connection::rows(const QString &sql, const QVariantMap &params)
{
    SqlRows all;
    if (!fetch(sql, params, &all.m_columns, [&](const SqlRow &row) {
            all.m_rows << row;
            return true;
        }))
        return std::nullopt;
    return all;
}

bool Connection::runInTransaction(const std::function<bool()> &work, QString *error,
                                  std::source_location where)
{
    if (error)
        error->clear();
    const bool outermost = m_transactionDepth == 0;
    Transaction t(*this);
    if (!t.isActive()) {
        if (error)
            *error = m_lastError;
        return false;
    }
    if (outermost)
        m_transactionWhere = where;
    if (!work()) {
        const QString text = m_lastError;
        t.rollback();
        if (error && error->isEmpty())
            *error = text;
        return false;
    }
    if (!t.commit()) {
        if (error)
            *error = m_lastError;
        return false;
    }
    return true;
}

bool Connection::beginTransaction()
{
    if (!beginScope())
        return false;
    ++m_ownDepth;
    return true;
}

bool Connection::commit()
{
    if (m_ownDepth == 0)
        return true; // nothing of the caller's own to end
    --m_ownDepth;
    return commitScope();
}

bool Connection::rollback()
{
    if (m_ownDepth == 0)
        return true;
    --m_ownDepth;
    return rollbackScope();
}

bool Connection::beginScope()
{
    if (m_transactionDepth > 0) {
        ++m_transactionDepth;
        return true;
    }
    EsperaBanco espera;
    if (!ensureOpen())
        return false;
    m_insertedTable.clear();
    m_insertedKey = QVariant();
    m_transactionWhere = std::source_location();
    // Nothing has run in the transaction yet: a lost connection is opened
    // again and the begin tried once more.
    for (int attempt = 0;; ++attempt) {
        QSqlDatabase d = db();
        if (d.transaction())
            break;
        if (!isConnectionLost(d.lastError()))
            return failWith(d.lastError());
        if (attempt > 0 || !restore())
            return fail(Failure::LinkLost, textoSemConexao());
    }
    static std::atomic<quint64> transactions = 0;
    m_transaction = ++transactions;
    m_transactionDepth = 1;
    m_transactionEnded = false;
    return true;
}

bool Connection::commitScope()
{
    m_unconfirmed = false;
    if (m_transactionDepth == 0)
        return true;
    if (--m_transactionDepth > 0)
        return true;
    EsperaBanco espera;
    QSqlDatabase d = db();
    if (m_transactionLost) {
        m_transactionLost = false;
        m_transactionEnded = false;
        m_rollbackOnly = false;
        return fail(Failure::LinkLost, isOpen() ? textoConexaoRestabelecida() : textoSemConexao());
    }
    if (m_transactionEnded) {
        m_transactionEnded = false;
        m_rollbackOnly = false;
        d.rollback();
        return fail(Failure::Deadlock, textoRegistroEmUso());
    }
    if (m_rollbackOnly) {
        m_rollbackOnly = false;
        d.rollback();
        return fail(Failure::Refused, QStringLiteral("transação desfeita por uma etapa interna"));
    }
    if (!d.commit()) {
        const QSqlError error = d.lastError();
        if (isConnectionLost(error)) {
            // A commit the server refused is not stored; one whose reply was
            // lost may be: that is said, never "not stored".
            const bool restored = restore();
            m_transactionLost = false;
            if (statementNotRun(error))
                return fail(Failure::LinkLost, restored ? textoConexaoRestabelecida() : textoSemConexao());
            // the row the transaction inserted tells whether it was stored
            switch (restored ? insertedRowStored() : -1) {
            case 1:
                m_lastError.clear();
                break;
            case 0:
                return fail(Failure::LinkLost, textoConexaoRestabelecida());
            default:
                return unconfirmed();
            }
        } else {
            failWith(error);
            d.rollback();
            return false;
        }
    }
    tell(true, QString());
    return true;
}

bool Connection::rollbackScope()
{
    if (m_transactionDepth == 0)
        return true;
    if (m_transactionDepth > 1) {
        --m_transactionDepth;
        m_rollbackOnly = true;
        return true;
    }
    m_transactionDepth = 0;
    m_rollbackOnly = false;
    m_transactionEnded = false;
    if (m_transactionLost) {
        m_transactionLost = false; // the server already dropped it
        return true;
    }
    EsperaBanco espera;
    QSqlDatabase d = db();
    if (!d.isOpen())
        return true;
    if (d.rollback())
        return true;
    if (isConnectionLost(d.lastError()))
        restore(); // the transaction is gone with the connection; the next action works
    return false;
}

Transaction::Transaction(Connection &connection) : m_connection(connection)
{
    m_active = m_connection.beginScope();
}

Transaction::~Transaction()
{
    if (m_active)
        rollback();
}

bool Transaction::commit()
{
    if (!m_active)
        return false;
    m_active = false;
    return m_connection.commitScope();
}

void Transaction::rollback()
{
    if (!m_active)
        return;
    m_active = false;
    m_connection.rollbackScope();
}
