/*
 * Maps form names to widgets and keeps the registration order in a list beside the map. QPointer
 * makes a form deleted elsewhere read back as nullptr.
 */
#include "uFormularios.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace {
struct Registro
{
    QHash<QString, QPointer<QWidget>> forms;
    QStringList ordem;
};
Registro &registro()
{
    static Registro r;
    return r;
}
} // namespace

void Formularios::registrar(const QString &nome, QWidget *form)
{
    Registro &r = registro();
    // Registering a name again replaces the widget but keeps the name's first place in ordem.
    if (!r.forms.contains(nome))
        r.ordem << nome;
    r.forms.insert(nome, form);
}

void Formularios::remover(const QString &nome)
{
    registro().forms.remove(nome);
    registro().ordem.removeAll(nome);
}

QWidget *Formularios::form(const QString &nome)
{
    return registro().forms.value(nome).data();
}

QStringList Formularios::nomes()
{
    return registro().ordem;
}
