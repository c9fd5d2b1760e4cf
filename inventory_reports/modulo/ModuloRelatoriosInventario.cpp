/*
 * Assembles the inventory reports module: each Modulos::form entry pairs an object name with a
 * global form pointer, and each Modulos::Comando pairs a ComandosInventario name with the action
 * that runs it. Most report commands come from paraEscolha, which gives each of them a plain
 * action for the current rows and an executarPara that takes a SelecaoInventario packed in a
 * QVariant. The lambdas hold the global pointers by reference and test them for null when they
 * run, so a command built here uses whichever form exists at that moment.
 */
#include "ModuloRelatoriosInventario.h"

#include "ComandosInventario.h"
#include "InventarioAtual.h"
#include "PaginaCadeia.h"
#include "PaginasCadeia.h"
#include "RelatoriosFluxo.h"
#include "uDashBoardAreaNegocio.h"
#include "uLogInventario.h"
#include "uNovaAcaoAtividade.h"
#include "uOpcaoRopa.h"
#include "uPlanoAcaoAtividadesArea.h"
#include "uPlanoAcaoInv.h"
#include "uRelAtividadesBasesLegais.h"
#include "uRelCapaSuperRopa.h"
#include "uRelListagemAreaNegocio.h"
#include "uRelMDAtividade.h"
#include "uRelMDProjetos.h"
#include "uRelMonitorPlanoInvAtividadeArea.h"
#include "uRelPlanoAcaoInventarioGeral.h"
#include "uRelPlanoInvAtividade.h"
#include "uRelPropriedadesGeral.h"
#include "uRelROPA2.h"
#include "uRelRiscoAreaNegocio.h"
#include "uRelRiscoLote.h"
#include "uRelTratamentoDadosTitular.h"
#include "uRelatorioCapaIDP.h"
#include "uTextosAtividade.h"
#include "uTratamentoDadosTitular.h"

namespace {

// A command for the rows the asking screen chose (escolha), or for the
// current rows when it gives none (escolha null).
Modulos::Comando paraEscolha(const QString &nome, std::function<void(const SelecaoInventario *escolha)> fazer)
{
    // The plain action passes null, meaning the current rows; executarPara unpacks the target into
    // a local SelecaoInventario that lives only for the call, so fazer must not keep the pointer.
    Modulos::Comando c{nome, [fazer] { fazer(nullptr); }};
    c.executarPara = [fazer](const QVariant &alvo) {
        // A QVariant that holds no SelecaoInventario yields a default-constructed one.
        const SelecaoInventario escolha = alvo.value<SelecaoInventario>();
        fazer(&escolha);
    };
    return c;
}

// A null form means there is nothing to run. With a choice, VisualizarPara receives it; without
// one, Visualizar previews the current rows.
template <typename T> void visualizar(T *form, const SelecaoInventario *escolha)
{
    if (!form)
        return;
    if (escolha)
        form->VisualizarPara(*escolha);
    else
        form->Visualizar();
}

// A report form's preview, when the form exists.
template <typename T> Modulos::Comando relatorio(const QString &nome, T *&form)
{
    // form is the global pointer itself, captured by reference, so the command reads it when it
    // runs rather than when the module is built.
    return paraEscolha(nome, [&form](const SelecaoInventario *escolha) { visualizar(form, escolha); });
}

// A report of one activity (a page of the record's chain, the flow report).
template <typename T> Modulos::Comando daAtividade(const QString &nome, T *&form)
{
    // Unlike relatorio, this needs a form whose Preparar takes an activity id and an error string.
    return paraEscolha(nome, [&form](const SelecaoInventario *escolha) {
        if (!form)
            return;
        // With no choice the form's own Visualizar runs; with one, Preparar builds the chosen
        // activity's document and the static mostrar shows it without a parent, along with any
        // error text Preparar left.
        if (!escolha) {
            form->Visualizar();
            return;
        }
        QString erro;
        PaginaCadeia::mostrar(form->Preparar(escolha->atividade, &erro), erro, nullptr);
    });
}

Modulos::Comando riscos(const QString &nome, bool medidas)
{
    return paraEscolha(nome, [medidas](const SelecaoInventario *escolha) {
        // Both risk commands share frmRelRiscoLote, so medidas is set just before each preview; a
        // later run of the other command sets it back.
        if (frmRelRiscoLote)
            frmRelRiscoLote->setMedidas(medidas);
        visualizar(frmRelRiscoLote, escolha);
    });
}

Modulos::Comando opcoesRopa()
{
    return paraEscolha(ComandosInventario::ROPA_DETALHADO, [](const SelecaoInventario *escolha) {
        // 0 is passed when no activity was chosen.
        if (frmOpcaoRopa)
            frmOpcaoRopa->Abrir(escolha ? escolha->atividade : 0);
    });
}

} // namespace

Modulos::Modulo ModuloRelatoriosInventario()
{
    using namespace ComandosInventario;
    // Starts with only the name; the lists are filled by the appends below, in the order written.
    Modulos::Modulo m{QStringLiteral("relatoriosinventario"), {}, {}, {}};
    // The business-area dashboard (the 360-degree view it opens is ModuloVisao360's).
    m.forms << Modulos::form(QStringLiteral("frmDashBoardAreaNegocio"), frmDashBoardAreaNegocio,
                             Modulos::Docado);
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
    // FLUXO_ANALITICO runs the stand-alone frmRelFluxoDiagrama, steps and then diagram, not
    // frmRelFluxoAnalitico. VERSAO_ANTES_EDICAO leaves the plain action empty and passes
    // OferecerVersaoAntesDaEdicao as its third member.
    m.comandos << opcoesRopa() << daAtividade(ROPA_SINTETICO, frmRelROPA2)
               << daAtividade(MD_ATIVIDADE, frmRelMDAtividade)
               << daAtividade(FLUXO_ANALITICO, frmRelFluxoDiagrama)
               << Modulos::Comando{VERSAO_ANTES_EDICAO, {}, &OferecerVersaoAntesDaEdicao}
               << Modulos::Comando{VERSOES_ATIVIDADE, [] {
                                       // Commands written without paraEscolha test their global
                                       // themselves, as its helpers do.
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
    // The two plan commands take function pointers directly, with no selection handling here.
    m.comandos << Modulos::Comando{PLANO_ATIVIDADE, &AbrirPlanoAcaoAtividade}
               << Modulos::Comando{PLANO_AREA, &AbrirPlanoAcaoArea}
               << relatorio(PLANO_SUGESTOES, frmRelPlanoAcaoInventarioGeral);
    // Super ROPA, area and controller mapping, listings, risk and legal-basis reports.
    m.forms << Modulos::form(QStringLiteral("frmRelCapaSuperRopa"), frmRelCapaSuperRopa)
            << Modulos::form(QStringLiteral("frmRelCapaSuperRopaArea"), frmRelCapaSuperRopaArea)
            << Modulos::form(QStringLiteral("frmRelCapaSuperRopaGlobal"), frmRelCapaSuperRopaGlobal)
            << Modulos::form(QStringLiteral("frmRelMDProjetos"), frmRelMDProjetos)
            << Modulos::form(QStringLiteral("frmRelMDGlobal"), frmRelMDGlobal)
            << Modulos::form(QStringLiteral("frmRelMDTratamentoDados"), frmRelMDTratamentoDados)
            << Modulos::form(QStringLiteral("frmRelPropriedadesGeral"), frmRelPropriedadesGeral)
            << Modulos::form(QStringLiteral("frmRelListagemAreaNegocio"), frmRelListagemAreaNegocio)
            << Modulos::form(QStringLiteral("frmRelListagemAreaNegocioTitular"),
                             frmRelListagemAreaNegocioTitular)
            << Modulos::form(QStringLiteral("frmRelListagemAreaNegocioTitularBL"),
                             frmRelListagemAreaNegocioTitularBL)
            << Modulos::form(QStringLiteral("frmRelTratamentoDadosTitular"), frmRelTratamentoDadosTitular)
            << Modulos::form(QStringLiteral("frmTratamentoDadosTitular"), frmTratamentoDadosTitular)
            << Modulos::form(QStringLiteral("frmRelAtividadesBasesLegais"), frmRelAtividadesBasesLegais)
            << Modulos::form(QStringLiteral("frmRelAtividadesEvidencias"), frmRelAtividadesEvidencias)
            << Modulos::form(QStringLiteral("frmRelRiscoLote"), frmRelRiscoLote)
            << Modulos::form(QStringLiteral("frmRelRiscoAreaNegocio"), frmRelRiscoAreaNegocio);

    // RISCOS_COM_MEDIDAS and RISCOS_SIMPLIFICADO differ only in the medidas flag passed to riscos.
    m.comandos << relatorio(SUPER_ROPA_AREA, frmRelCapaSuperRopaArea)
               << relatorio(SUPER_ROPA_DEPARTAMENTO, frmRelCapaSuperRopa)
               << relatorio(SUPER_ROPA_GLOBAL, frmRelCapaSuperRopaGlobal)
               << relatorio(MD_PROJETOS, frmRelMDProjetos) << relatorio(MD_GLOBAL, frmRelMDGlobal)
               << relatorio(PROPRIEDADES_GERAL, frmRelPropriedadesGeral)
               << relatorio(LISTAGEM_AREA, frmRelListagemAreaNegocio)
               << relatorio(LISTAGEM_TITULAR, frmRelListagemAreaNegocioTitular)
               << relatorio(LISTAGEM_TITULAR_BL, frmRelListagemAreaNegocioTitularBL)
               << Modulos::Comando{TRATAMENTO_TITULAR,
                                   [] {
                                       if (frmTratamentoDadosTitular)
                                           frmTratamentoDadosTitular->Mostrar();
                                   }}
               << relatorio(BASES_LEGAIS, frmRelAtividadesBasesLegais)
               << relatorio(EVIDENCIAS, frmRelAtividadesEvidencias) << riscos(RISCOS_COM_MEDIDAS, true)
               << riscos(RISCOS_SIMPLIFICADO, false) << relatorio(RISCO_AREA, frmRelRiscoAreaNegocio);
    // The module goes back by value with every form and command in the order they were appended.
    return m;
}
