// The login on a cluster: the organisation's registered server is the list of
// its nodes, so a save after node 1 stopped goes on on another node. It stops
// and starts a test server, so it runs alone (RUN_SERIAL); on the single
// server it is skipped.

#include <QTest>

#include "CriarFormularios.h"
#include "Dataset.h"
#include "ProgramaTeste.h"
#include "Servicos.h"
#include "ServidorTeste.h"
#include "SqlText.h"
#include "TestDb.h"

class TestLoginServidores : public ProgramaTeste
{
    Q_OBJECT

    bool m_parado = false;

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIntValue("PRIVANTO_TEST_DB_NODES") < 3)
            QSKIP("needs the Galera lane: scripts/test-services --galera");
        RegistrarModulos();
        QVERIFY(provisionar(QStringLiteral("logsrv")));
    }

    void cleanupTestCase() { descartar(); }

    void cleanup()
    {
        restaurar();
        qunsetenv("PRIVANTO_DB_SOCKET");
        if (m_parado)
            QVERIFY(ServidorTeste::controle(QStringLiteral("start")));
        m_parado = false;
    }

    // The program on node 1's computer (its local socket in the settings)
    // logs in; node 1 stops; the next window reads and saves on another node,
    // once.
    void saveAfterNode1StoppedGoesOnAnotherNode()
    {
        const QString registrado =
            m_central
                ->scalar(QStringLiteral("SELECT LOCALBANCO_CLIENTE FROM cliente WHERE ID_CLIENTE = :C"),
                         {{QStringLiteral("C"), m_idCliente}})
                .toString();
        QCOMPARE(registrado, TestDb::serverParams().host);
        qputenv("PRIVANTO_DB_SOCKET", qgetenv("PRIVANTO_TEST_DB_SOCKET"));
        QVERIFY(abrirPrograma({.formularios = false}));
        QVERIFY(entrarPeloPainel());
        const QString no1 = serverList(registrado, 3306).first().host + u':' +
                            QString::number(serverList(registrado, 3306).first().port);

        QVERIFY(ServidorTeste::controle(QStringLiteral("stop")));
        m_parado = true;
        std::unique_ptr<Dataset> ds(Servicos::novoDataset(nullptr));
        ds->setSql(QStringLiteral("SELECT * FROM baseslegais WHERE ID_LICENCIADO = 1"));
        ds->setUpdateTable(QStringLiteral("baseslegais"), QStringLiteral("ID_BL"));
        QVERIFY2(ds->open(), qPrintable(ds->lastError()));
        QVERIFY(ds->append());
        ds->setValue(QStringLiteral("ID_LICENCIADO"), 1);
        ds->setValue(QStringLiteral("DESC_BL"), QStringLiteral("GRAVADA COM O NÓ 1 PARADO"));
        QVERIFY2(ds->post(), qPrintable(ds->lastError()));
        QVERIFY(m_menu->fdConn->server() != no1);
        QVERIFY2(m_r->texts(DialogKind::Error).isEmpty(), qPrintable(m_r->texts().join(u'|')));

        Connection c(QStringLiteral("logsrv-confere"));
        QVERIFY(c.open(TestDb::serverParams(m_pedido.bancoOrganizacao)));
        QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM baseslegais WHERE DESC_BL = :D"),
                          {{QStringLiteral("D"), QStringLiteral("GRAVADA COM O NÓ 1 PARADO")}})
                     .toInt(),
                 1);
    }
};

QTEST_MAIN(TestLoginServidores)
#include "tst_loginservidores.moc"
