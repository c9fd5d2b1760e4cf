#pragma once
// A prepared report: every page laid out, ready to be painted on screen, on a
// printer or into a PDF, or dumped as text for golden-file tests.
//
// Coordinates are points (1/72 inch) from the page's top-left corner.

#include <QBrush>
#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPageLayout>
#include <QPen>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

class QPainter;
class QPrinter;
class QTextDocument;

struct ReportItem
{
    enum Kind
    {
        Text,
        RichText,
        Image,
        Line,
        Box,
        Ellipse,
        Painting
    };
    Kind kind = Text;
    QString band;           // name of the band that printed it
    QString name;           // the element's name
    bool pageFrame = false; // printed by the page's frame (page header and footer, title, column headers)
    QRectF rect;            // on the page, in points
    QString text;           // what it shows (text and rich text)

    // text
    QFont font;
    QColor color = Qt::black;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = false;
    bool clip = false;
    QString pageFormat; // "%1" page number, "%2" page count: resolved when the document is complete

    // background of texts and boxes; frame of texts, lines and boxes
    QColor background;
    QPen pen = QPen(Qt::NoPen);
    QBrush brush;
    QLineF line;

    // rich text: the part of the document from documentTop, in points
    std::shared_ptr<QTextDocument> document;
    double documentTop = 0;

    // image: drawn into imageRect (inside rect)
    QImage image;
    QRectF imageRect;

    // painting done when the page is painted
    std::function<void(QPainter &, const QRectF &)> paint;

    // The rows it was printed for, outermost first: each row of a section
    // (its detail band and what its sub-details print under it) is a record,
    // numbered once over the document. Empty outside rows (page frame,
    // section and group headers and footers of the top section, summaries).
    QVector<int> records;
};

struct ReportPage
{
    QSizeF size; // points
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QString report; // name of the report of the chain that made the page
    QVector<ReportItem> items;
    // How many of the items came from the page header (or the report's
    // title), the page footer, and the rest (the page's content).
    int headerItems = 0;
    int footerItems = 0;
    int bodyItems = 0;
    // Where rows may print: under the header (and the headings repeated
    // there), over the footer. Both 0 when unknown.
    double bodyTop = 0;
    double bodyBottom = 0;
};

class ReportDocument
{
public:
    QString title;     // print job and PDF title
    QString paperName; // the first report's paperName (empty: the title)
    QDateTime printedAt;
    QVector<ReportPage> pages;

    int pageCount() const { return int(pages.size()); }

    // What the paper is called: its own name, else its title.
    QString displayName() const { return paperName.trimmed().isEmpty() ? title : paperName; }
    // The file name "Salvar PDF" proposes: displayName() with every run of
    // characters other than letters, digits and "-" made one "_" (none at
    // either end), at most 80 characters, ".pdf"; "relatorio.pdf" when nothing
    // is left.
    QString suggestedFileName() const;

    // Paints one page; the painter's coordinates must be points from the
    // page's top-left corner.
    void paintPage(QPainter &painter, int index) const;
    // The page as a picture, pixelsPerPoint pixels per point.
    QImage renderPage(int index, double pixelsPerPoint) const;

    // Writes the pages to a PDF file.
    bool savePdf(const QString &path, QString *error = nullptr) const;
    // Prints the pages (the printer's page range, when set, is honoured).
    bool print(QPrinter *printer, QString *error = nullptr) const;

    // Page by page, one line per item: band, element, rounded position and
    // size, and what it shows. For golden-file tests.
    QString dump() const;
    // Every text of the document in page order, one per line.
    QStringList texts() const;
};
