#pragma once
// The report preview: page by page, with zoom, page navigation, printing and
// saving as PDF. The print dialog goes through a replaceable hook and the file
// picker through Dialogs, so tests never block; tests can also take the
// document instead of showing the window at all (setShowHook).

#include <QDialog>

#include <functional>
#include <memory>

class QLabel;
class QPrinter;
class QScrollArea;
class QSpinBox;
class QToolButton;
class ReportDocument;

class ReportPreview : public QDialog
{
    Q_OBJECT
public:
    explicit ReportPreview(std::shared_ptr<ReportDocument> document, QWidget *parent = nullptr);
    ~ReportPreview() override;

    std::shared_ptr<ReportDocument> document() const { return m_doc; }

    int currentPage() const { return m_page; } // 0-based
    int pageCount() const;
    double zoom() const { return m_zoom; } // 1.0 = actual size

    // Asks how to print (the print dialog unless a hook is set): true to print.
    using PrintHook = std::function<bool(QPrinter &printer, QWidget *parent)>;
    static void setPrintHook(PrintHook hook);
    // Takes the document in place of showing the modal preview (tests).
    using ShowHook = std::function<void(std::shared_ptr<ReportDocument> document)>;
    static void setShowHook(ShowHook hook);
    // Shows the document modally, or hands it to the show hook.
    static void present(std::shared_ptr<ReportDocument> document, QWidget *parent = nullptr);

public slots:
    void setCurrentPage(int page);
    void firstPage();
    void previousPage();
    void nextPage();
    void lastPage();
    void setZoom(double zoom);
    void zoomIn();
    void zoomOut();
    void fitPage();
    void fitWidth();
    bool print();
    bool saveAsPdf();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum Fit
    {
        NoFit,
        FitPage,
        FitWidth
    };
    void render();
    void updateControls();
    double fitZoom(Fit fit) const;
    void refit();

    std::shared_ptr<ReportDocument> m_doc;
    int m_page = 0;
    double m_zoom = 1.0;
    Fit m_fit = FitWidth;
    QScrollArea *m_scroll = nullptr;
    QLabel *m_view = nullptr;
    QSpinBox *m_pageBox = nullptr;
    QLabel *m_pageCount = nullptr;
    QLabel *m_zoomLabel = nullptr;
    QToolButton *m_first = nullptr;
    QToolButton *m_prev = nullptr;
    QToolButton *m_next = nullptr;
    QToolButton *m_last = nullptr;
};
