// What a prepared report becomes: a PDF file others can read, printed pages,
// and the preview window with its navigation, zoom, print and save.

#include <QLabel>
#include <QPrinter>
#include <QScrollArea>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "Dialogs.h"
#include "ListingFrame.h"
#include "Report.h"
#include "ReportDocument.h"
#include "ReportPreview.h"
#include "ReportTestSupport.h"
#include "Rtf.h"

namespace {
// Three pages: the frame, rows with words that tempt ligatures, and rich text.
std::unique_ptr<Report> sampleReport(TableSource &rows)
{
    // The report name goes to the constructor, and setTitle sets a separate title. The print job's
    // document name is taken from that title: previewPrintsThroughTheHook expects "LISTAGEM
    // GERAL". The listing title passed to ListingFrame::apply is what the preview window title and
    // the proposed PDF file name come from.
    auto r = std::make_unique<Report>(QStringLiteral("rptSaida"));
    r->setTitle(QStringLiteral("LISTAGEM GERAL"));
    ListingFrame::apply(*r, QStringLiteral("HIPÓTESES DE TRATAMENTO (BASES LEGAIS)"),
                        QStringLiteral("Organização Exemplo"), QStringLiteral("José Simões"));
    rows.setColumns({QStringLiteral("N"), QStringLiteral("DESC")});
    // With detail bands 22 high, the frame and a 60-high summary, these ninety rows are what make
    // initTestCase find exactly three pages. Changing the count or any band height can move that
    // total and break every "de 3" check below.
    for (int i = 1; i <= 90; ++i)
        rows.addRow({i, QStringLiteral("Definição %1 do fluxo e ofício eficiente").arg(i)});
    // The body keeps a pointer to the TableSource passed in, so that source must outlive the
    // report. The fixture keeps both as members for that reason.
    r->body()->setSource(&rows);
    ReportBand *det = r->body()->addDetail(22, QStringLiteral("Linha"));
    // Fields are bound by column name, so "N" and "DESC" must match the names given to setColumns
    // above.
    det->addField({0, 0, 40, 12}, QStringLiteral("N"));
    det->addField({40, 0, 400, 12}, QStringLiteral("DESC"));
    ReportBand *sum = r->addSummary(60, QStringLiteral("Resumo"));
    // The rich text spans the report's content width. Its RTF uses \b and \i groups and a \'e1
    // escape. pdfHoldsSearchableText then finds "Texto negrito e itálico do Encarregado" in the
    // extracted text, with the accent decoded and no trace of the formatting groups.
    sum->addRichText({0, 0, r->contentWidth(), 40}, QStringLiteral("txtTermo"))
        ->setRtf("{\\rtf1{\\fonttbl{\\f0 DejaVu Sans;}}\\f0\\fs20 Texto {\\b negrito} e {\\i it\\'e1lico} "
                 "do Encarregado\\par}");
    return r;
}
} // namespace

class TestReportOutput : public QObject
{
    Q_OBJECT

private:
    // m_rows is declared before m_report, so it is destroyed after it. Members are destroyed in
    // reverse order, and the report's body holds a raw pointer to these rows.
    TableSource m_rows;
    std::unique_ptr<Report> m_report;
    // Prepared once in initTestCase and shared by every test that saves, renders or previews.
    // ReportPreview takes it as a shared_ptr, so previews do not own it alone.
    std::shared_ptr<ReportDocument> m_doc;
    // One temporary directory for the whole class. Files written here are removed when the fixture
    // is destroyed.
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        // Pinned before anything is prepared, so the document built here sees the pinned
        // environment. cleanupTestCase clears the clock and the static preview hooks afterwards.
        ReportTest::pinEnvironment();
        m_report = sampleReport(m_rows);
        QString error;
        // prepare returns null on failure and fills error, which QVERIFY2 prints. The three pages
        // checked next are what later tests rely on: "Página 3 de 3", the range 2 to 3, and the
        // "de 3" label.
        m_doc = m_report->prepare(&error);
        QVERIFY2(m_doc, qPrintable(error));
        QCOMPARE(m_doc->pageCount(), 3);
    }

    void cleanupTestCase()
    {
        // Both hooks are static, and the ones installed below capture test locals by reference.
        // They are set back to empty so nothing later reaches those locals.
        ReportPreview::setPrintHook({});
        ReportPreview::setShowHook({});
        Clock::setNow({});
    }

    void pdfHoldsSearchableText()
    {
        const QString path = m_dir.filePath(QStringLiteral("saida.pdf"));
        QString error;
        // Saves through the Report rather than through m_doc. The extracted text must show the
        // frame's heading and user lines, the page numbers, the last detail row and the rich text
        // with its formatting dropped.
        QVERIFY2(m_report->savePdf(path, &error), qPrintable(error));
        const QString text = ReportTest::pdfText(path);
        // "Definição", "fluxo", "ofício" and "eficiente" hold fi and fl pairs. A plain-text match
        // therefore also shows that the extracted words were not broken into ligature glyphs.
        for (const QString &w :
             {QStringLiteral("LEI GERAL DE PROTEÇÃO DE DADOS"),
              QStringLiteral("HIPÓTESES DE TRATAMENTO (BASES LEGAIS)"),
              QStringLiteral("LICENCIADO: Organização Exemplo"), QStringLiteral("USUÁRIO: José Simões"),
              QStringLiteral("05/03/2024"), QStringLiteral("Página 1 de 3"), QStringLiteral("Página 3 de 3"),
              QStringLiteral("Definição 90 do fluxo e ofício eficiente"),
              QStringLiteral("Texto negrito e itálico do Encarregado")})
            QVERIFY2(text.contains(w), qPrintable(w + QStringLiteral(" not in:\n") + text.left(3000)));
        QCOMPARE(text.count(QLatin1Char('\f')), 3); // one form feed per page
    }

    void pdfToUnwritablePlaceFails()
    {
        QString error;
        // The parent folder is assumed absent. savePdf must return false and leave a non-empty
        // message rather than fail silently.
        QVERIFY(!m_doc->savePdf(QStringLiteral("/nonexistent/folder/x.pdf"), &error));
        QVERIFY(!error.isEmpty());
    }

    // A PDF cut short by a full disk is an error, and leaves neither a partial
    // file nor a damaged earlier one.
    void pdfCutShortIsNotWritten_data()
    {
        // One row writes to a fresh name. The other writes over a small file with known content,
        // so its survival can be compared byte for byte.
        QTest::addColumn<bool>("earlier");
        QTest::newRow("new file") << false;
        QTest::newRow("over an earlier file") << true;
    }

    void pdfCutShortIsNotWritten()
    {
        QFETCH(bool, earlier);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("saida.pdf"));
        if (earlier) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("anterior");
        }
        QString error;
        bool saved = true;
        {
            // The limit lasts only for this block, so the final save below runs with room.
            // active() is checked first so the row fails, rather than passing, when the limit
            // cannot be put in place.
            ReportTest::WriteLimit limit(4096);
            QVERIFY(limit.active());
            saved = m_doc->savePdf(path, &error);
        }
        QVERIFY(!saved);
        // The message begins with the fixed prefix followed by the full path, so the user sees
        // which file failed.
        QVERIFY(error.startsWith(QStringLiteral("Não foi possível gravar em ") + path));
        // Exactly the earlier file or nothing may remain. No partial or temporary file may be left
        // under any name.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 earlier ? QStringList{QStringLiteral("saida.pdf")} : QStringList{});
        if (earlier) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray("anterior"));
        }
        // with room, the same document is written whole
        QVERIFY2(m_doc->savePdf(path, &error), qPrintable(error));
        QVERIFY(ReportTest::pdfText(path).contains(QStringLiteral("Página 3 de 3")));
    }

    void renderedPageShowsInk()
    {
        // At scale 1.0, page 0 comes back 595 by 842 pixels: one pixel per point of an A4 page.
        const QImage page = m_doc->renderPage(0, 1.0);
        QCOMPARE(page.size(), QSize(595, 842));
        // Every second pixel in each direction is sampled, about 125,000 samples for 595 by 842.
        // More than 500 of them with a gray level below 128 means text and lines were drawn, not a
        // blank page.
        int dark = 0;
        for (int y = 0; y < page.height(); y += 2)
            for (int x = 0; x < page.width(); x += 2)
                if (qGray(page.pixel(x, y)) < 128)
                    ++dark;
        QVERIFY(dark > 500);
    }

    void previewNavigatesAndZooms()
    {
        // Shown and exposed before any widget size is read, since layout sizes settle only once
        // the window is on screen.
        ReportPreview preview(m_doc);
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        auto *next = preview.findChild<QToolButton *>(QStringLiteral("btnProxima"));
        auto *last = preview.findChild<QToolButton *>(QStringLiteral("btnUltima"));
        auto *first = preview.findChild<QToolButton *>(QStringLiteral("btnPrimeira"));
        auto *page = preview.findChild<QSpinBox *>(QStringLiteral("edtPagina"));
        // Every widget is found by object name, so renaming one in ReportPreview makes findChild
        // return null here.
        QCOMPARE(preview.findChild<QLabel *>(QStringLiteral("lblPaginas"))->text(), QStringLiteral("de 3"));
        // currentPage is zero-based while the spin box is one-based. After one "next" the index is
        // 1 and the box shows 2; "first" is disabled only on page 0.
        QVERIFY(!first->isEnabled());
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(preview.currentPage(), 1);
        QCOMPARE(page->value(), 2);
        QTest::mouseClick(last, Qt::LeftButton);
        QCOMPARE(preview.currentPage(), 2);
        QVERIFY(!next->isEnabled());
        // Setting the spin box drives the preview: value 1 goes to page index 0.
        page->setValue(1);
        QCOMPARE(preview.currentPage(), 0);

        auto *view = preview.findChild<QLabel *>(QStringLiteral("imgPagina"));
        const int width = view->width();
        QTest::mouseClick(preview.findChild<QToolButton *>(QStringLiteral("btnZoomMais")), Qt::LeftButton);
        QVERIFY(view->width() > width);
        preview.setZoom(1.0);
        // At zoom 1.0 the width is the page width converted from points to pixels at 96 per inch.
        // 210 mm is about 595 pt, which makes about 794 px.
        QCOMPARE(view->width(), qRound(mm(210) * 96 / 72.0));
        QTest::mouseClick(preview.findChild<QToolButton *>(QStringLiteral("btnPaginaInteira")),
                          Qt::LeftButton);
        // The whole-page fit must make the page no taller than the scroll area.
        QVERIFY(view->height() <= preview.findChild<QWidget *>(QStringLiteral("scrPagina"))->height());
    }

    // A preview opens with the page as wide as the window, and the zoom chosen
    // (a fit or a percentage) stays while the user pages through.
    void previewOpensAtTheWindowWidthAndKeepsTheZoom()
    {
        ReportPreview preview(m_doc);
        preview.resize(900, 700);
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        auto *scroll = preview.findChild<QScrollArea *>(QStringLiteral("scrPagina"));
        auto *view = preview.findChild<QLabel *>(QStringLiteral("imgPagina"));
        auto *zoom = preview.findChild<QLabel *>(QStringLiteral("lblZoom"));
        auto *next = preview.findChild<QToolButton *>(QStringLiteral("btnProxima"));
        // room is the viewport width, and the opening width fit must land between 90% and 100% of
        // it. For an 880-pixel viewport, the page must be 793 to 880 pixels wide.
        const int room = scroll->viewport()->width();
        QVERIFY2(view->width() > room * 0.9 && view->width() <= room,
                 qPrintable(QStringLiteral("page %1 px wide in %2 px, zoom %3")
                                .arg(view->width())
                                .arg(room)
                                .arg(zoom->text())));
        // The zoom label text records the width fit. Paging to the next page must leave it
        // unchanged.
        const QString atWidth = zoom->text();
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(zoom->text(), atWidth);

        // a wider window widens the page while the width is the choice
        const int before = view->width();
        preview.resize(1100, 700);
        // QTRY_VERIFY waits because the resize reaches the preview through events. The wider page
        // shows only after they are processed.
        QTRY_VERIFY(view->width() > before);

        // Zooming in replaces the width fit with a percentage, so the label must change and then
        // stay through paging and resizing.
        QTest::mouseClick(preview.findChild<QToolButton *>(QStringLiteral("btnZoomMais")), Qt::LeftButton);
        const QString chosen = zoom->text();
        QVERIFY(chosen != atWidth);
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(preview.currentPage(), 2);
        QCOMPARE(zoom->text(), chosen);
        preview.resize(900, 700);
        QCOMPARE(zoom->text(), chosen); // a percentage ignores the window size

        // After a whole-page fit and a jump to the first page, the fit still holds. An A4 page
        // fitted to the height of a 900 by 700 window ends up well under 90% of the viewport
        // width.
        QTest::mouseClick(preview.findChild<QToolButton *>(QStringLiteral("btnPaginaInteira")),
                          Qt::LeftButton);
        QTest::mouseClick(preview.findChild<QToolButton *>(QStringLiteral("btnPrimeira")), Qt::LeftButton);
        QCOMPARE(preview.currentPage(), 0);
        QVERIFY(view->height() <= scroll->viewport()->height());
        QVERIFY(view->width() < scroll->viewport()->width() * 0.9);
    }

    void previewSavesThroughTheFileDialog()
    {
        // ScriptedResponder answers dialogs in the order scripted and records each request. The
        // path given has no ".pdf", and the text below is read from path + ".pdf", so the save
        // adds the extension.
        ScriptedResponder responder;
        const QString path = m_dir.filePath(QStringLiteral("escolhido"));
        responder.answerPath(path);
        ReportPreview preview(m_doc);
        QTest::mouseClick(preview.findChild<QToolButton *>(QStringLiteral("btnSalvarPdf")), Qt::LeftButton);
        // Exactly one dialog is asked for, a save-file one. Its directory field carries the
        // proposed name that suggestedFileName builds from the listing title.
        QCOMPARE(responder.records().size(), 1);
        QCOMPARE(responder.records().first().request.kind, DialogKind::SaveFile);
        // the paper's own name (its listing title), not the print job's stock title
        QVERIFY2(responder.records().first().request.directory.endsWith(
                     QStringLiteral("/HIPÓTESES_DE_TRATAMENTO_BASES_LEGAIS.pdf")),
                 qPrintable(responder.records().first().request.directory));
        QCOMPARE(preview.windowTitle(), QStringLiteral("HIPÓTESES DE TRATAMENTO (BASES LEGAIS)"));
        QVERIFY(ReportTest::pdfText(path + QStringLiteral(".pdf")).contains(QStringLiteral("Página 2 de 3")));

        responder.answerCancel();
        // With the dialog cancelled, saveAsPdf returns false and writes nothing.
        QVERIFY(!preview.saveAsPdf());
        QCOMPARE(responder.unexpected(), 0);
    }

    // What "Salvar PDF" proposes: the paper's name, else the title, made a file name.
    void suggestedFileName_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("paper");
        QTest::addColumn<QString>("file");
        QTest::newRow("paper name wins")
            << QStringLiteral("LISTAGEM GERAL")
            << QStringLiteral("TERMO DE NOMEAÇÃO DPO (DATA PROTECTION OFFICER)")
            << QStringLiteral("TERMO_DE_NOMEAÇÃO_DPO_DATA_PROTECTION_OFFICER.pdf");
        QTest::newRow("title without a name") << QStringLiteral("PLANO DE AÇÃO DA ATIVIDADE") << QString()
                                              << QStringLiteral("PLANO_DE_AÇÃO_DA_ATIVIDADE.pdf");
        // An empty title and a paper name of only spaces both count as nothing, which gives the
        // fixed fallback name.
        QTest::newRow("nothing") << QString() << QStringLiteral("  ") << QStringLiteral("relatorio.pdf");
        // Runs of separators collapse to one underscore: "/" and ": \"" each become a single "_",
        // a trailing quote or parenthesis is dropped, and the hyphen is kept. The result is
        // "RoPA_-_A_B_C".
        QTest::newRow("separators") << QString() << QStringLiteral("RoPA - A/B: \"C\"")
                                    << QStringLiteral("RoPA_-_A_B_C.pdf");
        // 50 A's, a space and 50 B's become 50 A's, "_" and 29 B's. The name is cut at 80
        // characters (50 + 1 + 29) before ".pdf" is added.
        QTest::newRow("long") << QString() << QString(50, u'A') + u' ' + QString(50, u'B')
                              << QString(50, u'A') + u'_' + QString(29, u'B') + QStringLiteral(".pdf");
    }
    void suggestedFileName()
    {
        QFETCH(QString, title);
        QFETCH(QString, paper);
        QFETCH(QString, file);
        // A default-constructed document with only title and paperName set is enough, since the
        // name is built from those two fields alone.
        ReportDocument doc;
        doc.title = title;
        doc.paperName = paper;
        QCOMPARE(doc.suggestedFileName(), file);
    }

    void previewPrintsThroughTheHook()
    {
        const QString path = m_dir.filePath(QStringLiteral("impresso.pdf"));
        int asked = 0;
        QString docName;
        // The hook takes the place of the print dialog. It receives a printer already named, sends
        // it to a PDF file and picks pages 2 to 3 (one-based), so the output shows which pages
        // print() actually sends.
        ReportPreview::setPrintHook([&](QPrinter &printer, QWidget *) {
            ++asked;
            docName = printer.docName();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(2, 3);
            return true;
        });
        ReportPreview preview(m_doc);
        QTest::mouseClick(preview.findChild<QToolButton *>(QStringLiteral("btnImprimir")), Qt::LeftButton);
        QCOMPARE(asked, 1);
        // The printer's document name is the report title, not the listing title used for the
        // window and the file name.
        QCOMPARE(docName, QStringLiteral("LISTAGEM GERAL"));
        const QString text = ReportTest::pdfText(path);
        QVERIFY(!text.contains(QStringLiteral("Página 1 de 3")));
        QVERIFY(text.contains(QStringLiteral("Página 2 de 3")));
        QVERIFY(text.contains(QStringLiteral("Página 3 de 3")));

        ReportPreview::setPrintHook([&](QPrinter &, QWidget *) { return false; }); // cancelled
        // A hook returning false makes print() report false and print nothing.
        QVERIFY(!preview.print());
    }

    void presentGoesToTheHook()
    {
        std::shared_ptr<ReportDocument> shown;
        // The show hook receives the prepared document instead of a window being opened, so
        // preview() can be checked without a visible dialog.
        ReportPreview::setShowHook([&](std::shared_ptr<ReportDocument> d) { shown = d; });
        QVERIFY(m_report->preview());
        QVERIFY(shown);
        QCOMPARE(shown->pageCount(), 3);

        ScriptedResponder responder;
        Report broken(QStringLiteral("rptQuebrado"));
        // A report naming itself as its next report fails to prepare. preview() must return false,
        // never reach the show hook, and raise exactly one error dialog with the fixed prefix.
        broken.setNextReport(&broken);
        // Cleared first so that the document from the call above cannot make the check below pass.
        shown.reset();
        QVERIFY(!broken.preview());
        QVERIFY(!shown);
        QCOMPARE(responder.texts(DialogKind::Error).size(), 1);
        QVERIFY(responder.texts(DialogKind::Error)
                    .first()
                    .startsWith(QStringLiteral("Erro ao preparar o relatório: ")));
    }
};

QTEST_MAIN(TestReportOutput)
#include "tst_reportoutput.moc"
