/*
 * Turns a computed PainelResultados into chart values and radar rows. The list charts put one
 * category per row of a panel list (levels, maturity rows, risks, articles, responses, plans) and
 * one series per figure of those rows. The answers chart and the plan summary read fixed counters
 * instead. Pies go through pizzaResultados: one series, per-slice colours, value marks. Bar and
 * line series are made with serie. Nothing here computes or sorts, so the order and values of
 * every chart are those CalcularPainel left in the panel.
 */
#include "GraficosResultados.h"

#include "Caracteres.h"

namespace GraficosResultados {

// Fills only the name, values, colour and line flag. Per-point colours (cores) stay empty, which
// is why resumoPlano sets them afterwards.
GraficoSerie serie(const QString &nome, const QList<double> &valores, const QString &cor, bool linha)
{
    GraficoSerie s;
    s.nome = nome;
    s.valores = valores;
    s.cor = cor;
    s.linha = linha;
    return s;
}

namespace {

// All slices live in one unnamed series: categorias and valores pair by index, and cores, when
// given, colours each slice in the same order. An empty cores list sets no slice colours.
GraficoDados pizzaResultados(const QString &titulo, const QStringList &categorias,
                             const QList<double> &valores, const QStringList &cores = {})
{
    GraficoDados d;
    d.tipo = GraficoDados::Pizza;
    d.titulo = titulo;
    d.categorias = categorias;
    GraficoSerie s;
    s.valores = valores;
    s.cores = cores;
    d.series = {s};
    d.marcas = GraficoDados::Valores;
    return d;
}

// A pie of the rows' counts, each named by its row.
template <typename Linha> GraficoDados pizzaDasLinhas(const QString &titulo, const QList<Linha> &linhas)
{
    QStringList categorias;
    QList<double> valores;
    // Linha must have nome and quantidade; the count becomes a double for the series. With
    // p.niveis the slices run from level 1 to 5; with p.acoes they run fewest items first, as the
    // panel holds them.
    for (const Linha &l : linhas) {
        categorias << l.nome;
        valores << l.quantidade;
    }
    return pizzaResultados(titulo, categorias, valores);
}

} // namespace

// Three slices in a fixed order: answered, not answered, not applicable, each label carrying its
// count. For example, 4, 4 and 2 give slices 4, 4, 2 under a title of r.total. r.total counts
// every item, so it equals the three slices' sum only when every item falls in one of them.
GraficoDados respostas(const PainelResultados &p, bool geral)
{
    const ContagemRespostas &r = p.respostas;
    GraficoDados d =
        pizzaResultados(QStringLiteral("TOTAL DE CONTROLES: %1").arg(r.total),
                        {QStringLiteral("REPONDIDO: %1").arg(r.respondidos),
                         (geral ? QStringLiteral("NÃO RESPONDDO: %1") : QStringLiteral("NÃO RESPONDIDO: %1"))
                             .arg(r.naoRespondidos),
                         QStringLiteral("NÃO APLICÁVEL: %1").arg(r.naoAplicaveis)},
                        {double(r.respondidos), double(r.naoRespondidos), double(r.naoAplicaveis)},
                        {QStringLiteral("#9DFFCE"), QStringLiteral("#FF8080"), QStringLiteral("#FFC1A4")});
    // the three texts whole in the narrow column: under the pie, one a line
    d.legendaEmLinhasAbaixo = true;
    return d;
}

// One bar per StatusPlano counter, in the order of d.categorias; the series' cores colour each bar
// by the same index. A late item also counts in its own status, and any other status counts only
// in TOTAL, so the first four bars need not add up to TOTAL.
GraficoDados resumoPlano(const PainelResultados &p, bool geral)
{
    GraficoDados d;
    d.tipo = GraficoDados::BarrasHorizontais;
    d.titulo = geral ? QStringLiteral(".") : QStringLiteral("RESUMO DO PLANO POR\nÁREAS DE ATENÇÃO");
    d.categorias = {QStringLiteral("CONCLUÍDO"), QStringLiteral("ATRASADA"), QStringLiteral("ANDAMENTO"),
                    QStringLiteral("A FAZER"), QStringLiteral("TOTAL")};
    GraficoSerie s = serie(QString(),
                           {double(p.status.concluido), double(p.status.atrasada), double(p.status.andamento),
                            double(p.status.aberto), double(p.status.totalAcao)},
                           {});
    s.cores = {QStringLiteral("#6CCFFF"), QStringLiteral("#FF8080"), QStringLiteral("#FF8040"),
               QStringLiteral("#FFFF00"), QStringLiteral("#0080C0")};
    d.series = {s};
    d.marcas = GraficoDados::Valores;
    d.legenda = false;
    return d;
}

GraficoDados totalizadoresMaturidade(const PainelResultados &p)
{
    // Slices only for levels with at least one rated item, each named from the tenant's maturity
    // row for that level (empty when there is none).
    GraficoDados d = pizzaDasLinhas(QStringLiteral("TOTALIZADORES DA MATURIDADE"), p.niveis);
    d.legendaAoLado = true; // the level names whole
    return d;
}

// Bars of each row's FEITO with three line series over them, all indexed by porMaturidade, which
// is ordered fewest rated items first. MÉDIA repeats the same overall reference on every row, so
// it draws flat.
GraficoDados maturidadePorArea(const PainelResultados &p)
{
    GraficoDados d;
    d.titulo = QStringLiteral("MATURIDADE POR ÁREA DE ATENÇÃO");
    QList<double> feito, maximo, media, geral;
    for (const LinhaMaturidade &m : p.porMaturidade) {
        d.categorias << m.abreviado;
        feito << m.feito;
        maximo << m.maximo;
        media << m.media;
        geral << m.mediaGeral;
    }
    d.series = {serie(QStringLiteral("MATURIDADE"), feito, QStringLiteral("#95DDFF")),
                serie(QStringLiteral("MÁXIMO"), maximo, QStringLiteral("#00FF40"), true),
                serie(QStringLiteral("ESPERADO"), media, QStringLiteral("#0080C0"), true),
                serie(QStringLiteral("MÉDIA"), geral, QStringLiteral("#FF8080"), true)};
    return d;
}

// Per risk row: the mean inherent risk, the mean of the residuals present, and the completed
// residuals spread over all non-N/A items. Categories are the full group name in the overview,
// otherwise the four-character sigla, which CalcularPainel fills only when grouping by area.
GraficoDados riscosPorArea(const PainelResultados &p, bool geral)
{
    GraficoDados d;
    d.titulo = QStringLiteral("MAPA DE CALOR DOS RISCOS ANTES E APÓS PLANO DE AÇÃO\nPOR ÁREA DE ATENÇÃO");
    QList<double> inicial, previsto, realizado;
    for (const LinhaRisco &r : p.riscos) {
        d.categorias << (geral ? r.nome : r.sigla);
        inicial << r.media;
        previsto << r.residual;
        realizado << r.realizado;
    }
    d.series = {serie(QStringLiteral("RISCO INICIAL"), inicial, QStringLiteral("#E9E9E9")),
                serie(QStringLiteral("RISCO FINAL PREVISTO"), previsto, QStringLiteral("#6CCFFF")),
                serie(QStringLiteral("RISCO FINAL REALIZADO"), realizado, QStringLiteral("#FF8080"))};
    return d;
}

// Categories are article codes in the panel's chapter and article order. When the overview groups
// by run, the same article appears once per run, so a code can repeat.
GraficoDados riscosPorArtigo(const PainelResultados &p)
{
    GraficoDados d;
    d.titulo =
        QStringLiteral("MAPA DE CALOR DOS RISCOS ANTES E APÓS PLANO DE AÇÃO\nPOR ESCOPO DE MATURIDADE");
    QList<double> inicial, previsto;
    for (const LinhaArtigo &a : p.artigos) {
        d.categorias << a.codigo;
        inicial << a.mediaRisco;
        previsto << a.mediaResidual;
    }
    d.series = {serie(QStringLiteral("RISCO INICIAL"), inicial, QStringLiteral("#E6E6E6")),
                serie(QStringLiteral("RISCO FINAL PREVISTO"), previsto, QStringLiteral("#95DDFF"))};
    return d;
}

// Only responses known in f.acoes appear, ordered by fewest items and then name.
GraficoDados estrategias(const PainelResultados &p)
{
    return pizzaDasLinhas(QStringLiteral("ESTRATÉGIAS DE AÇÃO"), p.acoes);
}

GraficoDados totalAcoes(const PainelResultados &p, bool geral)
{
    GraficoDados d;
    d.tipo = GraficoDados::BarrasHorizontais;
    d.titulo = geral ? QStringLiteral("TOTAL DAS AÇÕES POR ÁREAS DE ATENÇÃO")
                     : QStringLiteral("TOTAL DAS AÇÕES POR PROJETOS DE ÁREAS DE ATENÇÃO");
    QList<double> totais;
    // Plan rows exist only for groups with rated items, in the groups' order, not the maturity
    // chart's re-sorted order.
    for (const LinhaPlano &l : p.planos) {
        d.categorias << l.nome;
        totais << l.status.totalAcao;
    }
    d.series = {serie(QStringLiteral("TOTAIS DE AÇÕES"), totais, QStringLiteral("#0080C0"))};
    d.marcas = GraficoDados::Valores;
    d.folgaParaMarcas = true; // the totals beside the bars, not over their ends
    d.larguraCategorias = 30;
    return d;
}

// Four whole-number percentages per plan row, each over that row's action total with halves
// rounded to even. For example, 3 open of 8 actions is 37.5, drawn as 38. Late items also count in
// their status, so a row's four values can pass 100.
GraficoDados statusAcoes(const PainelResultados &p)
{
    GraficoDados d;
    d.tipo = GraficoDados::BarrasHorizontais;
    d.titulo = QStringLiteral("STATUS DAS AÇÕES POR ATIVIDADES DE TRATAMENTO");
    QList<double> fazer, fazendo, concluido, atrasadas;
    for (const LinhaPlano &l : p.planos) {
        d.categorias << l.nome;
        fazer << l.status.perFazer();
        fazendo << l.status.perFazendo();
        concluido << l.status.perConcluido();
        atrasadas << l.status.perAtrasado();
    }
    d.series = {serie(QStringLiteral("A FAZER"), fazer, QStringLiteral("#00A4F2")),
                serie(QStringLiteral("FAZENDO"), fazendo, QStringLiteral("#FF8040")),
                serie(QStringLiteral("CONCLUÍDO"), concluido, QStringLiteral("#00D76B")),
                serie(QStringLiteral("ATRASADAS"), atrasadas, QStringLiteral("#FF8080"))};
    d.larguraCategorias = 30;
    return d;
}

QList<LinhaRadar> linhasRadar(const PainelResultados &p, bool geral)
{
    QList<LinhaRadar> out;
    // Rows follow porMaturidade, fewest rated items first; the table texts differ between overview
    // and dashboard, but the value and the cut label do not.
    for (const LinhaMaturidade &m : p.porMaturidade) {
        LinhaRadar l;
        l.valor = m.feito / 100;
        l.rotulo = Caracteres::cortar(m.nome, 20);
        l.textos = geral ? QStringList{m.nome, m.perc} : QStringList{m.abreviado, m.nome, m.perc};
        out << l;
    }
    return out;
}

} // namespace GraficosResultados
