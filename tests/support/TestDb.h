#pragma once
// The private test server started by scripts/test-services, and throw-away
// databases on it.

#include <QString>
#include <QStringList>

#include "Connection.h"

namespace TestDb {
// Address and account of the test server; fails the test run when the
// services are not running.
ConnectionParams serverParams(const QString &database = {});
bool available();
// A fresh database with a unique name made from the prefix.
QString createDatabase(const QString &prefix);
void dropDatabase(const QString &name);
// Runs statements on a database through a short-lived connection.
bool exec(const QString &database, const QStringList &statements, QString *error = nullptr);
// The rows of a query as text, one "value|value|..." per row with a NULL shown
// as nulo; a failing query is warned about and gives no rows.
QStringList linhas(Connection &c, const QString &sql, const QVariantMap &params = {},
                   const QString &nulo = QStringLiteral("NULL"));
// The columns, indexes, foreign keys and triggers of a database on the server reached by
// `servidor`, as text to compare (one line each, in a fixed order).
QString retratoEsquema(Connection &servidor, const QString &banco);
// Points the program's deployment settings (environment) at the test server and
// these databases, with a private runtime folder; `porta` replaces the port
// (to make the server unreachable).
void apontarPrograma(const QString &bancoCentral, const QString &bancoOrganizacao,
                     const QString &pastaRuntime = {}, const QString &porta = {});
// Points the program at the first server of the test server's list alone (the
// single server's footer names no server).
void umServidor();
} // namespace TestDb

// Creates a database on construction and drops it on destruction, with an
// open Connection to it.
class ScratchDatabase
{
public:
    explicit ScratchDatabase(const QString &prefix);
    ~ScratchDatabase();
    ScratchDatabase(const ScratchDatabase &) = delete;
    ScratchDatabase &operator=(const ScratchDatabase &) = delete;

    QString name() const { return m_name; }
    Connection &connection() { return *m_conn; }
    bool isOpen() const { return m_conn && m_conn->isOpen(); }

private:
    QString m_name;
    Connection *m_conn = nullptr;
};
