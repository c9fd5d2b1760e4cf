// The users window's save writes two databases that share no transaction: the
// user's central login and the organisation's row. The program connects
// through the relay in front of the test server, which loses the reply to a
// statement of either side (the server away afterwards) or refuses one. The
// window says which side failed and keeps the row in edit; the register never
// lists a user without its login; "Salvar" again with the server back (or the
// row cancelled and typed again) writes what is missing and never a second
// row; and the user then logs in through the login panel. A save whose
// outcome was unknown is settled by the login it sent, whatever is typed
// since: the e-mail corrected before "Salvar" again, or "Cancelar".

#include <QPushButton>
#include <QTest>

#include "Connection.h"
#include "ReleTeste.h"
#include "Senha.h"
#include "UsuarioTeste.h"

namespace {

const QString kNovoCentral = QStringLiteral("Erro ao Cadastrar Novo Usuario no Módulo Gestor: ");
const QString kEditaCentral = QStringLiteral("Erro ao Atualizar Usuario no Módulo Gestor: ");
const QString kErroGravarAgente = QStringLiteral("Erro ao Cadastrar Novo Agente de Tratamento: ");

// The user as stored before an edit, and as typed by the save.
const QString kLoginAntigo = QStringLiteral("lia@org.test");
const QString kLogin = QStringLiteral("lia.souza@org.test");
// the e-mail corrected after a save whose outcome was unknown
const QString kLoginCorrigido = QStringLiteral("lia.souza@org2.test");
const QString kSenha = QStringLiteral("Senha-da-Lia-1");

} // namespace

class TestDuasBases : public UsuarioTeste
{
    Q_OBJECT

    QStringList mensagens()
    {
        const QStringList t = m_r->texts();
        m_r->clear();
        return t;
    }

    int linhasCentrais(const QString &login)
    {
        return conta(QStringLiteral("SELECT COUNT(*) FROM %1.usuario WHERE LOGIN_USUARIO = '%2' AND "
                                    "ID_CLIENTE = %3")
                         .arg(central(), login)
                         .arg(m_idCliente));
    }

    int linhasOrganizacao(const QString &login)
    {
        return conta(
            QStringLiteral("SELECT COUNT(*) FROM %1.usuario WHERE LOGIN_USUARIO = '%2'").arg(org(), login));
    }

    // The detail typed: a new user ("Novo"), or the stored one edited with a
    // new name, e-mail and password.
    void digitar(TfrmUsuario &frm, bool editar)
    {
        if (editar) {
            seleciona(frm, QStringLiteral("LIA"));
            clica(&frm, "spbEditar");
        } else {
            clica(&frm, "spbNovo");
        }
        digita(&frm, "edtNome", QStringLiteral("LIA SOUZA"));
        digita(&frm, "edtEmail", kLogin);
        digita(&frm, "edtSenha", kSenha);
        digita(&frm, "edtConfirmarSenha", kSenha);
    }

private slots:
    void initTestCase()
    {
        provisionarUsuarios();
        QVERIFY2(!portaRele().isEmpty(), "the database relay is not running (use scripts/test-services)");
    }

    void cleanupTestCase() { descartar(); }

    void init()
    {
        QVERIFY(rele(QStringLiteral("dentro")));
        abrirProgramaUsuarios(portaRele());
    }

    void cleanup()
    {
        QVERIFY(rele(QStringLiteral("dentro")));
        restaurarUsuarios();
    }

    void salvarDeNovo_data()
    {
        QTest::addColumn<bool>("editar");     // the stored user edited, not a new one
        QTest::addColumn<QString>("comando"); // the relay's fault
        // armed once the central login is written (as the organisation's row is posted)
        QTest::addColumn<bool>("naOrganizacao");
        QTest::addColumn<QString>("aviso");   // what the first "Salvar" says
        QTest::addColumn<int>("central");     // central rows of the new login after it
        QTest::addColumn<int>("organizacao"); // organisation rows of the new login after it
        // the second try: "Cancelar" and the detail typed again, not "Salvar" again
        QTest::addColumn<bool>("redigitar");

        QTest::newRow("new user, central insert's reply lost, server away")
            << false << QStringLiteral("sumir INSERT INTO usuario (") << false
            << kNovoCentral + textoSemConexao() << 0 << 0 << false;
        QTest::newRow("new user, central commit's reply lost, server away")
            << false << QStringLiteral("sumir COMMIT") << false << kNovoCentral + textoNaoConfirmado() << 1
            << 0 << false;
        // the central login cannot be taken back while the server is away
        QTest::newRow("new user, organisation's insert reply lost, server away")
            << false << QStringLiteral("sumir INSERT INTO `usuario`") << false
            << kErroGravarAgente + textoSemConexao() << 1 << 0 << false;
        QTest::newRow("new user, organisation's insert reply lost, server away, typed again")
            << false << QStringLiteral("sumir INSERT INTO `usuario`") << false
            << kErroGravarAgente + textoSemConexao() << 1 << 0 << true;
        QTest::newRow("new user, organisation's commit reply lost, server away")
            << false << QStringLiteral("sumir COMMIT") << true << kErroGravarAgente + textoNaoConfirmado()
            << 1 << 1 << false;
        QTest::newRow("new user, organisation's insert refused")
            << false << QStringLiteral("erro 1213 INSERT INTO `usuario`") << false
            << kErroGravarAgente + textoRegistroEmUso() << 0 << 0 << false;
        QTest::newRow("edit, central update's reply lost, server away")
            << true << QStringLiteral("sumir UPDATE usuario SET") << false
            << kEditaCentral + textoSemConexao() << 0 << 0 << false;
        QTest::newRow("edit, organisation's update reply lost, server away")
            << true << QStringLiteral("sumir UPDATE `usuario`") << false
            << kErroGravarAgente + textoSemConexao() << 1 << 0 << false;
        QTest::newRow("edit, organisation's update reply lost, server away, typed again")
            << true << QStringLiteral("sumir UPDATE `usuario`") << false
            << kErroGravarAgente + textoSemConexao() << 1 << 0 << true;
        QTest::newRow("edit, organisation's update refused")
            << true << QStringLiteral("erro 1213 UPDATE `usuario`") << false
            << kErroGravarAgente + textoRegistroEmUso() << 0 << 0 << false;
    }
    void salvarDeNovo()
    {
        QFETCH(bool, editar);
        QFETCH(QString, comando);
        QFETCH(bool, naOrganizacao);
        QFETCH(QString, aviso);
        QFETCH(int, central);
        QFETCH(int, organizacao);
        QFETCH(bool, redigitar);
        if (editar) {
            insereUsuario(QStringLiteral("LIA"), kLoginAntigo, 0);
            QVERIFY(m_server->exec(QStringLiteral("UPDATE %1.usuario SET NOME_USUARIO = 'LIA CENTRAL' "
                                                  "WHERE LOGIN_USUARIO = :L")
                                       .arg(this->central()),
                                   {{QStringLiteral("L"), kLoginAntigo}}));
        }
        TfrmUsuario frm(m_menu.get());
        frm.show();
        QVERIFY(frm.isVisible());
        digitar(frm, editar);

        const QString palavra = comando.section(QLatin1Char(' '), 0, 0);
        const int antes = feitos(palavra);
        bool armado = false;
        QMetaObject::Connection gancho;
        if (naOrganizacao)
            gancho = connect(frm.qryUsuario, &Dataset::beforePost, this, [&] {
                disconnect(gancho);
                armado = rele(comando);
            });
        else
            armado = rele(comando);
        clica(&frm, "spbSalvar");
        QVERIFY(armado);
        QCOMPARE(feitos(palavra), antes + 1);
        QCOMPARE(mensagens(), QStringList{aviso});
        // the row stays on screen in edit, as typed
        QVERIFY(frm.qryUsuario->isEditing());
        QVERIFY(w<QPushButton>(&frm, "spbSalvar")->isEnabled());
        QCOMPARE(w<QLineEdit>(&frm, "edtEmail")->text(), kLogin);
        QCOMPARE(w<QLineEdit>(&frm, "edtSenha")->text(), kSenha);
        QCOMPARE(linhasCentrais(kLogin), central);
        QCOMPARE(linhasOrganizacao(kLogin), organizacao);
        if (editar) {
            // the organisation's row as it was; the central one too, unless the
            // server went away before it could be put back
            QCOMPARE(usuarioOrg(kLoginAntigo).value(QStringLiteral("NOME_USUARIO")).toString(),
                     QStringLiteral("LIA"));
            QCOMPARE(linhasCentrais(kLoginAntigo), 1 - central);
            if (central == 0)
                QCOMPARE(usuarioCentral(kLoginAntigo, m_idCliente)
                             .value(QStringLiteral("NOME_USUARIO"))
                             .toString(),
                         QStringLiteral("LIA CENTRAL"));
        }

        QVERIFY(rele(QStringLiteral("dentro")));
        if (redigitar) {
            clica(&frm, "spbCancelar");
            QVERIFY(!frm.qryUsuario->isEditing());
            // the register lists no user the save did not store
            QVERIFY(!frm.qryUsuario->locate(QStringLiteral("LOGIN_USUARIO"), kLogin));
            digitar(frm, editar);
        }
        clica(&frm, "spbSalvar");
        QCOMPARE(mensagens(), QStringList());
        QVERIFY(!frm.qryUsuario->isEditing());
        QCOMPARE(linhasCentrais(kLogin), 1);
        QCOMPARE(linhasOrganizacao(kLogin), 1);
        QCOMPARE(linhasCentrais(kLoginAntigo), 0);
        QCOMPARE(linhasOrganizacao(kLoginAntigo), 0);
        const QVariantMap o = usuarioOrg(kLogin);
        const QVariantMap c = usuarioCentral(kLogin, m_idCliente);
        QCOMPARE(o.value(QStringLiteral("NOME_USUARIO")).toString(), QStringLiteral("LIA SOUZA"));
        QCOMPARE(c.value(QStringLiteral("NOME_USUARIO")).toString(), QStringLiteral("LIA SOUZA"));
        QCOMPARE(c.value(QStringLiteral("PSW_USUARIO")), o.value(QStringLiteral("PSW_USUARIO")));
        QVERIFY(Senha::verify(c.value(QStringLiteral("PSW_USUARIO")).toString(), kSenha));
        QVERIFY(frm.qryUsuario->locate(QStringLiteral("LOGIN_USUARIO"), kLogin));

        // the user logs in
        frm.close();
        m_menu->edtusuario->setText(kLogin);
        m_menu->pnlProximo->click();
        m_menu->mskSenha->setText(kSenha);
        m_menu->spbEntrar->click();
        QVERIFY2(m_menu->logado(), qPrintable(mensagens().join(u'|')));
    }

    // After a save whose outcome was unknown, the e-mail corrected and "Salvar"
    // again, or "Cancelar": the central directory ends with one login for
    // each of the organisation's users, as its row holds it, and none for a
    // new user that was never stored.
    void depoisDaRespostaPerdida_data()
    {
        QTest::addColumn<bool>("editar");
        QTest::addColumn<QString>("comando");
        QTest::addColumn<bool>("naOrganizacao");
        QTest::addColumn<bool>("cancelar"); // "Cancelar", not the e-mail corrected and "Salvar"
        QTest::addColumn<QString>(
            "usuario"); // the organisation's login of the user at the end, empty for none

        QTest::newRow("new user, central commit's reply lost, e-mail corrected")
            << false << QStringLiteral("sumir COMMIT") << false << false << kLoginCorrigido;
        QTest::newRow("new user, organisation's commit reply lost, e-mail corrected")
            << false << QStringLiteral("sumir COMMIT") << true << false << kLoginCorrigido;
        QTest::newRow("new user, organisation's insert reply lost, e-mail corrected")
            << false << QStringLiteral("sumir INSERT INTO `usuario`") << false << false << kLoginCorrigido;
        QTest::newRow("edit, central commit's reply lost, e-mail changed again")
            << true << QStringLiteral("sumir COMMIT") << false << false << kLoginCorrigido;
        QTest::newRow("edit, organisation's update reply lost, e-mail changed again")
            << true << QStringLiteral("sumir UPDATE `usuario`") << false << false << kLoginCorrigido;
        QTest::newRow("new user, central commit's reply lost, Cancelar")
            << false << QStringLiteral("sumir COMMIT") << false << true << QString();
        QTest::newRow("new user, organisation's insert reply lost, Cancelar")
            << false << QStringLiteral("sumir INSERT INTO `usuario`") << false << true << QString();
        // the organisation's row was stored: its login stays, whole
        QTest::newRow("new user, organisation's commit reply lost, Cancelar")
            << false << QStringLiteral("sumir COMMIT") << true << true << kLogin;
        QTest::newRow("edit, central commit's reply lost, Cancelar")
            << true << QStringLiteral("sumir COMMIT") << false << true << kLoginAntigo;
        QTest::newRow("edit, organisation's update reply lost, Cancelar")
            << true << QStringLiteral("sumir UPDATE `usuario`") << false << true << kLoginAntigo;
    }
    void depoisDaRespostaPerdida()
    {
        QFETCH(bool, editar);
        QFETCH(QString, comando);
        QFETCH(bool, naOrganizacao);
        QFETCH(bool, cancelar);
        QFETCH(QString, usuario);
        if (editar)
            insereUsuario(QStringLiteral("LIA"), kLoginAntigo, 0);
        TfrmUsuario frm(m_menu.get());
        frm.show();
        digitar(frm, editar);

        bool armado = false;
        QMetaObject::Connection gancho;
        if (naOrganizacao)
            gancho = connect(frm.qryUsuario, &Dataset::beforePost, this, [&] {
                disconnect(gancho);
                armado = rele(comando);
            });
        else
            armado = rele(comando);
        clica(&frm, "spbSalvar");
        QVERIFY(armado);
        QCOMPARE(mensagens().size(), 1);
        QVERIFY(frm.qryUsuario->isEditing());

        QVERIFY(rele(QStringLiteral("dentro")));
        if (cancelar) {
            clica(&frm, "spbCancelar");
        } else {
            digita(&frm, "edtEmail", kLoginCorrigido);
            clica(&frm, "spbSalvar");
        }
        QCOMPARE(mensagens(), QStringList());
        QVERIFY(!frm.qryUsuario->isEditing());

        // One central login for each organisation user, as its row holds it.
        const auto logins = [&](const QString &banco, const QString &filtro) {
            QStringList out;
            Dataset ds(m_server.get());
            if (ds.open(QStringLiteral("SELECT LOGIN_USUARIO, NOME_USUARIO, PSW_USUARIO, NIVEL_USUARIO, "
                                       "STATUS_USUARIO FROM %1.usuario WHERE LOGIN_USUARIO <> '%2' %3 "
                                       "ORDER BY LOGIN_USUARIO")
                            .arg(banco, m_pedido.loginAdmin, filtro)))
                for (ds.first(); !ds.eof(); ds.next())
                    out << QStringList{ds.value(QStringLiteral("LOGIN_USUARIO")).toString(),
                                       ds.value(QStringLiteral("NOME_USUARIO")).toString(),
                                       ds.value(QStringLiteral("PSW_USUARIO")).toString(),
                                       ds.value(QStringLiteral("NIVEL_USUARIO")).toString(),
                                       ds.value(QStringLiteral("STATUS_USUARIO")).toString()}
                               .join(u'|');
            return out;
        };
        const QStringList naOrg = logins(org(), {});
        QCOMPARE(logins(central(), QStringLiteral("AND ID_CLIENTE = %1").arg(m_idCliente)), naOrg);
        QCOMPARE(naOrg.size(), usuario.isEmpty() ? 0 : 1);
        if (!usuario.isEmpty())
            QVERIFY2(naOrg.first().startsWith(usuario + u'|'), qPrintable(naOrg.first()));
        if (!usuario.isEmpty() && usuario != kLoginAntigo) {
            // the user logs in with the login stored
            frm.close();
            m_menu->edtusuario->setText(usuario);
            m_menu->pnlProximo->click();
            m_menu->mskSenha->setText(kSenha);
            m_menu->spbEntrar->click();
            QVERIFY2(m_menu->logado(), qPrintable(mensagens().join(u'|')));
        }
    }
};

QTEST_MAIN(TestDuasBases)
#include "tst_duasbases.moc"
