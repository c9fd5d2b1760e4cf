#include "ModuloRelatoriosInventario.h"

#include "ComandosInventario.h"
#include "uRelAtividadesBasesLegais.h"
#include "uRelCapaSuperRopa.h"
#include "uRelListagemAreaNegocio.h"
#include "uRelMDProjetos.h"
#include "uRelPropriedadesGeral.h"
#include "uRelRiscoAreaNegocio.h"
#include "uRelRiscoLote.h"
#include "uRelTratamentoDadosTitular.h"
#include "uTratamentoDadosTitular.h"

namespace {

// A report form's preview, when the form exists.
template <typename T> Modulos::Comando relatorio(const QString &nome, T *&form)
{
    return Modulos::Comando{nome, [&form] {
                                if (form)
                                    form->Visualizar();
                            }};
}

Modulos::Comando riscos(const QString &nome, bool medidas)
{
    return Modulos::Comando{nome, [medidas] {
                                if (!frmRelRiscoLote)
                                    return;
                                frmRelRiscoLote->setMedidas(medidas);
                                frmRelRiscoLote->Visualizar();
                            }};
}

} // namespace

Modulos::Modulo ModuloRelatoriosInventario()
{
    using namespace ComandosInventario;
    Modulos::Modulo m{QStringLiteral("relatoriosinventario"), {}, {}, {}};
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
    return m;
}
