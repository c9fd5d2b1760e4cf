/*
 * Builds the "visao360" module and registers its two forms by name with their globals: the view
 * docked, the detail window not.
 */
#include "ModuloVisao360.h"

#include "uDetalheAtividadeGeral.h"
#include "uVisaoAtividadesProjetoGeral.h"

Modulos::Modulo ModuloVisao360()
{
    Modulos::Modulo m{QStringLiteral("visao360"), {}, {}, {}};
    m.forms << Modulos::form(QStringLiteral("frmVisaoAtividadesProjetoGeral"), frmVisaoAtividadesProjetoGeral,
                             Modulos::Docado)
            << Modulos::form(QStringLiteral("frmDetalheAtividadeGeral"), frmDetalheAtividadeGeral);
    return m;
}
