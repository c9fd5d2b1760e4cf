#pragma once
// The version of this build, and the version written in a program file.
//
// Every program that links this library carries the text
// "PRIVANTO_VERSION_MARKER=<a.b.c.d>" in its bytes, made from the project's
// version. The updater reads a program's version from that marker; it never
// runs the file to ask it.

#include <QString>

namespace Versao {
// This build's version, four numbers separated by points ("1.0.0.0").
QString doPrograma();
// The version the marker in a file states, as "%d.%d.%d.%d"; empty when the
// file cannot be read or carries no valid marker (four numbers of 0 to 65535).
QString doArquivo(const QString &caminho);
} // namespace Versao
