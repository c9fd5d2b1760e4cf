#pragma once
// Activities already mapped under other controllers of the organisation (the
// pool the import window calls the knowledge base) copied into a business
// area: the activity, its WHY item, its 5W2H mapping and most governance rows.

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

class Connection;
class InsercaoIncerta;
class Dataset;

// The source list: the activities under a pillar-3 subgroup of the tenant,
// with their controller and subgroup, of the controllers the user may open
// (level 0 all of them; the others those granted to them), ordered by
// controller, subgroup and ORDEM. Parameters :PARAM0 (tenant), :NIVEL, :USUARIO.
void ConfigurarListaBase(Dataset &qryLISTA);
bool AbrirListaBase(Dataset &qryLISTA, int idLicenciado, int nivel, int idUsuario);

struct DestinoBase
{
    int idLotemap = 0;
    int idControlador = 0;
    int idLicenciado = 1;
    int nivel = 0;     // the user's level and id: the sources must be
    int idUsuario = 0; // activities the user may see
    QDate hoje;
};

struct ResultadoBase
{
    QString erro;
    QList<int> novas; // the new activities, in the order of the sources
    bool ok() const { return erro.isEmpty(); }
};

// Copies the sources (in the order given) into the area, after its last
// activity, and numbers the area's activities 1..n. One transaction: all of it
// or nothing. progresso(k, passo) reports activity k (0-based) and the step
// (0 to 100). With lote, an import whose outcome was left unknown is looked up
// first by its first row (InsercaoIncerta): found stored, nothing is copied
// again (novas then empty).
ResultadoBase ImportarAtividades(Connection &conexao, const QList<int> &fontes, const DestinoBase &destino,
                                 const std::function<void(int, int)> &progresso = {},
                                 InsercaoIncerta *lote = nullptr);
