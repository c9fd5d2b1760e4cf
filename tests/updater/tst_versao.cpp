// Versions: the order of version texts, and the version a program file states.

#include <QTemporaryDir>
#include <QTest>

#include "uAuto.h"

// m_dir lives as long as the test object, so every row of versionOfAFile reuses the same path,
// truncating it each time.
class TestVersao : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void compareVersions_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        // esperado is the result CompareVersions must give for a against b: -1, 0 or 1.
        QTest::addColumn<int>("esperado");
        QTest::newRow("newer download") << "2.5.0.7"
                                        << "2.5.0.8" << -1;
        QTest::newRow("equal") << "2.5.0.7"
                               << "2.5.0.7" << 0;
        QTest::newRow("older download") << "2.5.0.7"
                                        << "2.4.9.99" << 1;
        // When the shared parts are equal, the version with more parts is the greater one, so 1.2
        // < 1.2.0.
        QTest::newRow("fewer parts is older") << "1.2"
                                              << "1.2.0" << -1;
        QTest::newRow("more parts is newer") << "1.2.0"
                                             << "1.2" << 1;
        // Parts compare as numbers: 10 > 9, although "1" sorts before "9" as text.
        QTest::newRow("numbers, not text") << "10.0.0.0"
                                           << "9.9.9.9" << 1;
        QTest::newRow("numbers in the last part") << "1.0.0.9"
                                                  << "1.0.0.10" << -1;
    }

    void compareVersions()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, esperado);
        QCOMPARE(TfrmAutoAtualizar::CompareVersions(a, b), esperado);
        // Swapping the arguments must negate the result, so each row checks both directions.
        QCOMPARE(TfrmAutoAtualizar::CompareVersions(b, a), -esperado);
    }

    void markerOfTheBuiltPrograms()
    {
        // Both built programs must carry a marker equal to the version given by the
        // PRIVANTO_VERSAO_PROJETO macro.
        QCOMPARE(TfrmAutoAtualizar::GetFileVersion(QStringLiteral(PRIVANTO_PROGRAMA)),
                 QStringLiteral(PRIVANTO_VERSAO_PROJETO));
        QCOMPARE(TfrmAutoAtualizar::GetFileVersion(QStringLiteral(PRIVANTO_ATUALIZADOR)),
                 QStringLiteral(PRIVANTO_VERSAO_PROJETO));
    }

    void versionOfAFile_data()
    {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<QString>("esperado");
        // Filler bytes with no marker in them.
        const QByteArray lixo(5000, '\x7f');
        QTest::newRow("marker among bytes")
            << lixo + QByteArray("PRIVANTO_VERSION_MARKER=2.5.0.8\0", 32) + lixo << "2.5.0.8";
        QTest::newRow("marker at the end") << lixo + "PRIVANTO_VERSION_MARKER=3.0.1.65535"
                                           << "3.0.1.65535";
        QTest::newRow("no marker") << lixo << "";
        QTest::newRow("empty file") << QByteArray() << "";
        // Only four numeric parts, each at most 65535 and not followed by letters, form a version;
        // these three rows give empty text.
        QTest::newRow("three parts") << QByteArray("PRIVANTO_VERSION_MARKER=1.2.3\0", 30) << "";
        QTest::newRow("part over 16 bits") << QByteArray("PRIVANTO_VERSION_MARKER=1.2.3.65536\0", 36) << "";
        QTest::newRow("followed by letters") << QByteArray("PRIVANTO_VERSION_MARKER=1.2.3.4beta\0", 36) << "";
        // The first marker is empty and gets skipped; the second one, after its NUL and a space,
        // is taken.
        QTest::newRow("first valid marker counts")
            << QByteArray("PRIVANTO_VERSION_MARKER=\0 PRIVANTO_VERSION_MARKER=4.3.2.1\0", 58) << "4.3.2.1";
    }

    void versionOfAFile()
    {
        QFETCH(QByteArray, conteudo);
        QFETCH(QString, esperado);
        const QString caminho = m_dir.filePath(QStringLiteral("programa"));
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(conteudo);
        f.close();
        QCOMPARE(TfrmAutoAtualizar::GetFileVersion(caminho), esperado);
    }

    void missingFileHasNoVersion()
    {
        // A file that does not exist gives an empty string rather than an error.
        QCOMPARE(TfrmAutoAtualizar::GetFileVersion(m_dir.filePath(QStringLiteral("nada"))), QString());
    }
};

QTEST_MAIN(TestVersao)
#include "tst_versao.moc"
