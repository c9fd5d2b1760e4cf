// The business-area dashboard's data on a real server: the charts' slices,
// bars and colours, the plan's percentages and lateness, the exposure words,
// the activities card's title, and the list behind every slice and bar (it
// holds exactly the rows the slice or bar counted).

#include <QTest>

#include "../../inventory/areas/InventarioTeste.h"
#include "Clock.h"
#include "DashboardAreaNegocio.h"
#include "Dataset.h"

// Reads the business-area dashboard's charts from a seeded server database and checks their
// categories, values, colours and titles, and that the list opened from any slice or bar holds as
// many rows as it counted. Registering GraficoDashboard lets it be a QTest data column.
// initTestCase pins the clock to 15 May 2024 and seeds two controllers and one with no data, areas
// with a repeated title, activities, mapping, plan actions, risks with irregular words, legal
// bases, principles, rights and third parties; every test reads that same data, so each expected
// number is traced from it. ler() prepares a chart for a context, ListaDoGrafico turns one
// category into a list request and AbrirListaDashboard runs it on a Dataset.
Q_DECLARE_METATYPE(GraficoDashboard)

class TestDashboardAreaNegocio : public QObject
{
    Q_OBJECT

    BaseInventario m_base;
    // m_vazio is a controller with no data; m_depVazio a department of m_ctl with no areas.
    int m_ctl = 0, m_vazio = 0, m_dep = 0, m_depVazio = 0;
    // Two areas share the title "Beta": one under m_dep, one with no department, so charts must
    // keep them apart by id.
    int m_alfa = 0, m_beta1 = 0, m_beta2 = 0;

    // Controller m_ctl and the given value as the context's second member, 0 by default.
    ContextoDashboard ctx(int areaFuncional = 0) const { return {m_ctl, areaFuncional}; }
    // Logs the reading error, if any, and still returns the result so the test's own checks report
    // it.
    GraficoLido ler(GraficoDashboard g, const ContextoDashboard &c)
    {
        const GraficoLido r = LerGraficoDashboard(*m_base.org, g, c);
        if (!r.ok)
            qWarning() << r.erro;
        return r;
    }
    int inserir(const char *tabela, const QVariantMap &v)
    {
        return m_base.inserir(QString::fromLatin1(tabela), v);
    }
    int sub(int pilar, const QString &nome)
    {
        return inserir("subgrupo5w2h",
                       {{"ID_LICENCIADO", 1}, {"ID_GRUPO5W2H", pilar}, {"DESC_SUBGRUPO5W2H", nome}});
    }
    int item(int pilar, int subgrupo, const QString &nome)
    {
        return inserir("item5w2h", {{"ID_LICENCIADO", 1},
                                    {"ID_GRUPO5W2H", pilar},
                                    {"ID_SUBGRUPO5W2H", subgrupo},
                                    {"DESC_ITEM5W2H", nome}});
    }
    void mapear(int atv, int pilar, int subgrupo, int it, const QVariant &chk)
    {
        inserir("mapeamentodados", {{"ID_LICENCIADO", 1},
                                    {"ID_PROCESSO", atv},
                                    {"ID_GRUPO5W2H", pilar},
                                    {"ID_SUBGRUPO5W2H", subgrupo},
                                    {"ID_ITEM5W2H", it},
                                    {"CHK_MD", chk}});
    }
    void acao(int atv, const QString &status, const QDate &limite)
    {
        inserir("planoacaoinventario", {{"ID_PROCESSO", atv},
                                        {"TITULO_PLANOINV", QStringLiteral("ação")},
                                        {"STATUS_PLANOINV", status},
                                        {"DTALIM_PLANOINV", limite}});
    }
    // An area of 0 stores a null area; ctl of 0 means m_ctl.
    void risco(int atv, int area, int rp, int prob, int impac, const QVariant &nivel, int ctl = 0)
    {
        inserir("rpprocesso", {{"ID_PROCESSO", atv},
                               {"ID_LOTEMAP", area > 0 ? QVariant(area) : QVariant()},
                               {"ID_CONTROLADOR", ctl ? ctl : m_ctl},
                               {"ID_RP", rp},
                               {"PROB_RPPROCESSO", prob},
                               {"IMPAC_RPPROCESSO", impac},
                               {"RISCO_RPPROCESSO", nivel}});
    }
    // Links an activity to an area and m_ctl in a link table, setting the named flag column to
    // valor; extra carries the other columns.
    void ligar(const char *tabela, const char *flag, int atv, int area, const QVariant &valor,
               const QVariantMap &extra = {})
    {
        QVariantMap v = extra;
        v.insert(QStringLiteral("ID_PROCESSO"), atv);
        v.insert(QStringLiteral("ID_LOTEMAP"), area);
        v.insert(QStringLiteral("ID_CONTROLADOR"), m_ctl);
        v.insert(QString::fromLatin1(flag), valor);
        inserir(tabela, v);
    }

    // Values of one series; a missing series yields an empty list.
    static QList<double> valores(const GraficoLido &g, int serie = 0)
    {
        return g.dados.series.value(serie).valores;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_base.preparar(QStringLiteral("dashan")));
        const QDate hoje(2024, 5, 15);
        // Every date-based rule (late actions, overdue reviews) reads this fixed moment.
        Clock::setNow([hoje] { return QDateTime(hoje, QTime(10, 0)); });

        m_ctl = m_base.controlador(QStringLiteral("Clínica"));
        m_vazio = m_base.controlador(QStringLiteral("Sem dados"));
        const int outro = m_base.controlador(QStringLiteral("Outro"));
        m_dep = m_base.departamento(m_ctl, QStringLiteral("Administrativo"));
        m_depVazio = m_base.departamento(m_ctl, QStringLiteral("Sem áreas"));
        m_alfa = m_base.area(m_ctl, m_dep, QStringLiteral("Alfa"), {{"ORDEM", 1}});
        m_beta1 = m_base.area(m_ctl, m_dep, QStringLiteral("Beta"), {{"ORDEM", 2}});
        // Department 0 puts this "Beta" outside any department.
        m_beta2 = m_base.area(m_ctl, 0, QStringLiteral("Beta"));
        const int alheia = m_base.area(outro, 0, QStringLiteral("Alheia"));

        // Roles 0, 0, 2 and one without a role; review dates yesterday, today, tomorrow.
        const int a1 =
            m_base.atividade(m_alfa, QStringLiteral("Folha"), {},
                             {{"ID_AGENTE", 0}, {"ORDEM", 1}, {"DTAVAL_PROCESSO", hoje.addDays(-1)}});
        const int a2 = m_base.atividade(m_alfa, QStringLiteral("Admissão"), {},
                                        {{"ID_AGENTE", 0}, {"ORDEM", 2}, {"DTAVAL_PROCESSO", hoje}});
        const int b1 = m_base.atividade(m_beta1, QStringLiteral("Compras"), {},
                                        {{"ID_AGENTE", 2}, {"DTAVAL_PROCESSO", hoje.addDays(1)}});
        const int b2 = m_base.atividade(m_beta2, QStringLiteral("Compras"), {});
        const int x = m_base.atividade(alheia, QStringLiteral("Alheia"), {}, {{"ID_AGENTE", 1}});

        // Mapping: pillar 1 by subgroup (two subgroups, one item name in both),
        // pillar 2 by item name (two items of one name count together).
        const int sPessoais = sub(1, QStringLiteral("DADOS PESSOAIS"));
        const int sSensiveis = sub(1, QStringLiteral("DADOS SENSÍVEIS"));
        const int iNome = item(1, sPessoais, QStringLiteral("Nome"));
        const int iSaude = item(1, sSensiveis, QStringLiteral("Saúde"));
        const int sTit = sub(2, QStringLiteral("TITULARES"));
        const int iCli1 = item(2, sTit, QStringLiteral("Clientes"));
        const int iCli2 = item(2, sTit, QStringLiteral("Clientes"));
        const int iFunc = item(2, sTit, QStringLiteral("Funcionários"));
        mapear(a1, 1, sPessoais, iNome, 0);
        mapear(a2, 1, sPessoais, iNome, 1);
        mapear(b1, 1, sSensiveis, iSaude, 1);
        // A null flag, neither adequate nor excessive.
        mapear(b2, 1, sSensiveis, iSaude, QVariant());
        mapear(a1, 2, sTit, iCli1, 0);
        mapear(b1, 2, sTit, iCli2, 0);
        mapear(b2, 2, sTit, iFunc, 0);
        // The other controller's row, which must appear in no chart of m_ctl.
        mapear(x, 1, sPessoais, iNome, 1);

        // Plan: Alfa 8 actions (1 to do, 3 in progress, 4 done); Beta 3 (in
        // progress due yesterday and today, one done); the other Beta none.
        acao(a1, QStringLiteral("A FAZER"), hoje.addDays(-30));
        for (int i = 0; i < 3; ++i)
            acao(a2, QStringLiteral("FAZENDO"), hoje.addDays(30));
        for (int i = 0; i < 4; ++i)
            acao(a1, QStringLiteral("CONCLUIDO"), hoje.addDays(-10));
        // Due yesterday, so late; the one due today is not.
        acao(b1, QStringLiteral("FAZENDO"), hoje.addDays(-1));
        acao(b1, QStringLiteral("FAZENDO"), hoje);
        acao(b1, QStringLiteral("CONCLUIDO"), {});
        acao(x, QStringLiteral("FAZENDO"), hoje.addDays(-5));

        // Risks: words exact, in other case, padded, empty and missing.
        const int rAcesso =
            inserir("riscoprivacidade", {{"ID_LICENCIADO", 1}, {"DESC_RP", QStringLiteral("Acesso")}});
        const int rVaz =
            inserir("riscoprivacidade", {{"ID_LICENCIADO", 1}, {"DESC_RP", QStringLiteral("Vazamento")}});
        risco(a1, m_alfa, rAcesso, 3, 3, QStringLiteral("MODERADO"));
        risco(a2, m_alfa, rAcesso, 3, 4, QStringLiteral("MODERADO"));
        risco(b1, m_beta1, rVaz, 5, 5, QStringLiteral("MUITO ALTO"));
        // A lower-case word, which the exposure chart does not count.
        risco(b1, m_beta1, rVaz, 1, 1, QStringLiteral("moderado"));
        // Padded with a space, so not one of the exact words.
        risco(b2, m_beta2, rVaz, 2, 1, QStringLiteral("ALTO "));
        risco(b2, m_beta2, rAcesso, 1, 2, QString());
        // No area: counted by risk but in no area's bar.
        risco(b2, 0, rAcesso, 4, 1, QVariant());
        risco(x, alheia, rAcesso, 5, 5, QStringLiteral("ALTO"), outro);

        // Legal bases, the name of one the start of the other's.
        const int bl1 =
            inserir("baseslegais", {{"ID_LICENCIADO", 1}, {"DESC_BL", QStringLiteral("Consentimento")}});
        const int bl2 = inserir(
            "baseslegais", {{"ID_LICENCIADO", 1}, {"DESC_BL", QStringLiteral("Consentimento do titular")}});
        // The prefix case: "Consentimento" must not pick up rows of "Consentimento do titular".
        ligar("blprocesso", "ID_BL", a1, m_alfa, bl2);
        ligar("blprocesso", "ID_BL", a2, m_alfa, bl2);
        ligar("blprocesso", "ID_BL", b1, m_beta1, bl1);

        // Principles, rights and third parties.
        const int pt = inserir("principiostratamento",
                               {{"ID_LICENCIADO", 1}, {"DESC_PT", QStringLiteral("Finalidade")}});
        const int dt =
            inserir("direitostitular", {{"ID_LICENCIADO", 1}, {"DESC_DT", QStringLiteral("Acesso")}});
        ligar("ptprocesso", "OK_PTPROCESSO", a1, m_alfa, 1, {{"ID_PT", pt}});
        ligar("ptprocesso", "OK_PTPROCESSO", a2, m_alfa, 0, {{"ID_PT", pt}});
        ligar("ptprocesso", "OK_PTPROCESSO", b1, m_beta1, 0, {{"ID_PT", pt}});
        ligar("dtprocesso", "OK_DTPROCESSO", a1, m_alfa, 1, {{"ID_DT", dt}});
        ligar("terprocesso", "LGPD_TERPROCESSO", a1, m_alfa, 1,
              {{"ORG_TERPROCESSO", QStringLiteral("Contábil")}});
        ligar("terprocesso", "LGPD_TERPROCESSO", b1, m_beta1, 1, {{"ORG_TERPROCESSO", QStringLiteral("TI")}});
    }

    void cleanupTestCase()
    {
        Clock::setNow({});
        m_base.descartar();
    }

    void pizzas_data()
    {
        QTest::addColumn<GraficoDashboard>("grafico");
        // The expected categories must match exactly, including ones with a value of 0.
        QTest::addColumn<QStringList>("categorias");
        QTest::addColumn<QList<double>>("esperados");
        QTest::addColumn<QStringList>("cores");
        QTest::newRow("papeis com zeros")
            << GraficoDashboard::Papeis
            << QStringList{"CONTROLADOR", "OPERADOR", "SUBOPERADOR", "CONTROL CONJ"}
            << QList<double>{2, 0, 1, 0} << QStringList{"#55C8FF", "#9DFFCE", "#FFAE5E", "#00CCCC"};
        // 1 to do, 3 + 2 in progress, 4 + 1 done, 1 late: the late one (due yesterday) also counts
        // under FAZENDO, so the slices add to 12 for 11 actions, and the to-do action overdue by
        // 30 days is not late.
        QTest::newRow("plano: ontem atrasado, hoje não")
            << GraficoDashboard::PlanoAcao << QStringList{"A FAZER", "FAZENDO", "CONCLUIDO", "ATRASADO"}
            << QList<double>{1, 5, 5, 1} << QStringList{"#1CB5FF", "#FFAE5E", "#63BF1E", "#FF0000"};
        // MODERADO from a1 and a2 and MUITO ALTO from b1; "moderado" does not count, and
        // MODERADO's slice is not counted twice for the lower-case word.
        QTest::newRow("exposição: só as cinco palavras exatas")
            << GraficoDashboard::Exposicao << QStringList{"MODERADO", "MUITO ALTO"} << QList<double>{2, 1}
            << QStringList{"#FFE391", "#FF5151"};
        // Pillar 1 rows: DADOS PESSOAIS for a1 and a2, DADOS SENSÍVEIS for b1 and b2; the other
        // controller's row is left out.
        QTest::newRow("classificação por subgrupo")
            << GraficoDashboard::Classificacao << QStringList{"DADOS PESSOAIS", "DADOS SENSÍVEIS"}
            << QList<double>{2, 2} << QStringList{"", ""};
        // iCli1 and iCli2 both count as "Clientes", from a1 and b1.
        QTest::newRow("categoria por nome do item")
            << GraficoDashboard::Categoria << QStringList{"Clientes", "Funcionários"} << QList<double>{2, 1}
            << QStringList{"", ""};
        // The numbers agree with m_ctl's pillar-1 rows: one with flag 0 (a1), two with 1 (a2, b1),
        // while b2's null flag is in neither.
        QTest::newRow("dados mapeados")
            << GraficoDashboard::DadosMapeados << QStringList{"ADEQUADOS", "EXCESSIVOS"}
            << QList<double>{1, 2} << QStringList{"#0080C0", "#1CB5FF"};
        QTest::newRow("princípios") << GraficoDashboard::Principios
                                    << QStringList{"ATENDIDOS", "NÃO ATENDIDOS"} << QList<double>{1, 2}
                                    << QStringList{"#0080C0", "#1CB5FF"};
        // Same categories as the principles with other colours; the unmet slice stays at 0 rather
        // than vanishing.
        QTest::newRow("direitos, nenhum não atendido")
            << GraficoDashboard::Direitos << QStringList{"ATENDIDOS", "NÃO ATENDIDOS"} << QList<double>{1, 0}
            << QStringList{"#7CC29C", "#B4DCC6"};
        QTest::newRow("terceiros") << GraficoDashboard::Terceiros << QStringList{"ADEQUADOS", "NÃO ADEQUADOS"}
                                   << QList<double>{2, 0} << QStringList{"#0080C0", "#1CB5FF"};
    }

    void pizzas()
    {
        QFETCH(GraficoDashboard, grafico);
        QFETCH(QStringList, categorias);
        QFETCH(QList<double>, esperados);
        QFETCH(QStringList, cores);
        const GraficoLido g = ler(grafico, ctx(m_dep));
        QVERIFY(g.ok);
        QCOMPARE(g.dados.tipo, GraficoDados::Pizza);
        QCOMPARE(g.dados.categorias, categorias);
        QCOMPARE(valores(g), esperados);
        QStringList coresLidas = g.dados.series.value(0).cores;
        // Cut or padded with empty strings to the expected length, so an expected "" means that
        // slice gets no colour of its own.
        coresLidas.resize(cores.size());
        QCOMPARE(coresLidas, cores);
    }

    void controladorSemDados()
    {
        const ContextoDashboard vazio{m_vazio, 0};
        // Read directly, so no warning is logged for the empty controller.
        const GraficoLido mapeados = LerGraficoDashboard(*m_base.org, GraficoDashboard::DadosMapeados, vazio);
        // Fixed categories stay with zero values, while subgroup categories come only from data
        // and so vanish.
        QCOMPARE(mapeados.dados.categorias, (QStringList{"ADEQUADOS", "EXCESSIVOS"}));
        QCOMPARE(valores(mapeados), (QList<double>{0, 0}));
        QVERIFY(LerGraficoDashboard(*m_base.org, GraficoDashboard::Classificacao, vazio)
                    .dados.categorias.isEmpty());
        const GraficoLido plano = LerGraficoDashboard(*m_base.org, GraficoDashboard::PlanoAcao, vazio);
        QCOMPARE(valores(plano), (QList<double>{0, 0, 0, 0}));
    }

    // 1/8 -> 12, 3/8 -> 38 (halves to even), 2/3 -> 67; areas of one title stay
    // apart; an area whose activities have no action still has its bar, at 0.
    void plano()
    {
        const GraficoLido totais = ler(GraficoDashboard::TotalAcoes, ctx());
        // Three bars, two titled "Beta"; chaves holds the area ids that tell them apart.
        QCOMPARE(totais.dados.categorias, (QStringList{"Alfa", "Beta", "Beta"}));
        QCOMPARE(totais.chaves, (QVariantList{m_alfa, m_beta1, m_beta2}));
        // Beta with no department has no actions yet keeps its bar at 0; the other controller's
        // action is not counted.
        QCOMPARE(valores(totais), (QList<double>{8, 3, 0}));

        const GraficoLido status = ler(GraficoDashboard::StatusAcoes, ctx());
        QCOMPARE(status.dados.tipo, GraficoDados::BarrasHorizontais100);
        QStringList nomes;
        for (const GraficoSerie &s : status.dados.series)
            nomes << s.nome + u' ' + s.cor;
        // The label reads "CONCLUÍDO" with an accent while the stored status is "CONCLUIDO".
        QCOMPARE(nomes, (QStringList{"A FAZER #00A4F2", "FAZENDO #FF8040", "CONCLUÍDO #00D76B",
                                     "ATRASADAS #FF8080"}));
        QCOMPARE(valores(status, 0), (QList<double>{12, 0, 0}));
        QCOMPARE(valores(status, 1), (QList<double>{38, 67, 0}));
        QCOMPARE(valores(status, 2), (QList<double>{50, 33, 0}));
        // Beta's late share, 1/3 rounded to 33, is counted on top of its FAZENDO 67 and CONCLUÍDO
        // 33, so the bar's shares add to 133.
        QCOMPARE(valores(status, 3), (QList<double>{0, 33, 0}));
    }

    // An action saved without a title is an action: it counts in the total as
    // under its status, and the statuses add up to 100%.
    void acaoSemTituloContaNoTotal()
    {
        // A separate controller so these two actions do not change the other charts.
        const int ctl = m_base.controlador(QStringLiteral("Ações sem título"));
        const int area = m_base.area(ctl, 0, QStringLiteral("Gama"));
        const int atv = m_base.atividade(area, QStringLiteral("Vendas"), {});
        acao(atv, QStringLiteral("A FAZER"), {});
        // Inserted with no title column at all.
        inserir("planoacaoinventario",
                {{"ID_PROCESSO", atv}, {"STATUS_PLANOINV", QStringLiteral("CONCLUIDO")}});
        const ContextoDashboard c{ctl, 0};
        QCOMPARE(valores(ler(GraficoDashboard::TotalAcoes, c)), QList<double>{2});
        const GraficoLido status = ler(GraficoDashboard::StatusAcoes, c);
        QCOMPARE(valores(status, 0), QList<double>{50});
        // Each of the two actions is half of the total: 1/2 is 50.
        QCOMPARE(valores(status, 2), QList<double>{50});
    }

    void riscos()
    {
        const GraficoLido medios = ler(GraficoDashboard::RiscosMedios, ctx());
        // Vazamento, with the higher mean, comes before Acesso.
        QCOMPARE(medios.dados.categorias, (QStringList{"Vazamento", "Acesso"}));
        // Vazamento: 25, 1, 2 -> mean 28/3; Acesso: 9, 12, 2, 4 -> 27/4
        QVERIFY(qAbs(valores(medios, 0).value(0) - 28.0 / 3) < 0.001);
        QCOMPARE(valores(medios, 0).value(1), 6.75);
        QCOMPARE(valores(medios, 1).value(1), 2.5);  // impact of Acesso: (3 + 4 + 2 + 1) / 4
        QCOMPARE(valores(medios, 2).value(1), 2.75); // probability: (3 + 3 + 1 + 4) / 4

        // The risk without an area is in no bar; two areas of one title stay apart.
        const GraficoLido porArea = ler(GraficoDashboard::RiscosMediosArea, ctx());
        // Acesso's risk with a null area is left out, and the other controller's "Alheia" area
        // does not appear.
        QCOMPARE(porArea.dados.categorias, (QStringList{"Alfa", "Beta", "Beta"}));

        const GraficoLido totais = ler(GraficoDashboard::RiscosTotais, ctx());
        QCOMPARE(totais.dados.categorias, (QStringList{"Acesso", "Vazamento"}));
        // Acesso 4 (a1, a2 and both b2 rows, the area-less one included), Vazamento 3 (two on b1,
        // one on b2).
        QCOMPARE(valores(totais), (QList<double>{4, 3}));
        QCOMPARE(totais.dados.series.value(0).cores.size(), 2);
        QVERIFY(totais.dados.series.value(0).cores.at(0) != totais.dados.series.value(0).cores.at(1));

        const GraficoLido bases = ler(GraficoDashboard::BasesLegais, ctx());
        QCOMPARE(bases.dados.categorias, (QStringList{"Consentimento", "Consentimento do titular"}));
        // Consentimento from b1 alone; Consentimento do titular from a1 and a2. The whole series
        // has one colour.
        QCOMPARE(valores(bases), (QList<double>{1, 2}));
        QCOMPARE(bases.dados.series.value(0).cor, QStringLiteral("#88D9FF"));
    }

    void cartaoAtividades()
    {
        const GraficoLido g = ler(GraficoDashboard::Atividades, ctx(m_dep));
        // Only Alfa and the Beta under m_dep are counted, so the title says 2.
        QCOMPARE(g.dados.titulo, QStringLiteral("ATIVIDADES DE TRATAMENTO TOTAIS EM 2 ÁREAS DE NEGÓCIOS"));
        QCOMPARE(g.dados.categorias, (QStringList{"Alfa", "Beta"}));
        QCOMPARE(valores(g, 0), (QList<double>{2, 1}));
        // Alfa's a1 was due yesterday; a2, due today, is not counted here, and Beta's b1 is due
        // tomorrow.
        QCOMPARE(valores(g, 1), (QList<double>{1, 0})); // reviews before today
        QCOMPARE(g.dados.series.value(1).nome, QStringLiteral("Revisões Atrasadas"));

        const GraficoLido semAreas = ler(GraficoDashboard::Atividades, ctx(m_depVazio));
        QCOMPARE(semAreas.dados.titulo,
                 QStringLiteral("ATIVIDADES DE TRATAMENTO TOTAIS EM 0 ÁREAS DE NEGÓCIOS"));
        QVERIFY(semAreas.dados.categorias.isEmpty());
    }

    // Every slice and bar that opens a list: the list holds as many rows as the
    // slice or bar counted, with the Part's fields in order.
    void listasContamOMesmo_data()
    {
        QTest::addColumn<GraficoDashboard>("grafico");
        QTest::addColumn<QStringList>("campos");
        const QStringList md = {"TITULO_LOTEMAP", "TITULO_PROCESSO", "DESC_SUBGRUPO5W2H", "DESC_ITEM5W2H",
                                "CHK_MD"};
        const QStringList rs = {"TITULO_LOTEMAP", "DESC_RP", "TITULO_PROCESSO", "RISCO_RPPROCESSO"};
        QTest::newRow("classificação") << GraficoDashboard::Classificacao << md;
        QTest::newRow("categoria") << GraficoDashboard::Categoria << md;
        QTest::newRow("dados mapeados") << GraficoDashboard::DadosMapeados << md;
        QTest::newRow("papéis") << GraficoDashboard::Papeis
                                << QStringList{"TITULO_PROCESSO", "TITULO_LOTEMAP", "RESP_PROCESSO",
                                               "DTACRI_PROCESSO"};
        QTest::newRow("terceiros") << GraficoDashboard::Terceiros
                                   << QStringList{"ORG_TERPROCESSO", "LGPD_TERPROCESSO", "TITULO_LOTEMAP",
                                                  "TITULO_PROCESSO", "RESP_PROCESSO",    "DTACRI_PROCESSO"};
        QTest::newRow("princípios") << GraficoDashboard::Principios
                                    << QStringList{"DESC_PT",       "TITULO_LOTEMAP",  "TITULO_PROCESSO",
                                                   "RESP_PROCESSO", "DTACRI_PROCESSO", "OK_PTPROCESSO",
                                                   "DET_PTPROCESSO"};
        QTest::newRow("direitos") << GraficoDashboard::Direitos
                                  << QStringList{"DESC_DT",       "TITULO_LOTEMAP",  "TITULO_PROCESSO",
                                                 "RESP_PROCESSO", "DTACRI_PROCESSO", "OK_DTPROCESSO",
                                                 "DET_DTPROCESSO"};
        QTest::newRow("exposição") << GraficoDashboard::Exposicao << rs;
        QTest::newRow("riscos totais") << GraficoDashboard::RiscosTotais << rs;
        QTest::newRow("bases legais") << GraficoDashboard::BasesLegais
                                      << QStringList{"DESC_BL", "TITULO_LOTEMAP", "TITULO_PROCESSO",
                                                     "RESP_PROCESSO", "DTACRI_PROCESSO"};
        QTest::newRow("atividades") << GraficoDashboard::Atividades
                                    << QStringList{"TITULO_LOTEMAP",  "TITULO_PROCESSO", "RESP_PROCESSO",
                                                   "DTACRI_PROCESSO", "ID_PROCESSO",     "DTAVAL_PROCESSO"};
    }

    void listasContamOMesmo()
    {
        QFETCH(GraficoDashboard, grafico);
        QFETCH(QStringList, campos);
        const GraficoLido g = ler(grafico, ctx(m_dep));
        QVERIFY(!g.dados.categorias.isEmpty());
        for (int c = 0; c < g.dados.categorias.size(); ++c) {
            // One request per category, each of which must open a list.
            const std::optional<PedidoLista> pedido = ListaDoGrafico(grafico, g, c, ctx(m_dep));
            QVERIFY(pedido);
            Dataset ds(m_base.org.get());
            QVERIFY2(AbrirListaDashboard(ds, *pedido), qPrintable(ds.lastError()));
            QCOMPARE(ds.fieldNames(), campos);
            // Every category's row count equals the first series' value for it.
            QCOMPARE(double(ds.recordCount()), g.dados.valor(0, c));
        }
    }

    void revisaoPintada_data()
    {
        QTest::addColumn<QVariant>("revisao");
        QTest::addColumn<bool>("pintada");
        const QDate hoje(2024, 5, 15);
        // Due today or earlier is painted, tomorrow is not.
        QTest::newRow("ontem") << QVariant(hoje.addDays(-1)) << true;
        QTest::newRow("hoje") << QVariant(hoje) << true;
        QTest::newRow("amanhã") << QVariant(hoje.addDays(1)) << false;
        // A typed but null date is never painted.
        QTest::newRow("sem data") << QVariant(QMetaType::fromType<QDate>()) << false;
    }

    void revisaoPintada()
    {
        QFETCH(QVariant, revisao);
        QFETCH(bool, pintada);
        QCOMPARE(RevisaoVencida(revisao, QDate(2024, 5, 15)), pintada);
    }

    void listas()
    {
        const ContextoDashboard c = ctx(m_dep);
        const auto abrir = [&](GraficoDashboard gd, int categoria, QString *titulo) {
            const GraficoLido g = ler(gd, c);
            const std::optional<PedidoLista> p = ListaDoGrafico(gd, g, categoria, c);
            QStringList linhas;
            // No request: an empty list, and titulo keeps its previous value.
            if (!p)
                return linhas;
            *titulo = p->titulo;
            Dataset ds(m_base.org.get());
            if (!AbrirListaDashboard(ds, *p))
                return QStringList{ds.lastError()};
            for (ds.first(); !ds.eof(); ds.next()) {
                QStringList l;
                for (int f = 0; f < ds.fieldCount(); ++f)
                    l << ds.value(f).toString();
                // Each row's fields joined by "|", null values as empty text.
                linhas << l.join(u'|');
            }
            return linhas;
        };
        QString titulo;
        // The shorter legal-basis name lists only its own rows.
        QCOMPARE(abrir(GraficoDashboard::BasesLegais, 0, &titulo),
                 (QStringList{"Consentimento|Beta|Compras||"}));
        QCOMPARE(titulo, QStringLiteral("Consentimento"));
        // The second "Beta" of the risks per area lists its own risks, not the first one's.
        QCOMPARE(abrir(GraficoDashboard::RiscosMediosArea, 2, &titulo),
                 (QStringList{"Beta|Acesso|Compras|", "Beta|Vazamento|Compras|ALTO "}));
        // The joint-control slice counted 0, so the list is empty while its title is still set.
        QCOMPARE(abrir(GraficoDashboard::Papeis, 3, &titulo), QStringList());
        QCOMPARE(titulo, QStringLiteral("PAPEL DO AGENTE: CONTROLADOR CONJUNTO"));
        abrir(GraficoDashboard::Direitos, 0, &titulo);
        QCOMPARE(titulo, QStringLiteral("AVALIAÇÃO DIREITOS DO TITULAR ATENDIDOSS"));
        abrir(GraficoDashboard::Terceiros, 1, &titulo);
        QCOMPARE(titulo, QStringLiteral("TERCEIRIZADOS / OPERADORES SEM CONTRATOS ADEQUADOS"));
        // The two rows with the excessive flag, from a2 and b1.
        QCOMPARE(abrir(GraficoDashboard::DadosMapeados, 1, &titulo).size(), 2);
        QCOMPARE(titulo, QStringLiteral("DADOS COLETADOS EM EXCESSO"));
        // The plan and the mean risks open nothing.
        for (GraficoDashboard g : {GraficoDashboard::PlanoAcao, GraficoDashboard::TotalAcoes,
                                   GraficoDashboard::StatusAcoes, GraficoDashboard::RiscosMedios})
            QVERIFY(!ListaDoGrafico(g, ler(g, c), 0, c));
    }
};

QTEST_GUILESS_MAIN(TestDashboardAreaNegocio)
#include "tst_dashboardareanegocio.moc"
