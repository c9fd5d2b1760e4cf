// Qt's standard dialogs and buttons speak Portuguese once the program loads Qt's translations,
// and dates (the file pickers' among them) are written the Brazilian way.

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "TraducaoQt.h"

// A library that asks for a locale before main (Qt's logging categories do)
// fixes the system locale from the environment the program started with.
const QLocale localeAntesDoMain;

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

    // The file picker's "Tipo" column names a folder in Portuguese.
    void filePickerKinds()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("anexos")));
        const QString caminho = dir.filePath(QStringLiteral("anexos"));
        QFileSystemModel modelo;
        modelo.setRootPath(dir.path());
        QCOMPARE(modelo.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Tipo"));
        QString texto;
        QTRY_VERIFY((texto = modelo.data(modelo.index(caminho, 2)).toString(), !texto.isEmpty()));
        QCOMPARE(texto, QStringLiteral("Pasta"));
    }

    // The detail view of the file picker: its date column comes from the
    // system locale; "15 Dec" before, the Brazilian short date now.
    void filePickerDates()
    {
        QCOMPARE(QLocale().toString(QDate(2026, 12, 15), QLocale::ShortFormat), QStringLiteral("15/12/2026"));
        QTemporaryDir dir;
        const QString caminho = dir.filePath(QStringLiteral("anexo.pdf"));
        QFile arquivo(caminho);
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        QVERIFY(arquivo.setFileTime(QDateTime(QDate(2026, 12, 15), QTime(10, 30)),
                                    QFileDevice::FileModificationTime));
        arquivo.close();
        QFileSystemModel modelo;
        modelo.setRootPath(dir.path());
        QString texto;
        QTRY_VERIFY((texto = modelo.data(modelo.index(caminho, 3)).toString(), !texto.isEmpty()));
        QVERIFY2(texto.startsWith(QStringLiteral("15/12/2026")), qPrintable(texto));
    }
};

// The program's start: the language is chosen before the application exists.
int main(int argc, char **argv)
{
    AdotarPortuguesBrasil(argv);
    QApplication app(argc, argv);
    TestTraducao t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_traducao.moc"
