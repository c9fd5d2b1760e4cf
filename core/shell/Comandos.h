#pragma once
// Menu entries and buttons that run a command another subsystem offers by name
// (see Modulos::Comando). An entry whose command no registered subsystem offers
// stays greyed.
//
// A screen that prints or opens something for one of its rows says which, when
// the entry is chosen: the command gets what the screen passes, not whatever
// another window left current.
//
//   LigarComando(menu->addAction(texto), nome, [this] { return QVariant::fromValue(linhaEscolhida()); });

#include <QString>
#include <QVariant>

#include <functional>

class QAction;

// The dynamic property of a wired action that holds its command's name.
inline constexpr char kPropriedadeComando[] = "comando";

// Enables the action when the command exists and runs it when triggered.
// Calling it again on the same action looks the command up again (enabled or
// greyed) and may rename it; the action still runs one command per trigger.
QAction *LigarComando(QAction *acao, const QString &nome);
// The same, the command given alvo() as read when the action is triggered.
QAction *LigarComando(QAction *acao, const QString &nome, std::function<QVariant()> alvo);
// Runs the command; false when no subsystem offers it or the command did not go
// through.
bool ExecutarComando(const QString &nome);
// Runs the command for alvo (see Modulos::comandoPara).
bool ExecutarComando(const QString &nome, const QVariant &alvo);
// What the action's command is given when triggered (invalid: nothing, the
// command works on the current rows).
QVariant AlvoDoComando(const QAction *acao);
