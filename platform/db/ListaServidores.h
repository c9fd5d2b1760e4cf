#pragma once
// The servers a connection is opened on: one, or a list tried in order (the
// nodes of a cluster, a standby), and the session each one gives the program.

#include <QList>
#include <QSqlDatabase>
#include <QString>

class QSqlError;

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
    // many seconds without a byte the connection counts as lost. 0: never (the
    // schema upgrade's own session, whose statements may run for minutes; the
    // client library takes it at connect, so it is a session's, not a statement's).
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

// Opens db (a QMYSQL connection) with params on the first server of its list
// that takes the connection and its first statement and, when there are
// several, is a cluster node ready for work (a node leaving or out of the
// cluster takes connections but refuses statements); a socket names one
// server. The session speaks UTF-8 and gives up a lock wait before the read
// timeout would. False and error (the last server's) when none does.
bool openFirstServer(QSqlDatabase &db, const ConnectionParams &params, ServerAddress *server,
                     QSqlError *error);
