#include "ModuloRelatoriosInventario.h"

#include "ComandosInventario.h"
#include "PaginasCadeia.h"
#include "RelatoriosFluxo.h"
#include "uLogInventario.h"
#include "uNovaAcaoAtividade.h"
#include "uOpcaoRopa.h"
#include "uPlanoAcaoAtividadesArea.h"
#include "uPlanoAcaoInv.h"
#include "uRelMDAtividade.h"
#include "uRelMonitorPlanoInvAtividadeArea.h"
#include "uRelPlanoAcaoInventarioGeral.h"
#include "uRelPlanoInvAtividade.h"
#include "uRelROPA2.h"
#include "uRelatorioCapaIDP.h"
#include "uTextosAtividade.h"

Modulos::Modulo ModuloRelatoriosInventario()
{
    Modulos::Modulo m{QStringLiteral("relatoriosinventario"), {}, {}, {}};
    // The activity record's chain, the single-activity reports and the flow reports.
    m.forms << Modulos::form(QStringLiteral("frmRelatorioCapaIDP"), frmRelatorioCapaIDP)
            << Modulos::form(QStringLiteral("frmRelFinalidadeProcesso"), frmRelFinalidadeProcesso)
            << Modulos::form(QStringLiteral("frmRelMD"), frmRelMD)
            << Modulos::form(QStringLiteral("frmRelPropriedades"), frmRelPropriedades)
            << Modulos::form(QStringLiteral("frmRelFluxoAnalitico"), frmRelFluxoAnalitico)
            << Modulos::form(QStringLiteral("frmRelDiagramaAtividade"), frmRelDiagramaAtividade)
            << Modulos::form(QStringLiteral("frmRelPareceres"), frmRelPareceres)
            << Modulos::form(QStringLiteral("frmRelParecerTecnico"), frmRelParecerTecnico)
            << Modulos::form(QStringLiteral("frmRelFluxoDiagrama"), frmRelFluxoDiagrama)
            << Modulos::form(QStringLiteral("frmRelImagemDiagrama"), frmRelImagemDiagrama)
            << Modulos::form(QStringLiteral("frmRelROPA2"), frmRelROPA2)
            << Modulos::form(QStringLiteral("frmRelMDAtividade"), frmRelMDAtividade)
            << Modulos::form(QStringLiteral("frmOpcaoRopa"), frmOpcaoRopa)
            << Modulos::form(QStringLiteral("frmLogInventario"), frmLogInventario)
            << Modulos::form(QStringLiteral("frmDetalheAtividade"), frmDetalheAtividade)
            << Modulos::form(QStringLiteral("frmProcessoAtividade"), frmProcessoAtividade);
    namespace C = ComandosInventario;
    m.comandos << Modulos::Comando{C::ROPA_DETALHADO,
                                   [] {
                                       if (frmOpcaoRopa)
                                           frmOpcaoRopa->Abrir();
                                   }}
               << Modulos::Comando{C::ROPA_SINTETICO,
                                   [] {
                                       if (frmRelROPA2)
                                           frmRelROPA2->Visualizar();
                                   }}
               << Modulos::Comando{C::MD_ATIVIDADE,
                                   [] {
                                       if (frmRelMDAtividade)
                                           frmRelMDAtividade->Visualizar();
                                   }}
               << Modulos::Comando{C::FLUXO_ANALITICO,
                                   [] {
                                       if (frmRelFluxoDiagrama)
                                           frmRelFluxoDiagrama->Visualizar();
                                   }}
               << Modulos::Comando{C::VERSOES_ATIVIDADE, [] {
                                       if (frmLogInventario)
                                           frmLogInventario->Abrir();
                                   }};
    // Action plans: the activity's plan and the business area's monitor, opened by
    // the inventory screens through their commands.
    m.forms << Modulos::form(QStringLiteral("frmPlanoAcaoInv"), frmPlanoAcaoInv)
            << Modulos::form(QStringLiteral("frmPlanoAcaoAtividadesArea"), frmPlanoAcaoAtividadesArea)
            << Modulos::form(QStringLiteral("frmNovaAcaoAtividade"), frmNovaAcaoAtividade)
            << Modulos::form(QStringLiteral("frmRelPlanoInvAtividade"), frmRelPlanoInvAtividade)
            << Modulos::form(QStringLiteral("frmRelPlanoAcaoInventarioGeral"), frmRelPlanoAcaoInventarioGeral)
            << Modulos::form(QStringLiteral("frmRelMonitorPlanoInvAtividadeArea"),
                             frmRelMonitorPlanoInvAtividadeArea);
    m.comandos << Modulos::Comando{ComandosInventario::PLANO_ATIVIDADE, &AbrirPlanoAcaoAtividade}
               << Modulos::Comando{ComandosInventario::PLANO_AREA, &AbrirPlanoAcaoArea}
               << Modulos::Comando{ComandosInventario::PLANO_SUGESTOES, [] {
                                       if (frmRelPlanoAcaoInventarioGeral)
                                           frmRelPlanoAcaoInventarioGeral->Visualizar();
                                   }};
    return m;
}
