// The controller's mail settings window (opened from the controllers register),
// its connection tests against the local mail peers, and the mail routes.

#include "../platform/mail/MailTestSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "CaixaReal.h"
#include "Configuracao.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "GuardaDigitado.h"
#include "ProgramaTeste.h"
#include "RotasEmail.h"
#include "SaidaTeste.h"
#include "Sigilo.h"
#include "uAgenteTratamento.h"
#include "uConfigAgente.h"
#include "uControladorAtual.h"
#include "uFormularios.h"
#include "uFuncoes.h"

using namespace MailTest;

namespace {

// Sealing key put into PRIVANTO_SEAL_KEY before each case, and used by the checks both to seal
// stored passwords and to open saved ones.
const QByteArray kChave = "chave de sigilo das configuracoes";
// Shown when a password and its confirmation differ.
const QString kDiferentes = QStringLiteral("Senhas não conferem. Tente Novamente");
// Beginning of a failed connection test of the controller account. The failure's reason follows it
// and is checked separately.
const QString kFalhaEmail = QStringLiteral(
    "Erro na conexão ou autenticação: \rVerifique se a configuração dos servidor de Email está correta ");
// The same beginning for a failed test of the request mailbox's sending side.
const QString kFalhaSaidaDsar = QStringLiteral("Erro na conexão ou autenticação: \rVerifique se a "
                                               "configuração dos servidor de SAÍDA do DSAR está correta ");

} // namespace

// Each case starts from a freshly opened program, logged in as the global administrator, with an
// empty controller table. The helpers insert controller rows, open the settings window on one of
// them and read the stored columns back.
class TestConfigAgente : public ProgramaTeste
{
    Q_OBJECT

    int controlador(const QString &nome, const QVariantMap &extra = {})
    {
        // nome and ID_LICENCIADO are inserted after extra, so they replace any entries with the
        // same keys.
        QVariantMap p = extra;
        p.insert(QStringLiteral("NME_CONTROLADOR"), nome);
        p.insert(QStringLiteral("ID_LICENCIADO"), 1);
        QStringList cols, marks;
        // QVariantMap iterates in key order, so columns and placeholders line up. With extra
        // holding SMTP_HOST, the statement becomes INSERT INTO controlador
        // (ID_LICENCIADO,NME_CONTROLADOR,SMTP_HOST) VALUES
        // (:ID_LICENCIADO,:NME_CONTROLADOR,:SMTP_HOST).
        for (auto it = p.cbegin(); it != p.cend(); ++it) {
            cols << it.key();
            marks << u':' + it.key();
        }
        // A failed insert only warns; the case then fails on the row it expects.
        if (!m_org->exec(QStringLiteral("INSERT INTO controlador (%1) VALUES (%2)")
                             .arg(cols.join(u','), marks.join(u',')),
                         p))
            qWarning("%s", qPrintable(m_org->lastError()));
        // LAST_INSERT_ID gives the id generated by the last insert on this connection.
        return m_org->scalar(QStringLiteral("SELECT LAST_INSERT_ID()")).toInt();
    }

    QVariant coluna(int id, const QString &campo)
    {
        // campo is placed into the SQL text as a column name, and only the id is bound.
        return m_org->scalar(
            QStringLiteral("SELECT %1 FROM controlador WHERE ID_CONTROLADOR = :ID").arg(campo),
            {{QStringLiteral("ID"), id}});
    }

    // Raw bytes are decoded as UTF-8 so that accented texts compare equal to what was typed.
    QString texto(int id, const QString &campo) { return QString::fromUtf8(coluna(id, campo).toByteArray()); }

    // The register on the controller's row, then its "Config" button.
    TfrmConfigAgente *abrir(int id)
    {
        // The register window is shown if hidden, since the Config button lives on it.
        TfrmAgenteTratamento *f = frmAgenteTratamento;
        if (!f->isVisible())
            f->show();
        // Returns nullptr when the id is not in the register, so QVERIFY(abrir(id)) fails.
        if (!f->qryAgente->locate(QStringLiteral("ID_CONTROLADOR"), id))
            return nullptr;
        // Clicking Config opens the settings window on the register's current row.
        f->findChild<QPushButton *>(QStringLiteral("spbConfig"))->click();
        // The window is returned only when it is up and visible.
        return frmConfigAgente && frmConfigAgente->isVisible() ? frmConfigAgente : nullptr;
    }

    template <typename W = QWidget> W *w(const char *nome)
    {
        // Looked up by object name inside the settings window only.
        W *x = frmConfigAgente->findChild<W *>(QString::fromLatin1(nome));
        // The warning names the widget that a following step could not find.
        if (!x)
            qWarning("no widget %s", nome);
        return x;
    }

    void clica(const char *botao) { w<QPushButton>(botao)->click(); }

    // A connection test finishes after the click returns, so this polls testando() for up to 60
    // seconds.
    void esperaTeste() { QTRY_VERIFY_WITH_TIMEOUT(!frmConfigAgente->testando(), 60000); }

    QString senhaAberta(int id, const QString &campo)
    {
        // A value that does not open with kChave shows up as a readable mismatch rather than an
        // empty text.
        return Sigilo::open(coluna(id, campo).toString(), kChave).value_or(QStringLiteral("<não abre>"));
    }

private slots:
    void initTestCase()
    {
        // Requires the local mail peers that the connection tests talk to.
        requirePeers();
        m_pedido.senhaAdmin = QStringLiteral("segredo");
        QVERIFY(provisionar(QStringLiteral("configagente")));
        // The test CA file is handed to the program, so certificates signed by it are accepted and
        // the bad-certificate port is refused.
        qputenv("PRIVANTO_CA_FILE", env("PRIVANTO_TEST_CA_FILE").toUtf8());
    }

    // Drops what initTestCase provisioned.
    void cleanupTestCase() { descartar(); }

    void init()
    {
        // Set again before each case because passwords() blanks the key near its end.
        qputenv("PRIVANTO_SEAL_KEY", kChave);
        // Each case inserts its own controllers into an empty table.
        QVERIFY(m_org->exec(QStringLiteral("DELETE FROM controlador")));
        QVERIFY(abrirPrograma());
        logar(0); // the global administrator
        QVERIFY(frmConfigAgente);
        // Cleared after logging in, so logs() sees only the entries made by the case body.
        QVERIFY(m_org->exec(QStringLiteral("DELETE FROM logacesso")));
    }

    void cleanup()
    {
        // Closes the settings window if a case left it open, before the program state is restored.
        if (frmConfigAgente)
            frmConfigAgente->close();
        restaurar();
    }

    // Passwords open blank, stay as stored unless retyped, are stored sealed,
    // and a confirmation that differs stops "Ok".
    void passwords()
    {
        // Passwords already stored, sealed with kChave.
        const QString smtpGravada = Sigilo::seal(QStringLiteral("antiga-smtp"), kChave);
        const QString caixaGravada = Sigilo::seal(QStringLiteral("antiga-caixa"), kChave);
        const int id = controlador(QStringLiteral("ALFA"), {{QStringLiteral("SMTP_PSW"), smtpGravada},
                                                            {QStringLiteral("PSWDSAR"), caixaGravada}});

        // Opened: texts first, every password field blank; "Ok" without retyping keeps both.
        QVERIFY(abrir(id));
        // The title carries the controller's name after the colon.
        QCOMPARE(w<QLabel>("lblTitulo")->text(), QStringLiteral("CONFIGURAÇÕES GERAIS :ALFA"));
        // The window opens on the texts card, with its first tab (the questionnaire text) current.
        QCOMPARE(w<QStackedWidget>("crdConfig")->currentWidget(), w("crdTextos"));
        QCOMPARE(w<QTabWidget>("pgcTextos")->currentWidget(), w("tsTXT_MAILQUEST"));
        for (const char *campo : {"edtSenha", "edtConfirmaSenha", "edtSenhaDSAR", "edtConfirmaSenhaDSAR"})
            QVERIFY2(w<QLineEdit>(campo)->text().isEmpty(), campo);
        // SpeedButton6 brings up the general card, which holds the host and password fields.
        clica("SpeedButton6");
        digita(w("edtSMTP_HOST"), QStringLiteral("smtp.novo.test"));
        clica("btnOK");
        // A successful save closes the window.
        QVERIFY(!frmConfigAgente->isVisible());
        QCOMPARE(coluna(id, QStringLiteral("SMTP_HOST")).toString(), QStringLiteral("smtp.novo.test"));
        // Blank password fields leave the sealed values exactly as stored.
        QCOMPARE(coluna(id, QStringLiteral("SMTP_PSW")).toString(), smtpGravada);
        QCOMPARE(coluna(id, QStringLiteral("PSWDSAR")).toString(), caixaGravada);

        // A confirmation that differs is refused on "Ok", for either account.
        for (auto par :
             {std::pair{"edtSenha", "edtConfirmaSenha"}, std::pair{"edtSenhaDSAR", "edtConfirmaSenhaDSAR"}}) {
            // Clears earlier dialogs so that only this round's are compared.
            m_r->clear();
            QVERIFY(abrir(id));
            clica("SpeedButton6");
            digita(w(par.first), QStringLiteral("nova-1"));
            digita(w(par.second), QStringLiteral("nova-2"));
            clica("btnOK");
            QCOMPARE(m_r->texts(), QStringList{kDiferentes});
            // The window stays open and shows the general card with the mismatched fields.
            QVERIFY(frmConfigAgente->isVisible());
            QCOMPARE(w<QStackedWidget>("crdConfig")->currentWidget(), w("crdGerais"));
            // Closing without saving leaves both stored values untouched.
            frmConfigAgente->close();
            QCOMPARE(coluna(id, QStringLiteral("SMTP_PSW")).toString(), smtpGravada);
            QCOMPARE(coluna(id, QStringLiteral("PSWDSAR")).toString(), caixaGravada);
        }

        // Retyped alike: stored sealed, never as typed.
        QVERIFY(abrir(id));
        clica("SpeedButton6");
        digita(w("edtSenha"), QStringLiteral("nova-smtp"));
        digita(w("edtConfirmaSenha"), QStringLiteral("nova-smtp"));
        digita(w("edtSenhaDSAR"), QStringLiteral("nova-caixa"));
        digita(w("edtConfirmaSenhaDSAR"), QStringLiteral("nova-caixa"));
        clica("btnOK");
        QVERIFY(!frmConfigAgente->isVisible());
        // The typed text does not appear in either column, yet opening each column with kChave
        // gives it back.
        QVERIFY(!coluna(id, QStringLiteral("SMTP_PSW")).toString().contains(QStringLiteral("nova-smtp")));
        QVERIFY(!coluna(id, QStringLiteral("PSWDSAR")).toString().contains(QStringLiteral("nova-caixa")));
        QCOMPARE(senhaAberta(id, QStringLiteral("SMTP_PSW")), QStringLiteral("nova-smtp"));
        QCOMPARE(senhaAberta(id, QStringLiteral("PSWDSAR")), QStringLiteral("nova-caixa"));

        // Without a sealing key nothing is stored.
        qputenv("PRIVANTO_SEAL_KEY", "");
        Configuracao::recarregar();
        m_r->clear();
        QVERIFY(abrir(id));
        clica("SpeedButton6");
        digita(w("edtSenha"), QStringLiteral("sem-chave"));
        digita(w("edtConfirmaSenha"), QStringLiteral("sem-chave"));
        clica("btnOK");
        // One warning naming the sealing key appears, the window stays open and the earlier
        // password remains.
        QCOMPARE(m_r->texts(DialogKind::Warning).size(), 1);
        QVERIFY(m_r->texts().at(0).contains(QStringLiteral("chave de sigilo")));
        QVERIFY(frmConfigAgente->isVisible());
        frmConfigAgente->close();
        QCOMPARE(senhaAberta(id, QStringLiteral("SMTP_PSW")), QStringLiteral("nova-smtp"));

        const QString entrou = QStringLiteral("ENTROU EM CONFIGURAÇÕES GERAIS|Agente de Tratamento");
        const QString saiu = QStringLiteral("SAIU DE CONFIGURAÇÕES GERAIS|Agente de Tratamento");
        QStringList esperado;
        // Five openings: one before the loop, two in it, one retyped and one without a key. Each
        // is logged once on entry and once on exit.
        for (int i = 0; i < 5; ++i)
            esperado << entrou << saiu;
        // logs() entries read action|form, and only those of this window are kept.
        QCOMPARE(logs().filter(QStringLiteral("CONFIGURAÇÕES GERAIS")), esperado);
    }

    // "Testar Conexão" of the controller mail account, with the password typed or kept.
    void testSmtp_data()
    {
        QTest::addColumn<QString>("gravada");  // stored password
        QTest::addColumn<QString>("digitada"); // typed in both fields; empty keeps the stored one
        QTest::addColumn<QString>("porta");    // variable naming the port
        QTest::addColumn<QString>("mensagem"); // the message, or its beginning for a failure
        QTest::addColumn<QString>("motivo");   // what the failure's reason names

        // The real password of the local SMTP peer's account.
        const QString certa = env("PRIVANTO_TEST_SMTP_PASSWORD");
        const QString ok = QStringLiteral("Conexão com a caixa postal estabelecida com sucesso");
        // typed: nothing is stored, so the password typed in both fields is used.
        QTest::newRow("typed") << QString() << certa << "PRIVANTO_TEST_SMTP_PORT" << ok << QString();
        // kept: the fields stay blank, so the test must use the stored sealed password.
        QTest::newRow("kept") << certa << QString() << "PRIVANTO_TEST_SMTP_PORT" << ok << QString();
        // The server refuses the wrong password; 535 is the SMTP authentication-failure reply that
        // the reason must contain.
        QTest::newRow("wrong password") << certa << "errada-123"
                                        << "PRIVANTO_TEST_SMTP_PORT" << kFalhaEmail << "535";
        // A port whose server certificate is not signed by the test CA; the reason must mention
        // the certificate.
        QTest::newRow("server not vouched for by the CA")
            << QString() << certa << "PRIVANTO_TEST_SMTP_BADCERT_PORT" << kFalhaEmail << "certificate";
    }
    void testSmtp()
    {
        QFETCH(QString, gravada);
        QFETCH(QString, digitada);
        QFETCH(QString, porta);
        QFETCH(QString, mensagem);
        QFETCH(QString, motivo);
        // The port comes from the environment variable this row names. An empty stored password is
        // left as SQL NULL.
        const int id =
            controlador(QStringLiteral("ALFA"),
                        {{QStringLiteral("SMTP_HOST"), env("PRIVANTO_TEST_SMTP_HOST")},
                         {QStringLiteral("SMTP_PORTA"), env(porta.toLatin1().constData()).toInt()},
                         {QStringLiteral("SMTP_USER"), env("PRIVANTO_TEST_SMTP_USER")},
                         {QStringLiteral("SMTP_PSW"),
                          gravada.isEmpty() ? QVariant() : QVariant(Sigilo::seal(gravada, kChave))}});
        QVERIFY(abrir(id));
        clica("SpeedButton6");
        digita(w("edtSenha"), digitada);
        digita(w("edtConfirmaSenha"), digitada);
        // SpeedButton7 tests the controller account with the values on screen.
        clica("SpeedButton7");
        esperaTeste();
        // Exactly one message: information on success, a warning on failure.
        QCOMPARE(m_r->texts().size(), 1);
        const QString dito = m_r->texts().at(0);
        if (motivo.isEmpty()) {
            QCOMPARE(dito, mensagem);
            QCOMPARE(m_r->texts(DialogKind::Information).size(), 1);
        } else {
            QVERIFY2(dito.startsWith(mensagem) && dito.contains(motivo, Qt::CaseInsensitive),
                     qPrintable(dito));
            QCOMPARE(m_r->texts(DialogKind::Warning).size(), 1);
            // A failure text never includes the account's password.
            QVERIFY(!dito.contains(env("PRIVANTO_TEST_SMTP_PASSWORD")));
        }
        // Ok is usable again once the test has finished.
        QVERIFY(w<QPushButton>("btnOK")->isEnabled());
    }

    // The result of "Testar Conexão" comes in a box the settings window owns:
    // closed, it hands the focus back to the settings window, which stays in
    // front (a box of the main window would bring the main window up over it).
    void resultadoFicaNaJanela()
    {
        const int id = controlador(
            QStringLiteral("ALFA"),
            {{QStringLiteral("SMTP_HOST"), env("PRIVANTO_TEST_SMTP_HOST")},
             {QStringLiteral("SMTP_PORTA"), env("PRIVANTO_TEST_SMTP_PORT").toInt()},
             {QStringLiteral("SMTP_USER"), env("PRIVANTO_TEST_SMTP_USER")},
             {QStringLiteral("SMTP_PSW"), Sigilo::seal(env("PRIVANTO_TEST_SMTP_PASSWORD"), kChave)}});
        // The main window is shown so that it is there to come up over the settings window.
        m_menu->show();
        QVERIFY(abrir(id));
        frmConfigAgente->activateWindow();
        // Waits until the window system reports the settings window as active.
        QTRY_COMPARE(QApplication::activeWindow(), frmConfigAgente);
        clica("SpeedButton6");
        QString texto;
        QWidget *dono = nullptr;
        // CaixaReal passes each message box to the callback, which records its text and parent
        // widget; QMessageBox::Ok is the answer it is given.
        CaixaReal caixa(QMessageBox::Ok, [&](QMessageBox *box) {
            texto = box->text();
            dono = box->parentWidget();
        });
        clica("SpeedButton7");
        esperaTeste();
        // The same success text as in testSmtp.
        QCOMPARE(texto, QStringLiteral("Conexão com a caixa postal estabelecida com sucesso"));
        // the window system gives the focus back to the box's owner
        QCOMPARE(dono, frmConfigAgente);
        // The settings window is still up after the box has closed.
        QVERIFY(frmConfigAgente->isVisible());
    }

    // "Testar Conexão" of the request mailbox: its sending side, then its
    // incoming side whatever the first gave. The local peers have different
    // accounts, so each row passes one side and fails the other.
    void testDsar_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<QString>("saida"); // the message, or a failure's beginning
        QTest::addColumn<QString>("entrada");

        const QString saidaOk = QStringLiteral("Conexão estabelecida com sucesso na Caixa de SAÍDA do DSAR");
        const QString entradaOk = QStringLiteral("Conectado com sucesso ao servidor IMAP");
        const QString entradaFalha = QStringLiteral("Erro ao conectar ao servidor IMAP: ");
        // The SMTP peer's account passes the sending side and fails on the IMAP peer; the IMAP
        // account does the reverse.
        QTest::newRow("sending account") << env("PRIVANTO_TEST_SMTP_USER")
                                         << env("PRIVANTO_TEST_SMTP_PASSWORD") << saidaOk << entradaFalha;
        QTest::newRow("mailbox account")
            << env("PRIVANTO_TEST_IMAP_USER") << env("PRIVANTO_TEST_IMAP_PASSWORD") << kFalhaSaidaDsar
            << entradaOk;
    }
    void testDsar()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, senha);
        QFETCH(QString, saida);
        QFETCH(QString, entrada);
        // Both sides point at the local peers; POP_HOSTDSAR and POP_PORTADSAR hold the IMAP peer's
        // address.
        const int id =
            controlador(QStringLiteral("ALFA"),
                        {{QStringLiteral("SMTP_HOSTDSAR"), env("PRIVANTO_TEST_SMTP_HOST")},
                         {QStringLiteral("SMTP_PORTADSAR"), env("PRIVANTO_TEST_SMTP_PORT").toInt()},
                         {QStringLiteral("POP_HOSTDSAR"), env("PRIVANTO_TEST_IMAP_HOST")},
                         {QStringLiteral("POP_PORTADSAR"), env("PRIVANTO_TEST_IMAP_PORT").toInt()},
                         {QStringLiteral("USERDSAR"), usuario}});
        QVERIFY(abrir(id));
        clica("SpeedButton6");
        // The DSAR password fields are on the tsDSAR tab of the general card.
        w<QTabWidget>("pgcGerais")->setCurrentWidget(w("tsDSAR"));
        digita(w("edtSenhaDSAR"), senha);
        digita(w("edtConfirmaSenhaDSAR"), senha);
        // SpeedButton8 tests the request mailbox.
        clica("SpeedButton8");
        esperaTeste();
        const QStringList ditos = m_r->texts();
        // Two messages in order, the sending side and then the incoming side, even when the first
        // failed.
        QCOMPARE(ditos.size(), 2);
        QVERIFY2(ditos.at(0).startsWith(saida), qPrintable(ditos.at(0)));
        QVERIFY2(ditos.at(1).startsWith(entrada), qPrintable(ditos.at(1)));
        // The typed password appears in neither message.
        QVERIFY(!ditos.join(u'\n').contains(senha));
    }

    // Each of the eight texts is stored in its own column, from its own page.
    void texts()
    {
        const int id = controlador(QStringLiteral("ALFA"));
        // Each tab title paired with the column its text is saved to.
        const QList<std::pair<QString, QString>> paginas = {
            {QStringLiteral("Enviar Questionários"), QStringLiteral("TXT_MAILQUEST")},
            {QStringLiteral("Geral"), QStringLiteral("TXT_MAILREL")},
            {QStringLiteral("Solicitações Recebidas"), QStringLiteral("TXT_RECEBIMENTO")},
            {QStringLiteral("Rejeição"), QStringLiteral("TXT_REJEITADO")},
            {QStringLiteral("Confirmação"), QStringLiteral("TXT_AUTENTICADO")},
            {QStringLiteral("Prorrogação"), QStringLiteral("TXT_PRORROGADO")},
            {QStringLiteral("Atendido"), QStringLiteral("TXT_ATENDIDO")},
            {QStringLiteral("Não Atendido"), QStringLiteral("TXT_NAOATENDIDO")}};
        QVERIFY(abrir(id));
        auto *pgc = w<QTabWidget>("pgcTextos");
        // Exactly eight text tabs.
        QCOMPARE(pgc->count(), 8);
        for (const auto &[titulo, coluna] : paginas) {
            int indice = -1;
            // Tabs are found by title, so the check holds whatever their order.
            for (int i = 0; i < pgc->count(); ++i)
                if (pgc->tabText(i) == titulo)
                    indice = i;
            QVERIFY2(indice >= 0, qPrintable(titulo));
            pgc->setCurrentIndex(indice);
            // The editor is the QPlainTextEdit on the tab's page.
            auto *memo = pgc->currentWidget()->findChild<QPlainTextEdit *>();
            QVERIFY(memo);
            // Each text names its tab, so a text saved to the wrong column shows which tab it came
            // from.
            digita(memo, QStringLiteral("Texto padrão de ") + titulo);
        }
        clica("btnOK");
        QVERIFY(!frmConfigAgente->isVisible());
        // After Ok, each column holds its own tab's text.
        for (const auto &[titulo, coluna] : paginas)
            QCOMPARE(texto(id, coluna), QStringLiteral("Texto padrão de ") + titulo);
    }

    // The window system's close (Alt+F4: the window has no title bar) asks
    // before typed settings go; No keeps the window and the text, Yes drops
    // them. Esc, which is no way out of this window, asks nothing.
    void leaveWithTyped_data() { linhasResposta(); }
    void leaveWithTyped()
    {
        // As used here, a negative resposta types nothing, 0 answers No and 1 answers Yes.
        QFETCH(int, resposta);
        const int id = controlador(QStringLiteral("ALFA"));
        QVERIFY(abrir(id));
        auto *memo = w<QPlainTextEdit>("mmTXT_MAILQUEST");
        if (resposta >= 0)
            digita(memo, QStringLiteral("Meio digitado"));
        m_r->clear();
        // Esc must neither ask anything nor close the window.
        QTest::keyClick(memo, Qt::Key_Escape);
        QCOMPARE(m_r->texts(DialogKind::Question), QStringList());
        QVERIFY(frmConfigAgente->isVisible());
        if (resposta == 1)
            m_r->answerYes();
        else if (resposta == 0)
            m_r->answerNo();
        // fechaPelaBarra closes the window the way the window system does, which is where the
        // question comes from.
        fechaPelaBarra(frmConfigAgente);
        // perguntasDaSaida gives the questions expected for this answer.
        QCOMPARE(m_r->texts(DialogKind::Question), perguntasDaSaida(resposta));
        // Only No keeps the window open, with the half-typed text still there.
        QCOMPARE(frmConfigAgente->isVisible(), resposta == 0);
        if (resposta == 0)
            QCOMPARE(memo->toPlainText(), QStringLiteral("Meio digitado"));
        // However the window was left, the typed text is never saved.
        QVERIFY(texto(id, QStringLiteral("TXT_MAILQUEST")) != QStringLiteral("Meio digitado"));
    }

    // The window edits the row the register stood on when "Config" was pressed,
    // even when the register moves on meanwhile; the routes of the open
    // controller follow what was saved.
    void routes()
    {
        // Settings for the no-reply sender and the recovery account, read by
        // Configuracao::recarregar below. The recovery sender is unset, so it falls back to the
        // recovery user.
        qputenv("PRIVANTO_NOREPLY_FROM", "nao-responder@privanto.test");
        qputenv("PRIVANTO_RECOVERY_SMTP_HOST", "smtp.recuperacao.test");
        qputenv("PRIVANTO_RECOVERY_SMTP_PORT", "2525");
        qputenv("PRIVANTO_RECOVERY_SMTP_USER", "recupera@privanto.test");
        qputenv("PRIVANTO_RECOVERY_SMTP_PASSWORD", "senha-da-recuperacao");
        qunsetenv("PRIVANTO_RECOVERY_FROM");
        Configuracao::recarregar();

        const int alfa =
            controlador(QStringLiteral("ALFA"), {{QStringLiteral("SMTP_HOST"), QStringLiteral("alfa.test")}});
        const int beta = controlador(QStringLiteral("BETA"),
                                     {{QStringLiteral("POP_HOSTDSAR"), QStringLiteral("imap.beta.test")},
                                      {QStringLiteral("USERDSAR"), QStringLiteral("titular@beta.test")}});
        // BETA becomes the open controller whose routes are read below.
        QVERIFY(AbrirControlador(beta, true));

        QVERIFY(abrir(beta));
        // The register moves to ALFA and is reopened while the window is up, yet the save must
        // still go to BETA.
        frmAgenteTratamento->qryAgente->locate(QStringLiteral("ID_CONTROLADOR"), alfa);
        frmAgenteTratamento->close();
        frmAgenteTratamento->show(); // re-opens the list
        clica("SpeedButton6");
        digita(w("edtSMTP_HOST"), QStringLiteral("smtp.beta.test"));
        digita(w("edtSMTP_USER"), QStringLiteral("comite@beta.test"));
        digita(w("edtSenha"), QStringLiteral("senha-beta"));
        digita(w("edtConfirmaSenha"), QStringLiteral("senha-beta"));
        clica("btnOK");
        QVERIFY(!frmConfigAgente->isVisible());
        QCOMPARE(coluna(beta, QStringLiteral("SMTP_HOST")).toString(), QStringLiteral("smtp.beta.test"));
        QCOMPARE(coluna(alfa, QStringLiteral("SMTP_HOST")).toString(), QStringLiteral("alfa.test"));

        // With no port stored, 587 is expected. The sender is the account user, the name is the
        // committee's fixed name, and the reply-to is the sender.
        const ContaEmail comite = ContaControlador();
        QCOMPARE(comite.host, QStringLiteral("smtp.beta.test"));
        QCOMPARE(comite.porta, 587);
        QCOMPARE(comite.usuario, QStringLiteral("comite@beta.test"));
        QCOMPARE(comite.senha(kChave), std::optional<QString>(QStringLiteral("senha-beta")));
        QCOMPARE(comite.remetente, QStringLiteral("comite@beta.test"));
        QCOMPARE(comite.nomeRemetente, QStringLiteral("COMITE DE PRIVACIDADE"));
        QCOMPARE(comite.responderPara, comite.remetente);
        // The controller-named signature puts BETA in the sender name and sets no reply-to.
        const ContaEmail comiteNomeado = ContaControlador(AssinaturaComite::ComiteControlador);
        QCOMPARE(comiteNomeado.nomeRemetente, QStringLiteral("COMITE: BETA"));
        QVERIFY(comiteNomeado.responderPara.isEmpty());

        // The request mailbox sends from USERDSAR, under a name that carries the controller's
        // name.
        const ContaEmail titular = ContaCaixaTitular();
        QCOMPARE(titular.remetente, QStringLiteral("titular@beta.test"));
        QCOMPARE(titular.nomeRemetente, QStringLiteral("ÁREA DO TITULAR: BETA"));
        // Its incoming side takes POP_HOSTDSAR, and 993 when no port is stored.
        const ContaEmail caixa = ContaCaixaTitularEntrada();
        QCOMPARE(caixa.host, QStringLiteral("imap.beta.test"));
        QCOMPARE(caixa.porta, 993);

        // A single row in the central database's configsmtp table, its password sealed with
        // kChave.
        QVERIFY(m_central->exec(QStringLiteral("DELETE FROM configsmtp")));
        QVERIFY(m_central->exec(
            QStringLiteral("INSERT INTO configsmtp (SMTP_HOST, SMTP_PORTA, SMTP_USER, SMTP_PSW) VALUES "
                           "('smtp.central.test', 465, 'central@privanto.test', :P)"),
            {{QStringLiteral("P"), Sigilo::seal(QStringLiteral("senha-central"), kChave)}}));
        // The central database is opened and qrySMTP is reopened, so ContaCentral reads the new
        // row.
        QVERIFY(m_menu->AbrirBancoGestor());
        m_menu->qrySMTP->setSql(QStringLiteral("SELECT * FROM configsmtp"));
        QVERIFY(m_menu->qrySMTP->open());
        const ContaEmail central = ContaCentral();
        QCOMPARE(central.host, QStringLiteral("smtp.central.test"));
        QCOMPARE(central.porta, 465);
        QCOMPARE(central.senha(kChave), std::optional<QString>(QStringLiteral("senha-central")));
        // The central account sends as the no-reply address from the environment, under a name for
        // the open controller.
        QCOMPARE(central.remetente, QStringLiteral("nao-responder@privanto.test"));
        QCOMPARE(central.nomeRemetente, QStringLiteral("Não Responder: BETA"));

        // The recovery account comes wholly from the environment.
        const ContaEmail recuperacao = ContaRecuperacao();
        QCOMPARE(recuperacao.host, QStringLiteral("smtp.recuperacao.test"));
        QCOMPARE(recuperacao.porta, 2525);
        QCOMPARE(recuperacao.remetente, QStringLiteral("recupera@privanto.test"));
        QCOMPARE(recuperacao.nomeRemetente, QStringLiteral("PRIVANTO AMPLIVERSO"));
        // Its password is kept sealed and opens with the key that ConfigEmail reports.
        QVERIFY(!recuperacao.senhaSelada.contains(QStringLiteral("senha-da-recuperacao")));
        QCOMPARE(recuperacao.senha(ConfigEmail().sealKey),
                 std::optional<QString>(QStringLiteral("senha-da-recuperacao")));
        // ConfigEmail picks up the CA file set in initTestCase.
        QCOMPARE(ConfigEmail().extraCaFile, env("PRIVANTO_TEST_CA_FILE"));
    }
};

// Creates the application object and runs the private slots, with init and cleanup around every
// case.
QTEST_MAIN(TestConfigAgente)
#include "tst_configagente.moc"
