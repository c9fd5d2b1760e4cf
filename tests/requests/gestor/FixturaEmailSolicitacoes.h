#pragma once
// FixturaSolicitacoes with the mail peers: the central sending account and
// ALFA's request mailbox on the local SMTP peer, ALFA's texts of the later
// messages, and the messages a recipient received, read back with Python's
// email package.

#include "../../platform/mail/MailTestSupport.h"

#include "ContaCentralTeste.h"
#include "FixturaSolicitacoes.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "ControladorAtual.h"

class FixturaEmailSolicitacoes : public FixturaSolicitacoes
{
protected:
    static QByteArray chave() { return QByteArrayLiteral("chave de sigilo das solicitacoes"); }

    // After prepararBase, in initTestCase.
    bool prepararEmail()
    {
        MailTest::requirePeers();
        qputenv("PRIVANTO_TEST_DATA",
                QDir::cleanPath(MailTest::env("PRIVANTO_TESTS_ROOT") + QStringLiteral("/platform/mail/data"))
                    .toUtf8());
        qputenv("PRIVANTO_SEAL_KEY", chave());
        qputenv("PRIVANTO_CA_FILE", MailTest::env("PRIVANTO_TEST_CA_FILE").toUtf8());
        qputenv("PRIVANTO_NOREPLY_FROM", "nao-responder@privanto.test");
        caixaTitular(MailTest::env("PRIVANTO_TEST_SMTP_PASSWORD"));
        execOrg(QStringLiteral(
            "UPDATE controlador SET TXT_PRORROGADO = 'Prazo prorrogado.', TXT_ATENDIDO = "
            "'Pedido atendido.', TXT_NAOATENDIDO = 'Pedido negado.' WHERE ID_CONTROLADOR = 7"));
        return true;
    }

    // ALFA's request mailbox with the password (a wrong one: the mailbox is down);
    // the open controller's record read again.
    void caixaTitular(const QString &senha)
    {
        execOrg(
            QStringLiteral("UPDATE controlador SET SMTP_HOSTDSAR = :H, SMTP_PORTADSAR = :P, USERDSAR = :U, "
                           "PSWDSAR = :S WHERE ID_CONTROLADOR = 7"),
            {{QStringLiteral("H"), MailTest::env("PRIVANTO_TEST_SMTP_HOST")},
             {QStringLiteral("P"), MailTest::env("PRIVANTO_TEST_SMTP_PORT").toInt()},
             {QStringLiteral("U"), MailTest::env("PRIVANTO_TEST_SMTP_USER")},
             {QStringLiteral("S"), Sigilo::seal(senha, chave())}});
        if (ControladorAtual::instancia().aberto())
            ControladorAtual::instancia().recarregar();
    }

    // After iniciar(): the central sending account with the password.
    bool contaCentral(const QString &senha = MailTest::env("PRIVANTO_TEST_SMTP_PASSWORD"))
    {
        return ContaCentralTeste(*this, chave(), senha);
    }

    // Every message the recipient received, as it arrived, in the order they arrived.
    static QList<QByteArray> emlsPara(const QString &destino)
    {
        const QDir spool(MailTest::env("PRIVANTO_TEST_SMTP_SPOOL"));
        QList<QByteArray> out;
        // the peer numbers its files in the order it took them
        for (const QFileInfo &f : spool.entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
            QFile meta(f.filePath());
            if (!meta.open(QIODevice::ReadOnly))
                continue;
            const QJsonObject envelope = QJsonDocument::fromJson(meta.readAll()).object();
            if (!envelope.value(QStringLiteral("rcpt_tos")).toArray().contains(destino))
                continue;
            QFile eml(f.absolutePath() + QLatin1Char('/') + f.completeBaseName() + QStringLiteral(".eml"));
            if (eml.open(QIODevice::ReadOnly))
                out << eml.readAll();
        }
        return out;
    }

    // Every message the recipient received, as Python reads it, in the order they arrived.
    static QList<QJsonObject> mensagensPara(const QString &destino)
    {
        QList<QJsonObject> out;
        for (const QByteArray &eml : emlsPara(destino))
            out << MailTest::parse(eml);
        return out;
    }

    // The text part's lines of a message.
    static QStringList linhasDe(const QJsonObject &mensagem)
    {
        return mensagem[QStringLiteral("text_parts")]
            .toArray()
            .at(0)
            .toObject()[QStringLiteral("text")]
            .toString()
            .split(u'\n');
    }

    // The attachments' file names of a message.
    static QStringList anexosDe(const QJsonObject &mensagem)
    {
        QStringList nomes;
        for (const QJsonValue &a : mensagem[QStringLiteral("attachments")].toArray())
            nomes << a.toObject()[QStringLiteral("filename")].toString();
        return nomes;
    }

    // The pages of a PDF as pdftotext reads them.
    static QStringList paginasPdf(const QString &pdf)
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        if (!p.waitForFinished(60000))
            return {};
        QStringList l = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
        if (!l.isEmpty() && l.constLast().trimmed().isEmpty())
            l.removeLast();
        return l;
    }

    // Waits for a window to close (its e-mails on their way meanwhile).
    static bool esperaFechar(QWidget *janela)
    {
        return QTest::qWaitFor([janela] { return !janela->isVisible(); }, 90000);
    }
};
