// Laying reports out: bands, growth and page breaks, groups, hooks, chains
// with continuous page numbers, the listing frame, and golden dumps.

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include "Dataset.h"
#include "ListingFrame.h"
#include "Report.h"
#include "ReportDocument.h"
#include "ReportFormat.h"
#include "ReportTestSupport.h"
#include "Rtf.h"

namespace {
// A paragraph ending in a space. repeated() joins numbered copies of it, and wide, grows-to-fit
// fields use it to wrap over many lines.
const QString LongText = QStringLiteral(
    "O tratamento de dados pessoais somente poderá ser realizado mediante o fornecimento de consentimento "
    "pelo titular, para o cumprimento de obrigação legal ou regulatória pelo controlador, pela administração "
    "pública, para a realização de estudos por órgão de pesquisa, quando necessário para a execução de "
    "contrato ou de procedimentos preliminares relacionados a contrato do qual seja parte o titular. ");

// Builds "(1) " + text + "(2) " + text and so on, relying on the paragraph's trailing space to
// separate the copies, then trims the final space. repeated(0) gives an empty string.
QString repeated(int times)
{
    QString s;
    for (int i = 0; i < times; ++i)
        s += QStringLiteral("(%1) ").arg(i + 1) + LongText;
    return s.trimmed();
}

// A small listing with the shared frame: grouped rows, a growing detail
// text, coloured level words and a summary.
struct Listing
{
    // The report and its in-memory rows share the struct's lifetime, because the report points at
    // rows and the hooks capture this.
    Report report{QStringLiteral("rptListagem")};
    TableSource rows{{QStringLiteral("NIVEL"), QStringLiteral("DESC"), QStringLiteral("DET"),
                      QStringLiteral("DTA"), QStringLiteral("PESO")}};

    // longRows is the number of paragraph copies in the second row's detail text. With 0 that text
    // is empty and the listing fits on one page.
    explicit Listing(int longRows = 1)
    {
        report.setTitle(QStringLiteral("LISTAGEM GERAL TESTES"));
        report.setOrientation(QPageLayout::Landscape);
        // Adds the shared header and footer frame. Some of its texts are checked in
        // listingFrameTexts, and its footer height bounds the body in
        // growingTextSplitsAcrossPages.
        ListingFrame::apply(report, QStringLiteral("LISTAGEM DOS TESTES DE RELATÓRIO"),
                            QStringLiteral("Organização Exemplo Ltda"), QStringLiteral("Maria da Conceição"));
        // Read after the orientation and frame are set, so that w is the landscape content width
        // and the last column can reach the right edge.
        const double w = report.contentWidth();
        ReportBand *cols = report.addColumnHeader(16, QStringLiteral("Colunas"));
        cols->addText({0, 2, 300, 12}, QStringLiteral("DESCRIÇÃO"), QStringLiteral("lblDesc"))->setBold(true);
        cols->addText({300, 2, 80, 12}, QStringLiteral("DATA"), QStringLiteral("lblData"))->setBold(true);
        cols->addText({380, 2, 100, 12}, QStringLiteral("RISCO"), QStringLiteral("lblRisco"))->setBold(true);

        rows.addRow({1, QStringLiteral("Fluxo de admissão"), QStringLiteral("Ficha de cadastro"),
                     QDate(2024, 1, 2), 4.5});
        // The second date is a QDateTime at midnight, so the test can check it prints as the plain
        // date 03/02/2024.
        rows.addRow({1, QStringLiteral("Folha de pagamento"), longRows > 0 ? repeated(longRows) : QString(),
                     QDateTime(QDate(2024, 2, 3), QTime(0, 0)), 16.0});
        // A null date and an empty detail text, expected to print as empty cells.
        rows.addRow({2, QStringLiteral("Ofício à autoridade"), QString(), QDate(), 20.0});
        rows.addRow({2, QStringLiteral("Definição de perfis"), QStringLiteral("Acesso restrito"),
                     QDate(2024, 3, 1), 25.0});
        report.body()->setSource(&rows);

        // Grouped on NIVEL: rows 1 and 2 are level 1 and rows 3 and 4 are level 2. The rows are
        // already ordered by it.
        ReportGroup *group = report.body()->addGroup(QStringLiteral("NIVEL"));
        ReportBand *gh = group->addHeader(16, QStringLiteral("Nivel"));
        gh->setBackground(QColor(0x42, 0xA0, 0xFF));
        ReportText *level =
            gh->addField({4, 2, 300, 12}, QStringLiteral("NIVEL"), QStringLiteral("lblNivel"));
        // The header prints "NÍVEL 1", not the bare value.
        level->setFormatter([](const QVariant &v) { return QStringLiteral("NÍVEL ") + v.toString(); });
        level->setBold(true);
        level->setColor(Qt::white);

        ReportBand *det = report.body()->addDetail(14, QStringLiteral("Detalhe"));
        det->addField({0, 0, 300, 12}, QStringLiteral("DESC"));
        det->addField({300, 0, 80, 12}, QStringLiteral("DTA"));
        ReportText *risk = det->addText({380, 0, 100, 12}, {}, QStringLiteral("lblRiscoValor"));
        risk->setAlignment(Qt::AlignCenter);
        // Reads the source's current row, so the text follows the row being printed. The
        // thresholds are strict: 4.5 and 16 give MODERADO, 20 gives ALTO and 25 gives MUITO ALTO.
        risk->setExpression([this] {
            const double p = rows.value(QStringLiteral("PESO")).toDouble();
            return p > 20   ? QStringLiteral("MUITO ALTO")
                   : p > 16 ? QStringLiteral("ALTO")
                            : QStringLiteral("MODERADO");
        });
        // Uses the same thresholds as the expression above, so each word always gets one colour.
        // levelWordsOnTheirColours checks that pairing.
        det->setBeforePrint([this, risk](ReportBand &, bool &) {
            const double p = rows.value(QStringLiteral("PESO")).toDouble();
            risk->setBackground(p > 20   ? QColor(0xF2, 0, 0)
                                : p > 16 ? QColor(0xFF, 0x80, 0x80)
                                         : QColor(0xFF, 0xAE, 0x88));
        });
        // The detail column runs from x 490 to the right edge, and auto-stretch lets it grow
        // downward for long texts.
        ReportText *detail = det->addField({490, 0, w - 490, 12}, QStringLiteral("DET"));
        detail->setAutoStretch(true);
        // The rule sits at y 13, just under the 12-point cells, so a growing detail text pushes it
        // down with the row.
        det->addLine({0, 13}, {w, 13}, QPen(Qt::gray, 0.5), QStringLiteral("linDetalhe"));

        ReportBand *sum = report.addSummary(20, QStringLiteral("Resumo"));
        // The total is computed once, at construction, from the four rows; it is not counted at
        // print time.
        sum->addText({0, 4, 300, 12}, QStringLiteral("TOTAL DE REGISTROS: %1").arg(rows.rowCount()),
                     QStringLiteral("lblTotal"));
    }
};

// Items of one page whose band is the given one.
QVector<ReportItem> itemsOf(const ReportPage &page, const QString &band)
{
    // Keeps only the items whose band name matches, in the page's order.
    QVector<ReportItem> out;
    for (const ReportItem &i : page.items)
        if (i.band == band)
            out.append(i);
    return out;
}

// The first page holding an item of that name; -1 when none does.
int pageOf(const ReportDocument &doc, const QString &name)
{
    for (int p = 0; p < doc.pageCount(); ++p)
        for (const ReportItem &i : doc.pages.at(p).items)
            if (i.name == name)
                return p;
    return -1;
}

// A report whose first band leaves `room` points of the first page's body,
// followed by a section of rows: what comes next starts at the page's foot.
struct PageFoot
{
    Report report{QStringLiteral("rptPe")};
    TableSource rows{{QStringLiteral("N"), QStringLiteral("TEXTO")}};
    ReportSection *section = nullptr;

    explicit PageFoot(double room, int count = 6)
    {
        // This 16-point footer is the 16 subtracted from the body height below.
        report.addPageFooter(16, QStringLiteral("Rodape"))->addPageNumber({0, 2, 200, 12});
        const QMarginsF m = report.margins();
        const double body = report.pageSizePoints().height() - m.top() - m.bottom() - 16;
        report.body()
            ->addDetail(body - room, QStringLiteral("Enchimento"))
            ->addText({0, 0, 100, 12}, QStringLiteral("INÍCIO"));
        // Each row is N = i plus one paragraph copy. Callers may add bands to section or replace
        // the rows.
        for (int i = 1; i <= count; ++i)
            rows.addRow({i, repeated(1)});
        section = report.body()->addSubDetail(QStringLiteral("secLinhas"));
        section->setSource(&rows);
    }
};

QString footerPage(const ReportDocument &doc, int page)
{
    // The page-number label text of one page, or an empty string when the page has none.
    for (const ReportItem &i : doc.pages.at(page).items)
        if (i.name == QStringLiteral("lblPagina"))
            return i.text;
    return {};
}

// A report of the chain: a title line and a page footer with "Página N de M".
std::unique_ptr<Report> chainLink(const QString &name, int rows, const QString &pageFormat)
{
    // Each detail row is 300 points tall, so a portrait page holds two of them.
    // chainFollowsTheCurrentOptions counts pages on that basis.
    auto r = std::make_unique<Report>(name);
    r->setTitle(QStringLiteral("LISTAGEM GERAL TESTES"));
    r->addPageHeader(20, QStringLiteral("Cabecalho"))
        ->addText({0, 0, 400, 14}, QStringLiteral("RELATÓRIO ") + name, QStringLiteral("lblTitulo"));
    // Made with new and handed straight to the section as a unique_ptr, so the report owns the
    // source it reads.
    auto *src = new TableSource({QStringLiteral("N")});
    for (int i = 1; i <= rows; ++i)
        src->addRow({i});
    r->body()->setSource(std::unique_ptr<ReportSource>(src));
    ReportBand *det = r->body()->addDetail(300, QStringLiteral("Linha"));
    det->addField({0, 0, 100, 12}, QStringLiteral("N"), QStringLiteral("lblN"));
    r->addPageFooter(16, QStringLiteral("Rodape"))
        ->addPageNumber({0, 2, 200, 12}, pageFormat, QStringLiteral("lblPagina"));
    return r;
}
} // namespace

class TestReportEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ReportTest::pinEnvironment(); }
    void cleanupTestCase() { Clock::setNow({}); }

    void listingWithFrameMatchesGolden()
    {
        // Six paragraph copies make the second row run over pages, so the golden dump covers
        // splitting with the frame on every page.
        Listing listing(6);
        QString error;
        const auto doc = listing.report.prepare(&error);
        QVERIFY2(doc, qPrintable(error));
        COMPARE_GOLDEN(doc->dump(), QStringLiteral("listagem.txt"));
    }

    void listingFrameTexts()
    {
        Listing listing(0);
        const auto doc = listing.report.prepare();
        QVERIFY(doc);
        // Without a long detail text the listing fits on a single page, so "Página 1 de 1" is
        // expected.
        QCOMPARE(doc->pageCount(), 1);
        const QStringList texts = doc->texts();
        for (const QString &t :
             {QStringLiteral("LEI GERAL DE PROTEÇÃO DE DADOS"),
              QStringLiteral("LISTAGEM DOS TESTES DE RELATÓRIO"), QStringLiteral("PRIVANTO (R)"),
              QStringLiteral("LICENCIADO: Organização Exemplo Ltda"),
              QStringLiteral("USUÁRIO: Maria da Conceição"), QStringLiteral("05/03/2024"),
              QStringLiteral("Página 1 de 1")})
            QVERIFY2(texts.contains(t), qPrintable(t));
        // The product name appears once in the frame's header and once in its footer.
        QCOMPARE(texts.count(QStringLiteral("PRIVANTO (R)")), 2); // header and footer
        // Landscape A4 in points.
        QCOMPARE(doc->pages.first().size.toSize(), QSize(842, 595));
        QCOMPARE(doc->title, QStringLiteral("LISTAGEM GERAL TESTES"));
        // dates written dd/MM/yyyy, a date-time at midnight as a date, a null date empty
        QVERIFY(texts.contains(QStringLiteral("02/01/2024")));
        QVERIFY(texts.contains(QStringLiteral("03/02/2024")));
    }

    // A band taller than what is left of the page continues on the next one,
    // cut between lines; nothing is lost and nothing runs into the footer.
    void growingTextSplitsAcrossPages()
    {
        // Twelve copies make the detail text run over at least three pages.
        Listing listing(12);
        const auto doc = listing.report.prepare();
        QVERIFY(doc);
        QVERIFY(doc->pageCount() >= 3);
        QString joined;
        for (int p = 0; p < doc->pageCount(); ++p) {
            const ReportPage &page = doc->pages.at(p);
            // Every body item must end above the top of the frame's footer on its page. The 0.01
            // allows for floating-point rounding.
            const double footerTop =
                page.size.height() - listing.report.margins().bottom() - ListingFrame::FooterHeight;
            for (const ReportItem &i : page.items) {
                if (i.band != QStringLiteral("ListingFooter"))
                    QVERIFY2(i.rect.bottom() <= footerTop + 0.01,
                             qPrintable(QStringLiteral("page %1 %2/%3").arg(p + 1).arg(i.band, i.name)));
                // Only the pieces of the long text are joined; rows 1 and 4 have short detail
                // texts of their own, which are skipped.
                if (i.name == QStringLiteral("DET") && !i.text.isEmpty() &&
                    i.text != QStringLiteral("Ficha de cadastro") &&
                    i.text != QStringLiteral("Acesso restrito"))
                    joined += (joined.isEmpty() ? QString() : QStringLiteral(" ")) + i.text;
            }
            QCOMPARE(footerPage(*doc, p), QStringLiteral("Página %1 de %2").arg(p + 1).arg(doc->pageCount()));
            // every page repeats the header and the column header
            QCOMPARE(itemsOf(page, QStringLiteral("Colunas")).size(), 3);
        }
        // Line separators inside a split piece become spaces, and simplified() drops the
        // whitespace differences at the cuts, so the joined text must equal the whole text.
        joined.replace(QChar::LineSeparator, QLatin1Char(' '));
        QCOMPARE(joined.simplified(), repeated(12).simplified());
        // rows after the long one follow it, and the summary closes the last page
        QVERIFY(doc->texts().last() != QString());
        QVERIFY(itemsOf(doc->pages.last(), QStringLiteral("Resumo")).size() == 1);
    }

    // A text that grows pushes down what starts below it in its band (a line
    // under it too), by its growth plus whatever pushed it; what stands beside
    // it stays, and the band grows by as much. A footer whose organisation
    // name wraps grows, and the body stops above it.
    void growingTextPushesDownWhatIsBelow()
    {
        Report r(QStringLiteral("rptEmpurra"));
        const QString org = QStringLiteral("Organização de Demonstração com um nome muito longo, tão longo "
                                           "quanto o cadastro aceita e um pouco mais");
        ListingFrame::apply(r, QStringLiteral("LISTAGEM"), org, QStringLiteral("Ana"));
        TableSource rows{{QStringLiteral("CAT"), QStringLiteral("NOME"), QStringLiteral("OBS")}};
        // A long category in a 60-point cell at 7.5 points must wrap.
        const QString categoria = QStringLiteral("PESSOAS JURÍDICAS ATIVAS E INATIVAS DO CADASTRO");
        rows.addRow({categoria, QStringLiteral("ANA SOUZA"), repeated(1)});
        r.body()->setSource(&rows);
        ReportBand *det = r.body()->addDetail(60, QStringLiteral("Linha"));
        det->addLine({0, 0}, {300, 0}, QPen(Qt::gray, 0.5), QStringLiteral("linTopo"));
        det->addField({0, 2, 60, 11}, QStringLiteral("CAT"), QStringLiteral("txtCat"))->setFontSize(7.5);
        det->addText({70, 2, 80, 11}, QStringLiteral("AO LADO"), QStringLiteral("lblLado"));
        det->addField({0, 16, 150, 11}, QStringLiteral("NOME"), QStringLiteral("txtNome"));
        det->addText({160, 16, 80, 11}, QStringLiteral("E-MAIL"), QStringLiteral("lblEmail"));
        ListingFrame::longField(det, {0, 30, 150, 11}, QStringLiteral("OBS"))
            ->setName(QStringLiteral("txtObs"));
        det->addLine({0, 44}, {300, 44}, QPen(Qt::gray, 0.5), QStringLiteral("linFim"));
        det->addText({0, 48, 80, 11}, QStringLiteral("FIM"), QStringLiteral("lblFim"));
        const auto doc = r.prepare();
        QVERIFY(doc);
        QCOMPARE(doc->pageCount(), 1);
        QHash<QString, QRectF> at;
        for (const ReportItem &i : doc->pages.at(0).items)
            at.insert(i.name, i.rect);
        // The band's top, taken from the rule at y 0; every expected position below is measured
        // from it.
        const double y0 = at.value(QStringLiteral("linTopo")).top();
        const QRectF cat = at.value(QStringLiteral("txtCat"));
        const QRectF obs = at.value(QStringLiteral("txtObs"));
        QVERIFY(cat.height() > 20); // wrapped
        // Beside the growing cell, this label keeps its own offset of 2.
        QCOMPARE(at.value(QStringLiteral("lblLado")).top(), y0 + 2);
        // Pushed by the category's growth alone. For example, a category 33 points tall has grown
        // by 22, so the name moves from y0+16 to y0+38.
        QCOMPARE(at.value(QStringLiteral("txtNome")).top(), y0 + 16 + cat.height() - 11);
        QCOMPARE(at.value(QStringLiteral("lblEmail")).top(), at.value(QStringLiteral("txtNome")).top());
        // Also pushed only by the category; the observation field does not push itself.
        QCOMPARE(obs.top(), y0 + 30 + cat.height() - 11);
        QVERIFY(obs.height() > 30);
        // Items below the observation field are pushed by both growths added together.
        const double pushed = cat.height() - 11 + obs.height() - 11;
        QCOMPARE(at.value(QStringLiteral("linFim")).top(), y0 + 44 + pushed);
        QCOMPARE(at.value(QStringLiteral("lblFim")).top(), y0 + 48 + pushed);
        // No two text cells may overlap. Checking a < b tests each pair once and skips an item
        // compared with itself.
        for (const QString &a : at.keys())
            for (const QString &b : at.keys())
                if (a < b && a.startsWith(QStringLiteral("txt")) && b.startsWith(QStringLiteral("txt")))
                    QVERIFY2(!at.value(a).intersects(at.value(b)), qPrintable(a + u' ' + b));

        // the footer holds the whole name, on two lines, inside the page
        const QRectF licenciado = at.value(QStringLiteral("lblLicenciado"));
        // The long organisation name wraps the footer label onto more than one line.
        QVERIFY(licenciado.height() > 12);
        QCOMPARE(doc->texts().filter(QStringLiteral("LICENCIADO:")).join(u' ').simplified(),
                 QStringLiteral("LICENCIADO: ") + org);
        QVERIFY(licenciado.bottom() <= doc->pages.at(0).size.height() - r.margins().bottom() + 0.01);
        // The body stops above the grown footer's rule.
        QVERIFY(at.value(QStringLiteral("linRodape")).top() >= at.value(QStringLiteral("lblFim")).bottom());
        // The dump must contain no cut one-line text.
        QVERIFY(ReportTest::cutItems(doc->dump()).isEmpty());
    }

    // A value wider than its one-line cell prints whole: smaller type down to
    // a floor, else wrapped with the band grown. A fixed caption is never
    // fitted: the dump marks it "cut", and no golden layout with one matches.
    void oneLineCellsPrintWhole_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<bool>("menor"); // smaller type
        QTest::addColumn<bool>("cresce");
        QTest::newRow("fits") << QStringLiteral("ADMINISTRADOR") << false << false;
        QTest::newRow("a letter too many") << QStringLiteral("ADMINISTRADOR PRIVANTO (R)") << true << false;
        QTest::newRow("far too long")
            << QStringLiteral("ADMINISTRADOR DO PROGRAMA PRIVANTO (R) DA ORGANIZAÇÃO DE DEMONSTRAÇÃO")
            << false << true;
    }
    // Besides the field under test, lblAgente puts the same fixed caption in a 60-point box, where
    // it cannot fit. lblLargo puts it in a 200-point box, where it fits.
    void oneLineCellsPrintWhole()
    {
        QFETCH(QString, valor);
        QFETCH(bool, menor);
        QFETCH(bool, cresce);
        Report r(QStringLiteral("rptCelulas"));
        TableSource rows{{QStringLiteral("NOME")}};
        rows.addRow({valor});
        r.body()->setSource(&rows);
        ReportBand *det = r.body()->addDetail(20, QStringLiteral("Linha"));
        ReportText *campo = det->addField({0, 2, 140, 12}, QStringLiteral("NOME"), QStringLiteral("txtNome"));
        campo->setFontSize(9);
        det->addText({150, 2, 60, 12}, QStringLiteral("AGENTE DE TRATAMENTO"), QStringLiteral("lblAgente"));
        det->addText({220, 2, 200, 12}, QStringLiteral("AGENTE DE TRATAMENTO"), QStringLiteral("lblLargo"));
        const auto doc = r.prepare();
        QVERIFY(doc);
        const ReportItem *nome = nullptr;
        for (const ReportItem &i : doc->pages.at(0).items)
            if (i.name == QStringLiteral("txtNome"))
                nome = &i;
        QVERIFY(nome);
        QCOMPARE(nome->text.simplified(), valor);
        QCOMPARE(nome->font.pointSizeF() < 9, menor);
        // The reduced size never goes below the 6.75-point floor.
        QVERIFY(nome->font.pointSizeF() >= 6.75);
        QCOMPARE(nome->wordWrap, cresce);
        QCOMPARE(nome->rect.height() > 12, cresce);
        // Fitting changes the font or the height, never the width.
        QCOMPARE(nome->rect.width(), 140.0);
        const QStringList linhas = doc->dump().split(QLatin1Char('\n'));
        // Only the narrow fixed caption is marked cut.
        QCOMPARE(linhas.filter(QStringLiteral(" cut ")).size(), 1);
        QVERIFY(linhas.filter(QStringLiteral(" cut ")).at(0).contains(QStringLiteral("/lblAgente ")));
        QString diff;
        // matchesGolden checks for cut texts before opening any file, so it fails on lblAgente
        // here without reading a reference file.
        QVERIFY(!ReportTest::matchesGolden(doc->dump(), QStringLiteral("nenhum.txt"), &diff));
        QVERIFY2(diff.contains(QStringLiteral("lblAgente")), qPrintable(diff));
        QTemporaryDir pasta;
        const QString pdf = pasta.filePath(QStringLiteral("celulas.pdf"));
        QVERIFY(doc->savePdf(pdf));
        // The last word of the value appears exactly once in the PDF text. For example, "(R)" in
        // the middle row shows the value was printed whole and not twice.
        QCOMPARE(ReportTest::pdfText(pdf).simplified().count(valor.section(u' ', -1)), 1);
    }

    void groupsAndHooks()
    {
        // No long detail text, so only the group page breaks decide the page count.
        Listing listing(0);
        ReportGroup *group = listing.report.body()->groups().front().get();
        // A new page for each group gives two pages for the two levels. The footer added next runs
        // its hook once per group.
        group->setNewPage(true);
        ReportBand *foot = group->addFooter(14, QStringLiteral("FimNivel"));
        int footers = 0;
        foot->setAfterPrint([&](ReportBand &) { ++footers; });
        // the hook hides the detail of one row and relabels another
        listing.report.band(QStringLiteral("Detalhe"))->setBeforePrint([&](ReportBand &band, bool &print) {
            const QString desc = band.value(QStringLiteral("DESC")).toString();
            if (desc.startsWith(QStringLiteral("Ofício")))
                print = false;
            band.text(QStringLiteral("lblRiscoValor"))
                ->setVisible(!desc.startsWith(QStringLiteral("Definição")));
        });
        const auto doc = listing.report.prepare();
        QVERIFY(doc);
        QCOMPARE(doc->pageCount(), 2);
        QCOMPARE(footers, 2);
        // The header band's background and its label count as two items.
        QCOMPARE(itemsOf(doc->pages.at(0), QStringLiteral("Nivel")).size(), 2); // background and label
        QVERIFY(doc->texts().contains(QStringLiteral("NÍVEL 2")));
        const QStringList texts = doc->texts();
        QVERIFY(!texts.contains(QStringLiteral("Ofício à autoridade")));
        QVERIFY(texts.contains(QStringLiteral("Definição de perfis")));
        QCOMPARE(texts.count(QStringLiteral("MUITO ALTO")), 0); // hidden for that row
        // The group header on the second page keeps its band colour.
        QCOMPARE(itemsOf(doc->pages.at(1), QStringLiteral("Nivel")).first().background,
                 QColor(0x42, 0xA0, 0xFF));
    }

    // Keep-together moves a growing band whole to the next page; a repeated
    // group header opens every page its group continues on; a forced band
    // starts a page of its own.
    void pageBreakOptions()
    {
        // One group of three rows, then a second group. Each long row is about 660 points, so only
        // one fits on a page. The summary is forced onto a page of its own.
        Report r(QStringLiteral("rptQuebras"));
        r.addPageFooter(16)->addPageNumber({0, 2, 100, 12}, QStringLiteral("%1"));
        TableSource rows({QStringLiteral("G"), QStringLiteral("T")});
        rows.addRow({1, QStringLiteral("curto")});
        rows.addRow({1, repeated(6)}); // about 660 points: one to a page
        rows.addRow({1, repeated(6)});
        rows.addRow({2, QStringLiteral("novo grupo")});
        r.body()->setSource(&rows);
        ReportGroup *group = r.body()->addGroup(QStringLiteral("G"));
        group->setRepeatHeader(true);
        group->addHeader(14, QStringLiteral("Grupo"))->addField({0, 0, 100, 12}, QStringLiteral("G"));
        ReportBand *det = r.body()->addDetail(14, QStringLiteral("Texto"));
        det->addField({0, 0, 200, 12}, QStringLiteral("T"))->setAutoStretch(true);
        det->setKeepTogether(true);
        ReportBand *sum = r.addSummary(14, QStringLiteral("Fim"));
        sum->addText({0, 0, 100, 12}, QStringLiteral("fim"));
        sum->setForceNewPage(true);

        const auto doc = r.prepare();
        QVERIFY(doc);
        // Page 1 holds the short row and the first long text, page 2 holds the second long text
        // and group 2, and page 3 holds the summary.
        QCOMPARE(doc->pageCount(), 3);
        for (int p = 0; p < 2; ++p) { // each long text whole, on a page of its own
            const QVector<ReportItem> texts = itemsOf(doc->pages.at(p), QStringLiteral("Texto"));
            QCOMPARE(std::count_if(texts.cbegin(), texts.cend(),
                                   [](const ReportItem &i) { return i.text == repeated(6); }),
                     1);
        }
        // group 1 goes on under its header again on page 2, where group 2 starts
        const QVector<ReportItem> headers = itemsOf(doc->pages.at(1), QStringLiteral("Grupo"));
        QCOMPARE(headers.size(), 2);
        QCOMPARE(headers.at(0).text, QStringLiteral("1"));
        QCOMPARE(headers.at(1).text, QStringLiteral("2"));
        // the summary on a page of its own, with no group header left open
        QCOMPARE(itemsOf(doc->pages.at(2), QStringLiteral("Grupo")).size(), 0);
        QCOMPARE(itemsOf(doc->pages.at(2), QStringLiteral("Fim")).size(), 1);
    }

    void levelWordsOnTheirColours()
    {
        Listing listing(0);
        const auto doc = listing.report.prepare();
        QVERIFY(doc);
        QHash<QString, QColor> colours;
        for (const ReportItem &i : doc->pages.first().items)
            if (i.name == QStringLiteral("lblRiscoValor"))
                colours.insert(i.text, i.background);
        QCOMPARE(colours.value(QStringLiteral("MODERADO")), QColor(0xFF, 0xAE, 0x88));
        QCOMPARE(colours.value(QStringLiteral("ALTO")), QColor(0xFF, 0x80, 0x80));
        QCOMPARE(colours.value(QStringLiteral("MUITO ALTO")), QColor(0xF2, 0x00, 0x00));
    }

    // Three reports, the second chosen by the first's hook; one document,
    // page numbers running on.
    void chainMatchesGolden()
    {
        // The two reports run A then B then C, but C is landscape and uses a different page-number
        // format, so the golden dump covers mixed pages in one document.
        auto a = chainLink(QStringLiteral("A"), 3, QStringLiteral("Página %1 de %2"));
        auto b = chainLink(QStringLiteral("B"), 2, QStringLiteral("Página %1 de %2"));
        auto c = chainLink(QStringLiteral("C"), 1, QStringLiteral("Pág. %1"));
        c->setOrientation(QPageLayout::Landscape);
        a->setNextReport(c.get());
        // The hook's choice, B, is expected to win over A's fixed successor C.
        a->setChainHook([&](Report &) { return b.get(); });
        b->setNextReport(c.get());
        const auto doc = a->prepare();
        QVERIFY(doc);
        COMPARE_GOLDEN(doc->dump(), QStringLiteral("cadeia.txt"));
    }

    void chainFollowsTheCurrentOptions()
    {
        auto cover = chainLink(QStringLiteral("Capa"), 1, QStringLiteral("Página %1 de %2"));
        auto description = chainLink(QStringLiteral("Descricao"), 2, QStringLiteral("Página %1 de %2"));
        auto mapping = chainLink(QStringLiteral("Mapeamento"), 3, QStringLiteral("Página %1 de %2"));
        // The opinion link prints only when the mapping's after-print hook selects it.
        auto opinion = chainLink(QStringLiteral("Parecer"), 1, QStringLiteral("Página %1 de %2"));
        bool withDescription = true;
        bool withOpinion = false;
        // each link sets its successor when it prints, from the options of the moment
        cover->setBeforePrint(
            [&](Report &r, bool &) { r.setNextReport(withDescription ? description.get() : mapping.get()); });
        description->setNextReport(mapping.get());
        mapping->setAfterPrint([&](Report &r) { r.setNextReport(withOpinion ? opinion.get() : nullptr); });
        int opinionSkips = 0;
        // The first call sees 0 and prints; every later call sees a positive count and skips.
        opinion->setBeforePrint([&](Report &, bool &print) {
            print = !opinionSkips++; // second time round: skipped
        });

        // Collapses consecutive pages of the same report, giving the order in which the links
        // printed.
        auto names = [](const ReportDocument &doc) {
            QStringList n;
            for (const ReportPage &p : doc.pages)
                if (n.isEmpty() || n.last() != p.report)
                    n << p.report;
            return n;
        };
        auto doc = cover->prepare();
        QVERIFY(doc);
        QCOMPARE(names(*doc), QStringList({"Capa", "Descricao", "Mapeamento"}));
        // The cover's single row takes one page, the description's two rows take one page, and the
        // mapping's three rows take two pages: 4 in all, numbered across the chain.
        QCOMPARE(doc->pageCount(), 1 + 1 + 2); // two 300-point rows to a page
        for (int p = 0; p < doc->pageCount(); ++p)
            QCOMPARE(footerPage(*doc, p), QStringLiteral("Página %1 de 4").arg(p + 1));

        withDescription = false;
        withOpinion = true;
        // The new options take effect because the hooks read them at print time. The cover, then
        // the mapping (two pages), then the opinion (one page) again make four pages.
        doc = cover->prepare();
        QVERIFY(doc);
        QCOMPARE(names(*doc), QStringList({"Capa", "Mapeamento", "Parecer"}));
        QCOMPARE(footerPage(*doc, 3), QStringLiteral("Página 4 de 4"));

        // The counter is already 1 from the previous run, so this time the opinion's hook declines
        // to print.
        doc = cover->prepare(); // the opinion report skips itself; the chain ends with the mapping
        QVERIFY(doc);
        QCOMPARE(names(*doc), QStringList({"Capa", "Mapeamento"}));
    }

    void endlessChainFails()
    {
        auto a = chainLink(QStringLiteral("A"), 1, QStringLiteral("%1"));
        // A report that is its own successor would repeat forever, so prepare must fail with an
        // error.
        a->setNextReport(a.get());
        QString error;
        QVERIFY(!a->prepare(&error));
        QVERIFY(!error.isEmpty());
    }

    void failingSourceStopsPreparation()
    {
        Report r(QStringLiteral("rptFalha"));
        // Opening this Dataset fails with no connection, and the error is expected to reach
        // prepare's caller word for word.
        Dataset ds; // no connection
        ds.setSql(QStringLiteral("SELECT 1"));
        r.body()->setDataset(&ds);
        r.body()->addDetail(12)->addText({0, 0, 50, 12}, QStringLiteral("x"));
        QString error;
        QVERIFY(!r.prepare(&error));
        QCOMPARE(error, QStringLiteral("Sem conexão com o banco de dados"));
    }

    // Nested sections re-opened with their parent's key, three levels deep,
    // from rows held in memory.
    void subDetailsFollowTheirParent()
    {
        Report r(QStringLiteral("rptNiveis"));
        TableSource pillars(
            {QStringLiteral("ID_G"), QStringLiteral("DESC_G")},
            {{1, QStringLiteral("QUAIS SÃO OS DADOS?")}, {2, QStringLiteral("QUEM SÃO OS TITULARES?")}});
        TableSource subgroups({QStringLiteral("ID_S"), QStringLiteral("ID_G"), QStringLiteral("DESC_S")},
                              {{10, 1, QStringLiteral("Cadastrais")},
                               {11, 1, QStringLiteral("Sensíveis")},
                               {20, 2, QStringLiteral("Clientes")}});
        TableSource items({QStringLiteral("ID_S"), QStringLiteral("DESC_I")},
                          {{10, QStringLiteral("Nome")},
                           {10, QStringLiteral("CPF")},
                           {11, QStringLiteral("Saúde")},
                           {20, QStringLiteral("Consumidor")}});
        // filterBy names the parameter, and linkToParent below supplies it from the parent's
        // field.
        subgroups.filterBy(QStringLiteral("PARAM"), QStringLiteral("ID_G"));
        items.filterBy(QStringLiteral("PARAM"), QStringLiteral("ID_S"));
        r.body()->setSource(&pillars);
        r.body()->addDetail(14)->addField({0, 0, 300, 12}, QStringLiteral("DESC_G"));
        ReportSection *sub = r.body()->addSubDetail(QStringLiteral("Sub"));
        sub->setSource(&subgroups);
        sub->linkToParent(QStringLiteral("PARAM"), QStringLiteral("ID_G"));
        sub->addHeader(12)->addText({10, 0, 200, 12}, QStringLiteral("Descrição do Item"));
        sub->addDetail(12)->addField({20, 0, 300, 12}, QStringLiteral("DESC_S"));
        ReportSection *leaf = sub->addSubDetail(QStringLiteral("Itens"));
        leaf->setSource(&items);
        leaf->linkToParent(QStringLiteral("PARAM"), QStringLiteral("ID_S"));
        ReportBand *line = leaf->addDetail(12);
        line->addField({40, 0, 200, 12}, QStringLiteral("DESC_I"));
        // Fields not in the leaf's own source come from the enclosing rows, so each item line
        // repeats its pillar's description.
        line->addField({240, 0, 200, 12}, QStringLiteral("DESC_G")); // a grandparent's field
        const auto doc = r.prepare();
        QVERIFY(doc);
        // The section header "Descrição do Item" prints once per pillar, before its first
        // subgroup. Every item is followed by its pillar's description.
        QCOMPARE(doc->texts(),
                 QStringList({"QUAIS SÃO OS DADOS?", "Descrição do Item", "Cadastrais", "Nome",
                              "QUAIS SÃO OS DADOS?", "CPF", "QUAIS SÃO OS DADOS?", "Sensíveis", "Saúde",
                              "QUAIS SÃO OS DADOS?", "QUEM SÃO OS TITULARES?", "Descrição do Item",
                              "Clientes", "Consumidor", "QUEM SÃO OS TITULARES?"}));
    }

    void richTextGrowsAndSplits()
    {
        QTextDocument term;
        QTextCursor c(&term);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        c.insertText(QStringLiteral("Atribuições do Encarregado:"), bold);
        // A bold heading block followed by 120 plain blocks, too tall for one page inside a
        // 40-point band.
        for (int i = 1; i <= 120; ++i) {
            c.insertBlock();
            c.insertText(
                QStringLiteral("- tarefa %1 do encarregado pelo tratamento de dados pessoais").arg(i),
                QTextCharFormat());
        }
        Report r(QStringLiteral("rptTermo"));
        r.addPageFooter(16)->addPageNumber({0, 2, 200, 12});
        ReportBand *body = r.body()->addDetail(40, QStringLiteral("Termo"));
        ReportRichText *rt = body->addRichText({0, 0, r.contentWidth(), 40}, QStringLiteral("txtTermo"));
        rt->setRtf(Rtf::fromDocument(&term));
        const auto doc = r.prepare();
        QVERIFY(doc);
        QCOMPARE(doc->pageCount(), 2);
        QStringList parts;
        for (const ReportPage &p : doc->pages)
            for (const ReportItem &i : p.items)
                if (i.kind == ReportItem::RichText) {
                    parts << i.text;
                    // Each rich-text part must end above the 16-point page footer.
                    QVERIFY(i.rect.bottom() <= p.size.height() - r.margins().bottom() - 16 + 0.01);
                }
        QCOMPARE(parts.size(), 2);
        QVERIFY(parts.at(0).startsWith(QStringLiteral("Atribuições do Encarregado:")));
        QVERIFY(parts.at(1).endsWith(
            QStringLiteral("tarefa 120 do encarregado pelo tratamento de dados pessoais")));
        // Joining the two parts gives 121 lines: the heading plus 120 tasks, none lost or repeated
        // at the cut.
        QCOMPARE((parts.at(0) + QLatin1Char('\n') + parts.at(1)).split(QLatin1Char('\n')).size(), 121);

        // each page's PDF holds the lines it prints and none of the other page's
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("termo.pdf"));
        QVERIFY(doc->savePdf(pdf));
        // The lines on either side of the cut, used to check that each PDF page holds its own side
        // only.
        const QString last = parts.at(0).split(u'\n').last().simplified();
        const QString next = parts.at(1).split(u'\n').first().simplified();
        const QString page1 = ReportTest::pdfText(pdf, 1).simplified();
        const QString page2 = ReportTest::pdfText(pdf, 2).simplified();
        QVERIFY2(page1.contains(last) && !page1.contains(next), qPrintable(next));
        QVERIFY2(page2.contains(next) && !page2.contains(last), qPrintable(last));
    }

    // A heading never ends a page while what it heads starts the next: a
    // section's header band, a group's (printed once on the page it moves
    // to, though it repeats), and a bold line heading a text in its band.
    void headingsKeepWithWhatFollows_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("section header") << QStringLiteral("header");
        QTest::newRow("group header repeated") << QStringLiteral("group");
        QTest::newRow("heading line in its band") << QStringLiteral("line");
    }
    void headingsKeepWithWhatFollows()
    {
        QFETCH(QString, kind);
        // 24 points are left, less than a 16-point heading plus a 14-point row, or the 30-point
        // band with its own title.
        PageFoot foot(24);
        ReportBand *heading = nullptr;
        if (kind == QLatin1String("header")) {
            heading = foot.section->addHeader(16, QStringLiteral("Colunas"));
        } else if (kind == QLatin1String("group")) {
            // The key is always 1, so all rows form one group whose header repeats on each page
            // the group continues on.
            ReportGroup *g = foot.section->addGroup([] { return QVariant(1); });
            g->setRepeatHeader(true);
            heading = g->addHeader(16, QStringLiteral("Grupo"));
        }
        ReportBand *row =
            foot.section->addDetail(kind == QLatin1String("line") ? 30 : 14, QStringLiteral("Linha"));
        if (heading) {
            heading
                ->addText({0, 2, 200, 11}, QStringLiteral("ATIVIDADES DE TRATAMENTO"),
                          QStringLiteral("lblTitulo"))
                ->setBold(true);
            row->addField({0, 0, 40, 12}, QStringLiteral("N"), QStringLiteral("txtPrimeiro"));
        } else {
            row->addText({0, 4, 200, 11}, QStringLiteral("QUANDO SÃO COLETADOS?"),
                         QStringLiteral("lblTitulo"))
                ->setBold(true);
            row->addField({0, 17, 300, 11}, QStringLiteral("TEXTO"), QStringLiteral("txtPrimeiro"))
                ->setAutoStretch(true);
        }
        const auto doc = foot.report.prepare();
        QVERIFY(doc);
        QCOMPARE(pageOf(*doc, QStringLiteral("lblTitulo")), 1);
        QCOMPARE(pageOf(*doc, QStringLiteral("txtPrimeiro")), 1);
        int headings = 0;
        for (const ReportItem &i : doc->pages.at(1).items)
            headings += i.name == QStringLiteral("lblTitulo");
        // With its own title in each row's band, all 6 rows print their titles on that page; a
        // header or group heading prints once.
        QCOMPARE(headings, kind == QLatin1String("line") ? 6 : 1); // a group's heading once
    }

    // A title of several bold lines is never cut at a page's foot, and a title
    // band marked as a heading goes to the next page with the first line of
    // what it heads: first with the foot too short for the title, then with
    // room for the title and not for what follows it.
    void boldTitleOfSeveralLinesKeepsWithWhatFollows_data()
    {
        QTest::addColumn<bool>("marked");
        QTest::addColumn<bool>("titleFits");
        QTest::newRow("unmarked, cut") << false << false;
        QTest::newRow("heading, cut") << true << false;
        QTest::newRow("heading, fits alone") << true << true;
    }
    void boldTitleOfSeveralLinesKeepsWithWhatFollows()
    {
        QFETCH(bool, marked);
        QFETCH(bool, titleFits);
        TableSource detail{{QStringLiteral("L")}};
        detail.addRow({1});
        // Builds a fresh report for a given room, so the same layout can be measured whole and
        // then placed at a foot.
        auto build = [&](double room) {
            auto foot = std::make_unique<PageFoot>(room, 1);
            ReportBand *title = foot->section->addDetail(14, QStringLiteral("Titulo"));
            title->setKeepWithNext(marked);
            ReportText *t =
                title->addField({0, 1, 120, 12}, QStringLiteral("TEXTO"), QStringLiteral("lblTitulo"));
            t->setBold(true);
            t->setAutoStretch(true);
            ReportSection *under = foot->section->addSubDetail(QStringLiteral("secDetalhe"));
            under->setSource(&detail);
            under->addDetail(14, QStringLiteral("Detalhe"))
                ->addText({10, 0, 200, 12}, QStringLiteral("Detalhe da ação"), QStringLiteral("txtDetalhe"));
            return foot;
        };
        // With 400 points free the title prints whole on page 1, which gives its height plus 2
        // points.
        const auto whole = build(400)->report.prepare();
        QVERIFY(whole);
        double height = 0; // the title's height, printed whole
        for (const ReportItem &i : whole->pages.at(0).items)
            if (i.name == QStringLiteral("lblTitulo"))
                height = i.rect.height() + 2;
        QVERIFY2(height > 30, "the title wraps to several lines");
        // height + 6 fits the title alone but not the title with the 14-point detail. height − 8
        // cannot hold the title at all.
        const auto doc = build(titleFits ? height + 6 : height - 8)->report.prepare();
        QVERIFY(doc);
        // In all three rows the title moves whole to page 2: even unmarked, a bold multi-line
        // title is never cut.
        QVERIFY(itemsOf(doc->pages.at(0), QStringLiteral("Titulo")).isEmpty()); // not a line of it on page 1
        QCOMPARE(pageOf(*doc, QStringLiteral("lblTitulo")), 1);
        QCOMPARE(pageOf(*doc, QStringLiteral("txtDetalhe")), 1);
    }

    // A row printed as several bands (its line of one-line cells, then a
    // title and a detail its sub-details print under it) is one record: it
    // goes to the next page whole when the foot has no room for all of it,
    // wherever the foot falls. A record taller than a page is parted, its
    // line going along with its title, and the title kept whole.
    void recordsStayWhole_data()
    {
        QTest::addColumn<int>("paragraphs"); // of each detail
        QTest::addColumn<double>("room");
        // Rooms from 10 to 150 points in steps of 7 place the foot at many points inside a record.
        for (double room = 10; room <= 150; room += 7)
            QTest::addRow("room %d", int(room)) << 1 << room;
        QTest::newRow("taller than a page, foot short of its title") << 14 << 36.0;
        QTest::newRow("taller than a page, title fits the foot") << 14 << 60.0;
    }
    void recordsStayWhole()
    {
        QFETCH(int, paragraphs);
        QFETCH(double, room);
        TableSource title{{QStringLiteral("L")}}, detail{{QStringLiteral("L")}};
        title.addRow({1});
        detail.addRow({1});
        PageFoot foot(room);
        QVector<QVariantList> rows;
        // A record taller than a page gets one row; otherwise four rows of one paragraph each.
        for (int i = 1; i <= (paragraphs > 1 ? 1 : 4); ++i)
            rows.append({i, repeated(paragraphs)});
        // Replaces PageFoot's six default rows.
        foot.rows.setRows(rows);
        ReportBand *line = foot.section->addDetail(16, QStringLiteral("Linha"));
        line->addField({0, 2, 40, 12}, QStringLiteral("N"), QStringLiteral("txtN"));
        line->addText({50, 2, 80, 12}, QStringLiteral("A FAZER"), QStringLiteral("txtStatus"));
        ReportSection *t = foot.section->addSubDetail(QStringLiteral("secTitulo"));
        t->setSource(&title);
        t->addDetail(14, QStringLiteral("Titulo"))
            ->addText({10, 0, 200, 12}, QStringLiteral("Primeira linha do título\nsegunda linha"),
                      QStringLiteral("txtTitulo"))
            ->setAutoStretch(true);
        ReportSection *d = foot.section->addSubDetail(QStringLiteral("secDetalhe"));
        d->setSource(&detail);
        d->addDetail(14, QStringLiteral("Detalhe"))
            ->addField({20, 0, 300, 12}, QStringLiteral("TEXTO"), QStringLiteral("txtDetalhe"))
            ->setAutoStretch(true);
        const auto doc = foot.report.prepare();
        QVERIFY(doc);
        QVERIFY(doc->pageCount() >= 2);
        QMap<int, QSet<int>> pages; // each row's record: the pages its lines print on
        QMap<QString, QSet<int>> titles;
        for (int p = 0; p < doc->pageCount(); ++p)
            for (const ReportItem &i : doc->pages.at(p).items) {
                if (i.band != QLatin1String("Linha") && i.band != QLatin1String("Titulo") &&
                    i.band != QLatin1String("Detalhe"))
                    continue;
                // Row bands carry two record entries and the nested title and detail bands carry
                // three. Entry 1 keys the row of the section of rows, which is how lines are
                // grouped into records.
                QCOMPARE(i.records.size(), i.band == QLatin1String("Linha") ? 2 : 3);
                pages[i.records.at(1)].insert(p);
                if (i.band != QLatin1String("Detalhe"))
                    titles[i.band].insert(p);
            }
        // Every row must have printed at least one line.
        QCOMPARE(pages.size(), foot.rows.rowCount());
        if (paragraphs == 1) {
            for (auto it = pages.cbegin(); it != pages.cend(); ++it)
                QVERIFY2(it->size() == 1,
                         qPrintable(QStringLiteral("record %1 on %2 pages").arg(it.key()).arg(it->size())));
        } else {
            QVERIFY(pages.first().size() > 1); // parted
            QCOMPARE(titles.value(QStringLiteral("Linha")).size(), 1);
            // The row line and its title must land on the same single page.
            QCOMPARE(titles.value(QStringLiteral("Linha")), titles.value(QStringLiteral("Titulo")));
            QCOMPARE(pageOf(*doc, QStringLiteral("txtN")), pageOf(*doc, QStringLiteral("txtDetalhe")));
        }
    }

    // A group's header repeated on the pages its rows go on to names its own
    // group, also inside a record (a body printed once, the groups of its
    // sub-details going on to several pages), placed once all of it is taken.
    void repeatedGroupHeaderInARecordNamesItsGroup()
    {
        Report r(QStringLiteral("rptGrupos"));
        r.addPageFooter(16)->addPageNumber({0, 2, 100, 12}, QStringLiteral("%1"));
        r.body()->addDetail(20, QStringLiteral("Topo"))->addText({0, 0, 100, 12}, QStringLiteral("TOPO"));
        TableSource rows({QStringLiteral("G"), QStringLiteral("N")});
        // Eight rows in group 1 and four in group 2, each 150 points tall, so the groups run over
        // several pages.
        for (int i = 0; i < 12; ++i)
            rows.addRow({i < 8 ? 1 : 2, i});
        ReportSection *s = r.body()->addSubDetail(QStringLiteral("secLinhas"));
        s->setSource(&rows);
        ReportGroup *g = s->addGroup(QStringLiteral("G"));
        g->setRepeatHeader(true);
        g->addHeader(14, QStringLiteral("Grupo"))
            ->addField({0, 0, 100, 12}, QStringLiteral("G"), QStringLiteral("txtGrupo"));
        s->addDetail(150, QStringLiteral("Linha"))
            ->addField({0, 0, 100, 12}, QStringLiteral("N"), QStringLiteral("txtN"));
        const auto doc = r.prepare();
        QVERIFY(doc);
        QVERIFY(doc->pageCount() >= 3);
        for (int p = 1; p < doc->pageCount(); ++p) {
            const ReportItem *grupo = nullptr, *linha = nullptr;
            for (const ReportItem &i : doc->pages.at(p).items) {
                // The topmost group label and the topmost row on each later page; the label must
                // name the group of that row.
                if (i.name == QLatin1String("txtGrupo") && (!grupo || i.rect.top() < grupo->rect.top()))
                    grupo = &i;
                if (i.name == QLatin1String("txtN") && (!linha || i.rect.top() < linha->rect.top()))
                    linha = &i;
            }
            QVERIFY(grupo && linha);
            QCOMPARE(grupo->text, linha->text.toInt() < 8 ? QStringLiteral("1") : QStringLiteral("2"));
        }
    }

    // A section's column headings marked to repeat print again at the top of
    // each page its rows go on to, and no more once the section has ended.
    void sectionHeadingsRepeatOnEveryPageOfItsRows()
    {
        // 30 rows of 40 points after a filler leaving 60, so the rows span several pages. The
        // 500-point summary is forced onto a page of its own.
        PageFoot foot(60, 30);
        ReportBand *columns = foot.section->addHeader(16, QStringLiteral("Colunas"));
        columns->setRepeatOnNewPage(true);
        columns->addText({0, 2, 60, 11}, QStringLiteral("NOME"))->setBold(true);
        columns->addText({80, 2, 60, 11}, QStringLiteral("FUNÇÃO"))->setBold(true);
        foot.section->addDetail(40, QStringLiteral("Linha"))->addField({0, 0, 40, 12}, QStringLiteral("N"));
        ReportBand *after = foot.report.addSummary(500, QStringLiteral("Depois"));
        after->setForceNewPage(true);
        after->addText({0, 0, 200, 12}, QStringLiteral("ASSINATURAS"));
        const auto doc = foot.report.prepare();
        QVERIFY(doc);
        QVERIFY(doc->pageCount() >= 3);
        for (int p = 0; p < doc->pageCount(); ++p) {
            const bool rows = !itemsOf(doc->pages.at(p), QStringLiteral("Linha")).isEmpty();
            // Pages with rows get both column headings again; the summary's page gets none.
            QCOMPARE(itemsOf(doc->pages.at(p), QStringLiteral("Colunas")).size(), rows ? 2 : 0);
        }
    }

    // A row cut across a page leaves the first line of each of its cells on
    // the first page, or moves whole: a cell taller than the room left takes
    // the row's growing text along, first line and all.
    void rowCutKeepsEveryCellsFirstLine()
    {
        // Only 16 points are left, less than the 20-point number cell.
        PageFoot foot(16, 1);
        ReportBand *row = foot.section->addDetail(20, QStringLiteral("Linha"));
        ReportText *n = row->addField({0, 0, 30, 20}, QStringLiteral("N"), QStringLiteral("txtNumero"));
        n->setFontSize(11);
        row->addField({40, 0, 300, 10}, QStringLiteral("TEXTO"), QStringLiteral("txtPergunta"))
            ->setAutoStretch(true);
        const auto doc = foot.report.prepare();
        QVERIFY(doc);
        QCOMPARE(pageOf(*doc, QStringLiteral("txtNumero")), 1);
        QCOMPARE(pageOf(*doc, QStringLiteral("txtPergunta")), 1);
        // Since the number cell cannot fit, nothing of the row stays on page 1; the growing text
        // moves with it.
        QVERIFY(itemsOf(doc->pages.at(0), QStringLiteral("Linha")).isEmpty());
    }

    // A frame, a rule beside and a shade around a text that wraps grow with it:
    // what the text pushed down stays inside them.
    void framesGrowWithTheirText()
    {
        Report r(QStringLiteral("rptMoldura"));
        ReportBand *b = r.body()->addDetail(50, QStringLiteral("Fornecedor"));
        b->addBox({0, 0, 300, 38}, QPen(Qt::gray), Qt::NoBrush, QStringLiteral("boxMoldura"));
        b->addLine({310, 0}, {310, 38}, QPen(Qt::gray), QStringLiteral("linLado"));
        b->addText({2, 0, 296, 38}, {}, QStringLiteral("lblSombra"))->setBackground(QColor(0xEE, 0xEE, 0xEE));
        b->addText({4, 2, 200, 11}, QStringLiteral("IDENTIFICAÇÃO DO FORNECEDOR"))->setBold(true);
        // 160 characters in a 150-point cell wrap onto several lines and push the label below them
        // down.
        b->addValue({4, 14, 150, 11}, repeated(1).left(160), QStringLiteral("txtModelo"));
        b->addText({4, 26, 150, 11}, QStringLiteral("OPERADOR / TERCEIRO"), QStringLiteral("lblOperador"));
        const auto doc = r.prepare();
        QVERIFY(doc);
        QHash<QString, ReportItem> at;
        for (const ReportItem &i : doc->pages.at(0).items)
            at.insert(i.name, i);
        const QRectF operador = at.value(QStringLiteral("lblOperador")).rect;
        QVERIFY(at.value(QStringLiteral("txtModelo")).rect.height() > 20); // wrapped
        QVERIFY(operador.top() >= at.value(QStringLiteral("txtModelo")).rect.bottom() - 0.01);
        for (const char *frame : {"boxMoldura", "lblSombra"})
            QVERIFY2(at.value(QString::fromLatin1(frame)).rect.bottom() >= operador.bottom() + 0.99, frame);
        QVERIFY(at.value(QStringLiteral("linLado")).line.y2() >= operador.bottom() + 0.99);
    }

    void imageFitsItsFrame_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QRectF>("frame");
        QTest::addColumn<int>("fit");
        QTest::addColumn<QRectF>("placed");
        const QRectF square(0, 0, 700, 700);
        // Keeping the aspect ratio, 1400×700 scales by 0.5 to 700×350 and is centred vertically at
        // y (700−350)/2 = 175.
        QTest::newRow("wide") << QSize(1400, 700) << square << int(ReportImage::KeepAspect)
                              << QRectF(0, 175, 700, 350);
        // Scaled by 700/900 to 466.67×700 and centred at x (700−466.67)/2.
        QTest::newRow("tall") << QSize(600, 900) << square << int(ReportImage::KeepAspect)
                              << QRectF(116.6667, 0, 466.6667, 700);
        QTest::newRow("small, enlarged")
            << QSize(350, 70) << square << int(ReportImage::KeepAspect) << QRectF(0, 280, 700, 140);
        // The expected rows put an unscaled image at 0.75 points per pixel: 400×200 becomes
        // 300×150, centred at (200, 275).
        QTest::newRow("small, kept") << QSize(400, 200) << square << int(ReportImage::Shrink)
                                     << QRectF(200, 275, 300, 150);
        QTest::newRow("stretched") << QSize(10, 20) << QRectF(5, 5, 100, 50) << int(ReportImage::Stretch)
                                   << QRectF(5, 5, 100, 50);
        // 400×400 becomes 300×300 and is centred on the 100-point frame, so it overhangs by 100 on
        // every side.
        QTest::newRow("centred") << QSize(400, 400) << QRectF(0, 0, 100, 100) << int(ReportImage::Center)
                                 << QRectF(-100, -100, 300, 300);
    }

    void imageFitsItsFrame()
    {
        QFETCH(QSize, image);
        QFETCH(QRectF, frame);
        QFETCH(int, fit);
        QFETCH(QRectF, placed);
        const QRectF r = ReportImage::fitted(image, frame, ReportImage::Fit(fit));
        // Expected values are given to four decimals, so the comparison allows 0.01.
        QVERIFY2(
            std::abs(r.x() - placed.x()) < 0.01 && std::abs(r.y() - placed.y()) < 0.01 &&
                std::abs(r.width() - placed.width()) < 0.01 && std::abs(r.height() - placed.height()) < 0.01,
            qPrintable(QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
    }

    void paintingsAreDrawnIntoTheirFrame()
    {
        Report r(QStringLiteral("rptGraficos"));
        ReportBand *band = r.body()->addDetail(200, QStringLiteral("Graficos"));
        QRectF painted;
        band->addPainting({260, 0, 180, 180}, QStringLiteral("chtRadar"))
            ->setPainter([&painted](QPainter &p, const QRectF &rect) {
                // Records the rectangle the painter receives, to check it is the frame moved by
                // the page margins.
                painted = rect;
                p.fillRect(rect, QColor(0x00, 0xF4, 0x7A));
            });
        const auto doc = r.prepare();
        QVERIFY(doc);
        QVERIFY(doc->dump().contains(QStringLiteral("chtRadar painting")));
        // At scale 1.0, page pixels match the points of the frame, so the frame's centre pixel
        // must carry the fill colour.
        const QImage page = doc->renderPage(0, 1.0);
        QCOMPARE(painted, QRectF(r.margins().left() + 260, r.margins().top(), 180, 180));
        QCOMPARE(page.pixelColor(QPoint(int(painted.center().x()), int(painted.center().y()))),
                 QColor(0x00, 0xF4, 0x7A));
    }
};

QTEST_MAIN(TestReportEngine)
#include "tst_reportengine.moc"
