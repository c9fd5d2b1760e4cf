#pragma once
// Menu entries and buttons that run a command another subsystem offers by name
// (see Modulos::Comando). An entry whose command no registered subsystem offers
// stays greyed.

#include <QString>

class QAction;

// Enables the action when the command exists and runs it when triggered.
QAction *LigarComando(QAction *acao, const QString &nome);
// Runs the command; false when no subsystem offers it or the command did not go
// through.
bool ExecutarComando(const QString &nome);
