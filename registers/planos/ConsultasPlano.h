#pragma once
// The statements of the business-area monitor over the inventory's actions
// (planoacaoinventario with their activities and areas).

#include <QDate>
#include <QString>
#include <QVariantMap>

#include <optional>

#include "RegrasPlano.h"

namespace PlanoAcao {

// A statement and its parameters.
struct Consulta
{
    QString sql;
    QVariantMap params;
};

// The actions of the area (activity of the controller), with TITULO_PROCESSO,
// TITULO_LOTEMAP and every planoacaoinventario column, filtered by status and,
// when given, by the person (ID_GRUPOAPOIO); by limit date, empty first.
Consulta ConsultaAcoes(int controlador, int area, Filtro filtro, std::optional<int> responsavel,
                       const QDate &hoje);
// The actions of the area whose title or activity title contains the text,
// matched literally (a typed "%" or "_" is just a character), any case.
Consulta ConsultaPalavraChave(int area, const QString &texto);
// One row: TOTPLAN, TOTAFAZER, TOTFAZENDO, TOTCONCLUIDO, TOTATRASADO of the
// area's actions (of the person when given). Every action counts in the total,
// titled or not.
Consulta ConsultaTotais(int controlador, int area, std::optional<int> responsavel, const QDate &hoje);
// The same counters over the actions a keyword finds (ConsultaPalavraChave).
Consulta ConsultaTotaisPalavraChave(int area, const QString &texto, const QDate &hoje);

} // namespace PlanoAcao
