#pragma once
// Where the program keeps what it writes for people and what it needs at run time.

#include <QString>
#include <QStringList>

namespace AppPaths {
// The per-user data folder: PRIVANTO_DATA_DIR, else PRIVANTO_HOME (the launcher's
// folder), else ~/.local/share/privanto; created on demand.
QString dataFolder();
// The per-user runtime folder for locks (PRIVANTO_RUNTIME_DIR overrides it).
QString runtimeFolder();
// A sub-folder of the data folder, created on demand.
QString dataSubfolder(const QString &name);
// The lock file that marks a running PRIVANTO (one per user).
QString instanceLockFile();
// The first of these programs found in `programFolder` (the folder of the
// running executable when empty), else on PATH; empty when none is found.
QString findTool(const QStringList &names, const QString &programFolder = {});
// A piece of a file name made from data (a person's or a controller's name):
// path separators (/ and \), dots and control characters become "_",
// and it is cut to at most 150 bytes of UTF-8, so the name stays one plain
// file inside the folder it is meant for.
QString nomeArquivoSeguro(const QString &texto);
} // namespace AppPaths
