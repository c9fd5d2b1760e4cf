#include "TextosAleatorios.h"

#include "Cp1252.h"

namespace {

// Blocks of Unicode a text from outside may hold, each drawn as often as the
// others: first and last code point.
constexpr char32_t kBlocos[][2] = {
    {0x0020, 0x007E},   // ASCII
    {0x00A0, 0x00FF},   // Latin-1
    {0x0100, 0x024F},   // Latin Extended-A and B (pinyin's "ǎ")
    {0x0250, 0x02FF},   // IPA, modifier letters
    {0x0300, 0x036F},   // combining accents
    {0x0370, 0x03FF},   // Greek
    {0x0400, 0x052F},   // Cyrillic
    {0x0530, 0x058F},   // Armenian
    {0x0590, 0x05FF},   // Hebrew
    {0x0600, 0x06FF},   // Arabic, Persian's "ک"
    {0x0900, 0x097F},   // Devanagari
    {0x0E00, 0x0E7F},   // Thai
    {0x1E00, 0x1EFF},   // Latin Extended Additional
    {0x2000, 0x206F},   // punctuation
    {0x20A0, 0x20CF},   // currency
    {0x2100, 0x23FF},   // letterlike, arrows, mathematics, technical
    {0x2500, 0x27BF},   // box drawing, shapes, dingbats
    {0x3040, 0x30FF},   // kana
    {0x4E00, 0x9FFF},   // CJK ideographs
    {0xAC00, 0xD7A3},   // Hangul
    {0xFB00, 0xFDFF},   // presentation forms
    {0x1D400, 0x1D7FF}, // mathematical letters (beyond 16 bits)
    {0x1F300, 0x1FAFF}, // emoji
    {0x20000, 0x2A6DF}, // CJK Extension B
};

} // namespace

char32_t TextosAleatorios::caractere(Alfabeto alfabeto)
{
    if (alfabeto == Windows1252) {
        for (;;) {
            const auto byte = static_cast<unsigned char>(m_gerador.bounded(0x20, 0x100));
            if (byte == 0x7F)
                continue;
            const char16_t c = Cp1252::toUnicode(byte);
            if (byte >= 0x80 && byte <= 0x9F && c == byte)
                continue; // the five bytes the code page leaves undefined
            return c;
        }
    }
    for (;;) {
        const auto &bloco = kBlocos[m_gerador.bounded(int(std::size(kBlocos)))];
        const auto c = char32_t(m_gerador.bounded(quint32(bloco[0]), quint32(bloco[1]) + 1));
        const QChar::Category k = QChar::category(c);
        // Line breaks, of any kind, come only when asked for.
        if (k != QChar::Other_NotAssigned && k != QChar::Other_Control && k != QChar::Other_Surrogate &&
            k != QChar::Separator_Line && k != QChar::Separator_Paragraph)
            return c;
    }
}

QString TextosAleatorios::texto(Alfabeto alfabeto, int maximo, bool quebras)
{
    const int n = numero(1, maximo);
    QString t;
    for (int i = 0; i < n; ++i) {
        if (quebras && m_gerador.bounded(20) == 0) {
            t += QLatin1Char('\n');
            continue;
        }
        const char32_t c = caractere(alfabeto);
        t += QString::fromUcs4(&c, 1);
    }
    return t;
}
