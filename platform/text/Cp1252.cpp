#include "Cp1252.h"

namespace {
// 0x80..0x9F; the rest of the page is Latin-1.
constexpr char16_t high[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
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
