// Characters as a column counts them: the count, the cut and the fixed
// columns of every import.

#include <QTest>

#include "Caracteres.h"

class TestCaracteres : public QObject
{
    Q_OBJECT

private slots:
    void cortes_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("contados");
        QTest::addColumn<QString>("cortado");
        const QString cem = QString(99, u'a') + QStringLiteral("😀");
        QTest::newRow("fits") << QStringLiteral("ação") << 4 << 4 << QStringLiteral("ação");
        QTest::newRow("cut") << QStringLiteral("ação") << 2 << 4 << QStringLiteral("aç");
        QTest::newRow("an emoji is one character") << cem << 100 << 100 << cem;
        QTest::newRow("an emoji at the cut is left out")
            << QStringLiteral("ab😀cd") << 3 << 5 << QStringLiteral("ab😀");
        QTest::newRow("an emoji just past the cut is left out")
            << QStringLiteral("ab😀cd") << 2 << 5 << QStringLiteral("ab");
        // a thumb with its skin tone is two characters that show as one
        QTest::newRow("an emoji with its modifier, kept whole or left out")
            << QStringLiteral("ok 👍🏽!") << 4 << 6 << QStringLiteral("ok ");
        QTest::newRow("a letter with a combining accent")
            << QStringLiteral("cafe\u0301 x") << 4 << 7 << QStringLiteral("caf");
        QTest::newRow("nothing") << QString() << 10 << 0 << QString();
        QTest::newRow("zero characters") << QStringLiteral("abc") << 0 << 3 << QString();
    }
    void cortes()
    {
        QFETCH(QString, texto);
        QFETCH(int, n);
        QFETCH(int, contados);
        QFETCH(QString, cortado);
        QCOMPARE(Caracteres::contar(texto), contados);
        const QString c = Caracteres::cortar(texto, n);
        QCOMPARE(c, cortado);
        QVERIFY(Caracteres::contar(c) <= n);
        // what is stored reads back as it was kept
        QCOMPARE(QString::fromUtf8(c.toUtf8()), c);
    }

    // Fixed columns counted in characters: a field after an emoji starts
    // where its position says.
    void trechos_data()
    {
        QTest::addColumn<QString>("linha");
        QTest::addColumn<int>("de");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("trecho");
        QTest::newRow("after an emoji") << QStringLiteral("0|😀x |desc") << 2 << 3 << QStringLiteral("😀x ");
        QTest::newRow("the next column") << QStringLiteral("0|😀x |desc") << 6 << -1 << QStringLiteral("desc");
        QTest::newRow("past the end") << QStringLiteral("ab") << 5 << 2 << QString();
        QTest::newRow("longer than what is left") << QStringLiteral("ab😀") << 1 << 9 << QStringLiteral("b😀");
    }
    void trechos()
    {
        QFETCH(QString, linha);
        QFETCH(int, de);
        QFETCH(int, n);
        QFETCH(QString, trecho);
        QCOMPARE(Caracteres::trecho(linha, de, n), trecho);
    }
};

QTEST_MAIN(TestCaracteres)
#include "tst_caracteres.moc"
