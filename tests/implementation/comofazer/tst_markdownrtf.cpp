// Assistant answers turned into RTF: the line rules, emphasis, and answers
// that try to smuggle RTF of their own.

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

#include "MarkdownRTF.h"
#include "Rtf.h"

namespace {

// The converted lines between the two header lines and the closing brace.
QStringList corpo(const QByteArray &rtf)
{
    // The converter separates lines with CRLF, so splitting on it yields the two header lines, the
    // body lines and the closing brace. In the documento case the four pieces give mid(2, 1),
    // which is the single line "a \par".
    QStringList linhas = QString::fromLatin1(rtf).split(QStringLiteral("\r\n"));
    // Fewer than three pieces means there is no header, body and brace to separate. An empty list
    // is returned so the comparison in linhas fails visibly.
    if (linhas.size() < 3)
        return {};
    // Skips the two header lines and drops the last piece, the closing "}" that has no CRLF after
    // it.
    return linhas.mid(2, linhas.size() - 3);
}

QString textoUnrtf(const QByteArray &rtf)
{
    // The directory and the file in it are removed when this function returns, so unrtf must
    // finish before then.
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("a.rtf"));
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(rtf);
    // Closing flushes the bytes to disk before the external process opens the file.
    f.close();
    QProcess p;
    // Asks unrtf for a plain-text rendering without pictures.
    p.start(QStringLiteral("unrtf"), {QStringLiteral("--text"), QStringLiteral("--nopict"), arquivo});
    // A start failure or a run longer than ten seconds gives an empty string, which the caller's
    // contains checks then reject.
    if (!p.waitForFinished(10000))
        return {};
    // Latin-1 maps each output byte to one character, so nothing is lost to decoding. The caller
    // compares only printable ASCII runs.
    return QString::fromLatin1(p.readAllStandardOutput());
}

} // namespace

class TestMarkdownRTF : public QObject
{
    Q_OBJECT

private slots:
    void documento()
    {
        const QByteArray rtf = MarkdownParaRTF(QStringLiteral("a"));
        // The whole document is fixed. It has a font table with one font, the paragraph setup at
        // size 20 in RTF half-points, one body line ending in " \par", and a final brace with no
        // line break after it.
        QCOMPARE(rtf, QByteArray("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Segoe UI;}}\r\n"
                                 "\\viewkind4\\uc1\\pard\\fs20\\f0 \r\n"
                                 "a \\par\r\n"
                                 "}"));
    }

    // Each row maps one answer to the body lines it must produce. Level 3 and 4 headings become
    // bold with an extra paragraph, a level 2 heading stays literal text, and "- " and "1. " items
    // get a tab. "1.5 h" stays plain because no blank follows the dot.
    void linhas_data()
    {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QStringList>("saida");
        QTest::newRow("heading 3") << "### Title" << QStringList{"\\b Title\\b0\\par \\par"};
        QTest::newRow("heading 4") << "#### Sub" << QStringList{"\\b Sub\\b0\\par \\par"};
        QTest::newRow("heading 2 kept") << "## kept" << QStringList{"## kept \\par"};
        QTest::newRow("bullet") << "- item" << QStringList{"\\pard\\tab \\bullet  item\\par\\par"};
        QTest::newRow("numbered") << "1. step" << QStringList{"\\pard\\tab 1. step\\par\\par"};
        QTest::newRow("number without blank") << "1.5 h" << QStringList{"1.5 h \\par"};
        // An empty input line becomes a bare "\par". The next row shows that LF also separates
        // lines and that surrounding blanks and tabs are trimmed before the rules apply.
        QTest::newRow("empty line between") << "a\r\n\r\nb" << QStringList{"a \\par", "\\par", "b \\par"};
        QTest::newRow("trimmed, LF too")
            << "  \t- x  \n  y" << QStringList{"\\pard\\tab \\bullet  x\\par\\par", "y \\par"};
        QTest::newRow("bold then italic")
            << "**bold** and *it* after" << QStringList{"\\b bold\\b0  and \\i it\\i0  after \\par"};
        // Bold from the heading and bold from the asterisks nest, giving two \b openers and two
        // \b0 closers.
        QTest::newRow("bold heading") << "### **T**" << QStringList{"\\b \\b T\\b0 \\b0\\par \\par"};
        // A single star with blanks around it, and a "**" with no closing pair, stay as literal
        // characters.
        QTest::newRow("lone star") << "2 * 3 = 6" << QStringList{"2 * 3 = 6 \\par"};
        QTest::newRow("unmatched bold") << "**a** **b" << QStringList{"\\b a\\b0  **b \\par"};
    }

    void linhas()
    {
        QFETCH(QString, entrada);
        QFETCH(QStringList, saida);
        // Only the body lines are compared, so a header change does not touch these rows.
        QCOMPARE(corpo(MarkdownParaRTF(entrada)), saida);
    }

    // What the answer holds is text: it reads back as itself through our
    // reader and through unrtf, with the formatting around it intact.
    void hostil_data()
    {
        QTest::addColumn<QString>("trecho");
        QTest::newRow("braces") << "a } b { c";
        QTest::newRow("backslash words") << "C:\\par\\pard x\\b y";
        QTest::newRow("field") << "{\\field{\\*\\fldinst HYPERLINK \"http://h/x\"}{\\fldrslt clique}}";
        QTest::newRow("object") << "{\\object\\objemb{\\*\\objdata 0102}}";
        QTest::newRow("picture") << "{\\pict\\pngblip 89504e47}";
        QTest::newRow("byte escape") << "\\'00\\'41";
        QTest::newRow("accents and symbols") << "ação € → 𝄞";
        QTest::newRow("closing the document") << "}}}{\\rtf1 novo}";
    }

    void hostil()
    {
        QFETCH(QString, trecho);
        // emphasis pairs within a line, so the fragment has a line of its own
        const QString resposta = QStringLiteral("### Título\r\n**negrito** e *itálico*\r\n") + trecho +
                                 QStringLiteral("\r\n- marcador");
        const QByteArray rtf = MarkdownParaRTF(resposta);
        // Any non-ASCII character in the answer, such as accents or the euro sign, must reach the
        // RTF as an escape and never as a raw byte.
        for (const char c : rtf)
            QVERIFY2(uchar(c) < 0x80, "7-bit RTF");

        QTextDocument doc;
        // Reads the RTF back through the program's own reader. A parse failure stops the row here.
        QVERIFY(Rtf::toDocument(rtf, &doc));
        const QString lido = doc.toPlainText();
        // The emphasis line reads back without its asterisks, with a trailing space before the
        // paragraph break. The fragment then follows with the same trailing space, which proves it
        // came back as literal text.
        QVERIFY2(lido.contains(QStringLiteral("negrito e itálico \n") + trecho + u' '), qPrintable(lido));
        QVERIFY(lido.contains(QStringLiteral("Título")));
        // U+2022 is the bullet that the "- marcador" line turns into.
        QVERIFY(lido.contains(QChar(0x2022)));
        QVERIFY(lido.trimmed().endsWith(QStringLiteral("marcador")));
        // bold and italic where the answer put them, and only there
        QTextCursor c(&doc);
        const int pNeg = lido.indexOf(QStringLiteral("negrito"));
        // charFormat() reports the character just before the cursor, so position + 1 inspects the
        // first letter of the word found.
        c.setPosition(pNeg + 1);
        QVERIFY(c.charFormat().fontWeight() >= QFont::Bold);
        // Lands on the blank after "negrito". It must be neither bold nor italic, which shows that
        // each emphasis closes where its asterisks end.
        c.setPosition(lido.indexOf(QStringLiteral(" e "), pNeg) + 1);
        QVERIFY(c.charFormat().fontWeight() < QFont::Bold);
        QVERIFY(!c.charFormat().fontItalic());
        c.setPosition(lido.indexOf(QStringLiteral("itálico")) + 1);
        QVERIFY(c.charFormat().fontItalic());
        // The fragment's first character must carry no emphasis, even when the fragment holds \b
        // or braces of its own.
        c.setPosition(lido.indexOf(trecho) + 1);
        QVERIFY(!c.charFormat().fontItalic());
        QVERIFY(c.charFormat().fontWeight() < QFont::Bold);

        // The checks against the program's own reader have already run, so only the external
        // cross-check is skipped.
        if (QStandardPaths::findExecutable(QStringLiteral("unrtf")).isEmpty())
            QSKIP("unrtf is not installed");
        const QString externo = textoUnrtf(rtf);
        QVERIFY2(externo.contains(QStringLiteral("marcador")), qPrintable(externo));
        // unrtf writes in its own character set; the ASCII runs of the text
        // must be there as written.
        static const QRegularExpression foraAscii(QStringLiteral("[^\\x21-\\x7e]+"));
        // Splits on every run outside printable ASCII, blanks included. For example, "a } b { c"
        // gives the pieces a, }, b, { and c. Each piece must appear verbatim in unrtf's output.
        const QStringList pedacos = trecho.split(foraAscii, Qt::SkipEmptyParts);
        for (const QString &p : pedacos)
            QVERIFY2(externo.contains(p), qPrintable(p + QStringLiteral(" | ") + externo));
    }

    void editor()
    {
        QTextEdit e;
        // Text made only of blanks, CR, LF and a tab must come through the formatter with its HTML
        // unchanged.
        e.setPlainText(QStringLiteral(" \r\n  \t"));
        const QString antes = e.toHtml();
        FormatarTextoDBRichEdit(&e);
        QCOMPARE(e.toHtml(), antes);

        e.setPlainText(QStringLiteral("**a** {b}"));
        FormatarTextoDBRichEdit(&e);
        // The asterisks are consumed while the braces stay as typed text.
        QCOMPARE(e.toPlainText().trimmed(), QStringLiteral("a {b}"));
        QTextCursor c(e.document());
        // Position 1 reads the format of the "a" that was between the asterisks.
        c.setPosition(1);
        QVERIFY(c.charFormat().fontWeight() >= QFont::Bold);
    }
};

QTEST_MAIN(TestMarkdownRTF)
#include "tst_markdownrtf.moc"
