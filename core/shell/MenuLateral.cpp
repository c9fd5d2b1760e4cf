/*
 * Thin wrappers that forward to the main menu form frmMenuPRIVANTO. Each does nothing while that
 * pointer is null, so callers need not check whether the main window exists.
 */
#include "MenuLateral.h"

#include "FuncoesBase.h"
#include "uMenuPRIVANTO.h"

void RecolherMenuLateral()
{
    if (frmMenuPRIVANTO)
        frmMenuPRIVANTO->RecolherMenu();
}

void RestaurarMenuLateral()
{
    if (!frmMenuPRIVANTO)
        return;
    // The menu is restored to the fixed width LARGURA_MENU_LATERAL.
    frmMenuPRIVANTO->RestaurarMenu(LARGURA_MENU_LATERAL);
}

void EsconderMenuLateral()
{
    if (frmMenuPRIVANTO)
        frmMenuPRIVANTO->pnlLateral->hide();
}

void ReexibirMenuLateral()
{
    if (frmMenuPRIVANTO)
        frmMenuPRIVANTO->pnlLateral->show();
}

void MostrarEntradasAgente()
{
    if (frmMenuPRIVANTO)
        frmMenuPRIVANTO->MostrarMenuAgente();
}

void OcultarEntradasAgente()
{
    // The agent entries are hidden by configuring the menu again.
    if (frmMenuPRIVANTO)
        frmMenuPRIVANTO->ConfigurarMenu();
}

void MostrarEntradasSelecao()
{
    if (frmMenuPRIVANTO)
        frmMenuPRIVANTO->ConfigurarMenuSelecao();
}

QWidget *JanelaPrincipal()
{
    return frmMenuPRIVANTO;
}

void EncerrarPrograma()
{
    if (frmMenuPRIVANTO)
        frmMenuPRIVANTO->EncerrarPrograma();
}
