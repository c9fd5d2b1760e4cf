/*
 * Reads the dashboard's charts and their drill-down lists for one controller from the inventory
 * database. `LerGraficoDashboard` dispatches each `GraficoDashboard` to a builder. Each builder
 * runs one query through `percorrer` and fills a `GraficoLido`, appending a category, one value
 * per series and a key in step. `ListaDoGrafico` later takes that same `GraficoLido` and a clicked
 * category index and turns the stored key into the `:CHAVE` parameter of a list query, which
 * `AbrirListaDashboard` opens on the caller's `Dataset`. So the key a builder stores must match
 * the column its list filters on. `CartaoDoGrafico` and `GraficosDoCartao` group the charts into
 * numbered cards.
 */
#include "DashboardAreaNegocio.h"

#include "AreasNegocio.h"
#include "Clock.h"
#include "Connection.h"
#include "Dataset.h"

#include <QMap>

#include <functional>

namespace {

// Parameter name the queries built here bind to `ctx.controlador`.
const QString kControlador = QStringLiteral("CONTROLADOR");

// The colours of the bars of "RISCOS TOTAIS", one per bar in turn.
const QStringList kPaleta = {QStringLiteral("#4472C4"), QStringLiteral("#ED7D31"), QStringLiteral("#A5A5A5"),
                             QStringLiteral("#FFC000"), QStringLiteral("#5B9BD5"), QStringLiteral("#70AD47"),
                             QStringLiteral("#264478"), QStringLiteral("#9E480E"), QStringLiteral("#636363"),
                             QStringLiteral("#997300"), QStringLiteral("#255E91"), QStringLiteral("#43682B")};

// The mapping rows of the controller's activities, with their item, activity and area, in a fixed
// order: the controller's activities, their areas, then their mapping rows of the pillar through
// IX_MD_RESUMO, so a client reads its own rows of that pillar only and never every mapping row of
// an item (or every activity of an area) shared with a larger client.
const QString kFromMapeamento = QStringLiteral(
    " FROM loteprocesso LP"
    " STRAIGHT_JOIN lotemapeamento LM ON LM.ID_LOTEMAP = LP.ID_LOTEMAP"
    " STRAIGHT_JOIN mapeamentodados MD FORCE INDEX (IX_MD_RESUMO) ON MD.ID_PROCESSO = LP.ID_PROCESSO"
    " STRAIGHT_JOIN item5w2h IT ON IT.ID_ITEM5W2H = MD.ID_ITEM5W2H");

// Runs sql with the parameters and calls linha for every row; false with erro.
bool percorrer(Connection &conexao, const QString &sql, const QVariantMap &parametros, QString *erro,
               const std::function<void(const Dataset &)> &linha)
{
    // Parameters are bound by name before open. `erro` is dereferenced on failure, so callers must
    // pass a valid pointer; every caller here passes `&g.erro`. On failure `linha` is never
    // called.
    Dataset ds(&conexao);
    ds.setSql(sql);
    for (auto it = parametros.cbegin(); it != parametros.cend(); ++it)
        ds.setParam(it.key(), it.value());
    if (!ds.open()) {
        *erro = ds.lastError();
        return false;
    }
    // A query with no rows returns true without calling `linha`, leaving the chart's accumulators
    // at their initial values.
    for (ds.first(); !ds.eof(); ds.next())
        linha(ds);
    return true;
}

GraficoDados pizza(const QString &titulo)
{
    GraficoDados d;
    d.tipo = GraficoDados::Pizza;
    d.titulo = titulo;
    // One empty series, so `fatia` can append to `series[0]` without a size check.
    d.series = {GraficoSerie{}};
    return d;
}

// A slice (or category) with its value, colour and key.
void fatia(GraficoLido &g, const QString &rotulo, double valor, const QString &cor, const QVariant &chave)
{
    // The four lists grow together, so index i of `categorias`, `valores`, `cores` and `chaves`
    // describes one slice. `ListaDoGrafico` relies on `chaves` lining up with `categorias`.
    g.dados.categorias << rotulo;
    g.dados.series[0].valores << valor;
    g.dados.series[0].cores << cor;
    g.chaves << chave;
}

// Serves five charts that differ only in title and pillar. The subgroup is inner-joined and
// `COUNT(MD.ID_SUBGRUPO5W2H)` skips nulls, so mapping rows without a subgroup never enter these
// pies.
GraficoLido pizzaMapeamento(Connection &c, const QString &titulo, int pilar, const ContextoDashboard &ctx)
{
    GraficoLido g;
    g.dados = pizza(titulo);
    g.dados.marcas = GraficoDados::Percentuais;
    // Pillar 2 counts per item name (items of one name together); the others per subgroup.
    const bool porItem = pilar == 2;
    // In the per-item query the key is the item name, matched later by `IT.DESC_ITEM5W2H =
    // :CHAVE`. In the per-subgroup query the key is the subgroup id, and `MIN` picks one label per
    // id, so two subgroups with the same description stay separate slices.
    const QString sql =
        porItem
            ? QStringLiteral("SELECT IT.DESC_ITEM5W2H AS ROTULO, COUNT(MD.ID_SUBGRUPO5W2H) AS TOTAL,"
                             " IT.DESC_ITEM5W2H AS CHAVE") +
                  kFromMapeamento +
                  QStringLiteral(" JOIN subgrupo5w2h SG ON SG.ID_SUBGRUPO5W2H = MD.ID_SUBGRUPO5W2H"
                                 " WHERE LP.ID_CONTROLADOR = :CONTROLADOR AND MD.ID_GRUPO5W2H = :PILAR"
                                 " GROUP BY IT.DESC_ITEM5W2H ORDER BY IT.DESC_ITEM5W2H")
            : QStringLiteral("SELECT MIN(SG.DESC_SUBGRUPO5W2H) AS ROTULO, COUNT(MD.ID_SUBGRUPO5W2H) AS TOTAL,"
                             " MD.ID_SUBGRUPO5W2H AS CHAVE") +
                  kFromMapeamento +
                  QStringLiteral(" JOIN subgrupo5w2h SG ON SG.ID_SUBGRUPO5W2H = MD.ID_SUBGRUPO5W2H"
                                 " WHERE LP.ID_CONTROLADOR = :CONTROLADOR AND MD.ID_GRUPO5W2H = :PILAR"
                                 " GROUP BY MD.ID_SUBGRUPO5W2H ORDER BY ROTULO, MD.ID_SUBGRUPO5W2H");
    g.ok = percorrer(c, sql, {{kControlador, ctx.controlador}, {QStringLiteral("PILAR"), pilar}}, &g.erro,
                     [&g](const Dataset &ds) {
                         // Passes an empty colour, so these slices carry no colour of their own.
                         fatia(g, ds.value(QStringLiteral("ROTULO")).toString(),
                               ds.value(QStringLiteral("TOTAL")).toDouble(), QString(),
                               ds.value(QStringLiteral("CHAVE")));
                     });
    return g;
}

GraficoLido pizzaPapeis(Connection &c, const ContextoDashboard &ctx)
{
    GraficoLido g;
    g.dados = pizza(QStringLiteral("ATIVIDADES POR PAPÉIS DO AGENTE DE TRATAMENTO"));
    g.dados.marcas = GraficoDados::Percentuais;
    // One slot per `ID_AGENTE` 0 to 3. The chart always gets all four slices in that order,
    // zero-valued ones included.
    double total[4] = {0, 0, 0, 0};
    g.ok = percorrer(c,
                     QStringLiteral("SELECT ID_AGENTE, COUNT(*) AS TOTAL FROM loteprocesso"
                                    " WHERE ID_CONTROLADOR = :CONTROLADOR GROUP BY ID_AGENTE"),
                     {{kControlador, ctx.controlador}}, &g.erro, [&total](const Dataset &ds) {
                         const QVariant papel = ds.value(QStringLiteral("ID_AGENTE"));
                         // Null maps to -1 and, like any id outside 0 to 3, is left out of the
                         // counts.
                         const int p = papel.isNull() ? -1 : papel.toInt();
                         if (p >= 0 && p < 4)
                             total[p] = ds.value(QStringLiteral("TOTAL")).toDouble();
                     });
    // Each key is the `ID_AGENTE` value. `ListaDoGrafico` filters on `LP.ID_AGENTE = :CHAVE` with
    // it and uses it to index its role names.
    fatia(g, QStringLiteral("CONTROLADOR"), total[0], QStringLiteral("#55C8FF"), 0);
    fatia(g, QStringLiteral("OPERADOR"), total[1], QStringLiteral("#9DFFCE"), 1);
    fatia(g, QStringLiteral("SUBOPERADOR"), total[2], QStringLiteral("#FFAE5E"), 2);
    fatia(g, QStringLiteral("CONTROL CONJ"), total[3], QStringLiteral("#00CCCC"), 3);
    return g;
}

// A pie of the rows of a table with a flag set (1) and not set (0).
GraficoLido pizzaSimNao(Connection &c, const QString &titulo, const QString &sqlContagem,
                        const QStringList &rotulos, const QStringList &cores, const ContextoDashboard &ctx)
{
    GraficoLido g;
    g.dados = pizza(titulo);
    g.dados.marcas = GraficoDados::Percentuais;
    double sim = 0, nao = 0;
    // The aggregate query returns a single row, so the lambda runs once; a failed query leaves
    // both counts at 0.
    g.ok = percorrer(c, sqlContagem, {{kControlador, ctx.controlador}}, &g.erro, [&](const Dataset &ds) {
        sim = ds.value(QStringLiteral("SIM")).toDouble();
        nao = ds.value(QStringLiteral("NAO")).toDouble();
    });
    // `rotulos` and `cores` must each hold at least two entries: the first for the set flag (key
    // 1), the second for the clear flag (key 0).
    fatia(g, rotulos.at(0), sim, cores.at(0), 1);
    fatia(g, rotulos.at(1), nao, cores.at(1), 0);
    return g;
}

QString contagemSimNao(const QString &campo, const QString &tabela)
{
    // In MySQL, `SUM` of a comparison counts the rows where it is true (1), and `COALESCE` turns
    // the NULL of an empty set into 0. Rows whose flag is neither 0 nor 1, or NULL, fall in
    // neither count. `%1` appears twice and takes `campo` both times.
    return QStringLiteral("SELECT COALESCE(SUM(%1 = 1), 0) AS SIM, COALESCE(SUM(%1 = 0), 0) AS NAO"
                          " FROM %2 WHERE ID_CONTROLADOR = :CONTROLADOR")
        .arg(campo, tabela);
}

GraficoLido pizzaDadosMapeados(Connection &c, const ContextoDashboard &ctx)
{
    GraficoLido g;
    g.dados = pizza(QStringLiteral("DADOS MAPEADOS"));
    g.dados.marcas = GraficoDados::Percentuais;
    g.dados.legendaComValores = true;
    double adequado = 0, excessivo = 0;
    // Only pillar 1 rows count: `CHK_MD` 0 is adequate and 1 excessive. Keys 0 and 1 are the
    // `CHK_MD` value the drill-down list filters on.
    g.ok = percorrer(c,
                     QStringLiteral("SELECT COALESCE(SUM(MD.CHK_MD = 0), 0) AS ADEQUADO,"
                                    " COALESCE(SUM(MD.CHK_MD = 1), 0) AS NAOADEQUADO") +
                         kFromMapeamento +
                         QStringLiteral(" WHERE LP.ID_CONTROLADOR = :CONTROLADOR AND MD.ID_GRUPO5W2H = 1"),
                     {{kControlador, ctx.controlador}}, &g.erro, [&](const Dataset &ds) {
                         adequado = ds.value(QStringLiteral("ADEQUADO")).toDouble();
                         excessivo = ds.value(QStringLiteral("NAOADEQUADO")).toDouble();
                     });
    fatia(g, QStringLiteral("ADEQUADOS"), adequado, QStringLiteral("#0080C0"), 0);
    fatia(g, QStringLiteral("EXCESSIVOS"), excessivo, QStringLiteral("#1CB5FF"), 1);
    return g;
}

// The status counts of the controller's actions, with a late action (in
// progress, limit date before today) in both "FAZENDO" and "ATRASADO".
QString colunasStatus()
{
    // Every caller must bind `:HOJE`. Example: 3 actions `FAZENDO`, one of them past its limit,
    // give `TOTFAZENDO` 3 and `TOTATRASADO` 1, so the four counts can add up to more than the
    // actions.
    return QStringLiteral(
        " COALESCE(SUM(PL.STATUS_PLANOINV = 'A FAZER'), 0) AS TOTAFAZER,"
        " COALESCE(SUM(PL.STATUS_PLANOINV = 'FAZENDO'), 0) AS TOTFAZENDO,"
        " COALESCE(SUM(PL.STATUS_PLANOINV = 'CONCLUIDO'), 0) AS TOTCONCLUIDO,"
        " COALESCE(SUM(PL.STATUS_PLANOINV = 'FAZENDO' AND PL.DTALIM_PLANOINV < :HOJE), 0) AS TOTATRASADO");
}

GraficoLido pizzaPlano(Connection &c, const ContextoDashboard &ctx)
{
    GraficoLido g;
    g.dados = pizza(QStringLiteral("PLANO DE AÇÃO"));
    g.dados.marcas = GraficoDados::Percentuais;
    double v[4] = {0, 0, 0, 0};
    // Actions reach the controller through their activity's area (`LM.ID_CONTROLADOR`), not
    // through `LP.ID_CONTROLADOR` as the mapping charts do.
    g.ok = percorrer(c,
                     QStringLiteral("SELECT") + colunasStatus() +
                         QStringLiteral(" FROM planoacaoinventario PL"
                                        " JOIN loteprocesso LP ON LP.ID_PROCESSO = PL.ID_PROCESSO"
                                        " JOIN lotemapeamento LM ON LM.ID_LOTEMAP = LP.ID_LOTEMAP"
                                        " WHERE LM.ID_CONTROLADOR = :CONTROLADOR"),
                     {{kControlador, ctx.controlador}, {QStringLiteral("HOJE"), Clock::today()}}, &g.erro,
                     [&v](const Dataset &ds) {
                         v[0] = ds.value(QStringLiteral("TOTAFAZER")).toDouble();
                         v[1] = ds.value(QStringLiteral("TOTFAZENDO")).toDouble();
                         v[2] = ds.value(QStringLiteral("TOTCONCLUIDO")).toDouble();
                         v[3] = ds.value(QStringLiteral("TOTATRASADO")).toDouble();
                     });
    // The keys are the status words. `ListaDoGrafico` has no case for `PlanoAcao`, so no list is
    // built from them.
    fatia(g, QStringLiteral("A FAZER"), v[0], QStringLiteral("#1CB5FF"), QStringLiteral("A FAZER"));
    fatia(g, QStringLiteral("FAZENDO"), v[1], QStringLiteral("#FFAE5E"), QStringLiteral("FAZENDO"));
    fatia(g, QStringLiteral("CONCLUIDO"), v[2], QStringLiteral("#63BF1E"), QStringLiteral("CONCLUIDO"));
    fatia(g, QStringLiteral("ATRASADO"), v[3], QStringLiteral("#FF0000"), QStringLiteral("ATRASADO"));
    return g;
}

GraficoSerie serie(const QString &nome, const QString &cor)
{
    GraficoSerie s;
    s.nome = nome;
    s.cor = cor;
    return s;
}

// The actions per business area (by id: areas of one title stay apart), an
// area whose activities have none with TOTPLAN 0 and every percentage 0. Every
// action counts, titled or not, as under its status and in the monitor.
GraficoLido barrasPlano(Connection &c, bool status, const ContextoDashboard &ctx)
{
    GraficoLido g;
    // The status variant draws each area's statuses as shares of its total in 100% bars; the other
    // draws the raw count as one series without a legend.
    g.dados.tipo = status ? GraficoDados::BarrasHorizontais100 : GraficoDados::BarrasHorizontais;
    g.dados.titulo = status ? QStringLiteral("STATUS DAS AÇÕES POR PROJETOS DE ÁREAS DE NEGÓCIO")
                            : QStringLiteral("TOTAL DAS AÇÕES POR PROJETOS DE ÁREAS DE NEGÓCIO");
    if (status) {
        g.dados.series = {serie(QStringLiteral("A FAZER"), QStringLiteral("#00A4F2")),
                          serie(QStringLiteral("FAZENDO"), QStringLiteral("#FF8040")),
                          serie(QStringLiteral("CONCLUÍDO"), QStringLiteral("#00D76B")),
                          serie(QStringLiteral("ATRASADAS"), QStringLiteral("#FF8080"))};
        g.dados.marcas = GraficoDados::Valores;
    } else {
        g.dados.series = {serie(QStringLiteral("TOTAIS DE AÇÕES"), QStringLiteral("#0080C0"))};
        g.dados.marcas = GraficoDados::Valores;
        g.dados.legenda = false;
    }
    // The `LEFT JOIN` keeps an area whose activities have no action, with `TOTPLAN` 0, since
    // `COUNT` skips the NULL action rows. The area still needs at least one activity, because
    // `loteprocesso` drives the join. Grouping by id with `MIN` for the title keeps same-titled
    // areas as separate bars.
    g.ok = percorrer(
        c,
        QStringLiteral("SELECT LM.ID_LOTEMAP, MIN(LM.TITULO_LOTEMAP) AS TITULO_LOTEMAP,"
                       " COUNT(PL.ID_PLANOINV) AS TOTPLAN,") +
            colunasStatus() +
            QStringLiteral(" FROM loteprocesso LP"
                           " LEFT JOIN planoacaoinventario PL ON PL.ID_PROCESSO = LP.ID_PROCESSO"
                           " JOIN lotemapeamento LM ON LM.ID_LOTEMAP = LP.ID_LOTEMAP"
                           " WHERE LM.ID_CONTROLADOR = :CONTROLADOR"
                           " GROUP BY LM.ID_LOTEMAP ORDER BY TITULO_LOTEMAP, LM.ID_LOTEMAP"),
        {{kControlador, ctx.controlador}, {QStringLiteral("HOJE"), Clock::today()}}, &g.erro,
        [&](const Dataset &ds) {
            g.dados.categorias << ds.value(QStringLiteral("TITULO_LOTEMAP")).toString();
            g.chaves << ds.value(QStringLiteral("ID_LOTEMAP"));
            const qint64 total = ds.value(QStringLiteral("TOTPLAN")).toLongLong();
            if (!status) {
                g.dados.series[0].valores << double(total);
                return;
            }
            // This order must match the order in which the four series were declared above, since
            // series index s receives column s.
            const QStringList campos = {QStringLiteral("TOTAFAZER"), QStringLiteral("TOTFAZENDO"),
                                        QStringLiteral("TOTCONCLUIDO"), QStringLiteral("TOTATRASADO")};
            for (int s = 0; s < campos.size(); ++s)
                g.dados.series[s].valores << percentualPar(ds.value(campos.at(s)).toLongLong(), total);
        });
    return g;
}

QString sqlMediasRisco(bool porArea)
{
    // `AVG` of the product is the mean risk per row, not the product of the means. Rows (1,5) and
    // (5,1) average 5, while their means 3 and 3 would give 9.
    const QString medias =
        QStringLiteral(" AVG(R.PROB_RPPROCESSO) AS PROB, AVG(R.IMPAC_RPPROCESSO) AS IMPAC,"
                       " AVG(R.PROB_RPPROCESSO * R.IMPAC_RPPROCESSO) AS RISCO, COUNT(*) AS ATIVIDADES");
    // Per area, rows are ordered by title and then id. Per risk, they are ordered by mean risk,
    // highest first; ties go by id.
    if (porArea)
        return QStringLiteral("SELECT R.ID_LOTEMAP AS CHAVE, MIN(LM.TITULO_LOTEMAP) AS ROTULO,") + medias +
               QStringLiteral(" FROM rpprocesso R JOIN lotemapeamento LM ON LM.ID_LOTEMAP = R.ID_LOTEMAP"
                              " WHERE R.ID_CONTROLADOR = :CONTROLADOR"
                              " GROUP BY R.ID_LOTEMAP ORDER BY ROTULO, R.ID_LOTEMAP");
    return QStringLiteral("SELECT R.ID_RP AS CHAVE, MIN(RP.DESC_RP) AS ROTULO,") + medias +
           QStringLiteral(" FROM rpprocesso R JOIN riscoprivacidade RP ON RP.ID_RP = R.ID_RP"
                          " WHERE R.ID_CONTROLADOR = :CONTROLADOR"
                          " GROUP BY R.ID_RP ORDER BY RISCO DESC, R.ID_RP");
}

GraficoLido mediasRisco(Connection &c, bool porArea, const ContextoDashboard &ctx)
{
    GraficoLido g;
    // Per area the averages are bars; per risk they form an area chart whose categories follow the
    // descending risk order.
    g.dados.tipo = porArea ? GraficoDados::Barras : GraficoDados::Area;
    g.dados.titulo = porArea
                         ? QStringLiteral("MÉDIA DE PROBABILIDADE X IMPACTO DOS RISCOS POR ÁREA DE NEGÓCIO")
                         : QStringLiteral("MÉDIA DE PROBABILIDADE X IMPACTO DOS RISCOS");
    g.dados.series = {serie(QStringLiteral("RISCO MEDIO"), QStringLiteral("#FF8080")),
                      serie(QStringLiteral("IMPACTO"), QStringLiteral("#0080C0")),
                      serie(QStringLiteral("PROBABILIDADE"), QStringLiteral("#91DBFF"))};
    g.dados.anguloCategorias = -45;
    g.dados.larguraCategorias = 20;
    g.ok = percorrer(c, sqlMediasRisco(porArea), {{kControlador, ctx.controlador}}, &g.erro,
                     [&g](const Dataset &ds) {
                         g.dados.categorias << ds.value(QStringLiteral("ROTULO")).toString();
                         g.chaves << ds.value(QStringLiteral("CHAVE"));
                         // Columns `RISCO`, `IMPAC` and `PROB` go to series 0, 1 and 2, the order
                         // in which the series were declared above.
                         g.dados.series[0].valores << ds.value(QStringLiteral("RISCO")).toDouble();
                         g.dados.series[1].valores << ds.value(QStringLiteral("IMPAC")).toDouble();
                         g.dados.series[2].valores << ds.value(QStringLiteral("PROB")).toDouble();
                     });
    return g;
}

GraficoLido pizzaExposicao(Connection &c, const ContextoDashboard &ctx)
{
    GraficoLido g;
    g.dados = pizza(QStringLiteral("GRAU DE EXPOSIÇÃO AO RISCO"));
    g.dados.marcas = GraficoDados::Percentuais;
    QMap<QString, double> contagem;
    // Grouped by the exact bytes: "moderado" or "MODERADO " is no level word.
    g.ok = percorrer(c,
                     QStringLiteral("SELECT CAST(R.RISCO_RPPROCESSO AS BINARY) AS NIVEL, COUNT(*) AS TOTAL"
                                    " FROM rpprocesso R WHERE R.ID_CONTROLADOR = :CONTROLADOR"
                                    " AND R.RISCO_RPPROCESSO IS NOT NULL"
                                    " GROUP BY CAST(R.RISCO_RPPROCESSO AS BINARY)"),
                     {{kControlador, ctx.controlador}}, &g.erro, [&contagem](const Dataset &ds) {
                         // The bytes are decoded as UTF-8 and kept only if they equal one of the
                         // five `NiveisRisco` words; any other spelling is dropped from the pie.
                         const QString nivel =
                             QString::fromUtf8(ds.value(QStringLiteral("NIVEL")).toByteArray());
                         if (NiveisRisco().contains(nivel))
                             contagem[nivel] += ds.value(QStringLiteral("TOTAL")).toDouble();
                     });
    // Slices follow `NiveisRisco` order, not query order, and a level with no rows gets no slice.
    // The key is the level word, compared back byte for byte in the list query.
    for (const QString &nivel : NiveisRisco())
        if (contagem.contains(nivel))
            fatia(g, nivel, contagem.value(nivel), CorNivelRisco(nivel), nivel);
    return g;
}

GraficoLido barrasContagem(Connection &c, const QString &titulo, const QString &sql,
                           const ContextoDashboard &ctx)
{
    GraficoLido g;
    g.dados.tipo = GraficoDados::Barras;
    g.dados.titulo = titulo;
    g.dados.series = {GraficoSerie{}};
    g.dados.marcas = GraficoDados::Valores;
    g.dados.legenda = false;
    g.dados.anguloCategorias = -45;
    g.dados.larguraCategorias = 20;
    // The caller's query must return `ROTULO`, `TOTAL` and `CHAVE` columns.
    g.ok = percorrer(c, sql, {{kControlador, ctx.controlador}}, &g.erro, [&g](const Dataset &ds) {
        g.dados.categorias << ds.value(QStringLiteral("ROTULO")).toString();
        g.dados.series[0].valores << ds.value(QStringLiteral("TOTAL")).toDouble();
        g.chaves << ds.value(QStringLiteral("CHAVE"));
    });
    return g;
}

GraficoLido barrasAtividades(Connection &c, const ContextoDashboard &ctx)
{
    GraficoLido g;
    g.dados.tipo = GraficoDados::Barras;
    g.dados.series = {serie(QStringLiteral("Total de Atividades"), QStringLiteral("#88D9FF")),
                      serie(QStringLiteral("Revisões Atrasadas"), QStringLiteral("#FF8080"))};
    g.dados.marcas = GraficoDados::Valores;
    g.dados.anguloCategorias = -45;
    g.dados.larguraCategorias = 20;
    // `linhas` counts the areas read. It stays 0 when `areaFuncional` is 0 or less or the query
    // fails, and the title then says 0 areas.
    int linhas = 0;
    if (ctx.areaFuncional > 0) {
        Dataset qryArea(&c);
        ConfigurarAreasNegocio(qryArea);
        // Only this path sets `ok`. With no functional area, `ok` is left as a default-constructed
        // `GraficoLido` has it.
        if (!AbrirAreasNegocio(qryArea, ctx.areaFuncional)) {
            g.ok = false;
            g.erro = qryArea.lastError();
        } else {
            for (qryArea.first(); !qryArea.eof(); qryArea.next()) {
                ++linhas;
                g.dados.categorias << qryArea.value(QStringLiteral("TITULO_LOTEMAP")).toString();
                g.chaves << qryArea.value(QStringLiteral("ID_LOTEMAP"));
                // The area query must supply `TOTALATV` and `TOTATRASADO` per area, with
                // `ID_LOTEMAP` as the key the `Atividades` list filters on.
                g.dados.series[0].valores << qryArea.value(QStringLiteral("TOTALATV")).toDouble();
                g.dados.series[1].valores << qryArea.value(QStringLiteral("TOTATRASADO")).toDouble();
            }
        }
    }
    g.dados.titulo = QStringLiteral("ATIVIDADES DE TRATAMENTO TOTAIS EM ") + QString::number(linhas) +
                     QStringLiteral(" ÁREAS DE NEGÓCIOS");
    return g;
}

// ---- the lists

const QString kColunasAtividade = QStringLiteral("LP.RESP_PROCESSO, LP.DTACRI_PROCESSO");

QString sqlListaMapeamento(const QString &condicao, bool subgrupoObrigatorio)
{
    // `condicao` is appended after `AND` without parentheses and refers to `:CHAVE`. Passing false
    // uses a `LEFT JOIN`, so mapping rows without a subgroup still appear, as the `DadosMapeados`
    // lists need.
    return QStringLiteral("SELECT LM.TITULO_LOTEMAP, LP.TITULO_PROCESSO, SG.DESC_SUBGRUPO5W2H,"
                          " IT.DESC_ITEM5W2H, MD.CHK_MD") +
           kFromMapeamento + (subgrupoObrigatorio ? QStringLiteral(" JOIN") : QStringLiteral(" LEFT JOIN")) +
           QStringLiteral(" subgrupo5w2h SG ON SG.ID_SUBGRUPO5W2H = MD.ID_SUBGRUPO5W2H"
                          " WHERE LP.ID_CONTROLADOR = :CONTROLADOR AND ") +
           condicao + QStringLiteral(" ORDER BY LM.TITULO_LOTEMAP, LP.ORDEM, IT.ORDEM, MD.ID_MD");
}

QString sqlListaRiscos(const QString &condicao)
{
    // The `LEFT JOIN`s keep a risk whose activity or area is missing, with empty titles. The
    // catalogue join is inner, so a risk with no `riscoprivacidade` row is left out.
    return QStringLiteral("SELECT LM.TITULO_LOTEMAP, RP.DESC_RP, LP.TITULO_PROCESSO, R.RISCO_RPPROCESSO"
                          " FROM rpprocesso R"
                          " LEFT JOIN loteprocesso LP ON LP.ID_PROCESSO = R.ID_PROCESSO"
                          " LEFT JOIN lotemapeamento LM ON LM.ID_LOTEMAP = R.ID_LOTEMAP"
                          " JOIN riscoprivacidade RP ON RP.ID_RP = R.ID_RP"
                          " WHERE R.ID_CONTROLADOR = :CONTROLADOR AND ") +
           condicao + QStringLiteral(" ORDER BY LM.TITULO_LOTEMAP, RP.DESC_RP, LP.ORDEM, R.ID_RPPROCESSO");
}

// Principles or rights checked for the controller's activities, with the flag given.
QString sqlListaAvaliacao(const QString &sufixo, const QString &catalogo, const QString &chave)
{
    // The first `arg` applies only to the leading literal, before concatenation. Example: sufixo
    // `PTPROCESSO`, catalogo `principiostratamento`, chave `PT` gives `C.DESC_PT` and table
    // `ptprocesso`. It also gives columns `OK_PTPROCESSO` and `DET_PTPROCESSO` and the join
    // `C.ID_PT = T.ID_PT`.
    return QStringLiteral("SELECT C.DESC_%1, LM.TITULO_LOTEMAP, LP.TITULO_PROCESSO, ").arg(chave) +
           kColunasAtividade +
           QStringLiteral(", T.OK_%1, T.DET_%1 FROM %2 T"
                          " LEFT JOIN %3 C ON C.ID_%4 = T.ID_%4"
                          " LEFT JOIN loteprocesso LP ON LP.ID_PROCESSO = T.ID_PROCESSO"
                          " LEFT JOIN lotemapeamento LM ON LM.ID_LOTEMAP = T.ID_LOTEMAP"
                          " WHERE T.ID_CONTROLADOR = :CONTROLADOR AND T.OK_%1 = :CHAVE"
                          " ORDER BY C.DESC_%4, LM.TITULO_LOTEMAP, LP.TITULO_PROCESSO, T.ID_%1")
               .arg(sufixo, sufixo.toLower(), catalogo, chave);
}

} // namespace

const QStringList &NiveisRisco()
{
    // The same words and order that `palavraRisco` returns, lowest first; `CorNivelRisco` picks
    // its colour by the word's position here.
    static const QStringList niveis = {QStringLiteral("MUITO BAIXO"), QStringLiteral("BAIXO"),
                                       QStringLiteral("MODERADO"), QStringLiteral("ALTO"),
                                       QStringLiteral("MUITO ALTO")};
    return niveis;
}

QString CorNivelRisco(const QString &nivel)
{
    static const QStringList cores = {QStringLiteral("#CCFFCC"), QStringLiteral("#A6FFA6"),
                                      QStringLiteral("#FFE391"), QStringLiteral("#FF8080"),
                                      QStringLiteral("#FF5151")};
    // An unknown word gives index -1 and an empty colour.
    const qsizetype i = NiveisRisco().indexOf(nivel);
    return i < 0 ? QString() : cores.at(i);
}

int CartaoDoGrafico(GraficoDashboard grafico)
{
    // Every chart without a case here goes to card 0.
    switch (grafico) {
    case GraficoDashboard::PlanoAcao:
    case GraficoDashboard::TotalAcoes:
    case GraficoDashboard::StatusAcoes:
        return 1;
    case GraficoDashboard::RiscosMedios:
        return 2;
    case GraficoDashboard::RiscosMediosArea:
    case GraficoDashboard::Exposicao:
        return 3;
    case GraficoDashboard::RiscosTotais:
        return 4;
    case GraficoDashboard::BasesLegais:
        return 5;
    case GraficoDashboard::Atividades:
        return 6;
    default:
        return 0;
    }
}

QList<GraficoDashboard> GraficosDoCartao(int cartao)
{
    QList<GraficoDashboard> r;
    // Walks the enum values 0 to `TOTAL_GRAFICOS_DASHBOARD` - 1 by cast and returns the matches in
    // enum order.
    for (int i = 0; i < TOTAL_GRAFICOS_DASHBOARD; ++i)
        if (CartaoDoGrafico(GraficoDashboard(i)) == cartao)
            r << GraficoDashboard(i);
    return r;
}

GraficoLido LerGraficoDashboard(Connection &c, GraficoDashboard grafico, const ContextoDashboard &ctx)
{
    GraficoLido g;
    // The pillar number becomes `MD.ID_GRUPO5W2H` in the query. Only `Categoria` uses pillar 2,
    // and so it counts per item name.
    switch (grafico) {
    case GraficoDashboard::Classificacao:
        g = pizzaMapeamento(c, QStringLiteral("CLASSIFICAÇÃO DOS DADOS PESSOAIS"), 1, ctx);
        break;
    case GraficoDashboard::Armazenamento:
        g = pizzaMapeamento(c, QStringLiteral("LOCAIS DE ARMAZENAMENTO"), 4, ctx);
        break;
    case GraficoDashboard::Tratamento:
        g = pizzaMapeamento(c, QStringLiteral("COMO SÃO TRATADOS"), 6, ctx);
        break;
    case GraficoDashboard::Categoria:
        g = pizzaMapeamento(c, QStringLiteral("CATEGORIA DOS DADOS PESSOAIS"), 2, ctx);
        break;
    case GraficoDashboard::Coleta:
        g = pizzaMapeamento(c, QStringLiteral("MEIOS DE COLETA"), 5, ctx);
        break;
    case GraficoDashboard::Papeis:
        g = pizzaPapeis(c, ctx);
        break;
    case GraficoDashboard::Principios:
        g = pizzaSimNao(c, QStringLiteral("PRINCÍPIOS"),
                        contagemSimNao(QStringLiteral("OK_PTPROCESSO"), QStringLiteral("ptprocesso")),
                        {QStringLiteral("ATENDIDOS"), QStringLiteral("NÃO ATENDIDOS")},
                        {QStringLiteral("#0080C0"), QStringLiteral("#1CB5FF")}, ctx);
        break;
    case GraficoDashboard::Direitos:
        g = pizzaSimNao(c, QStringLiteral("DIREITOS DOS TITULARES"),
                        contagemSimNao(QStringLiteral("OK_DTPROCESSO"), QStringLiteral("dtprocesso")),
                        {QStringLiteral("ATENDIDOS"), QStringLiteral("NÃO ATENDIDOS")},
                        {QStringLiteral("#7CC29C"), QStringLiteral("#B4DCC6")}, ctx);
        break;
    case GraficoDashboard::Terceiros:
        g = pizzaSimNao(c, QStringLiteral("CONTRATOS COM TERCEIROS"),
                        contagemSimNao(QStringLiteral("LGPD_TERPROCESSO"), QStringLiteral("terprocesso")),
                        {QStringLiteral("ADEQUADOS"), QStringLiteral("NÃO ADEQUADOS")},
                        {QStringLiteral("#0080C0"), QStringLiteral("#1CB5FF")}, ctx);
        break;
    case GraficoDashboard::DadosMapeados:
        g = pizzaDadosMapeados(c, ctx);
        break;
    case GraficoDashboard::PlanoAcao:
        g = pizzaPlano(c, ctx);
        break;
    case GraficoDashboard::TotalAcoes:
        g = barrasPlano(c, false, ctx);
        break;
    case GraficoDashboard::StatusAcoes:
        g = barrasPlano(c, true, ctx);
        break;
    case GraficoDashboard::RiscosMedios:
        g = mediasRisco(c, false, ctx);
        break;
    case GraficoDashboard::RiscosMediosArea:
        g = mediasRisco(c, true, ctx);
        break;
    case GraficoDashboard::Exposicao:
        g = pizzaExposicao(c, ctx);
        break;
    case GraficoDashboard::RiscosTotais:
        g = barrasContagem(
            c, QStringLiteral("RISCOS TOTAIS"),
            QStringLiteral("SELECT R.ID_RP AS CHAVE, MIN(RP.DESC_RP) AS ROTULO, COUNT(*) AS TOTAL"
                           " FROM rpprocesso R JOIN riscoprivacidade RP ON RP.ID_RP = R.ID_RP"
                           " WHERE R.ID_CONTROLADOR = :CONTROLADOR"
                           " GROUP BY R.ID_RP ORDER BY TOTAL DESC, R.ID_RP"),
            ctx);
        // With more than 12 bars the palette repeats: bar 12 takes colour 0 again.
        for (int i = 0; i < g.dados.categorias.size(); ++i)
            g.dados.series[0].cores << kPaleta.at(i % kPaleta.size());
        break;
    case GraficoDashboard::BasesLegais:
        g = barrasContagem(
            c, QStringLiteral("HIPÓTESES DE TRATAMENTO TOTAIS"),
            QStringLiteral("SELECT B.ID_BL AS CHAVE, MIN(BL.DESC_BL) AS ROTULO, COUNT(*) AS TOTAL"
                           " FROM blprocesso B JOIN baseslegais BL ON BL.ID_BL = B.ID_BL"
                           " WHERE B.ID_CONTROLADOR = :CONTROLADOR"
                           " GROUP BY B.ID_BL ORDER BY B.ID_BL"),
            ctx);
        // One colour for every bar, set after the read.
        g.dados.series[0].cor = QStringLiteral("#88D9FF");
        break;
    case GraficoDashboard::Atividades:
        g = barrasAtividades(c, ctx);
        break;
    }
    return g;
}

std::optional<PedidoLista> ListaDoGrafico(GraficoDashboard grafico, const GraficoLido &lido, int categoria,
                                          const ContextoDashboard &ctx)
{
    // An index outside either list gives no list, as happens after a failed read or when the lists
    // differ in length.
    if (categoria < 0 || categoria >= lido.dados.categorias.size() || categoria >= lido.chaves.size())
        return std::nullopt;
    const QString rotulo = lido.dados.categorias.at(categoria);
    const QVariant chave = lido.chaves.at(categoria);
    PedidoLista p;
    p.titulo = rotulo;
    p.parametros = {{kControlador, ctx.controlador}, {QStringLiteral("CHAVE"), chave}};
    // Key 1 picks the first title; any other key, 0 included, picks the second.
    const auto simNao = [&](const QString &sim, const QString &nao) {
        return chave.toInt() == 1 ? sim : nao;
    };
    switch (grafico) {
    case GraficoDashboard::Classificacao:
    case GraficoDashboard::Armazenamento:
    case GraficoDashboard::Tratamento:
    case GraficoDashboard::Coleta:
        p.lista = ListaExportacao::Mapeamento;
        // These pies are keyed by subgroup id, so the list filters on it. `Categoria`, keyed by
        // item name, filters on that name within pillar 2 instead.
        p.sql = sqlListaMapeamento(QStringLiteral("MD.ID_SUBGRUPO5W2H = :CHAVE"), true);
        break;
    case GraficoDashboard::Categoria:
        p.lista = ListaExportacao::Mapeamento;
        p.sql = sqlListaMapeamento(QStringLiteral("MD.ID_GRUPO5W2H = 2 AND IT.DESC_ITEM5W2H = :CHAVE"), true);
        break;
    case GraficoDashboard::DadosMapeados:
        p.lista = ListaExportacao::Mapeamento;
        // Key 0 is `CHK_MD` 0, the adequate slice of `pizzaDadosMapeados`; any other key gets the
        // excess title.
        p.titulo = chave.toInt() == 0 ? QStringLiteral("DADOS COLETADOS ADEQUADOS")
                                      : QStringLiteral("DADOS COLETADOS EM EXCESSO");
        p.sql = sqlListaMapeamento(QStringLiteral("MD.ID_GRUPO5W2H = 1 AND MD.CHK_MD = :CHAVE"), false);
        break;
    case GraficoDashboard::Papeis: {
        static const QStringList papeis = {QStringLiteral("CONTROLADOR"), QStringLiteral("OPERADOR"),
                                           QStringLiteral("SUBOPERADOR"),
                                           QStringLiteral("CONTROLADOR CONJUNTO")};
        p.lista = ListaExportacao::Papeis;
        // `QStringList::value` returns an empty string for an index outside 0 to 3, so an unknown
        // role gets only the prefix.
        p.titulo = QStringLiteral("PAPEL DO AGENTE: ") + papeis.value(chave.toInt());
        p.sql = QStringLiteral("SELECT LP.TITULO_PROCESSO, LM.TITULO_LOTEMAP, ") + kColunasAtividade +
                QStringLiteral(
                    " FROM loteprocesso LP LEFT JOIN lotemapeamento LM ON LM.ID_LOTEMAP = LP.ID_LOTEMAP"
                    " WHERE LP.ID_CONTROLADOR = :CONTROLADOR AND LP.ID_AGENTE = :CHAVE"
                    " ORDER BY LM.TITULO_LOTEMAP, LP.ORDEM, LP.ID_PROCESSO");
        break;
    }
    case GraficoDashboard::Terceiros:
        p.lista = ListaExportacao::Terceiros;
        p.titulo = simNao(QStringLiteral("TERCEIRIZADOS / OPERADORES COM CONTRATOS ADEQUADOS"),
                          QStringLiteral("TERCEIRIZADOS / OPERADORES SEM CONTRATOS ADEQUADOS"));
        p.sql = QStringLiteral(
                    "SELECT T.ORG_TERPROCESSO, T.LGPD_TERPROCESSO, LM.TITULO_LOTEMAP, LP.TITULO_PROCESSO, ") +
                kColunasAtividade +
                QStringLiteral(" FROM terprocesso T"
                               " LEFT JOIN loteprocesso LP ON LP.ID_PROCESSO = T.ID_PROCESSO"
                               " LEFT JOIN lotemapeamento LM ON LM.ID_LOTEMAP = T.ID_LOTEMAP"
                               " WHERE T.ID_CONTROLADOR = :CONTROLADOR AND T.LGPD_TERPROCESSO = :CHAVE"
                               " ORDER BY LM.TITULO_LOTEMAP, LP.TITULO_PROCESSO, T.ID_TERPROCESSO");
        break;
    case GraficoDashboard::Principios:
        p.lista = ListaExportacao::Principios;
        p.titulo = simNao(QStringLiteral("AVALIAÇÃO PRINCÍPIOS ATENDIDOS"),
                          QStringLiteral("AVALIAÇÃO PRINCÍPIOS NÃO ATENDIDOS"));
        p.sql = sqlListaAvaliacao(QStringLiteral("PTPROCESSO"), QStringLiteral("principiostratamento"),
                                  QStringLiteral("PT"));
        break;
    case GraficoDashboard::Direitos:
        p.lista = ListaExportacao::Direitos;
        p.titulo = simNao(QStringLiteral("AVALIAÇÃO DIREITOS DO TITULAR ATENDIDOSS"),
                          QStringLiteral("AVALIAÇÃO DIREITOS DO TITULAR NÃO ATENDIDOS"));
        p.sql = sqlListaAvaliacao(QStringLiteral("DTPROCESSO"), QStringLiteral("direitostitular"),
                                  QStringLiteral("DT"));
        break;
    case GraficoDashboard::Exposicao:
        p.lista = ListaExportacao::RiscosArea;
        // Both sides are compared as bytes, the same way `pizzaExposicao` grouped them, so the
        // list holds exactly the rows of the clicked slice.
        p.sql = sqlListaRiscos(QStringLiteral("CAST(R.RISCO_RPPROCESSO AS BINARY) = CAST(:CHAVE AS BINARY)"));
        break;
    case GraficoDashboard::RiscosMediosArea:
        p.lista = ListaExportacao::RiscosArea;
        // Here the key is the area id stored by the per-area averages chart.
        p.sql = sqlListaRiscos(QStringLiteral("R.ID_LOTEMAP = :CHAVE"));
        break;
    case GraficoDashboard::RiscosTotais:
        p.lista = ListaExportacao::RiscosAtividade;
        p.sql = sqlListaRiscos(QStringLiteral("R.ID_RP = :CHAVE"));
        break;
    case GraficoDashboard::BasesLegais:
        p.lista = ListaExportacao::BasesLegais;
        p.sql = QStringLiteral("SELECT BL.DESC_BL, LM.TITULO_LOTEMAP, LP.TITULO_PROCESSO, ") +
                kColunasAtividade +
                QStringLiteral(" FROM blprocesso B JOIN baseslegais BL ON BL.ID_BL = B.ID_BL"
                               " LEFT JOIN loteprocesso LP ON LP.ID_PROCESSO = B.ID_PROCESSO"
                               " LEFT JOIN lotemapeamento LM ON LM.ID_LOTEMAP = B.ID_LOTEMAP"
                               " WHERE B.ID_CONTROLADOR = :CONTROLADOR AND B.ID_BL = :CHAVE"
                               " ORDER BY LM.TITULO_LOTEMAP, LP.TITULO_PROCESSO, B.ID_BLPROCESSO");
        break;
    case GraficoDashboard::Atividades:
        p.lista = ListaExportacao::Atividades;
        p.sql = QStringLiteral("SELECT LM.TITULO_LOTEMAP, LP.TITULO_PROCESSO, ") + kColunasAtividade +
                QStringLiteral(", LP.ID_PROCESSO, LP.DTAVAL_PROCESSO"
                               " FROM lotemapeamento LM JOIN loteprocesso LP ON LP.ID_LOTEMAP = LM.ID_LOTEMAP"
                               " WHERE LM.ID_CONTROLADOR = :CONTROLADOR AND LM.ID_LOTEMAP = :CHAVE"
                               " ORDER BY LP.ORDEM, LP.ID_PROCESSO");
        break;
    default:
        // `PlanoAcao`, `TotalAcoes`, `StatusAcoes` and `RiscosMedios` have no drill-down and
        // return no list.
        return std::nullopt;
    }
    return p;
}

bool AbrirListaDashboard(Dataset &ds, const PedidoLista &pedido)
{
    // Closing and clearing first means a `Dataset` reused for another chart's list carries no
    // parameter from the last one.
    ds.close();
    ds.clearParams();
    ds.setSql(pedido.sql);
    for (auto it = pedido.parametros.cbegin(); it != pedido.parametros.cend(); ++it)
        ds.setParam(it.key(), it.value());
    return ds.open();
}

bool RevisaoVencida(const QVariant &dtaval, const QDate &hoje)
{
    // A null date is never overdue. A date equal to today already counts as overdue, and a value
    // that does not convert to a valid date does not.
    if (dtaval.isNull())
        return false;
    const QDate d = dtaval.toDate();
    return d.isValid() && d <= hoje;
}
