#pragma once
// Saving an activity's governance rows with the action-plan item a point of
// attention makes. The governance editors call these instead of saving their
// dataset themselves:
//
//   const bool ligada = ChavePlanoLigada(*qryConfig, Governanca::BaseLegal);
//   const GravacaoGovernanca g = SalvarGovernanca(*qryBL, Governanca::BaseLegal, m_novo, ligada);
//   if (!g.ok())
//       Dialogs::error(g.erro); // the row stays in edit with what was typed
//   qryPLANOINV->refresh();     // shows the new item
//
// Whether the row is new belongs to the editor that made it ("Novo" or
// "Editar"); it is an argument here, never a shared value.

#include <QString>
#include <QVariant>

#include "ChecagemCadastro.h"
#include "RegrasGovernanca.h"

class Connection;
class Dataset;
class InsercaoIncerta;

// The current rows a governance row belongs to (its ownership columns).
struct ContextoAtividade
{
    int idProcesso = 0;    // the activity
    int idLotemap = 0;     // its business area
    int idControlador = 0; // the open controller
    int idLicenciado = 1;  // the tenant
};

// The switch of an editor in the settings row: read from the open settings
// dataset (a change not yet saved counts, as the editors see it), or from the
// stored row. Off when the row or the column is missing.
bool ChavePlanoLigada(const Dataset &configuracao, Governanca tabela);
bool ChavePlanoLigada(Connection &conexao, Governanca tabela);

// What a stored governance row puts into a plan item.
struct ItemPlano
{
    QVariant idProcesso; // the activity of the row
    QString titulo;      // the prefix and the name
    QVariant descricao;  // the detail text, as stored
    QVariant flag;       // the row's attention flag (null for risks)
};

// Reads a stored governance row by its key and makes its plan item; false and
// the error's text when the row cannot be read.
bool LerItemPlano(Connection &conexao, Governanca tabela, const QVariant &chave, ItemPlano *item,
                  QString *erro);

// Appends the item to the activity's action plan: status "A FAZER", no dates,
// nobody responsible. Returns the item's key, or an invalid value and the
// error's text. With lote, an item whose save's outcome was left unknown is
// looked up first (InsercaoIncerta): found stored, its key is returned and
// nothing is written again.
QVariant AcrescentarItemPlano(Connection &conexao, const ItemPlano &item, QString *erro,
                              InsercaoIncerta *lote = nullptr);

struct GravacaoGovernanca
{
    QString erro;     // empty when everything was stored
    QVariant chave;   // the governance row's key (a new row's key read back)
    QVariant idPlano; // the plan item made, invalid when none
    bool ok() const { return erro.isEmpty(); }
};

// The checks an editor runs before saving: the first that fails gives its
// message and the field to focus; none for the editors without checks.
using ChecagemGovernanca = ChecagemCadastro;
ChecagemGovernanca ChecarGovernanca(const Dataset &dataset, Governanca tabela);

// The editors' "Salvar": posts and writes the dataset's row and, in the same
// transaction, the plan item its rule asks for, made from the stored row. A
// new risk also gets its catalogue measures (CarregarMedidas) and every risk
// its level word before it is written. Afterwards the dataset is refreshed on
// the saved row. When anything is refused nothing is kept, and the dataset is
// back in insert or edit with what was typed.
// dataset: the editor's dataset of one governance table, written to that table
// by its key (columns joined from the catalogue read-only).
// incerta, the editor's, keeps the key of a new row whose save's outcome is
// not known: the next call finds that row stored (what was typed since is
// written on it, its plan item and measures not made again) or stores it afresh.
// itemEdicao, the editor's too, does so for an edit whose rule makes a plan
// item on every save: found stored, the item is not made again.
GravacaoGovernanca SalvarGovernanca(Dataset &dataset, Governanca tabela, bool novo, bool chaveLigada,
                                    InsercaoIncerta *incerta = nullptr,
                                    InsercaoIncerta *itemEdicao = nullptr);

// The "Plano de Ação" button of the risks and security-measures editors: the
// plan item of the stored row when the switch is on (and, for a measure, when
// it is marked inefficient). An empty erro with no idPlano means no item.
// With lote, a click whose outcome was left unknown is looked up first
// (AcrescentarItemPlano): found stored, no second item.
GravacaoGovernanca PlanoDeAcao(Connection &conexao, Governanca tabela, const QVariant &chave,
                               bool chaveLigada, InsercaoIncerta *lote = nullptr);
