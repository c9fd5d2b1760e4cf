#pragma once
// The two checklists of an activity, the processing principles and the
// data-subject rights: one row per catalogue entry, which the activity gets
// the first time its checklist is shown and keeps after that.

#include <QString>

#include "PlanoGovernanca.h"

class Connection;

enum class Checklist
{
    Principios,
    DireitosTitular
};

// Adds to the activity a row for each catalogue entry it does not have yet, in
// the catalogue's order: the ownership columns, the entry, its catalogue
// detail text and no tick. Rows already there stay as they are, so a second
// call adds nothing. Returns how many rows were added, or -1 and the error's
// text (then nothing was added).
int CompletarChecklist(Connection &conexao, Checklist lista, const ContextoAtividade &atividade,
                       QString *erro);

// "Excluir Todos": every row of the activity's checklist, in one transaction.
// Returns how many were deleted, or -1 and the error's text.
int ExcluirChecklist(Connection &conexao, Checklist lista, int idProcesso, QString *erro);
