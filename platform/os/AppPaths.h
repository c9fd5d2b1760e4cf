#pragma once
// Where the program keeps what it writes for people and what it needs at run time.

#include <QString>

namespace AppPaths {
// The per-user data folder (PRIVANTO_DATA_DIR overrides it); created on demand.
QString dataFolder();
// The per-user runtime folder for locks (PRIVANTO_RUNTIME_DIR overrides it).
QString runtimeFolder();
// A sub-folder of the data folder, created on demand.
QString dataSubfolder(const QString &name);
} // namespace AppPaths
