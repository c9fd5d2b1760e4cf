#include "MenuLateral.h"

#include "FuncoesBase.h"
#include "uMenuPRIVANTO.h"

#include <QFrame>

void RecolherMenuLateral()
{
    if (frmMenuPRIVANTO)
        frmMenuPRIVANTO->pnlLateral->setFixedWidth(0);
}

void RestaurarMenuLateral()
{
    if (!frmMenuPRIVANTO || cFORMMGI == QStringLiteral("1"))
        return;
    frmMenuPRIVANTO->pnlLateral->setFixedWidth(LARGURA_MENU_LATERAL);
    frmMenuPRIVANTO->pnlLateral->setVisible(true);
}
