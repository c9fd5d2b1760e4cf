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
    if (!frmMenuPRIVANTO || cFORMMGI == QStringLiteral("1"))
        return;
    frmMenuPRIVANTO->RestaurarMenu(LARGURA_MENU_LATERAL);
}
