#pragma once
// Business areas (table lotemapeamento) of a functional area: the edit dataset
// of the business-area window, new rows, the checks and the save, the display
// order, the deletion, and the area's twin in the 5W2H catalogue.
//
// The twin ("WHY" subgroup) is the pillar-3 row of subgrupo5w2h named like the
// area and the area keeps its key (ID_SUBGRUPO5W2H). An area saved before it
// kept the key finds its twin by name among the pillar-3 subgroups its own
// activities refer to, so it never takes another area's or another
// controller's; a missing twin is created with pillar 3 and the tenant.
//
// The operations act on the open controller's areas (nID_Controlador).

#include <QString>

#include <optional>

class Connection;
class Dataset;
class InsercaoIncerta;

// The edit dataset of the business-area window (qryArea): every lotemapeamento
// column of the areas of the functional area :PARAMO, ordered by ORDEM, plus
// NME_GRUPOAPOIO and EMAIL_GRUPOAPOIO of the respondent (ID_GRUPOLOTEMAP, a
// person of the same controller), NOME_DEP, TOTALATV (activities) and
// TOTATRASADO (activities whose review date is before today). No user's
// password comes with it. Cached updates into lotemapeamento by ID_LOTEMAP.
void ConfigurarAreasNegocio(Dataset &qryArea);
bool AbrirAreasNegocio(Dataset &qryArea, int idDep);

// "Novo Área": re-opens the dataset for the functional area and appends a row:
// tenant, open controller, ORDEM after the last one (1 for the first), created
// and edited today, deadline today + 30 days, the functional area, "CONSULTORIA"
// conducting and "GESTOR DE ÁREA" validating.
bool NovaAreaNegocio(Dataset &qryArea, int idDep);

// The first check the row being edited fails, in the window's order.
struct FalhaAreaNegocio
{
    QString campo; // TITULO_LOTEMAP, OBS_LOTEMAP, RESP_LOTEMAP or RESPVAL_LOTEMAP
    QString texto;
};
std::optional<FalhaAreaNegocio> ValidarAreaNegocio(const Dataset &qryArea);

// "Salvar" of the detail editor, after the checks, with the dataset being
// inserted or edited. A new area gets its access code in the same write; an
// edited one keeps its code. Its twin takes the area's name and description
// (a new area gets a twin of its own) in the same transaction: a failure there
// is reported with its own text and nothing is stored. nova, the editor's,
// keeps the key of a new area whose save's outcome is not known: the next
// call finds it stored (and edits it with what was typed since, adding no
// second twin) or stores it afresh.
struct ResultadoSalvarArea
{
    bool salvo = false; // the area and its twin are stored
    QString erro;       // the text to show, empty when all went well
    QString codigo;     // the code drawn for a new area
};
ResultadoSalvarArea SalvarAreaNegocio(Dataset &qryArea, InsercaoIncerta *nova = nullptr);

// Numbers the functional area's business areas 1, 2, 3... in ORDEM order, but
// only when the first of them still has ORDEM 0 (areas from before the order
// existed). One transaction.
bool NumerarAreasSemOrdem(Connection &conexao, int idDep, QString *erro = nullptr);
// Numbers them 1, 2, 3... in their current order. One transaction.
bool RenumerarAreas(Connection &conexao, int idDep, QString *erro = nullptr);

// Deletes the business area with everything that hangs off it (activities,
// their mapping, governance, plans, versions: the schema's cascades) and its
// twin with the twin's activity items when nothing else uses them, renumbers the
// remaining areas of its functional area, all in one transaction, and writes
// the audit entry "EXCLUIU ÁREA DE NEGÓCIO". The question and the captcha are
// the window's. Users of levels 2 and above may not.
bool ExcluirAreaNegocio(Connection &conexao, int idLotemap, QString *erro = nullptr);

// The twin of a business area (see above); 0 when it has none, -1 (with erro)
// when it cannot be read.
int GemeoWhy(Connection &conexao, int idLotemap, QString *erro = nullptr);
// The twin of the area with the area's name and description, created when
// missing and linked to the area. Its key, or -1 with erro.
int GravarGemeoWhy(Connection &conexao, int idLotemap, QString *erro = nullptr);

// The counter of the business-area window: the sum of TOTAL_ATIVIDADES over the
// rows of a dataset over the business-area summary, four digits ("0007").
QString AtividadesTotais(Dataset &qryAreaGrid);

namespace AreasInternas {
// Deletes one business area and its unused twin inside the caller's
// transaction; the rows removed (0 when it is not there), -1 on error.
int excluir(Connection &conexao, int idLotemap, QString *erro);
} // namespace AreasInternas
