/*
 * Turns a laid-out ReportDocument into output: paintPage walks one page's items and hands each to
 * paintItem, which dispatches on the item's kind. renderPage paints one page onto a white image,
 * while savePdf and print both go through paintPages, which gives the paged device each page's
 * size and orientation before painting it. All painting works in page points, so every path scales
 * the painter from device units before calling paintPage. dump and texts read the same items back
 * as plain text for tests, and suggestedFileName builds a PDF name from displayName().
 */
#include "ReportDocument.h"

#include "ReportInternal.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QTextDocument>

#include <cmath>

namespace {

// Paints the slice of a possibly shared rich-text document that belongs to this item. The document
// is laid out in pixels, so the painter is scaled by PointsPerPixel and shifted up by documentTop
// (converted to pixels), which puts the slice's first line at the item's top edge.
void paintRichText(QPainter &p, const ReportItem &item)
{
    if (!item.document)
        return;
    p.save();
    p.translate(item.rect.topLeft());
    // Clipped before scaling, in points, so the ink clip matches rect exactly.
    p.setClipRect(QRectF(QPointF(0, 0), item.rect.size()), Qt::IntersectClip);
    p.scale(PointsPerPixel, PointsPerPixel);
    const double top = item.documentTop / PointsPerPixel;
    p.translate(0, -top);
    // The layout draws every line its clip touches, and the painter's clip
    // only hides ink: a line drawn under it still reaches a PDF (search,
    // copy, screen readers). The part's lines end at its edges, so a clip a
    // pixel inside them leaves out the lines of the parts before and after.
    QAbstractTextDocumentLayout::PaintContext ctx;
    const double height = item.rect.height() / PointsPerPixel;
    // Inside is one document pixel; a slice two pixels high or less keeps the full clip, because
    // trimming a pixel at each end would leave it no height at all.
    constexpr double Inside = 1;
    ctx.clip = height > 2 * Inside
                   ? QRectF(0, top + Inside, item.rect.width() / PointsPerPixel, height - 2 * Inside)
                   : QRectF(0, top, item.rect.width() / PointsPerPixel, height);
    // Black is the default text colour so output does not follow the application palette; text
    // whose format sets its own colour keeps it.
    ctx.palette.setColor(QPalette::Text, Qt::black);
    item.document->documentLayout()->draw(&p, ctx);
    p.restore();
}

// Draws one item in page points; clip and transform changes stay inside save/restore pairs, and
// each kind that outlines or fills sets its own pen and brush before drawing.
void paintItem(QPainter &p, const ReportItem &item)
{
    switch (item.kind) {
    case ReportItem::Text:
        // An invalid QColor means no background; the fill goes first and the frame last, so text
        // sits over the fill and the frame over both.
        if (item.background.isValid())
            p.fillRect(item.rect, item.background);
        ReportText_::drawText(p, item);
        if (item.pen.style() != Qt::NoPen) {
            p.setPen(item.pen);
            p.setBrush(Qt::NoBrush);
            p.drawRect(item.rect);
        }
        break;
    case ReportItem::RichText:
        if (item.background.isValid())
            p.fillRect(item.rect, item.background);
        paintRichText(p, item);
        break;
    case ReportItem::Image:
        // A null picture or one with no fitted rect draws only the frame; the clip keeps a picture
        // fitted larger than rect (Center with a big image) inside the item.
        if (!item.image.isNull() && !item.imageRect.isEmpty()) {
            p.save();
            p.setClipRect(item.rect, Qt::IntersectClip);
            p.drawImage(item.imageRect, item.image);
            p.restore();
        }
        if (item.pen.style() != Qt::NoPen) {
            p.setPen(item.pen);
            p.setBrush(Qt::NoBrush);
            p.drawRect(item.rect);
        }
        break;
    case ReportItem::Line:
        p.setPen(item.pen);
        p.drawLine(item.line);
        break;
    case ReportItem::Box:
        p.setPen(item.pen);
        p.setBrush(item.brush);
        p.drawRect(item.rect);
        break;
    case ReportItem::Ellipse:
        p.setPen(item.pen);
        p.setBrush(item.brush);
        p.drawEllipse(item.rect);
        break;
    case ReportItem::Painting:
        if (item.paint) {
            p.save();
            p.setClipRect(item.rect, Qt::IntersectClip);
            // The callback receives the painter in page points, clipped to the item's rect, and
            // any state it changes is undone by the restore.
            item.paint(p, item.rect);
            p.restore();
        }
        break;
    }
}

// QPageSize takes portrait dimensions, so a wider-than-tall page is transposed and the orientation
// carries the turn: an 842x595 page becomes a 595x842 size marked Landscape. Zero margins keep
// coordinates at the paper's corner.
QPageLayout layoutOf(const ReportPage &page)
{
    QSizeF portrait = page.size;
    if (portrait.width() > portrait.height())
        portrait.transpose();
    return QPageLayout(QPageSize(portrait, QPageSize::Point, QString(), QPageSize::FuzzyMatch),
                       page.size.width() > page.size.height() ? QPageLayout::Landscape
                                                              : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

// Paints the pages on a paged device set to 72 dots per inch (one unit per point).
bool paintPages(const ReportDocument &doc, QPagedPaintDevice &device, int from, int to, QString *error,
                const QString &target)
{
    if (doc.pages.isEmpty()) {
        if (error)
            *error = QStringLiteral("O relatório não tem páginas");
        return false;
    }
    // The first page's layout has to be set before begin(), which starts that page; later pages
    // switch layout just before newPage().
    device.setPageLayout(layoutOf(doc.pages.at(from)));
    QPainter painter;
    if (!painter.begin(&device)) {
        if (error)
            *error = QStringLiteral("Não foi possível gravar em %1").arg(target);
        return false;
    }
    for (int i = from; i <= to; ++i) {
        if (i > from) {
            device.setPageLayout(layoutOf(doc.pages.at(i)));
            device.newPage();
        }
        painter.save();
        // Devices set to 72 give a scale of 1; one reporting another logical resolution, say 300,
        // gets 300/72 so paintPage still draws in points.
        const double scale = device.logicalDpiY() / 72.0;
        painter.scale(scale, scale);
        doc.paintPage(painter, i);
        painter.restore();
    }
    // end() reports whether the device finished its output, and that is the result.
    return painter.end();
}

// Rounds half away from zero (12.5 gives 13), so sub-point layout drift does not change golden
// files.
QString number(double v)
{
    return QString::number(std::lround(v));
}

QString colorName(const QColor &c)
{
    return c.name(QColor::HexRgb).toUpper();
}

// Backslashes are doubled first so the ones added for breaks and tabs stay single; every break
// kind becomes \n, keeping each dumped item on one line.
QString quoted(QString s)
{
    s.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    s.replace(QChar::LineSeparator, QStringLiteral("\\n"));
    s.replace(QChar::ParagraphSeparator, QStringLiteral("\\n"));
    s.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    s.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    return QLatin1Char('"') + s + QLatin1Char('"');
}
} // namespace

// An out-of-range index paints nothing; the hints are set inside save/restore so the caller's
// painter comes back as it was.
void ReportDocument::paintPage(QPainter &painter, int index) const
{
    if (index < 0 || index >= pages.size())
        return;
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    for (const ReportItem &item : pages.at(index).items)
        paintItem(painter, item);
    painter.restore();
}

QImage ReportDocument::renderPage(int index, double pixelsPerPoint) const
{
    if (index < 0 || index >= pages.size() || pixelsPerPoint <= 0)
        return {};
    // Page points times the factor, rounded: a 595x842 page at 2 pixels per point gives 1190x1684.
    const QSize size = (pages.at(index).size * pixelsPerPoint).toSize();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // fonts resolve at 72 dots per inch (one per point) and scale with the painter
    const int dpm = qRound(72 / 0.0254);
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    // The format has alpha and pages draw no background of their own, so the image starts white.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(pixelsPerPoint, pixelsPerPoint);
    paintPage(painter, index);
    return image;
}

bool ReportDocument::savePdf(const QString &path, QString *error) const
{
    // The pages go to a temporary file beside the target, which takes its name
    // only once every byte was written: a disk that fills up or a size limit
    // reached part-way leaves no file, and an earlier file at the path as it was.
    QSaveFile file(path);
    // Drops the temporary file and builds the message, adding the device's reason when it has one.
    auto fail = [&](const QString &why) {
        file.cancelWriting();
        if (error)
            *error = QStringLiteral("Não foi possível gravar em %1").arg(path) +
                     (why.isEmpty() ? QString() : QStringLiteral(": ") + why);
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    {
        // The writer is scoped so it is gone before the file is checked and committed.
        QPdfWriter writer(&file);
        // At 72 dots per inch one device unit is one point, so paintPages scales by 1.
        writer.setResolution(72);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("PRIVANTO"));
        // paintPages has already filled error, so the file is dropped here without overwriting
        // that message.
        if (!paintPages(*this, writer, 0, int(pages.size()) - 1, error, path)) {
            file.cancelWriting();
            return false;
        }
    }
    if (file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    // An empty file counts as a failure even when the device reported no error.
    if (!file.flush() || file.size() <= 0)
        return fail(file.errorString());
    if (!file.commit()) {
        if (error)
            *error = QStringLiteral("Não foi possível gravar em %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

bool ReportDocument::print(QPrinter *printer, QString *error) const
{
    if (!printer)
        return false;
    // Full-page mode at 72 dots per inch puts coordinates in points from the paper's corner rather
    // than the printable area.
    printer->setResolution(72);
    printer->setFullPage(true);
    if (printer->docName().isEmpty())
        printer->setDocName(title);
    int from = 0;
    int to = int(pages.size()) - 1;
    // Dialog pages are 1-based; they become indexes clamped to the document, so 3 to 99 on a
    // 10-page report prints indexes 2 to 9, and a toPage of 0 means to the end.
    if (printer->printRange() == QPrinter::PageRange && printer->fromPage() > 0) {
        from = std::clamp(printer->fromPage() - 1, 0, to);
        to = std::clamp(printer->toPage() > 0 ? printer->toPage() - 1 : to, from, to);
    }
    return paintPages(*this, *printer, from, to, error, printer->printerName());
}

QString ReportDocument::dump() const
{
    QString out;
    for (int p = 0; p < pages.size(); ++p) {
        const ReportPage &page = pages.at(p);
        // Page header line: 1-based number and count, size rounded to points, orientation and
        // report name; item lines below are indented.
        out += QStringLiteral("page %1/%2 %3x%4 %5 report=%6\n")
                   .arg(p + 1)
                   .arg(pages.size())
                   .arg(number(page.size.width()), number(page.size.height()),
                        page.orientation == QPageLayout::Landscape ? QStringLiteral("landscape")
                                                                   : QStringLiteral("portrait"),
                        page.report);
        for (const ReportItem &item : page.items) {
            QString kind;
            QStringList attrs;
            switch (item.kind) {
            case ReportItem::Text:
                kind = QStringLiteral("text");
                // "cut" marks single-line text wider than its rect.
                if (ReportText_::narrowerThanText(item))
                    attrs << QStringLiteral("cut");
                if (item.font.bold())
                    attrs << QStringLiteral("bold");
                if (item.font.italic())
                    attrs << QStringLiteral("italic");
                // Black is the default, so only other colours are listed.
                if (item.color != QColor(Qt::black))
                    attrs << QStringLiteral("color=") + colorName(item.color);
                if (item.background.isValid())
                    attrs << QStringLiteral("bg=") + colorName(item.background);
                break;
            case ReportItem::RichText:
                kind = QStringLiteral("richtext");
                if (item.background.isValid())
                    attrs << QStringLiteral("bg=") + colorName(item.background);
                break;
            case ReportItem::Image:
                kind = QStringLiteral("image");
                if (item.image.isNull())
                    attrs << QStringLiteral("empty");
                else
                    attrs << QStringLiteral("picture=%1,%2 %3x%4")
                                 .arg(number(item.imageRect.x()), number(item.imageRect.y()),
                                      number(item.imageRect.width()), number(item.imageRect.height()));
                break;
            case ReportItem::Line:
                kind = QStringLiteral("line");
                attrs << QStringLiteral("%1,%2-%3,%4")
                             .arg(number(item.line.x1()), number(item.line.y1()), number(item.line.x2()),
                                  number(item.line.y2()));
                break;
            case ReportItem::Box:
            case ReportItem::Ellipse:
                kind = item.kind == ReportItem::Box ? QStringLiteral("box") : QStringLiteral("ellipse");
                if (item.brush.style() != Qt::NoBrush)
                    attrs << QStringLiteral("fill=") + colorName(item.brush.color());
                break;
            case ReportItem::Painting:
                kind = QStringLiteral("painting");
                break;
            }
            // Item line: band/name, kind, rounded x,y and size, then kind-specific attributes,
            // then the quoted text for text kinds.
            QString line = QStringLiteral("  %1/%2 %3 %4,%5 %6x%7")
                               .arg(item.band, item.name, kind, number(item.rect.x()), number(item.rect.y()),
                                    number(item.rect.width()), number(item.rect.height()));
            if (!attrs.isEmpty())
                line += QLatin1Char(' ') + attrs.join(QLatin1Char(' '));
            // A painting shows its text only when one was set, so an empty one adds nothing.
            if (item.kind == ReportItem::Text || item.kind == ReportItem::RichText ||
                (item.kind == ReportItem::Painting && !item.text.isEmpty()))
                line += QLatin1Char(' ') + quoted(item.text);
            out += line + QLatin1Char('\n');
        }
    }
    return out;
}

// Only text and rich-text items count; line separators from layoutText become '\n' so each entry
// reads as plain text.
QStringList ReportDocument::texts() const
{
    QStringList out;
    for (const ReportPage &page : pages) {
        for (const ReportItem &item : page.items) {
            if (item.kind != ReportItem::Text && item.kind != ReportItem::RichText)
                continue;
            QString s = item.text;
            s.replace(QChar::LineSeparator, QLatin1Char('\n'));
            out << s;
        }
    }
    return out;
}

// "Notas  (mensal)" gives "Notas_mensal.pdf": the spaces and "(" make one "_", the ")" adds a
// trailing one that is chopped. Non-letters before the first letter add nothing, since base is
// still empty.
QString ReportDocument::suggestedFileName() const
{
    QString base;
    for (const QChar c : displayName().trimmed()) {
        if (c.isLetterOrNumber() || c == QLatin1Char('-'))
            base += c;
        else if (!base.isEmpty() && !base.endsWith(QLatin1Char('_')))
            base += QLatin1Char('_');
    }
    // Truncated before stripping, so a cut that lands just after a "_" still ends clean.
    base = base.left(80);
    while (base.endsWith(QLatin1Char('_')))
        base.chop(1);
    if (base.isEmpty())
        base = QStringLiteral("relatorio");
    return base + QStringLiteral(".pdf");
}
