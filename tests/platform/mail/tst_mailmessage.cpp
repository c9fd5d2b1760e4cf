// The message format, read back by an independent MIME reader (Python's email
// package), and the texts the screens show for a result.

#include "MailTestSupport.h"

#include "ContaEmail.h"
#include "MailMessage.h"
#include "MailResult.h"

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QtTest>

using MailTest::parse;

namespace {

// Builds the shape the parse script reports for an address header: an array of [name, address]
// pairs, here with a single pair.
QJsonArray mailbox(const QString &name, const QString &address)
{
    return QJsonArray{QJsonArray{name, address}};
}

// Finds the header only when a CRLF comes before it, so the message's first line never matches.
// The search is limited to the head, before the first blank line. end then steps from one CRLF to
// the next while the following line starts with a space or tab, so folded lines stay in the
// result. When the header is the last one in the head, no CRLF follows it, end becomes -1 and
// mid() takes everything to the end of the head.
QString headerLine(const QByteArray &message, const QByteArray &name)
{
    // The header as written, with its folded continuation lines.
    const QByteArray head = message.left(message.indexOf("\r\n\r\n"));
    const qsizetype at = head.indexOf("\r\n" + name + ":");
    if (at < 0)
        return {};
    qsizetype end = at + 2;
    do {
        end = head.indexOf("\r\n", end + 1);
    } while (end >= 0 && end + 2 < head.size() && (head.at(end + 2) == ' ' || head.at(end + 2) == '\t'));
    return QString::fromLatin1(head.mid(at + 2, end < 0 ? -1 : end - at - 2));
}

// Lowercases and sorts the names, so header lists compare regardless of case and order.
QStringList lowered(const QStringList &names)
{
    QStringList out;
    for (const QString &n : names)
        out << n.toLower();
    out.sort();
    return out;
}

} // namespace

class TestMailMessage : public QObject
{
    Q_OBJECT

private slots:
    // Builds a message from an account with mensagemDe(), renders it, and checks both the raw
    // bytes and what Python's email package reads from them.
    void rendersTheOneFormat()
    {
        ContaEmail conta;
        conta.remetente = QStringLiteral("nao-responder@privanto.test");
        // The display name holds a colon, a comma and accents, so it must be quoted or encoded to
        // come back whole as one name.
        conta.nomeRemetente = QStringLiteral("Não Responder: ACME, Ltda.");
        conta.responderPara = QStringLiteral("comite@privanto.test");
        MailMessage m = mensagemDe(conta);
        m.addTo(QStringLiteral("joao@exemplo.test"), QStringLiteral("João da Silva"));
        m.addCc(QStringLiteral("ana@exemplo.test"));
        // A Bcc recipient must leave no trace in the rendered bytes; the check is at the "oculto"
        // search below.
        m.addBcc(QStringLiteral("oculto@exemplo.test"));
        m.setSubject(QStringLiteral("ORIENTAÇÕES.: COMPRAS"));
        // Three hundred characters on one line must come back as a single unbroken line once
        // decoded, while no raw line exceeds 998 bytes.
        const QString longLine(300, QLatin1Char('x'));
        // The third entry holds a CRLF and a lone CR, and each splits it into separate lines; a
        // line holding only "." must survive as text.
        m.setBody({QStringLiteral("Prezado João,"), QStringLiteral(" "),
                   QStringLiteral("Texto do controlador\r\nem duas\rlinhas"), longLine, QStringLiteral(".")});

        const QByteArray bytes = m.render();
        const QJsonObject mail = parse(bytes);
        QVERIFY(!mail.isEmpty());

        QCOMPARE(mail["content_type"].toString(), QStringLiteral("text/plain"));
        const QJsonObject text = mail["text_parts"].toArray().at(0).toObject();
        QCOMPARE(text["charset"].toString(), QStringLiteral("utf-8"));
        // Every rendered body in these tests opens with a line holding one space, and the reader
        // gives back "\n" line ends.
        QCOMPARE(text["text"].toString(),
                 QStringLiteral(" \nPrezado João,\n \nTexto do controlador\nem duas\nlinhas\n") + longLine +
                     QStringLiteral("\n.\n"));
        QVERIFY(headerLine(bytes, "Content-Type").contains(QLatin1String("text/plain; charset=utf-8")));

        QCOMPARE(mail["from"].toArray(), mailbox(QStringLiteral("Não Responder: ACME, Ltda."),
                                                 QStringLiteral("nao-responder@privanto.test")));
        // Reply-To comes from responderPara and carries no display name.
        QCOMPARE(mail["reply_to"].toArray(), mailbox(QString(), QStringLiteral("comite@privanto.test")));
        QCOMPARE(mail["to"].toArray(),
                 mailbox(QStringLiteral("João da Silva"), QStringLiteral("joao@exemplo.test")));
        QCOMPARE(mail["cc"].toArray(), mailbox(QString(), QStringLiteral("ana@exemplo.test")));
        QVERIFY(!bytes.contains("oculto"));

        QCOMPARE(mail["subject"].toString(), QStringLiteral("ORIENTAÇÕES.: COMPRAS"));
        // The subject is not ASCII, so the raw header must hold an RFC 2047 encoded word; on
        // failure the header as written is printed.
        QVERIFY2(headerLine(bytes, "Subject").contains(QLatin1String("=?")),
                 qPrintable(headerLine(bytes, "Subject")));
        QVERIFY(!mail["date"].toString().isEmpty());
        // The Message-Id must end in "@privanto.test>", which is also the domain of this sender.
        QVERIFY(mail["message_id"].toString().endsWith(QLatin1String("@privanto.test>")));

        // Seven-bit, CRLF, within the line limit, and nothing the reader objects to.
        for (char c : bytes)
            QVERIFY(uchar(c) < 0x80);
        QVERIFY(mail["crlf_only"].toBool());
        QVERIFY(mail["max_line"].toInt() <= 998);
        QCOMPARE(mail["defects"].toArray(), QJsonArray());
    }

    // Each row is one body line and the text it must decode to.
    void bodyCarriesEveryCharacter_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");
        QTest::newRow("accents kept") << QStringLiteral("ação ÁÉÍÓÚ ç ÿ") << QStringLiteral("ação ÁÉÍÓÚ ç ÿ");
        QTest::newRow("euro sign, quotes, dashes")
            << QStringLiteral("R€ 10 “RH” – … —") << QStringLiteral("R€ 10 “RH” – … —");
        QTest::newRow("beyond Latin-1")
            << QStringLiteral("a🙂b中文 Ễ") << QStringLiteral("a🙂b中文 Ễ");
        // TAB is kept in the body, while NUL, ESC and U+0085 (NEL) are dropped without a
        // replacement, so the neighbouring letters join up.
        QTest::newRow("tab kept, controls dropped")
            << (QStringLiteral("a\tb") + QChar(0) + QStringLiteral("c\x1b") + QChar(0x85) +
                QStringLiteral("d"))
            << QStringLiteral("a\tbcd");
    }
    void bodyCarriesEveryCharacter()
    {
        QFETCH(QString, line);
        QFETCH(QString, expected);
        MailMessage m;
        m.setFrom(QStringLiteral("a@privanto.test"));
        m.addTo(QStringLiteral("b@exemplo.test"));
        m.setBody({line});
        const QJsonObject text = parse(m.render())["text_parts"].toArray().at(0).toObject();
        // The expected text is the one-space opening line, the decoded line and a final newline.
        QCOMPARE(text["text"].toString(), QStringLiteral(" \n") + expected + QStringLiteral("\n"));
    }

    // Whatever a subject or a display name holds, it stays inside its header.
    void headerTextsCannotAddHeaders_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // CR and LF are removed without a replacement, so injected text joins the line before it
        // ("OiBcc: …") and can never start a header.
        QTest::newRow("CRLF Bcc") << QStringLiteral("Oi\r\nBcc: vitima@exemplo.test")
                                  << QStringLiteral("OiBcc: vitima@exemplo.test");
        QTest::newRow("LF") << QStringLiteral("Oi\nX-Injetado: 1") << QStringLiteral("OiX-Injetado: 1");
        QTest::newRow("CR") << QStringLiteral("Oi\rX-Injetado: 1") << QStringLiteral("OiX-Injetado: 1");
        QTest::newRow("blank line then body")
            << QStringLiteral("Oi\r\n\r\nCorpo falso") << QStringLiteral("OiCorpo falso");
        // In headers, TAB and U+2028 (line separator) are removed too, unlike in the body.
        QTest::newRow("NUL, TAB, NEL, LS")
            << (QStringLiteral("A") + QChar(0) + QStringLiteral("B\tC") + QChar(0x85) + QStringLiteral("D") +
                QChar(0x2028) + QStringLiteral("E"))
            << QStringLiteral("ABCDE");
        QTest::newRow("non-ASCII with CRLF")
            << QStringLiteral("Ação\r\nCc: x@exemplo.test") << QStringLiteral("AçãoCc: x@exemplo.test");
        QTest::newRow("beyond Latin-1")
            << QStringLiteral("Relatório 🙂 中文") << QStringLiteral("Relatório 🙂 中文");
    }
    void headerTextsCannotAddHeaders()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        MailMessage m;
        // The same text goes into the sender's name, the recipient's name and the subject.
        m.setFrom(QStringLiteral("a@privanto.test"), text);
        m.addTo(QStringLiteral("b@exemplo.test"), text);
        m.setSubject(text);
        m.setBody({QStringLiteral("corpo")});
        const QJsonObject mail = parse(m.render());

        // The exact list of header names proves that nothing the texts held became an extra
        // header.
        QCOMPARE(lowered(MailTest::strings(mail["header_names"])),
                 lowered({"Date", "From", "To", "Subject", "Message-Id", "MIME-Version", "Content-Type",
                          "Content-Transfer-Encoding"}));
        QCOMPARE(mail["subject"].toString(), expected);
        QCOMPARE(mail["from"].toArray(), mailbox(expected, QStringLiteral("a@privanto.test")));
        QCOMPARE(mail["to"].toArray(), mailbox(expected, QStringLiteral("b@exemplo.test")));
        // The body stays untouched whatever the header texts held.
        QCOMPARE(mail["text_parts"].toArray().at(0).toObject()["text"].toString(),
                 QStringLiteral(" \ncorpo\n"));
        QCOMPARE(mail["defects"].toArray(), QJsonArray());
    }

    // addAttachment() accepts only an existing regular file: it returns false for a missing path,
    // a directory or an empty string. A file removed after it was accepted is left out when
    // render() runs.
    void attachmentsOnlyWhenTheFileExists()
    {
        QTemporaryDir dir;
        const auto write = [&](const QString &name, const QByteArray &content) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        };
        // The length is given explicitly, since the literal holds a NUL: 19 bytes up to "\n", then
        // "\x00", "\xff" and " binario", 29 in all.
        const QByteArray pdf("%PDF-1.4 relatorio\n\x00\xff binario", 29);
        write(QStringLiteral("relatório de ação.pdf"), pdf);
        write(QStringLiteral("PRIVANTO_TMP12345.PDF"), "%PDF-1.4 plano");
        write(QStringLiteral("diag_Maria.html"), "<html>apagado antes do envio</html>");
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("pasta")));

        MailMessage m;
        m.setFrom(QStringLiteral("a@privanto.test"));
        m.addTo(QStringLiteral("b@exemplo.test"));
        m.setBody({QStringLiteral("segue anexo")});
        QVERIFY(m.addAttachment(dir.filePath(QStringLiteral("relatório de ação.pdf"))));
        QVERIFY(!m.addAttachment(dir.filePath(QStringLiteral("nao_existe.pdf"))));
        QVERIFY(!m.addAttachment(dir.filePath(QStringLiteral("pasta"))));
        QVERIFY(!m.addAttachment(QString()));
        QVERIFY(m.addAttachment(dir.filePath(QStringLiteral("PRIVANTO_TMP12345.PDF"))));
        QVERIFY(m.addAttachment(dir.filePath(QStringLiteral("diag_Maria.html"))));
        // diag_Maria.html was accepted but is deleted before rendering, so only two attachments
        // are expected below.
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("diag_Maria.html"))));

        const QByteArray bytes = m.render();
        const QJsonObject mail = parse(bytes);
        QCOMPARE(mail["content_type"].toString(), QStringLiteral("multipart/mixed"));
        const QJsonArray texts = mail["text_parts"].toArray();
        QCOMPARE(texts.size(), 1);
        QCOMPARE(texts.at(0).toObject()["charset"].toString(), QStringLiteral("utf-8"));
        QCOMPARE(texts.at(0).toObject()["text"].toString(), QStringLiteral(" \nsegue anexo\n"));
        // The text part must come before any attachment part.
        QVERIFY(bytes.indexOf("text/plain") < bytes.indexOf("application/pdf")); // the text comes first

        const QJsonArray files = mail["attachments"].toArray();
        QCOMPARE(files.size(), 2);
        const auto sha = [](const QByteArray &b) {
            return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex());
        };
        QCOMPARE(files.at(0).toObject()["filename"].toString(), QStringLiteral("relatório de ação.pdf"));
        QCOMPARE(files.at(0).toObject()["type"].toString(), QStringLiteral("application/pdf"));
        // Comparing SHA-256 digests proves that the NUL and 0xFF bytes survived encoding and
        // decoding unchanged.
        QCOMPARE(files.at(0).toObject()["sha256"].toString(), sha(pdf));
        // Attachments keep the order in which they were added.
        QCOMPARE(files.at(1).toObject()["filename"].toString(), QStringLiteral("PRIVANTO_TMP12345.PDF"));
        QVERIFY(bytes.contains("filename*=")); // RFC 2231 for the accented name
        QCOMPARE(mail["defects"].toArray(), QJsonArray());

        // Only missing files: the plain single-part message.
        MailMessage none;
        none.setFrom(QStringLiteral("a@privanto.test"));
        none.addTo(QStringLiteral("b@exemplo.test"));
        QVERIFY(!none.addAttachment(dir.filePath(QStringLiteral("nao_existe.pdf"))));
        // When no attachment was accepted, render() produces the single-part text/plain form, not
        // multipart/mixed.
        QCOMPARE(parse(none.render())["content_type"].toString(), QStringLiteral("text/plain"));
    }

    // Addresses end up in SMTP commands: anything that could close or add a
    // command is refused.
    void addressValidation_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << QStringLiteral("a@b.com") << true;
        QTest::newRow("dots, plus, sub-domains")
            << QStringLiteral("nome.sobrenome+x@rh.exemplo.com.br") << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("no @") << QStringLiteral("semarroba.com") << false;
        QTest::newRow("two @") << QStringLiteral("a@b@c.com") << false;
        QTest::newRow("blank") << QStringLiteral("a b@c.com") << false;
        QTest::newRow("CRLF command") << QStringLiteral("a@b.com\r\nRCPT TO:<x@y.com>") << false;
        QTest::newRow("angle brackets") << QStringLiteral("<a@b.com>") << false;
        QTest::newRow("non-ASCII") << QStringLiteral("joão@exemplo.com") << false;
        QTest::newRow("empty local") << QStringLiteral("@b.com") << false;
        QTest::newRow("empty domain") << QStringLiteral("a@") << false;
        QTest::newRow("double dot") << QStringLiteral("a..b@c.com") << false;
        QTest::newRow("bad domain") << QStringLiteral("a@-b.com") << false;
    }
    void addressValidation()
    {
        QFETCH(QString, address);
        QFETCH(bool, valid);
        // isValidAddress is static and needs no message object.
        QCOMPARE(MailMessage::isValidAddress(address), valid);
    }

    // The status travels as an int, since MailResult::Status is registered as a metatype only in
    // TiposCorreioTeste.h, which this file does not include.
    void failureTexts_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("sendPrefix");
        QTest::addColumn<QString>("expected");
        const int connect = int(MailResult::Status::ConnectFailed);
        const int send = int(MailResult::Status::SendFailed);
        // For connection failures the text is the fixed prefix, then the hint, then the reason; in
        // the expected text, CR characters separate the hint's lines.
        QTest::newRow("connection, with hint")
            << connect << MailTexts::hintEmail() << MailTexts::sendPrefixRegistro()
            << QStringLiteral(
                   "Erro na conexão ou autenticação: \rVerifique se a configuração dos servidor de Email "
                   "está correta \rMOTIVO");
        // Without a hint, the prefix is followed directly by the reason.
        QTest::newRow("connection, no hint") << connect << QString() << MailTexts::sendPrefixRegistro()
                                             << QStringLiteral("Erro na conexão ou autenticação: MOTIVO");
        // Send failures use sendPrefix and ignore the hint, even when one is given.
        QTest::newRow("send, default prefix")
            << send << MailTexts::hintEmail() << MailTexts::sendPrefixRegistro()
            << QStringLiteral("Erro ao enviar o Registro: MOTIVO");
        QTest::newRow("send, sender's prefix")
            << send << QString() << QStringLiteral("Erro ao enviar o Relatório: ")
            << QStringLiteral("Erro ao enviar o Relatório: MOTIVO");
        // A success yields an empty text.
        QTest::newRow("sent") << int(MailResult::Status::Ok) << MailTexts::hintEmail()
                              << MailTexts::sendPrefixRegistro() << QString();
    }
    void failureTexts()
    {
        QFETCH(int, status);
        QFETCH(QString, hint);
        QFETCH(QString, sendPrefix);
        QFETCH(QString, expected);
        MailResult r;
        r.status = MailResult::Status(status);
        // Only failures get a reason, so the Ok row also checks that an empty reason gives no
        // text.
        if (!r.ok())
            r.reason = QStringLiteral("MOTIVO");
        QCOMPARE(MailTexts::failure(r, hint, sendPrefix), expected);
    }
};

QTEST_GUILESS_MAIN(TestMailMessage)
#include "tst_mailmessage.moc"
