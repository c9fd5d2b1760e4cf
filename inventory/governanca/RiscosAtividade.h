#pragma once
// The privacy risks of an activity as data: a catalogue risk added to the
// activity with its level word, the catalogue's suggested measures copied into
// it, and the risk picker's "Incluir" of several risks at once.

#include <QList>
#include <QString>
#include <QVariant>

#include "PlanoGovernanca.h"

class Connection;
class InsercaoIncerta;

// Copies the catalogue's suggested measures of the activity risk's catalogue
// risk (in the order of the measures' names) into the activity risk, each with
// the suggestion's text, the risk's business area, controller and tenant.
// Returns how many were copied, or -1 and the error's text. Called once per
// risk: when a new risk is first saved, and for each risk "Incluir" adds.
int CarregarMedidas(Connection &conexao, const QVariant &idRpProcesso, QString *erro);

// Adds one catalogue risk to the activity, as a double-click on the picker's
// catalogue does: the ownership columns, the catalogue's probability and
// impact, their level word and no attention flag; no plan item, no measures.
// Returns the new risk's key, or an invalid value and the error's text.
// With lote, a save whose outcome was left unknown is looked up first
// (InsercaoIncerta): found stored, the kept key is returned and nothing is
// written again.
QVariant AdicionarRisco(Connection &conexao, const ContextoAtividade &atividade, int idRp, QString *erro,
                        InsercaoIncerta *lote = nullptr);

struct InclusaoRiscos
{
    QString erro;           // empty when every risk was added
    QList<QVariant> chaves; // the activity risks added, in the order given
    QList<QVariant> planos; // the plan items made
    bool ok() const { return erro.isEmpty(); }
};

// The picker's "Incluir": for each catalogue risk, in the order given, adds it
// (as AdicionarRisco), makes its plan item when the switch is on, and copies
// its suggested measures. All of it in one transaction: when one step is
// refused, nothing is added. An empty list adds nothing. With lote, a batch
// whose outcome was left unknown is looked up first by its first risk: found
// stored, nothing is written again (chaves and planos then empty).
InclusaoRiscos IncluirRiscos(Connection &conexao, const ContextoAtividade &atividade, const QList<int> &idsRp,
                             bool chaveLigada, InsercaoIncerta *lote = nullptr);
