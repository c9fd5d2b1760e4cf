// The activity screens' data on large rows: the activity editor's data context
// opened on one activity with 500 mapping rows and 100 rows in each governance
// table (the current activity, every per-activity set, the catalogues, the two
// counters), and the activity list of a business area with 1,000 activities.
// Prints medians; asserts nothing.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "BenchBanco.h"
#include "Connection.h"
#include "ControladorAtual.h"
#include "DadosAtividade.h"
#include "Dataset.h"
#include "FuncoesBase.h"
#include "InventarioAtual.h"
#include "ResumoInventario.h"

namespace {

// Activity count of the one business area; it also sizes the mapping table at five rows per
// activity.
constexpr int AtividadesArea = 1000;
// Extra mapping rows given to activity 1 alone, on top of its five.
constexpr int Mapeamentos = 500;
// Rows per governance table, all of them for activity 1.
constexpr int Governanca = 100;
// Each timed loop runs `Rounds + 1` times and drops the first, so every median is taken over 7
// rounds.
constexpr int Rounds = 7;

// Reads every row and value of a dataset.
qint64 lerTudo(Dataset &ds)
{
    // The summed text lengths feed `soma`, which is compared against 42 at the end of `main`, so
    // every value read is used.
    qint64 soma = 0;
    for (ds.first(); !ds.eof(); ds.next())
        for (int i = 0; i < ds.fieldCount(); ++i)
            soma += ds.value(i).toString().size();
    return soma;
}

} // namespace

int main(int argc, char **argv)
{
    // Every insert and timed read below goes through the organisation connection.
    InicioBench<QCoreApplication> banco(argc, argv, QStringLiteral("bench_atividades"));
    if (!banco.abrir())
        return 1;
    Connection &c = banco.organizacao();

    // One controller, one business area with 1,000 activities; activity 1 carries
    // the large mapping and governance.
    bool ok = c.execRaw(QStringLiteral(
        "INSERT INTO controlador (ID_CONTROLADOR, ID_LICENCIADO, NME_CONTROLADOR) VALUES (1, 1, 'BENCH');"
        "INSERT INTO departamento (ID_DEP, ID_CONTROLADOR, NOME_DEP) VALUES (1, 1, 'RH');"
        "INSERT INTO lotemapeamento (ID_LOTEMAP, ID_LICENCIADO, ID_CONTROLADOR, ID_DEP, TITULO_LOTEMAP, "
        "ORDEM) "
        "VALUES (1, 1, 1, 1, 'FOLHA', 1);"
        "INSERT INTO subgrupo5w2h (ID_SUBGRUPO5W2H, ID_LICENCIADO, ID_GRUPO5W2H, DESC_SUBGRUPO5W2H) "
        "VALUES (1, 1, 1, 'PESSOAIS');"
        "INSERT INTO baseslegais (ID_BL, ID_LICENCIADO, DESC_BL) VALUES (1, 1, 'CONSENTIMENTO');"
        "INSERT INTO medidaseguranca (ID_MS, ID_LICENCIADO, DESC_MS) VALUES (1, 1, 'BACKUP');"
        "INSERT INTO acesso (ID_ACESSO, ID_LICENCIADO, DESC_ACESSO) VALUES (1, 1, 'RH')"));
    // Two hundred items in group 1, subgroup 1; the mapping rows point at items 1..200 through `i
    // % 200 + 1`.
    ok = ok &&
         inserirEmLotes(c,
                        QStringLiteral("INSERT INTO item5w2h (ID_ITEM5W2H, ID_LICENCIADO, ID_GRUPO5W2H, "
                                       "ID_SUBGRUPO5W2H, DESC_ITEM5W2H, ORDEM) VALUES "),
                        200, [](int i) { return QStringLiteral("(%1, 1, 1, 1, 'ITEM %1', %1)").arg(i + 1); });
    // ORDEM equals the id, so the bare query's ORDER BY ORDEM, ID_PROCESSO returns the activities
    // in id order.
    ok = ok && inserirEmLotes(
                   c,
                   QStringLiteral("INSERT INTO loteprocesso (ID_PROCESSO, ID_LICENCIADO, ID_LOTEMAP, "
                                  "ID_CONTROLADOR, TITULO_PROCESSO, FINALIDADE_PROCESSO, ORDEM) VALUES "),
                   AtividadesArea, [](int i) {
                       return QStringLiteral("(%1, 1, 1, 1, 'Atividade de tratamento %1', "
                                             "'Finalidade do tratamento dos dados pessoais %1', %1)")
                           .arg(i + 1);
                   });
    // Every activity a few mapping rows; activity 1 the large share.
    ok = ok &&
         inserirEmLotes(c,
                        QStringLiteral("INSERT INTO mapeamentodados (ID_LICENCIADO, ID_PROCESSO, "
                                       "ID_GRUPO5W2H, ID_SUBGRUPO5W2H, ID_ITEM5W2H, CHK_MD, DET_MD) VALUES "),
                        Mapeamentos + AtividadesArea * 5, [](int i) {
                            // Rows 0..499 go to activity 1, and after them five per activity: `i =
                            // 500..504` gives activity 1, `505` gives 2, `5499` gives 1000, so
                            // activity 1 holds 505 of the 5,500 rows.
                            const int atv = i < Mapeamentos ? 1 : (i - Mapeamentos) / 5 + 1;
                            // `i % 6` cycles the group id through 1, 2, 4, 5, 6, 7; CHK_MD is 1 on
                            // every eleventh row.
                            const int pilar = QList<int>{1, 2, 4, 5, 6, 7}.at(i % 6);
                            return QStringLiteral("(1, %1, %2, 1, %3, %4, 'Detalhe do item %5')")
                                .arg(atv)
                                .arg(pilar)
                                .arg(i % 200 + 1)
                                .arg(i % 11 == 0 ? 1 : 0)
                                .arg(i);
                        });
    // Header and row template for each governance table: `%1` takes `i % 2`, a flag alternating 0
    // and 1, and `%2` takes the row number.
    const struct
    {
        const char *cabecalho;
        const char *linha;
    } governanca[] = {
        {"INSERT INTO blprocesso (ID_LICENCIADO, ID_PROCESSO, ID_LOTEMAP, ID_BL, OK_BLPROCESSO, "
         "DET_BLPROCESSO) VALUES ",
         "(1, 1, 1, 1, %1, 'Detalhe %2')"},
        {"INSERT INTO msprocesso (ID_LICENCIADO, ID_PROCESSO, ID_LOTEMAP, ID_MS, OK_MSPROCESSO, "
         "DET_MSPROCESSO) VALUES ",
         "(1, 1, 1, 1, %1, 'Detalhe %2')"},
        {"INSERT INTO terprocesso (ID_LICENCIADO, ID_PROCESSO, ID_LOTEMAP, LGPD_TERPROCESSO, "
         "ORG_TERPROCESSO) VALUES ",
         "(1, 1, 1, %1, 'Operador %2')"},
        {"INSERT INTO comprocesso (ID_LICENCIADO, ID_PROCESSO, ID_LOTEMAP, OK_COMPROCESSO, ORG_COMPROCESSO) "
         "VALUES ",
         "(1, 1, 1, %1, 'Parceiro %2')"},
        {"INSERT INTO acprocesso (ID_LICENCIADO, ID_PROCESSO, ID_LOTEMAP, ID_ACESSO, OK_ACPROCESSO, "
         "DET_ACPROCESSO) "
         "VALUES ",
         "(1, 1, 1, 1, %1, 'Detalhe %2')"},
        {"INSERT INTO gtprocesso (ID_LICENCIADO, ID_PROCESSO, ID_LOTEMAP, OK_GTPROCESSO, ORGANIZACAO_GT) "
         "VALUES ",
         "(1, 1, 1, %1, 'Nuvem %2')"},
    };
    // Six tables of 100 rows each; after the first failure `ok` stays false and the remaining
    // inserts are skipped.
    for (const auto &g : governanca)
        ok = ok && inserirEmLotes(c, QString::fromLatin1(g.cabecalho), Governanca,
                                  [&g](int i) { return QString::fromLatin1(g.linha).arg(i % 2).arg(i); });
    // ANALYZE TABLE refreshes the key statistics after the bulk inserts, so the timed queries are
    // planned on the actual row counts.
    ok =
        ok && c.execRaw(QStringLiteral("ANALYZE TABLE loteprocesso, mapeamentodados, blprocesso, msprocesso, "
                                       "terprocesso, comprocesso, acprocesso, gtprocesso, item5w2h"));
    // A failure in any setup step ends the run before anything is timed.
    if (!ok)
        return 1;

    // The global tenant and controller ids are set, and the connection handed over, before
    // controller 1 is read.
    nID_Licenciado = 1;
    nID_Controlador = 1;
    ControladorAtual::instancia().setConnection(&c);
    ControladorAtual::instancia().ler(1);
    InventarioAtual::instancia().setConnection(&c);

    DadosAtividade dados(&c);
    std::vector<double> contexto, lista;
    qint64 soma = 0;
    int linhasContexto = 0;
    for (int i = 0; i <= Rounds; ++i) {
        // Closing before the timer starts makes every round open the context afresh without timing
        // the close.
        dados.fechar();
        QElapsedTimer t;
        t.start();
        dados.AbrirAtividade(1);
        // A failed mapping refresh ends the run with the error the data context reports.
        if (!dados.AtualizarMapeamento()) {
            std::fprintf(stderr, "bench_atividades: %s\n", qPrintable(dados.lastError()));
            return 1;
        }
        // The attachment total is discarded; only its time counts, as part of the context.
        dados.TotalAnexos();
        // Reset each round, so the printed row count is the last round's rows over every activity
        // set.
        linhasContexto = 0;
        for (Dataset *ds : dados.conjuntosAtividade()) {
            soma += lerTudo(*ds);
            linhasContexto += ds->recordCount();
        }
        if (i > 0) // the first round warms up
            contexto.push_back(t.nsecsElapsed() / 1e6);
    }

    Dataset qryAtividadeGrid(&c);
    // The grid is configured once; only `AbrirResumo` and the reads that follow it are timed each
    // round.
    ConfigurarResumo(qryAtividadeGrid, NivelResumo::Atividade);
    int linhasLista = 0;
    for (int i = 0; i <= Rounds; ++i) {
        QElapsedTimer t;
        t.start();
        if (!AbrirResumo(qryAtividadeGrid, NivelResumo::Atividade, 1)) {
            std::fprintf(stderr, "bench_atividades: %s\n", qPrintable(qryAtividadeGrid.lastError()));
            return 1;
        }
        soma += lerTudo(qryAtividadeGrid);
        linhasLista = qryAtividadeGrid.recordCount();
        if (i > 0)
            lista.push_back(t.nsecsElapsed() / 1e6);
    }
    // the same activities read bare
    Dataset bare(&c);
    // Baseline for the list: the same area's activities from `loteprocesso`, in the same order,
    // with nothing joined.
    bare.setSql(
        QStringLiteral("SELECT * FROM loteprocesso WHERE ID_LOTEMAP = 1 ORDER BY ORDEM, ID_PROCESSO"));
    std::vector<double> listaBare;
    for (int i = 0; i <= Rounds; ++i) {
        QElapsedTimer t;
        t.start();
        // Close and reopen fall inside the timer, so each bare round pays for a full query, as the
        // list rounds do.
        bare.close();
        if (!bare.open()) {
            std::fprintf(stderr, "bench_atividades: %s\n", qPrintable(bare.lastError()));
            return 1;
        }
        soma += lerTudo(bare);
        if (i > 0)
            listaBare.push_back(t.nsecsElapsed() / 1e6);
    }
    // Uses the read sums so that the reads count as having a result; the branch only prints an
    // empty line.
    if (soma == 42)
        std::puts("");

    // Row counts printed here come from the last round of each loop.
    std::printf("rounds: %d (medians); activity data context: %d rows (%d mapping, %d per governance "
                "table); activity list: %d activities\n",
                Rounds, linhasContexto, Mapeamentos, Governanca, linhasLista);
    // `Alvo::ate(1000)` has no ratio limit, so the verdict rests on staying under 1000 ms alone.
    relatar("activity data context, one large activity", mediana(contexto), "ms", Alvo::ate(1000));
    // The bare median is passed in, so the ratio is printed; with `razaoMax` 0 it does not enter
    // the verdict.
    relatar("activity list, 1,000 activities", mediana(lista), "ms", Alvo::ate(1000), mediana(listaBare));

    // The data context is closed and both singletons let go of `c` before the connection's owner
    // goes out of scope.
    dados.fechar();
    InventarioAtual::instancia().setConnection(nullptr);
    ControladorAtual::instancia().setConnection(nullptr);
    return 0;
}
