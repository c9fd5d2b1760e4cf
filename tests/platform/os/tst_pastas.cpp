// The data folder the program writes people's files into: the override, the
// launcher's folder, the user's default.
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "AppPaths.h"

class TestPastas : public QObject
{
    Q_OBJECT
private slots:
    void dataFolderFollowsTheLauncher_data()
    {
        QTest::addColumn<bool>("comDados");
        QTest::addColumn<bool>("comHome");
        QTest::addColumn<QString>("esperada"); // "dados", "home" or "padrao"
        QTest::newRow("nothing set") << false << false << QStringLiteral("padrao");
        QTest::newRow("launcher's folder") << false << true << QStringLiteral("home");
        // PRIVANTO_DATA_DIR takes precedence over PRIVANTO_HOME when both are set.
        QTest::newRow("override wins") << true << true << QStringLiteral("dados");
        QTest::newRow("override alone") << true << false << QStringLiteral("dados");
    }
    void dataFolderFollowsTheLauncher()
    {
        QFETCH(bool, comDados);
        QFETCH(bool, comHome);
        QFETCH(QString, esperada);
        QTemporaryDir raiz;
        const QString dados = raiz.filePath(QStringLiteral("dados"));
        const QString home = raiz.filePath(QStringLiteral("home"));
        // The default is the "privanto" folder under XDG_DATA_HOME, which is pointed into the
        // temporary root below.
        const QString padrao = raiz.filePath(QStringLiteral("xdg/privanto"));
        qputenv("XDG_DATA_HOME", raiz.filePath(QStringLiteral("xdg")).toUtf8());
        // Each variable is unset when a row does not use it, so a value left by an earlier row or
        // the outer environment cannot choose the folder.
        comDados ? qputenv("PRIVANTO_DATA_DIR", dados.toUtf8()) : qunsetenv("PRIVANTO_DATA_DIR");
        comHome ? qputenv("PRIVANTO_HOME", home.toUtf8()) : qunsetenv("PRIVANTO_HOME");
        const QString pasta = AppPaths::dataFolder();
        // Both variables are cleared right after the call, before any check can fail, so later
        // rows start clean.
        qunsetenv("PRIVANTO_DATA_DIR");
        qunsetenv("PRIVANTO_HOME");
        const QString alvo = esperada == u"dados" ? dados : esperada == u"home" ? home : padrao;
        // The result is compared in cleaned form, and the folder must exist after the call even
        // though none of these folders existed before it.
        QCOMPARE(pasta, QDir::cleanPath(alvo));
        QVERIFY(QDir(pasta).exists());
    }
};

QTEST_GUILESS_MAIN(TestPastas)
#include "tst_pastas.moc"
