#include "ListaServidores.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>

QList<ServerAddress> serverList(const QString &hosts, int port, QString *error)
{
    QList<ServerAddress> list;
    // A mistyped entry is never read as some other server (an empty host is the
    // client library's local default): the whole list is refused.
    auto recusar = [&](const QString &entry, const QString &why) {
        if (error)
            *error = QStringLiteral("Servidor \"%1\" inválido na lista de servidores do banco de dados: %2.")
                         .arg(entry, why);
        return QList<ServerAddress>();
    };
    for (QString entry : hosts.split(QLatin1Char(','))) {
        entry = entry.trimmed();
        if (entry.isEmpty())
            continue;
        ServerAddress server{entry, port};
        QString portText;
        bool hasPort = false;
        if (entry.startsWith(QLatin1Char('['))) { // [v6]:port or [v6]
            const int close = int(entry.indexOf(QLatin1Char(']')));
            if (close < 0)
                return recusar(entry, QStringLiteral("falta o \"]\" que fecha o endereço"));
            server.host = entry.mid(1, close - 1).trimmed();
            const QString rest = entry.mid(close + 1);
            if (!rest.isEmpty() && !rest.startsWith(QLatin1Char(':')))
                return recusar(entry, QStringLiteral("depois do \"]\" só pode vir \":porta\""));
            hasPort = !rest.isEmpty();
            portText = rest.mid(1);
        } else if (entry.count(QLatin1Char(':')) == 1) { // a bare IPv6 address has several
            const int colon = int(entry.indexOf(QLatin1Char(':')));
            server.host = entry.left(colon).trimmed();
            hasPort = true;
            portText = entry.mid(colon + 1);
        }
        if (server.host.isEmpty())
            return recusar(entry, QStringLiteral("falta o nome ou endereço do servidor"));
        if (hasPort) {
            bool ok = false;
            const int p = portText.trimmed().toInt(&ok);
            if (!ok || p <= 0 || p >= 65536)
                return recusar(entry, QStringLiteral("a porta deve ser um número de 1 a 65535"));
            server.port = p;
        }
        list << server;
    }
    // Separators alone name no server: never the client library's local default.
    if (list.isEmpty() && !hosts.trimmed().isEmpty()) {
        if (error)
            *error = QStringLiteral("A lista de servidores do banco de dados \"%1\" não tem nenhum servidor.")
                         .arg(hosts);
        return list;
    }
    if (error)
        error->clear();
    if (list.isEmpty())
        list << ServerAddress{QString(), port};
    return list;
}

bool openFirstServer(QSqlDatabase &db, const ConnectionParams &params, ServerAddress *chosen,
                     QSqlError *error)
{
    if (!db.isValid()) {
        *error = QSqlError(QStringLiteral("driver QMYSQL not available"), {}, QSqlError::ConnectionError);
        return false;
    }
    db.setUserName(params.user);
    db.setPassword(params.password);
    db.setDatabaseName(params.database);
    // The driver always allows several statements per command text. Rows are
    // counted as found, not as changed: a write that finds its row but leaves
    // it as it was still counts that row (see Dataset and execOne).
    // A server that stops answering turns into a lost connection after the
    // read or write timeout instead of holding the program.
    QStringList options{QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=%1").arg(params.connectTimeout),
                        QStringLiteral("MYSQL_OPT_READ_TIMEOUT=%1").arg(params.readTimeout),
                        QStringLiteral("MYSQL_OPT_WRITE_TIMEOUT=%1").arg(params.writeTimeout),
                        QStringLiteral("CLIENT_FOUND_ROWS=1")};
    if (!params.socket.isEmpty())
        options << QStringLiteral("UNIX_SOCKET=%1").arg(params.socket);
    db.setConnectOptions(options.join(QLatin1Char(';')));
    QString listError;
    QList<ServerAddress> servers = serverList(params.host, params.port, &listError);
    if (servers.isEmpty()) {
        *error = QSqlError(listError, {}, QSqlError::ConnectionError);
        return false;
    }
    if (!params.socket.isEmpty())
        servers = servers.mid(0, 1);
    // A row held by another session, or a table (a schema change waiting for a
    // transaction that read it, a statement queued behind that change), is
    // reported by the server before the read timeout would take the wait for a
    // lost connection.
    int lockWait = std::max(1, params.lockWaitTimeout);
    if (params.readTimeout > 0)
        lockWait = std::min(lockWait, std::max(1, params.readTimeout / 2));
    for (const ServerAddress &server : std::as_const(servers)) {
        db.setHostName(server.host);
        db.setPort(server.port);
        if (!db.open()) {
            *error = db.lastError();
            continue;
        }
        QSqlQuery check(db);
        bool ready =
            check.exec(QStringLiteral("SET NAMES utf8mb4 COLLATE utf8mb4_unicode_ci, "
                                      "SESSION innodb_lock_wait_timeout = %1, SESSION lock_wait_timeout = %1")
                           .arg(lockWait));
        if (!ready)
            *error = check.lastError();
        auto valor = [&check](const QString &sql) {
            return check.exec(sql) && check.next() ? check.value(1).toString() : QString();
        };
        if (ready && servers.size() > 1 && valor(QStringLiteral("SHOW VARIABLES LIKE 'wsrep_on'")) == u"ON" &&
            valor(QStringLiteral("SHOW STATUS LIKE 'wsrep_ready'")) != u"ON") {
            ready = false;
            // the server's code for a node not ready for work: the link is of no use
            *error = QSqlError(
                QStringLiteral("%1:%2: nó do cluster fora de serviço").arg(server.host).arg(server.port), {},
                QSqlError::ConnectionError, QStringLiteral("1047"));
        }
        check = QSqlQuery();
        if (ready) {
            *chosen = server;
            return true;
        }
        db.close();
    }
    return false;
}
