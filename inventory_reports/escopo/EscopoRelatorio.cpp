/*
 * Builds the SQL text of the consolidated inventory reports for a group of activities and reads
 * the rows into report shapes. EscopoRelatorio supplies three pieces that every query combines:
 * origem the FROM part, condicao the WHERE part on P and L, and parametros the named values that
 * part binds. The readers run the text through ConsultasInventario::linhas and turn rows into
 * pillar item lists, governance name pairs or pie slices, returning no value when the query fails.
 */
#include "EscopoRelatorio.h"

#include "ConsultasInventario.h"

#include <QStringList>

// Only the placeholders of the chosen scope appear, so parametros must bind exactly the same
// names; the functional-area condition filters on L, which every origem joins.
QString EscopoRelatorio::condicao() const
{
    switch (abrangencia) {
    case AreaFuncional:
        return QStringLiteral("P.ID_CONTROLADOR = :ESC_CONTROLADOR AND L.ID_DEP = :ESC_DEP");
    case AreaNegocio:
        return QStringLiteral("P.ID_CONTROLADOR = :ESC_CONTROLADOR AND P.ID_LOTEMAP = :ESC_AREA");
    case Global:
        break;
    }
    return QStringLiteral("P.ID_CONTROLADOR = :ESC_CONTROLADOR");
}

QVariantMap EscopoRelatorio::parametros() const
{
    // The controller is always bound; at most one more parameter is added, matching the
    // placeholder condicao writes for the same scope.
    QVariantMap p{{QStringLiteral("ESC_CONTROLADOR"), controlador}};
    if (abrangencia == AreaFuncional)
        p.insert(QStringLiteral("ESC_DEP"), areaFuncional);
    else if (abrangencia == AreaNegocio)
        p.insert(QStringLiteral("ESC_AREA"), area);
    return p;
}

QString EscopoRelatorio::origem(const QString &tabela) const
{
    // The trailing space matters: callers append their JOIN or WHERE text right after origem with
    // no leading space. The LEFT JOIN keeps activities whose business-area row is missing.
    const QString juncaoArea = QStringLiteral(" LEFT JOIN lotemapeamento L ON L.ID_LOTEMAP = P.ID_LOTEMAP ");
    if (tabela.isEmpty())
        return QStringLiteral(" FROM loteprocesso P") + juncaoArea;
    return QStringLiteral(" FROM %1 X JOIN loteprocesso P ON P.ID_PROCESSO = X.ID_PROCESSO").arg(tabela) +
           juncaoArea;
}

QString TextoRelatorio(const QVariant &valor)
{
    if (valor.isNull())
        return {};
    // BLOB columns arrive as QByteArray and are decoded as UTF-8; other types use QVariant's own
    // text conversion.
    if (valor.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(valor.toByteArray());
    return valor.toString();
}

QString LinhaItens(const QStringList &itens)
{
    QString linha;
    for (const QString &item : itens)
        linha += item + QStringLiteral(";  ");
    return linha;
}

std::optional<QVector<PilarItens>> ItensPorPilar(Connection &conexao, const EscopoRelatorio &escopo,
                                                 const QList<int> &somente, QString *erro)
{
    QString filtro;
    // The ids are numbers formatted by QString::number, so they go into the IN list as literal
    // text, not bound parameters; an empty somente adds no filter and keeps every pillar.
    if (!somente.isEmpty()) {
        QStringList ids;
        for (int p : somente)
            ids << QString::number(p);
        filtro = QStringLiteral(" AND X.ID_GRUPO5W2H IN (%1)").arg(ids.join(u','));
    }
    const QString sql =
        QStringLiteral("SELECT DISTINCT X.ID_GRUPO5W2H AS PILAR, G.DESC_GRUPO5W2H AS NOME_PILAR, "
                       "I.DESC_ITEM5W2H AS ITEM") +
        escopo.origem(QStringLiteral("mapeamentodados")) +
        QStringLiteral("JOIN item5w2h I ON I.ID_ITEM5W2H = X.ID_ITEM5W2H "
                       "LEFT JOIN grupo5w2h G ON G.ID_GRUPO5W2H = X.ID_GRUPO5W2H WHERE ") +
        escopo.condicao() + filtro + QStringLiteral(" AND I.DESC_ITEM5W2H IS NOT NULL ORDER BY PILAR, ITEM");
    // A failed query yields no value; a query with no rows yields an empty vector.
    const auto linhas = ConsultasInventario::linhas(conexao, sql, escopo.parametros(), erro);
    if (!linhas)
        return std::nullopt;
    QVector<PilarItens> out;
    for (const QVariantMap &l : *linhas) {
        const int pilar = l.value(QStringLiteral("PILAR")).toInt();
        // Grouping relies on ORDER BY PILAR: a new entry opens whenever the pillar id changes.
        // Rows (1, "CPF"), (1, "Nome"), (2, "Cliente") give two entries, pillar 1 with two items
        // and pillar 2 with one.
        if (out.isEmpty() || out.last().pilar != pilar)
            out.append({pilar, TextoRelatorio(l.value(QStringLiteral("NOME_PILAR"))), {}});
        out.last().itens << TextoRelatorio(l.value(QStringLiteral("ITEM")));
    }
    return out;
}

QString SqlListaGovernanca(ListaGovernanca lista, const EscopoRelatorio &escopo, bool comDetalhe)
{
    QString tabela, juncao, nome, detalhe;
    switch (lista) {
    case ListaGovernanca::BasesLegais:
        tabela = QStringLiteral("blprocesso");
        juncao = QStringLiteral("JOIN baseslegais C ON C.ID_BL = X.ID_BL ");
        nome = QStringLiteral("C.DESC_BL");
        break;
    case ListaGovernanca::Medidas:
        tabela = QStringLiteral("msprocesso");
        juncao = QStringLiteral("JOIN medidaseguranca C ON C.ID_MS = X.ID_MS ");
        nome = QStringLiteral("C.DESC_MS");
        break;
    case ListaGovernanca::Transferencias:
        tabela = QStringLiteral("gtprocesso");
        // The LEFT JOIN keeps transfers whose guarantee id has no match; their DETALHE is then
        // null and reads as an empty string.
        juncao = QStringLiteral("LEFT JOIN garantiatransferencia C ON C.ID_GT = X.ID_GT ");
        nome = QStringLiteral("X.ORGANIZACAO_GT");
        detalhe = QStringLiteral("C.DESC_GT");
        break;
    case ListaGovernanca::Compartilhamentos:
        tabela = QStringLiteral("comprocesso");
        nome = QStringLiteral("X.ORG_COMPROCESSO");
        detalhe = QStringLiteral("X.FIN_COMPROCESSO");
        break;
    case ListaGovernanca::Terceiros:
        tabela = QStringLiteral("terprocesso");
        nome = QStringLiteral("X.ORG_TERPROCESSO");
        detalhe = QStringLiteral("X.OBJ_TERPROCESSO");
        break;
    case ListaGovernanca::Acessos:
        tabela = QStringLiteral("acprocesso");
        juncao = QStringLiteral("JOIN acesso C ON C.ID_ACESSO = X.ID_ACESSO ");
        nome = QStringLiteral("C.DESC_ACESSO");
        break;
    }
    // DETALHE is always selected, so every list has the same two columns; when it is the literal
    // '' the DISTINCT collapses the rows to one per name.
    if (!comDetalhe || detalhe.isEmpty())
        detalhe = QStringLiteral("''");
    // Null or empty names are dropped in SQL, so no row without a name is read.
    return QStringLiteral("SELECT DISTINCT %1 AS NOME, %2 AS DETALHE").arg(nome, detalhe) +
           escopo.origem(tabela) + juncao + QStringLiteral("WHERE ") + escopo.condicao() +
           QStringLiteral(" AND %1 IS NOT NULL AND %1 <> '' ORDER BY NOME, DETALHE").arg(nome);
}

std::optional<QVector<ItemGovernanca>> LerListaGovernanca(Connection &conexao, ListaGovernanca lista,
                                                          const EscopoRelatorio &escopo, bool comDetalhe,
                                                          QString *erro)
{
    const auto linhas = ConsultasInventario::linhas(conexao, SqlListaGovernanca(lista, escopo, comDetalhe),
                                                    escopo.parametros(), erro);
    if (!linhas)
        return std::nullopt;
    QVector<ItemGovernanca> out;
    for (const QVariantMap &l : *linhas)
        out.append({TextoRelatorio(l.value(QStringLiteral("NOME"))),
                    TextoRelatorio(l.value(QStringLiteral("DETALHE")))});
    return out;
}

namespace {

std::optional<GraficoDados> pizza(Connection &conexao, const EscopoRelatorio &escopo, const QString &titulo,
                                  const QString &sql, QString *erro)
{
    const auto linhas = ConsultasInventario::linhas(conexao, sql, escopo.parametros(), erro);
    if (!linhas)
        return std::nullopt;
    GraficoDados g;
    g.tipo = GraficoDados::Pizza;
    g.titulo = titulo;
    g.marcas = GraficoDados::SemMarcas;
    g.legenda = true;
    GraficoSerie s;
    s.nome = titulo;
    // Categories and values fill parallel lists in row order, in one series named after the
    // chart's title; TOTAL is read as a double.
    for (const QVariantMap &l : *linhas) {
        g.categorias << TextoRelatorio(l.value(QStringLiteral("NOME")));
        s.valores << l.value(QStringLiteral("TOTAL")).toDouble();
    }
    g.series << s;
    return g;
}

} // namespace

std::optional<GraficoDados> PizzaClassificacao(Connection &conexao, const EscopoRelatorio &escopo,
                                               QString *erro)
{
    // The LEFT JOIN on the subgroup keeps pillar-1 rows whose subgroup has no description; they
    // form a slice with an empty name, and subgroups sharing a description stay separate slices
    // because grouping is by subgroup id.
    return pizza(conexao, escopo, QStringLiteral("CLASSIFICAÇÃO DOS DADOS PESSOAIS"),
                 QStringLiteral("SELECT S.DESC_SUBGRUPO5W2H AS NOME, COUNT(*) AS TOTAL") +
                     escopo.origem(QStringLiteral("mapeamentodados")) +
                     QStringLiteral("LEFT JOIN subgrupo5w2h S ON S.ID_SUBGRUPO5W2H = X.ID_SUBGRUPO5W2H "
                                    "WHERE X.ID_GRUPO5W2H = 1 AND ") +
                     escopo.condicao() +
                     QStringLiteral(" GROUP BY X.ID_SUBGRUPO5W2H, S.DESC_SUBGRUPO5W2H "
                                    "ORDER BY S.DESC_SUBGRUPO5W2H, X.ID_SUBGRUPO5W2H"),
                 erro);
}

std::optional<GraficoDados> PizzaTitulares(Connection &conexao, const EscopoRelatorio &escopo, QString *erro)
{
    // The inner join drops rows without a matching item, and grouping by description merges items
    // that share a name into one slice.
    return pizza(conexao, escopo, QStringLiteral("CATEGORIA DOS TITULARES"),
                 QStringLiteral("SELECT I.DESC_ITEM5W2H AS NOME, COUNT(*) AS TOTAL") +
                     escopo.origem(QStringLiteral("mapeamentodados")) +
                     QStringLiteral("JOIN item5w2h I ON I.ID_ITEM5W2H = X.ID_ITEM5W2H "
                                    "WHERE X.ID_GRUPO5W2H = 2 AND ") +
                     escopo.condicao() + QStringLiteral(" GROUP BY I.DESC_ITEM5W2H ORDER BY I.DESC_ITEM5W2H"),
                 erro);
}
