#include "Connection.h"

#include "EsperaBanco.h"
#include "SqlText.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>

#include <algorithm>
#include <cstdlib>

QString errorText(const QSqlError &error)
{
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.driverText().trimmed();
    if (text.isEmpty())
        text = error.text().trimmed();
    return text;
}

QString textoConexaoRestabelecida()
{
    return QStringLiteral(
        "A conexão com o banco de dados foi restabelecida; a alteração não foi gravada. Tente de novo.");
}

QString textoSemConexao()
{
    return QStringLiteral(
        "Sem conexão com o banco de dados: o servidor não respondeu. Verifique a rede e tente de novo.");
}

QString textoNaoConfirmado()
{
    return QStringLiteral("A conexão com o banco de dados caiu antes da resposta do servidor: não foi "
                          "possível confirmar se a alteração foi gravada; confira antes de repetir.");
}

QString textoRegistroEmUso()
{
    return QStringLiteral("O registro está em uso por outra sessão do banco de dados; a alteração não foi "
                          "gravada. Tente de novo em instantes.");
}

QString textoRegistroEmUsoLeitura()
{
    return QStringLiteral("O registro está em uso por outra sessão do banco de dados; os dados não puderam "
                          "ser lidos. Tente de novo em instantes.");
}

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

QString textoLinhasAfetadas(int rows)
{
    if (rows == 0)
        return QStringLiteral(
            "registro não encontrado: outro usuário pode tê-lo excluído ou alterado; nada foi "
            "gravado");
    return QStringLiteral("o comando alcançaria %1 registros em vez de um; nada foi gravado").arg(rows);
}

bool prepareWithParams(QSqlQuery &query, const QString &sql, const QVariantMap &params, QString *error)
{
    const ParsedSql parsed = parseNamedParameters(sql);
    if (parsed.names.isEmpty())
        return true; // caller runs the text as it is
    if (!query.prepare(parsed.text)) {
        if (error)
            *error = errorText(query.lastError());
        return false;
    }
    // Parameter names are matched without regard to case.
    QVariantMap upper;
    for (auto it = params.begin(); it != params.end(); ++it)
        upper.insert(it.key().toUpper(), it.value());
    for (int i = 0; i < parsed.names.size(); ++i) {
        const auto it = upper.constFind(parsed.names.at(i));
        query.bindValue(i, it == upper.constEnd() ? QVariant() : it.value());
    }
    return true;
}

SqlRow::SqlRow(QStringList columns, QVariantList values)
    : m_columns(std::move(columns)), m_values(std::move(values))
{
}

int SqlRow::indexOf(const QString &column) const
{
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns.at(i).compare(column, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariantMap SqlRow::toMap() const
{
    QVariantMap map;
    for (int i = 0; i < m_values.size(); ++i)
        map.insert(m_columns.value(i).toUpper(), m_values.at(i));
    return map;
}

QVariantList SqlRows::column(int column) const
{
    QVariantList values;
    values.reserve(m_rows.size());
    for (const SqlRow &row : m_rows)
        values << row.value(column);
    return values;
}

QList<QVariantMap> SqlRows::toMaps() const
{
    QList<QVariantMap> maps;
    maps.reserve(m_rows.size());
    for (const SqlRow &row : m_rows)
        maps << row.toMap();
    return maps;
}

Connection::Connection(const QString &name, QObject *parent) : QObject(parent), m_name(name) {}

Connection::~Connection()
{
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
    if (!db.isValid()) {
        m_lastError = QStringLiteral("driver QMYSQL not available");
        return false;
    }
    db.setUserName(m_params.user);
    db.setPassword(m_params.password);
    db.setDatabaseName(m_params.database);
    // The driver always allows several statements per command text. Rows are
    // counted as found, not as changed: a write that finds its row but leaves
    // it as it was still counts that row (see Dataset and execOne).
    // A server that stops answering turns into a lost connection after the
    // read or write timeout instead of holding the program.
    QStringList options{QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=%1").arg(m_params.connectTimeout),
                        QStringLiteral("MYSQL_OPT_READ_TIMEOUT=%1").arg(m_params.readTimeout),
                        QStringLiteral("MYSQL_OPT_WRITE_TIMEOUT=%1").arg(m_params.writeTimeout),
                        QStringLiteral("CLIENT_FOUND_ROWS=1")};
    if (!m_params.socket.isEmpty())
        options << QStringLiteral("UNIX_SOCKET=%1").arg(m_params.socket);
    db.setConnectOptions(options.join(QLatin1Char(';')));
    // A socket names one server: the list is not tried.
    QString listError;
    QList<ServerAddress> servers = serverList(m_params.host, m_params.port, &listError);
    if (servers.isEmpty()) {
        m_lastError = listError;
        return false;
    }
    if (!m_params.socket.isEmpty())
        servers = servers.mid(0, 1);
    // A server answers when it takes the connection and its first statement;
    // with a list, a cluster node must also be ready for work (a node leaving or
    // out of the cluster takes connections but refuses statements).
    for (const ServerAddress &server : std::as_const(servers)) {
        db.setHostName(server.host);
        db.setPort(server.port);
        if (!db.open()) {
            m_lastError = errorText(db.lastError());
            continue;
        }
        // A row held by another session, or a table (a schema change waiting
        // for a transaction that read it, a statement queued behind that
        // change), is reported by the server before the read timeout would take
        // the wait for a lost connection.
        int lockWait = std::max(1, m_params.lockWaitTimeout);
        if (m_params.readTimeout > 0)
            lockWait = std::min(lockWait, std::max(1, m_params.readTimeout / 2));
        QSqlQuery check(db);
        bool ready =
            check.exec(QStringLiteral("SET NAMES utf8mb4 COLLATE utf8mb4_unicode_ci, "
                                      "SESSION innodb_lock_wait_timeout = %1, SESSION lock_wait_timeout = %1")
                           .arg(lockWait));
        if (!ready)
            m_lastError = errorText(check.lastError());
        auto valor = [&check](const QString &sql) {
            return check.exec(sql) && check.next() ? check.value(1).toString() : QString();
        };
        if (ready && servers.size() > 1 && valor(QStringLiteral("SHOW VARIABLES LIKE 'wsrep_on'")) == u"ON" &&
            valor(QStringLiteral("SHOW STATUS LIKE 'wsrep_ready'")) != u"ON") {
            ready = false;
            m_lastError =
                QStringLiteral("%1:%2: nó do cluster fora de serviço").arg(server.host).arg(server.port);
        }
        check = QSqlQuery();
        if (ready) {
            m_server = server;
            takeSession(db);
            break;
        }
        db.close();
    }
    if (!db.isOpen())
        return false;
    QSqlQuery q(db);
    for (const QString &stmt : std::as_const(m_afterConnect)) {
        if (!q.exec(stmt)) {
            m_lastError = errorText(q.lastError());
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
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("SELECT CONNECTION_ID(), CONCAT(@@hostname, ':', @@port), "
                              "UNIX_TIMESTAMP() - VARIABLE_VALUE FROM information_schema.GLOBAL_STATUS "
                              "WHERE VARIABLE_NAME = 'UPTIME'")) &&
        q.next()) {
        m_sessionId = q.value(0).toLongLong();
        m_serverHost = q.value(1).toString();
        m_serverStart = q.value(2).toLongLong();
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
    m_lastError = m_lost ? textoSemConexao() : QStringLiteral("Sem conexão com o banco de dados");
    return false;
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

bool Connection::isLockConflict(const QSqlError &error)
{
    const int code = error.nativeErrorCode().toInt();
    return code == 1205 || code == 1213; // lock wait timeout, deadlock
}

QString Connection::refusedText(const QSqlError &error, const QString &sql)
{
    if (!isLockConflict(error))
        return errorText(error);
    if (m_transactionDepth > 0) {
        // The server ends the whole transaction of a deadlock's victim: what
        // follows would run outside it, alone.
        if (error.nativeErrorCode().toInt() == 1213)
            m_transactionEnded = true;
        return textoRegistroEmUso();
    }
    return isRepeatable(sql) ? textoRegistroEmUsoLeitura() : textoRegistroEmUso();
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

namespace {
// Lost-connection failures after which the statement surely did not run: the
// link failed before it was sent, the server closed an idle link (its notice is
// what the statement reads), or a cluster node refused it.
bool statementNotRun(const QSqlError &error)
{
    switch (error.nativeErrorCode().toInt()) {
    case 2002:
    case 2003:
    case 4031:
    case 1047:
    case 1180:
        return true;
    default:
        return false;
    }
}

// The tokens of each statement of a text, comments skipped: a word (letters,
// digits, "_" and "$") upper-cased, a quoted text or name as its quote mark,
// any other character as itself. Empty statements are left out.
QList<QStringList> statementTokens(const QString &sql)
{
    QList<QStringList> statements;
    QStringList tokens;
    auto wordChar = [](QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; };
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (c == u'\'' || c == u'"' || c == u'`') {
            for (++i; i < sql.size() && sql.at(i) != c; ++i)
                if (sql.at(i) == u'\\' && c != u'`')
                    ++i;
            tokens << QString(c);
        } else if (c == u';') {
            if (!tokens.isEmpty())
                statements << tokens;
            tokens.clear();
        } else if (c == u'#' || (c == u'-' && sql.mid(i, 3) == u"-- ")) {
            const qsizetype end = sql.indexOf(u'\n', i);
            i = end < 0 ? sql.size() : end;
        } else if (c == u'/' && sql.mid(i, 2) == u"/*") {
            const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? sql.size() : end + 1;
        } else if (wordChar(c)) {
            qsizetype j = i;
            while (j < sql.size() && wordChar(sql.at(j)))
                ++j;
            tokens << sql.mid(i, j - i).toUpper();
            i = j - 1;
        } else if (!c.isSpace()) {
            tokens << QString(c);
        }
    }
    if (!tokens.isEmpty())
        statements << tokens;
    return statements;
}

// The word that says what a statement does: its first one, brackets skipped,
// and for a statement that opens with WITH the one after its list of named
// subqueries ("WITH a AS (...), b (x) AS (...) SELECT"). "?" when the list
// does not read as one.
QString statementWord(const QStringList &t)
{
    qsizetype i = 0;
    auto skipOpening = [&] {
        while (i < t.size() && t.at(i) == u"(")
            ++i;
    };
    // from an opening bracket to past the one that closes it
    auto skipGroup = [&] {
        int depth = 0;
        for (; i < t.size(); ++i) {
            if (t.at(i) == u"(") {
                ++depth;
            } else if (t.at(i) == u")" && --depth == 0) {
                ++i;
                return true;
            }
        }
        return false;
    };
    const QString unknown = QStringLiteral("?");
    skipOpening();
    if (i >= t.size())
        return unknown;
    if (t.at(i) != u"WITH")
        return t.at(i);
    ++i;
    if (i < t.size() && t.at(i) == u"RECURSIVE")
        ++i;
    for (;;) {
        if (++i >= t.size()) // the name
            return unknown;
        if (t.at(i) == u"(" && !skipGroup()) // its columns
            return unknown;
        if (i >= t.size() || t.at(i) != u"AS")
            return unknown;
        if (++i >= t.size() || t.at(i) != u"(" || !skipGroup())
            return unknown;
        if (i < t.size() && t.at(i) == u",") {
            ++i;
            continue;
        }
        break;
    }
    skipOpening();
    return i < t.size() ? t.at(i) : unknown;
}

// The table a lone INSERT names ("db.table" as written), for reading the row it
// inserted by its key; empty for anything else. A statement that may stand on a
// row already there (REPLACE, ON DUPLICATE KEY UPDATE) names none.
QString insertedTable(const QString &sql)
{
    static const QRegularExpression insert(
        QStringLiteral("^\\s*INSERT\\s+(?:(?:LOW_PRIORITY|DELAYED|HIGH_PRIORITY|IGNORE)\\s+)*(?:INTO\\s+)?"
                       "((?:`[^`]+`|\\w+)(?:\\.(?:`[^`]+`|\\w+))?)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression duplicate(QStringLiteral("\\bON\\s+DUPLICATE\\s+KEY\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = insert.match(sql);
    if (!m.hasMatch() || statementTokens(sql).size() != 1 || duplicate.match(sql).hasMatch())
        return {};
    return m.captured(1);
}

Connection::SaveRuleObserver &saveRuleObserver()
{
    static Connection::SaveRuleObserver observer;
    return observer;
}

} // namespace

void Connection::setSaveRuleObserver(SaveRuleObserver observer)
{
    saveRuleObserver() = std::move(observer);
}

QString Connection::transactionPlace() const
{
    if (m_transactionWhere.file_name()[0] == '\0')
        return QStringLiteral("a transaction opened by hand");
    return QStringLiteral("%1:%2 (%3)")
        .arg(QString::fromUtf8(m_transactionWhere.file_name()))
        .arg(m_transactionWhere.line())
        .arg(QString::fromUtf8(m_transactionWhere.function_name()));
}

void Connection::checkTwinRule(const QString &sql)
{
    static const QRegularExpression insert(QStringLiteral("^\\s*INSERT\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression upsert(QStringLiteral("\\bON\\s+DUPLICATE\\s+KEY\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (m_transactionDepth == 0 || m_twinRuleDepth > 0 || m_twinRuleTold || m_restoring ||
        !saveRuleObserver() || !insert.match(sql).hasMatch() || upsert.match(sql).hasMatch())
        return;
    // once per transaction: its first insert names it
    m_twinRuleTold = true;
    saveRuleObserver()(*this, QStringLiteral("insert outside the no-twin rule, ") + transactionPlace() +
                                  QStringLiteral(": ") + sql.simplified().left(120));
}

namespace {

// Actions ended so far, and whether the event loop is yet to end the one under way.
quint64 g_actions = 0;
bool g_endPosted = false;

} // namespace

void Connection::endOfAction()
{
    ++g_actions;
}

void Connection::noteWriteStep(const QString &what)
{
    // Counted on the thread of the windows, where a person's actions run.
    QCoreApplication *app = QCoreApplication::instance();
    if (m_restoring || m_stepsDepth > 0 || !saveRuleObserver() || !app ||
        QThread::currentThread() != app->thread())
        return;
    if (!g_endPosted) {
        g_endPosted = true;
        // The action is over when the program is back in an event loop.
        QMetaObject::invokeMethod(
            app,
            [] {
                g_endPosted = false;
                endOfAction();
            },
            Qt::QueuedConnection);
    }
    if (m_action != g_actions) {
        m_action = g_actions;
        m_actionSteps.clear();
    }
    m_actionSteps << what.simplified().left(120);
    if (m_actionSteps.size() == 2)
        saveRuleObserver()(*this,
                           QStringLiteral("one action wrote in more than one step outside a transaction: ") +
                               m_actionSteps.join(QStringLiteral(" | then | ")));
}

bool Connection::isRepeatable(const QString &sql)
{
    static const QStringList reads{
        QStringLiteral("SELECT"),  QStringLiteral("SHOW"), QStringLiteral("DESCRIBE"), QStringLiteral("DESC"),
        QStringLiteral("EXPLAIN"), QStringLiteral("SET"),  QStringLiteral("DO"),       QStringLiteral("USE")};
    const QList<QStringList> statements = statementTokens(sql);
    if (statements.isEmpty())
        return false;
    for (const QStringList &tokens : statements)
        if (!reads.contains(statementWord(tokens)))
            return false;
    return true;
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
            m_lastError = isOpen() ? textoConexaoRestabelecida() : textoSemConexao();
        return false;
    }
    if (m_transactionEnded && m_transactionDepth > 0) {
        m_lastError = textoRegistroEmUso();
        return false;
    }
    if (!m_restoring && m_transactionDepth == 0 && !insertedTable(sql).isEmpty())
        return runInsertAlone(q, sql, start);
    // A write is never run twice: a link that died while idle is found first.
    if (!m_restoring && m_transactionDepth == 0 && !isRepeatable(sql) && !checkAlive())
        return false;
    if (start(q)) {
        noteInsert(q, sql);
        checkTwinRule(sql);
        // the save rules are watched only where someone is told of them
        if (saveRuleObserver() && !m_restoring && !isRepeatable(sql)) {
            if (m_transactionDepth == 0)
                noteWriteStep(sql);
            else if (m_transactionWrite.isEmpty())
                m_transactionWrite = sql;
        }
        return true;
    }
    if (m_restoring || !isConnectionLost(q.lastError())) {
        m_lastError = refusedText(q.lastError(), sql);
        return false;
    }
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
        const bool again = attempt == 0 && m_transactionLost && isOpen();
        rollbackScope();
        m_lastError = error;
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
        if (!isConnectionLost(probe.lastError())) {
            m_lastError = errorText(probe.lastError());
            return false;
        }
    }
    if (restore())
        return true;
    m_lastError = textoSemConexao();
    return false;
}

bool Connection::recover(QSqlQuery &q, const QString &sql, const std::function<bool(QSqlQuery &)> &start)
{
    const bool forwardOnly = q.isForwardOnly();
    const bool notRun = statementNotRun(q.lastError());
    q = QSqlQuery(); // lets go of the lost connection's result
    if (!restore()) {
        m_lastError = textoSemConexao();
        // a write that may have reached the server stays unknown
        if (!notRun && m_transactionDepth == 0 && !isRepeatable(sql)) {
            m_lastError = textoNaoConfirmado();
            m_unconfirmed = true;
        }
        return false;
    }
    if (m_transactionLost) {
        m_lastError = textoConexaoRestabelecida();
        return false;
    }
    // The server may have acted on a write whose reply was lost: running it
    // again could store it twice.
    if (!notRun && !isRepeatable(sql)) {
        m_lastError = textoNaoConfirmado();
        m_unconfirmed = true;
        return false;
    }
    q = QSqlQuery(db());
    q.setForwardOnly(forwardOnly);
    if (start(q))
        return true;
    if (isConnectionLost(q.lastError())) {
        db().close();
        m_lost = true;
        m_lastError = textoSemConexao();
    } else {
        m_lastError = refusedText(q.lastError(), sql);
    }
    return false;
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
    if (q.lastError().isValid()) {
        m_lastError = isConnectionLost(q.lastError()) ? textoSemConexao() : refusedText(q.lastError(), sql);
        return false;
    }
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
        m_lastError = textoLinhasAfetadas(linhas);
        return false;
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
    m_twinRuleTold = false;
    m_transactionWrite.clear();
    m_transactionWhere = std::source_location();
    // Nothing has run in the transaction yet: a lost connection is opened
    // again and the begin tried once more.
    for (int attempt = 0;; ++attempt) {
        QSqlDatabase d = db();
        if (d.transaction())
            break;
        if (attempt > 0 || !isConnectionLost(d.lastError())) {
            m_lastError = isConnectionLost(d.lastError()) ? textoSemConexao() : errorText(d.lastError());
            return false;
        }
        if (!restore()) {
            m_lastError = textoSemConexao();
            return false;
        }
    }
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
        m_lastError = isOpen() ? textoConexaoRestabelecida() : textoSemConexao();
        return false;
    }
    if (m_transactionEnded) {
        m_transactionEnded = false;
        m_rollbackOnly = false;
        d.rollback();
        m_lastError = textoRegistroEmUso();
        return false;
    }
    if (m_rollbackOnly) {
        m_rollbackOnly = false;
        d.rollback();
        m_lastError = QStringLiteral("transação desfeita por uma etapa interna");
        return false;
    }
    if (!d.commit()) {
        const QSqlError error = d.lastError();
        if (isConnectionLost(error)) {
            // A commit the server refused is not stored; one whose reply was
            // lost may be: that is said, never "not stored".
            const bool restored = restore();
            m_transactionLost = false;
            if (statementNotRun(error)) {
                m_lastError = restored ? textoConexaoRestabelecida() : textoSemConexao();
                return false;
            }
            // the row the transaction inserted tells whether it was stored
            switch (restored ? insertedRowStored() : -1) {
            case 1:
                m_lastError.clear();
                if (!m_transactionWrite.isEmpty())
                    noteWriteStep(transactionPlace() + QStringLiteral(": ") + m_transactionWrite);
                return true;
            case 0:
                m_lastError = textoConexaoRestabelecida();
                return false;
            default:
                m_lastError = textoNaoConfirmado();
                m_unconfirmed = true;
                return false;
            }
        }
        m_lastError = isLockConflict(error) ? textoRegistroEmUso() : errorText(error);
        d.rollback();
        return false;
    }
    if (!m_transactionWrite.isEmpty())
        noteWriteStep(transactionPlace() + QStringLiteral(": ") + m_transactionWrite);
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
