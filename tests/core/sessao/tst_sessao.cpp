// The session's one rule: every right and level check asks it, and each says
// no while nobody is logged in, even with a user's row still at hand.

#include <QTest>

#include <memory>

#include "Connection.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "Sessao.h"
#include "TestDb.h"
#include "uFuncoes.h"

class tst_Sessao : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_conn = std::make_unique<Connection>(QStringLiteral("sessao"));
        QVERIFY2(m_conn->open(TestDb::serverParams()), qPrintable(m_conn->lastError()));
        // The organisation's copy of a user with one module right on and one off.
        m_usuario = std::make_unique<Dataset>(m_conn.get());
        m_usuario->setSql(QStringLiteral("SELECT 7 AS ID_USUARIO, 'ANA' AS NOME_USUARIO, "
                                         "1 AS MOD1_USU, 0 AS MOD2_USU"));
        QVERIFY2(m_usuario->open(), qPrintable(m_usuario->lastError()));
        Sessao::definirLinha(Sessao::Usuario, m_usuario.get());
    }

    void cleanupTestCase()
    {
        Sessao::definirLinha(Sessao::Usuario, nullptr);
        Sessao::limpar();
    }

    void checks_data()
    {
        QTest::addColumn<int>("nivel");
        QTest::addColumn<bool>("logado");
        QTest::addColumn<bool>("administrador");
        QTest::addColumn<bool>("ateNivel1");
        QTest::addColumn<bool>("ateNivel2");
        QTest::addColumn<bool>("direitoLigado");
        QTest::addColumn<bool>("gere");
        QTest::newRow("nobody") << int(NIVEL_NINGUEM) << false << false << false << false << false << false;
        QTest::newRow("global administrator") << 0 << true << true << true << true << true << true;
        QTest::newRow("level 1") << 1 << true << false << true << true << true << true;
        QTest::newRow("level 2") << 2 << true << false << false << true << true << false;
        QTest::newRow("level 5") << 5 << true << false << false << false << true << false;
        QTest::newRow("level 9") << 9 << true << false << false << false << true << true;
    }

    void checks()
    {
        QFETCH(int, nivel);
        QFETCH(bool, logado);
        QFETCH(bool, administrador);
        QFETCH(bool, ateNivel1);
        QFETCH(bool, ateNivel2);
        QFETCH(bool, direitoLigado);
        QFETCH(bool, gere);
        Sessao::limpar();
        if (nivel != NIVEL_NINGUEM) {
            nID_Usuario = 7;
            Sessao::definirNivel(nivel);
        }

        QCOMPARE(Sessao::logado(), logado);
        QCOMPARE(Sessao::administradorGlobal(), administrador);
        QCOMPARE(Sessao::nivelAte(1), ateNivel1);
        QCOMPARE(Sessao::nivelAte(2), ateNivel2);
        QCOMPARE(Sessao::podeGerir(), gere);
        QCOMPARE(Sessao::nivel(), nivel);
        QCOMPARE(Sessao::direito(QStringLiteral("MOD1_USU")), direitoLigado);
        // A right that is off, or that the row does not have, is refused at every level.
        QVERIFY(!Sessao::direito(QStringLiteral("MOD2_USU")));
        QVERIFY(!Sessao::direito(QStringLiteral("MOD99_USU")));

        ScriptedResponder r;
        QCOMPARE(AcessoAdministradorGlobal(), administrador);
        QCOMPARE(r.texts().size(), administrador ? 0 : 1);
    }

    // Without the user's row nobody has a right, whatever the level says.
    void noRowNoRight()
    {
        Sessao::definirNivel(0);
        Sessao::definirLinha(Sessao::Usuario, nullptr);
        QVERIFY(!Sessao::direito(QStringLiteral("MOD1_USU")));
        QVERIFY(Sessao::administradorGlobal());
        Sessao::definirLinha(Sessao::Usuario, m_usuario.get());
        QVERIFY(Sessao::direito(QStringLiteral("MOD1_USU")));
        Sessao::limpar();
        QVERIFY(!Sessao::direito(QStringLiteral("MOD1_USU")));
    }

private:
    std::unique_ptr<Connection> m_conn;
    std::unique_ptr<Dataset> m_usuario;
};

QTEST_MAIN(tst_Sessao)
#include "tst_sessao.moc"
