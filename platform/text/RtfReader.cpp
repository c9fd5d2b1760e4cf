// Reading RTF into a QTextDocument.
//
// The reader walks the bytes once, keeping RTF's group state (character and
// paragraph properties, current destination, \uc count) on a stack, and
// collects paragraphs of formatted runs. The document is built from them at
// the end, which lets a paragraph take the properties in force at its \par.

#include "Rtf.h"

#include "Cp1252.h"

#include <QColor>
#include <QMap>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QVector>

#include <algorithm>

namespace {

// List kind of a paragraph; None means not in a list. listStyle maps each kind to a
// QTextListFormat style, with Bullet and None both becoming a disc.
enum class ListKind
{
    None,
    Bullet,
    Decimal,
    LowerAlpha,
    UpperAlpha,
    LowerRoman,
    UpperRoman
};

constexpr int MaxDepth = 1000;     // deeper groups are counted, not kept
// Entries past this count in the font and colour tables are dropped.
constexpr int MaxTableSize = 4096; // fonts, colours
constexpr int MaxTabs = 64;
// Limit for indents, spacing and tab stops, at 1440 twips to the inch.
constexpr int MaxTwips = 31680; // 22 inches

// Character properties as one RTF group sees them. They are saved when a group opens and restored
// when it closes. operator== lets neighbouring text with equal properties share a single Run.
struct CharState
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int vertical = 0; // 1 superscript, -1 subscript
    int font = -1;    // -1: the default font (\deff)
    // Font size in half points, as \fs gives it; 24 is 12 pt.
    int halfPoints = 24;
    int color = 0; // colour-table index; 0 is "automatic"
    int highlight = 0;

    bool operator==(const CharState &o) const
    {
        return bold == o.bold && italic == o.italic && underline == o.underline && strike == o.strike &&
               vertical == o.vertical && font == o.font && halfPoints == o.halfPoints && color == o.color &&
               highlight == o.highlight;
    }
};

// Paragraph properties. A paragraph takes the copy in force when it ends, so words written after
// its text but before \par still apply.
struct ParaState
{
    int align = 0;                              // 0 left, 1 centre, 2 right, 3 justified
    int li = 0, fi = 0, ri = 0, sb = 0, sa = 0; // twips
    QVector<int> tabs;
    // \ls override number; any value above 0 makes build put the paragraph in a bullet list.
    int ls = 0;
    // \ilvl list level 0..8; -1 when no level was given, and build then derives the level from
    // \li.
    int ilvl = -1;
    // Kind learned from a \pn group; it stays in force until \pard.
    ListKind pn = ListKind::None;
};

// Where the current group's content goes. Text builds paragraphs, FontTable builds font names,
// ListMarker collects marker text, ColorTable and Pn take only control words, and Skip drops
// everything.
enum class Dest
{
    Text,
    FontTable,
    ColorTable,
    Skip,
    ListMarker,
    Pn
};

struct GroupState
{
    CharState chr;
    ParaState para;
    Dest dest = Dest::Text;
    int uc = 1;
};

struct Run
{
    QString text;
    CharState chr;
};

struct Para
{
    ParaState para;
    CharState endChr; // the paragraph mark's format (height of an empty line)
    QVector<Run> runs;
    // markerKind is the kind guessed from that marker's text by kindOfMarker.
    bool marker = false; // a \pntext or \listtext came with it
    ListKind markerKind = ListKind::None;
};

struct FontEntry
{
    QString name;
    // \fcharset value; 2 makes byte 0xB7 in that font read as a bullet.
    int charset = 0;
};

int clampTwips(int v)
{
    return std::clamp(v, -MaxTwips, MaxTwips);
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Returns -1 for anything that is not a hex digit, which makes controlSymbol drop a malformed
// \'hh.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Destinations we never show, whether or not they come marked with \*.
bool isSkippedDestination(const QByteArray &w)
{
    // Exact match on the whole word by a linear search; a word missing from the list is skipped
    // only when \* precedes it.
    static const char *const names[] = {
        "stylesheet",
        "info",
        "pict",
        "object",
        "objdata",
        "header",
        "headerl",
        "headerr",
        "headerf",
        "footer",
        "footerl",
        "footerr",
        "footerf",
        "footnote",
        "annotation",
        "atnauthor",
        "atnid",
        "xe",
        "tc",
        "txe",
        "rxe",
        "fldinst",
        "datafield",
        "themedata",
        "colorschememapping",
        "latentstyles",
        "listtable",
        "listoverridetable",
        "rsidtbl",
        "generator",
        "mmathPr",
        "pgdsctbl",
        "revtbl",
        "filetbl",
        "private",
        "bkmkstart",
        "bkmkend",
        "nonshppict",
        "shppict",
        "shp",
        "sp",
        "sn",
        "sv",
        "shpinst",
        "shprslt",
        "pntxta",
        "pntxtb",
        "template",
        "operator",
        "author",
        "title",
        "subject",
        "keywords",
        "comment",
        "doccomm",
        "company",
        "userprops",
        "xmlnstbl",
        "wgrffmtfilter",
        "passwordhash",
        "protusertbl",
        "fchars",
        "lchars",
        "blipuid",
        "do",
        "docvar",
        "ftnsep",
        "ftnsepc",
        "ftncn",
        "aftnsep",
        "aftnsepc",
        "aftncn",
    };
    for (const char *n : names) {
        if (w == n)
            return true;
    }
    return false;
}

// Guesses the kind from a \pntext or \listtext marker. Empty or blank text gives Bullet, and a
// leading digit ("1." or "12)") gives Decimal. A letter followed by "." or ")" gives LowerAlpha or
// UpperAlpha, so "i." counts as a letter while "ii." falls through to Bullet.
ListKind kindOfMarker(const QString &marker)
{
    const QString m = marker.trimmed();
    if (m.isEmpty())
        return ListKind::Bullet;
    const QChar c = m.at(0);
    if (c.isDigit())
        return ListKind::Decimal;
    if (m.size() >= 2 && (m.at(1) == QLatin1Char('.') || m.at(1) == QLatin1Char(')'))) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            return ListKind::LowerAlpha;
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            return ListKind::UpperAlpha;
    }
    return ListKind::Bullet;
}

QTextListFormat::Style listStyle(ListKind kind)
{
    switch (kind) {
    case ListKind::Decimal:
        return QTextListFormat::ListDecimal;
    case ListKind::LowerAlpha:
        return QTextListFormat::ListLowerAlpha;
    case ListKind::UpperAlpha:
        return QTextListFormat::ListUpperAlpha;
    case ListKind::LowerRoman:
        return QTextListFormat::ListLowerRoman;
    case ListKind::UpperRoman:
        return QTextListFormat::ListUpperRoman;
    case ListKind::Bullet:
    case ListKind::None:
        break;
    }
    return QTextListFormat::ListDisc;
}

// Single-use parser: parse() fills m_paras and the font and colour tables from m_data, then
// build() writes them into a document.
class Reader
{
public:
    explicit Reader(const QByteArray &data) : m_data(data) {}

    void parse();
    void build(QTextDocument *doc) const;

private:
    // lexing
    void controlWord();
    void controlSymbol(char c);
    void text(char16_t ch);
    void groupOpen();
    void groupClose();
    void word(const QByteArray &w, bool hasParam, int param);
    void textWord(const QByteArray &w, bool hasParam, int param);
    void unicodeChar(int param);
    void byteChar(unsigned char b);
    void appendText(const QString &s);
    void endParagraph();
    void finishFont();

    QTextCharFormat charFormat(const CharState &c) const;
    QTextBlockFormat blockFormat(const ParaState &p, bool inList) const;

    // Held by reference, so the byte array must outlive the Reader.
    const QByteArray &m_data;
    qsizetype m_pos = 0;

    // Saved states of the enclosing groups; m_cur is the state of the innermost one.
    QVector<GroupState> m_stack;
    GroupState m_cur;
    int m_overflow = 0;       // groups beyond MaxDepth
    bool m_ignorable = false; // the last symbol was \*
    int m_skip = 0;           // fallback characters still to skip after \u
    // A high surrogate waiting for its low half.
    char16_t m_highSurrogate = 0;

    QMap<int, FontEntry> m_fonts;
    // Font index used when CharState::font is -1.
    int m_deff = 0;
    // The \fN of the font entry being read; -1 until an \f arrives and again after finishFont.
    int m_fontIndex = -1;
    FontEntry m_fontEntry;
    QVector<QColor> m_colors;
    // -1 means that component has not been given since the last ';'.
    int m_red = -1, m_green = -1, m_blue = -1;

    QString m_marker;
    ListKind m_pnKind = ListKind::None;

    // Finished paragraphs in document order; m_para is the one still collecting runs.
    QVector<Para> m_paras;
    Para m_para;
};

void Reader::parse()
{
    // Bytes are dispatched one at a time. If there is no '{' at all, indexOf gives -1 and reading
    // starts at 0.
    const qsizetype n = m_data.size();
    m_pos = std::max<qsizetype>(0, m_data.indexOf('{')); // blanks before the document are not text
    while (m_pos < n) {
        const char c = m_data.at(m_pos);
        switch (c) {
        case '{':
            ++m_pos;
            groupOpen();
            break;
        case '}':
            ++m_pos;
            groupClose();
            // Only closing the outermost group, with no overflow groups left, ends parsing.
            if (m_stack.isEmpty() && m_overflow == 0) {
                // the document's own group has ended; anything after it is not RTF
                if (!m_para.runs.isEmpty() || m_para.marker)
                    endParagraph();
                return;
            }
            break;
        case '\\':
            ++m_pos;
            // A backslash at the very end of the data is dropped.
            if (m_pos >= n)
                break;
            if (isLetter(m_data.at(m_pos)))
                controlWord();
            else
                controlSymbol(m_data.at(m_pos++));
            break;
        // Raw line breaks and NULs are not text in RTF. Paragraphs end only on \par and the words
        // like it, or on an escaped line break.
        case '\r':
        case '\n':
        case '\0':
            ++m_pos;
            break;
        default:
            ++m_pos;
            byteChar(static_cast<unsigned char>(c));
            break;
        }
    }
    // Input that ends without closing its groups still keeps its last paragraph.
    if (!m_para.runs.isEmpty() || m_para.marker)
        endParagraph();
}

void Reader::groupOpen()
{
    m_skip = 0;
    // Past MaxDepth, groups are only counted, so their closes balance without popping. The
    // innermost kept state stays in force for their contents.
    if (m_stack.size() >= MaxDepth) {
        ++m_overflow;
        return;
    }
    m_stack.push_back(m_cur);
}

void Reader::groupClose()
{
    m_skip = 0;
    // \* applies only to the word right after it.
    m_ignorable = false;
    if (m_overflow > 0) {
        --m_overflow;
        return;
    }
    if (m_stack.isEmpty())
        return;
    // Comparing the closing group's destination with the restored one shows whether a destination
    // is being left.
    const Dest closing = m_cur.dest;
    m_cur = m_stack.takeLast();
    if (closing == Dest::FontTable && m_cur.dest == Dest::FontTable && !m_fontEntry.name.isEmpty())
        finishFont(); // "{\f1\fswiss Arial}" without the semicolon
    // Leaving the font table finishes any entry still pending.
    if (closing == Dest::FontTable && m_cur.dest != Dest::FontTable)
        finishFont();
    // Closing a \pntext or \listtext group marks the current paragraph as a list item, with its
    // kind guessed from the collected marker text.
    if (closing == Dest::ListMarker && m_cur.dest != Dest::ListMarker) {
        m_para.marker = true;
        m_para.markerKind = kindOfMarker(m_marker);
        m_marker.clear();
    }
    // The kind goes to the restored outer group's paragraph state, so it survives the \pn group. A
    // group that named no kind leaves the outer kind as it was.
    if (closing == Dest::Pn && m_cur.dest != Dest::Pn) {
        if (m_pnKind != ListKind::None)
            m_cur.para.pn = m_pnKind;
        m_pnKind = ListKind::None;
    }
}

// Reads the letters, then an optional '-' that must be followed by a digit, then digits. Only the
// first 10 digits add up; the rest are consumed but ignored. The value is then clamped to the int
// range, so \fs99999999999 gives 2147483647. One space after the word is a delimiter and is
// consumed.
void Reader::controlWord()
{
    const qsizetype n = m_data.size();
    const qsizetype start = m_pos;
    while (m_pos < n && isLetter(m_data.at(m_pos)))
        ++m_pos;
    // Words are at most 32 letters; a longer run is nothing we know.
    const QByteArray w = m_data.mid(start, std::min<qsizetype>(m_pos - start, 33));
    bool hasParam = false;
    bool negative = false;
    long long param = 0;
    // A '-' not followed by a digit stays in the data and is read next as text.
    if (m_pos < n && m_data.at(m_pos) == '-' && m_pos + 1 < n && m_data.at(m_pos + 1) >= '0' &&
        m_data.at(m_pos + 1) <= '9') {
        negative = true;
        ++m_pos;
    }
    int digits = 0;
    while (m_pos < n && m_data.at(m_pos) >= '0' && m_data.at(m_pos) <= '9') {
        if (digits < 10)
            param = param * 10 + (m_data.at(m_pos) - '0');
        ++digits;
        hasParam = true;
        ++m_pos;
    }
    if (m_pos < n && m_data.at(m_pos) == ' ')
        ++m_pos;
    param = std::clamp<long long>(negative ? -param : param, -2147483647LL, 2147483647LL);
    word(w, hasParam, int(param));
}

void Reader::controlSymbol(char c)
{
    const bool ignorable = m_ignorable;
    m_ignorable = false;
    switch (c) {
    // \' needs two hex digits after it. Otherwise only the \' is dropped, and the following bytes
    // are read as text.
    case '\'': {
        if (m_pos + 1 < m_data.size()) {
            const int hi = hexValue(m_data.at(m_pos));
            const int lo = hexValue(m_data.at(m_pos + 1));
            if (hi >= 0 && lo >= 0) {
                m_pos += 2;
                byteChar(static_cast<unsigned char>(hi * 16 + lo));
                return;
            }
        }
        return;
    }
    // Sets the flag for the word that follows it; word() clears it.
    case '*':
        m_ignorable = true;
        return;
    case '\\':
    case '{':
    case '}':
        byteChar(static_cast<unsigned char>(c));
        return;
    // \~ is a no-break space (U+00A0) and \_ a non-breaking hyphen (U+2011).
    case '~':
        text(0x00A0);
        return;
    case '_':
        text(0x2011);
        return;
    case '-': // optional hyphen: nothing to show
        // Even though nothing is shown, it still uses up one fallback character.
        if (m_skip > 0)
            --m_skip;
        return;
    // A backslash before a raw line break ends the paragraph, but only in text.
    case '\r':
    case '\n':
        if (m_cur.dest == Dest::Text)
            endParagraph();
        return;
    case '\t':
        text(u'\t');
        return;
    default:
        Q_UNUSED(ignorable);
        return;
    }
}

void Reader::byteChar(unsigned char b)
{
    // Any byte, in any destination, can be a fallback character and is then dropped.
    if (m_skip > 0) {
        --m_skip;
        return;
    }
    if (m_cur.dest == Dest::FontTable && b == ';') {
        finishFont();
        return;
    }
    if (m_cur.dest == Dest::ColorTable) {
        if (b == ';') {
            if (m_colors.size() < MaxTableSize) {
                // A ';' with no components gives an invalid "automatic" colour. The leading ';' of
                // \colortbl does this, so index 0 is automatic and \cf1 names the first listed
                // colour. Components are clamped to 0..255.
                if (m_red < 0 && m_green < 0 && m_blue < 0)
                    m_colors.append(QColor());
                else
                    m_colors.append(QColor(std::clamp(m_red, 0, 255), std::clamp(m_green, 0, 255),
                                           std::clamp(m_blue, 0, 255)));
            }
            m_red = m_green = m_blue = -1;
        }
        return;
    }
    // A symbol font's 0xB7 is its bullet.
    if (b == 0xB7 && m_cur.dest == Dest::Text) {
        // A font of -1 means the \deff font.
        const auto f = m_fonts.constFind(m_cur.chr.font < 0 ? m_deff : m_cur.chr.font);
        if (f != m_fonts.constEnd() && f->charset == 2) {
            text(0x2022);
            return;
        }
    }
    text(Cp1252::toUnicode(b));
}

void Reader::text(char16_t ch)
{
    // A waiting high surrogate joins a following low one. Before any other character, it becomes
    // U+FFFD, and then ch is handled. A lone low surrogate also becomes U+FFFD.
    if (m_highSurrogate) {
        const char16_t alta = m_highSurrogate;
        m_highSurrogate = 0;
        if (QChar::isLowSurrogate(ch)) {
            const QChar pair[2] = {QChar(alta), QChar(ch)};
            appendText(QString(pair, 2));
            return;
        }
        appendText(QString(QChar(QChar::ReplacementCharacter)));
    }
    if (QChar::isHighSurrogate(ch)) {
        m_highSurrogate = ch;
        return;
    }
    if (QChar::isLowSurrogate(ch))
        ch = QChar::ReplacementCharacter;
    appendText(QString(QChar(ch)));
}

void Reader::appendText(const QString &s)
{
    switch (m_cur.dest) {
    case Dest::Text:
        // Text extends the last run when its properties match, so consecutive characters in one
        // format form a single run.
        if (!m_para.runs.isEmpty() && m_para.runs.last().chr == m_cur.chr)
            m_para.runs.last().text += s;
        else
            m_para.runs.append(Run{s, m_cur.chr});
        break;
    case Dest::FontTable:
        // Font names are capped at 256 characters and marker text at 64; anything beyond is
        // dropped.
        if (m_fontEntry.name.size() < 256)
            m_fontEntry.name += s;
        break;
    case Dest::ListMarker:
        if (m_marker.size() < 64)
            m_marker += s;
        break;
    case Dest::ColorTable:
    case Dest::Skip:
    case Dest::Pn:
        break;
    }
}

void Reader::unicodeChar(int param)
{
    const char16_t ch = char16_t(param < 0 ? param + 65536 : param);
    text(ch);
    m_skip = m_cur.uc;
}

void Reader::finishFont()
{
    // An entry is kept only when an \f index was seen, its trimmed name is not empty and the table
    // has room. A later entry with the same index replaces the earlier one.
    if (m_fontIndex >= 0 && m_fonts.size() < MaxTableSize) {
        FontEntry e = m_fontEntry;
        e.name = e.name.trimmed();
        if (!e.name.isEmpty())
            m_fonts.insert(m_fontIndex, e);
    }
    m_fontIndex = -1;
    m_fontEntry = FontEntry();
}

void Reader::endParagraph()
{
    // A high surrogate left waiting at a paragraph end is dropped.
    m_highSurrogate = 0;
    // The paragraph takes the paragraph and character state current at its end, not at its start.
    m_para.para = m_cur.para;
    m_para.endChr = m_cur.chr;
    m_paras.append(m_para);
    m_para = Para();
}

void Reader::word(const QByteArray &w, bool hasParam, int param)
{
    const bool ignorable = m_ignorable;
    m_ignorable = false;

    // Jumps over the given number of raw bytes in any destination, even Skip, so binary data is
    // never read as RTF.
    if (w == "bin") {
        // binary data follows: jump over it whatever the destination
        if (hasParam && param > 0)
            m_pos = std::min<qsizetype>(m_data.size(), m_pos + param);
        return;
    }
    if (m_cur.dest == Dest::Skip)
        return;

    // A word after \u that stands for a fallback character counts as one.
    if (m_skip > 0 && w != "u") {
        --m_skip;
        return;
    }

    // destinations
    if (w == "fonttbl") {
        m_cur.dest = Dest::FontTable;
        return;
    }
    if (w == "colortbl") {
        m_cur.dest = Dest::ColorTable;
        m_red = m_green = m_blue = -1;
        return;
    }
    if (w == "pntext" || w == "listtext") {
        m_cur.dest = Dest::ListMarker;
        m_marker.clear();
        return;
    }
    if (w == "pn") {
        m_cur.dest = Dest::Pn;
        m_pnKind = ListKind::None;
        return;
    }
    // A named skipped destination, or \* before a word not handled above, hides the rest of the
    // group.
    if (isSkippedDestination(w) || (ignorable && m_cur.dest != Dest::Pn)) {
        m_cur.dest = Dest::Skip;
        return;
    }

    switch (m_cur.dest) {
    case Dest::FontTable:
        // Each \fN finishes the pending entry, so fonts run together without braces still come
        // apart.
        if (w == "f" && hasParam) {
            finishFont();
            m_fontIndex = param;
        } else if (w == "fcharset") {
            m_fontEntry.charset = param;
        } else if (w == "u" && hasParam) {
            unicodeChar(param);
        }
        return;
    case Dest::ColorTable:
        // A missing parameter counts as 0.
        if (w == "red")
            m_red = param;
        else if (w == "green")
            m_green = param;
        else if (w == "blue")
            m_blue = param;
        return;
    case Dest::ListMarker:
        if (w == "u" && hasParam)
            unicodeChar(param);
        else if (w == "bullet")
            text(0x2022);
        else if (w == "uc" && hasParam)
            m_cur.uc = std::clamp(param, 0, 8);
        return;
    case Dest::Pn:
        // Within a group, later words override earlier ones. \pnlvl sets Decimal only if no kind
        // was chosen yet.
        if (ignorable)
            m_cur.dest = Dest::Skip;
        else if (w == "pnlvlblt")
            m_pnKind = ListKind::Bullet;
        else if (w == "pnlvlbody" || (w == "pnlvl" && m_pnKind == ListKind::None))
            m_pnKind = ListKind::Decimal;
        else if (w == "pnlvlcont")
            m_pnKind = ListKind::None;
        else if (w == "pndec" || w == "pncard" || w == "pnord" || w == "pnordt")
            m_pnKind = ListKind::Decimal;
        else if (w == "pnlcltr")
            m_pnKind = ListKind::LowerAlpha;
        else if (w == "pnucltr")
            m_pnKind = ListKind::UpperAlpha;
        else if (w == "pnlcrm")
            m_pnKind = ListKind::LowerRoman;
        else if (w == "pnucrm")
            m_pnKind = ListKind::UpperRoman;
        return;
    case Dest::Skip:
        return;
    case Dest::Text:
        textWord(w, hasParam, param);
        return;
    }
}

void Reader::textWord(const QByteArray &w, bool hasParam, int param)
{
    CharState &c = m_cur.chr;
    ParaState &p = m_cur.para;
    // A toggle without a parameter, or with one that is not 0, turns on; \b0 turns it off.
    const bool on = !hasParam || param != 0;

    // \sect and \page also just end the paragraph.
    if (w == "par" || w == "sect" || w == "page") {
        endParagraph();
    } else if (w == "line") {
        // \line becomes U+2028, a line break inside the same block.
        text(0x2028);
    } else if (w == "tab" || w == "cell" || w == "nestcell") {
        text(u'\t');
    } else if (w == "row" || w == "nestrow") {
        endParagraph();
    } else if (w == "pard") {
        // \pard also clears tab stops and any list kind, level or override.
        p = ParaState();
    } else if (w == "plain") {
        c = CharState();
    } else if (w == "b") {
        c.bold = on;
    } else if (w == "i") {
        c.italic = on;
    } else if (w == "ulnone") {
        c.underline = false;
    } else if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw" || w == "ulth" || w == "uldash" ||
               w == "uldashd" || w == "uldashdd" || w == "ulwave" || w == "ulhwave" || w == "ulthd" ||
               w == "ulthdash" || w == "ulldash" || w == "ululdbwave") {
        c.underline = on;
    } else if (w == "strike" || w == "striked") {
        c.strike = on;
    } else if (w == "super") {
        c.vertical = on ? 1 : 0;
    } else if (w == "sub") {
        c.vertical = on ? -1 : 0;
    } else if (w == "nosupersub") {
        c.vertical = 0;
    } else if (w == "f") {
        // \f without a number goes back to the \deff font.
        c.font = hasParam ? param : -1;
    } else if (w == "fs") {
        // 2..2000 half points is 1..1000 pt; \fs alone restores 12 pt.
        c.halfPoints = hasParam ? std::clamp(param, 2, 2000) : 24;
    } else if (w == "cf") {
        c.color = std::max(0, param);
    } else if (w == "highlight" || w == "cb") {
        // Both words set the same background index.
        c.highlight = std::max(0, param);
    } else if (w == "deff") {
        m_deff = param;
    } else if (w == "ql") {
        p.align = 0;
    } else if (w == "qc") {
        p.align = 1;
    } else if (w == "qr") {
        p.align = 2;
    } else if (w == "qj" || w == "qd") {
        p.align = 3;
    } else if (w == "li" || w == "lin") {
        p.li = clampTwips(param);
    } else if (w == "fi") {
        p.fi = clampTwips(param);
    } else if (w == "ri" || w == "rin") {
        p.ri = clampTwips(param);
    } else if (w == "sb") {
        p.sb = std::clamp(param, 0, MaxTwips);
    } else if (w == "sa") {
        p.sa = std::clamp(param, 0, MaxTwips);
    } else if (w == "tx" || w == "tb") {
        // Tab stops pile up in order until \pard. Stops at 0 or below are ignored, and duplicates
        // are kept.
        if (p.tabs.size() < MaxTabs && param > 0)
            p.tabs.append(std::min(param, MaxTwips));
    } else if (w == "ls") {
        p.ls = std::max(0, param);
    } else if (w == "ilvl") {
        // Levels are clamped to 0..8, so build's level stays within 1..9.
        p.ilvl = std::clamp(param, 0, 8);
    } else if (w == "uc") {
        m_cur.uc = std::clamp(param, 0, 8);
    } else if (w == "u") {
        if (hasParam)
            unicodeChar(param);
    } else if (w == "bullet") {
        text(0x2022);
    } else if (w == "emdash") {
        text(0x2014);
    } else if (w == "endash") {
        text(0x2013);
    } else if (w == "emspace") {
        text(0x2003);
    } else if (w == "enspace") {
        text(0x2002);
    } else if (w == "qmspace") {
        text(0x2005);
    } else if (w == "lquote") {
        text(0x2018);
    } else if (w == "rquote") {
        text(0x2019);
    } else if (w == "ldblquote") {
        text(0x201C);
    } else if (w == "rdblquote") {
        text(0x201D);
    }
    // anything else: not ours, skipped
}

QTextCharFormat Reader::charFormat(const CharState &c) const
{
    // Every property is set explicitly on each run, so runs never inherit from the block's
    // character format.
    QTextCharFormat f;
    f.setFontWeight(c.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(c.italic);
    f.setFontUnderline(c.underline);
    f.setFontStrikeOut(c.strike);
    if (c.vertical > 0)
        f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (c.vertical < 0)
        f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    // The font comes from the table by index, or \deff for -1. An unknown index sets no family.
    const auto font = m_fonts.constFind(c.font < 0 ? m_deff : c.font);
    if (font != m_fonts.constEnd())
        f.setFontFamilies(QStringList{font->name});
    // Half points to points: \fs21 gives 10.5.
    f.setFontPointSize(c.halfPoints / 2.0);
    // Index 0, an index past the table, or an automatic entry leaves the colour unset.
    if (c.color > 0 && c.color < m_colors.size() && m_colors.at(c.color).isValid())
        f.setForeground(m_colors.at(c.color));
    if (c.highlight > 0 && c.highlight < m_colors.size() && m_colors.at(c.highlight).isValid())
        f.setBackground(m_colors.at(c.highlight));
    return f;
}

// Indents are kept in the document's pixels at 96 per inch (15 twips each),
// the unit QTextEdit shows them in.
QTextBlockFormat Reader::blockFormat(const ParaState &p, bool inList) const
{
    // \li720 gives a 48-pixel left margin. A zero value sets nothing, leaving Qt's default.
    QTextBlockFormat f;
    switch (p.align) {
    case 1:
        f.setAlignment(Qt::AlignHCenter);
        break;
    case 2:
        f.setAlignment(Qt::AlignRight);
        break;
    case 3:
        f.setAlignment(Qt::AlignJustify);
        break;
    default:
        f.setAlignment(Qt::AlignLeft);
        break;
    }
    // In a list, the left and first-line indents are not set; the list's indent level, taken from
    // \ilvl or \li in build, positions the text instead.
    if (!inList) {
        if (p.li)
            f.setLeftMargin(p.li / 15.0);
        if (p.fi)
            f.setTextIndent(p.fi / 15.0);
    }
    if (p.ri)
        f.setRightMargin(p.ri / 15.0);
    if (p.sb)
        f.setTopMargin(p.sb / 15.0);
    if (p.sa)
        f.setBottomMargin(p.sa / 15.0);
    if (!p.tabs.isEmpty()) {
        QList<QTextOption::Tab> tabs;
        for (int t : p.tabs)
            tabs.append(QTextOption::Tab(t / 15.0, QTextOption::LeftTab));
        f.setTabPositions(tabs);
    }
    return f;
}

// Takes n characters off the start of the paragraph's text.
void dropLeading(Para &p, int n)
{
    // Works run by run and removes runs left empty, so the next run's text becomes the start.
    while (n > 0 && !p.runs.isEmpty()) {
        Run &r = p.runs.first();
        const int take = std::min<int>(n, int(r.text.size()));
        r.text.remove(0, take);
        n -= take;
        if (r.text.isEmpty())
            p.runs.removeFirst();
    }
}

// Joins runs only until n characters are collected, then cuts to n.
QString leadingText(const Para &p, int n)
{
    QString s;
    for (const Run &r : p.runs) {
        s += r.text;
        if (s.size() >= n)
            break;
    }
    return s.left(n);
}

void Reader::build(QTextDocument *doc) const
{
    // All changes go into one edit block on a cleared document.
    doc->clear();
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    // lists[k] and kinds[k] are the open list at level k+1 and its kind.
    QVector<QTextList *> lists; // open list per level
    QVector<ListKind> kinds;
    bool first = true;
    // Taken by copy, because a typed bullet may be cut from its text.
    for (Para para : m_paras) {
        ListKind kind = ListKind::None;
        // Order of precedence: a \pn kind, then a marker group's kind, then \ls, then a typed
        // bullet.
        if (para.para.pn != ListKind::None)
            kind = para.para.pn;
        else if (para.marker)
            kind = para.markerKind;
        else if (para.para.ls > 0)
            kind = ListKind::Bullet;
        else {
            // what some programs write: a bullet and a tab typed at the start
            const QString lead = leadingText(para, 2);
            // A bullet or middle dot followed by a tab is removed from the text, since the list
            // draws its own bullet.
            if (lead == QStringLiteral("\u2022\t") || lead == QStringLiteral("\u00B7\t")) {
                kind = ListKind::Bullet;
                dropLeading(para, 2);
            }
        }
        const bool inList = kind != ListKind::None;
        const QTextBlockFormat bf = blockFormat(para.para, inList);
        const QTextCharFormat cf = charFormat(para.endChr);
        // The first paragraph reuses the empty block that clear() leaves; each later one inserts a
        // new block.
        if (first) {
            cursor.setBlockFormat(bf);
            cursor.setBlockCharFormat(cf);
            first = false;
        } else {
            cursor.insertBlock(bf, cf);
        }
        if (inList) {
            // Without \ilvl, the level is \li in half-inch steps (720 twips), clamped to 1..9:
            // \li1440 gives 2, \li0 gives 1.
            const int level =
                para.para.ilvl >= 0 ? para.para.ilvl + 1 : std::clamp(qRound(para.para.li / 720.0), 1, 9);
            // A list at that level is continued only when its kind matches; otherwise a new list
            // is started and replaces it.
            if (lists.size() >= level && lists.at(level - 1) && kinds.at(level - 1) == kind) {
                lists.at(level - 1)->add(cursor.block());
            } else {
                QTextListFormat lf;
                lf.setStyle(listStyle(kind));
                lf.setIndent(level);
                QTextList *list = cursor.createList(lf);
                if (lists.size() < level) {
                    lists.resize(level);
                    kinds.resize(level);
                }
                lists[level - 1] = list;
                kinds[level - 1] = kind;
            }
            // Dropping the deeper lists means that going back to a shallower level and down again
            // starts fresh lists.
            lists.resize(level);
            kinds.resize(level);
        } else {
            // A paragraph outside any list closes every open list, so the numbering after it
            // starts again.
            lists.clear();
            kinds.clear();
        }
        for (const Run &r : std::as_const(para.runs))
            cursor.insertText(r.text, charFormat(r.chr));
    }
    cursor.endEditBlock();
}

} // namespace

bool Rtf::isRtf(const QByteArray &data)
{
    qsizetype i = 0;
    // Only spaces, tabs, CR and LF are skipped before the 5-byte "{\rtf" check.
    while (i < data.size() &&
           (data.at(i) == ' ' || data.at(i) == '\t' || data.at(i) == '\r' || data.at(i) == '\n'))
        ++i;
    return data.mid(i, 5) == "{\\rtf";
}

bool Rtf::toDocument(const QByteArray &rtf, QTextDocument *doc)
{
    // A null document gets false and nothing else happens; data that is not RTF leaves the
    // document empty.
    if (!doc)
        return false;
    if (!isRtf(rtf)) {
        doc->clear();
        return false;
    }
    Reader reader(rtf);
    reader.parse();
    reader.build(doc);
    return true;
}

void Rtf::setContent(QTextDocument *doc, const QByteArray &textOrRtf)
{
    if (!doc)
        return;
    if (isRtf(textOrRtf)) {
        toDocument(textOrRtf, doc);
        return;
    }
    // Stateless decoding over the whole input. Any invalid UTF-8 sequence makes the whole text be
    // decoded again as Windows-1252, so a lone byte 0xE9 becomes é.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(textOrRtf);
    if (utf8.hasError())
        text = Cp1252::decode(textOrRtf);
    // CR LF and lone CR become LF, so setPlainText makes one block per line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    doc->setPlainText(text);
}

QString Rtf::toPlainText(const QByteArray &textOrRtf)
{
    QTextDocument doc;
    setContent(&doc, textOrRtf);
    QString s = doc.toPlainText();
    // Line breaks from \line become "\n", the same as paragraph breaks.
    s.replace(QChar(0x2028), QLatin1Char('\n'));
    return s;
}
