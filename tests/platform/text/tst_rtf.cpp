// Rich text stored as RTF: reading, writing, the Windows-1252 table, and what
// other programs make of what we write.

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include "Cp1252.h"
#include "Rtf.h"

namespace {
QString dataPath(const QString &name)
{
    // Data files live under the directory named by PRIVANTO_TEST_DATA. With the variable unset,
    // the path starts with "/" and the opens below fail.
    return qEnvironmentVariable("PRIVANTO_TEST_DATA") + QLatin1Char('/') + name;
}

QTextBlock blockAt(const QTextDocument &doc, int n)
{
    QTextBlock b = doc.begin();
    // Walks n blocks from the first. Past the last block it stops at the invalid block that next()
    // returns.
    for (int i = 0; i < n && b.isValid(); ++i)
        b = b.next();
    return b;
}

// The format of the character at a position of the plain text.
QTextCharFormat formatAt(const QTextDocument &doc, const QString &needle, int offset = 0)
{
    const int pos = int(doc.toPlainText().indexOf(needle));
    // A missing needle gives an empty format, so the property checks fail instead of reading some
    // other place. offset counts characters from the start of the needle.
    if (pos < 0)
        return {};
    QTextCursor c(const_cast<QTextDocument *>(&doc));
    c.setPosition(pos + offset + 1); // the format of the character before the cursor
    return c.charFormat();
}

bool isBold(const QTextCharFormat &f)
{
    // Any weight at or above Bold counts, so heavier weights read from other programs' files are
    // also bold.
    return f.fontWeight() >= QFont::Bold;
}

// A document with every feature the texts use.
void buildSample(QTextDocument &doc)
{
    // The default font written into the RTF and expected back as the family of plain text, 10 pt.
    // The blocks built below are, in order: title, justified, right, two bullets, one numbered
    // step, indented.
    QFont base(QStringLiteral("DejaVu Sans"));
    base.setPointSize(10);
    doc.setDefaultFont(base);
    QTextCursor c(&doc);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    c.setBlockFormat(centred);
    QTextCharFormat title;
    title.setFontWeight(QFont::Bold);
    title.setFontPointSize(16);
    c.insertText(QStringLiteral("TERMO DE DESIGNAÇÃO"), title);

    QTextBlockFormat justified;
    justified.setAlignment(Qt::AlignJustify);
    c.insertBlock(justified, QTextCharFormat());
    c.insertText(QStringLiteral("Ação "), QTextCharFormat());
    QTextCharFormat italic;
    italic.setFontItalic(true);
    c.insertText(QStringLiteral("itálica"), italic);
    c.insertText(QStringLiteral(", "), QTextCharFormat());
    QTextCharFormat underline;
    underline.setFontUnderline(true);
    c.insertText(QStringLiteral("sublinhada"), underline);
    c.insertText(QStringLiteral(", "), QTextCharFormat());
    QTextCharFormat red;
    red.setForeground(QColor(0xF2, 0x00, 0x00));
    red.setFontPointSize(14);
    c.insertText(QStringLiteral("vermelha"), red);
    // Characters with no Windows-1252 byte (Ω, → and the emoji), braces and a backslash, all of
    // which the writer has to escape.
    c.insertText(QStringLiteral(" e fora da página: Ω → 😀 {chaves} \\ barra"), QTextCharFormat());

    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    c.insertBlock(right, QTextCharFormat());
    c.insertText(QStringLiteral("à direita\tcom tabulação"));

    c.insertBlock(QTextBlockFormat(), QTextCharFormat());
    QTextListFormat bullets;
    bullets.setStyle(QTextListFormat::ListDisc);
    bullets.setIndent(1);
    // createList turns the current block into the list's first item. The plain insertBlock that
    // follows stays in the same list, giving two bulleted blocks.
    c.createList(bullets);
    c.insertText(QStringLiteral("primeiro item"));
    c.insertBlock();
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    c.insertText(QStringLiteral("segundo item"), bold);

    c.insertBlock(QTextBlockFormat(), QTextCharFormat());
    QTextListFormat numbers;
    numbers.setStyle(QTextListFormat::ListDecimal);
    numbers.setIndent(1);
    // A second list for the decimal step, distinct from the bullet list. The round trip checks
    // this by comparing list pointers.
    c.createList(numbers);
    c.insertText(QStringLiteral("passo um"));

    QTextBlockFormat indented;
    indented.setLeftMargin(48);
    indented.setTextIndent(-24);
    c.insertBlock(indented, QTextCharFormat());
    c.insertText(QStringLiteral("recuado"));
}
} // namespace

class TestRtf : public QObject
{
    Q_OBJECT

private slots:
    void cp1252Table()
    {
        // Every byte from 0 to 255 must map to a character and back to the same byte. No two bytes
        // may therefore share a character.
        for (int b = 0; b < 256; ++b) {
            const char16_t ch = Cp1252::toUnicode(static_cast<unsigned char>(b));
            QCOMPARE(Cp1252::fromUnicode(ch), b);
        }
        QCOMPARE(Cp1252::toUnicode(0x80), char16_t(0x20AC));
        QCOMPARE(Cp1252::toUnicode(0x93), char16_t(0x201C));
        QCOMPARE(Cp1252::toUnicode(0x95), char16_t(0x2022));
        QCOMPARE(Cp1252::toUnicode(0xE7), char16_t(0x00E7));
        QCOMPARE(Cp1252::fromUnicode(0x03A9), -1);
        // Each character missing from the table becomes one '?'. The emoji, two UTF-16 units, also
        // gives a single '?'.
        QCOMPARE(Cp1252::encode(QStringLiteral("ação €Ω😀")), QByteArray("a\xe7\xe3o \x80??"));
        QCOMPARE(Cp1252::decode(QByteArray("a\xe7\xe3o \x93x\x94")), QStringLiteral("ação “x”"));
    }

    // The rule every import reads a text file by.
    void importedText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("linha"); // of the fault, 0 when read
        QTest::addColumn<QString>("falha");
        QTest::newRow("ASCII") << QByteArray("abc\r\n") << QStringLiteral("abc\r\n") << 0 << QString();
        QTest::newRow("UTF-8") << QByteArray("a\xc3\xa7\xc3\xa3o \xe2\x80\x9cx\xe2\x80\x9d")
                               << QStringLiteral("ação “x”") << 0 << QString();
        // A leading UTF-8 mark is dropped from the text.
        QTest::newRow("UTF-8 with its mark") << QByteArray("\xef\xbb\xbf"
                                                           "a\xc3\x81")
                                             << QStringLiteral("aÁ") << 0 << QString();
        QTest::newRow("Windows-1252")
            << QByteArray("a\xe7\xe3o \x93\x80\x94") << QStringLiteral("ação “€”") << 0 << QString();
        // 0xC0 0xAF is an overlong "/": not UTF-8.
        QTest::newRow("overlong UTF-8") << QByteArray("\xc0\xaf") << QStringLiteral("À¯") << 0 << QString();
        // A refused file has empty text. The fault names the line (3 here, counted over CR LF
        // ends) and the byte in hexadecimal.
        QTest::newRow("undefined byte, CR LF lines")
            << QByteArray("um\r\ndois\r\ntr\x90s\r\n") << QString() << 3
            << QStringLiteral("o arquivo não está em UTF-8 e o byte 90 (hexadecimal) não é um caractere do "
                              "Windows-1252");
        QTest::newRow("undefined byte after a CR")
            << QByteArray("\xe7\rdois\x9d") << QString() << 2 << QStringLiteral("o byte 9D");
        QTest::newRow("UTF-8 mark on another code page")
            << QByteArray("\xef\xbb\xbf"
                          "um\nd\xe7is")
            << QString() << 2
            << QStringLiteral("o arquivo começa pela marca do UTF-8, mas não está em UTF-8");
        // The fault quotes the first valid accented character and its line as evidence of UTF-8.
        // It then names the byte that starts the cut character.
        QTest::newRow("UTF-8 cut inside its last character")
            << QByteArray("a\xc3\xa7\xc3\xa3o\r\nfim \xe2\x80") << QString() << 2
            << QStringLiteral("o arquivo está em UTF-8 (\"ç\" na linha 1), mas esta linha tem um caractere "
                              "danificado: o byte E2 (hexadecimal)");
        // "Ã©" written in Windows-1252 is the UTF-8 of "é": with a byte that is
        // no UTF-8 the file is refused rather than guessed
        QTest::newRow("Windows-1252 that happens to hold a UTF-8 character")
            << QByteArray("CAF\xc3\xa9\r\na\xe7\xe3o") << QString() << 2
            << QStringLiteral("o byte E7 (hexadecimal) não forma um caractere UTF-8");
        // a capital accented letter before a closing quote, an ellipsis or a
        // dash is also one UTF-8 character ("É”" is the UTF-8 of "ɔ"): the
        // rest of the file decides
        QTest::newRow("Windows-1252, a capital before a closing quote")
            << QByteArray("AVALIA\xc7\xc3O \x93"
                          "AT\xc9\x94 2027\r\n")
            << QStringLiteral("AVALIAÇÃO “ATÉ” 2027\r\n") << 0 << QString();
        QTest::newRow("Windows-1252 whose only high bytes form UTF-8")
            << QByteArray("\xca\x85 e \xd3\x97 e \xc9\x96") << QStringLiteral("Ê… e Ó— e É–") << 0
            << QString();
        // The same kind of pair, among accents that are UTF-8, is read as UTF-8.
        QTest::newRow("UTF-8 holding such a pair among its accents")
            << QByteArray("a\xc3\xa7\xc3\xa3o \xc9\x94") << QStringLiteral("ação ɔ") << 0 << QString();
        QTest::newRow("Windows-1252, many pairs and few other accents")
            << QByteArray("\x93\xc9\x94 \x93\xca\x85 \x93\xd3\x97 \xc9\x94")
            << QStringLiteral("“É” “Ê… “Ó— É”") << 0 << QString();
        // "Ã" before a closing quote after an opening one, an ellipsis or a
        // dash reads as Windows-1252, not as damaged UTF-8 ("Ã”" is "Ô")
        QTest::newRow("Windows-1252, “IRMÃ” among other accents")
            << QByteArray("Treinar a equipe (\x93IRM\xc3\x94 do programa)")
            << QStringLiteral("Treinar a equipe (“IRMÃ” do programa)") << 0 << QString();
        QTest::newRow("Windows-1252, AMANHÃ… – 2027")
            << QByteArray("PLANO DE AMANH\xc3\x85 \x96 2027") << QStringLiteral("PLANO DE AMANHÃ… – 2027")
            << 0 << QString();
        // a letter of another alphabet whose bytes read as a capital and a
        // symbol no Portuguese text puts after it
        QTest::newRow("UTF-8 Persian") << QByteArray("\xda\xa9") << QStringLiteral("ک") << 0 << QString();
        QTest::newRow("UTF-8 pinyin")
            << QByteArray("m\xc7\x8e du\xc7\x92") << QStringLiteral("mǎ duǒ") << 0 << QString();
        QTest::newRow("UTF-8 Cyrillic, a closing quote without an opening one")
            << QByteArray("\xd3\x92") << QStringLiteral("Ӓ") << 0 << QString();
        QTest::newRow("UTF-8, many characters and one damaged")
            << QByteArray("a\xc3\xa7\xc3\xa3o\r\n\xc3\x89\xe2\x80\x9d e\r\n\xe7 fim \xf0\x9f\x98\x80")
            << QString() << 3
            << QStringLiteral("o arquivo está em UTF-8 (\"ç\" na linha 1), mas esta linha tem um caractere "
                              "danificado: o byte E7 (hexadecimal)");
    }
    void importedText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, texto);
        QFETCH(int, linha);
        QFETCH(QString, falha);
        // decodeImported returns text, line, fault and charset together. On success line is 0 and
        // ok() holds; on refusal the text is empty.
        const Cp1252::ImportedText r = Cp1252::decodeImported(bytes);
        QCOMPARE(r.line, linha);
        // Only part of the fault is compared, so a row can check just the part that matters, often
        // only the byte.
        QVERIFY2(falha.isEmpty() ? r.ok() : r.fault.contains(falha), qPrintable(r.fault));
        QCOMPARE(r.text, texto);
    }

    // Text files as they come from outside (tests/platform/text/data/importados,
    // which the importers' tests read too): each read in the code page it was
    // written in, or refused naming the line of the fault, never read in another.
    void importedFiles_data()
    {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QString>("texto"); // empty when refused
        QTest::addColumn<QByteArray>("charset");
        QTest::addColumn<int>("linha");
        QTest::addColumn<QString>("falha");
        // Every file but the Windows-1252 one holds the emoji, which that code page cannot encode.
        const QString texto = QStringLiteral("Relatório de ação\r\nÁrea: Compras 😀\r\nFim\r\n");
        QTest::newRow("Windows-1252")
            << "cp1252.txt" << QStringLiteral("Relatório de ação\r\nÁrea: Compras\r\nFim\r\n")
            << QByteArray("windows-1252") << 0 << QString();
        QTest::newRow("UTF-8") << "utf8.txt" << texto << QByteArray("utf-8") << 0 << QString();
        QTest::newRow("UTF-8 with its mark")
            << "utf8_marca.txt" << texto << QByteArray("utf-8") << 0 << QString();
        QTest::newRow("UTF-16LE with its mark")
            << "utf16le_marca.txt" << texto << QByteArray("utf-16le") << 0 << QString();
        QTest::newRow("UTF-16BE with its mark")
            << "utf16be_marca.txt" << texto << QByteArray("utf-16be") << 0 << QString();
        // UTF-16 without a mark is still recognised, with the right byte order named in charset.
        QTest::newRow("UTF-16LE without a mark")
            << "utf16le.txt" << texto << QByteArray("utf-16le") << 0 << QString();
        QTest::newRow("UTF-16BE without a mark")
            << "utf16be.txt" << texto << QByteArray("utf-16be") << 0 << QString();
        // "ç" of line 3 lost a byte; line 2's "Á" (C3 81) holds a byte Windows-1252 leaves undefined
        QTest::newRow("UTF-8, a letter missing a byte")
            << "utf8_letra_partida.txt" << QString() << QByteArray() << 3
            << QStringLiteral("o arquivo está em UTF-8 (\"ó\" na linha 1), mas esta linha tem um caractere "
                              "danificado: o byte C3 (hexadecimal) não forma um caractere UTF-8");
        QTest::newRow("UTF-8, a letter missing its first byte, nothing undefined in Windows-1252")
            << "utf8_letra_partida_sem_indefinido.txt" << QString() << QByteArray() << 3
            << QStringLiteral("o byte A7 (hexadecimal) não forma um caractere UTF-8");
        // The line number counts up to the end of the file, where the incomplete character sits.
        QTest::newRow("UTF-16 a byte short")
            << "utf16_byte_a_menos.txt" << QString() << QByteArray() << 4
            << QStringLiteral("o arquivo está em UTF-16, mas termina no meio de um caractere");
        QTest::newRow("UTF-16 with half an emoji")
            << "utf16_meio_emoji.txt" << QString() << QByteArray() << 2
            << QStringLiteral("o arquivo está em UTF-16, mas esta linha tem um caractere danificado");
        QTest::newRow("zero bytes on both sides")
            << "binario.txt" << QString() << QByteArray() << 1
            << QStringLiteral("o arquivo tem um caractere nulo (byte 00): não é um arquivo de texto");
    }
    void importedFiles()
    {
        QFETCH(QString, arquivo);
        QFETCH(QString, texto);
        QFETCH(QByteArray, charset);
        QFETCH(int, linha);
        QFETCH(QString, falha);
        // Files are read raw and decoded by the same function as the byte rows. charset names the
        // encoding chosen and stays empty when the file is refused.
        QFile f(dataPath(QStringLiteral("importados/") + arquivo));
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
        const Cp1252::ImportedText r = Cp1252::decodeImported(f.readAll());
        QVERIFY2(falha.isEmpty() ? r.ok() : r.fault.contains(falha), qPrintable(r.fault));
        QCOMPARE(r.line, linha);
        QCOMPARE(r.text, texto);
        QCOMPARE(r.charset, charset);
    }

    void roundTripKeepsTextAndFormats()
    {
        QTextDocument original;
        buildSample(original);
        const QByteArray rtf = Rtf::fromDocument(&original);

        // what we store is 7-bit: Windows-1252 as \'hh, the rest as \uN with a fallback
        for (char c : rtf)
            QVERIFY2(static_cast<unsigned char>(c) < 0x80, rtf.constData());
        QVERIFY(rtf.contains("DESIGNA\\'c7\\'c3O"));
        QVERIFY(rtf.contains("\\u937?"));
        QVERIFY(rtf.contains("\\u-10179?\\u-8704?")); // 😀 as its two UTF-16 units

        QTextDocument doc;
        QVERIFY(Rtf::toDocument(rtf, &doc));
        QCOMPARE(doc.toPlainText(), original.toPlainText());
        // The same block count shows list items and the indented paragraph stayed separate blocks.
        QCOMPARE(doc.blockCount(), original.blockCount());

        // Alignment is masked to its horizontal bits, so vertical flags the reader may add do not
        // affect the comparison.
        QCOMPARE(blockAt(doc, 0).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(blockAt(doc, 1).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
        QCOMPARE(blockAt(doc, 2).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

        const QTextCharFormat title = formatAt(doc, QStringLiteral("TERMO"));
        QVERIFY(isBold(title));
        QCOMPARE(title.fontPointSize(), 16.0);
        QVERIFY(formatAt(doc, QStringLiteral("itálica")).fontItalic());
        QVERIFY(!formatAt(doc, QStringLiteral("itálica")).fontUnderline());
        QVERIFY(formatAt(doc, QStringLiteral("sublinhada")).fontUnderline());
        const QTextCharFormat red = formatAt(doc, QStringLiteral("vermelha"));
        QCOMPARE(red.foreground().color(), QColor(0xF2, 0x00, 0x00));
        QCOMPARE(red.fontPointSize(), 14.0);
        const QTextCharFormat plain = formatAt(doc, QStringLiteral("Ação"));
        QVERIFY(!isBold(plain) && !plain.fontItalic());
        QCOMPARE(plain.fontPointSize(), 10.0);
        QCOMPARE(plain.fontFamilies().toStringList().value(0), QStringLiteral("DejaVu Sans"));

        const QTextBlock first = blockAt(doc, 3);
        const QTextBlock second = blockAt(doc, 4);
        const QTextBlock step = blockAt(doc, 5);
        // Both bullet items share one QTextList, and the numbered step has its own.
        QVERIFY(first.textList() && first.textList() == second.textList());
        QCOMPARE(first.textList()->format().style(), QTextListFormat::ListDisc);
        QCOMPARE(first.textList()->format().indent(), 1);
        QVERIFY(isBold(formatAt(doc, QStringLiteral("segundo"))));
        QVERIFY(step.textList() && step.textList() != first.textList());
        QCOMPARE(step.textList()->format().style(), QTextListFormat::ListDecimal);

        const QTextBlock indented = blockAt(doc, 6);
        QVERIFY(!indented.textList());
        QCOMPARE(indented.blockFormat().leftMargin(), 48.0);
        QCOMPARE(indented.blockFormat().textIndent(), -24.0);

        // writing what we read gives the same bytes
        doc.setDefaultFont(original.defaultFont());
        QCOMPARE(Rtf::fromDocument(&doc), rtf);
    }

    void readsWordProcessorFile()
    {
        QFile f(dataPath(QStringLiteral("processador.rtf")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QTextDocument doc;
        // A file saved by a word processor, with its own fonts, a list and escaped characters.
        QVERIFY(Rtf::toDocument(f.readAll(), &doc));
        // The text ends in "Fim{}\": the file's escaped braces and backslash read back as literal
        // characters.
        QCOMPARE(
            doc.toPlainText(),
            QStringLiteral("TERMO DE DESIGNAÇÃO\n"
                           "A organização, denominada “Controladora”, nomeia o Encarregado pelo tratamento.\n"
                           "primeira tarefa;\n"
                           "segunda tarefa;\n"
                           "Fim{}\\"));
        const QTextCharFormat title = formatAt(doc, QStringLiteral("TERMO"));
        QVERIFY(isBold(title));
        QCOMPARE(title.fontPointSize(), 14.0);
        QCOMPARE(title.fontFamilies().toStringList().value(0), QStringLiteral("Calibri"));
        QCOMPARE(blockAt(doc, 0).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(blockAt(doc, 1).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
        QVERIFY(!isBold(formatAt(doc, QStringLiteral("organização"))));
        QCOMPARE(formatAt(doc, QStringLiteral("organização")).fontPointSize(), 11.0);
        const QTextCharFormat enc = formatAt(doc, QStringLiteral("Encarregado"));
        QVERIFY(enc.fontItalic());
        QCOMPARE(enc.foreground().color(), QColor(255, 0, 0));
        QVERIFY(!formatAt(doc, QStringLiteral("pelo")).fontItalic());
        QVERIFY(!formatAt(doc, QStringLiteral("pelo")).hasProperty(QTextFormat::ForegroundBrush));
        // both bullet paragraphs form one list; the second keeps the first's list properties
        QVERIFY(blockAt(doc, 2).textList());
        QCOMPARE(blockAt(doc, 2).textList(), blockAt(doc, 3).textList());
        QCOMPARE(blockAt(doc, 2).textList()->format().style(), QTextListFormat::ListDisc);
        // Offsets count from the needle's start. In "segunda tarefa", offset 7 is the space and 8
        // the 't', so the underline starts exactly at "tarefa". Offset 14 of "segunda tarefa;" is
        // the ';', which is not underlined.
        QVERIFY(!formatAt(doc, QStringLiteral("primeira tarefa"), 9).fontUnderline());
        QVERIFY(!formatAt(doc, QStringLiteral("segunda tarefa"), 7).fontUnderline());
        QVERIFY(formatAt(doc, QStringLiteral("segunda tarefa"), 8).fontUnderline());
        QVERIFY(!formatAt(doc, QStringLiteral("segunda tarefa;"), 14).fontUnderline());
        QVERIFY(!blockAt(doc, 4).textList());
        // After the list, the font and size change to those of the last paragraph.
        QCOMPARE(formatAt(doc, QStringLiteral("Fim")).fontFamilies().toStringList().value(0),
                 QStringLiteral("Times New Roman"));
        QCOMPARE(formatAt(doc, QStringLiteral("Fim")).fontPointSize(), 12.0);
    }

    void readsSnippets_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        // Hex escapes are read in either case (\'e7 and \'E3) and as Windows-1252.
        QTest::newRow("hex bytes") << QByteArray("{\\rtf1 a\\'e7\\'E3o \\'80\\'93x\\'94}")
                                   << QStringLiteral("ação €“x”");
        QTest::newRow("unicode with fallback")
            << QByteArray("{\\rtf1 \\u937?\\u8594\\'3f!}") << QStringLiteral("Ω→!");
        QTest::newRow("uc0 and uc2") << QByteArray("{\\rtf1\\uc0 \\u937 x{\\uc2\\u937 ab}c}")
                                     << QStringLiteral("ΩxΩc");
        QTest::newRow("negative unicode, surrogates")
            << QByteArray("{\\rtf1 \\u-10179?\\u-8704?}") << QStringLiteral("😀");
        // A high surrogate not followed by a low one becomes U+FFFD.
        QTest::newRow("lonely surrogate")
            << QByteArray("{\\rtf1 a\\u-10179?b}") << QStringLiteral("a\uFFFDb");
        // Groups marked \* and known non-text destinations (stylesheet, info, header, pict) are
        // skipped with everything nested in them.
        QTest::newRow("ignorable and known destinations")
            << QByteArray("{\\rtf1{\\*\\unknown stuff{nested}}{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}}"
                          "{\\header cabe}{\\pict\\pngblip 89504e47}ok}")
            << QStringLiteral("ok");
        // Unknown control words, with or without numbers, and control symbols produce no text. The
        // space after a word only ends it.
        QTest::newRow("unknown words and symbols")
            << QByteArray("{\\rtf1\\frobnicate12 a\\|b\\:c\\zzz-5 d}") << QStringLiteral("abcd");
        // \bin3 takes the three bytes after its space ("}{}") as data, so their braces close
        // nothing. 'b' still belongs to the skipped group, and only 'c' follows 'a'.
        QTest::newRow("binary data") << QByteArray("{\\rtf1 a{\\*\\blob\\bin3 }{}b}c}")
                                     << QStringLiteral("ac");
        QTest::newRow("escaped braces, line, tab")
            << QByteArray("{\\rtf1 \\{x\\}\\\\\\line y\\tab z}") << QStringLiteral("{x}\\\ny\tz");
        QTest::newRow("special words") << QByteArray("{\\rtf1 \\ldblquote a\\rdblquote \\emdash\\~b\\bullet}")
                                       << QStringLiteral("“a”—\u00A0b•");
        // A field contributes only its \fldrslt text, not its instruction.
        QTest::newRow("field shows its result")
            << QByteArray("{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt site}}}")
            << QStringLiteral("site");
        // Text after the outer group closes is ignored.
        QTest::newRow("text after the document ends") << QByteArray("{\\rtf1 a}b}") << QStringLiteral("a");
        // Groups still open at the end are closed implicitly and their text is kept.
        QTest::newRow("unclosed groups") << QByteArray("{\\rtf1 a{\\b b{\\i c") << QStringLiteral("abc");
        QTest::newRow("extra closing braces") << QByteArray("{\\rtf1 a}}}}") << QStringLiteral("a");
        // Raw bytes above 0x7F are read as Windows-1252.
        QTest::newRow("raw bytes are 1252") << QByteArray("{\\rtf1 a\xe7\xe3o}") << QStringLiteral("ação");
        QTest::newRow("backslash newline is a paragraph")
            << QByteArray("{\\rtf1 a\\\nb}") << QStringLiteral("a\nb");
        // Parameters too large for an int must not stop the reader or lose the text.
        QTest::newRow("huge numbers")
            << QByteArray("{\\rtf1\\fs99999999999999\\li-99999999999 x\\tx999999999999}")
            << QStringLiteral("x");
        // A backslash at the very end is dropped.
        QTest::newRow("trailing backslash") << QByteArray("{\\rtf1 x\\") << QStringLiteral("x");
    }

    void readsSnippets()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        QTextDocument doc;
        QVERIFY(Rtf::toDocument(rtf, &doc));
        // toRawText keeps U+00A0 and the line and paragraph separators, which are mapped to '\n'
        // here for the comparison.
        QString plain = doc.toRawText(); // keeps no-break spaces
        plain.replace(QChar::LineSeparator, QLatin1Char('\n'));
        plain.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        QCOMPARE(plain, text);
    }

    // The list forms other programs write.
    void readsListForms_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<int>("style");
        // The \listtable and \ls form with \listtext prefixes; levelnfc 23 is the bullet style.
        // The prefix's bullet and tab must not appear in the text.
        QTest::newRow("listtext and ls")
            << QByteArray(
                   "{\\rtf1{\\*\\listtable{\\list{\\listlevel\\levelnfc23{\\leveltext\\'01\\u-3913 ?;}}"
                   "\\listid1}}{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}}"
                   "\\pard{\\listtext\\pard\\plain\\f3 \\'b7\\tab}\\ls1\\ilvl0 um\\par"
                   "{\\listtext\\pard\\plain\\f3 \\'b7\\tab}\\ls1\\ilvl0 dois\\par}")
            << int(QTextListFormat::ListDisc);
        // The older \pn form. Its "1." and "2." prefixes must not appear, and \pndec gives decimal
        // numbering.
        QTest::newRow("numbered pn")
            << QByteArray(
                   "{\\rtf1\\pard{\\pntext\\f0 1.\\tab}{\\*\\pn\\pnlvlbody\\pnf0\\pnindent0\\pnstart1\\pndec"
                   "{\\pntxta.}}\\fi-360\\li720 um\\par{\\pntext\\f0 2.\\tab}dois\\par}")
            << int(QTextListFormat::ListDecimal);
        // No list markup at all: a typed bullet (\bullet or \'95) and a tab at the start of a
        // paragraph become a list item, and the marker is removed.
        QTest::newRow("bullet and tab typed")
            << QByteArray("{\\rtf1\\pard\\bullet\\tab um\\par\\'95\\tab dois\\par}")
            << int(QTextListFormat::ListDisc);
    }

    void readsListForms()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(int, style);
        QTextDocument doc;
        QVERIFY(Rtf::toDocument(rtf, &doc));
        QCOMPARE(doc.toPlainText(), QStringLiteral("um\ndois"));
        QVERIFY(doc.begin().textList());
        QCOMPARE(doc.begin().textList(), doc.begin().next().textList());
        QCOMPARE(int(doc.begin().textList()->format().style()), style);
    }

    void acceptsPlainStoredText_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("text");
        // Stored bytes that are not RTF are read as UTF-8 or Windows-1252. Both CR LF and a lone
        // CR become a paragraph break.
        QTest::newRow("utf-8") << QByteArray("A \xc3\xa7\xc3\xa3o\r\nlinha")
                               << QStringLiteral("A ção\nlinha");
        QTest::newRow("windows-1252") << QByteArray("A \xe7\xe3o\rlinha") << QStringLiteral("A ção\nlinha");
        // Blanks before "{\rtf1" are skipped, and the rest still counts as RTF.
        QTest::newRow("rtf after blanks") << QByteArray("\r\n {\\rtf1 x}") << QStringLiteral("x");
    }

    void acceptsPlainStoredText()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, text);
        QTextDocument doc;
        Rtf::setContent(&doc, stored);
        QCOMPARE(doc.toPlainText(), text);
        QCOMPARE(Rtf::toPlainText(stored), text);
        // fromPlainText followed by toPlainText gives back the same text.
        QCOMPARE(Rtf::toPlainText(Rtf::fromPlainText(text)), text);
    }

    // Random and mangled input: the reader keeps going and never crashes.
    void survivesGarbage()
    {
        // A fixed seed, so every run mutates the input the same way and a failure repeats.
        QRandomGenerator rng(20240601);
        QTextDocument sample;
        buildSample(sample);
        const QByteArray valid = Rtf::fromDocument(&sample);
        // RTF syntax characters, escape parts, high bytes and an embedded zero byte. sizeof - 1
        // leaves out only the terminating zero, so the \x00 can still be drawn.
        static const char alphabet[] = "{}\\'*abcdefghijklmnopqrstuvwxyz0123456789- ;\r\n\x80\xff\x00u?";
        for (int round = 0; round < 400; ++round) {
            QByteArray data;
            // Even rounds put random characters after an RTF header. Odd rounds make 1 to 20
            // overwrites, deletions of up to 39 bytes, or insertions in a valid document.
            if (round % 2 == 0) {
                data = "{\\rtf1";
                const int n = int(rng.bounded(2000));
                for (int i = 0; i < n; ++i)
                    data += alphabet[rng.bounded(int(sizeof(alphabet) - 1))];
            } else {
                data = valid;
                const int edits = 1 + int(rng.bounded(20));
                for (int i = 0; i < edits; ++i) {
                    const int at = int(rng.bounded(int(data.size())));
                    switch (rng.bounded(3)) {
                    case 0:
                        data[at] = char(rng.bounded(256));
                        break;
                    case 1:
                        data.remove(at, int(rng.bounded(40)));
                        break;
                    default:
                        data.insert(at, alphabet[rng.bounded(int(sizeof(alphabet) - 1))]);
                        break;
                    }
                }
            }
            QTextDocument doc;
            // Results are unchecked: both calls only have to return, and the output of one must be
            // writable again.
            Rtf::toDocument(data, &doc);
            Rtf::fromDocument(&doc); // and what came out can be written again
        }
        // deep nesting
        QByteArray deep = "{\\rtf1 ";
        // 100,000 groups left open must still be read, giving "x".
        deep += QByteArray(100000, '{');
        deep += "x";
        QTextDocument doc;
        QVERIFY(Rtf::toDocument(deep, &doc));
        QCOMPARE(doc.toPlainText(), QStringLiteral("x"));
    }

    // An independent reader sees our bold, italics and bullets.
    void otherReaderSeesFormats()
    {
        const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
        // Fails rather than skips when unrtf is not installed.
        if (unrtf.isEmpty())
            QFAIL("unrtf is needed for this test (Debian package unrtf)");
        QTextDocument doc;
        buildSample(doc);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("termo.rtf"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(Rtf::fromDocument(&doc));
        f.close();
        QProcess p;
        p.start(unrtf, {QStringLiteral("--html"), path});
        // Waits up to 30 seconds for unrtf to finish, then requires exit code 0 before its HTML
        // output is searched.
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        const QString html = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(html.contains(QStringLiteral("<b>TERMO DE DESIGNA&Ccedil;&Atilde;O</b>")), qPrintable(html));
        QVERIFY2(html.contains(QStringLiteral("<i>it&aacute;lica</i>")), qPrintable(html));
        QVERIFY2(html.contains(QStringLiteral("<u>sublinhada</u>")), qPrintable(html));
        QVERIFY2(html.contains(QStringLiteral("<b>segundo item</b>")), qPrintable(html));
        QCOMPARE(html.count(QStringLiteral("&bull;")), 2);
        QVERIFY2(html.contains(QStringLiteral("&Omega;")), qPrintable(html));
    }
};

QTEST_MAIN(TestRtf)
#include "tst_rtf.moc"
