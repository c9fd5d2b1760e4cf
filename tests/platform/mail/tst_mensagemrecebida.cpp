// Reading received messages: well-formed and hostile input alike yields the
// sender, date, subject, text parts in order and named attachments, and never
// fails.

#include "MailMessage.h"
#include "MensagemRecebida.h"

#include <QtTest>

namespace {

// Turns every LF into CRLF, so the messages below can be written with "\n"; all other bytes, 8-bit
// ones included, pass through unchanged.
QByteArray crlf(const char *texto)
{
    QByteArray b(texto);
    b.replace("\n", "\r\n");
    return b;
}

// Renders the text parts in reading order as "subtype=text", joined with " | "; trimming drops
// each part's trailing line break.
QString partes(const MensagemRecebida &m)
{
    QStringList out;
    for (const ParteTexto &t : m.textos)
        out << t.subtipo + QLatin1Char('=') + t.texto.trimmed();
    return out.join(QStringLiteral(" | "));
}

// Renders each attachment as its name, a colon and its first 20 bytes read as Latin-1; a nameless
// attachment shows as a bare ":".
QString anexos(const MensagemRecebida &m)
{
    QStringList out;
    for (const AnexoRecebido &a : m.anexos)
        out << a.nome + QLatin1Char(':') + QString::fromLatin1(a.conteudo.left(20));
    return out.join(QStringLiteral(" | "));
}

// Subject and From headers made by Python's mail package for each text given,
// folded as it folds them: its default policy, and the older Header class at
// line lengths that cut the text into several base64 words (the first ending
// in "=" padding among them). One message per line: the expected text, a TAB,
// and the message in base64.
QList<QPair<QString, QByteArray>> cabecalhosPython(const QStringList &textos)
{
    const QString script = QStringLiteral(R"(
import sys, base64
from email.message import EmailMessage
from email.header import Header
from email import utils
for texto in sys.argv[1:]:
    msgs = []
    m = EmailMessage()
    m['Subject'] = texto
    m['From'] = utils.formataddr((texto, 'titular@exemplo.test'))
    m.set_content('corpo')
    msgs.append(m.as_bytes())
    for n in range(30, 80):
        h = Header(texto, 'utf-8', maxlinelen=n).encode().replace('\n', '\r\n')
        msgs.append(('Subject: ' + h + '\r\nFrom: ' + h + ' <titular@exemplo.test>\r\n\r\ncorpo\r\n').encode())
    for b in msgs:
        print(base64.b64encode(texto.encode()).decode() + '\t' + base64.b64encode(b).decode())
)");
    QProcess p;
    // The texts follow the script as its arguments. For each text there is one EmailMessage plus
    // one Header message for every maxlinelen from 30 to 79, so 51 messages; three texts give 153.
    p.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script} + textos);
    QList<QPair<QString, QByteArray>> out;
    // On a timeout or a Python error the list comes back empty, which the caller's size check
    // reports.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return out;
    for (const QByteArray &linha : p.readAllStandardOutput().split('\n')) {
        // trimmed() removes the line end; lines without exactly two fields, such as the empty one
        // after the final newline, are skipped.
        const QList<QByteArray> campos = linha.trimmed().split('\t');
        if (campos.size() == 2)
            out << qMakePair(QString::fromUtf8(QByteArray::fromBase64(campos[0])),
                             QByteArray::fromBase64(campos[1]));
    }
    return out;
}

} // namespace

class TestMensagemRecebida : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives raw bytes and the expected sender, subject, text parts, raw body and
    // attachments, in the forms built by partes() and anexos().
    void leitura_data()
    {
        QTest::addColumn<QByteArray>("bruta");
        QTest::addColumn<QString>("de");
        QTest::addColumn<QString>("assunto");
        QTest::addColumn<QString>("textos");
        QTest::addColumn<QString>("corpo");
        QTest::addColumn<QString>("anexos");

        // For a single-part message, corpo holds the body as received, CRLFs included; the text
        // part column is trimmed.
        QTest::newRow("plain, one part") << crlf("From: Portal <portal@exemplo.test>\n"
                                                 "Subject: Pedido\n"
                                                 "Date: Mon, 10 Mar 2025 10:30:00 -0300\n"
                                                 "Content-Type: text/plain; charset=utf-8\n\n"
                                                 "linha 1\nlinha 2\n")
                                         << "Portal <portal@exemplo.test>"
                                         << "Pedido"
                                         << "plain=linha 1\r\nlinha 2"
                                         << "linha 1\r\nlinha 2\r\n"
                                         << "";
        // The nested alternative is read with plain before html; the quoted-printable ISO-8859-1
        // part and the UTF-8 html both give "olá". The RFC 2231 filename is percent-decoded as
        // UTF-8. corpo stays empty for multipart messages.
        QTest::newRow("text and html, plain first, attachment named in RFC 2231")
            << crlf("From: a@exemplo.test\nSubject: x\nMIME-Version: 1.0\n"
                    "Content-Type: multipart/mixed; boundary=\"F\"\n\n"
                    "--F\nContent-Type: multipart/alternative; boundary=\"A\"\n\n"
                    "--A\nContent-Type: text/plain; charset=iso-8859-1\n"
                    "Content-Transfer-Encoding: quoted-printable\n\nol=E1\n"
                    "--A\nContent-Type: text/html; charset=utf-8\n\n<p>ol\xc3\xa1</p>\n--A--\n"
                    "--F\nContent-Type: application/pdf\n"
                    "Content-Disposition: attachment; filename*=utf-8''laudo%20m%C3%A9dico.pdf\n"
                    "Content-Transfer-Encoding: base64\n\nJVBERi0xLjQK\n--F--\n")
            << "a@exemplo.test"
            << "x" << QString::fromUtf8("plain=olá | html=<p>olá</p>") << ""
            << QString::fromUtf8("laudo médico.pdf:%PDF-1.4\n");
        // The folded subject is unfolded by dropping only the CRLF, so its two leading spaces
        // remain. A line without a colon is skipped while later headers are still read. Characters
        // outside base64 are skipped and the rest is decoded, and the last part is read although
        // its closing boundary is missing.
        QTest::newRow("no closing boundary, bad base64, header line broken")
            << crlf("From: b@exemplo.test\nSubject: quebrado\n  continua\nX-Broken\n"
                    "Content-Type: multipart/mixed; boundary=\"Z\"\n\n"
                    "--Z\nContent-Type: text/plain\n\ntexto lido\n"
                    "--Z\nContent-Type: application/octet-stream; name=\"d.bin\"\n"
                    "Content-Transfer-Encoding: base64\n\nQUJD*&^%REVG\n")
            << "b@exemplo.test"
            << "quebrado  continua"
            << "plain=texto lido"
            << ""
            << "d.bin:ABCDEF";
        // As the expected text shows, the unknown charset is read as Windows-1252 (0x80 becomes
        // "€"), and UTF-8 bytes labelled us-ascii are read as UTF-8.
        QTest::newRow("unknown and mislabelled charsets, RFC 2047 subject and sender")
            << crlf("From: =?iso-8859-1?Q?Jo=E3o?= <j@exemplo.test>\n"
                    "Subject: =?utf-8?B?U29saWNpdGHDp8Ojbw==?=\n"
                    "Content-Type: multipart/mixed; boundary=\"M\"\n\n"
                    "--M\nContent-Type: text/plain; charset=x-nenhum\n\na\xe7\xe3o \x80\n"
                    "--M\nContent-Type: text/plain; charset=us-ascii\n\nj\xc3\xa1\n--M--\n")
            << QString::fromUtf8("João <j@exemplo.test>") << QString::fromUtf8("Solicitação")
            << QString::fromUtf8("plain=ação € | plain=já") << ""
            << "";
        // An 8-bit subject with no encoded word is read as Windows-1252, so 0xE3 gives "ã".
        QTest::newRow("undeclared 8-bit subject read as Windows-1252")
            << crlf("From: c@exemplo.test\nSubject: revis\xe3o\n\ncorpo\n") << "c@exemplo.test"
            << QString::fromUtf8("revisão") << "plain=corpo"
            << "corpo\r\n"
            << "";
        QTest::newRow("html only") << crlf("From: d@exemplo.test\nContent-Type: text/html\n\n<b>oi</b>\n")
                                   << "d@exemplo.test"
                                   << ""
                                   << "html=<b>oi</b>"
                                   << "<b>oi</b>\r\n"
                                   << "";
        // With no text part, the whole body becomes a nameless attachment as well as corpo.
        QTest::newRow("no text part: the body")
            << crlf("From: e@exemplo.test\nContent-Type: application/json\n\n"
                    "{\"a\":1}\n")
            << "e@exemplo.test"
            << ""
            << ""
            << "{\"a\":1}\r\n"
            << ":{\"a\":1}\r\n";
        // Names are kept as sent, path separators and ".." included; the quoted-string escape is
        // undone, so "C:\\x" in the header reads as C:\x, and a missing filename gives an empty
        // name.
        QTest::newRow("hostile attachment names kept as sent")
            << crlf("From: f@exemplo.test\nContent-Type: multipart/mixed; boundary=\"H\"\n\n"
                    "--H\nContent-Type: text/plain\n\nt\n"
                    "--H\nContent-Disposition: attachment; filename=\"../../x\"\n\n1\n"
                    "--H\nContent-Disposition: attachment; filename=\"C:\\\\x\"\n\n2\n"
                    "--H\nContent-Disposition: attachment\n\n3\n--H--\n")
            << "f@exemplo.test"
            << ""
            << "plain=t"
            << ""
            << "../../x:1 | C:\\x:2 | :3";
        // The length is explicit because the data starts with a NUL; every field is empty and
        // reading does not fail.
        QTest::newRow("garbage") << QByteArray("\x00\x01\xff garbage without headers", 28) << ""
                                 << ""
                                 << ""
                                 << ""
                                 << "";
        QTest::newRow("empty") << QByteArray() << ""
                               << ""
                               << ""
                               << ""
                               << "";
    }

    void leitura()
    {
        QFETCH(QByteArray, bruta);
        const MensagemRecebida m = LerMensagemRecebida(bruta);
        QTEST(m.de, "de");
        QTEST(m.assunto, "assunto");
        QTEST(partes(m), "textos");
        QTEST(m.corpo, "corpo");
        QTEST(anexos(m), "anexos");
    }

    // Long texts folded into several encoded words arrive whole, whatever
    // word the fold cuts them into.
    void palavrasCodificadasDobradas()
    {
        const QStringList textos{QStringLiteral("Pedido de portabilidade – Łódź"),
                                 QStringLiteral("Maria Łucja Żółkiewska"),
                                 QStringLiteral("Solicitação de portabilidade — titular Łukasz Ńółw – Łódź, "
                                                "“urgente”, ąęśćńżźł ĄĘŚĆŃŻŹŁ 東京 😀")};
        const auto mensagens = cabecalhosPython(textos);
        // With three texts the script makes 153 messages, so fewer than 100 means python3 failed.
        QVERIFY2(mensagens.size() > 100, "python3 made no messages");
        int primeiraComPreenchimento = 0;
        for (const auto &[texto, bruta] : mensagens) {
            const QByteArray cabecalho = bruta.left(bruta.indexOf("\r\n\r\n"));
            // Counts headers where an encoded word ending in "=" padding is followed by a fold;
            // the check after the loop requires at least one, so the padding case is really
            // exercised.
            if (cabecalho.contains("=?=\r\n =?"))
                ++primeiraComPreenchimento;
            const MensagemRecebida m = LerMensagemRecebida(bruta);
            QVERIFY2(m.assunto == texto,
                     qPrintable(QString::fromLatin1(cabecalho) + QStringLiteral("\n→ ") + m.assunto));
            const QString de = texto + QStringLiteral(" <titular@exemplo.test>");
            // The sender's name may come back quoted or bare, as formataddr may quote it, so both
            // forms are accepted.
            QVERIFY2(m.de == de ||
                         m.de == QLatin1Char('"') + texto + QStringLiteral("\" <titular@exemplo.test>"),
                     qPrintable(QString::fromLatin1(cabecalho) + QStringLiteral("\n→ ") + m.de));
        }
        QVERIFY(primeiraComPreenchimento > 0);
    }

    // The program's own mail read back: the sender's name and the subject as given.
    void remetenteDoProprioPrograma()
    {
        // The name and the subject are long and mostly non-ASCII, so render() must encode them and
        // may fold them across several lines.
        const QString nome =
            QStringLiteral("Maria Łucja Żółkiewska — Encarregada de Proteção de Dados “DPO” da "
                           "ORGANIZAÇÃO DE DEMONSTRAÇÃO Ńółw");
        const QString assunto =
            QStringLiteral("Pedido de portabilidade – Łódź: resposta ao titular Łukasz Ńółw, "
                           "protocolo 2027/000123 “concluído”");
        MailMessage msg;
        msg.setFrom(QStringLiteral("dpo@exemplo.test"), nome);
        msg.addTo(QStringLiteral("titular@exemplo.test"));
        msg.setSubject(assunto);
        msg.setBody({QStringLiteral("corpo")});
        const MensagemRecebida m = LerMensagemRecebida(msg.render());
        QCOMPARE(m.assunto, assunto);
        // The name must come back unquoted, followed by the address in angle brackets.
        QCOMPARE(m.de, nome + QStringLiteral(" <dpo@exemplo.test>"));
    }

    // Encoded words by hand: charsets and encodings side by side, what
    // separates them, and words that are not well formed.
    void palavrasCodificadas_data()
    {
        QTest::addColumn<QByteArray>("assunto");
        QTest::addColumn<QString>("esperado");
        // Whitespace between two adjacent encoded words is dropped, so the fold leaves no space;
        // the lowercase "b" encoding is accepted.
        QTest::newRow("B words, padding in the first")
            << QByteArray("=?UTF-8?B?TWFyaWEgxYF1Y2phIMW7w7M=?=\r\n =?UTF-8?b?xYJraWV3c2th?=")
            << QStringLiteral("Maria Łucja Żółkiewska");
        // Words in different charsets and encodings decode side by side; "_" in a Q word stands
        // for a space, and the spaces and TAB between the words are dropped.
        QTest::newRow("Q then B, two charsets")
            << QByteArray("=?iso-8859-1?Q?Jo=E3o_e?=  \t=?utf-8?B?IMWBw7Nkxbo=?=")
            << QStringLiteral("João e Łódź");
        // Plain text between encoded words keeps the blanks around it.
        QTest::newRow("text between words keeps its blanks")
            << QByteArray("=?utf-8?q?Pedido?= de =?utf-8?q?portabilidade?= x")
            << QStringLiteral("Pedido de portabilidade x");
        // Bytes of adjacent words with the same charset are joined before decoding, so a character
        // split between them comes out whole.
        QTest::newRow("a character split across two words of one charset")
            << QByteArray("=?utf-8?B?xQ==?= =?utf-8?B?gQ==?=") << QStringLiteral("Ł");
        // A language suffix after "*" in the charset is ignored.
        QTest::newRow("language suffix")
            << QByteArray("=?utf-8*pt?Q?a=C3=A7=C3=A3o?=") << QStringLiteral("ação");
        // A malformed word stays as literal text, while a well-formed word next to it is still
        // decoded.
        QTest::newRow("unknown encoding stays as text")
            << QByteArray("=?utf-8?X?abc?= =?utf-8?Q?ok?=") << QStringLiteral("=?utf-8?X?abc?= ok");
        QTest::newRow("broken base64 stays as text")
            << QByteArray("=?utf-8?B?*&^%?= fim") << QStringLiteral("=?utf-8?B?*&^%?= fim");
        QTest::newRow("unclosed word stays as text")
            << QByteArray("=?utf-8?Q?aberta fim") << QStringLiteral("=?utf-8?Q?aberta fim");
        // An empty word decodes to nothing, and the blanks on both sides remain, giving two
        // spaces.
        QTest::newRow("empty word") << QByteArray("a =?utf-8?Q?"
                                                  "?= b")
                                    << QStringLiteral("a  b");
        QTest::newRow("8-bit text beside a word")
            << QByteArray("revis\xc3\xa3o =?utf-8?Q?=C5=81?=") << QStringLiteral("revisão Ł");
    }

    // The same bytes are tried as the subject and as the sender's name; the name check uses
    // simplified() and contains(), since quoting and spacing around it may differ.
    void palavrasCodificadas()
    {
        QFETCH(QByteArray, assunto);
        const MensagemRecebida m =
            LerMensagemRecebida("From: a@exemplo.test\r\nSubject: " + assunto + "\r\n\r\nx\r\n");
        QTEST(m.assunto, "esperado");
        const MensagemRecebida r =
            LerMensagemRecebida("From: " + assunto + " <r@exemplo.test>\r\nSubject: x\r\n\r\nx\r\n");
        QFETCH(QString, esperado);
        QVERIFY2(r.de.simplified().contains(esperado.simplified()), qPrintable(r.de));
    }

    // A sender whose address holds "=?" (which names never get decoded in):
    // the address reads as sent, whatever is done to the name beside it.
    void enderecoComIgualInterrogacao_data()
    {
        QTest::addColumn<QByteArray>("de");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("named") << QByteArray("Maria <a=?b@x.test>") << QStringLiteral("Maria <a=?b@x.test>");
        QTest::newRow("bare") << QByteArray("a=?b@x.test") << QStringLiteral("a=?b@x.test");
        QTest::newRow("an encoded name beside it")
            << QByteArray("=?utf-8?q?Jo=C3=A3o?= <a=?b@x.test>") << QStringLiteral("João <a=?b@x.test>");
        // A well-formed encoded word inside the angle-bracket address is left undecoded.
        QTest::newRow("a well-formed word inside the address")
            << QByteArray("Maria <a=?utf-8?q?x?=@x.test>") << QStringLiteral("Maria <a=?utf-8?q?x?=@x.test>");
        // A malformed "=?" in a name stays as written, and the list of senders comes back whole.
        QTest::newRow("a list, a malformed word in a name")
            << QByteArray("Jo=?o <j@x.test>, c=?d@x.test") << QStringLiteral("Jo=?o <j@x.test>, c=?d@x.test");
    }
    void enderecoComIgualInterrogacao()
    {
        QFETCH(QByteArray, de);
        const MensagemRecebida m = LerMensagemRecebida("From: " + de + "\r\nSubject: x\r\n\r\nx\r\n");
        QTEST(m.de, "esperado");
    }

    void dataComFuso()
    {
        const MensagemRecebida m =
            LerMensagemRecebida(crlf("From: a@b.test\nDate: Mon, 10 Mar 2025 10:30:00 -0300\n\nx\n"));
        // The -0300 offset is applied: 10:30 at -03:00 is 13:30 UTC.
        QCOMPARE(m.data.toUTC(), QDateTime(QDate(2025, 3, 10), QTime(13, 30), Qt::UTC));
        // A Date that cannot be parsed gives an invalid QDateTime instead of a failure.
        QVERIFY(!LerMensagemRecebida(crlf("From: a@b.test\nDate: ontem\n\nx\n")).data.isValid());
    }

    void anexoGrandeInteiro()
    {
        // 50 MiB of content. Since 31 and 251 share no factor, i*31 % 251 repeats every 251 bytes
        // and takes each value from 0 to 250.
        QByteArray conteudo(50 * 1024 * 1024, Qt::Uninitialized);
        for (qsizetype i = 0; i < conteudo.size(); ++i)
            conteudo[i] = char(i * 31 % 251);
        QByteArray bruta = crlf("From: g@exemplo.test\nContent-Type: multipart/mixed; boundary=\"G\"\n\n"
                                "--G\nContent-Type: text/plain\n\nt\n"
                                "--G\nContent-Type: application/octet-stream; name=\"grande.bin\"\n"
                                "Content-Transfer-Encoding: base64\n\n");
        bruta += conteudo.toBase64(); // one long line: the reader copes with it too
        bruta += "\r\n--G--\r\n";
        const MensagemRecebida m = LerMensagemRecebida(bruta);
        QCOMPARE(m.anexos.size(), 1);
        QCOMPARE(m.anexos[0].nome, QStringLiteral("grande.bin"));
        // A plain equality check on the whole 50 MiB proves the base64 content decoded in full.
        QVERIFY(m.anexos[0].conteudo == conteudo);
    }
};

QTEST_GUILESS_MAIN(TestMensagemRecebida)
#include "tst_mensagemrecebida.moc"
