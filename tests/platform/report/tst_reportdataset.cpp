// Reports over Datasets on the test server: master, detail and sub-detail
// re-queried with their parent's key, rich text from a blob column, and a
// list walked as the screen has it filtered and sorted.

#include <QTest>

#include "Connection.h"
#include "Dataset.h"
#include "Report.h"
#include "ReportDocument.h"
#include "ReportTestSupport.h"
#include "Rtf.h"
#include "TestDb.h"

// Tests fixture that shares one scratch database across all its slots: initTestCase creates and
// fills the grupo, subgrupo and item tables once, and every later slot reads those rows, so the
// slots depend on it having succeeded.
class TestReportDataset : public QObject
{
    Q_OBJECT

private:
    // Owned here so cleanupTestCase can drop the scratch database before the clock is unpinned;
    // null until initTestCase runs.
    std::unique_ptr<ScratchDatabase> m_db;

    // Runs one statement on the shared connection and fails the running test with the connection's
    // last error followed by the statement itself.
    void exec(const QString &sql)
    {
        QVERIFY2(m_db->connection().exec(sql),
                 qPrintable(m_db->connection().lastError() + QStringLiteral(": ") + sql));
    }

private slots:
    void initTestCase()
    {
        // Pinned before any report is prepared, because the expected texts and golden files carry
        // dates written in the Brazilian format from the fixed clock.
        ReportTest::pinEnvironment();
        m_db = std::make_unique<ScratchDatabase>(QStringLiteral("report"));
        QVERIFY2(m_db->isOpen(), "test database not reachable");
        // ID_C is the controller column the master query filters on: groups 1 to 3 belong to
        // controller 7 and group 4 to controller 8.
        exec(QStringLiteral("CREATE TABLE grupo (ID_G INT PRIMARY KEY, ID_C INT, DESC_G VARCHAR(60))"));
        exec(QStringLiteral("CREATE TABLE subgrupo (ID_S INT PRIMARY KEY, ID_G INT, DESC_S VARCHAR(60))"));
        exec(QStringLiteral("CREATE TABLE item (ID_I INT AUTO_INCREMENT PRIMARY KEY, ID_S INT, ORDEM INT, "
                            "DESC_I VARCHAR(60), DET_I BLOB, DTA_I DATE, CHK_I INT)"));
        exec(QStringLiteral(
            "INSERT INTO grupo VALUES (1, 7, 'QUAIS SÃO OS DADOS?'), (2, 7, 'QUEM SÃO OS TITULARES?'), "
            "(3, 7, 'ONDE FICAM ARMAZENADOS?'), (4, 8, 'de outro controlador')"));
        // Group 1 gets two subgroups, group 2 one, group 3 none and group 4 one. Group 3 therefore
        // prints with nothing under it, and subgroup 40 prints only in a run for controller 8.
        exec(QStringLiteral("INSERT INTO subgrupo VALUES (10, 1, 'Cadastrais'), (11, 1, 'Sensíveis'), "
                            "(20, 2, 'Clientes'), (40, 4, 'Alheio')"));
        // Items go in through a Dataset rather than through SQL, so the blob and date values pass
        // through Dataset's own value handling. ID_I is never set and is left to AUTO_INCREMENT.
        Dataset items(&m_db->connection());
        items.setSql(QStringLiteral("SELECT * FROM item"));
        items.setUpdateTable(QStringLiteral("item"), QStringLiteral("ID_I"));
        QVERIFY(items.open());
        struct Row
        {
            int sub, order;
            const char *desc;
            QByteArray det;
            int chk;
        };
        // The rows are not in print order: CPF has order 2 but comes before Nome, so only the
        // query's ORDER BY ORDEM puts Nome first. chk 1 marks a row for attention. Consumidor has
        // no blob, and the row under subgroup 40 belongs to the other controller.
        const Row rows[] = {
            {10, 2, "CPF", "{\\rtf1 N\\'famero do {\\b CPF} do titular\\par}", 0},
            {10, 1, "Nome", "Nome completo", 1},
            {11, 1, "Saúde", "{\\rtf1 Dados de {\\i sa\\'fade}\\par}", 1},
            {20, 1, "Consumidor", QByteArray(), 0},
            {40, 1, "Nunca impresso", "x", 0},
        };
        for (const Row &r : rows) {
            QVERIFY(items.append());
            items.setValue(QStringLiteral("ID_S"), r.sub);
            items.setValue(QStringLiteral("ORDEM"), r.order);
            items.setValue(QStringLiteral("DESC_I"), QString::fromUtf8(r.desc));
            // A null byte array becomes a null QVariant, so the column is stored as NULL rather
            // than as an empty blob. Consumidor's detail is expected to print as "".
            items.setValue(QStringLiteral("DET_I"), r.det.isNull() ? QVariant() : QVariant(r.det));
            // The day comes from ORDEM, so order 1 gives 01/01/2024 and order 2 gives 02/01/2024,
            // as the expected texts show.
            items.setValue(QStringLiteral("DTA_I"), QDate(2024, 1, r.order));
            items.setValue(QStringLiteral("CHK_I"), r.chk);
            // Each row is posted before the next append, and applyUpdates below writes all five
            // rows in one go.
            QVERIFY2(items.post(), qPrintable(items.lastError()));
        }
        QVERIFY2(items.applyUpdates(), qPrintable(items.lastError()));
    }

    void cleanupTestCase()
    {
        // The database is released first, then the clock function is emptied so later code reads
        // the real time again.
        m_db.reset();
        Clock::setNow({});
    }

    void masterDetailSubDetail()
    {
        Connection &conn = m_db->connection();
        Dataset qryGrupo(&conn), qrySub(&conn), qryItem(&conn);
        // The master query takes :PARAM from the report hook below. The two inner queries take
        // their parameter from linkToParent, and the item query's parameter has a different name,
        // nPARAM0.
        qryGrupo.setSql(QStringLiteral("SELECT * FROM grupo WHERE ID_C = :PARAM ORDER BY ID_G"));
        qrySub.setSql(QStringLiteral("SELECT * FROM subgrupo WHERE ID_G = :PARAM ORDER BY ID_S"));
        qryItem.setSql(QStringLiteral("SELECT * FROM item WHERE ID_S = :nPARAM0 ORDER BY ORDEM"));

        Report r(QStringLiteral("rptMD"));
        int controller = 7;
        // The lambda captures controller by reference, so each prepare reads its value at that
        // moment. The second run below depends on this to re-query with 8.
        r.setBeforePrint([&](Report &, bool &) { qryGrupo.setParam(QStringLiteral("PARAM"), controller); });
        r.body()->setDataset(&qryGrupo, true);
        r.body()->addDetail(16, QStringLiteral("Pilar"))->addField({0, 0, 300, 14}, QStringLiteral("DESC_G"));

        ReportSection *sub = r.body()->addSubDetail(QStringLiteral("Sub"));
        sub->setDataset(&qrySub);
        // Links the parameter named here to the parent's field named here. According to the
        // expected texts, only the subgroups of the group being printed appear under it.
        sub->linkToParent(QStringLiteral("PARAM"), QStringLiteral("ID_G"));
        sub->addHeader(12, QStringLiteral("Legenda"))
            ->addText({10, 0, 200, 12}, QStringLiteral("Descrição do Item"));
        sub->addDetail(14, QStringLiteral("Subgrupo"))->addField({10, 0, 300, 12}, QStringLiteral("DESC_S"));

        ReportSection *leaf = sub->addSubDetail(QStringLiteral("Itens"));
        leaf->setDataset(&qryItem);
        leaf->linkToParent(QStringLiteral("nPARAM0"), QStringLiteral("ID_S"));
        ReportBand *line = leaf->addDetail(14, QStringLiteral("Item"));
        ReportText *name = line->addField({20, 0, 150, 12}, QStringLiteral("DESC_I"));
        ReportText *mark = line->addText({170, 0, 20, 12}, QStringLiteral("X"), QStringLiteral("lblMarca"));
        line->addField({190, 0, 60, 12}, QStringLiteral("DTA_I"));
        line->addRichText({250, 0, 280, 12}, QStringLiteral("txtDet"))->setField(QStringLiteral("DET_I"));
        // Runs once per item row. It sets both the colour and the mark's visibility on every call
        // because the same items are reused row after row; setting them only on attention rows
        // would leave red and X on the rows that follow.
        line->setBeforePrint([&](ReportBand &band, bool &) {
            const bool attention = band.value(QStringLiteral("CHK_I")).toInt() == 1;
            name->setColor(attention ? Qt::red : Qt::black);
            mark->setVisible(attention);
        });

        QString error;
        auto doc = r.prepare(&error);
        QVERIFY2(doc, qPrintable(error));
        COMPARE_GOLDEN(doc->dump(), QStringLiteral("mapeamento.txt"));
        // The X appears only after Nome and Saúde, the rows with CHK_I 1. The "" is Consumidor's
        // null blob. The section header prints only under groups that have subgroups, and group 3
        // ends the list with nothing under it.
        QCOMPARE(doc->texts(), QStringList({"QUAIS SÃO OS DADOS?",
                                            "Descrição do Item",
                                            "Cadastrais",
                                            "Nome",
                                            "X",
                                            "01/01/2024",
                                            "Nome completo",
                                            "CPF",
                                            "02/01/2024",
                                            "Número do CPF do titular",
                                            "Sensíveis",
                                            "Saúde",
                                            "X",
                                            "01/01/2024",
                                            "Dados de saúde",
                                            "QUEM SÃO OS TITULARES?",
                                            "Descrição do Item",
                                            "Clientes",
                                            "Consumidor",
                                            "01/01/2024",
                                            "",
                                            "ONDE FICAM ARMAZENADOS?"}));

        // a second run with another controller re-queries every level
        controller = 8;
        // Controller 8 brings in only group 4 and its subgroup and item. The plain "x" blob prints
        // as it is, and there is no X because CHK_I is 0.
        doc = r.prepare(&error);
        QVERIFY2(doc, qPrintable(error));
        QCOMPARE(doc->texts(), QStringList({"de outro controlador", "Descrição do Item", "Alheio",
                                            "Nunca impresso", "01/01/2024", "x"}));
    }

    // A list the screen has filtered and sorted prints as it stands.
    void walksTheListAsShown()
    {
        Dataset qryItem(&m_db->connection());
        QVERIFY(qryItem.open(QStringLiteral("SELECT * FROM item")));
        // Filtering on CHK_I 0 leaves the three items CPF, Consumidor and Nunca impresso, which
        // the count check below confirms.
        qryItem.setFilter({{QStringLiteral("CHK_I"), FilterCondition::Equals, 0}});
        QVERIFY(qryItem.setSort(QStringLiteral("DESC_I DESC")));
        QStringList shown;
        for (qryItem.first(); !qryItem.eof(); qryItem.next())
            shown << qryItem.value(QStringLiteral("DESC_I")).toString();
        QCOMPARE(shown.size(), 3);
        // The cursor is left on the last row to check that the report walks the list from its
        // first row, whatever the cursor position.
        qryItem.last(); // wherever the screen left the cursor
        Report r(QStringLiteral("rptLista"));
        r.body()->setDataset(&qryItem);
        r.body()->addDetail(14)->addField({0, 0, 200, 12}, QStringLiteral("DESC_I"));
        const auto doc = r.prepare();
        QVERIFY(doc);
        QCOMPARE(doc->texts(), shown);
        // With DESC_I sorted descending, "Nunca impresso" comes first, so the report keeps the
        // screen's sort order rather than the query's.
        QCOMPARE(doc->texts().first(), QStringLiteral("Nunca impresso"));
    }

    void queryErrorStopsPreparation()
    {
        Dataset bad(&m_db->connection());
        bad.setSql(QStringLiteral("SELECT * FROM tabela_que_nao_existe"));
        Report r(QStringLiteral("rptErro"));
        r.body()->setDataset(&bad);
        r.body()->addDetail(14)->addText({0, 0, 10, 10}, QStringLiteral("x"));
        QString error;
        // The table does not exist, so prepare returns no document and the error text must name
        // the table.
        QVERIFY(!r.prepare(&error));
        QVERIFY2(error.contains(QStringLiteral("tabela_que_nao_existe")), qPrintable(error));
    }
};

QTEST_MAIN(TestReportDataset)
#include "tst_reportdataset.moc"
