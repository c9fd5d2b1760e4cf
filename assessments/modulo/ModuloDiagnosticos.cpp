/*
 * Describes the diagnostics module as one Modulo value, built in groups: models, runs, results,
 * printed papers, action plans and respondents. Each group appends its forms with their unit
 * globals (docked where marked), any side-menu entries, and named commands that other windows
 * invoke by name. Nothing is shown here; the caller receives the finished value. Entries and
 * commands refer to forms only by name, so each name must match a form registered in one of the
 * lists.
 */
#include "ModuloDiagnosticos.h"

#include "RelatoriosDiagnostico.h"
#include "uCriarAreaAtencao.h"
#include "uCriarDiagnostico.h"
#include "uCriarLoteDiagnostico.h"
#include "uDigNaoRespondidos.h"
#include "uDocumentoEvidenciasDiagnostico.h"
#include "uMonitorPlanoAcaoDiagnostico.h"
#include "uNovoControle.h"
#include "uPlanoAcaoDiag.h"
#include "uRelatorioPlanoDiagnosticoFiltrado.h"
#include "uResponderDiagnostico.h"
#include "uVisaoCenarioDiagnostico.h"

#include "uCapaDiagnosticoRespondentes.h"
#include "uDigNaoRespondidosRespondente.h"
#include "uRelRespondente.h"
#include "uRespondentesDiagnostico.h"
#include "uResponderDiagnosticoRespondente.h"
#include "uTabularResposta.h"
#include "uVisualizarTabulacaoRespondente.h"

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
    // The module's key plus empty lists, which each group below appends to.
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
    // The side-menu entry opens the docked model list by the name registered above; its builder
    // calls chain because each call returns the entry.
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
    // The run entry chains its options the same way, passing the string to direito exactly as
    // given.
    m.entradas << Entrada{90, "pnlDiagnostico", "Diagnósticos de Maturidade", "frmCriarDiagnostico",
                          Modulos::Docado}
                      .zerandoMGI()
                      .agente()
                      .direito("MOD1_USU")
                      .naSelecao();
    // The results of a run and of all runs of the controller, offered by name to
    // the workspace's and the run list's "Visão 360º".
    m.forms << form(QStringLiteral("frmVisaoCenarioDiagnostico"), frmVisaoCenarioDiagnostico, Modulos::Docado)
            << form(QStringLiteral("frmVisaoGeralDiagnostico"), frmVisaoGeralDiagnostico, Modulos::Docado);
    // Each command shows the form only if its global exists, so calling it by name before the form
    // is created does nothing.
    m.comandos << Modulos::Comando{QStringLiteral("frmVisaoCenarioDiagnostico"),
                                   [] {
                                       if (frmVisaoCenarioDiagnostico)
                                           frmVisaoCenarioDiagnostico->show();
                                   }}
               << Modulos::Comando{QStringLiteral("frmVisaoGeralDiagnostico"), [] {
                                       if (frmVisaoGeralDiagnostico)
                                           frmVisaoGeralDiagnostico->show();
                                   }};
    // The papers of the current run, offered by name to the workspace.
    using namespace RelatoriosDiagnostico;
    // Turns a report preparer into a named command that previews through
    // VisualizarRelatorioDiagnostico; preparar is captured by value so the command still works
    // after this function returns.
    const auto papel = [](const QString &nome, PreparoDiagnostico preparar) {
        return Modulos::Comando{nome, [preparar] { VisualizarRelatorioDiagnostico(preparar); }};
    };
    // Paired names share one preparer and differ only in its bool, so ".resumido" calls
    // PrepararResultado(ctx, false, erro) and ".completo" passes true.
    m.comandos << papel(QStringLiteral("frmCapaDiagnostico.completo"),
                        [](const auto &ctx, QString *erro) { return PrepararResultado(ctx, true, erro); })
               << papel(QStringLiteral("frmCapaDiagnostico.resumido"),
                        [](const auto &ctx, QString *erro) { return PrepararResultado(ctx, false, erro); })
               << papel(QStringLiteral("frmRelatorioRiscosLegais"), PrepararRiscosLegais)
               << papel(QStringLiteral("frmRelatorioPlanoAcaoDiagnostico.detalhado"),
                        [](const auto &ctx, QString *erro) { return PrepararPlanoAcao(ctx, true, erro); })
               << papel(QStringLiteral("frmRelatorioPlanoAcaoDiagnostico.resumido"),
                        [](const auto &ctx, QString *erro) { return PrepararPlanoAcao(ctx, false, erro); })
               << papel(QStringLiteral("frmCapaRespostaDiagnostico"), PrepararFolhaResposta);
    // The action plan of a control and the plan monitor of the run, offered by
    // name to the workspace's "Plano" and "Monitor do Plano de Ação".
    m.forms << form(QStringLiteral("frmPlanoAcaoDiag"), frmPlanoAcaoDiag)
            << form(QStringLiteral("frmMonitorPlanoAcaoDiagnostico"), frmMonitorPlanoAcaoDiagnostico)
            << form(QStringLiteral("frmRelatorioPlanoDiagnosticoFiltrado"),
                    frmRelatorioPlanoDiagnosticoFiltrado);
    // These commands call the opening functions directly instead of showing a form global.
    m.comandos << Modulos::Comando{QStringLiteral("frmPlanoAcaoDiag"), AbrirPlanoAcaoDiag}
               << Modulos::Comando{QStringLiteral("frmMonitorPlanoAcaoDiagnostico"),
                                   AbrirMonitorPlanoAcaoDiagnostico};
    // The respondents of a run, their answering and the cross tabulation; the
    // run list offers the respondents by name.
    m.forms << form(QStringLiteral("frmRespondentesDiagnostico"), frmRespondentesDiagnostico, Modulos::Docado)
            << form(QStringLiteral("frmResponderDiagnosticoRespondente"), frmResponderDiagnosticoRespondente,
                    Modulos::Docado)
            << form(QStringLiteral("frmDigNaoRespondidosRespondente"), frmDigNaoRespondidosRespondente)
            << form(QStringLiteral("frmVisualizarTabulacaoRespondente"), frmVisualizarTabulacaoRespondente)
            << form(QStringLiteral("frmRelRespondente"), frmRelRespondente)
            << form(QStringLiteral("frmCapaDiagnosticoRespondentes"), frmCapaDiagnosticoRespondentes);
    // Builds a command from the registered form's name.
    m.comandos << Modulos::mostrarForm(QStringLiteral("frmRespondentesDiagnostico"));
    // The implementation manager opens the run list by name (with cFORMMGI set,
    // so that closing it leaves the side menu collapsed).
    m.comandos << Modulos::mostrarForm(QStringLiteral("frmCriarDiagnostico"));
    // The value carries every group appended above.
    return m;
}
