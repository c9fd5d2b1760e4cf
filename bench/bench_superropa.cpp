// The controller-wide reports of a large controller to PDF: 10 functional
// areas, 100 business areas, 1,000 activities, 50,000 mapping rows over 350
// catalogue items, and a few governance rows per activity. Times the global
// Super ROPA (cover with its pies and every activity, then the body) and the
// controller's data mapping, each prepared and written as a PDF; prints the
// median of three rounds and the pages. Target: under 10 s each.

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
#include "ReportDocument.h"
#include "Servicos.h"
#include "uRelCapaSuperRopa.h"
#include "uRelMDProjetos.h"

namespace {

// Seeds a controller tree and times two report forms on it. The tree has Departamentos functional
// areas, each with AreasPorDepartamento business areas, each with AtividadesPorArea activities.
// Alongside it go a seven-pillar item catalogue, the mapping rows, and per-activity legal bases,
// operators and recipients. main inserts the rows in batches, points Servicos, ControladorAtual
// and InventarioAtual at the connection, and selects controller 1 and functional area 1. medir
// then prepares and saves each report Rodadas times. The counts are 10 × 10 = 100 areas, × 10 =
// 1,000 activities and × 50 = 50,000 mapping rows, and the exit status is 1 if either report
// failed.
constexpr int Departamentos = 10;
constexpr int AreasPorDepartamento = 10;
constexpr int AtividadesPorArea = 10;
constexpr int MapeamentosPorAtividade = 50;
constexpr int ItensDoPilar = 50;
constexpr int Rodadas = 3;

// A value of ms = -1 marks a failed measurement, and main tests for ms < 0.
struct Medida
{
    double ms = -1;
    int paginas = 0;
};

// Counts every round, with no warm-up. The times are sorted and index size / 2 is taken, which is
// 1 of 3 here, the median. The page count comes from the last round.
Medida medir(FormRelatorio &rel, const QString &pdf)
{
    std::vector<double> tempos;
    int paginas = 0;
    for (int i = 0; i < Rodadas; ++i) {
        QElapsedTimer t;
        t.start();
        QString erro;
        const auto doc = rel.Preparar(&erro);
        if (!doc || !doc->savePdf(pdf, &erro)) {
            std::fprintf(stderr, "bench_superropa: %s\n", qPrintable(erro));
            return {};
        }
        tempos.push_back(t.nsecsElapsed() / 1e6);
        paginas = doc->pageCount();
    }
    std::sort(tempos.begin(), tempos.end());
    return {tempos[tempos.size() / 2], paginas};
}

} // namespace

int main(int argc, char **argv)
{
    InicioBench<QApplication> banco(argc, argv, QStringLiteral("bench_superropa"));
    if (!banco.abrir())
        return 1;
    Connection &c = banco.organizacao();

    const int areas = Departamentos * AreasPorDepartamento;
    const int atividades = areas * AtividadesPorArea;
    const int mapeamentos = atividades * MapeamentosPorAtividade;
    // Seven slots indexed by i % 7. Pillar 1 sits in slots 0 and 6, so it gets twice the mapping
    // rows, and pillar 3 gets none.
    const int pilares[] = {1, 2, 4, 5, 6, 7, 1};
    // Empties item5w2h and subgrupo5w2h first, so the IDs inserted below start from an empty
    // catalogue. Controller 1 is inserted in the same call.
    bool ok =
        c.execRaw(QStringLiteral("DELETE FROM item5w2h; DELETE FROM subgrupo5w2h; "
                                 "INSERT INTO controlador (ID_CONTROLADOR, ID_LICENCIADO, NME_CONTROLADOR, "
                                 "DPO_CONTROLADOR) VALUES (1, 1, 'CONTROLADOR DO BENCHMARK', 'DPO')"));
    ok = ok &&
         inserirEmLotes(
             c,
             QStringLiteral("INSERT INTO departamento (ID_DEP, ID_CONTROLADOR, NOME_DEP, RESP_DEP) VALUES "),
             Departamentos,
             [](int i) { return QStringLiteral("(%1, 1, 'ÁREA FUNCIONAL %1', 'Responsável')").arg(i + 1); });
    ok = ok && inserirEmLotes(
                   c,
                   QStringLiteral("INSERT INTO lotemapeamento (ID_LOTEMAP, ID_LICENCIADO, ID_CONTROLADOR, "
                                  "ID_DEP, TITULO_LOTEMAP, RESP_LOTEMAP, OBS_LOTEMAP, ORDEM) VALUES "),
                   areas, [](int i) {
                       // Business area i gets ID i + 1, department i / 10 + 1 and ORDEM i % 10 +
                       // 1; i = 23 gives ID 24, department 3 and order 4.
                       return QStringLiteral("(%1, 1, 1, %2, 'ÁREA DE NEGÓCIO %1', 'Gestor', "
                                             "'Finalidades gerais da área %1', %3)")
                           .arg(i + 1)
                           .arg(i / AreasPorDepartamento + 1)
                           .arg(i % AreasPorDepartamento + 1);
                   });
    ok = ok && inserirEmLotes(
                   c,
                   QStringLiteral(
                       "INSERT INTO loteprocesso (ID_PROCESSO, ID_LICENCIADO, ID_LOTEMAP, ID_CONTROLADOR, "
                       "TITULO_PROCESSO, RESP_PROCESSO, FINALIDADE_PROCESSO, DTAEDI_PROCESSO, "
                       "DTAVAL_PROCESSO, ORDEM) VALUES "),
                   atividades, [](int i) {
                       // Activities follow the same pattern one level down: i = 537 gives ID 538,
                       // business area 54 and order 8.
                       return QStringLiteral("(%1, 1, %2, 1, 'Atividade de tratamento %1', 'Responsável', "
                                             "'Finalidade %1', '2024-01-01', '2025-01-01', %3)")
                           .arg(i + 1)
                           .arg(i / AtividadesPorArea + 1)
                           .arg(i % AtividadesPorArea + 1);
                   });
    // One subgroup per pillar and five per pillar 1; 50 items per pillar.
    ok = ok && inserirEmLotes(
                   c,
                   QStringLiteral("INSERT INTO subgrupo5w2h (ID_SUBGRUPO5W2H, ID_LICENCIADO, ID_GRUPO5W2H, "
                                  "DESC_SUBGRUPO5W2H) VALUES "),
                   7 * 5, [](int i) {
                       // Subgroup i joins group i / 5 + 1, so groups 1 to 7 each get five
                       // consecutive subgroups: 1–5, 6–10 and so on.
                       return QStringLiteral("(%1, 1, %2, 'SUBGRUPO %1')").arg(i + 1).arg(i / 5 + 1);
                   });
    ok = ok &&
         inserirEmLotes(c,
                        QStringLiteral("INSERT INTO item5w2h (ID_ITEM5W2H, ID_LICENCIADO, ID_GRUPO5W2H, "
                                       "ID_SUBGRUPO5W2H, DESC_ITEM5W2H, DET_ITEM5W2H, ORDEM) VALUES "),
                        7 * ItensDoPilar, [](int i) {
                            // Item i belongs to pillar i / 50 + 1 and to one of that pillar's five
                            // subgroups, chosen by i % 5. i = 57 gives ID 58, pillar 2, subgroup 8
                            // and ORDEM 8.
                            const int pilar = i / ItensDoPilar + 1;
                            return QStringLiteral("(%1, 1, %2, %3, 'ITEM %1', 'Descrição do item %1', %4)")
                                .arg(i + 1)
                                .arg(pilar)
                                .arg((pilar - 1) * 5 + i % 5 + 1)
                                .arg(i % ItensDoPilar + 1);
                        });
    ok = ok && inserirEmLotes(
                   c,
                   QStringLiteral("INSERT INTO mapeamentodados (ID_LICENCIADO, ID_PROCESSO, ID_GRUPO5W2H, "
                                  "ID_SUBGRUPO5W2H, ID_ITEM5W2H, CHK_MD, DET_MD) VALUES "),
                   mapeamentos, [&pilares](int i) {
                       // Row i maps to activity i / 50 + 1 and picks an item in its pillar at
                       // offset (i × 7 + activity) % 50. i = 3 gives activity 1, pillar 5 and item
                       // 223 in subgroup 23, matching that item's own subgroup. Every 17th row is
                       // checked.
                       const int atv = i / MapeamentosPorAtividade + 1;
                       const int pilar = pilares[i % 7];
                       const int item = (pilar - 1) * ItensDoPilar + (i * 7 + atv) % ItensDoPilar;
                       return QStringLiteral("(1, %1, %2, %3, %4, %5, 'Detalhe %6')")
                           .arg(atv)
                           .arg(pilar)
                           .arg((pilar - 1) * 5 + item % 5 + 1)
                           .arg(item + 1)
                           .arg(i % 17 == 0 ? 1 : 0)
                           .arg(i);
                   });
    ok = ok &&
         c.execRaw(QStringLiteral("DELETE FROM baseslegais; INSERT INTO baseslegais (ID_BL, ID_LICENCIADO, "
                                  "DESC_BL) VALUES (1, 1, 'BASE 1'), (2, 1, 'BASE 2'), (3, 1, 'BASE 3')"));
    // Each activity gets two legal bases: rows i = 2 and 3 both go to activity 2, with bases 3 and
    // 1.
    ok = ok && inserirEmLotes(c, QStringLiteral("INSERT INTO blprocesso (ID_PROCESSO, ID_BL) VALUES "),
                              2 * atividades,
                              [](int i) { return QStringLiteral("(%1, %2)").arg(i / 2 + 1).arg(i % 3 + 1); });
    // One operator per activity, with names cycling through 40 values; the recipients below cycle
    // through 25.
    ok = ok &&
         inserirEmLotes(c, QStringLiteral("INSERT INTO terprocesso (ID_PROCESSO, ORG_TERPROCESSO) VALUES "),
                        atividades,
                        [](int i) { return QStringLiteral("(%1, 'OPERADOR %2')").arg(i + 1).arg(i % 40); });
    ok = ok &&
         inserirEmLotes(c, QStringLiteral("INSERT INTO comprocesso (ID_PROCESSO, ORG_COMPROCESSO) VALUES "),
                        atividades,
                        [](int i) { return QStringLiteral("(%1, 'RECEBEDOR %2')").arg(i + 1).arg(i % 25); });
    if (!ok)
        return 1;

    // The connections, controller 1 and functional area 1 are set before the report forms are
    // built, and the connections are cleared again before main returns.
    Servicos::definirConexoes(&c, nullptr);
    ControladorAtual::instancia().setConnection(&c);
    InventarioAtual::instancia().setConnection(&c);
    nID_Controlador = 1;
    ControladorAtual::instancia().ler(1);
    InventarioAtual::instancia().definirAreaFuncional(1);

    // The temporary directory holds both PDFs and removes them when main ends.
    QTemporaryDir dir;
    TfrmRelCapaSuperRopaGlobal superRopa;
    TfrmRelMDGlobal mdGlobal;
    const Medida s = medir(superRopa, dir.filePath(QStringLiteral("superropa.pdf")));
    const Medida m = medir(mdGlobal, dir.filePath(QStringLiteral("mdglobal.pdf")));
    std::printf("controller: %d activities, %d mapping rows\n", atividades, mapeamentos);
    std::printf("global Super ROPA: %d pages; controller data mapping: %d pages\n", s.paginas, m.paginas);
    relatar("global Super ROPA to PDF, 1,000 activities", s.ms, "ms", Alvo::ate(10000));
    relatar("controller data mapping to PDF, 1,000 activities", m.ms, "ms", Alvo::ate(1000));
    Servicos::definirConexoes(nullptr, nullptr);
    return s.ms < 0 || m.ms < 0 ? 1 : 0;
}
