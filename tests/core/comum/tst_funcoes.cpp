/*
 * Qt Test cases for the shared helpers in uFuncoes and for the audit texts. The helpers covered
 * are session clearing and the administrator check, padding and trimming, CPF/CNPJ and e-mail
 * validation, the character scrambler, MD5 digests, the URL opener, the browser-emulation setting
 * and switching form controls. Most cases are data-driven: a _data slot fills named columns, and
 * the matching slot fetches one row at a time and compares the helper's result. Dialogs raised by
 * the helpers are collected by a ScriptedResponder for comparison, and the URL opener is replaced
 * through SetUrlOpener with a lambda that records each address it gets. initTestCase must run
 * first, because the file and URL cases build on the canonical temporary folder it resolves.
 */
#include "Dialogs.h"
#include "Sessao.h"
#include "uFuncoes.h"
#include "uLogAcoes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include <stdexcept>

#include <sys/stat.h>
#include <sys/types.h>

// Each private slot is one test case, and a slot named X_data fills the table that slot X reads
// row by row with QFETCH. The two members are a temporary folder and its resolved path, shared by
// the file and URL cases.
class tst_Funcoes : public QObject
{
    Q_OBJECT

private slots:
    // Nobody logged in: no level, and the global administrator's check says no.
    void sessionFailsClosed()
    {
        // Level 0 is set first, so the check after clearing shows that LimparValoresSessao moves
        // the level off 0 instead of leaving it there.
        Sessao::definirNivel(0);
        // Any nonzero user id works here; clearing has to bring it back to 0.
        nID_Usuario = 7;
        LimparValoresSessao();
        QCOMPARE(nID_Usuario, 0);
        QVERIFY(Sessao::nivel() != 0);
        // Created before the check so the warning the check raises is collected in r and can be
        // compared.
        ScriptedResponder r;
        QVERIFY(!AcessoAdministradorGlobal());
        // Exactly one warning is expected, with this literal text; the carriage return is part of
        // the message.
        QCOMPARE(r.texts(DialogKind::Warning),
                 QStringList{QStringLiteral("ATENÇÃO! \rAcesso permitido somente ao ADMINISTRADOR GLOBAL")});
    }

    // Runs once before every case: it sets test paths, the organization name and the canonical
    // temporary folder.
    void initTestCase();
    // Runs once after every case and drops the settings group that setIEEmulation writes.
    void cleanupTestCase();

    void strZero_data();
    void strZero();
    void lPad_data();
    void lPad();
    void trims_data();
    void trims();
    void abreviarNome_data();
    void abreviarNome();

    void checkDigits_data();
    void checkDigits();
    void validEmail_data();
    void validEmail();

    // Checks the scrambler's character table as a whole rather than through a data table.
    void criptografarAlphabets();
    void criptografar_data();
    void criptografar();

    void md5Texto_data();
    void md5Texto();
    void md5Arquivo();
    // Kept apart from md5Arquivo because it is skipped when the process can read a file that has
    // no permissions.
    void md5ArquivoUnreadable();

    void openMyUrl_data();
    void openMyUrl();

    void setIEEmulation_data();
    void setIEEmulation();

    // Builds a form in code and checks which controls the disable and enable helpers switch.
    void editComponents();

    void logTexts();

private:
    // Removed with its contents when the test object is destroyed, so files made by the cases do
    // not outlive the run.
    QTemporaryDir m_tmp;
    // Symbolic links in the temporary path are resolved, so expected paths built from it match
    // paths the code under test resolves itself, as with link-doc in openMyUrl.
    QString m_tmpPath; // canonical
};

void tst_Funcoes::initTestCase()
{
    // QStandardPaths then points its writable locations at test folders, keeping files written
    // through it apart from the user's own.
    QStandardPaths::setTestModeEnabled(true);
    // A default-constructed QSettings, as read in setIEEmulation, stores under the organization
    // and application names, so the organization is named before any case runs.
    QCoreApplication::setOrganizationName(QStringLiteral("PRIVANTO-testes"));
    // If the temporary folder could not be created, the run fails here, before any case depends on
    // it.
    QVERIFY(m_tmp.isValid());
    m_tmpPath = QFileInfo(m_tmp.path()).canonicalFilePath();
}

void tst_Funcoes::cleanupTestCase()
{
    // Removing the group written by SetIEEmulation lets repeated runs start with no stored value.
    QSettings().remove(QStringLiteral("FeatureControl"));
}

// ---- text ------------------------------------------------------------------

void tst_Funcoes::strZero_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");

    // StrZero pads on the left with zeros up to width: "7" with width 4 needs three zeros, giving
    // "0007".
    QTest::newRow("padded") << "7" << 4 << "0007";
    // A text longer than width comes back whole.
    QTest::newRow("longer is never cut") << "12345" << 3 << "12345";
    QTest::newRow("exact width") << "1234" << 4 << "1234";
    // An empty text is all padding, so width 3 gives three zeros.
    QTest::newRow("empty") << "" << 3 << "000";
    QTest::newRow("zero width") << "5" << 0 << "5";
}

void tst_Funcoes::strZero()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, expected);
    QCOMPARE(StrZero(text, width), expected);
    // The numeric overload is checked only on rows whose text parses as a whole number. The empty
    // row fails to parse and is skipped, while "7" is also checked as 7 and must give "0007".
    bool isNumber = false;
    const qint64 n = text.toLongLong(&isNumber);
    if (isNumber)
        QCOMPARE(StrZero(n, width), expected);
}

void tst_Funcoes::lPad_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("pad");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");

    // The rows expect LPad to add the pad character after the text, so "ab" taken to width 5 gets
    // three stars.
    QTest::newRow("pads on the right") << "ab" << QChar(u'*') << 5 << "ab***";
    QTest::newRow("longer is never cut") << "abc" << QChar(u'*') << 2 << "abc";
    // With an empty text the result is width copies of the pad character.
    QTest::newRow("empty") << "" << QChar(u'0') << 3 << "000";
}

void tst_Funcoes::lPad()
{
    QFETCH(QString, text);
    QFETCH(QChar, pad);
    QFETCH(int, width);
    QFETCH(QString, expected);
    QCOMPARE(LPad(text, pad, width), expected);
}

void tst_Funcoes::trims_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("rtrim");
    QTest::addColumn<QString>("alltrim");

    // RTrim drops only trailing blanks, while AllTrim drops every blank, inner ones too.
    QTest::newRow("blanks both ends") << "  a b  "
                                      << "  a b"
                                      << "ab";
    QTest::newRow("digits with blanks") << "12 345 678"
                                        << "12 345 678"
                                        << "12345678";
    // Tabs are not blanks to either helper. RTrim removes the final blank and stops at the tab
    // before it, and AllTrim keeps both tabs while removing the blanks around them.
    QTest::newRow("tab stays") << " a\tb \t "
                               << " a\tb \t"
                               << "a\tb\t";
    // A text of blanks only becomes empty under both helpers.
    QTest::newRow("only blanks") << "   "
                                 << ""
                                 << "";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

void tst_Funcoes::trims()
{
    QFETCH(QString, text);
    QFETCH(QString, rtrim);
    QFETCH(QString, alltrim);
    QCOMPARE(RTrim(text), rtrim);
    QCOMPARE(AllTrim(text), alltrim);
}

void tst_Funcoes::abreviarNome_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // AbreviarNome keeps the first character of each word, upper-cased: sistema, de and gestao
    // give SDG.
    QTest::newRow("words") << "sistema de gestao"
                           << "SDG";
    QTest::newRow("capitals") << "ANA MARIA SOUZA"
                              << "AMS";
    // A doubled blank puts a blank into the result, and the word after it adds nothing, as this
    // row expects.
    QTest::newRow("two blanks take the blank") << "ana  maria"
                                               << "A ";
    // Tabs, blanks and the line break around the name are removed before the initials are taken.
    QTest::newRow("outer white space") << "\t  jose da silva \r\n"
                                       << "JDS";
    // Accented initials come back unchanged even in lower case, while plain ASCII initials are
    // upper-cased.
    QTest::newRow("accented initial keeps its case") << QStringLiteral("élcio Ávila") << QStringLiteral("éÁ");
    QTest::newRow("empty") << ""
                           << "";
}

void tst_Funcoes::abreviarNome()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(AbreviarNome(text), expected);
}

// ---- check digits and syntax -----------------------------------------------

void tst_Funcoes::checkDigits_data()
{
    // isCnpj chooses between cnpj() and cpf() for the row, and expected is that helper's answer.
    QTest::addColumn<bool>("isCnpj");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cleanFirst"); // pass through SomenteDigitos
    QTest::addColumn<bool>("expected");

    // Under the standard CPF rule, 111444777 weighted from 10 down to 2 sums to 162. 162 mod 11 is
    // 8, and 11 minus 8 gives the first check digit 3. Those ten digits weighted from 11 down to 2
    // sum to 224; 224 mod 11 is 4, and 11 minus 4 gives 7, hence the ending 35.
    QTest::newRow("cpf 1") << false << "11144477735" << false << true;
    QTest::newRow("cpf 2") << false << "52998224725" << false << true;
    QTest::newRow("cpf last digit changed") << false << "11144477736" << false << false;
    QTest::newRow("cpf first check digit changed") << false << "52998224715" << false << false;
    // Dots and the dash make a CPF fail unless SomenteDigitos removes them first, yet blanks
    // between the digits are accepted as they are.
    QTest::newRow("cpf formatted") << false << "111.444.777-35" << false << false;
    QTest::newRow("cpf formatted, cleaned") << false << "111.444.777-35" << true << true;
    QTest::newRow("cpf blanks between digits") << false << "111 444 777 35" << false << true;
    // Ten digits are expected to pass, read as if a leading zero made them eleven.
    QTest::newRow("cpf short, zero-padded") << false << "1234567890" << false << true;
    QTest::newRow("cpf zero") << false << "0" << false << false;
    QTest::newRow("cpf empty") << false << "" << false << false;
    QTest::newRow("cpf letters") << false << "1114447773a" << false << false;
    QTest::newRow("cpf repeated digit") << false << "11111111111" << false << true;
    // Anything after the eleventh character is expected to be ignored, so the trailing letter does
    // not matter.
    QTest::newRow("cpf only first eleven examined") << false << "11144477735x" << false << true;
    // Under the standard CNPJ rule, 112223330001 weighted 5 to 2 and then 9 to 2 sums to 102. 102
    // mod 11 is 3, and 11 minus 3 gives 8. The thirteen digits weighted 6 to 2 and then 9 to 2 sum
    // to 120; 120 mod 11 is 10, and 11 minus 10 gives 1, hence 81.
    QTest::newRow("cnpj") << true << "11222333000181" << false << true;
    QTest::newRow("cnpj last digit changed") << true << "11222333000182" << false << false;
    QTest::newRow("cnpj formatted") << true << "11.222.333/0001-81" << false << false;
    QTest::newRow("cnpj formatted, cleaned") << true << "11.222.333/0001-81" << true << true;
    QTest::newRow("cnpj blanks between digits") << true << "11 222 333 0001 81" << false << true;
    QTest::newRow("cnpj zero") << true << "0" << false << false;
    // A valid eleven-digit CPF is not accepted as a CNPJ.
    QTest::newRow("cnpj valid cpf is not a cnpj") << true << "11144477735" << false << false;
}

void tst_Funcoes::checkDigits()
{
    QFETCH(bool, isCnpj);
    QFETCH(QString, text);
    QFETCH(bool, cleanFirst);
    QFETCH(bool, expected);
    // Cleaned rows pass through SomenteDigitos, which turns 111.444.777-35 into 11144477735 before
    // the check.
    const QString input = cleanFirst ? SomenteDigitos(text) : text;
    QCOMPARE(isCnpj ? cnpj(input) : cpf(input), expected);
}

void tst_Funcoes::validEmail_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");

    // The rows expect a domain of at least two labels, each starting with a letter. Hyphens are
    // allowed inside a label but not at its end, and no label may be empty.
    QTest::newRow("dotted local, three labels") << "joao.silva@empresa.com.br" << true;
    QTest::newRow("one-label domain") << "joao.silva@empresa" << false;
    QTest::newRow("shortest") << "a@b.c" << true;
    QTest::newRow("hyphens inside label") << "a@b--c.d1" << true;
    QTest::newRow("label begins with digit") << "joao@1empresa.com" << false;
    QTest::newRow("second label begins with digit") << "joao@empresa.1com" << false;
    QTest::newRow("two dots in local part") << "joao..silva@empresa.com" << false;
    QTest::newRow("two dots in domain") << "joao@empresa..com" << false;
    QTest::newRow("leading dot") << ".joao@empresa.com" << false;
    QTest::newRow("label ends in hyphen") << "joao@empresa-.com" << false;
    QTest::newRow("final dot") << "joao@empresa.com." << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("no at sign") << "joao.empresa.com" << false;
    // A quoted local part may hold blanks and a backslash-escaped quote, while a blank outside
    // quotes is refused.
    QTest::newRow("quoted local part with blanks") << "\"joao da silva\"@empresa.com.br" << true;
    QTest::newRow("escaped quote in quoted part") << "\"jo\\\"ao\"@empresa.com" << true;
    QTest::newRow("blank outside quotes") << "joao silva@empresa.com" << false;
    // Latin-1 letters pass in the local part but characters above U+00FF do not, and the domain
    // takes no accented letters at all.
    QTest::newRow("Latin-1 letter in local part") << QStringLiteral("joão@empresa.com") << true;
    QTest::newRow("character above 255") << QStringLiteral("jo\u4e2d@empresa.com") << false;
    QTest::newRow("accent in domain") << QStringLiteral("joao@empresá.com") << false;
}

void tst_Funcoes::validEmail()
{
    QFETCH(QString, text);
    QFETCH(bool, expected);
    QCOMPARE(ValidEmail(text), expected);
}

// ---- scrambling ------------------------------------------------------------

static const QString kScrambled = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ .-_@!#$%&*+"
                                                 "abcdefghijklmnopqrstuvwxyz0123456789");

void tst_Funcoes::criptografarAlphabets()
{
    // 74 characters: 26 capitals, a blank, 11 symbols, 26 small letters and 10 digits.
    QCOMPARE(kScrambled.size(), 74);
    // Collects each substitute seen, to prove that no two table characters share one.
    QSet<QChar> substitutes;
    for (const QChar c : kScrambled) {
        // Between two letters, so a blank is not trimmed away.
        const QString plain = QStringLiteral("A") + c + QStringLiteral("z");
        const QString once = Criptografar(plain);
        QCOMPARE(once.size(), 3);
        const QChar s = once.at(1);
        // Each substitute must be a Latin-1 character from U+00A1 to U+00FF other than U+00AD, so
        // scrambled text fits one byte per character.
        QVERIFY2(s.unicode() >= 0xA1 && s.unicode() <= 0xFF && s.unicode() != 0xAD,
                 qPrintable(QStringLiteral("substitute of '%1' is U+%2").arg(c).arg(s.unicode(), 4, 16)));
        // A whitespace substitute could be trimmed away at either end of a scrambled text.
        QVERIFY(!s.isSpace());
        QVERIFY2(!substitutes.contains(s), qPrintable(QStringLiteral("'%1' shares its substitute").arg(c)));
        substitutes.insert(s);
        // Scrambling is its own inverse: applying it to the scrambled text gives the plain one
        // back.
        QCOMPARE(Criptografar(once), plain);
    }

    // Every other ASCII or Latin-1 character stands in no alphabet: dropped.
    for (char16_t u = 0; u <= 0xFF; ++u) {
        const QChar c(u);
        // Table characters and their substitutes are mapped, so only the remaining characters are
        // checked.
        if (kScrambled.contains(c) || substitutes.contains(c))
            continue;
        // An equal result for "Az" shows that the middle character left no trace.
        QVERIFY2(Criptografar(QStringLiteral("A") + c + QStringLiteral("z")) ==
                     Criptografar(QStringLiteral("Az")),
                 qPrintable(QStringLiteral("U+%1 was kept").arg(int(u), 4, 16)));
    }

    // Stored values depend on the table never changing.
    QCOMPARE(Criptografar(QStringLiteral("Senha@2024")),
             QStringLiteral("\u00d8\u00e4\u00ca\u00d6\u00d4\u00cf\u00a9\u00b1\u00a9\u00ae"));
}

void tst_Funcoes::criptografar_data()
{
    QTest::addColumn<QString>("text");
    // twice is what scrambling the scrambled text gives. It differs from text when blanks at the
    // ends or unknown characters were lost.
    QTest::addColumn<QString>("twice");
    QTest::addColumn<QString>("sameAsOnce"); // a text that scrambles to the same result

    QTest::newRow("password") << "Senha Forte@2024!"
                              << "Senha Forte@2024!"
                              << "Senha Forte@2024!";
    // Outer blanks are trimmed before mapping, so scrambling twice returns codigo 42 without them,
    // while the inner blank survives.
    QTest::newRow("outer blanks lost") << "  codigo 42  "
                                       << "codigo 42"
                                       << "codigo 42";
    // Brackets, the equals sign, the question mark, the slash, the tab and a character above
    // U+00FF are not in the table and vanish, leaving abcdef.
    QTest::newRow("unknown characters dropped") << QStringLiteral("a(b)c=d?e/f\t\u4e2d") << "abcdef"
                                                << "abcdef";
    QTest::newRow("all blanks") << "   "
                                << ""
                                << "";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

void tst_Funcoes::criptografar()
{
    QFETCH(QString, text);
    QFETCH(QString, twice);
    QFETCH(QString, sameAsOnce);

    const QString once = Criptografar(text);
    // Texts that differ only in what is dropped or trimmed scramble alike.
    QCOMPARE(once, Criptografar(sameAsOnce));
    QCOMPARE(Criptografar(once), twice);
    // The round trip through Latin-1 shows that every scrambled character is at most U+00FF.
    QCOMPARE(QString::fromLatin1(once.toLatin1()), once);
}

// ---- digests ---------------------------------------------------------------

void tst_Funcoes::md5Texto_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // The well-known MD5 digests of these inputs, in upper-case hexadecimal as MD5Texto returns
    // them.
    QTest::newRow("empty") << ""
                           << "D41D8CD98F00B204E9800998ECF8427E";
    QTest::newRow("abc") << "abc"
                         << "900150983CD24FB0D6963F7D28E17F72";
    QTest::newRow("message digest") << "message digest"
                                    << "F96B697D7CB7938D525A2F31AAF161D0";
}

void tst_Funcoes::md5Texto()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(MD5Texto(text), expected);

    // Every character outside ASCII counts as one question mark.
    const QString marked = QString::fromLatin1(
        QCryptographicHash::hash("A??o de Jos? Ma?", QCryptographicHash::Md5).toHex().toUpper());
    // The emoji takes two UTF-16 code units yet is expected to become a single question mark, like
    // each accented letter.
    QCOMPARE(MD5Texto(QStringLiteral("Ação de José Ma\U0001F600")), marked);
}

void tst_Funcoes::md5Arquivo()
{
    // MD5Arquivo returns this text instead of a digest for a missing file, a folder or an empty
    // path.
    const QString notFound = QStringLiteral("Arquivo não encontrado, verique o endereço informado!");
    const QString dir = m_tmpPath + QStringLiteral("/md5");
    // A subfolder keeps this case's files apart from the other cases in the shared temporary
    // folder.
    QVERIFY(QDir().mkpath(dir));

    QFile abc(dir + QStringLiteral("/abc.txt"));
    QVERIFY(abc.open(QIODevice::WriteOnly));
    abc.write("abc");
    abc.close();
    // Hashing the file's bytes must equal hashing the same text, the abc digest from md5Texto.
    QCOMPARE(MD5Arquivo(abc.fileName()), QStringLiteral("900150983CD24FB0D6963F7D28E17F72"));

    QFile empty(dir + QStringLiteral("/vazio.txt"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    // A file of zero bytes gets the digest of empty input.
    QCOMPARE(MD5Arquivo(empty.fileName()), QStringLiteral("D41D8CD98F00B204E9800998ECF8427E"));

    QCOMPARE(MD5Arquivo(dir + QStringLiteral("/nao-existe.pdf")), notFound);
    // A folder and an empty path get the same not-found text as a missing file.
    QCOMPARE(MD5Arquivo(dir), notFound);
    QCOMPARE(MD5Arquivo(QString()), notFound);

    // A pipe would block forever if it were read.
    const QString fifo = dir + QStringLiteral("/fila");
    // POSIX mkfifo returns 0 on success; mode 0644 lets the owner open the pipe.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    // Read errors give a text starting with this prefix, followed by details that are not
    // compared.
    QVERIFY(MD5Arquivo(fifo).startsWith(QStringLiteral("Erro ao ler o arquivo: ")));
}

void tst_Funcoes::md5ArquivoUnreadable()
{
    QFile locked(m_tmpPath + QStringLiteral("/trancado.txt"));
    QVERIFY(locked.open(QIODevice::WriteOnly));
    locked.write("segredo");
    locked.close();
    // An empty permission set leaves no read right for anyone.
    QVERIFY(locked.setPermissions(QFileDevice::Permissions()));
    // A process that can still open the file, such as one running as the superuser, cannot reach
    // the read error, so the case is skipped rather than failed.
    if (locked.open(QIODevice::ReadOnly))
        QSKIP("running with rights that read any file");
    QVERIFY(MD5Arquivo(locked.fileName()).startsWith(QStringLiteral("Erro ao ler o arquivo: ")));
}

// ---- the desktop -----------------------------------------------------------

namespace {
// How the opener installed in openMyUrl answers: Opens returns true, Refuses returns false, and
// Throws throws std::runtime_error.
enum OpenerMode
{
    Opens,
    Refuses,
    Throws
};
}
// Registering the enum lets QTest store it in a data column.
Q_DECLARE_METATYPE(OpenerMode)

void tst_Funcoes::openMyUrl_data()
{
    // Error texts expected from OpenMyURL, compared exactly as they appear.
    const QString noFile = QStringLiteral("O arquivo especificado não foi encontrado");
    const QString noPath = QStringLiteral("O caminho especificado não foi encontrado.");
    const QString noApp =
        QStringLiteral("Não há nenhum aplicativo associado à extensão de nome de arquivo fornecida..");

    QTest::addColumn<QString>("target"); // "{tmp}" is the fixture folder
    QTest::addColumn<OpenerMode>("mode");
    QTest::addColumn<QString>("opened"); // what reached the opener, empty for nothing
    QTest::addColumn<QString>("error");  // the error shown, empty for none

    const QString web = QStringLiteral("https://exemplo.com.br/politica?x=1");
    // Web and mail addresses reach the opener unchanged.
    QTest::newRow("http") << "http://exemplo.com.br" << Opens << "http://exemplo.com.br"
                          << "";
    QTest::newRow("https") << web << Opens << web << "";
    QTest::newRow("mailto") << "mailto:dpo@exemplo.com.br" << Opens << "mailto:dpo@exemplo.com.br"
                            << "";
    // Local paths, given plainly or as file addresses, reach the opener as file URLs, and a link
    // reaches it as the file it points to.
    QTest::newRow("regular file") << "{tmp}/doc.txt" << Opens << "file://{tmp}/doc.txt"
                                  << "";
    QTest::newRow("file address") << "file://{tmp}/doc.txt" << Opens << "file://{tmp}/doc.txt"
                                  << "";
    QTest::newRow("link to a file opens the file") << "{tmp}/link-doc" << Opens << "file://{tmp}/doc.txt"
                                                   << "";
    // A missing file and a missing folder get different texts, and an empty target counts as a
    // missing file; none of these reach the opener.
    QTest::newRow("missing file") << "{tmp}/nao-existe.pdf" << Opens << "" << noFile;
    QTest::newRow("missing folder") << "{tmp}/nao/existe.pdf" << Opens << "" << noPath;
    QTest::newRow("empty") << "" << Opens << "" << noFile;
    // Executables, links to them, folders and unknown schemes are refused with the no-application
    // text before the opener is called.
    QTest::newRow("executable") << "{tmp}/script.sh" << Opens << "" << noApp;
    QTest::newRow("link to an executable") << "{tmp}/link-exe" << Opens << "" << noApp;
    QTest::newRow("file address of an executable") << "file://{tmp}/script.sh" << Opens << "" << noApp;
    QTest::newRow("folder") << "{tmp}/pasta" << Opens << "" << noApp;
    QTest::newRow("other scheme") << "javascript:alert(1)" << Opens << "" << noApp;
    // When the opener returns false, the address has reached it and the no-application text
    // follows. When it throws, the exception's message is the error shown.
    QTest::newRow("no handler") << web << Refuses << web << noApp;
    QTest::newRow("opener fails") << web << Throws << web << "sem navegador";
}

void tst_Funcoes::openMyUrl()
{
    QFETCH(QString, target);
    QFETCH(OpenerMode, mode);
    QFETCH(QString, opened);
    QFETCH(QString, error);

    // All rows share the fixture folder, which is built only when it does not exist yet, that is
    // on the first row.
    const QString tmp = m_tmpPath + QStringLiteral("/abrir");
    if (!QFileInfo::exists(tmp)) {
        QVERIFY(QDir().mkpath(tmp + QStringLiteral("/pasta")));
        QFile doc(tmp + QStringLiteral("/doc.txt"));
        QVERIFY(doc.open(QIODevice::WriteOnly));
        doc.close();
        QFile script(tmp + QStringLiteral("/script.sh"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\ntouch ran\n");
        script.close();
        // Owner execute rights make script.sh an executable, which is the case that must be
        // refused.
        QVERIFY(
            script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        // Two symbolic links, one to the document and one to the script.
        QVERIFY(QFile::link(tmp + QStringLiteral("/doc.txt"), tmp + QStringLiteral("/link-doc")));
        QVERIFY(QFile::link(tmp + QStringLiteral("/script.sh"), tmp + QStringLiteral("/link-exe")));
    }
    // The target and the expected address both get the real folder, so file URLs compare exactly.
    target.replace(QStringLiteral("{tmp}"), tmp);
    opened.replace(QStringLiteral("{tmp}"), tmp);

    QStringList reached;
    // The lambda records each address given to it and answers according to the row's mode; the
    // previous opener is kept so it can be put back.
    const UrlOpener previous = SetUrlOpener([&](const QUrl &url) {
        reached << url.toString();
        if (mode == Throws)
            throw std::runtime_error("sem navegador");
        return mode == Opens;
    });
    ScriptedResponder responder;
    OpenMyURL(target);
    // The previous opener is restored before any comparison, so a failing check does not leave the
    // lambda, with its references to local variables, installed.
    SetUrlOpener(previous);

    // reached holds only the one expected address, or nothing.
    QCOMPARE(reached, opened.isEmpty() ? QStringList() : QStringList{opened});
    QCOMPARE(responder.texts(DialogKind::Error), error.isEmpty() ? QStringList() : QStringList{error});
    // Exactly one dialog for an error row and none otherwise, so no message of another kind slips
    // through.
    QCOMPARE(responder.records().size(), error.isEmpty() ? 0 : 1);
}

void tst_Funcoes::setIEEmulation_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("value");

    // Each row pairs a version with the value SetIEEmulation returns and stores. A version not
    // listed, such as 6, gives the same value as 11.
    QTest::newRow("7") << 7 << 7000;
    QTest::newRow("8") << 8 << 8888;
    QTest::newRow("9") << 9 << 9999;
    QTest::newRow("10") << 10 << 10001;
    QTest::newRow("11") << 11 << 11001;
    QTest::newRow("other") << 6 << 11001;
}

void tst_Funcoes::setIEEmulation()
{
    QFETCH(int, version);
    QFETCH(int, value);
    QCOMPARE(SetIEEmulation(version), value);
    // Kept under the program's own file name.
    QSettings settings;
    // The key ends with the running executable's file name, without its folder.
    const QString programa = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // The value stored under FeatureControl/FEATURE_BROWSER_EMULATION must equal the returned one.
    QCOMPARE(settings.value(QStringLiteral("FeatureControl/FEATURE_BROWSER_EMULATION/") + programa).toInt(),
             value);
}

// ---- detail forms ----------------------------------------------------------

void tst_Funcoes::editComponents()
{
    // The form owns every control through its layout and children, so all are deleted with it at
    // the end of the case.
    QWidget form;
    auto *layout = new QVBoxLayout(&form);
    // Marks a widget as bound to a database field through the dbField property, which decides how
    // the helpers treat it.
    const auto bind = [](QWidget *w, const char *field) {
        w->setProperty("dbField", QString::fromLatin1(field));
        return w;
    };
    // Adds a widget to the form's layout and returns it, so the lists can be built while adding.
    const auto add = [&](QWidget *w) {
        layout->addWidget(w);
        return w;
    };

    // An unbound group box whose child is a line edit.
    auto *plainBox = new QGroupBox;
    auto *nestedEdit = new QLineEdit(plainBox);
    // A bound group box that holds a radio button directly.
    auto *radios = bind(new QGroupBox, "STATUS");
    new QRadioButton(QStringLiteral("Sim"), radios);
    // A bound plain widget whose radio button belongs to a QButtonGroup.
    auto *radioPanel = bind(new QWidget, "TIPO");
    auto *group = new QButtonGroup(radioPanel);
    group->addButton(new QRadioButton(QStringLiteral("A"), radioPanel));
    auto *boundCombo = qobject_cast<QComboBox *>(bind(new QComboBox, "UF"));
    boundCombo->setEditable(true);
    auto *plainCombo = new QComboBox;
    plainCombo->setEditable(true);
    auto *dateEdit = qobject_cast<QDateEdit *>(bind(new QDateEdit, "DTA"));
    // Off before the helpers run; used after enabling to show that it stays off.
    auto *disabledButton = new QPushButton;
    disabledButton->setEnabled(false);

    // Controls the helpers must switch: plain editors and spin boxes with or without a binding, a
    // line edit inside an unbound group box, and bound group boxes, radio panels, editable combos
    // and line edits.
    const QList<QWidget *> switched = {
        add(new QLineEdit),
        add(new QTextEdit),
        add(new QPlainTextEdit),
        add(new QSpinBox),
        add(new QDoubleSpinBox),
        nestedEdit,
        add(radios),
        add(radioPanel),
        add(boundCombo),
        add(bind(new QLineEdit, "NME")),
    };
    // Added between the two lists so that its child nestedEdit is part of the form's tree.
    add(plainBox);
    // Controls that must stay enabled: unbound or empty-bound combos and group boxes, a bound
    // check box and date edit, buttons, tables, text browsers, and the plain group box that itself
    // contains a switched edit.
    const QList<QWidget *> untouched = {
        add(plainCombo),
        add(bind(new QComboBox, "")),
        add(bind(new QCheckBox, "ATIVO")),
        add(dateEdit),
        add(new QPushButton),
        add(new QTableView),
        add(new QTextBrowser),
        add(bind(new QGroupBox, "")),
        plainBox,
        // inner parts of composite controls are switched with their owner only
        plainCombo->lineEdit(),
        dateEdit->findChild<QLineEdit *>(),
    };
    // The last entry comes from findChild and may be null; checking it first keeps the loops from
    // dereferencing null.
    QVERIFY(untouched.last());
    add(disabledButton);

    // Each list is checked after the disable call and again after the enable call.
    DisableEditComponents(&form);
    for (QWidget *w : switched)
        QVERIFY2(!w->isEnabled(), w->metaObject()->className());
    for (QWidget *w : untouched)
        QVERIFY2(w->isEnabled(), w->metaObject()->className());

    EnableEditComponents(&form);
    for (QWidget *w : switched)
        QVERIFY2(w->isEnabled(), w->metaObject()->className());
    for (QWidget *w : untouched)
        QVERIFY2(w->isEnabled(), w->metaObject()->className());
    // Enabling does not switch on a button that was already off before the helpers ran.
    QVERIFY(!disabledButton->isEnabled());

    DisableEditComponents(nullptr); // no form, nothing happens
}

// ---- audit texts -----------------------------------------------------------

void tst_Funcoes::logTexts()
{
    // Written with escapes so a mis-decoded source file shows up here.
    QCOMPARE(LOG_SAIDA, QStringLiteral("SA\u00cdDA"));
    // Audit texts are compared exactly, spelling and trailing blank included, so any change to
    // them fails here.
    QCOMPARE(LOG_ABRIU_EDICAO_ATIVIDADE, QStringLiteral("ABRIU EDI\u00c7\u00c3O ATIVIDADE DE TRATAMENTO"));
    QCOMPARE(LOG_IMPRIMIU_MODELO_DIAGNOSTICOS, QStringLiteral("IMRIMIU MODELO DE DIAGN\u00d3STICOS"));
    QCOMPARE(LOG_DET_ENTRADA_CADASTRO, QStringLiteral("Entradada no cadastro"));
    QCOMPARE(LOG_DET_MODELOS_MGI, QStringLiteral("Modelos MGI "));
    // The recipient is appended after the colon and blank.
    QCOMPARE(LogEnvioRelatorioPlanoAcao(QStringLiteral("Ana")),
             QStringLiteral("Envio do Relat\u00f3rio Geral do Plano de A\u00e7\u00e3o por email para: Ana"));
    // The agent, the business area and the detail are joined by carriage returns, with labels on
    // the first two.
    QCOMPARE(LogDetalheAreaNegocio(QStringLiteral("0001 - X"), QStringLiteral("RH"), QStringLiteral("Folha")),
             QStringLiteral("AGENTE: 0001 - X\r\u00c1REA DE NEG\u00d3CIO: RH\rFolha"));
}

// Creates the application object and runs the private slots, each _data slot before its case. The
// moc include follows because the class is declared in this file.
QTEST_MAIN(tst_Funcoes)
#include "tst_funcoes.moc"
