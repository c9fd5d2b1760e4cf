#pragma once
// Engine side of the report library: what an element hands the layout when
// its band prints, and the text measuring shared by layout and painting.
// Not for report authors.

#include "ReportDocument.h"

#include <QDateTime>
#include <QFont>
#include <QString>
#include <QVector>

// Rich text is laid out at the screen's 96 dots per inch and printed in points.
constexpr double PointsPerPixel = 72.0 / 96.0;

class QPaintDevice;
class QPainter;
class ReportBand;

struct ReportShotContext
{
    const ReportBand *band = nullptr;
    QDateTime printedAt;
    int pageNumber = 0;
};

// One element as it prints this time.
struct ReportShot
{
    struct Line
    {
        int start = 0; // text: position in fullText; rich text: position in the document
        int length = 0;
        double top = 0; // relative to the element's top, points
        double bottom = 0;
    };
    ReportItem item; // rect relative to the band, height as grown
    bool splittable = false;
    QVector<Line> lines; // where a splittable element may be cut
    QString fullText;    // the text the lines index
};

namespace ReportText_ {
// Paint devices whose fonts resolve at 72 (points) and 96 dots per inch.
const QPaintDevice *points();
const QPaintDevice *pixels96();
// The font as printed: no ligatures (PDF text stays searchable), no hinting
// (the same advances at every zoom).
QFont printable(QFont font);
// Line breaks of the text in the given width.
struct Measure
{
    QVector<ReportShot::Line> lines;
    double height = 0;
    double naturalWidth = 0;
};
Measure measure(const QString &text, const QFont &font, double width, bool wrap, Qt::Alignment alignment);
// "\r\n", "\r" and "\n" as line breaks of a text layout.
QString layoutText(const QString &text);
// Makes a one-line value fit its cell's width with smaller type, down to a
// floor; false when it does not fit even then (it must wrap and grow).
bool fitOneLine(ReportItem &item);
// A one-line text wider than its box (it prints cut).
bool narrowerThanText(const ReportItem &item);
void drawText(QPainter &painter, const ReportItem &item);
} // namespace ReportText_
