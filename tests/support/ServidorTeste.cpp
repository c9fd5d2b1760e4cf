#include "ServidorTeste.h"

#include "Connection.h"
#include "TestDb.h"

#include <QProcess>
#include <QSqlError>
#include <QStringList>
#include <QThread>
#include <QUuid>

ContaQueCai::ContaQueCai()
    : m_usuario(QStringLiteral("pvq_") + QUuid::createUuid().toString(QUuid::Id128).left(20)),
      m_senha(QUuid::createUuid().toString(QUuid::Id128))
{
    QStringList comandos;
    for (const char *host : {"127.0.0.1", "localhost"})
        comandos
            << QStringLiteral("CREATE USER '%1'@'%2' IDENTIFIED BY '%3'")
                   .arg(m_usuario, QLatin1String(host), m_senha)
            << QStringLiteral("GRANT ALL PRIVILEGES ON *.* TO '%1'@'%2'").arg(m_usuario, QLatin1String(host));
    QString err;
    if (!TestDb::exec({}, comandos, &err))
        qWarning("cannot create the account %s: %s", qPrintable(m_usuario), qPrintable(err));
}

ContaQueCai::~ContaQueCai()
{
    TestDb::exec({},
                 {QStringLiteral("DROP USER IF EXISTS '%1'@'127.0.0.1', '%1'@'localhost'").arg(m_usuario)});
}

bool ContaQueCai::assumir(Connection &c)
{
    ConnectionParams p = c.params();
    p.user = m_usuario;
    p.password = m_senha;
    if (c.open(p))
        return true;
    qWarning("cannot open %s on %s: %s", qPrintable(c.name()), qPrintable(m_usuario),
             qPrintable(c.lastError()));
    return false;
}

bool ContaQueCai::bloqueio(bool bloquear)
{
    QString err;
    const QString acao = bloquear ? QStringLiteral("LOCK") : QStringLiteral("UNLOCK");
    if (TestDb::exec(
            {},
            {QStringLiteral("ALTER USER '%1'@'127.0.0.1', '%1'@'localhost' ACCOUNT %2").arg(m_usuario, acao)},
            &err))
        return !bloquear || recusadoEmTodos();
    qWarning("ACCOUNT %s %s: %s", qPrintable(acao), qPrintable(m_usuario), qPrintable(err));
    return false;
}

// A cluster's other nodes apply the lock a moment after the node that took it:
// waits (5 s at most) until every server of the test list refuses the account
// as locked. A node that has not yet applied the account's creation refuses it
// as unknown, and takes it once the creation arrives there before the lock:
// only the locked account's own refusal counts.
bool ContaQueCai::recusadoEmTodos()
{
    const ConnectionParams base = TestDb::serverParams();
    if (!base.socket.isEmpty() || serverList(base.host, base.port).size() < 2)
        return true;
    for (const ServerAddress &s : serverList(base.host, base.port)) {
        ConnectionParams p = base;
        p.host = s.host;
        p.port = s.port;
        p.user = m_usuario;
        p.password = m_senha;
        bool recusado = false;
        for (int tentativa = 0; tentativa < 50 && !recusado; ++tentativa) {
            Connection k(QStringLiteral("testdb-lock-") + m_usuario);
            // the server's code for a locked account
            recusado = !k.open(p) && k.db().lastError().nativeErrorCode() == u"4151";
            if (!recusado)
                QThread::msleep(100);
        }
        if (!recusado) {
            qWarning("%s:%d still takes %s", qPrintable(s.host), s.port, qPrintable(m_usuario));
            return false;
        }
    }
    return true;
}

bool ContaQueCai::derrubar(Connection &c)
{
    const QVariant sessao = c.scalar(QStringLiteral("SELECT CONNECTION_ID()"));
    if (!sessao.isValid() || c.params().user != m_usuario || !bloqueio(true))
        return false;
    // the session lives on the server c is on (a node of a cluster)
    ConnectionParams p = TestDb::serverParams();
    p.host = c.server();
    Connection k(QStringLiteral("testdb-kill-") + m_usuario);
    if (!k.open(p) || !k.exec(QStringLiteral("KILL CONNECTION %1").arg(sessao.toLongLong()))) {
        qWarning("cannot end the session of %s: %s", qPrintable(c.name()), qPrintable(k.lastError()));
        return false;
    }
    return true;
}

bool ContaQueCai::religar()
{
    return bloqueio(false);
}

bool ServidorTeste::controle(const QString &acao, int no)
{
    const QString programa = qEnvironmentVariable("PRIVANTO_TEST_DB_CONTROL");
    if (programa.isEmpty())
        return false;
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(programa, {acao, QString::number(no)});
    return p.waitForFinished(180000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}
