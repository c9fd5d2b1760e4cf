#include "ModuloDiagnosticos.h"

#include "uCriarAreaAtencao.h"
#include "uCriarDiagnostico.h"
#include "uCriarLoteDiagnostico.h"
#include "uDigNaoRespondidos.h"
#include "uDocumentoEvidenciasDiagnostico.h"
#include "uNovoControle.h"
#include "uResponderDiagnostico.h"
#include "uTabularResposta.h"

#include "uDetalheAreaNegocio.h"
#include "uDetalheControle.h"
#include "uDetalheModelo.h"
#include "uHelpMaturidade.h"
#include "uImportarPergunta.h"
#include "uModeloAreasAtencao.h"
#include "uModeloControles.h"
#include "uModeloDiagnostico.h"
#include "uRelListagemModMaturidadePlano.h"

using Modulos::Entrada;
using Modulos::form;

Modulos::Modulo ModuloDiagnosticos()
{
    Modulos::Modulo m{QStringLiteral("diagnosticos"), {}, {}, {}};
    // The diagnostic models, their areas of attention and controls; the model
    // list is created before the controls list.
    m.forms << form(QStringLiteral("frmModeloDiagnostico"), frmModeloDiagnostico, Modulos::Docado)
            << form(QStringLiteral("frmDetalheModelo"), frmDetalheModelo)
            << form(QStringLiteral("frmRelListagemModMaturidadePlano"), frmRelListagemModMaturidadePlano)
            << form(QStringLiteral("frmModeloAreasAtencao"), frmModeloAreasAtencao, Modulos::Docado)
            << form(QStringLiteral("frmDetalheAreaNegocio"), frmDetalheAreaNegocio)
            << form(QStringLiteral("frmModeloControles"), frmModeloControles, Modulos::Docado)
            << form(QStringLiteral("frmDetalheControle"), frmDetalheControle)
            << form(QStringLiteral("frmImportarPergunta"), frmImportarPergunta)
            << form(QStringLiteral("frmHelpMaturidade"), frmHelpMaturidade)
            << form(QStringLiteral("frmCriarAreaAtencao"), frmCriarAreaAtencao);
    m.entradas << Entrada{30, "pnlModDiag", "Modelos de Diagnósticos", "frmModeloDiagnostico",
                          Modulos::Docado}
                      .ateNivel(0);
    // The diagnostic runs of the open controller.
    m.forms << form(QStringLiteral("frmCriarDiagnostico"), frmCriarDiagnostico, Modulos::Docado)
            << form(QStringLiteral("frmCriarLoteDiagnostico"), frmCriarLoteDiagnostico)
            << form(QStringLiteral("frmResponderDiagnostico"), frmResponderDiagnostico, Modulos::Docado)
            << form(QStringLiteral("frmTabularResposta"), frmTabularResposta)
            << form(QStringLiteral("frmDigNaoRespondidos"), frmDigNaoRespondidos)
            << form(QStringLiteral("frmNovoControle"), frmNovoControle)
            << form(QStringLiteral("frmDocumentoEvidenciasDiagnostico"), frmDocumentoEvidenciasDiagnostico);
    m.entradas << Entrada{90, "pnlDiagnostico", "Diagnósticos de Maturidade", "frmCriarDiagnostico",
                          Modulos::Docado}
                      .zerandoMGI()
                      .agente()
                      .direito("MOD1_USU")
                      .naSelecao();
    // The implementation manager opens the run list by name (with cFORMMGI set,
    // so that closing it leaves the side menu collapsed).
    m.comandos << Modulos::Comando{QStringLiteral("frmCriarDiagnostico"), [] {
                                       if (!frmCriarDiagnostico)
                                           return;
                                       frmCriarDiagnostico->show();
                                       frmCriarDiagnostico->raise();
                                   }};
    return m;
}
