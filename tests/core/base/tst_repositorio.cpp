// The audit log and the grid-column sizing, against the test server.

#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include "Clock.h"
#include "Dataset.h"
#include "DatasetModel.h"
#include "Servicos.h"
#include "TestDb.h"
#include "uFuncaoGrid.h"
#include "uFuncoes.h"
#include "uLogAcoes.h"
#include "uRepositorio.h"

class TestRepositorio : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScratchDatabase> m_db;
    // Repository whose connection decides where RegistrarLog writes in these tests;
    // failuresAreSilent swaps it out and back to steer the log.
    TfrmRepositorio m_repo;

    // Counts the audit rows through the scratch database directly, so the count does not depend on
    // the repository's current connection.
    int count()
    {
        return m_db->connection().scalar(QStringLiteral("SELECT COUNT(*) FROM logacesso")).toInt();
    }

private slots:
    void initTestCase()
    {
        m_db = std::make_unique<ScratchDatabase>(QStringLiteral("repositorio"));
        // TABELA_LOGACESSO is capped at 300 characters, which failuresAreSilent exceeds by one,
        // while LOG_LOGACESSO is a BLOB with no such cap.
        QVERIFY(m_db->connection().exec(QStringLiteral(
            "CREATE TABLE logacesso (ID_LOGACESSO INT AUTO_INCREMENT PRIMARY KEY, ID_USUARIO INT, "
            "TABELA_LOGACESSO VARCHAR(300), DATA_LOGACESSO DATETIME, LOG_LOGACESSO BLOB)")));
        m_repo.setConnection(&m_db->connection());
        // Checks that the global frmRepositorio is this very member, so setting m_repo's
        // connection is what redirects the log calls.
        QCOMPARE(frmRepositorio, &m_repo);
    }

    void cleanupTestCase()
    {
        // Drops the fixed clock so nothing after this test case sees a frozen time.
        Clock::setNow({});
        m_db.reset();
    }

    void init()
    {
        // Clears session state such as nID_Usuario set by an earlier test, and empties the log so
        // each count starts at zero.
        LimparValoresSessao();
        QVERIFY(m_db->connection().exec(QStringLiteral("DELETE FROM logacesso")));
    }

    void writesTheLoggedInUserAndTheClock()
    {
        nID_Usuario = 7;
        const QDateTime when(QDate(2026, 12, 1), QTime(9, 30, 15));
        Clock::setNow([when] { return when; });
        // A thousand characters is far past the 300 of the action column, so matching it later
        // shows the detail column keeps long text whole.
        const QString longDetail(1000, QLatin1Char('d'));
        RegistrarLog(LOG_SAIDA, longDetail);
        // Restored before the checks, since a failing QCOMPARE returns at once and would otherwise
        // leave the clock fixed.
        Clock::setNow({});
        Dataset ds(&m_db->connection());
        QVERIFY(ds.open(QStringLiteral("SELECT * FROM logacesso")));
        QCOMPARE(ds.recordCount(), 1);
        QCOMPARE(ds.fieldByName(QStringLiteral("ID_USUARIO")).asInteger(), 7); // the logged-in user
        QCOMPARE(ds.fieldByName(QStringLiteral("TABELA_LOGACESSO")).asString(), QStringLiteral("SAÍDA"));
        QCOMPARE(ds.fieldByName(QStringLiteral("DATA_LOGACESSO")).asDateTime(), when);
        QCOMPARE(ds.fieldByName(QStringLiteral("LOG_LOGACESSO")).asString(), longDetail); // stored whole
    }

    void failuresAreSilent()
    {
        // an action text over 300 characters fails the insert, quietly
        RegistrarLog(QString(301, QLatin1Char('a')), QStringLiteral("x"));
        QCOMPARE(count(), 0);
        // no connection at all
        Connection down(QStringLiteral("down"));
        m_repo.setConnection(&down);
        RegistrarLog(LOG_ENTRADA, QStringLiteral("x"));
        // The scratch connection is put back before counting, so the count and later tests read
        // the real table.
        m_repo.setConnection(&m_db->connection());
        QCOMPARE(count(), 0);
        // A normal entry afterwards still lands, so neither failure left logging disabled.
        RegistrarLog(LOG_ENTRADA, QStringLiteral("Acesso ao Painel de Controle"));
        QCOMPARE(count(), 1);
    }

    void autoSizeSpreadsTheSpareWidth()
    {
        Dataset ds(&m_db->connection());
        QVERIFY(ds.open(QStringLiteral("SELECT 1 AS A, 2 AS B, 3 AS C")));
        DatasetModel model(&ds);
        QTableView grid;
        grid.setModel(&model);
        grid.resize(500, 200);
        grid.show();
        grid.verticalHeader()->hide();
        grid.setShowGrid(false);
        for (int c = 0; c < 3; ++c)
            grid.horizontalHeader()->resizeSection(c, 50);
        // Measured inside the frame, with the three columns at 50 each, totalling 150.
        const int client = grid.contentsRect().width();

        // With no field tags set, every column keeps its width.
        AutoSizeDBGrid(&grid); // no tags: nothing changes
        QCOMPARE(grid.horizontalHeader()->sectionSize(0), 50);

        ds.fieldByName(QStringLiteral("A")).setTag(30);
        ds.fieldByName(QStringLiteral("C")).setTag(200);
        AutoSizeDBGrid(&grid);
        // Only A and C carry tags, so the spare width is split between them; with a client width
        // of 490 the spare is 170, making A 220 and C max(220, 200) = 220.
        const int spare = (client - 150) / 2;
        QCOMPARE(grid.horizontalHeader()->sectionSize(0), 50 + spare);
        QCOMPARE(grid.horizontalHeader()->sectionSize(1), 50);
        QCOMPARE(grid.horizontalHeader()->sectionSize(2), std::max(50 + spare, 200));

        // a narrow grid gives a negative spare; the tag is the floor
        grid.resize(100, 200);
        grid.horizontalHeader()->resizeSection(0, 60);
        grid.horizontalHeader()->resizeSection(2, 60);
        AutoSizeDBGrid(&grid);
        QCOMPARE(grid.horizontalHeader()->sectionSize(0), 30);
        QCOMPARE(grid.horizontalHeader()->sectionSize(2), 200);
    }

    // Called before the window is shown, the sizing waits for the grid's real
    // width: the columns then fill it instead of staying clipped.
    void autoSizeWaitsForTheGridsSize()
    {
        Dataset ds(&m_db->connection());
        QVERIFY(ds.open(QStringLiteral("SELECT 1 AS A, 2 AS B, 3 AS C")));
        ds.fieldByName(QStringLiteral("A")).setTag(30);
        DatasetModel model(&ds);
        QWidget janela;
        auto *layout = new QVBoxLayout(&janela);
        auto *grid = new QTableView(&janela);
        layout->addWidget(grid);
        grid->setModel(&model);
        grid->verticalHeader()->hide();
        grid->setShowGrid(false);
        for (int c = 0; c < 3; ++c)
            grid->horizontalHeader()->resizeSection(c, 50);
        // The grid has no real width before the window is shown, so this call must not change
        // anything yet.
        AutoSizeDBGrid(grid);
        QCOMPARE(grid->horizontalHeader()->sectionSize(0), 50); // nothing yet
        janela.resize(700, 300);
        janela.show();
        // QTRY_VERIFY keeps processing events until the delayed sizing has run.
        QTRY_VERIFY(grid->horizontalHeader()->sectionSize(0) > 50);
        // Only A is tagged, so it takes the whole spare: 50 + (width − 150).
        QCOMPARE(grid->horizontalHeader()->sectionSize(0), 50 + (grid->contentsRect().width() - 150));
    }
};

// QTEST_MAIN builds a QApplication, which the grid tests need to create and show widgets.
QTEST_MAIN(TestRepositorio)
#include "tst_repositorio.moc"
