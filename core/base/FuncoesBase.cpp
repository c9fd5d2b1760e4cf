/*
 * Text, document-number and e-mail helpers used across the program, plus a reversible character
 * substitution, MD5 digests and the session's global values. Each helper is a free function that
 * keeps no state between calls, except the substitution alphabets, which are built once on first
 * use. The CPF and CNPJ tests share one check-digit routine that differs only in length and
 * weights. ValidEmail walks the address one character at a time through a state machine and
 * rejects it at the first character with no allowed move. The session globals start at the same
 * values that LimparValoresSessao restores.
 */
#include "FuncoesBase.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QVariant>

#include <iterator>

namespace {

constexpr QChar kBlank = QLatin1Char(' ');

} // namespace

// ---- text ------------------------------------------------------------------

QString StrZero(const QString &text, int width)
{
    // missing can be negative. A width at or below the length returns the text unchanged, so
    // StrZero("12345", 3) stays "12345" and StrZero("7", 3) gives "007".
    const qsizetype missing = width - text.length();
    if (missing <= 0)
        return text;
    return QString(missing, QLatin1Char('0')) + text;
}

QString StrZero(qint64 value, int width)
{
    // The number is formatted first, so a minus sign counts toward the width and the zeros go
    // before it: -5 with width 4 gives "00-5".
    return StrZero(QString::number(value), width);
}

QString LPad(const QString &text, QChar ch, int width)
{
    const qsizetype missing = width - text.length();
    if (missing <= 0)
        return text;
    // The padding goes after the text: LPad("ab", '*', 4) gives "ab**".
    return text + QString(missing, ch);
}

QString RTrim(const QString &text)
{
    qsizetype end = text.length();
    // Only code 32 is trimmed here, while AbreviarNome trims every code up to 32.
    while (end > 0 && text.at(end - 1) == kBlank)
        --end;
    return text.left(end);
}

QString AllTrim(const QString &text)
{
    QString result = text;
    // Inner blanks go too: "12 345" becomes "12345".
    result.remove(kBlank);
    return result;
}

QString AbreviarNome(const QString &text)
{
    // Trim every character up to code 32 at both ends; only A-Z change case.
    qsizetype begin = 0;
    qsizetype end = text.length();
    while (begin < end && text.at(begin).unicode() <= 32)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 32)
        --end;

    QString result;
    // takeNext marks that the next character starts a word; it starts true so the first character
    // is taken.
    bool takeNext = true;
    for (qsizetype i = begin; i < end; ++i) {
        char16_t c = text.at(i).unicode();
        // Lowering first and raising only the taken character makes every initial an ASCII
        // capital; other characters are taken unchanged, so "élan" gives "é".
        if (c >= u'A' && c <= u'Z')
            c = c - u'A' + u'a';
        if (takeNext) {
            if (c >= u'a' && c <= u'z')
                c = c - u'a' + u'A';
            result += QChar(c);
            takeNext = false;
        } else if (c == u' ') {
            takeNext = true;
        }
    }
    return result;
}

QString SomenteDigitos(const QString &text)
{
    QString result;
    result.reserve(text.length());
    for (const QChar c : text) {
        // Only these four characters are removed; letters and other punctuation stay, so cpf or
        // cnpj still rejects "(11)".
        if (c != u'.' && c != u'-' && c != u'/' && c != kBlank)
            result += c;
    }
    return result;
}

// ---- check digits ----------------------------------------------------------

namespace {

// Shared by cpf and cnpj: blanks removed, zero-padded to `length`, only the
// first `length` characters examined (all must be ASCII digits), all zeros
// refused, then the two check digits compared.
bool checkDigits(const QString &text, int length, const int *weights1, const int *weights2)
{
    // number is at least length long, so at(i) below is always in range; with more characters than
    // length, for example 12 digits given to cpf, the extra ones are never looked at.
    const QString number = StrZero(AllTrim(text), length);
    const int base = length - 2;

    // Fourteen slots hold the longest length, the CNPJ's.
    int digits[14] = {};
    bool allZero = true;
    for (int i = 0; i < length; ++i) {
        const char16_t c = number.at(i).unicode();
        if (c < u'0' || c > u'9')
            return false;
        digits[i] = c - u'0';
        allZero = allZero && digits[i] == 0;
    }
    if (allZero)
        return false;

    // Worked CPF 11144477735: the base digits against 10..2 sum to 162, and 162 % 11 = 8, so the
    // first digit is 11 - 8 = 3.
    int sum = 0;
    for (int i = 0; i < base; ++i)
        sum += digits[i] * weights1[i];
    int rest = sum % 11;
    const int first = rest < 2 ? 0 : 11 - rest;

    sum = 0;
    for (int i = 0; i < base; ++i)
        sum += digits[i] * weights2[i];
    // The first check digit joins the second sum with weight 2, since weights2 only covers the
    // base digits. For 11144477735: 198 + 2 * 3 = 204, 204 % 11 = 6, so the second digit is 5 and
    // the number passes.
    sum += 2 * first;
    rest = sum % 11;
    const int second = rest < 2 ? 0 : 11 - rest;

    return digits[base] == first && digits[base + 1] == second;
}

} // namespace

bool cpf(const QString &text)
{
    // Nine weights for the nine base digits of a CPF.
    static const int w1[] = {10, 9, 8, 7, 6, 5, 4, 3, 2};
    static const int w2[] = {11, 10, 9, 8, 7, 6, 5, 4, 3};
    return checkDigits(text, 11, w1, w2);
}

bool cnpj(const QString &text)
{
    // Twelve weights for the twelve base digits of a CNPJ.
    static const int w1[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    static const int w2[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3};
    return checkDigits(text, 14, w1, w2);
}

// ---- e-mail syntax ---------------------------------------------------------

namespace {

bool isAtomChar(char16_t c)
{
    // Codes 33 to 255 except 127, which excludes controls and the blank but admits Latin-1 letters
    // above 127.
    if (c < 33 || c > 255 || c == 127)
        return false;
    switch (c) {
    case u'"':
    case u'(':
    case u')':
    case u',':
    case u'.':
    case u'/':
    case u':':
    case u';':
    case u'<':
    case u'>':
    case u'@':
    case u'[':
    case u'\\':
    case u']':
        return false;
    default:
        return true;
    }
}

bool isQuotedChar(char16_t c)
{
    // Inside quotes every code up to 255 is allowed except the quote, CR and backslash, control
    // characters included.
    return c <= 255 && c != u'"' && c != 13 && c != u'\\';
}

bool isLetter(char16_t c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool isLetterDigit(char16_t c)
{
    return isLetter(c) || (c >= u'0' && c <= u'9');
}

} // namespace

bool ValidEmail(const QString &text)
{
    enum class State
    {
        Begin,
        Atom,
        QuotedText,
        QuotedChar,
        QuoteClosed,
        LocalPeriod,
        ExpectSub,
        Sub,
        Hyphen
    };

    State state = State::Begin;
    // labels counts the domain labels; it starts at 1 for the first label and grows at each dot
    // after one.
    int labels = 1;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        bool moved = true;
        switch (state) {
        case State::Begin:
            // The local part cannot start with a dot or "@".
            if (isAtomChar(c))
                state = State::Atom;
            else if (c == u'"')
                state = State::QuotedText;
            else
                moved = false;
            break;
        case State::Atom:
            if (c == u'@')
                state = State::ExpectSub;
            else if (c == u'.')
                state = State::LocalPeriod;
            else if (!isAtomChar(c))
                moved = false;
            break;
        case State::QuotedText:
            if (c == u'\\')
                state = State::QuotedChar;
            else if (c == u'"')
                state = State::QuoteClosed;
            else if (!isQuotedChar(c))
                moved = false;
            break;
        case State::QuotedChar:
            // After a backslash any code up to 255 is taken literally, including a quote or
            // another backslash.
            if (c <= 255)
                state = State::QuotedText;
            else
                moved = false;
            break;
        case State::QuoteClosed:
            if (c == u'@')
                state = State::ExpectSub;
            else if (c == u'.')
                state = State::LocalPeriod;
            else
                moved = false;
            break;
        case State::LocalPeriod:
            if (isAtomChar(c))
                state = State::Atom;
            else if (c == u'"')
                state = State::QuotedText;
            else
                moved = false;
            break;
        case State::ExpectSub:
            if (isLetter(c))
                state = State::Sub;
            else
                moved = false;
            break;
        case State::Sub:
            if (c == u'.') {
                state = State::ExpectSub;
                ++labels;
            } else if (c == u'-') {
                state = State::Hyphen;
            } else if (!isLetterDigit(c)) {
                moved = false;
            }
            break;
        case State::Hyphen:
            // Several hyphens may follow one another, but the label must go on with a letter or
            // digit, so "a@b-.com" fails.
            if (isLetterDigit(c))
                state = State::Sub;
            else if (c != u'-')
                moved = false;
            break;
        }
        if (!moved)
            return false;
    }
    return state == State::Sub && labels >= 2;
}

// ---- scrambling ------------------------------------------------------------

namespace {

// The substitution table. Partners pair position by position; every character
// stands in exactly one of the four. Substitutes are Latin-1 characters so the
// scrambled text survives ISO-8859-1 and Windows-1252 as well as UTF-8.
// Changing this table makes every stored scrambled value unreadable.
const char16_t kAlfabeto1[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ .-_@!#$%&*+";
const char16_t kAlfabeto2[] = u"ç÷úÑÓéÎôâÍð×üÄæãõÁØñßïËÕÆÀýÒîÂÏÛíÃìáåû";
const char16_t kAlfabeto3[] = u"abcdefghijklmnopqrstuvwxyz0123456789";
const char16_t kAlfabeto4[] = u"ÔÈÜÇäÐòÖøÚàÙùÊÿÅÌþèÉöÝëÞêó±¡©¿®£¥¶§¢";

// Equal lengths make an index found in one alphabet always valid in its partner.
static_assert(std::size(kAlfabeto1) == std::size(kAlfabeto2), "partner alphabets differ in length");
static_assert(std::size(kAlfabeto3) == std::size(kAlfabeto4), "partner alphabets differ in length");
// std::size counts the terminating null, so the alphabets hold 38 and 36 characters.
static_assert(std::size(kAlfabeto1) == 39 && std::size(kAlfabeto3) == 37, "unexpected alphabet length");

} // namespace

QString Criptografar(const QString &text)
{
    // Built once on the first call and shared by later calls.
    static const QString a1 = QString::fromUtf16(kAlfabeto1);
    static const QString a2 = QString::fromUtf16(kAlfabeto2);
    static const QString a3 = QString::fromUtf16(kAlfabeto3);
    static const QString a4 = QString::fromUtf16(kAlfabeto4);

    // trimmed drops any leading or trailing white space, not only blanks.
    const QString source = text.trimmed();
    QString result;
    result.reserve(source.length());
    for (const QChar c : source) {
        qsizetype p;
        // Each character lies in just one alphabet and maps to the same position in its partner,
        // so a second call maps it back: "A" becomes a2's first character, and that character
        // becomes "A" again.
        if ((p = a1.indexOf(c)) >= 0)
            result += a2.at(p);
        else if ((p = a2.indexOf(c)) >= 0)
            result += a1.at(p);
        else if ((p = a3.indexOf(c)) >= 0)
            result += a4.at(p);
        else if ((p = a4.indexOf(c)) >= 0)
            result += a3.at(p);
        // a character of none of the alphabets is dropped
    }
    return result;
}

// ---- digests ---------------------------------------------------------------

QString MD5Texto(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.length());
    // toUcs4 yields whole code points, so a character outside the BMP becomes a single "?", not
    // two.
    for (const char32_t cp : text.toUcs4())
        bytes += cp < 128 ? char(cp) : '?';
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper());
}

QString MD5Arquivo(const QString &path)
{
    const QFileInfo info(path);
    // An empty path, a missing path and a directory all give the not-found text in place of a
    // digest; callers tell the two apart because a digest is always 32 hexadecimal digits.
    if (path.isEmpty() || !info.exists() || info.isDir())
        return QStringLiteral("Arquivo não encontrado, verique o endereço informado!");

    const QString readError = QStringLiteral("Erro ao ler o arquivo: ");
    // Devices, pipes and sockets would block or never end.
    if (!info.isFile())
        return readError + QStringLiteral("não é um arquivo comum: ") + path;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return readError + file.errorString();
    QCryptographicHash hash(QCryptographicHash::Md5);
    // addData reads the file to its end; checking file.error as well catches a read that failed
    // partway.
    if (!hash.addData(&file) || file.error() != QFileDevice::NoError)
        return readError + file.errorString();
    return QString::fromLatin1(hash.result().toHex().toUpper());
}

// ---- the desktop -----------------------------------------------------------

// ---------------------------------------------------------------------------
int nID_Usuario = 0;
// These initial values must match those LimparValoresSessao restores below; changing one means
// changing the other.
int nNivel_Usuario = NIVEL_NINGUEM;
int nID_Licenciado = 1;
int nID_Controlador = 0;
QString cBANCO;
QString cCPFCNPJ;
QString cNomeLicenciado;
QString cSegmento;
QString cCHAT;
QString cLinhaCHAT;
int nEXCLUIR = 0;
// cFORMMGI holds the text "0", not an empty string, both here and after a reset.
QString cFORMMGI = QStringLiteral("0");
QString cArquivoAnexo;
QString cRASCUNHO;
int nTipoRopa = 0;
int nCompatInternet = 0;

void LimparValoresSessao()
{
    nID_Usuario = 0;
    nNivel_Usuario = NIVEL_NINGUEM;
    nID_Licenciado = 1;
    nID_Controlador = 0;
    cBANCO.clear();
    cCPFCNPJ.clear();
    cNomeLicenciado.clear();
    cSegmento.clear();
    cCHAT.clear();
    cLinhaCHAT.clear();
    nEXCLUIR = 0;
    cFORMMGI = QStringLiteral("0");
    cArquivoAnexo.clear();
    cRASCUNHO.clear();
    nTipoRopa = 0;
    nCompatInternet = 0;
}

QString TextoDeCodigo(const QVariant &codigo, const QStringList &textos)
{
    bool ok = false;
    // A null skips conversion and leaves ok false, so it gives an empty text. A string "2"
    // converts, "x" does not. For codes 1 and 5 with {"Não", "Sim"}, 1 gives "Sim" and 5 gives
    // empty.
    const int n = codigo.isNull() ? -1 : codigo.toInt(&ok);
    return ok && n >= 0 && n < textos.size() ? textos.at(n) : QString();
}
