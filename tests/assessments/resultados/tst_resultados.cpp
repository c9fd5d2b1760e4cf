// The figures of the results dashboard and of the overview, read from runs
// written into a real database and computed with the scoring rules.

#include <QTest>

#include "FixturaResultados.h"
#include "Resultados.h"

namespace {
const QDate HOJE_RESULTADOS(2026, 3, 10);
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
        return CalcularPainel(f, ag, HOJE_RESULTADOS);
    }
    // The panel as lines of text, every figure in full, to compare two ways of reading it.
    static QStringList texto(const PainelResultados &p)
    {
        const auto n = [](double v) { return QString::number(v, 'g', 17); };
        const StatusPlano &s = p.status;
        QStringList out{QStringLiteral("respostas %1 %2 %3 %4")
                            .arg(p.respostas.total)
                            .arg(p.respostas.respondidos)
                            .arg(p.respostas.naoRespondidos)
                            .arg(p.respostas.naoAplicaveis),
                        QStringLiteral("maturidade ") +
                            (p.maturidade ? n(*p.maturidade) : QStringLiteral("-")),
                        QStringLiteral("status %1 %2 %3 %4 %5 conclusao %6")
                            .arg(s.totalAcao)
                            .arg(s.aberto)
                            .arg(s.andamento)
                            .arg(s.concluido)
                            .arg(s.atrasada)
                            .arg(p.conclusao())};
        for (const LinhaMaturidade &m : p.porMaturidade)
            out << QStringList{QStringLiteral("maturidade"),
                               QString::number(m.cenario),
                               QString::number(m.area),
                               m.nome,
                               QString::number(m.quantidade),
                               n(m.feito),
                               m.perc,
                               m.abreviado,
                               QString::number(m.mediaGeral)}
                       .join(u'|');
        for (const LinhaNivel &l : p.niveis)
            out << QStringLiteral("nivel %1 %2 %3").arg(l.nivel).arg(l.nome).arg(l.quantidade);
        for (const LinhaRisco &r : p.riscos)
            out << QStringList{QStringLiteral("risco"),
                               QString::number(r.cenario),
                               QString::number(r.area),
                               r.nome,
                               r.sigla,
                               n(r.media),
                               n(r.residual),
                               n(r.realizado),
                               r.riscoMedio,
                               r.riscoResidual}
                       .join(u'|');
        for (const LinhaArtigo &a : p.artigos)
            out << QStringList{QStringLiteral("artigo"),
                               QString::number(a.artigo),
                               QString::number(a.cenario),
                               a.capitulo,
                               a.codigo,
                               a.descricao,
                               n(a.mediaRisco),
                               n(a.mediaResidual),
                               a.classeRisco,
                               a.classeResidual}
                       .join(u'|');
        for (const LinhaAcao &a : p.acoes)
            out << QStringLiteral("acao %1 %2").arg(a.nome).arg(a.quantidade);
        for (const LinhaPlano &l : p.planos)
            out << QStringLiteral("plano %1 %2 %3: %4 %5 %6 %7 %8 / %9 %10 %11 %12")
                       .arg(l.cenario)
                       .arg(l.area)
                       .arg(l.nome)
                       .arg(l.status.totalAcao)
                       .arg(l.status.aberto)
                       .arg(l.status.andamento)
                       .arg(l.status.concluido)
                       .arg(l.status.atrasada)
                       .arg(l.status.perFazer())
                       .arg(l.status.perFazendo())
                       .arg(l.status.perConcluido())
                       .arg(l.status.perAtrasado());
        return out;
    }
    // The same scope read item by item and summed by the database.
    QPair<PainelResultados, PainelResultados> doisPaineis(const EscopoFonte &e, AgrupamentoResultados ag)
    {
        FonteResultados itens, somas;
        QString erro;
        if (!CarregarFonteDiagnostico(*m_f.org, e, itens, &erro) ||
            !CarregarFonteDiagnostico(*m_f.org, e.somados(HOJE_RESULTADOS), somas, &erro))
            qWarning("%s", qPrintable(erro));
        if (!somas.somas || !somas.itens.isEmpty())
            qWarning("the summed scope read items");
        return {CalcularPainel(itens, ag, HOJE_RESULTADOS), CalcularPainel(somas, ag, HOJE_RESULTADOS)};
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
        QCOMPARE(p.textoMaturidade(), QStringLiteral("43,75%"));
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
        atrasado.limite = HOJE_RESULTADOS.addDays(-1);
        m_f.item(c, 11, 1, QStringLiteral("Q1"), atrasado);
        FixturaResultados::Item hoje = FixturaResultados::nivel(3, QStringLiteral("ABERTO"));
        hoje.limite = HOJE_RESULTADOS;
        m_f.item(c, 11, 2, QStringLiteral("Q2"), hoje);
        FixturaResultados::Item feito = FixturaResultados::nivel(4, QStringLiteral("CONCLUÍDO"));
        feito.limite = HOJE_RESULTADOS.addDays(-30);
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

    // A partly answered run: "A" at level 4 with its action completed (residual
    // 3.00), "B" still at 9 without a residual. RESIDUAL averages the residual
    // there is; REALIZADO spreads the completed one over both items, in the run's
    // dashboard and in the overview, read item by item or summed by the database.
    void realizadoComItemSemResidual()
    {
        const int c = m_f.cenario(QStringLiteral("RUN PARCIAL"));
        m_f.area(c, 11, QStringLiteral("ÚNICA"), 1);
        FixturaResultados::Item a = FixturaResultados::nivel(4, QStringLiteral("CONCLUÍDO"));
        a.risco = 6;
        a.residual = 3.0;
        m_f.item(c, 11, 1, QStringLiteral("A"), a);
        FixturaResultados::Item b = FixturaResultados::nivel(9);
        b.residual.reset();
        m_f.item(c, 11, 2, QStringLiteral("B"), b);
        QCOMPARE(
            m_f.conexao()
                .scalar(QStringLiteral("SELECT COUNT(*) FROM itemdiagnostico WHERE RESIDUAL_ACAO IS NULL"))
                .toInt(),
            1);
        const auto cenario =
            doisPaineis(EscopoFonte::cenarioUnico(1, m_f.controlador, c), AgrupamentoResultados::PorArea);
        const auto geral = doisPaineis(EscopoFonte::controladorInteiro(1, m_f.controlador),
                                       AgrupamentoResultados::PorCenario);
        for (const PainelResultados &p : {cenario.first, cenario.second, geral.first, geral.second}) {
            QCOMPARE(p.riscos.size(), 1);
            QCOMPARE(p.riscos.at(0).media, 3.0);
            QCOMPARE(p.riscos.at(0).residual, 3.0);
            QCOMPARE(p.riscos.at(0).realizado, 1.5);
        }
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

    // The dashboards read sums made by the database; every figure must be the one
    // the items read one by one give, on the odd data: statuses that only differ
    // in case, accent or a trailing blank, empty and zero deadlines, residuals
    // that do not add up exactly as doubles, empty levels, unknown articles and
    // responses, an area without its row, areas rated but never planned, a run
    // without rated items and an area renamed between two runs of one model.
    void somasDoBancoComoAsDosItens()
    {
        const int a = m_f.cenario(QStringLiteral("RUN A"));
        const int b = m_f.cenario(QStringLiteral("RUN B"));
        const int z = m_f.cenario(QStringLiteral("SEM NOTA"));
        m_f.area(a, 11, QStringLiteral("GESTÃO DE DADOS"), 2);
        m_f.area(a, 12, QStringLiteral("NUNCA PLANEJADA"), 1);
        m_f.area(a, 13, QStringLiteral("SÓ 6 E 9"), 3);
        m_f.area(a, 14, QStringLiteral("METADES"), 3);
        m_f.area(b, 11, QStringLiteral("GESTÃO RENOMEADA"), 2);
        m_f.area(b, 12, QStringLiteral("NUNCA PLANEJADA"), 1);
        m_f.area(z, 11, QStringLiteral("GESTÃO DE DADOS"), 1);

        struct Caso
        {
            int cenario, area, nivel;
            const char *status;
            double residual;
            int diasLimite; // deadline HOJE_RESULTADOS + days; 99: none
            int artigo, acao;
        };
        const Caso casos[] = {
            {a, 11, 1, "ABERTO", 0.1, -1, 1, 1},
            {a, 11, 2, "ANDAMENTO", 0.2, -1, 1, 1},
            {a, 11, 3, "CONCLUÍDO", 2.35, -1, 2, 2},
            {a, 11, 4, "concluído", 0.7, -1, 2, 3},
            {a, 11, 5, "CONCLUIDO", 1.15, 0, 3, 4},
            {a, 11, 2, "ABERTO ", 0.05, -5, 99, 99},
            {a, 11, 3, "aberto", 3.33, 99, 3, 2},
            {a, 11, 4, "ANDAMENTO", 0.3, 1, 4, 1},
            {a, 12, 1, "", 4.5, -3, 1, 2},
            {a, 12, 5, "", 0.01, 99, 5, 3}, // its status is made empty, not NULL
            {a, 13, 6, "ABERTO", 0, -1, 1, 1},
            {a, 13, 9, "ABERTO", 1.5, -1, 2, 2},
            {a, 13, 9, "", 2.5, 99, 2, 2},
            {a, 99, 3, "CONCLUÍDO", 0.5, -2, 1, 4},
            {b, 11, 4, "CONCLUÍDO", 0.25, -10, 1, 1},
            {b, 11, 1, "ABERTO", 0.75, -10, 2, 1},
            {b, 12, 3, "ANDAMENTO", 1.05, 5, 3, 3},
            {z, 11, 9, "", 0, 99, 1, 1},
            {z, 11, 6, "", 0, 99, 2, 5},
        };
        int ordem = 0;
        for (const Caso &c : casos) {
            FixturaResultados::Item i = FixturaResultados::nivel(c.nivel, QString::fromUtf8(c.status));
            i.residual = c.residual;
            i.artigo = c.artigo;
            i.acao = c.acao;
            if (c.diasLimite != 99)
                i.limite = HOJE_RESULTADOS.addDays(c.diasLimite);
            ++ordem;
            QVERIFY(m_f.item(c.cenario, c.area, ordem, QStringLiteral("Q%1").arg(ordem), i) > 0);
        }
        // half to even: 1 and 3 of 8 actions give 12 and 38
        for (const char *status : {"ABERTO", "ANDAMENTO", "ANDAMENTO", "ANDAMENTO", "CONCLUÍDO", "CONCLUÍDO",
                                   "CONCLUÍDO", "CONCLUÍDO"}) {
            ++ordem;
            QVERIFY(m_f.item(a, 14, ordem, QStringLiteral("Q%1").arg(ordem),
                             FixturaResultados::nivel(1 + ordem % 5, QString::fromUtf8(status))) > 0);
        }
        // an empty answer, residual and article, and a zero deadline
        QVERIFY(m_f.exec(QStringLiteral("UPDATE itemdiagnostico SET ID_MATURIDADE = NULL WHERE ORDEM = 13")));
        QVERIFY(m_f.exec(QStringLiteral("UPDATE itemdiagnostico SET RESIDUAL_ACAO = NULL, ID_ITEMESCOPOLGPD "
                                        "= NULL WHERE ORDEM IN (2, 16)")));
        QVERIFY(m_f.exec(QStringLiteral("UPDATE itemdiagnostico SET ID_ACAO = NULL WHERE ORDEM = 9")));
        QVERIFY(
            m_f.exec(QStringLiteral("UPDATE itemdiagnostico SET STATUS_DIAGNOSTICO = '' WHERE ORDEM = 10")));
        QVERIFY(m_f.exec(QStringLiteral("UPDATE itemdiagnostico SET FIMACAO_DIAGNOSTICO = '0000-00-00' "
                                        "WHERE ORDEM = 8")));

        for (int c : {a, b, z}) {
            const auto [itens, somas] =
                doisPaineis(EscopoFonte::cenarioUnico(1, m_f.controlador, c), AgrupamentoResultados::PorArea);
            QCOMPARE(texto(somas), texto(itens));
        }
        const auto [itens, somas] = doisPaineis(EscopoFonte::controladorInteiro(1, m_f.controlador),
                                                AgrupamentoResultados::PorCenario);
        QCOMPARE(texto(somas), texto(itens));

        // the fixture reaches the cases it is meant for
        QCOMPARE(nomes(somas.porMaturidade), (QStringList{QStringLiteral("RUN B"), QStringLiteral("RUN A")}));
        QCOMPARE(somas.riscos.size(), 3); // the run without rated items has its risk row
        const PainelResultados pa =
            doisPaineis(EscopoFonte::cenarioUnico(1, m_f.controlador, a), AgrupamentoResultados::PorArea)
                .second;
        // the area without its row comes first, unnamed; the area of levels 6 and 9 only has no row
        QCOMPARE(nomes(pa.porMaturidade),
                 (QStringList{QString(), QStringLiteral("NUNCA PLANEJADA"), QStringLiteral("GESTÃO DE DADOS"),
                              QStringLiteral("METADES")}));
        QCOMPARE(pa.planos.size(), 4);
        QCOMPARE(pa.planos.at(1).status.totalAcao, 0);
        const StatusPlano &gestao = pa.planos.at(2).status;
        QCOMPARE(gestao.totalAcao, 8);
        QCOMPARE(gestao.concluido, 1); // only the exact "CONCLUÍDO"
        QCOMPARE(gestao.aberto, 1);
        QCOMPARE(gestao.andamento, 2);
        QCOMPARE(gestao.atrasada, 4); // before today, not today or the zero date, whatever the status's case
        const StatusPlano &metades = pa.planos.at(3).status;
        QCOMPARE(metades.perFazer(), 12);
        QCOMPARE(metades.perFazendo(), 38);
    }
};

QTEST_GUILESS_MAIN(TestResultados)
#include "tst_resultados.moc"
