// The rules of inventory actions without windows: the delay of an action as the
// reports and the monitor show it, and the monitor's statements against a real
// database (status filters, order, keyword, counters).

#include "FixturaPlanos.h"

#include "ConsultasPlano.h"
#include "Dataset.h"
#include "RegrasPlano.h"

using namespace PlanoAcao;

// Tests the plan rules that need no window: the delay texts, the reading of typed dates, and the
// statements built by ConsultaAcoes, ConsultaTotais and ConsultaPalavraChave. Each statement's SQL
// runs with its bound parameters on a database prepared once in initTestCase. AcoesArea creates
// the shared actions in area FOLHA of controller ALFA. filters, byPerson and counters depend on
// exactly those rows, with HOJE_PLANOS as today. keyword and removedPersonKeepsActions remove the
// rows they add, so the shared rows stay as initTestCase left them.
class TestRegrasPlano : public QObject
{
    Q_OBJECT

    BaseInventario m_b;
    // Holds the ids the fixture created: controller, area, the folha and admissao activities, and
    // the people ana and bia.
    AcoesArea m_a;

    // The titles a statement lists, in its order.
    QStringList titulos(const Consulta &c)
    {
        Dataset ds(m_b.org.get());
        ds.setSql(c.sql);
        // Each named parameter of the Consulta is bound before open. If open fails, a warning is
        // printed and the empty list makes the comparison fail.
        for (auto it = c.params.cbegin(); it != c.params.cend(); ++it)
            ds.setParam(it.key(), it.value());
        if (!ds.open())
            qWarning("%s", qPrintable(ds.lastError()));
        QStringList out;
        for (ds.first(); !ds.eof(); ds.next())
            out << textoValor(ds.value(QStringLiteral("TITULO_PLANOINV")));
        return out;
    }

    // Reads the single row of counters in a fixed order: total, A FAZER, FAZENDO, CONCLUIDO, late.
    // An empty pessoa counts the whole area.
    QList<int> totais(std::optional<int> pessoa)
    {
        const Consulta c = ConsultaTotais(m_a.ctl, m_a.area, pessoa, HOJE_PLANOS);
        Dataset ds(m_b.org.get());
        ds.setSql(c.sql);
        for (auto it = c.params.cbegin(); it != c.params.cend(); ++it)
            ds.setParam(it.key(), it.value());
        if (!ds.open())
            qWarning("%s", qPrintable(ds.lastError()));
        QList<int> out;
        for (const char *f : {"TOTPLAN", "TOTAFAZER", "TOTFAZENDO", "TOTCONCLUIDO", "TOTATRASADO"})
            out << ds.value(QString::fromLatin1(f)).toInt();
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_b.preparar(QStringLiteral("regrasplano")));
        // Existing inventory rows are cleared first, so the counts and lists see only this
        // fixture.
        m_b.limparInventario();
        const int ctl = m_b.controlador(QStringLiteral("ALFA"));
        const int dep = m_b.departamento(ctl, QStringLiteral("RH"));
        m_a.criar(m_b, ctl, dep, m_b.area(ctl, dep, QStringLiteral("FOLHA")));
    }
    void cleanupTestCase() { m_b.descartar(); }

    void delay_data()
    {
        QTest::addColumn<QVariant>("inicio");
        QTest::addColumn<QVariant>("limite");
        QTest::addColumn<QVariant>("conclusao");
        QTest::addColumn<QString>("relatorio");
        QTest::addColumn<QString>("monitor");
        // A null QVariant stands for a date that was never filled in.
        const QVariant nenhuma;
        // With today at 15/03/2025, a limit of 10/03 gives 5 and a limit of 14/03 gives 1. A limit
        // of today gives "-" on the report but "0" on the monitor, and so does having no limit. A
        // completed or unstarted action shows "-" on both.
        QTest::newRow("late") << QVariant(QDate(2025, 3, 1)) << QVariant(QDate(2025, 3, 10)) << nenhuma << "5"
                              << "5";
        QTest::newRow("completed") << QVariant(QDate(2025, 3, 1)) << QVariant(QDate(2025, 3, 10))
                                   << QVariant(QDate(2025, 3, 12)) << "-"
                                   << "-";
        QTest::newRow("not started") << nenhuma << QVariant(QDate(2025, 3, 10)) << nenhuma << "-"
                                     << "-";
        QTest::newRow("limit today") << QVariant(QDate(2025, 3, 1)) << QVariant(QDate(2025, 3, 15)) << nenhuma
                                     << "-"
                                     << "0";
        QTest::newRow("limit yesterday")
            << QVariant(QDate(2025, 3, 1)) << QVariant(QDate(2025, 3, 14)) << nenhuma << "1"
            << "1";
        QTest::newRow("no limit") << QVariant(QDate(2025, 3, 1)) << nenhuma << nenhuma << "-"
                                  << "0";
    }

    // The delay ignores the status: the rows carry none.
    void delay()
    {
        QFETCH(QVariant, inicio);
        QFETCH(QVariant, limite);
        QFETCH(QVariant, conclusao);
        QFETCH(QString, relatorio);
        QFETCH(QString, monitor);
        QCOMPARE(TextoAtrasoRelatorio(inicio, limite, conclusao, HOJE_PLANOS), relatorio);
        QCOMPARE(TextoAtrasoMonitor(inicio, limite, conclusao, HOJE_PLANOS), monitor);
    }

    void typedDates_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("vazia");
        QTest::addColumn<QDate>("data");
        // Only the blank mask counts as empty. A partial or impossible text is not empty and
        // yields an invalid date.
        QTest::newRow("blank mask") << "//" << true << QDate();
        QTest::newRow("whole") << "10/05/2025" << false << QDate(2025, 5, 10);
        QTest::newRow("impossible") << "31/02/2025" << false << QDate();
        QTest::newRow("partial") << "12/05/" << false << QDate();
    }

    void typedDates()
    {
        QFETCH(QString, texto);
        QFETCH(bool, vazia);
        QFETCH(QDate, data);
        const DataDigitada d = DataDigitada::ler(texto);
        QCOMPARE(d.vazia, vazia);
        QCOMPARE(d.data, data);
        // A typed date is valid when it is empty or when it parsed to a real day.
        QCOMPARE(d.valida(), vazia || data.isValid());
    }

    void filters_data()
    {
        QTest::addColumn<int>("filtro");
        QTest::addColumn<QStringList>("esperados");
        // by limit date, the actions without one first
        QTest::newRow("TODAS AS AÇÕES") << int(Filtro::Todas)
                                        << QStringList{"Arquivar fichas", "", "Avisar candidatos",
                                                       "Pagar horas extras", "Conferir descontos"};
        QTest::newRow("ABERTO") << int(Filtro::Aberto) << QStringList{"", "Avisar candidatos"};
        QTest::newRow("ANDAMENTO") << int(Filtro::Andamento)
                                   << QStringList{"Pagar horas extras", "Conferir descontos"};
        // only FAZENDO past its limit: "Avisar candidatos" is past but A FAZER
        QTest::newRow("ATRASADAS") << int(Filtro::Atrasadas) << QStringList{"Pagar horas extras"};
        QTest::newRow("CONCLUÍDAS") << int(Filtro::Concluidas) << QStringList{"Arquivar fichas"};
    }

    void filters()
    {
        QFETCH(int, filtro);
        QFETCH(QStringList, esperados);
        // The data column stores the filter as an int, so it is cast back to Filtro here. No
        // person is given, so every person's actions are listed.
        QCOMPARE(titulos(ConsultaAcoes(m_a.ctl, m_a.area, Filtro(filtro), std::nullopt, HOJE_PLANOS)),
                 esperados);
    }

    // A person's actions; a person without actions lists nothing.
    void byPerson()
    {
        QCOMPARE(titulos(ConsultaAcoes(m_a.ctl, m_a.area, Filtro::Todas, m_a.bia, HOJE_PLANOS)),
                 (QStringList{"Pagar horas extras", "Conferir descontos"}));
        // Ana exists but has no actions, so filtering by her gives an empty list rather than the
        // whole area.
        QVERIFY(titulos(ConsultaAcoes(m_a.ctl, m_a.area, Filtro::Todas, m_a.ana, HOJE_PLANOS)).isEmpty());
        // another controller's area lists nothing
        QVERIFY(titulos(ConsultaAcoes(m_a.ctl + 1, m_a.area, Filtro::Todas, std::nullopt, HOJE_PLANOS))
                    .isEmpty());
    }

    // Every action counts in the total, the untitled one included; late is
    // FAZENDO past its limit only.
    void counters()
    {
        // Of the area's five actions, 2 are A FAZER, 2 FAZENDO and 1 CONCLUIDO, and one FAZENDO
        // action is late. All of them belong to Bia.
        QCOMPARE(totais(std::nullopt), (QList<int>{5, 2, 2, 1, 1}));
        QCOMPARE(totais(m_a.bia), (QList<int>{2, 0, 2, 0, 1}));
        QCOMPARE(totais(m_a.ana), (QList<int>{0, 0, 0, 0, 0}));
    }

    void keyword_data()
    {
        QTest::addColumn<QString>("palavra");
        QTest::addColumn<QStringList>("esperados");
        // the activity's title is enough; the other area's actions never come
        QTest::newRow("activity title")
            << "pagamento" << QStringList{"Pagar horas extras", "Conferir descontos", ""};
        QTest::newRow("action title, any case") << "PAGAR" << QStringList{"Pagar horas extras"};
        QTest::newRow("percent is literal") << "50%" << QStringList{"Meta de 50% dos contratos"};
        QTest::newRow("underscore is literal") << "cod_a" << QStringList{"Revisar cod_a"};
        QTest::newRow("quote is data") << "d'agua" << QStringList{};
    }

    void keyword()
    {
        QFETCH(QString, palavra);
        QFETCH(QStringList, esperados);
        // Every action inserted after "Pagar fornecedores" is removed, including the four rows
        // added by the previous data row, so each row searches the same set.
        m_b.exec(QStringLiteral("DELETE FROM planoacaoinventario WHERE ID_PLANOINV > :U"),
                 {{QStringLiteral("U"), m_b.valor(QStringLiteral("SELECT MAX(ID_PLANOINV) FROM "
                                                                 "planoacaoinventario WHERE TITULO_PLANOINV "
                                                                 "= 'Pagar fornecedores'"))}});
        inserirAcao(m_b, m_a.admissao, QStringLiteral("Meta de 50% dos contratos"),
                    QStringLiteral("A FAZER"));
        // Near-miss titles: "500" and "codxa" would match "50%" and "cod_a" if % and _ acted as
        // wildcards. The expected lists leave them out.
        inserirAcao(m_b, m_a.admissao, QStringLiteral("Meta de 500 dos contratos"),
                    QStringLiteral("A FAZER"));
        inserirAcao(m_b, m_a.admissao, QStringLiteral("Revisar cod_a"), QStringLiteral("A FAZER"));
        inserirAcao(m_b, m_a.admissao, QStringLiteral("Revisar codxa"), QStringLiteral("A FAZER"));
        QStringList achados = titulos(ConsultaPalavraChave(m_a.area, palavra));
        // Both lists are sorted because this test does not check the order of the rows.
        achados.sort();
        esperados.sort();
        QCOMPARE(achados, esperados);
    }

    // Removing a support-group person keeps that person's actions, unassigned.
    void removedPersonKeepsActions()
    {
        const int pessoa = inserirPessoa(m_b, m_a.ctl, QStringLiteral("Caio"));
        const int acao = inserirAcao(m_b, m_a.folha, QStringLiteral("Treinar equipe"),
                                     QStringLiteral("FAZENDO"), {{QStringLiteral("ID_GRUPOAPOIO"), pessoa}});
        // Deleting the person must not delete the action. Its person column becomes NULL and the
        // row stays.
        m_b.exec(QStringLiteral("DELETE FROM grupoapoio WHERE ID_GRUPOAPOIO = :P"),
                 {{QStringLiteral("P"), pessoa}});
        QVERIFY(
            m_b.valor(QStringLiteral("SELECT ID_GRUPOAPOIO FROM planoacaoinventario WHERE ID_PLANOINV = :A"),
                      {{QStringLiteral("A"), acao}})
                .isNull());
        QCOMPARE(m_b.conta(QStringLiteral("SELECT COUNT(*) FROM planoacaoinventario WHERE ID_PLANOINV = :A"),
                           {{QStringLiteral("A"), acao}}),
                 1);
        // The action is removed again so the shared rows stay as the other tests expect.
        m_b.exec(QStringLiteral("DELETE FROM planoacaoinventario WHERE ID_PLANOINV = :A"),
                 {{QStringLiteral("A"), acao}});
    }
};

QTEST_MAIN(TestRegrasPlano)
#include "tst_regrasplano.moc"
