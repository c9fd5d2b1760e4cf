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

#include "ListaServidores.h"
#include "SqlRow.h"
#include "TextosBanco.h"

class QSqlQuery;
class QSqlError;
class DuasBases;

class Connection : public QObject
{
    Q_OBJECT
public:
    enum class Failure
    {
        None,
        // No link to the server: it could not be reached, or it was lost and
        // not opened again, or opened again without the transaction open on it.
        LinkLost,
        // A row or a table another session holds: the wait for it ran out.
        LockWait,
        // The server ended this session's transaction to end a deadlock.
        Deadlock,
        // The server refused the statement (or the connection refused the work).
        Refused,
        // A write or a commit whose reply was lost: it may have been stored.
        UnknownOutcome,
    };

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
    // where: the caller, named to the watcher (see Event).
    bool runInTransaction(const std::function<bool()> &work, QString *error = nullptr,
                          std::source_location where = std::source_location::current());

    QString lastError() const { return m_lastError; }
    // A failure of the caller's own, told as the server's refusal unless said otherwise.
    void setLastError(const QString &text, Failure kind = Failure::Refused) { fail(kind, text); }
    // What kind of failure lastError() tells; None when it tells none. Nothing
    // of the failed work was stored, except for UnknownOutcome.
    Failure lastFailure() const { return m_lastError.isEmpty() ? Failure::None : m_failure; }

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
    // The kind of a failure the server (or the client library) reported.
    static Failure failureOf(const QSqlError &error);
    // The server's id of the session in use (CONNECTION_ID()); 0 when unknown.
    qlonglong sessionId() const { return m_sessionId; }
    // The server's version text (VERSION()), read with the session's id on
    // every connect, so again after a reconnect to another server; empty when
    // closed or unknown.
    QString serverVersion() const { return m_serverVersion; }
    // Whether the server speaks MariaDB's SQL (assumed when its version is unknown).
    bool isMariaDB() const;

    // What a connection tells its watcher: a statement ran (alone, or in the
    // open transaction), or a transaction was committed. Nothing is told while
    // a lost connection is opened again.
    struct Event
    {
        bool committed = false;
        QString sql;                // the statement that ran
        quint64 transaction = 0;    // the one it ran in, or was committed; 0: none
        std::source_location where; // who opened it (runInTransaction); empty: opened otherwise
    };
    // The program's one watcher of every connection (none by default: the
    // tests attach theirs, see tests/support/VigiaGravacao).
    using Watcher = std::function<void(const Connection &, const Event &)>;
    static void setWatcher(Watcher watcher);
    // The scopes alive on the connection, for its watcher.
    bool underTwinRule() const { return m_twinRuleDepth > 0; }
    bool takingSteps() const { return m_stepsDepth > 0; }
    const DuasBases *twoDatabaseStep() const { return m_twoDatabases; }

signals:
    // After every open, and after a lost connection was opened again.
    void opened();
    void closed();

private:
    friend class Transaction;
    friend class SemGemeos;
    friend class EscritasPorEtapas;
    friend class DuasBases;
    // Sets the last failure; false.
    bool fail(Failure kind, const QString &text);
    bool failWith(const QSqlError &error);
    // A write or a commit whose reply was lost (see lastResultUnconfirmed()).
    bool unconfirmed();
    // Tells the watcher that sql ran, or that the transaction was committed.
    void tell(bool committed, const QString &sql);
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
    // A statement the server refused: a row held by another session is said
    // so (and a transaction the server ended is marked so).
    bool refused(const QSqlError &error, const QString &sql);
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
    QVariant m_runInsertId;                    // the key the last statement run by runQuery gave
    QString m_insertedTable;                   // the first row the open transaction inserted with a key:
    QVariant m_insertedKey;                    // its table, as the statement names it, and key
    bool m_rollbackOnly = false;               // an inner scope rolled back: the outer commit must fail
    bool m_lost = false;                       // found lost and not yet opened again
    bool m_transactionLost = false;            // the open transaction went with a lost connection
    bool m_transactionEnded = false;           // the server ended the open transaction (a deadlock's victim)
    bool m_restoring = false;                  // after-connect work of a restore is running
    bool m_unconfirmed = false;                // the last failure left a write's result unknown
    int m_twinRuleDepth = 0;                   // SemGemeos scopes alive
    int m_stepsDepth = 0;                      // EscritasPorEtapas scopes alive
    const DuasBases *m_twoDatabases = nullptr; // the DuasBases alive on it
    quint64 m_transaction = 0;                 // the open (or last) transaction, numbered across connections
    std::source_location m_transactionWhere;   // who opened the transaction (runInTransaction)
    int m_restoreCount = 0;
    ServerAddress m_server;      // the server of the list in use
    qlonglong m_sessionId = 0;   // CONNECTION_ID() of the session in use
    QString m_serverHost;        // @@hostname:@@port of the server that holds it
    qlonglong m_serverStart = 0; // when that server started (its clock, seconds)
    QString m_serverVersion;     // its VERSION()
    QString m_lastError;
    Failure m_failure = Failure::None;
};

// The no-twin rule. A save that inserts in a transaction may be told that its
// outcome is unknown (the commit's reply lost and the row unreadable), and the
// user's answer is the same button again. While a SemGemeos lives, what the
// connection's transactions insert is under the rule: its holder makes sure
// that such a retry stores no twin. InsercaoIncerta keeps the new row's key
// and looks it up first, a dataset its new rows' keys, the row editor its
// new row's; a statement that finds what is stored before it inserts says so
// beside the scope. An insert a transaction runs outside every scope is told
// by the tests' watcher (VigiaGravacao), and their walks through the windows
// fail on it.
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
// transaction, on one of the databases, so a failure half-way leaves nothing
// half-written (a save on both databases declares its two steps: DuasBases).
// What the connection writes while an EscritasPorEtapas lives is not a step of
// the action: steps meant to be taken one by one, each found done on a second
// run (a schema upgrade, provisioning), or a record kept apart from the
// action's data (the access log). Its holder says why beside it. An action
// whose second step runs outside every scope is told by the tests' watcher
// (VigiaGravacao); an action ends when the program is back in its event loop,
// where a person acts again.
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
