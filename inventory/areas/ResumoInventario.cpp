#include "ResumoInventario.h"

#include "Connection.h"
#include "Dataset.h"

#include <QStringList>

namespace {

const QString kParamResumo = QStringLiteral("PARAM");

// Each level aggregates the activities of the business areas that `escopo` (a
// condition on lotemapeamento L) selects straight to the key it shows (`chave`:
// L.ID_LOTEMAP or P.ID_PROCESSO): each activity, mapping and governance row is
// read once, by one part, which reaches it through the scope's business areas
// (L by the index of the scope's column, in ID_LOTEMAP order, then P by its
// ID_LOTEMAP index, so grouping by the business area follows the order the
// rows arrive in). No part is computed per activity and then summed again.
const QString kJuncaoAtividades =
    QStringLiteral("FROM lotemapeamento L JOIN loteprocesso P ON P.ID_LOTEMAP = L.ID_LOTEMAP");

// Titles under 10 and purposes under 30 characters (trimmed) are short; a null
// one is not. The server keeps both flags beside the texts, in IX_PROCESSO_RESUMO
// with the business area, so the activities are counted from that index alone.
// (Read through a CASE: the figure keeps the integer type the lists read.)
const QString kTituloCurto = QStringLiteral("CASE WHEN P.TITULO_CURTO_PROCESSO = 1 THEN 1 ELSE 0 END");
const QString kFinalidadeCurta =
    QStringLiteral("CASE WHEN P.FINALIDADE_CURTA_PROCESSO = 1 THEN 1 ELSE 0 END");

// The named subqueries of the counters, keyed ID:
//   ativ: activities and short texts (when `comAtividades`);
//   mapa: mapped pillars and attention marks of the mapping rows. A pillar
//     counts once per activity (the pair activity and pillar counted once), when
//     one of its rows has a detail: through TEM_DET_MD, the flag the server keeps
//     beside DET_MD (1 when TRIM(DET_MD) is not empty), so the rows are read
//     from IX_MD_RESUMO alone and the details themselves are never fetched;
//   gov: governance tables holding a row of the activity and their attention
//     flags, each table grouped on its own (an activity with several rows in a
//     table counts the table once) from its IX_..._RESUMO.
QString ctesContadores(const QString &escopo, const QString &chave, bool comAtividades)
{
    const QString onde = QStringLiteral(" WHERE ") + escopo + QStringLiteral(" GROUP BY ") + chave;
    QString sql;
    if (comAtividades)
        sql += QStringLiteral("ativ AS (SELECT ") + chave +
               QStringLiteral(" AS ID, COUNT(*) AS ATIVIDADES, SUM(") + kTituloCurto +
               QStringLiteral(") AS TITULO_CURTO, SUM(") + kFinalidadeCurta +
               QStringLiteral(") AS FINALIDADE_CURTA ") + kJuncaoAtividades + onde + QStringLiteral("), ");
    sql +=
        QStringLiteral("mapa AS (SELECT ") + chave +
        QStringLiteral(" AS ID, COUNT(DISTINCT M.ID_PROCESSO, CASE WHEN M.ID_GRUPO5W2H IN (1, 2, 4, 5, 6, 7) "
                       "AND M.TEM_DET_MD = 1 THEN M.ID_GRUPO5W2H END) AS PILARES, "
                       "SUM(CASE WHEN M.CHK_MD = 1 THEN 1 ELSE 0 END) AS ATENCAO ") +
        kJuncaoAtividades + QStringLiteral(" JOIN mapeamentodados M ON M.ID_PROCESSO = P.ID_PROCESSO") +
        onde + QStringLiteral("), ");
    struct Governanca
    {
        const char *tabela;
        const char *atencao;
    };
    static constexpr Governanca kTabelas[] = {
        {"blprocesso", "OK_BLPROCESSO = 0"},     {"msprocesso", "OK_MSPROCESSO = 1"},
        {"terprocesso", "LGPD_TERPROCESSO = 0"}, {"comprocesso", "OK_COMPROCESSO = 1"},
        {"acprocesso", "OK_ACPROCESSO = 1"},     {"gtprocesso", "OK_GTPROCESSO = 0"}};
    QStringList tabelas;
    for (const Governanca &g : kTabelas)
        tabelas << QStringLiteral("SELECT ") + chave +
                       QStringLiteral(" AS ID, COUNT(DISTINCT X.ID_PROCESSO) AS TABELAS, "
                                      "SUM(CASE WHEN X.%1 THEN 1 ELSE 0 END) AS ATENCAO ")
                           .arg(QLatin1String(g.atencao)) +
                       kJuncaoAtividades +
                       QStringLiteral(" JOIN %1 X ON X.ID_PROCESSO = P.ID_PROCESSO")
                           .arg(QLatin1String(g.tabela)) +
                       onde;
    sql +=
        QStringLiteral("gov AS (SELECT G.ID, SUM(G.TABELAS) AS TABELAS, SUM(G.ATENCAO) AS ATENCAO FROM (") +
        tabelas.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(") G GROUP BY G.ID)");
    return sql;
}

// A counter of the named subqueries as a number, 0 where the key has no row.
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

// The business areas of the scope joined to their counters (A, MP, GV).
const QString kJuncaoContadores = QStringLiteral(
    "FROM lotemapeamento L LEFT JOIN ativ A ON A.ID = L.ID_LOTEMAP LEFT JOIN mapa MP ON MP.ID = L.ID_LOTEMAP "
    "LEFT JOIN gov GV ON GV.ID = L.ID_LOTEMAP");

QString sqlAreasFuncionais()
{
    // Business areas of the controller; the join with its functional areas keeps
    // those that hang off one.
    const QString escopo = QStringLiteral("L.ID_CONTROLADOR = :PARAM");
    auto soma = [](const char *coluna) {
        return QStringLiteral("CAST(COALESCE(SUM(%1), 0) AS SIGNED)").arg(QLatin1String(coluna));
    };
    return QStringLiteral("WITH ") + ctesContadores(escopo, QStringLiteral("L.ID_LOTEMAP"), true) +
           QStringLiteral(", grupo AS (SELECT L.ID_DEP AS ID, COUNT(*) AS TOTAL_LOTEMAP, ") +
           soma("A.ATIVIDADES") + QStringLiteral(" AS TOTAL_ATIVIDADES, ") + soma("MP.PILARES") +
           QStringLiteral(" AS TOTAL_PILARES_MAPEADOS, ") + soma("GV.TABELAS") +
           QStringLiteral(" AS TOTAL_PILARES_GOV_MAPEADOS, ") + soma("MP.ATENCAO") +
           QStringLiteral(" AS TOTAL_PONTOS_ATENCAO_5W2H, ") + soma("GV.ATENCAO") +
           QStringLiteral(" AS TOTAL_PONTOS_ATENCAO_GOV, ") + soma("A.TITULO_CURTO") +
           QStringLiteral(" AS TOTAL_TITULO_CURTO, ") + soma("A.FINALIDADE_CURTA") +
           QStringLiteral(
               " AS TOTAL_FINALIDADE_CURTA, "
               "CAST(SUM(CASE WHEN A.ID IS NULL THEN 1 ELSE 0 END) AS SIGNED) AS LOTEMAPS_SEM_ATIVIDADES ") +
           kJuncaoContadores + QStringLiteral(" WHERE ") + escopo +
           QStringLiteral(
               " GROUP BY L.ID_DEP) "
               "SELECT D.ID_DEP, D.NOME_DEP, D.RESP_DEP, D.DTACAD_DEP, D.ROPA_DEP, D.POLITICA_DEP, "
               "COALESCE(R.TOTAL_LOTEMAP, 0) AS TOTAL_LOTEMAP, "
               "COALESCE(R.TOTAL_ATIVIDADES, 0) AS TOTAL_ATIVIDADES, "
               "COALESCE(R.TOTAL_ATIVIDADES * 6, 0) AS TOTAL_PILARES_PREVISTOS, "
               "COALESCE(R.TOTAL_PILARES_MAPEADOS, 0) AS TOTAL_PILARES_MAPEADOS, "
               "COALESCE(R.TOTAL_ATIVIDADES * 6, 0) AS TOTAL_PILARES_GOV_PREVISTOS, "
               "COALESCE(R.TOTAL_PILARES_GOV_MAPEADOS, 0) AS TOTAL_PILARES_GOV_MAPEADOS, "
               "COALESCE(R.TOTAL_PONTOS_ATENCAO_5W2H, 0) AS TOTAL_PONTOS_ATENCAO_5W2H, "
               "COALESCE(R.TOTAL_PONTOS_ATENCAO_GOV, 0) AS TOTAL_PONTOS_ATENCAO_GOV, "
               "COALESCE(R.TOTAL_TITULO_CURTO, 0) AS TOTAL_TITULO_CURTO, "
               "COALESCE(R.TOTAL_FINALIDADE_CURTA, 0) AS TOTAL_FINALIDADE_CURTA, "
               "COALESCE(R.LOTEMAPS_SEM_ATIVIDADES, 0) AS LOTEMAPS_SEM_ATIVIDADES, COALESCE(") +
           statusGrupo(QStringLiteral("R")) +
           QStringLiteral(", 'Não Mapeado') AS STATUS_MAPEAMENTO "
                          "FROM departamento D LEFT JOIN grupo R ON R.ID = D.ID_DEP "
                          "WHERE D.ID_CONTROLADOR = :PARAM ORDER BY D.NOME_DEP, D.ID_DEP");
}

QString sqlAreasNegocio()
{
    const QString escopo = QStringLiteral("L.ID_DEP = :PARAM");
    return QStringLiteral("WITH ") + ctesContadores(escopo, QStringLiteral("L.ID_LOTEMAP"), true) +
           QStringLiteral(", area AS (SELECT L.ID_LOTEMAP, ") + contador("A.ATIVIDADES") +
           QStringLiteral(" AS TOTAL_ATIVIDADES, ") + contador("MP.PILARES") +
           QStringLiteral(" AS TOTAL_PILARES_MAPEADOS, ") + contador("GV.TABELAS") +
           QStringLiteral(" AS TOTAL_PILARES_GOV_MAPEADOS, ") + contador("MP.ATENCAO") +
           QStringLiteral(" AS TOTAL_PONTOS_ATENCAO_5W2H, ") + contador("GV.ATENCAO") +
           QStringLiteral(" AS TOTAL_PONTOS_ATENCAO_GOV, ") + contador("A.TITULO_CURTO") +
           QStringLiteral(" AS TOTAL_TITULO_CURTO, ") + contador("A.FINALIDADE_CURTA") +
           QStringLiteral(" AS TOTAL_FINALIDADE_CURTA ") + kJuncaoContadores + QStringLiteral(" WHERE ") +
           escopo +
           QStringLiteral(
               ") SELECT L.ID_LOTEMAP, L.TITULO_LOTEMAP, L.ID_DEP, L.OBS_LOTEMAP, L.RESP_LOTEMAP, "
               "L.DTACRI_LOTEMAP, R.TOTAL_ATIVIDADES, R.TOTAL_ATIVIDADES * 6 AS TOTAL_PILARES_PREVISTOS, "
               "R.TOTAL_PILARES_MAPEADOS, R.TOTAL_ATIVIDADES * 6 AS TOTAL_PILARES_GOV_PREVISTOS, "
               "R.TOTAL_PILARES_GOV_MAPEADOS, R.TOTAL_PONTOS_ATENCAO_5W2H, R.TOTAL_PONTOS_ATENCAO_GOV, "
               "R.TOTAL_TITULO_CURTO, R.TOTAL_FINALIDADE_CURTA, "
               "CASE WHEN R.TOTAL_ATIVIDADES = 0 THEN 1 ELSE 0 END AS LOTEMAPS_SEM_ATIVIDADES, ") +
           statusGrupo(QStringLiteral("R")) +
           QStringLiteral(
               " AS STATUS_MAPEAMENTO FROM lotemapeamento L JOIN area R ON R.ID_LOTEMAP = L.ID_LOTEMAP "
               "ORDER BY L.TITULO_LOTEMAP, L.ID_LOTEMAP");
}

QString sqlAtividades()
{
    const QString escopo = QStringLiteral("L.ID_LOTEMAP = :PARAM");
    return QStringLiteral("WITH ") + ctesContadores(escopo, QStringLiteral("P.ID_PROCESSO"), false) +
           QStringLiteral(
               ", atv AS (SELECT P.ID_PROCESSO, P.ORDEM, P.TITULO_PROCESSO, P.FINALIDADE_PROCESSO, "
               "P.DTACRI_PROCESSO, P.DTAEDI_PROCESSO, P.DTAVAL_PROCESSO, ") +
           contador("MP.PILARES") + QStringLiteral(" AS PILARES, ") + contador("MP.ATENCAO") +
           QStringLiteral(" AS ATENCAO_5W2H, ") + contador("GV.TABELAS") + QStringLiteral(" AS GOV, ") +
           contador("GV.ATENCAO") + QStringLiteral(" AS ATENCAO_GOV, ") + kTituloCurto +
           QStringLiteral(" AS TITULO_CURTO, ") + kFinalidadeCurta + QStringLiteral(" AS FINALIDADE_CURTA ") +
           kJuncaoAtividades +
           QStringLiteral(
               " LEFT JOIN mapa MP ON MP.ID = P.ID_PROCESSO LEFT JOIN gov GV ON GV.ID = P.ID_PROCESSO "
               "WHERE ") +
           escopo +
           QStringLiteral(
               ") SELECT A.ID_PROCESSO, A.ORDEM, A.TITULO_PROCESSO, A.FINALIDADE_PROCESSO, "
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
