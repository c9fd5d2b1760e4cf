#include "Cp1252.h"

namespace {
// 0x80..0x9F; the rest of the page is Latin-1.
constexpr char16_t high[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

const QByteArray utf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");

// The bytes the code page leaves without a character.
bool undefinedByte(unsigned char b)
{
    return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

// The length of the UTF-8 character that starts at i, or 0 when the bytes
// there are no whole one (a sequence cut short, overlong, a surrogate or
// past U+10FFFF).
int utf8At(const QByteArray &bytes, qsizetype i)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype n = bytes.size();
    const unsigned char c = p[i];
    if (c < 0x80)
        return 1;
    int following = 0;
    char32_t v = 0;
    char32_t least = 0;
    if (c >= 0xC2 && c <= 0xDF) {
        following = 1;
        v = c & 0x1F;
        least = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        following = 2;
        v = c & 0x0F;
        least = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        following = 3;
        v = c & 0x07;
        least = 0x10000;
    } else {
        return 0;
    }
    for (int k = 1; k <= following; ++k) {
        if (i + k >= n || (p[i + k] & 0xC0) != 0x80)
            return 0;
        v = (v << 6) | (p[i + k] & 0x3F);
    }
    if (v < least || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF))
        return 0;
    return following + 1;
}

// Where the first byte that is not UTF-8 starts, or -1 when every character
// is whole.
qsizetype firstNonUtf8(const QByteArray &bytes)
{
    for (qsizetype i = 0; i < bytes.size();) {
        const int n = utf8At(bytes, i);
        if (n == 0)
            return i;
        i += n;
    }
    return -1;
}

// A two-byte UTF-8 character at i that reads as well as a Windows-1252
// accented capital closing a word: the capital (any letter from "À" to "ß")
// followed by an ellipsis, a dash or a no-break blank ("VOCÊ…", "Ó—",
// "AMANHÃ…"), or by a closing quote when an opening one came before it
// ("“IRMÃ”"). In UTF-8 such a pair is a letter of another alphabet ("ʅ",
// "ӗ") or a capital rare in Portuguese ("Å", "Ô" of "Ã”"). A closing quote
// with no opening one, or any other symbol after the capital ("Ú©" of "ک",
// "ÇŽ" of "ǎ", "Ã§" of "ç"), reads as UTF-8 only.
bool readsAsCp1252Too(const QByteArray &bytes, qsizetype i, bool openingQuoteBefore)
{
    const auto lead = static_cast<unsigned char>(bytes.at(i));
    const auto next = static_cast<unsigned char>(bytes.at(i + 1));
    if (lead < 0xC0 || lead > 0xDF || lead == 0xD7)
        return false;
    if (next == 0x85 || next == 0x96 || next == 0x97 || next == 0xA0)
        return true;
    return openingQuoteBefore && (next == 0x94 || next == 0x92 || next == 0xBB);
}

bool openingQuote(unsigned char b)
{
    return b == 0x93 || b == 0x91 || b == 0xAB;
}

// What the bytes beyond ASCII of a whole file say about its code page.
struct Evidence
{
    qsizetype utf8 = 0;      // UTF-8 characters of two or more bytes no Windows-1252 text would hold
    qsizetype ambiguous = 0; // two-byte ones that read as well in Windows-1252 (readsAsCp1252Too)
    qsizetype broken = 0;    // places where bytes form no UTF-8 (a run of such bytes counts once)
    qsizetype firstUtf8 = -1;
    qsizetype firstBroken = -1;
    qsizetype firstUndefined = -1; // the first byte Windows-1252 leaves without a character
};

Evidence weigh(const QByteArray &bytes)
{
    Evidence e;
    bool inBroken = false;
    bool opened = false;
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if (e.firstUndefined < 0 && undefinedByte(static_cast<unsigned char>(bytes.at(i))))
            e.firstUndefined = i;
    for (qsizetype i = 0; i < bytes.size();) {
        const int n = utf8At(bytes, i);
        if (n == 0) {
            if (!inBroken)
                ++e.broken;
            inBroken = true;
            if (e.firstBroken < 0)
                e.firstBroken = i;
            opened = opened || openingQuote(static_cast<unsigned char>(bytes.at(i)));
            ++i;
            continue;
        }
        inBroken = false;
        if (n == 2 && readsAsCp1252Too(bytes, i, opened)) {
            ++e.ambiguous;
        } else if (n > 1) {
            ++e.utf8;
            if (e.firstUtf8 < 0)
                e.firstUtf8 = i;
        }
        for (int k = 0; k < n; ++k)
            opened = opened || openingQuote(static_cast<unsigned char>(bytes.at(i + k)));
        i += n;
    }
    return e;
}

// The line (from 1) of the byte at `at`: CR LF, LF and CR each end one.
int lineOf(const QByteArray &bytes, qsizetype at)
{
    int line = 1;
    for (qsizetype i = 0; i < at; ++i) {
        if (bytes.at(i) == '\n' ||
            (bytes.at(i) == '\r' && (i + 1 >= bytes.size() || bytes.at(i + 1) != '\n')))
            ++line;
    }
    return line;
}

// The same for the character at `at` of a text.
int lineOfText(const QString &text, qsizetype at)
{
    int line = 1;
    for (qsizetype i = 0; i < at; ++i) {
        if (text.at(i) == u'\n' || (text.at(i) == u'\r' && (i + 1 >= text.size() || text.at(i + 1) != u'\n')))
            ++line;
    }
    return line;
}

QString hexByte(unsigned char b)
{
    return QString::number(b, 16).toUpper().rightJustified(2, u'0');
}

const QString kNotText =
    QStringLiteral("o arquivo tem um caractere nulo (byte 00): não é um arquivo de texto");

// UTF-16 of one byte order, from the first byte after its mark.
Cp1252::ImportedText readUtf16(const QByteArray &bytes, bool littleEndian)
{
    Cp1252::ImportedText r;
    QString text;
    text.reserve(bytes.size() / 2);
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const auto a = static_cast<unsigned char>(bytes.at(i));
        const auto b = static_cast<unsigned char>(bytes.at(i + 1));
        text.append(QChar(char16_t(littleEndian ? (b << 8 | a) : (a << 8 | b))));
    }
    const auto refuse = [&](qsizetype at, const QString &fault) {
        r.line = lineOfText(text, at);
        r.fault = fault;
        return r;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate()) {
            return refuse(i, QStringLiteral("o arquivo está em UTF-16, mas esta linha tem um caractere "
                                            "danificado (metade de um caractere)"));
        } else if (c.unicode() == 0) {
            return refuse(i, kNotText);
        }
    }
    if (bytes.size() % 2 != 0)
        return refuse(text.size(), QStringLiteral("o arquivo está em UTF-16, mas termina no meio de um "
                                                  "caractere (falta um byte)"));
    r.text = text;
    r.charset = littleEndian ? QByteArrayLiteral("utf-16le") : QByteArrayLiteral("utf-16be");
    return r;
}
} // namespace

char16_t Cp1252::toUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return high[byte - 0x80];
    return char16_t(byte);
}

int Cp1252::fromUnicode(char16_t ch)
{
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF))
        return ch;
    for (int i = 0; i < 32; ++i) {
        if (high[i] == ch)
            return 0x80 + i;
    }
    return -1;
}

QString Cp1252::decode(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char c : bytes)
        out.append(QChar(toUnicode(static_cast<unsigned char>(c))));
    return out;
}

QByteArray Cp1252::encode(const QString &text, char fallback)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t ch = text.at(i).unicode();
        if (QChar::isHighSurrogate(ch) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i; // one character, one fallback
        const int b = fromUnicode(ch);
        out.append(b >= 0 ? char(b) : fallback);
    }
    return out;
}

qsizetype Cp1252::firstUnencodable(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (fromUnicode(text.at(i).unicode()) < 0)
            return i;
    return -1;
}

QString Cp1252::describeFirstUnencodable(const QString &text)
{
    const qsizetype i = firstUnencodable(text);
    if (i < 0)
        return {};
    char32_t point = text.at(i).unicode();
    if (QChar::isHighSurrogate(point) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        point = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
    return QStringLiteral("\"%1\" (U+%2)")
        .arg(QString::fromUcs4(&point, 1), QString::number(point, 16).toUpper().rightJustified(4, u'0'));
}

QString Cp1252::ImportedText::message() const
{
    return QStringLiteral("linha %1: %2").arg(line).arg(fault);
}

QList<Cp1252::ImportedText> Cp1252::readingsOf(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xFE"))
        return {readUtf16(bytes.mid(2), true)};
    if (bytes.startsWith("\xFE\xFF"))
        return {readUtf16(bytes.mid(2), false)};
    ImportedText r;
    const auto refuse = [&](qsizetype at, const QString &fault) {
        r.line = lineOf(bytes, at);
        r.fault = fault;
        return r;
    };
    const bool marked = bytes.startsWith(utf8Mark);
    // A zero byte is no character of a text in bytes: UTF-16 without its mark
    // (most zeros on the side of the pairs that holds the high byte of the
    // letters of the Latin alphabets) when it reads as UTF-16, else no text.
    const qsizetype zero = bytes.indexOf('\0');
    if (zero >= 0) {
        qsizetype even = 0;
        qsizetype odd = 0;
        for (qsizetype i = zero; i < bytes.size(); ++i)
            if (bytes.at(i) == '\0')
                ++(i % 2 == 0 ? even : odd);
        if (!marked && bytes.size() % 2 == 0 && even != odd)
            return {readUtf16(bytes, odd > even)};
        return {refuse(zero, kNotText)};
    }
    if (marked) {
        if (const qsizetype bad = firstNonUtf8(bytes); bad >= 0)
            return {
                refuse(bad, QStringLiteral("o arquivo começa pela marca do UTF-8, mas não está em UTF-8"))};
        r.text = QString::fromUtf8(bytes.mid(utf8Mark.size()));
        r.charset = QByteArrayLiteral("utf-8");
        return {r};
    }
    // Without a mark the whole file decides, not its first character.
    const Evidence e = weigh(bytes);
    ImportedText utf8;
    if (e.broken == 0) {
        utf8.text = QString::fromUtf8(bytes);
        utf8.charset = QByteArrayLiteral("utf-8");
    }
    ImportedText cp1252;
    if (e.firstUndefined < 0) {
        cp1252.text = decode(bytes);
        cp1252.charset = QByteArrayLiteral("windows-1252");
    }
    // - UTF-8 when every byte is, unless its only characters beyond ASCII
    //   read as well as Windows-1252 (readsAsCp1252Too);
    if (e.broken == 0 && (e.utf8 > 0 || e.ambiguous == 0 || e.firstUndefined >= 0)) {
        if (e.utf8 + e.ambiguous > 0 && e.firstUndefined < 0)
            return {utf8, cp1252};
        return {utf8};
    }
    if (e.broken == 0)
        return {cp1252, utf8};
    // - damaged UTF-8 when its UTF-8 characters are at least as many as the
    //   places where bytes form none: refused at the first such place;
    if (e.utf8 > 0 && e.utf8 >= e.broken) {
        const ImportedText damaged = refuse(
            e.firstBroken, QStringLiteral("o arquivo está em UTF-8 (\"%1\" na linha %2), mas esta linha tem "
                                          "um caractere danificado: o byte %3 (hexadecimal) não forma um "
                                          "caractere UTF-8")
                               .arg(QString::fromUtf8(bytes.mid(e.firstUtf8, utf8At(bytes, e.firstUtf8))))
                               .arg(lineOf(bytes, e.firstUtf8))
                               .arg(hexByte(static_cast<unsigned char>(bytes.at(e.firstBroken)))));
        if (e.firstUndefined < 0)
            return {damaged, cp1252};
        return {damaged};
    }
    // - otherwise Windows-1252.
    if (e.firstUndefined >= 0) {
        const auto b = static_cast<unsigned char>(bytes.at(e.firstUndefined));
        return {
            refuse(e.firstUndefined, QStringLiteral("o arquivo não está em UTF-8 e o byte %1 (hexadecimal) "
                                                    "não é um caractere do Windows-1252")
                                         .arg(hexByte(b)))};
    }
    return {cp1252};
}

Cp1252::ImportedText Cp1252::decodeImported(const QByteArray &bytes)
{
    return readingsOf(bytes).constFirst();
}

Cp1252::ImportedText Cp1252::decodeDeclared(const QByteArray &bytes, const QByteArray &charset)
{
    // A mark outweighs what the file says of itself.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") || bytes.startsWith(utf8Mark))
        return decodeImported(bytes);
    const QByteArray nome = charset.trimmed().toLower();
    const bool utf8 = nome == "utf-8" || nome == "utf8";
    const bool cp1252 = nome == "windows-1252" || nome == "cp1252" || nome == "iso-8859-1" ||
                        nome == "latin1" || nome == "us-ascii" || nome == "ascii";
    if (!utf8 && !cp1252)
        return decodeImported(bytes);
    ImportedText r;
    qsizetype bad = bytes.indexOf('\0');
    if (bad < 0 && utf8)
        bad = firstNonUtf8(bytes);
    for (qsizetype i = 0; bad < 0 && cp1252 && i < bytes.size(); ++i)
        if (undefinedByte(static_cast<unsigned char>(bytes.at(i))))
            bad = i;
    if (bad >= 0) {
        r.line = lineOf(bytes, bad);
        r.fault =
            QStringLiteral("o arquivo diz estar em %1, mas o byte %2 (hexadecimal) desta linha não é um "
                           "caractere dele")
                .arg(utf8 ? QStringLiteral("UTF-8") : QStringLiteral("Windows-1252"))
                .arg(hexByte(static_cast<unsigned char>(bytes.at(bad))));
        return r;
    }
    r.text = utf8 ? QString::fromUtf8(bytes) : decode(bytes);
    r.charset = utf8 ? QByteArrayLiteral("utf-8") : QByteArrayLiteral("windows-1252");
    return r;
}

std::optional<QString> Cp1252::decodeAs(const QByteArray &bytes, const QByteArray &charset)
{
    if (charset == "windows-1252") {
        for (const char c : bytes)
            if (c == '\0' || undefinedByte(static_cast<unsigned char>(c)))
                return std::nullopt;
        return decode(bytes);
    }
    if (charset == "utf-8") {
        if (bytes.contains('\0') || firstNonUtf8(bytes) >= 0)
            return std::nullopt;
        return QString::fromUtf8(bytes);
    }
    return std::nullopt;
}
