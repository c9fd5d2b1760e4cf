/*
 * Turns report elements into ReportItems and supplies the text measuring that they and the painter
 * share. Each element's shoot fills a ReportShot with its item and, for content that may grow, the
 * full text and each line's span, so a caller can split it between pages. Plain text is measured
 * and drawn with QTextLayout against a 72-dpi image, making one layout unit one point, so measure
 * and drawText break lines alike. Rich text is laid out against a 96-dpi image and scaled by
 * PointsPerPixel when painted. A text's value comes from its expression, else its band field, else
 * its fixed text.
 */
#include "ReportElements.h"

#include "Report.h"
#include "ReportFormat.h"
#include "ReportInternal.h"
#include "Rtf.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

// --- text measuring -----------------------------------------------------------

namespace {
// The 1x1 image only carries a resolution for font metrics; dpi/0.0254 gives dots per metre, so 96
// becomes 3780.
QImage makeDevice(int dpi)
{
    QImage img(1, 1, QImage::Format_ARGB32_Premultiplied);
    const int dpm = qRound(dpi / 0.0254);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    return img;
}

// Only horizontal flags go to the option; vertical placement is drawText's offset. Design metrics
// keep advances off the device's pixel grid.
QTextOption textOption(bool wrap, Qt::Alignment alignment)
{
    QTextOption opt(alignment & Qt::AlignHorizontal_Mask);
    opt.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    opt.setUseDesignMetrics(true);
    return opt;
}

} // namespace

// Built once on first call and shared by every measure and draw after that.
const QPaintDevice *ReportText_::points()
{
    static const QImage device = makeDevice(72);
    return &device;
}

const QPaintDevice *ReportText_::pixels96()
{
    static const QImage device = makeDevice(96);
    return &device;
}

// Without shaping or hinting, glyph advances don't snap to a device grid, so a line measured
// during layout breaks the same way when painted on screen, printer or PDF.
QFont ReportText_::printable(QFont font)
{
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Every break kind becomes a line separator, which QTextLayout breaks on inside one paragraph;
// "\r\n" is replaced first so it yields one break, not two.
QString ReportText_::layoutText(const QString &text)
{
    QString s = text;
    s.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    s.replace(QLatin1Char('\r'), QChar::LineSeparator);
    s.replace(QLatin1Char('\n'), QChar::LineSeparator);
    s.replace(QChar::ParagraphSeparator, QChar::LineSeparator);
    return s;
}

ReportText_::Measure ReportText_::measure(const QString &text, const QFont &font, double width, bool wrap,
                                          Qt::Alignment alignment)
{
    // Returns total height, widest line and each line's text range and vertical span, all in
    // points.
    Measure m;
    if (!wrap) {
        // one line per hard break: no layout needed
        const QFontMetricsF fm(font, const_cast<QPaintDevice *>(points()));
        const QStringList parts = text.split(QChar::LineSeparator);
        int start = 0;
        for (const QString &part : parts) {
            m.naturalWidth = std::max(m.naturalWidth, fm.horizontalAdvance(part));
            ReportShot::Line line;
            line.start = start;
            // Each length counts the separator after its part so starts stay aligned with the
            // text: "ab", "c" gives start 0 length 3 and start 3 length 2, and the last is trimmed
            // to 1 below since nothing follows it.
            line.length = int(part.size()) + 1;
            line.top = m.height;
            m.height += fm.height();
            line.bottom = m.height;
            m.lines.append(line);
            start += line.length;
        }
        if (!m.lines.isEmpty())
            m.lines.last().length -= 1;
        return m;
    }
    QTextLayout layout(text, font, const_cast<QPaintDevice *>(points()));
    layout.setTextOption(textOption(true, alignment));
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // A width under one point is raised to one, keeping the line width positive.
        line.setLineWidth(std::max(1.0, width));
        line.setPosition(QPointF(0, m.height));
        ReportShot::Line l;
        l.start = line.textStart();
        l.length = line.textLength();
        l.top = m.height;
        m.height += line.height();
        l.bottom = m.height;
        m.naturalWidth = std::max(m.naturalWidth, line.naturalTextWidth());
        m.lines.append(l);
    }
    layout.endLayout();
    return m;
}

// Returns true when the text fits on one line, possibly at a smaller size written into item.font;
// on false the font is left unchanged. A 10-point font tries 9.5, 9, 8.5, 8 and 7.5 (floor 7.5); a
// 7-point font tries 6.5 and 6. The 0.01 tolerance absorbs rounding.
bool ReportText_::fitOneLine(ReportItem &item)
{
    const double width = item.rect.width();
    if (measure(item.text, item.font, width, false, item.alignment).naturalWidth <= width + 0.01)
        return true;
    // A value wider than its cell: smaller type down to a floor (three
    // quarters of the size, never under 6 points), else the caller wraps it.
    QFont font = item.font;
    const double size = font.pointSizeF();
    if (size <= 0)
        return false;
    const double floor = std::max(6.0, size * 0.75);
    // The -0.001 lets the floor itself be tried despite floating-point drift.
    for (double s = size - 0.5; s >= floor - 0.001; s -= 0.5) {
        font.setPointSizeF(s);
        if (measure(item.text, font, width, false, item.alignment).naturalWidth <= width + 0.01) {
            item.font = font;
            return true;
        }
    }
    return false;
}

// Only unwrapped, non-empty text items qualify; dump uses it for its "cut" flag.
bool ReportText_::narrowerThanText(const ReportItem &item)
{
    return item.kind == ReportItem::Text && !item.wordWrap && !item.text.isEmpty() &&
           measure(item.text, item.font, item.rect.width(), false, item.alignment).naturalWidth >
               item.rect.width() + 0.01;
}

// Lays the text out again with measure's device and options so lines fall where measured.
void ReportText_::drawText(QPainter &painter, const ReportItem &item)
{
    if (item.text.isEmpty())
        return;
    QTextLayout layout(item.text, item.font, const_cast<QPaintDevice *>(points()));
    layout.setTextOption(textOption(item.wordWrap, item.alignment));
    layout.beginLayout();
    double height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(1.0, item.rect.width()));
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    double offset = 0;
    // Text shorter than its rect is centred or bottom-aligned as asked; taller text starts at the
    // top and runs below unless clipped.
    if (height < item.rect.height()) {
        if (item.alignment & Qt::AlignVCenter)
            offset = (item.rect.height() - height) / 2;
        else if (item.alignment & Qt::AlignBottom)
            offset = item.rect.height() - height;
    }
    painter.save();
    if (item.clip)
        painter.setClipRect(item.rect, Qt::IntersectClip);
    painter.setPen(item.color);
    layout.draw(&painter, item.rect.topLeft() + QPointF(0, offset));
    painter.restore();
}

// --- elements -------------------------------------------------------------------

ReportElement::ReportElement(const QRectF &rect) : m_rect(rect) {}

ReportElement::~ReportElement() = default;

ReportText::ReportText(const QRectF &rect, const QString &text) : ReportElement(rect), m_text(text) {}

QString ReportText::currentText() const
{
    if (m_expression)
        return m_expression();
    if (!m_field.isEmpty()) {
        const QVariant v = band() ? band()->value(m_field) : QVariant();
        return m_formatter ? m_formatter(v) : ReportFormat::value(v);
    }
    return m_text;
}

QString ReportText::shownText(const ReportShotContext &) const
{
    return currentText();
}

bool ReportText::shoot(ReportShot &shot, const ReportShotContext &ctx) const
{
    ReportItem &it = shot.item;
    it.kind = ReportItem::Text;
    it.name = name();
    it.rect = rect();
    it.font = ReportText_::printable(m_font);
    it.color = m_color;
    it.background = m_background;
    it.pen = m_frame;
    it.alignment = m_alignment;
    it.pageFormat = pageFormat(ctx);
    it.text = ReportText_::layoutText(shownText(ctx));
    bool grow = m_autoStretch;
    // Only values that change per record (expression, field or m_valueText) are shrunk to fit or
    // turned into wrapping text; page-number texts are left out because their final text is filled
    // in after layout.
    if (!m_autoStretch && !m_wordWrap && (m_expression || !m_field.isEmpty() || m_valueText) &&
        it.pageFormat.isEmpty())
        grow = !ReportText_::fitOneLine(it);
    it.wordWrap = m_wordWrap || grow;
    const ReportText_::Measure m =
        ReportText_::measure(it.text, it.font, it.rect.width(), it.wordWrap, m_alignment);
    // Grown text becomes splittable by its lines, and its height follows the measured text but
    // never falls below the designed rect; fixed text instead clips when it overflows either way.
    if (grow) {
        shot.splittable = true;
        shot.lines = m.lines;
        shot.fullText = it.text;
        it.rect.setHeight(std::max(it.rect.height(), m.height));
    } else {
        it.clip = m.height > it.rect.height() + 0.01 || m.naturalWidth > it.rect.width() + 0.01;
    }
    return true;
}

ReportSystemText::ReportSystemText(const QRectF &rect, Info info, const QString &format)
    : ReportText(rect), m_info(info), m_format(format)
{
    // Only an empty format gets the default for its kind.
    if (m_format.isEmpty()) {
        switch (info) {
        case PageNumber:
            m_format = QStringLiteral("%1");
            break;
        case Date:
            m_format = QStringLiteral("dd/MM/yyyy");
            break;
        case DateTime:
            m_format = QStringLiteral("dd/MM/yyyy hh:mm");
            break;
        }
    }
}

QString ReportSystemText::shownText(const ReportShotContext &ctx) const
{
    switch (m_info) {
    case PageNumber: {
        QString s = m_format;
        // measured with a count as wide as the number; the count is filled in later
        return s.replace(QStringLiteral("%1"), QString::number(ctx.pageNumber))
            .replace(QStringLiteral("%2"), QString::number(ctx.pageNumber));
    }
    case Date:
        // Only the date part is formatted for Date.
        return ctx.printedAt.date().toString(m_format);
    case DateTime:
        return ctx.printedAt.toString(m_format);
    }
    return {};
}

// Returns the raw format so "%1" and "%2" can be filled once the page count is known; other kinds
// give an empty string.
QString ReportSystemText::pageFormat(const ReportShotContext &) const
{
    return m_info == PageNumber ? m_format : QString();
}

// --- rich text -------------------------------------------------------------------

ReportRichText::ReportRichText(const QRectF &rect) : ReportElement(rect) {}

ReportRichText::~ReportRichText() = default;

// The element keeps its own clone, so later edits to doc don't reach it; null clears it.
void ReportRichText::setDocument(const QTextDocument *doc)
{
    m_doc.reset(doc ? doc->clone() : nullptr);
}

void ReportRichText::setRtf(const QByteArray &textOrRtf)
{
    m_doc = std::make_shared<QTextDocument>();
    // The default font is set before the content is loaded.
    m_doc->setDefaultFont(m_font);
    Rtf::setContent(m_doc.get(), textOrRtf);
}

namespace {
// Reduces a document's raw text to the plain text kept in item.text: separators become '\n',
// no-break spaces plain spaces, and frame markers and object characters are dropped.
QString cleanDocumentText(QString s)
{
    s.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    s.replace(QChar::LineSeparator, QLatin1Char('\n'));
    s.replace(QChar::Nbsp, QLatin1Char(' '));
    s.remove(QChar(0xFDD0)); // frame boundaries
    s.remove(QChar(0xFDD1));
    s.remove(QChar::ObjectReplacementCharacter);
    return s;
}
} // namespace

bool ReportRichText::shoot(ReportShot &shot, const ReportShotContext &) const
{
    std::shared_ptr<QTextDocument> doc;
    // A field gives a new document per shot: a QByteArray is used as is, any other value as its
    // text in UTF-8.
    if (!m_field.isEmpty()) {
        const QVariant v = band() ? band()->value(m_field) : QVariant();
        const QByteArray bytes =
            v.typeId() == QMetaType::QByteArray ? v.toByteArray() : v.toString().toUtf8();
        doc = std::make_shared<QTextDocument>();
        doc->setDefaultFont(m_font);
        Rtf::setContent(doc.get(), bytes);
    } else if (m_doc) {
        // A clone per shot, since the item keeps the document and this function sets its width and
        // fonts.
        doc.reset(m_doc->clone());
    } else {
        // No field and no document means no item.
        return false;
    }
    // Laid out at 96 pixels per inch, the unit of the document's indents,
    // and painted scaled to points.
    doc->documentLayout()->setPaintDevice(const_cast<QPaintDevice *>(ReportText_::pixels96()));
    doc->setDocumentMargin(0);
    doc->setUseDesignMetrics(true);
    doc->setDefaultFont(ReportText_::printable(doc->defaultFont()));
    {
        // Merged over the whole document so runs with their own fonts also get no shaping and no
        // hinting.
        QTextCursor all(doc.get());
        all.select(QTextCursor::Document);
        QTextCharFormat f;
        f.setFontStyleStrategy(QFont::StyleStrategy(QFont::PreferDefault | QFont::PreferNoShaping));
        f.setFontHintingPreference(QFont::PreferNoHinting);
        all.mergeCharFormat(f);
    }
    // The rect's width is converted to pixels for layout; the height comes back in points.
    doc->setTextWidth(rect().width() / PointsPerPixel);
    const double height = doc->size().height() * PointsPerPixel;

    ReportItem &it = shot.item;
    it.kind = ReportItem::RichText;
    it.name = name();
    it.rect = rect();
    it.background = m_background;
    it.document = doc;
    it.documentTop = 0;
    shot.fullText = doc->toRawText();
    it.text = cleanDocumentText(shot.fullText).trimmed();

    // A stretching item grows to its content and records each layout line's span in points from
    // the document's top, so a splitter can cut between lines; sorting by top keeps them in page
    // order whatever the block order.
    if (m_autoStretch) {
        it.rect.setHeight(std::max(it.rect.height(), height));
        shot.splittable = true;
        QAbstractTextDocumentLayout *layout = doc->documentLayout();
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            const QTextLayout *tl = b.layout();
            if (!tl)
                continue;
            const double blockTop = layout->blockBoundingRect(b).top();
            for (int i = 0; i < tl->lineCount(); ++i) {
                const QTextLine line = tl->lineAt(i);
                ReportShot::Line l;
                // Document position of the line: the block's start plus the line's offset in it.
                l.start = b.position() + line.textStart();
                l.length = line.textLength();
                l.top = (blockTop + line.y()) * PointsPerPixel;
                l.bottom = (blockTop + line.y() + line.height()) * PointsPerPixel;
                shot.lines.append(l);
            }
        }
        std::sort(shot.lines.begin(), shot.lines.end(),
                  [](const ReportShot::Line &a, const ReportShot::Line &b) { return a.top < b.top; });
    } else {
        it.clip = true;
    }
    return true;
}

// --- images ----------------------------------------------------------------------

ReportImage::ReportImage(const QRectF &rect, const QImage &image) : ReportElement(rect), m_image(image) {}

// Gives where a picture goes inside frame; an empty image or frame gives an empty rect, which
// paintItem draws nothing into. KeepAspect fits the whole picture: 400x300 pixels in a 200x200
// frame scales by 0.5 to 200x150, centred 25 points down. Shrink also caps the scale at
// PointsPerPixel so a picture never exceeds its natural size; Center uses that natural size even
// when larger than the frame. Alignment flags override centring per axis.
QRectF ReportImage::fitted(const QSizeF &imageSize, const QRectF &frame, Fit fit, Qt::Alignment alignment)
{
    if (imageSize.isEmpty() || frame.isEmpty())
        return {};
    const QSizeF natural = imageSize * PointsPerPixel;
    QSizeF size;
    switch (fit) {
    case Stretch:
        return frame;
    case Center:
        size = natural;
        break;
    case KeepAspect:
    case Shrink: {
        double scale = std::min(frame.width() / imageSize.width(), frame.height() / imageSize.height());
        if (fit == Shrink)
            scale = std::min(scale, PointsPerPixel);
        size = imageSize * scale;
        break;
    }
    }
    double x = frame.left() + (frame.width() - size.width()) / 2;
    double y = frame.top() + (frame.height() - size.height()) / 2;
    if (alignment & Qt::AlignLeft)
        x = frame.left();
    else if (alignment & Qt::AlignRight)
        x = frame.right() - size.width();
    if (alignment & Qt::AlignTop)
        y = frame.top();
    else if (alignment & Qt::AlignBottom)
        y = frame.bottom() - size.height();
    return QRectF(QPointF(x, y), size);
}

bool ReportImage::shoot(ReportShot &shot, const ReportShotContext &) const
{
    QImage img = m_image;
    if (!m_field.isEmpty()) {
        const QVariant v = band() ? band()->value(m_field) : QVariant();
        // Bytes that don't decode give a null image, so the item keeps only its frame.
        img = QImage::fromData(v.toByteArray());
    }
    ReportItem &it = shot.item;
    it.kind = ReportItem::Image;
    it.name = name();
    it.rect = rect();
    it.pen = m_frame;
    it.image = img;
    it.imageRect = img.isNull() ? QRectF() : fitted(img.size(), rect(), m_fit, m_alignment);
    return true;
}

// --- shapes ----------------------------------------------------------------------

ReportShape::ReportShape(const QRectF &rect, Shape shape, const QPen &pen, const QBrush &brush)
    : ReportElement(rect), m_shape(shape), m_pen(pen), m_brush(brush)
{
}

bool ReportShape::shoot(ReportShot &shot, const ReportShotContext &) const
{
    ReportItem &it = shot.item;
    it.name = name();
    it.pen = m_pen;
    it.brush = m_brush;
    switch (m_shape) {
    case Line:
        it.kind = ReportItem::Line;
        // The line runs from the designed top-left to bottom-right, so a rect with negative height
        // gives a rising line; the item's rect is normalized to cover it.
        it.line = QLineF(rect().topLeft(), rect().bottomRight());
        it.rect = rect().normalized();
        break;
    case Box:
        it.kind = ReportItem::Box;
        it.rect = rect();
        break;
    case Ellipse:
        it.kind = ReportItem::Ellipse;
        it.rect = rect();
        break;
    }
    return true;
}

// --- paintings --------------------------------------------------------------------

ReportPainting::ReportPainting(const QRectF &rect) : ReportElement(rect) {}

bool ReportPainting::shoot(ReportShot &shot, const ReportShotContext &) const
{
    // No callback means no item; the callback runs only when the page is painted.
    if (!m_paint)
        return false;
    ReportItem &it = shot.item;
    it.kind = ReportItem::Painting;
    it.name = name();
    it.rect = rect();
    it.paint = m_paint;
    return true;
}
