#pragma once
// The data of the business-area dashboard: the nineteen charts of its seven
// cards, each read afresh from the organisation database, and the list of
// rows behind a clicked slice or bar. The window only draws what is read here.
//
//   const ContextoDashboard ctx{nID_Controlador, InventarioAtual::instancia().areaFuncional()};
//   const GraficoLido g = LerGraficoDashboard(*Servicos::conexao(), GraficoDashboard::PlanoAcao, ctx);
//   if (!g.ok) Dialogs::error(g.erro);
//   chtPlano->setDados(g.dados);
//   ...
//   if (const auto pedido = ListaDoGrafico(GraficoDashboard::RiscosTotais, g, categoria, ctx))
//       AbrirListaDashboard(*qryRiscoArea, *pedido);
//
// Every chart counts over the whole open controller except the activities
// card, which charts the business areas of the current functional area. A
// clicked slice or bar finds its rows by the key it was counted under (the
// subgroup, the risk, the legal basis, the business area by id), so the list
// holds exactly the rows the slice or bar counted.

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

#include "ExportacaoGrade.h"
#include "GraficoDados.h"

class Connection;
class Dataset;

enum class GraficoDashboard
{
    // card 0, personal data
    Classificacao,    // "CLASSIFICAÇÃO DOS DADOS PESSOAIS": pillar 1 per subgroup
    Armazenamento,    // "LOCAIS DE ARMAZENAMENTO": pillar 4 per subgroup
    Tratamento,       // "COMO SÃO TRATADOS": pillar 6 per subgroup
    Categoria,        // "CATEGORIA DOS DADOS PESSOAIS": pillar 2 per item name
    Coleta,           // "MEIOS DE COLETA": pillar 5 per subgroup
    Papeis,           // "ATIVIDADES POR PAPÉIS DO AGENTE DE TRATAMENTO"
    Principios,       // "PRINCÍPIOS"
    Direitos,         // "DIREITOS DOS TITULARES"
    Terceiros,        // "CONTRATOS COM TERCEIROS"
    DadosMapeados,    // "DADOS MAPEADOS"
                      // card 1, action plan
    PlanoAcao,        // "PLANO DE AÇÃO"
    TotalAcoes,       // "TOTAL DAS AÇÕES POR PROJETOS DE ÁREAS DE NEGÓCIO"
    StatusAcoes,      // "STATUS DAS AÇÕES POR PROJETOS DE ÁREAS DE NEGÓCIO"
                      // card 2, mean risks
    RiscosMedios,     // "MÉDIA DE PROBABILIDADE X IMPACTO DOS RISCOS"
                      // card 3, mean risks per business area
    RiscosMediosArea, // "MÉDIA DE PROBABILIDADE X IMPACTO DOS RISCOS POR ÁREA DE NEGÓCIO"
    Exposicao,        // "GRAU DE EXPOSIÇÃO AO RISCO"
                      // card 4, total risks
    RiscosTotais,     // "RISCOS TOTAIS"
                      // card 5, legal bases
    BasesLegais,      // "HIPÓTESES DE TRATAMENTO TOTAIS"
                      // card 6, activities
    Atividades,       // "ATIVIDADES DE TRATAMENTO TOTAIS EM n ÁREAS DE NEGÓCIOS"
};
inline constexpr int TOTAL_GRAFICOS_DASHBOARD = 19;

// The card (0..6) a chart belongs to.
int CartaoDoGrafico(GraficoDashboard grafico);
// The charts of a card, in their order on the card.
QList<GraficoDashboard> GraficosDoCartao(int cartao);

struct ContextoDashboard
{
    int controlador = 0;
    int areaFuncional = 0; // the activities card: the business areas of this functional area
};

struct GraficoLido
{
    bool ok = true;
    QString erro;
    GraficoDados dados;
    // One per category: what its rows are found by (subgroup id, item name,
    // role, flag, level word, business-area id, risk id, legal-basis id).
    QVariantList chaves;
};

GraficoLido LerGraficoDashboard(Connection &conexao, GraficoDashboard grafico, const ContextoDashboard &ctx);

// The list a click on category `categoria` of a chart opens: which list, its
// title band and its query. None for the charts whose clicks open nothing.
struct PedidoLista
{
    ListaExportacao lista = ListaExportacao::Mapeamento;
    QString titulo;
    QString sql;
    QVariantMap parametros;
};
std::optional<PedidoLista> ListaDoGrafico(GraficoDashboard grafico, const GraficoLido &lido, int categoria,
                                          const ContextoDashboard &ctx);

// Sets the request's query and parameters on ds and opens it; false with ds.lastError().
bool AbrirListaDashboard(Dataset &ds, const PedidoLista &pedido);

// The five stored level words of the exposure pie, lowest first, and their colours.
const QStringList &NiveisRisco();
QString CorNivelRisco(const QString &nivel);

// Whether the activities list paints a row: its review date is given and is
// today or earlier.
bool RevisaoVencida(const QVariant &dtaval, const QDate &hoje);
