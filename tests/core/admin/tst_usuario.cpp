// The users window and its mirror into the central logins.

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "Clock.h"
#include "Senha.h"
#include "SenhaTeste.h"
#include "Sessao.h"
#include "UsuarioTeste.h"
#include "uFuncoes.h"

namespace {

// Prefix of the error shown when the database refuses a save. The refused-save test requires the
// database's own message to follow it, so the text must be longer than the prefix.
const QString kErroGravar = QStringLiteral("Erro ao Cadastrar Novo Agente de Tratamento: ");

} // namespace

class TestUsuario : public UsuarioTeste
{
    Q_OBJECT

    // Fills the detail page of a new user and saves.
    void novoUsuario(TfrmUsuario &frm, const QString &nome, const QString &email, const QString &senha,
                     const char *nivel, const QList<const char *> &direitos)
    {
        // Starts a new row. The fields are filled in the order a user would take, and the save
        // comes last.
        clica(&frm, "spbNovo");
        digita(&frm, "edtNome", nome);
        digita(&frm, "edtEmail", email);
        digita(&frm, "edtSenha", senha);
        digita(&frm, "edtConfirmarSenha", senha);
        // nivel is the object name of a level radio button, such as rdbNivel2. Each entry in
        // direitos names a rights checkbox, and each one is clicked once, which toggles it from
        // its initial state.
        clica(&frm, nivel);
        for (const char *d : direitos)
            clica(&frm, d);
        clica(&frm, "spbSalvar");
    }

private slots:
    void initTestCase() { provisionarUsuarios(); }

    void cleanupTestCase() { descartar(); }

    void init() { abrirProgramaUsuarios(); }

    void cleanup() { restaurarUsuarios(); }

    void newUserGetsBothRowsWithOneHash()
    {
        ScriptedResponder r;
        TfrmUsuario frm(m_menu.get());
        frm.show();
        QVERIFY(frm.isVisible());
        // Showing the users window hides the menu's side panel. The end of the test checks that
        // closing the window shows it again.
        QVERIFY(m_menu->pnlLateral->isHidden());
        novoUsuario(frm, QStringLiteral("MARIA"), QStringLiteral("maria@org.test"),
                    QStringLiteral("s3nha-Forte"), "rdbNivel2", {"chkMOD1_USU", "chkMOD7_USU"});
        // An empty list: a valid save raises no dialog of any kind.
        QCOMPARE(r.texts(), QStringList());

        const QVariantMap o = usuarioOrg(QStringLiteral("maria@org.test"));
        QCOMPARE(o.value(QStringLiteral("NOME_USUARIO")).toString(), QStringLiteral("MARIA"));
        QCOMPARE(o.value(QStringLiteral("EMAIL_USUARIO")).toString(), QStringLiteral("maria@org.test"));
        QCOMPARE(o.value(QStringLiteral("ID_LICENCIADO")).toInt(), 1);
        QCOMPARE(o.value(QStringLiteral("NIVEL_USUARIO")).toInt(), 2);
        QCOMPARE(o.value(QStringLiteral("STATUS_USUARIO")).toInt(), 0);
        QCOMPARE(o.value(QStringLiteral("DTACADASTRO_USUARIO")).toDate(), Clock::today());
        QVERIFY(o.value(QStringLiteral("DTASAI_USUARIO")).isNull());
        // There are ten rights columns, MOD1_USU to MOD10_USU. Only the two boxes that were
        // clicked store 1. For example, i = 7 expects 1 and i = 8 expects 0.
        for (int i = 1; i <= 10; ++i)
            QCOMPARE(o.value(QStringLiteral("MOD%1_USU").arg(i)).toInt(), (i == 1 || i == 7) ? 1 : 0);

        // The central row is looked up by login together with the client id m_idCliente, so a row
        // with the same login under another client is not returned.
        const QVariantMap c = usuarioCentral(QStringLiteral("maria@org.test"), m_idCliente);
        QVERIFY(!c.isEmpty());
        QCOMPARE(c.value(QStringLiteral("NOME_USUARIO")).toString(), QStringLiteral("MARIA"));
        QCOMPARE(c.value(QStringLiteral("NIVEL_USUARIO")).toInt(), 2);
        QCOMPARE(c.value(QStringLiteral("STATUS_USUARIO")).toInt(), 0);
        // The organisation row holds an argon2id hash in its encoded form, and the central row
        // must hold the identical string. The password is hashed once and copied, not hashed again
        // per database.
        const QString hash = o.value(QStringLiteral("PSW_USUARIO")).toString();
        QVERIFY(hash.startsWith(QStringLiteral("$argon2id$")));
        QCOMPARE(c.value(QStringLiteral("PSW_USUARIO")).toString(), hash);
        QVERIFY(Senha::verify(hash, QStringLiteral("s3nha-Forte")));

        // back to the list, on the new user
        QVERIFY(w<QPushButton>(&frm, "spbNovo")->isEnabled());
        QVERIFY(!w<QPushButton>(&frm, "spbSalvar")->isEnabled());
        QCOMPARE(frm.qryUsuario->value(QStringLiteral("LOGIN_USUARIO")).toString(),
                 QStringLiteral("maria@org.test"));

        // Closing the window brings the menu's side panel back.
        frm.close();
        QVERIFY(!m_menu->pnlLateral->isHidden());
    }

    void editKeepsOrReplacesThePassword()
    {
        ScriptedResponder r;
        TfrmUsuario frm(m_menu.get());
        frm.show();
        novoUsuario(frm, QStringLiteral("PAULO"), QStringLiteral("paulo@org.test"),
                    QStringLiteral("primeira"), "rdbNivel2", {});
        // h0 is kept to show that an edit with empty password fields leaves the stored hash
        // untouched in both databases.
        const QString h0 =
            usuarioOrg(QStringLiteral("paulo@org.test")).value(QStringLiteral("PSW_USUARIO")).toString();

        // rights, level and status, no password typed
        seleciona(frm, QStringLiteral("PAULO"));
        clica(&frm, "spbEditar");
        // The edit opens with both password fields empty, so the stored hash is not placed in
        // them.
        QVERIFY(w<QLineEdit>(&frm, "edtSenha")->text().isEmpty());
        QVERIFY(w<QLineEdit>(&frm, "edtConfirmarSenha")->text().isEmpty());
        clica(&frm, "chkMOD2_USU");
        clica(&frm, "rdbNivel1");
        // Inactive status is stored as 1, and the save stamps DTASAI_USUARIO with Clock::today().
        // Level and status are mirrored into the central row, but the leaving date is only checked
        // on the organisation row.
        clica(&frm, "rdbInativo");
        clica(&frm, "spbSalvar");
        QCOMPARE(r.texts(), QStringList());
        QVariantMap o = usuarioOrg(QStringLiteral("paulo@org.test"));
        QVariantMap c = usuarioCentral(QStringLiteral("paulo@org.test"), m_idCliente);
        QCOMPARE(o.value(QStringLiteral("PSW_USUARIO")).toString(), h0);
        QCOMPARE(c.value(QStringLiteral("PSW_USUARIO")).toString(), h0);
        QCOMPARE(o.value(QStringLiteral("MOD2_USU")).toInt(), 1);
        QCOMPARE(o.value(QStringLiteral("NIVEL_USUARIO")).toInt(), 1);
        QCOMPARE(c.value(QStringLiteral("NIVEL_USUARIO")).toInt(), 1);
        QCOMPARE(o.value(QStringLiteral("STATUS_USUARIO")).toInt(), 1);
        QCOMPARE(c.value(QStringLiteral("STATUS_USUARIO")).toInt(), 1);
        QCOMPARE(o.value(QStringLiteral("DTASAI_USUARIO")).toDate(), Clock::today());

        // back to active with a new password: both hashes replaced, the leaving date cleared
        clica(&frm, "spbEditar");
        clica(&frm, "rdbAtivo");
        digita(&frm, "edtSenha", QStringLiteral("segunda"));
        digita(&frm, "edtConfirmarSenha", QStringLiteral("segunda"));
        clica(&frm, "spbSalvar");
        // No dialog: a matching pair of new passwords is accepted on edit.
        QCOMPARE(r.texts(), QStringList());
        o = usuarioOrg(QStringLiteral("paulo@org.test"));
        c = usuarioCentral(QStringLiteral("paulo@org.test"), m_idCliente);
        const QString h1 = o.value(QStringLiteral("PSW_USUARIO")).toString();
        // The new hash must differ from h0, be copied unchanged to the central row, and verify
        // against the new password only.
        QVERIFY(h1 != h0);
        QCOMPARE(c.value(QStringLiteral("PSW_USUARIO")).toString(), h1);
        QVERIFY(Senha::verify(h1, QStringLiteral("segunda")));
        QVERIFY(!Senha::verify(h1, QStringLiteral("primeira")));
        // Going back to active clears the leaving date that the inactive save had set.
        QVERIFY(o.value(QStringLiteral("DTASAI_USUARIO")).isNull());
        QCOMPARE(c.value(QStringLiteral("STATUS_USUARIO")).toInt(), 0);
    }

    void mirrorStaysInsideTheOrganisation()
    {
        // The same login in another organisation of the central directory.
        QVERIFY(m_server->exec(
            QStringLiteral("INSERT INTO %1.usuario (ID_CLIENTE, NOME_USUARIO, LOGIN_USUARIO, "
                           "EMAIL_USUARIO, PSW_USUARIO, STATUS_USUARIO, NIVEL_USUARIO) "
                           "VALUES (:C, 'JOAO OUTRO', 'joao@org.test', 'joao@org.test', 'outro', 0, 0)")
                .arg(central()),
            {{QStringLiteral("C"), m_idOutroCliente}}));
        // At this point two central rows share the login, one under each client, and the save must
        // create its own row under m_idCliente.
        ScriptedResponder r;
        TfrmUsuario frm(m_menu.get());
        frm.show();
        novoUsuario(frm, QStringLiteral("JOAO"), QStringLiteral("joao@org.test"), QStringLiteral("abc123"),
                    "rdbNivel2", {});
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM %1.usuario WHERE LOGIN_USUARIO = 'joao@org.test'")
                           .arg(central())),
                 2);

        // a new name, password and login: the central row is found by the old login
        seleciona(frm, QStringLiteral("JOAO"));
        clica(&frm, "spbEditar");
        digita(&frm, "edtNome", QStringLiteral("JOAO SILVA"));
        digita(&frm, "edtEmail", QStringLiteral("joao.silva@org.test"));
        digita(&frm, "edtSenha", QStringLiteral("nova"));
        digita(&frm, "edtConfirmarSenha", QStringLiteral("nova"));
        // Name, login and password all change in one save.
        clica(&frm, "spbSalvar");
        QCOMPARE(r.texts(), QStringList());

        // The organisation row is now found under the new login.
        const QVariantMap o = usuarioOrg(QStringLiteral("joao.silva@org.test"));
        QCOMPARE(o.value(QStringLiteral("NOME_USUARIO")).toString(), QStringLiteral("JOAO SILVA"));
        const QVariantMap c = usuarioCentral(QStringLiteral("joao.silva@org.test"), m_idCliente);
        QCOMPARE(c.value(QStringLiteral("NOME_USUARIO")).toString(), QStringLiteral("JOAO SILVA"));
        QCOMPARE(c.value(QStringLiteral("PSW_USUARIO")), o.value(QStringLiteral("PSW_USUARIO")));
        // The assertions show that the central row of this client was updated in place: it now
        // carries the new login, no row of this client keeps the old login, and the hashes match.
        QVERIFY(usuarioCentral(QStringLiteral("joao@org.test"), m_idCliente).isEmpty());

        // The other client's row with the old login keeps its name, its plain password value and
        // its e-mail, so the mirror touched rows of m_idCliente only.
        const QVariantMap outro = usuarioCentral(QStringLiteral("joao@org.test"), m_idOutroCliente);
        QCOMPARE(outro.value(QStringLiteral("NOME_USUARIO")).toString(), QStringLiteral("JOAO OUTRO"));
        QCOMPARE(outro.value(QStringLiteral("PSW_USUARIO")).toString(), QStringLiteral("outro"));
        QCOMPARE(outro.value(QStringLiteral("EMAIL_USUARIO")).toString(), QStringLiteral("joao@org.test"));
    }

    // Each row gives the typed inputs, the single message expected, and the object name of the
    // widget that must hold focus after the refused save.
    void validation_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<QString>("confirma");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        const QString email = QStringLiteral("E-mail do Usuário Inválido");
        const QString senha = QStringLiteral("Senha Inválida");
        const QString emUso =
            QStringLiteral("ATENÇÃO! \rEste E-mail já é o Login de Acesso de outro usuário");
        // An address with nothing after the at-sign and an empty address both give the same e-mail
        // message, with focus on the e-mail field.
        QTest::newRow("invalid e-mail") << "ana@"
                                        << "abc"
                                        << "abc" << email << "edtEmail";
        QTest::newRow("no e-mail") << ""
                                   << "abc"
                                   << "abc" << email << "edtEmail";
        // The comparison of the two password fields is case-sensitive, so abc against abC is
        // refused.
        QTest::newRow("passwords differ") << "ana@org.test"
                                          << "abc"
                                          << "abC" << senha << "edtSenha";
        QTest::newRow("confirmation missing") << "ana@org.test"
                                              << "abc"
                                              << "" << senha << "edtSenha";
        // An empty password pair is refused for a new user, while the edit test shows that the
        // same empty pair is accepted when editing.
        QTest::newRow("no password for a new user")
            << "ana@org.test"
            << ""
            << "" << QStringLiteral("Informe a Senha do Usuário") << "edtSenha";
        // The administrator's login is already taken. The uppercase row shows that the uniqueness
        // check ignores case.
        QTest::newRow("login of another user") << m_pedido.loginAdmin << "abc"
                                               << "abc" << emUso << "edtEmail";
        QTest::newRow("login of another user, other case") << m_pedido.loginAdmin.toUpper() << "abc"
                                                           << "abc" << emUso << "edtEmail";
    }

    void validation()
    {
        QFETCH(QString, email);
        QFETCH(QString, senha);
        QFETCH(QString, confirma);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        ScriptedResponder r;
        TfrmUsuario frm(m_menu.get());
        frm.show();
        frm.activateWindow();
        clica(&frm, "spbNovo");
        digita(&frm, "edtNome", QStringLiteral("ANA"));
        digita(&frm, "edtEmail", email);
        digita(&frm, "edtSenha", senha);
        digita(&frm, "edtConfirmarSenha", confirma);
        clica(&frm, "spbSalvar");
        // Exactly one message, the one expected by the data row.
        QCOMPARE(r.texts(), QStringList{mensagem});
        // the save stopped with the row still in edit, nothing written
        QVERIFY(frm.qryUsuario->isEditing());
        QVERIFY(w<QPushButton>(&frm, "spbSalvar")->isEnabled());
        // Focus is placed on the field named by the data row, for example edtEmail for the e-mail
        // cases.
        QCOMPARE(frm.focusWidget(), w<QWidget>(&frm, qPrintable(foco)));
        // Each database still has one user row, the one present before the test, so a refused save
        // writes to neither database.
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM %1.usuario").arg(org())), 1);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM %1.usuario").arg(central())), 1);
        // Cancel discards the pending row, which brings the query back to its single record.
        clica(&frm, "spbCancelar");
        QVERIFY(!frm.qryUsuario->isEditing());
        QCOMPARE(frm.qryUsuario->recordCount(), 1);
    }

    void refusedSaveKeepsTheInput()
    {
        // A check constraint on the organisation table refuses the name RECUSADO. The failure
        // therefore comes from the database and not from the window's own validation.
        QVERIFY(TestDb::exec(m_pedido.bancoOrganizacao,
                             {QStringLiteral("ALTER TABLE usuario ADD CONSTRAINT CK_TESTE CHECK "
                                             "(NOME_USUARIO <> 'RECUSADO')")}));
        ScriptedResponder r;
        TfrmUsuario frm(m_menu.get());
        frm.show();
        novoUsuario(frm, QStringLiteral("RECUSADO"), QStringLiteral("rec@org.test"), QStringLiteral("abc"),
                    "rdbNivel2", {"chkMOD3_USU"});
        // Exactly one error dialog, whose text is the prefix followed by the database's message.
        QCOMPARE(r.texts(DialogKind::Error).size(), 1);
        const QString erro = r.texts(DialogKind::Error).first();
        QVERIFY2(erro.startsWith(kErroGravar) && erro.size() > kErroGravar.size(), qPrintable(erro));
        // After the refusal the row stays in edit mode with the typed name and the checked right.
        // Neither database holds a row, so nothing reached the central copy.
        QVERIFY(frm.qryUsuario->isEditing());
        QCOMPARE(w<QLineEdit>(&frm, "edtNome")->text(), QStringLiteral("RECUSADO"));
        QVERIFY(w<QCheckBox>(&frm, "chkMOD3_USU")->isChecked());
        QVERIFY(usuarioOrg(QStringLiteral("rec@org.test")).isEmpty());
        QVERIFY(usuarioCentral(QStringLiteral("rec@org.test"), m_idCliente).isEmpty());

        // corrected and saved again: one row in each database
        digita(&frm, "edtNome", QStringLiteral("ACEITO"));
        clica(&frm, "spbSalvar");
        // The error count is still one: the retry raised no new error.
        QCOMPARE(r.texts(DialogKind::Error).size(), 1);
        // One organisation row for the login, so the refused attempt left nothing that the retry
        // could duplicate.
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM %1.usuario WHERE LOGIN_USUARIO = 'rec@org.test'")
                           .arg(org())),
                 1);
        QCOMPARE(usuarioOrg(QStringLiteral("rec@org.test")).value(QStringLiteral("MOD3_USU")).toInt(), 1);
        QCOMPARE(
            usuarioCentral(QStringLiteral("rec@org.test"), m_idCliente).value(QStringLiteral("NOME_USUARIO")),
            QVariant(QStringLiteral("ACEITO")));
        QVERIFY(Senha::verify(usuarioCentral(QStringLiteral("rec@org.test"), m_idCliente)
                                  .value(QStringLiteral("PSW_USUARIO"))
                                  .toString(),
                              QStringLiteral("abc")));
        QVERIFY(TestDb::exec(m_pedido.bancoOrganizacao,
                             {QStringLiteral("ALTER TABLE usuario DROP CONSTRAINT CK_TESTE")}));
    }

    // Levels 1 and 2 are both expected to be refused.
    void onlyTheGlobalAdministratorOpensIt_data()
    {
        QTest::addColumn<int>("nivel");
        QTest::newRow("per controller") << 1;
        QTest::newRow("user") << 2;
    }

    void onlyTheGlobalAdministratorOpensIt()
    {
        QFETCH(int, nivel);
        // The session level is set before the window is built, so the access check sees it when
        // show() is called.
        Sessao::definirNivel(nivel);
        ScriptedResponder r;
        TfrmUsuario frm(m_menu.get());
        frm.show();
        // show() is called, but the window stays hidden, its query is not opened and the side
        // panel stays visible. The only dialog is the warning.
        QVERIFY(!frm.isVisible());
        QVERIFY(!frm.qryUsuario->isActive());
        QVERIFY(!m_menu->pnlLateral->isHidden());
        QCOMPARE(r.texts(DialogKind::Warning),
                 QStringList{QStringLiteral("ATENÇÃO! \rAcesso permitido somente ao ADMINISTRADOR GLOBAL")});
    }

    void listLeavesOutLevel9AndSearchRespectsCase()
    {
        // The third argument gives the user level 9. The grid must leave this user out.
        insereUsuario(QStringLiteral("ZELIA"), QStringLiteral("zelia@org.test"), 9);
        insereUsuario(QStringLiteral("BRUNO"), QStringLiteral("bruno@org.test"));
        insereUsuario(QStringLiteral("beatriz"), QStringLiteral("beatriz@org.test"));
        ScriptedResponder r;
        TfrmUsuario frm(m_menu.get());
        frm.show();
        QStringList nomes;
        auto *grade = w<QTableView>(&frm, "dbgUsuario");
        for (int i = 0; i < grade->model()->rowCount(); ++i)
            nomes << grade->model()->index(i, 0).data().toString();
        // The expected order puts beatriz before BRUNO, so the names are sorted without regard to
        // case.
        QCOMPARE(nomes, (QStringList{QStringLiteral("ADMINISTRADOR"), QStringLiteral("beatriz"),
                                     QStringLiteral("BRUNO")}));
        QCOMPARE(grade->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("USUÁRIO"));
        QCOMPARE(grade->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("LOGIN"));
        seleciona(frm, QStringLiteral("BRUNO"));
        // BRUNO is on the third row, index 2.
        QCOMPARE(grade->currentIndex().row(), 2);
        // With the cursor on BRUNO, typing a lowercase b moves it to beatriz.
        digita(&frm, "edtPesquisa", QStringLiteral("b"));
        QCOMPARE(frm.qryUsuario->value(QStringLiteral("NOME_USUARIO")).toString(), QStringLiteral("beatriz"));
    }

    // Users are not deleted from this window: its buttons are those of browsing
    // and editing, nothing else.
    void noDeleteButton()
    {
        insereUsuario(QStringLiteral("CARLA"), QStringLiteral("carla@org.test"));
        ScriptedResponder r;
        TfrmUsuario frm(m_menu.get());
        frm.show();
        QStringList habilitados, todos;
        // Collects the trimmed caption of every push button. Both lists are sorted so that the
        // order in which the widgets were created does not matter.
        for (QPushButton *b : frm.findChildren<QPushButton *>()) {
            todos << b->text().trimmed();
            if (b->isEnabled())
                habilitados << b->text().trimmed();
        }
        todos.sort();
        habilitados.sort();
        QCOMPARE(todos, (QStringList{QStringLiteral("Cancelar"), QStringLiteral("Editar"),
                                     QStringLiteral("Novo"), QStringLiteral("Permissão"),
                                     QStringLiteral("Salvar"), QStringLiteral("Voltar")}));
        // In the browsing state Cancelar and Salvar are disabled, and no button offers deletion.
        QCOMPARE(habilitados, (QStringList{QStringLiteral("Editar"), QStringLiteral("Novo"),
                                           QStringLiteral("Permissão"), QStringLiteral("Voltar")}));
        // The Delete key raises no dialog and removes the row from neither database.
        QTest::keyClick(&frm, Qt::Key_Delete);
        QVERIFY(!usuarioOrg(QStringLiteral("carla@org.test")).isEmpty());
        QVERIFY(!usuarioCentral(QStringLiteral("carla@org.test"), m_idCliente).isEmpty());
        QCOMPARE(r.texts(), QStringList());
    }

    // The central copy takes the day of the save as its registration date. A
    // user whose central row is missing (a save of an older release stopped
    // half-way) gets it back at the next save, with the organisation's
    // password: the user can log in again.
    void mirrorWritesTodayAndCompletesItsRow()
    {
        const QDate hoje(2025, 2, 14);
        // The clock is pinned to one hour into a fixed day, so any Clock::today() call during the
        // save returns hoje.
        Clock::setNow([hoje] { return hoje.startOfDay().addSecs(3600); });
        insereUsuario(QStringLiteral("GIL"), QStringLiteral("gil@org.test"));
        // Both registration dates are moved back to an older value, so a rewritten date can be
        // told apart from the original.
        QVERIFY(m_server->exec(QStringLiteral("UPDATE %1.usuario SET DTACADASTRO_USUARIO = '2020-01-01' "
                                              "WHERE LOGIN_USUARIO = 'gil@org.test'")
                                   .arg(org())));
        QVERIFY(m_server->exec(QStringLiteral("UPDATE %1.usuario SET DTACADASTRO_USUARIO = '2020-01-01' "
                                              "WHERE LOGIN_USUARIO = 'gil@org.test'")
                                   .arg(central())));
        ScriptedResponder r;
        TfrmUsuario frm(m_menu.get());
        frm.show();
        seleciona(frm, QStringLiteral("GIL"));
        clica(&frm, "spbEditar");
        digita(&frm, "edtNome", QStringLiteral("GIL SANTOS"));
        clica(&frm, "spbSalvar");
        QCOMPARE(r.texts(), QStringList());
        QVariantMap c = usuarioCentral(QStringLiteral("gil@org.test"), m_idCliente);
        QCOMPARE(c.value(QStringLiteral("NOME_USUARIO")).toString(), QStringLiteral("GIL SANTOS"));
        // The central row takes the day of the save, while the organisation row keeps its older
        // registration date.
        QCOMPARE(c.value(QStringLiteral("DTACADASTRO_USUARIO")).toDate(), hoje);
        QCOMPARE(
            usuarioOrg(QStringLiteral("gil@org.test")).value(QStringLiteral("DTACADASTRO_USUARIO")).toDate(),
            QDate(2020, 1, 1));

        // the central row went away meanwhile: the save writes it again
        const QString hash = SenhaTeste::hash(QStringLiteral("do-gil"));
        // The organisation hash is set to a known value before the central row is deleted. No
        // password is typed in the next edit, so a matching central hash can only have been copied
        // from the organisation row.
        QVERIFY(m_server->exec(
            QStringLiteral("UPDATE %1.usuario SET PSW_USUARIO = :H WHERE LOGIN_USUARIO = 'gil@org.test'")
                .arg(org()),
            {{QStringLiteral("H"), hash}}));
        QVERIFY(m_server->exec(
            QStringLiteral("DELETE FROM %1.usuario WHERE LOGIN_USUARIO = 'gil@org.test'").arg(central())));
        // Reloads the query after these direct database changes, before the row is selected again
        // by its saved name.
        QVERIFY(frm.qryUsuario->refresh());
        seleciona(frm, QStringLiteral("GIL SANTOS"));
        clica(&frm, "spbEditar");
        digita(&frm, "edtNome", QStringLiteral("GIL S"));
        clica(&frm, "spbSalvar");
        QCOMPARE(r.texts(), QStringList());
        QCOMPARE(usuarioOrg(QStringLiteral("gil@org.test")).value(QStringLiteral("NOME_USUARIO")).toString(),
                 QStringLiteral("GIL S"));
        c = usuarioCentral(QStringLiteral("gil@org.test"), m_idCliente);
        // The save recreates the central row with the new name, the organisation's hash, level 2
        // and status 0.
        QCOMPARE(c.value(QStringLiteral("NOME_USUARIO")).toString(), QStringLiteral("GIL S"));
        QCOMPARE(c.value(QStringLiteral("PSW_USUARIO")).toString(), hash);
        QCOMPARE(c.value(QStringLiteral("NIVEL_USUARIO")).toInt(), 2);
        QCOMPARE(c.value(QStringLiteral("STATUS_USUARIO")).toInt(), 0);
        // Exactly one central row for the login, so the save rebuilt the row without duplicating
        // it.
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM %1.usuario WHERE LOGIN_USUARIO = 'gil@org.test'")
                           .arg(central())),
                 1);
    }
};

QTEST_MAIN(TestUsuario)
#include "tst_usuario.moc"
