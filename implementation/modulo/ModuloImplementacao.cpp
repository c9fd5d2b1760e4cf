#include "ModuloImplementacao.h"

#include "uDetalheAcao.h"
#include "uDetalheGestorMGI.h"
#include "uDetalheJornadaMGI.h"
#include "uDetalheMGI.h"
#include "uGestorMGI.h"
#include "uItemDetalheAcao.h"
#include "uJornadaMGI.h"
#include "uListagemMGI.h"
#include "uMGIDashBoard.h"
#include "uModeloMGI.h"

using Modulos::Entrada;
using Modulos::form;

Modulos::Modulo ModuloImplementacao()
{
    Modulos::Modulo m{QStringLiteral("implementacao"), {}, {}, {}};
    m.forms << form(QStringLiteral("frmModeloMGI"), frmModeloMGI, Modulos::Docado)
            << form(QStringLiteral("frmDetalheMGI"), frmDetalheMGI)
            << form(QStringLiteral("frmListagemMGI"), frmListagemMGI)
            << form(QStringLiteral("frmListagemMGISimples"), frmListagemMGISimples)
            << form(QStringLiteral("frmJornadaMGI"), frmJornadaMGI, Modulos::Docado)
            << form(QStringLiteral("frmDetalheJornadaMGI"), frmDetalheJornadaMGI)
            << form(QStringLiteral("frmGestorMGI"), frmGestorMGI, Modulos::Docado)
            << form(QStringLiteral("frmDetalheGestorMGI"), frmDetalheGestorMGI)
            << form(QStringLiteral("frmDetalheAcao"), frmDetalheAcao)
            << form(QStringLiteral("frmItemDetalheAcao"), frmItemDetalheAcao)
            << form(QStringLiteral("frmMGIDashBoard"), frmMGIDashBoard, Modulos::Docado);
    m.entradas << Entrada{20, "pnlMGI", "MGI - Modelo Gestor da Implementação", "frmModeloMGI",
                          Modulos::Docado}
               << Entrada{60, "pnlGestorMGI", "Gestor da Implementação", "frmJornadaMGI", Modulos::Docado}
                      .agente()
                      .separador()
                      .cor("#008000");
    return m;
}
