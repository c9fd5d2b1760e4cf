/*
 * Describes the implementation module: each form's name paired with its global pointer (docked or
 * not), plus three side-menu entries that open forms by name. The two how-to windows are built by
 * one factory from a variant function and the global each one fills.
 */
#include "ModuloImplementacao.h"

#include "uDetalheAcao.h"
#include "uDetalheGestorMGI.h"
#include "uDetalheJornadaMGI.h"
#include "uDetalheMGI.h"
#include "uGestorMGI.h"
#include "uItemDetalheAcao.h"
#include "uJornadaMGI.h"
#include "uListagemMGI.h"
#include "uMGIComoFazer.h"
#include "uMGIDashBoard.h"
#include "uModeloMGI.h"
#include "uRelAcoesMGI.h"
#include "uZIRADoc.h"

using Modulos::Entrada;
using Modulos::form;

namespace {

// The two how-to windows are one class in two variants.
Modulos::Form comoFazer(const VarianteComoFazer &(*variante)(), TfrmMGIComoFazer *&global)
{
    // The variant function is called each time it is needed, and the global is captured by
    // reference, so the lambda sees the pointer as it stands on every call. The window is
    // constructed only while the global is null. The lambda returns the global, not the new
    // object, so it yields the window that construction stored there.
    return Modulos::Form{variante().nome,
                         [variante, &global](QWidget *principal) -> QWidget * {
                             if (!global)
                                 new TfrmMGIComoFazer(variante(), principal);
                             return global;
                         },
                         Modulos::Oculto};
}

} // namespace

Modulos::Modulo ModuloImplementacao()
{
    Modulos::Modulo m{QStringLiteral("implementacao"), {}, {}, {}};
    // Forms marked Docado open in the work area. The others are registered with the default mode.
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
            << form(QStringLiteral("frmMGIDashBoard"), frmMGIDashBoard, Modulos::Docado)
            << comoFazer(&VarianteComoFazer::Modelo, frmMGIComoFazer)
            << comoFazer(&VarianteComoFazer::Plano, frmMGIComoFazerPlano)
            << form(QStringLiteral("frmZIRADoc"), frmZIRADoc, Modulos::Docado)
            << form(QStringLiteral("frmRelSinteticoAcoesMGI"), frmRelSinteticoAcoesMGI)
            << form(QStringLiteral("frmRelAnaliticoAcoesMGI"), frmRelAnaliticoAcoesMGI);
    // Each entry names the form it opens. pnlGestorMGI opens frmJornadaMGI, not frmGestorMGI.
    m.entradas << Entrada{20, "pnlMGI", "MGI - Modelo Gestor da Implementação", "frmModeloMGI",
                          Modulos::Docado}
               << Entrada{60, "pnlGestorMGI", "Gestor da Implementação", "frmJornadaMGI", Modulos::Docado}
                      .agente()
                      .separador()
                      .cor("#008000")
               << Entrada{130, "pnlZiraDoc", "ZIRA Doc - Analisador de Documentos", "frmZIRADoc",
                          Modulos::Docado}
                      .zerandoMGI()
                      .agente()
                      .separador();
    return m;
}
