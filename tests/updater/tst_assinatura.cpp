// Release signatures: the maker's keys and signatures from privanto-admin, and
// the check every downloaded program must pass.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "Assinatura.h"

namespace {
// Reads the whole file, or gives empty bytes when it cannot be opened, so a missing ".sig" reaches
// the check as an empty signature.
QByteArray ler(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs the admin tool, whose path is fixed when the test is built, and waits up to 30 s for it.
// Returns -1 on a timeout or a crash and the exit code otherwise. Standard output and error are
// joined into saida so a test can look for a message wherever it was printed.
int admin(const QStringList &args, QString *saida = nullptr)
{
    QProcess p;
    p.start(QStringLiteral(PRIVANTO_ADMIN), args);
    if (!p.waitForFinished(30000))
        return -1;
    if (saida)
        *saida = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}
} // namespace

// The key pair and the signed release are made once, in initTestCase, inside m_dir, and every test
// function only reads them.
class TestAssinatura : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_publica;
    QString m_release;

private slots:
    void initTestCase()
    {
        const QString prefixo = m_dir.filePath(QStringLiteral("versoes"));
        QString saida;
        // The tool writes prefixo + ".pub" and prefixo + ".key", and it must print the public key
        // that it wrote.
        QCOMPARE(admin({QStringLiteral("--new-release-keys"), prefixo}, &saida), 0);
        m_publica = QString::fromLatin1(ler(prefixo + QStringLiteral(".pub")).trimmed());
        QVERIFY(saida.contains(m_publica));
        // The secret key file must carry exactly these permission bits and no group or other bits.
        QCOMPARE(QFile::permissions(prefixo + QStringLiteral(".key")),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                     QFileDevice::WriteUser);
        // A second run never overwrites the keys.
        QCOMPARE(admin({QStringLiteral("--new-release-keys"), prefixo}), 1);
        // The refused second run must leave the public key file with the same bytes.
        QCOMPARE(ler(prefixo + QStringLiteral(".pub")).trimmed(), m_publica.toLatin1());

        m_release = m_dir.filePath(QStringLiteral("PRIVANTO"));
        QFile f(m_release);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 300000 'x' bytes followed by a version marker. Signing this file writes m_release +
        // ".sig" next to it, which the tests below read.
        f.write(QByteArray(300000, 'x') + "PRIVANTO_VERSION_MARKER=9.0.0.0");
        f.close();
        QCOMPARE(admin({QStringLiteral("--sign-release"), m_release, QStringLiteral("--release-key-file"),
                        prefixo + QStringLiteral(".key")}),
                 0);
    }

    void signatureHoldsOnlyForTheSignedBytesAndKey_data()
    {
        QTest::addColumn<bool>("alterarDados");
        QTest::addColumn<bool>("outraChave");
        QTest::addColumn<QString>("erro");
        // An empty erro means the check must pass and leave motivo empty, while any text means it
        // must fail with that exact reason.
        QTest::newRow("signed file") << false << false << "";
        QTest::newRow("one byte changed")
            << true << false << "A assinatura não confere com a chave pública de atualização.";
        QTest::newRow("another key") << false << true
                                     << "A assinatura não confere com a chave pública de atualização.";
    }

    void signatureHoldsOnlyForTheSignedBytesAndKey()
    {
        QFETCH(bool, alterarDados);
        QFETCH(bool, outraChave);
        QFETCH(QString, erro);
        QByteArray dados = ler(m_release);
        if (alterarDados)
            dados[1000] = 'y';
        // A fresh pair's public key, which never signed this file, so the signature cannot match
        // it.
        const QString chave = outraChave ? QString::fromLatin1(Assinatura::gerarChaves().publica) : m_publica;
        QString motivo;
        QCOMPARE(Assinatura::verificar(dados, ler(m_release + QStringLiteral(".sig")), chave, &motivo),
                 erro.isEmpty());
        QCOMPARE(motivo, erro);
    }

    void malformedInputsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("assinatura");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("erro");
        // In the chave column "*" stands for this run's real public key, so those rows fail only
        // because of the signature.
        QTest::newRow("no key") << QByteArray("AAAA") << ""
                                << "A chave pública de atualização não está configurada.";
        QTest::newRow("key not base64") << QByteArray("AAAA") << "não é chave"
                                        << "A chave pública de atualização configurada é inválida.";
        QTest::newRow("empty signature") << QByteArray() << "*"
                                         << "O arquivo de assinatura é inválido.";
        // A base64 line too short to hold a signature must be refused with the same reason as an
        // empty one.
        QTest::newRow("short signature") << QByteArray("AAAA\n") << "*"
                                         << "O arquivo de assinatura é inválido.";
    }

    void malformedInputsAreRefused()
    {
        QFETCH(QByteArray, assinatura);
        QFETCH(QString, chave);
        QFETCH(QString, erro);
        QString motivo;
        QVERIFY(!Assinatura::verificar(ler(m_release), assinatura,
                                       chave == QLatin1String("*") ? m_publica : chave, &motivo));
        QCOMPARE(motivo, erro);
    }

    void signingNeedsTheSecretKey()
    {
        QString saida;
        // With no key file the tool exits with 2 and its output names the option that is missing.
        QCOMPARE(admin({QStringLiteral("--sign-release"), m_release}, &saida), 2);
        QVERIFY(saida.contains(QStringLiteral("--release-key-file")));
        // a public key is no secret key
        QCOMPARE(admin({QStringLiteral("--sign-release"), m_release, QStringLiteral("--release-key-file"),
                        m_dir.filePath(QStringLiteral("versoes.pub"))},
                       &saida),
                 2);
        // The public key file, given as the key file, is also refused with exit 2 and its own
        // message.
        QVERIFY(saida.contains(QStringLiteral("A chave secreta não é uma chave de assinatura válida.")));
    }
};

QTEST_MAIN(TestAssinatura)
#include "tst_assinatura.moc"
