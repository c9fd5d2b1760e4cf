#pragma once
// Helpers of the mail tests: the local peers started by scripts/test-services,
// accounts on them, and reading a message back with Python's email package.

#include "ContaEmail.h"
#include "MailConfig.h"
#include "Sigilo.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryFile>
#include <QUuid>
#include <QtTest>

#include <cstdio>
#include <cstdlib>

namespace MailTest {

inline QString env(const char *name)
{
    return qEnvironmentVariable(name);
}

// Ends the run when the peers are not there: these tests only mean something
// against them.
inline void requirePeers()
{
    if (env("PRIVANTO_TEST_SMTP_PORT").isEmpty() || env("PRIVANTO_TEST_IMAP_PORT").isEmpty()) {
        std::fprintf(stderr,
                     "The mail peers are not running: run the tests through scripts/test-services.\n");
        std::exit(3);
    }
}

inline QByteArray key()
{
    return QByteArrayLiteral("chave dos testes de e-mail");
}

// The settings a test runs with: the test CA trusted besides the system store.
inline MailConfig config()
{
    MailConfig c;
    c.sealKey = key();
    c.extraCaFile = env("PRIVANTO_TEST_CA_FILE");
    c.connectTimeoutSecs = 10;
    c.responseTimeoutSecs = 20;
    c.transferTimeoutSecs = 60;
    return c;
}

inline ContaEmail smtpAccount(const QString &password = env("PRIVANTO_TEST_SMTP_PASSWORD"))
{
    ContaEmail c;
    c.host = env("PRIVANTO_TEST_SMTP_HOST");
    c.porta = env("PRIVANTO_TEST_SMTP_PORT").toInt();
    c.usuario = env("PRIVANTO_TEST_SMTP_USER");
    c.senhaSelada = Sigilo::seal(password, key());
    c.remetente = c.usuario;
    c.nomeRemetente = QStringLiteral("COMITE DE PRIVACIDADE");
    return c;
}

inline ContaEmail imapAccount(const QString &password = env("PRIVANTO_TEST_IMAP_PASSWORD"))
{
    ContaEmail c;
    c.host = env("PRIVANTO_TEST_IMAP_HOST");
    c.porta = env("PRIVANTO_TEST_IMAP_PORT").toInt();
    c.usuario = env("PRIVANTO_TEST_IMAP_USER");
    c.senhaSelada = Sigilo::seal(password, key());
    return c;
}

// An address no other test uses, so a test finds its own message in the
// shared spool.
inline QString uniqueAddress(const QString &domain = QStringLiteral("exemplo.test"))
{
    return QStringLiteral("t%1@%2").arg(QUuid::createUuid().toString(QUuid::Id128).left(12), domain);
}

struct Spooled
{
    QByteArray message;
    QJsonObject envelope; // mail_from, rcpt_tos
};

// The message the SMTP peer received for the envelope recipient, if any.
inline std::optional<Spooled> spooledFor(const QString &recipient)
{
    const QDir spool(env("PRIVANTO_TEST_SMTP_SPOOL"));
    for (const QString &name : spool.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        QFile meta(spool.filePath(name));
        if (!meta.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject envelope = QJsonDocument::fromJson(meta.readAll()).object();
        if (!envelope.value(QStringLiteral("rcpt_tos")).toArray().contains(recipient))
            continue;
        QFile eml(spool.filePath(name.chopped(5) + QStringLiteral(".eml")));
        if (!eml.open(QIODevice::ReadOnly))
            continue;
        return Spooled{eml.readAll(), envelope};
    }
    return std::nullopt;
}

// The message as Python's email package reads it (see data/mailparse.py).
inline QJsonObject parse(const QByteArray &message)
{
    QTemporaryFile file;
    if (!file.open())
        return {};
    file.write(message);
    file.flush();
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {env("PRIVANTO_TEST_DATA") + QStringLiteral("/mailparse.py"), file.fileName()});
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        qWarning().noquote() << python.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

inline QStringList strings(const QJsonValue &array)
{
    QStringList out;
    for (const QJsonValue &v : array.toArray())
        out << v.toString();
    return out;
}

// The bytes of the message's first attachment, decoded by Python's email package.
inline QByteArray firstAttachment(const QByteArray &message)
{
    QTemporaryFile eml;
    if (!eml.open())
        return {};
    eml.write(message);
    eml.flush();
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"),
             {QStringLiteral("-c"),
              QStringLiteral(
                  "import email,email.policy,sys\n"
                  "m=email.message_from_bytes(open(sys.argv[1],'rb').read(),policy=email.policy.default)\n"
                  "p=[x for x in m.walk() if x.get_content_disposition()=='attachment'][0]\n"
                  "sys.stdout.buffer.write(p.get_payload(decode=True))\n"),
              eml.fileName()});
    py.waitForFinished(30000);
    return py.readAllStandardOutput();
}

} // namespace MailTest
