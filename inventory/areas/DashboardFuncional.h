#pragma once
// The data of the functional-area dashboard, computed here so that the window
// only draws it: the five tiles, one pie card per functional area, the pivot of
// functional areas against the data items of a pillar with the sensitive-data
// marks, the seven pillar gauges and the series of the two bar charts.
//
// The tiles, cards and charts read the functional-area summary of the open
// controller (LerResumo(..., NivelResumo::AreaFuncional, controller)); the pivot
// and the gauges have statements of their own.

#include "ResumoInventario.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

class Connection;

// A colour as the program's settings and layouts write it (0x00BBGGRR).
inline QColor CorBgr(int cor)
{
    return QColor(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF);
}

// ---- tiles -------------------------------------------------------------------

struct TilesDashboard
{
    qint64 areasFuncionais = 0;   // "Áreas\r\nFuncionais": the rows
    qint64 areasOperacionais = 0; // sum of TOTAL_LOTEMAP
    qint64 atividades = 0;        // sum of TOTAL_ATIVIDADES
    qint64 pontosAtencao = 0;     // sum of both attention counters
    // "Pilares\r\nMapeados": the sum of the integer parts of PERCMAPGRAFICO (0
    // when null) over the number of functional areas, rounded, then "%"; "0%"
    // without functional areas.
    QString pilaresMapeados;
};
TilesDashboard CalcularTiles(const QVector<LinhaResumo> &areasFuncionais);

// ---- pie cards ---------------------------------------------------------------

struct CartaoPizza
{
    int coluna = 0; // 0, 1, 2, then a new row
    int linha = 0;
    QString nome;
    double concluido = 0;  // "Concluído": PERCMAPGRAFICO, 0 when null
    double restante = 100; // "Restante": 100 minus that
    QString rotulo;        // NOME_DEP + " - " + PERCMAP ("-" when nothing is mapped)
};
QVector<CartaoPizza> CartoesPizza(const QVector<LinhaResumo> &areasFuncionais);
// Where a card goes inside a scroll box whose client area is largura wide.
QRect GeometriaCartao(const CartaoPizza &cartao, int largura);
inline constexpr int ALTURA_GRAFICO_CARTAO = 200;
inline const QColor COR_CONCLUIDO = CorBgr(6472704);
inline const QColor COR_RESTANTE = CorBgr(15663069);

// ---- pivot of a pillar ---------------------------------------------------------

// The pillar choice of the pivot page: item captions and the pillar of each.
struct EscolhaPilar
{
    QString texto;
    int pilar;
};
const QVector<EscolhaPilar> &EscolhasPilar();

// One mapping row of a pillar that names a catalogue item (qryQuadro), for
// every activity of every business area of every functional area of the
// controller, ordered by functional area, activity and item.
struct LinhaQuadro
{
    int idDep = 0;
    QString departamento;
    int idProcesso = 0;
    QString atividade;
    int idItem = 0;
    QString nomeDado;
    QString status; // "Ponto de Atenção" (CHK_MD 1), "Mapeado" (0) or "Não Tratado" (null)
    QString detalhamento;
};
QString SqlQuadro(); // parameters :PARAM0 (controller) and :PARAM_GRUPO (pillar)
QVector<LinhaQuadro> LerQuadro(Connection &conexao, int controlador, int pilar, QString *erro = nullptr);

// The sensitive-data categories, searched in this order.
struct CategoriaSensivel
{
    QString codigo;
    QString nome;
    QStringList palavras;
};
const QVector<CategoriaSensivel> &CategoriasSensiveis();
// The first keyword, by category and then keyword order, found anywhere in the
// item's name without regard to letter case (accents must match).
std::optional<CategoriaSensivel> DetectarTipoDadoSensivel(const QString &nomeDado);

// The pivot: row 0 holds the item names from column 1 on, column 0 the
// functional-area names from row 1 on, each list sorted and without duplicates
// (compared without regard to case). A cell is "✔" for a mapped item ("Mapeado"
// or "Ponto de Atenção"), "✔ ⚠ " + the category code for a sensitive one, and
// empty otherwise.
struct GradeLGPD
{
    QStringList areas;
    QStringList itens;
    QVector<QStringList> celulas; // [area][item]

    int linhas() const { return int(areas.size()) + 1; }
    int colunas() const { return int(itens.size()) + 1; }
    QString texto(int linha, int coluna) const; // with the headers
    bool sensivel(int linha, int coluna) const { return texto(linha, coluna).contains(QStringLiteral("⚠")); }
};
GradeLGPD PreencherGridLGPD(const QVector<LinhaQuadro> &linhas);
inline const QString MARCA_MAPEADO = QStringLiteral("✔");
inline const QString MARCA_SENSIVEL = QStringLiteral(" ⚠ ");
inline const QColor COR_CELULA_SENSIVEL = CorBgr(13158655);
inline const QString SEM_QUADRO = QStringLiteral("Não há Mapeamendo dos Pilares 5W2H para essa seleção");

// ---- pillar gauges -------------------------------------------------------------

// One row of qryKPIS_5W2H.
struct KpiPilar
{
    int pilar = 0;
    QString nome; // NOME_PILAR
    qint64 totalMapeados = 0;
    qint64 totalComPontoAtencao = 0;
    std::optional<double> percentualAtencao;    // one decimal; none without rows
    std::optional<double> percentualSemAtencao; // one decimal; none without rows
};
QString SqlKpis5W2H(); // parameter :PARAM0 (controller)
QVector<KpiPilar> LerKpis5W2H(Connection &conexao, int controlador, QString *erro = nullptr);

// The seven gauges top to bottom (WHAT, WHO, WHY, WHERE, WHEN, HOW, HOW LONG):
// the integer part of PERCENTUAL_SEM_ATENCAO of the pillar's row, 0 when null
// or missing, limited to 0..100.
inline const QStringList ROTULOS_MEDIDORES = {QStringLiteral("WHAT\r\nDados Classificados"),
                                              QStringLiteral("WHO\r\nTitular dos Dados"),
                                              QStringLiteral("WHY\r\nFinalidade"),
                                              QStringLiteral("WHERE\r\nLocal de Armazenamento"),
                                              QStringLiteral("WHEN\r\nOrigem da Coleta"),
                                              QStringLiteral("HOW\r\nForma de Tratamento"),
                                              QStringLiteral("HOW LONG\r\nPeríodo de Retenção")};
QVector<int> ValoresMedidores(const QVector<KpiPilar> &kpis);

// ---- bar charts ----------------------------------------------------------------

struct SerieGrafico
{
    QString nome;
    QColor cor;
    QVector<double> valores; // one per category
    bool linha = false;      // drawn as a line (width 3, square points)
};
struct DadosGrafico
{
    QStringList titulo;     // title lines
    QStringList categorias; // NOME_DEP of each functional area
    QVector<SerieGrafico> series;
    bool legenda = true;
};
// "PILARES DO MAPEAMENTO PREVISTO X REALIZADO" / "5W2H E GOVERNANÇA": PREVISTO,
// MAPEAMENTO, GOVERNANÇA bars and the line ÁREAS NÃO DEFINIDAS.
DadosGrafico GraficoPilares(const QVector<LinhaResumo> &areasFuncionais);
// "VISÃO GERAL DO MAPEAMENTO": one series NÍVEL = PERCMAPGRAFICO (0 when null), no legend.
DadosGrafico GraficoNivel(const QVector<LinhaResumo> &areasFuncionais);
