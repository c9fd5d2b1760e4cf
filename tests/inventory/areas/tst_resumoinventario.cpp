// The inventory's mapping indicators: the one summary statement read per
// functional area, per business area and per activity, with its calculated
// figures, on the test server with ONLY_FULL_GROUP_BY on.

#include "InventarioTeste.h"

#include <QTest>

#include <functional>

#include "Dataset.h"
#include "ResumoInventario.h"

namespace {

// The grid's numeric columns, in its order.
QList<qint64> numeros(const LinhaResumo &l, bool comAreas)
{
    const ContadoresMapeamento &c = l.contadores;
    QList<qint64> n;
    if (comAreas)
        n << l.totalAreas; // OPERACIONAIS
    n << l.totalAtividades << c.pilaresPrevistos << c.pilaresMapeados << c.atencao5W2H
      << l.indicadores.descCurtas << c.areasSemAtividades << c.governancaPrevista << c.governancaMapeada
      << c.atencaoGovernanca << l.indicadores.pendRestantes;
    return n;
}

} // namespace

class TestResumoInventario : public QObject
{
    Q_OBJECT

    BaseInventario m_base;
    int m_ctl = 0;

    // Fixtures: each builds its rows in a new functional area of m_ctl and
    // returns it.
    using Montagem = std::function<void(BaseInventario &, int ctl, int dep)>;

    static QMap<QString, Montagem> &montagens()
    {
        static QMap<QString, Montagem> m;
        return m;
    }

    static void montagem(const char *nome, Montagem m) { montagens().insert(QString::fromLatin1(nome), m); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_base.preparar(QStringLiteral("resumo")));
        m_ctl = m_base.controlador(QStringLiteral("ALFA"));

        montagem("empty functional area", [](BaseInventario &, int, int) {});
        montagem("one business area without activity",
                 [](BaseInventario &b, int ctl, int dep) { b.area(ctl, dep, QStringLiteral("COMPRAS")); });
        montagem("fully mapped", [](BaseInventario &b, int ctl, int dep) {
            b.atividadeCompleta(b.area(ctl, dep, QStringLiteral("COMPRAS")));
        });
        montagem("one attention mark", [](BaseInventario &b, int ctl, int dep) {
            const int atv = b.atividadeCompleta(b.area(ctl, dep, QStringLiteral("COMPRAS")));
            b.exec(QStringLiteral(
                       "UPDATE mapeamentodados SET CHK_MD = 1 WHERE ID_PROCESSO = :A AND ID_GRUPO5W2H = 2"),
                   {{QStringLiteral("A"), atv}});
        });
        montagem("blank detail not counted", [](BaseInventario &b, int ctl, int dep) {
            const int atv = b.atividadeCompleta(b.area(ctl, dep, QStringLiteral("COMPRAS")));
            b.exec(
                QStringLiteral(
                    "UPDATE mapeamentodados SET DET_MD = '   ' WHERE ID_PROCESSO = :A AND ID_GRUPO5W2H = 7"),
                {{QStringLiteral("A"), atv}});
        });
        montagem("null detail not counted", [](BaseInventario &b, int ctl, int dep) {
            const int atv = b.atividadeCompleta(b.area(ctl, dep, QStringLiteral("COMPRAS")));
            b.exec(
                QStringLiteral(
                    "UPDATE mapeamentodados SET DET_MD = NULL WHERE ID_PROCESSO = :A AND ID_GRUPO5W2H = 7"),
                {{QStringLiteral("A"), atv}});
        });
        montagem("a duplicate pillar counted once", [](BaseInventario &b, int ctl, int dep) {
            const int atv = b.atividadeCompleta(b.area(ctl, dep, QStringLiteral("COMPRAS")));
            b.mapeamento(atv, 1, QStringLiteral("outro dado do mesmo pilar"));
            b.mapeamento(atv, 1, QStringLiteral("e mais um"));
        });
        montagem("pillar 3 is not expected", [](BaseInventario &b, int ctl, int dep) {
            const int atv = b.atividadeCompleta(b.area(ctl, dep, QStringLiteral("COMPRAS")));
            b.exec(QStringLiteral("UPDATE mapeamentodados SET ID_GRUPO5W2H = 3 WHERE ID_PROCESSO = :A AND "
                                  "ID_GRUPO5W2H = 7"),
                   {{QStringLiteral("A"), atv}});
        });
        montagem("short title and purpose", [](BaseInventario &b, int ctl, int dep) {
            const int atv = b.atividadeCompleta(b.area(ctl, dep, QStringLiteral("COMPRAS")));
            // 9 and 29 characters once trimmed; accents count as one character each
            b.exec(QStringLiteral(
                       "UPDATE loteprocesso SET TITULO_PROCESSO = '  Ação fina  ', "
                       "FINALIDADE_PROCESSO = ' Pagar salários em dia e já!!! ' WHERE ID_PROCESSO = :A"),
                   {{QStringLiteral("A"), atv}});
        });
        montagem("texts of exactly 10 and 30 are not short", [](BaseInventario &b, int ctl, int dep) {
            const int atv = b.atividadeCompleta(b.area(ctl, dep, QStringLiteral("COMPRAS")));
            b.exec(QStringLiteral(
                       "UPDATE loteprocesso SET TITULO_PROCESSO = 'Ação final', "
                       "FINALIDADE_PROCESSO = 'Pagar salários em dia e já!!!!' WHERE ID_PROCESSO = :A"),
                   {{QStringLiteral("A"), atv}});
        });
        montagem("null title and purpose are not short", [](BaseInventario &b, int ctl, int dep) {
            const int atv = b.atividadeCompleta(b.area(ctl, dep, QStringLiteral("COMPRAS")));
            b.exec(
                QStringLiteral("UPDATE loteprocesso SET TITULO_PROCESSO = NULL, FINALIDADE_PROCESSO = NULL "
                               "WHERE ID_PROCESSO = :A"),
                {{QStringLiteral("A"), atv}});
        });
        montagem("every governance attention flag", [](BaseInventario &b, int ctl, int dep) {
            const int atv = b.atividadeCompleta(b.area(ctl, dep, QStringLiteral("COMPRAS")));
            for (const TabelaGovernanca &t : TABELAS_GOVERNANCA)
                b.governanca(atv, t, t.comAtencao);
        });
        montagem("null governance flags mark nothing", [](BaseInventario &b, int ctl, int dep) {
            const int atv = b.atividadeCompleta(b.area(ctl, dep, QStringLiteral("COMPRAS")));
            for (const TabelaGovernanca &t : TABELAS_GOVERNANCA)
                b.governanca(atv, t, QVariant());
        });
        montagem("only one governance table", [](BaseInventario &b, int ctl, int dep) {
            const int atv = b.atividade(b.area(ctl, dep, QStringLiteral("COMPRAS")),
                                        QStringLiteral("Pagamento da folha mensal"),
                                        QStringLiteral("Pagar os salários dos empregados em dia e por lei"));
            b.governanca(atv, TABELAS_GOVERNANCA[0], 1);
        });
        montagem("nothing mapped", [](BaseInventario &b, int ctl, int dep) {
            b.atividade(b.area(ctl, dep, QStringLiteral("COMPRAS")),
                        QStringLiteral("Pagamento da folha mensal"),
                        QStringLiteral("Pagar os salários dos empregados em dia e por lei"));
        });
        montagem("two business areas, one without activity", [](BaseInventario &b, int ctl, int dep) {
            b.atividadeCompleta(b.area(ctl, dep, QStringLiteral("COMPRAS")));
            b.area(ctl, dep, QStringLiteral("VENDAS"));
        });
        montagem("two activities, one mapped", [](BaseInventario &b, int ctl, int dep) {
            const int area = b.area(ctl, dep, QStringLiteral("COMPRAS"));
            b.atividadeCompleta(area);
            b.atividade(area, QStringLiteral("Cadastro de fornecedores"),
                        QStringLiteral("Manter os dados de contato dos fornecedores ativos"));
        });
    }

    void cleanupTestCase() { m_base.descartar(); }

    // The test only means something when the server refuses a query that reads
    // a column it does not group by.
    void theSessionRefusesUndeterminedGrouping()
    {
        QVERIFY(m_base.valor(QStringLiteral("SELECT @@SESSION.sql_mode"))
                    .toString()
                    .contains(QStringLiteral("ONLY_FULL_GROUP_BY")));
        QVERIFY(!m_base.org->exec(
            QStringLiteral("SELECT ID_DEP, NOME_DEP FROM departamento GROUP BY ID_CONTROLADOR")));
    }

    // Per functional area and, for a single business area, per business area:
    // the grid's counters, PERC and STATUS.
    void summary_data()
    {
        QTest::addColumn<QString>("montagem");
        // OPERACIONAIS, ATIVIDADES, MAP PREVISTOS, MAP REALZADOS, ATENÇÃO, DESC CURTAS,
        // NÃO DEFINIDAS, GOV PREVISTAS, GOV MAPEADAS, ATENCAO GOV, PENDÊNCIAS
        QTest::addColumn<QList<qint64>>("esperado");
        QTest::addColumn<QString>("perc");
        QTest::addColumn<QString>("status");

        auto linha = [](const char *nome, QList<qint64> n, const char *perc, const char *status) {
            QTest::newRow(nome) << QString::fromLatin1(nome) << n << QString::fromUtf8(perc)
                                << QString::fromUtf8(status);
        };
        linha("empty functional area", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "-", "Não Mapeado");
        linha("one business area without activity", {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1}, "-", "Não Mapeado");
        linha("fully mapped", {1, 1, 6, 6, 0, 0, 0, 6, 6, 0, 0}, "100,00%", "Mapeado");
        linha("one attention mark", {1, 1, 6, 6, 1, 0, 0, 6, 6, 0, 1}, "92,31%", "Parcial");
        linha("blank detail not counted", {1, 1, 6, 5, 0, 0, 0, 6, 6, 0, 1}, "91,67%", "Parcial");
        linha("null detail not counted", {1, 1, 6, 5, 0, 0, 0, 6, 6, 0, 1}, "91,67%", "Parcial");
        linha("a duplicate pillar counted once", {1, 1, 6, 6, 0, 0, 0, 6, 6, 0, 0}, "100,00%", "Mapeado");
        linha("pillar 3 is not expected", {1, 1, 6, 5, 0, 0, 0, 6, 6, 0, 1}, "91,67%", "Parcial");
        // short texts are pending but do not change the status of an area
        linha("short title and purpose", {1, 1, 6, 6, 0, 2, 0, 6, 6, 0, 2}, "85,71%", "Mapeado");
        linha("texts of exactly 10 and 30 are not short", {1, 1, 6, 6, 0, 0, 0, 6, 6, 0, 0}, "100,00%",
              "Mapeado");
        linha("null title and purpose are not short", {1, 1, 6, 6, 0, 0, 0, 6, 6, 0, 0}, "100,00%",
              "Mapeado");
        linha("every governance attention flag", {1, 1, 6, 6, 0, 0, 0, 6, 6, 6, 6}, "66,67%", "Parcial");
        linha("null governance flags mark nothing", {1, 1, 6, 6, 0, 0, 0, 6, 6, 0, 0}, "100,00%", "Mapeado");
        linha("only one governance table", {1, 1, 6, 0, 0, 0, 0, 6, 1, 0, 11}, "8,33%", "Parcial");
        linha("nothing mapped", {1, 1, 6, 0, 0, 0, 0, 6, 0, 0, 12}, "-", "Não Mapeado");
        linha("two business areas, one without activity", {2, 1, 6, 6, 0, 0, 1, 6, 6, 0, 1}, "92,31%",
              "Mapeado");
        linha("two activities, one mapped", {1, 2, 12, 6, 0, 0, 0, 12, 6, 0, 12}, "50,00%", "Parcial");
    }
    void summary()
    {
        QFETCH(QString, montagem);
        QFETCH(QList<qint64>, esperado);
        QFETCH(QString, perc);
        QFETCH(QString, status);

        const int dep = m_base.departamento(m_ctl, montagem);
        montagens().value(montagem)(m_base, m_ctl, dep);

        QString erro;
        const QVector<LinhaResumo> funcionais =
            LerResumo(*m_base.org, NivelResumo::AreaFuncional, m_ctl, &erro);
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
        const auto it = std::find_if(funcionais.cbegin(), funcionais.cend(),
                                     [dep](const LinhaResumo &l) { return l.id == dep; });
        QVERIFY(it != funcionais.cend());
        QCOMPARE(it->nome, montagem);
        QCOMPARE(numeros(*it, true), esperado);
        QCOMPARE(it->indicadores.percMap, perc);
        QCOMPARE(it->status, status);
        QCOMPARE(it->indicadores.percMapGrafico.has_value(), perc != QStringLiteral("-"));

        // A functional area of one business area reads the same per business area.
        const QVector<LinhaResumo> areas = LerResumo(*m_base.org, NivelResumo::AreaNegocio, dep, &erro);
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
        QCOMPARE(areas.size(), int(esperado.at(0)));
        if (areas.size() == 1) {
            QCOMPARE(numeros(areas.at(0), false), esperado.mid(1));
            QCOMPARE(areas.at(0).indicadores.percMap, perc);
            QCOMPARE(areas.at(0).status, status);
        }
    }

    // Only the controller's functional areas, by name; business areas of another
    // controller or outside any functional area count nowhere; the business
    // areas by title.
    void scopeAndOrder()
    {
        const int ctl = m_base.controlador(QStringLiteral("BETA"));
        const int outro = m_base.controlador(QStringLiteral("GAMA"));
        const int rh = m_base.departamento(ctl, QStringLiteral("RH"));
        const int adm = m_base.departamento(ctl, QStringLiteral("ADMINISTRATIVO"));
        m_base.atividadeCompleta(m_base.area(ctl, rh, QStringLiteral("VENDAS")));
        m_base.area(ctl, rh, QStringLiteral("COMPRAS"));
        m_base.atividadeCompleta(m_base.area(ctl, 0 /* under no functional area */, QStringLiteral("SOLTA")));
        m_base.atividadeCompleta(
            m_base.area(outro, m_base.departamento(outro, QStringLiteral("RH")), QStringLiteral("VENDAS")));

        const QVector<LinhaResumo> funcionais = LerResumo(*m_base.org, NivelResumo::AreaFuncional, ctl);
        QCOMPARE(funcionais.size(), 2);
        QCOMPARE(funcionais.at(0).id, adm);
        QCOMPARE(funcionais.at(1).id, rh);
        QCOMPARE(numeros(funcionais.at(1), true), (QList<qint64>{2, 1, 6, 6, 0, 0, 1, 6, 6, 0, 1}));
        QCOMPARE(funcionais.at(0).totalAreas, qint64(0));

        const QVector<LinhaResumo> areas = LerResumo(*m_base.org, NivelResumo::AreaNegocio, rh);
        QCOMPARE(areas.size(), 2);
        QCOMPARE(areas.at(0).nome, QStringLiteral("COMPRAS"));
        QCOMPARE(areas.at(1).nome, QStringLiteral("VENDAS"));
        QCOMPARE(areas.at(0).status, QStringLiteral("Não Mapeado"));
        QCOMPARE(areas.at(1).status, QStringLiteral("Mapeado"));
    }

    // Per activity: six expected of each kind, and "Mapeado" also asks for texts
    // that are long enough.
    void activities_data()
    {
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("finalidade");
        QTest::addColumn<bool>("completa");
        QTest::addColumn<bool>("detalheEmBrancoComAtencao");
        // MAP REALZADOS, ATENÇÃO, DESC CURTAS, GOV MAPEADAS, ATENCAO GOV, PENDÊNCIAS
        QTest::addColumn<QList<qint64>>("esperado");
        QTest::addColumn<QString>("perc");
        QTest::addColumn<QString>("status");

        const QString longo = QStringLiteral("Pagamento da folha mensal");
        const QString proposito = QStringLiteral("Pagar os salários dos empregados em dia e por lei");
        QTest::newRow("nothing mapped")
            << longo << proposito << false << false << QList<qint64>{0, 0, 0, 0, 0, 12} << "-"
            << QStringLiteral("Não Mapeado");
        QTest::newRow("nothing mapped, short texts")
            << QStringLiteral("Folha") << QStringLiteral("Pagar") << false << false
            << QList<qint64>{0, 0, 2, 0, 0, 14} << "-" << QStringLiteral("Não Mapeado");
        QTest::newRow("fully mapped")
            << longo << proposito << true << false << QList<qint64>{6, 0, 0, 6, 0, 0} << "100,00%"
            << QStringLiteral("Mapeado");
        QTest::newRow("fully mapped, short title")
            << QStringLiteral("Folha") << proposito << true << false << QList<qint64>{6, 0, 1, 6, 0, 1}
            << "92,31%" << QStringLiteral("Parcial");
        QTest::newRow("blank detail flagged: not mapped, still attention")
            << longo << proposito << true << true << QList<qint64>{5, 1, 0, 6, 0, 2} << "84,62%"
            << QStringLiteral("Parcial");
    }
    void activities()
    {
        QFETCH(QString, titulo);
        QFETCH(QString, finalidade);
        QFETCH(bool, completa);
        QFETCH(bool, detalheEmBrancoComAtencao);
        QFETCH(QList<qint64>, esperado);
        QFETCH(QString, perc);
        QFETCH(QString, status);

        const int area = m_base.area(m_ctl, m_base.departamento(m_ctl, QStringLiteral("ATIVIDADES")),
                                     QStringLiteral("ÁREA"));
        // an earlier activity, ordered before
        m_base.atividade(area, QStringLiteral("Anterior"), QVariant(), {{QStringLiteral("ORDEM"), 1}});
        int atv = 0;
        if (completa) {
            atv = m_base.atividadeCompleta(area, titulo);
            m_base.exec(QStringLiteral("UPDATE loteprocesso SET FINALIDADE_PROCESSO = :F, ORDEM = 2 "
                                       "WHERE ID_PROCESSO = :A"),
                        {{QStringLiteral("F"), finalidade}, {QStringLiteral("A"), atv}});
        } else {
            atv = m_base.atividade(area, titulo, finalidade, {{QStringLiteral("ORDEM"), 2}});
        }
        if (detalheEmBrancoComAtencao)
            m_base.exec(QStringLiteral("UPDATE mapeamentodados SET DET_MD = '  ', CHK_MD = 1 "
                                       "WHERE ID_PROCESSO = :A AND ID_GRUPO5W2H = 4"),
                        {{QStringLiteral("A"), atv}});

        // Through the dataset the activity list uses, calculated fields included.
        Dataset lista(m_base.org.get());
        ConfigurarResumo(lista, NivelResumo::Atividade);
        QVERIFY2(AbrirResumo(lista, NivelResumo::Atividade, area), qPrintable(lista.lastError()));
        QCOMPARE(lista.recordCount(), 2);
        QCOMPARE(lista.value(QStringLiteral("TITULO_PROCESSO")).toString(), QStringLiteral("Anterior"));
        lista.next();
        QCOMPARE(lista.value(QStringLiteral("ID_PROCESSO")).toInt(), atv);
        QCOMPARE(lista.value(QStringLiteral("TOTAL_PILARES_5W2H_PREVISTOS")).toInt(), 6);
        QCOMPARE(lista.value(QStringLiteral("TOTAL_PILARES_GOV_PREVISTOS")).toInt(), 6);
        const QList<qint64> lidos{lista.value(QStringLiteral("TOTAL_PILARES_5W2H_MAPEADOS")).toLongLong(),
                                  lista.value(QStringLiteral("TOTAL_PONTOS_ATENCAO_5W2H")).toLongLong(),
                                  lista.value(QStringLiteral("DESC_CURTAS")).toLongLong(),
                                  lista.value(QStringLiteral("TOTAL_PILARES_GOV_MAPEADOS")).toLongLong(),
                                  lista.value(QStringLiteral("TOTAL_PONTOS_ATENCAO_GOV")).toLongLong(),
                                  lista.value(QStringLiteral("PEND_RETANTES")).toLongLong()};
        QCOMPARE(lidos, esperado);
        QCOMPARE(lista.value(QStringLiteral("PERCMAP")).toString(), perc);
        QCOMPARE(lista.value(QStringLiteral("STATUS_MAPEAMENTO")).toString(), status);
    }

    // The figures calculated from the counters, the functional-area dataset's
    // numeric percentage included.
    void calculatedFields()
    {
        ContadoresMapeamento c;
        c.pilaresPrevistos = c.governancaPrevista = 12;
        c.pilaresMapeados = 7;
        c.governancaMapeada = 5;
        c.atencao5W2H = 2;
        c.atencaoGovernanca = 1;
        c.tituloCurto = 1;
        c.finalidadeCurta = 1;
        c.areasSemAtividades = 3;
        const IndicadoresMapeamento i = CalcularIndicadores(c);
        QCOMPARE(i.descCurtas, qint64(2));
        QCOMPARE(i.totPendencias, qint64(32));
        QCOMPARE(i.pendRestantes, qint64(20));
        QCOMPARE(i.percMap, QStringLiteral("37,50%"));
        QCOMPARE(*i.percMapGrafico, 37.5);

        Dataset qryDEP(m_base.org.get());
        ConfigurarResumo(qryDEP, NivelResumo::AreaFuncional);
        QVERIFY2(AbrirResumo(qryDEP, NivelResumo::AreaFuncional, m_ctl), qPrintable(qryDEP.lastError()));
        QVERIFY(qryDEP.locate(QStringLiteral("NOME_DEP"), QStringLiteral("one attention mark")));
        QCOMPARE(qryDEP.value(QStringLiteral("PERCMAP")).toString(), QStringLiteral("92,31%"));
        QCOMPARE(qryDEP.value(QStringLiteral("PERCMAPGRAFICO")).toDouble(), 1200.0 / 13.0);
        QCOMPARE(qryDEP.value(QStringLiteral("TOTPENDENCIAS")).toInt(), 13);
        QVERIFY(qryDEP.locate(QStringLiteral("NOME_DEP"), QStringLiteral("nothing mapped")));
        QVERIFY(qryDEP.value(QStringLiteral("PERCMAPGRAFICO")).isNull());
    }
};

QTEST_MAIN(TestResumoInventario)
#include "tst_resumoinventario.moc"
