// The companion check when the main window is first shown: a missing updater
// is fetched from the download server and start-up goes on; a missing system
// tool is named with its package; leaving from the window ends the program.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QUuid>

#include "Assinatura.h"
#include "Configuracao.h"
#include "Connection.h"
#include "Dialogs.h"
#include "GuiTeste.h"
#include "ProvisaoTeste.h"
#include "TestDb.h"
#include "uBaixarArquivos.h"
#include "uFuncoes.h"
#include "uMenuPRIVANTO.h"
#include "uRepositorio.h"

namespace {

// This updater body is signed in initTestCase and served by the download server. The tests compare
// the fetched updater with it byte for byte.
const QByteArray kAtualizador = "#!/bin/sh\necho atualizador\n";

QByteArray ler(const QString &caminho)
{
    QFile f(caminho);
    // Returns an empty array when the file cannot be opened.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool escrever(const QString &caminho, const QByteArray &dados)
{
    // Creates the missing parent folders first. The call succeeds only if every byte is written.
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(dados) == dados.size();
}

// Acts on each download window as it opens, modally, inside the show sequence;
// a window with nothing scripted is closed by its border.
class Janelas : public QObject
{
public:
    using Acao = std::function<void(TfrmBaixarArquivos *)>;
    // Polls the top-level widgets every 20 ms. Each download window opens modally inside
    // menu.show(), so only a timer running in that modal loop can reach it.
    explicit Janelas(QList<Acao> acoes) : m_acoes(std::move(acoes))
    {
        connect(&m_timer, &QTimer::timeout, this, &Janelas::procura);
        m_timer.start(20);
    }
    // Counts the download windows seen so far, each counted once.
    int abertas() const { return m_abertas; }
    QStringList logs; // each window's log when its action ended

private:
    void procura()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *j = qobject_cast<TfrmBaixarArquivos *>(w);
            // The "visto" property marks a window already handled, so a window still visible after
            // its action is not acted on twice.
            if (!j || !j->isVisible() || j->property("visto").toBool())
                continue;
            j->setProperty("visto", true);
            ++m_abertas;
            // The timer is stopped while an action runs, because actions wait in nested event
            // loops where procura would otherwise fire again.
            m_timer.stop();
            // Actions are used in order. A window with none left gets no action and is closed
            // below.
            if (!m_acoes.isEmpty())
                m_acoes.takeFirst()(j);
            // The memLog text is taken after the action ends but before the window closes.
            logs << j->findChild<QTextEdit *>(QStringLiteral("memLog"))->toPlainText();
            if (j->isVisible())
                j->close();
            m_timer.start(20);
            return;
        }
    }
    QTimer m_timer;
    QList<Acao> m_acoes;
    int m_abertas = 0;
};

// "Configurar Agora", and wait until the steps ran through.
void configurar(TfrmBaixarArquivos *j)
{
    // Clicks "Configurar Agora", then waits up to 30 s until the window is gone or spbDownload is
    // enabled again, which means the steps have run through.
    clica(j, "spbDownload");
    QVERIFY(QTest::qWaitFor([j] { return !j->isVisible() || w<QPushButton>(j, "spbDownload")->isEnabled(); },
                            30000));
}

} // namespace

// One database pair and one signed updater serve the whole run. Each test gets a fresh program
// folder and its own environment.
class TestBaixarArquivos : public QObject
{
    Q_OBJECT

    std::unique_ptr<Connection> m_server;
    PedidoProvisao m_pedido;
    QTemporaryDir m_runtime;
    TfrmRepositorio m_repo;
    Assinatura::ParDeChaves m_chaves;
    QString m_base;
    // A new empty folder in every init, so each test decides for itself whether an updater exists.
    std::unique_ptr<QTemporaryDir> m_programa;
    // The PATH at start, which init restores because one test empties it.
    QByteArray m_path;

    QString atualizador() const { return m_programa->filePath(QStringLiteral("PRIVANTO_UPDATE")); }

private slots:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("PRIVANTO_TEST_DOWNLOAD_URL"),
                 "run under scripts/test-services");
        m_server = std::make_unique<Connection>(QStringLiteral("baixar-server"));
        QVERIFY(m_server->open(TestDb::serverParams()));
        m_pedido.senhaAdmin = QStringLiteral("segredo");
        const ResultadoProvisao r = ProvisionaTeste(*m_server, m_pedido, QStringLiteral("baixar"));
        QVERIFY2(r.ok, qPrintable(r.erro));

        // The updater on the download server, signed with this run's key.
        m_chaves = Assinatura::gerarChaves();
        // A fresh folder name on each run keeps the files apart on the shared download root.
        const QString id =
            QStringLiteral("complementos-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        m_base = qEnvironmentVariable("PRIVANTO_TEST_DOWNLOAD_URL") + QLatin1Char('/') + id;
        const QString pasta = qEnvironmentVariable("PRIVANTO_TEST_DOWNLOAD_ROOT") + QLatin1Char('/') + id;
        QString erro;
        // Signed with this run's secret key; init passes the matching public key in
        // PRIVANTO_RELEASE_PUBLIC_KEY.
        const QByteArray sig = Assinatura::assinar(kAtualizador, m_chaves.secreta, &erro);
        QVERIFY(escrever(pasta + QStringLiteral("/arquivos/PRIVANTO_UPDATE"), kAtualizador));
        QVERIFY(escrever(pasta + QStringLiteral("/arquivos/PRIVANTO_UPDATE.sig"), sig + '\n'));
        m_path = qgetenv("PATH");
    }

    void cleanupTestCase()
    {
        setPastaProgramaComplementos({});
        TestDb::dropDatabase(m_pedido.bancoCentral);
        TestDb::dropDatabase(m_pedido.bancoOrganizacao);
    }

    void init()
    {
        LimparValoresSessao();
        TestDb::apontarPrograma(m_pedido.bancoCentral, m_pedido.bancoOrganizacao, m_runtime.path());
        // The environment is set again on every init because serverDownThenLeaving changes the
        // download URL and missingToolsAreNamedAndClosingTheWindowGoesOn empties PATH.
        // Configuracao::recarregar then picks up the new values.
        qputenv("PRIVANTO_CA_FILE", qgetenv("PRIVANTO_TEST_DOWNLOAD_CA_FILE"));
        qputenv("PRIVANTO_RELEASE_PUBLIC_KEY", m_chaves.publica);
        qputenv("PRIVANTO_DOWNLOAD_URL", m_base.toUtf8());
        qputenv("PATH", m_path);
        Configuracao::recarregar();
        m_programa = std::make_unique<QTemporaryDir>();
        setPastaProgramaComplementos(m_programa->path());
    }

    void everythingPresentOpensNoWindow()
    {
        // An executable updater already present means no download window opens and start-up goes
        // straight to the login panel.
        QVERIFY(escrever(atualizador(), kAtualizador));
        QVERIFY(
            QFile::setPermissions(atualizador(), QFile::permissions(atualizador()) | QFileDevice::ExeOwner));
        Janelas janelas({});
        ScriptedResponder r;
        TfrmMenuPRIVANTO menu;
        menu.show();
        QCOMPARE(janelas.abertas(), 0);
        QVERIFY(menu.pnlAcesso->isVisible());
        r.answerYes();
        menu.close();
    }

    void missingUpdaterIsFetchedAndStartUpGoesOn()
    {
        Janelas janelas({configurar});
        TestDb::umServidor();
        ScriptedResponder r;
        TfrmMenuPRIVANTO menu;
        menu.show();
        // The single scripted window runs all five phases. The only message box is the success
        // notice.
        QCOMPARE(janelas.abertas(), 1);
        QCOMPARE(janelas.logs.value(0).split(QLatin1Char('\n')),
                 (QStringList{QStringLiteral("Conectando..."), QStringLiteral("Iniciando download..."),
                              QStringLiteral("Fase 1..."), QStringLiteral("Fase 2..."),
                              QStringLiteral("Fase 3..."), QStringLiteral("Fase 4..."),
                              QStringLiteral("Fase 5..."),
                              QStringLiteral("Configuração Concluída com Sucesso.")}));
        QCOMPARE(r.texts(), QStringList{QStringLiteral("Configuração Concluída com Sucesso.")});
        QCOMPARE(ler(atualizador()), kAtualizador);
        // The fetched updater must match the server's file and also be executable.
        QVERIFY(QFileInfo(atualizador()).isExecutable());
        // the show sequence went on to the login panel
        QVERIFY(!menu.encerrado());
        QVERIFY(menu.pnlAcesso->isVisible());
        QCOMPARE(menu.lblServer->text(),
                 QStringLiteral("BD: ") + m_pedido.bancoOrganizacao + QStringLiteral(" "));
        r.answerYes();
        menu.close();
    }

    void missingToolsAreNamedAndClosingTheWindowGoesOn()
    {
        // An old updater is present, but the empty PATH hides the database tools. The window still
        // opens and replaces the updater, then opens a second time.
        QVERIFY(escrever(atualizador(), QByteArray("#!/bin/sh\necho velho\n")));
        QVERIFY(
            QFile::setPermissions(atualizador(), QFile::permissions(atualizador()) | QFileDevice::ExeOwner));
        QTemporaryDir vazio;
        qputenv("PATH", vazio.path().toUtf8());
        Janelas janelas({configurar}); // the second window is closed by its border
        ScriptedResponder r;
        TfrmMenuPRIVANTO menu;
        menu.show();
        // PATH is restored once show returns, before the assertions.
        qputenv("PATH", m_path);
        QCOMPARE(janelas.abertas(), 2);
        const QStringList log = janelas.logs.value(0).split(QLatin1Char('\n'));
        QVERIFY(log.contains(
            QStringLiteral("Mensagem: o programa mariadb / mysql não foi encontrado ao lado do "
                           "PRIVANTO nem no PATH; ele não pode ser baixado: instale o pacote Debian "
                           "mariadb-client.")));
        QVERIFY(log.contains(
            QStringLiteral("Mensagem:: o programa mariadb-dump / mysqldump não foi encontrado ao lado "
                           "do PRIVANTO nem no PATH; ele não pode ser baixado: instale o pacote "
                           "Debian mariadb-client.")));
        QVERIFY(log.contains(QStringLiteral("Fase 5...")));
        // The steps run to phase 5 but end without completing, and start-up still goes on to the
        // login panel.
        QCOMPARE(log.last(), QStringLiteral("A configuração não foi concluída."));
        // the updater there was replaced by the server's
        QCOMPARE(ler(atualizador()), kAtualizador);
        QVERIFY(!menu.encerrado());
        QVERIFY(menu.pnlAcesso->isVisible());
        r.answerYes();
        menu.close();
    }

    // Last: the program it ends stays ended for the rest of this test program.
    void serverDownThenLeaving()
    {
        // Port 1 on localhost gives a download server that cannot be reached.
        qputenv("PRIVANTO_DOWNLOAD_URL", "https://127.0.0.1:1");
        Configuracao::recarregar();
        ScriptedResponder r;
        const QString pergunta = QStringLiteral("ATENÇÃO! \rSe a configuração não for concluída o sistema "
                                                "será fechado. \rDeseja sair do PRIVANTO?");
        Janelas janelas({[&](TfrmBaixarArquivos *j) {
            configurar(j);
            QVERIFY(j->isVisible());
            r.answerNo();
            // Cancelling asks the leave question. The first answer is No, the second is Yes, so
            // the question is recorded twice after the failure notice.
            clica(j, "spbCancelar"); // No keeps the window
            QVERIFY(j->isVisible());
            r.answerYes();
            clica(j, "spbCancelar");
        }});
        TfrmMenuPRIVANTO menu;
        menu.show();
        QCOMPARE(janelas.abertas(), 1);
        const QStringList log = janelas.logs.value(0).split(QLatin1Char('\n'));
        QCOMPARE(log.mid(0, 6),
                 (QStringList{QStringLiteral("Conectando..."), QStringLiteral("Iniciando download..."),
                              QStringLiteral("Fase 1..."), QStringLiteral("Fase 2..."),
                              QStringLiteral("Fase 3..."), QStringLiteral("Fase 4...")}));
        QVERIFY2(log.value(6).startsWith(
                     QStringLiteral("Mensagem: Não foi possível conectar ao servidor de download: ")),
                 qPrintable(log.value(6)));
        QCOMPARE(log.value(7), QStringLiteral("A configuração não foi concluída."));
        QCOMPARE(
            r.texts(),
            (QStringList{QStringLiteral("A configuração não foi concluída. Veja as mensagens na janela."),
                         pergunta, pergunta}));
        // Nothing was downloaded, and leaving ends the program.
        QVERIFY(!QFile::exists(atualizador()));
        QVERIFY(menu.encerrado());
        QCoreApplication::processEvents(); // the ended program's quit request
    }
};

QTEST_MAIN(TestBaixarArquivos)
#include "tst_baixararquivos.moc"
