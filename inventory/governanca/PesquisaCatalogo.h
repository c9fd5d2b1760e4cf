#pragma once
// The search boxes of the risk and measure pickers: the typed text is a value
// compared with the catalogue's names, never part of a statement or a
// pattern, so a quote, "%" or "_" matches only itself.

#include <QString>

class Dataset;

// Keeps the rows of the open dataset whose field contains the typed text,
// without regard to case; an empty text shows every row.
void FiltrarContendo(Dataset &dataset, const QString &campo, const QString &texto);

// Opens a catalogue from the server with only the rows whose column contains
// the typed text, ordered by that column; an empty text opens every row.
// tabela and campo are the program's own names, never typed text.
bool AbrirCatalogoContendo(Dataset &dataset, const QString &tabela, const QString &campo,
                           const QString &texto);
