// Sending through the local SMTP peer (STARTTLS, AUTH, a refused domain, and a
// second port whose certificate the test CA did not sign).

#include "MailTestSupport.h"
#include "TiposCorreioTeste.h"

#include "MailSender.h"
#include "Trabalhadores.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using namespace MailTest;

namespace {

// Builds a plain message from the test SMTP account to one recipient, with a fixed subject and two
// body lines. Tests that vary only an attachment or the delivery path start from it.
MailMessage message(const QString &to)
{
    MailMessage m = mensagemDe(smtpAccount());
    m.addTo(to);
    m.setSubject(QStringLiteral("RELAÇÃO DAS SUAS ATIVIDADES DO PLANO DE AÇÃO"));
    m.setBody(
        {QStringLiteral("Prezado Responsável"), QStringLiteral("para mantê-lo informado e atualizado.")});
    return m;
}

} // namespace

class TestSmtp : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before every test. It sets the process-wide mail configuration here because most
    // sends below pass no MailConfig of their own, while failures passes one per row.
    void initTestCase()
    {
        requirePeers();
        MailConfig::setCurrent(config());
    }

    // Sends one message with To, Cc, Bcc, a reply-to and an attachment, then checks what the peer
    // spooled: the envelope, the raw bytes, and the decoded headers and parts.
    void deliversToTheServer()
    {
        QTemporaryDir dir;
        // The name is fixed because the peer's reported attachment filename is compared with this
        // exact string.
        QFile pdf(dir.filePath(QStringLiteral("PRIVANTO_TMP12345.PDF")));
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        // Only a PDF header is written: the file's content is never checked, only its name.
        pdf.write("%PDF-1.4 plano de acao");
        pdf.close();

        ContaEmail conta = smtpAccount();
        // Reply-to is set to the sender so the reply_to address check below compares against
        // conta.remetente.
        conta.responderPara = conta.remetente;
        // Fresh addresses let the lookup by recipient find this message alone among all mail the
        // peer has spooled.
        const QString to = uniqueAddress();
        const QString cc = uniqueAddress();
        const QString bcc = uniqueAddress();
        MailMessage m = mensagemDe(conta);
        m.addTo(to, QStringLiteral("Maria Responsável"));
        m.addCc(cc);
        m.addBcc(bcc);
        m.setSubject(QStringLiteral("RELAÇÃO DAS SUAS ATIVIDADES DO PLANO DE AÇÃO"));
        // The second line starts with a dot and the third is a lone dot, which in SMTP DATA would
        // end the message unless the sender dot-stuffs it.
        m.setBody({QStringLiteral("Prezado Maria"), QStringLiteral(".linha que começa com ponto"),
                   QStringLiteral(".")});
        QVERIFY(m.addAttachment(pdf.fileName()));

        // sendNow returns only when the attempt has ended. On failure, r.reason is printed by
        // QVERIFY2.
        const MailResult r = MailSender::sendNow(conta, m);
        QVERIFY2(r.ok(), qPrintable(r.reason));

        const auto spooled = spooledFor(to);
        QVERIFY(spooled);
        QCOMPARE(spooled->envelope["mail_from"].toString(), conta.remetente);
        // The envelope must name all three recipients, in the order To, Cc, Bcc.
        QCOMPARE(strings(spooled->envelope["rcpt_tos"]), (QStringList{to, cc, bcc}));
        // The Bcc address reaches the server only in the envelope. No header or other byte of the
        // message may hold it.
        QVERIFY(!spooled->message.contains(bcc.toLatin1()));

        // In the parsed view, from, to and reply_to are arrays of [display name, address] pairs.
        // That is why index 0 is a name and index 1 an address.
        const QJsonObject mail = parse(spooled->message);
        QCOMPARE(mail["subject"].toString(), QStringLiteral("RELAÇÃO DAS SUAS ATIVIDADES DO PLANO DE AÇÃO"));
        QCOMPARE(mail["from"].toArray().at(0).toArray().at(0).toString(),
                 QStringLiteral("COMITE DE PRIVACIDADE"));
        QCOMPARE(mail["reply_to"].toArray().at(0).toArray().at(1).toString(), conta.remetente);
        const QJsonObject text = mail["text_parts"].toArray().at(0).toObject();
        QCOMPARE(text["charset"].toString(), QStringLiteral("utf-8"));
        // Lines starting with a dot survive the SMTP transfer.
        QCOMPARE(text["text"].toString(),
                 QStringLiteral(" \nPrezado Maria\n.linha que começa com ponto\n.\n"));
        QCOMPARE(mail["attachments"].toArray().at(0).toObject()["filename"].toString(),
                 QStringLiteral("PRIVANTO_TMP12345.PDF"));
    }

    // A text file attached names its code page as it was read, so that a
    // mail program showing it inline (the questionnaire page is one) reads its
    // accents: the outside files every import reads, at the peer.
    void textAttachmentsNameTheirCharset_data()
    {
        // Each row copies a fixture under a chosen name, then expects a content type and a charset
        // parameter on the spooled attachment.
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("charset"); // empty: none named
        // A UTF-8 file that starts with a byte order mark, attached under an .html name, must be
        // typed text/html.
        QTest::newRow("page in UTF-8 with its mark") << "utf8_marca.txt"
                                                     << "diag_Ana.html"
                                                     << "text/html"
                                                     << "utf-8";
        QTest::newRow("UTF-8") << "utf8.txt"
                               << "a.txt"
                               << "text/plain"
                               << "utf-8";
        QTest::newRow("Windows-1252") << "cp1252.txt"
                                      << "b.txt"
                                      << "text/plain"
                                      << "windows-1252";
        QTest::newRow("UTF-16") << "utf16le_marca.txt"
                                << "c.txt"
                                << "text/plain"
                                << "utf-16le";
        // A fixture with a broken UTF-8 sequence must carry no charset at all, and the expected
        // value here is the empty string.
        QTest::newRow("damaged UTF-8: no charset rather than a wrong one") << "utf8_letra_partida.txt"
                                                                           << "d.txt"
                                                                           << "text/plain"
                                                                           << "";
    }
    void textAttachmentsNameTheirCharset()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, name);
        QFETCH(QString, type);
        QFETCH(QString, charset);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        // Fixtures are shared with the text import tests under PRIVANTO_TESTS_ROOT. QFile::copy
        // refuses an existing destination, and the fresh temporary directory keeps the name free.
        QVERIFY(QFile::copy(
            env("PRIVANTO_TESTS_ROOT") + QStringLiteral("/platform/text/data/importados/") + fixture, path));
        const QString to = uniqueAddress();
        MailMessage m = message(to);
        QVERIFY(m.addAttachment(path));
        const MailResult r = MailSender::sendNow(smtpAccount(), m);
        QVERIFY2(r.ok(), qPrintable(r.reason));
        const auto spooled = spooledFor(to);
        QVERIFY(spooled);
        // The message has exactly one attachment, so index 0 is the copied fixture.
        const QJsonObject file = parse(spooled->message)["attachments"].toArray().at(0).toObject();
        QCOMPARE(file["type"].toString(), type);
        QCOMPARE(file["charset"].toString(), charset);
        // Decoded text is compared only when a charset was named. Without one, the peer's reading
        // of the bytes is not checked.
        if (!charset.isEmpty()) {
            QString texto = file["text"].toString();
            texto.remove(u'\uFEFF'); // the mark, read as a character by some
            // Every fixture begins with the same accented lines, so one prefix serves each row
            // that names a charset.
            QVERIFY2(texto.startsWith(QStringLiteral("Relatório de ação\nÁrea: Compras")), qPrintable(texto));
        }
    }

    // What word processors and phones insert (Windows-1252 holds it, so the
    // stored text does) and names outside Latin-1 reach the reader as given:
    // subject, both display names, body and attachment name, decoded by a
    // mail program from what the server received.
    void carriesEveryCharacter_data()
    {
        // A single text fills the subject, sender name, recipient name, body and attachment name,
        // so one row checks every header and parameter encoding.
        QTest::addColumn<QString>("text");
        QTest::newRow("quotes, dashes, ellipsis, euro")
            << QStringLiteral("Aguardando o “RH” – prazo de 5 dias… custo 10 € — ‘ok’");
        QTest::newRow("Vietnamese name") << QStringLiteral("ĐỨC NGUYỄN");
        // The emoji lies outside the Basic Multilingual Plane and takes a surrogate pair in
        // QString.
        QTest::newRow("beyond the basic plane") << QStringLiteral("Relatório 中文 🙂");
    }
    void carriesEveryCharacter()
    {
        QFETCH(QString, text);
        QTemporaryDir dir;
        // The attachment's file name carries the same characters, so its filename parameter has to
        // encode them too.
        const QString fileName = text + QStringLiteral(".pdf");
        QFile pdf(dir.filePath(fileName));
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4");
        pdf.close();

        ContaEmail conta = smtpAccount();
        // The sender display name comes from the account, which is why the account is copied and
        // changed rather than the message.
        conta.nomeRemetente = text;
        const QString to = uniqueAddress();
        MailMessage m = mensagemDe(conta);
        m.addTo(to, QStringLiteral("Prezado ") + text);
        m.setSubject(text);
        m.setBody({QStringLiteral("Prezado ") + text, text});
        QVERIFY(m.addAttachment(pdf.fileName()));
        const MailResult r = MailSender::sendNow(conta, m);
        QVERIFY2(r.ok(), qPrintable(r.reason));

        const auto spooled = spooledFor(to);
        QVERIFY(spooled);
        const QJsonObject mail = parse(spooled->message);
        QCOMPARE(mail["subject"].toString(), text);
        QCOMPARE(mail["from"].toArray().at(0).toArray().at(0).toString(), text);
        QCOMPARE(mail["to"].toArray().at(0).toArray().at(0).toString(), QStringLiteral("Prezado ") + text);
        const QJsonObject body = mail["text_parts"].toArray().at(0).toObject();
        QCOMPARE(body["charset"].toString(), QStringLiteral("utf-8"));
        // The body comes back as the one-space line, then both body lines, each ending in a
        // newline.
        QCOMPARE(body["text"].toString(),
                 QStringLiteral(" \nPrezado ") + text + QLatin1Char('\n') + text + QLatin1Char('\n'));
        QCOMPARE(mail["attachments"].toArray().at(0).toObject()["filename"].toString(), fileName);
        // An empty defects list means the peer's parser found nothing malformed in headers or MIME
        // structure.
        QCOMPARE(mail["defects"].toArray(), QJsonArray());
        // the encoded words and file name name UTF-8, which every reader knows
        const QByteArray raw = spooled->message.toLower();
        QVERIFY(!raw.contains("iso-8859") && !raw.contains("windows-125"));
        // =?utf-8? is the RFC 2047 encoded-word form used in headers. utf-8'' is the RFC 2231 form
        // used for parameters such as the attachment filename.
        QVERIFY(raw.contains("=?utf-8?") && raw.contains("utf-8''"));
    }

    // A connection test with the right password must pass. A wrong one must fail as ConnectFailed
    // and give a non-empty reason.
    void testsTheConnection()
    {
        const MailResult good = MailSender::testConnection(smtpAccount());
        QVERIFY2(good.ok(), qPrintable(good.reason));
        const MailResult bad = MailSender::testConnection(smtpAccount(QStringLiteral("senha-errada")));
        QCOMPARE(bad.status, MailResult::Status::ConnectFailed);
        QVERIFY(!bad.reason.isEmpty());
    }

    // Rows give an account, a config, a recipient pattern, the expected status, and a fragment the
    // reason must contain. An empty fragment accepts any reason, since QString::contains with an
    // empty string is true.
    void failures_data()
    {
        QTest::addColumn<ContaEmail>("conta");
        QTest::addColumn<MailConfig>("cfg");
        QTest::addColumn<QString>("recipient");
        QTest::addColumn<MailResult::Status>("expected");
        QTest::addColumn<QString>("reasonHas");

        const MailConfig cfg = config();
        const QString to = QStringLiteral("%1@exemplo.test"); // %1: a fresh name per row
        ContaEmail wrongPassword = smtpAccount(QStringLiteral("senha-errada-123"));
        ContaEmail badCert = smtpAccount();
        // This port serves the certificate that the test CA did not sign.
        badCert.porta = env("PRIVANTO_TEST_SMTP_BADCERT_PORT").toInt();
        ContaEmail otherKey = smtpAccount();
        // The real password, sealed with another key. The row expects a connection failure whose
        // reason mentions "senha".
        otherKey.senhaSelada = Sigilo::seal(env("PRIVANTO_TEST_SMTP_PASSWORD"), "outra chave");
        ContaEmail noServer = smtpAccount();
        noServer.host.clear();
        ContaEmail noUser = smtpAccount();
        noUser.usuario.clear();
        ContaEmail closedPort = smtpAccount();
        // Nothing listens on port 1, so the attempt ends before any SMTP exchange, and the reason
        // is not checked.
        closedPort.porta = 1;
        MailConfig noExtraCa = cfg;
        // Without the extra CA file, the normal port's certificate has no trusted issuer.
        noExtraCa.extraCaFile.clear();
        MailConfig missingCa = cfg;
        // The reason must quote this missing path.
        missingCa.extraCaFile = QStringLiteral("/nao/existe/ca.pem");

        // Rows that fail before or during login expect ConnectFailed. Rows that fail at a
        // recipient, at DATA, or on the message itself expect SendFailed.
        const auto connect = MailResult::Status::ConnectFailed;
        const auto send = MailResult::Status::SendFailed;
        QTest::newRow("wrong password") << wrongPassword << cfg << to << connect << QStringLiteral("535");
        QTest::newRow("certificate not from the CA")
            << badCert << cfg << to << connect << QStringLiteral("certificate");
        QTest::newRow("test CA not trusted")
            << smtpAccount() << noExtraCa << to << connect << QStringLiteral("certificate");
        QTest::newRow("CA file missing")
            << smtpAccount() << missingCa << to << connect << QStringLiteral("/nao/existe");
        QTest::newRow("sealed with another key")
            << otherKey << cfg << to << connect << QStringLiteral("senha");
        QTest::newRow("no server") << noServer << cfg << to << connect << QStringLiteral("Servidor");
        QTest::newRow("no user (login required)") << noUser << cfg << to << connect << QStringLiteral("530");
        QTest::newRow("nobody listening") << closedPort << cfg << to << connect << QString();
        // The peer refuses recipients at this domain with a 550 reply.
        QTest::newRow("recipient refused")
            << smtpAccount() << cfg << QStringLiteral("%1@recusado.invalid") << send << QStringLiteral("550");
        // The peer drops the connection after DATA. No reply code can be checked, so any reason is
        // accepted.
        QTest::newRow("connection dropped after DATA")
            << smtpAccount() << cfg << QStringLiteral("%1@queda.invalid") << send << QString();
        QTest::newRow("no recipient")
            << smtpAccount() << cfg << QString() << send << QStringLiteral("destinatário");
        // CR LF in the address would add a second RCPT TO line. The send must fail as invalid, and
        // nothing may reach the peer.
        QTest::newRow("recipient with a command")
            << smtpAccount() << cfg << QStringLiteral("%1@exemplo.test\r\nRCPT TO:<outro@exemplo.test>")
            << send << QStringLiteral("inválido");
        // With both a wrong password and no recipient, the login failure is the one reported. So
        // login is attempted before the recipient list is checked.
        QTest::newRow("no recipient, wrong password")
            << wrongPassword << cfg << QString() << connect << QStringLiteral("535");
    }
    void failures()
    {
        QFETCH(ContaEmail, conta);
        QFETCH(MailConfig, cfg);
        QFETCH(QString, recipient);
        QFETCH(MailResult::Status, expected);
        QFETCH(QString, reasonHas);

        const QString to =
            recipient.isEmpty() ? QString() : recipient.arg(uniqueAddress().section(QLatin1Char('@'), 0, 0));
        MailMessage m = mensagemDe(conta);
        if (!to.isEmpty())
            m.addTo(to);
        m.setSubject(QStringLiteral("falha"));

        // The row's config is passed explicitly, so CA settings can vary without touching the
        // current config.
        const MailResult r = MailSender::sendNow(conta, m, cfg);
        QCOMPARE(r.status, expected);
        QVERIFY2(r.reason.contains(reasonHas, Qt::CaseInsensitive), qPrintable(r.reason));
        // No reason may echo the account password taken from the environment.
        QVERIFY(!r.reason.contains(env("PRIVANTO_TEST_SMTP_PASSWORD")));
        // A failed send must leave no spooled mail under its recipient.
        QVERIFY(!spooledFor(to));
    }

    void asyncResultArrivesOnTheUiThread()
    {
        const QString to = uniqueAddress();
        // The callback is tied to this context, which outlives both sends in this test.
        QObject context;
        bool called = false;
        MailResult result;
        QThread *deliveredOn = nullptr;
        MailSender::send(smtpAccount(), message(to), &context, [&](const MailResult &r) {
            called = true;
            result = r;
            deliveredOn = QThread::currentThread();
        });
        QVERIFY(!called); // the caller is not kept waiting
        // QTRY_VERIFY_WITH_TIMEOUT keeps the event loop running while it polls. That lets the
        // queued result reach the callback within 30 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(called, 30000);
        QVERIFY2(result.ok(), qPrintable(result.reason));
        // The callback must run on the application's main thread, not on the worker that sent the
        // mail.
        QCOMPARE(deliveredOn, QCoreApplication::instance()->thread());
        QVERIFY(spooledFor(to));

        // A failure comes back the same way, as a connection failure.
        called = false;
        // A wrong password on the asynchronous path must also reach the callback.
        MailSender::send(smtpAccount(QStringLiteral("errada")), message(uniqueAddress()), &context,
                         [&](const MailResult &r) {
                             called = true;
                             result = r;
                         });
        QTRY_VERIFY_WITH_TIMEOUT(called, 30000);
        QCOMPARE(result.status, MailResult::Status::ConnectFailed);
    }

    void noCallbackOnceTheContextIsGone()
    {
        bool called = false;
        auto *context = new QObject;
        const QString to = uniqueAddress();
        MailSender::send(smtpAccount(), message(to), context, [&](const MailResult &) { called = true; });
        delete context;
        // The spool check below does not wait, so this test relies on encerrar returning only
        // after the queued send has ended.
        Trabalhadores::geral().encerrar();
        QCoreApplication::processEvents();
        // Posted events and deferred deletions are flushed, so any callback queued for the deleted
        // context would have run before the check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!called);
        QVERIFY(spooledFor(to)); // the mail itself still went out
    }
};

QTEST_GUILESS_MAIN(TestSmtp)
#include "tst_smtp.moc"
