// The mailbox side against the local Dovecot (IMAPS): the login test and
// reading messages without marking them seen.

#include "MailTestSupport.h"
#include "TiposCorreioTeste.h"

#include "ImapClient.h"
#include "MailMessage.h"

#include <QtTest>

#include <algorithm>

using namespace MailTest;

class TestImap : public QObject
{
    Q_OBJECT

private slots:
    // requirePeers ends the process with exit code 3 when either port variable is unset, so no
    // slot runs without the local peers.
    void initTestCase() { requirePeers(); }

    // Each row pairs an account and settings with the status login() must return and a substring
    // its reason must hold; an empty QString is contained in every string, so those rows put no
    // condition on the reason.
    void loginTest_data()
    {
        QTest::addColumn<ContaEmail>("conta");
        QTest::addColumn<MailConfig>("cfg");
        QTest::addColumn<MailResult::Status>("expected");
        QTest::addColumn<QString>("reasonHas");

        // Clearing extraCaFile leaves only the system store, so the peer's certificate, issued by
        // the test CA, must be refused and the reason must mention "certificate".
        MailConfig noExtraCa = config();
        noExtraCa.extraCaFile.clear();
        ContaEmail closedPort = imapAccount();
        // Port 1 on the test host has nobody listening, so the connection itself fails.
        closedPort.porta = 1;
        // Every failing row expects ConnectFailed, a refused password included: login problems
        // never report SendFailed.
        const auto connect = MailResult::Status::ConnectFailed;
        QTest::newRow("right password") << imapAccount() << config() << MailResult::Status::Ok << QString();
        QTest::newRow("wrong password") << imapAccount(QStringLiteral("senha-errada")) << config() << connect
                                        << QStringLiteral("Authentication failed");
        QTest::newRow("test CA not trusted")
            << imapAccount() << noExtraCa << connect << QStringLiteral("certificate");
        QTest::newRow("nobody listening") << closedPort << config() << connect << QString();
    }
    void loginTest()
    {
        QFETCH(ContaEmail, conta);
        QFETCH(MailConfig, cfg);
        QFETCH(MailResult::Status, expected);
        QFETCH(QString, reasonHas);

        ImapClient client(conta, cfg);
        const MailResult r = client.login();
        QCOMPARE(r.status, expected);
        QVERIFY2(r.reason.contains(reasonHas), qPrintable(r.reason));
        // Whatever the outcome, the reason text must never carry the account's password.
        QVERIFY(!r.reason.contains(env("PRIVANTO_TEST_IMAP_PASSWORD")));
        // For failures, the screen text is the fixed IMAP prefix followed by the reason,
        // unchanged.
        if (!r.ok())
            QCOMPARE(MailTexts::imapFailure(r),
                     QStringLiteral("Erro ao conectar ao servidor IMAP: ") + r.reason);
    }

    // Appends a message, finds its UID, clears its Seen flag, then checks that fetch() returns the
    // exact bytes without setting the flag; only setSeen() marks it seen.
    void fetchLeavesTheMessageUnseen()
    {
        ImapClient client(imapAccount(), config());
        MailMessage m;
        m.setFrom(QStringLiteral("portal@exemplo.test"));
        m.addTo(env("PRIVANTO_TEST_IMAP_USER"));
        m.setSubject(QStringLiteral("Solicitação do titular"));
        // Lines that look like protocol responses must stay message text.
        m.setBody({QStringLiteral("E-MAIL: titular@exemplo.test"),
                   QStringLiteral("* 1 FETCH (FLAGS (\\Seen))"), QStringLiteral("A001 OK feito")});
        const QByteArray sent = m.render();

        // The UID count before appending lets the test check that the append added exactly one
        // message.
        QList<quint32> before;
        QVERIFY(client.listUids(&before).ok());
        const MailResult appended = client.append(sent);
        QVERIFY2(appended.ok(), qPrintable(appended.reason));
        QList<quint32> all;
        QVERIFY(client.listUids(&all).ok());
        QCOMPARE(all.size(), before.size() + 1);
        // IMAP gives each newly appended message a UID above every existing one in the mailbox, so
        // the largest UID is the message just appended, provided nothing else appends meanwhile.
        const quint32 uid = *std::max_element(all.cbegin(), all.cend());
        // setSeen(uid, false) clears the flag, so the unseen check starts from a known state
        // whatever flags the append left.
        QVERIFY(client.setSeen(uid, false).ok());

        QList<quint32> unseen;
        QVERIFY(client.listUids(&unseen, ImapClient::Selection::Unseen).ok());
        QVERIFY(unseen.contains(uid));

        QByteArray fetched;
        const MailResult r = client.fetch(uid, &fetched);
        QVERIFY2(r.ok(), qPrintable(r.reason));
        QCOMPARE(fetched, sent);
        QVERIFY(client.listUids(&unseen, ImapClient::Selection::Unseen).ok());
        QVERIFY(unseen.contains(uid)); // still unseen after the fetch

        QVERIFY(client.setSeen(uid).ok());
        QVERIFY(client.listUids(&unseen, ImapClient::Selection::Unseen).ok());
        QVERIFY(!unseen.contains(uid));

        // A UID 1000 above the newest does not exist: fetch() reports SendFailed and leaves the
        // output buffer empty.
        QCOMPARE(client.fetch(uid + 1000, &fetched).status, MailResult::Status::SendFailed);
        QVERIFY(fetched.isEmpty());
        // The third argument names the mailbox; one that does not exist makes listing fail with
        // SendFailed.
        QCOMPARE(client.listUids(&unseen, ImapClient::Selection::All, QStringLiteral("NAO_EXISTE")).status,
                 MailResult::Status::SendFailed);
    }

    // A message far larger than one response piece comes back whole and unseen.
    void fetchesLargeMessagesWhole()
    {
        ImapClient client(imapAccount(), config());
        QByteArray sent = "From: portal@exemplo.test\r\nSubject: grande\r\n\r\n";
        // Lines are added until the message reaches 3 MiB; each holds fragments of FETCH response
        // syntax and a literal length marker, which must come back as plain message data.
        for (int i = 0; sent.size() < 3 * 1024 * 1024; ++i)
            sent += "linha " + QByteArray::number(i) + " RFC822.SIZE 1 BODY[]<0> {7}\r\n";
        QVERIFY(client.append(sent).ok());
        QList<quint32> all;
        QVERIFY(client.listUids(&all).ok());
        const quint32 uid = *std::max_element(all.cbegin(), all.cend());
        QVERIFY(client.setSeen(uid, false).ok());
        QByteArray fetched;
        const MailResult r = client.fetch(uid, &fetched);
        QVERIFY2(r.ok(), qPrintable(r.reason));
        QVERIFY(fetched == sent);
        QList<quint32> unseen;
        QVERIFY(client.listUids(&unseen, ImapClient::Selection::Unseen).ok());
        QVERIFY(unseen.contains(uid));
        // The message is left seen, as in the previous test.
        QVERIFY(client.setSeen(uid).ok());
    }
};

QTEST_GUILESS_MAIN(TestImap)
#include "tst_imap.moc"
