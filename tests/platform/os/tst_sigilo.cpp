/*
 * Checks Sigilo::seal and Sigilo::open with one fixed test key. Any non-empty text should seal to
 * a string starting "s1:" that opens back to the same text, and the empty string should map to
 * itself both ways. Open should give no value for the wrong key, an altered or truncated body, an
 * unknown prefix or unsealed text, so a caller can tell a refusal from an empty secret.
 */
#include "Sigilo.h"

#include <QtTest>

class TestSigilo : public QObject
{
    Q_OBJECT

    const QByteArray key = QByteArrayLiteral("chave de implantação de teste");

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::newRow("ascii") << QStringLiteral("s3nh@Forte!");
        QTest::newRow("accents") << QStringLiteral("ação çédilha ÁÉÍ");
        QTest::newRow("beyond latin-1") << QStringLiteral("密码 🙂");
        QTest::newRow("long") << QString(5000, QLatin1Char('x'));
    }
    void roundTrip()
    {
        QFETCH(QString, plain);
        const QString sealed = Sigilo::seal(plain, key);
        QVERIFY(sealed.startsWith(QLatin1String("s1:")));
        // The sealed text must not contain the plain text anywhere.
        QVERIFY(!sealed.contains(plain));
        QCOMPARE(Sigilo::open(sealed, key), std::optional<QString>(plain));
        // A fresh nonce each time: sealing twice never gives the same text.
        QVERIFY(Sigilo::seal(plain, key) != sealed);
    }

    void emptyStaysEmpty()
    {
        QCOMPARE(Sigilo::seal(QString(), key), QString());
        // Opening an empty string gives an empty text, not an empty optional; only an empty
        // optional means refused.
        QCOMPARE(Sigilo::open(QString(), key), std::optional<QString>(QString()));
    }

    void refusesWhatIsNotItsOwn_data()
    {
        QTest::addColumn<QString>("sealed");
        QTest::addColumn<QByteArray>("openKey");
        const QString good = Sigilo::seal(QStringLiteral("segredo"), key);
        QString flipped = good;
        const int last = int(flipped.size()) - 3; // inside the base64, past the nonce
        // Swaps A for B, or any other character for A, so the chosen character always differs from
        // the original.
        flipped[last] = flipped.at(last) == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');

        QTest::newRow("other key") << good << QByteArrayLiteral("outra chave");
        QTest::newRow("altered ciphertext") << flipped << key;
        QTest::newRow("truncated") << good.left(20) << key;
        QTest::newRow("prefix only") << QStringLiteral("s1:") << key;
        QTest::newRow("not base64") << QStringLiteral("s1:@@@@") << key;
        // Keeps the body but swaps the "s1" prefix for "s2".
        QTest::newRow("unknown version") << QString(good).replace(0, 2, QStringLiteral("s2")) << key;
        // Text stored without the "s1:" prefix is refused instead of being passed through.
        QTest::newRow("plain text stored") << QStringLiteral("segredo") << key;
    }
    void refusesWhatIsNotItsOwn()
    {
        QFETCH(QString, sealed);
        QFETCH(QByteArray, openKey);
        QVERIFY(!Sigilo::open(sealed, openKey).has_value());
    }
};

QTEST_GUILESS_MAIN(TestSigilo)
#include "tst_sigilo.moc"
