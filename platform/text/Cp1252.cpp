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

// Where the first byte that is not UTF-8 starts, or -1 when every sequence is
// whole, none overlong, no surrogate and nothing past U+10FFFF.
qsizetype firstNonUtf8(const QByteArray &bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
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
            return i;
        }
        for (int k = 1; k <= following; ++k) {
            if (i + k >= n || (p[i + k] & 0xC0) != 0x80)
                return i;
            v = (v << 6) | (p[i + k] & 0x3F);
        }
        if (v < least || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF))
            return i;
        i += following + 1;
    }
    return -1;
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

Cp1252::ImportedText Cp1252::decodeImported(const QByteArray &bytes)
{
    ImportedText r;
    const bool marked = bytes.startsWith(utf8Mark);
    const qsizetype bad = firstNonUtf8(bytes);
    if (bad < 0) {
        r.text = QString::fromUtf8(marked ? bytes.mid(utf8Mark.size()) : bytes);
        return r;
    }
    if (marked) {
        r.line = lineOf(bytes, bad);
        r.fault = QStringLiteral("o arquivo começa pela marca do UTF-8, mas não está em UTF-8");
        return r;
    }
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes.at(i));
        if (undefinedByte(b)) {
            r.line = lineOf(bytes, i);
            r.fault =
                QStringLiteral("o arquivo não está em UTF-8 e o byte %1 (hexadecimal) não é um caractere "
                               "do Windows-1252")
                    .arg(QString::number(b, 16).toUpper());
            return r;
        }
    }
    r.text = decode(bytes);
    return r;
}
