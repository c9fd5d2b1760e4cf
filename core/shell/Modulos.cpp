/*
 * Keeps every registered subsystem table in one process-wide list and derives the side-menu
 * entries, the docked form names and the named commands from it. registrar replaces a table of the
 * same name in place, so that table keeps its first position in the creation order. Each lookup
 * scans the tables in that order and takes the first match.
 */
#include "Modulos.h"

#include "uFormularios.h"

#include <algorithm>

namespace Modulos {

namespace {
QList<Modulo> &tabela()
{
    // A function-local static is built on its first call, whichever unit's start-up code registers
    // first.
    static QList<Modulo> t;
    return t;
}
} // namespace

void registrar(const Modulo &modulo)
{
    for (Modulo &m : tabela()) {
        if (m.nome == modulo.nome) {
            m = modulo;
            return;
        }
    }
    tabela() << modulo;
}

const QList<Modulo> &todos()
{
    return tabela();
}

QList<Entrada> entradas()
{
    QList<Entrada> todas;
    for (const Modulo &m : tabela())
        todas << m.entradas;
    // stable_sort keeps entries with equal ordem in table order. For example, two entries of 120
    // from tables A then B stay A, B.
    std::stable_sort(todas.begin(), todas.end(),
                     [](const Entrada &a, const Entrada &b) { return a.ordem < b.ordem; });
    return todas;
}

QStringList formsDocados()
{
    QStringList nomes;
    for (const Modulo &m : tabela())
        for (const Form &f : m.forms)
            if (f.abertura == Docado)
                nomes << f.nome;
    return nomes;
}

std::function<bool()> comando(const QString &nome)
{
    // executarComResultado wins over executar, and a plain command is wrapped to answer true. A
    // match with neither function set does not end the search: later tables are still scanned.
    for (const Modulo &m : tabela())
        for (const Comando &c : m.comandos)
            if (c.nome == nome) {
                if (c.executarComResultado)
                    return c.executarComResultado;
                if (c.executar)
                    return [f = c.executar] {
                        f();
                        return true;
                    };
            }
    return {};
}

std::function<bool(const QVariant &)> comandoPara(const QString &nome)
{
    // Only a command with executarPara is taken here. Otherwise comandoPara falls back to
    // comando(nome), and the wrapper drops the target.
    for (const Modulo &m : tabela())
        for (const Comando &c : m.comandos)
            if (c.nome == nome && c.executarPara)
                return [f = c.executarPara](const QVariant &alvo) {
                    f(alvo);
                    return true;
                };
    const std::function<bool()> simples = comando(nome);
    if (!simples)
        return {};
    return [simples](const QVariant &) { return simples(); };
}

void limpar()
{
    tabela().clear();
}

Comando mostrarForm(const QString &nome)
{
    // The form is looked up at each run, not when the command is built. A name with no form does
    // nothing.
    return Comando{nome, [nome] {
                       if (QWidget *f = Formularios::form(nome)) {
                           f->show();
                           f->raise();
                       }
                   }};
}

} // namespace Modulos
