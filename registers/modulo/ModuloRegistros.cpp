/*
 * Assembles the registers module: the forms with the globals that hold them, one report created
 * without a widget, two commands named after forms, and the side-menu entries. Each form() call
 * pairs an objectName with the unit's global pointer, and some also pass an opening mode. Each
 * Entrada names a registered form as its target: frmAgenteTratamento, frmGrupo5W2H,
 * frmTabelasAuxiliares, frmGrupoApoio, frmDesignacaoDPO and frmGED all appear in the form list.
 * The module is returned by value.
 */
#include "ModuloRegistros.h"

#include "uAgendaApoio.h"
#include "uAgenteTratamento.h"
#include "uBaseConhecimento.h"
#include "uDesignacaoDPO.h"
#include "uDetalheAgente.h"
#include "uEditarTermosComite.h"
#include "uGED.h"
#include "uGrupo5W2H.h"
#include "uGrupoApoio.h"
#include "uItem5W2H.h"
#include "uManutencaoGED.h"
#include "uRelComite.h"
#include "uRelTermoDPO.h"
#include "uRelatorio5W2H.h"
#include "uRiscoMedida.h"
#include "uSelecionarControlador.h"
#include "uSubGrupo5W2H.h"
#include "uTabelasAuxiliares.h"

using Modulos::Entrada;
using Modulos::form;

Modulos::Modulo ModuloRegistros()
{
    // Only the name is given here. The forms, commands and entries are appended below.
    Modulos::Modulo m{QStringLiteral("registros"), {}, {}, {}};
    // The order of this list is the order in which the forms are declared to the module. The three
    // registered with Modulos::Docado are the ones whose menu entries below also open Docado.
    m.forms << form(QStringLiteral("frmBaseConhecimento"), frmBaseConhecimento)
            << form(QStringLiteral("frmAgenteTratamento"), frmAgenteTratamento, Modulos::Docado)
            << form(QStringLiteral("frmDetalheAgente"), frmDetalheAgente)
            << form(QStringLiteral("frmSelecionarControlador"), frmSelecionarControlador)
            << form(QStringLiteral("frmDesignacaoDPO"), frmDesignacaoDPO)
            << form(QStringLiteral("frmRelTermoDPO"), frmRelTermoDPO)
            << form(QStringLiteral("frmTabelasAuxiliares"), frmTabelasAuxiliares)
            << form(QStringLiteral("frmRiscoMedida"), frmRiscoMedida)
            << form(QStringLiteral("frmGED"), frmGED, Modulos::Docado)
            << form(QStringLiteral("frmManutencaoGED"), frmManutencaoGED)
            // The 5W2H catalogue: the pillar window holds the datasets the others use.
            << form(QStringLiteral("frmGrupo5W2H"), frmGrupo5W2H)
            << form(QStringLiteral("frmSubGrupo5W2H"), frmSubGrupo5W2H)
            << form(QStringLiteral("frmItem5W2H"), frmItem5W2H)
            // The privacy committee and support group.
            << form(QStringLiteral("frmGrupoApoio"), frmGrupoApoio, Modulos::Docado)
            << form(QStringLiteral("frmAgendaApoio"), frmAgendaApoio)
            << form(QStringLiteral("frmRelGrupoApoio"), frmRelGrupoApoio)
            << form(QStringLiteral("frmRelTermoNomeacao"), frmRelTermoNomeacao)
            << form(QStringLiteral("frmEditarTermosComite"), frmEditarTermosComite);
    // The 5W2H listing is a report, not a widget: created with the forms, reached by its global.
    m.forms << Modulos::Form{QStringLiteral("frmRelatorio5W2H"), [](QWidget *principal) -> QWidget * {
                                 // Creates the report once, parented to the main window. Later
                                 // calls find the global already set and create nothing.
                                 if (!frmRelatorio5W2H)
                                     frmRelatorio5W2H = new TfrmRelatorio5W2H(principal);
                                 // Returns nullptr so no widget is added for the report. It is
                                 // reached only through frmRelatorio5W2H.
                                 return nullptr;
                             }};
    // The committee windows the diagnostic action plan opens: the agenda of the
    // member in charge of the workspace's current control (the row the plan
    // edits) and the support group.
    m.comandos << Modulos::Comando{QStringLiteral("frmAgendaApoio"),
                                   [] {
                                       // Does nothing while the agenda form has not been created.
                                       if (!frmAgendaApoio)
                                           return;
                                       // Passes nullptr as the diagnostic item before the agenda
                                       // is run with exec.
                                       frmAgendaApoio->setItemDiagnostico(nullptr);
                                       frmAgendaApoio->exec();
                                   }}
               << Modulos::mostrarForm(QStringLiteral("frmGrupoApoio"));

    // Each entry gives a number, its panel name, its caption, its target form and its opening
    // mode. The chained calls add options to that entry only: for example, only the document
    // manager entry calls direito, with "MOD3_USU", and only the first five call ateNivel, with 0
    // for the first three and 1 for the next two.
    m.entradas << Entrada{10, "pnlAgente", "Agentes de Tratamento", "frmAgenteTratamento", Modulos::Docado}
                      .separador()
                      .ateNivel(0)
               << Entrada{40, "pnlCat", "Classificação e Categorização de Dados", "frmGrupo5W2H",
                          Modulos::Janela}
                      .ateNivel(0)
               << Entrada{50, "pnlTabela", "Tabelas Auxiliares da Base de Conhecimento",
                          "frmTabelasAuxiliares", Modulos::Modal}
                      .separador(true)
                      .separadorNaSelecao()
                      .ateNivel(0)
               << Entrada{70, "pnlComite", "Comitê de Privacidade e Grupo de Apoio", "frmGrupoApoio",
                          Modulos::Docado}
                      .zerandoMGI()
                      .agente()
                      .naSelecao()
                      .ateNivel(1)
               << Entrada{80, "pnlDPO", "Designação do Encarregado de Dados (DPO)", "frmDesignacaoDPO",
                          Modulos::Modal}
                      .agente()
                      .separador()
                      .naSelecao()
                      .ateNivel(1)
               << Entrada{120, "pnlGestorDoc", "Gestor de Documentos", "frmGED", Modulos::Docado}
                      .zerandoMGI()
                      .agente()
                      .direito("MOD3_USU")
                      .naSelecao();
    // The caller receives the filled forms, commands and entries together.
    return m;
}
