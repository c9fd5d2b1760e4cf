/*
 * Builds the program's forms from the subsystem tables. RegistrarModulos fills Modulos the first
 * time it is called. CriarFormularios then walks every table's forms in order, while
 * CriarFormulario looks for a single form by name. Each form goes through criarFormularioDaTabela,
 * which hides it if it is a child widget and registers it in Formularios under its table name. The
 * side menu is built after the loop.
 */
#include "CriarFormularios.h"

#include "ModuloAtividades.h"
#include "ModuloCore.h"
#include "ModuloDiagnosticos.h"
#include "ModuloFornecedores.h"
#include "ModuloImplementacao.h"
#include "ModuloInventario.h"
#include "ModuloRegistros.h"
#include "ModuloRelatoriosInventario.h"
#include "ModuloSolicitacoes.h"
#include "ModuloVisao360.h"
#include "Modulos.h"
#include "uFormularios.h"
#include "uMenuPRIVANTO.h"

#include <QWidget>

void RegistrarModulos()
{
    // A non-empty list means the tables are already registered, so later calls from either entry
    // point return at once.
    if (!Modulos::todos().isEmpty())
        return;
    Modulos::registrar(ModuloCore());
    Modulos::registrar(ModuloRegistros());
    Modulos::registrar(ModuloInventario());
    Modulos::registrar(ModuloAtividades());
    Modulos::registrar(ModuloRelatoriosInventario());
    Modulos::registrar(ModuloVisao360());
    Modulos::registrar(ModuloDiagnosticos());
    Modulos::registrar(ModuloFornecedores());
    Modulos::registrar(ModuloSolicitacoes());
    Modulos::registrar(ModuloImplementacao());
}

namespace {

QWidget *criarFormularioDaTabela(const Modulos::Form &f, TfrmMenuPRIVANTO *menu)
{
    QWidget *form = f.criar(menu);
    // When a table's criar gives nullptr, nothing is registered and CriarFormularios moves on to
    // the next form.
    if (!form)
        return nullptr;
    // A work form is a child of the main window until it is docked: it must not
    // appear (nor run its show handler) when the main window is shown.
    if (!form->isWindow())
        form->hide();
    Formularios::registrar(f.nome, form);
    return form;
}

} // namespace

void CriarFormularios(TfrmMenuPRIVANTO *menu)
{
    RegistrarModulos();
    for (const Modulos::Modulo &m : Modulos::todos())
        for (const Modulos::Form &f : m.forms)
            criarFormularioDaTabela(f, menu);
    // Runs only after the loop, once the forms have been created and registered by name.
    menu->MontarEntradasModulos();
}

QWidget *CriarFormulario(const QString &nome, TfrmMenuPRIVANTO *menu)
{
    RegistrarModulos();
    for (const Modulos::Modulo &m : Modulos::todos())
        for (const Modulos::Form &f : m.forms)
            if (f.nome == nome)
                return criarFormularioDaTabela(f, menu);
    return nullptr;
}
