#include "ResumoInventario.h"

#include "Connection.h"
#include "Dataset.h"

#include <QStringList>

namespace {

const QString kParamResumo = QStringLiteral("PARAM");

// Each level aggregates the activities of the business areas that `escopo` (a
// condition on lotemapeamento L) selects straight to the key it shows (`chave`:
// L.ID_LOTEMAP or P.ID_PROCESSO). An activity's figures are kept by the server
// in its row of resumoprocesso R (see resumoprocesso.sql), so each activity is
// read once, from IX_PROCESSO_RESUMO and R's key, and its mapping and
// governance rows are never read. Until the database has taken the upgrade step
// that counts every activity there, an activity may have no row yet: the
// statement then counts such an activity from its rows, with the same figures.
const QString kJuncaoAtividades =
    QStringLiteral("FROM lotemapeamento L JOIN loteprocesso P ON P.ID_LOTEMAP = L.ID_LOTEMAP "
                   "LEFT JOIN resumoprocesso R ON R.ID_PROCESSO = P.ID_PROCESSO");

// Titles under 10 and purposes under 30 characters (trimmed) are short; a null
// one is not. The server keeps both flags beside the texts, in IX_PROCESSO_RESUMO
// with the business area, so the activities are counted from that index alone.
// (Read through a CASE: the figure keeps the integer type the lists read.)
const QString kTituloCurto = QStringLiteral("CASE WHEN P.TITULO_CURTO_PROCESSO = 1 THEN 1 ELSE 0 END");
const QString kFinalidadeCurta =
    QStringLiteral("CASE WHEN P.FINALIDADE_CURTA_PROCESSO = 1 THEN 1 ELSE 0 END");

// The figure of activity P: `guardado` from its counters in R or, with
// FonteResumo::ContadoresOuLinhas, `contado` from its rows when it has none.
QString figura(FonteResumo fonte, const QString &guardado, const QString &contado)
{
    if (fonte == FonteResumo::Contadores)
        return QStringLiteral("COALESCE(%1, 0)").arg(guardado);
    return QStringLiteral("CASE WHEN R.ID_PROCESSO IS NULL THEN (%1) ELSE %2 END").arg(contado, guardado);
}

// Mapped pillars: a pillar (1, 2, 4, 5, 6, 7) counts once when one of its
// mapping rows has a detail (TEM_DET_MD, the flag the server keeps beside DET_MD:
// 1 when TRIM(DET_MD) is not empty).
QString pilares(FonteResumo fonte)
{
    QStringList guardado;
    for (int pilar : {1, 2, 4, 5, 6, 7})
        guardado << QStringLiteral("LEAST(R.PILAR%1_RESUMO, 1)").arg(pilar);
    return figura(
        fonte, QLatin1Char('(') + guardado.join(QStringLiteral(" + ")) + QLatin1Char(')'),
        QStringLiteral("SELECT COUNT(DISTINCT M.ID_GRUPO5W2H) FROM mapeamentodados M "
                       "WHERE M.ID_PROCESSO = P.ID_PROCESSO AND M.ID_GRUPO5W2H IN (1, 2, 4, 5, 6, 7) "
                       "AND M.TEM_DET_MD = 1"));
}

// Mapping rows marked for attention.
QString atencao5W2H(FonteResumo fonte)
{
    return figura(fonte, QStringLiteral("R.ATENCAO_MD_RESUMO"),
                  QStringLiteral("SELECT COUNT(*) FROM mapeamentodados M WHERE M.ID_PROCESSO = P.ID_PROCESSO "
                                 "AND M.CHK_MD = 1"));
}

// The governance tables: the column of R counting the activity's rows and the
// condition of a row's attention point.
struct Governanca
{
    const char *tabela;
    const char *contador;
    const char *atencao;
};
constexpr Governanca kGovernanca[] = {{"blprocesso", "BL_RESUMO", "OK_BLPROCESSO = 0"},
                                      {"msprocesso", "MS_RESUMO", "OK_MSPROCESSO = 1"},
                                      {"terprocesso", "TER_RESUMO", "LGPD_TERPROCESSO = 0"},
                                      {"comprocesso", "COM_RESUMO", "OK_COMPROCESSO = 1"},
                                      {"acprocesso", "AC_RESUMO", "OK_ACPROCESSO = 1"},
                                      {"gtprocesso", "GT_RESUMO", "OK_GTPROCESSO = 0"}};

// Governance tables holding a row of the activity (several rows count the table
// once).
QString tabelasGovernanca(FonteResumo fonte)
{
    QStringList guardado, contado;
    for (const Governanca &g : kGovernanca) {
        guardado << QStringLiteral("LEAST(R.%1, 1)").arg(QLatin1String(g.contador));
        contado << QStringLiteral("(SELECT COUNT(DISTINCT X.ID_PROCESSO) FROM %1 X WHERE X.ID_PROCESSO = "
                                  "P.ID_PROCESSO)")
                       .arg(QLatin1String(g.tabela));
    }
    return figura(fonte, QLatin1Char('(') + guardado.join(QStringLiteral(" + ")) + QLatin1Char(')'),
                  contado.join(QStringLiteral(" + ")));
}

// Governance rows whose flag marks an attention point.
QString atencaoGovernanca(FonteResumo fonte)
{
    QStringList contado;
    for (const Governanca &g : kGovernanca)
        contado << QStringLiteral("(SELECT COUNT(*) FROM %1 X WHERE X.ID_PROCESSO = P.ID_PROCESSO AND X.%2)")
                       .arg(QLatin1String(g.tabela), QLatin1String(g.atencao));
    return figura(fonte, QStringLiteral("R.ATENCAO_GOV_RESUMO"), contado.join(QStringLiteral(" + ")));
}

// The named subquery ativ, keyed ID: the activities, their short texts, mapped
// pillars and attention marks of the mapping rows, governance tables mapped and
// their attention flags.
QString cteAtividades(FonteResumo fonte, const QString &escopo, const QString &chave)
{
    return QStringLiteral("ativ AS (SELECT ") + chave +
           QStringLiteral(" AS ID, COUNT(*) AS ATIVIDADES, SUM(") + kTituloCurto +
           QStringLiteral(") AS TITULO_CURTO, SUM(") + kFinalidadeCurta +
           QStringLiteral(") AS FINALIDADE_CURTA, SUM(") + pilares(fonte) +
           QStringLiteral(") AS PILARES, SUM(") + atencao5W2H(fonte) + QStringLiteral(") AS ATENCAO, SUM(") +
           tabelasGovernanca(fonte) + QStringLiteral(") AS TABELAS, SUM(") + atencaoGovernanca(fonte) +
           QStringLiteral(") AS ATENCAO_GOV ") + kJuncaoAtividades + QStringLiteral(" WHERE ") + escopo +
           QStringLiteral(" GROUP BY ") + chave + QLatin1Char(')');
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

QString sqlAreasFuncionais(FonteResumo fonte)
{
    // Business areas of the controller; the join with its functional areas keeps
    // those that hang off one.
    const QString escopo = QStringLiteral("L.ID_CONTROLADOR = :PARAM");
    auto soma = [](const char *coluna) {
        return QStringLiteral("CAST(COALESCE(SUM(%1), 0) AS SIGNED)").arg(QLatin1String(coluna));
    };
    return QStringLiteral("WITH ") + cteAtividades(fonte, escopo, QStringLiteral("L.ID_LOTEMAP")) +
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

QString sqlAreasNegocio(FonteResumo fonte)
{
    const QString escopo = QStringLiteral("L.ID_DEP = :PARAM");
    return QStringLiteral("WITH ") + cteAtividades(fonte, escopo, QStringLiteral("L.ID_LOTEMAP")) +
           QStringLiteral(", area AS (SELECT L.ID_LOTEMAP, ") + contador("A.ATIVIDADES") +
           QStringLiteral(" AS TOTAL_ATIVIDADES, ") + contador("A.PILARES") +
           QStringLiteral(" AS TOTAL_PILARES_MAPEADOS, ") + contador("A.TABELAS") +
           QStringLiteral(" AS TOTAL_PILARES_GOV_MAPEADOS, ") + contador("A.ATENCAO") +
           QStringLiteral(" AS TOTAL_PONTOS_ATENCAO_5W2H, ") + contador("A.ATENCAO_GOV") +
           QStringLiteral(" AS TOTAL_PONTOS_ATENCAO_GOV, ") + contador("A.TITULO_CURTO") +
           QStringLiteral(" AS TOTAL_TITULO_CURTO, ") + contador("A.FINALIDADE_CURTA") +
           QStringLiteral(" AS TOTAL_FINALIDADE_CURTA ") + kJuncaoContadores + QStringLiteral(" WHERE ") +
           escopo +
           QStringLiteral(
               ") SELECT L.ID_LOTEMAP, L.TITULO_LOTEMAP, L.ID_DEP, L.OBS_LOTEMAP, L.RESP_LOTEMAP, "
               "L.DTACRI_LOTEMAP, G.TOTAL_ATIVIDADES, G.TOTAL_ATIVIDADES * 6 AS TOTAL_PILARES_PREVISTOS, "
               "G.TOTAL_PILARES_MAPEADOS, G.TOTAL_ATIVIDADES * 6 AS TOTAL_PILARES_GOV_PREVISTOS, "
               "G.TOTAL_PILARES_GOV_MAPEADOS, G.TOTAL_PONTOS_ATENCAO_5W2H, G.TOTAL_PONTOS_ATENCAO_GOV, "
               "G.TOTAL_TITULO_CURTO, G.TOTAL_FINALIDADE_CURTA, "
               "CASE WHEN G.TOTAL_ATIVIDADES = 0 THEN 1 ELSE 0 END AS LOTEMAPS_SEM_ATIVIDADES, ") +
           statusGrupo(QStringLiteral("G")) +
           QStringLiteral(
               " AS STATUS_MAPEAMENTO FROM lotemapeamento L JOIN area G ON G.ID_LOTEMAP = L.ID_LOTEMAP "
               "ORDER BY L.TITULO_LOTEMAP, L.ID_LOTEMAP");
}

QString sqlAtividades(FonteResumo fonte)
{
    auto numero = [](const QString &figura) { return QStringLiteral("CAST(%1 AS SIGNED)").arg(figura); };
    return QStringLiteral(
               "WITH atv AS (SELECT P.ID_PROCESSO, P.ORDEM, P.TITULO_PROCESSO, P.FINALIDADE_PROCESSO, "
               "P.DTACRI_PROCESSO, P.DTAEDI_PROCESSO, P.DTAVAL_PROCESSO, ") +
           numero(pilares(fonte)) + QStringLiteral(" AS PILARES, ") + numero(atencao5W2H(fonte)) +
           QStringLiteral(" AS ATENCAO_5W2H, ") + numero(tabelasGovernanca(fonte)) +
           QStringLiteral(" AS GOV, ") + numero(atencaoGovernanca(fonte)) +
           QStringLiteral(" AS ATENCAO_GOV, ") + kTituloCurto + QStringLiteral(" AS TITULO_CURTO, ") +
           kFinalidadeCurta + QStringLiteral(" AS FINALIDADE_CURTA ") + kJuncaoAtividades +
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

QString SqlResumoInventario(NivelResumo nivel, FonteResumo fonte)
{
    switch (nivel) {
    case NivelResumo::AreaFuncional:
        return sqlAreasFuncionais(fonte);
    case NivelResumo::AreaNegocio:
        return sqlAreasNegocio(fonte);
    case NivelResumo::Atividade:
        return sqlAtividades(fonte);
    }
    return {};
}

FonteResumo FonteResumoDe(Connection &conexao)
{
    const QVariant tomado =
        conexao.scalar(QStringLiteral("SELECT COUNT(*) FROM atualizacaodb WHERE NUM_ATUALIZACAODB = :N"),
                       {{QStringLiteral("N"), kPassoContadoresResumo}});
    return tomado.toInt() == 1 ? FonteResumo::Contadores : FonteResumo::ContadoresOuLinhas;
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
    ds.setSql(
        SqlResumoInventario(nivel, conexao ? FonteResumoDe(*conexao) : FonteResumo::ContadoresOuLinhas));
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
