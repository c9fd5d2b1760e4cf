// The shared form plumbing over datasets: the grid link with its declared
// columns, and the save and delete sequences with their refusals.

#include <QAbstractItemModelTester>
#include <QColor>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QStyle>
#include <QTableView>
#include <QTest>

#include "Connection.h"
#include "Dataset.h"
#include "DatasetModel.h"
#include "Dialogs.h"
#include "GradeDataset.h"
#include "Gravacao.h"
#include "TestDb.h"

Q_DECLARE_METATYPE(SeRecusado)

class TestGradeDataset : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ScratchDatabase> m_db;
    Connection &conn() { return m_db->connection(); }

    void exec(const QString &sql)
    {
        QVERIFY2(conn().exec(sql), qPrintable(conn().lastError() + QStringLiteral(": ") + sql));
    }
    int contar(const QString &where)
    {
        return conn().scalar(QStringLiteral("SELECT COUNT(*) FROM grupo WHERE ") + where).toInt();
    }
    static void prepara(Dataset &ds)
    {
        ds.setSql(QStringLiteral("SELECT * FROM grupo ORDER BY NOME_GRUPO"));
        ds.setUpdateTable(QStringLiteral("grupo"), QStringLiteral("ID_GRUPO"));
        ds.setCachedUpdates(true);
    }

private slots:
    void initTestCase()
    {
        m_db = std::make_unique<ScratchDatabase>(QStringLiteral("grade"));
        QVERIFY2(m_db->isOpen(), "test database not reachable");
        exec(QStringLiteral("CREATE TABLE grupo (ID_GRUPO INT AUTO_INCREMENT PRIMARY KEY, "
                            "NOME_GRUPO VARCHAR(20) NOT NULL UNIQUE, PRAZO_GRUPO INT) ENGINE=InnoDB"));
        exec(QStringLiteral(
            "CREATE TABLE item (ID_ITEM INT AUTO_INCREMENT PRIMARY KEY, ID_GRUPO INT NOT NULL, "
            "FOREIGN KEY (ID_GRUPO) REFERENCES grupo(ID_GRUPO)) ENGINE=InnoDB"));
    }

    void cleanupTestCase() { m_db.reset(); }

    void init()
    {
        exec(QStringLiteral("DELETE FROM item"));
        exec(QStringLiteral("DELETE FROM grupo"));
        exec(QStringLiteral("INSERT INTO grupo (ID_GRUPO, NOME_GRUPO, PRAZO_GRUPO) "
                            "VALUES (1,'ALFA',10),(2,'BETA',NULL),(3,'GAMA',30),(4,'DELTA',5)"));
        exec(QStringLiteral("INSERT INTO item (ID_GRUPO) VALUES (3)"));
    }

    // The selected row and the cursor follow each other through moves, picks,
    // refreshes and filters; a pick never moves a row being edited.
    void gridAndCursorFollowEachOther()
    {
        Dataset ds(&conn());
        prepara(ds);
        QTableView grade;
        grade.setSelectionBehavior(QAbstractItemView::SelectRows);
        auto *ligacao = new GradeDataset(&grade, &ds);
        QCOMPARE(ligacao->parent(), &grade);
        QAbstractItemModelTester tester(ligacao->modelo(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QItemSelectionModel *sel = grade.selectionModel();
        QVERIFY(ds.open());
        QCOMPARE(grade.currentIndex().row(), 0);
        QVERIFY(sel->isRowSelected(0));

        QVERIFY(ds.locate(QStringLiteral("NOME_GRUPO"), QStringLiteral("DELTA")));
        QCOMPARE(grade.currentIndex().row(), 2);
        QVERIFY(sel->isRowSelected(2) && !sel->isRowSelected(0));

        grade.setCurrentIndex(ligacao->modelo()->index(3, 1)); // the user picks GAMA
        QCOMPARE(ds.value(QStringLiteral("NOME_GRUPO")).toString(), QStringLiteral("GAMA"));

        QVERIFY(ds.refresh()); // the same key, the same row
        QCOMPARE(grade.currentIndex().row(), 3);
        QVERIFY(sel->isRowSelected(3));

        ds.setFilter({{QStringLiteral("NOME_GRUPO"), FilterCondition::Contains, QStringLiteral("TA")}});
        QCOMPARE(ligacao->modelo()->rowCount(), 2); // BETA, DELTA
        QVERIFY(ds.recNo() >= 0);
        QCOMPARE(grade.currentIndex().row(), ds.recNo());
        ds.clearFilter();

        QVERIFY(ds.moveTo(2));
        QVERIFY(ds.edit());
        grade.setCurrentIndex(ligacao->modelo()->index(0, 0));
        QCOMPARE(ds.recNo(), 2);
        QCOMPARE(ds.state(), Dataset::Edit);
        ds.cancel();

        ds.close();
        QVERIFY(!sel->hasSelection());
    }

    // Titles, minimum widths, alignment and colours are declared once, before
    // the first open, reach the field definitions and the grid's cells, and
    // outlive a re-open.
    void columnsComeFromFieldDefinitions()
    {
        Dataset ds(&conn());
        prepara(ds);
        QTableView grade;
        GradeDataset ligacao(&grade, &ds);
        ligacao.setColunas({{QStringLiteral("NOME_GRUPO"), QStringLiteral("GRUPO"), 30},
                            {QStringLiteral("PRAZO_GRUPO"), QStringLiteral("PRAZO"), 0, Qt::AlignCenter,
                             QStringLiteral("#FFFFFF"), QStringLiteral("#FF8080")}});
        QAbstractItemModelTester tester(ligacao.modelo(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (int vez = 0; vez < 2; ++vez) {
            QVERIFY(ds.open());
            DatasetModel *m = ligacao.modelo();
            QCOMPARE(m->columnCount(), 2);
            QCOMPARE(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("GRUPO"));
            QCOMPARE(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("PRAZO"));
            QCOMPARE(ds.fieldByName(QStringLiteral("NOME_GRUPO")).tag(), 30);
            const FieldDef *prazo = ds.fieldByName(QStringLiteral("PRAZO_GRUPO")).def();
            QCOMPARE(prazo->alignment, Qt::Alignment(Qt::AlignCenter));
            QCOMPARE(m->index(0, 1).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
            QCOMPARE(m->index(0, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
            QCOMPARE(m->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(0xFF, 0x80, 0x80));
            // undeclared attributes leave the grid's defaults
            QVERIFY(!m->index(0, 0).data(Qt::TextAlignmentRole).isValid());
            QVERIFY(!m->index(0, 0).data(Qt::ForegroundRole).isValid());
            QVERIFY(!m->index(0, 0).data(Qt::BackgroundRole).isValid());
            ds.close();
        }
    }

    void saveSequence_data()
    {
        QTest::addColumn<bool>("novo");
        QTest::addColumn<SeRecusado>("seRecusado");
        QTest::newRow("new row kept") << true << SeRecusado::ManterEntrada;
        QTest::newRow("edited row kept") << false << SeRecusado::ManterEntrada;
        QTest::newRow("new row dropped") << true << SeRecusado::Descartar;
        QTest::newRow("edited row dropped") << false << SeRecusado::Descartar;
    }

    // A refused save shows "Erro ao ...: " with the database's text; the input
    // stays in edit as typed and is stored by the next try, or is dropped.
    // A stored row is read again and the cursor stays on its key.
    void saveSequence()
    {
        QFETCH(bool, novo);
        QFETCH(SeRecusado, seRecusado);
        ScriptedResponder r;
        Dataset ds(&conn());
        prepara(ds);
        QVERIFY(ds.open());
        if (novo) {
            QVERIFY(ds.append());
        } else {
            QVERIFY(ds.locate(QStringLiteral("NOME_GRUPO"), QStringLiteral("BETA")));
            QVERIFY(ds.edit());
        }
        ds.setValue(QStringLiteral("NOME_GRUPO"), QStringLiteral("ALFA")); // taken
        ds.setValue(QStringLiteral("PRAZO_GRUPO"), 77);

        QVERIFY(!GravarDataset(&ds, QStringLiteral("Erro ao Salvar Grupo: "), seRecusado));
        QCOMPARE(r.texts(DialogKind::Error).size(), 1);
        QVERIFY2(r.texts().constFirst().startsWith(QStringLiteral("Erro ao Salvar Grupo: ")) &&
                     r.texts().constFirst().contains(QStringLiteral("Duplicate")),
                 qPrintable(r.texts().constFirst()));
        QCOMPARE(contar(QStringLiteral("PRAZO_GRUPO = 77")), 0);
        if (seRecusado == SeRecusado::Descartar) {
            QCOMPARE(ds.state(), Dataset::Browse);
            QVERIFY(!ds.hasPendingUpdates());
            QCOMPARE(ds.recordCount(), 4);
            return;
        }
        QCOMPARE(ds.state(), Dataset::Edit);
        QCOMPARE(ds.value(QStringLiteral("PRAZO_GRUPO")).toInt(), 77);

        ds.setValue(QStringLiteral("NOME_GRUPO"), QStringLiteral("ZETA"));
        r.clear();
        QVERIFY(GravarDataset(&ds, QStringLiteral("Erro ao Salvar Grupo: ")));
        QVERIFY2(r.records().isEmpty(), qPrintable(r.texts().join(u'|')));
        QCOMPARE(ds.state(), Dataset::Browse);
        QVERIFY(!ds.hasPendingUpdates());
        QCOMPARE(contar(QStringLiteral("NOME_GRUPO = 'ZETA' AND PRAZO_GRUPO = 77")), 1);
        QCOMPARE(contar(QStringLiteral("NOME_GRUPO = 'BETA'")), novo ? 1 : 0);
        QCOMPARE(ds.recordCount(), novo ? 5 : 4);
        QCOMPARE(ds.value(QStringLiteral("NOME_GRUPO")).toString(),
                 QStringLiteral("ZETA")); // refreshed on its key
        QCOMPARE(ds.recNo(), ds.recordCount() - 1);
    }

    // A refused deletion brings the row back; an accepted one is stored.
    void deleteSequence()
    {
        ScriptedResponder r;
        Dataset ds(&conn());
        prepara(ds);
        QVERIFY(ds.open());
        QVERIFY(ds.locate(QStringLiteral("NOME_GRUPO"), QStringLiteral("GAMA"))); // an item refers to it
        QVERIFY(!ExcluirRegistro(&ds, QStringLiteral("Erro ao Excluir Grupo: ")));
        QCOMPARE(r.texts(DialogKind::Error).size(), 1);
        QVERIFY(r.texts().constFirst().startsWith(QStringLiteral("Erro ao Excluir Grupo: ")));
        QVERIFY(!ds.hasPendingUpdates());
        QCOMPARE(ds.recordCount(), 4);
        QCOMPARE(contar(QStringLiteral("NOME_GRUPO = 'GAMA'")), 1);

        r.clear();
        QVERIFY(ds.locate(QStringLiteral("NOME_GRUPO"), QStringLiteral("BETA")));
        QVERIFY(ExcluirRegistro(&ds, QStringLiteral("Erro ao Excluir Grupo: ")));
        QVERIFY(r.records().isEmpty());
        QCOMPARE(ds.recordCount(), 3);
        QCOMPARE(contar(QStringLiteral("NOME_GRUPO = 'BETA'")), 0);
    }

    // A day stored as a moment (at midnight) reads as the day; a moment keeps
    // its time; nothing stays empty.
    void aDayStoredAsAMomentReadsAsTheDay()
    {
        Dataset ds(&conn());
        ds.setSql(QStringLiteral("SELECT CAST('2026-03-10 00:00:00' AS DATETIME) AS DIA, "
                                 "CAST('2026-03-10 14:05:00' AS DATETIME) AS MOMENTO, "
                                 "CAST(NULL AS DATETIME) AS NADA"));
        QVERIFY(ds.open());
        DatasetModel m(&ds);
        QCOMPARE(m.index(0, 0).data().toString(), QStringLiteral("10/03/2026"));
        QCOMPARE(m.index(0, 1).data().toString(), QStringLiteral("10/03/2026 14:05:00"));
        QCOMPARE(m.index(0, 2).data().toString(), QString());
    }

    // A linked grid is a list to pick one row from: whole rows, one at a
    // time, no cell typed into; a grid that must differ says so after the link.
    void linkedGridIsAListToPickFrom()
    {
        Dataset ds(&conn());
        prepara(ds);
        QTableView grade; // Qt's defaults: cells, several at once, editable
        new GradeDataset(&grade, &ds);
        QCOMPARE(grade.selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(grade.selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(grade.editTriggers(), QAbstractItemView::EditTriggers(QAbstractItemView::NoEditTriggers));
        QVERIFY(ds.open());
        grade.resize(400, 200);
        grade.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grade));
        // a double click or a typed key on a cell neither edits the row nor the cell
        const QModelIndex celula = grade.model()->index(1, 1);
        QTest::mouseDClick(grade.viewport(), Qt::LeftButton, {}, grade.visualRect(celula).center());
        QTest::keyClick(&grade, Qt::Key_X);
        QCOMPARE(ds.state(), Dataset::Browse);
        QVERIFY(!grade.findChild<QLineEdit *>());
        QVERIFY(!ds.hasPendingUpdates());

        QTableView varias;
        new GradeDataset(&varias, &ds);
        varias.setSelectionMode(QAbstractItemView::MultiSelection);
        QCOMPARE(varias.selectionMode(), QAbstractItemView::MultiSelection);
        QCOMPARE(varias.selectionBehavior(), QAbstractItemView::SelectRows);
    }

    // A cut cell takes the room the grid has: first the width no column uses,
    // then what a sized column holds beyond its minimum; a column of no size
    // keeps its width, and the columns never outgrow the grid.
    void cutCellsTakeTheRoomTheGridHas()
    {
        exec(QStringLiteral("UPDATE grupo SET NOME_GRUPO = 'RECURSOS HUMANOS RH' WHERE ID_GRUPO = 1"));
        Dataset ds(&conn());
        ds.setSql(QStringLiteral("SELECT NOME_GRUPO, PRAZO_GRUPO, 'x' AS OBS FROM grupo ORDER BY ID_GRUPO"));
        QTableView grade;
        auto *ligacao = new GradeDataset(&grade, &ds);
        ligacao->setColunas({{QStringLiteral("NOME_GRUPO"), QStringLiteral("NOME")},
                             {QStringLiteral("PRAZO_GRUPO"), QStringLiteral("PRAZO"), 60},
                             {QStringLiteral("OBS"), QStringLiteral("OBS")}});
        grade.resize(600, 200);
        grade.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grade));
        QHeaderView *h = grade.horizontalHeader();
        const int margem =
            2 * (grade.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grade) + 1) + 1;
        auto inteira = [&](const QString &texto) {
            return grade.fontMetrics().horizontalAdvance(texto) + margem <= h->sectionSize(0);
        };
        QVERIFY(ds.open());
        QCoreApplication::processEvents();
        for (int c = 0; c < 3; ++c)
            h->resizeSection(c, 50);
        QVERIFY(ds.refresh());
        QTRY_VERIFY(inteira(QStringLiteral("RECURSOS HUMANOS RH"))); // from the unused width
        QCOMPARE(h->sectionSize(2), 50);

        // the sized column holds the rest; a longer name takes from it
        h->resizeSection(2, 120); // wider than it needs, but of no size: kept
        h->resizeSection(1, grade.viewport()->width() - h->sectionSize(0) - 120);
        exec(QStringLiteral("UPDATE grupo SET NOME_GRUPO = 'WWWWWWWWWWWWWWWWWWWW' WHERE ID_GRUPO = 2"));
        QVERIFY(ds.refresh());
        QTRY_VERIFY(inteira(QStringLiteral("WWWWWWWWWWWWWWWWWWWW")));
        QCOMPARE(h->sectionSize(2), 120);
        QVERIFY(h->sectionSize(1) >= 60);
        QVERIFY(h->length() <= grade.viewport()->width());

        // no room left: the name stays cut, the sized column at its minimum
        grade.resize(300, 200);
        exec(QStringLiteral("UPDATE grupo SET NOME_GRUPO = 'MMMMMMMMMMMMMMMMMMMM' WHERE ID_GRUPO = 3"));
        QVERIFY(ds.refresh());
        QTest::qWait(20);
        QVERIFY(h->sectionSize(1) >= 60);
        QCOMPARE(h->sectionSize(2), 120);
    }

    // The cells are measured once for a change: when the grid's owner measures
    // them right after it reopened the rows (as a list that sizes its columns
    // does), the measurement the reopening asked for is not made again; a
    // change after the owner's measurement is still measured.
    void cellsMeasuredOncePerChange_data()
    {
        QTest::addColumn<bool>("mudaDepois");
        QTest::addColumn<int>("medicoes");
        QTest::newRow("owner measured after the reopening") << false << 1;
        QTest::newRow("a change after the owner's measurement") << true << 2;
    }
    void cellsMeasuredOncePerChange()
    {
        QFETCH(bool, mudaDepois);
        QFETCH(int, medicoes);
        Dataset ds(&conn());
        ds.setSql(QStringLiteral("SELECT NOME_GRUPO, PRAZO_GRUPO FROM grupo ORDER BY ID_GRUPO"));
        QTableView grade;
        new GradeDataset(&grade, &ds);
        grade.resize(600, 200);
        grade.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grade));
        QVERIFY(ds.open());
        QTest::qWait(20);
        const quint64 antes = GradeDataset::medicoesDeCelulas(&grade);

        QVERIFY(ds.refresh());
        GradeDataset::mostrarCelulasInteiras(&grade);
        if (mudaDepois)
            grade.resize(500, 200);
        QTest::qWait(20);
        QCOMPARE(GradeDataset::medicoesDeCelulas(&grade) - antes, quint64(medicoes));
    }

    // A colour rule may paint the selected row in place of the highlight: the
    // model gives the colours for the rows it matches (by a value, or by the
    // whole row), and the linked grid paints them, also for a rule added
    // after the link; a selected row no rule matches keeps the highlight.
    void selectedRowColourByValue()
    {
        Dataset ds(&conn());
        prepara(ds);
        QTableView grade;
        auto *ligacao = new GradeDataset(&grade, &ds);
        ligacao->setColunas({{QStringLiteral("NOME_GRUPO"), QStringLiteral("GRUPO"), 30},
                             {QStringLiteral("PRAZO_GRUPO"), QStringLiteral("PRAZO"), 0}});
        const QColor atrasado(0xFF, 0x80, 0x80);
        const QColor verde(0x20, 0xA0, 0x20);
        DatasetModel *m = ligacao->modelo();
        m->addColorRule({.field = QStringLiteral("PRAZO_GRUPO"),
                         .when = [](const QVariant &v) { return v.toInt() >= 30; },
                         .foreground = atrasado,
                         .selectedForeground = Qt::white,
                         .selectedBackground = atrasado});
        m->addColorRule(
            {.selectedBackground = verde, .rowWhen = [](const Dataset &d, int linha) {
                 return d.rowValue(linha, d.fieldIndex(QStringLiteral("NOME_GRUPO"))).toString() ==
                        QStringLiteral("ALFA");
             }});
        QVERIFY(ds.open()); // ALFA, BETA, DELTA, GAMA
        QCOMPARE(m->index(3, 0).data(DatasetModel::SelectedBackgroundRole).value<QColor>(), atrasado);
        QCOMPARE(m->index(3, 1).data(DatasetModel::SelectedForegroundRole).value<QColor>(),
                 QColor(Qt::white));
        QCOMPARE(m->index(3, 0).data(Qt::ForegroundRole).value<QColor>(), atrasado);
        QCOMPARE(m->index(0, 1).data(DatasetModel::SelectedBackgroundRole).value<QColor>(), verde);
        QVERIFY(!m->index(2, 0).data(DatasetModel::SelectedBackgroundRole).isValid()); // DELTA, 5
        QVERIFY(!m->index(0, 0).data(Qt::BackgroundRole).isValid());                   // only while selected

        grade.resize(500, 200);
        grade.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grade));
        // the colour at the right end of a row's first cell, away from its text
        auto corDaLinha = [&](int linha) {
            const QRect r = grade.visualRect(m->index(linha, 0));
            return grade.viewport()->grab().toImage().pixelColor(r.right() - 3, r.center().y());
        };
        // the style shades the highlight a little
        auto perto = [](const QColor &a, const QColor &b) {
            return qAbs(a.red() - b.red()) <= 8 && qAbs(a.green() - b.green()) <= 8 &&
                   qAbs(a.blue() - b.blue()) <= 8;
        };
        const QColor fundo = corDaLinha(3); // not selected
        QVERIFY(!perto(fundo, atrasado));
        QVERIFY(ds.locate(QStringLiteral("NOME_GRUPO"), QStringLiteral("GAMA")));
        QTRY_VERIFY2(perto(corDaLinha(3), atrasado), qPrintable(corDaLinha(3).name()));
        QVERIFY(ds.locate(QStringLiteral("NOME_GRUPO"), QStringLiteral("ALFA")));
        QTRY_VERIFY2(perto(corDaLinha(0), verde), qPrintable(corDaLinha(0).name()));
        QCOMPARE(corDaLinha(3), fundo);
        QVERIFY(ds.locate(QStringLiteral("NOME_GRUPO"), QStringLiteral("DELTA")));
        const QColor realce = grade.palette().color(QPalette::Active, QPalette::Highlight);
        const QColor realceInativo = grade.palette().color(QPalette::Inactive, QPalette::Highlight);
        QTRY_VERIFY2(perto(corDaLinha(2), realce) || perto(corDaLinha(2), realceInativo),
                     qPrintable(corDaLinha(2).name()));
    }
};

QTEST_MAIN(TestGradeDataset)
#include "tst_gradedataset.moc"
