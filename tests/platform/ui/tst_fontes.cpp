// The embedded Roboto faces reach the font database even where the machine has
// no Roboto: the test runs with a font configuration that knows DejaVu only.

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

#include "Fontes.h"
#include "FontesTeste.h"

class TestFontes : public QObject
{
    Q_OBJECT

private slots:
    void semRobotoNaMaquinaAntes() { QVERIFY(!QFontDatabase::families().contains(QStringLiteral("Roboto"))); }

    void carregaRegularENegrito()
    {
        QVERIFY(CarregarFontesRoboto());
        QVERIFY(CarregarFontesRoboto()); // a second call changes nothing
        QVERIFY(QFontDatabase::families().contains(FamiliaRoboto()));
        const QStringList estilos = QFontDatabase::styles(FamiliaRoboto());
        QVERIFY2(estilos.contains(QStringLiteral("Regular")), qPrintable(estilos.join(u',')));
        QVERIFY2(estilos.contains(QStringLiteral("Bold")), qPrintable(estilos.join(u',')));
        for (const bool negrito : {false, true}) {
            QFont f(FamiliaRoboto(), 7);
            f.setBold(negrito);
            const QFontInfo info(f);
            QCOMPARE(info.family(), FamiliaRoboto());
            QCOMPARE(info.bold(), negrito);
        }
    }
};

int main(int argc, char **argv)
{
    if (!SomenteFontesDejaVu())
        return 2;
    QApplication app(argc, argv);
    TestFontes t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_fontes.moc"
