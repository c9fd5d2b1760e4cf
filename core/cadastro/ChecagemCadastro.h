#pragma once

#include <QString>

class QWidget;

// The checks a list-and-edit window runs before saving: the first that fails
// gives its message and the column whose field takes the focus.
struct ChecagemCadastro
{
    QString mensagem; // empty when the row may be saved
    QString campo;
    bool informacao = false; // shown as information rather than as a warning
    bool ok() const { return mensagem.isEmpty(); }
};

// The widget of janela bound to a column (its "dbField"), else the one of that
// name (a field bound to no column), or nullptr.
QWidget *CampoDaColuna(const QWidget *janela, const QString &coluna);

// A failed check: its message shown (a warning, or an information) and the
// focus on its field. True when the check passed.
bool AceitarChecagem(const QWidget *janela, const ChecagemCadastro &checagem);
