// The scoring of answers, the maturity percentages, the band and the risk classes.

#include <QTest>

#include "Connection.h"
#include "Pontuacao.h"
#include "TestDb.h"

using namespace Pontuacao;

// Checks the scoring rules of Pontuacao through Qt data-driven tests: each _data slot fills a
// table of inputs and expected figures, and its partner slot fetches one row at a time, calls the
// scoring function and compares. Answers become probability, risk and residual, with the residual
// rounded as the server's DECIMAL(4,2) column keeps it, a check that needs the test database
// reachable through TestDb. Lists of levels become maturity and weighted percentages, percentages
// become a band and a colour, and risk values become classes. The last slot fixes the scale of
// levels, their captions and the questionnaire words that map back to them.
class TestPontuacao : public QObject
{
    Q_OBJECT

private slots:
    void respostaDoConsultor_data()
    {
        // In these rows, for levels 1 to 5 the expected probability is 6 minus the level, the risk
        // is probability times impact, and the residual is the risk times the factor in two
        // decimals: level 3, impact 4, factor 0.5 gives 3, 12 and 6.0.
        QTest::addColumn<int>("nivel");
        QTest::addColumn<int>("impacto");
        QTest::addColumn<double>("fator");
        QTest::addColumn<bool>("grava");
        QTest::addColumn<int>("probabilidade");
        QTest::addColumn<int>("risco");
        QTest::addColumn<double>("residual");
        // Level 6 is answered, yet it scores zero in every figure whatever the impact.
        QTest::newRow("not applicable on impact 5") << 6 << 5 << 1.0 << true << 0 << 0 << 0.0;
        QTest::newRow("then level 2 from the same impact") << 2 << 5 << 1.0 << true << 4 << 20 << 20.0;
        QTest::newRow("level 3, impact 4, mitigate") << 3 << 4 << 0.5 << true << 3 << 12 << 6.0;
        QTest::newRow("level 1, impact 5, eliminate") << 1 << 5 << 0.0 << true << 5 << 25 << 0.0;
        QTest::newRow("level 5, impact 1, accept") << 5 << 1 << 1.0 << true << 1 << 1 << 1.0;
        // 0.3 is a hair under in binary: 12 x 0.3 is still 3.60
        QTest::newRow("transfer a risk of 12") << 3 << 4 << 0.3 << true << 3 << 12 << 3.6;
        // a third decimal of 5 goes up, as DECIMAL(4,2) takes it (not to the even 0.62)
        QTest::newRow("third decimal 5") << 5 << 5 << 0.125 << true << 1 << 5 << 0.63;
        // 1 x 1.005 is held in binary just under 1.005, yet 1.01 is expected, so the rounding
        // cannot work on the raw double.
        QTest::newRow("third decimal 5, binary hair under") << 5 << 1 << 1.005 << true << 1 << 1 << 1.01;
        // Levels 9 and 7 give no figures at all (an empty optional), not zeros, so nothing is
        // written for them.
        QTest::newRow("not answered writes nothing") << 9 << 5 << 1.0 << false << 0 << 0 << 0.0;
        QTest::newRow("an id off the scale writes nothing") << 7 << 5 << 1.0 << false << 0 << 0 << 0.0;
    }

    void respostaDoConsultor()
    {
        QFETCH(int, nivel);
        QFETCH(int, impacto);
        QFETCH(double, fator);
        QFETCH(bool, grava);
        const std::optional<Figuras> f = pontuarResposta(nivel, impacto, fator);
        // Whether figures came back must match grava before any field is read; on an empty
        // optional the row ends here.
        QCOMPARE(f.has_value(), grava);
        if (!f)
            return;
        QTEST(f->probabilidade, "probabilidade");
        QTEST(f->risco, "risco");
        QTEST(f->residual, "residual");
    }

    // Our two-decimal residual is the value the server keeps when the four-place
    // product is stored into the DECIMAL(4,2) column.
    void residualComoOServidorGuarda()
    {
        // Needs a live server reached with TestDb's parameters; if the open fails, QVERIFY ends
        // the slot at once.
        Connection servidor(QStringLiteral("pontuacao"));
        QVERIFY(servidor.open(TestDb::serverParams()));
        for (const double fator : {0.125, 0.375, 0.005, 0.0625, 0.3, 0.335, 1.005, 0.2475})
            for (const int risco : {1, 3, 5, 12, 20, 25}) {
                const double produto = risco * fator;
                // DECIMAL(4,2) holds at most 99.99, so a product that rounds to 100.00 would not
                // fit the column and is left out.
                if (produto >= 99.995)
                    continue;
                // The product goes to the server as four-decimal text and is cast to CHAR, then to
                // DECIMAL(4,2), so the server rounds decimal digits rather than the binary double;
                // for 12 x 0.3 the text is 3.6000.
                const QString quatroCasas = QString::number(produto, 'f', 4);
                const QVariant guardado =
                    servidor.scalar(QStringLiteral("SELECT CAST(CAST(:V AS CHAR(20)) AS DECIMAL(4,2))"),
                                    {{QStringLiteral("V"), quatroCasas}});
                QVERIFY2(guardado.isValid(), qPrintable(servidor.lastError()));
                // Both sides are compared as two-decimal strings, so two doubles for the same
                // stored value cannot fail on a tiny binary difference.
                QCOMPARE(QString::number(residual(risco, fator), 'f', 2),
                         QString::number(guardado.toDouble(), 'f', 2));
            }
    }

    void respostaConsolidada_data()
    {
        QTest::addColumn<int>("nivel");
        QTest::addColumn<bool>("grava");
        QTest::addColumn<int>("probabilidade");
        QTest::addColumn<int>("impacto");
        QTest::addColumn<int>("risco");
        // The consolidated score takes no factor and has a fixed impact of 3; probability again
        // falls as the level rises, so level 4 gives 2 x 3 = 6.
        QTest::newRow("1") << 1 << true << 5 << 3 << 15;
        QTest::newRow("4") << 4 << true << 2 << 3 << 6;
        QTest::newRow("5") << 5 << true << 1 << 3 << 3;
        QTest::newRow("not applicable") << 6 << true << 0 << 0 << 0;
        // Not answered gives an empty optional, so the figures already stored stay as they were.
        QTest::newRow("not answered keeps the figures") << 9 << false << 0 << 0 << 0;
    }

    void respostaConsolidada()
    {
        QFETCH(int, nivel);
        QFETCH(bool, grava);
        const std::optional<FigurasConsolidadas> f = pontuarConsolidado(nivel);
        QCOMPARE(f.has_value(), grava);
        if (!f)
            return;
        QTEST(f->probabilidade, "probabilidade");
        QTEST(f->impacto, "impacto");
        QTEST(f->risco, "risco");
        // Every answered consolidated row has a residual of exactly zero.
        QCOMPARE(f->residual, 0.0);
    }

    void percentuais_data()
    {
        QTest::addColumn<QList<int>>("niveis");
        QTest::addColumn<double>("maturidade"); // -1: none
        QTest::addColumn<double>("ponderado");  // with the template's weights 0..4
        // Only levels 1 to 5 count: 1 and 3 sit 0 and 2 steps above the bottom of a 4-step scale,
        // which averages 1 of 4, or 25%; 6 and 9 add to neither the sum nor the count.
        QTest::newRow("6 and 9 count neither way") << QList<int>{1, 3, 6, 9} << 25.0 << 25.0;
        QTest::newRow("all at 1") << QList<int>{1, 1} << 0.0 << 0.0;
        QTest::newRow("all at 5") << QList<int>{5, 5, 5} << 100.0 << 100.0;
        QTest::newRow("2, 3, 4") << QList<int>{2, 3, 4} << 50.0 << 50.0;
        // With no rated level there is nothing to average, so both functions return an empty
        // optional and the row expects the -1 sentinel.
        QTest::newRow("no rated control") << QList<int>{6, 9, 9} << -1.0 << -1.0;
        QTest::newRow("empty set") << QList<int>{} << -1.0 << -1.0;
    }

    void percentuais()
    {
        QFETCH(QList<int>, niveis);
        QFETCH(double, maturidade);
        QFETCH(double, ponderado);
        const QHash<int, double> pesos{{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 0}, {9, 0}};
        const std::optional<double> m = percentualMaturidade(niveis);
        const std::optional<double> p = percentualPonderado(niveis, pesos);
        QCOMPARE(m.value_or(-1), maturidade);
        QCOMPARE(p.value_or(-1), ponderado);
        // The chart's average is the maturity with its fraction dropped, and 0 when there is no
        // maturity.
        QCOMPARE(referenciasGrafico(m).media, m ? int(maturidade) : 0);
    }

    void pesosDaTabela()
    {
        // the weights are data: other weights give other figures; a level without
        // a weight counts nothing
        QCOMPARE(percentualPonderado({1, 2}, {{1, 2}, {2, 4}}).value_or(-1), 75.0);
        QCOMPARE(percentualPonderado({2, 3}, {{2, 4}}).value_or(-1), 50.0);
        ReferenciasGrafico r = referenciasGrafico(66.99);
        QCOMPARE(r.media, 66); // the fraction is dropped, not rounded
        QCOMPARE(r.maximo, 100);
        QCOMPARE(r.esperado, 50);
    }

    void faixas_data()
    {
        QTest::addColumn<double>("percentual");
        QTest::addColumn<QString>("faixa");
        QTest::addColumn<QString>("cor");
        // Each band's upper bound belongs to that band: 10 is still INICIAL and 10.01 is already
        // BÁSICO, and the same holds at 30, 50 and 80.
        QTest::newRow("0") << 0.0 << "INICIAL"
                           << "#d12607";
        QTest::newRow("10") << 10.0 << "INICIAL"
                            << "#d12607";
        QTest::newRow("10.01") << 10.01 << "BÁSICO"
                               << "#ff8080";
        QTest::newRow("30") << 30.0 << "BÁSICO"
                            << "#ff8080";
        QTest::newRow("30.01") << 30.01 << "INTERMEDIÁRIO"
                               << "#ff8040";
        QTest::newRow("50") << 50.0 << "INTERMEDIÁRIO"
                            << "#ff8040";
        QTest::newRow("50.01") << 50.01 << "APRIMORANDO"
                               << "#80ff80";
        QTest::newRow("80") << 80.0 << "APRIMORANDO"
                            << "#80ff80";
        QTest::newRow("80.01") << 80.01 << "APRIMORADO"
                               << "#008040";
        QTest::newRow("100") << 100.0 << "APRIMORADO"
                             << "#008040";
    }

    void faixas()
    {
        QFETCH(double, percentual);
        const Faixa f = faixaMaturidade(percentual);
        QTEST(f.nome, "faixa");
        // QColor::name() gives lowercase #rrggbb, which is why the expected colours are written in
        // lowercase.
        QTEST(f.cor.name(), "cor");
    }

    void mediaSomadaEmBinarioFicaNoLimite()
    {
        // averages of residuals (two decimals) whose exact value is the bound
        // come out a hair above it in binary arithmetic; they keep the lower class
        const double cinco = (2.2 + 5.9 + 6.9) / 3;
        // Both sums are exactly 5 and 10 in decimal; the next check proves the doubles land above
        // those values before the classes are asked.
        const double dez = (4.65 + 12.55 + 12.8) / 3;
        QVERIFY(cinco > 5.0 && dez > 10.0);
        QCOMPARE(classeRiscoInerente(cinco), QStringLiteral("BAIXO"));
        QCOMPARE(classeRiscoResidual(cinco), QStringLiteral("BAIXO"));
        QCOMPARE(classeRiscoInerente(dez), QStringLiteral("MÉDIO"));
        QCOMPARE(classeArtigoInerente(dez), QStringLiteral("MÉDIO"));
    }

    void classes_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("inerente");
        QTest::addColumn<QString>("residual");
        QTest::addColumn<QString>("artigoInerente");
        QTest::addColumn<QString>("artigoResidual");
        // Inherent: 0 is "-", up to 5 BAIXO, up to 10 MÉDIO, above that ALTO. Residual reaches
        // ALTO between 8 and 8.5. The article inherent class gives BAIXO at 0 instead of "-". The
        // article residual class keeps MÉDIO up to 10.
        QTest::newRow("0") << 0.0 << "-"
                           << "-"
                           << "BAIXO"
                           << "-";
        QTest::newRow("0.01") << 0.01 << "BAIXO"
                              << "BAIXO"
                              << "BAIXO"
                              << "BAIXO";
        QTest::newRow("5") << 5.0 << "BAIXO"
                           << "BAIXO"
                           << "BAIXO"
                           << "BAIXO";
        QTest::newRow("5.5") << 5.5 << "MÉDIO"
                             << "MÉDIO"
                             << "MÉDIO"
                             << "MÉDIO";
        QTest::newRow("8") << 8.0 << "MÉDIO"
                           << "MÉDIO"
                           << "MÉDIO"
                           << "MÉDIO";
        QTest::newRow("8.5") << 8.5 << "MÉDIO"
                             << "ALTO"
                             << "MÉDIO"
                             << "MÉDIO";
        QTest::newRow("10") << 10.0 << "MÉDIO"
                            << "ALTO"
                            << "MÉDIO"
                            << "MÉDIO";
        QTest::newRow("10.01") << 10.01 << "ALTO"
                               << "ALTO"
                               << "ALTO"
                               << "ALTO";
        QTest::newRow("25") << 25.0 << "ALTO"
                            << "ALTO"
                            << "ALTO"
                            << "ALTO";
    }

    void classes()
    {
        QFETCH(double, valor);
        QTEST(classeRiscoInerente(valor), "inerente");
        QTEST(classeRiscoResidual(valor), "residual");
        QTEST(classeArtigoInerente(valor), "artigoInerente");
        QTEST(classeArtigoResidual(valor), "artigoResidual");
    }

    void classeDoRiscoDeUmControle()
    {
        // a control's own risk (an integer 0 to 25): 0 "-", 1-5, 6-10, above 10
        QStringList classes;
        // Integer risks convert to double for the same function: 5 is still BAIXO, 6 MÉDIO and 11
        // ALTO.
        for (int risco = 0; risco <= 12; ++risco)
            classes << classeRiscoInerente(risco);
        QCOMPARE(classes.join(QLatin1Char(' ')),
                 QStringLiteral("- BAIXO BAIXO BAIXO BAIXO BAIXO MÉDIO MÉDIO MÉDIO MÉDIO MÉDIO ALTO ALTO"));
    }

    void escala()
    {
        // The scale's order also fixes the order of the captions joined below.
        QCOMPARE(niveis(), (QList<int>{1, 2, 3, 4, 5, 6, 9}));
        QStringList legendas;
        for (int n : niveis()) {
            legendas << legendaNivel(n);
            // Each level's questionnaire word must map back to that same level; only 1 to 5 are
            // rated and only 1 to 6 count as answered, so 9 is neither.
            QCOMPARE(nivelDaPalavra(palavraQuestionario(n)), std::optional<int>(n));
            QCOMPARE(avaliado(n), n <= 5);
            QCOMPARE(respondido(n), n <= 6);
        }
        QCOMPARE(legendas.join(QLatin1Char('|')),
                 QStringLiteral("NÃO IMPLEMENTADO|INFORMAL|DEFINIDO|MENSURÁVEL|OTIMIZADO|NÃO APLICÁVEL|"
                                "NÃO RESPONDIDO"));
        QCOMPARE(palavraQuestionario(6), QStringLiteral("NÃO SE APLICA"));
        QCOMPARE(palavraQuestionario(9), QStringLiteral("Sem resposta selecionada"));
        QVERIFY(legendaNivel(7).isEmpty());
        // The word lookup is exact: a lowercase form of level 6's word finds no level.
        QVERIFY(!nivelDaPalavra(QStringLiteral("não se aplica")));
    }
};

// The class is declared in this .cpp with Q_OBJECT, so its moc output is included after the test's
// main.
QTEST_MAIN(TestPontuacao)
#include "tst_pontuacao.moc"
