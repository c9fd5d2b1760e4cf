#pragma once
// Banded reports built in code.
//
// A report is a page layout and a set of bands: a title (first page), page
// header, column header (every page), the body section, a summary (after the
// last row) and a page footer (bottom of every page). The body section walks
// its rows and prints its detail band once per row; it may hold groups (with
// header and footer bands printed when the group's key changes) and
// sub-details, sections re-opened with the key of the parent row each time the
// parent row prints, nested as deep as needed.
//
// Hooks let a report behave as its forms do: a report's before-print hook
// re-runs its queries (or cancels it), a band's before-print hook sets labels
// or hides the band for this row, and the chain hook (or the next report)
// names the report that follows. A chain prints as one document with
// continuous page numbers.
//
//   Report rpt(QStringLiteral("rptGeral"));
//   rpt.setOrientation(QPageLayout::Landscape);
//   ListingFrame::apply(rpt, "RELAÇÃO DOS DEPARTAMENTOS", licenciado, usuario);
//   rpt.body()->setDataset(&qryDEP);
//   ReportBand *det = rpt.body()->addDetail(14);
//   det->addField({0, 0, 200, 12}, "NOME_DEP");
//   ReportSection *areas = rpt.body()->addSubDetail();
//   areas->setDataset(&qryAREA);                 // "... WHERE L.ID_dep = :PARAM"
//   areas->linkToParent("PARAM", "ID_DEP");
//   areas->addDetail(12)->addField({20, 0, 300, 12}, "TITULO_LOTEMAP")->setAutoStretch(true);
//   ReportPreview::present(rpt.prepare());
//
// Who owns a report and when it is built (every printed paper follows this):
// - A paper belongs to the unit that prints it: its report unit (TfrmRel...,
//   created with the forms, reached by its global, holding the paper's own
//   queries) or, for a plain listing, the printing function. Forms ask it to
//   print; they never build bands themselves. Creating the forms builds no
//   report and opens no query.
// - The unit builds the Report inside its Preparar(..., &erro), for that one
//   printing, and drops it there: only the ReportDocument it returns lives on
//   (in the preview). No band, hook or text is kept from one printing to the
//   next, so what the paper shows (the organisation, the user, the open
//   controller, a title) is read when it prints.
// - Rows: the paper's own queries are run at print time (reopen sections, the
//   before-print hook), so it prints what the database holds. Rows another
//   window holds are walked with DatasetRowsSource, as that window shows them,
//   without ever moving its current row.
// - Visualizar/Imprimir shows the preview, or "Erro ao preparar o relatório: "
//   and the reason Preparar gave.
//
//   std::shared_ptr<ReportDocument> TfrmRelX::Preparar(QString *erro)
//   {
//       Report r(QStringLiteral("rptGeral"));
//       ... bands ...
//       r.body()->setSource(std::make_unique<DatasetRowsSource>(frmX->qryX));
//       return r.prepare(erro);
//   }

#include "ReportElements.h"
#include "ReportSource.h"

#include <QColor>
#include <QFont>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class Dataset;
class QWidget;
class Report;
class ReportDocument;
class ReportSection;

// Millimetres to points.
constexpr double mm(double millimetres)
{
    return millimetres * 72.0 / 25.4;
}

class ReportBand
{
public:
    enum Kind
    {
        Title,
        PageHeader,
        ColumnHeader,
        Header,
        GroupHeader,
        Detail,
        GroupFooter,
        Footer,
        Summary,
        PageFooter
    };

    ReportBand(Kind kind, double height, const QString &name, Report *report, ReportSection *section);
    ~ReportBand();
    ReportBand(const ReportBand &) = delete;
    ReportBand &operator=(const ReportBand &) = delete;

    Kind kind() const { return m_kind; }
    QString name() const { return m_name; }
    double height() const { return m_height; }
    void setHeight(double points) { m_height = points; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    QColor background() const { return m_background; }
    void setBackground(const QColor &color) { m_background = color; } // invalid: none
    // Moved whole to the next page rather than split (when it fits on a page).
    void setKeepTogether(bool keep) { m_keepTogether = keep; }
    bool keepTogether() const { return m_keepTogether; }
    // Starts a new page before printing (unless the page has no body yet).
    void setForceNewPage(bool force) { m_forceNewPage = force; }
    bool forceNewPage() const { return m_forceNewPage; }
    // A heading: never ends a page while what follows it starts the next one;
    // it moves with the first row or text printed after it. Section and group
    // headers are headings unless told otherwise; a detail band that only
    // heads what follows is marked so.
    void setKeepWithNext(bool keep) { m_keepWithNext = keep ? 1 : 0; }
    bool keepWithNext() const
    {
        return m_keepWithNext >= 0 ? m_keepWithNext == 1 : m_kind == Header || m_kind == GroupHeader;
    }
    // A section's header band printed again at the top of each page its
    // section's rows go on to (a table's column headings); a group's header
    // repeats by its group (ReportGroup::setRepeatHeader).
    void setRepeatOnNewPage(bool repeat) { m_repeatOnNewPage = repeat; }
    bool repeatOnNewPage() const { return m_repeatOnNewPage; }

    Report *report() const { return m_report; }
    ReportSection *section() const { return m_section; }
    // The value of a field of the current row: the band's section first, then its parents.
    QVariant value(const QString &field) const;

    // Elements; names are for hooks and dumps (an empty name gets one).
    template <class T> T *add(T *element)
    {
        adopt(element);
        return element;
    }
    ReportText *addText(const QRectF &rect, const QString &text, const QString &name = {});
    ReportText *addField(const QRectF &rect, const QString &field, const QString &name = {});
    // A value known when the report is built (a name, a title): fitted like a
    // field's value, where a caption (addText) must be given the width of its text.
    ReportText *addValue(const QRectF &rect, const QString &text, const QString &name = {});
    ReportSystemText *addPageNumber(const QRectF &rect,
                                    const QString &format = QStringLiteral("Página %1 de %2"),
                                    const QString &name = {});
    ReportSystemText *addDate(const QRectF &rect, const QString &format = QStringLiteral("dd/MM/yyyy"),
                              const QString &name = {});
    ReportRichText *addRichText(const QRectF &rect, const QString &name = {});
    ReportImage *addImage(const QRectF &rect, const QImage &image = {}, const QString &name = {});
    ReportShape *addLine(const QPointF &from, const QPointF &to, const QPen &pen = QPen(Qt::black, 0.5),
                         const QString &name = {});
    ReportShape *addBox(const QRectF &rect, const QPen &pen = QPen(Qt::black, 0.5),
                        const QBrush &brush = Qt::NoBrush, const QString &name = {});
    ReportPainting *addPainting(const QRectF &rect, const QString &name = {});

    ReportElement *element(const QString &name) const;
    ReportText *text(const QString &name) const; // nullptr when missing or not a text
    const std::vector<std::unique_ptr<ReportElement>> &elements() const { return m_elements; }

    // Runs before the band prints; clear print to leave the band out this time.
    using BeforePrint = std::function<void(ReportBand &band, bool &print)>;
    void setBeforePrint(BeforePrint fn) { m_beforePrint = std::move(fn); }
    const BeforePrint &beforePrint() const { return m_beforePrint; }
    void setAfterPrint(std::function<void(ReportBand &band)> fn) { m_afterPrint = std::move(fn); }
    const std::function<void(ReportBand &)> &afterPrint() const { return m_afterPrint; }

private:
    void adopt(ReportElement *element);

    Kind m_kind;
    double m_height;
    QString m_name;
    Report *m_report;
    ReportSection *m_section;
    bool m_visible = true;
    bool m_keepTogether = false;
    bool m_forceNewPage = false;
    int m_keepWithNext = -1; // -1: as its kind
    bool m_repeatOnNewPage = false;
    QColor m_background;
    std::vector<std::unique_ptr<ReportElement>> m_elements;
    BeforePrint m_beforePrint;
    std::function<void(ReportBand &)> m_afterPrint;
};

// Rows grouped by a key: the header prints before the first row of each
// group, the footer after its last row. The footer prints once the source has
// moved on (to the next group's first row, or past the end): a footer that
// shows the group's own values takes them in a hook of the detail band.
class ReportGroup
{
public:
    ReportGroup(ReportSection *section, const QString &field);
    ReportGroup(ReportSection *section, std::function<QVariant()> key);
    ~ReportGroup();

    QVariant key() const;
    ReportBand *addHeader(double height, const QString &name = {});
    ReportBand *addFooter(double height, const QString &name = {});
    ReportBand *header() const { return m_header.get(); }
    ReportBand *footer() const { return m_footer.get(); }
    // Each group after the first starts on a new page.
    void setNewPage(bool newPage) { m_newPage = newPage; }
    bool newPage() const { return m_newPage; }
    // The header is printed again at the top of a page the group continues on.
    void setRepeatHeader(bool repeat) { m_repeatHeader = repeat; }
    bool repeatHeader() const { return m_repeatHeader; }

private:
    ReportSection *m_section;
    QString m_field;
    std::function<QVariant()> m_key;
    std::unique_ptr<ReportBand> m_header;
    std::unique_ptr<ReportBand> m_footer;
    bool m_newPage = false;
    bool m_repeatHeader = false;
};

// One level of data: its rows, detail band, groups, sub-details and the
// header and footer bands printed before and after its rows. A section
// without a source prints its detail once.
class ReportSection
{
public:
    ReportSection(Report *report, ReportSection *parent, const QString &name);
    ~ReportSection();
    ReportSection(const ReportSection &) = delete;
    ReportSection &operator=(const ReportSection &) = delete;

    QString name() const { return m_name; }
    Report *report() const { return m_report; }
    ReportSection *parentSection() const { return m_parent; }

    void setSource(ReportSource *source); // not owned
    void setSource(std::unique_ptr<ReportSource> source);
    // Walks the dataset (not owned); reopen re-runs its query each time the section opens.
    DatasetSource *setDataset(Dataset *dataset, bool reopen = false);
    ReportSource *source() const { return m_source; }
    // Before each opening, the parameter gets the parent row's field: the
    // section is re-queried with its parent's key.
    void linkToParent(const QString &param, const QString &parentField);
    const std::vector<std::pair<QString, QString>> &parentLinks() const { return m_links; }

    // Runs before the section's rows are read (re-run queries here).
    void setBeforeOpen(std::function<void(ReportSection &)> fn) { m_beforeOpen = std::move(fn); }
    const std::function<void(ReportSection &)> &beforeOpen() const { return m_beforeOpen; }
    // Whether the header and footer bands print when there are no rows (default: no).
    void setPrintIfEmpty(bool print) { m_printIfEmpty = print; }
    bool printIfEmpty() const { return m_printIfEmpty; }

    ReportBand *addHeader(double height, const QString &name = {});
    ReportBand *addDetail(double height, const QString &name = {});
    ReportBand *addFooter(double height, const QString &name = {});
    ReportBand *detail() const { return m_detail.get(); }
    const std::vector<std::unique_ptr<ReportBand>> &headers() const { return m_headers; }
    const std::vector<std::unique_ptr<ReportBand>> &footers() const { return m_footers; }

    ReportGroup *addGroup(const QString &field);
    ReportGroup *addGroup(std::function<QVariant()> key);
    const std::vector<std::unique_ptr<ReportGroup>> &groups() const { return m_groups; }

    ReportSection *addSubDetail(const QString &name = {});
    const std::vector<std::unique_ptr<ReportSection>> &subDetails() const { return m_children; }

    // The value of a field of the current row here or in a parent section.
    QVariant value(const QString &field) const;

private:
    Report *m_report;
    ReportSection *m_parent;
    QString m_name;
    ReportSource *m_source = nullptr;
    std::unique_ptr<ReportSource> m_ownedSource;
    std::vector<std::pair<QString, QString>> m_links;
    std::function<void(ReportSection &)> m_beforeOpen;
    bool m_printIfEmpty = false;
    std::vector<std::unique_ptr<ReportBand>> m_headers;
    std::unique_ptr<ReportBand> m_detail;
    std::vector<std::unique_ptr<ReportBand>> m_footers;
    std::vector<std::unique_ptr<ReportGroup>> m_groups;
    std::vector<std::unique_ptr<ReportSection>> m_children;
};

class Report
{
public:
    explicit Report(const QString &name = {});
    ~Report();
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;

    QString name() const { return m_name; }
    // Title of the document (print job and PDF).
    QString title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    // The paper's own name, as its heading reads ("TERMO DE NOMEAÇÃO ..."): the
    // preview's window title and the file name "Salvar PDF" proposes. Empty:
    // the title. The frames that print a paper's heading set it (ListingFrame).
    QString paperName() const { return m_paperName; }
    void setPaperName(const QString &name) { m_paperName = name; }
    // A name of parts, those not empty joined by " - " (a heading and whose
    // paper it is: "ANÁLISE DOS RISCOS DA ÁREA DE NEGÓCIO - COMPRAS").
    void setPaperName(const QStringList &parts);

    // Page: A4 portrait with 10 mm margins unless set otherwise.
    void setPageSize(const QPageSize &size) { m_pageSize = size; }
    QPageSize pageSize() const { return m_pageSize; }
    void setOrientation(QPageLayout::Orientation orientation) { m_orientation = orientation; }
    QPageLayout::Orientation orientation() const { return m_orientation; }
    void setMargins(const QMarginsF &points) { m_margins = points; }
    QMarginsF margins() const { return m_margins; }
    QSizeF pageSizePoints() const;
    // Width between the margins: the width of every band.
    double contentWidth() const;

    // Font of new text elements; set it before adding them.
    QFont defaultFont() const { return m_font; }
    void setDefaultFont(const QFont &font) { m_font = font; }

    ReportBand *addTitle(double height, const QString &name = {});
    ReportBand *addPageHeader(double height, const QString &name = {});
    ReportBand *addColumnHeader(double height, const QString &name = {});
    ReportBand *addSummary(double height, const QString &name = {});
    ReportBand *addPageFooter(double height, const QString &name = {});
    const std::vector<std::unique_ptr<ReportBand>> &bands(ReportBand::Kind kind) const;
    ReportBand *band(const QString &name) const; // any band of the report, sections included

    // The rows the report walks and its detail band.
    ReportSection *body() const { return m_body.get(); }

    // Before the report prints (re-run its queries); clear print to skip it
    // (the chain goes on with its successor).
    using BeforePrint = std::function<void(Report &report, bool &print)>;
    void setBeforePrint(BeforePrint fn) { m_beforePrint = std::move(fn); }
    const BeforePrint &beforePrint() const { return m_beforePrint; }
    void setAfterPrint(std::function<void(Report &)> fn) { m_afterPrint = std::move(fn); }
    const std::function<void(Report &)> &afterPrint() const { return m_afterPrint; }

    // The report printed after this one (may be changed by hooks while printing).
    void setNextReport(Report *next) { m_next = next; }
    Report *nextReport() const { return m_next; }
    // Chooses the successor once this report has printed; wins over nextReport.
    void setChainHook(std::function<Report *(Report &)> fn) { m_chainHook = std::move(fn); }
    const std::function<Report *(Report &)> &chainHook() const { return m_chainHook; }

    // Lays out this report and the chain after it. On failure the result is
    // null and error holds the reason.
    std::shared_ptr<ReportDocument> prepare(QString *error = nullptr);
    // Prepares and writes a PDF.
    bool savePdf(const QString &path, QString *error = nullptr);
    // Prepares and shows the preview (see ReportPreview::present); a failure
    // is shown as "Erro ao preparar o relatório: " and its reason.
    bool preview(QWidget *parent = nullptr);

    // Page being laid out (1-based, counted over the chain); for hooks.
    int pageNumber() const { return m_pageNumber; }

private:
    friend class ReportLayouter;
    ReportBand *newBand(ReportBand::Kind kind, double height, const QString &name);

    QString m_name;
    QString m_title;
    QString m_paperName;
    QPageSize m_pageSize = QPageSize(QPageSize::A4);
    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
    QMarginsF m_margins = QMarginsF(mm(10), mm(10), mm(10), mm(10));
    QFont m_font;
    std::vector<std::unique_ptr<ReportBand>> m_bands[int(ReportBand::PageFooter) + 1];
    std::unique_ptr<ReportSection> m_body;
    BeforePrint m_beforePrint;
    std::function<void(Report &)> m_afterPrint;
    Report *m_next = nullptr;
    std::function<Report *(Report &)> m_chainHook;
    int m_pageNumber = 0;
    int m_autoName = 0;
};
