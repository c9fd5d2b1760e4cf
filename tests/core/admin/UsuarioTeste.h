#pragma once
// What the test programs of the users window share: an organisation with a
// second one on the same central directory, users written straight into both
// databases, their rows as stored, and the users list searched by name.

#include <QLineEdit>
#include <QTest>
#include <QVariantMap>

#include "Dataset.h"
#include "ProgramaTeste.h"
#include "SqlText.h"
#include "TestDb.h"
#include "uUsuario.h"

class UsuarioTeste : public ProgramaTeste
{
protected:
    int m_idOutroCliente = 0;

    // The organisation, and another one on its central directory (initTestCase).
    void provisionarUsuarios()
    {
        m_pedido.cnpjcpf = QStringLiteral("11222333000181");
        m_pedido.senhaAdmin = QStringLiteral("segredo");
        QVERIFY(provisionar(QStringLiteral("usu")));
        // A second organisation on the same central directory.
        QVERIFY(m_server->exec(QStringLiteral("INSERT INTO %1.cliente (NME_CLIENTE, CNPJCPF_CLIENTE) "
                                              "VALUES ('OUTRA', '99888777000100')")
                                   .arg(central())));
        m_idOutroCliente = m_server->scalar(QStringLiteral("SELECT LAST_INSERT_ID()")).toInt();
        QVERIFY(m_idOutroCliente != m_idCliente);
    }

    // The main window as the global administrator, with the organisation's
    // central account open; porta: the server's port it connects to, when not
    // the run's server (the relay in front of it).
    void abrirProgramaUsuarios(const QString &porta = {})
    {
        QVERIFY(abrirPrograma({.formularios = false, .mostrar = false, .porta = porta}));
        QVERIFY(m_menu->AbrirBancoGestor());
        m_menu->qryCLIENTE->setSql(QStringLiteral("SELECT * FROM cliente WHERE CNPJCPF_CLIENTE = :PARAM"));
        m_menu->qryCLIENTE->setParam(QStringLiteral("PARAM"), m_pedido.cnpjcpf);
        QVERIFY(m_menu->qryCLIENTE->open());
        QCOMPARE(m_menu->qryCLIENTE->value(QStringLiteral("ID_CLIENTE")).toInt(), m_idCliente);
        logar(0);
    }

    // restaurar(), then the administrator alone again in both databases.
    void restaurarUsuarios()
    {
        restaurar();
        const QString admin = m_pedido.loginAdmin;
        QVERIFY(
            TestDb::exec(m_pedido.bancoOrganizacao,
                         {QStringLiteral("ALTER TABLE usuario DROP CONSTRAINT IF EXISTS CK_TESTE"),
                          QStringLiteral("DELETE FROM backup"), QStringLiteral("DELETE FROM usucontrolador"),
                          QStringLiteral("DELETE FROM controlador"),
                          QStringLiteral("DELETE FROM usuario WHERE ID_USUARIO <> %1").arg(m_idAdmin)}));
        QVERIFY(TestDb::exec(
            m_pedido.bancoCentral,
            {QStringLiteral("DELETE FROM usuario WHERE LOGIN_USUARIO <> '%1' OR ID_CLIENTE <> %2")
                 .arg(admin)
                 .arg(m_idCliente)}));
    }

    // The organisation database's name, quoted, for statements on m_server.
    QString org() const { return quoteIdentifier(m_pedido.bancoOrganizacao); }

    // One row as column -> value, or an empty map.
    QVariantMap linha(const QString &sql, const QVariantMap &params = {})
    {
        Dataset ds(m_server.get());
        ds.setSql(sql);
        for (auto it = params.begin(); it != params.end(); ++it)
            ds.setParam(it.key(), it.value());
        QVariantMap m;
        if (!ds.open() || ds.isEmpty())
            return m;
        for (const QString &f : ds.fieldNames())
            m.insert(f, ds.value(f));
        return m;
    }

    QVariantMap usuarioOrg(const QString &login)
    {
        return linha(QStringLiteral("SELECT * FROM %1.usuario WHERE LOGIN_USUARIO = :L").arg(org()),
                     {{QStringLiteral("L"), login}});
    }

    QVariantMap usuarioCentral(const QString &login, int cliente)
    {
        return linha(QStringLiteral("SELECT * FROM %1.usuario WHERE LOGIN_USUARIO = :L AND ID_CLIENTE = :C")
                         .arg(central()),
                     {{QStringLiteral("L"), login}, {QStringLiteral("C"), cliente}});
    }

    int conta(const QString &sql) { return m_server->scalar(sql).toInt(); }

    // A user written straight into both databases (no hash needed).
    int insereUsuario(const QString &nome, const QString &login, int nivel = 2)
    {
        m_server->exec(
            QStringLiteral("INSERT INTO %1.usuario (ID_LICENCIADO, NOME_USUARIO, LOGIN_USUARIO, "
                           "EMAIL_USUARIO, PSW_USUARIO, STATUS_USUARIO, NIVEL_USUARIO) "
                           "VALUES (1, :N, :L, :L, 'h', 0, :V)")
                .arg(org()),
            {{QStringLiteral("N"), nome}, {QStringLiteral("L"), login}, {QStringLiteral("V"), nivel}});
        const int id = m_server->scalar(QStringLiteral("SELECT LAST_INSERT_ID()")).toInt();
        m_server->exec(QStringLiteral("INSERT INTO %1.usuario (ID_CLIENTE, NOME_USUARIO, LOGIN_USUARIO, "
                                      "EMAIL_USUARIO, PSW_USUARIO, STATUS_USUARIO, NIVEL_USUARIO) "
                                      "VALUES (:C, :N, :L, :L, 'h', 0, :V)")
                           .arg(central()),
                       {{QStringLiteral("C"), m_idCliente},
                        {QStringLiteral("N"), nome},
                        {QStringLiteral("L"), login},
                        {QStringLiteral("V"), nivel}});
        return id;
    }

    void seleciona(TfrmUsuario &frm, const QString &nome)
    {
        digita(&frm, "edtPesquisa", nome);
        QCOMPARE(frm.qryUsuario->value(QStringLiteral("NOME_USUARIO")).toString(), nome);
    }
};
