// The activity record chain printed to PDF: one activity with 200 mapping rows
// and 50 rows in each governance table (RIPD with flow and opinions), and a
// business area of 100 activities printed activity by activity. Prints the
// medians and the report pages per second; asserts nothing (target: 50 pages
// per second or more).
//
//   bench_cadeia [atividades]   only the area, of that many activities (a short
//                               run for a profiler: valgrind --tool=callgrind)

#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "BenchBanco.h"
#include "Connection.h"
#include "ControladorAtual.h"
#include "FuncoesBase.h"
#include "InventarioAtual.h"
#include "PaginasCadeia.h"
#include "RelatoriosFluxo.h"
#include "ReportDocument.h"
#include "Servicos.h"
#include "uRelatorioCapaIDP.h"

namespace {

// Mapping rows of activity 1, the one printed as a full chain.
constexpr int Mapeamentos = 200;
// Rows per governance table of activity 1, the ten flow steps included.
constexpr int Governanca = 50;
// The area's activity count; it also caps the count given on the command line.
constexpr int AtividadesArea = 100;
// Timed rounds of the one-activity chain; the loop runs `rodadas + 1` times and drops the first.
constexpr int Rounds = 5;

} // namespace

int main(int argc, char **argv)
{
    InicioBench<QApplication> banco(argc, argv, QStringLiteral("bench_cadeia"));
    if (!banco.abrir())
        return 1;
    Connection &c = banco.organizacao();
    // a count of activities to print: a short run under a profiler
    int imprimir = AtividadesArea;
    int rodadas = Rounds;
    // With an argument the count is clamped to 1..100 (`"500"` gives 100, `"0"` or a non-number
    // gives `toInt` 0, then 1), and `rodadas` 0 skips the one-activity chain.
    if (const QStringList args = QCoreApplication::arguments(); args.size() > 1) {
        imprimir = std::clamp(args.at(1).toInt(), 1, AtividadesArea);
        rodadas = 0;
    }

    // One catalogue row of id 1 per governance catalogue; subgroup 1 sits in group 1 and subgroup
    // 2 in group 2, matching the items below.
    bool ok = c.execRaw(QStringLiteral(
        "INSERT INTO controlador (ID_CONTROLADOR, ID_LICENCIADO, NME_CONTROLADOR, DPO_CONTROLADOR) VALUES "
        "(1, 1, "
        "'BENCH', 'DPO');"
        "INSERT INTO departamento (ID_DEP, ID_CONTROLADOR, NOME_DEP) VALUES (1, 1, 'RH');"
        "INSERT INTO lotemapeamento (ID_LOTEMAP, ID_LICENCIADO, ID_CONTROLADOR, ID_DEP, TITULO_LOTEMAP, "
        "ORDEM) "
        "VALUES (1, 1, 1, 1, 'FOLHA', 1);"
        "INSERT INTO subgrupo5w2h (ID_SUBGRUPO5W2H, ID_LICENCIADO, ID_GRUPO5W2H, DESC_SUBGRUPO5W2H) VALUES "
        "(1, 1, 1, 'PESSOAIS'), (2, 1, 2, 'TITULARES');"
        "INSERT INTO baseslegais (ID_BL, ID_LICENCIADO, DESC_BL) VALUES (1, 1, 'CONSENTIMENTO');"
        "INSERT INTO principiostratamento (ID_PT, ID_LICENCIADO, DESC_PT) VALUES (1, 1, 'FINALIDADE');"
        "INSERT INTO direitostitular (ID_DT, ID_LICENCIADO, DESC_DT) VALUES (1, 1, 'ACESSO');"
        "INSERT INTO riscoprivacidade (ID_RP, ID_LICENCIADO, DESC_RP) VALUES (1, 1, 'VAZAMENTO');"
        "INSERT INTO medidaseguranca (ID_MS, ID_LICENCIADO, DESC_MS) VALUES (1, 1, 'BACKUP');"
        "INSERT INTO acesso (ID_ACESSO, ID_LICENCIADO, DESC_ACESSO) VALUES (1, 1, 'RH')"));
    ok = ok &&
         inserirEmLotes(c,
                        QStringLiteral("INSERT INTO item5w2h (ID_ITEM5W2H, ID_LICENCIADO, ID_GRUPO5W2H, "
                                       "ID_SUBGRUPO5W2H, DESC_ITEM5W2H, ORDEM) VALUES "),
                        40, [](int i) {
                            // `i = 0` gives item 1 in group and subgroup 1, `i = 1` gives item 2
                            // in group and subgroup 2: odd items fall in 1, even items in 2.
                            return QStringLiteral("(%1, 1, %2, %2, 'ITEM %1', %1)").arg(i + 1).arg(i % 2 + 1);
                        });
    // Each activity carries legal-basis detail and legal and technical opinion texts, so the
    // opinion pages have content to print.
    ok = ok &&
         inserirEmLotes(
             c,
             QStringLiteral(
                 "INSERT INTO loteprocesso (ID_PROCESSO, ID_LICENCIADO, ID_LOTEMAP, ID_CONTROLADOR, "
                 "TITULO_PROCESSO, FINALIDADE_PROCESSO, DETBL_PROCESSO, JURIDICO_PROCESSO, "
                 "TECNICO_PROCESSO, ORDEM) VALUES "),
             AtividadesArea, [](int i) {
                 return QStringLiteral("(%1, 1, 1, 1, 'Atividade de tratamento %1', 'Finalidade %1', "
                                       "'Descrição detalhada da atividade %1', 'Parecer', 'Parecer', %1)")
                     .arg(i + 1);
             });
    // activity 1: 200 mapping rows; the others 10
    ok = ok && inserirEmLotes(
                   c,
                   QStringLiteral("INSERT INTO mapeamentodados (ID_LICENCIADO, ID_PROCESSO, ID_GRUPO5W2H, "
                                  "ID_SUBGRUPO5W2H, ID_ITEM5W2H, CHK_MD, DET_MD) VALUES "),
                   Mapeamentos + (AtividadesArea - 1) * 10, [](int i) {
                       // Rows 0..199 go to activity 1, and after them ten per activity starting at
                       // 2: `i = 200..209` gives 2 and `i = 1189` gives `989 / 10 + 2 = 100`, so
                       // there are 1,190 rows in all.
                       const int atv = i < Mapeamentos ? 1 : (i - Mapeamentos) / 10 + 2;
                       // The group and subgroup follow the item's parity, matching how the items
                       // were filed; CHK_MD is 1 on every seventh row.
                       const int item = i % 40 + 1;
                       return QStringLiteral("(1, %1, %2, %2, %3, %4, 'Detalhe do item de mapeamento %5')")
                           .arg(atv)
                           .arg(item % 2 == 1 ? 1 : 2)
                           .arg(item)
                           .arg(i % 7 == 0 ? 1 : 0)
                           .arg(i);
                   });
    // Header and template pairs for activity 1: `%1` takes `i % 2` and `%2` takes `i`. In
    // `rpprocesso`, `%1 + 3` makes the server store probability 3 or 4. In `fluxoprocesso`, `i =
    // 5` gives ORDEM 5 and 'Passo 1'.
    const char *const governanca[][2] = {
        {"INSERT INTO blprocesso (ID_PROCESSO, ID_BL, OK_BLPROCESSO, DET_BLPROCESSO) VALUES ",
         "(1, 1, %1, 'Det %2')"},
        {"INSERT INTO ptprocesso (ID_PROCESSO, ID_PT, OK_PTPROCESSO, DET_PTPROCESSO) VALUES ",
         "(1, 1, %1, 'Det %2')"},
        {"INSERT INTO dtprocesso (ID_PROCESSO, ID_DT, OK_DTPROCESSO, DET_DTPROCESSO) VALUES ",
         "(1, 1, %1, 'Det %2')"},
        {"INSERT INTO rpprocesso (ID_PROCESSO, ID_RP, PROB_RPPROCESSO, IMPAC_RPPROCESSO, DET_RPPROCESSO) "
         "VALUES ",
         "(1, 1, %1 + 3, 4, 'Det %2')"},
        {"INSERT INTO msprocesso (ID_PROCESSO, ID_MS, OK_MSPROCESSO, DET_MSPROCESSO) VALUES ",
         "(1, 1, %1, 'Det %2')"},
        {"INSERT INTO gtprocesso (ID_PROCESSO, OK_GTPROCESSO, ORGANIZACAO_GT) VALUES ",
         "(1, %1, 'Nuvem %2')"},
        {"INSERT INTO comprocesso (ID_PROCESSO, OK_COMPROCESSO, ORG_COMPROCESSO) VALUES ",
         "(1, %1, 'Parceiro %2')"},
        {"INSERT INTO terprocesso (ID_PROCESSO, LGPD_TERPROCESSO, ORG_TERPROCESSO) VALUES ",
         "(1, %1, 'Operador %2')"},
        {"INSERT INTO acprocesso (ID_PROCESSO, ID_ACESSO, OK_ACPROCESSO, DET_ACPROCESSO) VALUES ",
         "(1, 1, %1, 'Det %2')"},
        {"INSERT INTO fluxoprocesso (ID_PROCESSO, ORDEM, TIT_FLUXOPROCESSO, DESC_FLUXOPROCESSO) VALUES ",
         "(1, %2, 'Passo %1', 'Descrição do passo %2')"},
    };
    // Fifty rows in each of the ten tables; after a failure `ok` stays false and later inserts are
    // skipped.
    for (const auto &g : governanca)
        ok = ok && inserirEmLotes(c, QString::fromLatin1(g[0]), Governanca,
                                  [&g](int i) { return QString::fromLatin1(g[1]).arg(i % 2).arg(i); });
    // One mitigation measure for each risk row inserted just above, so every risk of activity 1
    // has a measure to print.
    ok = ok &&
         c.execRaw(QStringLiteral("INSERT INTO medidasrpprocesso (ID_RPPROCESSO, ID_MS, DET_MEDRPPROCESSO) "
                                  "SELECT ID_RPPROCESSO, 1, 'Mitigação' FROM rpprocesso"));
    if (!ok)
        return 1;

    // Tenant, controller, service connections and the current activity are all set before any
    // report is prepared.
    nID_Licenciado = 1;
    nID_Controlador = 1;
    Servicos::definirConexoes(&c, nullptr);
    ControladorAtual::instancia().setConnection(&c);
    ControladorAtual::instancia().ler(1);
    InventarioAtual::instancia().setConnection(&c);
    InventarioAtual::instancia().definirAtividade(1);

    // One cover-report object serves every preparation below; the temporary folder holds the PDFs,
    // and `QTemporaryDir` removes it when destroyed.
    TfrmRelatorioCapaIDP capa;
    QTemporaryDir pasta;
    // These options drive the one-activity chain; the area loop passes a default-built
    // `OpcoesRopa{}` instead.
    OpcoesRopa o;
    o.relatorio = 1;
    o.fluxo = true;
    o.pareceres = true;

    // under a profiler the area alone
    if (rodadas > 0) {
        std::vector<double> cadeia;
        int paginas = 0;
        // Every round writes over the same file, and the PDF save falls inside the timed span.
        for (int i = 0; i <= rodadas; ++i) {
            QElapsedTimer t;
            t.start();
            QString erro;
            auto doc = capa.Preparar(o, 1, &erro);
            // A null document and a failed save both end the run with the message put in `erro`.
            if (!doc || !doc->savePdf(pasta.filePath(QStringLiteral("cadeia.pdf")), &erro)) {
                std::fprintf(stderr, "bench_cadeia: %s\n", qPrintable(erro));
                return 1;
            }
            paginas = doc->pageCount();
            if (i > 0)
                cadeia.push_back(t.nsecsElapsed() / 1e6);
        }
        const double ms = mediana(cadeia);
        std::printf("chain of one activity (%d mapping rows, %d per governance table), RIPD with flow and "
                    "opinions: %d pages, median %.1f ms\n",
                    Mapeamentos, Governanca, paginas, ms);
        // Pages per second are `pages * 1000 / ms`: 40 pages in 400 ms gives 100, which meets the
        // minimum of 50.
        relatar("chain of one large activity", paginas * 1000.0 / ms, "pages/s", Alvo::minimo(50));
    }

    // The area, activity by activity (RoPA without flow and opinions); the
    // statements the server received and the time the PDFs took are printed
    // beside the figure, to tell the reads from the drawing.
    auto perguntas = [&c] {
        // The session's QUESTIONS status counts the statements the server received on this
        // connection, reads of the counter included.
        return c
            .scalar(QStringLiteral("SELECT VARIABLE_VALUE FROM information_schema.SESSION_STATUS "
                                   "WHERE VARIABLE_NAME = 'QUESTIONS'"))
            .toLongLong();
    };
    const qint64 perguntasAntes = perguntas();
    QElapsedTimer t;
    t.start();
    int total = 0;
    qint64 nsPdf = 0;
    for (int atv = 1; atv <= imprimir; ++atv) {
        QString erro;
        // The PDF timer starts only after `Preparar` returns, so `nsPdf` covers the saves alone,
        // while `t` covers preparation and saving together.
        auto doc = capa.Preparar(OpcoesRopa{}, atv, &erro);
        QElapsedTimer tPdf;
        tPdf.start();
        if (!doc || !doc->savePdf(pasta.filePath(QStringLiteral("atv%1.pdf").arg(atv)), &erro)) {
            std::fprintf(stderr, "bench_cadeia: %s\n", qPrintable(erro));
            return 1;
        }
        nsPdf += tPdf.nsecsElapsed();
        // Pages are summed over every activity for the area's pages-per-second figure.
        total += doc->pageCount();
    }
    const double area = t.nsecsElapsed() / 1e6;
    // One is subtracted for a counter read that falls inside the difference, leaving the
    // statements the chains sent.
    const qint64 enviados = perguntas() - perguntasAntes - 1;
    std::printf("area of %d activities, one chain each: %d pages in %.0f ms (%.0f ms writing the PDFs), "
                "%.1f statements per chain\n",
                imprimir, total, area, nsPdf / 1e6, double(enviados) / imprimir);
    // The rate divides every page by the whole area time, reads and PDF writing together, against
    // a minimum of 100 pages per second.
    relatar("chains of a 100-activity area", total * 1000.0 / area, "pages/s", Alvo::minimo(100));
    return 0;
}
