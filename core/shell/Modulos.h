#pragma once
// What each subsystem offers the program: its forms and its side-menu entries,
// declared once in one table per subsystem. Form creation, docking and the side
// menu are derived from the tables registered here.
//
//   Modulos::Modulo m{QStringLiteral("registros")};
//   m.forms << Modulos::form(QStringLiteral("frmGED"), frmGED, Modulos::Docado);
//   m.entradas << Modulos::Entrada{120, "pnlGestorDoc", "Gestor de Documentos", "frmGED", Modulos::Docado}
//                     .agente().zerandoMGI().direito("MOD3_USU");
//   Modulos::registrar(m);

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QWidget;

namespace Modulos {

// How a form is shown: docked into the work area, as a window of its own, or
// modally. Oculto forms are created but never opened from the side menu.
enum Abertura
{
    Docado,
    Janela,
    Modal,
    Oculto
};

struct Form
{
    QString nome;
    // Creates the form (once) with the main window as parent and returns it.
    std::function<QWidget *(QWidget *principal)> criar;
    Abertura abertura = Oculto;
};

// A side-menu entry. ordem places it top to bottom among every subsystem's entries.
struct Entrada
{
    int ordem = 0;
    const char *painel = "";
    const char *caption = "";
    const char *form = "";
    Abertura abertura = Docado;
    bool zeraMGI = false;            // opening it clears the implementation-plan hand-over value
    bool precisaAgente = false;      // shown only while a controller is open
    const char *direitoUsuario = ""; // module right that greys it when missing
    bool separadorDepois = false;
    bool separadorDependeAgente = false; // the separator hides without a controller even when its entry stays
    const char *corTexto = "";
    // The highest user level for which the entry stays enabled after a
    // controller was picked at login (0: the global administrator's alone).
    int nivelMaximo = NIVEL_MAXIMO_LIVRE;
    bool visivelNaSelecao = false;          // shown after a controller was picked at login
    bool separadorVisivelNaSelecao = false; // its separator too (each is declared on its own)
    bool rodape = false;                    // at the foot of the menu, above the exit

    static constexpr int NIVEL_MAXIMO_LIVRE = 99;

    Entrada &agente()
    {
        precisaAgente = true;
        return *this;
    }
    Entrada &zerandoMGI()
    {
        zeraMGI = true;
        return *this;
    }
    Entrada &direito(const char *d)
    {
        direitoUsuario = d;
        return *this;
    }
    Entrada &separador(bool dependeAgente = false)
    {
        separadorDepois = true;
        separadorDependeAgente = dependeAgente;
        return *this;
    }
    Entrada &cor(const char *c)
    {
        corTexto = c;
        return *this;
    }
    Entrada &ateNivel(int nivel)
    {
        nivelMaximo = nivel;
        return *this;
    }
    Entrada &naSelecao()
    {
        visivelNaSelecao = true;
        return *this;
    }
    Entrada &separadorNaSelecao()
    {
        separadorVisivelNaSelecao = true;
        return *this;
    }
    Entrada &noRodape()
    {
        rodape = true;
        return *this;
    }
};

// Something a subsystem offers others by name: a report, a window of a later
// subsystem. It reads the current rows it needs itself (the current activity,
// business area or functional area).
struct Comando
{
    QString nome;
    std::function<void()> executar;
    // A command whose caller needs to know whether it went through (in place of executar).
    std::function<bool()> executarComResultado = {};
    // The command for the rows the asking screen chose (what the screen passes,
    // e.g. its selected row), in place of the current rows.
    std::function<void(const QVariant &alvo)> executarPara = {};
};

struct Modulo
{
    QString nome;
    QList<Form> forms;
    QList<Entrada> entradas;
    QList<Comando> comandos;
};

// A form whose one instance is kept in global (the unit's frmXxx pointer).
template <typename T> Form form(const QString &nome, T *&global, Abertura abertura = Oculto)
{
    return Form{nome,
                [&global](QWidget *principal) -> QWidget * {
                    if (!global)
                        global = new T(principal);
                    return global;
                },
                abertura};
}

// The command of that name that shows the form of the same name (from the form
// tables) and brings it to the front; nothing when the build has no such form.
Comando mostrarForm(const QString &nome);

// Adds a subsystem's table (a second registration of the same name replaces it).
void registrar(const Modulo &modulo);
// Every table, in the order registered (the program's creation order).
const QList<Modulo> &todos();
// Every side-menu entry, top to bottom.
QList<Entrada> entradas();
// The forms docked into the work area.
QStringList formsDocados();
// The command of that name, or an empty function when no registered subsystem
// offers it. It answers whether it went through (always true for a plain command).
std::function<bool()> comando(const QString &nome);
// The same command given what it works on; a command that takes nothing runs
// as comando(nome) does. Empty when no registered subsystem offers it.
std::function<bool(const QVariant &alvo)> comandoPara(const QString &nome);
// Forgets every table (tests).
void limpar();

} // namespace Modulos
