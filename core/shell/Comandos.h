#pragma once
// Menu entries and buttons that run a command another subsystem offers by name
// (see Modulos::Comando). An entry whose command no registered subsystem offers
// stays greyed.

#include <QString>

class QAction;

// The dynamic property of a wired action that holds its command's name.
inline constexpr char kPropriedadeComando[] = "comando";

// Enables the action when the command exists and runs it when triggered.
// Calling it again on the same action looks the command up again (enabled or
// greyed) and may rename it; the action still runs one command per trigger.
QAction *LigarComando(QAction *acao, const QString &nome);
// Runs the command; false when no subsystem offers it or the command did not go
// through.
bool ExecutarComando(const QString &nome);
