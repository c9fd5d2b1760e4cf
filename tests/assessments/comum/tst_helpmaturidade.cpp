// The maturity level legend: the tenant's levels with their swatches.

#include <QLabel>
#include <QTableView>
#include <QTest>

#include "Dataset.h"
#include "ProgramaTeste.h"
#include "uHelpMaturidade.h"

// Opens a fresh program for each test, and logs in with logar(0), before the legend is shown.
class TestHelpMaturidade : public ProgramaTeste
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(provisionar(QStringLiteral("helpmat"))); }

    void cleanupTestCase() { descartar(); }

    void init()
    {
        QVERIFY(abrirPrograma());
        logar(0);
    }

    void cleanup()
    {
        // Read before restaurar and compared after it, so the restore runs even when the
        // comparison fails and returns early.
        const int inesperados = m_r->unexpected();
        restaurar();
        QCOMPARE(inesperados, 0);
    }

    // Levels 1 to 6 on their answer colours; 9 and a level the organisation
    // added grey; another tenant's level not listed; read again on every show.
    void legendaPintaCadaNivel()
    {
        // Level 12 belongs to tenant 1 and must show in grey; level 13 belongs to tenant 2 and
        // must not be listed.
        execOrg(QStringLiteral("INSERT INTO maturidade (ID_MATURIDADE, ID_LICENCIADO, DESC_MATURIDADE, "
                               "DET_MATURIDADE) VALUES (12, 1, 'EXTRA', 'Nível a mais'), "
                               "(13, 2, 'ALHEIO', 'De outro licenciado')"));
        TfrmHelpMaturidade *f = frmHelpMaturidade;
        QVERIFY(f);
        QStringList linhas;
        // The handler reads the grid while the modal legend is open, then closes it with OK so
        // exec returns.
        const bool respondeu =
            respondeModal([f] { f->exec(); },
                          [&linhas](QWidget *janela) {
                              auto *grade = w<QTableView>(janela, "dbgMaturidade");
                              QAbstractItemModel *m = grade->model();
                              for (int r = 0; r < m->rowCount(); ++r) {
                                  // Column 0 carries the swatch as its background; columns 1 and 2
                                  // hold the level's number and description.
                                  const QColor cor = m->index(r, 0).data(Qt::BackgroundRole).value<QColor>();
                                  linhas << QStringLiteral("%1 %2 %3")
                                                .arg(m->index(r, 1).data().toString(),
                                                     m->index(r, 2).data().toString(), cor.name());
                              }
                              clica(janela, "spbOk");
                          });
        QVERIFY(respondeu);
        QCOMPARE(f->windowTitle(), QStringLiteral("Mensagem"));
        QCOMPARE(w<QLabel>(f, "lblTitulo")->text(), QStringLiteral("DESCRIÇÃO DOS NÍVEIS DE MATURIDADE"));
        // The levels are listed by number, and 9 and the added 12 share the same grey.
        QCOMPARE(linhas, (QStringList{
                             QStringLiteral("1 NÃO IMPLEMENTADO #f20000"),
                             QStringLiteral("2 INFORMAL #f95100"),
                             QStringLiteral("3 DEFINIDO #ffa477"),
                             QStringLiteral("4 MENSURÁVEL #96e68a"),
                             QStringLiteral("5 OTIMIZADO #00e100"),
                             QStringLiteral("6 NÃO APLICÁVEL #ffff00"),
                             QStringLiteral("9 NÃO RESPONDIDO #b9b9b9"),
                             QStringLiteral("12 EXTRA #b9b9b9"),
                         }));

        // Removing the extra rows and showing the legend again checks that the levels are reread
        // on each show.
        execOrg(QStringLiteral("DELETE FROM maturidade WHERE ID_MATURIDADE IN (12, 13)"));
        QVERIFY(respondeModal([f] { f->exec(); }, [](QWidget *janela) { clica(janela, "spbOk"); }));
        // Seven rows: levels 1 to 6 and 9.
        QCOMPARE(f->qryMaturidade->recordCount(), 7);
    }
};

QTEST_MAIN(TestHelpMaturidade)
#include "tst_helpmaturidade.moc"
