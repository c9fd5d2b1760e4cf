// The criticality word of an area risk's average, and the rows of the area
// risk report on a real server.

#include <QTest>

#include "../FixturaRelatorios.h"
#include "ConsultasRiscos.h"

// Checks ConsultasRiscos on the FixturaRelatorios server: the word PalavraMediaRisco gives for
// each band of averages, and the rows LerRiscosArea reads for area 11 and for area 12, which has
// no risks.
class TestConsultasRiscos : public QObject
{
    Q_OBJECT
    FixturaRelatorios f;

private slots:
    void initTestCase() { QVERIFY(f.montar(QStringLiteral("riscos"))); }
    void cleanupTestCase() { f.descartar(); }

    void palavraMedia_data()
    {
        QTest::addColumn<double>("media");
        QTest::addColumn<QString>("palavra");
        // The band edges are tested from both sides: 4 is still MUITO BAIXO but 4.5 is BAIXO, 8.5
        // is already MODERADO, 12.5 is ALTO, and 20 stays ALTO until 25.
        QTest::newRow("0") << 0.0 << QStringLiteral("MUITO BAIXO");
        QTest::newRow("4") << 4.0 << QStringLiteral("MUITO BAIXO");
        QTest::newRow("4.5") << 4.5 << QStringLiteral("BAIXO");
        QTest::newRow("8") << 8.0 << QStringLiteral("BAIXO");
        QTest::newRow("8.5") << 8.5 << QStringLiteral("MODERADO");
        // 11 is the mean of 4, 9 and 20, the average of the VAZAMENTO row below.
        QTest::newRow("11 (4, 9, 20)") << 11.0 << QStringLiteral("MODERADO");
        QTest::newRow("12") << 12.0 << QStringLiteral("MODERADO");
        QTest::newRow("12.5") << 12.5 << QStringLiteral("ALTO");
        QTest::newRow("20") << 20.0 << QStringLiteral("ALTO");
        QTest::newRow("25") << 25.0 << QStringLiteral("MUITO ALTO");
    }
    void palavraMedia()
    {
        QFETCH(double, media);
        QFETCH(QString, palavra);
        QCOMPARE(ConsultasRiscos::PalavraMediaRisco(media), palavra);
    }

    // One row per catalogue risk of the area's activities, highest average first.
    void riscosDaArea()
    {
        QString erro;
        // If the read fails, erro holds the reason and QVERIFY2 prints it.
        const auto v = ConsultasRiscos::LerRiscosArea(*f.org, 11, &erro);
        QVERIFY2(v, qPrintable(erro));
        QStringList obtido;
        for (const ConsultasRiscos::RiscoArea &r : *v)
            obtido << QStringLiteral("%1|%2|%3").arg(r.nome).arg(r.media).arg(r.atividades);
        QCOMPARE(obtido, (QStringList{QStringLiteral("ACESSO INDEVIDO|25|1"),
                                      QStringLiteral("VAZAMENTO|11|3"), QStringLiteral("PERDA|10|1")}));
        // An area without risks gives an empty list, not a failure.
        const auto vazia = ConsultasRiscos::LerRiscosArea(*f.org, 12, &erro);
        QVERIFY2(vazia, qPrintable(erro));
        QVERIFY(vazia->isEmpty());
    }
};

QTEST_MAIN(TestConsultasRiscos)
#include "tst_consultasriscos.moc"
