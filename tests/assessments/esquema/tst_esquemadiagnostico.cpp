// The diagnostic tables on the test server: what deleting a model, an area, a
// run, a respondent, a run item or a controller takes with it, and the upgrade
// of a database made before their keys.

#include <QMap>
#include <QTest>

#include <iterator>

#include "Connection.h"
#include "ProvisaoTeste.h"
#include "TestDb.h"
#include "uRepositorio.h"

namespace {

// Table and key column of every diagnostic table, parents before children.
const struct
{
    const char *tabela, *chave;
} kTabelas[] = {
    {"modelomaturidade", "ID_MODMATURIDADE"},    {"grupomaturidade", "ID_GRUMATURIDADE"},
    {"itemmaturidade", "ID_ITEMMATURIDADE"},     {"lotediagnostico", "ID_LOTEDIAGNOSTICO"},
    {"grupodiagnostico", "ID_GRUPODIAGNOSTICO"}, {"subgrupodiagnostico", "ID_SUBDIAGNOSTICO"},
    {"itemdiagnostico", "ID_CHAVEDIAGNOSTICO"},  {"tabdiagnostico", "ID_TABDIAGNOSTICO"},
    {"respdiagnostico", "ID_RESPDIAGNOSTICO"},   {"evdiagnostico", "ID_EVDIAGNOSTICO"},
};

// The keys of the template on these tables; the two area indexes carry the
// keys of the run areas and run items.
const struct
{
    const char *tabela, *nome;
} kChaves[] = {
    {"itemescopolgpd", "FK_ITEMESCOPO_ESCOPO"},       {"grupomaturidade", "FK_GRUMATURIDADE_MODELO"},
    {"itemmaturidade", "FK_ITEMMATURIDADE_GRUPO"},    {"lotediagnostico", "FK_LOTEDIAGNOSTICO_CONTROLADOR"},
    {"grupodiagnostico", "FK_GRUPODIAGNOSTICO_LOTE"}, {"subgrupodiagnostico", "FK_SUBDIAGNOSTICO_LOTE"},
    {"itemdiagnostico", "FK_ITEMDIAGNOSTICO_LOTE"},   {"tabdiagnostico", "FK_TABDIAGNOSTICO_LOTE"},
    {"respdiagnostico", "FK_RESPDIAGNOSTICO_TAB"},    {"respdiagnostico", "FK_RESPDIAGNOSTICO_ITEM"},
    {"evdiagnostico", "FK_EVDIAGNOSTICO_ITEM"},
};

// Two controllers; model 11 (areas 21, 22; controls 31, 32 in 21 and 33 in 22)
// and model 12 (area 23, control 34); run 41 of controller 501 made from model
// 11 (run areas 46, 47, 48, items 51 and 52, respondent 61 with answers 71 and
// 72, evidence 81 of item 51), run 42 of controller 501 (run area 49, item 53,
// respondent 62 with answer 76, evidence 84) and run 43 of controller 502 (item 54).
const char *const kFixture[] = {
    "INSERT INTO controlador (ID_CONTROLADOR, NME_CONTROLADOR) VALUES (501, 'C1'), (502, 'C2')",
    "INSERT INTO modelomaturidade (ID_MODMATURIDADE, DESC_MODMATURIDADE, ORDEM) VALUES (11, 'M1', 1), "
    "(12, 'M2', 2)",
    "INSERT INTO grupomaturidade (ID_GRUMATURIDADE, ID_MODMATURIDADE, DESC_GRUMATURIDADE) VALUES "
    "(21, 11, 'A1'), (22, 11, 'A2'), (23, 12, 'A3')",
    "INSERT INTO itemmaturidade (ID_ITEMMATURIDADE, ID_MODMATURIDADE, ID_GRUMATURIDADE, "
    "DESC_ITEMMATURIDADE) VALUES (31, 11, 21, 'Q1'), (32, 11, 21, 'Q2'), (33, 11, 22, 'Q3'), "
    "(34, 12, 23, 'Q4')",
    "INSERT INTO lotediagnostico (ID_LOTEDIAGNOSTICO, ID_CONTROLADOR, ID_MODMATURIDADE, "
    "TITULO_LOTEDIAGNOSTICO) VALUES (41, 501, 11, 'D1'), (42, 501, 12, 'D2'), (43, 502, 11, 'D3')",
    "INSERT INTO grupodiagnostico (ID_GRUPODIAGNOSTICO, ID_LOTEDIAGNOSTICO) VALUES (46, 41)",
    "INSERT INTO subgrupodiagnostico (ID_SUBDIAGNOSTICO, ID_LOTEDIAGNOSTICO, ID_GRUDIAGNOSTICO, "
    "ID_SUBGRUDIAGNOSTICO) VALUES (47, 41, 11, 21), (48, 41, 11, 22), (49, 42, 12, 23)",
    "INSERT INTO itemdiagnostico (ID_CHAVEDIAGNOSTICO, ID_LOTEDIAGNOSTICO, ID_SUBGRUDIAGNOSTICO, "
    "ITEM_DIAGNOSTICO) VALUES (51, 41, 21, 'Q1'), (52, 41, 22, 'Q3'), (53, 42, 23, 'Q4'), "
    "(54, 43, 21, 'Q1')",
    "INSERT INTO tabdiagnostico (ID_TABDIAGNOSTICO, ID_LOTEDIAGNOSTICO) VALUES (61, 41), (62, 42)",
    "INSERT INTO respdiagnostico (ID_RESPDIAGNOSTICO, ID_TABDIAGNOSTICO, ID_CHAVEDIAGNOSTICO, "
    "ID_MATURIDADE) VALUES (71, 61, 51, 9), (72, 61, 52, 9), (76, 62, 53, 3)",
    "INSERT INTO evdiagnostico (ID_EVDIAGNOSTICO, ID_CHAVEDIAGNOSTICO, TIT_EVDIAGNOSTICO) VALUES "
    "(81, 51, 'E1'), (84, 53, 'E2')",
};

// The fixture's ids per table.
QMap<QString, QString> fixtura()
{
    return {{"modelomaturidade", "11,12"},      {"grupomaturidade", "21,22,23"},
            {"itemmaturidade", "31,32,33,34"},  {"lotediagnostico", "41,42,43"},
            {"grupodiagnostico", "46"},         {"subgrupodiagnostico", "47,48,49"},
            {"itemdiagnostico", "51,52,53,54"}, {"tabdiagnostico", "61,62"},
            {"respdiagnostico", "71,72,76"},    {"evdiagnostico", "81,84"}};
}

} // namespace

class TestEsquemaDiagnostico : public QObject
{
    Q_OBJECT

    std::unique_ptr<Connection> m_server;
    std::unique_ptr<Connection> m_org;
    PedidoProvisao m_pedido;

    void exec(const QString &sql)
    {
        QVERIFY2(m_org->execRaw(sql), qPrintable(m_org->lastError() + QStringLiteral(" :: ") + sql));
    }

    bool existe(const QString &sql, const QString &tabela, const QString &nome)
    {
        return m_org->scalar(sql, {{QStringLiteral("T"), tabela}, {QStringLiteral("N"), nome}}).toInt() > 0;
    }

    // The ids left in every diagnostic table, "" for an empty one.
    QMap<QString, QString> ids()
    {
        QMap<QString, QString> out;
        for (const auto &t : kTabelas)
            out.insert(QString::fromLatin1(t.tabela),
                       m_org
                           ->scalar(QStringLiteral("SELECT GROUP_CONCAT(%1 ORDER BY %1) FROM %2")
                                        .arg(QLatin1String(t.chave), QLatin1String(t.tabela)))
                           .toString());
        return out;
    }

    // "tabela=ids tabela=ids" over the fixture.
    static QMap<QString, QString> alterada(const QString &mudancas)
    {
        QMap<QString, QString> out = fixtura();
        for (const QString &m : mudancas.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const qsizetype igual = m.indexOf(QLatin1Char('='));
            out[m.left(igual)] = m.mid(igual + 1);
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<Connection>(QStringLiteral("esquemadiag-server"));
        QVERIFY(m_server->open(TestDb::serverParams()));
        const ResultadoProvisao r = ProvisionaTeste(*m_server, m_pedido, QStringLiteral("esqdiag"));
        QVERIFY2(r.ok, qPrintable(r.erro));
        m_org = std::make_unique<Connection>(QStringLiteral("esquemadiag-org"));
        QVERIFY(m_org->open(TestDb::serverParams(m_pedido.bancoOrganizacao)));
    }

    void cleanupTestCase()
    {
        m_org.reset();
        TestDb::dropDatabase(m_pedido.bancoCentral);
        TestDb::dropDatabase(m_pedido.bancoOrganizacao);
    }

    void init()
    {
        for (auto t = std::rbegin(kTabelas); t != std::rend(kTabelas); ++t)
            exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t->tabela)));
        exec(QStringLiteral("DELETE FROM controlador WHERE ID_CONTROLADOR IN (501, 502)"));
        for (const char *sql : kFixture)
            exec(QString::fromLatin1(sql));
        QCOMPARE(ids(), fixtura());
    }

    void deletingAParentTakesWhatHangsOffIt_data()
    {
        QTest::addColumn<QString>("apagar");
        QTest::addColumn<QString>("restam");
        // A run holds copies: its areas and items stay when the model goes.
        QTest::newRow("model") << "DELETE FROM modelomaturidade WHERE ID_MODMATURIDADE = 11"
                               << "modelomaturidade=12 grupomaturidade=23 itemmaturidade=34";
        QTest::newRow("area") << "DELETE FROM grupomaturidade WHERE ID_GRUMATURIDADE = 21"
                              << "grupomaturidade=22,23 itemmaturidade=33,34";
        QTest::newRow("run") << "DELETE FROM lotediagnostico WHERE ID_LOTEDIAGNOSTICO = 41"
                             << "lotediagnostico=42,43 grupodiagnostico= subgrupodiagnostico=49 "
                                "itemdiagnostico=53,54 tabdiagnostico=62 respdiagnostico=76 evdiagnostico=84";
        QTest::newRow("respondent") << "DELETE FROM tabdiagnostico WHERE ID_TABDIAGNOSTICO = 61"
                                    << "tabdiagnostico=62 respdiagnostico=76";
        QTest::newRow("run item") << "DELETE FROM itemdiagnostico WHERE ID_CHAVEDIAGNOSTICO = 51"
                                  << "itemdiagnostico=52,53,54 respdiagnostico=72,76 evdiagnostico=84";
        QTest::newRow("controller") << "DELETE FROM controlador WHERE ID_CONTROLADOR = 501"
                                    << "lotediagnostico=43 grupodiagnostico= subgrupodiagnostico= "
                                       "itemdiagnostico=54 tabdiagnostico= respdiagnostico= evdiagnostico=";
    }

    void deletingAParentTakesWhatHangsOffIt()
    {
        QFETCH(QString, apagar);
        QFETCH(QString, restam);
        exec(apagar);
        QCOMPARE(ids(), alterada(restam));
    }

    // A database from before the keys, holding rows whose parent is gone at
    // every level: the upgrade deletes them, adds the keys and ends with the
    // template's schema; a second upgrade sends nothing and changes nothing.
    void upgradeAddsTheKeysOverOrphans()
    {
        const QString modelo = TestDb::retratoEsquema(*m_server, m_pedido.bancoOrganizacao);
        const QString fk = QStringLiteral(
            "SELECT COUNT(*) FROM information_schema.REFERENTIAL_CONSTRAINTS WHERE CONSTRAINT_SCHEMA = "
            "DATABASE() AND TABLE_NAME = :T AND CONSTRAINT_NAME = :N");
        const QString indice =
            QStringLiteral("SELECT COUNT(*) FROM information_schema.STATISTICS WHERE "
                           "TABLE_SCHEMA = DATABASE() AND TABLE_NAME = :T AND INDEX_NAME = :N");
        for (const auto &k : kChaves) {
            const QString t = QString::fromLatin1(k.tabela), n = QString::fromLatin1(k.nome);
            QVERIFY(existe(fk, t, n));
            exec(QStringLiteral("ALTER TABLE %1 DROP FOREIGN KEY %2").arg(t, n));
            if (existe(indice, t, n))
                exec(QStringLiteral("ALTER TABLE %1 DROP INDEX %2").arg(t, n));
        }
        exec(QStringLiteral("ALTER TABLE subgrupodiagnostico DROP INDEX IX_SUBDIAGNOSTICO_LOTE"));
        exec(QStringLiteral("ALTER TABLE itemdiagnostico DROP INDEX IX_ITEMDIAGNOSTICO_AREA"));
        QVERIFY(TestDb::retratoEsquema(*m_server, m_pedido.bancoOrganizacao) != modelo);

        // Orphans at every level: area 24 of a gone model with its control 35,
        // control 36 of a gone area, run 44 of a gone controller with all its
        // rows, rows of the gone run 97, answers of a gone respondent and of a
        // gone item, evidence of a gone item; control 37 names no area at all
        // and stays; article 990 names a gone chapter.
        for (const char *sql : {
                 "INSERT INTO grupomaturidade (ID_GRUMATURIDADE, ID_MODMATURIDADE) VALUES (24, 99)",
                 "INSERT INTO itemmaturidade (ID_ITEMMATURIDADE, ID_MODMATURIDADE, ID_GRUMATURIDADE) VALUES "
                 "(35, 99, 24), (36, 11, 98), (37, 11, NULL)",
                 "INSERT INTO lotediagnostico (ID_LOTEDIAGNOSTICO, ID_CONTROLADOR) VALUES (44, 999)",
                 "INSERT INTO grupodiagnostico (ID_GRUPODIAGNOSTICO, ID_LOTEDIAGNOSTICO) VALUES (140, 44), "
                 "(141, 97)",
                 "INSERT INTO subgrupodiagnostico (ID_SUBDIAGNOSTICO, ID_LOTEDIAGNOSTICO) VALUES (142, 44), "
                 "(143, 97)",
                 "INSERT INTO itemdiagnostico (ID_CHAVEDIAGNOSTICO, ID_LOTEDIAGNOSTICO) VALUES (55, 44), "
                 "(56, 97)",
                 "INSERT INTO tabdiagnostico (ID_TABDIAGNOSTICO, ID_LOTEDIAGNOSTICO) VALUES (63, 44), (64, "
                 "97)",
                 "INSERT INTO respdiagnostico (ID_RESPDIAGNOSTICO, ID_TABDIAGNOSTICO, ID_CHAVEDIAGNOSTICO) "
                 "VALUES (73, 63, 55), (74, 96, 51), (75, 61, 95)",
                 "INSERT INTO evdiagnostico (ID_EVDIAGNOSTICO, ID_CHAVEDIAGNOSTICO) VALUES (82, 55), (83, "
                 "94)",
                 "INSERT INTO itemescopolgpd (ID_ITEMESCOPOLGPD, ID_ESCOPOLGPD, ARTIGO_ESCOPOLGPD) VALUES "
                 "(990, 93, 'ART. X')",
             })
            exec(QString::fromLatin1(sql));
        exec(QStringLiteral("DELETE FROM atualizacaodb"));

        TfrmRepositorio repo;
        repo.setConnection(m_org.get());
        QVERIFY(repo.AtualizaDB().enviados > 0);
        QCOMPARE(TestDb::retratoEsquema(*m_server, m_pedido.bancoOrganizacao), modelo);
        const QMap<QString, QString> esperado = alterada(QStringLiteral("itemmaturidade=31,32,33,34,37"));
        QCOMPARE(ids(), esperado);
        QVERIFY(m_org
                    ->scalar(QStringLiteral("SELECT ID_ESCOPOLGPD FROM itemescopolgpd WHERE "
                                            "ID_ITEMESCOPOLGPD = 990"))
                    .isNull());
        QCOMPARE(repo.AtualizaDB().enviados, 0);
        QCOMPARE(TestDb::retratoEsquema(*m_server, m_pedido.bancoOrganizacao), modelo);
        QCOMPARE(ids(), esperado);

        // the keys hold from now on
        QVERIFY(!m_org->execRaw(QStringLiteral(
            "INSERT INTO itemdiagnostico (ID_CHAVEDIAGNOSTICO, ID_LOTEDIAGNOSTICO) VALUES (57, 97)")));
        exec(QStringLiteral("DELETE FROM controlador WHERE ID_CONTROLADOR = 501"));
        QCOMPARE(ids().value(QStringLiteral("itemdiagnostico")), QStringLiteral("54"));
        exec(QStringLiteral("DELETE FROM itemescopolgpd WHERE ID_ITEMESCOPOLGPD = 990"));
    }
};

QTEST_MAIN(TestEsquemaDiagnostico)
#include "tst_esquemadiagnostico.moc"
