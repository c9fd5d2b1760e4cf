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
//
// Two users windows of one program, a second administrator acting between two
// steps of the first one's save: a save, a retry or a settle of one window
// touches only the central row that window read or wrote (by its key), never
// one found by a login the other window can take meanwhile. A save whose
// outcome is unknown, with the server still away, keeps its row in edit on
// Esc and "Cancelar" alike; the title bar's close says what it leaves; the
// same holds in another list-and-edit window, in the editor of one row, and in
// a list whose rows open in such an editor without waiting.

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include "Connection.h"
#include "DataBinder.h"
#include "EditorLinha.h"
#include "FuncoesBase.h"
#include "GuardaDigitado.h"
#include "ListaComEditor.h"
#include "ReleTeste.h"
#include "Senha.h"
#include "Servicos.h"
#include "UsuarioTeste.h"
#include "uTabelasAuxiliares.h"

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

const QString kEmUso = QStringLiteral("ATENÇÃO! \rEste E-mail já é o Login de Acesso de outro usuário");
const QString kTenteDeNovo = QStringLiteral("\rTente de novo quando a conexão com o banco de dados voltar.");

const QString kA = QStringLiteral("ana@org.test");   // A's login as stored
const QString kA2 = QStringLiteral("ana2@org.test"); // what A's save sends
const QString kA3 = QStringLiteral("ana3@org.test"); // A's e-mail corrected
const QString kB = QStringLiteral("bia@org.test");
const QString kSenhaA = QStringLiteral("Senha-da-Ana-1");
const QString kSenhaB = QStringLiteral("Senha-da-Bia-2");

// The orders of the two windows' steps.
enum Ordem
{
    RecusadaCancelar,   // A's central update refused, B created at A's new login, A "Cancelar"
    PerdidaCorrigir,    // A's central commit lost, B tries A's new login, A corrected and saved
    PerdidaCancelar,    // A's central commit lost, B tries A's new login, A "Cancelar"
    NovaPerdidaCorrigir // a new A's central commit lost, B tries A's login, A corrected and saved
};

QPushButton *botao(QWidget *janela, const char *nome)
{
    auto *b = new QPushButton(QString::fromLatin1(nome), janela);
    b->setObjectName(QString::fromLatin1(nome));
    janela->layout()->addWidget(b);
    return b;
}

// The editor of one legal basis, as a .ui builds one.
class EditorBL : public EditorLinha
{
public:
    explicit EditorBL(QWidget *parent) : EditorLinha(QStringLiteral("Erro ao Salvar Base Legal: "), parent)
    {
        auto *layout = new QVBoxLayout(this);
        desc = new QLineEdit(this);
        desc->setObjectName(QStringLiteral("edtDESC_BL"));
        layout->addWidget(desc);
        botao(this, "spbSalvar");
        botao(this, "spbVoltar");
        ligarBotoes();
    }
    QLineEdit *desc;

protected:
    void ligar(DataBinder &b) override { b.bind(desc, QStringLiteral("DESC_BL")); }
    QWidget *primeiroCampo() const override { return desc; }
};

// The legal bases listed, each edited in that editor shown without waiting.
class ListaBL : public ListaEditorDialogo
{
public:
    ListaBL(Dataset *ds, EditorBL *editor, QWidget *parent) : ListaEditorDialogo(parent), m_editor(editor)
    {
        setLayout(new QVBoxLayout(this));
        for (const char *nome : {"spbNovo", "spbEditar", "spbExcluir", "spbVoltar"})
            botao(this, nome);
        auto *grade = new QTableView(this);
        layout()->addWidget(grade);
        DeclaracaoListaEditor d;
        d.dataset = ds;
        d.grade = grade;
        d.editorModal = false;
        declarar(d);
    }

protected:
    EditorLinha *editor() const override { return m_editor; }

private:
    EditorBL *m_editor;
};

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

    // login|name|hash|level|status of every user but the administrator.
    QStringList linhasUsuario(const QString &banco, const QString &filtro = {})
    {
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
    }

    QStringList centrais()
    {
        return linhasUsuario(central(), QStringLiteral("AND ID_CLIENTE = %1").arg(m_idCliente));
    }

    // The central logins are the organisation's users, each with its own password.
    void confere(const QMap<QString, QString> &senhas)
    {
        const QStringList naOrg = linhasUsuario(org());
        QCOMPARE(centrais(), naOrg);
        QCOMPARE(naOrg.size(), senhas.size());
        for (const QString &u : naOrg) {
            const QStringList c = u.split(u'|');
            QVERIFY2(senhas.contains(c.at(0)), qPrintable(u));
            QVERIFY2(Senha::verify(c.at(2), senhas.value(c.at(0))), qPrintable(u));
        }
    }

    void novo(TfrmUsuario &frm, const QString &nome, const QString &login, const QString &senha)
    {
        clica(&frm, "spbNovo");
        digita(&frm, "edtNome", nome);
        digita(&frm, "edtEmail", login);
        digita(&frm, "edtSenha", senha);
        digita(&frm, "edtConfirmarSenha", senha);
    }

    // "Salvar" with the relay's fault armed (none when empty); what it said.
    QStringList salvar(TfrmUsuario &frm, const QString &falha = {})
    {
        if (!falha.isEmpty() && !rele(falha))
            return {QStringLiteral("relay")};
        clica(&frm, "spbSalvar");
        const QStringList t = mensagens();
        rele(QStringLiteral("dentro"));
        return t;
    }

    // B's save that writes; with its COMMIT lost, "Salvar" again.
    void salvarB(TfrmUsuario &b, bool perdaB)
    {
        if (perdaB) {
            QCOMPARE(salvar(b, QStringLiteral("sumir COMMIT")),
                     QStringList{kNovoCentral + textoNaoConfirmado()});
            QVERIFY(b.qryUsuario->isEditing());
        }
        QCOMPARE(salvar(b), QStringList());
        QVERIFY(!b.qryUsuario->isEditing());
    }

    // A, the stored user, into edit with a new login.
    void editarA(TfrmUsuario &a, const QString &login)
    {
        seleciona(a, QStringLiteral("ANA"));
        clica(&a, "spbEditar");
        digita(&a, "edtEmail", login);
        digita(&a, "edtSenha", kSenhaA);
        digita(&a, "edtConfirmarSenha", kSenhaA);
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
        execOrg(QStringLiteral("DELETE FROM baseslegais"));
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
        const QStringList naOrg = linhasUsuario(org());
        QCOMPARE(centrais(), naOrg);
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

    void segundaJanelaEntreDoisPassos_data()
    {
        QTest::addColumn<int>("ordem");
        QTest::addColumn<bool>("perdaB"); // B's save that writes loses its COMMIT's reply too
        const struct
        {
            Ordem ordem;
            const char *nome;
        } ordens[] = {{RecusadaCancelar, "A refused, B at A's new login, A Cancelar"},
                      {PerdidaCorrigir, "A lost, B at A's new login, A corrected"},
                      {PerdidaCancelar, "A lost, B at A's new login, A Cancelar"},
                      {NovaPerdidaCorrigir, "new A lost, B at A's login, A corrected"}};
        for (const auto &o : ordens)
            for (const bool perdaB : {false, true})
                QTest::addRow("%s%s", o.nome, perdaB ? ", B's save lost too" : "") << int(o.ordem) << perdaB;
    }
    void segundaJanelaEntreDoisPassos()
    {
        QFETCH(int, ordem);
        QFETCH(bool, perdaB);
        if (ordem != NovaPerdidaCorrigir) {
            insereUsuario(QStringLiteral("ANA"), kA, 0);
            QVERIFY(m_server->exec(
                QStringLiteral("UPDATE %1.usuario SET PSW_USUARIO = :H WHERE LOGIN_USUARIO = :L").arg(org()),
                {{QStringLiteral("H"), Senha::hash(kSenhaA)}, {QStringLiteral("L"), kA}}));
            QVERIFY(
                m_server->exec(QStringLiteral("UPDATE %1.usuario SET PSW_USUARIO = "
                                              "(SELECT PSW_USUARIO FROM %2.usuario WHERE LOGIN_USUARIO = :L) "
                                              "WHERE LOGIN_USUARIO = :L")
                                   .arg(central(), org()),
                               {{QStringLiteral("L"), kA}}));
        }
        TfrmUsuario a(m_menu.get());
        TfrmUsuario b(m_menu.get());
        a.show();
        b.show();

        // A's first save, and the login B then types
        QString loginB;
        QMap<QString, QString> fim;
        switch (Ordem(ordem)) {
        case RecusadaCancelar:
            editarA(a, kB);
            QCOMPARE(salvar(a, QStringLiteral("erro 1213 UPDATE usuario SET")),
                     QStringList{kEditaCentral + textoRegistroEmUso()});
            loginB = kB;
            fim = {{kA, kSenhaA}, {kB, kSenhaB}};
            break;
        case PerdidaCorrigir:
        case PerdidaCancelar:
            editarA(a, kA2);
            QCOMPARE(salvar(a, QStringLiteral("sumir COMMIT")),
                     QStringList{kEditaCentral + textoNaoConfirmado()});
            loginB = kA2;
            fim = {{ordem == PerdidaCorrigir ? kA3 : kA, kSenhaA}, {kA2, kSenhaB}};
            break;
        case NovaPerdidaCorrigir:
            novo(a, QStringLiteral("ANA"), kA, kSenhaA);
            QCOMPARE(salvar(a, QStringLiteral("sumir COMMIT")),
                     QStringList{kNovoCentral + textoNaoConfirmado()});
            loginB = kA;
            fim = {{kA3, kSenhaA}, {kA, kSenhaB}};
            break;
        }
        QVERIFY(a.qryUsuario->isEditing());

        // B, in the second window, at that login
        novo(b, QStringLiteral("BIA"), loginB, kSenhaB);
        if (ordem == RecusadaCancelar) {
            salvarB(b, perdaB);
        } else {
            // a login A's window wrote is A's: refused as in use, nothing written
            const QStringList antes = centrais();
            QCOMPARE(salvar(b), QStringList{kNovoCentral + kEmUso});
            QVERIFY(b.qryUsuario->isEditing());
            QCOMPARE(centrais(), antes);
        }

        // A settles: "Cancelar", or the e-mail corrected and "Salvar"
        if (ordem == PerdidaCorrigir || ordem == NovaPerdidaCorrigir) {
            digita(&a, "edtEmail", kA3);
            QCOMPARE(salvar(a), QStringList());
        } else {
            clica(&a, "spbCancelar");
            QCOMPARE(mensagens(), QStringList());
        }
        QVERIFY(!a.qryUsuario->isEditing());

        // B's save goes through once the login is free
        if (ordem != RecusadaCancelar)
            salvarB(b, perdaB);
        confere(fim);
    }

    // Esc, "Cancelar" and the title bar's close after a save whose outcome is
    // unknown, the server still away; then the server back.
    void desfechoIncertoNaoSaiPorEsc_data()
    {
        QTest::addColumn<bool>("usuarios"); // the users window, else the catalogues' legal bases
        QTest::newRow("users") << true;
        QTest::newRow("legal bases") << false;
    }
    void desfechoIncertoNaoSaiPorEsc()
    {
        QFETCH(bool, usuarios);
        std::unique_ptr<CadastroDialogo> janela;
        Dataset *ds = nullptr;
        if (usuarios) {
            insereUsuario(QStringLiteral("ANA"), kA, 0);
            auto *a = new TfrmUsuario(m_menu.get());
            janela.reset(a);
            ds = a->qryUsuario;
            a->show();
            editarA(*a, kA2);
        } else {
            auto *t = new TfrmTabelasAuxiliares(m_menu.get());
            janela.reset(t);
            ds = t->qryBL;
            t->show();
            clica(t, "spbNovo");
            digita(t, "edtDESC_BL", QStringLiteral("CONSENTIMENTO"));
        }
        CadastroDialogo *frm = janela.get();
        QVERIFY(rele(QStringLiteral("sumir COMMIT")));
        clica(frm, "spbSalvar");
        const QStringList aviso = mensagens();
        QCOMPARE(aviso.size(), 1);
        QVERIFY2(aviso.first().endsWith(textoNaoConfirmado()), qPrintable(aviso.first()));
        QVERIFY(ds->isEditing());

        // the server still away: Esc and "Cancelar" keep the row in edit, and say why
        const auto ficou = [&] {
            const QStringList t = mensagens();
            QVERIFY2(!t.isEmpty() && t.last().endsWith(kTenteDeNovo), qPrintable(t.join(u'|')));
            QVERIFY(frm->isVisible());
            QVERIFY(ds->isEditing());
            QVERIFY(w<QPushButton>(frm, "spbSalvar")->isEnabled());
        };
        m_r->answerYes(); // what was typed may go
        teclaEsc(frm);
        ficou();
        clica(frm, "spbCancelar");
        ficou();

        // the title bar's close closes it, saying what it leaves
        m_r->answerYes();
        fechaPelaBarra(frm);
        QVERIFY(!frm->isVisible());
        const QStringList t = mensagens();
        QVERIFY2(!t.isEmpty() && t.last().contains(QStringLiteral("A janela foi fechada")),
                 qPrintable(t.join(u'|')));
        if (usuarios) // A's central row holds what the lost save sent
            QCOMPARE(usuarioCentral(kA2, m_idCliente).isEmpty(), false);

        // the server back: the next show settles it
        QVERIFY(rele(QStringLiteral("dentro")));
        frm->show();
        QCOMPARE(mensagens(), QStringList());
        if (usuarios) {
            QCOMPARE(linhasUsuario(org()).size(), 1);
            QCOMPARE(centrais(), linhasUsuario(org()));
            QVERIFY(centrais().first().startsWith(kA + u'|'));
        } else {
            // the row the lost save stored is listed
            QVERIFY(ds->locate(QStringLiteral("DESC_BL"), QStringLiteral("CONSENTIMENTO")));
        }
        frm->close();
    }

    // The editor of one row, and a list whose rows open in it without
    // waiting: a new row's save lost, the server still away. Esc and "Voltar"
    // keep the editor (and its list) open and say why; then either the title
    // bar's close leaves, saying what it leaves, or, the server back, Esc
    // leaves with the row the lost save stored listed.
    void editorDesfechoIncertoNaoSaiPorEsc_data()
    {
        QTest::addColumn<bool>("pelaLista"); // the leaves asked of the list, else of the editor
        QTest::addColumn<bool>("pelaBarra"); // the last leave by the title bar, the server still away
        QTest::newRow("editor, title bar") << false << true;
        QTest::newRow("editor, server back") << false << false;
        QTest::newRow("list, title bar") << true << true;
        QTest::newRow("list, server back") << true << false;
    }
    void editorDesfechoIncertoNaoSaiPorEsc()
    {
        QFETCH(bool, pelaLista);
        QFETCH(bool, pelaBarra);
        std::unique_ptr<QWidget> dono(new QWidget);
        Dataset *ds = Servicos::novoDataset(dono.get());
        ds->setSql(QStringLiteral("SELECT * FROM baseslegais WHERE ID_LICENCIADO = :PARAM ORDER BY DESC_BL"));
        ds->setUpdateTable(QStringLiteral("baseslegais"), QStringLiteral("ID_BL"));
        ds->setCachedUpdates(true);
        ds->setParam(QStringLiteral("PARAM"), nID_Licenciado);
        QVERIFY(ds->open());
        auto *ed = new EditorBL(dono.get());
        auto *lista = new ListaBL(ds, ed, dono.get());
        lista->show();
        clica(lista, "spbNovo");
        QVERIFY(ed->isVisible());
        digita(ed, "edtDESC_BL", QStringLiteral("LEGÍTIMO INTERESSE"));
        QVERIFY(rele(QStringLiteral("sumir COMMIT")));
        clica(ed, "spbSalvar");
        const QStringList aviso = mensagens();
        QCOMPARE(aviso.size(), 1);
        QVERIFY2(aviso.first().endsWith(textoNaoConfirmado()), qPrintable(aviso.first()));
        QVERIFY(ds->isEditing());

        QWidget *alvo = pelaLista ? static_cast<QWidget *>(lista) : ed;
        const auto ficou = [&] {
            const QStringList t = mensagens();
            QVERIFY2(!t.isEmpty() && t.last().endsWith(kTenteDeNovo), qPrintable(t.join(u'|')));
            QVERIFY(ed->isVisible());
            QVERIFY(lista->isVisible());
            QVERIFY(ds->isEditing());
            QCOMPARE(ed->desc->text(), QStringLiteral("LEGÍTIMO INTERESSE"));
        };
        m_r->answerYes(); // what was typed may go
        teclaEsc(alvo);
        ficou();
        clica(alvo, "spbVoltar");
        ficou();

        if (pelaBarra) {
            m_r->answerYes();
            fechaPelaBarra(alvo);
            QVERIFY(!ed->isVisible());
            QCOMPARE(lista->isVisible(), !pelaLista);
            const QStringList t = mensagens();
            QVERIFY2(!t.isEmpty() && t.last().contains(QStringLiteral("A janela foi fechada")),
                     qPrintable(t.join(u'|')));
            QVERIFY(rele(QStringLiteral("dentro")));
            return;
        }
        QVERIFY(rele(QStringLiteral("dentro")));
        m_r->answerYes();
        teclaEsc(alvo);
        // nothing said but the editor's question about what was typed
        QCOMPARE(mensagens(), pelaLista ? QStringList() : QStringList{TextoPerguntaDescartar()});
        QVERIFY(!ed->isVisible());
        QCOMPARE(lista->isVisible(), !pelaLista);
        QVERIFY(!ds->isEditing());
        // the row the lost save stored is listed, once
        QVERIFY(ds->locate(QStringLiteral("DESC_BL"), QStringLiteral("LEGÍTIMO INTERESSE")));
        QCOMPARE(
            conta(QStringLiteral("SELECT COUNT(*) FROM %1.baseslegais WHERE DESC_BL = 'LEGÍTIMO INTERESSE'")
                      .arg(org())),
            1);
    }
};

QTEST_MAIN(TestDuasBases)
#include "tst_duasbases.moc"
