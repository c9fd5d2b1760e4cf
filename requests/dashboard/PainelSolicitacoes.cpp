/*
 * Reads the dashboard's chart data. Each read builds SQL over solicitacaotitular with the WHERE
 * clause taken from the filter, runs it through Connection::forEachRow, and folds every row into a
 * PainelLido whose chart kind and series are set before the first row. condicaoPainel writes both
 * the clause and its parameters, so the same map must go to the query. A failed query sets ok to
 * false and copies the connection's last error, and any rows read before the failure are kept.
 * Also provides the month labels, the year and category lists, the detail SQL and the titles with
 * their year.
 */
#include "PainelSolicitacoes.h"

#include "Connection.h"

#include <QDate>
#include <QVariantMap>

#include <functional>

namespace {

// The requests of the filter: the controller, the year by a range on the
// request date, and the category or right when chosen.
QString condicaoPainel(const FiltroPainel &f, QVariantMap *p)
{
    // The year becomes the half-open range [1 Jan of ano, 1 Jan of ano+1). For ano 2025 this is >=
    // 2025-01-01 00:00 and < 2026-01-01 00:00, so a request made late on 31 December still counts
    // and none from the next year does.
    p->insert(QStringLiteral("CONTROLADOR"), f.controlador);
    p->insert(QStringLiteral("INICIO"), QDate(f.ano, 1, 1).startOfDay());
    p->insert(QStringLiteral("FIM"), QDate(f.ano + 1, 1, 1).startOfDay());
    QString w = QStringLiteral(" WHERE S.ID_CONTROLADOR = :CONTROLADOR AND S.DTAPED_SOLICITACAO >= :INICIO"
                               " AND S.DTAPED_SOLICITACAO < :FIM");
    // Only a positive id narrows the query; 0 or a negative id adds neither the condition nor its
    // parameter.
    if (f.categoria > 0) {
        w += QStringLiteral(" AND S.ID_TITULAR = :CATEGORIA");
        p->insert(QStringLiteral("CATEGORIA"), f.categoria);
    }
    if (f.direito > 0) {
        w += QStringLiteral(" AND S.ID_DT = :DIREITO");
        p->insert(QStringLiteral("DIREITO"), f.direito);
    }
    // The clause starts with " WHERE", so it goes straight after the FROM and JOIN parts, and
    // callers may add " AND ..." after it, as PrazoMedioMensal does.
    return w;
}

// Runs the chart's query over r (its kind and series already set) and adds each row.
PainelLido lerPainel(Connection &c, const QString &sql, const QVariantMap &p, PainelLido r,
                     const std::function<void(PainelLido &, const SqlRow &)> &linha)
{
    // The callback always returns true, so every row is read; r is changed through the reference
    // capture and returned by value.
    const bool ok = c.forEachRow(sql, p, [&](const SqlRow &row) {
        linha(r, row);
        return true;
    });
    // The rows already added stay in r, so a failed read can still carry a partial chart along
    // with its error.
    if (!ok) {
        r.ok = false;
        r.erro = c.lastError();
    }
    return r;
}

// The name is decoded as UTF-8 because series names such as "NÃO ATENDIDAS" contain non-ASCII
// letters.
GraficoSerie seriePainel(const char *nome, const char *cor)
{
    GraficoSerie s;
    s.nome = QString::fromUtf8(nome);
    s.cor = QString::fromLatin1(cor);
    return s;
}

// The `campos` must produce columns named ID and DESCRICAO, because the row callback reads them by
// name together with TOTAL.
PainelLido pizzaPainel(Connection &c, const FiltroPainel &f, const QString &campos, const QString &juncao,
                       const QString &grupo, const QString &ordem)
{
    QVariantMap p;
    const QString sql = QStringLiteral("SELECT COUNT(*) AS TOTAL, ") + campos +
                        QStringLiteral(" FROM solicitacaotitular S ") + juncao + condicaoPainel(f, &p) +
                        QStringLiteral(" GROUP BY ") + grupo + ordem;
    // There is one unnamed series, and categories, its values and chaves grow together, so index i
    // in each of the three refers to the same slice.
    PainelLido pizza;
    pizza.dados.tipo = GraficoDados::Pizza;
    pizza.dados.marcas = GraficoDados::Valores;
    pizza.dados.legendaComValores = true;
    pizza.dados.series = {GraficoSerie{}};
    return lerPainel(c, sql, p, pizza, [](PainelLido &g, const SqlRow &row) {
        g.dados.categorias << row.value(QStringLiteral("DESCRICAO")).toString();
        g.dados.series[0].valores << row.value(QStringLiteral("TOTAL")).toDouble();
        g.chaves << row.value(QStringLiteral("ID")).toInt();
    });
}

} // namespace

QString NomeMesPainel(int mes)
{
    static const QStringList nomes{QStringLiteral("JAN"), QStringLiteral("FEV"), QStringLiteral("MAR"),
                                   QStringLiteral("ABR"), QStringLiteral("MAI"), QStringLiteral("JUN"),
                                   QStringLiteral("JUL"), QStringLiteral("AGO"), QStringLiteral("SET"),
                                   QStringLiteral("OUT"), QStringLiteral("NOV"), QStringLiteral("DEZ")};
    // Anything outside 1 to 12 gives an empty label; for example, 0 from a null month becomes "".
    return mes >= 1 && mes <= 12 ? nomes.at(mes - 1) : QString();
}

QList<int> AnosPainel(Connection &c, int controlador, QString *erro)
{
    QList<int> anos;
    // NULL request dates are left out, so no year 0 appears. erro must point to a string, and it
    // is written only when the query fails.
    const bool ok = c.forEachRow(QStringLiteral("SELECT DISTINCT YEAR(DTAPED_SOLICITACAO) AS ANO FROM "
                                                "solicitacaotitular WHERE ID_CONTROLADOR = :C AND "
                                                "DTAPED_SOLICITACAO IS NOT NULL ORDER BY ANO DESC"),
                                 {{QStringLiteral("C"), controlador}}, [&anos](const SqlRow &row) {
                                     anos << row.value(0).toInt();
                                     return true;
                                 });
    if (!ok)
        *erro = c.lastError();
    return anos;
}

QList<ItemPainel> CategoriasPainel(Connection &c, int controlador, QString *erro)
{
    QList<ItemPainel> itens;
    // MIN over the description gives a single description for each ID_TITULAR in the GROUP BY. The
    // ID breaks ties between equal descriptions. The list covers every year, not only the one
    // shown.
    const bool ok = c.forEachRow(
        QStringLiteral("SELECT S.ID_TITULAR, MIN(IT.DESC_ITEM5W2H) AS DESCRICAO FROM solicitacaotitular S"
                       " JOIN item5w2h IT ON IT.ID_ITEM5W2H = S.ID_TITULAR WHERE S.ID_CONTROLADOR = :C"
                       " GROUP BY S.ID_TITULAR ORDER BY DESCRICAO, S.ID_TITULAR"),
        {{QStringLiteral("C"), controlador}}, [&itens](const SqlRow &row) {
            itens << ItemPainel{row.value(0).toInt(), row.value(1).toString()};
            return true;
        });
    if (!ok)
        *erro = c.lastError();
    return itens;
}

PainelLido TotaisMensais(Connection &c, const FiltroPainel &f)
{
    QVariantMap p;
    // COUNT on the closing date counts only rows where it is set. SUM of a comparison adds 1 for
    // each row where the comparison is true, and COALESCE turns a month in which no row has a
    // result (SUM is then NULL) into 0.
    const QString sql = QStringLiteral("SELECT MONTH(S.DTAPED_SOLICITACAO) AS MES, COUNT(*) AS TOTAL,"
                                       " COUNT(S.DTAENC_SOLICITACAO) AS FEITO,"
                                       " COALESCE(SUM(S.RESULT_SOLICITACAO = 0), 0) AS ATENDIDO,"
                                       " COALESCE(SUM(S.RESULT_SOLICITACAO = 1), 0) AS NATENDIDO"
                                       " FROM solicitacaotitular S") +
                        condicaoPainel(f, &p) + QStringLiteral(" GROUP BY MES ORDER BY MES");
    PainelLido barras;
    barras.dados.tipo = GraficoDados::Barras;
    barras.dados.marcas = GraficoDados::Valores;
    barras.dados.series = {seriePainel("REGISTRADAS", "#3EC0FF"), seriePainel("RESPONDIDAS", "#FFB693"),
                           seriePainel("ATENDIDAS", "#9FFFB8"), seriePainel("NÃO ATENDIDAS", "#FF8080")};
    // Columns 1 to 4 (TOTAL, FEITO, ATENDIDO, NATENDIDO) feed series 0 to 3 by index, so the
    // SELECT order must match the order of the series list.
    return lerPainel(c, sql, p, barras, [](PainelLido &g, const SqlRow &row) {
        g.dados.categorias << NomeMesPainel(row.value(0).toInt());
        for (int s = 0; s < 4; ++s)
            g.dados.series[s].valores << row.value(s + 1).toDouble();
    });
}

PainelLido PrazoMedioMensal(Connection &c, const FiltroPainel &f)
{
    QVariantMap p;
    // DATEDIFF(closing, request) counts days, and AVG takes the mean of those days over each
    // month's matching rows. The extra conditions go after the filter's WHERE clause.
    const QString sql = QStringLiteral("SELECT MONTH(S.DTAPED_SOLICITACAO) AS MES,"
                                       " AVG(DATEDIFF(S.DTAENC_SOLICITACAO, S.DTAPED_SOLICITACAO)) AS MEDIA"
                                       " FROM solicitacaotitular S") +
                        condicaoPainel(f, &p) +
                        QStringLiteral(" AND S.STATUS_SOLICITACAO = 5 AND S.DTAENC_SOLICITACAO IS NOT NULL"
                                       " GROUP BY MES ORDER BY MES");
    PainelLido linha;
    linha.dados.tipo = GraficoDados::Linhas;
    linha.dados.marcas = GraficoDados::Valores;
    linha.dados.series = {seriePainel("PRAZO MEDIO", "#FF0000")};
    return lerPainel(c, sql, p, linha, [](PainelLido &g, const SqlRow &row) {
        g.dados.categorias << NomeMesPainel(row.value(0).toInt());
        // The mean is rounded to two decimal places through arredondarPar before it becomes a
        // point.
        g.dados.series[0].valores << arredondarPar(row.value(1).toDouble(), 2);
    });
}

// The category pie is ordered by description, with the id breaking ties.
PainelLido TotaisPorCategoria(Connection &c, const FiltroPainel &f)
{
    return pizzaPainel(c, f, QStringLiteral("S.ID_TITULAR AS ID, MIN(IT.DESC_ITEM5W2H) AS DESCRICAO"),
                       QStringLiteral("JOIN item5w2h IT ON IT.ID_ITEM5W2H = S.ID_TITULAR"),
                       QStringLiteral("S.ID_TITULAR"), QStringLiteral(" ORDER BY DESCRICAO, S.ID_TITULAR"));
}

PainelLido TotaisPorDireito(Connection &c, const FiltroPainel &f)
{
    // Passing no ORDER BY leaves the order of the right slices to the database.
    return pizzaPainel(c, f, QStringLiteral("S.ID_DT AS ID, MIN(D.DESC_DT) AS DESCRICAO"),
                       QStringLiteral("JOIN direitostitular D ON D.ID_DT = S.ID_DT"),
                       QStringLiteral("S.ID_DT"), QString());
}

QString SqlDetalheCategoria()
{
    // The LEFT JOIN keeps mappings that have no subgroup, leaving DESC_SUBGRUPO5W2H null. The
    // inner joins drop mappings whose item, process or lot is missing. The controller is matched
    // on the process.
    return QStringLiteral(
        "SELECT LM.ID_LOTEMAP, LM.TITULO_LOTEMAP, LP.ID_PROCESSO, LP.TITULO_PROCESSO, MD.ID_SUBGRUPO5W2H,"
        " SG.DESC_SUBGRUPO5W2H, IT.ID_ITEM5W2H, IT.DESC_ITEM5W2H"
        " FROM mapeamentodados MD"
        " JOIN item5w2h IT ON IT.ID_ITEM5W2H = MD.ID_ITEM5W2H"
        " JOIN loteprocesso LP ON LP.ID_PROCESSO = MD.ID_PROCESSO"
        " JOIN lotemapeamento LM ON LM.ID_LOTEMAP = LP.ID_LOTEMAP"
        " LEFT JOIN subgrupo5w2h SG ON SG.ID_SUBGRUPO5W2H = MD.ID_SUBGRUPO5W2H"
        " WHERE LP.ID_CONTROLADOR = :CONTROLADOR AND MD.ID_ITEM5W2H = :CATEGORIA"
        " ORDER BY LM.TITULO_LOTEMAP, LP.ORDEM, IT.ORDEM, MD.ID_MD");
}

namespace TitulosPainel {

namespace {
QString comAno(const QString &titulo, int ano)
{
    // For example, totais(2025) gives "TOTAIS DE REQUISIÇÕES MENSAIS\n ANO: 2025".
    return titulo + QStringLiteral("\n ANO: ") + QString::number(ano);
}
} // namespace

QString totais(int ano)
{
    return comAno(QStringLiteral("TOTAIS DE REQUISIÇÕES MENSAIS"), ano);
}
QString prazoMedio(int ano)
{
    return comAno(QStringLiteral("PRAZO MÉDIO PARA O ATENDIMENTO AO TITULAR MENSAIS"), ano);
}
QString pizzaCategoria(int ano)
{
    return comAno(QStringLiteral("TOTAIS DE REQUISIÇÕES MENSAIS POR CATEGORIA DE TITULAR"), ano);
}
QString totaisCategoria(const QString &categoria, int ano)
{
    return comAno(QStringLiteral("TOTAIS DE REQUISIÇÕES MENSAIS POR CATEGORIA DE TITULARES: ") + categoria,
                  ano);
}
QString pizzaDireito(int ano)
{
    return comAno(QStringLiteral("TOTAIS DE REQUISIÇÕES MENSAIS POR TIPO DE SOLICITAÇÃO"), ano);
}
QString totaisDireito(const QString &direito, int ano)
{
    return comAno(QStringLiteral("TOTAIS DE REQUISIÇÕES MENSAIS POR TIPO DE SOLICITAÇÃO: ") + direito, ano);
}

} // namespace TitulosPainel
