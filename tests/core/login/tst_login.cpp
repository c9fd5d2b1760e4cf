// The login on the main window, against provisioned central and organisation databases.

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "Configuracao.h"
#include "CriarFormularios.h"
#include "Dataset.h"
#include "ProgramaTeste.h"
#include "ReleTeste.h"
#include "SenhaTeste.h"
#include "SqlRecursos.h"
#include "SqlText.h"
#include "TestDb.h"
#include "Trabalhadores.h"
#include "uFormularios.h"
#include "uFuncoes.h"
#include "uSelecionarLicenciado.h"

namespace {
// The login every test that provisions a user types. usuario inserts it, and init's call to limpa
// deletes it again before the next test, so each test starts with no copy of it in any database.
const QString Login = QStringLiteral("dpo@exemplo.com.br");
}

// Each test builds a window with janela and drives it with digitaLogin and then entra. It checks
// the dialogs a ScriptedResponder captured and the rows in the central and organisation databases,
// then closes the window with fecha unless the program has already ended.
class TestLogin : public ProgramaTeste
{
    Q_OBJECT

    QStringList m_orgs; // ALFA, BETA, GAMA databases

    // Organisation database names pass through this before they go into SQL text. The central name
    // is always built with central(), never through q.
    QString q(const QString &banco) { return quoteIdentifier(banco); }

    // Returns the first value of a query. Tests read it with toInt or toString, so a query with no
    // row compares as 0 or as an empty string.
    QVariant valor(const QString &sql) { return m_server->scalar(sql); }

    // With no parameters the text goes to execRaw, which lets a call send several statements, as
    // the CREATE USER plus GRANT text does. With parameters it goes to exec with named bindings.
    void sql(const QString &s, const QVariantMap &p = {})
    {
        QVERIFY2(p.isEmpty() ? m_server->execRaw(s) : m_server->exec(s, p),
                 qPrintable(m_server->lastError()));
    }

    // Adds a login to an organisation (both copies) with a level and rights.
    void usuario(const QString &org, const QString &login, const QString &senha, int nivel, int status = 0,
                 const QString &mods = QStringLiteral("1,1,1,1,1,1,1,1,1,1"), bool local = true)
    {
        // The central copy of a user points at its organisation by client id, looked up here from
        // the organisation's database name. If no client row matches, toInt of the empty result
        // gives 0.
        const int cliente =
            valor(QStringLiteral("SELECT ID_CLIENTE FROM %1.cliente WHERE NMEBANCO_CLIENTE = '%2'")
                      .arg(central(), org))
                .toInt();
        // Both inserts share these bindings. The password is stored only as SenhaTeste::hash of
        // the given text.
        const QVariantMap p{{QStringLiteral("L"), login},
                            {QStringLiteral("H"), SenhaTeste::hash(senha)},
                            {QStringLiteral("N"), nivel},
                            {QStringLiteral("S"), status},
                            {QStringLiteral("C"), cliente}};
        // The central copy carries the status the tests rely on. 0 logs in, and 1 is refused as
        // inactive. 2 is the mark a successful login sets and the program's exit clears.
        sql(QStringLiteral("INSERT INTO %1.usuario (ID_CLIENTE, NOME_USUARIO, LOGIN_USUARIO, PSW_USUARIO, "
                           "STATUS_USUARIO, "
                           "NIVEL_USUARIO) VALUES (:C, 'Dora', :L, :H, :S, :N)")
                .arg(central()),
            p);
        // The local copy is skipped when local is false, which loginWithoutALocalUserIsRefused
        // uses. mods is spliced raw into the VALUES list for MOD1_USU to MOD10_USU, so it must
        // hold exactly ten comma-separated values.
        if (local)
            sql(QStringLiteral(
                    "INSERT INTO %1.usuario (ID_LICENCIADO, NOME_USUARIO, LOGIN_USUARIO, PSW_USUARIO, "
                    "STATUS_USUARIO, NIVEL_USUARIO, MOD1_USU, MOD2_USU, MOD3_USU, MOD4_USU, MOD5_USU, "
                    "MOD6_USU, "
                    "MOD7_USU, MOD8_USU, MOD9_USU, MOD10_USU) VALUES (1, 'Dora', :L, :H, :S, :N, %2)")
                    .arg(q(org), mods),
                p);
    }

    // Every user row except the admin row is deleted from the central and organisation databases,
    // along with each organisation's access log. Because of this, the access-log counts the tests
    // assert start from zero.
    void limpa()
    {
        sql(QStringLiteral("DELETE FROM %1.usuario WHERE LOGIN_USUARIO <> 'admin@privanto.local'")
                .arg(central()));
        for (const QString &o : std::as_const(m_orgs)) {
            sql(QStringLiteral("DELETE FROM %1.usuario WHERE LOGIN_USUARIO <> 'admin@privanto.local'")
                    .arg(q(o)));
            sql(QStringLiteral("DELETE FROM %1.logacesso").arg(q(o)));
        }
    }

    // The window is shown before it is returned, since the tests check widget visibility. The
    // caller owns it, and the unique_ptr destroys it at the end of the test function.
    std::unique_ptr<TfrmMenuPRIVANTO> janela()
    {
        auto m = std::make_unique<TfrmMenuPRIVANTO>();
        m->show();
        return m;
    }

    // Tests assert right after this call, so they expect the lookup and any message it raises to
    // have finished when the click returns.
    void digitaLogin(TfrmMenuPRIVANTO &m, const QString &login)
    {
        m.edtusuario->setText(login);
        m.pnlProximo->click();
    }

    // As with digitaLogin, the checks that follow expect the whole login attempt, including any
    // upgrade step, to have run when the click returns.
    void entra(TfrmMenuPRIVANTO &m, const QString &senha)
    {
        m.mskSenha->setText(senha);
        m.spbEntrar->click();
    }

    // A window whose program has already ended is left alone. Otherwise a Yes is queued for the
    // question the window asks on leaving, then the window is closed.
    void fecha(TfrmMenuPRIVANTO &m, ScriptedResponder &r)
    {
        if (m.encerrado())
            return;
        r.answerYes();
        m.close();
    }

private slots:
    // provisionar creates the central database and BETA first. ALFA and GAMA follow, so the
    // picker's alphabetical listing differs from the order of creation.
    void initTestCase()
    {
        RegistrarModulos();
        // BETA first: the picker's order is not the order of creation.
        m_pedido.nomeOrganizacao = QStringLiteral("BETA");
        m_pedido.senhaAdmin = QStringLiteral("admin");
        QVERIFY(provisionar(QStringLiteral("login")));
        const QString alfa = provisionarOrganizacao(QStringLiteral("ALFA"));
        const QString gama = provisionarOrganizacao(QStringLiteral("GAMA"));
        QVERIFY(!alfa.isEmpty() && !gama.isEmpty());
        // Listed in alphabetical order, so m_orgs[1] is BETA. pickedOrganisationIsTheOneUsed
        // depends on that index.
        m_orgs = QStringList{alfa, m_pedido.bancoOrganizacao, gama};
        // The program starts on ALFA's database.
        TestDb::apontarPrograma(m_pedido.bancoCentral, m_orgs.first(), m_runtime.path());
    }

    // Runs once after the last test.
    void cleanupTestCase() { descartar(); }

    // Runs before every test function and every data row. Both calls are needed so that neither
    // values from an earlier login nor leftover users and access entries leak into the next case.
    void init()
    {
        LimparValoresSessao();
        limpa();
    }

    // Runs after every test function and every data row.
    void cleanup() { restaurar(); }

    // An unknown login gives exactly one message. The window stays on the first step: the password
    // field is hidden and "Próximo" is still shown.
    void unknownLoginStaysOnTheLoginStep()
    {
        ScriptedResponder r;
        auto m = janela();
        digitaLogin(*m, QStringLiteral("ninguem@exemplo.com.br"));
        QCOMPARE(r.texts(), QStringList{QStringLiteral("Login não localizado")});
        QVERIFY(!m->mskSenha->isVisible());
        QVERIFY(m->pnlProximo->isVisible());
        fecha(*m, r);
    }

    // A person types the login and clicks (or presses Enter): leaving the edit and
    // the click on "Próximo" look it up once; clicking "Sair" or "Termo de Uso"
    // looks nothing up.
    void oneLookupPerTypedLogin_data()
    {
        // An empty botao stands for pressing Enter in the login edit instead of clicking a button.
        QTest::addColumn<QString>("botao");
        QTest::addColumn<int>("consultas");
        QTest::newRow("Próximo") << "pnlProximo" << 1;
        QTest::newRow("Enter") << "" << 1;
        QTest::newRow("Sair") << "spbSair" << 0;
        QTest::newRow("Termo de Uso") << "spbTermoUso" << 0;
    }

    // The window must really be active and the edit must really hold focus, because leaving the
    // edit is one of the two triggers of the lookup. Typing and clicking then go through real
    // events, not setText.
    void oneLookupPerTypedLogin()
    {
        QFETCH(QString, botao);
        QFETCH(int, consultas);
        ScriptedResponder r;
        r.answerNo(); // "Sair" asks whether to leave: stay
        auto m = janela();
        m->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m.get()));
        m->edtusuario->setFocus();
        QTRY_VERIFY(m->edtusuario->hasFocus());
        QTest::keyClicks(m->edtusuario, QStringLiteral("ninguem@exemplo.com.br"));
        if (botao.isEmpty()) {
            QTest::keyClick(m->edtusuario, Qt::Key_Return);
        } else {
            // The button is found by object name, so the data rows must name the window's real
            // child widgets.
            auto *b = m->findChild<QWidget *>(botao);
            QVERIFY(b);
            QTest::mouseClick(b, Qt::LeftButton);
        }
        QTest::qWait(100); // queued work of the focus change runs
        // "Termo de Uso" opens a modal window. Closing it keeps it from outliving the test and
        // blocking the next one.
        if (auto *termo = QApplication::activeModalWidget())
            termo->close();
        // Only "Login não localizado" messages are counted. The Enter row expects 1, not 2, even
        // though Enter and the focus change could each start a lookup.
        QCOMPARE(r.texts(DialogKind::Information).count(QStringLiteral("Login não localizado")), consultas);
        fecha(*m, r);
    }

    // The second row shows that the password is checked before the status. An inactive user with a
    // wrong password is told only "Senha Inválida".
    void refusalsWriteNothing_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("wrong password") << 0 << "errada"
                                        << "Senha Inválida";
        QTest::newRow("inactive, wrong password first") << 1 << "errada"
                                                        << "Senha Inválida";
        QTest::newRow("inactive") << 1 << "certa"
                                  << "Este usuário encontra-se inativo\rContacte o ADMINISTRADOR do Sistema";
    }

    // The user exists in ALFA with password "certa" and the status given by the row. Whatever the
    // refusal, the password step stays open and nothing is recorded.
    void refusalsWriteNothing()
    {
        QFETCH(int, status);
        QFETCH(QString, senha);
        QFETCH(QString, mensagem);
        usuario(m_orgs[0], Login, QStringLiteral("certa"), 0, status);
        ScriptedResponder r;
        auto m = janela();
        digitaLogin(*m, Login);
        QVERIFY(m->mskSenha->isVisible());
        entra(*m, senha);
        QCOMPARE(r.texts(), QStringList{mensagem});
        QVERIFY(!m->logado());
        QVERIFY(m->pnlAcesso->isVisible());
        // The central status is unchanged after a refusal, so a refused login never sets the
        // logged-in mark 2.
        QCOMPARE(valor(QStringLiteral("SELECT STATUS_USUARIO FROM %1.usuario WHERE LOGIN_USUARIO = '%2'")
                           .arg(central(), Login))
                     .toInt(),
                 status);
        // No access entry is written for a refused attempt.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM %1.logacesso").arg(q(m_orgs[0]))).toInt(), 0);
        fecha(*m, r);
    }

    // The same login exists in all three organisations with a different password in each. The
    // picker must list them, and the chosen one must decide which password is checked and which
    // database is opened.
    void pickedOrganisationIsTheOneUsed()
    {
        usuario(m_orgs[1], Login, QStringLiteral("beta"), 0); // BETA
        usuario(m_orgs[2], Login, QStringLiteral("gama"), 0); // GAMA
        usuario(m_orgs[0], Login, QStringLiteral("alfa"), 0); // ALFA
        ScriptedResponder r;
        auto m = janela();
        QStringList listados;
        // A zero-delay timer runs only once the event loop turns, which here is inside the
        // picker's modal loop. That lets the lambda read the picker's list and choose a row while
        // digitaLogin is still blocked.
        QTimer::singleShot(0, this, [&] {
            auto *p = qobject_cast<TfrmSelecionarLicenciado *>(QApplication::activeModalWidget());
            QVERIFY(p);
            for (int i = 0; i < p->dbgLicenciados->model()->rowCount(); ++i)
                listados << p->dbgLicenciados->model()->index(i, 0).data().toString();
            QCOMPARE(p->dbgLicenciados->model()->headerData(0, Qt::Horizontal).toString(),
                     QStringLiteral("LISTA DE LICENCIADOS"));
            // Row 1 of the list ALFA, BETA, GAMA is BETA.
            p->dbgLicenciados->selectRow(1);
            p->spbSelecionar->click();
        });
        digitaLogin(*m, Login);
        QCOMPARE(listados,
                 (QStringList{QStringLiteral("ALFA"), QStringLiteral("BETA"), QStringLiteral("GAMA")}));
        QCOMPARE(m->lblLicenciadoLogin->text(), QStringLiteral("BETA"));
        // ALFA's password fails after BETA was picked, proving the check runs against BETA's copy.
        entra(*m, QStringLiteral("alfa")); // ALFA's password is not BETA's
        QCOMPARE(r.texts(), QStringList{QStringLiteral("Senha Inválida")});
        entra(*m, QStringLiteral("beta"));
        QVERIFY(m->logado());
        // The session database name and the program's organisation connection both switch to
        // BETA's database.
        QCOMPARE(cBANCO, m_orgs[1]);
        QCOMPARE(m->fdConn->databaseName(), m_orgs[1]);
        QCOMPARE(cNomeLicenciado, QStringLiteral("BETA"));
        // Only BETA's central row carries the logged-in mark 2. GROUP_CONCAT would list every
        // marked client, so a second marked row would change the text.
        QCOMPARE(
            valor(QStringLiteral("SELECT GROUP_CONCAT(C.NME_CLIENTE) FROM %1.usuario U JOIN %1.cliente C ON "
                                 "C.ID_CLIENTE = U.ID_CLIENTE WHERE U.STATUS_USUARIO = 2")
                      .arg(central()))
                .toString(),
            QStringLiteral("BETA"));
        // Exactly one access entry, the one for the control panel, is written to BETA's log.
        QCOMPARE(
            valor(QStringLiteral("SELECT COUNT(*) FROM %1.logacesso WHERE TABELA_LOGACESSO = 'ENTRADA' AND "
                                 "LOG_LOGACESSO = 'Acesso ao Painel de Controle'")
                      .arg(q(m_orgs[1])))
                .toInt(),
            1);
        QCOMPARE(m->lblUSUARIO->text(), QStringLiteral("USUÁRIO: Dora"));
        // the exit puts the mark back
        fecha(*m, r);
        // After fecha, no central row keeps status 2.
        QCOMPARE(
            valor(QStringLiteral("SELECT COUNT(*) FROM %1.usuario WHERE STATUS_USUARIO = 2").arg(central()))
                .toInt(),
            0);
    }

    // Level 0 is the global administrator. A fake dialog is registered under the controller
    // picker's form name, so any attempt by the program to show that picker would make the fake
    // the active modal widget.
    void globalAdministratorGetsNoPicker()
    {
        usuario(m_orgs[0], Login, QStringLiteral("x"), 0);
        ScriptedResponder r;
        auto m = janela();
        bool picker = false;
        QDialog fake;
        Formularios::registrar(QStringLiteral("frmSelecionarControlador"), &fake);
        // The timer is parented to fake so it cannot fire after fake is destroyed. If the picker
        // never opens, it fires during processEvents with no modal shown, and picker stays false.
        QTimer::singleShot(0, &fake, [&] {
            picker = QApplication::activeModalWidget() == &fake;
            fake.accept();
        });
        digitaLogin(*m, Login);
        entra(*m, QStringLiteral("x"));
        QCoreApplication::processEvents();
        // The registration is removed before fake goes out of scope, so the registry never keeps a
        // pointer to a destroyed dialog.
        Formularios::remover(QStringLiteral("frmSelecionarControlador"));
        QVERIFY(m->logado());
        QCOMPARE(nNivel_Usuario, 0);
        QVERIFY(!picker);
        QVERIFY(m->pnlLateral->isVisible());
        QVERIFY(!m->entrada(QStringLiteral("pnlInventario"))->isVisible()); // needs an open controller
        QVERIFY(m->entrada(QStringLiteral("pnlAgente"))->isVisible());
        QVERIFY(m->spbConfig->isVisible());
        QVERIFY(m->spbBackup->isVisible());
        QVERIFY(m->qryConfig->isActive());
        fecha(*m, r);
    }

    // A user of level 2 with module 2 switched off. Level and modules come from the organisation's
    // copy made by usuario.
    void userLevelsPickAControllerFirst()
    {
        // level from the organisation's own row; MOD2 (inventory) off, MOD8 (knowledge base) on
        usuario(m_orgs[0], Login, QStringLiteral("x"), 2, 0, QStringLiteral("1,0,1,1,1,1,1,1,1,1"));
        ScriptedResponder r;
        auto m = janela();
        QDialog fake;
        Formularios::registrar(QStringLiteral("frmSelecionarControlador"), &fake);
        bool menuAntes = true;
        // The lambda records whether the side menu was already visible while the controller picker
        // was open. It must not be, because the picker comes before the menu.
        QTimer::singleShot(0, &fake, [&] {
            menuAntes = m->pnlLateral->isVisible();
            fake.accept();
        });
        digitaLogin(*m, Login);
        entra(*m, QStringLiteral("x"));
        Formularios::remover(QStringLiteral("frmSelecionarControlador"));
        QVERIFY(m->logado());
        QVERIFY(!menuAntes);
        QCOMPARE(nNivel_Usuario, 2);
        QVERIFY(!m->spbConfig->isVisible());
        QVERIFY(!m->spbBackup->isVisible());
        QVERIFY(m->spbBaseConhecimento->isVisible());
        EntradaMenu *inv = m->entrada(QStringLiteral("pnlInventario"));
        // The inventory entry stays shown but is disabled when MOD2 is 0, while the diagnosis
        // entry stays enabled.
        QVERIFY(!inv->isEnabled());
        QVERIFY(m->entrada(QStringLiteral("pnlDiagnostico"))->isEnabled());
        fecha(*m, r);
    }

    // Level 1 also gets the controller picker. Rejecting it must end the program and set the
    // central status back to 0. No fecha is needed because the program has already ended.
    void leavingThePickerEndsTheProgramAndClearsTheMark()
    {
        usuario(m_orgs[0], Login, QStringLiteral("x"), 1);
        ScriptedResponder r;
        auto m = janela();
        QDialog fake;
        Formularios::registrar(QStringLiteral("frmSelecionarControlador"), &fake);
        QTimer::singleShot(0, &fake, [&] { fake.reject(); });
        digitaLogin(*m, Login);
        entra(*m, QStringLiteral("x"));
        Formularios::remover(QStringLiteral("frmSelecionarControlador"));
        QVERIFY(m->encerrado());
        QVERIFY(!m->logado());
        QCOMPARE(valor(QStringLiteral("SELECT STATUS_USUARIO FROM %1.usuario WHERE LOGIN_USUARIO = '%2'")
                           .arg(central(), Login))
                     .toInt(),
                 0);
    }

    // The user exists only in the central database. The password is accepted, but the login is
    // refused with one warning, and no user id is kept for the session.
    void loginWithoutALocalUserIsRefused()
    {
        usuario(m_orgs[0], Login, QStringLiteral("x"), 0, 0, QStringLiteral("1,1,1,1,1,1,1,1,1,1"), false);
        ScriptedResponder r;
        auto m = janela();
        digitaLogin(*m, Login);
        entra(*m, QStringLiteral("x"));
        QVERIFY(!m->logado());
        QCOMPARE(nID_Usuario, 0);
        QCOMPARE(r.texts(DialogKind::Warning).size(), 1);
        QVERIFY(!m->pnlLateral->isVisible());
        fecha(*m, r);
    }

    // A database of an older release whose upgrade statement cannot run (a
    // colleague's open transaction read the table it alters): the login stops
    // saying which statement and why, nothing reads the half-converted table,
    // and once the table is free the same login upgrades it with its texts
    // whole.
    void upgradeStepThatCannotRunStopsTheLogin()
    {
        // The count of database nodes comes from the environment, and the case is skipped at 3 or
        // more.
        if (qEnvironmentVariableIntValue("PRIVANTO_TEST_DB_NODES") >= 3)
            QSKIP("on a cluster a schema change ends the transactions that hold its table");
        const QString org = q(m_orgs[0]);
        // Reads the declared type of the observations column, which tells the old LONGBLOB schema
        // from the upgraded LONGTEXT one.
        auto tipo = [&] {
            return valor(
                       QStringLiteral("SELECT DATA_TYPE FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = "
                                      "'%1' AND TABLE_NAME = 'solicitacaotitular' AND "
                                      "COLUMN_NAME = 'OBS_SOLICITACAO'")
                           .arg(m_orgs[0]))
                .toString();
        };
        // The three text columns are turned back into LONGBLOB, the type the upgrade step converts
        // from.
        for (const char *c : {"OBS_SOLICITACAO", "JUSTIFICA_SOLICITACAO", "LOG_SOLICITACAO"})
            sql(QStringLiteral("ALTER TABLE %1.solicitacaotitular MODIFY %2 LONGBLOB NULL DEFAULT NULL")
                    .arg(org, QLatin1String(c)));
        // the request's observations as the older release stored them (Windows-1252)
        // and the DPO's notes
        sql(QStringLiteral(
                "INSERT INTO %1.solicitacaotitular (ID_SOLICITACAO, OBS_SOLICITACAO, "
                "JUSTIFICA_SOLICITACAO) VALUES (901, X'4E4F4D453A204A6FE36F209361E7E36F94208020E92D0D', "
                "X'9363F370696120656E7669616461942E')")
                .arg(org));
        // Deleting the record of step 176 makes the login treat that step as not yet done.
        sql(QStringLiteral("DELETE FROM %1.atualizacaodb WHERE NUM_ATUALIZACAODB = 176").arg(org));
        usuario(m_orgs[0], Login, QStringLiteral("x"), 0);

        // A second session opens a transaction and reads the table. The read keeps the table held
        // until rollback, so the step's ALTER cannot run.
        Connection colega(QStringLiteral("login-colega"));
        QVERIFY2(colega.open(TestDb::serverParams(m_orgs[0])), qPrintable(colega.lastError()));
        QVERIFY(colega.beginTransaction());
        QVERIFY(colega.scalar(QStringLiteral("SELECT COUNT(*) FROM solicitacaotitular")).isValid());

        ScriptedResponder r;
        auto m = janela();
        digitaLogin(*m, Login);
        entra(*m, QStringLiteral("x"));
        // The refusal names step 176 and the held table, and there is no other error.
        QCOMPARE(
            r.texts(DialogKind::Error),
            QStringList{QStringLiteral("O passo 176 da atualização do banco de dados não pôde ser executado: "
                                       "uma tabela que ele altera está em uso por outra sessão do banco de "
                                       "dados.\rO acesso não foi concluído. Tente entrar de novo em "
                                       "instantes.")});
        QVERIFY(!m->logado());
        // The program stays open with the password step shown, so the same window can retry.
        QVERIFY(!m->encerrado());
        QVERIFY(m->mskSenha->isVisible() && m->spbEntrar->isVisible());
        QVERIFY(!m->pnlLateral->isVisible());
        // The column type is unchanged, and the row's stored bytes compare equal to the inserted
        // hex, so no row was rewritten.
        QCOMPARE(tipo(), QStringLiteral("longblob"));
        // no row converted under the old type, for the older release to read twice
        QCOMPARE(
            valor(QStringLiteral("SELECT CONCAT_WS('|', HEX(OBS_SOLICITACAO), HEX(JUSTIFICA_SOLICITACAO)) "
                                 "FROM %1.solicitacaotitular WHERE ID_SOLICITACAO = 901")
                      .arg(org))
                .toString(),
            QStringLiteral(
                "4E4F4D453A204A6FE36F209361E7E36F94208020E92D0D|9363F370696120656E7669616461942E"));
        // The failed step is not recorded as done.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM %1.atualizacaodb WHERE NUM_ATUALIZACAODB = 176")
                           .arg(org))
                     .toInt(),
                 0);

        // the colleague's transaction ends: the same login goes on, upgraded
        QVERIFY(colega.rollback());
        r.clear();
        entra(*m, QStringLiteral("x"));
        QVERIFY2(m->logado(), qPrintable(r.texts().join(u'|')));
        // The upgrade converted the column to longtext. Its texts are then read through the
        // program's own organisation connection.
        QCOMPARE(tipo(), QStringLiteral("longtext"));
        QCOMPARE(m->fdConn
                     ->scalar(QStringLiteral("SELECT OBS_SOLICITACAO FROM solicitacaotitular "
                                             "WHERE ID_SOLICITACAO = 901"))
                     .toString(),
                 QStringLiteral("NOME: João “ação” € é-\r"));
        QCOMPARE(m->fdConn
                     ->scalar(QStringLiteral("SELECT JUSTIFICA_SOLICITACAO FROM solicitacaotitular "
                                             "WHERE ID_SOLICITACAO = 901"))
                     .toString(),
                 QStringLiteral("“cópia enviada”."));
        // No pending step is left once the upgrade completes.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM %1.atualizacaodbpendente").arg(org)).toInt(), 0);
        sql(QStringLiteral("DELETE FROM %1.solicitacaotitular WHERE ID_SOLICITACAO = 901").arg(org));
        fecha(*m, r);
    }

    // Another session holds the central user table past the wait: the login
    // says the record is in use, as every held-table case does, not that the
    // network is down, and stays to be tried again; once the table is free the
    // same login goes on.
    void centralUserTableHeldByAnotherSession()
    {
        // The central usuario table is held by another session during the lookup.
        usuario(m_orgs[0], Login, QStringLiteral("x"), 0);
        ScriptedResponder r;
        auto m = janela();
        // the program's central connection with a short lock wait
        ConnectionParams p = m->FDGestor->params();
        p.lockWaitTimeout = 1;
        QVERIFY(m->FDGestor->open(p));
        Connection colega(QStringLiteral("login-colega-central"));
        QVERIFY2(colega.open(TestDb::serverParams(m_pedido.bancoCentral)), qPrintable(colega.lastError()));
        // LOCK TABLES with WRITE makes other sessions' reads of usuario wait until UNLOCK TABLES.
        QVERIFY2(colega.execRaw(QStringLiteral("LOCK TABLES usuario WRITE")), qPrintable(colega.lastError()));
        digitaLogin(*m, Login);
        // The lock is released right after the failed lookup, so the retry below finds the table
        // free.
        QVERIFY(colega.execRaw(QStringLiteral("UNLOCK TABLES")));
        // Only the record-in-use message is shown, and the program neither ends nor moves to the
        // password step.
        QCOMPARE(r.texts(), QStringList{textoRegistroEmUsoLeitura()});
        QVERIFY(!m->encerrado());
        QVERIFY(!m->mskSenha->isVisible());

        r.clear();
        digitaLogin(*m, Login);
        QVERIFY(m->mskSenha->isVisible());
        entra(*m, QStringLiteral("x"));
        QVERIFY2(m->logado(), qPrintable(r.texts().join(u'|')));
        fecha(*m, r);
    }

    // Another session holds the global read lock (FLUSH TABLES WITH READ
    // LOCK) past the wait: the login goes on and says its access could not be
    // logged, never dropping the entry unseen.
    void accessLogUnderAGlobalReadLock()
    {
        // The access log write meets a server-wide read lock while the login itself succeeds.
        usuario(m_orgs[0], Login, QStringLiteral("x"), 0);
        ScriptedResponder r;
        auto m = janela();
        // the program's connections with a short lock wait
        for (Connection *c : {m->fdConn, m->FDGestor}) {
            ConnectionParams p = c->params();
            p.lockWaitTimeout = 1;
            QVERIFY(c->open(p));
        }
        // The lookup runs before the lock is taken, so only the steps of "Entrar" meet it.
        digitaLogin(*m, Login);
        QVERIFY(m->mskSenha->isVisible());
        Connection colega(QStringLiteral("login-colega-global"));
        QVERIFY2(colega.open(TestDb::serverParams(m_orgs[0])), qPrintable(colega.lastError()));
        // FLUSH TABLES WITH READ LOCK blocks writes from every other session on the server until
        // UNLOCK TABLES.
        QVERIFY2(colega.execRaw(QStringLiteral("FLUSH TABLES WITH READ LOCK")),
                 qPrintable(colega.lastError()));
        entra(*m, QStringLiteral("x"));
        QVERIFY(colega.execRaw(QStringLiteral("UNLOCK TABLES")));
        QVERIFY2(m->logado(), qPrintable(r.texts().join(u'|')));
        QVERIFY2(
            r.texts(DialogKind::Warning)
                .contains(QStringLiteral(
                    "ATENÇÃO! \rEste acesso não pôde ser registrado no log de acessos: o banco de dados "
                    "está bloqueado para gravação por outra sessão.\rAvise o ADMINISTRADOR do Sistema.")),
            qPrintable(r.texts().join(u'|')));
        // The login succeeded and warned, and no access entry was written.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM %1.logacesso").arg(q(m_orgs[0]))).toInt(), 0);
        fecha(*m, r);
    }

    // A database whose upgrade a newer release began and did not finish (a
    // step this release's list does not have): the login stops saying so,
    // and this release writes nothing there (no step of its own, no access
    // entry, no logged-in mark).
    void databaseHalfUpgradedByANewerReleaseRefusesTheLogin()
    {
        // passo is one more than the steps this release knows. With 175 known steps, for example,
        // it is 176, a step no entry of the list has.
        const QString org = q(m_orgs[0]);
        const int passo = int(SqlRecursos::passosAtualizacao(m_orgs[0]).size()) + 1;
        sql(QStringLiteral("INSERT INTO %1.atualizacaodbpendente VALUES (%2, NOW())").arg(org).arg(passo));
        // Step 45 is marked not done and statusdsar is emptied. A login that runs the upgrade
        // refills it, which the five rows expected after the retry show, so an empty table proves
        // no step ran.
        sql(QStringLiteral("DELETE FROM %1.atualizacaodb WHERE NUM_ATUALIZACAODB = 45").arg(org));
        sql(QStringLiteral("DELETE FROM %1.statusdsar").arg(org));
        usuario(m_orgs[0], Login, QStringLiteral("x"), 0);

        ScriptedResponder r;
        auto m = janela();
        digitaLogin(*m, Login);
        entra(*m, QStringLiteral("x"));
        QCOMPARE(
            r.texts(DialogKind::Error),
            QStringList{QStringLiteral("O banco de dados está sendo atualizado por uma versão mais nova do "
                                       "PRIVANTO (passo %1 da atualização, não concluído), que esta versão "
                                       "não conhece: ela não pode trabalhar nele.\rO acesso não foi "
                                       "concluído. Entre com a versão mais nova do PRIVANTO.")
                            .arg(passo)});
        QVERIFY(!m->logado());
        QVERIFY(!m->pnlLateral->isVisible());
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM %1.statusdsar").arg(org)).toInt(), 0);
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM %1.logacesso").arg(org)).toInt(), 0);
        // The central status stays 0, so the refused login left no logged-in mark.
        QCOMPARE(valor(QStringLiteral("SELECT STATUS_USUARIO FROM %1.usuario WHERE LOGIN_USUARIO = '%2'")
                           .arg(central(), Login))
                     .toInt(),
                 0);

        // the newer release finished its step: the same login goes on, upgraded
        sql(QStringLiteral("DELETE FROM %1.atualizacaodbpendente").arg(org));
        r.clear();
        entra(*m, QStringLiteral("x"));
        QVERIFY2(m->logado(), qPrintable(r.texts().join(u'|')));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM %1.statusdsar").arg(org)).toInt(), 5);
        fecha(*m, r);
    }

    // A database that took an earlier release's counters, one of their
    // triggers left, upgraded by an account without the TRIGGER privilege: the
    // step that drops them waits, every login goes on, and each login of an
    // administrator is told once what waits and what it needs. A login by an
    // account that may drop a trigger takes the step, and nothing is told.
    void stepWaitingForAPrivilegeIsToldToTheAdministrator()
    {
        // The case uses an account without the TRIGGER privilege.
        const QString org = q(m_orgs[0]);
        const QString conta = QStringLiteral("privanto_login_sem_gatilho");
        // The scope guard runs on every exit, even when a check fails. It drops the account, the
        // trigger and the pending rows, then re-records step 182 by retargeting
        // registroAtualizacao's INSERT at the organisation schema.
        const auto volta = qScopeGuard([&] {
            m_server->execRaw(
                QStringLiteral("DROP USER IF EXISTS '%1'@'127.0.0.1', '%1'@'localhost'").arg(conta));
            m_server->execRaw(
                QStringLiteral("DROP TRIGGER IF EXISTS %1.`TR_LOTEPROCESSO_RESUMO_I`").arg(org));
            m_server->execRaw(QStringLiteral("DELETE FROM %1.atualizacaodbpendente").arg(org));
            m_server->execRaw(SqlRecursos::registroAtualizacao({182}).replace(
                QStringLiteral("INTO `atualizacaodb`"), QStringLiteral("INTO %1.`atualizacaodb`").arg(org)));
        });
        // The account is created for both local host names, since a connection may be seen as
        // coming from either. Its grant list leaves out TRIGGER.
        for (const char *host : {"127.0.0.1", "localhost"})
            sql(QStringLiteral(
                    "CREATE USER '%1'@'%2' IDENTIFIED BY 'Sem-Gatilho-9'; GRANT SELECT, INSERT, UPDATE, "
                    "DELETE, CREATE, DROP, REFERENCES, INDEX, ALTER, CREATE TEMPORARY TABLES, LOCK "
                    "TABLES, EXECUTE, CREATE VIEW, SHOW VIEW, CREATE ROUTINE, ALTER ROUTINE, EVENT ON "
                    "%3.* TO '%1'@'%2'")
                    .arg(conta, QLatin1String(host), org));
        // A leftover trigger of the kind step 182 drops.
        sql(QStringLiteral(
                "CREATE TRIGGER %1.`TR_LOTEPROCESSO_RESUMO_I` AFTER INSERT ON %1.`loteprocesso` FOR "
                "EACH ROW SET @contado = 1")
                .arg(org));
        // Removing step 182's record makes the step due again.
        sql(QStringLiteral("DELETE FROM %1.atualizacaodb WHERE NUM_ATUALIZACAODB = 182").arg(org));
        usuario(m_orgs[0], Login, QStringLiteral("x"), 0);
        const QString aviso = QStringLiteral("ATENÇÃO! \rO passo 182 da atualização do banco de dados está "
                                             "pendente: a conta do banco de dados "
                                             "\"%1\" não tem o privilégio TRIGGER, que ele exige.\rO "
                                             "PRIVANTO funciona normalmente enquanto "
                                             "isso. O passo será concluído no próximo acesso feito com uma "
                                             "conta do banco de dados que tenha "
                                             "esse privilégio.")
                                  .arg(conta);
        const QString pendente =
            QStringLiteral("SELECT COUNT(*) FROM %1.atualizacaodbpendente WHERE NUM_ATUALIZACAODB = 182")
                .arg(org);
        // Two logins use the account without TRIGGER and one uses the program's own account. The
        // warning is expected on each of the first two, not only once in all. The third login must
        // take the step silently and leave no pending row and no trigger.
        for (const bool podeTirar : {false, false, true}) {
            ScriptedResponder r;
            auto m = janela();
            // Only the organisation connection is switched to the limited account, and the central
            // connection is left as it was.
            if (!podeTirar) {
                ConnectionParams p = m->fdConn->params();
                p.user = conta;
                p.password = QStringLiteral("Sem-Gatilho-9");
                QVERIFY(m->fdConn->open(p));
            }
            digitaLogin(*m, Login);
            entra(*m, QStringLiteral("x"));
            QVERIFY2(m->logado(), qPrintable(r.texts().join(u'|')));
            QCOMPARE(r.texts(DialogKind::Warning), podeTirar ? QStringList() : QStringList{aviso});
            QCOMPARE(valor(pendente).toInt(), podeTirar ? 0 : 1);
            QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM information_schema.TRIGGERS WHERE "
                                          "TRIGGER_SCHEMA = '%1'")
                               .arg(m_orgs[0]))
                         .toInt(),
                     podeTirar ? 0 : 1);
            fecha(*m, r);
        }
    }

    // A step that runs longer than the read timeout of the program's
    // connection (the relay holds its reply): the login shows the step and its
    // table while it runs, the window turns meanwhile, and the step ends,
    // upgraded. A link really lost in the step is told as lost, and the next
    // "Entrar" goes on. The window closed while the step's link is held
    // silent (a network that stops answering): the program's end, which joins
    // its workers, comes within seconds, and the next login takes the step.
    void slowUpgradeStepIsShownAndEnds_data()
    {
        QTest::addColumn<QString>("falha");
        QTest::addColumn<bool>("segue"); // the step ends in this "Entrar"
        QTest::addColumn<bool>("fechar");
        QTest::newRow("reply held past the read timeout") << QStringLiteral("atrasar 4") << true << false;
        QTest::newRow("server gone in the step") << QStringLiteral("sumir") << false << false;
        QTest::newRow("window closed, the link silent") << QStringLiteral("calar") << false << true;
    }
    // The three rows share one setup: step 176 is due over the LONGBLOB columns, and the
    // organisation is reached through a relay that can hold or drop the step's statement.
    void slowUpgradeStepIsShownAndEnds()
    {
        QFETCH(QString, falha);
        QFETCH(bool, segue);
        QFETCH(bool, fechar);
        // Without a relay port configured, the case is skipped.
        if (portaRele().isEmpty())
            QSKIP("no relay in front of the test server");
        const QString org = q(m_orgs[0]);
        for (const char *c : {"OBS_SOLICITACAO", "JUSTIFICA_SOLICITACAO", "LOG_SOLICITACAO"})
            sql(QStringLiteral("ALTER TABLE %1.solicitacaotitular MODIFY %2 LONGBLOB NULL DEFAULT NULL")
                    .arg(org, QLatin1String(c)));
        sql(QStringLiteral("INSERT INTO %1.solicitacaotitular (ID_SOLICITACAO, JUSTIFICA_SOLICITACAO) VALUES "
                           "(902, X'9363F370696120656E7669616461942E')")
                .arg(org));
        sql(QStringLiteral("DELETE FROM %1.atualizacaodb WHERE NUM_ATUALIZACAODB = 176").arg(org));
        usuario(m_orgs[0], Login, QStringLiteral("x"), 0);
        // the organisation's server reached through the relay, with a short read timeout
        const QString registrado =
            valor(QStringLiteral("SELECT LOCALBANCO_CLIENTE FROM %1.cliente WHERE NMEBANCO_CLIENTE = '%2'")
                      .arg(central(), m_orgs[0]))
                .toString();
        sql(QStringLiteral("UPDATE %1.cliente SET LOCALBANCO_CLIENTE = '%2' WHERE NMEBANCO_CLIENTE = '%3'")
                .arg(central(), enderecoRele(), m_orgs[0]));
        // The guard releases the relay, restores the registered address and deletes row 902 on any
        // exit.
        auto volta = qScopeGuard([&] {
            rele(QStringLiteral("dentro"));
            sql(QStringLiteral(
                    "UPDATE %1.cliente SET LOCALBANCO_CLIENTE = '%2' WHERE NMEBANCO_CLIENTE = '%3'")
                    .arg(central(), registrado, m_orgs[0]));
            sql(QStringLiteral("DELETE FROM %1.solicitacaotitular WHERE ID_SOLICITACAO = 902").arg(org));
        });

        ScriptedResponder r;
        auto m = janela();
        // The connection is reopened without a socket and with 2-second read and write timeouts.
        // The "atrasar 4" row makes a reply arrive after the read timeout has passed.
        ConnectionParams p = m->fdConn->params();
        p.socket.clear();
        p.readTimeout = p.writeTimeout = 2;
        QVERIFY(m->fdConn->open(p));
        digitaLogin(*m, Login);
        // The relay's count for the command word is taken before. The checks after entra expect it
        // to grow by exactly one.
        const int antes = feitos(falha.section(QLatin1Char(' '), 0, 0));
        // The failure is armed for the statement that locks solicitacaotitular, so only the step's
        // statement is affected.
        QVERIFY(rele(falha + QStringLiteral(" LOCK TABLES `solicitacaotitular`")));
        QStringList vistos; // what the window showed while the login waited
        // Firing every 100 ms while entra runs proves the event loop keeps turning during the
        // step. Each new label text is kept once, with " (Entrar livre)" appended if "Entrar" was
        // still enabled.
        QTimer olha;
        olha.setInterval(100);
        connect(&olha, &QTimer::timeout, this, [&] {
            if (m->lblAtualizacao->isVisible() && !vistos.contains(m->lblAtualizacao->text()))
                vistos << m->lblAtualizacao->text() +
                              (m->spbEntrar->isEnabled() ? QStringLiteral(" (Entrar livre)") : QString());
            // closed once the step's statement is held
            if (fechar && m->isVisible() && feitos(falha) > antes) {
                r.answerYes();
                m->close();
            }
        });
        olha.start();
        entra(*m, QStringLiteral("x"));
        olha.stop();
        QCOMPARE(feitos(falha.section(QLatin1Char(' '), 0, 0)), antes + 1);
        if (fechar) {
            QVERIFY(m->encerrado());
            QVERIFY(!m->logado());
            QVERIFY(!m->isVisible());
            QCOMPARE(r.texts(DialogKind::Error), QStringList());
            // what the program's end waits for before the process goes (the
            // relay would hold the link 30 s)
            QElapsedTimer fim;
            fim.start();
            // Joining the workers must take under 8 seconds, even though the relay would hold the
            // silent link for 30.
            Trabalhadores::encerrarTodos();
            QVERIFY2(fim.elapsed() < 8000, qPrintable(QString::number(fim.elapsed())));
            // the step begun and not taken: the next login takes it
            QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM %1.atualizacaodbpendente WHERE "
                                          "NUM_ATUALIZACAODB = 176")
                               .arg(org))
                         .toInt(),
                     1);
            // A fresh window stands in for the program's next start, and its login takes the step
            // left pending.
            m = janela();
            r.clear();
            digitaLogin(*m, Login);
            entra(*m, QStringLiteral("x"));
            QVERIFY2(m->logado(), qPrintable(r.texts().join(u'|')));
        } else if (segue) {
            QVERIFY(!m->atualizandoBanco());
            QVERIFY(!m->lblAtualizacao->isVisible());
            QCOMPARE(vistos, QStringList{QStringLiteral(
                                 "Atualizando o banco de dados: passo 1 de 1 (tabela solicitacaotitular)")});
            QVERIFY2(m->logado(), qPrintable(r.texts().join(u'|')));
        } else {
            QVERIFY(!m->atualizandoBanco());
            QVERIFY(!m->lblAtualizacao->isVisible());
            QCOMPARE(r.texts(DialogKind::Error),
                     QStringList{QStringLiteral(
                         "O passo 176 da atualização do banco de dados não pôde ser executado: a conexão com "
                         "o banco de dados caiu.\rO acesso não foi concluído. Tente entrar de novo em "
                         "instantes.")});
            QVERIFY(!m->logado());
            QVERIFY(m->spbEntrar->isEnabled() && m->mskSenha->isEnabled());
            // the server is back: the same login goes on
            QVERIFY(rele(QStringLiteral("dentro")));
            r.clear();
            entra(*m, QStringLiteral("x"));
            QVERIFY2(m->logado(), qPrintable(r.texts().join(u'|')));
        }
        // In every row, row 902's note reads back as text, so the step completed, and no pending
        // step remains.
        QCOMPARE(valor(QStringLiteral("SELECT JUSTIFICA_SOLICITACAO FROM %1.solicitacaotitular WHERE "
                                      "ID_SOLICITACAO = 902")
                           .arg(org))
                     .toString(),
                 QStringLiteral("“cópia enviada”."));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM %1.atualizacaodbpendente").arg(org)).toInt(), 0);
        fecha(*m, r);
    }

    // A database whose data a newer release stores in a way this one does not
    // know (a floor above this release's list): the login is refused naming
    // the release needed, and nothing is written (no step, no access entry, no
    // logged-in mark); once the floor is one this release knows, it goes on.
    void databaseAboveThisReleasesFloorRefusesTheLogin()
    {
        // A floor row names a release and a step past this release's list. The login must be
        // refused whatever the upgrade state.
        const QString org = q(m_orgs[0]);
        const int passo = int(SqlRecursos::passosAtualizacao(m_orgs[0]).size()) + 1;
        sql(QStringLiteral("INSERT INTO %1.pisoatualizacaodb VALUES (%2, '3.2.0.0', NOW())")
                .arg(org)
                .arg(passo));
        // As in the half-upgraded case, step 45 and statusdsar serve as proof that no step ran.
        sql(QStringLiteral("DELETE FROM %1.atualizacaodb WHERE NUM_ATUALIZACAODB = 45").arg(org));
        sql(QStringLiteral("DELETE FROM %1.statusdsar").arg(org));
        usuario(m_orgs[0], Login, QStringLiteral("x"), 0);

        ScriptedResponder r;
        auto m = janela();
        digitaLogin(*m, Login);
        entra(*m, QStringLiteral("x"));
        QCOMPARE(r.texts(DialogKind::Error),
                 QStringList{
                     QStringLiteral("O banco de dados foi atualizado pela versão 3.2.0.0 do PRIVANTO (passo "
                                    "%1 da atualização), que grava os dados de uma forma que esta versão "
                                    "não conhece: ela não pode trabalhar nele.\rO acesso não foi "
                                    "concluído. Entre com a versão 3.2.0.0 do PRIVANTO ou uma mais nova.")
                         .arg(passo)});
        QVERIFY(!m->logado());
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM %1.statusdsar").arg(org)).toInt(), 0);
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM %1.logacesso").arg(org)).toInt(), 0);
        QCOMPARE(valor(QStringLiteral("SELECT STATUS_USUARIO FROM %1.usuario WHERE LOGIN_USUARIO = '%2'")
                           .arg(central(), Login))
                     .toInt(),
                 0);

        // Removing the floor lets the same window retry, and the upgrade then refills statusdsar.
        sql(QStringLiteral("DELETE FROM %1.pisoatualizacaodb WHERE NUM_ATUALIZACAODB = %2")
                .arg(org)
                .arg(passo));
        r.clear();
        entra(*m, QStringLiteral("x"));
        QVERIFY2(m->logado(), qPrintable(r.texts().join(u'|')));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM %1.statusdsar").arg(org)).toInt(), 5);
        fecha(*m, r);
    }

    // The central database is unreachable at the lookup, which must end the program with the
    // network error.
    void unreachableCentralAtLookupEndsTheProgram()
    {
        // a port of its own is for one host: a list's servers carry their own ports
        qputenv("PRIVANTO_CENTRAL_HOST", "127.0.0.1");
        // The port is overridden alone, while the host keeps its explicit address.
        qputenv("PRIVANTO_CENTRAL_PORT", "1");
        // Reloading makes the new environment take effect before the window is built.
        Configuracao::recarregar();
        ScriptedResponder r;
        auto m = janela();
        // Messages raised while the window was built are dropped, so only the lookup's message is
        // compared.
        r.clear();
        digitaLogin(*m, Login);
        // The port override is removed and the configuration reloaded right after the lookup, so
        // later tests reach the real central again. The host variable stays set.
        qunsetenv("PRIVANTO_CENTRAL_PORT");
        Configuracao::recarregar();
        QCOMPARE(r.texts(DialogKind::Error),
                 QStringList{QStringLiteral(
                     "Erro: Não foi possivel estabelecer conexão com o Servidor. \rVerifique a sua "
                     "Conexão com a Rede ou Internet")});
        // The program ended, so there is nothing left for fecha to close.
        QVERIFY(m->encerrado());
    }
};

// Creates the QApplication the widget tests need and runs every private slot in declaration order.
QTEST_MAIN(TestLogin)
#include "tst_login.moc"
