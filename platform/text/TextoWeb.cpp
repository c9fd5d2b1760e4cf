/*
 * Escapes text for web pages written in Windows-1252. js() fills a single-quoted JavaScript string
 * and html() fills element or attribute text. Both walk the text and replace the characters that
 * mean something in their target. They also escape the C1 range and anything Cp1252::fromUnicode
 * reports as negative, so those never reach the page raw.
 */
#include "TextoWeb.h"

#include "Cp1252.h"

namespace {
const char *const hex = "0123456789ABCDEF";

void escapeU(QString &out, char16_t ch)
{
    out += QStringLiteral("\\u");
    for (int shift = 12; shift >= 0; shift -= 4)
        out += QLatin1Char(hex[(ch >> shift) & 0xF]);
}

// Only the low byte is written, and callers pass only values below 0x20 or 0x7F: 0x09 gives \x09.
void escapeX(QString &out, char16_t ch)
{
    out += QStringLiteral("\\x");
    out += QLatin1Char(hex[(ch >> 4) & 0xF]);
    out += QLatin1Char(hex[ch & 0xF]);
}
} // namespace

QString TextoWeb::js(const QString &texto)
{
    QString out;
    out.reserve(texto.size() + 8);
    for (const QChar c : texto) {
        const char16_t ch = c.unicode();
        switch (ch) {
        case u'\\':
            out += QStringLiteral("\\\\");
            continue;
        case u'\'':
            out += QStringLiteral("\\'");
            continue;
        case u'\r':
            out += QStringLiteral("\\r");
            continue;
        case u'\n':
            out += QStringLiteral("\\n");
            continue;
        case u'<':
            out += QStringLiteral("\\x3C");
            continue;
        default:
            break;
        }
        if (ch < 0x20 || ch == 0x7F)
            escapeX(out, ch);
        else if (ch >= 0x80 && ch <= 0x9F)
            escapeU(out, ch); // C1 controls: a byte that browsers read as another character
        else if (Cp1252::fromUnicode(ch) < 0)
            escapeU(out, ch); // U+2028/9 and surrogate halves included
        else
            out += c;
    }
    return out;
}

QString TextoWeb::html(const QString &texto)
{
    QString out;
    out.reserve(texto.size() + 8);
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t ch = texto.at(i).unicode();
        switch (ch) {
        case u'&':
            out += QStringLiteral("&amp;");
            continue;
        case u'<':
            out += QStringLiteral("&lt;");
            continue;
        case u'>':
            out += QStringLiteral("&gt;");
            continue;
        case u'"':
            out += QStringLiteral("&quot;");
            continue;
        case u'\'':
            out += QStringLiteral("&#39;");
            continue;
        default:
            break;
        }
        char32_t ponto = ch;
        // A valid pair is combined into one code point and written as a single reference: D83D
        // DE00 gives &#128512;. A lone half goes on unchanged to the test below.
        if (QChar::isHighSurrogate(ch) && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate()) {
            ponto = QChar::surrogateToUcs4(ch, texto.at(i + 1).unicode());
            ++i;
        }
        // The > 0xFFFF test comes first, so the cast to char16_t never drops the high bits of a
        // combined code point.
        if (ponto > 0xFFFF || (ponto >= 0x80 && ponto <= 0x9F) || Cp1252::fromUnicode(char16_t(ponto)) < 0)
            out += QStringLiteral("&#%1;").arg(uint(ponto));
        else
            out += QChar(char16_t(ponto));
    }
    return out;
}
