#pragma once
// Functional areas (table departamento) of a controller: the dataset of one
// area that its editor reads by key, new and edited rows, the default area
// "GERAL", and the deletion.
//
// The operations act on the open controller's functional areas (nID_Controlador).

#include <QString>

class Connection;
class Dataset;

// The dataset of one functional area, read by its key, the parameter
// kParamAreaFuncional (a null key reads none: a new row). Cached updates into
// departamento by ID_DEP.
inline const QString kParamAreaFuncional = QStringLiteral("ID");
void ConfigurarAreaFuncional(Dataset &ds);

// "Novo": the row just appended is the controller's, registered and edited today.
bool NovaAreaFuncional(Dataset &ds, int controlador);
// " Editar": the row just put into edit is edited today.
bool EditarAreaFuncional(Dataset &ds);

// The default functional area: when the controller has none, creates "GERAL"
// (responsible "GESTOR DE ÁREA", registered, edited and revised today) and
// gathers every business area of the controller under it, in one transaction.
// Returns the new area's id, 0 when the controller already had a functional
// area, -1 (with erro) on failure.
int GarantirAreaFuncionalGeral(Connection &conexao, int controlador, QString *erro = nullptr);

// Deletes the functional area with everything that hangs off it (its business
// areas and, through them, their activities and details, and their unused
// twins in the 5W2H catalogue), in one transaction, and writes the audit entry
// "DEPARTAMENTO" / "EXCLUIU: " + the controller label + "\r" + its name. The
// question is the window's. Users of levels 2 and above may not.
bool ExcluirAreaFuncional(Connection &conexao, int idDep, QString *erro = nullptr);
