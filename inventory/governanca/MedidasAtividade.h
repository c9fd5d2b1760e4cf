#pragma once
// The security measures of an activity as data: measures of the catalogue
// added to the activity by the measure picker, each with the catalogue's text
// and no attention point.

#include <QList>
#include <QString>
#include <QVariant>

#include "PlanoGovernanca.h"

class Connection;
class InsercaoIncerta;

// Adds the catalogue measures, in the order given, to the activity: the
// ownership columns, the measure, its catalogue DET_MS as the opinion and
// OK_MSPROCESSO 0. All in one transaction: a measure missing from the catalogue
// adds nothing. Returns the new keys, or an empty list and the error's text
// (an empty list of measures adds nothing and is no error). With lote, a
// batch whose outcome was left unknown is looked up first by its first
// measure: found stored, nothing is written again and no key is returned.
QList<QVariant> AdicionarMedidas(Connection &conexao, const ContextoAtividade &atividade,
                                 const QList<int> &idsMs, QString *erro, InsercaoIncerta *lote = nullptr);
