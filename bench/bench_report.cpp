// Renders a 1,000-row landscape listing with the shared frame to PDF and
// prints pages per second (layout, PDF writing and both together). Rows come
// from memory, so no server is needed.

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "ListingFrame.h"
#include "Report.h"
#include "ReportDocument.h"

#include "BenchServidor.h"

namespace {
constexpr int Rows = 1000;
constexpr int Rounds = 5;

// Fills both the report and rows. The body keeps a pointer to rows and the print callbacks capture
// it by reference, so rows must outlive every prepare call, as it does in main.
void buildListing(Report &report, TableSource &rows)
{
    report.setTitle(QStringLiteral("LISTAGEM GERAL"));
    report.setOrientation(QPageLayout::Landscape);
    ListingFrame::apply(report, QStringLiteral("RELAÇÃO DAS ATIVIDADES DE TRATAMENTO"),
                        QStringLiteral("Organização de Teste Ltda"), QStringLiteral("Usuário de Teste"));
    // Read only after setOrientation and ListingFrame::apply. It is the right edge of the last
    // header and of the RISCO field.
    const double w = report.contentWidth();
    ReportBand *cols = report.addColumnHeader(16, QStringLiteral("Colunas"));
    const QStringList heads{QStringLiteral("ORDEM"),           QStringLiteral("ATIVIDADE"),
                            QStringLiteral("RESPONSÁVEL"),     QStringLiteral("CRIAÇÃO"),
                            QStringLiteral("PRÓXIMA REVISÃO"), QStringLiteral("RISCO")};
    // These are the left edges of the six columns. Each header spans to the next edge, e.g.
    // RESPONSÁVEL runs from 300 to 480 and is 180 wide, and the last header spans to w.
    const double x[] = {0, 40, 300, 480, 560, 660};
    for (int i = 0; i < heads.size(); ++i)
        cols->addText({x[i], 2, (i + 1 < heads.size() ? x[i + 1] : w) - x[i], 12}, heads.at(i))
            ->setBold(true);

    // Column names are the keys that the detail fields and callbacks read; OBS feeds only the
    // sub-detail band.
    rows.setColumns({QStringLiteral("ORDEM"), QStringLiteral("TITULO"), QStringLiteral("RESP"),
                     QStringLiteral("DTACRI"), QStringLiteral("DTAVAL"), QStringLiteral("RISCO"),
                     QStringLiteral("OBS")});
    const QStringList words{QStringLiteral("MUITO BAIXO"), QStringLiteral("BAIXO"),
                            QStringLiteral("MODERADO"), QStringLiteral("ALTO"), QStringLiteral("MUITO ALTO")};
    // Row i = 10 gets Responsável 10, word index 0 and an observation. Only every tenth row has an
    // observation, so 100 of the 1,000 rows carry OBS text.
    for (int i = 1; i <= Rows; ++i)
        rows.addRow({i, QStringLiteral("Atividade de tratamento número %1 da área de negócio").arg(i),
                     QStringLiteral("Responsável %1").arg(i % 37), QDate(2024, 1, 1).addDays(i % 300),
                     QDate(2025, 1, 1).addDays(i % 300), words.at(i % 5),
                     i % 10 == 0
                         ? QStringLiteral("Finalidade detalhada do tratamento, com a base legal aplicada, "
                                          "os titulares envolvidos e as medidas de segurança adotadas.")
                         : QString()});
    report.body()->setSource(&rows);
    ReportBand *det = report.body()->addDetail(14, QStringLiteral("Linha"));
    det->addField({x[0], 0, 40, 12}, QStringLiteral("ORDEM"));
    det->addField({x[1], 0, 260, 12}, QStringLiteral("TITULO"));
    det->addField({x[2], 0, 180, 12}, QStringLiteral("RESP"));
    det->addField({x[3], 0, 80, 12}, QStringLiteral("DTACRI"));
    det->addField({x[4], 0, 100, 12}, QStringLiteral("DTAVAL"));
    ReportText *risk = det->addField({x[5], 0, w - x[5], 12}, QStringLiteral("RISCO"));
    risk->setAlignment(Qt::AlignCenter);
    // The colour index is ORDEM % 5, the same index that chose the row's risk word, so each word
    // always gets the same colour.
    det->setBeforePrint([risk, &rows](ReportBand &, bool &) {
        static const QColor colours[] = {QColor(0x4F, 0xFF, 0xA7), QColor(0x9F, 0xFF, 0xCF),
                                         QColor(0xFF, 0xAE, 0x88), QColor(0xFF, 0x80, 0x80),
                                         QColor(0xF2, 0x00, 0x00)};
        const int n = rows.value(QStringLiteral("ORDEM")).toInt();
        risk->setBackground(colours[n % 5]);
    });
    ReportBand *obs = report.body()->addSubDetail(QStringLiteral("Obs"))->addDetail(0, QStringLiteral("Obs"));
    ReportText *text = obs->addField({40, 0, w - 40, 0}, QStringLiteral("OBS"));
    text->setAutoStretch(true);
    text->setItalic(true);
    // Suppresses the observation band for the 900 rows whose OBS is empty.
    obs->setBeforePrint([&rows](ReportBand &, bool &print) {
        print = !rows.value(QStringLiteral("OBS")).toString().isEmpty();
    });
}
} // namespace

int main(int argc, char **argv)
{
    AplicacaoBench<QApplication> app(argc, argv);
    Report report(QStringLiteral("rptBench"));
    TableSource rows;
    buildListing(report, rows);
    // Every round overwrites the same file, so the size printed is the last round's PDF.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.pdf"));

    std::vector<double> layout, pdf, total;
    int pages = 0;
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer t;
        t.start();
        QString error;
        const auto doc = report.prepare(&error);
        if (!doc) {
            std::fprintf(stderr, "prepare failed: %s\n", qPrintable(error));
            return 1;
        }
        // a is the layout time. b is measured from the same start, so the PDF time is b - a and
        // the total is b.
        const double a = t.nsecsElapsed() / 1e6;
        if (!doc->savePdf(path, &error)) {
            std::fprintf(stderr, "PDF failed: %s\n", qPrintable(error));
            return 1;
        }
        const double b = t.nsecsElapsed() / 1e6;
        // The page count from the last round is used for every rate below.
        pages = doc->pageCount();
        layout.push_back(a);
        pdf.push_back(b - a);
        total.push_back(b);
    }
    // Medians are taken per series, so layout plus pdf need not equal total. The rate is pages ×
    // 1000 / ms, e.g. 40 pages in 800 ms gives 50 pages/s, the floor passed to relatar.
    const double ms = mediana(total);
    std::printf("listing: %d rows, %d landscape pages, PDF %lld bytes\n", Rows, pages,
                static_cast<long long>(QFileInfo(path).size()));
    std::printf("layout   %8.1f ms  %7.1f pages/s\n", mediana(layout), pages * 1000.0 / mediana(layout));
    std::printf("pdf      %8.1f ms  %7.1f pages/s\n", mediana(pdf), pages * 1000.0 / mediana(pdf));
    relatar("banded listing to PDF, 1,000 rows", pages * 1000.0 / ms, "pages/s", Alvo::minimo(50));
    return 0;
}
