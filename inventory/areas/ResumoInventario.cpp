#include "ResumoInventario.h"

#include "Connection.h"
#include "Dataset.h"

#include <QStringList>

namespace {

const QString kParamResumo = QStringLiteral("PARAM");

// Per activity of the business areas that `escopoAreas` (a condition on
// lotemapeamento L) selects: mapped pillars, mapped governance tables,
// attention points and short texts. The activities of the scope (esc) are
// joined to each child table by its ID_PROCESSO index, so only their rows are
// read, each child table once. A mapping row's detail counts through
// TEM_DET_MD, the flag the server keeps beside DET_MD (1 when TRIM(DET_MD) is
// not empty), so the mapping rows are read from IX_MD_RESUMO alone and the
// details themselves are never fetched; the governance tables likewise from
// their IX_..._RESUMO (the activity and its attention flag).
QString cteAtividades(const QString &escopoAreas)
{
    auto governanca = [](int n, const char *tabela, const char *atencao) {
        return QStringLiteral(
                   "SELECT X.ID_PROCESSO, %1 AS TABELA, CASE WHEN X.%3 THEN 1 ELSE 0 END AS ATENCAO "
                   "FROM esc E JOIN %2 X ON X.ID_PROCESSO = E.ID_PROCESSO")
            .arg(n)
            .arg(QLatin1String(tabela), QLatin1String(atencao));
    };
    const QStringList tabelas{governanca(1, "blprocesso", "OK_BLPROCESSO = 0"),
                              governanca(2, "msprocesso", "OK_MSPROCESSO = 1"),
                              governanca(3, "terprocesso", "LGPD_TERPROCESSO = 0"),
                              governanca(4, "comprocesso", "OK_COMPROCESSO = 1"),
                              governanca(5, "acprocesso", "OK_ACPROCESSO = 1"),
                              governanca(6, "gtprocesso", "OK_GTPROCESSO = 0")};
    return QStringLiteral("esc AS (SELECT P.ID_PROCESSO, P.ID_LOTEMAP FROM loteprocesso P "
                          "JOIN lotemapeamento L ON L.ID_LOTEMAP = P.ID_LOTEMAP WHERE ") +
           escopoAreas +
           QStringLiteral(
               "), "
               "md AS (SELECT M.ID_PROCESSO, "
               "COUNT(DISTINCT CASE WHEN M.ID_GRUPO5W2H IN (1, 2, 4, 5, 6, 7) AND M.TEM_DET_MD = 1 "
               "THEN M.ID_GRUPO5W2H END) AS PILARES, "
               "SUM(CASE WHEN M.CHK_MD = 1 THEN 1 ELSE 0 END) AS ATENCAO "
               "FROM esc E JOIN mapeamentodados M ON M.ID_PROCESSO = E.ID_PROCESSO GROUP BY M.ID_PROCESSO), "
               "gov AS (SELECT G.ID_PROCESSO, COUNT(DISTINCT G.TABELA) AS GOV, SUM(G.ATENCAO) AS ATENCAO "
               "FROM (") +
           tabelas.join(QStringLiteral(" UNION ALL ")) +
           QStringLiteral(
               ") G GROUP BY G.ID_PROCESSO), "
               "atv AS (SELECT E.ID_PROCESSO, E.ID_LOTEMAP, "
               "CAST(COALESCE(MD.PILARES, 0) AS SIGNED) AS PILARES, "
               "CAST(COALESCE(MD.ATENCAO, 0) AS SIGNED) AS ATENCAO_5W2H, "
               "CAST(COALESCE(GV.GOV, 0) AS SIGNED) AS GOV, "
               "CAST(COALESCE(GV.ATENCAO, 0) AS SIGNED) AS ATENCAO_GOV, "
               "CASE WHEN CHAR_LENGTH(TRIM(P.TITULO_PROCESSO)) < 10 THEN 1 ELSE 0 END AS TITULO_CURTO, "
               "CASE WHEN CHAR_LENGTH(TRIM(CONVERT(P.FINALIDADE_PROCESSO USING utf8mb4))) < 30 THEN 1 "
               "ELSE 0 END AS FINALIDADE_CURTA "
               "FROM esc E JOIN loteprocesso P ON P.ID_PROCESSO = E.ID_PROCESSO "
               "LEFT JOIN md MD ON MD.ID_PROCESSO = E.ID_PROCESSO "
               "LEFT JOIN gov GV ON GV.ID_PROCESSO = E.ID_PROCESSO)");
}

// Per business area of the scope: the sums of its activities.
QString cteAreas(const QString &escopoAreas)
{
    return QStringLiteral("area AS ("
                          "SELECT L.ID_LOTEMAP, L.ID_DEP, COUNT(A.ID_PROCESSO) AS TOTAL_ATIVIDADES, "
                          "CAST(COALESCE(SUM(A.PILARES), 0) AS SIGNED) AS TOTAL_PILARES_MAPEADOS, "
                          "CAST(COALESCE(SUM(A.GOV), 0) AS SIGNED) AS TOTAL_PILARES_GOV_MAPEADOS, "
                          "CAST(COALESCE(SUM(A.ATENCAO_5W2H), 0) AS SIGNED) AS TOTAL_PONTOS_ATENCAO_5W2H, "
                          "CAST(COALESCE(SUM(A.ATENCAO_GOV), 0) AS SIGNED) AS TOTAL_PONTOS_ATENCAO_GOV, "
                          "CAST(COALESCE(SUM(A.TITULO_CURTO), 0) AS SIGNED) AS TOTAL_TITULO_CURTO, "
                          "CAST(COALESCE(SUM(A.FINALIDADE_CURTA), 0) AS SIGNED) AS TOTAL_FINALIDADE_CURTA "
                          "FROM lotemapeamento L LEFT JOIN atv A ON A.ID_LOTEMAP = L.ID_LOTEMAP WHERE ") +
           escopoAreas + QStringLiteral(" GROUP BY L.ID_LOTEMAP, L.ID_DEP)");
}

// The expected counts and the status of grouped counters (CTE `grupo`, keyed ID).
const QString kCteResumo =
    QStringLiteral("resumo AS ("
                   "SELECT G.*, G.TOTAL_ATIVIDADES * 6 AS TOTAL_PILARES_PREVISTOS, "
                   "G.TOTAL_ATIVIDADES * 6 AS TOTAL_PILARES_GOV_PREVISTOS, "
                   "CASE WHEN G.TOTAL_ATIVIDADES = 0 THEN 'Não Mapeado' "
                   "WHEN G.TOTAL_PILARES_MAPEADOS >= G.TOTAL_ATIVIDADES * 6 "
                   "AND G.TOTAL_PILARES_GOV_MAPEADOS >= G.TOTAL_ATIVIDADES * 6 "
                   "AND G.TOTAL_PONTOS_ATENCAO_5W2H = 0 AND G.TOTAL_PONTOS_ATENCAO_GOV = 0 THEN 'Mapeado' "
                   "WHEN G.TOTAL_PILARES_MAPEADOS > 0 OR G.TOTAL_PILARES_GOV_MAPEADOS > 0 THEN 'Parcial' "
                   "ELSE 'Não Mapeado' END AS STATUS_MAPEAMENTO "
                   "FROM grupo G)");

// The counters of `resumo` R as output columns, 0 where R has no row.
const QString kColunasContadores =
    QStringLiteral("COALESCE(R.TOTAL_ATIVIDADES, 0) AS TOTAL_ATIVIDADES, "
                   "COALESCE(R.TOTAL_PILARES_PREVISTOS, 0) AS TOTAL_PILARES_PREVISTOS, "
                   "COALESCE(R.TOTAL_PILARES_MAPEADOS, 0) AS TOTAL_PILARES_MAPEADOS, "
                   "COALESCE(R.TOTAL_PILARES_GOV_PREVISTOS, 0) AS TOTAL_PILARES_GOV_PREVISTOS, "
                   "COALESCE(R.TOTAL_PILARES_GOV_MAPEADOS, 0) AS TOTAL_PILARES_GOV_MAPEADOS, "
                   "COALESCE(R.TOTAL_PONTOS_ATENCAO_5W2H, 0) AS TOTAL_PONTOS_ATENCAO_5W2H, "
                   "COALESCE(R.TOTAL_PONTOS_ATENCAO_GOV, 0) AS TOTAL_PONTOS_ATENCAO_GOV, "
                   "COALESCE(R.TOTAL_TITULO_CURTO, 0) AS TOTAL_TITULO_CURTO, "
                   "COALESCE(R.TOTAL_FINALIDADE_CURTA, 0) AS TOTAL_FINALIDADE_CURTA, "
                   "COALESCE(R.LOTEMAPS_SEM_ATIVIDADES, 0) AS LOTEMAPS_SEM_ATIVIDADES, "
                   "COALESCE(R.STATUS_MAPEAMENTO, 'Não Mapeado') AS STATUS_MAPEAMENTO");

QString sqlAreasFuncionais()
{
    // Business areas of the controller; the join with its functional areas keeps
    // those that hang off one.
    const QString escopo = QStringLiteral("L.ID_CONTROLADOR = :PARAM");
    return QStringLiteral("WITH ") + cteAtividades(escopo) + QStringLiteral(", ") + cteAreas(escopo) +
           QStringLiteral(", grupo AS ("
                          "SELECT AR.ID_DEP AS ID, COUNT(*) AS TOTAL_LOTEMAP, "
                          "CAST(SUM(AR.TOTAL_ATIVIDADES) AS SIGNED) AS TOTAL_ATIVIDADES, "
                          "CAST(SUM(AR.TOTAL_PILARES_MAPEADOS) AS SIGNED) AS TOTAL_PILARES_MAPEADOS, "
                          "CAST(SUM(AR.TOTAL_PILARES_GOV_MAPEADOS) AS SIGNED) AS TOTAL_PILARES_GOV_MAPEADOS, "
                          "CAST(SUM(AR.TOTAL_PONTOS_ATENCAO_5W2H) AS SIGNED) AS TOTAL_PONTOS_ATENCAO_5W2H, "
                          "CAST(SUM(AR.TOTAL_PONTOS_ATENCAO_GOV) AS SIGNED) AS TOTAL_PONTOS_ATENCAO_GOV, "
                          "CAST(SUM(AR.TOTAL_TITULO_CURTO) AS SIGNED) AS TOTAL_TITULO_CURTO, "
                          "CAST(SUM(AR.TOTAL_FINALIDADE_CURTA) AS SIGNED) AS TOTAL_FINALIDADE_CURTA, "
                          "CAST(SUM(CASE WHEN AR.TOTAL_ATIVIDADES = 0 THEN 1 ELSE 0 END) AS SIGNED) "
                          "AS LOTEMAPS_SEM_ATIVIDADES "
                          "FROM area AR GROUP BY AR.ID_DEP), ") +
           kCteResumo +
           QStringLiteral(
               " SELECT D.ID_DEP, D.NOME_DEP, D.RESP_DEP, D.DTACAD_DEP, D.ROPA_DEP, D.POLITICA_DEP, "
               "COALESCE(R.TOTAL_LOTEMAP, 0) AS TOTAL_LOTEMAP, ") +
           kColunasContadores +
           QStringLiteral(" FROM departamento D LEFT JOIN resumo R ON R.ID = D.ID_DEP "
                          "WHERE D.ID_CONTROLADOR = :PARAM ORDER BY D.NOME_DEP, D.ID_DEP");
}

QString sqlAreasNegocio()
{
    const QString escopo = QStringLiteral("L.ID_DEP = :PARAM");
    return QStringLiteral("WITH ") + cteAtividades(escopo) + QStringLiteral(", ") + cteAreas(escopo) +
           QStringLiteral(", grupo AS ("
                          "SELECT AR.ID_LOTEMAP AS ID, AR.TOTAL_ATIVIDADES, AR.TOTAL_PILARES_MAPEADOS, "
                          "AR.TOTAL_PILARES_GOV_MAPEADOS, AR.TOTAL_PONTOS_ATENCAO_5W2H, "
                          "AR.TOTAL_PONTOS_ATENCAO_GOV, AR.TOTAL_TITULO_CURTO, AR.TOTAL_FINALIDADE_CURTA, "
                          "CASE WHEN AR.TOTAL_ATIVIDADES = 0 THEN 1 ELSE 0 END AS LOTEMAPS_SEM_ATIVIDADES "
                          "FROM area AR), ") +
           kCteResumo +
           QStringLiteral(" SELECT L.ID_LOTEMAP, L.TITULO_LOTEMAP, L.ID_DEP, L.OBS_LOTEMAP, L.RESP_LOTEMAP, "
                          "L.DTACRI_LOTEMAP, ") +
           kColunasContadores +
           QStringLiteral(" FROM lotemapeamento L JOIN resumo R ON R.ID = L.ID_LOTEMAP "
                          "ORDER BY L.TITULO_LOTEMAP, L.ID_LOTEMAP");
}

QString sqlAtividades()
{
    return QStringLiteral("WITH ") + cteAtividades(QStringLiteral("L.ID_LOTEMAP = :PARAM")) +
           QStringLiteral(
               " SELECT P.ID_PROCESSO, P.ORDEM, P.TITULO_PROCESSO, P.FINALIDADE_PROCESSO, P.DTACRI_PROCESSO, "
               "P.DTAEDI_PROCESSO, P.DTAVAL_PROCESSO, "
               "A.PILARES AS TOTAL_PILARES_5W2H_MAPEADOS, 6 AS TOTAL_PILARES_5W2H_PREVISTOS, "
               "A.ATENCAO_5W2H AS TOTAL_PONTOS_ATENCAO_5W2H, A.GOV AS TOTAL_PILARES_GOV_MAPEADOS, "
               "6 AS TOTAL_PILARES_GOV_PREVISTOS, A.ATENCAO_GOV AS TOTAL_PONTOS_ATENCAO_GOV, "
               "A.TITULO_CURTO AS TOTAL_TITULO_CURTO, A.FINALIDADE_CURTA AS TOTAL_FINALIDADE_CURTA, "
               "CASE WHEN A.PILARES = 6 AND A.GOV = 6 AND A.ATENCAO_5W2H = 0 AND A.ATENCAO_GOV = 0 "
               "AND A.TITULO_CURTO = 0 AND A.FINALIDADE_CURTA = 0 THEN 'Mapeado' "
               "WHEN A.PILARES > 0 OR A.GOV > 0 THEN 'Parcial' ELSE 'Não Mapeado' END AS STATUS_MAPEAMENTO "
               "FROM atv A JOIN loteprocesso P ON P.ID_PROCESSO = A.ID_PROCESSO "
               "ORDER BY P.ORDEM, P.ID_PROCESSO");
}

qint64 inteiro(const Dataset &ds, const QString &campo)
{
    return ds.value(campo).toLongLong();
}

} // namespace

QString SqlResumoInventario(NivelResumo nivel)
{
    switch (nivel) {
    case NivelResumo::AreaFuncional:
        return sqlAreasFuncionais();
    case NivelResumo::AreaNegocio:
        return sqlAreasNegocio();
    case NivelResumo::Atividade:
        return sqlAtividades();
    }
    return {};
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
    ds.setSql(SqlResumoInventario(nivel));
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
