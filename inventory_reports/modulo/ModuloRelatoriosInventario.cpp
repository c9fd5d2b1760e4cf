#include "ModuloRelatoriosInventario.h"

#include "uDashBoardAreaNegocio.h"
#include "uDetalheAtividadeGeral.h"
#include "uVisaoAtividadesProjetoGeral.h"

using Modulos::form;

Modulos::Modulo ModuloRelatoriosInventario()
{
    Modulos::Modulo m{QStringLiteral("relatoriosinventario"), {}, {}, {}};
    // The business-area dashboard and the 360-degree view with its transfer detail.
    m.forms << form(QStringLiteral("frmDashBoardAreaNegocio"), frmDashBoardAreaNegocio, Modulos::Docado)
            << form(QStringLiteral("frmVisaoAtividadesProjetoGeral"), frmVisaoAtividadesProjetoGeral,
                    Modulos::Docado)
            << form(QStringLiteral("frmDetalheAtividadeGeral"), frmDetalheAtividadeGeral);
    return m;
}
