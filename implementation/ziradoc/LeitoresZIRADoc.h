#pragma once
// What the document analyser's loaders make of a file: the text put into its
// editor. Each returns false with the reason in *erro, leaving *texto alone.

#include <QString>

namespace LeitoresZIRADoc {
// A Word document (.docx or .doc).
bool documento(const QString &caminho, QString *texto, QString *erro);
// The first sheet of a workbook: one line per non-empty cell, row after row,
// each ending with a tab.
bool planilha(const QString &caminho, QString *texto, QString *erro);
// An HTML page with every "<" up to the next ">" dropped (nothing decoded).
bool html(const QString &caminho, QString *texto, QString *erro);
// A text file (UTF-8, else Windows-1252).
bool texto(const QString &caminho, QString *texto, QString *erro);

QString semMarcacao(const QString &html);
} // namespace LeitoresZIRADoc
