// The rules of a plan row in the manager: status text, red limit, days.

#include <QTest>

#include "RegrasGestorMGI.h"

namespace {

// Fixed reference day, so no row depends on the real clock.
const QDate kHoje(2026, 5, 20);

} // namespace

class TestRegrasGestorMGI : public QObject
{
    Q_OBJECT

private slots:
    void status_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QDate>("limite");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("vermelho");
        QTest::newRow("open, past limit") << 0 << kHoje.addDays(-5) << "ABERTO" << true;
        // Compared with the next row: the limit day itself already counts as red but still reads
        // ANDAMENTO, and ATRASADO starts the day after.
        QTest::newRow("in progress, limit yesterday") << 1 << kHoje.addDays(-1) << "ATRASADO" << true;
        QTest::newRow("in progress, limit today") << 1 << kHoje << "ANDAMENTO" << true;
        QTest::newRow("in progress, limit tomorrow") << 1 << kHoje.addDays(1) << "ANDAMENTO" << false;
        // A row in progress with no limit counts as late and red.
        QTest::newRow("in progress, no limit") << 1 << QDate() << "ATRASADO" << true;
        // A concluded row is never red, however far past its limit.
        QTest::newRow("concluded late") << 2 << kHoje.addDays(-9) << "CONCLUÍDO" << false;
        QTest::newRow("unknown status") << 7 << kHoje << "ABERTO" << false;
    }

    void status()
    {
        QFETCH(int, status);
        QFETCH(QDate, limite);
        QFETCH(QString, texto);
        QFETCH(bool, vermelho);
        QCOMPARE(StatusLinhaMGI(status, limite, kHoje), texto);
        // The red check takes a date-time at 08:00 of the same day, while the status text takes
        // only the date.
        QCOMPARE(LimiteVencidoMGI(status, limite, QDateTime(kHoje, QTime(8, 0))), vermelho);
    }

    void dias_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QDate>("inicio");
        QTest::addColumn<QDate>("limite");
        QTest::addColumn<QDate>("fim");
        QTest::addColumn<qint64>("previstos");
        QTest::addColumn<qint64>("realizados");
        QTest::newRow("undated") << 0 << QDate() << QDate() << QDate() << qint64(1) << qint64(0);
        // Days are counted inclusively: a start of today and a limit six days later give 7.
        QTest::newRow("one week, open")
            << 1 << kHoje << kHoje.addDays(6) << QDate() << qint64(7) << qint64(0);
        // Concluded on day nine after the start gives 10 inclusive days realized; rows not
        // concluded realize 0.
        QTest::newRow("concluded in 10")
            << 2 << kHoje << kHoje.addDays(6) << kHoje.addDays(9) << qint64(7) << qint64(10);
        // A missing start is not treated like the undated row's 1: the limit alone yields 11
        // planned days.
        QTest::newRow("limit without start")
            << 0 << QDate() << QDate(1900, 1, 9) << QDate() << qint64(11) << qint64(0);
        // A concluded row with no dates still realizes 1 day.
        QTest::newRow("concluded undated") << 2 << QDate() << QDate() << QDate() << qint64(1) << qint64(1);
    }

    void dias()
    {
        QFETCH(int, status);
        QFETCH(QDate, inicio);
        QFETCH(QDate, limite);
        QFETCH(QDate, fim);
        QFETCH(qint64, previstos);
        QFETCH(qint64, realizados);
        QCOMPARE(DiasPrevistosMGI(inicio, limite), previstos);
        QCOMPARE(DiasRealizadosMGI(status, inicio, fim), realizados);
    }
};

QTEST_GUILESS_MAIN(TestRegrasGestorMGI)
#include "tst_regrasgestormgi.moc"
