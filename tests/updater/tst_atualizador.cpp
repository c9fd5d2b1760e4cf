// The updater's window against the local HTTPS download peer: only a signed,
// whole, newer PRIVANTO from the configured server replaces the installed one;
// every other outcome leaves it byte for byte, says why, and every close
// starts PRIVANTO again.

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLockFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUuid>

#include "AppPaths.h"
#include "Assinatura.h"
#include "Configuracao.h"
#include "Dialogs.h"
#include "GuiTeste.h"
#include "Instalador.h"
#include "TestDb.h"
#include "uAuto.h"

namespace {

const QByteArray kAntigo = "#!/bin/sh\n# PRIVANTO_VERSION_MARKER=2.5.0.7\necho antigo\n";
// Big enough that a transfer cut in half or stalled is a real partial body.
QByteArray release(const QString &versao)
{
    // A release that prints "novo", with the given version in its marker and 400000 '#' bytes
    // after it.
    return "#!/bin/sh\n# PRIVANTO_VERSION_MARKER=" + versao.toLatin1() + "\necho novo\n" +
           QByteArray(400000, '#') + "\n";
}

QByteArray ler(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the missing parent folders and truncates the file. True only when every byte was
// written.
bool escrever(const QString &caminho, const QByteArray &dados)
{
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(dados) == dados.size();
}

// Runs the program with a 10 s limit. Returns its trimmed output, or "<não executou>" when it
// timed out or crashed.
QString executar(const QString &programa)
{
    QProcess p;
    p.start(programa, {});
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit)
        return QStringLiteral("<não executou>");
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The restart notice, with "\r" between title and text, that every way of closing the window ends
// with.
const QString kReinicio = QStringLiteral("Atenção\rO PRIVANTO AMPLIVERSO será reiniciado");

// A PRIVANTO for the launcher's session: notes its version and the settings
// file it was given; the old one, on its first run, starts "the updater" (the
// test, whose process id it is given) as PRIVANTO does, and ends.
QByteArray programaDoLancador(const QString &versao, const QByteArray &nome)
{
    // Each run appends "<nome> $PRIVANTO_CONF" to the session log. Only the first run creates the
    // ".atualizou" marker and writes the test's process id into updater.pid in the launcher
    // folder, so later runs just log themselves.
    return "#!/bin/sh\n# PRIVANTO_VERSION_MARKER=" + versao.toLatin1() + "\n" + "echo \"" + nome +
           " $PRIVANTO_CONF\" >> \"$SESSAO_LOG\"\n" +
           "if [ ! -e \"$SESSAO_LOG.atualizou\" ]; then touch \"$SESSAO_LOG.atualizou\"; "
           "echo \"$SESSAO_ATUALIZADOR\" > \"$PRIVANTO_LAUNCHER_DIR/updater.pid\"; fi\n";
}

} // namespace

// initTestCase publishes four releases on the download peer under a folder with a fresh id. init()
// then points the settings at them and installs a fresh old program, so each test starts from
// kAntigo.
class TestAtualizador : public QObject
{
    Q_OBJECT

    QString m_central;
    // The runtime folder given to the program's settings in init().
    QTemporaryDir m_runtime;
    // This run's key pair: the public key goes into PRIVANTO_RELEASE_PUBLIC_KEY and the secret key
    // signs what publicar() puts on the peer.
    Assinatura::ParDeChaves m_chaves;
    QString m_base;  // the releases of this run on the peer: <url>/<id>
    QString m_pasta; // where they lie on the peer's disk
    // Replaced in every init(), so an installed program or a previous copy left by one test never
    // reaches the next one.
    std::unique_ptr<QTemporaryDir> m_programa;
    // The paths the window asked to start, recorded by the hook in preparaJanela() so that nothing
    // is launched for real.
    QStringList m_iniciados;

    // A release on the peer, signed with this run's key unless told otherwise.
    void publicar(const QString &caminho, const QByteArray &dados, bool assinar = true)
    {
        // The release goes into the peer's folder on disk, and m_base is the URL of that same
        // folder.
        QVERIFY(escrever(m_pasta + caminho, dados));
        if (assinar) {
            QString erro;
            const QByteArray sig = Assinatura::assinar(dados, m_chaves.secreta, &erro);
            QVERIFY2(!sig.isEmpty(), qPrintable(erro));
            // The signature is stored next to the release as a ".sig" file with a trailing
            // newline.
            QVERIFY(escrever(m_pasta + caminho + QStringLiteral(".sig"), sig + '\n'));
        }
    }

    // The installed PRIVANTO inside this test's program folder.
    QString instalado() const { return m_programa->filePath(QStringLiteral("PRIVANTO")); }

    void preparaJanela(TfrmAutoAtualizar &janela)
    {
        // Records the start and reports success in place of running PRIVANTO.
        janela.setIniciarPrograma([this](const QString &p) {
            m_iniciados << p;
            return true;
        });
        // A 1500 ms wait for the program and short stall (2 s) and connect (5 s) limits let the
        // stall and unreachable rows fail well inside the 30 s that atualizar() waits.
        janela.setEsperaPrograma(1500);
        OpcoesDownload o = OpcoesDownload::daConfiguracao();
        o.paradoSegundos = 2;
        o.conexaoMs = 5000;
        janela.setOpcoesDownload(o);
    }

    // "Atualizar Agora", then wait until the window closed or the status shows a failure.
    void atualizar(TfrmAutoAtualizar &janela)
    {
        clica(&janela, "btnAtualizar");
        // Both buttons must be disabled while the download runs.
        QVERIFY(!w<QPushButton>(&janela, "btnAtualizar")->isEnabled());
        QVERIFY(!w<QPushButton>(&janela, "btnSair")->isEnabled());
        // The wait ends when the window has closed (success or an outcome handled by a dialog) or
        // when the status reports one of the two failure prefixes.
        QTRY_VERIFY_WITH_TIMEOUT(
            !janela.isVisible() ||
                w<QLabel>(&janela, "lblStatus")->text().startsWith(QStringLiteral("Erro ao baixar")) ||
                w<QLabel>(&janela, "lblStatus")->text().startsWith(QStringLiteral("Exceção")),
            30000);
    }

private slots:
    void initTestCase()
    {
        // The download peer's URL and disk root come from the test services' environment, and
        // nothing below can run without them.
        QVERIFY2(!qEnvironmentVariableIsEmpty("PRIVANTO_TEST_DOWNLOAD_URL"),
                 "run under scripts/test-services");
        m_central = TestDb::createDatabase(QStringLiteral("atualizador"));
        QVERIFY(TestDb::exec(m_central, {QStringLiteral("CREATE TABLE versao (versao varchar(50))"),
                                         QStringLiteral("INSERT INTO versao VALUES ('2.5.0.8')")}));
        m_chaves = Assinatura::gerarChaves();
        // The unique id keeps this run's releases apart from any other run on the same peer.
        const QString id =
            QStringLiteral("atualizador-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        m_base = qEnvironmentVariable("PRIVANTO_TEST_DOWNLOAD_URL") + QLatin1Char('/') + id;
        m_pasta = qEnvironmentVariable("PRIVANTO_TEST_DOWNLOAD_ROOT") + QLatin1Char('/') + id;
        // Published releases: "nova" is newer and signed, "igual" matches the installed version,
        // "sem_assinatura" has no ".sig", and "lancador" is a newer launcher script.
        publicar(QStringLiteral("/nova/PRIVANTO"), release(QStringLiteral("2.5.0.8")));
        publicar(QStringLiteral("/igual/PRIVANTO"), release(QStringLiteral("2.5.0.7")));
        publicar(QStringLiteral("/sem_assinatura/PRIVANTO"), release(QStringLiteral("2.5.0.8")), false);
        publicar(QStringLiteral("/lancador/PRIVANTO"), programaDoLancador(QStringLiteral("2.5.0.8"), "novo"));
    }

    void cleanupTestCase() { TestDb::dropDatabase(m_central); }

    void init()
    {
        TestDb::apontarPrograma(m_central, m_central, m_runtime.path());
        // The peer's CA file, so its certificate is trusted. The "ca" row unsets it to break the
        // secure connection.
        qputenv("PRIVANTO_CA_FILE", qgetenv("PRIVANTO_TEST_DOWNLOAD_CA_FILE"));
        qputenv("PRIVANTO_RELEASE_PUBLIC_KEY", m_chaves.publica);
        // Only PRIVANTO_UPDATE_URL names a download, so each test's URL is the one used.
        qunsetenv("PRIVANTO_DOWNLOAD_URL");
        qputenv("PRIVANTO_UPDATE_URL", (m_base + QStringLiteral("/nova/PRIVANTO")).toUtf8());
        // Settings are read again so that the variables set above take effect, and each test that
        // changes them reloads again.
        Configuracao::recarregar();
        m_programa = std::make_unique<QTemporaryDir>();
        QVERIFY(escrever(instalado(), kAntigo));
        // The old program must be executable, since tests run it and the launcher starts it.
        QVERIFY(QFile::setPermissions(instalado(), QFile::permissions(instalado()) | QFileDevice::ExeOwner));
        m_iniciados.clear();
    }

    void showsBothVersions()
    {
        ScriptedResponder r;
        TfrmAutoAtualizar janela(m_programa->path());
        preparaJanela(janela);
        janela.show();
        // Showing the window alone fills both versions and must ask nothing.
        QCOMPARE(janela.windowTitle(), QStringLiteral("PRIVANTO (R) - Verificando por atualizações..."));
        QCOMPARE(w<QLabel>(&janela, "lblAtual")->text(), QStringLiteral("2.5.0.7"));
        QCOMPARE(w<QLabel>(&janela, "lblDisp")->text(), QStringLiteral("2.5.0.8"));
        QVERIFY(r.records().isEmpty());
        janela.close();
    }

    void signedNewerReleaseReplacesTheProgram_data()
    {
        QTest::addColumn<QString>("url");
        const QString d = qEnvironmentVariable("PRIVANTO_TEST_DOWNLOAD_URL");
        QTest::newRow("direct") << m_base + "/nova/PRIVANTO";
        // m_base.mid(d.size()) leaves "/<id>", so the URL becomes d +
        // "/_mesmo_host/<id>/nova/PRIVANTO", the peer's path for a redirect that stays on the same
        // server.
        QTest::newRow("redirect on the same server")
            << d + "/_mesmo_host" + m_base.mid(d.size()) + "/nova/PRIVANTO";
    }

    void signedNewerReleaseReplacesTheProgram()
    {
        QFETCH(QString, url);
        qputenv("PRIVANTO_UPDATE_URL", url.toUtf8());
        Configuracao::recarregar();
        ScriptedResponder r;
        // The installed file already exists, so the overwrite question comes first.
        r.answerYes(); // "O arquivo de destino já existe. Deseja sobrescrevê-lo?"
        TfrmAutoAtualizar janela(m_programa->path());
        preparaJanela(janela);
        janela.show();
        atualizar(janela);
        // The status text is shown on failure to make the cause visible.
        QVERIFY2(!janela.isVisible(), qPrintable(w<QLabel>(&janela, "lblStatus")->text()));
        QCOMPARE(w<QLabel>(&janela, "lblStatus")->text(), QStringLiteral("Download concluído."));
        QCOMPARE(r.texts(),
                 (QStringList{QStringLiteral("O arquivo de destino já existe. Deseja sobrescrevê-lo?"),
                              QStringLiteral("Arquivo copiado com sucesso: ") + instalado(), kReinicio}));
        QCOMPARE(TfrmAutoAtualizar::GetFileVersion(instalado()), QStringLiteral("2.5.0.8"));
        QCOMPARE(ler(instalado()), release(QStringLiteral("2.5.0.8")));
        QCOMPARE(executar(instalado()), QStringLiteral("novo"));
        // The replaced program is kept as its previous copy, byte for byte.
        QCOMPARE(ler(Instalador::copiaAnterior(instalado())), kAntigo);
        QCOMPARE(m_iniciados, QStringList{instalado()});
    }

    // Every way the download can go wrong leaves the installed program as it was.
    void failuresLeaveTheProgram_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("quebra"); // what to break in the settings
        const QString d = qEnvironmentVariable("PRIVANTO_TEST_DOWNLOAD_URL");
        // "/<id>", put after each peer prefix that breaks the transfer in a given way.
        const QString id = m_base.mid(d.size());
        QTest::newRow("bad signature")
            << d + "/_assinatura_errada" + id + "/nova/PRIVANTO"
            << "Exceção: A assinatura não confere com a chave pública de atualização."
            << "";
        QTest::newRow("no signature file") << m_base + "/sem_assinatura/PRIVANTO"
                                           << "Exceção: A assinatura do arquivo não pôde ser obtida: O "
                                              "servidor de download respondeu 404 Not Found."
                                           << "";
        QTest::newRow("no release key") << m_base + "/nova/PRIVANTO"
                                        << "Exceção: A chave pública de atualização não está configurada."
                                        << "chave";
        QTest::newRow("truncated body") << d + "/_truncado" + id + "/nova/PRIVANTO"
                                        << "Exceção: O arquivo chegou incompleto"
                                        << "";
        // Only the start of the status is compared, so the port that follows does not matter.
        QTest::newRow("redirect to another host")
            << d + "/_outro_host" + id + "/nova/PRIVANTO"
            << "Exceção: O servidor de download redirecionou para outro servidor (https://localhost:"
            << "";
        QTest::newRow("stall") << d + "/_parado" + id + "/nova/PRIVANTO"
                               << "Exceção: O servidor de download não respondeu a tempo"
                               << "";
        // Nothing listens on port 1, so the connection itself fails.
        QTest::newRow("unreachable server") << "https://127.0.0.1:1/arquivos/PRIVANTO"
                                            << "Exceção: Não foi possível conectar ao servidor de download"
                                            << "";
        QTest::newRow("certificate not trusted")
            << m_base + "/nova/PRIVANTO"
            << "Exceção: Não foi possível estabelecer uma conexão segura com o servidor de download"
            << "ca";
        // An http address is refused before any connection, whatever the port.
        QTest::newRow("plain http") << "http://127.0.0.1:1/arquivos/PRIVANTO"
                                    << "Exceção: O endereço de download não é um endereço https válido"
                                    << "";
        QTest::newRow("not found") << m_base + "/nada/PRIVANTO"
                                   << "Erro ao baixar o arquivo: Not Found"
                                   << "";
    }

    void failuresLeaveTheProgram()
    {
        QFETCH(QString, url);
        QFETCH(QString, status);
        QFETCH(QString, quebra);
        qputenv("PRIVANTO_UPDATE_URL", url.toUtf8());
        if (quebra == QLatin1String("chave"))
            qputenv("PRIVANTO_RELEASE_PUBLIC_KEY", "");
        if (quebra == QLatin1String("ca"))
            qunsetenv("PRIVANTO_CA_FILE");
        Configuracao::recarregar();

        ScriptedResponder r;
        TfrmAutoAtualizar janela(m_programa->path());
        preparaJanela(janela);
        janela.show();
        atualizar(janela);
        QVERIFY(janela.isVisible());
        QVERIFY2(w<QLabel>(&janela, "lblStatus")->text().startsWith(status),
                 qPrintable(w<QLabel>(&janela, "lblStatus")->text()));
        // After a failure both buttons stay disabled, so only the close box leaves the window.
        QVERIFY(!w<QPushButton>(&janela, "btnAtualizar")->isEnabled());
        QVERIFY(!w<QPushButton>(&janela, "btnSair")->isEnabled());
        QVERIFY(r.records().isEmpty());
        // No downloaded file may be left behind.
        QVERIFY(!QFile::exists(janela.programaBaixado()));

        // Closing after a failure must give only the restart notice, one start, the old bytes and
        // no previous copy.
        janela.close(); // by its close box: PRIVANTO starts again, unchanged
        QCOMPARE(r.texts(), QStringList{kReinicio});
        QCOMPARE(m_iniciados, QStringList{instalado()});
        QCOMPARE(ler(instalado()), kAntigo);
        QVERIFY(!QFile::exists(Instalador::copiaAnterior(instalado())));
    }

    // After the download, what the versions, the user and a running PRIVANTO decide.
    void completion_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("respostaSim");
        // The instance lock stands for a running PRIVANTO: -1 never takes it, 0 holds it to the
        // end, and a positive value frees it that many ms after the question.
        QTest::addColumn<int>("privantoRodaMs"); // how long PRIVANTO still runs: -1 not at all, 0 throughout
        QTest::addColumn<QStringList>("textos");
        QTest::addColumn<bool>("substituido");
        const QString pergunta = QStringLiteral("O arquivo de destino já existe. Deseja sobrescrevê-lo?");
        QTest::newRow("equal version")
            << m_base + "/igual/PRIVANTO" << false << -1
            << QStringList{QStringLiteral("Você está atualizado."), kReinicio} << false;
        QTest::newRow("overwrite refused")
            << m_base + "/nova/PRIVANTO" << false << -1 << QStringList{pergunta, kReinicio} << false;
        QTest::newRow("PRIVANTO still running")
            << m_base + "/nova/PRIVANTO" << true << 0
            << QStringList{pergunta,
                           QStringLiteral(
                               "Erro ao copiar o arquivo: o PRIVANTO ainda está em execução; feche-o e "
                               "tente novamente."),
                           kReinicio}
            << false;
        QTest::newRow("PRIVANTO ends while the copy waits")
            << m_base + "/nova/PRIVANTO" << true << 400
            << QStringList{pergunta, QStringLiteral("Arquivo copiado com sucesso: <instalado>"), kReinicio}
            << true;
    }

    void completion()
    {
        QFETCH(QString, url);
        QFETCH(bool, respostaSim);
        QFETCH(int, privantoRodaMs);
        QFETCH(QStringList, textos);
        QFETCH(bool, substituido);
        // The installed path differs for each test, so the placeholder is filled in here.
        textos.replaceInStrings(QStringLiteral("<instalado>"), instalado()); // made per test by init()
        qputenv("PRIVANTO_UPDATE_URL", url.toUtf8());
        Configuracao::recarregar();
        QLockFile privanto(AppPaths::instanceLockFile());
        if (privantoRodaMs >= 0)
            QVERIFY(privanto.tryLock(0));

        ScriptedResponder r;
        // Answers every dialog with respostaSim. A positive privantoRodaMs arms a timer that frees
        // the lock while the copy is waiting.
        r.answerWith([&](const DialogRequest &) {
            // PRIVANTO ends a while after the question was answered
            if (privantoRodaMs > 0)
                QTimer::singleShot(privantoRodaMs, [&] { privanto.unlock(); });
            return respostaSim;
        });
        TfrmAutoAtualizar janela(m_programa->path());
        preparaJanela(janela);
        janela.show();
        atualizar(janela);
        // Every completion row ends with the window closed and PRIVANTO started once.
        QVERIFY2(!janela.isVisible(), qPrintable(w<QLabel>(&janela, "lblStatus")->text()));
        QCOMPARE(r.texts(), textos);
        QCOMPARE(ler(instalado()), substituido ? release(QStringLiteral("2.5.0.8")) : kAntigo);
        QCOMPARE(m_iniciados, QStringList{instalado()});
    }

    void noInstalledProgramStopsBeforeTheCopy()
    {
        // Without an installed program the current version is empty, and the update must stop with
        // a message before any copy, leaving the window open.
        QVERIFY(QFile::remove(instalado()));
        ScriptedResponder r;
        TfrmAutoAtualizar janela(m_programa->path());
        preparaJanela(janela);
        janela.show();
        QCOMPARE(w<QLabel>(&janela, "lblAtual")->text(), QString());
        clica(&janela, "btnAtualizar");
        QTRY_VERIFY_WITH_TIMEOUT(!r.records().isEmpty(), 30000);
        QCOMPARE(r.texts(),
                 QStringList{QStringLiteral("Não foi possível obter a versão de um dos arquivos.")});
        QVERIFY(janela.isVisible());
        QVERIFY(!QFile::exists(instalado()));
        janela.close();
    }

    // Under the launcher the updater does not start PRIVANTO itself: the
    // launcher keeps its database server while the updater runs and starts
    // PRIVANTO again, after an update as after a refused one.
    void launcherStartsPrivantoAgain_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("instala");
        QTest::addColumn<QStringList>("execucoes");
        const QString d = qEnvironmentVariable("PRIVANTO_TEST_DOWNLOAD_URL");
        const QString conf = QStringLiteral(" /sessao/privanto.conf");
        QTest::newRow("signed newer build")
            << m_base + "/lancador/PRIVANTO" << true << QStringList{"antigo" + conf, "novo" + conf};
        QTest::newRow("refused build")
            << d + "/_assinatura_errada" + m_base.mid(d.size()) + "/lancador/PRIVANTO" << false
            << QStringList{"antigo" + conf, "antigo" + conf};
    }

    void launcherStartsPrivantoAgain()
    {
        QFETCH(QString, url);
        QFETCH(bool, instala);
        QFETCH(QStringList, execucoes);
        // The old launcher script is installed, so its first run writes updater.pid.
        QVERIFY(escrever(instalado(), programaDoLancador(QStringLiteral("2.5.0.7"), "antigo")));
        QTemporaryDir sessao;
        const QString log = sessao.filePath(QStringLiteral("execucoes.log"));
        const QString pasta = sessao.filePath(QStringLiteral("lancador"));
        QVERIFY(QDir().mkpath(pasta));
        QProcess lancador;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PRIVANTO_LAUNCHER_DIR"), pasta);
        env.insert(QStringLiteral("PRIVANTO_CONF"), QStringLiteral("/sessao/privanto.conf"));
        env.insert(QStringLiteral("SESSAO_LOG"), log);
        // The test's own process id stands in for the updater the session waits for.
        env.insert(QStringLiteral("SESSAO_ATUALIZADOR"), QString::number(QCoreApplication::applicationPid()));
        lancador.setProcessEnvironment(env);
        // bash sources the session script given as $0 and runs privanto_sessao on the installed
        // program ($1).
        lancador.start(QStringLiteral("bash"),
                       {QStringLiteral("-c"), QStringLiteral(". \"$0\"; privanto_sessao \"$1\""),
                        QStringLiteral(PRIVANTO_SESSAO_SCRIPT), instalado()});
        QVERIFY(lancador.waitForStarted());
        // PRIVANTO ran, started the updater and ended: the session waits for the updater
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(pasta + QStringLiteral("/updater.pid")), 10000);
        QTest::qWait(500);
        // The session is still running after the old PRIVANTO ended, waiting on the updater's
        // process id.
        QCOMPARE(lancador.state(), QProcess::Running);

        // the updater, as PRIVANTO left it its surroundings
        qputenv("PRIVANTO_LAUNCHER_DIR", pasta.toUtf8());
        qputenv("PRIVANTO_UPDATE_URL", url.toUtf8());
        Configuracao::recarregar();
        ScriptedResponder r;
        if (instala)
            r.answerYes(); // "O arquivo de destino já existe. Deseja sobrescrevê-lo?"
        {
            // The window is destroyed at the end of this block, before the test waits for the
            // session to end.
            TfrmAutoAtualizar janela(m_programa->path());
            janela.setEsperaPrograma(1500);
            OpcoesDownload o = OpcoesDownload::daConfiguracao();
            o.paradoSegundos = 2;
            o.conexaoMs = 5000;
            janela.setOpcoesDownload(o);
            janela.show();
            atualizar(janela);
            if (janela.isVisible())
                janela.close(); // a refused build: closed by its close box
        }
        // Unset again so that later tests do not run as under the launcher.
        qunsetenv("PRIVANTO_LAUNCHER_DIR");
        QVERIFY(lancador.waitForFinished(20000));
        QCOMPARE(lancador.exitCode(), 0);
        QFile f(log);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Two runs, each with the session's settings file: the old one, then the new one after an
        // install or the old one again after a refused build.
        QCOMPARE(QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts), execucoes);
        QVERIFY(r.texts().endsWith(kReinicio));
    }

    void leavingBeforeDownloading()
    {
        ScriptedResponder r;
        TfrmAutoAtualizar janela(m_programa->path());
        preparaJanela(janela);
        janela.show();
        // Leaving before any download gives the cancel message and the restart notice, and
        // PRIVANTO starts once.
        clica(&janela, "btnSair");
        QVERIFY(!janela.isVisible());
        QCOMPARE(r.texts(), (QStringList{QStringLiteral("Download Cancelado."), kReinicio}));
        QCOMPARE(m_iniciados, QStringList{instalado()});
    }
};

QTEST_MAIN(TestAtualizador)
#include "tst_atualizador.moc"
