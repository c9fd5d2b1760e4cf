/*
 * Turns the functional-area summary rows and two statements into dashboard data the window only
 * has to draw. Tiles, pie cards and both bar charts are computed from the same LinhaResumo vector,
 * and all treat a null PERCMAPGRAFICO as 0. The pivot reads mapping rows with LerQuadro, and
 * PreencherGridLGPD folds them into a grid of distinct, accent-insensitively sorted names with
 * marks from the sensitive-keyword table. The gauges read LerKpis5W2H, and ValoresMedidores picks
 * one value per pillar. Both readers return an empty vector with the dataset's error on failure
 * and clear erro on success.
 */
#include "DashboardFuncional.h"

#include "Connection.h"
#include "ConsultasInventario.h"
#include "Dataset.h"

#include <algorithm>
#include <cmath>

namespace {

// These must equal the STATUS literals of SqlQuadro's CASE; a 'Não Tratado' row leaves its cell
// empty.
const QString kMapeado = QStringLiteral("Mapeado");
const QString kPontoAtencao = QStringLiteral("Ponto de Atenção");

// A SQL NULL stays distinct from 0, which is how a pillar without rows is told apart.
std::optional<double> numero(const QVariant &v)
{
    if (v.isNull())
        return std::nullopt;
    return v.toDouble();
}

// Order of the pivot's names: by letters without accents and case, then by the
// text itself, so that the order does not depend on the machine's locale.
QString chaveOrdem(const QString &texto)
{
    // NFD splits "á" into "a" plus a combining accent, the loop drops the accent, and case folding
    // finishes the key: "Área" gives "area".
    const QString decomposto = texto.normalized(QString::NormalizationForm_D);
    QString chave;
    chave.reserve(decomposto.size());
    for (const QChar ch : decomposto) {
        if (ch.category() != QChar::Mark_NonSpacing)
            chave += ch;
    }
    return chave.toCaseFolded();
}

// Sorted distinct names; names equal without regard to case are one (the first
// spelling met stays).
QStringList distintos(const QStringList &nomes)
{
    QStringList lista;
    for (const QString &n : nomes) {
        // A linear search that keeps the first spelling met: "RH", "rh", "Rh" leave only "RH".
        const bool existe = std::any_of(lista.cbegin(), lista.cend(), [&n](const QString &x) {
            return QString::compare(x, n, Qt::CaseInsensitive) == 0;
        });
        if (!existe)
            lista << n;
    }
    std::sort(lista.begin(), lista.end(), [](const QString &a, const QString &b) {
        const int c = QString::compare(chaveOrdem(a), chaveOrdem(b));
        // Names with the same key are ordered by their own text: "Saude" comes before "Saúde"
        // because 'u' sorts below 'ú'.
        return c != 0 ? c < 0 : QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return lista;
}

// Case-insensitive, matching how distintos merged names; -1 when the name is absent.
int indice(const QStringList &lista, const QString &nome)
{
    for (int i = 0; i < lista.size(); ++i) {
        if (QString::compare(lista.at(i), nome, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

double percentualGrafico(const LinhaResumo &l)
{
    return l.indicadores.percMapGrafico.value_or(0.0);
}

} // namespace

// ---------------------------------------------------------------- tiles

TilesDashboard CalcularTiles(const QVector<LinhaResumo> &areasFuncionais)
{
    // Worked example: percentages 33.7, 50.2 and null truncate to 33 + 50 + 0 = 83, 83 / 3 = 27.67
    // rounds to 28, giving "28%". An empty input gives "0%".
    TilesDashboard t;
    qint64 somaInteiros = 0;
    for (const LinhaResumo &l : areasFuncionais) {
        ++t.areasFuncionais;
        t.areasOperacionais += l.totalAreas;
        t.atividades += l.totalAtividades;
        // Points of attention add both the 5W2H and the governance counters.
        t.pontosAtencao += l.contadores.atencao5W2H + l.contadores.atencaoGovernanca;
        somaInteiros += qint64(std::trunc(percentualGrafico(l)));
    }
    const qint64 media =
        t.areasFuncionais == 0 ? 0 : qRound64(double(somaInteiros) / double(t.areasFuncionais));
    t.pilaresMapeados = QString::number(media) + QLatin1Char('%');
    return t;
}

// ---------------------------------------------------------------- pie cards

QVector<CartaoPizza> CartoesPizza(const QVector<LinhaResumo> &areasFuncionais)
{
    QVector<CartaoPizza> cartoes;
    for (int i = 0; i < areasFuncionais.size(); ++i) {
        const LinhaResumo &l = areasFuncionais.at(i);
        CartaoPizza c;
        // Cards fill rows of three: the fifth area (index 4) goes to column 1 of row 1.
        c.coluna = i % 3;
        c.linha = i / 3;
        c.nome = l.nome;
        c.concluido = percentualGrafico(l);
        c.restante = 100.0 - c.concluido;
        const QString perc = l.indicadores.percMap.trimmed();
        // The label uses PERCMAP trimmed, or "0%" when that text is blank.
        c.rotulo = l.nome + QStringLiteral(" - ") + (perc.isEmpty() ? QStringLiteral("0%") : perc);
        cartoes << c;
    }
    return cartoes;
}

QRect GeometriaCartao(const CartaoPizza &cartao, int largura)
{
    // Three columns with 20 px margins and gaps. For largura 980, w = 300; column 2 starts at x =
    // 20 + 2 × 320 = 660; row 1 at y = 300. Cards are 260 high on a 280 pitch.
    const int w = (largura - 80) / 3;
    return QRect(20 + cartao.coluna * (w + 20), 20 + cartao.linha * 280, w, 260);
}

// ---------------------------------------------------------------- pivot

const QVector<EscolhaPilar> &EscolhasPilar()
{
    // Pillar 3 is not offered, so the pivot covers pillars 1, 2 and 4 to 7 only.
    static const QVector<EscolhaPilar> escolhas = {
        {QStringLiteral("WHAT - Que dados são tratados"), 1},
        {QStringLiteral("WHO - Quem são os titulares"), 2},
        {QStringLiteral("WHERE - Onde são armazenados"), 4},
        {QStringLiteral("WHEN - Quando são coletados"), 5},
        {QStringLiteral("HOW - Como são tratados"), 6},
        {QStringLiteral("HOW LON - Tempo de retenção"), 7},
    };
    return escolhas;
}

QString SqlQuadro()
{
    // Both the functional area and the business area are filtered by the controller. The pillar is
    // M.ID_GRUPO5W2H, and a null CHK_MD becomes 'Não Tratado'. ID_MD last fixes the order of rows
    // that tie on names.
    return QStringLiteral(
        "SELECT D.ID_DEP, D.NOME_DEP AS DEPARTAMENTO, P.ID_PROCESSO, P.TITULO_PROCESSO AS ATIVIDADE, "
        "I.ID_ITEM5W2H, I.DESC_ITEM5W2H AS NOME_DADO, "
        "CASE WHEN M.CHK_MD = 1 THEN 'Ponto de Atenção' WHEN M.CHK_MD = 0 THEN 'Mapeado' ELSE 'Não Tratado' "
        "END "
        "AS STATUS, M.DET_MD AS DETALHAMENTO "
        "FROM mapeamentodados M "
        "JOIN item5w2h I ON I.ID_ITEM5W2H = M.ID_ITEM5W2H "
        "JOIN loteprocesso P ON P.ID_PROCESSO = M.ID_PROCESSO "
        "JOIN lotemapeamento L ON L.ID_LOTEMAP = P.ID_LOTEMAP "
        "JOIN departamento D ON D.ID_DEP = L.ID_DEP "
        "WHERE D.ID_CONTROLADOR = :PARAM0 AND L.ID_CONTROLADOR = :PARAM0 AND M.ID_GRUPO5W2H = :PARAM_GRUPO "
        "ORDER BY D.NOME_DEP, P.TITULO_PROCESSO, I.DESC_ITEM5W2H, M.ID_MD");
}

QVector<LinhaQuadro> LerQuadro(Connection &conexao, int controlador, int pilar, QString *erro)
{
    QVector<LinhaQuadro> linhas;
    Dataset ds(&conexao);
    ds.setSql(SqlQuadro());
    ds.setParam(QStringLiteral("PARAM0"), controlador);
    ds.setParam(QStringLiteral("PARAM_GRUPO"), pilar);
    if (!ds.open()) {
        if (erro)
            *erro = ds.lastError();
        return linhas;
    }
    for (ds.first(); !ds.eof(); ds.next()) {
        LinhaQuadro l;
        l.idDep = ds.value(QStringLiteral("ID_DEP")).toInt();
        l.departamento = ConsultasInventario::textoColuna(ds.value(QStringLiteral("DEPARTAMENTO")));
        l.idProcesso = ds.value(QStringLiteral("ID_PROCESSO")).toInt();
        l.atividade = ConsultasInventario::textoColuna(ds.value(QStringLiteral("ATIVIDADE")));
        l.idItem = ds.value(QStringLiteral("ID_ITEM5W2H")).toInt();
        l.nomeDado = ConsultasInventario::textoColuna(ds.value(QStringLiteral("NOME_DADO")));
        l.status = ConsultasInventario::textoColuna(ds.value(QStringLiteral("STATUS")));
        l.detalhamento = ConsultasInventario::textoColuna(ds.value(QStringLiteral("DETALHAMENTO")));
        linhas << l;
    }
    // Cleared on success so a message left from an earlier call is not shown.
    if (erro)
        erro->clear();
    return linhas;
}

const QVector<CategoriaSensivel> &CategoriasSensiveis()
{
    // The order decides the category: a name with both "exame" and "dna", such as "exame de DNA",
    // is marked SD because Saúde comes before Dado genético.
    static const QVector<CategoriaSensivel> categorias = {
        {QStringLiteral("RE"),
         QStringLiteral("Origem racial ou étnica"),
         {QStringLiteral("negro"), QStringLiteral("pardo"), QStringLiteral("branco"),
          QStringLiteral("indígena"), QStringLiteral("etnia"), QStringLiteral("raça")}},
        {QStringLiteral("CR"),
         QStringLiteral("Convicção religiosa"),
         {QStringLiteral("religião"), QStringLiteral("católico"), QStringLiteral("evangélico"),
          QStringLiteral("espírita"), QStringLiteral("umbanda"), QStringLiteral("ateu")}},
        {QStringLiteral("OP"),
         QStringLiteral("Opinião política"),
         {QStringLiteral("política"), QStringLiteral("partido"), QStringLiteral("militância"),
          QStringLiteral("filiação partidária")}},
        {QStringLiteral("FS"),
         QStringLiteral("Filiação a sindicato"),
         {QStringLiteral("sindicato"), QStringLiteral("entidade sindical"),
          QStringLiteral("associação sindical")}},
        {QStringLiteral("SD"),
         QStringLiteral("Saúde"),
         {QStringLiteral("saúde"), QStringLiteral("doença"), QStringLiteral("exame"), QStringLiteral("cid"),
          QStringLiteral("tratamento"), QStringLiteral("histórico médico"), QStringLiteral("medicação")}},
        {QStringLiteral("VS"),
         QStringLiteral("Vida sexual"),
         {QStringLiteral("genero sexual"), QStringLiteral("gênero sexual"),
          QStringLiteral("orientação sexual"), QStringLiteral("sexo"), QStringLiteral("homoafetivo"),
          QStringLiteral("transexual"), QStringLiteral("hetero")}},
        {QStringLiteral("DG"),
         QStringLiteral("Dado genético"),
         {QStringLiteral("dna"), QStringLiteral("genético"), QStringLiteral("gene"),
          QStringLiteral("hereditariedade")}},
        {QStringLiteral("DB"),
         QStringLiteral("Dado biométrico"),
         {QStringLiteral("biometria"), QStringLiteral("impressão digital"), QStringLiteral("facial"),
          QStringLiteral("reconhecimento facial"), QStringLiteral("íris"), QStringLiteral("voz")}},
    };
    return categorias;
}

std::optional<CategoriaSensivel> DetectarTipoDadoSensivel(const QString &nomeDado)
{
    for (const CategoriaSensivel &c : CategoriasSensiveis()) {
        for (const QString &palavra : c.palavras) {
            // The keyword may appear anywhere in the name. Case is ignored but accents are not:
            // "saude" does not match "saúde".
            if (nomeDado.contains(palavra, Qt::CaseInsensitive))
                return c;
        }
    }
    return std::nullopt;
}

// (0,0) is the empty corner, row 0 holds the item headers and column 0 the area headers.
// Out-of-range positions give empty text; for example texto(2, 3) is celulas[1][2].
QString GradeLGPD::texto(int linha, int coluna) const
{
    if (linha == 0 && coluna == 0)
        return {};
    if (linha == 0)
        return coluna <= itens.size() ? itens.at(coluna - 1) : QString();
    if (coluna == 0)
        return linha <= areas.size() ? areas.at(linha - 1) : QString();
    if (linha > celulas.size() || coluna > celulas.at(linha - 1).size())
        return {};
    return celulas.at(linha - 1).at(coluna - 1);
}

GradeLGPD PreencherGridLGPD(const QVector<LinhaQuadro> &linhas)
{
    GradeLGPD g;
    QStringList areas, itens;
    for (const LinhaQuadro &l : linhas) {
        areas << l.departamento;
        itens << l.nomeDado;
    }
    g.areas = distintos(areas);
    g.itens = distintos(itens);
    // Starts as an areas × items grid of empty cells, so unmapped pairs stay blank.
    g.celulas = QVector<QStringList>(g.areas.size(), QStringList(g.itens.size(), QString()));
    for (const LinhaQuadro &l : linhas) {
        // Several rows for the same area and item write the same mark again, since the mark
        // depends only on the item's name.
        if (l.status != kMapeado && l.status != kPontoAtencao)
            continue;
        const int a = indice(g.areas, l.departamento);
        const int i = indice(g.itens, l.nomeDado);
        if (a < 0 || i < 0)
            continue;
        // For example, "Exame de saúde" gives "✔" + " ⚠ " + "SD", that is "✔ ⚠ SD".
        QString marca = MARCA_MAPEADO;
        if (const std::optional<CategoriaSensivel> c = DetectarTipoDadoSensivel(l.nomeDado))
            marca += MARCA_SENSIVEL + c->codigo;
        g.celulas[a][i] = marca;
    }
    return g;
}

// ---------------------------------------------------------------- gauges

QString SqlKpis5W2H()
{
    // The atv CTE holds the controller's activities. The WHY row (pillar 3, ORDEM 0) is computed
    // from activities: one counts as attention when its title or purpose is null or at most 10
    // characters after trimming. The other rows count mapping rows with a non-null DET_MD per
    // pillar, with attention when CHK_MD is 1. Percentages are NULL when the total is 0; for
    // example 8 mapped with 2 attention gives 25.0 and 75.0.
    return QStringLiteral(
        "WITH atv AS ("
        "SELECT P.ID_PROCESSO, P.TITULO_PROCESSO, P.FINALIDADE_PROCESSO FROM loteprocesso P "
        "JOIN lotemapeamento L ON L.ID_LOTEMAP = P.ID_LOTEMAP JOIN departamento D ON D.ID_DEP = L.ID_DEP "
        "WHERE D.ID_CONTROLADOR = :PARAM0 AND L.ID_CONTROLADOR = :PARAM0), "
        "kpi AS ("
        "SELECT 3 AS ID_GRUPO5W2H, 0 AS ORDEM, 'FINALIDADE (WHY)' AS NOME_PILAR, COUNT(*) AS TOTAL_MAPEADOS, "
        "CAST(COALESCE(SUM(CASE WHEN P.TITULO_PROCESSO IS NULL OR CHAR_LENGTH(TRIM(P.TITULO_PROCESSO)) <= 10 "
        "OR P.FINALIDADE_PROCESSO IS NULL "
        "OR CHAR_LENGTH(TRIM(CONVERT(P.FINALIDADE_PROCESSO USING utf8mb4))) <= 10 THEN 1 ELSE 0 END), 0) "
        "AS SIGNED) AS TOTAL_COM_PONTO_ATENCAO "
        "FROM atv P "
        "UNION ALL "
        "SELECT M.ID_GRUPO5W2H, 1, "
        "CASE M.ID_GRUPO5W2H WHEN 1 THEN 'DADOS CLASSIFICADOS (WHAT)' WHEN 2 THEN 'TITULARES (WHO)' "
        "WHEN 4 THEN 'LOCAL (WHERE)' WHEN 5 THEN 'ORIGEM (WHEN)' WHEN 6 THEN 'FORMA DE TRATAMENTO (HOW)' "
        "WHEN 7 THEN 'RETENÇÃO (HOW LONG)' ELSE 'DESCONHECIDO' END, "
        "COUNT(*), CAST(SUM(CASE WHEN M.CHK_MD = 1 THEN 1 ELSE 0 END) AS SIGNED) "
        "FROM mapeamentodados M JOIN atv P ON P.ID_PROCESSO = M.ID_PROCESSO "
        "WHERE M.DET_MD IS NOT NULL GROUP BY M.ID_GRUPO5W2H) "
        "SELECT ID_GRUPO5W2H, NOME_PILAR, TOTAL_MAPEADOS, TOTAL_COM_PONTO_ATENCAO, "
        "CASE WHEN TOTAL_MAPEADOS = 0 THEN NULL "
        "ELSE ROUND(100 * TOTAL_COM_PONTO_ATENCAO / TOTAL_MAPEADOS, 1) END AS PERCENTUAL_ATENCAO, "
        "CASE WHEN TOTAL_MAPEADOS = 0 THEN NULL "
        "ELSE ROUND(100 * (TOTAL_MAPEADOS - TOTAL_COM_PONTO_ATENCAO) / TOTAL_MAPEADOS, 1) END "
        "AS PERCENTUAL_SEM_ATENCAO "
        "FROM kpi ORDER BY ID_GRUPO5W2H, ORDEM");
}

QVector<KpiPilar> LerKpis5W2H(Connection &conexao, int controlador, QString *erro)
{
    QVector<KpiPilar> kpis;
    Dataset ds(&conexao);
    ds.setSql(SqlKpis5W2H());
    ds.setParam(QStringLiteral("PARAM0"), controlador);
    if (!ds.open()) {
        if (erro)
            *erro = ds.lastError();
        return kpis;
    }
    for (ds.first(); !ds.eof(); ds.next()) {
        KpiPilar k;
        k.pilar = ds.value(QStringLiteral("ID_GRUPO5W2H")).toInt();
        k.nome = ConsultasInventario::textoColuna(ds.value(QStringLiteral("NOME_PILAR")));
        k.totalMapeados = ds.value(QStringLiteral("TOTAL_MAPEADOS")).toLongLong();
        k.totalComPontoAtencao = ds.value(QStringLiteral("TOTAL_COM_PONTO_ATENCAO")).toLongLong();
        // NULL percentages become empty optionals.
        k.percentualAtencao = numero(ds.value(QStringLiteral("PERCENTUAL_ATENCAO")));
        k.percentualSemAtencao = numero(ds.value(QStringLiteral("PERCENTUAL_SEM_ATENCAO")));
        kpis << k;
    }
    if (erro)
        erro->clear();
    return kpis;
}

QVector<int> ValoresMedidores(const QVector<KpiPilar> &kpis)
{
    // Uses the first matching row, truncates, then limits to 0..100: 74.9 gives 74; a missing row
    // or a null value gives 0.
    auto valor = [&kpis](auto escolhe) {
        for (const KpiPilar &k : kpis) {
            if (escolhe(k))
                return std::clamp(int(std::trunc(k.percentualSemAtencao.value_or(0.0))), 0, 100);
        }
        return 0;
    };
    auto pilar = [&valor](int id) { return valor([id](const KpiPilar &k) { return k.pilar == id; }); };
    // WHY is found by name, not by id 3, because mapping rows of pillar 3 also come back with id 3
    // but are named 'DESCONHECIDO' by the CASE.
    return {pilar(1),
            pilar(2),
            valor([](const KpiPilar &k) { return k.nome == QStringLiteral("FINALIDADE (WHY)"); }),
            pilar(4),
            pilar(5),
            pilar(6),
            pilar(7)};
}

// ---------------------------------------------------------------- bar charts

DadosGrafico GraficoPilares(const QVector<LinhaResumo> &areasFuncionais)
{
    DadosGrafico g;
    g.titulo = {QStringLiteral("PILARES DO MAPEAMENTO PREVISTO X REALIZADO"),
                QStringLiteral("5W2H E GOVERNANÇA")};
    SerieGrafico previsto{QStringLiteral("PREVISTO"), CorBgr(12615680), {}, false};
    SerieGrafico mapeamento{QStringLiteral("MAPEAMENTO"), CorBgr(33023), {}, false};
    SerieGrafico governanca{QStringLiteral("GOVERNANÇA"), CorBgr(8057856), {}, false};
    // The last flag draws this series as a line rather than bars.
    SerieGrafico semAtividades{QStringLiteral("ÁREAS NÃO DEFINIDAS"), QColor(255, 0, 0), {}, true};
    // Each series gets one value per category, in the same order as the categories.
    for (const LinhaResumo &l : areasFuncionais) {
        g.categorias << l.nome;
        previsto.valores << double(l.contadores.pilaresPrevistos);
        mapeamento.valores << double(l.contadores.pilaresMapeados);
        governanca.valores << double(l.contadores.governancaMapeada);
        semAtividades.valores << double(l.contadores.areasSemAtividades);
    }
    g.series = {previsto, mapeamento, governanca, semAtividades};
    return g;
}

DadosGrafico GraficoNivel(const QVector<LinhaResumo> &areasFuncionais)
{
    DadosGrafico g;
    g.titulo = {QStringLiteral("VISÃO GERAL DO MAPEAMENTO")};
    g.legenda = false;
    // QColor() is invalid, so no colour is set for this series.
    SerieGrafico nivel{QStringLiteral("NÍVEL"), QColor(), {}, false};
    for (const LinhaResumo &l : areasFuncionais) {
        g.categorias << l.nome;
        nivel.valores << percentualGrafico(l);
    }
    g.series = {nivel};
    return g;
}
