#pragma once
// One database connection with the program's settings: MySQL driver, UTF-8,
// several statements per command text, and statements run after each connect.

#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>

struct ConnectionParams
{
    QString host = QStringLiteral("127.0.0.1");
    int port = 3306;
    QString user;
    QString password;
    QString database;
    QString socket;          // a local socket file instead of TCP, when set
    int connectTimeout = 10; // seconds
};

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
    // Re-opens on another host and/or database with the same account.
    bool reconnect(const QString &host, const QString &database);
    void close();
    bool isOpen() const;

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
    // Runs a text as it stands (no parameters), several statements allowed;
    // false and lastError() when any of them fails.
    bool execRaw(const QString &sql);
    // First column of the first row, or an invalid QVariant (see lastError()).
    QVariant scalar(const QString &sql, const QVariantMap &params = {});

    bool inTransaction() const { return m_transactionDepth > 0; }
    // beginTransaction pairs with commit or rollback. A commit or rollback
    // without a beginTransaction of its own does nothing: it never ends a
    // transaction that someone else (a Transaction scope) opened.
    bool beginTransaction();
    bool commit();
    bool rollback();

    QString lastError() const { return m_lastError; }
    void setLastError(const QString &text) { m_lastError = text; }

signals:
    void opened();
    void closed();

private:
    friend class Transaction;
    bool beginScope();
    bool commitScope();
    bool rollbackScope();

    QString m_name;
    ConnectionParams m_params;
    QStringList m_afterConnect;
    std::function<bool(Connection &)> m_afterConnectHook;
    int m_transactionDepth = 0; // open scopes, Transaction ones included
    int m_ownDepth = 0;         // scopes opened by beginTransaction
    int m_rowsAffected = -1;
    bool m_rollbackOnly = false; // an inner scope rolled back: the outer commit must fail
    QString m_lastError;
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
class QSqlQuery;
bool prepareWithParams(QSqlQuery &query, const QString &sql, const QVariantMap &params, QString *error);

// Why a write meant for one row was refused, given the rows it found.
QString textoLinhasAfetadas(int rows);

// The most useful text of a failed statement: the server's own message when there is one.
class QSqlError;
QString errorText(const QSqlError &error);
