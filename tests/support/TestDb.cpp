#include "TestDb.h"

#include "Configuracao.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDateTime>
#include <QUuid>

#include <cstdio>
#include <cstdlib>

namespace {
QAtomicInt counter;

QString uniqueSuffix()
{
    return QStringLiteral("%1_%2_%3")
        .arg(QCoreApplication::applicationPid())
        .arg(counter.fetchAndAddRelaxed(1))
        .arg(QUuid::createUuid().toString(QUuid::Id128).left(6));
}
} // namespace

bool TestDb::available()
{
    return !qEnvironmentVariable("PRIVANTO_TEST_DB_PORT").isEmpty();
}

ConnectionParams TestDb::serverParams(const QString &database)
{
    if (!available()) {
        std::fprintf(stderr,
                     "The test database is not running: run the tests through scripts/test-services.\n");
        std::exit(3);
    }
    ConnectionParams p;
    p.host = qEnvironmentVariable("PRIVANTO_TEST_DB_HOST", QStringLiteral("127.0.0.1"));
    p.port = qEnvironmentVariable("PRIVANTO_TEST_DB_PORT").toInt();
    p.user = qEnvironmentVariable("PRIVANTO_TEST_DB_USER");
    p.password = qEnvironmentVariable("PRIVANTO_TEST_DB_PASSWORD");
    p.database = database;
    return p;
}

bool TestDb::exec(const QString &database, const QStringList &statements, QString *error)
{
    Connection c(QStringLiteral("testdb-admin-") + uniqueSuffix());
    if (!c.open(serverParams(database))) {
        if (error)
            *error = c.lastError();
        return false;
    }
    for (const QString &s : statements) {
        if (!c.exec(s)) {
            if (error)
                *error = c.lastError() + QStringLiteral(" [") + s + QLatin1Char(']');
            return false;
        }
    }
    return true;
}

QStringList TestDb::linhas(Connection &c, const QString &sql, const QVariantMap &params, const QString &nulo)
{
    QStringList out;
    const std::optional<SqlRows> lidas = c.rows(sql, params);
    if (!lidas) {
        qWarning("%s: %s", qPrintable(sql), qPrintable(c.lastError()));
        return out;
    }
    for (const SqlRow &linha : *lidas) {
        QStringList campos;
        for (const QVariant &v : linha.values())
            campos << (v.isNull() ? nulo : v.toString());
        out << campos.join(u'|');
    }
    return out;
}

QString TestDb::retratoEsquema(Connection &servidor, const QString &banco)
{
    QStringList out;
    const QVariantMap p{{QStringLiteral("B"), banco}};
    auto junta = [&](const QString &sql) { out << linhas(servidor, sql, p, QString()); };
    junta(QStringLiteral("SELECT TABLE_NAME, COLUMN_NAME, ORDINAL_POSITION, COLUMN_TYPE, IS_NULLABLE, "
                         "COLUMN_DEFAULT, EXTRA FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = :B "
                         "ORDER BY TABLE_NAME, ORDINAL_POSITION"));
    junta(QStringLiteral("SELECT TABLE_NAME, INDEX_NAME, SEQ_IN_INDEX, COLUMN_NAME, NON_UNIQUE "
                         "FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = :B "
                         "ORDER BY TABLE_NAME, INDEX_NAME, SEQ_IN_INDEX"));
    junta(
        QStringLiteral("SELECT TABLE_NAME, CONSTRAINT_NAME, REFERENCED_TABLE_NAME, UPDATE_RULE, DELETE_RULE "
                       "FROM information_schema.REFERENTIAL_CONSTRAINTS WHERE CONSTRAINT_SCHEMA = :B "
                       "ORDER BY TABLE_NAME, CONSTRAINT_NAME"));
    junta(QStringLiteral("SELECT TRIGGER_NAME, EVENT_OBJECT_TABLE, ACTION_TIMING, EVENT_MANIPULATION, "
                         "ACTION_STATEMENT FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = :B "
                         "ORDER BY TRIGGER_NAME"));
    return out.join(u'\n');
}

QString TestDb::createDatabase(const QString &prefix)
{
    const QString name = QStringLiteral("t_%1_%2").arg(prefix.toLower(), uniqueSuffix()).left(64);
    QString err;
    if (!exec({},
              {QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci")
                   .arg(name)},
              &err))
        qFatal("cannot create test database %s: %s", qPrintable(name), qPrintable(err));
    return name;
}

void TestDb::dropDatabase(const QString &name)
{
    exec({}, {QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(name)});
}

ScratchDatabase::ScratchDatabase(const QString &prefix) : m_name(TestDb::createDatabase(prefix))
{
    m_conn = new Connection(QStringLiteral("scratch-") + m_name);
    if (!m_conn->open(TestDb::serverParams(m_name)))
        qWarning("cannot open %s: %s", qPrintable(m_name), qPrintable(m_conn->lastError()));
}

ScratchDatabase::~ScratchDatabase()
{
    delete m_conn;
    TestDb::dropDatabase(m_name);
}

void TestDb::umServidor()
{
    const ConnectionParams p = serverParams();
    const ServerAddress s = serverList(p.host, p.port).first();
    qputenv("PRIVANTO_DB_HOST", QStringLiteral("%1:%2").arg(s.host).arg(s.port).toUtf8());
    Configuracao::recarregar();
}

void TestDb::apontarPrograma(const QString &bancoCentral, const QString &bancoOrganizacao,
                             const QString &pastaRuntime, const QString &porta)
{
    const ConnectionParams p = serverParams();
    qputenv("PRIVANTO_CONF", "/nonexistent/privanto.conf");
    // Another port is for one host: the servers of a list carry their own ports.
    const QString host = porta.isEmpty() ? p.host : serverList(p.host, p.port).first().host;
    qputenv("PRIVANTO_DB_HOST", host.toUtf8());
    qputenv("PRIVANTO_DB_PORT", (porta.isEmpty() ? QString::number(p.port) : porta).toUtf8());
    qputenv("PRIVANTO_DB_USER", p.user.toUtf8());
    qputenv("PRIVANTO_DB_PASSWORD", p.password.toUtf8());
    qputenv("PRIVANTO_DB_DATABASE", bancoOrganizacao.toUtf8());
    qputenv("PRIVANTO_CENTRAL_DATABASE", bancoCentral.toUtf8());
    qunsetenv("PRIVANTO_CENTRAL_HOST");
    qunsetenv("PRIVANTO_CENTRAL_PORT");
    if (!pastaRuntime.isEmpty())
        qputenv("PRIVANTO_RUNTIME_DIR", pastaRuntime.toUtf8());
    Configuracao::recarregar();
}
