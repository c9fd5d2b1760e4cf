// The main window: start-up, the version offer, the side menu and the exit.

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "Configuracao.h"
#include "CriarFormularios.h"
#include "Dataset.h"
#include "GuardaDigitado.h"
#include "GuiTeste.h"
#include "ProgramaTeste.h"
#include "ServidorTeste.h"
#include "SqlText.h"
#include "TestDb.h"
#include "uFormularios.h"
#include "uFuncoes.h"

// Every test builds a fresh TfrmMenuPRIVANTO under a ScriptedResponder that records each dialog
// and answers with the replies queued on it in order, so the answerYes/answerNo calls must be
// queued in the order the window will ask. A window left open at the end is closed with a queued
// Yes for its exit question.
class TestMenu : public ProgramaTeste
{
    Q_OBJECT

    void publica(const QString &versao)
    {
        // The database name is quoted as an identifier and put into the statement text, because
        // bound parameters such as :V can carry values but not schema names.
        const QString central = quoteIdentifier(m_pedido.bancoCentral);
        // Every published row is deleted first, so a null versao leaves the table empty and each
        // call publishes at most one version.
        QVERIFY(m_server->execRaw(QStringLiteral("DELETE FROM %1.versao").arg(central)));
        // Only a null QString means "publish nothing"; an empty but non-null string is still
        // inserted as a row.
        if (!versao.isNull())
            QVERIFY(m_server->exec(QStringLiteral("INSERT INTO %1.versao (versao) VALUES (:V)").arg(central),
                                   {{QStringLiteral("V"), versao}}));
    }

    // Counts the 'SAÍDA' rows in the organisation's access log. Tests read it before and after a
    // close to tell whether exactly one exit was written.
    int saidas()
    {
        return m_server
            ->scalar(QStringLiteral("SELECT COUNT(*) FROM %1.logacesso WHERE TABELA_LOGACESSO = 'SAÍDA'")
                         .arg(quoteIdentifier(m_pedido.bancoOrganizacao)))
            .toInt();
    }

private slots:
    // Modules are registered and the organisation provisioned once for the whole run.
    // cleanupTestCase's descartar undoes the provisioning.
    void initTestCase()
    {
        RegistrarModulos();
        // Set in the request before provisionar runs. The password step in
        // logosAndShowPasswordArePictures types this same text.
        m_pedido.senhaAdmin = QStringLiteral("segredo");
        QVERIFY(provisionar(QStringLiteral("menu")));
    }

    void cleanupTestCase() { descartar(); }

    // Each test starts with no session values and with the environment ambiente sets up. restaurar
    // runs after every test, including those that put server settings into the environment with
    // qputenv.
    void init()
    {
        LimparValoresSessao();
        ambiente();
    }

    void cleanup() { restaurar(); }

    // With ambiente given "1", the constructor fails to connect: conectado is false and exactly
    // this one error is shown. The whole text is compared, including its \r line break.
    void unreachableServerEndsTheProgram()
    {
        ambiente(QStringLiteral("1"));
        ScriptedResponder r;
        TfrmMenuPRIVANTO menu;
        QVERIFY(!menu.conectado());
        QCOMPARE(r.texts(DialogKind::Error),
                 QStringList{QStringLiteral(
                     "Erro: Não foi possivel estabelecer conexão com o SERVIDOR. \rVerifique a "
                     "sua Conexão com a Rede ou Internet")});
    }

    // A server list of no server, in the settings file or the environment, is
    // refused naming the setting, and never taken for the client library's
    // local default.
    void serverListOfNoServerIsRefused_data()
    {
        // variavel empty means the value goes into a settings file; otherwise it goes into that
        // environment variable. chave is the setting name the error must quote.
        QTest::addColumn<QByteArray>("variavel");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("chave");
        // ",,,", "\",\"", " , , " and "," all hold only separators, quotes or blanks, with no host
        // name among them.
        QTest::newRow("file, unquoted")
            << QByteArray() << QStringLiteral(",,,") << QStringLiteral("banco/host");
        QTest::newRow("file, quoted")
            << QByteArray() << QStringLiteral("\",\"") << QStringLiteral("banco/host");
        QTest::newRow("environment, spaced")
            << QByteArray("PRIVANTO_DB_HOST") << QStringLiteral(" , , ") << QStringLiteral("banco/host");
        QTest::newRow("central server")
            << QByteArray("PRIVANTO_CENTRAL_HOST") << QStringLiteral(",") << QStringLiteral("central/host");
    }
    void serverListOfNoServerIsRefused()
    {
        QFETCH(QByteArray, variavel);
        QFETCH(QString, valor);
        QFETCH(QString, chave);
        QTemporaryDir pasta;
        QVERIFY(pasta.isValid());
        // The file is pointed to by PRIVANTO_CONF, and PRIVANTO_DB_HOST is unset, so only the
        // file's empty list is in play.
        if (variavel.isEmpty()) {
            QFile arquivo(pasta.filePath(QStringLiteral("privanto.conf")));
            QVERIFY(arquivo.open(QIODevice::WriteOnly | QIODevice::Text));
            // The value sits under the [banco] group as host, which is why the row expects the key
            // banco/host.
            arquivo.write(QStringLiteral("[banco]\nhost=%1\n").arg(valor).toUtf8());
            arquivo.close();
            qputenv("PRIVANTO_CONF", arquivo.fileName().toUtf8());
            qunsetenv("PRIVANTO_DB_HOST");
        } else {
            qputenv(variavel.constData(), valor.toUtf8());
        }
        // Called after each change to the file or the environment and before the window is built,
        // so the constructor sees the new values.
        Configuracao::recarregar();
        ScriptedResponder r;
        TfrmMenuPRIVANTO menu;
        QVERIFY(!menu.conectado());
        const QStringList erros = r.texts(DialogKind::Error);
        // Exactly one error is allowed: it must name the setting and say it has no server. The
        // organisation connection must never have been opened.
        QCOMPARE(erros.size(), 1);
        QVERIFY2(erros.first().contains(chave) && erros.first().contains(u"não tem nenhum servidor"),
                 qPrintable(erros.first()));
        QVERIFY(!menu.fdConn->isOpen());
    }

    // A list of servers whose first does not answer: the program starts on the
    // next one, and the footer names the server in use.
    void serverListFooterNamesTheServerInUse()
    {
        // Only the first address serverList gives for the test server is used. It becomes the
        // second entry of a two-server list.
        const ConnectionParams p = TestDb::serverParams();
        const ServerAddress s = serverList(p.host, p.port).first();
        qputenv("PRIVANTO_DB_HOST", QStringLiteral("127.0.0.1:1,%1:%2").arg(s.host).arg(s.port).toUtf8());
        Configuracao::recarregar();
        ScriptedResponder r;
        TfrmMenuPRIVANTO menu;
        QVERIFY(menu.conectado());
        QCOMPARE(menu.lblServer->text(),
                 QStringLiteral("BD: %1 em %2:%3 ").arg(m_pedido.bancoOrganizacao, s.host).arg(s.port));
        QVERIFY(r.texts(DialogKind::Error).isEmpty());
    }

    // The caption always carries the program's own version, never the published one. The offer
    // appears whenever the two texts differ, not only when the published one is newer.
    void captionAndUpdateOffer_data()
    {
        QTest::addColumn<QString>("programa");
        QTest::addColumn<QString>("publicada");
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<bool>("oferta");
        const QString pref = QStringLiteral(
            "PRIVANTO (R) - SISTEMA AUXILIAR PARA PROGRAMAS DE ADEQUAÇÃO E SUSTENÇÃO À LGPD - V");
        QTest::newRow("equal") << "2.1.0.7"
                               << "2.1.0.7" << pref + "2.1.0.7" << false;
        QTest::newRow("newer published") << "2.1.0.7"
                                         << "2.2.0.0" << pref + "2.1.0.7" << true;
        QTest::newRow("older published") << "2.1.0.7"
                                         << "2.0.9.9" << pref + "2.1.0.7" << true;
        QTest::newRow("trailing blank") << "2.1.0.7"
                                        << "2.1.0.7 " << pref + "2.1.0.7" << true;
        // An empty program version replaces the number in the caption with the fixed message,
        // typed as the window writes it. The offer is still shown.
        QTest::newRow("no version") << ""
                                    << "2.1.0.7" << pref + "A versão do sistema não pode ser identificaca"
                                    << true;
    }

    void captionAndUpdateOffer()
    {
        QFETCH(QString, programa);
        QFETCH(QString, publicada);
        QFETCH(QString, legenda);
        QFETCH(bool, oferta);
        // publica writes the row and setFonteVersao makes the window read the row's program
        // version. Both must happen before the window is constructed.
        publica(publicada);
        TfrmMenuPRIVANTO::setFonteVersao([programa] { return programa; });
        TestDb::umServidor();
        ScriptedResponder r;
        TfrmMenuPRIVANTO menu;
        QVERIFY(menu.conectado());
        menu.show();
        QCOMPARE(menu.windowTitle(), legenda);
        QCOMPARE(menu.pnlAtualizar->isVisible(), oferta);
        // After TestDb::umServidor the footer shows only the database name and a blank, with no
        // host or port.
        QCOMPARE(menu.lblServer->text(),
                 QStringLiteral("BD: ") + m_pedido.bancoOrganizacao + QStringLiteral(" "));
        // the safe state of the login panel
        QVERIFY(menu.pnlAcesso->isVisible());
        // The safe state: the side menu, password box and enter button are hidden, cFORMMGI is
        // "0", and no dialog was recorded at all.
        QVERIFY(!menu.pnlLateral->isVisible());
        QVERIFY(!menu.mskSenha->isVisible());
        QVERIFY(!menu.spbEntrar->isVisible());
        QCOMPARE(cFORMMGI, QStringLiteral("0"));
        QVERIFY(r.records().isEmpty());
        r.answerYes();
        menu.close();
    }

    // The two logos of the top strip and the show-password button are pictures
    // the program carries, not words or a glyph the fonts may lack.
    void logosAndShowPasswordArePictures()
    {
        // Counts pixels more than half opaque (alpha above 128). A text-only label or an empty
        // pixmap scores 0, so the thresholds 500 and 100 require drawn pictures.
        auto tinta = [](const QPixmap &p) {
            const QImage img = p.toImage();
            int n = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    n += qAlpha(img.pixel(x, y)) > 128;
            return n;
        };
        ScriptedResponder r;
        TfrmMenuPRIVANTO menu;
        QVERIFY(menu.conectado());
        menu.show();
        for (const char *nome : {"imgLogo", "imgLogo2"}) {
            auto *logo = w<QLabel>(&menu, nome);
            QVERIFY2(logo->text().isEmpty(), nome);
            QVERIFY2(tinta(logo->pixmap()) > 500, nome);
            QVERIFY2(logo->isVisible(), nome);
        }
        // Typing the admin login and clicking pnlProximo moves to the password step, where the eye
        // button becomes visible.
        menu.edtusuario->setText(m_pedido.loginAdmin);
        menu.pnlProximo->click();
        auto *olho = w<QToolButton>(&menu, "spbPSW");
        QVERIFY(olho->isVisible());
        QVERIFY(olho->text().isEmpty());
        QVERIFY(tinta(olho->icon().pixmap(olho->iconSize())) > 100);
        menu.mskSenha->setText(QStringLiteral("segredo"));
        // Each click toggles the echo mode: the first shows the typed password, the second hides
        // it again.
        QTest::mouseClick(olho, Qt::LeftButton);
        QCOMPARE(menu.mskSenha->echoMode(), QLineEdit::Normal);
        QTest::mouseClick(olho, Qt::LeftButton);
        QCOMPARE(menu.mskSenha->echoMode(), QLineEdit::Password);
        r.answerYes();
        menu.close();
    }

    void centralFailureStillReachesTheSafeState()
    {
        // a port of its own is for one host: a list's servers carry their own ports
        qputenv("PRIVANTO_CENTRAL_HOST", "127.0.0.1");
        qputenv("PRIVANTO_CENTRAL_PORT", "1");
        Configuracao::recarregar();
        ScriptedResponder r;
        TfrmMenuPRIVANTO menu;
        menu.show();
        // The central server at port 1 gives no answer. The credential panel reads "Sem Conexão",
        // yet the login panel is still shown, the side menu hidden and the update offer absent.
        QCOMPARE(menu.pnlCredencial->text(), QStringLiteral("Sem Conexão"));
        QCOMPARE(r.texts(DialogKind::Error).size(), 1); // the version check's own error
        QVERIFY(menu.pnlAcesso->isVisible());
        QVERIFY(!menu.pnlLateral->isVisible());
        QVERIFY(!menu.pnlAtualizar->isVisible());
        r.answerYes();
        menu.close();
    }

    // The footer's dot follows the organisation connection: red once a
    // statement found the server gone, green again when it came back.
    void connectionDotFollowsTheConnection()
    {
        ScriptedResponder r;
        TfrmMenuPRIVANTO menu;
        menu.show();
        ContaQueCai conta;
        // The counter takes over the organisation connection, so derrubar can cut it and religar
        // restore it while the window keeps the same fdConn.
        QVERIFY(conta.assumir(*menu.fdConn));
        const QLabel *ponto = menu.imgAtivo;
        // Green means visible with #20A020 in the style sheet. Red is checked as visible but not
        // green, so the dot must stay shown while down.
        auto verde = [ponto] { return ponto->isVisible() && ponto->styleSheet().contains(u"#20A020"); };
        QVERIFY(verde());

        QVERIFY(conta.derrubar(*menu.fdConn));
        // The failed SELECT 1 returns an invalid QVariant; this failing statement is what turns
        // the dot red. QTRY_VERIFY polls for the change rather than reading it once.
        QVERIFY(!menu.fdConn->scalar(QStringLiteral("SELECT 1")).isValid());
        QTRY_VERIFY(ponto->isVisible() && !verde());
        QCOMPARE(ponto->toolTip(), QStringLiteral("Sem conexão com o banco de dados"));

        QVERIFY(conta.religar());
        QVERIFY(menu.fdConn->scalar(QStringLiteral("SELECT 1")).isValid());
        QTRY_VERIFY(verde());
        r.answerYes();
        menu.close();
    }

    // Two windows in one process: the first shows no session label, the second flags itself and
    // shows the warning. Two Yes answers are queued, one for each exit question.
    void secondInstanceIsFlagged()
    {
        ScriptedResponder r;
        TfrmMenuPRIVANTO primeiro;
        primeiro.show();
        QVERIFY(!primeiro.lblSessao->isVisible());
        TfrmMenuPRIVANTO segundo;
        segundo.show();
        QVERIFY(segundo.sessaoDuplicada());
        QVERIFY(segundo.lblSessao->isVisible());
        QCOMPARE(segundo.lblSessao->text(), QStringLiteral("HÁ UMA SESSÃO DO SISTEMA EM EXECUÇÃO"));
        r.answerYes();
        r.answerYes();
        segundo.close();
        primeiro.close();
    }

    void exitAsksAndKeepsItsBooks()
    {
        ScriptedResponder r;
        TfrmMenuPRIVANTO menu;
        menu.show();
        // A user id is set before counting, so the exit being checked happens with a user present.
        nID_Usuario = 1;
        const int antes = saidas();
        r.answerNo();
        // With No, close returns false: the window stays, no exit row is written and the
        // connection stays open. With Yes, exactly one row is added and both connections close.
        QVERIFY(!menu.close());
        QVERIFY(menu.isVisible());
        QCOMPARE(saidas(), antes);
        QVERIFY(menu.fdConn->isOpen());
        QCOMPARE(r.texts(DialogKind::Question),
                 QStringList{QStringLiteral("ATENÇÃO! \rDeseja sair do PRIVANTO?")});
        r.answerYes();
        QVERIFY(menu.close());
        QCOMPARE(saidas(), antes + 1);
        QVERIFY(!menu.fdConn->isOpen());
        QVERIFY(!menu.FDGestor->isOpen());
    }

    // The main window's close with typed input not saved in open forms (a
    // window of its own, a form docked in the main window): each asks the
    // forms' question in place of the exit question; No keeps the program,
    // the forms and the texts; Yes to every one ends the program. Forms open
    // with nothing typed leave the exit question alone.
    void exitAsksAboutTypedInputOfOpenForms()
    {
        ScriptedResponder r;
        TfrmMenuPRIVANTO menu;
        menu.show();
        nID_Usuario = 1;
        // Builds either a window of its own (a QDialog) or a widget docked under the central
        // widget. Each has an edtNome box watched by a GuardaDigitado child.
        const auto form = [&menu](bool janela) {
            auto *f = janela ? new QDialog(&menu) : new QWidget(menu.centralWidget());
            auto *caixa = new QLineEdit(f);
            caixa->setObjectName(QStringLiteral("edtNome"));
            new GuardaDigitado(f);
            f->show();
            return f;
        };
        QWidget *separada = form(true);
        QWidget *docada = form(false);
        // Lets both forms finish showing before keys are typed into them.
        QCoreApplication::processEvents();
        const auto caixa = [](QWidget *f) { return f->findChild<QLineEdit *>(QStringLiteral("edtNome")); };
        const QString sair = QStringLiteral("ATENÇÃO! \rDeseja sair do PRIVANTO?");
        const int antes = saidas();

        // With nothing typed, only the usual exit question is asked.
        r.answerNo();
        fechaPelaBarra(&menu);
        QCOMPARE(r.texts(DialogKind::Question), QStringList{sair});
        r.clear();

        // Once input is typed, the forms' discard question replaces the exit question. A No stops
        // the close, keeping the window, the form and the text.
        QTest::keyClicks(caixa(separada), QStringLiteral("meio digitado"));
        r.answerNo();
        fechaPelaBarra(&menu);
        QCOMPARE(r.texts(DialogKind::Question), QStringList{TextoPerguntaDescartar()});
        QVERIFY(menu.isVisible() && separada->isVisible());
        QCOMPARE(caixa(separada)->text(), QStringLiteral("meio digitado"));

        QTest::keyClicks(caixa(docada), QStringLiteral("outro"));
        r.clear();
        // Yes for one form and No for the other: both questions are asked, yet nothing closes,
        // both texts stay and no exit is logged. A Yes to some forms alone discards nothing.
        r.answerYes();
        r.answerNo();
        fechaPelaBarra(&menu);
        QCOMPARE(r.texts(DialogKind::Question), QStringList(2, TextoPerguntaDescartar()));
        QVERIFY(menu.isVisible() && separada->isVisible() && docada->isVisible());
        QCOMPARE(caixa(separada)->text(), QStringLiteral("meio digitado"));
        QCOMPARE(caixa(docada)->text(), QStringLiteral("outro"));
        QCOMPARE(saidas(), antes);

        r.clear();
        // Yes to both ends the program without the exit question being asked, and it writes one
        // exit row.
        r.answerYes();
        r.answerYes();
        fechaPelaBarra(&menu);
        QCOMPARE(r.texts(DialogKind::Question), QStringList(2, TextoPerguntaDescartar()));
        QVERIFY(!menu.isVisible());
        QCOMPARE(saidas(), antes + 1);
        QCOMPARE(r.unexpected(), 0);
    }

    void exitResetsOnlyTheMarkThisRunSet()
    {
        const QString central = quoteIdentifier(m_pedido.bancoCentral);
        // Every user in the central database is marked with status 2 and an IP, so the test can
        // see whether the close resets them.
        QVERIFY(m_server->execRaw(
            QStringLiteral("UPDATE %1.usuario SET STATUS_USUARIO = 2, IP_USUARIO = 'h'").arg(central)));
        // A window that did not set the mark this run leaves status 2 alone. One that did resets
        // it to 0.
        for (bool marcou : {false, true}) {
            ScriptedResponder r;
            TfrmMenuPRIVANTO menu;
            menu.show();
            // The users' rows are opened in qryUSUCLI before the close, so the close has them at
            // hand.
            menu.qryUSUCLI->setSql(QStringLiteral("SELECT * FROM usuario"));
            QVERIFY(menu.qryUSUCLI->open());
            menu.setMarcouSessao(marcou);
            r.answerYes();
            QVERIFY(menu.close());
            const int status =
                m_server->scalar(QStringLiteral("SELECT STATUS_USUARIO FROM %1.usuario").arg(central))
                    .toInt();
            QCOMPARE(status, marcou ? 0 : 2);
        }
    }

    void sideMenuEntries()
    {
        ScriptedResponder r;
        TfrmMenuPRIVANTO menu;
        menu.show();
        QWidget comite;
        // A plain local QWidget is registered as the committee form, so the click can be checked
        // through its visibility.
        Formularios::registrar(QStringLiteral("frmGrupoApoio"), &comite);
        EntradaMenu *e = menu.entrada(QStringLiteral("pnlComite"));
        QVERIFY(e);
        QCOMPARE(e->caption(), QStringLiteral("Comitê de Privacidade e Grupo de Apoio"));
        // an entry opened from the implementation plan is reset by the side menu
        cFORMMGI = QStringLiteral("1");
        QTest::mouseClick(e, Qt::LeftButton);
        QCOMPARE(cFORMMGI, QStringLiteral("0"));
        QVERIFY(comite.isVisible());
        comite.hide();

        // a greyed entry ignores clicks
        QWidget diag;
        Formularios::registrar(QStringLiteral("frmCriarDiagnostico"), &diag);
        // In this map MOD1_USU off greys pnlDiagnostico while MOD2_USU on leaves pnlInventario
        // enabled. A click on the grey entry neither opens its form nor resets cFORMMGI.
        menu.AplicarDireitos({{QStringLiteral("MOD1_USU"), false}, {QStringLiteral("MOD2_USU"), true}});
        EntradaMenu *d = menu.entrada(QStringLiteral("pnlDiagnostico"));
        QVERIFY(!d->isEnabled());
        cFORMMGI = QStringLiteral("1");
        QTest::mouseClick(d, Qt::LeftButton);
        QVERIFY(!diag.isVisible());
        QCOMPARE(cFORMMGI, QStringLiteral("1"));
        QVERIFY(menu.entrada(QStringLiteral("pnlInventario"))->isEnabled());

        // the controller-dependent entries hide and come back
        menu.pnlLateral->show();
        menu.ConfigurarMenu();
        // ConfigurarMenu hides pnlDPO and keeps pnlAgente. MostrarMenuAgente brings pnlDPO back.
        QVERIFY(!menu.entrada(QStringLiteral("pnlDPO"))->isVisible());
        QVERIFY(menu.entrada(QStringLiteral("pnlAgente"))->isVisible());
        menu.MostrarMenuAgente();
        QVERIFY(menu.entrada(QStringLiteral("pnlDPO"))->isVisible());
        // The registrations are removed before comite and diag, both locals, are destroyed at
        // return.
        Formularios::remover(QStringLiteral("frmGrupoApoio"));
        Formularios::remover(QStringLiteral("frmCriarDiagnostico"));
        r.answerYes();
        menu.close();
    }

    void updateOfferNeedsTheCaptcha()
    {
        // A published version far above the program's makes the offer appear. The updater hook
        // records each start and returns false, yet the program still ends.
        publica(QStringLiteral("9.9.9.9"));
        QStringList iniciados;
        TfrmMenuPRIVANTO::setIniciarAtualizador([&](const QString &programa) {
            iniciados << programa;
            return false; // not there: the program ends all the same
        });
        ScriptedResponder r;
        TfrmMenuPRIVANTO menu;
        menu.show();
        QVERIFY(menu.pnlAtualizar->isVisible());
        // typed input not saved in an open form: asked first, No keeps the program
        auto *form = new QDialog(&menu);
        auto *caixa = new QLineEdit(form);
        new GuardaDigitado(form);
        form->show();
        QCoreApplication::processEvents();
        QTest::keyClicks(caixa, QStringLiteral("meio digitado"));
        // Typed input is asked about first. A No starts nothing, keeps the program and the text,
        // and no captcha is shown.
        r.answerNo();
        menu.spbAtualizar->click();
        QCOMPARE(r.texts(), QStringList{TextoPerguntaDescartar()});
        QVERIFY(iniciados.isEmpty());
        QVERIFY(!menu.encerrado());
        QCOMPARE(caixa->text(), QStringLiteral("meio digitado"));
        form->hide();
        r.clear();
        // A wrong captcha starts nothing: the offer stays and nEXCLUIR is still 0.
        r.answerCaptcha(false);
        menu.spbAtualizar->click();
        QVERIFY(iniciados.isEmpty());
        QVERIFY(!menu.encerrado());
        QVERIFY(menu.pnlAtualizar->isVisible());
        QCOMPARE(nEXCLUIR, 0);
        r.answerCaptcha(true);
        // A right captcha starts the updater once, with a path ending in the updater's name, and
        // ends the program. Since r.clear came before it, record 0 is the captcha request with its
        // three lines.
        menu.spbAtualizar->click();
        QCOMPARE(iniciados.size(), 1);
        QVERIFY(iniciados.first().endsWith(QStringLiteral("/PRIVANTO_UPDATE")));
        QVERIFY(menu.encerrado());
        QCOMPARE(r.records().at(0).request.lines,
                 (QStringList{QStringLiteral("Você está solicitando a Atualização do"),
                              QStringLiteral("SISTEMA PRIVANTO"),
                              QStringLiteral("DIGITE O CAPTCHA e CONFIRME A ATUALIZAÇÃO")}));
        // The empty hook is handed back so no later window calls this test's recorder, which
        // captures a local list.
        TfrmMenuPRIVANTO::setIniciarAtualizador({});
        QCoreApplication::processEvents(); // the ended program's quit request
    }

    void backupChecksTheSettingsFolder()
    {
        ScriptedResponder r;
        TfrmMenuPRIVANTO menu;
        menu.show();
        // With the settings query open but no backup folder set, the backup button gives a warning
        // naming the setting instead of running.
        QVERIFY(menu.qryConfig->open());
        menu.spbBackup->click();
        QVERIFY(r.texts(DialogKind::Warning)
                    .contains(QStringLiteral(
                        "O Caminho de Destinho para Armazenar o Backup não foi Configurado\rAcesse a "
                        "Função de Configuração no Rodapé do Painel de Controle ")));
        r.answerYes();
        menu.close();
    }
};

// QTEST_MAIN creates the QApplication these widget tests need and runs every slot in declaration
// order.
QTEST_MAIN(TestMenu)
#include "tst_menu.moc"
