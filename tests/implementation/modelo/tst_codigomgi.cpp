// The item code of the implementation model and the shares of the hour totals.

#include <QTest>

#include "CodigoMGI.h"
#include "RegrasMGI.h"

// Table-driven checks of CodigoMGI's parsing and building and of PercentualMGI's share text; no
// widgets are involved.
class TestCodigoMGI : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a text and the expected kind, mask, parent and task label. The label is the
    // first character, a dot, then the next two: "1A1000" gives "1.A1" and "10100" gives "1.01".
    // The mask appears only for six digits.
    void codigo_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("mascarado");
        QTest::addColumn<QString>("parente");
        QTest::addColumn<QString>("rotulo");
        // A phase has no parent, a task's parent is its phase, and an action's parent is its task.
        QTest::newRow("phase") << "300000" << int(CodigoMGI::Fase) << "3.00.000"
                               << ""
                               << "3.00";
        QTest::newRow("task") << "203000" << int(CodigoMGI::Tarefa) << "2.03.000"
                              << "200000"
                              << "2.03";
        QTest::newRow("action") << "101003" << int(CodigoMGI::Acao) << "1.01.003"
                                << "101000"
                                << "1.01";
        // Task 99 with action 999 is still a valid action, with parent 599000.
        QTest::newRow("last action") << "599999" << int(CodigoMGI::Acao) << "5.99.999"
                                     << "599000"
                                     << "5.99";
        // Phase 6 and phase 0 are invalid yet still masked, since their texts are six digits.
        QTest::newRow("phase 6") << "600000" << int(CodigoMGI::Invalido) << "6.00.000"
                                 << ""
                                 << "6.00";
        QTest::newRow("phase 0") << "001000" << int(CodigoMGI::Invalido) << "0.01.000"
                                 << ""
                                 << "0.01";
        // A non-zero action under task 00 is invalid and gets no parent.
        QTest::newRow("action without task") << "100001" << int(CodigoMGI::Invalido) << "1.00.001"
                                             << ""
                                             << "1.00";
        // Five digits stay unmasked; the label still splits "1" and "01".
        QTest::newRow("five digits") << "10100" << int(CodigoMGI::Invalido) << "10100"
                                     << ""
                                     << "1.01";
        QTest::newRow("letters") << "1A1000" << int(CodigoMGI::Invalido) << "1A1000"
                                 << ""
                                 << "1.A1";
        QTest::newRow("empty") << "" << int(CodigoMGI::Invalido) << ""
                               << ""
                               << ".";
    }

    void codigo()
    {
        QFETCH(QString, texto);
        QFETCH(int, tipo);
        QFETCH(QString, mascarado);
        QFETCH(QString, parente);
        QFETCH(QString, rotulo);
        const CodigoMGI c(texto);
        QCOMPARE(int(c.tipo()), tipo);
        QCOMPARE(c.mascarado(), mascarado);
        QCOMPARE(c.parente(), parente);
        QCOMPARE(c.rotuloTarefa(), rotulo);
    }

    // The builders compose digits: DaTarefa(2, 6) pads the task to "06" and gives "206000", and
    // DaAcao(5, 99, 999) reads back task 99 and action 999.
    void construcao()
    {
        QCOMPARE(CodigoMGI::DaFase(4).texto(), QStringLiteral("400000"));
        QCOMPARE(CodigoMGI::DaTarefa(2, 6).texto(), QStringLiteral("206000"));
        QCOMPARE(CodigoMGI::DaAcao(1, 1, 3).texto(), QStringLiteral("101003"));
        QCOMPARE(CodigoMGI::DaAcao(5, 99, 999).numeroAcao(), 999);
        QCOMPARE(CodigoMGI::DaAcao(5, 99, 999).numeroTarefa(), 99);
        QCOMPARE(NomeFaseMGI(4), QStringLiteral("SUSTENTAR"));
        QCOMPARE(SubstantivoFaseMGI(4), QStringLiteral("GOVERNANÇA"));
        // Phase 6 has no name.
        QVERIFY(NomeFaseMGI(6).isEmpty());
    }

    // Shares round half to even. 1/8 = 12.5% gives 12, 27/200 = 13.5% gives 14, 0.5% gives 0 and
    // 2.5% gives 2, while 1/3 = 33.3% gives 33. A total of 0 gives "-", but 0 of 7 gives "0%".
    void percentual_data()
    {
        QTest::addColumn<qint64>("parte");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("texto");
        QTest::newRow("no hours") << qint64(0) << qint64(0) << "-";
        QTest::newRow("half down to even") << qint64(1) << qint64(8) << "12%";
        QTest::newRow("half up to even") << qint64(27) << qint64(200) << "14%";
        QTest::newRow("half at 0.5") << qint64(1) << qint64(200) << "0%";
        QTest::newRow("half at 2.5") << qint64(5) << qint64(200) << "2%";
        QTest::newRow("above half") << qint64(1) << qint64(3) << "33%";
        QTest::newRow("whole") << qint64(5) << qint64(5) << "100%";
        QTest::newRow("empty phase") << qint64(0) << qint64(7) << "0%";
    }

    void percentual()
    {
        QFETCH(qint64, parte);
        QFETCH(qint64, total);
        QFETCH(QString, texto);
        QCOMPARE(PercentualMGI(parte, total), texto);
    }
};

// No window is needed, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestCodigoMGI)
#include "tst_codigomgi.moc"
