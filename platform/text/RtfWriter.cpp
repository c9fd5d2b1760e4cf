// Writing a QTextDocument as RTF.
//
// Each paragraph starts with \pard and its own properties; each run of text
// is a group carrying its full character format, so no format leaks from one
// run into the next. Lists are written the way older word processors do
// (\pntext for readers that do not know lists, \pn for those that do).

#include "Rtf.h"

#include "Cp1252.h"

#include <QColor>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

#include <cmath>

namespace {

QString familyOf(const QTextCharFormat &f, const QString &fallback)
{
    // fontFamilies() is a QVariant, and only its first entry is used. An empty list or an empty
    // first name falls back to the caller's family.
    const QStringList families = f.fontFamilies().toStringList();
    if (!families.isEmpty() && !families.first().isEmpty())
        return families.first();
    return fallback;
}

void escapeInto(QByteArray &out, const QString &text)
{
    for (const QChar qc : text) {
        const char16_t ch = qc.unicode();
        switch (ch) {
        case u'\\':
            out += "\\\\";
            continue;
        case u'{':
            out += "\\{";
            continue;
        case u'}':
            out += "\\}";
            continue;
        case u'\t':
            out += "\\tab ";
            continue;
        case 0x2028:
            out += "\\line ";
            continue;
        case 0x00A0:
            out += "\\~";
            continue;
        case 0xFFFC:
            continue; // an embedded object: not kept
        default:
            break;
        }
        if (ch >= 0x20 && ch < 0x7F) {
            out += char(ch);
        } else if (ch < 0x20 || ch == 0x7F) {
            continue; // other control characters are not text
        } else if (const int b = Cp1252::fromUnicode(ch);
                   b >= 0x80 && b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D) {
            // The code-page byte is written as \'hh in lowercase hex, so 0xE9 gives \'e9. The
            // header's \ansicpg1252 names the code page these bytes belong to.
            out += "\\'";
            out += QByteArray::number(b, 16).rightJustified(2, '0');
        } else {
            // \uN takes a signed 16-bit number; "?" is the fallback for readers without Unicode
            out += "\\u";
            out += QByteArray::number(ch > 32767 ? int(ch) - 65536 : int(ch));
            out += '?';
        }
    }
}

int twips(double pixels)
{
    // Assumes 15 twips per pixel and rounds half away from zero: 10.5 px gives 157.5, which
    // becomes 158.
    return int(std::lround(pixels * 15.0));
}

// Collects fonts and colors while the body is written, so the header tables list exactly those the
// body refers to. Entries are only ever appended, so an index never changes once handed out.
struct Tables
{
    QStringList fonts;
    QList<QRgb> colors;

    int font(const QString &family)
    {
        int i = int(fonts.indexOf(family));
        if (i < 0) {
            fonts.append(family);
            i = int(fonts.size()) - 1;
        }
        return i;
    }
    int color(const QColor &c)
    {
        // Compares by rgb(), which is always opaque, so colors that differ only in alpha share one
        // entry.
        const QRgb rgb = c.rgb();
        int i = int(colors.indexOf(rgb));
        if (i < 0) {
            colors.append(rgb);
            i = int(colors.size()) - 1;
        }
        return i + 1; // entry 0 is "automatic"
    }
};

bool hasColor(const QTextCharFormat &f, QTextFormat::Property p)
{
    // A brush set to Qt::NoBrush counts as no color, so it writes no \cf or \highlight.
    return f.hasProperty(p) && f.brushProperty(p).style() != Qt::NoBrush;
}

QByteArray formatWords(const QTextCharFormat &f, Tables &t, const QString &defaultFamily, double defaultSize)
{
    QByteArray w;
    w += "\\f" + QByteArray::number(t.font(familyOf(f, defaultFamily)));
    // A size of zero or less falls back to the document default.
    double size = f.fontPointSize();
    if (size <= 0)
        size = defaultSize;
    // \fs counts half points, so 10.5 pt gives \fs21.
    w += "\\fs" + QByteArray::number(int(std::lround(size * 2)));
    if (f.fontWeight() >= QFont::DemiBold)
        w += "\\b";
    if (f.fontItalic())
        w += "\\i";
    if (f.fontUnderline())
        w += "\\ul";
    if (f.fontStrikeOut())
        w += "\\strike";
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        w += "\\super";
    else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
        w += "\\sub";
    if (hasColor(f, QTextFormat::ForegroundBrush))
        w += "\\cf" + QByteArray::number(t.color(f.foreground().color()));
    if (hasColor(f, QTextFormat::BackgroundBrush))
        w += "\\highlight" + QByteArray::number(t.color(f.background().color()));
    return w;
}

QByteArray listWords(const QTextBlock &block, const QTextList *list)
{
    const QTextListFormat lf = list->format();
    const int level = std::max(1, lf.indent());
    QByteArray marker;
    QByteArray pn;
    // Only the five numbered styles set pn. Every other style, disc, circle and square included,
    // takes the bullet branch below.
    switch (lf.style()) {
    case QTextListFormat::ListDecimal:
        pn = "\\pnlvlbody\\pndec";
        break;
    case QTextListFormat::ListLowerAlpha:
        pn = "\\pnlvlbody\\pnlcltr";
        break;
    case QTextListFormat::ListUpperAlpha:
        pn = "\\pnlvlbody\\pnucltr";
        break;
    case QTextListFormat::ListLowerRoman:
        pn = "\\pnlvlbody\\pnlcrm";
        break;
    case QTextListFormat::ListUpperRoman:
        pn = "\\pnlvlbody\\pnucrm";
        break;
    default:
        break;
    }
    QByteArray w;
    if (pn.isEmpty()) {
        w += "{\\pntext\\f0\\bullet\\tab}{\\*\\pn\\pnlvlblt\\pnf0\\pnindent0{\\pntxtb\\bullet}}";
    } else {
        QByteArray text;
        // The \pntext marker is the text the list itself gives this item, escaped like body text.
        // The \pn part only names the numbering style and starts it at 1.
        escapeInto(text, list->itemText(block));
        w += "{\\pntext\\f0 " + text + "\\tab}{\\*\\pn" + pn + "\\pnf0\\pnindent0\\pnstart1{\\pntxta.}}";
    }
    // This makes a hanging indent: \li moves the text in 720 twips per level and \fi-360 pulls the
    // marker back. Level 2 gives \li1440, with the marker at 1080.
    w += "\\fi-360\\li" + QByteArray::number(720 * level);
    return w;
}

} // namespace

QByteArray Rtf::fromDocument(const QTextDocument *doc)
{
    // A null document gives an empty array, not an empty RTF file.
    if (!doc)
        return {};
    const QFont base = doc->defaultFont();
    const QString defaultFamily = base.family();
    // pointSizeF() is negative for a font sized in pixels, and 12 pt is used then.
    const double defaultSize = base.pointSizeF() > 0 ? base.pointSizeF() : 12.0;

    Tables tables;
    // Registering the default family first makes it \f0, which \deff0 in the header and the \pnf0
    // list markers rely on.
    tables.font(defaultFamily);
    QByteArray body;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat bf = block.blockFormat();
        // \pard resets the paragraph properties, so zero margins and indents below are simply left
        // out.
        body += "\\pard";
        if (const QTextList *list = block.textList()) {
            // List items take their indents from the list level, so the block's own left margin
            // and text indent are not written for them.
            body += listWords(block, list);
        } else {
            // The left indent adds the margin to the indent level times the document's indent
            // width. Indent 2 with a width of 40 px and no margin gives 80 px, written as \li1200.
            if (const int li = twips(bf.leftMargin() + bf.indent() * doc->indentWidth()))
                body += "\\li" + QByteArray::number(li);
            if (const int fi = twips(bf.textIndent()))
                body += "\\fi" + QByteArray::number(fi);
        }
        if (const int ri = twips(bf.rightMargin()))
            body += "\\ri" + QByteArray::number(ri);
        if (const int sb = twips(bf.topMargin()))
            body += "\\sb" + QByteArray::number(sb);
        if (const int sa = twips(bf.bottomMargin()))
            body += "\\sa" + QByteArray::number(sa);
        const Qt::Alignment align = bf.alignment() & Qt::AlignHorizontal_Mask;
        // Center is tested before justify and right, and anything else ends as \ql.
        if (align & Qt::AlignHCenter)
            body += "\\qc";
        else if (align & Qt::AlignJustify)
            body += "\\qj";
        else if (align & (Qt::AlignRight | Qt::AlignTrailing))
            body += "\\qr";
        else
            body += "\\ql";
        const QList<QTextOption::Tab> tabs = bf.tabPositions();
        for (const QTextOption::Tab &tab : tabs)
            body += "\\tx" + QByteArray::number(twips(tab.position));
        body += ' ';
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.isValid())
                continue;
            body += '{';
            body += formatWords(frag.charFormat(), tables, defaultFamily, defaultSize);
            body += ' ';
            escapeInto(body, frag.text());
            body += '}';
        }
        // the paragraph mark carries the format an empty line is measured with
        body += "\\plain" + formatWords(block.charFormat(), tables, defaultFamily, defaultSize) + "\\par\n";
    }

    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
    for (int i = 0; i < tables.fonts.size(); ++i) {
        out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 ";
        QString family = tables.fonts.at(i);
        family.remove(QLatin1Char(';')); // the entry's terminator
        escapeInto(out, family);
        out += ";}";
    }
    out += "}\n";
    if (!tables.colors.isEmpty()) {
        // The table starts with an empty entry, which is why Tables::color returns index + 1. No
        // color table is written when no color was used.
        out += "{\\colortbl ;";
        for (QRgb c : std::as_const(tables.colors))
            out += "\\red" + QByteArray::number(qRed(c)) + "\\green" + QByteArray::number(qGreen(c)) +
                   "\\blue" + QByteArray::number(qBlue(c)) + ';';
        out += "}\n";
    }
    out += "\\viewkind4\\uc1\n";
    // The body is built before the header because only then are both tables complete.
    out += body;
    out += "}\n";
    return out;
}

QByteArray Rtf::fromPlainText(const QString &text)
{
    QTextDocument doc;
    // Each line of the text becomes its own block, and so its own paragraph.
    doc.setPlainText(text);
    return fromDocument(&doc);
}

QByteArray Rtf::escape(const QString &text)
{
    QByteArray out;
    // Uses the same escaping as body text, and the result is all ASCII.
    escapeInto(out, text);
    return out;
}
