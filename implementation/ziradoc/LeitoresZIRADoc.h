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
// An HTML page with every "<" up to the next ">" dropped (nothing decoded),
// read in the code page it names (<meta charset>), else as a text file.
bool html(const QString &caminho, QString *texto, QString *erro);
// A text file (Cp1252::decodeImported: UTF-8, else Windows-1252; refused,
// naming the line, when neither reading fits).
bool texto(const QString &caminho, QString *texto, QString *erro);

QString semMarcacao(const QString &html);
} // namespace LeitoresZIRADoc
