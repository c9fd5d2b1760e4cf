#pragma once
// The program's forms: each created once at start-up, the main window first,
// and reached by name for the rest of the run. Closing a form hides it.

#include <QString>
#include <QStringList>
#include <QWidget>

namespace Formularios {
void registrar(const QString &nome, QWidget *form);
void remover(const QString &nome);
// The form of that name, or nullptr when this build has none.
QWidget *form(const QString &nome);
// The form of that name as its class, or nullptr when this build has none:
//   if (auto *ajuda = Formularios::form<TfrmHelpMaturidade>(QStringLiteral("frmHelpMaturidade")))
//       ajuda->exec();
template <typename T> T *form(const QString &nome)
{
    return qobject_cast<T *>(form(nome));
}
QStringList nomes();
} // namespace Formularios
