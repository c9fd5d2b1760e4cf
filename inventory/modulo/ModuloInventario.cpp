/*
 * Assembles the inventario module: eight form registrations, four of them passed Modulos::Docado,
 * and one side-menu entry.
 */
#include "ModuloInventario.h"

#include "uCriarAreanegocio.h"
#include "uCriarDepartamento.h"
#include "uCriarProjetoInventario.h"
#include "uDashBoardFuncional.h"
#include "uDepartamento.h"
#include "uDetalheDepartamento.h"
#include "uDetalheProjetoInventario.h"
#include "uRelListagemDepartamento.h"

using Modulos::Entrada;
using Modulos::form;

Modulos::Modulo ModuloInventario()
{
    Modulos::Modulo m{QStringLiteral("inventario"), {}, {}, {}};
    // Functional areas, their dashboard and listing; business areas and their editor.
    m.forms << form(QStringLiteral("frmDepartamento"), frmDepartamento, Modulos::Docado)
            << form(QStringLiteral("frmDetalheDepartamento"), frmDetalheDepartamento)
            << form(QStringLiteral("frmRelListagemDepartamento"), frmRelListagemDepartamento)
            << form(QStringLiteral("frmDashboardFuncional"), frmDashboardFuncional, Modulos::Docado)
            << form(QStringLiteral("frmCriarProjetoInventario"), frmCriarProjetoInventario, Modulos::Docado)
            << form(QStringLiteral("frmDetalheProjetoInventario"), frmDetalheProjetoInventario,
                    Modulos::Docado)
            << form(QStringLiteral("frmCriarDepartamento"), frmCriarDepartamento)
            << form(QStringLiteral("frmCriarAreanegocio"), frmCriarAreanegocio);

    // The single side-menu entry opens frmDepartamento docked. Each chained call adds one setting
    // to the entry, among them the right MOD2_USU given to direito; the list stays with the entry
    // and is returned inside the module.
    m.entradas << Entrada{110, "pnlInventario", "Inventário de Atividades e Mapeamento de Dados",
                          "frmDepartamento", Modulos::Docado}
                      .zerandoMGI()
                      .agente()
                      .direito("MOD2_USU")
                      .naSelecao();
    return m;
}
