#pragma once
// What a band prints: texts (fixed, from a field, computed, or page number and
// date), rich text, images, lines and boxes, and charts. Positions are points
// relative to the band's top-left corner.

#include <QBrush>
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class QPainter;
class QTextDocument;
class ReportBand;
struct ReportShot;
struct ReportShotContext;

class ReportElement
{
public:
    explicit ReportElement(const QRectF &rect);
    virtual ~ReportElement();
    ReportElement(const ReportElement &) = delete;
    ReportElement &operator=(const ReportElement &) = delete;

    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QRectF rect() const { return m_rect; }
    void setRect(const QRectF &rect) { m_rect = rect; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    ReportBand *band() const { return m_band; }

    // Engine side: what the element prints this time. False: nothing.
    virtual bool shoot(ReportShot &shot, const ReportShotContext &ctx) const = 0;

private:
    friend class ReportBand;
    QString m_name;
    QRectF m_rect;
    bool m_visible = true;
    ReportBand *m_band = nullptr;
};

// Text: fixed, the value of a field of the band's current row, or computed
// when the band prints. With auto-stretch the text wraps and the band grows to
// show all of it (and may continue on the next page). A one-line value (field,
// expression or value text) wider than its box prints in smaller type down to
// a floor, else wrapped with the band grown; a fixed caption is printed as it
// is, so its box must be as wide as its text (the dump marks it "cut").
class ReportText : public ReportElement
{
public:
    explicit ReportText(const QRectF &rect, const QString &text = {});

    QString text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }
    // The value of a field of the current row (the band's section first, then its parents).
    void setField(const QString &field) { m_field = field; }
    QString field() const { return m_field; }
    // A value computed when the band prints (wins over the field and the text).
    void setExpression(std::function<QString()> fn) { m_expression = std::move(fn); }
    // How a field's value becomes text; the default writes dates as dd/MM/yyyy.
    void setFormatter(std::function<QString(const QVariant &)> fn) { m_formatter = std::move(fn); }

    QFont font() const { return m_font; }
    void setFont(const QFont &font) { m_font = font; }
    void setFontSize(double points) { m_font.setPointSizeF(points); }
    void setBold(bool bold) { m_font.setBold(bold); }
    void setItalic(bool italic) { m_font.setItalic(italic); }
    QColor color() const { return m_color; }
    void setColor(const QColor &color) { m_color = color; }
    QColor background() const { return m_background; }
    void setBackground(const QColor &color) { m_background = color; } // invalid: transparent
    void setFrame(const QPen &pen) { m_frame = pen; }
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment) { m_alignment = alignment; }
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool wrap) { m_wordWrap = wrap; }
    bool autoStretch() const { return m_autoStretch; }
    void setAutoStretch(bool stretch) { m_autoStretch = stretch; }
    // The fixed text is a value (a name, a title), not a caption: fitted as a field's value.
    void setValueText(bool value) { m_valueText = value; }

    // The text this element prints now (expression, field or fixed text).
    QString currentText() const;
    bool shoot(ReportShot &shot, const ReportShotContext &ctx) const override;

protected:
    virtual QString shownText(const ReportShotContext &ctx) const;
    // Non-empty: the text depends on the page count and is finished later.
    virtual QString pageFormat(const ReportShotContext &) const { return {}; }

private:
    QString m_text;
    QString m_field;
    std::function<QString()> m_expression;
    std::function<QString(const QVariant &)> m_formatter;
    QFont m_font;
    QColor m_color = Qt::black;
    QColor m_background;
    QPen m_frame = QPen(Qt::NoPen);
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool m_wordWrap = false;
    bool m_autoStretch = false;
    bool m_valueText = false;
};

// Page number, page count and print date. The format takes "%1" (page
// number) and "%2" (page count, known once every page is laid out), or a date
// format for the date kinds. The date is the clock's at preparation time.
class ReportSystemText : public ReportText
{
public:
    enum Info
    {
        PageNumber,
        Date,
        DateTime
    };
    ReportSystemText(const QRectF &rect, Info info, const QString &format = {});
    Info info() const { return m_info; }
    QString format() const { return m_format; }
    void setFormat(const QString &format) { m_format = format; }

protected:
    QString shownText(const ReportShotContext &ctx) const override;
    QString pageFormat(const ReportShotContext &ctx) const override;

private:
    Info m_info;
    QString m_format;
};

// Rich text from a QTextDocument, RTF (or a plain stored text), or a field
// holding either. Grows the band by default and may continue on the next page.
class ReportRichText : public ReportElement
{
public:
    explicit ReportRichText(const QRectF &rect);
    ~ReportRichText() override;

    void setDocument(const QTextDocument *doc); // copied
    void setRtf(const QByteArray &textOrRtf);
    void setField(const QString &field) { m_field = field; }
    void setAutoStretch(bool stretch) { m_autoStretch = stretch; }
    void setDefaultFont(const QFont &font) { m_font = font; }
    QFont defaultFont() const { return m_font; }
    void setBackground(const QColor &color) { m_background = color; }

    bool shoot(ReportShot &shot, const ReportShotContext &ctx) const override;

private:
    std::shared_ptr<QTextDocument> m_doc;
    QString m_field;
    QFont m_font;
    QColor m_background;
    bool m_autoStretch = true;
};

// A picture fitted into its frame.
class ReportImage : public ReportElement
{
public:
    enum Fit
    {
        KeepAspect, // as large as the frame allows, proportions kept, centred
        Shrink,     // as KeepAspect, but never enlarged
        Stretch,    // fills the frame
        Center,     // natural size (96 pixels per inch), centred, clipped
    };
    explicit ReportImage(const QRectF &rect, const QImage &image = {});

    void setImage(const QImage &image) { m_image = image; }
    QImage image() const { return m_image; }
    // A field holding the picture's bytes (any format Qt reads).
    void setField(const QString &field) { m_field = field; }
    void setFit(Fit fit) { m_fit = fit; }
    Fit fit() const { return m_fit; }
    void setAlignment(Qt::Alignment alignment) { m_alignment = alignment; }
    void setFrame(const QPen &pen) { m_frame = pen; }

    // Where a picture of the given size goes inside the frame.
    static QRectF fitted(const QSizeF &imageSize, const QRectF &frame, Fit fit,
                         Qt::Alignment alignment = Qt::AlignCenter);

    bool shoot(ReportShot &shot, const ReportShotContext &ctx) const override;

private:
    QImage m_image;
    QString m_field;
    Fit m_fit = KeepAspect;
    Qt::Alignment m_alignment = Qt::AlignCenter;
    QPen m_frame = QPen(Qt::NoPen);
};

// Lines, boxes and ellipses. A line runs from the rectangle's top-left to its
// bottom-right corner (a horizontal line has height 0).
class ReportShape : public ReportElement
{
public:
    enum Shape
    {
        Line,
        Box,
        Ellipse
    };
    ReportShape(const QRectF &rect, Shape shape, const QPen &pen = QPen(Qt::black, 0.5),
                const QBrush &brush = Qt::NoBrush);

    Shape shape() const { return m_shape; }
    void setPen(const QPen &pen) { m_pen = pen; }
    void setBrush(const QBrush &brush) { m_brush = brush; }

    bool shoot(ReportShot &shot, const ReportShotContext &ctx) const override;

private:
    Shape m_shape;
    QPen m_pen;
    QBrush m_brush;
};

// A drawing made by a function, called whenever the page is painted (preview,
// printer, PDF) with the frame in points; capture what it draws by value.
// Charts of data use the chart library's report element instead.
class ReportPainting : public ReportElement
{
public:
    explicit ReportPainting(const QRectF &rect);

    void setPainter(std::function<void(QPainter &, const QRectF &)> fn) { m_paint = std::move(fn); }

    bool shoot(ReportShot &shot, const ReportShotContext &ctx) const override;

private:
    std::function<void(QPainter &, const QRectF &)> m_paint;
};
