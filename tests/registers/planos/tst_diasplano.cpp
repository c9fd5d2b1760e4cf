// The day columns of a plan report ("DIAS" under "PREVISÃO", "ATRASO", "DIAS"
// under "REALIZADO"), checked against Python's datetime as an independent
// count of days.

#include <QDate>
#include <QProcess>
#include <QTest>

#include "RegrasPlano.h"

using namespace PlanoAcao;

namespace {

// A fixed "today" makes the delay column independent of the clock.
const QDate HOJE(2026, 3, 1);

// A null pointer yields a null QVariant of type QDate, which stands for a date left blank; any
// other argument is parsed as an ISO date.
QVariant data(const char *iso)
{
    return iso ? QVariant(QDate::fromString(QString::fromLatin1(iso), Qt::ISODate))
               : QVariant(QMetaType(QMetaType::QDate));
}

// (later - earlier).days by Python, for each pair given as ISO dates.
QStringList diasPython(const QList<QPair<QDate, QDate>> &pares)
{
    // One print per pair: a fills %1 and b fills %2, so each line is abs(b - a). The abs makes the
    // order of the pair irrelevant.
    QString script = QStringLiteral("from datetime import date\n");
    for (const auto &[a, b] : pares)
        script += QStringLiteral("print(abs((date.fromisoformat('%2') - date.fromisoformat('%1')).days))\n")
                      .arg(a.toString(Qt::ISODate), b.toString(Qt::ISODate));
    QProcess p;
    // If python3 is absent, fails or takes more than 30 s, the function returns an empty list, and
    // the size check in contagemComoPython fails.
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    // Each printed count is one line, and empty pieces are dropped so the trailing newline adds no
    // entry.
    return QString::fromLatin1(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

class TestDiasPlano : public QObject
{
    Q_OBJECT

private slots:
    // Worked counts: 2026-02-01 to 2026-03-10 is 28 + 9 = 37. A limit of 2026-02-27 against today
    // 2026-03-01 gives 2 days late. 2023-12-01 to 2024-02-20 is 30 + 31 + 20 = 81, and 2024-02-20
    // to 2024-03-05 is 9 + 5 = 14 over the leap day, so start to completion is 95. A limit before
    // the start still gives a positive forecast (9), and its delay runs from 2026-02-01 to today
    // (28).
    void colunas_data()
    {
        QTest::addColumn<QVariant>("inicio");
        QTest::addColumn<QVariant>("limite");
        QTest::addColumn<QVariant>("conclusao");
        QTest::addColumn<QString>("previsao");
        QTest::addColumn<QString>("atraso");
        QTest::addColumn<QString>("realizado");
        // today is 2026-03-01
        QTest::newRow("nothing typed") << data(nullptr) << data(nullptr) << data(nullptr) << "-"
                                       << "-"
                                       << "-";
        QTest::newRow("started, limit ahead")
            << data("2026-02-01") << data("2026-03-10") << data(nullptr) << "37"
            << "0"
            << "-";
        QTest::newRow("started, limit today")
            << data("2026-02-01") << data("2026-03-01") << data(nullptr) << "28"
            << "0"
            << "-";
        QTest::newRow("started, past the limit")
            << data("2025-12-20") << data("2026-02-27") << data(nullptr) << "69"
            << "2"
            << "-";
        QTest::newRow("completed before the limit")
            << data("2026-01-05") << data("2026-02-20") << data("2026-02-10") << "46"
            << "0"
            << "36";
        QTest::newRow("completed after the limit, over a leap day")
            << data("2023-12-01") << data("2024-02-20") << data("2024-03-05") << "81"
            << "14"
            << "95";
        QTest::newRow("completed without a start")
            << data(nullptr) << data("2026-01-10") << data("2026-01-15") << "-"
            << "5"
            << "-";
        QTest::newRow("not started, past the limit")
            << data(nullptr) << data("2026-01-10") << data(nullptr) << "-"
            << "-"
            << "-";
        QTest::newRow("started, no limit") << data("2026-01-10") << data(nullptr) << data(nullptr) << "-"
                                           << "0"
                                           << "-";
        QTest::newRow("limit before the start")
            << data("2026-02-10") << data("2026-02-01") << data(nullptr) << "9"
            << "28"
            << "-";
    }

    void colunas()
    {
        QFETCH(QVariant, inicio);
        QFETCH(QVariant, limite);
        QFETCH(QVariant, conclusao);
        // QTEST compares each text with the column of the current data row that bears the given
        // name.
        QTEST(TextoDiasPrevisao(inicio, limite), "previsao");
        QTEST(TextoAtrasoConclusao(inicio, limite, conclusao, HOJE), "atraso");
        QTEST(TextoDiasRealizado(inicio, conclusao), "realizado");
    }

    // Spans across month ends, leap years and a century: the same counts as Python's.
    void contagemComoPython()
    {
        QList<QPair<QDate, QDate>> pares;
        const QDate base(1999, 12, 15);
        // Starts step 97 days from 1999-12-15 over 40 pairs, covering about ten years across 2000.
        // Each end lies (i * 37) % 400 - 50 days off, from -50 to 349: for i = 1 it is 13 days
        // before the start, so reversed pairs are covered.
        for (int i = 0; i < 40; ++i)
            pares.append({base.addDays(i * 97), base.addDays(i * 97 + (i * 37) % 400 - 50)});
        const QStringList esperado = diasPython(pares);
        QCOMPARE(esperado.size(), pares.size());
        for (int i = 0; i < pares.size(); ++i) {
            const auto &[a, b] = pares.at(i);
            // The QDate pairs convert to QVariant for both functions, and both must give the same
            // text as Python's absolute day count.
            QCOMPARE(TextoDiasPrevisao(a, b), esperado.at(i));
            QCOMPARE(TextoDiasRealizado(a, b), esperado.at(i));
        }
    }
};

QTEST_GUILESS_MAIN(TestDiasPlano)
#include "tst_diasplano.moc"
