// A paper printing the rows another window holds: walked as that window shows
// them (filter, sort, a row being typed) without its current row ever moving.

#include <QSignalSpy>
#include <QTest>

#include "Connection.h"
#include "Dataset.h"
#include "Report.h"
#include "ReportDocument.h"
#include "ReportTestSupport.h"
#include "TestDb.h"

class TestReportRows : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ScratchDatabase> m_db;

private slots:
    void initTestCase()
    {
        ReportTest::pinEnvironment();
        m_db = std::make_unique<ScratchDatabase>(QStringLiteral("reportrows"));
        QVERIFY2(m_db->isOpen(), "test database not reachable");
        // Four members, three of them with TIPO_M 0. The filter keeps ANA, CARLA and DAVI, and the
        // descending sort shows them as DAVI, CARLA, ANA.
        QVERIFY(m_db->connection().exec(QStringLiteral(
            "CREATE TABLE membro (ID_M INT AUTO_INCREMENT PRIMARY KEY, NOME_M VARCHAR(40), TIPO_M INT)")));
        QVERIFY(m_db->connection().exec(QStringLiteral("INSERT INTO membro (NOME_M, TIPO_M) VALUES ('ANA', "
                                                       "0), ('BRUNO', 1), ('CARLA', 0), ('DAVI', 0)")));
    }

    void cleanupTestCase()
    {
        m_db.reset();
        Clock::setNow({});
    }

    void walksWithoutMovingTheCursor()
    {
        Dataset lista(&m_db->connection());
        lista.setUpdateTable(QStringLiteral("membro"), QStringLiteral("ID_M"));
        // With cached updates and an open edit, CARLA's typed name lives only in the dataset. The
        // report can print it only by reading the rows the way the dataset shows them.
        lista.setCachedUpdates(true);
        QVERIFY(lista.open(QStringLiteral("SELECT * FROM membro")));
        lista.setFilter({{QStringLiteral("TIPO_M"), FilterCondition::Equals, 0}});
        QVERIFY(lista.setSort(QStringLiteral("NOME_M DESC")));
        QVERIFY(lista.locate(QStringLiteral("NOME_M"), QStringLiteral("CARLA")));
        QVERIFY(lista.edit());
        lista.setValue(QStringLiteral("NOME_M"), QStringLiteral("CARLA DIGITADA"));
        const int linha = lista.recNo();
        // Any currentChanged during prepare would mean the report moved the cursor to walk the
        // rows, so the spy must stay at zero.
        QSignalSpy movimentos(&lista, &Dataset::currentChanged);

        Report r(QStringLiteral("rptMembros"));
        r.addPageHeader(14, QStringLiteral("cab"))->addField({0, 0, 200, 12}, QStringLiteral("NOME_M"));
        // Here the body receives a source wrapping the dataset as a unique_ptr, where the output
        // tests pass a pointer to a source they keep themselves.
        r.body()->setSource(std::make_unique<DatasetRowsSource>(&lista));
        r.body()->addDetail(14, QStringLiteral("det"))->addField({0, 0, 200, 12}, QStringLiteral("NOME_M"));
        QString erro;
        const auto doc = r.prepare(&erro);
        QVERIFY2(doc, qPrintable(erro));
        // the page header sees the first row; the rows as shown, the typed one as typed
        QCOMPARE(doc->texts(), (QStringList{QStringLiteral("DAVI"), QStringLiteral("DAVI"),
                                            QStringLiteral("CARLA DIGITADA"), QStringLiteral("ANA")}));
        QCOMPARE(movimentos.count(), 0);
        QCOMPARE(lista.recNo(), linha);
        QCOMPARE(lista.state(), Dataset::Edit);
        QCOMPARE(lista.value(QStringLiteral("NOME_M")).toString(), QStringLiteral("CARLA DIGITADA"));
        lista.cancel();

        lista.close();
        // With the dataset closed there are no rows. prepare returns null with this message
        // instead of producing an empty document.
        QVERIFY(!r.prepare(&erro));
        QCOMPARE(erro, QStringLiteral("nenhum registro a imprimir"));
    }
};

QTEST_MAIN(TestReportRows)
#include "tst_reportrows.moc"
