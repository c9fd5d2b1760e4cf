// The assistant answer window against the local chat peer, with a logged-in
// organisation whose assistant key is stored sealed; and privanto-admin storing
// that key.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "ChatPeer.h"
#include "ChaveAssistente.h"
#include "Dataset.h"
#include "ProgramaTeste.h"
#include "RequisicaoAssistente.h"
#include "Sigilo.h"
#include "SqlText.h"
#include "TestDb.h"
#include "uChatAtividade.h"
#include "uFuncoes.h"

namespace {
// The installation sealing key. initTestCase puts it in PRIVANTO_SEAL_KEY before the program
// opens, and init seals ChaveApi with it. A key sealed with any other value is refused, as the
// "sealed with another key" row shows.
const QByteArray ChaveSigilo = "sigilo-da-instalacao-de-teste";
// The plain assistant key. The tests expect it to reach the peer as "Bearer " + ChaveApi and never
// to appear in an error tooltip.
const QString ChaveApi = QStringLiteral("sk-teste-0123456789");
// Stored in MODELOAPI_CLIENTE by conta, expected back in the request body's "model", and passed to
// ChatPeer::registros when the records are listed.
const QString Modelo = QStringLiteral("modelo-teste");
} // namespace

// One program instance is shared by every test. init resets the account and the window, and
// cleanup waits out any request still running, so tests can run in any order.
class TestChat : public ProgramaTeste
{
    Q_OBJECT

    QString m_url;

    // --- the peer's records, one JSON file per request
    QStringList registros() const { return ChatPeer::registros(Modelo); }
    // Each record is a JSON object. The tests read its "path", its lowercase "headers" (such as
    // "authorization") and the parsed request "body".
    QJsonObject registro(const QString &nome) const { return ChatPeer::registro(nome); }
    // The records that arrived after `antes`, given a moment for late ones.
    QStringList novos(const QStringList &antes) const
    {
        // Waits 300 ms before listing, so a request the peer logs slightly late is still counted.
        // Without the wait, an expected count of 1 could read 0, and a count of 0 could pass too
        // early.
        QTest::qWait(300);
        QStringList n;
        for (const QString &r : registros())
            if (!antes.contains(r))
                n << r;
        // Holds the names present now but absent from `antes`, in the order registros returns
        // them.
        return n;
    }

    // The organisation account's assistant values, as the main window reads them.
    void conta(const QVariant &chave, const QString &endereco)
    {
        // Writes the key, endpoint and model onto the central cliente row of this run's
        // organisation database. A null QVariant empties the key, which adminStoresTheKeySealed
        // uses to start from nothing. On failure, the server's last error is reported.
        QVERIFY2(m_server->exec(
                     QStringLiteral("UPDATE %1.cliente SET CHAVEAPI_CLIENTE = :K, BASEURLAPI_CLIENTE = :U, "
                                    "MODELOAPI_CLIENTE = :M WHERE NMEBANCO_CLIENTE = :B")
                         .arg(central()),
                     {{QStringLiteral("K"), chave},
                      {QStringLiteral("U"), endereco},
                      {QStringLiteral("M"), Modelo},
                      {QStringLiteral("B"), m_pedido.bancoOrganizacao}}),
                 qPrintable(m_server->lastError()));
        // The window reads the account through m_menu->qryCLIENTE, so the UPDATE above only counts
        // once the query is refreshed.
        QVERIFY(m_menu->qryCLIENTE->refresh());
    }

    TfrmChatAtividade *janela() const { return frmChatAtividade; }
    // The status band's colour is the Window role of pnlChat's palette. The tests expect orange
    // 0xFF8040 while a request is sent, green 0x00D76B once it is answered, and
    // RequisicaoAssistente::CorFalhou after a failure.
    QColor corStatus() const { return w<QFrame>(janela(), "pnlChat")->palette().color(QPalette::Window); }

    void esperaRecebida()
    {
        // Waits up to 15 s for the band text to change from "Requisição enviada..." to the
        // received text, which ends in a space.
        QTRY_COMPARE_WITH_TIMEOUT(w<QLabel>(janela(), "lblRequisicao")->text(),
                                  QStringLiteral("Requisição recebida... "), 15000);
    }

private slots:
    void initTestCase()
    {
        // The test fails at once when the peer's URL is not in the environment.
        m_url = qEnvironmentVariable("PRIVANTO_TEST_CHAT_URL");
        QVERIFY2(!m_url.isEmpty(), "the chat peer is not running (use scripts/test-services)");
        m_pedido.senhaAdmin = QStringLiteral("admin");
        QVERIFY(provisionar(QStringLiteral("chat")));
        // The sealing key is placed in this process's environment before the program opens.
        qputenv("PRIVANTO_SEAL_KEY", ChaveSigilo);
        QVERIFY(abrirPrograma({.formularios = false}));
        QVERIFY(entrarPeloPainel());
        // The program opens with no forms, so this creates only the chat window, and the next line
        // checks that the main menu owns it.
        QVERIFY(formulario(QStringLiteral("frmChatAtividade"))); // the program's one instance
        QCOMPARE(frmChatAtividade->parent(), m_menu.get());
    }

    void init()
    {
        // Each test starts from a key sealed with ChaveSigilo that points at the peer. A test that
        // changes the account, such as keysThatCannotBeUsedAreRefusedWithoutARequest, does not
        // leak into the next test.
        conta(Sigilo::seal(ChaveApi, ChaveSigilo), m_url);
        // Tests that need a stall to end in a timeout set 1500 ms themselves.
        janela()->setTempoLimite(0);
        // Clears the recorded message-box texts, so each m_r->texts().isEmpty() check sees only
        // this test's boxes.
        m_r->clear();
    }

    void cleanup()
    {
        // Closing alone is not enough. A stalled "#DEMORA" request could still end later, land in
        // the next test's window and add to its record count, so the wait below is needed.
        janela()->close();
        // nothing of a test's request may reach the next one
        QTRY_VERIFY_WITH_TIMEOUT(!janela()->requisicaoEmAndamento(), 15000);
    }

    void cleanupTestCase()
    {
        fecharPrograma();
        descartar();
    }

    void requestCarriesTheAccountsSettingsAndShowsTheCleanAnswer_data()
    {
        // With 4000, the caller's limit goes into max_tokens unchanged. With 0, the short
        // AbrirChat form is used and the window sends its own 2048.
        QTest::addColumn<int>("pedido"); // 0: the caller asks for no limit
        QTest::addColumn<int>("esperado");
        QTest::newRow("caller's limit") << 4000 << 4000;
        QTest::newRow("window's limit") << 0 << 2048;
    }

    void requestCarriesTheAccountsSettingsAndShowsTheCleanAnswer()
    {
        QFETCH(int, pedido);
        QFETCH(int, esperado);
        // The peer answers with the text after "#RESPOSTA:", and the window strips markdown from
        // it. "**bold**" becomes "bold", "## Head" becomes " Head" (the space stays), and "*um*"
        // becomes "um", which gives the expected text further down.
        const QString prompt = QStringLiteral(
            "Resuma a atividade #RESPOSTA:Use **bold** aqui\n## Head\n1. Primeiro - item *um*");
        const QStringList antes = registros();
        // Only the full overload takes a limit; here the menu is passed as the parent, along with
        // false.
        if (pedido > 0)
            AbrirChat(prompt, QStringLiteral("DETALHAMENTO DA ATIVIDADE"),
                      QStringLiteral("ATIVIDADE : Folha"), m_menu.get(), false, pedido);
        else
            AbrirChat(prompt, QStringLiteral("DETALHAMENTO DA ATIVIDADE"),
                      QStringLiteral("ATIVIDADE : Folha"));

        // AbrirChat keeps the prompt in cCHAT.
        QCOMPARE(cCHAT, prompt);
        QVERIFY(janela()->isVisible());
        QCOMPARE(janela()->windowTitle(), QStringLiteral("DETALHAMENTO DA ATIVIDADE"));
        QCOMPARE(w<QLabel>(janela(), "lblTITULO")->text(), QStringLiteral("ATIVIDADE : Folha"));
        // These checks run straight after AbrirChat returns, so the request must still be pending:
        // the band is orange and the answer box is empty.
        QCOMPARE(w<QLabel>(janela(), "lblRequisicao")->text(), QStringLiteral("Requisição enviada..."));
        QCOMPARE(corStatus(), QColor(0xFF, 0x80, 0x40));
        QVERIFY(w<QPlainTextEdit>(janela(), "mmAtv")->toPlainText().isEmpty());

        esperaRecebida();
        QCOMPARE(corStatus(), QColor(0x00, 0xD7, 0x6B));
        QCOMPARE(w<QPlainTextEdit>(janela(), "mmAtv")->toPlainText(),
                 QStringLiteral("Use bold aqui\n Head\n1. Primeiro - item um"));

        const QStringList n = novos(antes);
        // One opening sends exactly one request.
        QCOMPARE(n.size(), 1);
        const QJsonObject r = registro(n.first());
        // Only the end of the path is checked, so any base URL the account holds works as long as
        // "/v1/chat/completions" is appended.
        QVERIFY(r.value(QStringLiteral("path")).toString().endsWith(QStringLiteral("/v1/chat/completions")));
        QCOMPARE(
            r.value(QStringLiteral("headers")).toObject().value(QStringLiteral("authorization")).toString(),
            QStringLiteral("Bearer ") + ChaveApi);
        const QJsonObject b = r.value(QStringLiteral("body")).toObject();
        QCOMPARE(b.value(QStringLiteral("model")).toString(), Modelo);
        const QJsonArray mensagens = b.value(QStringLiteral("messages")).toArray();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens.first().toObject().value(QStringLiteral("role")).toString(),
                 QStringLiteral("user"));
        QCOMPARE(mensagens.first().toObject().value(QStringLiteral("content")).toString(), prompt);
        // The sampling values are fixed by the window and are not read from the account.
        QCOMPARE(b.value(QStringLiteral("temperature")).toDouble(), 0.7);
        QCOMPARE(b.value(QStringLiteral("top_p")).toDouble(), 0.9);
        QCOMPARE(b.value(QStringLiteral("frequency_penalty")).toDouble(), 0.0);
        QCOMPARE(b.value(QStringLiteral("presence_penalty")).toDouble(), 0.0);
        QCOMPARE(b.value(QStringLiteral("max_tokens")).toInt(), esperado);
        QCOMPARE(b.value(QStringLiteral("stream")), QJsonValue(false));
        // The body's "user" field always carries "PRIVANTO", whatever prompt is sent.
        QCOMPARE(b.value(QStringLiteral("user")).toString(), QStringLiteral("PRIVANTO"));
        // A successful answer raises no message box.
        QVERIFY(m_r->texts().isEmpty());
    }

    void failureAndStallEndWithAMessageInAUsableWindow_data()
    {
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("erro");
        // Each row is a peer directive. "#FALHA" returns HTTP 500 with the service's message,
        // "#DEMORA" stalls past the 1500 ms limit, and "#CHAVE" returns 401. The tooltip is
        // compared with startsWith, so trailing detail is allowed.
        QTest::newRow("service error")
            << QStringLiteral("#FALHA")
            << QStringLiteral("Erro: A API respondeu com o código HTTP 500: Falha simulada "
                              "do servico");
        QTest::newRow("stall") << QStringLiteral("#DEMORA")
                               << QStringLiteral("Erro: O tempo limite da API foi atingido");
        QTest::newRow("key refused") << QStringLiteral("#CHAVE")
                                     << QStringLiteral("Erro: A API respondeu com o código HTTP 401");
    }

    void failureAndStallEndWithAMessageInAUsableWindow()
    {
        QFETCH(QString, prompt);
        QFETCH(QString, erro);
        // A 1500 ms limit makes the stall end well inside the 15 s wait below.
        janela()->setTempoLimite(1500);
        AbrirChat(prompt);
        // told by the band, red; the answer box holds nothing of it
        QTRY_VERIFY_WITH_TIMEOUT(w<QLabel>(janela(), "lblRequisicao")->toolTip().startsWith(erro), 15000);
        QCOMPARE(w<QFrame>(janela(), "pnlChat")->palette().color(QPalette::Window),
                 RequisicaoAssistente::CorFalhou);
        // The error is shown only in the band's tooltip. The answer box stays empty and no message
        // box appears.
        QCOMPARE(w<QPlainTextEdit>(janela(), "mmAtv")->toPlainText(), QString());
        QVERIFY(!janela()->requisicaoEmAndamento());
        QVERIFY(!w<QLabel>(janela(), "lblRequisicao")
                     ->toolTip()
                     .contains(ChaveApi)); // the service's echo of the key is masked
        QVERIFY(m_r->texts().isEmpty());
        // the window carries on: another prompt is answered, and "Voltar" closes it
        AbrirChat(QStringLiteral("#RESPOSTA:depois"));
        esperaRecebida();
        QCOMPARE(w<QPlainTextEdit>(janela(), "mmAtv")->toPlainText(), QStringLiteral("depois"));
        QTest::mouseClick(w<QPushButton>(janela(), "btnVoltar"), Qt::LeftButton);
        QVERIFY(!janela()->isVisible());
    }

    void repeatedOpeningSendsOneRequest_data()
    {
        // The same prompt is opened twice, either with the window left open or after closing it
        // with "Voltar". Both cases must produce a single request.
        QTest::addColumn<bool>("fechaEntre");
        QTest::newRow("window still open") << false;
        QTest::newRow("closed in between") << true;
    }

    void repeatedOpeningSendsOneRequest()
    {
        QFETCH(bool, fechaEntre);
        const QString prompt = QStringLiteral("#RESPOSTA:uma vez");
        const QStringList antes = registros();
        AbrirChat(prompt);
        if (fechaEntre)
            QTest::mouseClick(w<QPushButton>(janela(), "btnVoltar"), Qt::LeftButton);
        AbrirChat(prompt);
        esperaRecebida();
        QCOMPARE(w<QPlainTextEdit>(janela(), "mmAtv")->toPlainText(), QStringLiteral("uma vez"));
        // The second opening of a prompt already sent adds no request.
        QCOMPARE(novos(antes).size(), 1);
        // pressed again once it answered: still nothing sent
        AbrirChat(prompt);
        QCOMPARE(novos(antes).size(), 1);
        QCOMPARE(w<QPlainTextEdit>(janela(), "mmAtv")->toPlainText(), QStringLiteral("uma vez"));
    }

    void anotherPromptReplacesTheShownOne()
    {
        const QStringList antes = registros();
        janela()->setTempoLimite(1500);
        AbrirChat(QStringLiteral("#DEMORA primeira"));
        AbrirChat(QStringLiteral("#RESPOSTA:segunda"));
        esperaRecebida();
        // Unlike a repeated prompt, a different prompt is sent, so both requests reach the peer.
        QCOMPARE(novos(antes).size(), 2);
        // the first request's end (its timeout) does not reach the window
        QTest::qWait(2500);
        QCOMPARE(w<QPlainTextEdit>(janela(), "mmAtv")->toPlainText(), QStringLiteral("segunda"));
    }

    void keysThatCannotBeUsedAreRefusedWithoutARequest_data()
    {
        QTest::addColumn<QString>("gravada");
        QTest::addColumn<QString>("erro");
        // A key stored in the clear is not used.
        QTest::newRow("legacy key in the clear")
            << ChaveApi << QStringLiteral("Erro: A chave da API do assistente está gravada sem proteção");
        QTest::newRow("sealed with another key")
            << Sigilo::seal(ChaveApi, "outra-instalacao")
            << QStringLiteral("Erro: A chave da API do assistente não pôde ser aberta");
    }

    void keysThatCannotBeUsedAreRefusedWithoutARequest()
    {
        QFETCH(QString, gravada);
        QFETCH(QString, erro);
        conta(gravada, m_url);
        const QStringList antes = registros();
        // The band is checked right away, without a QTRY wait. The refusal is set before AbrirChat
        // returns, because no request is made.
        AbrirChat(QStringLiteral("#RESPOSTA:nunca"));
        QVERIFY2(w<QLabel>(janela(), "lblRequisicao")->toolTip().startsWith(erro),
                 qPrintable(w<QLabel>(janela(), "lblRequisicao")->toolTip()));
        QVERIFY(!w<QLabel>(janela(), "lblRequisicao")->toolTip().contains(ChaveApi));
        QCOMPARE(w<QPlainTextEdit>(janela(), "mmAtv")->toPlainText(), QString());
        QVERIFY(!janela()->requisicaoEmAndamento());
        // Even after novos' 300 ms wait, the peer has logged nothing.
        QCOMPARE(novos(antes).size(), 0);
    }

    void adminStoresTheKeySealed()
    {
        // The path to privanto-admin comes from the build's PRIVANTO_ADMIN definition.
        const QString admin = QStringLiteral(PRIVANTO_ADMIN);
        QVERIFY2(QFile::exists(admin), "privanto-admin is missing");
        QTemporaryDir dir;
        const QString nova = QStringLiteral("sk-gravada-pelo-admin-42");
        const QString arqChave = dir.filePath(QStringLiteral("chave"));
        const QString arqSigilo = dir.filePath(QStringLiteral("sigilo"));
        QFile fc(arqChave), fs(arqSigilo);
        QVERIFY(fc.open(QIODevice::WriteOnly) && fs.open(QIODevice::WriteOnly));
        // Both the key and the sealing key go through files, each with a trailing newline.
        fc.write(nova.toUtf8() + "\n");
        fs.write(ChaveSigilo + "\n");
        fc.close();
        fs.close();
        // Empties the stored key so that an empty chaveGravada proves nothing was stored. It also
        // clears the endpoint, which the first admin run with a file restores to m_url, so the
        // closing chat can reach the peer.
        conta(QVariant(), QString());

        auto roda = [&](const QStringList &extra, bool comSigiloNoAmbiente) {
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // This process exported PRIVANTO_SEAL_KEY in initTestCase, so it is removed first;
            // otherwise every run would inherit it. It is added back only when asked.
            env.remove(QStringLiteral("PRIVANTO_SEAL_KEY"));
            if (comSigiloNoAmbiente)
                env.insert(QStringLiteral("PRIVANTO_SEAL_KEY"), QString::fromUtf8(ChaveSigilo));
            // The database password goes through the environment, not the argument list.
            env.insert(QStringLiteral("PRIVANTO_DB_PASSWORD"), TestDb::serverParams().password);
            p.setProcessEnvironment(env);
            const ConnectionParams sp = TestDb::serverParams();
            p.start(admin, QStringList{QStringLiteral("--host"), sp.host, QStringLiteral("--port"),
                                       QString::number(sp.port), QStringLiteral("--user"), sp.user,
                                       QStringLiteral("--central"), m_pedido.bancoCentral,
                                       QStringLiteral("--org-db"), m_pedido.bancoOrganizacao,
                                       QStringLiteral("--assistant-key-file"), arqChave} +
                               extra);
            // Waits up to 60 s, then returns the exit code, stdout and stderr.
            p.waitForFinished(60000);
            return std::make_tuple(p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                                   QString::fromUtf8(p.readAllStandardError()));
        };
        auto chaveGravada = [&] {
            return m_server
                ->scalar(QStringLiteral("SELECT CHAVEAPI_CLIENTE FROM %1.cliente WHERE NMEBANCO_CLIENTE = :B")
                             .arg(central()),
                         {{QStringLiteral("B"), m_pedido.bancoOrganizacao}})
                .toString();
        };

        // without a sealing key nothing is stored
        {
            const auto [codigo, out, err] = roda({}, false);
            // Exit code 2 with stderr naming "chave de sigilo" means the missing sealing key was
            // reported and nothing was written.
            QCOMPARE(codigo, 2);
            QVERIFY2(err.contains(QStringLiteral("chave de sigilo")), qPrintable(err));
            QVERIFY(chaveGravada().isEmpty());
        }
        // the sealing key from a file, then from the environment
        for (const bool ambiente : {false, true}) {
            // The first pass reads the sealing key from a file and also sets the endpoint and
            // model. The second pass uses only the environment and must still store the key, not
            // report "Nada a fazer".
            const QStringList extra =
                ambiente ? QStringList{} : QStringList{QStringLiteral("--seal-key-file"),      arqSigilo,
                                                       QStringLiteral("--assistant-endpoint"), m_url,
                                                       QStringLiteral("--assistant-model"),    Modelo};
            const auto [codigo, out, err] = roda(extra, ambiente);
            QVERIFY2(codigo == 0, qPrintable(err));
            // The plain key is printed on neither stream.
            QVERIFY(!out.contains(nova) && !err.contains(nova));
            QVERIFY(!out.startsWith(QStringLiteral("Nada a fazer")));
            const QString gravada = chaveGravada();
            QVERIFY(!gravada.isEmpty());
            QVERIFY(!gravada.contains(nova));
            QVERIFY(ChaveSelada(gravada));
            // The stored value passes ChaveSelada and opens with ChaveSigilo back to exactly the
            // key the admin tool read from its file.
            QCOMPARE(Sigilo::open(gravada, ChaveSigilo).value_or(QString()), nova);
        }

        // and the window sends that key
        QVERIFY(m_menu->qryCLIENTE->refresh());
        const QStringList antes = registros();
        AbrirChat(QStringLiteral("#RESPOSTA:ok"));
        esperaRecebida();
        const QStringList n = novos(antes);
        QCOMPARE(n.size(), 1);
        QCOMPARE(registro(n.first())
                     .value(QStringLiteral("headers"))
                     .toObject()
                     .value(QStringLiteral("authorization"))
                     .toString(),
                 QStringLiteral("Bearer ") + nova);
    }
};

QTEST_MAIN(TestChat)
#include "tst_chat.moc"
