// Opening the inventory's lists on one large controller: 50 functional areas,
// 500 business areas, 10,000 activities and 100,000 mapping rows (plus a
// governance row or two per activity). Times the functional-area list, the
// business-area list of one functional area and the activity list of one
// business area (the summary statement, every row fetched, calculated fields
// included), with ONLY_FULL_GROUP_BY on, against two others, interleaved:
// - a bare query of the rows the list shows (the departments, business areas or
//   activities alone), which does not do the list's work;
// - its limit: the fastest query found that returns the same figures over the
//   same rows, written by hand (every column, checked equal to the list's, and
//   the list's checked equal to the per-activity statement it replaced, which
//   reads the mapping and governance rows themselves), with no index of its own.
// Each list's plan and its limit's (EXPLAIN) are printed beside the figure. The
// three lists are measured twice, the statistics taken afresh between the runs,
// and the worse median is the figure.
//
//   bench_inventario [scale]
//
// scale (default 1) multiplies the functional areas, so 10 gives 100,000
// activities and 1,000,000 mapping rows (takes minutes to load; not for CI).

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

#include "BenchBanco.h"
#include "Connection.h"
#include "Dataset.h"
#include "ResumoAnterior.h"
#include "ResumoInventario.h"

namespace {

int Departamentos = 50;
constexpr int AreasPorDepartamento = 10;
constexpr int AtividadesPorArea = 20;
constexpr int MapeamentosPorAtividade = 10;
// At least this many rounds, and more for a list that opens in a few
// milliseconds, so that each list is timed for about a second.
constexpr int Rounds = 7;
constexpr int RoundsMax = 201;

// Opens the dataset and reads every row and value; milliseconds.
double abrir(Dataset &ds, int *linhas)
{
    QElapsedTimer t;
    t.start();
    if (!ds.open()) {
        std::fprintf(stderr, "bench_inventario: %s\n", qPrintable(ds.lastError()));
        return -1;
    }
    qint64 soma = 0;
    int n = 0;
    for (ds.first(); !ds.eof(); ds.next()) {
        for (int i = 0; i < ds.fieldCount(); ++i)
            soma += ds.value(i).toString().size();
        ++n;
    }
    const double ms = t.nsecsElapsed() / 1e6;
    ds.close();
    *linhas = n;
    if (soma == 42)
        std::puts("");
    return ms;
}

// The limits, one per list (:PARAM as the list's): the fastest statements found
// for the same figures, written by hand over the same rows, with no index of
// their own. Each activity is counted from its rows, as the list does (no
// stored counts):
// - the functional-area list (the whole controller): the mapped pillars of each
//   activity as a set of bits, grouped by activity from one ordered pass over
//   IX_MD_RESUMO; the six governance tables' rows read from their IX_..._RESUMO
//   as one list, each row tagged with its table, grouped by activity once (the
//   tables as distinct tags); both joined to the activities of the controller
//   read from IX_PROCESSO_RESUMO (with their short-text flags), summed per
//   business area and then per functional area. On MariaDB the server is kept
//   from splitting the parts grouped by activity into one lookup per activity
//   (LATERAL DERIVED), which it chooses at 100,000 activities and which took
//   2.0 s against 1.2-1.3 s in one measure on a loaded machine. Other shapes
//   tried on 100,000 activities (MariaDB 10.11), no faster: each governance
//   table grouped by activity on its own and joined (seven lookups per
//   activity, about a fifth slower); the governance tables grouped each, then
//   as one list grouped again; every part, the mapping rows grouped by
//   activity included, in one list grouped once (about a tenth slower); the
//   governance rows summed per business area through their activity's key;
//   each activity's governance by lookups of its key (about twice as slow);
//   the pillars counted as distinct (activity, pillar) pairs straight per
//   business area, or each activity's mapping rows grouped from the
//   activities (slower); the rows that pass a test summed as 1 or 0 instead of
//   counted (decimal sums, about 12% slower).
// - the business-area and activity lists (a few hundred activities at most):
//   each activity's figures by lookups of its key in each index.
const char kPrefixoMariaDB[] = "SET STATEMENT optimizer_switch = 'split_materialized=off' FOR ";

const char kLimiteFuncional[] =
    R"(WITH mp AS (SELECT M.ID_PROCESSO,
  BIT_COUNT(BIT_OR((M.TEM_DET_MD = 1 AND M.ID_GRUPO5W2H IN (1, 2, 4, 5, 6, 7)) << M.ID_GRUPO5W2H)) AS PIL,
  COUNT(CASE WHEN M.CHK_MD = 1 THEN 1 END) AS AT5 FROM mapeamentodados M GROUP BY M.ID_PROCESSO),
gv AS (SELECT U.ID_PROCESSO, COUNT(DISTINCT U.T) AS N, COUNT(CASE WHEN U.A = 1 THEN 1 END) AS A FROM (
  SELECT X.ID_PROCESSO, 1 AS T, X.OK_BLPROCESSO = 0 AS A FROM blprocesso X
  UNION ALL SELECT X.ID_PROCESSO, 2, X.OK_MSPROCESSO = 1 FROM msprocesso X
  UNION ALL SELECT X.ID_PROCESSO, 3, X.LGPD_TERPROCESSO = 0 FROM terprocesso X
  UNION ALL SELECT X.ID_PROCESSO, 4, X.OK_COMPROCESSO = 1 FROM comprocesso X
  UNION ALL SELECT X.ID_PROCESSO, 5, X.OK_ACPROCESSO = 1 FROM acprocesso X
  UNION ALL SELECT X.ID_PROCESSO, 6, X.OK_GTPROCESSO = 0 FROM gtprocesso X) U GROUP BY U.ID_PROCESSO),
ar AS (SELECT L.ID_LOTEMAP, COUNT(*) AS N,
  SUM(P.TITULO_CURTO_PROCESSO = 1) AS TC, SUM(P.FINALIDADE_CURTA_PROCESSO = 1) AS FC,
  SUM(COALESCE(MP.PIL, 0)) AS PIL, SUM(COALESCE(MP.AT5, 0)) AS AT5,
  SUM(COALESCE(GV.N, 0)) AS GOV, SUM(COALESCE(GV.A, 0)) AS ATG
  FROM lotemapeamento L JOIN loteprocesso P ON P.ID_LOTEMAP = L.ID_LOTEMAP
  LEFT JOIN mp MP ON MP.ID_PROCESSO = P.ID_PROCESSO LEFT JOIN gv GV ON GV.ID_PROCESSO = P.ID_PROCESSO
  WHERE L.ID_CONTROLADOR = :PARAM GROUP BY L.ID_LOTEMAP),
fa AS (SELECT L.ID_DEP, COUNT(*) AS LOTEMAPS, CAST(SUM(A.N IS NULL) AS SIGNED) AS VAZIAS,
  CAST(COALESCE(SUM(A.N), 0) AS SIGNED) AS ATIV, CAST(COALESCE(SUM(A.TC), 0) AS SIGNED) AS TC,
  CAST(COALESCE(SUM(A.FC), 0) AS SIGNED) AS FC, CAST(COALESCE(SUM(A.PIL), 0) AS SIGNED) AS PIL,
  CAST(COALESCE(SUM(A.AT5), 0) AS SIGNED) AS AT5, CAST(COALESCE(SUM(A.GOV), 0) AS SIGNED) AS GOV,
  CAST(COALESCE(SUM(A.ATG), 0) AS SIGNED) AS ATG
  FROM lotemapeamento L LEFT JOIN ar A ON A.ID_LOTEMAP = L.ID_LOTEMAP
  WHERE L.ID_CONTROLADOR = :PARAM GROUP BY L.ID_DEP)
SELECT D.ID_DEP, D.NOME_DEP, D.RESP_DEP, D.DTACAD_DEP, D.ROPA_DEP, D.POLITICA_DEP,
COALESCE(F.LOTEMAPS, 0) AS TOTAL_LOTEMAP, COALESCE(F.ATIV, 0) AS TOTAL_ATIVIDADES,
COALESCE(F.ATIV, 0) * 6 AS TOTAL_PILARES_PREVISTOS, COALESCE(F.PIL, 0) AS TOTAL_PILARES_MAPEADOS,
COALESCE(F.ATIV, 0) * 6 AS TOTAL_PILARES_GOV_PREVISTOS, COALESCE(F.GOV, 0) AS TOTAL_PILARES_GOV_MAPEADOS,
COALESCE(F.AT5, 0) AS TOTAL_PONTOS_ATENCAO_5W2H, COALESCE(F.ATG, 0) AS TOTAL_PONTOS_ATENCAO_GOV,
COALESCE(F.TC, 0) AS TOTAL_TITULO_CURTO, COALESCE(F.FC, 0) AS TOTAL_FINALIDADE_CURTA,
COALESCE(F.VAZIAS, 0) AS LOTEMAPS_SEM_ATIVIDADES,
CASE WHEN COALESCE(F.ATIV, 0) = 0 THEN 'Não Mapeado'
WHEN F.PIL >= F.ATIV * 6 AND F.GOV >= F.ATIV * 6 AND F.AT5 = 0 AND F.ATG = 0 THEN 'Mapeado'
WHEN F.PIL > 0 OR F.GOV > 0 THEN 'Parcial' ELSE 'Não Mapeado' END AS STATUS_MAPEAMENTO
FROM departamento D LEFT JOIN fa F ON F.ID_DEP = D.ID_DEP
WHERE D.ID_CONTROLADOR = :PARAM ORDER BY D.NOME_DEP, D.ID_DEP)";

// One activity P's figures by lookups of its key (the business-area and activity limits).
#define PILARES_P                                                                                            \
    "(SELECT BIT_COUNT(BIT_OR(CASE WHEN M.TEM_DET_MD = 1 AND M.ID_GRUPO5W2H IN (1, 2, 4, 5, 6, 7) THEN 1 "   \
    "<< "                                                                                                    \
    "M.ID_GRUPO5W2H ELSE 0 END)) FROM mapeamentodados M WHERE M.ID_PROCESSO = P.ID_PROCESSO)"
#define ATENCAO5W2H_P                                                                                        \
    "COALESCE((SELECT SUM(M.CHK_MD = 1) FROM mapeamentodados M WHERE M.ID_PROCESSO = P.ID_PROCESSO), 0)"
#define GOV_P                                                                                                \
    "(EXISTS (SELECT 1 FROM blprocesso X WHERE X.ID_PROCESSO = P.ID_PROCESSO) + EXISTS (SELECT 1 FROM "      \
    "msprocesso X "                                                                                          \
    "WHERE X.ID_PROCESSO = P.ID_PROCESSO) + EXISTS (SELECT 1 FROM terprocesso X WHERE X.ID_PROCESSO = "      \
    "P.ID_PROCESSO) + EXISTS (SELECT 1 FROM comprocesso X WHERE X.ID_PROCESSO = P.ID_PROCESSO) + EXISTS "    \
    "(SELECT 1 "                                                                                             \
    "FROM acprocesso X WHERE X.ID_PROCESSO = P.ID_PROCESSO) + EXISTS (SELECT 1 FROM gtprocesso X WHERE "     \
    "X.ID_PROCESSO = P.ID_PROCESSO))"
#define ATENCAOGOV_P                                                                                         \
    "((SELECT COUNT(*) FROM blprocesso X WHERE X.ID_PROCESSO = P.ID_PROCESSO AND X.OK_BLPROCESSO = 0) + "    \
    "(SELECT "                                                                                               \
    "COUNT(*) FROM msprocesso X WHERE X.ID_PROCESSO = P.ID_PROCESSO AND X.OK_MSPROCESSO = 1) + (SELECT "     \
    "COUNT(*) "                                                                                              \
    "FROM terprocesso X WHERE X.ID_PROCESSO = P.ID_PROCESSO AND X.LGPD_TERPROCESSO = 0) + (SELECT COUNT(*) " \
    "FROM "                                                                                                  \
    "comprocesso X WHERE X.ID_PROCESSO = P.ID_PROCESSO AND X.OK_COMPROCESSO = 1) + (SELECT COUNT(*) FROM "   \
    "acprocesso X WHERE X.ID_PROCESSO = P.ID_PROCESSO AND X.OK_ACPROCESSO = 1) + (SELECT COUNT(*) FROM "     \
    "gtprocesso "                                                                                            \
    "X WHERE X.ID_PROCESSO = P.ID_PROCESSO AND X.OK_GTPROCESSO = 0))"

const char kLimiteNegocio[] =
    R"(SELECT L.ID_LOTEMAP, L.TITULO_LOTEMAP, L.ID_DEP, L.OBS_LOTEMAP, L.RESP_LOTEMAP, L.DTACRI_LOTEMAP,
COALESCE(A.N, 0) AS TOTAL_ATIVIDADES, COALESCE(A.N, 0) * 6 AS TOTAL_PILARES_PREVISTOS,
CAST(COALESCE(A.PIL, 0) AS SIGNED) AS TOTAL_PILARES_MAPEADOS, COALESCE(A.N, 0) * 6 AS TOTAL_PILARES_GOV_PREVISTOS,
CAST(COALESCE(A.GOV, 0) AS SIGNED) AS TOTAL_PILARES_GOV_MAPEADOS, CAST(COALESCE(A.AT5, 0) AS SIGNED) AS TOTAL_PONTOS_ATENCAO_5W2H,
CAST(COALESCE(A.ATG, 0) AS SIGNED) AS TOTAL_PONTOS_ATENCAO_GOV, CAST(COALESCE(A.TC, 0) AS SIGNED) AS TOTAL_TITULO_CURTO,
CAST(COALESCE(A.FC, 0) AS SIGNED) AS TOTAL_FINALIDADE_CURTA, A.N IS NULL AS LOTEMAPS_SEM_ATIVIDADES,
CASE WHEN A.N IS NULL THEN 'Não Mapeado'
WHEN A.PIL >= A.N * 6 AND A.GOV >= A.N * 6 AND A.AT5 = 0 AND A.ATG = 0 THEN 'Mapeado'
WHEN A.PIL > 0 OR A.GOV > 0 THEN 'Parcial' ELSE 'Não Mapeado' END AS STATUS_MAPEAMENTO
FROM lotemapeamento L
LEFT JOIN (SELECT L.ID_LOTEMAP, COUNT(*) AS N,
  SUM(P.TITULO_CURTO_PROCESSO = 1) AS TC, SUM(P.FINALIDADE_CURTA_PROCESSO = 1) AS FC,
  SUM()" PILARES_P R"() AS PIL, SUM()" ATENCAO5W2H_P R"() AS AT5, SUM()" GOV_P R"() AS GOV,
  SUM()" ATENCAOGOV_P R"() AS ATG
  FROM lotemapeamento L JOIN loteprocesso P ON P.ID_LOTEMAP = L.ID_LOTEMAP
  WHERE L.ID_DEP = :PARAM GROUP BY L.ID_LOTEMAP) A ON A.ID_LOTEMAP = L.ID_LOTEMAP
WHERE L.ID_DEP = :PARAM ORDER BY L.TITULO_LOTEMAP, L.ID_LOTEMAP)";

const char kLimiteAtividades[] =
    R"(SELECT P.ID_PROCESSO, P.ORDEM, P.TITULO_PROCESSO, P.FINALIDADE_PROCESSO, P.DTACRI_PROCESSO, P.DTAEDI_PROCESSO, P.DTAVAL_PROCESSO,
A.PIL AS TOTAL_PILARES_5W2H_MAPEADOS, 6 AS TOTAL_PILARES_5W2H_PREVISTOS, A.AT5 AS TOTAL_PONTOS_ATENCAO_5W2H,
A.GOV AS TOTAL_PILARES_GOV_MAPEADOS, 6 AS TOTAL_PILARES_GOV_PREVISTOS, A.ATG AS TOTAL_PONTOS_ATENCAO_GOV,
A.TC AS TOTAL_TITULO_CURTO, A.FC AS TOTAL_FINALIDADE_CURTA,
CASE WHEN A.PIL = 6 AND A.GOV = 6 AND A.AT5 = 0 AND A.ATG = 0 AND A.TC = 0 AND A.FC = 0 THEN 'Mapeado'
WHEN A.PIL > 0 OR A.GOV > 0 THEN 'Parcial' ELSE 'Não Mapeado' END AS STATUS_MAPEAMENTO
FROM (SELECT P.ID_PROCESSO, P.ORDEM, P.TITULO_PROCESSO, P.FINALIDADE_PROCESSO, P.DTACRI_PROCESSO, P.DTAEDI_PROCESSO, P.DTAVAL_PROCESSO,
  CAST(COALESCE()" PILARES_P R"(, 0) AS SIGNED) AS PIL, CAST()" ATENCAO5W2H_P R"( AS SIGNED) AS AT5,
  CAST()" GOV_P R"( AS SIGNED) AS GOV, CAST()" ATENCAOGOV_P R"( AS SIGNED) AS ATG,
  CASE WHEN P.TITULO_CURTO_PROCESSO = 1 THEN 1 ELSE 0 END AS TC, CASE WHEN P.FINALIDADE_CURTA_PROCESSO = 1 THEN 1 ELSE 0 END AS FC
  FROM lotemapeamento L JOIN loteprocesso P ON P.ID_LOTEMAP = L.ID_LOTEMAP WHERE L.ID_LOTEMAP = :PARAM) A
JOIN loteprocesso P ON P.ID_PROCESSO = A.ID_PROCESSO
ORDER BY P.ORDEM, P.ID_PROCESSO)";

// The plan the server gives the statement (EXPLAIN, after a SET STATEMENT
// prefix), one line a step: select type, table, access, key, rows, extra.
QStringList plano(Connection &c, const QString &sql, int id)
{
    QString explicado = QStringLiteral("EXPLAIN ") + sql;
    if (sql.startsWith(QLatin1String("SET STATEMENT"))) {
        const qsizetype para = sql.indexOf(QLatin1String(" FOR ")) + 5;
        explicado = sql.left(para) + QStringLiteral("EXPLAIN ") + sql.mid(para);
    }
    QStringList out;
    const std::optional<SqlRows> linhas = c.rows(explicado, {{QStringLiteral("PARAM"), id}});
    if (!linhas) {
        out << QStringLiteral("(no plan: %1)").arg(c.lastError());
        return out;
    }
    for (const SqlRow &l : *linhas) {
        auto campo = [&](const char *nome) {
            const QVariant v = l.value(QString::fromLatin1(nome));
            return v.isNull() ? QStringLiteral("-") : v.toString();
        };
        out << QStringLiteral("%1 %2 %3 %4 key %5 rows %6 %7")
                   .arg(campo("id"), campo("select_type"), campo("table"), campo("type"), campo("key"),
                        campo("rows"), campo("Extra"))
                   .simplified();
    }
    return out;
}

// Every row of a statement as text, after its column names.
std::optional<QStringList> linhasDe(Connection &c, const QString &sql, int id)
{
    const std::optional<SqlRows> lidas = c.rows(sql, {{QStringLiteral("PARAM"), id}});
    if (!lidas) {
        std::fprintf(stderr, "bench_inventario: %s\n", qPrintable(c.lastError()));
        return std::nullopt;
    }
    QStringList out;
    for (const SqlRow &linha : *lidas) {
        if (out.isEmpty())
            out << linha.columns().join(u'|');
        QStringList campos;
        for (const QVariant &v : linha.values())
            campos << (v.isNull() ? QStringLiteral("NULL") : v.toString());
        out << campos.join(u'|');
    }
    return out;
}

struct Medida
{
    double resumo;
    double simples;
    double limite;
    double anterior; // the per-activity statement the list replaced, once
    int linhas;
    int rodadas;
    bool iguais; // the list's figures equal its limit's and the previous statement's
    QStringList planoLista, planoLimite;
};

Medida medir(Connection &c, NivelResumo nivel, int id, const QString &simples, const QString &limite)
{
    // the limit through the same dataset path, calculated fields included
    Dataset lista(&c), bare(&c), limiteDs(&c), anterior(&c);
    ConfigurarResumo(lista, nivel);
    ConfigurarResumo(limiteDs, nivel);
    limiteDs.setSql(limite);
    ConfigurarResumo(anterior, nivel);
    anterior.setSql(ResumoAnterior::referenciaResumo(nivel));
    bare.setSql(simples);
    for (Dataset *ds : {&lista, &bare, &limiteDs, &anterior})
        ds->setParam(QStringLiteral("PARAM"), id);

    const std::optional<QStringList> doResumo = linhasDe(c, lista.sql(), id);
    const std::optional<QStringList> doLimite = linhasDe(c, limiteDs.sql(), id);
    const std::optional<QStringList> doAnterior = linhasDe(c, anterior.sql(), id);
    const bool iguais =
        doResumo && doLimite && doAnterior && *doResumo == *doLimite && *doResumo == *doAnterior;

    int linhas = 0, outras = 0;
    const double aquecimento = abrir(lista, &linhas); // warm up
    const int rodadas = std::clamp(aquecimento > 0 ? int(1000 / aquecimento) : Rounds, Rounds, RoundsMax);
    abrir(bare, &outras);
    abrir(limiteDs, &outras);
    const double previo = abrir(anterior, &outras);
    std::vector<double> r, s, l;
    for (int i = 0; i < rodadas; ++i) {
        r.push_back(abrir(lista, &linhas));
        l.push_back(abrir(limiteDs, &outras));
        s.push_back(abrir(bare, &outras));
    }
    return {mediana(r),
            mediana(s),
            mediana(l),
            previo,
            linhas,
            rodadas,
            iguais,
            plano(c, lista.sql(), id),
            plano(c, limiteDs.sql(), id)};
}

} // namespace

int main(int argc, char **argv)
{
    InicioBench<QCoreApplication> banco(argc, argv, QStringLiteral("bench_inventario"));
    const int escala = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 1;
    Departamentos *= escala;
    if (!banco.abrir())
        return 1;
    Connection &c = banco.organizacao();

    QElapsedTimer carga;
    carga.start();
    const int areas = Departamentos * AreasPorDepartamento;
    const int atividades = areas * AtividadesPorArea;
    const int mapeamentos = atividades * MapeamentosPorAtividade;
    bool ok =
        c.execRaw(QStringLiteral("INSERT INTO controlador (ID_CONTROLADOR, ID_LICENCIADO, NME_CONTROLADOR) "
                                 "VALUES (1, 1, 'CONTROLADOR DO BENCHMARK')"));
    ok = ok && inserirEmLotes(
                   c, QStringLiteral("INSERT INTO departamento (ID_DEP, ID_CONTROLADOR, NOME_DEP) VALUES "),
                   Departamentos, [](int i) {
                       return QStringLiteral("(%1, 1, 'ÁREA FUNCIONAL %2')")
                           .arg(i + 1)
                           .arg(i + 1, 3, 10, QLatin1Char('0'));
                   });
    ok = ok && inserirEmLotes(
                   c,
                   QStringLiteral("INSERT INTO lotemapeamento (ID_LOTEMAP, ID_LICENCIADO, ID_CONTROLADOR, "
                                  "ID_DEP, TITULO_LOTEMAP, ORDEM) VALUES "),
                   areas, [](int i) {
                       return QStringLiteral("(%1, 1, 1, %2, 'ÁREA DE NEGÓCIO %1', %3)")
                           .arg(i + 1)
                           .arg(i / AreasPorDepartamento + 1)
                           .arg(i % AreasPorDepartamento + 1);
                   });
    ok = ok &&
         inserirEmLotes(
             c,
             QStringLiteral("INSERT INTO loteprocesso (ID_PROCESSO, ID_LICENCIADO, ID_LOTEMAP, "
                            "ID_CONTROLADOR, TITULO_PROCESSO, FINALIDADE_PROCESSO, ORDEM) VALUES "),
             atividades, [](int i) {
                 const bool curta = i % 7 == 0;
                 return QStringLiteral("(%1, 1, %2, 1, '%3', '%4', %5)")
                     .arg(i + 1)
                     .arg(i / AtividadesPorArea + 1)
                     .arg(curta ? QStringLiteral("Ativ %1").arg(i)
                                : QStringLiteral("Atividade de tratamento %1").arg(i))
                     .arg(curta ? QStringLiteral("Curta")
                                : QStringLiteral("Finalidade do tratamento dos dados pessoais %1").arg(i))
                     .arg(i % AtividadesPorArea + 1);
             });
    ok = ok && inserirEmLotes(
                   c,
                   QStringLiteral("INSERT INTO mapeamentodados (ID_LICENCIADO, ID_PROCESSO, ID_GRUPO5W2H, "
                                  "CHK_MD, DET_MD) VALUES "),
                   mapeamentos, [](int i) {
                       const int atv = i / MapeamentosPorAtividade + 1;
                       const int pilar = i % 7 + 1;
                       const QString det = i % 13 == 0 ? QStringLiteral("'   '")
                                                       : QStringLiteral("'Detalhe do dado %1'").arg(i);
                       return QStringLiteral("(1, %1, %2, %3, %4)")
                           .arg(atv)
                           .arg(pilar)
                           .arg(i % 17 == 0 ? 1 : 0)
                           .arg(det);
                   });
    ok =
        ok && inserirEmLotes(c, QStringLiteral("INSERT INTO blprocesso (ID_PROCESSO, OK_BLPROCESSO) VALUES "),
                             atividades,
                             [](int i) { return QStringLiteral("(%1, %2)").arg(i + 1).arg(i % 5 ? 1 : 0); });
    ok =
        ok && inserirEmLotes(c, QStringLiteral("INSERT INTO msprocesso (ID_PROCESSO, OK_MSPROCESSO) VALUES "),
                             atividades / 2, [](int i) { return QStringLiteral("(%1, 0)").arg(2 * i + 1); });
    ok = ok &&
         inserirEmLotes(c, QStringLiteral("INSERT INTO terprocesso (ID_PROCESSO, LGPD_TERPROCESSO) VALUES "),
                        atividades / 3, [](int i) { return QStringLiteral("(%1, 1)").arg(3 * i + 1); });
    ok =
        ok &&
        c.execRaw(QStringLiteral("ANALYZE TABLE departamento, lotemapeamento, loteprocesso, mapeamentodados, "
                                 "blprocesso, msprocesso, terprocesso"));
    if (!ok)
        return 1;
    std::printf(
        "data: %d functional areas, %d business areas, %d activities, %d mapping rows (loaded in %.1f s)\n",
        Departamentos, areas, atividades, mapeamentos, carga.elapsed() / 1000.0);

    // The limit of the list that reads the whole controller keeps MariaDB from
    // splitting its parts by activity, as the list does.
    const QString prefixo =
        ServidorResumoDe(c) == ServidorResumo::MariaDB ? QString::fromUtf8(kPrefixoMariaDB) : QString();
    // Two runs, the statistics taken afresh before the second: a figure that
    // depends on the optimiser's sample shows here. The worse median counts.
    Medida funcionais{}, negocio{}, atividadesArea{};
    for (int rodada = 0; rodada < 2; ++rodada) {
        if (rodada > 0 && !c.execRaw(QStringLiteral(
                              "ANALYZE TABLE departamento, lotemapeamento, loteprocesso, mapeamentodados, "
                              "blprocesso, msprocesso, terprocesso")))
            return 1;
        const Medida f = medir(c, NivelResumo::AreaFuncional, 1,
                               QStringLiteral("SELECT * FROM departamento WHERE ID_CONTROLADOR = :PARAM "
                                              "ORDER BY NOME_DEP, ID_DEP"),
                               prefixo + QString::fromUtf8(kLimiteFuncional));
        const Medida n = medir(c, NivelResumo::AreaNegocio, Departamentos / 2,
                               QStringLiteral("SELECT * FROM lotemapeamento WHERE ID_DEP = :PARAM "
                                              "ORDER BY TITULO_LOTEMAP, ID_LOTEMAP"),
                               QString::fromUtf8(kLimiteNegocio));
        const Medida a = medir(c, NivelResumo::Atividade, areas / 2,
                               QStringLiteral("SELECT * FROM loteprocesso WHERE ID_LOTEMAP = :PARAM "
                                              "ORDER BY ORDEM, ID_PROCESSO"),
                               QString::fromUtf8(kLimiteAtividades));
        std::printf("run %d: functional areas %.1f ms (limit %.1f), business areas %.1f ms (limit %.1f), "
                    "activities %.1f ms (limit %.1f)\n",
                    rodada + 1, f.resumo, f.limite, n.resumo, n.limite, a.resumo, a.limite);
        for (auto [pior, nova] :
             {std::pair{&funcionais, &f}, std::pair{&negocio, &n}, std::pair{&atividadesArea, &a}})
            if (rodada == 0 || nova->resumo > pior->resumo || !nova->iguais)
                *pior = *nova;
    }
    std::printf(
        "rounds (medians): %d, %d and %d; rows: %d functional areas, %d business areas, %d activities\n",
        funcionais.rodadas, negocio.rodadas, atividadesArea.rodadas, funcionais.linhas, negocio.linhas,
        atividadesArea.linhas);
    std::printf(
        "previous statement (once): functional areas %.1f ms, business areas %.1f ms, activities %.1f ms\n",
        funcionais.anterior, negocio.anterior, atividadesArea.anterior);
    // the functional-area list reads the whole controller; the others one area
    const QByteArray escopo = QStringLiteral("%1 activities").arg(atividades).toUtf8();
    const struct
    {
        const char *lista;
        const Medida &m;
        Alvo alvo;
    } listas[] = {
        {"functional-area list, ", funcionais, escala == 1 ? Alvo::ate(100) : Alvo::ate(800)},
        {"business-area list, ", negocio, Alvo::ate(100)},
        {"activity list, ", atividadesArea, Alvo::ate(100)},
    };
    for (const auto &l : listas) {
        const QByteArray oque = l.lista + escopo;
        std::printf("%s: figures %s\n", oque.constData(),
                    l.m.iguais ? "equal to the limit's and the previous statement's"
                               : "DIFFER from the limit's or the previous statement's");
        std::printf("  plan of the list:\n");
        for (const QString &linha : l.m.planoLista)
            std::printf("    %s\n", qPrintable(linha));
        std::printf("  plan of its limit:\n");
        for (const QString &linha : l.m.planoLimite)
            std::printf("    %s\n", qPrintable(linha));
        // figures that differ make no comparison: the line says FAILED
        relatar(oque.constData(), l.m.iguais ? l.m.resumo : -1, "ms", l.alvo.eLimite(1.2), l.m.simples,
                l.m.limite);
    }
    return 0;
}
