#pragma once
// Replacing a program file so that the folder always holds a runnable one.
//
// The new bytes go to a temporary file in the same folder, are flushed to the
// disk and made executable; the old program is kept beside as
// "<name>.anterior"; then the temporary file is renamed over the program in
// one step. A failure (or the process dying) at any point leaves the old
// program in place; a temporary file left by a dead run is removed by the
// next replacement.

#include <QByteArray>
#include <QString>

#include <functional>

namespace Instalador {

enum class Etapa
{
    Gravado,  // the temporary file is written, flushed and executable
    Guardado, // the old program is kept as the backup
    Trocado,  // the new program is in place
};

// The backup of the old program.
QString copiaAnterior(const QString &programa);

// Writes `dados` as the program `destino` (which may not exist yet). On failure
// returns false and `erro` holds the system's reason; the old program is
// untouched. `aoPassar` is told each step as it completes.
bool substituirPrograma(const QString &destino, const QByteArray &dados, QString *erro,
                        const std::function<void(Etapa)> &aoPassar = {});

} // namespace Instalador
