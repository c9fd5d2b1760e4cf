/*
 * SQL text and a reader for the risk parts of the inventory reports. Each per-activity query takes
 * its key as :PARAM. SqlRiscosArea groups an area's risks, LerRiscosArea runs it into RiscoArea
 * values, and PalavraMediaRisco turns an average into its level word.
 */
#include "ConsultasRiscos.h"

#include "ConsultasInventario.h"
#include "EscopoRelatorio.h"

namespace ConsultasRiscos {

QString SqlEvidencias()
{
    return QStringLiteral("SELECT E.TIT_EVATV, E.LNK_EVATV, E.OBS_EVATV FROM evatividade E "
                          "WHERE E.ID_PROCESSO = :PARAM ORDER BY E.ID_EVATV");
}

QString SqlRiscosAtividade()
{
    // The LEFT JOIN keeps a risk row even without a matching riscoprivacidade entry, with DESC_RP
    // null. Ordering by the id after the description keeps equal descriptions in a stable order.
    return QStringLiteral("SELECT X.ID_RPPROCESSO, R.DESC_RP, X.PROB_RPPROCESSO, X.IMPAC_RPPROCESSO, "
                          "X.RISCO_RPPROCESSO, X.DET_RPPROCESSO FROM rpprocesso X "
                          "LEFT JOIN riscoprivacidade R ON R.ID_RP = X.ID_RP WHERE X.ID_PROCESSO = :PARAM "
                          "ORDER BY R.DESC_RP, X.ID_RPPROCESSO");
}

QString SqlMedidasRisco()
{
    return QStringLiteral("SELECT MS.DESC_MS, M.DET_MEDRPPROCESSO FROM medidasrpprocesso M "
                          "LEFT JOIN medidaseguranca MS ON MS.ID_MS = M.ID_MS WHERE M.ID_RPPROCESSO = :PARAM "
                          "ORDER BY MS.DESC_MS, M.ID_MEDRPPROCESSO");
}

QString SqlRiscosArea()
{
    // The query produces one row per risk in the area. MEDIA averages probability × impact over
    // the risk's rpprocesso rows; for example, rows 2×3 and 4×4 give (6 + 16) / 2 = 11. ATIVIDADES
    // counts those rows. Rows are sorted highest average first.
    return QStringLiteral("SELECT X.ID_RP, R.DESC_RP, AVG(X.PROB_RPPROCESSO * X.IMPAC_RPPROCESSO) AS MEDIA, "
                          "COUNT(*) AS ATIVIDADES FROM rpprocesso X "
                          "JOIN loteprocesso P ON P.ID_PROCESSO = X.ID_PROCESSO "
                          "LEFT JOIN riscoprivacidade R ON R.ID_RP = X.ID_RP WHERE P.ID_LOTEMAP = :AREA "
                          "GROUP BY X.ID_RP, R.DESC_RP ORDER BY MEDIA DESC, R.DESC_RP, X.ID_RP");
}

std::optional<QVector<RiscoArea>> LerRiscosArea(Connection &conexao, int idLotemap, QString *erro)
{
    const auto linhas =
        ConsultasInventario::linhas(conexao, SqlRiscosArea(), {{QStringLiteral("AREA"), idLotemap}}, erro);
    // A failed query gives nullopt. An area with no risks gives an empty vector.
    if (!linhas)
        return std::nullopt;
    QVector<RiscoArea> out;
    for (const QVariantMap &l : *linhas)
        out.append(
            {l.value(QStringLiteral("ID_RP")).toInt(), TextoRelatorio(l.value(QStringLiteral("DESC_RP"))),
             l.value(QStringLiteral("MEDIA")).toDouble(), l.value(QStringLiteral("ATIVIDADES")).toInt()});
    return out;
}

// Each test overrides the ones before it, so the highest threshold passed wins. For example, 4
// gives MUITO BAIXO, 4.5 gives BAIXO (it passes both <5 and >4), 12 gives MODERADO, 12.5 gives
// ALTO, and 21 gives MUITO ALTO. A NaN passes no test and gives an empty string.
QString PalavraMediaRisco(double media)
{
    QString palavra;
    if (media < 5)
        palavra = QStringLiteral("MUITO BAIXO");
    if (media > 4)
        palavra = QStringLiteral("BAIXO");
    if (media > 8)
        palavra = QStringLiteral("MODERADO");
    if (media > 12)
        palavra = QStringLiteral("ALTO");
    if (media > 20)
        palavra = QStringLiteral("MUITO ALTO");
    return palavra;
}

} // namespace ConsultasRiscos
