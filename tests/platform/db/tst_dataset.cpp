// The Dataset layer against the real test server.

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include "Connection.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "DatasetGuarda.h"
#include "DatasetModel.h"
#include "DuasBases.h"
#include "SqlText.h"
#include "TestDb.h"
#include "VigiaGravacao.h"

#include <functional>

// Tests run against a scratch database created once per run. The muitos table and its 450 rows
// last the whole run, while init resets pai and filho before each test.
class TestDataset : public QObject
{
    Q_OBJECT

private:
    // Owned by the test object and destroyed in cleanupTestCase.
    std::unique_ptr<ScratchDatabase> m_db;
    Connection &conn() { return m_db->connection(); }

    // QVERIFY2 returns only from this helper. A failing statement is reported, but the calling
    // test goes on to its next line.
    void exec(const QString &sql)
    {
        QVERIFY2(conn().exec(sql), qPrintable(conn().lastError() + QStringLiteral(": ") + sql));
    }

private slots:
    void initTestCase()
    {
        m_db = std::make_unique<ScratchDatabase>(QStringLiteral("dataset"));
        QVERIFY2(m_db->isOpen(), "test database not reachable");
        exec(QStringLiteral(
            "CREATE TABLE pai (ID_PAI INT AUTO_INCREMENT PRIMARY KEY, NOME_PAI VARCHAR(20) NOT NULL) "
            "ENGINE=InnoDB"));
        // QTD_FILHO defaults to 7 so tests can see server defaults read back. DESC_FILHO is
        // limited to 10 characters, and ID_PAI references pai; later tests use both limits to get
        // writes refused.
        exec(QStringLiteral(
            "CREATE TABLE filho (ID_FILHO INT AUTO_INCREMENT PRIMARY KEY, ID_PAI INT NOT NULL, "
            "DESC_FILHO VARCHAR(10), QTD_FILHO INT DEFAULT 7, DTA_FILHO DATE, OBS_FILHO BLOB, "
            "FOREIGN KEY (ID_PAI) REFERENCES pai(ID_PAI) ON DELETE CASCADE) ENGINE=InnoDB"));
        exec(QStringLiteral(
            "CREATE TABLE muitos (ID_M INT AUTO_INCREMENT PRIMARY KEY, N_M INT, T_M VARCHAR(40))"));
        // 450 rows span three fetches of 200 (200, 400, 450), as fetchesOnDemandInRowsets and
        // modelFollowsTheDataset expect.
        QStringList rows;
        for (int i = 1; i <= 450; ++i)
            rows << QStringLiteral("(%1,'linha %1')").arg(i);
        exec(QStringLiteral("INSERT INTO muitos (N_M, T_M) VALUES ") + rows.join(QLatin1Char(',')));
    }

    void cleanupTestCase() { m_db.reset(); }

    void init()
    {
        exec(QStringLiteral("DELETE FROM filho"));
        exec(QStringLiteral("DELETE FROM pai"));
        // The parents get fixed keys 1 to 3 so tests can locate by key. DELETE does not reset
        // AUTO_INCREMENT, so keys added later keep growing across tests, and tests compare them
        // only relatively.
        exec(QStringLiteral("INSERT INTO pai (ID_PAI, NOME_PAI) VALUES (1,'Ana'),(2,'Bruno'),(3,'Carla')"));
    }

    void parsesNamedParameters_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("plain") << "SELECT * FROM t WHERE A = :PARAM"
                               << "SELECT * FROM t WHERE A = ?" << QStringList{"PARAM"};
        // Names come back upper-cased, so :nPARAM0 is listed as NPARAM0.
        QTest::newRow("numbered and prefixed") << "A = :PARAM0 AND B = :nPARAM0"
                                               << "A = ? AND B = ?" << QStringList{"PARAM0", "NPARAM0"};
        // Each placeholder gets its own ?, and its name appears once per occurrence, even when the
        // same name repeats.
        QTest::newRow("same name twice") << "A = :P OR B = :p"
                                         << "A = ? OR B = ?" << QStringList{"P", "P"};
        // Colons inside single quotes, backticks, double quotes, line comments and block comments
        // are not placeholders. Only :W becomes a ?.
        QTest::newRow("inside quotes and comments")
            << "SELECT ':X', `a:b`, \"c:d\" -- :Y\n FROM t /* :Z */ WHERE a = :W"
            << "SELECT ':X', `a:b`, \"c:d\" -- :Y\n FROM t /* :Z */ WHERE a = ?" << QStringList{"W"};
        // A doubled quote and a backslash-escaped quote do not end the string, so the :no inside
        // each stays text.
        QTest::newRow("escaped quote") << "SELECT 'it''s :no', 'a\\':no' WHERE x=:YES"
                                       << "SELECT 'it''s :no', 'a\\':no' WHERE x=?" << QStringList{"YES"};
        // The assignment :=, the cast :: and a time literal contain colons but no placeholder, so
        // the text stays unchanged.
        QTest::newRow("assignment and time") << "SET @a := 1; SELECT '10:30', x::int"
                                             << "SET @a := 1; SELECT '10:30', x::int" << QStringList{};
    }

    void parsesNamedParameters()
    {
        QFETCH(QString, sql);
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        const ParsedSql p = parseNamedParameters(sql);
        QCOMPARE(p.text, text);
        QCOMPARE(p.names, names);
    }

    void bindsParametersOnTheServer()
    {
        Dataset ds(&conn());
        ds.setSql(QStringLiteral(
            "SELECT * FROM pai WHERE ID_PAI = :PARAM0 OR NOME_PAI = :nPARAM1 OR ID_PAI = :PARAM0 "
            "ORDER BY ID_PAI"));
        // Unlike the parser's list, paramNames holds each name once. PARAM0 appears twice in the
        // statement but only once here.
        QCOMPARE(ds.paramNames(), (QStringList{"PARAM0", "NPARAM1"}));
        ds.setParam(QStringLiteral("PARAM0"), 1);
        // The name is given with a lower-case n and still matches NPARAM1. The quoted text is sent
        // as a bound value, matches no name, and so does not widen the WHERE: only Ana comes back.
        ds.setParam(QStringLiteral("nPARAM1"), QStringLiteral("Carla' OR '1'='1"));
        QVERIFY2(ds.open(), qPrintable(ds.lastError()));
        QCOMPARE(ds.recordCount(), 1);
        QCOMPARE(ds.fieldByName(QStringLiteral("NOME_PAI")).asString(), QStringLiteral("Ana"));
    }

    void cursorLocateAndTypedAccess()
    {
        exec(QStringLiteral("INSERT INTO filho (ID_PAI, DESC_FILHO, DTA_FILHO, OBS_FILHO) VALUES "
                            "(1,'x',NULL,NULL),(2,'y','2026-03-01','Observação'),(2,'z',NULL,NULL)"));
        Dataset ds(&conn());
        QVERIFY(ds.open(QStringLiteral("SELECT * FROM filho ORDER BY ID_FILHO")));
        QVERIFY(ds.bof());
        QVERIFY(!ds.eof());
        int seen = 0;
        // After the loop eof is true but the last row stays current, so recNo is 2 (counting from
        // 0).
        for (ds.first(); !ds.eof(); ds.next())
            ++seen;
        QCOMPARE(seen, 3);
        QCOMPARE(ds.recNo(), 2);

        // Several fields are named in one string separated by ';' with their values in a list.
        // CaseInsensitive lets "Z" match 'z' on row 2.
        QVERIFY(ds.locate(QStringLiteral("ID_PAI;DESC_FILHO"), {2, QStringLiteral("Z")},
                          Dataset::CaseInsensitive));
        QCOMPARE(ds.recNo(), 2);
        // Case-sensitive by default, the same search fails.
        QVERIFY(!ds.locate(QStringLiteral("ID_PAI;DESC_FILHO"), {2, QStringLiteral("Z")}));
        QCOMPARE(ds.recNo(), 2); // a failed locate does not move
        QVERIFY(ds.locate(QStringLiteral("DESC_FILHO"), QStringLiteral("y")));
        // 'y' is row 1, which carries the date and the text blob.
        QCOMPARE(ds.fieldByName(QStringLiteral("DTA_FILHO")).asDate(), QDate(2026, 3, 1));
        // As text the date reads day/month/year.
        QCOMPARE(ds.fieldByName(QStringLiteral("DTA_FILHO")).asString(), QStringLiteral("01/03/2026"));
        QCOMPARE(ds.fieldByName(QStringLiteral("OBS_FILHO")).asString(), QStringLiteral("Observação"));
        // The server default 7 is there because the insert never named QTD_FILHO.
        QCOMPARE(ds.fieldByName(QStringLiteral("QTD_FILHO")).asInteger(), 7);
        // Moving back from row 1 lands on 'x', whose date is NULL.
        ds.prior();
        QVERIFY(ds.fieldByName(QStringLiteral("DTA_FILHO")).isNull());
        // An unknown name gives an invalid field instead of failing.
        QVERIFY(!ds.findField(QStringLiteral("NOPE")).isValid());
    }

    void insertExposesNewKeyAndServerDefaults()
    {
        Dataset ds(&conn());
        ds.setUpdateTable(QStringLiteral("filho"), QStringLiteral("ID_FILHO"));
        QVERIFY(ds.open(QStringLiteral("SELECT * FROM filho")));
        // Two changes are expected: Browse to Insert on append, then Insert to Browse on post.
        QSignalSpy states(&ds, &Dataset::stateChanged);
        QVERIFY(ds.append());
        QCOMPARE(ds.state(), Dataset::Insert);
        QVERIFY(ds.setValue(QStringLiteral("ID_PAI"), 3));
        QVERIFY(ds.setValue(QStringLiteral("DESC_FILHO"), QStringLiteral("novo")));
        QVERIFY2(ds.post(), qPrintable(ds.lastError()));
        QCOMPARE(ds.state(), Dataset::Browse);
        QCOMPARE(states.count(), 2);
        const int id = ds.lastInsertId().toInt();
        QVERIFY(id > 0);
        QCOMPARE(ds.fieldByName(QStringLiteral("ID_FILHO")).asInteger(), id);
        // The row holds the server's default 7 after post although it was never set, so the
        // inserted row is read back from the server.
        QCOMPARE(ds.fieldByName(QStringLiteral("QTD_FILHO")).asInteger(), 7); // read back from the server
        QCOMPARE(
            conn()
                .scalar(QStringLiteral("SELECT DESC_FILHO FROM filho WHERE ID_FILHO = :ID"), {{"ID", id}})
                .toString(),
            QStringLiteral("novo"));
    }

    // A save that finds the row an earlier one stored says so; the next save,
    // which stores a row of its own, does not.
    void foundStoredIsTheLastSavesOnly_data()
    {
        QTest::addColumn<bool>("cached");
        QTest::newRow("written by post") << false;
        QTest::newRow("written by applyUpdates") << true;
    }

    void foundStoredIsTheLastSavesOnly()
    {
        QFETCH(bool, cached);
        // Row 41 stands for what an earlier save may have stored before its outcome was lost. The
        // dataset's query excludes it, so the dataset does not hold it.
        exec(QStringLiteral("INSERT INTO filho (ID_FILHO, ID_PAI, DESC_FILHO) VALUES (41, 1, 'antes')"));
        Dataset ds(&conn());
        ds.setCachedUpdates(cached);
        ds.setUpdateTable(QStringLiteral("filho"), QStringLiteral("ID_FILHO"));
        QVERIFY(ds.open(QStringLiteral("SELECT * FROM filho WHERE ID_FILHO > 100")));
        // Post followed by applyUpdates, so the same steps serve both cached and immediate
        // writing.
        auto salva = [&] { return ds.post() && ds.applyUpdates(); };

        // the earlier save's outcome was unknown: row 41 is that save's
        QVERIFY(ds.append());
        QVERIFY(ds.setValue(QStringLiteral("ID_PAI"), 1));
        QVERIFY(ds.setValue(QStringLiteral("DESC_FILHO"), QStringLiteral("antes")));
        // Marks the pending insert as possibly already stored under key 41 with these values. The
        // save is then expected to recognise that row instead of adding a second one.
        QVERIFY(ds.setUncertainInsert(41, {{"ID_PAI", 1}, {"DESC_FILHO", QStringLiteral("antes")}}));
        QVERIFY2(salva(), qPrintable(ds.lastError()));
        QVERIFY(ds.foundStored());
        QCOMPARE(ds.lastInsertId().toInt(), 41);

        QVERIFY(ds.append());
        QVERIFY(ds.setValue(QStringLiteral("ID_PAI"), 2));
        QVERIFY(ds.setValue(QStringLiteral("DESC_FILHO"), QStringLiteral("depois")));
        QVERIFY2(salva(), qPrintable(ds.lastError()));
        QVERIFY(!ds.foundStored());
        QVERIFY(ds.lastInsertId().toInt() != 41);
        // Row 41 and the one new row: the uncertain insert added no twin.
        QCOMPARE(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM filho")).toInt(), 2);
    }

    void refusedWritesAreReportedAndKept_data()
    {
        QTest::addColumn<int>("pai");
        QTest::addColumn<QString>("desc");
        QTest::addColumn<QString>("expected");
        // "too long" exceeds DESC_FILHO's 10 characters, and pai 99 breaks the foreign key. The
        // server must refuse each, and the test matches the start of its error text.
        QTest::newRow("too long") << 1 << "texto longo demais"
                                  << "too long";
        QTest::newRow("foreign key") << 99 << "ok"
                                     << "foreign key constraint fails";
    }

    void refusedWritesAreReportedAndKept()
    {
        QFETCH(int, pai);
        QFETCH(QString, desc);
        QFETCH(QString, expected);
        Dataset ds(&conn());
        ds.setUpdateTable(QStringLiteral("filho"), QStringLiteral("ID_FILHO"));
        ds.setCachedUpdates(true);
        QVERIFY(ds.open(QStringLiteral("SELECT * FROM filho")));
        ds.append();
        ds.setValue(QStringLiteral("ID_PAI"), pai);
        ds.setValue(QStringLiteral("DESC_FILHO"), desc);
        // With cached updates, post only keeps the row in the dataset, so it succeeds even though
        // the server will refuse it.
        QVERIFY(ds.post()); // cached: kept, not yet written
        QVERIFY(ds.hasPendingUpdates());
        QVERIFY(!ds.applyUpdates());
        QVERIFY2(ds.lastError().contains(expected, Qt::CaseInsensitive), qPrintable(ds.lastError()));
        // the user's row is still there, still pending, and nothing reached the table
        QCOMPARE(ds.recordCount(), 1);
        QCOMPARE(ds.fieldByName(QStringLiteral("DESC_FILHO")).asString(), desc);
        QVERIFY(ds.hasPendingUpdates());
        QCOMPARE(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM filho")).toInt(), 0);
        // A refresh would reread the table and drop the pending row, so it is refused and the row
        // count stays at 1.
        QVERIFY(!ds.refresh()); // refreshing would lose the input
        QCOMPARE(ds.recordCount(), 1);
        // mended and applied again
        ds.edit();
        ds.setValue(QStringLiteral("ID_PAI"), 1);
        ds.setValue(QStringLiteral("DESC_FILHO"), QStringLiteral("curto"));
        QVERIFY(ds.post());
        QVERIFY2(ds.applyUpdates(), qPrintable(ds.lastError()));
        QVERIFY(!ds.hasPendingUpdates());
        QCOMPARE(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM filho")).toInt(), 1);
    }

    void immediatePostFailureKeepsEditState()
    {
        Dataset ds(&conn());
        ds.setUpdateTable(QStringLiteral("pai"), QStringLiteral("ID_PAI"));
        QVERIFY(ds.open(QStringLiteral("SELECT * FROM pai ORDER BY ID_PAI")));
        QVERIFY(ds.edit());
        // 31 characters into NOME_PAI's 20. Without cached updates, post writes at once and fails.
        ds.setValue(QStringLiteral("NOME_PAI"), QStringLiteral("nome comprido demais para caber"));
        QVERIFY(!ds.post());
        // The dataset stays in Edit with the typed value, so the user can correct it. Cancel
        // brings back what was read.
        QCOMPARE(ds.state(), Dataset::Edit);
        QCOMPARE(ds.fieldByName(QStringLiteral("NOME_PAI")).asString(),
                 QStringLiteral("nome comprido demais para caber"));
        ds.cancel();
        QCOMPARE(ds.fieldByName(QStringLiteral("NOME_PAI")).asString(), QStringLiteral("Ana"));
    }

    void editAndDeleteWriteByKey()
    {
        Dataset ds(&conn());
        ds.setUpdateTable(QStringLiteral("pai"), QStringLiteral("ID_PAI"));
        ds.setCachedUpdates(true);
        // EXTRA is a computed column with no counterpart in pai. It can be changed in the dataset,
        // and applyUpdates must leave it out of the write to pai.
        QVERIFY(ds.open(QStringLiteral("SELECT P.*, 'x' AS EXTRA FROM pai P ORDER BY ID_PAI")));
        QVERIFY(ds.locate(QStringLiteral("ID_PAI"), 2));
        ds.edit();
        ds.setValue(QStringLiteral("NOME_PAI"), QStringLiteral("Beto"));
        ds.setValue(QStringLiteral("EXTRA"), QStringLiteral("not a column of pai"));
        QVERIFY(ds.post());
        QVERIFY(ds.locate(QStringLiteral("ID_PAI"), 3));
        // The cached delete drops the row from the count at once, before anything reaches the
        // server.
        QVERIFY(ds.remove());
        QCOMPARE(ds.recordCount(), 2);
        QVERIFY2(ds.applyUpdates(), qPrintable(ds.lastError()));
        QCOMPARE(conn()
                     .scalar(QStringLiteral("SELECT GROUP_CONCAT(NOME_PAI ORDER BY ID_PAI) FROM pai"))
                     .toString(),
                 QStringLiteral("Ana,Beto"));
    }

    // Another user deleted the row (or already wrote the same value): an edit
    // or delete that finds no row is refused with the input kept; one that
    // finds its row counts even when nothing in it changes.
    void writesMustFindTheirRow_data()
    {
        QTest::addColumn<bool>("cached");
        QTest::addColumn<QString>("acao"); // "editar", "excluir", "mesmo valor"
        QTest::addColumn<bool>("aceita");
        // Each case runs with and without cached updates.
        for (const bool cached : {false, true}) {
            const char *modo = cached ? "cached " : "";
            QTest::addRow("%sedit of a deleted row", modo) << cached << "editar" << false;
            QTest::addRow("%sdelete of a deleted row", modo) << cached << "excluir" << false;
            // The other connection already stored 'Beto', so the edit changes nothing. The server
            // may report no changed row, yet the write found its row and must count as done.
            QTest::addRow("%sedit to the value stored meanwhile", modo) << cached << "mesmo valor" << true;
        }
    }

    void writesMustFindTheirRow()
    {
        QFETCH(bool, cached);
        QFETCH(QString, acao);
        QFETCH(bool, aceita);
        Dataset ds(&conn());
        ds.setUpdateTable(QStringLiteral("pai"), QStringLiteral("ID_PAI"));
        ds.setCachedUpdates(cached);
        QVERIFY(ds.open(QStringLiteral("SELECT * FROM pai ORDER BY ID_PAI")));
        QVERIFY(ds.locate(QStringLiteral("ID_PAI"), 2));
        // The other change happens after open and before the dataset writes, so the dataset still
        // holds the old row.
        if (acao == QLatin1String("mesmo valor"))
            exec(QStringLiteral("UPDATE pai SET NOME_PAI = 'Beto' WHERE ID_PAI = 2"));
        else
            exec(QStringLiteral("DELETE FROM pai WHERE ID_PAI = 2"));

        bool ok = false;
        if (acao == QLatin1String("excluir")) {
            ok = ds.remove() && ds.applyUpdates();
        } else {
            QVERIFY(ds.edit());
            ds.setValue(QStringLiteral("NOME_PAI"), QStringLiteral("Beto"));
            ok = ds.post() && ds.applyUpdates();
        }
        QCOMPARE(ok, aceita);
        if (aceita) {
            QVERIFY(!ds.hasPendingUpdates());
            QCOMPARE(ds.fieldByName(QStringLiteral("NOME_PAI")).asString(), QStringLiteral("Beto"));
            return;
        }
        QVERIFY2(ds.lastError().contains(QStringLiteral("registro não encontrado")),
                 qPrintable(ds.lastError()));
        if (acao == QLatin1String("excluir")) {
            // the row is still listed (or its delete still pending)
            QCOMPARE(ds.recordCount() + (cached ? 1 : 0), 3);
        } else {
            // the typed value stays, in edit or pending
            QCOMPARE(ds.fieldByName(QStringLiteral("NOME_PAI")).asString(), QStringLiteral("Beto"));
            // Without the cache the refused post leaves the dataset in Edit. With it, the edit was
            // posted to the cache and waits there.
            QCOMPARE(ds.isEditing(), !cached);
        }
        QCOMPARE(ds.hasPendingUpdates(), cached);
        // Only the other connection's delete reached the table: nothing was written back.
        QCOMPARE(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM pai")).toInt(), 2);
    }

    // With the row's values as read in its WHERE, a write finds the row only
    // while nobody changed it: a change made meanwhile (even to a column this
    // write leaves alone, or from NULL) is a refused write that overwrites
    // nothing; NULLs as read match NULLs; without the opt-in the key alone
    // decides.
    void whereAllColumnsRefusesChangedRows_data()
    {
        QTest::addColumn<bool>("todas");
        QTest::addColumn<QString>("outro"); // what another connection does first; empty: nothing
        QTest::addColumn<QString>("acao");  // "editar" or "excluir"
        QTest::addColumn<bool>("aceita");
        // Each statement changes row 1 behind the dataset's back: an untouched column, a NULL
        // filled in, and the blob.
        const QString muda = QStringLiteral("UPDATE filho SET QTD_FILHO = 8 WHERE ID_FILHO = 1");
        const QString deNulo = QStringLiteral("UPDATE filho SET DTA_FILHO = '2025-01-02' WHERE ID_FILHO = 1");
        const QString blob = QStringLiteral("UPDATE filho SET OBS_FILHO = 'outro' WHERE ID_FILHO = 1");
        QTest::newRow("untouched row, NULLs included") << true << QString() << "editar" << true;
        QTest::newRow("untouched row, delete") << true << QString() << "excluir" << true;
        QTest::newRow("another column changed") << true << muda << "editar" << false;
        QTest::newRow("a NULL filled in") << true << deNulo << "editar" << false;
        QTest::newRow("a blob changed, delete") << true << blob << "excluir" << false;
        QTest::newRow("without the opt-in the key decides") << false << muda << "editar" << true;
    }
    void whereAllColumnsRefusesChangedRows()
    {
        QFETCH(bool, todas);
        QFETCH(QString, outro);
        QFETCH(QString, acao);
        QFETCH(bool, aceita);
        exec(QStringLiteral(
            "INSERT INTO filho (ID_FILHO, ID_PAI, DESC_FILHO, QTD_FILHO, DTA_FILHO, OBS_FILHO) "
            "VALUES (1, 1, 'um', 7, NULL, 'texto')"));
        Dataset ds(&conn());
        ds.setUpdateTable(QStringLiteral("filho"), QStringLiteral("ID_FILHO"));
        ds.setCachedUpdates(true);
        // Turns on the opt-in that puts every column as read into the WHERE, instead of the key
        // alone.
        setWhereAllColumns(ds, todas);
        // CALCULADA is not a column of filho and must stay out of the WHERE, or no write could
        // find its row.
        QVERIFY(ds.open(QStringLiteral("SELECT F.*, 2 AS CALCULADA FROM filho F")));
        // A separate connection makes its changes on its own, and reads the table as stored, not
        // through the dataset.
        Connection segunda(QStringLiteral("dataset-segunda"));
        QVERIFY(segunda.open(TestDb::serverParams(m_db->name())));
        if (!outro.isEmpty())
            QVERIFY(segunda.exec(outro));
        bool ok = false;
        if (acao == QLatin1String("excluir")) {
            ok = ds.remove() && ds.applyUpdates();
        } else {
            QVERIFY(ds.edit());
            ds.setValue(QStringLiteral("DESC_FILHO"), QStringLiteral("dois"));
            ok = ds.post() && ds.applyUpdates();
        }
        QCOMPARE(ok, aceita);
        // Gives "count|largest DESC_FILHO". On an empty table MAX is NULL and CONCAT_WS skips
        // NULLs, so a delete gives just "0".
        const QString guardado =
            segunda.scalar(QStringLiteral("SELECT CONCAT_WS('|', COUNT(*), MAX(DESC_FILHO)) FROM filho"))
                .toString();
        if (aceita) {
            QVERIFY(!ds.hasPendingUpdates());
            QCOMPARE(guardado,
                     acao == QLatin1String("excluir") ? QStringLiteral("0") : QStringLiteral("1|dois"));
        } else {
            QVERIFY2(ds.lastError().contains(QStringLiteral("registro não encontrado")),
                     qPrintable(ds.lastError()));
            QVERIFY(ds.hasPendingUpdates());
            QCOMPARE(guardado, QStringLiteral("1|um"));
        }
    }

    // A command meant for one row keeps nothing when it finds none or several.
    // A connection that goes with its owner (a window's child) calls none of
    // its listeners' slots on the way out: the owner is half destroyed by then.
    void connectionGoingAwayTellsNoListener()
    {
        QObject dono;
        // The connection is a child of dono but is deleted directly here.
        auto *c = new Connection(QStringLiteral("vai-embora"), &dono);
        QVERIFY(c->open(TestDb::serverParams(m_db->name())));
        int fechadas = 0;
        bool destruida = false;
        connect(c, &Connection::closed, &dono, [&fechadas] { ++fechadas; });
        connect(c, &QObject::destroyed, &dono, [&destruida] { destruida = true; });
        delete c;
        // Deleting it still emits destroyed, but closed must never fire on the way out.
        QCOMPARE(fechadas, 0);
        QVERIFY(destruida);
    }

    void execOneNeedsExactlyOneRow_data()
    {
        QTest::addColumn<QString>("onde");
        QTest::addColumn<bool>("aceita");
        QTest::addColumn<QString>("nomes"); // names after the command
        // One matching row is changed and kept: Ana becomes Zeca.
        QTest::newRow("one row") << "ID_PAI = 1" << true << "Zeca,Bruno,Carla";
        QTest::newRow("no row") << "ID_PAI = 9" << false << "Ana,Bruno,Carla";
        // Two rows match. The test expects the update refused and the names unchanged, so whatever
        // was changed is undone.
        QTest::newRow("several rows") << "ID_PAI > 1" << false << "Ana,Bruno,Carla";
    }

    void execOneNeedsExactlyOneRow()
    {
        QFETCH(QString, onde);
        QFETCH(bool, aceita);
        QFETCH(QString, nomes);
        QCOMPARE(conn().execOne(QStringLiteral("UPDATE pai SET NOME_PAI = :N WHERE ") + onde,
                                {{QStringLiteral("N"), QStringLiteral("Zeca")}}),
                 aceita);
        QCOMPARE(conn().lastError().isEmpty(), aceita);
        // After success or refusal, no transaction is left open on the connection.
        QVERIFY(!conn().inTransaction());
        QCOMPARE(conn()
                     .scalar(QStringLiteral("SELECT GROUP_CONCAT(NOME_PAI ORDER BY ID_PAI) FROM pai"))
                     .toString(),
                 nomes);
        // the same value again still finds its row
        QVERIFY2(conn().execOne(QStringLiteral("UPDATE pai SET NOME_PAI = NOME_PAI WHERE ID_PAI = 2")),
                 qPrintable(conn().lastError()));
    }

    // Rows read without a dataset: columns in the statement's order, NULLs kept,
    // a failed statement told apart from no rows by its error.
    void readsRows_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("colunas");
        QTest::addColumn<QString>("linhas"); // values by |, rows by ;
        QTest::addColumn<QString>("erro");
        // :ID is bound to 2, so the condition is ID_PAI > 18 and no row matches. The columns are
        // still reported.
        QTest::newRow("no rows") << "SELECT ID_PAI, NOME_PAI FROM pai WHERE ID_PAI > :ID * 9"
                                 << "ID_PAI,NOME_PAI"
                                 << ""
                                 << "";
        QTest::newRow("one row") << "SELECT NOME_PAI, ID_PAI FROM pai WHERE ID_PAI = :ID"
                                 << "NOME_PAI,ID_PAI"
                                 << "Bruno|2"
                                 << "";
        QTest::newRow("rows in order")
            << "SELECT ID_PAI AS Chave FROM pai WHERE ID_PAI <> :ID ORDER BY 1 DESC"
            << "Chave"
            << "3;1"
            << "";
        QTest::newRow("NULLs")
            << "SELECT P.NOME_PAI, F.DESC_FILHO, NULL AS NADA FROM pai P LEFT JOIN filho F "
               "ON F.ID_PAI = P.ID_PAI WHERE P.ID_PAI = :ID"
            << "NOME_PAI,DESC_FILHO,NADA"
            << "Bruno|<null>|<null>"
            << "";
        // A failing statement yields no result at all, told apart from an empty one by lastError
        // and lastFailure.
        QTest::newRow("failing statement") << "SELECT NADA FROM pai WHERE ID_PAI = :ID"
                                           << ""
                                           << ""
                                           << "Unknown column 'NADA'";
    }

    void readsRows()
    {
        QFETCH(QString, sql);
        QFETCH(QString, colunas);
        QFETCH(QString, linhas);
        QFETCH(QString, erro);
        // The key is lower-case "id" while the statement says :ID, so parameter names match
        // regardless of case.
        const QVariantMap params{{QStringLiteral("id"), 2}};
        auto texto = [](const SqlRow &r) {
            QStringList v;
            for (const QVariant &x : r.values())
                v << (x.isNull() ? QStringLiteral("<null>") : x.toString());
            return v.join(u'|');
        };
        // A stale error is set first, so a successful call must clear it.
        conn().setLastError(QStringLiteral("antigo"));
        const std::optional<SqlRows> todas = conn().rows(sql, params);
        QCOMPARE(todas.has_value(), erro.isEmpty());
        QVERIFY2(erro.isEmpty() ? conn().lastError().isEmpty() : conn().lastError().contains(erro),
                 qPrintable(conn().lastError()));
        // A statement the server rejects is classed as Refused. Success leaves None.
        QCOMPARE(conn().lastFailure(),
                 erro.isEmpty() ? Connection::Failure::None : Connection::Failure::Refused);
        const std::optional<SqlRow> primeira = conn().row(sql, params);
        QCOMPARE(primeira.has_value(), erro.isEmpty());
        if (!todas)
            return;
        QCOMPARE(todas->columns().join(u','), colunas);
        QStringList lidas;
        for (const SqlRow &r : *todas) {
            QCOMPARE(r.columns(), todas->columns());
            lidas << texto(r);
        }
        QCOMPARE(lidas.join(u';'), linhas);
        // row() on no rows gives an empty row, not an absent one. texto of that row is "", and the
        // first section of "" is "", so the comparison below holds.
        QCOMPARE(primeira->isEmpty(), todas->isEmpty());
        QCOMPARE(texto(*primeira), linhas.section(u';', 0, 0));
    }

    void rowValuesByNameAndEarlyStop()
    {
        const std::optional<SqlRow> r =
            conn().row(QStringLiteral("SELECT ID_PAI, NOME_PAI AS Nome, NOME_PAI FROM pai WHERE ID_PAI = 3"));
        QVERIFY2(r, qPrintable(conn().lastError()));
        // Lookups by name ignore case.
        QCOMPARE(r->value(QStringLiteral("nome")).toString(), QStringLiteral("Carla"));
        QCOMPARE(r->value(QStringLiteral("id_pai")).toInt(), 3);
        QVERIFY(!r->value(QStringLiteral("ID_FILHO")).isValid());
        // An index past the last column gives an invalid value instead of failing.
        QVERIFY(!r->value(7).isValid());
        // Map keys come upper-cased, and QVariantMap lists them sorted.
        QCOMPARE(r->toMap().keys(), QStringList({"ID_PAI", "NOME", "NOME_PAI"}));

        const std::optional<SqlRows> todas =
            conn().rows(QStringLiteral("SELECT ID_PAI, NOME_PAI FROM pai ORDER BY ID_PAI"));
        QVERIFY(todas);
        QCOMPARE(todas->column(1), QVariantList({"Ana", "Bruno", "Carla"}));
        QCOMPARE(todas->toMaps().value(1).value(QStringLiteral("NOME_PAI")).toString(),
                 QStringLiteral("Bruno"));

        QStringList vistos;
        QVERIFY(conn().forEachRow(QStringLiteral("SELECT NOME_PAI FROM pai ORDER BY ID_PAI"), {},
                                  [&](const SqlRow &row) {
                                      vistos << row.value(0).toString();
                                      // The callback returns true after the first row and false
                                      // after the second, so reading stops with two rows seen.
                                      return vistos.size() < 2;
                                  }));
        QCOMPARE(vistos, QStringList({"Ana", "Bruno"}));
        // the connection is free for the next statement
        QCOMPARE(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM pai")).toInt(), 3);
    }

    // Work in one transaction: kept when it succeeds, undone with the error
    // handed back when it fails, also as a step of a transaction already open.
    void runsWorkInOneTransaction_data()
    {
        QTest::addColumn<int>("falha"); // 0 none, 1 the work's own text, 2 a failing statement
        QTest::addColumn<bool>("aninhado");
        QTest::addColumn<QString>("erro");
        for (const bool aninhado : {false, true}) {
            const char *onde = aninhado ? "nested: " : "";
            QTest::addRow("%skept", onde) << 0 << aninhado << "";
            QTest::addRow("%swork refuses", onde) << 1 << aninhado << "recusado";
            QTest::addRow("%sstatement fails", onde) << 2 << aninhado << "Unknown column 'NADA'";
        }
    }

    void runsWorkInOneTransaction()
    {
        QFETCH(int, falha);
        QFETCH(bool, aninhado);
        QFETCH(QString, erro);
        auto trabalho = [&](QString *texto) {
            if (!conn().exec(QStringLiteral("INSERT INTO pai (NOME_PAI) VALUES ('trabalho')")))
                return false;
            if (falha == 1) {
                *texto = QStringLiteral("recusado");
                return false;
            }
            // With falha 2, a statement naming an unknown column makes the server refuse the work
            // after its insert.
            return falha != 2 || conn().exec(QStringLiteral("UPDATE pai SET NADA = 1"));
        };
        QString texto;
        bool ok = false;
        if (aninhado) {
            Transaction fora(conn());
            QVERIFY(conn().exec(QStringLiteral("INSERT INTO pai (NOME_PAI) VALUES ('fora')")));
            // The work runs as a step of an outer transaction that already wrote 'fora'. The outer
            // one is still open afterwards.
            ok = conn().runInTransaction([&] { return trabalho(&texto); }, &texto);
            QVERIFY(conn().inTransaction());
            // When the step failed, the outer commit fails too and 'fora' is undone with it.
            QCOMPARE(fora.commit(), ok); // a failed step undoes the whole
        } else {
            ok = conn().runInTransaction([&] { return trabalho(&texto); }, &texto);
        }
        QCOMPARE(ok, erro.isEmpty());
        QVERIFY2(erro.isEmpty() ? texto.isEmpty() : texto.contains(erro), qPrintable(texto));
        QVERIFY(!conn().inTransaction());
        // 'trabalho' is kept only on success. 'fora' exists only in the nested rows and shares the
        // same fate.
        const int mantidos = ok ? 1 : 0;
        QCOMPARE(
            conn().scalar(QStringLiteral("SELECT COUNT(*) FROM pai WHERE NOME_PAI = 'trabalho'")).toInt(),
            mantidos);
        QCOMPARE(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM pai WHERE NOME_PAI = 'fora'")).toInt(),
                 aninhado ? mantidos : 0);
    }

    // What the save rules' watcher tells: an action (the work between two
    // returns to the event loop) that writes in a second step outside one
    // transaction, on one connection or across the connections watched, unless
    // a DuasBases declares one step on each of its two; and an insert a
    // transaction runs outside the no-twin rule.
    void saveRulesToldByTheWatcher()
    {
        Connection outra(QStringLiteral("dataset-outra"));
        Connection alheia(QStringLiteral("dataset-alheia"));
        QVERIFY2(outra.open(conn().params()) && alheia.open(conn().params()), qPrintable(outra.lastError()));
        // The predicate watches every connection but alheia.
        VigiaGravacao vigia([&](const Connection &c) { return &c != &alheia; });
        auto escreve = [&](const char *nome, Connection &c) {
            return c.exec(
                QStringLiteral("UPDATE pai SET NOME_PAI = '%1' WHERE ID_PAI = 1").arg(QLatin1String(nome)));
        };
        // An insert and an update under the no-twin rule inside one transaction. Together they
        // count as a single step.
        auto transacao = [&](Connection &c) {
            SemGemeos regra(c);
            return c.runInTransaction([&] {
                return c.exec(QStringLiteral("INSERT INTO pai (NOME_PAI) VALUES ('t1')")) &&
                       c.exec(QStringLiteral("UPDATE pai SET NOME_PAI = 't2' WHERE ID_PAI = 2"));
            });
        };
        // Each reported statement is prefixed with its connection's name in brackets.
        const QString aqui = QLatin1Char('[') + conn().name() + QStringLiteral("] ");
        struct Caso
        {
            const char *nome;
            std::function<bool()> acao;
            QStringList esperado; // a piece of each text told, in order
        };
        const QList<Caso> casos{
            {"two writes",
             [&] { return escreve("a", conn()) && escreve("b", conn()); },
             {QStringLiteral("one action wrote in more than one step outside a transaction: ") + aqui +
              QStringLiteral("UPDATE pai SET NOME_PAI = 'a' WHERE ID_PAI = 1 | then | ") + aqui +
              QStringLiteral("UPDATE pai SET NOME_PAI = 'b'")}},
            {"three writes told once",
             [&] { return escreve("a", conn()) && escreve("b", conn()) && escreve("c", conn()); },
             {QStringLiteral("NOME_PAI = 'a'")}},
            {"a transaction, then a write",
             [&] { return transacao(conn()) && escreve("a", conn()); },
             {QStringLiteral("tst_dataset.cpp")}},
            {"one transaction, reads and settings around it",
             [&] {
                 return conn().scalar(QStringLiteral("SELECT COUNT(*) FROM pai")).isValid() &&
                        transacao(conn()) && conn().exec(QStringLiteral("SET @x = 1"));
             },
             {}},
            {"a lone insert, then nothing",
             [&] { return conn().exec(QStringLiteral("INSERT INTO pai (NOME_PAI) VALUES ('s')")); },
             {}},
            {"two writes, the event loop between",
             [&] {
                 const bool a = escreve("a", conn());
                 // Returning to the event loop ends the action, so each write is its own action.
                 QCoreApplication::processEvents();
                 return a && escreve("b", conn());
             },
             {}},
            {"two writes, the action ended between",
             [&] {
                 const bool a = escreve("a", conn());
                 // fimDeAcao ends the action by hand, with the same effect as the event loop.
                 vigia.fimDeAcao();
                 return a && escreve("b", conn());
             },
             {}},
            {"two writes taken as steps",
             [&] {
                 // EscritasPorEtapas declares the writes as deliberate steps for as long as it
                 // lives.
                 EscritasPorEtapas etapas(conn());
                 return escreve("a", conn()) && escreve("b", conn());
             },
             {}},
            {"an insert outside the no-twin rule",
             [&] {
                 // An insert in a transaction without SemGemeos is told, even though it is one
                 // step.
                 return conn().runInTransaction(
                     [&] { return conn().exec(QStringLiteral("INSERT INTO pai (NOME_PAI) VALUES ('g')")); });
             },
             {QStringLiteral("insert outside the no-twin rule, ")}},
            {"two connections, one step each",
             [&] { return escreve("a", conn()) && transacao(outra); },
             {aqui +
              QStringLiteral("UPDATE pai SET NOME_PAI = 'a' WHERE ID_PAI = 1 | then | [dataset-outra] ")}},
            {"one step on each, declared",
             [&] {
                 // DuasBases allows one step on each of its two connections, the first-named
                 // first.
                 DuasBases etapas(conn(), outra);
                 return escreve("a", conn()) && transacao(outra);
             },
             {}},
            {"declared, the second one's step alone",
             [&] {
                 DuasBases etapas(conn(), outra);
                 return escreve("b", outra);
             },
             {}},
            {"declared, the second one's step first",
             [&] {
                 DuasBases etapas(conn(), outra);
                 // The same steps in the reverse order are told, so order matters.
                 return escreve("b", outra) && escreve("a", conn());
             },
             {QStringLiteral("[dataset-outra] UPDATE pai SET NOME_PAI = 'b' WHERE ID_PAI = 1 | then | ") +
              aqui}},
            {"declared, two steps on one of them",
             [&] {
                 DuasBases etapas(conn(), outra);
                 // A second step on one of the two is told, quoting it ('c').
                 return escreve("a", conn()) && escreve("b", outra) && escreve("c", outra);
             },
             {QStringLiteral("NOME_PAI = 'c'")}},
            {"declared, and a step after the declaration",
             [&] {
                 {
                     DuasBases etapas(conn(), outra);
                     if (!escreve("a", conn()) || !escreve("b", outra))
                         return false;
                 }
                 // Once the declaration's scope ends, 'c' is a further step and is told.
                 return escreve("c", conn());
             },
             {QStringLiteral("NOME_PAI = 'c'")}},
            {"a step on a connection not watched",
             [&] { return escreve("a", conn()) && escreve("b", alheia); },
             {}},
        };
        for (const Caso &c : casos) {
            // Ends any action and drains the texts of earlier cases, so only this case's texts are
            // compared.
            QCoreApplication::processEvents();
            vigia.tomar();
            QVERIFY2(c.acao(), c.nome);
            const QStringList ditos = vigia.tomar();
            QVERIFY2(ditos.size() == c.esperado.size(),
                     qPrintable(QString::fromLatin1(c.nome) + QStringLiteral(": ") + ditos.join(u'\n')));
            for (int i = 0; i < ditos.size(); ++i)
                QVERIFY2(ditos.at(i).contains(c.esperado.at(i)),
                         qPrintable(QString::fromLatin1(c.nome) + QStringLiteral(": ") + ditos.at(i)));
        }
    }

    // The key of the row a statement inserted, never an older one: after a
    // refused insert (the server's LAST_INSERT_ID() still holds the last good
    // key) and after a statement that inserts nothing there is none.
    void lastInsertIdIsTheLastStatementsKey()
    {
        QVERIFY(conn().exec(QStringLiteral("INSERT INTO pai (NOME_PAI) VALUES ('novo')")));
        const QVariant novo = conn().lastInsertId();
        QVERIFY(novo.isValid());
        QCOMPARE(conn()
                     .scalar(QStringLiteral("SELECT NOME_PAI FROM pai WHERE ID_PAI = :ID"),
                             {{QStringLiteral("ID"), novo}})
                     .toString(),
                 QStringLiteral("novo"));
        // A read does not clear the key of the last insert.
        QCOMPARE(conn().lastInsertId(), novo); // a read leaves it

        struct Caso
        {
            const char *nome;
            QString sql;
        };
        const QList<Caso> casos{
            {"refused insert", QStringLiteral("INSERT INTO pai (ID_PAI, NOME_PAI) VALUES (1, 'repetido')")},
            {"insert of a row that breaks a rule",
             QStringLiteral("INSERT INTO pai (NOME_PAI) VALUES (NULL)")},
            {"update", QStringLiteral("UPDATE pai SET NOME_PAI = 'Ana' WHERE ID_PAI = 1")},
        };
        for (const Caso &c : casos) {
            // A good insert first sets a key, so a cleared key afterwards shows the failed or
            // non-inserting statement dropped it.
            QVERIFY(conn().exec(QStringLiteral("INSERT INTO pai (NOME_PAI) VALUES ('antes')")));
            QVERIFY(conn().lastInsertId().isValid());
            conn().exec(c.sql);
            QVERIFY2(!conn().lastInsertId().isValid(), c.nome);
        }
        // execOne's insert of one row gives its key; refused, none
        QVERIFY(conn().execOne(QStringLiteral("INSERT INTO pai (NOME_PAI) VALUES ('um')")));
        QVERIFY(conn().lastInsertId().toInt() > novo.toInt());
        // Inserting two rows through execOne is refused (it needs exactly one row) and leaves no
        // key.
        QVERIFY(!conn().execOne(QStringLiteral("INSERT INTO pai (NOME_PAI) VALUES ('a'), ('b')")));
        QVERIFY(!conn().lastInsertId().isValid());
    }

    void withoutAConnectionNothingRuns()
    {
        Connection fechada(QStringLiteral("nunca-aberta"));
        const QString semConexao = QStringLiteral("Sem conexão com o banco de dados");
        QVERIFY(!fechada.rows(QStringLiteral("SELECT 1")));
        QCOMPARE(fechada.lastError(), semConexao);
        QVERIFY(!fechada.row(QStringLiteral("SELECT 1")));
        bool chamado = false;
        QString texto;
        // Without a connection the work is never called, and the error text comes back through
        // texto.
        QVERIFY(!fechada.runInTransaction(
            [&] {
                chamado = true;
                return true;
            },
            &texto));
        QVERIFY(!chamado);
        QCOMPARE(texto, semConexao);
    }

    void refreshKeepsTheCurrentKey()
    {
        Dataset ds(&conn());
        ds.setUpdateTable(QStringLiteral("pai"), QStringLiteral("ID_PAI"));
        QVERIFY(ds.open(QStringLiteral("SELECT * FROM pai ORDER BY NOME_PAI")));
        // Ordered by name, Bruno (key 2) is at position 1.
        QVERIFY(ds.locate(QStringLiteral("ID_PAI"), 2));
        QCOMPARE(ds.recNo(), 1);
        exec(QStringLiteral("INSERT INTO pai (NOME_PAI) VALUES ('Aaron')")); // sorts first
        // Aaron sorts first, so Bruno moves to position 2. The refresh stays on key 2, not on
        // position 1.
        QVERIFY(ds.refresh());
        QCOMPARE(ds.recordCount(), 4);
        QCOMPARE(ds.recNo(), 2);
        QCOMPARE(ds.fieldByName(QStringLiteral("ID_PAI")).asInteger(), 2);
    }

    // Which server a connection reaches is read as it connects (no statement
    // of its own afterwards), forgotten when it closes and read again when it
    // reconnects.
    void serverVersionReadOnConnect()
    {
        Connection c(QStringLiteral("versao"));
        QVERIFY(c.serverVersion().isEmpty());
        QVERIFY2(c.open(conn().params()), qPrintable(c.lastError()));
        const QString versao = c.scalar(QStringLiteral("SELECT VERSION()")).toString();
        QVERIFY(!versao.isEmpty());
        QCOMPARE(c.serverVersion(), versao);
        // The test server is MariaDB, so isMariaDB must report it.
        QVERIFY(c.isMariaDB()); // the test server
        c.close();
        QVERIFY(c.serverVersion().isEmpty());
        // reconnect takes the host and database again and reads the version once more.
        QVERIFY2(c.reconnect(conn().params().host, conn().params().database), qPrintable(c.lastError()));
        QCOMPARE(c.serverVersion(), versao);
    }

    // A dataset of the organisation's data reads through whichever connection
    // is current when it opens; the rows it holds stay with theirs.
    void followsTheCurrentConnection()
    {
        ScratchDatabase outra(QStringLiteral("dataset_outra"));
        QVERIFY2(outra.isOpen(), "test database not reachable");
        QVERIFY(outra.connection().exec(QStringLiteral(
            "CREATE TABLE pai (ID_PAI INT AUTO_INCREMENT PRIMARY KEY, NOME_PAI VARCHAR(20))")));
        QVERIFY(outra.connection().exec(QStringLiteral("INSERT INTO pai (NOME_PAI) VALUES ('Outra')")));

        Connection *atual = nullptr;
        Dataset ds;
        // The callback is asked for the connection at each open or refresh. While it gives null,
        // open fails with the "no connection" text.
        ds.followConnection([&] { return atual; });
        ds.setUpdateTable(QStringLiteral("pai"), QStringLiteral("ID_PAI"));
        ds.setSql(QStringLiteral("SELECT * FROM pai ORDER BY ID_PAI"));
        QVERIFY(!ds.open());
        QCOMPARE(ds.lastError(), QStringLiteral("Sem conexão com o banco de dados"));

        atual = &conn();
        QVERIFY(ds.open());
        QCOMPARE(ds.recordCount(), 3);
        atual = &outra.connection();
        // Changing atual alone moves nothing: the dataset keeps the connection its rows came from
        // until it reads again.
        QCOMPARE(ds.connection(), &conn()); // still holding the first one's rows
        QVERIFY(ds.refresh());
        QCOMPARE(ds.recordCount(), 1);
        QCOMPARE(ds.connection(), &outra.connection());
        ds.edit();
        QVERIFY(ds.setValue(QStringLiteral("NOME_PAI"), QStringLiteral("Outra 2")));
        // Switching before post does not redirect the write: it goes to the connection the row was
        // read from.
        atual = &conn();
        QVERIFY2(ds.post(), qPrintable(ds.lastError())); // written where it was read
        QCOMPARE(outra.connection().scalar(QStringLiteral("SELECT NOME_PAI FROM pai")).toString(),
                 QStringLiteral("Outra 2"));
        // A fresh open reads through whatever atual now gives, conn() with its 3 rows.
        QVERIFY(ds.open());
        QCOMPARE(ds.recordCount(), 3);

        // After an explicit connection, changes to atual are no longer followed.
        ds.setConnection(&outra.connection()); // an explicit connection ends the following
        QVERIFY(ds.open());
        QCOMPARE(ds.recordCount(), 1);
    }

    void filterAndSortUseValuesLiterally()
    {
        exec(QStringLiteral(
            "INSERT INTO pai (NOME_PAI) VALUES ('50% d''Ávila'), ('50 dAvila'), ('d''Ávila')"));
        Dataset ds(&conn());
        QVERIFY(ds.open(QStringLiteral("SELECT * FROM pai")));
        // % and the apostrophe are matched literally, and 'á' matches 'Á' regardless of case. Only
        // "50% d'Ávila" qualifies, since "50 dAvila" lacks both.
        ds.setFilter({{QStringLiteral("NOME_PAI"), FilterCondition::Contains, QStringLiteral("50% d'á")}});
        QCOMPARE(ds.recordCount(), 1);
        QCOMPARE(ds.fieldByName(QStringLiteral("NOME_PAI")).asString(), QStringLiteral("50% d'Ávila"));
        ds.clearFilter();
        // The 3 fixed parents plus the 3 added here.
        QCOMPARE(ds.recordCount(), 6);
        // Sorting by key descending puts the last row inserted, d'Ávila, first.
        QVERIFY(ds.setSort(QStringLiteral("ID_PAI DESC")));
        QCOMPARE(ds.fieldByName(QStringLiteral("NOME_PAI")).asString(), QStringLiteral("d'Ávila"));

        // the same on the server through the LIKE helper
        Dataset srv(&conn());
        srv.setSql(QStringLiteral("SELECT * FROM pai WHERE NOME_PAI LIKE :PARAM"));
        // likeContains escapes the LIKE wildcards, so "50% d'" matches only the name containing
        // those exact characters.
        srv.setParam(QStringLiteral("PARAM"), likeContains(QStringLiteral("50% d'")));
        QVERIFY(srv.open());
        QCOMPARE(srv.recordCount(), 1);
        // An escaped "_" is a literal underscore, and no name has one.
        srv.setParam(QStringLiteral("PARAM"), likeContains(QStringLiteral("_")));
        QVERIFY(srv.open());
        QCOMPARE(srv.recordCount(), 0);
    }

    void fetchesOnDemandInRowsets()
    {
        Dataset ds(&conn());
        QVERIFY(ds.open(QStringLiteral("SELECT * FROM muitos ORDER BY ID_M")));
        // Open fetches only the first rowset.
        QCOMPARE(ds.fetchedCount(), Dataset::RowsetSize);
        QVERIFY(ds.canFetchMore());
        // Row 199 (counting from 0) is the last of the first 200, so nothing more is fetched.
        // Moving to row 200 fetches the next 200.
        QVERIFY(ds.moveTo(199));
        QCOMPARE(ds.fetchedCount(), 200);
        ds.next();
        QCOMPARE(ds.fetchedCount(), 400);
        // N_M starts at 1, so row 200 holds 201.
        QCOMPARE(ds.fieldByName(QStringLiteral("N_M")).asInteger(), 201);
        // another statement on the same connection while rows remain
        QCOMPARE(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM muitos")).toInt(), 450);
        // Finding 440 fetches the rest, so all 450 rows are held afterwards.
        QVERIFY(ds.locate(QStringLiteral("N_M"), 440));
        QCOMPARE(ds.recordCount(), 450);
        ds.last();
        QVERIFY(ds.eof());
        QCOMPARE(ds.fieldByName(QStringLiteral("T_M")).asString(), QStringLiteral("linha 450"));
    }

    void calculatedAndLookupFields()
    {
        exec(QStringLiteral("INSERT INTO filho (ID_PAI, DESC_FILHO, QTD_FILHO) VALUES (1,'a',2),(3,'b',5)"));
        Dataset pais(&conn());
        QVERIFY(pais.open(QStringLiteral("SELECT * FROM pai")));
        Dataset ds(&conn());
        ds.setUpdateTable(QStringLiteral("filho"), QStringLiteral("ID_FILHO"));
        // DOBRO is worked out from QTD_FILHO of the current row each time it is read.
        ds.addCalculatedField(QStringLiteral("DOBRO"), QMetaType(QMetaType::Int), [](const Dataset &d) {
            return d.value(QStringLiteral("QTD_FILHO")).toInt() * 2;
        });
        // NOME takes NOME_PAI from the pais row whose ID_PAI equals this row's ID_PAI.
        ds.addLookupField(QStringLiteral("NOME"), QStringLiteral("ID_PAI"), &pais, QStringLiteral("ID_PAI"),
                          QStringLiteral("NOME_PAI"));
        QVERIFY(ds.open(QStringLiteral("SELECT * FROM filho ORDER BY ID_FILHO")));
        QCOMPARE(ds.fieldByName(QStringLiteral("DOBRO")).asInteger(), 4);
        QCOMPARE(ds.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Ana"));
        ds.next();
        QCOMPARE(ds.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Carla"));
        ds.edit();
        ds.setValue(QStringLiteral("ID_PAI"), 2);
        ds.setValue(QStringLiteral("QTD_FILHO"), 10);
        // Both derived fields follow the edited values before post: parent 2 gives Bruno, and 10
        // gives 20.
        QCOMPARE(ds.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Bruno"));
        QCOMPARE(ds.fieldByName(QStringLiteral("DOBRO")).asInteger(), 20);
        // A calculated field takes no written value.
        QVERIFY(!ds.setValue(QStringLiteral("DOBRO"), 1));
        // The post must write only filho's own columns, not DOBRO or NOME.
        QVERIFY2(ds.post(), qPrintable(ds.lastError()));
    }

    void transactionRollsBack()
    {
        {
            // A Transaction that ends its scope without commit undoes everything in it: the three
            // appended rows and the delete of parent 1.
            Transaction tx(conn());
            QVERIFY(tx.isActive());
            Dataset ds(&conn());
            ds.setUpdateTable(QStringLiteral("pai"), QStringLiteral("ID_PAI"));
            QVERIFY(ds.open(QStringLiteral("SELECT * FROM pai")));
            for (int i = 0; i < 3; ++i) {
                ds.append();
                ds.setValue(QStringLiteral("NOME_PAI"), QStringLiteral("tx %1").arg(i));
                QVERIFY(ds.post());
            }
            QVERIFY(conn().exec(QStringLiteral("DELETE FROM pai WHERE ID_PAI = 1")));
            // left without commit
        }
        QCOMPARE(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM pai")).toInt(), 3);
        QCOMPARE(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM pai WHERE NOME_PAI LIKE 'tx%'")).toInt(),
                 0);

        {
            Transaction outer(conn());
            QVERIFY(conn().exec(QStringLiteral("INSERT INTO pai (NOME_PAI) VALUES ('outer')")));
            {
                Transaction inner(conn());
                // The inner scope gives up, which marks the whole transaction, so the outer commit
                // fails and 'outer' is gone.
                inner.rollback();
            }
            QVERIFY(!outer.commit()); // an inner step gave up: nothing is kept
        }
        QCOMPARE(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM pai WHERE NOME_PAI = 'outer'")).toInt(),
                 0);

        // a commit of someone who began nothing leaves the scope's transaction open
        {
            Transaction tx(conn());
            QVERIFY(conn().exec(QStringLiteral("INSERT INTO pai (NOME_PAI) VALUES ('inner')")));
            // This commit and rollback pair with no begin of their own, so the scope's transaction
            // stays open. Its destructor undoes 'inner'.
            QVERIFY(conn().commit());
            QVERIFY(conn().rollback());
            QVERIFY(conn().inTransaction());
        }
        QVERIFY(!conn().inTransaction());
        QCOMPARE(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM pai WHERE NOME_PAI = 'inner'")).toInt(),
                 0);

        {
            Transaction tx(conn());
            QVERIFY(conn().exec(QStringLiteral("INSERT INTO pai (NOME_PAI) VALUES ('kept')")));
            // A begin inside the scope pairs with the following commit. The scope's own commit
            // then keeps the row.
            QVERIFY(conn().beginTransaction()); // an own begin pairs with its own commit
            QVERIFY(conn().commit());
            QVERIFY(tx.commit());
        }
        QCOMPARE(conn().scalar(QStringLiteral("SELECT COUNT(*) FROM pai WHERE NOME_PAI = 'kept'")).toInt(),
                 1);
    }

    void modelFollowsTheDataset()
    {
        Dataset ds(&conn());
        ds.setUpdateTable(QStringLiteral("muitos"), QStringLiteral("ID_M"));
        ds.setCachedUpdates(true);
        DatasetModel model(&ds);
        QVERIFY(ds.open(QStringLiteral("SELECT ID_M, N_M, T_M FROM muitos ORDER BY ID_M")));
        // Only the first rowset is shown until more is fetched.
        QCOMPARE(model.rowCount(), 200);
        QCOMPARE(model.columnCount(), 3);
        QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("T_M"));
        QVERIFY(model.canFetchMore({}));
        model.fetchMore({});
        QCOMPARE(model.rowCount(), 400);
        // from here on every change is checked by the tester (which itself fetches the rest)
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 450);
        // setData puts the dataset into Edit, so post is needed before the append.
        QVERIFY(model.setData(model.index(3, 2), QStringLiteral("editada")));
        QCOMPARE(model.index(3, 2).data().toString(), QStringLiteral("editada"));
        QVERIFY(ds.post());
        ds.append();
        ds.setValue(QStringLiteral("T_M"), QStringLiteral("nova"));
        QVERIFY(ds.post());
        QCOMPARE(model.rowCount(), 451);
        QVERIFY(ds.moveTo(0));
        QVERIFY(ds.remove());
        QCOMPARE(model.rowCount(), 450);
        ds.setFilter({{QStringLiteral("T_M"), FilterCondition::StartsWith, QStringLiteral("linha 4")}});
        // Rows starting with "linha 4": 4 itself, 40 to 49 (10 rows) and 400 to 449 (50 rows), 61
        // in all.
        QCOMPARE(model.rowCount(), 61); // 4, 40-49, 400-449
        // Discards the cached changes so muitos keeps its 450 rows for other tests. Close leaves
        // the model empty.
        ds.cancelUpdates();
        ds.close();
        QCOMPARE(model.rowCount(), 0);
    }

    void binderShowsAndStores()
    {
        Dataset ds(&conn());
        ds.setUpdateTable(QStringLiteral("filho"), QStringLiteral("ID_FILHO"));
        exec(QStringLiteral(
            "INSERT INTO filho (ID_PAI, DESC_FILHO, QTD_FILHO) VALUES (1,'um',1),(2,'dois',0)"));
        QWidget form;
        auto *edt = new QLineEdit(&form);
        auto *chk = new QCheckBox(&form);
        auto *cbo = new QComboBox(&form);
        cbo->addItems({QStringLiteral("Ana"), QStringLiteral("Bruno")});
        DataBinder binder(&ds);
        binder.bind(edt, QStringLiteral("DESC_FILHO"));
        // A checkbox bound to an integer shows nonzero as checked. The rows hold 1 and then 0.
        binder.bind(chk, QStringLiteral("QTD_FILHO"));
        // Combo index i stands for value i of the list, so ID_PAI 1 shows Ana and 2 shows Bruno.
        binder.bindValues(cbo, QStringLiteral("ID_PAI"), {1, 2});
        QVERIFY(ds.open(QStringLiteral("SELECT * FROM filho ORDER BY ID_FILHO")));
        QCOMPARE(edt->text(), QStringLiteral("um"));
        QVERIFY(chk->isChecked());
        QCOMPARE(cbo->currentIndex(), 0);
        // The binder tags each widget with its field name in the dbField property.
        QCOMPARE(edt->property("dbField").toString(), QStringLiteral("DESC_FILHO"));
        ds.next();
        QCOMPARE(edt->text(), QStringLiteral("dois"));
        QVERIFY(!chk->isChecked());
        QCOMPARE(cbo->currentIndex(), 1);

        edt->selectAll();
        // Typing into a bound editor puts the dataset into Edit without an explicit edit().
        QTest::keyClicks(edt, QStringLiteral("tres"));
        QCOMPARE(ds.state(), Dataset::Edit);
        // Checking the box stores 1, so the stored row reads "tres" followed by 1.
        chk->click();
        QVERIFY2(ds.post(), qPrintable(ds.lastError()));
        QCOMPARE(
            conn()
                .scalar(QStringLiteral("SELECT CONCAT(DESC_FILHO, QTD_FILHO) FROM filho WHERE ID_PAI = 2"))
                .toString(),
            QStringLiteral("tres1"));
        ds.append();
        // Append clears the bound widgets. Cancel brings back the current row's values.
        QVERIFY(edt->text().isEmpty());
        ds.cancel();
        QCOMPARE(edt->text(), QStringLiteral("tres"));
    }
};

QTEST_MAIN(TestDataset)
#include "tst_dataset.moc"
