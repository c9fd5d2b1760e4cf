// The data of the functional-area dashboard: tiles, pie cards, the pillar
// pivot with its sensitive-data marks, the pillar gauges and the chart series.

#include "InventarioTeste.h"

#include <QTest>

#include "DashboardFuncional.h"

namespace {

// A functional-area summary row as the dashboard reads it.
LinhaResumo linha(const QString &nome, std::optional<double> perc, qint64 areas = 0, qint64 atividades = 0,
                  qint64 atencao5W2H = 0, qint64 atencaoGov = 0)
{
    LinhaResumo l;
    l.nome = nome;
    l.totalAreas = areas;
    l.totalAtividades = atividades;
    l.contadores.atencao5W2H = atencao5W2H;
    l.contadores.atencaoGovernanca = atencaoGov;
    l.indicadores.percMapGrafico = perc;
    // percMap holds the formatted text when a percentage is given and "-" when it is not, while
    // percMapGrafico keeps the raw optional for the charts, so an unmapped area reads "-" in text
    // and needs no number.
    l.indicadores.percMap = perc ? FormatarPercentual(*perc) : QStringLiteral("-");
    return l;
}

} // namespace

// Each test function starts from an empty inventory: the database is prepared once for the whole
// case, and init clears the inventory before every function. Rows made by pivot therefore never
// reach gauges.
class TestDashboardFuncional : public QObject
{
    Q_OBJECT

    BaseInventario m_base;

private slots:
    // If the database cannot be prepared the whole case stops here, since every function below
    // reads or writes through m_base.
    void initTestCase() { QVERIFY(m_base.preparar(QStringLiteral("dashfunc"))); }
    void cleanupTestCase() { m_base.descartar(); }
    void init() { m_base.limparInventario(); }

    // Each row gives the summary rows, the four totals in the order noted on the column, and the
    // text of the mapped-pillars tile.
    void tiles_data()
    {
        QTest::addColumn<QVector<LinhaResumo>>("linhas");
        QTest::addColumn<QList<qint64>>("totais"); // functional areas, business areas, activities, attention
        QTest::addColumn<QString>("pilares");

        // With no rows every total is zero and the pillar text is "0%", so the average is never
        // taken over zero areas.
        QTest::newRow("no functional area") << QVector<LinhaResumo>{} << QList<qint64>{0, 0, 0, 0} << "0%";
        // Traced: functional areas are the 2 rows, business areas 3 + 1 = 4, activities 5 + 0 = 5,
        // attention 2 + 1 = 3; pillars take the integer part 50 of 50.70 plus 0 for TI, over 2
        // areas, giving 25.
        QTest::newRow("50.70% and nothing mapped")
            << QVector<LinhaResumo>{linha(QStringLiteral("RH"), 50.70, 3, 5, 2, 1),
                                    linha(QStringLiteral("TI"), {}, 1)}
            << QList<qint64>{2, 4, 5, 3} << "25%";
        // integer parts 99 + 0 + 0 = 99, over 3 = 33
        QTest::newRow("integer parts, then rounded")
            << QVector<LinhaResumo>{linha(QStringLiteral("A"), 99.99), linha(QStringLiteral("B"), 0.5),
                                    linha(QStringLiteral("C"), {})}
            << QList<qint64>{3, 0, 0, 0} << "33%";
        // 67 + 100 = 167, over 2 = 83.5
        QTest::newRow("half rounds up")
            << QVector<LinhaResumo>{linha(QStringLiteral("A"), 67.2), linha(QStringLiteral("B"), 100.0)}
            << QList<qint64>{2, 0, 0, 0} << "84%";
    }
    void tiles()
    {
        QFETCH(QVector<LinhaResumo>, linhas);
        QFETCH(QList<qint64>, totais);
        QFETCH(QString, pilares);
        // CalcularTiles works only on the summary rows passed in and needs no database.
        const TilesDashboard t = CalcularTiles(linhas);
        // The four fields are packed into one list so a single compare checks them in the column's
        // order.
        QCOMPARE((QList<qint64>{t.areasFuncionais, t.areasOperacionais, t.atividades, t.pontosAtencao}),
                 totais);
        QCOMPARE(t.pilaresMapeados, pilares);
    }

    // Cards three to a row; an area with nothing mapped reads NAME - - and is all "Restante".
    void pieCards()
    {
        QVector<LinhaResumo> linhas;
        // Area 1 has no percentage; seven cards fill two rows of three and start a third with one
        // card.
        for (int i = 0; i < 7; ++i)
            linhas << linha(QStringLiteral("AREA %1").arg(i), i == 1 ? std::optional<double>() : 50.70);
        const QVector<CartaoPizza> cartoes = CartoesPizza(linhas);
        QCOMPARE(cartoes.size(), 7);
        QList<QPair<int, int>> posicoes;
        for (const CartaoPizza &c : cartoes)
            posicoes << qMakePair(c.linha, c.coluna);
        // Card i sits at row i / 3 and column i % 3, so card 5 is (1, 2) and card 6 is (2, 0).
        QCOMPARE(posicoes, (QList<QPair<int, int>>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}}));
        // The label joins the name and the percentage text with " - ", with a comma as the decimal
        // mark.
        QCOMPARE(cartoes.at(0).rotulo, QStringLiteral("AREA 0 - 50,70%"));
        QCOMPARE(cartoes.at(0).concluido, 50.70);
        QCOMPARE(cartoes.at(1).rotulo, QStringLiteral("AREA 1 - -"));
        // A card with no percentage counts 0 as done and the whole 100 as remaining.
        QCOMPARE(cartoes.at(1).concluido, 0.0);
        QCOMPARE(cartoes.at(1).restante, 100.0);
        // scroll box 680 wide: cards 200 wide, 20 apart, rows 280 apart
        QCOMPARE(GeometriaCartao(cartoes.at(5), 680), QRect(460, 300, 200, 260));
        QCOMPARE(GeometriaCartao(cartoes.at(6), 680), QRect(20, 580, 200, 260));
    }

    // Each row gives a data name and the two-letter code DetectarTipoDadoSensivel must return; an
    // empty code means it returns no category.
    void sensitiveData_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("codigo"); // empty: none
        QTest::newRow("CIDADE (cid of health)") << QStringLiteral("CIDADE") << QStringLiteral("SD");
        QTest::newRow("GÊNERO SEXUAL") << QStringLiteral("GÊNERO SEXUAL") << QStringLiteral("VS");
        // The same code is expected with and without the accent on GÊNERO.
        QTest::newRow("GENERO SEXUAL") << QStringLiteral("GENERO SEXUAL") << QStringLiteral("VS");
        QTest::newRow("RAÇA/COR") << QStringLiteral("RAÇA/COR") << QStringLiteral("RE");
        // Unlike GÊNERO, SAUDE without its accent is expected to find nothing, while "Saúde
        // ocupacional" in mixed case finds SD.
        QTest::newRow("SAUDE without its accent") << QStringLiteral("SAUDE") << QString();
        QTest::newRow("Saúde ocupacional") << QStringLiteral("Saúde ocupacional") << QStringLiteral("SD");
        // As the row name says, a name that could match health and genetics alike must come out as
        // the health code.
        QTest::newRow("health before genetics")
            << QStringLiteral("TRATAMENTO DE DNA") << QStringLiteral("SD");
        QTest::newRow("Filiação partidária") << QStringLiteral("Filiação partidária") << QStringLiteral("OP");
        QTest::newRow("VOZ GRAVADA") << QStringLiteral("VOZ GRAVADA") << QStringLiteral("DB");
        QTest::newRow("NOME COMPLETO") << QStringLiteral("NOME COMPLETO") << QString();
    }
    void sensitiveData()
    {
        QFETCH(QString, nome);
        QFETCH(QString, codigo);
        const std::optional<CategoriaSensivel> c = DetectarTipoDadoSensivel(nome);
        // An absent category is turned into an empty QString so it compares equal to the rows that
        // expect none.
        QCOMPARE(c ? c->codigo : QString(), codigo);
    }

    // The pivot of a pillar from the database: functional areas against items,
    // both sorted and without case duplicates; "Não Tratado" rows give a column
    // but no mark; another pillar and another controller stay out.
    void pivot()
    {
        // Two controllers are made so that rows belonging to BETA can be shown not to leak into
        // ALFA's pivot.
        const int ctl = m_base.controlador(QStringLiteral("ALFA"));
        const int outro = m_base.controlador(QStringLiteral("BETA"));
        m_base.abrirControlador(ctl, 0);
        const int rh = m_base.departamento(ctl, QStringLiteral("RH"));
        const int adm = m_base.departamento(ctl, QStringLiteral("Administrativo"));
        const int folha = m_base.atividade(m_base.area(ctl, rh, QStringLiteral("FOLHA")),
                                           QStringLiteral("Pagamento"), QVariant());
        const int compras = m_base.atividade(m_base.area(ctl, adm, QStringLiteral("COMPRAS")),
                                             QStringLiteral("Cotação"), QVariant());
        // "Cidade" and "CIDADE" are stored as separate items so the grid can be checked for
        // merging them by case.
        const int cidade = m_base.item(1, QStringLiteral("Cidade"));
        const int cidadeMaiuscula = m_base.item(1, QStringLiteral("CIDADE"));
        const int genero = m_base.item(1, QStringLiteral("Gênero Sexual"));
        const int raca = m_base.item(1, QStringLiteral("Raça/Cor"));
        const int saude = m_base.item(1, QStringLiteral("Saude"));
        const int nome = m_base.item(1, QStringLiteral("Nome"));
        // A pillar-4 item, mapped below for COMPRAS, must stay out of the pillar-1 pivot.
        const int local = m_base.item(4, QStringLiteral("Arquivo"));
        m_base.mapeamento(folha, 1, QStringLiteral("x"), 0, cidade);
        m_base.mapeamento(folha, 1, QStringLiteral("x"), 1, genero);
        // With no value in the fourth argument, the row's status is "Não Tratado".
        m_base.mapeamento(folha, 1, QStringLiteral("x"), QVariant(), nome); // "Não Tratado"
        m_base.mapeamento(compras, 1, QStringLiteral("x"), 0, cidadeMaiuscula);
        m_base.mapeamento(compras, 1, QStringLiteral("x"), 0, raca);
        m_base.mapeamento(compras, 1, QStringLiteral("x"), 0, saude);
        m_base.mapeamento(compras, 4, QStringLiteral("x"), 0, local);
        m_base.mapeamento(
            m_base.atividade(
                m_base.area(outro, m_base.departamento(outro, QStringLiteral("ZZ")), QStringLiteral("Z")),
                QStringLiteral("Z"), QVariant()),
            1, QStringLiteral("x"), 0, m_base.item(1, QStringLiteral("Outro")));

        QString erro;
        // Only pillar 1 of ctl is read; the error text comes back through the last argument.
        const QVector<LinhaQuadro> quadro = LerQuadro(*m_base.org, ctl, 1, &erro);
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
        // Six rows: FOLHA's three pillar-1 mappings and COMPRAS's three. The pillar-4 row and
        // BETA's row are left out.
        QCOMPARE(quadro.size(), 6);
        // Rows are ordered by functional-area name, so Administrativo comes before RH.
        QCOMPARE(quadro.at(0).departamento, QStringLiteral("Administrativo"));
        QStringList status;
        for (const LinhaQuadro &l : quadro)
            status << l.status;
        QVERIFY(status.contains(QStringLiteral("Ponto de Atenção")));
        QVERIFY(status.contains(QStringLiteral("Não Tratado")));

        // The grid is built from the rows alone, with no second database read.
        const GradeLGPD g = PreencherGridLGPD(quadro);
        QCOMPARE(g.areas, (QStringList{QStringLiteral("Administrativo"), QStringLiteral("RH")}));
        // Five items remain: the merged Cidade/CIDADE, Gênero Sexual, Nome, Raça/Cor and Saude.
        QCOMPARE(g.itens.size(), 5); // Cidade and CIDADE are one
        // Which spelling the merged item keeps is not fixed here, so it is compared in upper case
        // and its cells are looked up through g.itens.at(0).
        QCOMPARE(g.itens.at(0).toUpper(), QStringLiteral("CIDADE"));
        QCOMPARE(g.itens.mid(1), (QStringList{QStringLiteral("Gênero Sexual"), QStringLiteral("Nome"),
                                              QStringLiteral("Raça/Cor"), QStringLiteral("Saude")}));
        // One header row plus the two areas gives 3 rows; one header column plus the five items
        // gives 6 columns.
        QCOMPARE(g.linhas(), 3);
        QCOMPARE(g.colunas(), 6);
        // Row 0 and column 0 hold the headers, as the checks of texto(0, 2) and texto(2, 0) below
        // show, so each name's index is shifted by one.
        auto celula = [&g](const QString &area, const QString &item) {
            return g.texto(int(g.areas.indexOf(area)) + 1, int(g.itens.indexOf(item)) + 1);
        };
        // Both areas mapped a spelling of CIDADE, so the merged item is marked in each of their
        // rows.
        QCOMPARE(celula(QStringLiteral("RH"), g.itens.at(0)), QStringLiteral("✔ ⚠ SD"));
        QCOMPARE(celula(QStringLiteral("Administrativo"), g.itens.at(0)), QStringLiteral("✔ ⚠ SD"));
        QCOMPARE(celula(QStringLiteral("RH"), QStringLiteral("Gênero Sexual")), QStringLiteral("✔ ⚠ VS"));
        QCOMPARE(celula(QStringLiteral("Administrativo"), QStringLiteral("Raça/Cor")),
                 QStringLiteral("✔ ⚠ RE"));
        // Saude is not a sensitive name, so its mapped cell has only the check mark and no code.
        QCOMPARE(celula(QStringLiteral("Administrativo"), QStringLiteral("Saude")), QStringLiteral("✔"));
        // The "Não Tratado" row gives Nome its column but leaves the cell empty.
        QCOMPARE(celula(QStringLiteral("RH"), QStringLiteral("Nome")), QString());
        QCOMPARE(celula(QStringLiteral("RH"), QStringLiteral("Raça/Cor")), QString());
        // Cell (1, 1) is Administrativo against the merged CIDADE item; cell (1, 5) is
        // Administrativo against Saude.
        QVERIFY(g.sensivel(1, 1));
        QVERIFY(!g.sensivel(1, 5));
        QCOMPARE(g.texto(0, 2), QStringLiteral("Gênero Sexual"));
        QCOMPARE(g.texto(2, 0), QStringLiteral("RH"));

        // "HOW LON - Tempo de retenção" asks for pillar 7, which has nothing here.
        QCOMPARE(EscolhasPilar().constLast().pilar, 7);
        // A pillar with no rows gives an empty result rather than an error.
        QVERIFY(LerQuadro(*m_base.org, ctl, EscolhasPilar().constLast().pilar).isEmpty());
        // An empty pivot still yields the header row.
        QCOMPARE(PreencherGridLGPD({}).linhas(), 1);
    }

    // The gauges: rows of the pillar without attention, WHY from the activities'
    // texts; a pillar without rows shows 0.
    void gauges()
    {
        const int ctl = m_base.controlador(QStringLiteral("ALFA"));
        // With no mappings at all there are still seven gauge values, each 0.
        QCOMPARE(ValoresMedidores(LerKpis5W2H(*m_base.org, ctl)), (QVector<int>{0, 0, 0, 0, 0, 0, 0}));

        const int area =
            m_base.area(ctl, m_base.departamento(ctl, QStringLiteral("RH")), QStringLiteral("FOLHA"));
        const int longa = m_base.atividade(area, QStringLiteral("Pagamento da folha"),
                                           QStringLiteral("Pagar os salários em dia"));
        const int curta =
            m_base.atividade(area, QStringLiteral("Folha"), QStringLiteral("Pagar os salários em dia"));
        // The fourth argument marks attention, as the totals below show: pillar 1 has a and b
        // unmarked and c marked, which gives 1 of 3.
        m_base.mapeamento(longa, 1, QStringLiteral("a"));
        m_base.mapeamento(longa, 1, QStringLiteral("b"));
        m_base.mapeamento(curta, 1, QStringLiteral("c"), 1);
        m_base.mapeamento(curta, 4, QVariant(), 1); // no detail: not counted
        m_base.mapeamento(curta, 4, QStringLiteral("d"));
        m_base.mapeamento(curta, 3, QStringLiteral("e"), 1); // a pillar-3 row: "DESCONHECIDO"

        QString erro;
        const QVector<KpiPilar> kpis = LerKpis5W2H(*m_base.org, ctl, &erro);
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
        QStringList nomes;
        for (const KpiPilar &k : kpis)
            nomes << QStringLiteral("%1 %2 %3/%4")
                         .arg(k.pilar)
                         .arg(k.nome)
                         .arg(k.totalComPontoAtencao)
                         .arg(k.totalMapeados);
        QCOMPARE(nomes,
                 (QStringList{QStringLiteral("1 DADOS CLASSIFICADOS (WHAT) 1/3"),
                              QStringLiteral("3 FINALIDADE (WHY) 1/2"), QStringLiteral("3 DESCONHECIDO 1/1"),
                              QStringLiteral("4 LOCAL (WHERE) 0/1")}));
        // 1 of 3 rows gives 33.3% with attention and 66.7% without, to one decimal.
        QCOMPARE(*kpis.at(0).percentualAtencao, 33.3);
        QCOMPARE(*kpis.at(0).percentualSemAtencao, 66.7);
        // Gauge i is pillar i + 1 and shows the share without attention with its fraction dropped:
        // 66.7 gives 66, WHY's 1 of 2 gives 50, and LOCAL's 0 of 1 gives 100. The DESCONHECIDO
        // line does not feed pillar 3's gauge.
        QCOMPARE(ValoresMedidores(kpis), (QVector<int>{66, 0, 50, 100, 0, 0, 0}));
    }

    void charts()
    {
        const QVector<LinhaResumo> linhas{linha(QStringLiteral("RH"), 50.70),
                                          linha(QStringLiteral("TI"), {})};
        // Only this copy gets counters; the level chart below uses the rows without them.
        QVector<LinhaResumo> comContadores = linhas;
        comContadores[0].contadores.pilaresPrevistos = 12;
        comContadores[0].contadores.pilaresMapeados = 7;
        comContadores[0].contadores.governancaMapeada = 4;
        comContadores[1].contadores.areasSemAtividades = 2;

        const DadosGrafico pilares = GraficoPilares(comContadores);
        QCOMPARE(pilares.categorias, (QStringList{QStringLiteral("RH"), QStringLiteral("TI")}));
        QStringList series;
        for (const SerieGrafico &s : pilares.series)
            series << s.nome;
        QCOMPARE(series, (QStringList{QStringLiteral("PREVISTO"), QStringLiteral("MAPEAMENTO"),
                                      QStringLiteral("GOVERNANÇA"), QStringLiteral("ÁREAS NÃO DEFINIDAS")}));
        // Each series has one value per category, in category order; TI has no pillar counters, so
        // it gets 0.
        QCOMPARE(pilares.series.at(0).valores, (QVector<double>{12, 0}));
        QCOMPARE(pilares.series.at(1).valores, (QVector<double>{7, 0}));
        QCOMPARE(pilares.series.at(2).valores, (QVector<double>{4, 0}));
        // The last series takes areasSemAtividades, which is set only for TI.
        QCOMPARE(pilares.series.at(3).valores, (QVector<double>{0, 2}));
        // That series is drawn as a line, not as bars.
        QVERIFY(pilares.series.at(3).linha);
        QCOMPARE(pilares.series.at(1).cor, QColor(255, 128, 0));

        const DadosGrafico nivel = GraficoNivel(linhas);
        QCOMPARE(nivel.series.size(), 1);
        QCOMPARE(nivel.series.at(0).nome, QStringLiteral("NÍVEL"));
        // In the level chart an unmapped area plots as 0.
        QCOMPARE(nivel.series.at(0).valores, (QVector<double>{50.70, 0}));
        // With a single series the level chart shows no legend.
        QVERIFY(!nivel.legenda);
    }
};

QTEST_MAIN(TestDashboardFuncional)
#include "tst_dashboardfuncional.moc"
