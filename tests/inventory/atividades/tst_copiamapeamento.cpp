// "Mapear": the business area's mapping and governance rows copied into an
// activity, all or nothing.

#include "../areas/InventarioTeste.h"

#include <QTest>

#include "CopiaMapeamento.h"
#include "ResumoInventario.h"
#include "TextosAtividades.h"

// Qt Test fixture for CopiarMapeamentoArea. Each slot builds source rows through m_base, copies
// them into a fresh activity and checks the result's counts, the stored rows and the progress
// values. init empties the inventory before every slot, so ids and counts start from a known
// state.
class TestCopiaMapeamento : public QObject
{
    Q_OBJECT

    BaseInventario m_base;
    // Id of controller "ALFA", recreated by init for every slot; governanceRows expects it as the
    // ID_CONTROLADOR of the copied legal basis.
    int m_ctl = 0;
    // Area "FOLHA" of department "RH" under m_ctl. The slots create their activities in it, and
    // governanca stamps it on every governance row as ID_LOTEMAP.
    int m_area = 0;

    // Counts the rows of one table that belong to one activity. The table name is spliced into the
    // SQL text, so it must be a plain table name; the activity is bound as :P.
    int conta(const QString &tabela, int atv)
    {
        return m_base.conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_PROCESSO = :P").arg(tabela),
                            {{QStringLiteral("P"), atv}});
    }

    // (pillar, item, detail, flag) of the activity's mapping rows, in key order.
    QStringList mapeamentos(int atv)
    {
        QStringList out;
        // Ordering by ID_MD lists the rows in insertion order. The detail is read as bytes and
        // decoded as UTF-8, so an accented detail such as "própria" compares as typed.
        const std::optional<SqlRows> lidas = m_base.org->rows(
            QStringLiteral("SELECT ID_GRUPO5W2H, ID_ITEM5W2H, DET_MD, CHK_MD FROM mapeamentodados "
                           "WHERE ID_PROCESSO = :P ORDER BY ID_MD"),
            {{QStringLiteral("P"), atv}});
        // When the query yields no result, the loop runs over an empty set and the list comes back
        // empty, which then fails the comparison in the caller.
        for (const SqlRow &q : lidas ? *lidas : SqlRows())
            out << QStringLiteral("%1/%2/%3/%4")
                       .arg(q.value(0).toInt())
                       .arg(q.value(1).toInt())
                       .arg(QString::fromUtf8(q.value(2).toByteArray()))
                       .arg(q.value(3).toInt());
        return out;
    }

    // Inserts one governance row for an activity and returns what m_base.inserir returns. The
    // activity, the fixture's area and licensee 1 are inserted after the extras, so they replace
    // any keys of the same name in extra.
    int governanca(const QString &tabela, int atv, const QVariantMap &extra)
    {
        QVariantMap v = extra;
        v.insert(QStringLiteral("ID_PROCESSO"), atv);
        v.insert(QStringLiteral("ID_LOTEMAP"), m_area);
        v.insert(QStringLiteral("ID_LICENCIADO"), 1);
        return m_base.inserir(tabela, v);
    }

private slots:
    // If initTestCase fails, Qt Test runs none of the test slots.
    void initTestCase() { QVERIFY(m_base.preparar(QStringLiteral("copiamap"))); }
    void cleanupTestCase() { m_base.descartar(); }

    void init()
    {
        // failureChangesNothing creates this trigger. Dropping it first keeps a slot that stopped
        // before its own DROP from making later inserts into gtprocesso fail.
        m_base.exec(QStringLiteral("DROP TRIGGER IF EXISTS recusa_teste"));
        m_base.limparInventario();
        m_ctl = m_base.controlador(QStringLiteral("ALFA"));
        m_area =
            m_base.area(m_ctl, m_base.departamento(m_ctl, QStringLiteral("RH")), QStringLiteral("FOLHA"));
        // Opens ALFA before each slot. failureChangesNothing later points nID_Controlador at
        // another controller to see the copy refuse the activity.
        m_base.abrirControlador(m_ctl, 1);
    }

    // An area with nothing mapped: nothing copied, the gauge runs to 100.
    void emptyArea()
    {
        // Two activities in the area, neither with mapping or governance rows, so the copy finds
        // no source rows at all.
        const int nova = m_base.atividade(m_area, QStringLiteral("Nova"), QVariant());
        m_base.atividade(m_area, QStringLiteral("Outra"), QVariant());
        QList<int> passos;
        // The callback records each progress value the copy reports, in order.
        const ResultadoCopiaMapeamento r =
            CopiarMapeamentoArea(*m_base.org, nova, [&passos](int p) { passos << p; });
        QVERIFY2(r.ok, qPrintable(r.erro));
        QCOMPARE(r.mapeamentos + r.governanca, 0);
        // Even with nothing to copy, the gauge is driven through eight steps, from 30 to 100 by
        // tens.
        QCOMPARE(passos, (QList<int>{30, 40, 50, 60, 70, 80, 90, 100}));
        QCOMPARE(conta(QStringLiteral("mapeamentodados"), nova), 0);
    }

    // Each pillar and item once (an item in two pillars to both) with the first
    // row's values; the activity's own rows count as sources; other areas do not.
    void mappingRows()
    {
        // The sources here are A and B in the area, Nova's own pillar-6 row, and Alheia in the
        // "TI" area.
        const int a = m_base.atividade(m_area, QStringLiteral("A"), QVariant());
        const int b = m_base.atividade(m_area, QStringLiteral("B"), QVariant());
        const int nova = m_base.atividade(m_area, QStringLiteral("Nova"), QVariant());
        const int nome = m_base.item(1, QStringLiteral("NOME"));
        const int cpf = m_base.item(1, QStringLiteral("CPF"));
        const int dup = m_base.item(2, QStringLiteral("CLIENTE"));
        // NOME is mapped by A, then by B. A's row is inserted first, so its detail "nome de a" and
        // flag 0 are the values copied, not B's flag 1.
        m_base.mapeamento(a, 1, QStringLiteral("nome de a"), 0, nome);
        m_base.mapeamento(b, 1, QStringLiteral("nome de b"), 1, nome);
        m_base.mapeamento(b, 1, QStringLiteral("cpf"), 1, cpf);
        // CLIENTE appears under pillars 2 and 5, so it is copied once for each pillar.
        m_base.mapeamento(a, 2, QStringLiteral("no pilar 2"), 0, dup);
        m_base.mapeamento(b, 5, QStringLiteral("no pilar 5"), 0, dup); // the same item under another pillar
        // Nova's own row is a source as well, so after the copy the activity holds it twice.
        m_base.mapeamento(nova, 6, QStringLiteral("própria"), 0, m_base.item(6, QStringLiteral("SISTEMA")));
        // An activity of another area; its pillar-7 row must not be copied.
        const int alheia = m_base.atividade(
            m_base.area(m_ctl, m_base.departamento(m_ctl, QStringLiteral("TI")), QStringLiteral("TI")),
            QStringLiteral("Alheia"), QVariant());
        m_base.mapeamento(alheia, 7, QStringLiteral("de outra área"), 0,
                          m_base.item(7, QStringLiteral("5 ANOS")));
        // Gives every item an ORDEM equal to its id, so the expected list below follows pillar,
        // then item creation order.
        m_base.exec(QStringLiteral("UPDATE item5w2h SET ORDEM = ID_ITEM5W2H"));

        const ResultadoCopiaMapeamento r = CopiarMapeamentoArea(*m_base.org, nova);
        QVERIFY2(r.ok, qPrintable(r.erro));
        // Five copies: NOME and CPF under pillar 1, CLIENTE under pillars 2 and 5, and SISTEMA
        // under pillar 6.
        QCOMPARE(r.mapeamentos, 5);
        // SISTEMA was created inline without keeping its id, so the id is looked up by
        // description. conta returns the single value the query selects.
        const int sistema =
            m_base.conta(QStringLiteral("SELECT ID_ITEM5W2H FROM item5w2h WHERE DESC_ITEM5W2H = 'SISTEMA'"));
        // Nova's original row comes first because it has the lowest ID_MD among Nova's rows; the
        // five copies follow it.
        QCOMPARE(mapeamentos(nova), (QStringList{QStringLiteral("6/%1/própria/0").arg(sistema),
                                                 QStringLiteral("1/%1/nome de a/0").arg(nome),
                                                 QStringLiteral("1/%1/cpf/1").arg(cpf),
                                                 QStringLiteral("2/%1/no pilar 2/0").arg(dup),
                                                 QStringLiteral("5/%1/no pilar 5/0").arg(dup),
                                                 QStringLiteral("6/%1/própria/0").arg(sistema)}));
        // All six of Nova's rows, the original and the five copies, carry licensee 1.
        QCOMPARE(m_base.conta(QStringLiteral("SELECT COUNT(*) FROM mapeamentodados WHERE ID_PROCESSO = :P "
                                             "AND ID_LICENCIADO = 1"),
                              {{QStringLiteral("P"), nova}}),
                 6);
    }

    // Governance: one row per distinct party; legal bases never confirmed, so
    // they are attention points; measures by measure and detail.
    void governanceRows()
    {
        const int a = m_base.atividade(m_area, QStringLiteral("A"), QVariant());
        const int b = m_base.atividade(m_area, QStringLiteral("B"), QVariant());
        // Unlike A and B, Nova gets a purpose; the summary is later read for this activity.
        const int nova = m_base.atividade(m_area, QStringLiteral("Nova atividade da área"),
                                          QStringLiteral("Uma finalidade longa o bastante para contar"));
        const int bl = m_base.inserir(QStringLiteral("baseslegais"),
                                      {{QStringLiteral("DESC_BL"), QStringLiteral("CONSENTIMENTO")}});
        const int ms = m_base.inserir(QStringLiteral("medidaseguranca"),
                                      {{QStringLiteral("DESC_MS"), QStringLiteral("BACKUP")}});
        const int ac =
            m_base.inserir(QStringLiteral("acesso"), {{QStringLiteral("DESC_ACESSO"), QStringLiteral("RH")}});
        // Legal basis: both A and B hold it confirmed, and only A gives a law text.
        governanca(QStringLiteral("blprocesso"), a,
                   {{QStringLiteral("ID_BL"), bl},
                    {QStringLiteral("OK_BLPROCESSO"), 1},
                    {QStringLiteral("LEICOMP_BLPROCESSO"), QStringLiteral("Lei 1")}});
        governanca(QStringLiteral("blprocesso"), b,
                   {{QStringLiteral("ID_BL"), bl}, {QStringLiteral("OK_BLPROCESSO"), 1}});
        // Measures: BACKUP with "diário" from A and from B, and "semanal" from B. The pair of
        // measure and detail makes a row distinct, so two rows are expected.
        governanca(
            QStringLiteral("msprocesso"), a,
            {{QStringLiteral("ID_MS"), ms}, {QStringLiteral("DET_MSPROCESSO"), QStringLiteral("diário")}});
        governanca(
            QStringLiteral("msprocesso"), b,
            {{QStringLiteral("ID_MS"), ms}, {QStringLiteral("DET_MSPROCESSO"), QStringLiteral("semanal")}});
        governanca(
            QStringLiteral("msprocesso"), b,
            {{QStringLiteral("ID_MS"), ms}, {QStringLiteral("DET_MSPROCESSO"), QStringLiteral("diário")}});
        // Third party CONTABIL comes from A with flag 1 and from B with flag 0: one copy is made,
        // carrying A's flag.
        governanca(QStringLiteral("terprocesso"), a,
                   {{QStringLiteral("ORG_TERPROCESSO"), QStringLiteral("CONTABIL")},
                    {QStringLiteral("LGPD_TERPROCESSO"), 1}});
        governanca(QStringLiteral("terprocesso"), b,
                   {{QStringLiteral("ORG_TERPROCESSO"), QStringLiteral("CONTABIL")},
                    {QStringLiteral("LGPD_TERPROCESSO"), 0}});
        governanca(QStringLiteral("gtprocesso"), a,
                   {{QStringLiteral("ORGANIZACAO_GT"), QStringLiteral("NUVEM")},
                    {QStringLiteral("OK_GTPROCESSO"), 1}});
        governanca(QStringLiteral("comprocesso"), b,
                   {{QStringLiteral("ORG_COMPROCESSO"), QStringLiteral("BANCO")}});
        // The same access from both activities gives one copy.
        governanca(QStringLiteral("acprocesso"), a, {{QStringLiteral("ID_ACESSO"), ac}});
        governanca(QStringLiteral("acprocesso"), b, {{QStringLiteral("ID_ACESSO"), ac}});

        const ResultadoCopiaMapeamento r = CopiarMapeamentoArea(*m_base.org, nova);
        QVERIFY2(r.ok, qPrintable(r.erro));
        // One legal-basis row. Its OK flag is set to 0 although both sources had 1, while the law
        // text "Lei 1" comes from A; the area and controller are those of the target.
        QCOMPARE(conta(QStringLiteral("blprocesso"), nova), 1);
        QCOMPARE(m_base
                     .valor(QStringLiteral(
                                "SELECT CONCAT(OK_BLPROCESSO, '|', LEICOMP_BLPROCESSO, '|', ID_LOTEMAP, "
                                "'|', ID_CONTROLADOR) FROM blprocesso WHERE ID_PROCESSO = :P"),
                            {{QStringLiteral("P"), nova}})
                     .toString(),
                 QStringLiteral("0|Lei 1|%1|%2").arg(m_area).arg(m_ctl));
        QCOMPARE(conta(QStringLiteral("msprocesso"), nova), 2);
        QCOMPARE(conta(QStringLiteral("terprocesso"), nova), 1);
        QCOMPARE(
            m_base.conta(QStringLiteral("SELECT LGPD_TERPROCESSO FROM terprocesso WHERE ID_PROCESSO = :P"),
                         {{QStringLiteral("P"), nova}}),
            1); // the first row's values
        QCOMPARE(conta(QStringLiteral("gtprocesso"), nova), 1);
        QCOMPARE(conta(QStringLiteral("comprocesso"), nova), 1);
        QCOMPARE(conta(QStringLiteral("acprocesso"), nova), 1);
        // 1 legal basis + 2 measures + 1 third party + 1 row each for gtprocesso, comprocesso and
        // acprocesso = 7.
        QCOMPARE(r.governanca, 7);

        // the activity list sees the copied legal basis as an attention point
        const QVector<LinhaResumo> lista = LerResumo(*m_base.org, NivelResumo::Atividade, m_area);
        bool achou = false;
        for (const LinhaResumo &l : lista)
            if (l.id == nova) {
                achou = true;
                // The unconfirmed legal basis is the single attention point.
                QCOMPARE(l.contadores.atencaoGovernanca, qint64(1));
                // Six: one for each of the six governance tables that now hold rows, while
                // r.governanca counted seven rows because the measures gave two.
                QCOMPARE(l.contadores.governancaMapeada, qint64(6));
            }
        // The comparisons above run only when Nova's row is found, so this guards against it being
        // absent from the summary.
        QVERIFY(achou);

        // a second run adds the rows again (the activity's own now among them)
        QVERIFY(CopiarMapeamentoArea(*m_base.org, nova).ok);
        // The second run adds a legal-basis row next to the first. Rows already in the target are
        // not matched against the sources, even though A, B and Nova's own row still make one
        // distinct party.
        QCOMPARE(conta(QStringLiteral("blprocesso"), nova), 2);
    }

    // A failure part-way leaves the activity as it was.
    void failureChangesNothing()
    {
        // A has a mapping row and two governance rows, so the copy has written rows before it
        // reaches gtprocesso.
        const int a = m_base.atividade(m_area, QStringLiteral("A"), QVariant());
        const int nova = m_base.atividade(m_area, QStringLiteral("Nova"), QVariant());
        m_base.mapeamento(a, 1, QStringLiteral("nome"), 0, m_base.item(1, QStringLiteral("NOME")));
        governanca(QStringLiteral("terprocesso"), a,
                   {{QStringLiteral("ORG_TERPROCESSO"), QStringLiteral("CONTABIL")}});
        governanca(QStringLiteral("gtprocesso"), a,
                   {{QStringLiteral("ORGANIZACAO_GT"), QStringLiteral("NUVEM")}});
        // Every insert into gtprocesso now raises SQLSTATE 45000 with this message. The copy
        // therefore fails after the mapping and third-party rows have been written.
        m_base.exec(QStringLiteral("CREATE TRIGGER recusa_teste BEFORE INSERT ON gtprocesso FOR EACH ROW "
                                   "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'transferencia recusada'"));
        QList<int> passos;
        const ResultadoCopiaMapeamento r =
            CopiarMapeamentoArea(*m_base.org, nova, [&passos](int p) { passos << p; });
        QVERIFY(!r.ok);
        QVERIFY2(r.erro.contains(QStringLiteral("transferencia recusada")), qPrintable(r.erro));
        // The last progress value reported before the failure is 70.
        QCOMPARE(passos.last(), 70);
        // The rows already written in the same run are gone and no transaction is left open, so
        // the copy was rolled back as a whole.
        QCOMPARE(conta(QStringLiteral("mapeamentodados"), nova), 0);
        QCOMPARE(conta(QStringLiteral("terprocesso"), nova), 0);
        QVERIFY(!m_base.org->inTransaction());

        // another controller's activity is not touched
        m_base.exec(QStringLiteral("DROP TRIGGER recusa_teste"));
        // With the trigger dropped, the only reason left to fail is the controller. The global
        // current controller becomes a new "BETA"; Nova belongs to ALFA, so the copy answers
        // ATIVIDADE_NAO_ENCONTRADA and writes nothing.
        nID_Controlador = m_base.controlador(QStringLiteral("BETA"));
        const ResultadoCopiaMapeamento alheia = CopiarMapeamentoArea(*m_base.org, nova);
        QVERIFY(!alheia.ok);
        QCOMPARE(alheia.erro, TextosAtividades::ATIVIDADE_NAO_ENCONTRADA);
        QCOMPARE(conta(QStringLiteral("mapeamentodados"), nova), 0);
    }
};

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(TestCopiaMapeamento)
#include "tst_copiamapeamento.moc"
