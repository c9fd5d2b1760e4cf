#pragma once
// One database connection with the program's settings: MySQL driver, UTF-8,
// several statements per command text, and statements run after each connect.
//
// The host may be a list of servers ("db1,db2:3307,db3"): connecting tries them
// in order and stays on the first that answers. When a statement fails because
// the connection is gone, the connection is opened again (the list tried in
// order, the after-connect statements and hook run again). Outside a
// transaction a statement that is safe to repeat (a read, a session setting)
// or that the server refused without acting on it then runs once more; a write
// whose reply was lost is not run again (it may have been stored) and fails
// with textoNaoConfirmado(). Inside a transaction nothing is run again and the
// transaction fails with textoConexaoRestabelecida(). A commit whose reply was
// lost is settled by the first row the transaction inserted, read again by its
// key once the connection is back: there, the commit stands (it succeeds); not
// there, nothing was stored (textoConexaoRestabelecida()). Only when that read
// cannot tell does it fail with textoNaoConfirmado(). An INSERT outside a
// transaction runs in one of its own, so its outcome is always known: its
// reply lost, nothing was stored, and it runs once more on the connection
// opened again; its commit's reply lost, the row is read again by its key.

#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <source_location>

struct ConnectionParams
{
    // One server or several separated by commas, each "host" or "host:port"
    // ("[::1]:3307" for an IPv6 address); a server without a port takes `port`.
    QString host = QStringLiteral("127.0.0.1");
    int port = 3306;
    QString user;
    QString password;
    QString database;
    QString socket;          // a local socket file instead of TCP, when set
    int connectTimeout = 10; // seconds
    // A server that stops answering in the middle of a statement: after this
    // many seconds without a byte the connection counts as lost.
    int readTimeout = 20;
    int writeTimeout = 20;
    // A statement that waits for a row or a table another session holds gives
    // up after this many seconds and fails with textoRegistroEmUso(): the server
    // answers before the read timeout would take the wait for a lost
    // connection. It is never set above half the read timeout.
    int lockWaitTimeout = 10;
};

struct ServerAddress
{
    QString host;
    int port = 3306;
    bool operator==(const ServerAddress &) const = default;
};

// The servers of a host list in order (see ConnectionParams::host); blank
// entries are skipped, and an empty text gives one server with an empty host.
// A mistyped entry (no host, an unclosed bracket, a port that is no port), or
// a list of separators alone (",", " , , "), gives an empty list, and error
// says why.
QList<ServerAddress> serverList(const QString &hosts, int port, QString *error = nullptr);

// What a write inside a transaction reports when the connection was lost and
// opened again: the server dropped the whole transaction.
QString textoConexaoRestabelecida();
// What a statement reports when the connection was lost and could not be opened again.
QString textoSemConexao();
// What a write or a commit reports when the connection was lost before its
// reply came: the server may or may not have stored it.
QString textoNaoConfirmado();
// What a save reports when a row it needs is held by another session (the
// lock wait ran out, or the server chose it to end a deadlock): nothing of it
// was stored.
QString textoRegistroEmUso();
// What a read reports when a row it needs is held by another session.
QString textoRegistroEmUsoLeitura();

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

class QSqlQuery;
class QSqlError;

class Connection : public QObject
{
    Q_OBJECT
public:
    // name: the Qt connection name (unique per connection).
    explicit Connection(const QString &name, QObject *parent = nullptr);
    ~Connection() override;

    // Statements or a routine run after every successful connect. A failing
    // statement fails the open.
    void setAfterConnect(const QStringList &statements);
    void setAfterConnectHook(std::function<bool(Connection &)> hook);

    bool open(const ConnectionParams &params);
    // Re-opens on another host (or host list) and/or database with the same account.
    bool reconnect(const QString &host, const QString &database);
    void close();
    // Whether the connection is open as far as the last statement showed: a
    // connection found lost and not opened again is closed.
    bool isOpen() const;
    // Open, or opened again when it was lost (not when it was closed).
    bool ensureOpen();

    // The server in use, "host:port" (or the socket file); empty when closed.
    QString server() const;
    // How many times a lost connection was opened again.
    int restoreCount() const { return m_restoreCount; }

    const ConnectionParams &params() const { return m_params; }
    QString databaseName() const { return m_params.database; }
    QString name() const { return m_name; }
    QSqlDatabase db() const;

    // Runs one statement with named parameters; false and lastError() on failure.
    bool exec(const QString &sql, const QVariantMap &params = {});
    // An UPDATE or DELETE meant for exactly one row: any other number of rows
    // found is a failure, and nothing of it is kept. Rows are counted as found,
    // so a row that already holds the values counts as one.
    bool execOne(const QString &sql, const QVariantMap &params = {});
    // Rows found by the last statement run by exec (-1 when unknown).
    int rowsAffected() const { return m_rowsAffected; }
    // The AUTO_INCREMENT key the last statement run by exec (or execOne) gave
    // the row it inserted (the first one, for several rows); an invalid
    // QVariant when that statement failed or inserted none. Unlike the
    // server's LAST_INSERT_ID(), a refused insert never leaves an older key
    // here; reads (scalar, row, rows) do not change it.
    QVariant lastInsertId() const { return m_lastInsertId; }
    // Runs a text as it stands (no parameters), several statements allowed;
    // false and lastError() when any of them fails.
    bool execRaw(const QString &sql);
    // First column of the first row, or an invalid QVariant (see lastError()).
    QVariant scalar(const QString &sql, const QVariantMap &params = {});
    // The first row (an empty row when there is none), or nothing and lastError().
    std::optional<SqlRow> row(const QString &sql, const QVariantMap &params = {});
    // Every row, or nothing and lastError().
    std::optional<SqlRows> rows(const QString &sql, const QVariantMap &params = {});
    // Hands each row to visit as it is fetched, without keeping it; visit returns
    // false to stop early. False and lastError() when the statement fails.
    bool forEachRow(const QString &sql, const QVariantMap &params,
                    const std::function<bool(const SqlRow &)> &visit);

    bool inTransaction() const { return m_transactionDepth > 0; }
    // beginTransaction pairs with commit or rollback. A commit or rollback
    // without a beginTransaction of its own does nothing: it never ends a
    // transaction that someone else (a Transaction scope) opened.
    bool beginTransaction();
    bool commit();
    bool rollback();
    // Runs work in one transaction: kept when work returns true and the commit
    // succeeds, rolled back otherwise. Inside an open transaction it is one more
    // scope of it, and a failure makes the outer commit fail. error is cleared
    // first; on failure it holds the text of a failed begin or commit, or what work
    // wrote there, or when work wrote nothing, lastError() (its failed statement).
    // where: the caller, named to the no-twin rule's observer (see SemGemeos).
    bool runInTransaction(const std::function<bool()> &work, QString *error = nullptr,
                          std::source_location where = std::source_location::current());

    QString lastError() const { return m_lastError; }
    void setLastError(const QString &text) { m_lastError = text; }

    // Runs the statement sql through query with start (which prepares, binds
    // and executes it and returns whether it ran). When it fails because the
    // connection is gone, the connection is opened again and, outside a
    // transaction, start runs once more on a fresh query when that is safe (see
    // the head of this file). False and lastError() on failure. For the data
    // layer (Dataset), which keeps its own queries.
    bool runQuery(QSqlQuery &query, const QString &sql, const std::function<bool(QSqlQuery &)> &start);
    // Whether the last failure was a write or a commit whose result is not
    // known (lastError() is then textoNaoConfirmado()).
    bool lastResultUnconfirmed() const { return m_unconfirmed; }
    // After a commit whose outcome is not known (lastResultUnconfirmed()): the
    // first row its transaction inserted with a key, its table as the
    // statement named it and that key; empty and invalid otherwise.
    QString unconfirmedTable() const { return m_unconfirmed ? m_insertedTable : QString(); }
    QVariant unconfirmedKey() const { return m_unconfirmed ? m_insertedKey : QVariant(); }
    // Whether a failure means the connection (or the cluster node) is gone,
    // and not a refused statement.
    static bool isConnectionLost(const QSqlError &error);
    // Whether a statement text can run twice with the effect of once: reads
    // (a WITH clause before a SELECT included) and session settings.
    static bool isRepeatable(const QString &sql);
    // Whether a failure is a row or a table held by another session: the lock
    // wait ran out, or a deadlock.
    static bool isLockConflict(const QSqlError &error);
    // The server's id of the session in use (CONNECTION_ID()); 0 when unknown.
    qlonglong sessionId() const { return m_sessionId; }

    // Told of what breaks the save rules the tests hold the program to: an
    // insert a transaction runs outside the no-twin rule (see SemGemeos), and
    // a user's action that stores its work in more than one step outside one
    // transaction (see EscritasPorEtapas). The connection and what broke the
    // rule. None by default; the tests fail on what it is told.
    using SaveRuleObserver = std::function<void(const Connection &, const QString &)>;
    static void setSaveRuleObserver(SaveRuleObserver observer);
    // A user's action is over: the program is back where the person acts
    // again. An event loop says so by itself; a test that answers the
    // program's questions from a script, or gives it a click, says so here.
    static void endOfAction();

signals:
    // After every open, and after a lost connection was opened again.
    void opened();
    void closed();

private:
    friend class Transaction;
    friend class SemGemeos;
    friend class EscritasPorEtapas;
    // After an insert ran: told to the observer when it is outside the no-twin rule.
    void checkTwinRule(const QString &sql);
    // After a write ran outside a transaction, or a transaction that wrote was
    // committed: one step of the user's action; a second one is told to the observer.
    void noteWriteStep(const QString &what);
    // Who opened the open transaction, for the observer.
    QString transactionPlace() const;
    bool beginScope();
    bool commitScope();
    bool rollbackScope();
    // Prepares and runs a statement; false and lastError() on failure.
    bool run(QSqlQuery &query, const QString &sql, const QVariantMap &params);
    // Opens m_params' servers in order and runs the after-connect statements and hook.
    bool connectServers();
    // Cold path of runQuery: the connection was lost under query.
    bool recover(QSqlQuery &query, const QString &sql, const std::function<bool(QSqlQuery &)> &start);
    // Before a write that must not run twice: finds a connection that died
    // while idle (and opens it again) with a statement that changes nothing.
    bool checkAlive();
    // Opens a lost connection again; a transaction open on it is marked lost.
    bool restore();
    bool fetch(const QString &sql, const QVariantMap &params, QStringList *columns,
               const std::function<bool(const SqlRow &)> &visit);
    // An INSERT outside a transaction, run in one of its own (see the head of this file).
    bool runInsertAlone(QSqlQuery &query, const QString &sql, const std::function<bool(QSqlQuery &)> &start);
    // After a statement of a transaction ran: keeps the first row it inserted with a key.
    void noteInsert(const QSqlQuery &query, const QString &sql);
    // Whether the row noted by noteInsert is stored: 1 yes, 0 no, -1 unknown.
    int insertedRowStored();
    // The text of a statement the server refused: a row held by another
    // session is said so (and a transaction the server ended is marked so).
    QString refusedText(const QSqlError &error, const QString &sql);
    // Reads the id of the new session and which server run holds it; on a
    // connection opened again, ends the session it replaces when that one is
    // still on the same server run (it may hold the rows of a lost transaction).
    void takeSession(QSqlDatabase &db);

    QString m_name;
    ConnectionParams m_params;
    QStringList m_afterConnect;
    std::function<bool(Connection &)> m_afterConnectHook;
    int m_transactionDepth = 0; // open scopes, Transaction ones included
    int m_ownDepth = 0;         // scopes opened by beginTransaction
    int m_rowsAffected = -1;
    QVariant m_lastInsertId;
    QVariant m_runInsertId;                  // the key the last statement run by runQuery gave
    QString m_insertedTable;                 // the first row the open transaction inserted with a key:
    QVariant m_insertedKey;                  // its table, as the statement names it, and key
    bool m_rollbackOnly = false;             // an inner scope rolled back: the outer commit must fail
    bool m_lost = false;                     // found lost and not yet opened again
    bool m_transactionLost = false;          // the open transaction went with a lost connection
    bool m_transactionEnded = false;         // the server ended the open transaction (a deadlock's victim)
    bool m_restoring = false;                // after-connect work of a restore is running
    bool m_unconfirmed = false;              // the last failure left a write's result unknown
    int m_twinRuleDepth = 0;                 // SemGemeos scopes alive
    bool m_twinRuleTold = false;             // the open transaction's insert outside the rule was told
    QString m_transactionWrite;              // the open transaction's first statement that writes
    int m_stepsDepth = 0;                    // EscritasPorEtapas scopes alive
    QStringList m_actionSteps;               // the writing steps of the action under way
    quint64 m_action = 0;                    // which action they belong to (see endOfAction)
    std::source_location m_transactionWhere; // who opened the transaction (runInTransaction)
    int m_restoreCount = 0;
    ServerAddress m_server;      // the server of the list in use
    qlonglong m_sessionId = 0;   // CONNECTION_ID() of the session in use
    QString m_serverHost;        // @@hostname:@@port of the server that holds it
    qlonglong m_serverStart = 0; // when that server started (its clock, seconds)
    QString m_lastError;
};

// The no-twin rule. A save that inserts in a transaction may be told that its
// outcome is unknown (the commit's reply lost and the row unreadable), and the
// user's answer is the same button again. While a SemGemeos lives, what the
// connection's transactions insert is under the rule: its holder makes sure
// that such a retry stores no twin. InsercaoIncerta keeps the new row's key
// and looks it up first, a dataset its new rows' keys, the row editor its
// new row's; a statement that finds what is stored before it inserts says so
// beside the scope. An insert a transaction runs outside every scope is told
// to the rule's observer (Connection::setSaveRuleObserver), and the tests'
// walks through the windows fail on it.
//
//   SemGemeos regra(conexao); // the journey's row is locked and a plan found is refused
//   return conexao.runInTransaction([&] { ... INSERT ... });
class SemGemeos
{
public:
    explicit SemGemeos(Connection &connection) : m_connection(connection) { ++m_connection.m_twinRuleDepth; }
    ~SemGemeos() { --m_connection.m_twinRuleDepth; }
    SemGemeos(const SemGemeos &) = delete;
    SemGemeos &operator=(const SemGemeos &) = delete;

private:
    Connection &m_connection;
};

// One user's action stores its work in one step: a single statement or one
// transaction, so a failure half-way leaves nothing half-written. What the
// connection writes while an EscritasPorEtapas lives is not a step of the
// action: steps meant to be taken one by one, each found done on a second run
// (a schema upgrade, provisioning), or a record kept apart from the action's
// data (the access log). Its holder says why beside it. An action whose second
// step runs outside every scope is told to the rule's observer; an action ends
// when the program is back in its event loop, where a person acts again.
class EscritasPorEtapas
{
public:
    explicit EscritasPorEtapas(Connection &connection) : m_connection(connection)
    {
        ++m_connection.m_stepsDepth;
    }
    ~EscritasPorEtapas() { --m_connection.m_stepsDepth; }
    EscritasPorEtapas(const EscritasPorEtapas &) = delete;
    EscritasPorEtapas &operator=(const EscritasPorEtapas &) = delete;

private:
    Connection &m_connection;
};

// Multi-row work in one transaction: commit() keeps it, leaving the scope
// without commit() rolls everything back.
class Transaction
{
public:
    explicit Transaction(Connection &connection);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    bool isActive() const { return m_active; }
    bool commit();
    void rollback();
    QString lastError() const { return m_connection.lastError(); }

private:
    Connection &m_connection;
    bool m_active = false;
};

// Binds named parameters of an already parsed statement into a query.
bool prepareWithParams(QSqlQuery &query, const QString &sql, const QVariantMap &params, QString *error);

// Why a write meant for one row was refused, given the rows it found.
QString textoLinhasAfetadas(int rows);

// The most useful text of a failed statement: the server's own message when there is one.
QString errorText(const QSqlError &error);
