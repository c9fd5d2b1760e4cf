// Qt's standard dialogs and buttons speak Portuguese once the program loads Qt's translations.

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

#include "TraducaoQt.h"

class TestTraducao : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(InstalarTraducaoQt(), "Qt's Portuguese translations are missing (qt6-translations-l10n)");
        QVERIFY(InstalarTraducaoQt()); // a second call changes nothing
    }

    void standardButtons_data()
    {
        QTest::addColumn<int>("botao");
        QTest::addColumn<QString>("texto");
        QTest::newRow("cancel") << int(QDialogButtonBox::Cancel) << QStringLiteral("Cancelar");
        QTest::newRow("close") << int(QDialogButtonBox::Close) << QStringLiteral("Fechar");
        QTest::newRow("save") << int(QDialogButtonBox::Save) << QStringLiteral("Salvar");
    }

    void standardButtons()
    {
        QFETCH(int, botao);
        QFETCH(QString, texto);
        QDialogButtonBox caixa(QDialogButtonBox::StandardButton(botao), nullptr);
        QCOMPARE(caixa.button(QDialogButtonBox::StandardButton(botao))->text().remove(QLatin1Char('&')),
                 texto);
    }

    void filePickerTexts()
    {
        // what the file and folder pickers show, from the same catalogues
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Procurar em:"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "&Open"), QStringLiteral("&Abrir"));
    }
};

QTEST_MAIN(TestTraducao)
#include "tst_traducao.moc"
