/*
 * Builds the SQL text and the named parameters of the monitor's action list and counters. Nothing
 * here runs a query. Each builder starts from a shared SELECT prefix ending in a space, then
 * appends its WHERE clause and adds one parameter per placeholder. The late condition comes from
 * CondicaoAtrasada, and its date is bound as PARAM_HOJE wherever it appears.
 */
#include "ConsultasPlano.h"

#include "SqlText.h"
#include "TextosPlanos.h"

namespace PlanoAcao {

namespace {

// The columns of a listed action: its activity's and area's titles first.
const QString kSelectAcoes =
    QStringLiteral("SELECT LP.TITULO_PROCESSO, LM.TITULO_LOTEMAP, PL.* FROM planoacaoinventario PL "
                   "JOIN loteprocesso LP ON LP.ID_PROCESSO = PL.ID_PROCESSO "
                   "JOIN lotemapeamento LM ON LM.ID_LOTEMAP = LP.ID_LOTEMAP ");

// The actions of an area a keyword finds in their title or their activity's.
// The title is kept as bytes: read as text it compares without regard to case.
const QString kCondicaoPalavraChave =
    QStringLiteral("LM.ID_LOTEMAP = :AREA AND (CONVERT(PL.TITULO_PLANOINV USING utf8mb4) LIKE :PALAVRA "
                   "OR LP.TITULO_PROCESSO LIKE :PALAVRA)");

QString selectTotais()
{
    // A comparison yields 1 or 0 in MySQL, so SUM of it counts the matching rows. COALESCE turns
    // the NULL SUM of zero rows into 0: an area with no actions gives TOTPLAN 0 and every other
    // counter 0, not NULL.
    return QStringLiteral("SELECT COUNT(*) AS TOTPLAN, "
                          "COALESCE(SUM(PL.STATUS_PLANOINV = 'A FAZER'), 0) AS TOTAFAZER, "
                          "COALESCE(SUM(PL.STATUS_PLANOINV = 'FAZENDO'), 0) AS TOTFAZENDO, "
                          "COALESCE(SUM(PL.STATUS_PLANOINV = 'CONCLUIDO'), 0) AS TOTCONCLUIDO, "
                          "COALESCE(SUM(") +
           CondicaoAtrasada() +
           QStringLiteral("), 0) AS TOTATRASADO FROM planoacaoinventario PL "
                          "LEFT JOIN loteprocesso LP ON LP.ID_PROCESSO = PL.ID_PROCESSO "
                          "JOIN lotemapeamento LM ON LM.ID_LOTEMAP = LP.ID_LOTEMAP ");
}

} // namespace

// Always filters by controller and area. The status and the responsible person narrow the result
// further when given.
Consulta ConsultaAcoes(int controlador, int area, Filtro filtro, std::optional<int> responsavel,
                       const QDate &hoje)
{
    Consulta c;
    c.sql = kSelectAcoes + QStringLiteral("WHERE LP.ID_CONTROLADOR = :CTL AND LM.ID_LOTEMAP = :AREA");
    c.params = {{QStringLiteral("CTL"), controlador}, {QStringLiteral("AREA"), area}};
    switch (filtro) {
    case Filtro::Todas:
        break;
    case Filtro::Aberto:
    case Filtro::Andamento:
    case Filtro::Concluidas:
        // The three status filters share one :STATUS placeholder, and its value is chosen from the
        // filter.
        c.sql += QStringLiteral(" AND PL.STATUS_PLANOINV = :STATUS");
        c.params.insert(QStringLiteral("STATUS"), filtro == Filtro::Aberto      ? TextosPlanos::A_FAZER
                                                  : filtro == Filtro::Andamento ? TextosPlanos::FAZENDO
                                                                                : TextosPlanos::CONCLUIDO);
        break;
    case Filtro::Atrasadas:
        // Only this filter uses the date, so only this branch binds PARAM_HOJE.
        c.sql += QStringLiteral(" AND ") + CondicaoAtrasada();
        c.params.insert(PARAM_HOJE, hoje);
        break;
    }
    // An empty optional means every person. A given id, even 0, adds the equality filter.
    if (responsavel) {
        c.sql += QStringLiteral(" AND PL.ID_GRUPOAPOIO = :GA");
        c.params.insert(QStringLiteral("GA"), *responsavel);
    }
    // IS NOT NULL is 0 for an empty limit date and 1 otherwise, so 0 sorts first and undated
    // actions lead. The id breaks ties between equal dates.
    c.sql += QStringLiteral(" ORDER BY PL.DTALIM_PLANOINV IS NOT NULL, PL.DTALIM_PLANOINV, PL.ID_PLANOINV");
    return c;
}

Consulta ConsultaPalavraChave(int area, const QString &texto)
{
    // Filters by area only, with no controller. :PALAVRA appears twice in the condition and is
    // bound once.
    return {kSelectAcoes + QStringLiteral("WHERE ") + kCondicaoPalavraChave +
                QStringLiteral(" ORDER BY PL.ID_PLANOINV"),
            {{QStringLiteral("AREA"), area}, {QStringLiteral("PALAVRA"), likeContains(texto)}}};
}

Consulta ConsultaTotais(int controlador, int area, std::optional<int> responsavel, const QDate &hoje)
{
    Consulta c;
    // PARAM_HOJE is always bound here, because selectTotais always contains the late condition.
    c.sql = selectTotais() + QStringLiteral("WHERE LM.ID_CONTROLADOR = :CTL AND LM.ID_LOTEMAP = :AREA");
    c.params = {{QStringLiteral("CTL"), controlador}, {QStringLiteral("AREA"), area}, {PARAM_HOJE, hoje}};
    if (responsavel) {
        c.sql += QStringLiteral(" AND PL.ID_GRUPOAPOIO = :GA");
        c.params.insert(QStringLiteral("GA"), *responsavel);
    }
    return c;
}

Consulta ConsultaTotaisPalavraChave(int area, const QString &texto, const QDate &hoje)
{
    // Same condition and parameters as ConsultaPalavraChave plus the date, with no ORDER BY, since
    // the result is one row of counts.
    return {selectTotais() + QStringLiteral("WHERE ") + kCondicaoPalavraChave,
            {{QStringLiteral("AREA"), area},
             {QStringLiteral("PALAVRA"), likeContains(texto)},
             {PARAM_HOJE, hoje}}};
}

} // namespace PlanoAcao
