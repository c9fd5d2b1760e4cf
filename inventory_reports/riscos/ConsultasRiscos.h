#pragma once
// The rows of the risk, legal-basis and evidence reports of an activity and of
// its business area, and the criticality word of an area risk's average.

#include <QString>
#include <QVector>

#include <optional>

class Connection;

namespace ConsultasRiscos {

// The evidence of an activity (:PARAM = ID_PROCESSO) as entered: TIT_EVATV,
// LNK_EVATV, OBS_EVATV.
QString SqlEvidencias();

// The risks of an activity (:PARAM = ID_PROCESSO) by risk name: ID_RPPROCESSO,
// DESC_RP, PROB_RPPROCESSO, IMPAC_RPPROCESSO, RISCO_RPPROCESSO, DET_RPPROCESSO.
QString SqlRiscosAtividade();

// The mitigation measures of an activity risk (:PARAM = ID_RPPROCESSO) by
// name: DESC_MS, DET_MEDRPPROCESSO.
QString SqlMedidasRisco();

// The catalogue risks among the risks of a business area's activities
// (:AREA = ID_LOTEMAP), one row each: ID_RP, DESC_RP, MEDIA (the average of
// probability × impact) and ATIVIDADES (its rows), highest average first.
QString SqlRiscosArea();

struct RiscoArea
{
    int idRisco = 0;
    QString nome;
    double media = 0;
    int atividades = 0;
};
std::optional<QVector<RiscoArea>> LerRiscosArea(Connection &conexao, int idLotemap, QString *erro);

// The criticality word of an average: below 5 "MUITO BAIXO", above 4 "BAIXO",
// above 8 "MODERADO", above 12 "ALTO", above 20 "MUITO ALTO", each later rule
// overriding the earlier (4 is "MUITO BAIXO", 4.5 "BAIXO").
QString PalavraMediaRisco(double media);

} // namespace ConsultasRiscos
