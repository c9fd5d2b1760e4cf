#pragma once
// The rows of the 360 chart pages, read from the organisation database: one
// query per diagram, always of one controller, in the order the diagram draws.
//
//   const Linhas360 r = LinhasDiagrama360(Diagrama360::Fluxo, {nID_Controlador, 4});
//   if (!r.ok) Dialogs::error(r.erro);
//
// A screen that also shows a query's rows (the transfers grid) opens its own
// Dataset with AbrirConsulta360 and takes the links with LigacoesDaConsulta360.

#include "Pagina360.h"

#include <QString>
#include <QVector>

class Connection;
class Dataset;

struct Filtro360
{
    int controlador = 0;
    int pilar = 1; // Fluxo and Rastreabilidade: the 5W2H pillar (ID_GRUPO5W2H)
    QString item;  // Rastreabilidade: the catalogue item's description
};

struct Linhas360
{
    bool ok = false;
    QString erro;
    QVector<Ligacao360> linhas;
};

// The query of a diagram, with :CONTROLADOR and, where it applies, :PILAR and :ITEM.
QString SqlDiagrama360(Diagrama360 diagrama);

// Sets the query and its parameters on ds and opens it; false with ds.lastError().
bool AbrirConsulta360(Dataset &ds, Diagrama360 diagrama, const Filtro360 &filtro);

// Every row of an open query as the diagram's links; ds is left on its first row.
QVector<Ligacao360> LigacoesDaConsulta360(Dataset &ds, Diagrama360 diagrama);

// The diagram's links read on conexao (the organisation connection when nullptr).
Linhas360 LinhasDiagrama360(Diagrama360 diagrama, const Filtro360 &filtro, Connection *conexao = nullptr);
