#pragma once
// Files the program wrote because the user asked for them (exports, pages,
// PDFs): telling where they are and opening their folder on the desktop.

#include <QString>

// Opens an existing folder (not a file, not an address) with the desktop's file
// manager, through the same replaceable opener as OpenMyURL; anything else is
// refused with OpenMyURL's error text.
void OpenMyFolder(const QString &pasta);

// The message after the program wrote a file the user asked for: the text,
// the file's full name, and the offer to open its folder (OpenMyFolder on Yes).
void AvisarArquivoGravado(const QString &mensagem, const QString &arquivo);
