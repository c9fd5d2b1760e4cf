#pragma once

#include <QString>

// The checks a list-and-edit window runs before saving: the first that fails
// gives its message and the column whose field takes the focus.
struct ChecagemCadastro
{
    QString mensagem; // empty when the row may be saved
    QString campo;
    bool informacao = false; // shown as information rather than as a warning
    bool ok() const { return mensagem.isEmpty(); }
};
