// The checklists of an activity, the steps of its process flow and the
// pickers' search, on the test server.

#include <QTest>

#include "ChecklistsAtividade.h"
#include "Dataset.h"
#include "FixturaGovernanca.h"
#include "PassosFluxo.h"
#include "PesquisaCatalogo.h"

// Lets QTest::addColumn<Checklist> and QFETCH carry the list kind.
Q_DECLARE_METATYPE(Checklist)

class TestDadosGovernanca : public QObject
{
    Q_OBJECT

    FixturaGovernanca m_f;

    // The steps of an activity as "ORDEM:title", in list order.
    QStringList passos(int processo = 21)
    {
        QStringList r;
        // Ties in ORDEM are broken by ID_FLUXOPROCESSO, so steps sharing a number list in
        // insertion order; a line "1|A" becomes "1:A".
        for (const QString &l :
             m_f.linhas(QStringLiteral("SELECT ORDEM, TIT_FLUXOPROCESSO FROM fluxoprocesso WHERE "
                                       "ID_PROCESSO = :P ORDER BY ORDEM, ID_FLUXOPROCESSO"),
                        {{QStringLiteral("P"), processo}}))
            r << QString(l).replace(u'|', u':');
        return r;
    }

    int idPasso(const QString &titulo)
    {
        // Titles are unique across the steps quatroPassos makes (A to D and X); a title with no
        // row reads as 0.
        return m_f.org
            ->scalar(
                QStringLiteral("SELECT ID_FLUXOPROCESSO FROM fluxoprocesso WHERE TIT_FLUXOPROCESSO = :T"),
                {{QStringLiteral("T"), titulo}})
            .toInt();
    }

    // Steps A, B, C, D of the activity with the given numbers, and one step of another activity.
    void quatroPassos(const QList<int> &ordens)
    {
        // All steps are deleted first; ordens gives one number per title in A, B, C, D order, so
        // it can hold at most four.
        QStringList sql{QStringLiteral("DELETE FROM fluxoprocesso")};
        const char *titulos[] = {"A", "B", "C", "D"};
        for (int i = 0; i < ordens.size(); ++i)
            sql << QStringLiteral(
                       "INSERT INTO fluxoprocesso (ID_LICENCIADO, ID_LOTEMAP, ID_CONTROLADOR, ID_PROCESSO, "
                       "TIT_FLUXOPROCESSO, ORDEM) VALUES (1, 11, 7, 21, '%1', %2)")
                       .arg(QString::fromLatin1(titulos[i]))
                       .arg(ordens.at(i));
        // Activity 22's step X at order 2 lets each test check that another activity's steps are
        // not touched.
        sql << QStringLiteral(
            "INSERT INTO fluxoprocesso (ID_PROCESSO, TIT_FLUXOPROCESSO, ORDEM) VALUES (22, 'X', 2)");
        QVERIFY(m_f.sql(sql));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_f.abre(QStringLiteral("govdados")));
        // Catalogue IDs are not in name order (e.g. FINALIDADE is 3 and ADEQUAÇÃO is 1), so the
        // checks show the rows follow the catalogue IDs.
        QVERIFY(m_f.sql(
            {QStringLiteral(
                 "INSERT INTO principiostratamento (ID_PT, ID_LICENCIADO, DESC_PT, DET_PT) VALUES "
                 "(3, 1, 'FINALIDADE', 'Propósitos legítimos'), (1, 1, 'ADEQUAÇÃO', 'Compatível'), "
                 "(2, 1, 'NECESSIDADE', 'Mínimo necessário')"),
             QStringLiteral(
                 "INSERT INTO direitostitular (ID_DT, ID_LICENCIADO, DESC_DT, DET_DT) VALUES "
                 "(1, 1, 'CONFIRMAÇÃO', 'Confirmar o tratamento'), (2, 1, 'ACESSO', 'Acesso aos dados'), "
                 "(3, 1, 'CORREÇÃO', 'Corrigir dados')")}));
    }
    void cleanupTestCase() { m_f.fecha(); }

    void checklistCompletesItselfOnce_data()
    {
        QTest::addColumn<Checklist>("lista");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("colunas");
        // catalogo is the INSERT of a fourth catalogue entry, added after the first completion.
        QTest::addColumn<QString>("catalogo");
        QTest::newRow("princípios") << Checklist::Principios << "ptprocesso"
                                    << "ID_LICENCIADO, ID_PROCESSO, ID_LOTEMAP, ID_CONTROLADOR, ID_PT, "
                                       "DET_PTPROCESSO, OK_PTPROCESSO"
                                    << "INSERT INTO principiostratamento (ID_PT, DESC_PT, DET_PT) VALUES "
                                       "(4, 'TRANSPARÊNCIA', 'Informação clara')";
        QTest::newRow("direitos do titular")
            << Checklist::DireitosTitular << "dtprocesso"
            << "ID_LICENCIADO, ID_PROCESSO, ID_LOTEMAP, ID_CONTROLADOR, ID_DT, "
               "DET_DTPROCESSO, OK_DTPROCESSO"
            << "INSERT INTO direitostitular (ID_DT, DESC_DT, DET_DT) VALUES "
               "(4, 'PORTABILIDADE', 'Levar os dados')";
    }

    // Showing a checklist for an activity without rows gives one clear row per
    // catalogue entry with the catalogue's text; showing it again adds none;
    // a row deleted comes back clear; a new catalogue entry joins.
    void checklistCompletesItselfOnce()
    {
        QFETCH(Checklist, lista);
        QFETCH(QString, tabela);
        QFETCH(QString, colunas);
        QFETCH(QString, catalogo);
        const QString chave =
            lista == Checklist::Principios ? QStringLiteral("ID_PT") : QStringLiteral("ID_DT");
        const QString ok = lista == Checklist::Principios ? QStringLiteral("OK_PTPROCESSO")
                                                          : QStringLiteral("OK_DTPROCESSO");
        // Ordered by the activity row's own ID, i.e. the order the rows were made; for principles
        // this is e.g. "... FROM ptprocesso WHERE ID_PROCESSO = 21 ORDER BY ID_PTPROCESSO".
        const QString consulta =
            QStringLiteral("SELECT %1 FROM %2 WHERE ID_PROCESSO = 21 ORDER BY ID_%3PROCESSO")
                .arg(colunas, tabela,
                     lista == Checklist::Principios ? QStringLiteral("PT") : QStringLiteral("DT"));
        QVERIFY(m_f.sql({QStringLiteral("DELETE FROM %1").arg(tabela)}));

        QString erro;
        // CompletarChecklist returns how many rows it added: 3 for an activity without rows and a
        // three-entry catalogue.
        QCOMPARE(CompletarChecklist(*m_f.org, lista, m_f.atividade, &erro), 3);
        const QStringList linhas = m_f.linhas(consulta);
        QCOMPARE(linhas.size(), 3);
        // Fields are licensee 1, activity 21, batch 11, controller 7 and the catalogue ID, so the
        // first row made is catalogue entry 1 and the third is entry 3.
        QVERIFY(linhas.at(0).startsWith(QStringLiteral("1|21|11|7|1|")));
        QVERIFY(linhas.at(2).startsWith(QStringLiteral("1|21|11|7|3|")));
        QVERIFY(linhas.at(0).endsWith(u"|0"));
        if (lista == Checklist::Principios)
            QCOMPARE(linhas.at(0), QStringLiteral("1|21|11|7|1|Compatível|0"));

        // ticked and commented rows stay as they are
        QVERIFY(m_f.sql({QStringLiteral("UPDATE %1 SET %2 = 1 WHERE %3 = 2").arg(tabela, ok, chave)}));
        // The UPDATE ticks entry 2; completing again must add nothing and leave that tick and the
        // other rows unchanged.
        const QStringList marcadas = m_f.linhas(consulta);
        QCOMPARE(CompletarChecklist(*m_f.org, lista, m_f.atividade, &erro), 0);
        QCOMPARE(m_f.linhas(consulta), marcadas);

        // another activity has its own rows
        ContextoAtividade outra = m_f.atividade;
        // Activity 22 gets its own three rows, and activity 21 still needs none, so rows are
        // counted per activity.
        outra.idProcesso = 22;
        QCOMPARE(CompletarChecklist(*m_f.org, lista, outra, &erro), 3);
        QCOMPARE(CompletarChecklist(*m_f.org, lista, m_f.atividade, &erro), 0);

        // Deleting activity 21's ticked entry 2 and adding catalogue entry 4 makes completion add
        // 2: entry 2 comes back unticked, and entry 4 joins. That gives 4 rows and none ticked.
        QVERIFY(
            m_f.sql({QStringLiteral("DELETE FROM %1 WHERE ID_PROCESSO = 21 AND %2 = 2").arg(tabela, chave),
                     catalogo}));
        QCOMPARE(CompletarChecklist(*m_f.org, lista, m_f.atividade, &erro), 2);
        QCOMPARE(
            m_f.conta(
                QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_PROCESSO = 21 AND %2 = 1").arg(tabela, ok)),
            0);
        QCOMPARE(m_f.conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_PROCESSO = 21").arg(tabela)), 4);

        // ExcluirChecklist returns the 4 rows removed for activity 21; activity 22's 3 remain, and
        // completing activity 21 again adds all 4.
        QCOMPARE(ExcluirChecklist(*m_f.org, lista, 21, &erro), 4);
        QCOMPARE(m_f.conta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabela)), 3);
        QCOMPARE(CompletarChecklist(*m_f.org, lista, m_f.atividade, &erro), 4);
        // The rows and catalogue entry 4 are removed, so the next data row starts from a
        // three-entry catalogue.
        QVERIFY(m_f.sql({QStringLiteral("DELETE FROM %1").arg(tabela),
                         QStringLiteral("DELETE FROM %1 WHERE %2 = 4")
                             .arg(lista == Checklist::Principios ? QStringLiteral("principiostratamento")
                                                                 : QStringLiteral("direitostitular"),
                                  chave)}));
    }

    void newStepIsNumberedAfterTheLast()
    {
        QVERIFY(m_f.sql({QStringLiteral("DELETE FROM fluxoprocesso")}));
        // With no steps the next number is 1; after 1, 2, 3, 7 it is the highest plus one, 8,
        // whatever gaps lie below; activity 22's single step at 2 gives 3.
        QCOMPARE(ProximaOrdemFluxo(*m_f.org, 21), 1);
        quatroPassos({1, 2, 3, 7});
        QCOMPARE(ProximaOrdemFluxo(*m_f.org, 21), 8);
        QCOMPARE(ProximaOrdemFluxo(*m_f.org, 22), 3);
    }

    void deletingRenumbers_data()
    {
        QTest::addColumn<QList<int>>("ordens");
        QTest::addColumn<QString>("excluido");
        QTest::addColumn<QStringList>("depois");
        const QList<int> seguidos{1, 2, 3, 4};
        QTest::newRow("second of four")
            << seguidos << "B"
            << QStringList{QStringLiteral("1:A"), QStringLiteral("2:C"), QStringLiteral("3:D")};
        QTest::newRow("first") << seguidos << "A"
                               << QStringList{QStringLiteral("1:B"), QStringLiteral("2:C"),
                                              QStringLiteral("3:D")};
        QTest::newRow("last") << seguidos << "D"
                              << QStringList{QStringLiteral("1:A"), QStringLiteral("2:B"),
                                             QStringLiteral("3:C")};
        // Numbers 2, 5, 5, 9 with A deleted still come out as 1, 2, 3 for B, C, D, so gaps and
        // repeats are renumbered too.
        QTest::newRow("gaps and repeats")
            << QList<int>{2, 5, 5, 9} << "A"
            << QStringList{QStringLiteral("1:B"), QStringLiteral("2:C"), QStringLiteral("3:D")};
    }

    // Deleting a step numbers the others 1..n in their order; other activities' steps stay.
    void deletingRenumbers()
    {
        QFETCH(QList<int>, ordens);
        QFETCH(QString, excluido);
        QFETCH(QStringList, depois);
        quatroPassos(ordens);
        QString erro;
        // The step is looked up by title because its ID comes from the server.
        QVERIFY2(ExcluirPassoFluxo(*m_f.org, idPasso(excluido), &erro), qPrintable(erro));
        QCOMPARE(passos(), depois);
        QCOMPARE(passos(22), QStringList{QStringLiteral("2:X")});
    }

    void deletingAStepAlreadyGoneChangesNothing()
    {
        // B's ID is read before B is deleted directly, so ExcluirPassoFluxo gets an ID that no
        // longer exists: it fails, fills erro and leaves A, C, D at 1, 4, 5 without renumbering.
        quatroPassos({1, 3, 4, 5});
        const int b = idPasso(QStringLiteral("B"));
        QVERIFY(m_f.sql({QStringLiteral("DELETE FROM fluxoprocesso WHERE TIT_FLUXOPROCESSO = 'B'")}));
        QString erro;
        QVERIFY(!ExcluirPassoFluxo(*m_f.org, b, &erro));
        QVERIFY(!erro.isEmpty());
        QCOMPARE(passos(),
                 (QStringList{QStringLiteral("1:A"), QStringLiteral("4:C"), QStringLiteral("5:D")}));
    }

    void moveSwapsWithTheNeighbour_data()
    {
        QTest::addColumn<QList<int>>("ordens");
        QTest::addColumn<QString>("passo");
        QTest::addColumn<bool>("acima");
        QTest::addColumn<QStringList>("depois");
        const QList<int> seguidos{1, 2, 3, 4};
        const QStringList igual{QStringLiteral("1:A"), QStringLiteral("2:B"), QStringLiteral("3:C"),
                                QStringLiteral("4:D")};
        QTest::newRow("second up") << seguidos << "B" << true
                                   << QStringList{QStringLiteral("1:B"), QStringLiteral("2:A"),
                                                  QStringLiteral("3:C"), QStringLiteral("4:D")};
        QTest::newRow("second down") << seguidos << "B" << false
                                     << QStringList{QStringLiteral("1:A"), QStringLiteral("2:C"),
                                                    QStringLiteral("3:B"), QStringLiteral("4:D")};
        // Moving the first step up or the last step down changes nothing.
        QTest::newRow("first up") << seguidos << "A" << true << igual;
        QTest::newRow("last down") << seguidos << "D" << false << igual;
        // With gaps, the two steps swap numbers and nothing else moves: C at 7 moved up takes B's
        // 3, and B takes 7.
        QTest::newRow("gaps keep their numbers") << QList<int>{1, 3, 7, 9} << "C" << true
                                                 << QStringList{QStringLiteral("1:A"), QStringLiteral("3:C"),
                                                                QStringLiteral("7:B"), QStringLiteral("9:D")};
        // With B and C both at 2, moving C up gives the list 1..4 with C before B.
        QTest::newRow("shared number") << QList<int>{1, 2, 2, 3} << "C" << true
                                       << QStringList{QStringLiteral("1:A"), QStringLiteral("2:C"),
                                                      QStringLiteral("3:B"), QStringLiteral("4:D")};
    }

    void moveSwapsWithTheNeighbour()
    {
        QFETCH(QList<int>, ordens);
        QFETCH(QString, passo);
        QFETCH(bool, acima);
        QFETCH(QStringList, depois);
        quatroPassos(ordens);
        QString erro;
        // The direction is the step's position in the list: up means towards the lower number.
        QVERIFY2(MoverPassoFluxo(*m_f.org, idPasso(passo), acima ? SentidoFluxo::Acima : SentidoFluxo::Abaixo,
                                 &erro),
                 qPrintable(erro));
        QCOMPARE(passos(), depois);
        QCOMPARE(passos(22), QStringList{QStringLiteral("2:X")});
    }

    // The typed text is data: a quote, "%" and "_" match only themselves, on the
    // client filter and on the server's LIKE alike.
    void searchMatchesTypedTextLiterally_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("achados");
        QTest::newRow("quote and percent") << "O'REILLY 50%" << QStringList{QStringLiteral("O'REILLY 50%")};
        QTest::newRow("percent alone") << "%" << QStringList{QStringLiteral("O'REILLY 50%")};
        QTest::newRow("underscore") << "_" << QStringList{QStringLiteral("A_B")};
        QTest::newRow("quote") << "'"
                               << QStringList{QStringLiteral("O'REILLY 50%"), QStringLiteral("O'REILLY 500")};
        // Matching ignores case: "reilly 5" finds all three REILLY entries, including OXREILLY
        // 50X.
        QTest::newRow("lower case") << "reilly 5"
                                    << QStringList{QStringLiteral("O'REILLY 50%"),
                                                   QStringLiteral("O'REILLY 500"),
                                                   QStringLiteral("OXREILLY 50X")};
        QTest::newRow("empty shows all")
            << ""
            << QStringList{QStringLiteral("A_B"), QStringLiteral("AXB"), QStringLiteral("O'REILLY 50%"),
                           QStringLiteral("O'REILLY 500"), QStringLiteral("OXREILLY 50X")};
        // Text shaped like a condition matches no description, on either path.
        QTest::newRow("statement text") << "' OR '1'='1" << QStringList();
    }

    void searchMatchesTypedTextLiterally()
    {
        QFETCH(QString, texto);
        QFETCH(QStringList, achados);
        // riscosmedidas is emptied before the measures above 100 are deleted, since its rows can
        // name measures; rows 101 to 105 are then added fresh for each data row.
        QVERIFY(m_f.sql(
            {QStringLiteral("DELETE FROM riscosmedidas"),
             QStringLiteral("DELETE FROM medidaseguranca WHERE ID_MS > 100"),
             QStringLiteral("INSERT INTO medidaseguranca (ID_MS, DESC_MS) VALUES (101, 'O''REILLY 50%'), "
                            "(102, 'O''REILLY 500'), (103, 'OXREILLY 50X'), (104, 'A_B'), (105, 'AXB')")}));
        // Only measures above 100 are collected, so the fixture's own measures do not affect the
        // result, and the list keeps the dataset's order.
        auto nomes = [](Dataset &ds) {
            QStringList r;
            for (ds.first(); !ds.eof(); ds.next())
                if (ds.value(QStringLiteral("ID_MS")).toInt() > 100)
                    r << ds.value(QStringLiteral("DESC_MS")).toString();
            return r;
        };
        Dataset cliente(m_f.org.get());
        QVERIFY(cliente.open(QStringLiteral("SELECT * FROM medidaseguranca ORDER BY DESC_MS")));
        // Filters the already open dataset on the client side.
        FiltrarContendo(cliente, QStringLiteral("DESC_MS"), texto);
        QCOMPARE(nomes(cliente), achados);

        Dataset servidor(m_f.org.get());
        // Opens the catalogue with the text applied as the server's LIKE; it must give the same
        // names in the same order as the client filter.
        QVERIFY2(AbrirCatalogoContendo(servidor, QStringLiteral("medidaseguranca"), QStringLiteral("DESC_MS"),
                                       texto),
                 qPrintable(servidor.lastError()));
        QCOMPARE(nomes(servidor), achados);
    }
};

QTEST_MAIN(TestDadosGovernanca)
#include "tst_dadosgovernanca.moc"
