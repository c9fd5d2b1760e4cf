// Laying a report chain out on pages.
//
// Bands are printed top to bottom; a band that does not fit is moved to the
// next page or, when it holds growing text, cut between two lines of text and
// continued there. A cut never leaves a heading at the page's foot without
// what it heads, nor part of a row without the first line of each of its
// cells. Page footers are placed when a page is finished, and the page count
// is filled in once the whole chain is laid out.
//
// A row of a section is a record: its detail band and all that its
// sub-details print under it (a title below the row's line, a detail, a
// table of its own). A record is taken whole before any of it is placed,
// and goes to the next page whole when it does not fit the room left and
// is no taller than half a page. A taller one is parted between what it
// holds and inside its long texts, its own line going along with what
// follows it, its short texts whole. A heading's text is never cut, and a
// heading a record took (its table's headings over no row) stays with the
// record.

#include "Clock.h"
#include "Report.h"
#include "ReportDocument.h"
#include "ReportInternal.h"

#include <algorithm>
#include <optional>

namespace {
constexpr double Epsilon = 0.01;
// An element drawn a point or two into the one above it still counts as below it.
constexpr double GrowthTolerance = 2;
// A text of this many lines or fewer (a title, a name) is never cut: only a
// longer one parts between pages.
constexpr int ShortText = 4;
// A record no taller than this share of a page's body is never parted: it
// goes to the next page whole. A taller one parts inside its long texts
// rather than leave most of a page blank.
constexpr double WholeRecord = 0.5;
constexpr int MaxPages = 100000;
constexpr int MaxChain = 1000;

struct BandShot
{
    ReportBand::Kind kind = ReportBand::Detail;
    QString name;
    QColor background;
    double height = 0;
    bool keepTogether = false;
    bool line = false; // a record's own line (its detail band)
    QVector<ReportShot> shots;
    ReportBand *band = nullptr;
    QVector<int> records; // the records it belongs to, outermost first
};

// What printing a record asks of the pages, in order, kept until the whole
// record has been taken.
struct Step
{
    enum Kind
    {
        Band,        // a band's shot to place
        ForcePage,   // a band that starts a new page
        GroupPage,   // a group that starts each of its groups on a new page
        RepeatOn,    // a header repeated on the pages that follow
        RepeatOff,   // the end of what it heads
        RecordBegin, // a record (up to its RecordEnd)
        RecordEnd
    };
    Kind kind = Band;
    BandShot shot;
    bool heading = false; // a band kept with what follows it
    bool line = false;    // the record's own line (its detail band)
    const void *key = nullptr;
    ReportBand *band = nullptr;
    int end = 0;    // RecordBegin: where its RecordEnd is
    int record = 0; // RecordBegin: the record's number

    static Step of(Kind kind)
    {
        Step s;
        s.kind = kind;
        return s;
    }
};

// What a reader reads: texts, pictures and drawings, not rules, frames and shades.
bool content(const ReportShot &s)
{
    switch (s.item.kind) {
    case ReportItem::Text:
    case ReportItem::RichText:
        return !s.item.text.trimmed().isEmpty();
    case ReportItem::Image:
    case ReportItem::Painting:
        return true;
    default:
        return false;
    }
}

// A heading: bold text, on one line or several (a title that wraps).
bool heading(const ReportShot &s)
{
    return s.item.kind == ReportItem::Text && s.item.font.bold() && content(s);
}

// A picture no taller than a line of the heading beside it (an attention
// mark): it goes with the heading, it is no text of its own.
bool markOf(const ReportShot &o, const QRectF &heading)
{
    return o.item.kind == ReportItem::Image && o.item.rect.height() <= std::min(heading.height(), 16.0) + 2;
}

// Rules, frames and shades drawn around texts: they grow with what they hold.
bool decoration(const ReportShot &s)
{
    switch (s.item.kind) {
    case ReportItem::Box:
    case ReportItem::Ellipse:
        return true;
    case ReportItem::Line:
        return s.item.line.dy() != 0;
    case ReportItem::Text:
        return s.item.text.trimmed().isEmpty() && !s.splittable &&
               (s.item.background.isValid() || s.item.pen.style() != Qt::NoPen);
    default:
        return false;
    }
}

void stretch(ReportItem &item, double by)
{
    item.rect.setHeight(item.rect.height() + by);
    if (item.kind == ReportItem::Line) {
        if (item.line.y2() >= item.line.y1())
            item.line.setP2(item.line.p2() + QPointF(0, by));
        else
            item.line.setP1(item.line.p1() + QPointF(0, by));
    }
}

void translate(ReportItem &item, const QPointF &by)
{
    item.rect.translate(by);
    item.imageRect.translate(by);
    item.line.translate(by);
}

QString sliceText(const ReportShot &shot, int from, int to)
{
    if (from >= to)
        return {};
    const int start = shot.lines.at(from).start;
    const int end = shot.lines.at(to - 1).start + shot.lines.at(to - 1).length;
    QString s = shot.fullText.mid(start, end - start);
    while (!s.isEmpty() && (s.back() == QChar::LineSeparator || s.back() == QChar::ParagraphSeparator))
        s.chop(1);
    return s;
}

QString cleanText(QString s)
{
    s.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    s.replace(QChar::LineSeparator, QLatin1Char('\n'));
    s.replace(QChar::Nbsp, QLatin1Char(' '));
    s.remove(QChar(0xFDD0));
    s.remove(QChar(0xFDD1));
    s.remove(QChar::ObjectReplacementCharacter);
    return s.trimmed();
}

// Lines [from, to) of a splittable shot, as a shot of its own whose top is 0.
ReportShot slice(const ReportShot &shot, int from, int to, bool last)
{
    ReportShot out = shot;
    const double cutTop = from == 0 ? 0 : shot.lines.at(from).top;
    const double cutBottom = last ? shot.item.rect.height() : shot.lines.at(to - 1).bottom;
    out.lines = shot.lines.mid(from, to - from);
    for (ReportShot::Line &l : out.lines) {
        l.top -= cutTop;
        l.bottom -= cutTop;
    }
    out.item.rect.setHeight(std::max(0.0, cutBottom - cutTop));
    if (shot.item.kind == ReportItem::RichText) {
        out.item.documentTop = shot.item.documentTop + cutTop;
        out.item.text = cleanText(sliceText(shot, from, to));
    } else {
        out.item.text = sliceText(shot, from, to);
        out.fullText = out.item.text;
        int base = out.lines.isEmpty() ? 0 : out.lines.first().start;
        for (ReportShot::Line &l : out.lines)
            l.start -= base;
        out.item.alignment = (out.item.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
    }
    return out;
}
} // namespace

class ReportLayouter
{
public:
    explicit ReportLayouter(ReportDocument &doc) : m_doc(doc) {}
    bool run(Report *first, QString *error);

private:
    void runReport(Report &report);
    void startPage();
    void finishPage();
    void newPage();
    bool pageFresh() const { return m_y <= m_bodyTop + Epsilon; }
    bool printBand(ReportBand *band, bool line = false);
    BandShot shoot(ReportBand *band);
    static void pushDown(BandShot &shot, const QVector<QRectF> &declared);
    void place(BandShot shot);
    void placeAfterHeadings(BandShot shot);
    void flushHeadings();
    bool cutAt(const BandShot &shot, double at, BandShot &first, BandShot &rest) const;
    bool split(const BandShot &shot, double at, BandShot &first, BandShot &rest) const;
    void emitPart(const BandShot &shot);
    void walkSection(ReportSection *section);
    void printRow(ReportSection *section);
    void fail(const QString &message);
    bool taking() const { return !m_openRecords.isEmpty(); }
    void put(BandShot shot, bool heading);
    void repeatOn(const void *key, ReportBand *band);
    void repeatOff(const void *key);
    void groupPage();
    void replay(int from, int to);
    void keepRecord(int from, int to);
    void endRecord(int record);
    double wholeHeight(int from, int to) const;
    int recordLine(int from, int to) const;
    bool bandAfter(int i, int to) const;
    static double firstPart(const BandShot &shot);
    double leading(int i, int to) const;

    ReportDocument &m_doc;
    Report *m_report = nullptr;
    bool m_pageOpen = false;
    double m_y = 0;
    double m_bodyTop = 0;
    double m_limit = 0;
    double m_footerHeight = 0;
    bool m_inFrame = false; // page header and footer: never split, never break
    bool m_titleDone = false;
    // headers printed again on new pages, by the group or section they head;
    // one of a record is printed again as it was taken (its rows have moved
    // on by the time the record is placed)
    struct Repeat
    {
        const void *key = nullptr;
        ReportBand *band = nullptr;
        std::optional<BandShot> shot;
    };
    std::vector<Repeat> m_repeat;
    QVector<BandShot> m_headings;   // printed once what follows them is placed
    QVector<ReportBand *> m_moving; // headings being placed (not repeated by the page they move to)
    // the record being taken: what it asks of the pages, the records open
    // (outermost first, where their RecordBegin is) and the last number given
    QVector<Step> m_steps;
    QVector<int> m_openRecords;
    QVector<int> m_openSteps;
    int m_records = 0;
    bool m_failed = false;
    QString m_error;
};

void ReportLayouter::fail(const QString &message)
{
    if (!m_failed) {
        m_failed = true;
        m_error = message;
    }
}

bool ReportLayouter::run(Report *first, QString *error)
{
    int steps = 0;
    for (Report *r = first; r && !m_failed;) {
        if (++steps > MaxChain) {
            fail(QStringLiteral("A cadeia de relatórios não termina"));
            break;
        }
        runReport(*r);
        if (m_failed)
            break;
        r = r->chainHook() ? r->chainHook()(*r) : r->nextReport();
    }
    if (m_failed) {
        if (error)
            *error = m_error;
        return false;
    }
    const QString total = QString::number(m_doc.pages.size());
    for (int p = 0; p < m_doc.pages.size(); ++p) {
        for (ReportItem &item : m_doc.pages[p].items) {
            if (item.pageFormat.isEmpty())
                continue;
            QString s = item.pageFormat;
            item.text =
                s.replace(QStringLiteral("%1"), QString::number(p + 1)).replace(QStringLiteral("%2"), total);
        }
    }
    return true;
}

void ReportLayouter::runReport(Report &report)
{
    bool print = true;
    if (report.beforePrint())
        report.beforePrint()(report, print);
    if (!print || m_failed)
        return;
    m_report = &report;
    m_titleDone = false;
    m_repeat.clear();
    startPage();
    walkSection(report.body());
    for (const auto &b : report.bands(ReportBand::Summary))
        printBand(b.get());
    flushHeadings();
    finishPage();
    if (report.afterPrint())
        report.afterPrint()(report);
}

void ReportLayouter::startPage()
{
    if (m_doc.pages.size() >= MaxPages) {
        fail(QStringLiteral("O relatório passa de %1 páginas").arg(MaxPages));
        return;
    }
    ReportPage page;
    page.size = m_report->pageSizePoints();
    page.orientation = m_report->orientation();
    page.report = m_report->name();
    m_doc.pages.append(page);
    m_pageOpen = true;
    m_report->m_pageNumber = int(m_doc.pages.size());

    const QMarginsF margins = m_report->margins();
    // The footer takes the room its texts need (a long name wraps and grows it).
    m_footerHeight = 0;
    for (const auto &b : m_report->bands(ReportBand::PageFooter))
        if (b->isVisible())
            m_footerHeight += shoot(b.get()).height;
    m_y = margins.top();
    m_limit = page.size.height() - margins.bottom() - m_footerHeight;
    m_bodyTop = m_y;

    m_inFrame = true;
    for (const auto &b : m_report->bands(ReportBand::PageHeader))
        printBand(b.get());
    if (!m_titleDone) {
        m_titleDone = true;
        for (const auto &b : m_report->bands(ReportBand::Title))
            printBand(b.get());
    }
    for (const auto &b : m_report->bands(ReportBand::ColumnHeader))
        printBand(b.get());
    for (const Repeat &r : m_repeat) {
        if (m_moving.contains(r.band))
            continue;
        if (r.shot)
            place(*r.shot);
        else
            printBand(r.band);
    }
    m_inFrame = false;
    m_bodyTop = m_y;
    m_doc.pages.last().bodyTop = m_bodyTop;
    m_doc.pages.last().bodyBottom = m_limit;
}

void ReportLayouter::finishPage()
{
    if (!m_pageOpen)
        return;
    m_pageOpen = false;
    const QMarginsF margins = m_report->margins();
    const double pageHeight = m_doc.pages.last().size.height();
    m_y = pageHeight - margins.bottom() - m_footerHeight;
    m_limit = pageHeight;
    m_inFrame = true;
    for (const auto &b : m_report->bands(ReportBand::PageFooter))
        printBand(b.get());
    m_inFrame = false;
}

void ReportLayouter::newPage()
{
    flushHeadings();
    finishPage();
    startPage();
}

bool ReportLayouter::printBand(ReportBand *band, bool line)
{
    if (!band || !band->isVisible() || m_failed)
        return false;
    bool print = true;
    if (band->beforePrint())
        band->beforePrint()(*band, print);
    if (!print || !band->isVisible())
        return false;
    const bool taken = taking() && !m_inFrame;
    if (band->forceNewPage() && !m_inFrame) {
        if (taken) {
            m_steps.append(Step::of(Step::ForcePage));
        } else {
            flushHeadings();
            if (!pageFresh())
                newPage();
        }
    }
    if (m_failed)
        return false;
    BandShot shot = shoot(band);
    if (taken) {
        Step s = Step::of(Step::Band);
        s.shot = std::move(shot);
        s.heading = band->keepWithNext();
        s.line = line;
        s.shot.line = line;
        m_steps.append(std::move(s));
    } else {
        put(std::move(shot), !m_inFrame && band->keepWithNext());
    }
    if (band->afterPrint())
        band->afterPrint()(*band);
    return true;
}

void ReportLayouter::put(BandShot shot, bool heading)
{
    if (heading)
        m_headings.append(std::move(shot));
    else
        place(std::move(shot));
}

void ReportLayouter::repeatOn(const void *key, ReportBand *band)
{
    if (taking()) {
        Step s = Step::of(Step::RepeatOn);
        s.key = key;
        s.band = band;
        s.shot = shoot(band);
        s.shot.records.clear();
        m_steps.append(std::move(s));
    } else {
        m_repeat.push_back({key, band, std::nullopt});
    }
}

void ReportLayouter::repeatOff(const void *key)
{
    if (taking()) {
        Step s = Step::of(Step::RepeatOff);
        s.key = key;
        m_steps.append(std::move(s));
    } else {
        std::erase_if(m_repeat, [key](const Repeat &r) { return r.key == key; });
    }
}

void ReportLayouter::groupPage()
{
    if (taking())
        m_steps.append(Step::of(Step::GroupPage));
    else if (!pageFresh())
        newPage();
}

// Places what a record asked for, in order; each record in it kept whole
// where it fits a page.
void ReportLayouter::replay(int from, int to)
{
    for (int i = from; i < to && !m_failed; ++i) {
        Step &s = m_steps[i];
        switch (s.kind) {
        case Step::Band:
            put(std::move(s.shot), s.heading);
            break;
        case Step::ForcePage:
            flushHeadings();
            if (!pageFresh())
                newPage();
            break;
        case Step::GroupPage:
            if (!pageFresh())
                newPage();
            break;
        case Step::RepeatOn:
            m_repeat.push_back({s.key, s.band, s.shot});
            break;
        case Step::RepeatOff:
            std::erase_if(m_repeat, [key = s.key](const Repeat &r) { return r.key == key; });
            break;
        case Step::RecordBegin: {
            const int record = s.record;
            keepRecord(i + 1, s.end);
            replay(i + 1, s.end);
            endRecord(record);
            i = s.end;
            break;
        }
        case Step::RecordEnd:
            break;
        }
    }
}

// The height of the record whose steps are [from, to) when it is kept
// whole; -1 for one that is not (taller than WholeRecord of a page, or
// starting a page itself).
double ReportLayouter::wholeHeight(int from, int to) const
{
    double height = 0;
    for (int i = from; i < to; ++i) {
        const Step &s = m_steps.at(i);
        if (s.kind == Step::Band)
            height += s.shot.height;
        else if (s.kind == Step::ForcePage || s.kind == Step::GroupPage)
            return -1;
    }
    return height <= (m_limit - m_bodyTop) * WholeRecord + Epsilon ? height : -1;
}

// What of a band a cut leaves at the most on a page: a band never cut,
// whole; else down to the first line of each long text and the end of
// everything else.
double ReportLayouter::firstPart(const BandShot &shot)
{
    const bool splittable =
        std::any_of(shot.shots.cbegin(), shot.shots.cend(), [](const ReportShot &s) { return s.splittable; });
    if (shot.keepTogether || !splittable)
        return shot.height;
    double bottom = 0;
    for (const ReportShot &s : shot.shots) {
        if (!content(s))
            continue;
        const bool cut = s.splittable && s.lines.size() > ShortText;
        bottom = std::max(bottom, s.item.rect.top() + (cut ? s.lines.first().bottom : s.item.rect.height()));
    }
    return bottom;
}

// Whether a band is placed after step i, before step to.
bool ReportLayouter::bandAfter(int i, int to) const
{
    return std::any_of(m_steps.cbegin() + i + 1, m_steps.cbegin() + to,
                       [](const Step &s) { return s.kind == Step::Band; });
}

// The record's own line (its detail band, printed before its sub-details),
// or -1.
int ReportLayouter::recordLine(int from, int to) const
{
    for (int i = from; i < to; ++i) {
        const Step &s = m_steps.at(i);
        if (s.kind == Step::RecordBegin)
            return -1;
        if (s.kind == Step::Band)
            return s.line ? i : -1;
    }
    return -1;
}

// How much of what starts at step i goes along with a line held over it: a
// record that fits a page, else its own line and what goes along with that;
// a band that is never cut, whole (one that is cut leaves a line or more).
double ReportLayouter::leading(int i, int to) const
{
    const double capacity = m_limit - m_bodyTop;
    for (; i < to; ++i) {
        const Step &s = m_steps.at(i);
        if (s.kind == Step::ForcePage || s.kind == Step::GroupPage)
            return 0;
        if (s.kind == Step::Band)
            return s.heading ? s.shot.height + leading(i + 1, to) : firstPart(s.shot);
        if (s.kind == Step::RecordBegin) {
            if (const double height = wholeHeight(i + 1, s.end); height >= 0)
                return height;
            const int line = recordLine(i + 1, s.end);
            if (line < 0 || !bandAfter(line, s.end))
                return leading(i + 1, s.end);
            const double along = m_steps.at(line).shot.height + leading(line + 1, s.end);
            return along <= capacity + Epsilon ? along : m_steps.at(line).shot.height;
        }
    }
    return 0;
}

// A record kept whole that does not fit the room left goes to a new page,
// with the headings held over it. A taller one is parted, its own line
// going along with what follows it when the two fit a page.
void ReportLayouter::keepRecord(int from, int to)
{
    const double capacity = m_limit - m_bodyTop;
    if (const double height = wholeHeight(from, to); height >= 0) {
        double held = 0;
        for (const BandShot &h : m_headings)
            held += h.height;
        if (pageFresh() || m_y + held + height <= m_limit + Epsilon)
            return;
        const QVector<BandShot> headings = std::move(m_headings);
        m_headings.clear();
        for (const BandShot &h : headings)
            m_moving.append(h.band);
        newPage();
        m_moving.clear();
        m_headings = headings;
        return;
    }
    const int line = recordLine(from, to);
    if (line < 0 || m_steps.at(line).heading)
        return;
    if (bandAfter(line, to) && m_steps.at(line).shot.height + leading(line + 1, to) <= capacity + Epsilon)
        m_steps[line].heading = true;
}

// A heading the record took (a title over a table of its own, with no row
// under it) heads nothing that comes after the record: it is placed with the
// record instead of going along with the next one, where it would read as
// that one's. A record's own line kept with what follows it (a phase over
// its tasks, a question over its answers) keeps heading the next records.
void ReportLayouter::endRecord(int record)
{
    const bool own = std::any_of(m_headings.cbegin(), m_headings.cend(), [record](const BandShot &h) {
        return !h.line && h.records.contains(record);
    });
    if (own)
        flushHeadings();
}

BandShot ReportLayouter::shoot(ReportBand *band)
{
    BandShot s;
    s.kind = band->kind();
    s.name = band->name();
    s.background = band->background();
    s.height = band->height();
    s.keepTogether = band->keepTogether();
    s.band = band;
    if (!m_inFrame)
        s.records = m_openRecords;
    ReportShotContext ctx;
    ctx.band = band;
    ctx.printedAt = m_doc.printedAt;
    ctx.pageNumber = int(m_doc.pages.size());
    QVector<QRectF> declared;
    for (const auto &e : band->elements()) {
        if (!e->isVisible())
            continue;
        ReportShot shot;
        if (!e->shoot(shot, ctx))
            continue;
        shot.item.band = s.name;
        declared.append(e->rect().normalized());
        s.shots.append(shot);
    }
    pushDown(s, declared);
    return s;
}

// An element that grew pushes down what starts below it in the band, by as
// much as it grew plus what pushed it; elements beside it stay where they
// are. The band grows by the largest push, so what lay under the lowest
// element keeps its room.
void ReportLayouter::pushDown(BandShot &s, const QVector<QRectF> &declared)
{
    const int n = int(s.shots.size());
    QVector<int> order(n);
    for (int i = 0; i < n; ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return declared.at(a).top() < declared.at(b).top(); });
    QVector<double> shift(n, 0.0); // how far each element moves down
    QVector<double> growth(n, 0.0);
    for (int i = 0; i < n; ++i)
        growth[i] = std::max(0.0, s.shots.at(i).item.rect.height() - declared.at(i).height());
    double most = 0;
    double lowest = 0;
    for (int k = 0; k < n; ++k) {
        const int i = order.at(k);
        const QRectF &d = declared.at(i);
        for (int j = 0; j < k; ++j) {
            const int above = order.at(j);
            const QRectF &u = declared.at(above);
            // starts below the other's declared bottom (a point of overlap is a drawing slip)
            if (u.top() < d.top() - Epsilon && d.top() >= u.bottom() - GrowthTolerance)
                shift[i] = std::max(shift[i], shift.at(above) + growth.at(above));
        }
        most = std::max(most, shift.at(i) + growth.at(i));
        if (shift.at(i) + growth.at(i) > Epsilon)
            lowest = std::max(lowest, d.bottom() + shift.at(i) + growth.at(i));
    }
    // A frame, a rule or a shade around elements that grew or moved grows
    // with them: its end keeps its distance from the lowest of them.
    QVector<double> stretchBy(n, 0.0);
    for (int i = 0; i < n; ++i) {
        if (!decoration(s.shots.at(i)))
            continue;
        const QRectF &d = declared.at(i);
        // a rule runs beside what it parts; a frame or a shade holds it
        const bool rule = s.shots.at(i).item.kind == ReportItem::Line;
        for (int j = 0; j < n; ++j) {
            const QRectF &e = declared.at(j);
            if (j == i || decoration(s.shots.at(j)) || e.top() < d.top() - Epsilon ||
                e.bottom() > d.bottom() + GrowthTolerance ||
                (!rule && (e.right() < d.left() - Epsilon || e.left() > d.right() + Epsilon)))
                continue;
            stretchBy[i] = std::max(stretchBy.at(i), shift.at(j) + growth.at(j) - shift.at(i));
        }
        if (stretchBy.at(i) > Epsilon)
            lowest = std::max(lowest, d.bottom() + shift.at(i) + stretchBy.at(i));
    }
    for (int i = 0; i < n; ++i) {
        if (shift.at(i) > Epsilon)
            translate(s.shots[i].item, QPointF(0, shift.at(i)));
        if (stretchBy.at(i) > Epsilon)
            stretch(s.shots[i].item, stretchBy.at(i));
    }
    s.height = std::max(s.height + most, lowest);
}

bool ReportLayouter::cutAt(const BandShot &shot, double at, BandShot &first, BandShot &rest) const
{
    first = shot;
    first.shots.clear();
    first.height = at;
    rest = first;
    rest.height = 0;
    bool progress = false;
    double restBottom = 0;
    // The rest starts where the first line carried over began: what lay below
    // a text cut between two lines keeps its distance from that text's end.
    double cut = at;
    for (const ReportShot &s : shot.shots) {
        const double top = s.item.rect.top();
        if (top >= at - Epsilon || s.item.rect.bottom() <= at + Epsilon)
            continue;
        double from = top; // an element that does not fit at all moves whole
        if (s.splittable)
            for (const ReportShot::Line &l : s.lines)
                if (top + l.bottom > at + Epsilon) {
                    from = top + l.top;
                    break;
                }
        cut = std::min(cut, from);
    }
    for (const ReportShot &s : shot.shots) {
        const double top = s.item.rect.top();
        const double bottom = s.item.rect.bottom();
        if (bottom <= at + Epsilon) {
            first.shots.append(s);
            progress = progress || content(s);
            continue;
        }
        if (top >= at - Epsilon) {
            ReportShot moved = s;
            translate(moved.item, QPointF(0, -cut)); // a line's ends and a picture's frame move too
            restBottom = std::max(restBottom, moved.item.rect.bottom());
            rest.shots.append(moved);
            continue;
        }
        int fit = 0;
        if (s.splittable) {
            while (fit < s.lines.size() && top + s.lines.at(fit).bottom <= at + Epsilon)
                ++fit;
        }
        if (fit > 0) {
            const int n = int(s.lines.size());
            ReportShot head = slice(s, 0, fit, false);
            if (fit == n) // every line fits: only empty space is cut off
                head.item.rect.setHeight(at - top);
            first.shots.append(head);
            progress = progress || content(head);
            if (fit < n) {
                ReportShot tail = slice(s, fit, n, true);
                tail.item.rect.moveTop(top + s.lines.at(fit).top - cut);
                restBottom = std::max(restBottom, tail.item.rect.bottom());
                rest.shots.append(tail);
            }
            continue;
        }
        ReportShot moved = s; // does not fit here at all: starts the rest
        translate(moved.item, QPointF(0, -cut));
        restBottom = std::max(restBottom, moved.item.rect.bottom());
        rest.shots.append(moved);
    }
    rest.height = rest.shots.isEmpty() ? 0 : std::max(shot.height - cut, restBottom);
    return progress;
}

// Cut where the band leaves on this page neither part of a row without the
// first line of each of its cells (a cell that cannot leave a line here takes
// its row along), nor part of a short text (it moves whole), nor a heading at its foot (bold lines, whole or
// the first lines of a title cut there) whose text follows on the next page (the heading goes along).
bool ReportLayouter::split(const BandShot &shot, double at, BandShot &first, BandShot &rest) const
{
    double a = at;
    for (int guard = 0; guard < 1000; ++guard) {
        const bool progress = cutAt(shot, a, first, rest);
        if (!progress || rest.shots.isEmpty())
            return progress;
        double lower = a;
        for (const ReportShot &s : shot.shots) {
            const double top = s.item.rect.top();
            if (!content(s) || top >= a - Epsilon || s.item.rect.bottom() <= a + Epsilon)
                continue;
            // a heading's text is never cut: it moves whole
            if (!s.splittable || s.lines.size() <= ShortText || heading(s) ||
                top + s.lines.first().bottom > a + Epsilon)
                lower = std::min(lower, top);
        }
        if (lower >= a - Epsilon && std::any_of(rest.shots.cbegin(), rest.shots.cend(), content)) {
            for (const ReportShot &h : first.shots) {
                if (!heading(h))
                    continue;
                const QRectF hr = h.item.rect;
                bool foot = true;
                for (const ReportShot &o : first.shots) {
                    if (&o == &h || !content(o))
                        continue;
                    const QRectF r = o.item.rect;
                    const bool besideIt = r.top() < hr.bottom() - Epsilon && r.bottom() > hr.top() + Epsilon;
                    if (r.bottom() > hr.bottom() + GrowthTolerance ||
                        (besideIt && !heading(o) && !markOf(o, hr))) {
                        foot = false;
                        break;
                    }
                }
                if (foot)
                    lower = std::min(lower, hr.top());
            }
        }
        if (lower >= a - Epsilon)
            return progress;
        a = lower;
    }
    return cutAt(shot, at, first, rest);
}

// Headings held back go with the band that follows them: to the next page
// when it would put nothing of its own on this one under them.
void ReportLayouter::placeAfterHeadings(BandShot shot)
{
    const QVector<BandShot> headings = std::move(m_headings);
    m_headings.clear();
    double height = 0;
    for (const BandShot &h : headings)
        height += h.height;
    if (!pageFresh()) {
        const double available = m_limit - m_y - height;
        const double capacity = m_limit - m_bodyTop;
        bool move = false;
        if (available < Epsilon) {
            move = true;
        } else if (shot.height > available + Epsilon) {
            const bool splittable = std::any_of(shot.shots.cbegin(), shot.shots.cend(),
                                                [](const ReportShot &s) { return s.splittable; });
            BandShot first, rest;
            if ((shot.keepTogether || !splittable) && shot.height <= capacity + Epsilon)
                move = true;
            else
                move = !split(shot, available, first, rest);
        }
        if (move) {
            for (const BandShot &h : headings)
                m_moving.append(h.band);
            newPage();
            m_moving.clear();
        }
    }
    for (const BandShot &h : headings)
        place(h);
    place(std::move(shot));
}

void ReportLayouter::flushHeadings()
{
    if (m_headings.isEmpty())
        return;
    const QVector<BandShot> headings = std::move(m_headings);
    m_headings.clear();
    for (const BandShot &h : headings)
        place(h);
}

void ReportLayouter::place(BandShot shot)
{
    if (!m_headings.isEmpty() && !m_inFrame) {
        placeAfterHeadings(std::move(shot));
        return;
    }
    for (int guard = 0; guard < MaxPages && !m_failed; ++guard) {
        const double available = m_limit - m_y;
        if (shot.height <= available + Epsilon || m_inFrame) {
            emitPart(shot);
            m_y += shot.height;
            return;
        }
        const bool fresh = pageFresh();
        const double capacity = m_limit - m_bodyTop;
        const bool splittable = std::any_of(shot.shots.cbegin(), shot.shots.cend(),
                                            [](const ReportShot &s) { return s.splittable; });
        if (!fresh && (shot.keepTogether || !splittable) && shot.height <= capacity + Epsilon) {
            newPage();
            continue;
        }
        BandShot first, rest;
        bool progress = split(shot, std::max(0.0, available), first, rest);
        if (!progress && fresh) // nothing better on any page: cut where the page ends
            progress = cutAt(shot, std::max(0.0, available), first, rest);
        if (!progress) {
            if (!fresh) {
                newPage();
                continue;
            }
            // not even a line fits on an empty page: print it cut at the page's end
            emitPart(shot);
            m_y = m_limit;
            return;
        }
        emitPart(first);
        m_y += first.height;
        if (rest.shots.isEmpty())
            return;
        newPage();
        shot = rest;
    }
}

void ReportLayouter::emitPart(const BandShot &shot)
{
    if (m_doc.pages.isEmpty())
        return;
    ReportPage &page = m_doc.pages.last();
    const QPointF origin(m_report->margins().left(), m_y);
    if (shot.background.isValid() && shot.height > 0) {
        ReportItem bg;
        bg.kind = ReportItem::Box;
        bg.band = shot.name;
        bg.name = QStringLiteral("background");
        bg.rect = QRectF(origin, QSizeF(m_report->contentWidth(), shot.height));
        bg.brush = shot.background;
        bg.background = shot.background;
        bg.pageFrame = m_inFrame;
        bg.records = shot.records;
        page.items.append(bg);
    }
    for (const ReportShot &s : shot.shots) {
        ReportItem item = s.item;
        translate(item, origin);
        item.pageFrame = m_inFrame;
        item.records = shot.records;
        page.items.append(std::move(item));
    }
    const int n = int(shot.shots.size());
    if (shot.kind == ReportBand::PageHeader || shot.kind == ReportBand::Title)
        page.headerItems += n; // a title heads its page, and is what the page holds too
    if (shot.kind == ReportBand::PageFooter)
        page.footerItems += n;
    else if (!m_inFrame || shot.kind == ReportBand::Title)
        page.bodyItems += n;
}

// A row is taken whole as a record, then placed (the outermost once all
// of it is taken).
void ReportLayouter::printRow(ReportSection *section)
{
    m_openRecords.append(++m_records);
    m_openSteps.append(int(m_steps.size()));
    Step begin = Step::of(Step::RecordBegin);
    begin.record = m_records;
    m_steps.append(std::move(begin));
    printBand(section->detail(), true);
    for (const auto &child : section->subDetails()) {
        if (m_failed)
            break;
        walkSection(child.get());
    }
    m_steps[m_openSteps.takeLast()].end = int(m_steps.size());
    m_steps.append(Step::of(Step::RecordEnd));
    m_openRecords.removeLast();
    if (taking())
        return;
    if (!m_failed)
        replay(0, int(m_steps.size()));
    m_steps.clear();
}

void ReportLayouter::walkSection(ReportSection *section)
{
    if (m_failed || !section)
        return;
    if (section->beforeOpen())
        section->beforeOpen()(*section);
    ReportSource *src = section->source();
    if (src) {
        for (const auto &[param, field] : section->parentLinks())
            src->setParam(param,
                          section->parentSection() ? section->parentSection()->value(field) : QVariant());
        if (!src->open()) {
            fail(src->lastError());
            return;
        }
    }
    if (src && src->eof() && !section->printIfEmpty())
        return;
    for (const auto &b : section->headers())
        if (printBand(b.get()) && b->repeatOnNewPage())
            repeatOn(section, b.get());

    const auto &groups = section->groups();
    auto endGroup = [&](ReportGroup *g) {
        if (g->footer())
            printBand(g->footer());
        repeatOff(g);
    };
    if (!src) {
        printRow(section);
    } else {
        QVector<QVariant> keys;
        bool firstRow = true;
        while (!src->eof() && !m_failed) {
            QVector<QVariant> now;
            for (const auto &g : groups)
                now.append(g->key());
            int changed = int(groups.size());
            if (firstRow) {
                changed = 0;
            } else {
                for (int i = 0; i < now.size(); ++i) {
                    if (now.at(i) != keys.at(i)) {
                        changed = i;
                        break;
                    }
                }
                for (int i = int(groups.size()) - 1; i >= changed; --i)
                    endGroup(groups.at(i).get());
            }
            for (int i = changed; i < int(groups.size()) && !m_failed; ++i) {
                ReportGroup *g = groups.at(i).get();
                if (g->newPage() && !firstRow)
                    groupPage();
                if (g->header() && printBand(g->header()) && g->repeatHeader())
                    repeatOn(g, g->header());
            }
            keys = now;
            firstRow = false;
            printRow(section);
            src->next();
        }
        if (!firstRow) {
            for (int i = int(groups.size()) - 1; i >= 0; --i)
                endGroup(groups.at(i).get());
        }
    }
    repeatOff(section);
    for (const auto &b : section->footers())
        printBand(b.get());
}

std::shared_ptr<ReportDocument> Report::prepare(QString *error)
{
    auto doc = std::make_shared<ReportDocument>();
    doc->title = m_title;
    doc->paperName = m_paperName;
    doc->printedAt = Clock::now();
    ReportLayouter layouter(*doc);
    if (!layouter.run(this, error))
        return nullptr;
    return doc;
}
