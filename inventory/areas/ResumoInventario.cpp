#include "ResumoInventario.h"

#include "Connection.h"
#include "Dataset.h"

#include <QStringList>

namespace {

const QString kParamResumo = QStringLiteral("PARAM");

// Each level aggregates the activities of the business areas that `escopo` (a
// condition on lotemapeamento L) selects straight to the key it shows (`chave`:
// L.ID_LOTEMAP or P.ID_PROCESSO), counting each activity from its rows: the
// activities and their short-text flags from IX_PROCESSO_RESUMO (L by the index
// of the scope's column, then P by its ID_LOTEMAP index), the mapping rows from
// IX_MD_RESUMO and the governance rows from their IX_..._RESUMO, never the rows
// themselves.
const QString kJuncaoAtividades =
    QStringLiteral("FROM lotemapeamento L JOIN loteprocesso P ON P.ID_LOTEMAP = L.ID_LOTEMAP");

// Titles under 10 and purposes under 30 characters (trimmed) are short; a null
// one is not. The server keeps both flags beside the texts, in IX_PROCESSO_RESUMO
// with the business area, so the activities are counted from that index alone.
// (Read through a CASE: the figure keeps the integer type the lists read.)
const QString kTituloCurto = QStringLiteral("CASE WHEN P.TITULO_CURTO_PROCESSO = 1 THEN 1 ELSE 0 END");
const QString kFinalidadeCurta =
    QStringLiteral("CASE WHEN P.FINALIDADE_CURTA_PROCESSO = 1 THEN 1 ELSE 0 END");

// The mapped pillars of an activity's mapping rows M as a set of bits: a pillar
// (1, 2, 4, 5, 6, 7) is mapped when one of its rows has a detail (TEM_DET_MD,
// the flag the server keeps beside DET_MD: 1 when TRIM(DET_MD) is not empty), so
// several rows of a pillar count it once; BIT_COUNT gives how many. (The test
// shifted by the pillar: 1 sets its bit, 0 none, and a null, a row without a
// pillar, is left out of BIT_OR; a CASE per row cost a tenth of the pass.)
const QString kPilaresMapeados =
    QStringLiteral("BIT_COUNT(BIT_OR((M.TEM_DET_MD = 1 AND M.ID_GRUPO5W2H IN (1, 2, 4, 5, 6, 7)) << "
                   "M.ID_GRUPO5W2H))");
// Mapping rows marked for attention.
const QString kAtencaoMapeamento = QStringLiteral("SUM(CASE WHEN M.CHK_MD = 1 THEN 1 ELSE 0 END)");

// The governance tables: a table is mapped when it holds a row of the activity
// (several rows count it once); each row whose flag marks an attention point
// counts.
struct Governanca
{
    const char *tabela;
    const char *atencao;
};
constexpr Governanca kGovernanca[] = {
    {"blprocesso", "OK_BLPROCESSO = 0"},     {"msprocesso", "OK_MSPROCESSO = 1"},
    {"terprocesso", "LGPD_TERPROCESSO = 0"}, {"comprocesso", "OK_COMPROCESSO = 1"},
    {"acprocesso", "OK_ACPROCESSO = 1"},     {"gtprocesso", "OK_GTPROCESSO = 0"}};

// What keeps the server from reading the mapping rows per activity in the
// functional-area statement. MariaDB would split the named subqueries grouped by
// activity into one lookup per activity of the controller (LATERAL DERIVED),
// several times slower than one ordered pass over each index; MySQL never does.
QString prefixo(ServidorResumo servidor)
{
    return servidor == ServidorResumo::MariaDB
               ? QStringLiteral("SET STATEMENT optimizer_switch = 'split_materialized=off' FOR ")
               : QString();
}

// The named subqueries of the whole controller's counters, by activity, keyed
// ID: mapa (pillars and attention marks, one ordered pass over IX_MD_RESUMO) and
// gov (governance tables mapped and their attention flags: the six tables' rows
// read from their IX_..._RESUMO as one list, each row tagged with its table,
// grouped once). Each is read once for the whole database and joined to the
// scope's activities by its key: two lookups per activity, where a named
// subquery per table took seven and most of the statement's time.
QString ctesPorAtividade()
{
    // (the rows that pass a test counted, not their tests summed: a count adds
    // whole numbers, a sum decimals, about a tenth of the statement over the
    // million rows; the lists' type comes once the figures are added up)
    QString sql = QStringLiteral("mapa AS (SELECT M.ID_PROCESSO AS ID, ") + kPilaresMapeados +
                  QStringLiteral(" AS PILARES, COUNT(CASE WHEN M.CHK_MD = 1 THEN 1 END) AS ATENCAO FROM "
                                 "mapeamentodados M GROUP BY M.ID_PROCESSO), gov AS (SELECT U.ID, "
                                 "COUNT(DISTINCT U.T) AS TABELAS, COUNT(CASE WHEN U.A = 1 THEN 1 END) AS "
                                 "ATENCAO FROM (");
    QStringList linhas;
    int n = 0;
    for (const Governanca &g : kGovernanca)
        linhas << QStringLiteral("SELECT X.ID_PROCESSO AS ID, %1 AS T, X.%2 AS A FROM %3 X")
                      .arg(++n)
                      .arg(QLatin1String(g.atencao), QLatin1String(g.tabela));
    return sql + linhas.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(") U GROUP BY U.ID)");
}

// An activity P's figures, for a scope of the whole controller (`porAtividade`:
// from the named subqueries of ctesPorAtividade, joined as MP and GV) or
// of a few business areas (its own rows, looked up by its key).
struct Figuras
{
    QString pilares, atencao5W2H, tabelas, atencaoGov, juncao;
    QString tituloCurto = kTituloCurto, finalidadeCurta = kFinalidadeCurta;
};

Figuras figuras(bool porAtividade)
{
    Figuras f;
    if (porAtividade) {
        f.tituloCurto = QStringLiteral("P.TITULO_CURTO_PROCESSO = 1");
        f.finalidadeCurta = QStringLiteral("P.FINALIDADE_CURTA_PROCESSO = 1");
        f.pilares = QStringLiteral("COALESCE(MP.PILARES, 0)");
        f.atencao5W2H = QStringLiteral("COALESCE(MP.ATENCAO, 0)");
        f.tabelas = QStringLiteral("COALESCE(GV.TABELAS, 0)");
        f.atencaoGov = QStringLiteral("COALESCE(GV.ATENCAO, 0)");
        f.juncao = QStringLiteral(" LEFT JOIN mapa MP ON MP.ID = P.ID_PROCESSO"
                                  " LEFT JOIN gov GV ON GV.ID = P.ID_PROCESSO");
        return f;
    }
    // (each pillar counted once, as a whole number of the lists' type)
    const QString linhas = QStringLiteral(" FROM mapeamentodados M WHERE M.ID_PROCESSO = P.ID_PROCESSO)");
    f.pilares =
        QStringLiteral("(SELECT COUNT(DISTINCT CASE WHEN M.TEM_DET_MD = 1 AND M.ID_GRUPO5W2H IN (1, 2, 4, "
                       "5, 6, 7) THEN M.ID_GRUPO5W2H END)") +
        linhas;
    f.atencao5W2H =
        QStringLiteral("COALESCE((SELECT ") + kAtencaoMapeamento + linhas + QStringLiteral(", 0)");
    QStringList tabelas, atencao;
    for (const Governanca &g : kGovernanca) {
        tabelas << QStringLiteral("(SELECT COUNT(DISTINCT X.ID_PROCESSO) FROM %1 X WHERE X.ID_PROCESSO = "
                                  "P.ID_PROCESSO)")
                       .arg(QLatin1String(g.tabela));
        atencao << QStringLiteral("(SELECT COUNT(*) FROM %1 X WHERE X.ID_PROCESSO = P.ID_PROCESSO AND X.%2)")
                       .arg(QLatin1String(g.tabela), QLatin1String(g.atencao));
    }
    f.tabelas = QLatin1Char('(') + tabelas.join(QStringLiteral(" + ")) + QLatin1Char(')');
    f.atencaoGov = QLatin1Char('(') + atencao.join(QStringLiteral(" + ")) + QLatin1Char(')');
    return f;
}

// The named subquery ativ, keyed ID: the activities, their short texts, mapped
// pillars and attention marks of the mapping rows, governance tables mapped and
// their attention flags.
QString cteAtividades(bool porAtividade, const QString &escopo, const QString &chave)
{
    const Figuras f = figuras(porAtividade);
    return QStringLiteral("ativ AS (SELECT ") + chave +
           QStringLiteral(" AS ID, COUNT(*) AS ATIVIDADES, SUM(") + f.tituloCurto +
           QStringLiteral(") AS TITULO_CURTO, SUM(") + f.finalidadeCurta +
           QStringLiteral(") AS FINALIDADE_CURTA, SUM(") + f.pilares + QStringLiteral(") AS PILARES, SUM(") +
           f.atencao5W2H + QStringLiteral(") AS ATENCAO, SUM(") + f.tabelas +
           QStringLiteral(") AS TABELAS, SUM(") + f.atencaoGov + QStringLiteral(") AS ATENCAO_GOV ") +
           kJuncaoAtividades + f.juncao + QStringLiteral(" WHERE ") + escopo + QStringLiteral(" GROUP BY ") +
           chave + QLatin1Char(')');
}

// A counter of ativ as a number, 0 where the key has no row.
QString contador(const char *coluna)
{
    return QStringLiteral("CAST(COALESCE(%1, 0) AS SIGNED)").arg(QLatin1String(coluna));
}

// The status of grouped counters: "Não Mapeado" without activities, "Mapeado"
// when every expected pillar and table is mapped and there is no attention
// point, "Parcial" when something is mapped.
QString statusGrupo(const QString &r)
{
    return QStringLiteral(
               "CASE WHEN %1.TOTAL_ATIVIDADES = 0 THEN 'Não Mapeado' "
               "WHEN %1.TOTAL_PILARES_MAPEADOS >= %1.TOTAL_ATIVIDADES * 6 "
               "AND %1.TOTAL_PILARES_GOV_MAPEADOS >= %1.TOTAL_ATIVIDADES * 6 "
               "AND %1.TOTAL_PONTOS_ATENCAO_5W2H = 0 AND %1.TOTAL_PONTOS_ATENCAO_GOV = 0 THEN 'Mapeado' "
               "WHEN %1.TOTAL_PILARES_MAPEADOS > 0 OR %1.TOTAL_PILARES_GOV_MAPEADOS > 0 THEN 'Parcial' "
               "ELSE 'Não Mapeado' END")
        .arg(r);
}

// The business areas of the scope joined to their counters (A).
const QString kJuncaoContadores =
    QStringLiteral("FROM lotemapeamento L LEFT JOIN ativ A ON A.ID = L.ID_LOTEMAP");

QString sqlAreasFuncionais(ServidorResumo servidor, FormaResumo forma)
{
    const bool passagem = forma == FormaResumo::Passagem;
    // Business areas of the controller; the join with its functional areas keeps
    // those that hang off one.
    const QString escopo = QStringLiteral("L.ID_CONTROLADOR = :PARAM");
    auto soma = [](const char *coluna) {
        return QStringLiteral("CAST(COALESCE(SUM(%1), 0) AS SIGNED)").arg(QLatin1String(coluna));
    };
    return (passagem ? prefixo(servidor) + QStringLiteral("WITH ") + ctesPorAtividade() + QStringLiteral(", ")
                     : QStringLiteral("WITH ")) +
           cteAtividades(passagem, escopo, QStringLiteral("L.ID_LOTEMAP")) +
           QStringLiteral(", grupo AS (SELECT L.ID_DEP AS ID, COUNT(*) AS TOTAL_LOTEMAP, ") +
           soma("A.ATIVIDADES") + QStringLiteral(" AS TOTAL_ATIVIDADES, ") + soma("A.PILARES") +
           QStringLiteral(" AS TOTAL_PILARES_MAPEADOS, ") + soma("A.TABELAS") +
           QStringLiteral(" AS TOTAL_PILARES_GOV_MAPEADOS, ") + soma("A.ATENCAO") +
           QStringLiteral(" AS TOTAL_PONTOS_ATENCAO_5W2H, ") + soma("A.ATENCAO_GOV") +
           QStringLiteral(" AS TOTAL_PONTOS_ATENCAO_GOV, ") + soma("A.TITULO_CURTO") +
           QStringLiteral(" AS TOTAL_TITULO_CURTO, ") + soma("A.FINALIDADE_CURTA") +
           QStringLiteral(
               " AS TOTAL_FINALIDADE_CURTA, "
               "CAST(SUM(CASE WHEN A.ID IS NULL THEN 1 ELSE 0 END) AS SIGNED) AS LOTEMAPS_SEM_ATIVIDADES ") +
           kJuncaoContadores + QStringLiteral(" WHERE ") + escopo +
           QStringLiteral(
               " GROUP BY L.ID_DEP) "
               "SELECT D.ID_DEP, D.NOME_DEP, D.RESP_DEP, D.DTACAD_DEP, D.ROPA_DEP, D.POLITICA_DEP, "
               "COALESCE(G.TOTAL_LOTEMAP, 0) AS TOTAL_LOTEMAP, "
               "COALESCE(G.TOTAL_ATIVIDADES, 0) AS TOTAL_ATIVIDADES, "
               "COALESCE(G.TOTAL_ATIVIDADES * 6, 0) AS TOTAL_PILARES_PREVISTOS, "
               "COALESCE(G.TOTAL_PILARES_MAPEADOS, 0) AS TOTAL_PILARES_MAPEADOS, "
               "COALESCE(G.TOTAL_ATIVIDADES * 6, 0) AS TOTAL_PILARES_GOV_PREVISTOS, "
               "COALESCE(G.TOTAL_PILARES_GOV_MAPEADOS, 0) AS TOTAL_PILARES_GOV_MAPEADOS, "
               "COALESCE(G.TOTAL_PONTOS_ATENCAO_5W2H, 0) AS TOTAL_PONTOS_ATENCAO_5W2H, "
               "COALESCE(G.TOTAL_PONTOS_ATENCAO_GOV, 0) AS TOTAL_PONTOS_ATENCAO_GOV, "
               "COALESCE(G.TOTAL_TITULO_CURTO, 0) AS TOTAL_TITULO_CURTO, "
               "COALESCE(G.TOTAL_FINALIDADE_CURTA, 0) AS TOTAL_FINALIDADE_CURTA, "
               "COALESCE(G.LOTEMAPS_SEM_ATIVIDADES, 0) AS LOTEMAPS_SEM_ATIVIDADES, COALESCE(") +
           statusGrupo(QStringLiteral("G")) +
           QStringLiteral(", 'Não Mapeado') AS STATUS_MAPEAMENTO "
                          "FROM departamento D LEFT JOIN grupo G ON G.ID = D.ID_DEP "
                          "WHERE D.ID_CONTROLADOR = :PARAM ORDER BY D.NOME_DEP, D.ID_DEP");
}

QString sqlAreasNegocio()
{
    const QString escopo = QStringLiteral("L.ID_DEP = :PARAM");
    return QStringLiteral("WITH ") + cteAtividades(false, escopo, QStringLiteral("L.ID_LOTEMAP")) +
           QStringLiteral(", area AS (SELECT L.ID_LOTEMAP, L.TITULO_LOTEMAP, L.ID_DEP, L.OBS_LOTEMAP, "
                          "L.RESP_LOTEMAP, L.DTACRI_LOTEMAP, ") +
           contador("A.ATIVIDADES") + QStringLiteral(" AS TOTAL_ATIVIDADES, ") + contador("A.PILARES") +
           QStringLiteral(" AS TOTAL_PILARES_MAPEADOS, ") + contador("A.TABELAS") +
           QStringLiteral(" AS TOTAL_PILARES_GOV_MAPEADOS, ") + contador("A.ATENCAO") +
           QStringLiteral(" AS TOTAL_PONTOS_ATENCAO_5W2H, ") + contador("A.ATENCAO_GOV") +
           QStringLiteral(" AS TOTAL_PONTOS_ATENCAO_GOV, ") + contador("A.TITULO_CURTO") +
           QStringLiteral(" AS TOTAL_TITULO_CURTO, ") + contador("A.FINALIDADE_CURTA") +
           QStringLiteral(" AS TOTAL_FINALIDADE_CURTA ") + kJuncaoContadores + QStringLiteral(" WHERE ") +
           escopo +
           QStringLiteral(
               ") SELECT G.ID_LOTEMAP, G.TITULO_LOTEMAP, G.ID_DEP, G.OBS_LOTEMAP, G.RESP_LOTEMAP, "
               "G.DTACRI_LOTEMAP, G.TOTAL_ATIVIDADES, G.TOTAL_ATIVIDADES * 6 AS TOTAL_PILARES_PREVISTOS, "
               "G.TOTAL_PILARES_MAPEADOS, G.TOTAL_ATIVIDADES * 6 AS TOTAL_PILARES_GOV_PREVISTOS, "
               "G.TOTAL_PILARES_GOV_MAPEADOS, G.TOTAL_PONTOS_ATENCAO_5W2H, G.TOTAL_PONTOS_ATENCAO_GOV, "
               "G.TOTAL_TITULO_CURTO, G.TOTAL_FINALIDADE_CURTA, "
               "CASE WHEN G.TOTAL_ATIVIDADES = 0 THEN 1 ELSE 0 END AS LOTEMAPS_SEM_ATIVIDADES, ") +
           statusGrupo(QStringLiteral("G")) +
           QStringLiteral(" AS STATUS_MAPEAMENTO FROM area G ORDER BY G.TITULO_LOTEMAP, G.ID_LOTEMAP");
}

QString sqlAtividades()
{
    const Figuras f = figuras(false);
    auto numero = [](const QString &figura) { return QStringLiteral("CAST(%1 AS SIGNED)").arg(figura); };
    return QStringLiteral(
               "WITH atv AS (SELECT P.ID_PROCESSO, P.ORDEM, P.TITULO_PROCESSO, P.FINALIDADE_PROCESSO, "
               "P.DTACRI_PROCESSO, P.DTAEDI_PROCESSO, P.DTAVAL_PROCESSO, ") +
           numero(f.pilares) + QStringLiteral(" AS PILARES, ") + numero(f.atencao5W2H) +
           QStringLiteral(" AS ATENCAO_5W2H, ") + numero(f.tabelas) + QStringLiteral(" AS GOV, ") +
           numero(f.atencaoGov) + QStringLiteral(" AS ATENCAO_GOV, ") + kTituloCurto +
           QStringLiteral(" AS TITULO_CURTO, ") + kFinalidadeCurta + QStringLiteral(" AS FINALIDADE_CURTA ") +
           kJuncaoAtividades +
           QStringLiteral(
               " WHERE L.ID_LOTEMAP = :PARAM) "
               "SELECT A.ID_PROCESSO, A.ORDEM, A.TITULO_PROCESSO, A.FINALIDADE_PROCESSO, "
               "A.DTACRI_PROCESSO, "
               "A.DTAEDI_PROCESSO, A.DTAVAL_PROCESSO, "
               "A.PILARES AS TOTAL_PILARES_5W2H_MAPEADOS, 6 AS TOTAL_PILARES_5W2H_PREVISTOS, "
               "A.ATENCAO_5W2H AS TOTAL_PONTOS_ATENCAO_5W2H, A.GOV AS TOTAL_PILARES_GOV_MAPEADOS, "
               "6 AS TOTAL_PILARES_GOV_PREVISTOS, A.ATENCAO_GOV AS TOTAL_PONTOS_ATENCAO_GOV, "
               "A.TITULO_CURTO AS TOTAL_TITULO_CURTO, A.FINALIDADE_CURTA AS TOTAL_FINALIDADE_CURTA, "
               "CASE WHEN A.PILARES = 6 AND A.GOV = 6 AND A.ATENCAO_5W2H = 0 AND A.ATENCAO_GOV = 0 "
               "AND A.TITULO_CURTO = 0 AND A.FINALIDADE_CURTA = 0 THEN 'Mapeado' "
               "WHEN A.PILARES > 0 OR A.GOV > 0 THEN 'Parcial' ELSE 'Não Mapeado' END AS STATUS_MAPEAMENTO "
               "FROM atv A ORDER BY A.ORDEM, A.ID_PROCESSO");
}

qint64 inteiro(const Dataset &ds, const QString &campo)
{
    return ds.value(campo).toLongLong();
}

} // namespace

QString SqlResumoInventario(NivelResumo nivel, ServidorResumo servidor, FormaResumo forma)
{
    switch (nivel) {
    case NivelResumo::AreaFuncional:
        return sqlAreasFuncionais(servidor, forma);
    case NivelResumo::AreaNegocio:
        return sqlAreasNegocio();
    case NivelResumo::Atividade:
        return sqlAtividades();
    }
    return {};
}

ServidorResumo ServidorResumoDe(const Connection &conexao)
{
    return conexao.isMariaDB() ? ServidorResumo::MariaDB : ServidorResumo::Outro;
}

FormaResumo FormaResumoDe(Connection &conexao, int idControlador)
{
    // The pass reads every activity's rows once, in order; looking up one
    // activity's rows by its key costs about as much as the pass spends on two
    // activities (measured with ten mapping rows and a governance row or two per
    // activity). So the lookups win when the other controllers hold more
    // activities than this one. Both counts read index entries alone: the
    // controller's own, then the others' up to that number.
    // (numbers of our own, written into the text: each count is one round trip
    // without a prepared statement, and LIMIT takes no expression)
    const QVariant proprias = conexao.scalar(
        QStringLiteral("SELECT COUNT(*) FROM loteprocesso WHERE ID_CONTROLADOR = %1").arg(idControlador));
    if (!proprias.isValid())
        return FormaResumo::Passagem;
    const qint64 limite = proprias.toLongLong() + 1;
    const QVariant outras =
        conexao.scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM loteprocesso WHERE "
                                      "ID_CONTROLADOR <> %1 OR ID_CONTROLADOR IS NULL LIMIT %2) X")
                           .arg(idControlador)
                           .arg(limite));
    return outras.isValid() && outras.toLongLong() >= limite ? FormaResumo::Consulta : FormaResumo::Passagem;
}

QString FormatarPercentual(double valor)
{
    return QString::number(valor, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')) + QLatin1Char('%');
}

IndicadoresMapeamento CalcularIndicadores(const ContadoresMapeamento &c)
{
    IndicadoresMapeamento r;
    const qint64 pendentes =
        c.atencao5W2H + c.tituloCurto + c.finalidadeCurta + c.areasSemAtividades + c.atencaoGovernanca;
    r.descCurtas = c.tituloCurto + c.finalidadeCurta;
    r.totPendencias = c.pilaresPrevistos + c.governancaPrevista + pendentes;
    r.pendRestantes =
        (c.pilaresPrevistos + c.governancaPrevista - c.pilaresMapeados - c.governancaMapeada) + pendentes;
    const qint64 mapeados = c.pilaresMapeados + c.governancaMapeada;
    if (mapeados == 0 || r.totPendencias == 0) {
        r.percMap = QStringLiteral("-");
    } else {
        r.percMapGrafico = double(mapeados) / double(r.totPendencias) * 100.0;
        r.percMap = FormatarPercentual(*r.percMapGrafico);
    }
    return r;
}

ContadoresMapeamento ContadoresDe(const Dataset &ds, NivelResumo nivel)
{
    ContadoresMapeamento c;
    const bool atividade = nivel == NivelResumo::Atividade;
    c.pilaresPrevistos = inteiro(ds, atividade ? QStringLiteral("TOTAL_PILARES_5W2H_PREVISTOS")
                                               : QStringLiteral("TOTAL_PILARES_PREVISTOS"));
    c.pilaresMapeados = inteiro(ds, atividade ? QStringLiteral("TOTAL_PILARES_5W2H_MAPEADOS")
                                              : QStringLiteral("TOTAL_PILARES_MAPEADOS"));
    c.governancaPrevista = inteiro(ds, QStringLiteral("TOTAL_PILARES_GOV_PREVISTOS"));
    c.governancaMapeada = inteiro(ds, QStringLiteral("TOTAL_PILARES_GOV_MAPEADOS"));
    c.atencao5W2H = inteiro(ds, QStringLiteral("TOTAL_PONTOS_ATENCAO_5W2H"));
    c.atencaoGovernanca = inteiro(ds, QStringLiteral("TOTAL_PONTOS_ATENCAO_GOV"));
    c.tituloCurto = inteiro(ds, QStringLiteral("TOTAL_TITULO_CURTO"));
    c.finalidadeCurta = inteiro(ds, QStringLiteral("TOTAL_FINALIDADE_CURTA"));
    if (!atividade)
        c.areasSemAtividades = inteiro(ds, QStringLiteral("LOTEMAPS_SEM_ATIVIDADES"));
    return c;
}

void ConfigurarResumo(Dataset &ds, NivelResumo nivel)
{
    Connection *conexao = ds.connection();
    ds.setSql(SqlResumoInventario(nivel, conexao ? ServidorResumoDe(*conexao) : ServidorResumo::MariaDB));
    auto indicadores = [nivel](const Dataset &d) { return CalcularIndicadores(ContadoresDe(d, nivel)); };
    const QMetaType inteiro(QMetaType::LongLong);
    ds.addCalculatedField(QStringLiteral("DESC_CURTAS"), inteiro,
                          [indicadores](const Dataset &d) { return QVariant(indicadores(d).descCurtas); });
    ds.addCalculatedField(QStringLiteral("TOTPENDENCIAS"), inteiro,
                          [indicadores](const Dataset &d) { return QVariant(indicadores(d).totPendencias); });
    ds.addCalculatedField(QStringLiteral("PERCMAP"), QMetaType(QMetaType::QString),
                          [indicadores](const Dataset &d) { return QVariant(indicadores(d).percMap); });
    if (nivel == NivelResumo::AreaFuncional)
        ds.addCalculatedField(QStringLiteral("PERCMAPGRAFICO"), QMetaType(QMetaType::Double),
                              [indicadores](const Dataset &d) {
                                  const std::optional<double> p = indicadores(d).percMapGrafico;
                                  return p ? QVariant(*p) : QVariant(QMetaType(QMetaType::Double));
                              });
    ds.addCalculatedField(QStringLiteral("PEND_RETANTES"), inteiro,
                          [indicadores](const Dataset &d) { return QVariant(indicadores(d).pendRestantes); });
}

bool AbrirResumo(Dataset &ds, NivelResumo nivel, int id)
{
    if (ds.sql().isEmpty())
        ConfigurarResumo(ds, nivel);
    ds.close();
    Connection *conexao = ds.connection();
    if (nivel == NivelResumo::AreaFuncional && conexao) {
        // the form for this controller's share, when the dataset holds one of the level's statements
        const ServidorResumo servidor = ServidorResumoDe(*conexao);
        const FormaResumo forma = FormaResumoDe(*conexao, id);
        const QString sql = SqlResumoInventario(nivel, servidor, forma);
        const QString outra = SqlResumoInventario(
            nivel, servidor, forma == FormaResumo::Passagem ? FormaResumo::Consulta : FormaResumo::Passagem);
        if (ds.sql() == outra)
            ds.setSql(sql);
    }
    ds.setParam(kParamResumo, id);
    return ds.open();
}

QVector<LinhaResumo> LerResumo(Connection &conexao, NivelResumo nivel, int id, QString *erro)
{
    QVector<LinhaResumo> linhas;
    Dataset ds(&conexao);
    ConfigurarResumo(ds, nivel);
    if (!AbrirResumo(ds, nivel, id)) {
        if (erro)
            *erro = ds.lastError();
        return linhas;
    }
    QString campoId, campoNome;
    switch (nivel) {
    case NivelResumo::AreaFuncional:
        campoId = QStringLiteral("ID_DEP");
        campoNome = QStringLiteral("NOME_DEP");
        break;
    case NivelResumo::AreaNegocio:
        campoId = QStringLiteral("ID_LOTEMAP");
        campoNome = QStringLiteral("TITULO_LOTEMAP");
        break;
    case NivelResumo::Atividade:
        campoId = QStringLiteral("ID_PROCESSO");
        campoNome = QStringLiteral("TITULO_PROCESSO");
        break;
    }
    for (ds.first(); !ds.eof(); ds.next()) {
        LinhaResumo l;
        l.id = ds.value(campoId).toInt();
        l.nome = ds.value(campoNome).toString();
        if (nivel == NivelResumo::AreaFuncional)
            l.totalAreas = ds.value(QStringLiteral("TOTAL_LOTEMAP")).toLongLong();
        l.totalAtividades =
            nivel == NivelResumo::Atividade ? 1 : ds.value(QStringLiteral("TOTAL_ATIVIDADES")).toLongLong();
        l.status = ds.value(QStringLiteral("STATUS_MAPEAMENTO")).toString();
        l.contadores = ContadoresDe(ds, nivel);
        l.indicadores = CalcularIndicadores(l.contadores);
        linhas << l;
    }
    if (erro)
        erro->clear();
    return linhas;
}
