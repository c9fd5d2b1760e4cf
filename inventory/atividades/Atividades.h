#pragma once
// Processing activities (table loteprocesso) of a business area: the display
// order, the deletion, a new activity with its WHY item and default security
// measures, and the checks of the activity editor and the new-activity dialog.
//
// The operations act on the open controller's activities (nID_Controlador).
// The activity list itself is the inventory summary of ResumoInventario.h at
// the activity level.

#include <QString>
#include <QVariant>

#include <optional>

class Connection;
class Dataset;
class InsercaoIncerta;
struct EscopoOrdem;

// The list of a business area's activities in display order.
EscopoOrdem EscopoAtividades(int idLotemap);

// Numbers the business area's activities 1, 2, 3... in their order, read from
// the database. One transaction.
bool AtualizarOrdem(Connection &conexao, int idLotemap, QString *erro = nullptr);

// Moves an activity one place up (-1) or down (+1) by exchanging it with its
// neighbour; the first up and the last down stay. One transaction.
bool MoverAtividade(Connection &conexao, int idProcesso, int passo, QString *erro = nullptr);

// Deletes the activity with everything that hangs off it (mapping, governance,
// assessments, flow, evidence, plan, versions: the schema's cascades), its WHY
// item when no other activity of that name remains under the subgroup and no
// mapping row uses it, and numbers the remaining activities of its area 1..n,
// all in one transaction; then writes the audit entry "EXCLUIU ATIVIDADE". The
// question and the captcha are the window's. Users of levels 2 and above may not.
bool ExcluirAtividade(Connection &conexao, int idProcesso, QString *erro = nullptr);

// ---- a new activity --------------------------------------------------------

// The next display number of the business area: its highest ORDEM plus one
// (1 for an area without activities). -1 with erro when it cannot be read.
int ProximaOrdem(Connection &conexao, int idLotemap, QString *erro = nullptr);

// "Nova": appends to qryAtividade (opened on no activity) a row of the business
// area with the defaults: controller, tenant, area, its WHY subgroup (NULL when
// it has none), role 0 "CONTROLADOR", not created by an import, created and
// edited today, next review today + 30 days, the next display number and the
// responsible "GESTOR DE ÁREA".
bool NovaAtividade(Dataset &qryAtividade, int idLotemap, QString *erro = nullptr);

// The first check a row fails, in the window's order.
struct FalhaAtividade
{
    QString campo; // TITULO_PROCESSO, FINALIDADE_PROCESSO, RESP_PROCESSO or DTAVAL_PROCESSO
    QString texto;
};
// "Salvar" of the new-activity dialog: name, purpose, responsible, review date.
std::optional<FalhaAtividade> ValidarNovaAtividade(const Dataset &qryAtividade);
// "Salvar" of the activity editor: responsible, name, purpose.
std::optional<FalhaAtividade> ValidarAtividade(const Dataset &qryAtividade);

// Stores the row being inserted in qryAtividade as a new activity, the WHY item
// named after it under its subgroup (pillar 3, the purpose as its detail) and
// one measure row, not checked, for every catalogue measure marked as default,
// all in one transaction; the display number is taken afresh there. The new
// activity's key, or -1 with erro (nothing stored, or not known whether it
// was). The dataset is left as it was: the caller drops the insert and opens
// the new activity. nova, the dialog's, keeps the key of a save whose outcome
// is not known: the next call finds that activity stored (its typed columns
// written on it, nothing else added) or stores it afresh.
int GravarNovaAtividade(Dataset &qryAtividade, QString *erro = nullptr, InsercaoIncerta *nova = nullptr);

// The purpose memo with an assistant's suggestion added as a new line at its
// end, cut to the purpose's limit of characters.
QString AcrescentarSugestao(const QString &finalidade, const QString &sugestao, int limite);

// A text column as text (BLOB columns hold UTF-8).
QString TextoCampo(const QVariant &valor);

// Whether the logged-in user has a module right ("MOD2_USU": the inventory).
bool DireitoModulo(const QString &campo);
