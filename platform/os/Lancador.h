#pragma once
// What PRIVANTO and its updater tell scripts/run-privanto when it started
// them. The launcher keeps its database server while PRIVANTO runs; when
// PRIVANTO ends after starting the updater, the launcher waits for the
// updater, and the updater, instead of starting PRIVANTO itself, asks the
// launcher to, so the program comes back on the same server. PRIVANTO that
// starts afresh on its own (password recovery) asks the same way before it ends.
//
// The launcher names a private folder in PRIVANTO_LAUNCHER_DIR; without it
// (PRIVANTO started by hand or by a desktop) nothing here does anything.
//
//   qint64 pid = 0;
//   if (QProcess::startDetached(atualizador, {}, {}, &pid)) Lancador::atualizadorIniciado(pid);
//   if (!Lancador::pedirReinicio()) QProcess::startDetached(programa, {});

#include <QString>

namespace Lancador {

// The launcher's folder; empty when PRIVANTO was not started by it.
QString pasta();
// PRIVANTO started its updater with this process id: the launcher waits for
// it before deciding whether the session ended.
bool atualizadorIniciado(qint64 pid);
// The updater is done (or PRIVANTO is about to end to start afresh): the
// launcher starts PRIVANTO again. False when there is no launcher (the caller
// starts PRIVANTO itself) or it cannot be told.
bool pedirReinicio();

} // namespace Lancador
