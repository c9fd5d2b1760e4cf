/*
 * Implements the report model: bands that own their elements, groups keyed by a field or a
 * function, sections holding their bands, groups and child sections, and the Report owning the
 * page layout, the page-level bands and the body section. Every element, band, group and section
 * is held by a unique_ptr in its container. Callers get raw pointers that stay valid while the
 * Report lives, unless a band is replaced. A field's value is looked up from a band to its section
 * and then up through the parent sections. savePdf and preview both go through prepare and differ
 * only in what they do with the resulting document.
 */
#include "Report.h"

#include "Dialogs.h"
#include "ReportDocument.h"
#include "ReportPreview.h"

// --- bands -------------------------------------------------------------------------

ReportBand::ReportBand(Kind kind, double height, const QString &name, Report *report, ReportSection *section)
    : m_kind(kind), m_height(height), m_name(name), m_report(report), m_section(section)
{
}

ReportBand::~ReportBand() = default;

QVariant ReportBand::value(const QString &field) const
{
    // Bands from sections, groups and newBand all carry a section, so the fallback to the report's
    // body is taken only for a band built without one.
    if (m_section)
        return m_section->value(field);
    return m_report && m_report->body() ? m_report->body()->value(field) : QVariant();
}

void ReportBand::adopt(ReportElement *element)
{
    // The back-pointer is set before naming. An unnamed element gets "e" plus its 1-based
    // position: the third element added unnamed becomes "e3".
    element->m_band = this;
    if (element->name().isEmpty())
        element->setName(QStringLiteral("e%1").arg(m_elements.size() + 1));
    m_elements.emplace_back(element);
}

ReportText *ReportBand::addText(const QRectF &rect, const QString &text, const QString &name)
{
    auto *t = new ReportText(rect, text);
    if (m_report)
        t->setFont(m_report->defaultFont());
    t->setName(name);
    return add(t);
}

ReportText *ReportBand::addField(const QRectF &rect, const QString &field, const QString &name)
{
    // When no name is given, the field's name is also the element's name, so text("NOME_DEP")
    // finds that column's field.
    ReportText *t = addText(rect, {}, name.isEmpty() ? field : name);
    t->setField(field);
    return t;
}

ReportText *ReportBand::addValue(const QRectF &rect, const QString &text, const QString &name)
{
    ReportText *t = addText(rect, text, name);
    t->setValueText(true);
    return t;
}

ReportSystemText *ReportBand::addPageNumber(const QRectF &rect, const QString &format, const QString &name)
{
    auto *t = new ReportSystemText(rect, ReportSystemText::PageNumber, format);
    if (m_report)
        t->setFont(m_report->defaultFont());
    t->setName(name);
    return add(t);
}

ReportSystemText *ReportBand::addDate(const QRectF &rect, const QString &format, const QString &name)
{
    auto *t = new ReportSystemText(rect, ReportSystemText::Date, format);
    if (m_report)
        t->setFont(m_report->defaultFont());
    t->setName(name);
    return add(t);
}

ReportRichText *ReportBand::addRichText(const QRectF &rect, const QString &name)
{
    auto *t = new ReportRichText(rect);
    if (m_report)
        t->setDefaultFont(m_report->defaultFont());
    t->setName(name);
    return add(t);
}

ReportImage *ReportBand::addImage(const QRectF &rect, const QImage &image, const QString &name)
{
    auto *i = new ReportImage(rect, image);
    i->setName(name);
    return add(i);
}

ReportShape *ReportBand::addLine(const QPointF &from, const QPointF &to, const QPen &pen, const QString &name)
{
    // A line is stored as a shape whose rect spans from one point to the other; a horizontal line
    // has a rect of height zero.
    auto *s = new ReportShape(QRectF(from, to), ReportShape::Line, pen);
    s->setName(name);
    return add(s);
}

ReportShape *ReportBand::addBox(const QRectF &rect, const QPen &pen, const QBrush &brush, const QString &name)
{
    auto *s = new ReportShape(rect, ReportShape::Box, pen, brush);
    s->setName(name);
    return add(s);
}

ReportPainting *ReportBand::addPainting(const QRectF &rect, const QString &name)
{
    auto *c = new ReportPainting(rect);
    c->setName(name);
    return add(c);
}

ReportElement *ReportBand::element(const QString &name) const
{
    // Linear search in insertion order: when names repeat, the first element added wins.
    for (const auto &e : m_elements) {
        if (e->name() == name)
            return e.get();
    }
    return nullptr;
}

ReportText *ReportBand::text(const QString &name) const
{
    // dynamic_cast yields nullptr for an element of another type, such as a line or an image.
    return dynamic_cast<ReportText *>(element(name));
}

// --- groups ------------------------------------------------------------------------

ReportGroup::ReportGroup(ReportSection *section, const QString &field) : m_section(section), m_field(field) {}

ReportGroup::ReportGroup(ReportSection *section, std::function<QVariant()> key)
    : m_section(section), m_key(std::move(key))
{
}

ReportGroup::~ReportGroup() = default;

QVariant ReportGroup::key() const
{
    // A function key is evaluated again on every call.
    if (m_key)
        return m_key();
    // Without a section the key is an invalid QVariant.
    return m_section ? m_section->value(m_field) : QVariant();
}

ReportBand *ReportGroup::addHeader(double height, const QString &name)
{
    // Calling addHeader again replaces the band and destroys the previous one, so earlier pointers
    // to it dangle; addFooter and ReportSection::addDetail behave the same.
    m_header = std::make_unique<ReportBand>(ReportBand::GroupHeader, height,
                                            name.isEmpty() ? QStringLiteral("GroupHeader") : name,
                                            m_section->report(), m_section);
    return m_header.get();
}

ReportBand *ReportGroup::addFooter(double height, const QString &name)
{
    m_footer = std::make_unique<ReportBand>(ReportBand::GroupFooter, height,
                                            name.isEmpty() ? QStringLiteral("GroupFooter") : name,
                                            m_section->report(), m_section);
    return m_footer.get();
}

// --- sections ----------------------------------------------------------------------

ReportSection::ReportSection(Report *report, ReportSection *parent, const QString &name)
    : m_report(report), m_parent(parent), m_name(name)
{
}

ReportSection::~ReportSection() = default;

void ReportSection::setSource(ReportSource *source)
{
    // Switching to a borrowed source frees any source the section owned; the caller must keep the
    // borrowed one alive.
    m_ownedSource.reset();
    m_source = source;
}

void ReportSection::setSource(std::unique_ptr<ReportSource> source)
{
    m_ownedSource = std::move(source);
    // m_source always points at the owned source here, so source() answers the same whichever
    // overload set it.
    m_source = m_ownedSource.get();
}

DatasetSource *ReportSection::setDataset(Dataset *dataset, bool reopen)
{
    // The section owns the new source; the raw pointer is returned for further setup and lives as
    // long as the section.
    auto src = std::make_unique<DatasetSource>(dataset, reopen);
    DatasetSource *raw = src.get();
    setSource(std::move(src));
    return raw;
}

void ReportSection::linkToParent(const QString &param, const QString &parentField)
{
    // Links are kept in call order; the same parameter linked twice is stored twice.
    m_links.emplace_back(param, parentField);
}

namespace {
QString bandName(const QString &given, const QString &section, const char *kind)
{
    if (!given.isEmpty())
        return given;
    // Example: an unnamed header in section "Sub1" is "Sub1.Header"; in the body, whose name is
    // empty, just "Header".
    return section.isEmpty() ? QString::fromLatin1(kind) : section + QLatin1Char('.') + QLatin1String(kind);
}
} // namespace

ReportBand *ReportSection::addHeader(double height, const QString &name)
{
    // Headers and footers accumulate in the order they are added. Unnamed ones in the same section
    // share a name, and Report::band returns the first.
    m_headers.push_back(std::make_unique<ReportBand>(ReportBand::Header, height,
                                                     bandName(name, m_name, "Header"), m_report, this));
    return m_headers.back().get();
}

ReportBand *ReportSection::addDetail(double height, const QString &name)
{
    m_detail = std::make_unique<ReportBand>(ReportBand::Detail, height, bandName(name, m_name, "Detail"),
                                            m_report, this);
    return m_detail.get();
}

ReportBand *ReportSection::addFooter(double height, const QString &name)
{
    m_footers.push_back(std::make_unique<ReportBand>(ReportBand::Footer, height,
                                                     bandName(name, m_name, "Footer"), m_report, this));
    return m_footers.back().get();
}

ReportGroup *ReportSection::addGroup(const QString &field)
{
    m_groups.push_back(std::make_unique<ReportGroup>(this, field));
    return m_groups.back().get();
}

ReportGroup *ReportSection::addGroup(std::function<QVariant()> key)
{
    m_groups.push_back(std::make_unique<ReportGroup>(this, std::move(key)));
    return m_groups.back().get();
}

ReportSection *ReportSection::addSubDetail(const QString &name)
{
    // Example: the body's first unnamed child is "Sub1", and that child's first unnamed child is
    // "Sub1.Sub1".
    QString n = name;
    if (n.isEmpty())
        n = (m_name.isEmpty() ? QStringLiteral("Sub") : m_name + QStringLiteral(".Sub")) +
            QString::number(m_children.size() + 1);
    m_children.push_back(std::make_unique<ReportSection>(m_report, this, n));
    return m_children.back().get();
}

QVariant ReportSection::value(const QString &field) const
{
    // The nearest section whose source has the field answers, so a child's field shadows a parent
    // field with the same name. At end of rows that section returns an invalid QVariant rather
    // than asking its parents.
    for (const ReportSection *s = this; s; s = s->m_parent) {
        if (s->m_source && s->m_source->hasField(field))
            return s->m_source->eof() ? QVariant() : s->m_source->value(field);
    }
    return {};
}

// --- report ------------------------------------------------------------------------

Report::Report(const QString &name)
    : m_name(name), m_body(std::make_unique<ReportSection>(this, nullptr, QString()))
{
    m_font = QFont(QStringLiteral("DejaVu Sans"));
    // New text elements copy this 9-point font when they are created.
    m_font.setPointSizeF(9);
}

Report::~Report() = default;

void Report::setPaperName(const QStringList &parts)
{
    // Empty parts are dropped: {"ANÁLISE", "", "COMPRAS"} gives "ANÁLISE - COMPRAS"; all empty
    // parts give an empty name.
    QStringList named;
    for (const QString &part : parts)
        if (!part.isEmpty())
            named << part;
    m_paperName = named.join(QStringLiteral(" - "));
}

QSizeF Report::pageSizePoints() const
{
    // A4 is 210 × 297 mm, about 595.3 × 841.9 points; landscape swaps the two.
    const QSizeF mmSize = m_pageSize.size(QPageSize::Millimeter);
    QSizeF s(mm(mmSize.width()), mm(mmSize.height()));
    if (m_orientation == QPageLayout::Landscape)
        s.transpose();
    return s;
}

double Report::contentWidth() const
{
    // With the default 10 mm margins of about 28.3 points each, A4 portrait gives about 538.6
    // points.
    return pageSizePoints().width() - m_margins.left() - m_margins.right();
}

ReportBand *Report::newBand(ReportBand::Kind kind, double height, const QString &name)
{
    // Indexed by Kind, so this list must follow the enum's order.
    static const char *const names[] = {"Title",  "PageHeader",  "ColumnHeader", "Header",  "GroupHeader",
                                        "Detail", "GroupFooter", "Footer",       "Summary", "PageFooter"};
    auto &list = m_bands[kind];
    QString n = name;
    if (n.isEmpty()) {
        n = QString::fromLatin1(names[kind]);
        // The first unnamed band of a kind gets the bare name and later ones a count: a second
        // unnamed page header becomes "PageHeader2".
        if (!list.empty())
            n += QString::number(list.size() + 1);
    }
    // Page-level bands are tied to the body section, so their fields read the body's current row.
    list.push_back(std::make_unique<ReportBand>(kind, height, n, this, m_body.get()));
    return list.back().get();
}

ReportBand *Report::addTitle(double height, const QString &name)
{
    return newBand(ReportBand::Title, height, name);
}

ReportBand *Report::addPageHeader(double height, const QString &name)
{
    return newBand(ReportBand::PageHeader, height, name);
}

ReportBand *Report::addColumnHeader(double height, const QString &name)
{
    return newBand(ReportBand::ColumnHeader, height, name);
}

ReportBand *Report::addSummary(double height, const QString &name)
{
    return newBand(ReportBand::Summary, height, name);
}

ReportBand *Report::addPageFooter(double height, const QString &name)
{
    return newBand(ReportBand::PageFooter, height, name);
}

const std::vector<std::unique_ptr<ReportBand>> &Report::bands(ReportBand::Kind kind) const
{
    return m_bands[kind];
}

namespace {
ReportBand *findIn(const ReportSection *s, const QString &name)
{
    // Group and section band slots may be empty, hence the null checks.
    auto match = [&](const std::unique_ptr<ReportBand> &b) { return b && b->name() == name; };
    for (const auto &b : s->headers())
        if (match(b))
            return b.get();
    if (s->detail() && s->detail()->name() == name)
        return s->detail();
    for (const auto &b : s->footers())
        if (match(b))
            return b.get();
    for (const auto &g : s->groups()) {
        if (g->header() && g->header()->name() == name)
            return g->header();
        if (g->footer() && g->footer()->name() == name)
            return g->footer();
    }
    for (const auto &c : s->subDetails())
        if (ReportBand *b = findIn(c.get(), name))
            return b;
    return nullptr;
}
} // namespace

ReportBand *Report::band(const QString &name) const
{
    // Page-level bands are searched first in Kind order, then the body depth first: headers,
    // detail, footers, group bands, sub-details.
    for (const auto &list : m_bands) {
        for (const auto &b : list)
            if (b->name() == name)
                return b.get();
    }
    return findIn(m_body.get(), name);
}

bool Report::savePdf(const QString &path, QString *error)
{
    const std::shared_ptr<ReportDocument> doc = prepare(error);
    // prepare returns null and fills error on failure; the same error pointer then receives any
    // failure from writing the PDF.
    return doc && doc->savePdf(path, error);
}

bool Report::preview(QWidget *parent)
{
    QString error;
    const std::shared_ptr<ReportDocument> doc = prepare(&error);
    if (!doc) {
        // The reason is only shown in the dialog; the caller just gets false.
        Dialogs::error(QStringLiteral("Erro ao preparar o relatório: ") + error);
        return false;
    }
    // The document is shared, so the preview can keep it after this Report is destroyed.
    ReportPreview::present(doc, parent);
    return true;
}
