/*
 * A modal dialog that shows a ReportDocument one page at a time as an image, with page navigation,
 * zoom, fit-to-page or fit-to-width, printing and saving as PDF. The constructor builds the
 * toolbar and scroll area, connects each button to its slot, and makes a first width fit and
 * render. Page changes, zoom changes and resizes of the scroll area all end in render(), which
 * draws the current page at m_zoom and then calls updateControls() to bring the spin box, labels
 * and button states in line. m_fit records whether the zoom follows the area's size, and an
 * explicit zoom clears it. Two process-wide hooks, set through static setters, can replace the
 * print dialog or the whole showing of the preview.
 */
#include "ReportPreview.h"

#include "AppPaths.h"
#include "Dialogs.h"
#include "ReportDocument.h"

#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
// Function-local statics give one hook of each kind per process, shared by every preview; while a
// hook is empty the default dialog path runs.
ReportPreview::PrintHook &printHook()
{
    static ReportPreview::PrintHook hook;
    return hook;
}

ReportPreview::ShowHook &showHook()
{
    static ReportPreview::ShowHook hook;
    return hook;
}

constexpr double MinZoom = 0.1;
constexpr double MaxZoom = 8.0;
constexpr double ZoomStep = 1.25;
// Multiplying a page size by 96/72 turns points into pixels at 96 per inch, so a page 595 points
// wide is about 793 pixels wide at zoom 1.0.
constexpr double ScreenPixelsPerPoint = 96.0 / 72.0;

QToolButton *button(const QString &text, const QString &name, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setText(text);
    b->setObjectName(name);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}
} // namespace

// m_doc may be null; then the title falls back to the fixed text, and every page count below
// treats the document as having no pages.
ReportPreview::ReportPreview(std::shared_ptr<ReportDocument> document, QWidget *parent)
    : QDialog(parent), m_doc(std::move(document))
{
    setObjectName(QStringLiteral("frmVisualizarRelatorio"));
    setWindowTitle(m_doc && !m_doc->displayName().isEmpty() ? m_doc->displayName()
                                                            : QStringLiteral("Visualizar relatório"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    resize(900, 700);

    auto *layout = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    m_first = button(QStringLiteral("|<"), QStringLiteral("btnPrimeira"), this);
    m_prev = button(QStringLiteral("<"), QStringLiteral("btnAnterior"), this);
    m_pageBox = new QSpinBox(this);
    m_pageBox->setObjectName(QStringLiteral("edtPagina"));
    m_pageCount = new QLabel(this);
    m_pageCount->setObjectName(QStringLiteral("lblPaginas"));
    m_next = button(QStringLiteral(">"), QStringLiteral("btnProxima"), this);
    m_last = button(QStringLiteral(">|"), QStringLiteral("btnUltima"), this);
    auto *zoomOutButton = button(QStringLiteral("-"), QStringLiteral("btnZoomMenos"), this);
    m_zoomLabel = new QLabel(this);
    m_zoomLabel->setObjectName(QStringLiteral("lblZoom"));
    auto *zoomInButton = button(QStringLiteral("+"), QStringLiteral("btnZoomMais"), this);
    auto *fitPageButton = button(QStringLiteral("Página inteira"), QStringLiteral("btnPaginaInteira"), this);
    auto *fitWidthButton = button(QStringLiteral("Largura"), QStringLiteral("btnLargura"), this);
    auto *printButton = button(QStringLiteral("Imprimir"), QStringLiteral("btnImprimir"), this);
    auto *saveButton = button(QStringLiteral("Salvar PDF"), QStringLiteral("btnSalvarPdf"), this);
    auto *closeButton = button(QStringLiteral("Fechar"), QStringLiteral("btnFechar"), this);
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_first, m_prev, m_pageBox, m_pageCount, m_next, m_last, zoomOutButton, m_zoomLabel,
             zoomInButton, fitPageButton, fitWidthButton, printButton, saveButton})
        bar->addWidget(w);
    bar->addStretch();
    bar->addWidget(closeButton);
    layout->addLayout(bar);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("scrPagina"));
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_view = new QLabel;
    m_view->setObjectName(QStringLiteral("imgPagina"));
    m_scroll->setWidget(m_view);
    layout->addWidget(m_scroll, 1);

    connect(m_first, &QToolButton::clicked, this, &ReportPreview::firstPage);
    connect(m_prev, &QToolButton::clicked, this, &ReportPreview::previousPage);
    connect(m_next, &QToolButton::clicked, this, &ReportPreview::nextPage);
    connect(m_last, &QToolButton::clicked, this, &ReportPreview::lastPage);
    // The spin box counts pages from 1 while m_page counts from 0; updateControls blocks the box's
    // signals, so its own setValue does not come back here.
    connect(m_pageBox, &QSpinBox::valueChanged, this, [this](int v) { setCurrentPage(v - 1); });
    connect(zoomInButton, &QToolButton::clicked, this, &ReportPreview::zoomIn);
    connect(zoomOutButton, &QToolButton::clicked, this, &ReportPreview::zoomOut);
    connect(fitPageButton, &QToolButton::clicked, this, &ReportPreview::fitPage);
    connect(fitWidthButton, &QToolButton::clicked, this, &ReportPreview::fitWidth);
    connect(printButton, &QToolButton::clicked, this, &ReportPreview::print);
    connect(saveButton, &QToolButton::clicked, this, &ReportPreview::saveAsPdf);
    connect(closeButton, &QToolButton::clicked, this, &ReportPreview::accept);

    // The page follows the size of the scroll area while a fit is chosen: the
    // area gets its real size only when the window is shown (and again when
    // it is maximised or resized).
    m_scroll->installEventFilter(this);
    m_zoom = fitZoom(FitWidth);
    render();
}

ReportPreview::~ReportPreview() = default;

int ReportPreview::pageCount() const
{
    return m_doc ? m_doc->pageCount() : 0;
}

void ReportPreview::setPrintHook(PrintHook hook)
{
    printHook() = std::move(hook);
}

void ReportPreview::setShowHook(ShowHook hook)
{
    showHook() = std::move(hook);
}

// With a show hook set, the document goes to the hook and no dialog is made; otherwise the preview
// runs modally, maximised, until closed.
void ReportPreview::present(std::shared_ptr<ReportDocument> document, QWidget *parent)
{
    if (showHook()) {
        showHook()(std::move(document));
        return;
    }
    ReportPreview preview(std::move(document), parent);
    preview.setWindowState(preview.windowState() | Qt::WindowMaximized);
    preview.exec();
}

void ReportPreview::setCurrentPage(int page)
{
    const int count = pageCount();
    // Out-of-range requests are clamped: with 5 pages a request for page 7 gives 4 and page -1
    // gives 0. With no pages the page is always 0.
    page = count == 0 ? 0 : std::clamp(page, 0, count - 1);
    // An unchanged page still resyncs the controls, so the spin box shows the real page again.
    if (page == m_page) {
        updateControls();
        return;
    }
    m_page = page;
    if (m_fit != NoFit) // pages of another size keep the chosen fit
        m_zoom = fitZoom(m_fit);
    render();
    // Each new page is shown from its top, after render has sized the label.
    m_scroll->verticalScrollBar()->setValue(0);
}

void ReportPreview::firstPage()
{
    setCurrentPage(0);
}

void ReportPreview::previousPage()
{
    setCurrentPage(m_page - 1);
}

void ReportPreview::nextPage()
{
    setCurrentPage(m_page + 1);
}

void ReportPreview::lastPage()
{
    setCurrentPage(pageCount() - 1);
}

void ReportPreview::setZoom(double zoom)
{
    // An explicit zoom leaves fit mode, so later resizes of the scroll area no longer change it.
    m_fit = NoFit;
    m_zoom = std::clamp(zoom, MinZoom, MaxZoom);
    render();
}

void ReportPreview::zoomIn()
{
    setZoom(m_zoom * ZoomStep);
}

void ReportPreview::zoomOut()
{
    setZoom(m_zoom / ZoomStep);
}

void ReportPreview::fitPage()
{
    m_fit = FitPage;
    m_zoom = fitZoom(FitPage);
    render();
}

void ReportPreview::fitWidth()
{
    m_fit = FitWidth;
    m_zoom = fitZoom(FitWidth);
    render();
}

// Uses the current page's own size, so pages of different sizes get different fit zooms. Example:
// a 595×842-point page is about 793×1123 pixels; with 784 pixels of width room, FitWidth gives
// 784/793 ≈ 0.99, and with 600 pixels of height room FitPage takes the smaller 600/1123 ≈ 0.53.
double ReportPreview::fitZoom(Fit fit) const
{
    // With no pages or no fit there is nothing to measure, so the current zoom is kept.
    if (!m_doc || m_doc->pages.isEmpty() || fit == NoFit)
        return m_zoom;
    const QSizeF page = m_doc->pages.at(m_page).size * ScreenPixelsPerPoint;
    // The room inside the frame, whether or not the scroll bars show, so that
    // a scroll bar coming or going never changes the fit.
    QSize room = m_scroll->contentsRect().size() - QSize(24, 24);
    if (fit == FitWidth) // a page that fits the width scrolls down
        room.rwidth() -= m_scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroll);
    double z = room.width() / page.width();
    if (fit == FitPage)
        z = std::min(z, room.height() / page.height());
    return std::clamp(z, MinZoom, MaxZoom);
}

void ReportPreview::refit()
{
    if (m_fit == NoFit)
        return;
    const double z = fitZoom(m_fit);
    // The small tolerance skips a re-render when a resize does not change the fit, such as a
    // height-only change while fitting the width.
    if (std::abs(z - m_zoom) > 0.001) {
        m_zoom = z;
        render();
    }
}

bool ReportPreview::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_scroll && event->type() == QEvent::Resize)
        refit();
    // The event is passed on, so the scroll area still handles its own resize.
    return QDialog::eventFilter(watched, event);
}

void ReportPreview::render()
{
    if (m_doc && !m_doc->pages.isEmpty()) {
        // The page is drawn at the screen's device pixel ratio and tagged with it, so on a ratio-2
        // screen at zoom 1.0 the scale passed is about 2.67 yet the image shows at the logical
        // size, sharp.
        const double ratio = devicePixelRatioF();
        QImage image = m_doc->renderPage(m_page, m_zoom * ScreenPixelsPerPoint * ratio);
        image.setDevicePixelRatio(ratio);
        m_view->setPixmap(QPixmap::fromImage(image));
        // The label takes the image's logical size so the scroll area knows how far to scroll.
        m_view->resize(m_view->pixmap().deviceIndependentSize().toSize());
    } else {
        // adjustSize fits the label to the text now that it has no image.
        m_view->setText(QStringLiteral("O relatório não tem páginas"));
        m_view->adjustSize();
    }
    updateControls();
}

void ReportPreview::updateControls()
{
    const int count = pageCount();
    const QSignalBlocker block(m_pageBox);
    // With no pages the box allows only 0 and shows 0; otherwise its range is 1 to the page count.
    m_pageBox->setRange(count == 0 ? 0 : 1, std::max(1, count));
    m_pageBox->setValue(count == 0 ? 0 : m_page + 1);
    m_pageCount->setText(QStringLiteral("de %1").arg(count));
    m_zoomLabel->setText(QStringLiteral("%1%").arg(qRound(m_zoom * 100)));
    m_first->setEnabled(m_page > 0);
    m_prev->setEnabled(m_page > 0);
    m_next->setEnabled(m_page + 1 < count);
    m_last->setEnabled(m_page + 1 < count);
}

bool ReportPreview::print()
{
    if (!m_doc || m_doc->pages.isEmpty())
        return false;
    // Returns false when there are no pages, the dialog or hook declines, or printing fails; only
    // a failure shows an error. The range starts as the whole document and the hook, when set,
    // takes the place of the print dialog.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_doc->title);
    printer.setFromTo(1, m_doc->pageCount());
    bool accepted = false;
    if (printHook()) {
        accepted = printHook()(printer, this);
    } else {
        QPrintDialog dialog(&printer, this);
        dialog.setMinMax(1, m_doc->pageCount());
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (!accepted)
        return false;
    QString error;
    if (!m_doc->print(&printer, &error)) {
        Dialogs::error(QStringLiteral("Erro ao imprimir o relatório: ") + error);
        return false;
    }
    return true;
}

bool ReportPreview::saveAsPdf()
{
    if (!m_doc)
        return false;
    // suggested: the paper's name, made safe as a file name, in the user's data folder
    const QString suggested = AppPaths::dataFolder() + QLatin1Char('/') + m_doc->suggestedFileName();
    QString path = Dialogs::saveFile(QStringLiteral("Salvar relatório como PDF"), suggested,
                                     QStringLiteral("PDF (*.pdf)"));
    // An empty path means the user cancelled the file dialog.
    if (path.isEmpty())
        return false;
    // The suffix check ignores case: "relatorio" becomes "relatorio.pdf", "r.PDF" is kept, and
    // "r.txt" becomes "r.txt.pdf".
    if (QFileInfo(path).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) != 0)
        path += QStringLiteral(".pdf");
    QString error;
    if (!m_doc->savePdf(path, &error)) {
        Dialogs::error(QStringLiteral("Erro ao salvar o PDF: ") + error);
        return false;
    }
    return true;
}
