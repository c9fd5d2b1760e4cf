// The figures of the results dashboard and of the overview, read from runs
// written into a real database and computed with the scoring rules.

#include <QTest>

#include "FixturaResultados.h"
#include "Resultados.h"

namespace {
const QDate HOJE(2026, 3, 10);
}

class TestResultados : public QObject
{
    Q_OBJECT

    FixturaResultados m_f;

    PainelResultados painel(int idCenario, AgrupamentoResultados ag = AgrupamentoResultados::PorArea)
    {
        FonteResultados f;
        QString erro;
        const EscopoFonte e = idCenario ? EscopoFonte::cenarioUnico(1, m_f.controlador, idCenario)
                                        : EscopoFonte::controladorInteiro(1, m_f.controlador);
        if (!CarregarFonteDiagnostico(*m_f.org, e, f, &erro))
            qWarning("%s", qPrintable(erro));
        return CalcularPainel(f, ag, HOJE);
    }
    static QStringList nomes(const QList<LinhaMaturidade> &l)
    {
        QStringList out;
        for (const auto &m : l)
            out << m.nome;
        return out;
    }

private slots:
    void initTestCase() { QVERIFY(m_f.preparar(QStringLiteral("resultados"))); }
    void cleanupTestCase() { m_f.descartar(); }
    void init() { m_f.limpar(); }

    // 10 items: 4 rated in "GESTÃO", 2 not applicable in "FORA", 4 unanswered in "VAZIA"
    void dezItens()
    {
        const int c = m_f.cenario(QStringLiteral("RUN A"));
        m_f.area(c, 11, QStringLiteral("GESTÃO DE DADOS PESSOAIS"), 1);
        m_f.area(c, 12, QStringLiteral("FORA DO ESCOPO"), 2);
        m_f.area(c, 13, QStringLiteral("VAZIA"), 3);
        int o = 0;
        for (int n : {1, 2, 3, 5}) {
            ++o;
            m_f.item(c, 11, o, QStringLiteral("Q%1").arg(o),
                     FixturaResultados::nivel(n, QStringLiteral("ABERTO")));
        }
        for (int k = 0; k < 2; ++k) {
            ++o;
            m_f.item(c, 12, o, QStringLiteral("Q%1").arg(o), FixturaResultados::nivel(6));
        }
        for (int k = 0; k < 4; ++k) {
            FixturaResultados::Item i = FixturaResultados::nivel(9);
            i.risco = 6;
            i.residual = 3;
            i.acao = 3;
            ++o;
            m_f.item(c, 13, o, QStringLiteral("Q%1").arg(o), i);
        }
        const PainelResultados p = painel(c);
        QCOMPARE(p.respostas.total, 10);
        QCOMPARE(p.respostas.respondidos, 4);
        QCOMPARE(p.respostas.naoRespondidos, 4);
        QCOMPARE(p.respostas.naoAplicaveis, 2);
        // the answer gauge stands at answered + not applicable of the total: 6 of 10
        QCOMPARE(p.respostas.respondidos + p.respostas.naoAplicaveis, 6);

        // the all-6 area: no maturity, no spoke, no risk row; the all-9 area: no maturity or
        // plan row, but it counts in the risk averages and the responses
        QCOMPARE(nomes(p.porMaturidade), QStringList{QStringLiteral("GESTÃO DE DADOS PESSOAIS")});
        QCOMPARE(p.porMaturidade.at(0).abreviado, QStringLiteral("GDDP"));
        QCOMPARE(p.riscos.size(), 2);
        QCOMPARE(p.riscos.at(1).nome, QStringLiteral("VAZIA"));
        QCOMPARE(p.riscos.at(1).media, 6.0);
        QCOMPARE(p.riscos.at(1).riscoMedio, QStringLiteral("MÉDIO"));
        QCOMPARE(p.planos.size(), 1);
        QCOMPARE(p.acoes.size(), 2);
        QCOMPARE(p.acoes.at(0).nome, QStringLiteral("ELIMINAR")); // 4 items at 9
        QCOMPARE(p.acoes.at(0).quantidade + p.acoes.at(1).quantidade, 8);
        // overall: (0 + 1 + 2 + 4) / 16
        QCOMPARE(*p.maturidade, 43.75);
        QCOMPARE(p.textoMaturidade(), QStringLiteral("43.75%"));
        QCOMPARE(p.porMaturidade.at(0).mediaGeral, 43);
    }

    void semItemAvaliado()
    {
        const int c = m_f.cenario(QStringLiteral("RUN VAZIO"));
        m_f.area(c, 11, QStringLiteral("A"), 1);
        m_f.item(c, 11, 1, QStringLiteral("Q"), FixturaResultados::nivel(9));
        const PainelResultados p = painel(c);
        QVERIFY(!p.maturidade);
        QCOMPARE(p.textoMaturidade(), QStringLiteral("-"));
        QVERIFY(!p.faixa());
        QCOMPARE(p.conclusao(), 0);
        QVERIFY(p.porMaturidade.isEmpty());
    }

    void planoAtrasadoEAreaSemPlano()
    {
        const int c = m_f.cenario(QStringLiteral("RUN P"));
        m_f.area(c, 11, QStringLiteral("PLANEJADA"), 1);
        m_f.area(c, 12, QStringLiteral("NUNCA PLANEJADA"), 2);
        FixturaResultados::Item atrasado = FixturaResultados::nivel(2, QStringLiteral("ANDAMENTO"));
        atrasado.limite = HOJE.addDays(-1);
        m_f.item(c, 11, 1, QStringLiteral("Q1"), atrasado);
        FixturaResultados::Item hoje = FixturaResultados::nivel(3, QStringLiteral("ABERTO"));
        hoje.limite = HOJE;
        m_f.item(c, 11, 2, QStringLiteral("Q2"), hoje);
        FixturaResultados::Item feito = FixturaResultados::nivel(4, QStringLiteral("CONCLUÍDO"));
        feito.limite = HOJE.addDays(-30);
        m_f.item(c, 11, 3, QStringLiteral("Q3"), feito);
        m_f.item(c, 11, 4, QStringLiteral("Q4"), FixturaResultados::nivel(5, QStringLiteral("ABERTO")));
        m_f.item(c, 12, 5, QStringLiteral("Q5"), FixturaResultados::nivel(1));

        const PainelResultados p = painel(c);
        QCOMPARE(p.status.totalAcao, 4);
        QCOMPARE(p.status.andamento, 1);
        QCOMPARE(p.status.atrasada, 1); // the late "ANDAMENTO" counts in both
        QCOMPARE(p.status.aberto, 2);
        QCOMPARE(p.status.concluido, 1);
        QCOMPARE(p.conclusao(), 25);
        QCOMPARE(p.planos.size(), 2);
        QCOMPARE(p.planos.at(0).status.perFazer(), 50);
        QCOMPARE(p.planos.at(0).status.perAtrasado(), 25);
        // rated but never planned: every bar at 0, no division error
        QCOMPARE(p.planos.at(1).nome, QStringLiteral("NUNCA PLANEJADA"));
        QCOMPARE(p.planos.at(1).status.totalAcao, 0);
        QCOMPARE(p.planos.at(1).status.perFazer(), 0);
        QCOMPARE(p.planos.at(1).status.perConcluido(), 0);
        // REALIZADO: only the completed item's residual, over all four items not at 6
        QCOMPARE(p.riscos.at(0).realizado, (6 * 0.5) / 4); // level 4: risk 2 x 3, half left
    }

    void faixaNoLimiteDe10()
    {
        const int c = m_f.cenario(QStringLiteral("RUN 10"));
        m_f.area(c, 11, QStringLiteral("A"), 1);
        for (int k = 0; k < 10; ++k)
            m_f.item(c, 11, k, QStringLiteral("Q"), FixturaResultados::nivel(k < 4 ? 2 : 1));
        const PainelResultados p = painel(c);
        QCOMPARE(*p.maturidade, 10.0);
        QCOMPARE(p.faixa()->nome, QStringLiteral("INICIAL"));
    }

    // Two runs of one model: the area was renamed between them; each run keeps its own name.
    // Rows of equal size follow the areas' order.
    void nomeDaAreaDoProprioCenario()
    {
        const int a = m_f.cenario(QStringLiteral("RUN ANTES"));
        const int b = m_f.cenario(QStringLiteral("RUN DEPOIS"));
        m_f.area(a, 11, QStringLiteral("NOME ANTIGO"), 2);
        m_f.area(a, 12, QStringLiteral("PRIMEIRA"), 1);
        m_f.area(b, 11, QStringLiteral("NOME NOVO"), 2);
        m_f.area(b, 12, QStringLiteral("PRIMEIRA"), 1);
        for (int c : {a, b}) {
            m_f.item(c, 11, 1, QStringLiteral("Q"), FixturaResultados::nivel(3));
            m_f.item(c, 12, 2, QStringLiteral("Q"), FixturaResultados::nivel(3));
        }
        QCOMPARE(nomes(painel(a).porMaturidade),
                 (QStringList{QStringLiteral("PRIMEIRA"), QStringLiteral("NOME ANTIGO")}));
        QCOMPARE(nomes(painel(b).porMaturidade),
                 (QStringList{QStringLiteral("PRIMEIRA"), QStringLiteral("NOME NOVO")}));
        QCOMPARE(painel(b).planos.at(1).nome, QStringLiteral("NOME NOVO"));
    }

    void visaoGeralDeTresCenarios()
    {
        const int a = m_f.cenario(QStringLiteral("UM"));
        const int b = m_f.cenario(QStringLiteral("DOIS"));
        const int z = m_f.cenario(QStringLiteral("SEM NOTA"));
        for (int c : {a, b, z})
            m_f.area(c, 11, QStringLiteral("A"), 1);
        m_f.item(a, 11, 1, QStringLiteral("Q"), FixturaResultados::nivel(5));
        m_f.item(a, 11, 2, QStringLiteral("Q"), FixturaResultados::nivel(4));
        m_f.item(b, 11, 1, QStringLiteral("Q"), FixturaResultados::nivel(1));
        m_f.item(z, 11, 1, QStringLiteral("Q"), FixturaResultados::nivel(9));
        m_f.item(z, 11, 2, QStringLiteral("Q"), FixturaResultados::nivel(6));
        const PainelResultados p = painel(0, AgrupamentoResultados::PorCenario);
        QCOMPARE(nomes(p.porMaturidade), (QStringList{QStringLiteral("DOIS"), QStringLiteral("UM")}));
        QCOMPARE(p.respostas.total, 5);
        QCOMPARE(p.respostas.naoRespondidos, 1);
        QCOMPARE(p.riscos.size(), 3); // the unrated run still has its risk row
        QVERIFY(p.riscos.at(0).sigla.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestResultados)
#include "tst_resultados.moc"
