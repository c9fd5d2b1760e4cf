// Password recovery from the login panel, against provisioned central and
// organisation databases and the local SMTP peer.

#include "../platform/mail/MailTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "Configuracao.h"
#include "Dataset.h"
#include "ProgramaTeste.h"
#include "ReleTeste.h"
#include "Senha.h"
#include "SenhaTeste.h"
#include "TestDb.h"
#include "TextosBanco.h"
#include "uFormularios.h"
#include "uFuncoes.h"
#include "uRecupearSenha.h"

using namespace MailTest;

namespace {

// Drives the password recovery window end to end against both databases and the SMTP peer. Each
// test inserts one login into the central and the organisation copies, looks it up on the login
// panel, then clicks "Esqueci minha senha" and acts inside that window's modal loop from a
// zero-delay timer. Outcomes are read from m_r->texts(), from the mail the peer spooled for an
// address, and from whether the stored hashes in both copies still verify the old password. init
// resets the users, the SMTP account and the restart counter and reopens the program for every
// test; cleanup undoes the database socket and host changes.
const QString kAntiga = QStringLiteral("senha-antiga-1");
// Put in PRIVANTO_SUPPORT_EMAIL by initTestCase; the success text is expected to end with it,
// hence kSucesso + kSuporte.
const QString kSuporte = QStringLiteral("suporte@exemplo.test");
// Second text after any attempt that ends the program, whether the mail went or not; "\r"
// separates lines in these texts.
const QString kReinicio = QStringLiteral("Atenção\rO PRIVANTO AMPLIVERSO será reiniciado");
// Only the prefix: the address that completes it is kSuporte.
const QString kSucesso = QStringLiteral(
    "Envio da Senha Efetuado com Sucesso!\rVerifique a sua caixa de SPAM ou Certifique se o e-mail está "
    "correto.\rNo caso do NÃO RECEBIMENTO, envie um e-mail para: ");

// The line of the mailed text that starts with the prefix, without it.
QString linha(const QString &texto, const QString &prefixo)
{
    // Splits on '\n' only and returns the first match; e.g. "LOGIN: a\nSENHA: xyz" with prefix
    // "SENHA: " gives "xyz".
    for (const QString &l : texto.split(QLatin1Char('\n')))
        if (l.startsWith(prefixo))
            return l.mid(prefixo.size());
    // No matching line gives an empty string, so a missing line fails the following QCOMPARE
    // instead of crashing.
    return {};
}

} // namespace

// Uses m_central, m_org, m_menu, m_pedido and m_r, which it does not declare, from ProgramaTeste.
class TestRecuperaSenha : public ProgramaTeste
{
    Q_OBJECT

    int m_reinicios = 0;
    // Set afresh in each init, so rows and spooled mail from earlier cases never match; it is also
    // the recipient when the user has no EMAIL_USUARIO.
    QString m_login;

    // A login in both copies, with the old password; EMAIL_USUARIO as given.
    void usuario(const QString &login, const QString &email)
    {
        // An empty email becomes a null QVariant, so EMAIL_USUARIO is stored as NULL rather than
        // as an empty string; the "no e-mail" row depends on that.
        const QVariantMap p{{QStringLiteral("L"), login},
                            {QStringLiteral("E"), email.isEmpty() ? QVariant() : QVariant(email)},
                            {QStringLiteral("H"), SenhaTeste::hash(kAntiga)}};
        // The central row needs a client; the smallest existing ID_CLIENTE is the one provisioned
        // in initTestCase.
        const int cliente = m_central->scalar(QStringLiteral("SELECT MIN(ID_CLIENTE) FROM cliente")).toInt();
        // A copy, so the organisation insert below gets no :C parameter.
        QVariantMap pc = p;
        pc.insert(QStringLiteral("C"), cliente);
        // NOME_USUARIO 'Dora' is what the mail greeting is checked against in enviar.
        QVERIFY2(
            m_central->exec(QStringLiteral("INSERT INTO usuario (ID_CLIENTE, NOME_USUARIO, LOGIN_USUARIO, "
                                           "EMAIL_USUARIO, PSW_USUARIO, STATUS_USUARIO, NIVEL_USUARIO) "
                                           "VALUES (:C, 'Dora', :L, :E, :H, 0, 0)"),
                            pc),
            qPrintable(m_central->lastError()));
        // Same login, address and hash in the organisation copy, so both copies accept kAntiga
        // before recovery.
        QVERIFY2(
            m_org->exec(QStringLiteral("INSERT INTO usuario (ID_LICENCIADO, NOME_USUARIO, LOGIN_USUARIO, "
                                       "EMAIL_USUARIO, PSW_USUARIO, STATUS_USUARIO, NIVEL_USUARIO) "
                                       "VALUES (1, 'Dora', :L, :E, :H, 0, 0)"),
                        p),
            qPrintable(m_org->lastError()));
    }

    // Compared through Senha::verify, never as plain text; gives an empty string when the login
    // has no row.
    QString hashCentral(const QString &login)
    {
        return m_central
            ->scalar(QStringLiteral("SELECT PSW_USUARIO FROM usuario WHERE LOGIN_USUARIO = :L"),
                     {{QStringLiteral("L"), login}})
            .toString();
    }

    QString hashOrganizacao(const QString &login)
    {
        return m_org
            ->scalar(QStringLiteral("SELECT PSW_USUARIO FROM usuario WHERE LOGIN_USUARIO = :L"),
                     {{QStringLiteral("L"), login}})
            .toString();
    }

    // The organisation's server under another name (the same server by its
    // socket): the program cannot tell, and uses one connection each.
    bool doisServidoresParaOPrograma()
    {
        // Every client's host becomes "localhost" while the socket below leads to the same server,
        // so the program opens a second connection for the organisation. On failure the
        // environment is left untouched.
        if (!m_central->exec(QStringLiteral("UPDATE cliente SET LOCALBANCO_CLIENTE = 'localhost'")))
            return false;
        // The variable must be set before recarregar so the reloaded configuration sees it;
        // cleanup removes it and reloads again.
        qputenv("PRIVANTO_DB_SOCKET", env("PRIVANTO_TEST_DB_SOCKET").toUtf8());
        Configuracao::recarregar();
        return true;
    }

    // Looks the login up on the login panel, as the user does before "Esqueci minha senha".
    void consulta(const QString &login)
    {
        // Same steps as the user: type the login and press "Próximo"; the forgot button only shows
        // once the lookup has found it.
        m_menu->edtusuario->setText(login);
        m_menu->pnlProximo->click();
        QVERIFY(m_menu->spbEsqueci->isVisible());
    }

    // "Esqueci minha senha": inside the modal window, fn acts; whatever it
    // leaves open is closed with "Sair" so the modal loop returns.
    void esqueci(std::function<void(TfrmRecupearSenha *)> fn)
    {
        bool modal = false;
        // Queued before the click below; the click enters the window's modal loop, and that loop
        // runs this lambda, so fn acts on the live modal window instead of after it has closed.
        QTimer::singleShot(0, this, [&] {
            TfrmRecupearSenha *d = frmRecupearSenha;
            // True only if the recovery window is the active modal one and the login panel's
            // pnlAcesso has been hidden.
            modal = QApplication::activeModalWidget() == d && !m_menu->pnlAcesso->isVisible();
            fn(d);
            // When the attempt ended the program the window is already hidden and no "Sair" is
            // needed.
            if (d->isVisible())
                d->findChild<QPushButton *>(QStringLiteral("spbSair"))->click();
        });
        // Returns only once the modal loop ends.
        m_menu->spbEsqueci->click();
        // Checked after the loop, so a window that never became modal fails the test here.
        QVERIFY(modal);
    }

    void enviar(TfrmRecupearSenha *d, const QString &digitado)
    {
        w<QLineEdit>(d, "edtEmail")->setText(digitado);
        d->findChild<QPushButton *>(QStringLiteral("spbEntrar"))->click();
        // Sending does not finish within the click; waits up to 30 s for enviando() to turn false
        // before anything is checked.
        QTRY_VERIFY_WITH_TIMEOUT(!d->enviando(), 30000);
    }

    // Only the password varies, so connectionFailureKeepsTheWindow can give a wrong one; init
    // restores the right one for every test.
    void contaRecuperacao(const QString &senha)
    {
        qputenv("PRIVANTO_RECOVERY_SMTP_HOST", env("PRIVANTO_TEST_SMTP_HOST").toUtf8());
        qputenv("PRIVANTO_RECOVERY_SMTP_PORT", env("PRIVANTO_TEST_SMTP_PORT").toUtf8());
        qputenv("PRIVANTO_RECOVERY_SMTP_USER", env("PRIVANTO_TEST_SMTP_USER").toUtf8());
        qputenv("PRIVANTO_RECOVERY_SMTP_PASSWORD", senha.toUtf8());
        Configuracao::recarregar();
    }

private slots:
    void initTestCase()
    {
        // Runs first, before the environment and provisioning below.
        requirePeers();
        // The mail tests' reader of messages.
        qputenv("PRIVANTO_TEST_DATA",
                QDir::cleanPath(env("PRIVANTO_TESTS_ROOT") + QStringLiteral("/platform/mail/data")).toUtf8());

        // The organisation name comes back in the mail's "LICENCIADO: " line.
        m_pedido.nomeOrganizacao = QStringLiteral("ALFA");
        m_pedido.senhaAdmin = QStringLiteral("admin");
        QVERIFY(provisionar(QStringLiteral("recupera")));
        qputenv("PRIVANTO_SEAL_KEY", "chave de sigilo da recuperacao");
        qputenv("PRIVANTO_CA_FILE", env("PRIVANTO_TEST_CA_FILE").toUtf8());
        qputenv("PRIVANTO_SUPPORT_EMAIL", kSuporte.toUtf8());
        // With no sender set, enviar expects the envelope sender to be the SMTP user.
        qunsetenv("PRIVANTO_RECOVERY_FROM");
    }

    void cleanupTestCase() { descartar(); }

    void init()
    {
        // A run that ended (QCoreApplication::exit) leaves this thread's event
        // loops refusing to start; one turn of the application loop clears that.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();

        // Undoes a wrong account password left by an earlier test.
        contaRecuperacao(env("PRIVANTO_TEST_SMTP_PASSWORD"));
        // Both copies keep only the admin login, so each case sees just the user it inserts.
        QVERIFY(m_central->exec(
            QStringLiteral("DELETE FROM usuario WHERE LOGIN_USUARIO <> 'admin@privanto.local'")));
        QVERIFY(
            m_org->exec(QStringLiteral("DELETE FROM usuario WHERE LOGIN_USUARIO <> 'admin@privanto.local'")));
        // The hook below counts restarts instead of performing them, so a test expects 1 where the
        // program restarts and 0 where it does not.
        m_reinicios = 0;
        m_login = uniqueAddress(QStringLiteral("login.test"));
        TfrmRecupearSenha::setReinicio([this] { ++m_reinicios; });
        // Reopened for every test, because several tests end the program.
        QVERIFY(abrirPrograma());
        QVERIFY(frmRecupearSenha);
    }

    void cleanup()
    {
        restaurar();
        qunsetenv("PRIVANTO_DB_SOCKET");
        Configuracao::recarregar();
        // Points the clients back at the test server's host, undoing doisServidoresParaOPrograma
        // for later tests.
        QVERIFY(m_central->exec(QStringLiteral("UPDATE cliente SET LOCALBANCO_CLIENTE = :H"),
                                {{QStringLiteral("H"), TestDb::serverParams().host}}));
    }

    // The address typed must be the login's own (case aside): then the mail goes
    // there with a new password that logs in against both copies, and the
    // program restarts. Any other address is refused like a mail that could not
    // go, and a mail that does not go changes no password; both still restart.
    void enviar_data()
    {
        // "%proprio", "%recusado" and "%outro": addresses made afresh for each
        // case (refused by the mail server at "recusado.invalid"); "%login" the login.
        QTest::addColumn<QString>("email"); // EMAIL_USUARIO; "" for none
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("destino");     // expected recipient
        QTest::addColumn<QString>("resultado");   // "entregue", "recusado" (by the server), "outro" (address)
        QTest::addColumn<bool>("doisServidores"); // the organisation reached under another name

        QTest::newRow("own e-mail") << "%proprio"
                                    << "%proprio"
                                    << "%proprio"
                                    << "entregue" << false;
        QTest::newRow("own e-mail in capitals") << "%proprio"
                                                << "%PROPRIO"
                                                << "%proprio"
                                                << "entregue" << false;
        QTest::newRow("no e-mail: the login") << ""
                                              << "%login"
                                              << "%login"
                                              << "entregue" << false;
        QTest::newRow("own e-mail, two connections") << "%proprio"
                                                     << "%proprio"
                                                     << "%proprio"
                                                     << "entregue" << true;
        QTest::newRow("refused by the server") << "%recusado"
                                               << "%recusado"
                                               << "%recusado"
                                               << "recusado" << false;
        QTest::newRow("refused by the server, two connections") << "%recusado"
                                                                << "%recusado"
                                                                << "%recusado"
                                                                << "recusado" << true;
        // An empty destino: nothing may go anywhere.
        QTest::newRow("another address") << "%proprio"
                                         << "%outro"
                                         << ""
                                         << "outro" << false;
        // The login counts as the address only when EMAIL_USUARIO is NULL, as in the "no e-mail"
        // row.
        QTest::newRow("the login when there is an e-mail") << "%proprio"
                                                           << "%login"
                                                           << ""
                                                           << "outro" << false;
        // An empty typed address is refused like any other mismatch.
        QTest::newRow("nothing typed") << "%proprio"
                                       << ""
                                       << ""
                                       << "outro" << false;
    }
    void enviar()
    {
        QFETCH(QString, email);
        QFETCH(QString, digitado);
        QFETCH(QString, destino);
        QFETCH(QString, resultado);
        QFETCH(bool, doisServidores);
        // Fresh per row, so spooledFor cannot find mail from another row.
        const QString proprio = uniqueAddress(QStringLiteral("proprio.test"));
        const QString recusado = uniqueAddress(QStringLiteral("recusado.invalid"));
        // Placeholders are replaced in all three columns; "%outro" draws a new address each time,
        // so it never equals the registered one. E.g. "%PROPRIO" becomes the upper-cased proprio,
        // which must still be accepted.
        for (QString *t : {&email, &digitado, &destino}) {
            t->replace(QStringLiteral("%login"), m_login);
            t->replace(QStringLiteral("%proprio"), proprio);
            t->replace(QStringLiteral("%PROPRIO"), proprio.toUpper());
            t->replace(QStringLiteral("%recusado"), recusado);
            t->replace(QStringLiteral("%outro"), uniqueAddress(QStringLiteral("outro.test")));
        }
        // Inserted before the optional host change and the lookup, so the program finds the row on
        // either connection.
        usuario(m_login, email);
        if (doisServidores)
            QVERIFY(doisServidoresParaOPrograma());
        consulta(m_login);

        esqueci([&](TfrmRecupearSenha *d) { enviar(d, digitado); });

        // Every row of enviar_data ends the program and restarts it exactly once, refused or
        // delivered.
        QCOMPARE(m_reinicios, 1);
        QVERIFY(m_menu->encerrado());
        QVERIFY(!frmRecupearSenha->isVisible());
        const QString central = hashCentral(m_login);
        const QString organizacao = hashOrganizacao(m_login);
        if (resultado != QLatin1String("entregue")) {
            // Exactly two texts: the error, then the restart notice.
            QCOMPARE(m_r->texts().size(), 2);
            const QString aviso = m_r->texts().at(0);
            QVERIFY2(aviso.startsWith(QStringLiteral("Erro ao enviar o Registro: ")), qPrintable(aviso));
            if (resultado == QLatin1String("outro")) {
                QCOMPARE(aviso,
                         QStringLiteral("Erro ao enviar o Registro: o e-mail informado não é o e-mail do "
                                        "cadastro deste login"));
                // A refused address must not cause mail to either the registered or the typed
                // address; an empty typed one is not looked up.
                QVERIFY(!spooledFor(email));
                QVERIFY(digitado.isEmpty() || !spooledFor(digitado));
            }
            QCOMPARE(m_r->texts().at(1), kReinicio);
            // Nothing was written: the old password still verifies in both copies.
            QVERIFY(Senha::verify(central, kAntiga));
            QVERIFY(Senha::verify(organizacao, kAntiga));
            return;
        }
        // Exactly the success text with the support address, then the restart notice.
        QCOMPARE(m_r->texts(), (QStringList{kSucesso + kSuporte, kReinicio}));

        const auto spooled = spooledFor(destino);
        QVERIFY(spooled);
        // The envelope carries only the expected recipient, with the SMTP account as sender.
        QCOMPARE(strings(spooled->envelope["rcpt_tos"]), QStringList{destino});
        QCOMPARE(spooled->envelope["mail_from"].toString(), env("PRIVANTO_TEST_SMTP_USER"));
        const QJsonObject mail = parse(spooled->message);
        QCOMPARE(mail["subject"].toString(), QStringLiteral("RECUPERAÇÃO DA SENHA PRIVANTO AMPLIVERSO"));
        // Each "from" and "to" entry is read as a pair of display name at 0 and address at 1.
        QCOMPARE(mail["from"].toArray().at(0).toArray().at(0).toString(),
                 QStringLiteral("PRIVANTO AMPLIVERSO"));
        QCOMPARE(mail["to"].toArray().size(), 1);
        QCOMPARE(mail["to"].toArray().at(0).toArray().at(1).toString(), destino);
        const QString texto = mail["text_parts"].toArray().at(0).toObject()["text"].toString();
        // The text opens with a line holding one space, then the greeting with the user's name.
        QVERIFY2(texto.startsWith(QStringLiteral(" \nPrezado Dora,\n")), qPrintable(texto));
        QCOMPARE(linha(texto, QStringLiteral("LICENCIADO: ")), QStringLiteral("ALFA"));
        QCOMPARE(linha(texto, QStringLiteral("EMAIL: ")), destino);
        QCOMPARE(linha(texto, QStringLiteral("LOGIN: ")), m_login);
        QVERIFY(!texto.contains(kAntiga));

        // The new password is 12 characters and has replaced the old one in both copies.
        const QString nova = linha(texto, QStringLiteral("SENHA: "));
        QCOMPARE(nova.size(), 12);
        QVERIFY(Senha::verify(central, nova));
        QVERIFY(Senha::verify(organizacao, nova));
        QVERIFY(!Senha::verify(central, kAntiga));
        QVERIFY(!Senha::verify(organizacao, kAntiga));
    }

    // Started by the launcher, the program asks it for the restart, as its
    // updater does, and starts nothing itself: the launcher keeps its servers.
    void underTheLauncherTheLauncherRestarts()
    {
        QTemporaryDir pasta;
        QVERIFY(pasta.isValid());
        // With this directory set, the program writes a "restart" file there instead of calling
        // the hook, so the counter stays 0.
        qputenv("PRIVANTO_LAUNCHER_DIR", pasta.path().toUtf8());
        const QString proprio = uniqueAddress(QStringLiteral("proprio.test"));
        usuario(m_login, proprio);
        consulta(m_login);
        esqueci([&](TfrmRecupearSenha *d) { enviar(d, proprio); });
        // Unset before the checks, so a failing check cannot leave it set for later tests.
        qunsetenv("PRIVANTO_LAUNCHER_DIR");
        QCOMPARE(m_r->texts(), (QStringList{kSucesso + kSuporte, kReinicio}));
        QVERIFY(spooledFor(proprio));
        QVERIFY(m_menu->encerrado());
        QVERIFY(QFile::exists(pasta.filePath(QStringLiteral("restart"))));
        QCOMPARE(m_reinicios, 0);
    }

    // The launcher's session: a program that ends after asking for a restart
    // (as password recovery does) starts again while the servers the launcher
    // keeps are still up; a plain end ends the session and the servers.
    void launcherStartsTheProgramAgain()
    {
        QTemporaryDir sessao;
        QVERIFY(sessao.isValid());
        const QString pasta = sessao.filePath(QStringLiteral("lancador"));
        const QString log = sessao.filePath(QStringLiteral("execucoes.log"));
        const QString programa = sessao.filePath(QStringLiteral("PRIVANTO"));
        QVERIFY(QDir().mkpath(pasta));
        {
            // The fake program logs its first argument and whether the server process is alive; on
            // its first run only it writes the restart request, so a working launcher runs it
            // exactly twice.
            QFile f(programa);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("#!/bin/sh\n"
                    "if kill -0 \"$SERVIDOR\" 2>/dev/null; then s=vivo; else s=parado; fi\n"
                    "echo \"$1 $s\" >> \"$SESSAO_LOG\"\n"
                    "if [ ! -e \"$SESSAO_LOG.reiniciou\" ]; then touch \"$SESSAO_LOG.reiniciou\"; "
                    "printf '1\\n' > \"$PRIVANTO_LAUNCHER_DIR/restart\"; fi\n");
            QVERIFY(f.setPermissions(f.permissions() | QFileDevice::ExeOwner));
        }
        // as scripts/run-privanto keeps its servers: stopped when the session ends
        const QString lancador = QStringLiteral(
            "sleep 60 & SERVIDOR=$!; export SERVIDOR; echo $SERVIDOR > \"$SESSAO_LOG.servidor\"\n"
            "trap 'kill $SERVIDOR' EXIT\n"
            ". \"$0\"; privanto_sessao \"$1\" --demo\n");
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PRIVANTO_LAUNCHER_DIR"), pasta);
        env.insert(QStringLiteral("SESSAO_LOG"), log);
        p.setProcessEnvironment(env);
        // With bash -c, the script path becomes $0 and programa $1 of the command string.
        p.start(QStringLiteral("bash"),
                {QStringLiteral("-c"), lancador, QStringLiteral(PRIVANTO_SESSAO_SCRIPT), programa});
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitCode(), 0);
        QFile f(log);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Two runs, the server alive during both: the restart happened within the session.
        QCOMPARE(QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                 (QStringList{QStringLiteral("--demo vivo"), QStringLiteral("--demo vivo")}));
        QFile s(log + QStringLiteral(".servidor"));
        QVERIFY(s.open(QIODevice::ReadOnly));
        const QByteArray servidor = s.readAll().trimmed();
        // Polled, because the server is killed as the shell exits and may take a moment to
        // disappear from /proc.
        QTRY_VERIFY(!QDir(QStringLiteral("/proc/") + QString::fromLatin1(servidor)).exists());
    }

    // A new password that cannot be stored in both copies is never mailed:
    // here the organisation has no copy of the login. The window stays.
    void passwordThatCannotBeStoredIsNotMailed()
    {
        const QString proprio = uniqueAddress(QStringLiteral("proprio.test"));
        usuario(m_login, proprio);
        // Without the organisation copy, storing the new password there cannot succeed.
        QVERIFY(m_org->exec(QStringLiteral("DELETE FROM usuario WHERE LOGIN_USUARIO = :L"),
                            {{QStringLiteral("L"), m_login}}));
        consulta(m_login);
        bool aberta = false;
        esqueci([&](TfrmRecupearSenha *d) {
            enviar(d, proprio);
            // Read inside the modal loop, before "Sair" closes the window.
            aberta = d->isVisible() && !m_menu->encerrado();
        });
        QVERIFY(aberta);
        QCOMPARE(m_r->texts().size(), 1);
        QVERIFY2(m_r->texts().at(0).startsWith(QStringLiteral("Erro ao registrar a nova senha: ")),
                 qPrintable(m_r->texts().at(0)));
        QVERIFY(!spooledFor(proprio));
        QVERIFY(Senha::verify(hashCentral(m_login), kAntiga));
        // Nothing ended the program, so no restart.
        QCOMPARE(m_reinicios, 0);
    }

    // Between the lookup on the login panel and "Enviar", another user's
    // session changes the looked-up user: renames the login and gives the old
    // one to someone else, or changes the address. Nothing is written to
    // either user and no password is mailed to the address looked up.
    void changedAfterTheLookupIsRefused_data()
    {
        QTest::addColumn<bool>("loginDeOutro"); // else the address changed
        QTest::addColumn<bool>("doisServidores");
        QTest::newRow("login given to another user") << true << false;
        QTest::newRow("login given to another user, two connections") << true << true;
        QTest::newRow("address changed") << false << false;
        QTest::newRow("address changed, two connections") << false << true;
    }
    void changedAfterTheLookupIsRefused()
    {
        QFETCH(bool, loginDeOutro);
        QFETCH(bool, doisServidores);
        const QString proprio = uniqueAddress(QStringLiteral("proprio.test"));
        usuario(m_login, proprio);
        if (doisServidores)
            QVERIFY(doisServidoresParaOPrograma());
        consulta(m_login);

        const QString outro = uniqueAddress(QStringLiteral("outro.test"));
        // Both copies change, as another session would change them.
        for (Connection *c : {m_central.get(), m_org.get()}) {
            const QString sql = loginDeOutro ? QStringLiteral("UPDATE usuario SET LOGIN_USUARIO = :N "
                                                              "WHERE LOGIN_USUARIO = :L")
                                             : QStringLiteral("UPDATE usuario SET EMAIL_USUARIO = :N "
                                                              "WHERE LOGIN_USUARIO = :L");
            QVERIFY2(c->exec(sql, {{QStringLiteral("N"), outro}, {QStringLiteral("L"), m_login}}),
                     qPrintable(c->lastError()));
        }
        // The old login now belongs to a second user with another address.
        if (loginDeOutro)
            usuario(m_login, uniqueAddress(QStringLiteral("segundo.test")));

        bool aberta = false;
        esqueci([&](TfrmRecupearSenha *d) {
            enviar(d, proprio);
            aberta = d->isVisible() && !m_menu->encerrado();
        });
        QVERIFY(aberta);
        QCOMPARE(m_r->texts(),
                 QStringList{QStringLiteral("Erro ao registrar a nova senha: ") + textoLinhasAfetadas(0)});
        QVERIFY(!spooledFor(proprio));
        // Both the renamed user and, when present, the new owner of the login keep the old
        // password.
        for (const QString &login : loginDeOutro ? QStringList{m_login, outro} : QStringList{m_login}) {
            QVERIFY(Senha::verify(hashCentral(login), kAntiga));
            QVERIFY(Senha::verify(hashOrganizacao(login), kAntiga));
        }
        QCOMPARE(m_reinicios, 0);
    }

    // "Enviar" while the database server is away says so, changes nothing and
    // keeps the window; "Enviar" again once it is back opens the central
    // connection again, as the organisation's is, and the new password goes.
    void sendAgainOnceTheServerIsBack()
    {
        QVERIFY2(!portaRele().isEmpty(), "the database relay is not running (use scripts/test-services)");
        // Runs on every exit from the test, so a failing check cannot leave the relay cut for
        // later tests.
        const auto dentro = qScopeGuard([] { rele(QStringLiteral("dentro")); });
        // Reopened through the relay's port, so cutting the relay cuts the program off from the
        // database.
        QVERIFY(abrirPrograma({.porta = portaRele()}));
        const QString proprio = uniqueAddress(QStringLiteral("proprio.test"));
        usuario(m_login, proprio);
        consulta(m_login);
        QStringList primeira;
        bool aberta = false;
        esqueci([&](TfrmRecupearSenha *d) {
            QVERIFY(rele(QStringLiteral("fora")));
            enviar(d, proprio);
            // Kept before clearing, so the second attempt's texts are checked alone.
            primeira = m_r->texts();
            aberta = d->isVisible() && !m_menu->encerrado();
            m_r->clear();
            QVERIFY(rele(QStringLiteral("dentro")));
            // Second attempt on the same window, with the relay restored.
            enviar(d, proprio);
        });
        QCOMPARE(primeira,
                 QStringList{QStringLiteral("Erro ao registrar a nova senha: ") + textoSemConexao()});
        QVERIFY(aberta);
        QCOMPARE(m_r->texts(), (QStringList{kSucesso + kSuporte, kReinicio}));
        const auto spooled = spooledFor(proprio);
        QVERIFY(spooled);
        const QString texto =
            parse(spooled->message)["text_parts"].toArray().at(0).toObject()["text"].toString();
        const QString nova = linha(texto, QStringLiteral("SENHA: "));
        QVERIFY(Senha::verify(hashCentral(m_login), nova));
        QVERIFY(Senha::verify(hashOrganizacao(m_login), nova));
        QCOMPARE(m_reinicios, 1);
    }

    // A connection failure sends nothing, changes nothing and keeps the window;
    // "Sair" then ends the program without a restart.
    void connectionFailureKeepsTheWindow()
    {
        const QString proprio = uniqueAddress(QStringLiteral("proprio.test"));
        usuario(m_login, proprio);
        consulta(m_login);
        // Changed after the lookup, so only sending the mail meets the wrong account password.
        contaRecuperacao(QStringLiteral("senha-errada-da-conta"));
        bool aberta = false;
        esqueci([&](TfrmRecupearSenha *d) {
            enviar(d, proprio);
            aberta = d->isVisible() && !m_menu->encerrado();
        });
        QVERIFY(aberta);
        QCOMPARE(m_r->texts().size(), 1);
        QVERIFY2(
            m_r->texts().at(0).startsWith(QStringLiteral(
                "Erro na conexão ou autenticação: \rVerifique se a configuração dos servidor de e-mail está "
                "correta ou internet on line")),
            qPrintable(m_r->texts().at(0)));
        QVERIFY(!spooledFor(proprio));
        QVERIFY(Senha::verify(hashCentral(m_login), kAntiga));
        QVERIFY(Senha::verify(hashOrganizacao(m_login), kAntiga));
        QCOMPARE(m_reinicios, 0);
        // "Sair" ended the program while the counter stayed 0: an end with no restart.
        QVERIFY(m_menu->encerrado());
    }
};

// Builds a QApplication-based main, as the widgets need.
QTEST_MAIN(TestRecuperaSenha)
#include "tst_recuperasenha.moc"
