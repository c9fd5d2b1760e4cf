// Replacing the installed program: always a runnable program in the folder,
// the old one kept as the backup, even when the replacement dies half-way.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "Instalador.h"

namespace {

// The old program is a shell script that prints "antigo" and carries a version marker, so a test
// can tell old from new by running it.
const QByteArray kAntigo = "#!/bin/sh\n# PRIVANTO_VERSION_MARKER=2.5.0.7\necho antigo\n";
// The new script is padded with 3 << 20 = 3,145,728 '#' characters on a comment line, so it is
// several MiB long and still runs, printing "novo".
const QByteArray kNovo =
    "#!/bin/sh\n# PRIVANTO_VERSION_MARKER=2.5.0.8\necho novo\n" + QByteArray(3 << 20, '#') + "\n";

// Returns an empty array when the file cannot be opened, so a missing file never equals either
// program's content.
QByteArray ler(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes the whole content and then applies the given mode; kExecutavel is what lets executar run
// the script directly.
void escrever(const QString &caminho, const QByteArray &dados, QFileDevice::Permissions permissoes)
{
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(dados), dados.size());
    f.close();
    QVERIFY(f.setPermissions(permissoes));
}

// What the program prints when run.
QString executar(const QString &programa)
{
    QProcess p;
    p.start(programa, {});
    // A timeout, crash or non-zero exit gives a marker text that never equals "novo" or "antigo",
    // so a broken program fails the comparison.
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("<não executou>");
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Owner may read, write and run; group and others may read and run.
const QFileDevice::Permissions kExecutavel =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
    QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;

} // namespace

class TestTroca : public QObject
{
    Q_OBJECT

private slots:
    void replacesKeepingTheOldAsBackup()
    {
        QTemporaryDir dir;
        const QString programa = dir.filePath(QStringLiteral("PRIVANTO"));
        escrever(programa, kAntigo, kExecutavel);
        QList<Instalador::Etapa> etapas;
        QString erro;
        // The callback appends each stage as the replacement reports it, so the list records their
        // order.
        QVERIFY2(
            Instalador::substituirPrograma(programa, kNovo, &erro, [&](Instalador::Etapa e) { etapas << e; }),
            qPrintable(erro));
        // The stages must arrive in this exact order: written, old copy kept as backup, then
        // swapped.
        QCOMPARE(etapas, (QList<Instalador::Etapa>{Instalador::Etapa::Gravado, Instalador::Etapa::Guardado,
                                                   Instalador::Etapa::Trocado}));
        QCOMPARE(ler(programa), kNovo);
        QCOMPARE(executar(programa), QStringLiteral("novo"));
        // The new program ends with the same mode as the backup, which is the old program's
        // kExecutavel.
        QCOMPARE(QFile::permissions(programa), QFile::permissions(Instalador::copiaAnterior(programa)));
        QCOMPARE(ler(Instalador::copiaAnterior(programa)), kAntigo);
        QCOMPARE(executar(Instalador::copiaAnterior(programa)), QStringLiteral("antigo"));
        // Nothing else is left in the folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("PRIVANTO"), QStringLiteral("PRIVANTO.anterior")}));
    }

    // With no program in the folder, the replacement still creates one that can be run.
    void aNewProgramIsMadeRunnable()
    {
        QTemporaryDir dir;
        const QString programa = dir.filePath(QStringLiteral("PRIVANTO_UPDATE"));
        QString erro;
        QVERIFY2(Instalador::substituirPrograma(programa, kNovo, &erro), qPrintable(erro));
        QCOMPARE(executar(programa), QStringLiteral("novo"));
        // There was no old program, so no backup file is made.
        QVERIFY(!QFile::exists(Instalador::copiaAnterior(programa)));
    }

    // A folder that does not exist fails at creating the temporary file, and the error text names
    // that folder.
    void aFolderThatCannotBeWrittenLeavesTheProgram()
    {
        QString erro;
        QVERIFY(!Instalador::substituirPrograma(QStringLiteral("/nonexistent/pasta/PRIVANTO"), kNovo, &erro));
        QVERIFY2(erro.startsWith(
                     QStringLiteral("não foi possível criar o arquivo temporário em /nonexistent/pasta")),
                 qPrintable(erro));
    }

    // Each row names the stage after which the helper process dies.
    void killedMidwayLeavesARunnableProgram_data()
    {
        QTest::addColumn<QString>("etapa");
        QTest::newRow("after writing") << "gravado";
        QTest::newRow("after keeping the backup") << "guardado";
    }

    void killedMidwayLeavesARunnableProgram()
    {
        QFETCH(QString, etapa);
        QTemporaryDir dir;
        const QString programa = dir.filePath(QStringLiteral("PRIVANTO"));
        escrever(programa, kAntigo, kExecutavel);
        const QString novo = dir.filePath(QStringLiteral("novo.bin"));
        // The new bytes reach the helper through this file, which is left without execute
        // permission.
        escrever(novo, kNovo, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

        QProcess p;
        // The helper named by TROCA_INTERROMPIDA gets the installed path, the new file and the
        // stage; the test requires it to end by crashing.
        p.start(QStringLiteral(TROCA_INTERROMPIDA), {programa, novo, etapa});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::CrashExit);

        // Dying after either stage still leaves the old program in place, and it still runs.
        QCOMPARE(ler(programa), kAntigo);
        QCOMPARE(executar(programa), QStringLiteral("antigo"));
        // The written copy the dead run left is swept by the next replacement.
        QCOMPARE(QDir(dir.path())
                     .entryList({QStringLiteral(".PRIVANTO.novo-*")}, QDir::Files | QDir::Hidden)
                     .size(),
                 1);
        QString erro;
        // The next full replacement succeeds and also removes the temporary copy the dead run left
        // behind.
        QVERIFY2(Instalador::substituirPrograma(programa, kNovo, &erro), qPrintable(erro));
        QCOMPARE(executar(programa), QStringLiteral("novo"));
        QVERIFY(QDir(dir.path())
                    .entryList({QStringLiteral(".PRIVANTO.novo-*")}, QDir::Files | QDir::Hidden)
                    .isEmpty());
    }
};

QTEST_MAIN(TestTroca)
#include "tst_troca.moc"
