#pragma once
// Names of the commands the inventory screens run and the reporting subsystem
// offers (Modulos::Comando). A list screen gives each the rows it chose (a
// SelecaoInventario in the QVariant, see Comandos.h); given none, a command
// reads the inventory's current rows (InventarioAtual, DadosAtividade).

#include <QString>

namespace ComandosInventario {
// Activity editor and activity list
inline const QString ROPA_DETALHADO = QStringLiteral("frmOpcaoRopa");
inline const QString ROPA_SINTETICO = QStringLiteral("frmRelROPA2.rptGeral");
inline const QString MD_ATIVIDADE = QStringLiteral("frmRelMDAtividade.rptMD");
inline const QString VERSOES_ATIVIDADE = QStringLiteral("frmLogInventario");
// Offers a version copy of the current activity before it is edited; false when
// the copy was asked for and failed.
inline const QString VERSAO_ANTES_EDICAO = QStringLiteral("frmLogInventario.Copiar");
inline const QString PLANO_ATIVIDADE = QStringLiteral("frmPlanoAcaoInv");
inline const QString FLUXO_ANALITICO = QStringLiteral("frmRelFluxoDiagrama.rptDetalheFluxo");
// Activity list (reports of the current business area)
inline const QString SUPER_ROPA_AREA = QStringLiteral("frmRelCapaSuperRopaArea.rptGeral");
inline const QString BASES_LEGAIS = QStringLiteral("frmRelAtividadesBasesLegais.rptBL");
inline const QString EVIDENCIAS = QStringLiteral("frmRelAtividadesEvidencias.rptEv");
inline const QString PLANO_SUGESTOES = QStringLiteral("frmRelPlanoAcaoInventarioGeral.rptPlanoAcao");
inline const QString RISCOS_COM_MEDIDAS = QStringLiteral("frmRelRiscoLote.rptRiscoLote.medidas");
inline const QString RISCOS_SIMPLIFICADO = QStringLiteral("frmRelRiscoLote.rptRiscoLote");
inline const QString RISCO_AREA = QStringLiteral("frmRelRiscoAreaNegocio.rptGeral");
inline const QString PROPRIEDADES_GERAL = QStringLiteral("frmRelPropriedadesGeral.rptPropriedades");
inline const QString PLANO_AREA = QStringLiteral("frmPlanoAcaoAtividadesArea");
// Business-area screen (reports of the current functional area)
inline const QString LISTAGEM_AREA = QStringLiteral("frmRelListagemAreaNegocio.rptGeral");
inline const QString LISTAGEM_TITULAR = QStringLiteral("frmRelListagemAreaNegocioTitular.rptGeral");
inline const QString LISTAGEM_TITULAR_BL = QStringLiteral("frmRelListagemAreaNegocioTitularBL.rptGeral");
inline const QString MD_GLOBAL = QStringLiteral("frmRelMDGlobal.rptMD");
inline const QString MD_PROJETOS = QStringLiteral("frmRelMDProjetos.rptMD");
inline const QString TRATAMENTO_TITULAR = QStringLiteral("frmTratamentoDadosTitular");
inline const QString SUPER_ROPA_DEPARTAMENTO = QStringLiteral("frmRelCapaSuperRopa.rptGeral");
// Functional-area screen
inline const QString SUPER_ROPA_GLOBAL = QStringLiteral("frmRelCapaSuperRopaGlobal.rptGeral");
} // namespace ComandosInventario
