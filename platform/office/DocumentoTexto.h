#pragma once
// The text of a word-processor document: .docx read from its package
// (paragraphs, runs, tabs, line breaks; one line per paragraph), legacy .doc
// through Debian's catdoc. The kind is told by the file's content.
//
// catdoc runs with an argument list (the file as an absolute path, never
// taken for an option), a time limit, and a private temporary folder; when it
// is missing the message names the package to install.
//
//   QString texto, erro;
//   if (!LerDocumentoTexto(caminho, &texto, &erro))
//       Dialogs::error(erro);

#include <QString>

// False with a Portuguese reason in *erro when the file cannot be read.
bool LerDocumentoTexto(const QString &caminho, QString *texto, QString *erro);

// Time limit of catdoc in milliseconds (tests shorten it).
void setTempoLimiteCatdoc(int ms);
