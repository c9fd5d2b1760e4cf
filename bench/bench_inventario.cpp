// Opening the inventory's lists in one organisation database shared by several
// clients: a large controller of 50 functional areas, 500 business areas,
// 10,000 activities and 100,000 mapping rows (plus a governance row or two per
// activity), and twenty small controllers of 200 activities to 200 x scale.
// For the large controller and for a 200-activity one, times the
// functional-area list, the business-area list of one functional area and the
// activity list of one business area, opened as the screens open them (the
// functional-area list choosing its form for the controller's share first;
// every row fetched, calculated fields included), with ONLY_FULL_GROUP_BY on,
// against two others, interleaved:
// - a bare query of the rows the list shows (the departments, business areas or
//   activities alone), which does not do the list's work;
// - its limit: the fastest query found that returns the same figures over the
//   same rows, written by hand (every column, checked equal to the list's, and
//   the list's checked equal to the per-activity statement it replaced, which
//   reads the mapping and governance rows themselves), with no index of its own;
//   the functional-area list has two (one pass over the database, and lookups
//   by activity) and the faster counts.
// Each list's form, plan and its limit's (EXPLAIN) are printed beside the
// figure. The lists are measured twice, the statistics taken afresh between
// the runs, and the worse median is the figure.
//
//   bench_inventario [scale]
//
// scale (default 1) multiplies the large controller's functional areas, so 10
// gives 100,000 activities beside 22,000 of the small ones, and 1,220,000
// mapping rows (takes minutes to load; not for CI).

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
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

// Opens the dataset (by abre when given) and reads every row and value; milliseconds.
double abrir(Dataset &ds, int *linhas, const std::function<bool()> &abre = {})
{
    QElapsedTimer t;
    t.start();
    if (!(abre ? abre() : ds.open())) {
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
// - the functional-area list (the whole controller), by one pass: the mapped pillars of each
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
// - the functional-area list by lookups, and the business-area and activity
//   lists (a few hundred activities at most): each activity's figures by
//   lookups of its key in each index.
const char kPrefixoMariaDB[] = "SET STATEMENT optimizer_switch = 'split_materialized=off' FOR ";

// One activity P's figures by lookups of its key.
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

// The functional-area limits' end: the business areas' figures (ar) summed per
// functional area, and the list's columns.
#define FUNCIONAL_FIM                                                                                        \
    "fa AS (SELECT L.ID_DEP, COUNT(*) AS LOTEMAPS, CAST(SUM(A.N IS NULL) AS SIGNED) AS VAZIAS,\n"            \
    "  CAST(COALESCE(SUM(A.N), 0) AS SIGNED) AS ATIV, CAST(COALESCE(SUM(A.TC), 0) AS SIGNED) AS TC,\n"       \
    "  CAST(COALESCE(SUM(A.FC), 0) AS SIGNED) AS FC, CAST(COALESCE(SUM(A.PIL), 0) AS SIGNED) AS PIL,\n"      \
    "  CAST(COALESCE(SUM(A.AT5), 0) AS SIGNED) AS AT5, CAST(COALESCE(SUM(A.GOV), 0) AS SIGNED) AS GOV,\n"    \
    "  CAST(COALESCE(SUM(A.ATG), 0) AS SIGNED) AS ATG\n"                                                     \
    "  FROM lotemapeamento L LEFT JOIN ar A ON A.ID_LOTEMAP = L.ID_LOTEMAP\n"                                \
    "  WHERE L.ID_CONTROLADOR = :PARAM GROUP BY L.ID_DEP)\n"                                                 \
    "SELECT D.ID_DEP, D.NOME_DEP, D.RESP_DEP, D.DTACAD_DEP, D.ROPA_DEP, D.POLITICA_DEP,\n"                   \
    "COALESCE(F.LOTEMAPS, 0) AS TOTAL_LOTEMAP, COALESCE(F.ATIV, 0) AS TOTAL_ATIVIDADES,\n"                   \
    "COALESCE(F.ATIV, 0) * 6 AS TOTAL_PILARES_PREVISTOS, COALESCE(F.PIL, 0) AS TOTAL_PILARES_MAPEADOS,\n"    \
    "COALESCE(F.ATIV, 0) * 6 AS TOTAL_PILARES_GOV_PREVISTOS, COALESCE(F.GOV, 0) AS "                         \
    "TOTAL_PILARES_GOV_MAPEADOS,\n"                                                                          \
    "COALESCE(F.AT5, 0) AS TOTAL_PONTOS_ATENCAO_5W2H, COALESCE(F.ATG, 0) AS TOTAL_PONTOS_ATENCAO_GOV,\n"     \
    "COALESCE(F.TC, 0) AS TOTAL_TITULO_CURTO, COALESCE(F.FC, 0) AS TOTAL_FINALIDADE_CURTA,\n"                \
    "COALESCE(F.VAZIAS, 0) AS LOTEMAPS_SEM_ATIVIDADES,\n"                                                    \
    "CASE WHEN COALESCE(F.ATIV, 0) = 0 THEN 'Não Mapeado'\n"                                                \
    "WHEN F.PIL >= F.ATIV * 6 AND F.GOV >= F.ATIV * 6 AND F.AT5 = 0 AND F.ATG = 0 THEN 'Mapeado'\n"          \
    "WHEN F.PIL > 0 OR F.GOV > 0 THEN 'Parcial' ELSE 'Não Mapeado' END AS STATUS_MAPEAMENTO\n"              \
    "FROM departamento D LEFT JOIN fa F ON F.ID_DEP = D.ID_DEP\n"                                            \
    "WHERE D.ID_CONTROLADOR = :PARAM ORDER BY D.NOME_DEP, D.ID_DEP"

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
)" FUNCIONAL_FIM;

// The same figures by lookups of each activity's key: the fastest for a
// controller with a small share of the database's activities.
const char kLimiteFuncionalConsulta[] =
    R"(WITH ar AS (SELECT L.ID_LOTEMAP, COUNT(*) AS N,
  SUM(P.TITULO_CURTO_PROCESSO = 1) AS TC, SUM(P.FINALIDADE_CURTA_PROCESSO = 1) AS FC,
  SUM()" PILARES_P R"() AS PIL, SUM()" ATENCAO5W2H_P R"() AS AT5, SUM()" GOV_P R"() AS GOV,
  SUM()" ATENCAOGOV_P R"() AS ATG
  FROM lotemapeamento L JOIN loteprocesso P ON P.ID_LOTEMAP = L.ID_LOTEMAP
  WHERE L.ID_CONTROLADOR = :PARAM GROUP BY L.ID_LOTEMAP),
)" FUNCIONAL_FIM;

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
    double limite;   // the fastest of its limits
    double anterior; // the per-activity statement the list replaced, once
    int linhas;
    int rodadas;
    bool iguais;   // the list's figures equal every limit's and the previous statement's
    QString forma; // the form the list took (functional areas)
    QStringList planoLista, planoLimite;
};

// Times a list opened as the screens open it (AbrirResumo: the functional-area
// list chooses its form first, and that choice is timed with it) against a bare
// query of its rows and its limits (the fastest counts), interleaved.
Medida medir(Connection &c, NivelResumo nivel, int id, const QString &simples, const QStringList &limites)
{
    // the limits through the same dataset path, calculated fields included
    Dataset lista(&c), bare(&c), anterior(&c);
    std::vector<std::unique_ptr<Dataset>> limitesDs;
    ConfigurarResumo(lista, nivel);
    for (const QString &l : limites) {
        limitesDs.push_back(std::make_unique<Dataset>(&c));
        ConfigurarResumo(*limitesDs.back(), nivel);
        limitesDs.back()->setSql(l);
        limitesDs.back()->setParam(QStringLiteral("PARAM"), id);
    }
    ConfigurarResumo(anterior, nivel);
    anterior.setSql(ResumoAnterior::referenciaResumo(nivel));
    bare.setSql(simples);
    for (Dataset *ds : {&bare, &anterior})
        ds->setParam(QStringLiteral("PARAM"), id);
    const auto abreLista = [&] { return AbrirResumo(lista, nivel, id); };

    int linhas = 0, outras = 0;
    const double aquecimento = abrir(lista, &linhas, abreLista); // warm up; the form chosen
    const QString sqlLista = lista.sql();
    const std::optional<QStringList> doResumo = linhasDe(c, sqlLista, id);
    const std::optional<QStringList> doAnterior = linhasDe(c, anterior.sql(), id);
    bool iguais = doResumo && doAnterior && *doResumo == *doAnterior;
    for (const auto &l : limitesDs) {
        const std::optional<QStringList> doLimite = linhasDe(c, l->sql(), id);
        iguais = iguais && doLimite && *doResumo == *doLimite;
    }

    // each for about a second, at least Rounds times: a slow limit is not run
    // as often as a fast list
    auto rodadasDe = [](double ms) {
        return std::clamp(ms > 0 ? int(1000 / ms) : Rounds, Rounds, RoundsMax);
    };
    const int rodadas = rodadasDe(aquecimento);
    abrir(bare, &outras);
    std::vector<int> rodadasLimite;
    for (const auto &l : limitesDs)
        rodadasLimite.push_back(std::min(rodadas, rodadasDe(abrir(*l, &outras))));
    const double previo = abrir(anterior, &outras);
    std::vector<double> r, s;
    std::vector<std::vector<double>> l(limitesDs.size());
    for (int i = 0; i < rodadas; ++i) {
        r.push_back(abrir(lista, &linhas, abreLista));
        for (size_t k = 0; k < limitesDs.size(); ++k)
            if (i < rodadasLimite[k])
                l[k].push_back(abrir(*limitesDs[k], &outras));
        s.push_back(abrir(bare, &outras));
    }
    size_t melhor = 0;
    for (size_t k = 1; k < l.size(); ++k)
        if (mediana(l[k]) < mediana(l[melhor]))
            melhor = k;
    QString forma;
    if (nivel == NivelResumo::AreaFuncional)
        forma = sqlLista == SqlResumoInventario(nivel, ServidorResumoDe(c), FormaResumo::Consulta)
                    ? QStringLiteral("lookups by activity (Consulta)")
                    : QStringLiteral("one pass over every activity (Passagem)");
    return {mediana(r),
            mediana(s),
            mediana(l[melhor]),
            previo,
            linhas,
            rodadas,
            iguais,
            forma,
            plano(c, sqlLista, id),
            plano(c, limitesDs[melhor]->sql(), id)};
}

} // namespace

int main(int argc, char **argv)
{
    const int escala = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 1;
    InicioBench<QCoreApplication> banco(argc, argv,
                                        escala == 1 ? QStringLiteral("bench_inventario")
                                                    : QStringLiteral("bench_inventario_x%1").arg(escala));
    Departamentos *= escala;
    if (!banco.abrir())
        return 1;
    Connection &c = banco.organizacao();

    // Beside the large controller (1), twenty small ones (2 to 21) of 200 to
    // 200 x scale activities, a functional area of 200 each: the first holds 200.
    constexpr int Pequenos = 20;
    constexpr int AtividadesPorDepartamento = AreasPorDepartamento * AtividadesPorArea;
    std::vector<int> donoDepartamento(Departamentos, 1);
    int atividadesPequenos = 0;
    for (int k = 0; k < Pequenos; ++k) {
        const int deps = 1 + (k * (escala - 1) + (Pequenos - 1) / 2) / (Pequenos - 1);
        donoDepartamento.insert(donoDepartamento.end(), deps, 2 + k);
        atividadesPequenos += deps * AtividadesPorDepartamento;
    }
    const int depsTotal = int(donoDepartamento.size());
    const int depPequeno = Departamentos + 1; // the 200-activity controller's one functional area
    auto dono = [&](int dep0) { return donoDepartamento[size_t(dep0)]; };

    QElapsedTimer carga;
    carga.start();
    const int areas = Departamentos * AreasPorDepartamento;
    const int atividades = areas * AtividadesPorArea;
    const int areasTotal = depsTotal * AreasPorDepartamento;
    const int atividadesTotal = areasTotal * AtividadesPorArea;
    const int mapeamentos = atividadesTotal * MapeamentosPorAtividade;
    QStringList controladores;
    for (int k = 1; k <= Pequenos + 1; ++k)
        controladores << QStringLiteral("(%1, 1, 'CONTROLADOR %1 DO BENCHMARK')").arg(k);
    bool ok = c.execRaw(QStringLiteral("INSERT INTO controlador (ID_CONTROLADOR, ID_LICENCIADO, "
                                       "NME_CONTROLADOR) VALUES ") +
                        controladores.join(u','));
    ok = ok && inserirEmLotes(
                   c, QStringLiteral("INSERT INTO departamento (ID_DEP, ID_CONTROLADOR, NOME_DEP) VALUES "),
                   depsTotal, [&](int i) {
                       return QStringLiteral("(%1, %2, 'ÁREA FUNCIONAL %3')")
                           .arg(i + 1)
                           .arg(dono(i))
                           .arg(i + 1, 3, 10, QLatin1Char('0'));
                   });
    ok = ok && inserirEmLotes(
                   c,
                   QStringLiteral("INSERT INTO lotemapeamento (ID_LOTEMAP, ID_LICENCIADO, ID_CONTROLADOR, "
                                  "ID_DEP, TITULO_LOTEMAP, ORDEM) VALUES "),
                   areasTotal, [&](int i) {
                       return QStringLiteral("(%1, 1, %2, %3, 'ÁREA DE NEGÓCIO %1', %4)")
                           .arg(i + 1)
                           .arg(dono(i / AreasPorDepartamento))
                           .arg(i / AreasPorDepartamento + 1)
                           .arg(i % AreasPorDepartamento + 1);
                   });
    ok = ok &&
         inserirEmLotes(
             c,
             QStringLiteral("INSERT INTO loteprocesso (ID_PROCESSO, ID_LICENCIADO, ID_LOTEMAP, "
                            "ID_CONTROLADOR, TITULO_PROCESSO, FINALIDADE_PROCESSO, ORDEM) VALUES "),
             atividadesTotal, [&](int i) {
                 const bool curta = i % 7 == 0;
                 return QStringLiteral("(%1, 1, %2, %3, '%4', '%5', %6)")
                     .arg(i + 1)
                     .arg(i / AtividadesPorArea + 1)
                     .arg(dono(i / AtividadesPorDepartamento))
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
                             atividadesTotal,
                             [](int i) { return QStringLiteral("(%1, %2)").arg(i + 1).arg(i % 5 ? 1 : 0); });
    ok = ok &&
         inserirEmLotes(c, QStringLiteral("INSERT INTO msprocesso (ID_PROCESSO, OK_MSPROCESSO) VALUES "),
                        atividadesTotal / 2, [](int i) { return QStringLiteral("(%1, 0)").arg(2 * i + 1); });
    ok = ok &&
         inserirEmLotes(c, QStringLiteral("INSERT INTO terprocesso (ID_PROCESSO, LGPD_TERPROCESSO) VALUES "),
                        atividadesTotal / 3, [](int i) { return QStringLiteral("(%1, 1)").arg(3 * i + 1); });
    ok =
        ok &&
        c.execRaw(QStringLiteral("ANALYZE TABLE departamento, lotemapeamento, loteprocesso, mapeamentodados, "
                                 "blprocesso, msprocesso, terprocesso"));
    if (!ok)
        return 1;
    std::printf("data: %d functional areas, %d business areas, %d activities of controller 1; %d controllers "
                "of %d to %d activities (%d in all) beside it; %d mapping rows (loaded in %.1f s)\n",
                Departamentos, areas, atividades, Pequenos, AtividadesPorDepartamento,
                AtividadesPorDepartamento *
                    int(std::count(donoDepartamento.begin(), donoDepartamento.end(), 1 + Pequenos)),
                atividadesPequenos, mapeamentos, carga.elapsed() / 1000.0);
    if (BancoBench::manter()) {
        const ConnectionParams p = c.params();
        std::printf(
            "bench: database %s on %s port %d (socket %s), user %s; controller 1 holds %d activities, "
            "controller 2 holds 200 (functional area %d)\n",
            qPrintable(p.database), qPrintable(p.host), p.port,
            qPrintable(qEnvironmentVariable("PRIVANTO_TEST_DB_SOCKET")), qPrintable(p.user), atividades,
            depPequeno);
    }

    // The limit of the pass over the whole database keeps MariaDB from
    // splitting its parts by activity, as the list does.
    const QString prefixo =
        ServidorResumoDe(c) == ServidorResumo::MariaDB ? QString::fromUtf8(kPrefixoMariaDB) : QString();
    const QStringList limitesFuncional{prefixo + QString::fromUtf8(kLimiteFuncional),
                                       QString::fromUtf8(kLimiteFuncionalConsulta)};
    // The lists of each client: the large one and the 200-activity one (its
    // functional area, and a business area in it).
    struct Cliente
    {
        int controlador, departamento, area;
        QByteArray escopo;
        Medida funcionais{}, negocio{}, atividades{};
    };
    Cliente clientes[] = {
        {1, Departamentos / 2, areas / 2, QStringLiteral("%1 activities").arg(atividades).toUtf8()},
        {2, depPequeno, Departamentos * AreasPorDepartamento + AreasPorDepartamento / 2,
         QStringLiteral("%1 activities beside %2").arg(AtividadesPorDepartamento).arg(atividades).toUtf8()},
    };
    // Two runs, the statistics taken afresh before the second: a figure that
    // depends on the optimiser's sample shows here. The worse median counts.
    for (int rodada = 0; rodada < 2; ++rodada) {
        if (rodada > 0 && !c.execRaw(QStringLiteral(
                              "ANALYZE TABLE departamento, lotemapeamento, loteprocesso, mapeamentodados, "
                              "blprocesso, msprocesso, terprocesso")))
            return 1;
        for (Cliente &cl : clientes) {
            const Medida f = medir(c, NivelResumo::AreaFuncional, cl.controlador,
                                   QStringLiteral("SELECT * FROM departamento WHERE ID_CONTROLADOR = :PARAM "
                                                  "ORDER BY NOME_DEP, ID_DEP"),
                                   limitesFuncional);
            const Medida n = medir(c, NivelResumo::AreaNegocio, cl.departamento,
                                   QStringLiteral("SELECT * FROM lotemapeamento WHERE ID_DEP = :PARAM "
                                                  "ORDER BY TITULO_LOTEMAP, ID_LOTEMAP"),
                                   {QString::fromUtf8(kLimiteNegocio)});
            const Medida a = medir(c, NivelResumo::Atividade, cl.area,
                                   QStringLiteral("SELECT * FROM loteprocesso WHERE ID_LOTEMAP = :PARAM "
                                                  "ORDER BY ORDEM, ID_PROCESSO"),
                                   {QString::fromUtf8(kLimiteAtividades)});
            std::printf("run %d, %s: functional areas %.1f ms (limit %.1f), business areas %.1f ms (limit "
                        "%.1f), activities %.1f ms (limit %.1f)\n",
                        rodada + 1, cl.escopo.constData(), f.resumo, f.limite, n.resumo, n.limite, a.resumo,
                        a.limite);
            for (auto [pior, nova] :
                 {std::pair{&cl.funcionais, &f}, std::pair{&cl.negocio, &n}, std::pair{&cl.atividades, &a}})
                if (rodada == 0 || nova->resumo > pior->resumo || !nova->iguais)
                    *pior = *nova;
        }
    }
    for (const Cliente &cl : clientes) {
        std::printf("%s: rounds (medians) %d, %d and %d; rows: %d functional areas, %d business areas, %d "
                    "activities\n",
                    cl.escopo.constData(), cl.funcionais.rodadas, cl.negocio.rodadas, cl.atividades.rodadas,
                    cl.funcionais.linhas, cl.negocio.linhas, cl.atividades.linhas);
        std::printf("%s: previous statement (once): functional areas %.1f ms, business areas %.1f ms, "
                    "activities %.1f ms\n",
                    cl.escopo.constData(), cl.funcionais.anterior, cl.negocio.anterior,
                    cl.atividades.anterior);
        // the functional-area list reads the whole controller; the others one area
        const struct
        {
            const char *lista;
            const Medida &m;
            Alvo alvo;
        } listas[] = {
            {"functional-area list, ", cl.funcionais,
             cl.controlador == 1 && escala > 1 ? Alvo::ate(800) : Alvo::ate(100)},
            {"business-area list, ", cl.negocio, Alvo::ate(100)},
            {"activity list, ", cl.atividades, Alvo::ate(100)},
        };
        for (const auto &l : listas) {
            const QByteArray oque = l.lista + cl.escopo;
            std::printf("%s: figures %s\n", oque.constData(),
                        l.m.iguais ? "equal to every limit's and the previous statement's"
                                   : "DIFFER from a limit's or the previous statement's");
            if (!l.m.forma.isEmpty())
                std::printf("  form of the list: %s\n", qPrintable(l.m.forma));
            std::printf("  plan of the list:\n");
            for (const QString &linha : l.m.planoLista)
                std::printf("    %s\n", qPrintable(linha));
            std::printf("  plan of its limit (the fastest):\n");
            for (const QString &linha : l.m.planoLimite)
                std::printf("    %s\n", qPrintable(linha));
            // figures that differ make no comparison: the line says FAILED
            relatar(oque.constData(), l.m.iguais ? l.m.resumo : -1, "ms", l.alvo.eLimite(1.2), l.m.simples,
                    l.m.limite);
        }
    }
    return 0;
}
