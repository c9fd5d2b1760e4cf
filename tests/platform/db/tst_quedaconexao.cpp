// The data layer when the connection to the server drops, against the real test
// server: each fault of the table, then what the user does next. The server is
// stopped and started through the test services' control (PRIVANTO_TEST_DB_CONTROL),
// so this program runs alone (RUN_SERIAL).

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <atomic>
#include <thread>

#include "Configuracao.h"
#include "Connection.h"
#include "Dataset.h"
#include "DatasetGuarda.h"
#include "EsperaBanco.h"
#include "InsercaoIncerta.h"
#include "ParametrosConexao.h"
#include "ReleTeste.h"
#include "ServidorTeste.h"
#include "SqlText.h"
#include "TestDb.h"

namespace {

using ServidorTeste::controle;

int nos()
{
    return qEnvironmentVariableIntValue("PRIVANTO_TEST_DB_NODES");
}

// A write whose reply the relay loses, run by the program.
enum class Escrita
{
    Exec,              // Connection::exec of an INSERT
    ExecUpdate,        // Connection::exec of an UPDATE
    NovaComChave,      // a dataset's new row with its key typed
    NovaChaveServidor, // a dataset's new row keyed by the server
    Edicao,            // a dataset's row changed
    Exclusao,          // a dataset's row deleted
    Leitura            // a read: runs again
};

// Kills a session from a thread of its own as soon as one of its statements
// waits (for a row lock the test holds): the middle of its transaction.
class MatadorSessao
{
public:
    MatadorSessao(const QString &banco, qlonglong sessao)
    {
        m_thread = std::thread([this, banco, sessao] {
            // a Qt connection belongs to its thread: a name of its own for each
            static std::atomic<int> serie = 0;
            Connection c(QStringLiteral("matador-%1").arg(++serie));
            if (!c.open(TestDb::serverParams(banco))) {
                qWarning("matador: %s", qPrintable(c.lastError()));
                return;
            }
            const QVariantMap p{{QStringLiteral("S"), sessao}};
            for (int i = 0; i < 3000; ++i) {
                // a statement of the session running for a while waits for the lock
                const QVariant esperando = c.scalar(
                    QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST "
                                   "WHERE ID = :S AND COMMAND IN ('Query', 'Execute') AND TIME_MS > 300"),
                    p);
                if (esperando.toInt() > 0) {
                    m_matou = c.exec(QStringLiteral("KILL CONNECTION %1").arg(sessao));
                    return;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
    }
    ~MatadorSessao()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    bool matou()
    {
        if (m_thread.joinable())
            m_thread.join();
        return m_matou;
    }

private:
    std::thread m_thread;
    std::atomic<bool> m_matou = false;
};

// How a save of new rows goes to the server.
enum class Gravacao
{
    Transacao,     // a save in runInTransaction, run through InsercaoIncerta
    Cache,         // a dataset's cached rows, applyUpdates
    CacheExclusao, // the same, the batch deleting a row too
    Direta         // a dataset's new row, post without cached updates
};

// A change of a stored row whose outcome the relay leaves unknown, and what
// the row holds when the user saves again.
enum class Mudanca
{
    EdicaoCache,   // edited, applyUpdates
    EdicaoDireta,  // edited, post without cached updates
    ExclusaoCache, // deleted, applyUpdates
    ExclusaoDireta // deleted, remove without cached updates
};
enum class Depois
{
    Gravada,     // the change was stored
    NaoGravada,  // it was not
    OutroUsuario // it was, and another user changed the row since
};

enum class Falha
{
    Ociosidade,    // the server closes an idle session (wait_timeout)
    SessaoMorta,   // KILL CONNECTION between two actions
    ServidorReinic // the server stopped and started again
};

} // namespace

Q_DECLARE_METATYPE(Falha)
Q_DECLARE_METATYPE(Escrita)
Q_DECLARE_METATYPE(Gravacao)
Q_DECLARE_METATYPE(Mudanca)
Q_DECLARE_METATYPE(Depois)

class TestQuedaConexao : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScratchDatabase> m_db; // the test's own view of the data
    std::unique_ptr<Connection> m_prog;    // the program's connection
    int m_posConexao = 0;                  // runs of the after-connect hook

    QList<int> m_parados; // servers stopped by the test

    Connection &adm() { return m_db->connection(); }

    bool parar(int no = 1)
    {
        m_parados << no;
        return controle(QStringLiteral("stop"), no);
    }
    bool iniciar(int no = 1)
    {
        m_parados.removeAll(no);
        return controle(QStringLiteral("start"), no);
    }

    // The program's connection through the relay, with short timeouts.
    bool viaRele()
    {
        ConnectionParams p = TestDb::serverParams(m_db->name());
        p.host = enderecoRele();
        p.readTimeout = p.writeTimeout = 2;
        return m_prog->open(p);
    }

    void execAdm(const QString &sql)
    {
        QVERIFY2(adm().exec(sql), qPrintable(adm().lastError() + QStringLiteral(": ") + sql));
    }

    int contar(const QString &sql)
    {
        const QVariant n = adm().scalar(sql);
        return n.isValid() ? n.toInt() : -1;
    }

    qlonglong sessao() { return m_prog->scalar(QStringLiteral("SELECT CONNECTION_ID()")).toLongLong(); }

    bool abrirPrograma()
    {
        m_prog.reset(); // its Qt connection name is taken again
        m_prog = std::make_unique<Connection>(QStringLiteral("programa"));
        m_prog->setAfterConnect({QStringLiteral("SET SESSION sql_mode = 'STRICT_ALL_TABLES'")});
        m_prog->setAfterConnectHook([this](Connection &c) {
            ++m_posConexao;
            return c.execRaw(QStringLiteral("SET @nivel_esquema = 7"));
        });
        m_posConexao = 0;
        return m_prog->open(TestDb::serverParams(m_db->name()));
    }

    void provocar(Falha falha)
    {
        switch (falha) {
        case Falha::Ociosidade:
            QVERIFY(m_prog->execRaw(QStringLiteral("SET SESSION wait_timeout = 1")));
            QTest::qWait(2500);
            break;
        case Falha::SessaoMorta:
            execAdm(QStringLiteral("KILL CONNECTION %1").arg(sessao()));
            break;
        case Falha::ServidorReinic:
            QVERIFY(parar());
            QVERIFY(iniciar());
            break;
        }
    }

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariable("PRIVANTO_TEST_DB_CONTROL").isEmpty())
            QSKIP("run through scripts/test-services (it stops and starts the test server)");
        m_db = std::make_unique<ScratchDatabase>(QStringLiteral("queda"));
        QVERIFY2(m_db->isOpen(), "test database not reachable");
        execAdm(
            QStringLiteral("CREATE TABLE grupo (ID_GRUPO INT PRIMARY KEY, NOME_GRUPO VARCHAR(40) NOT NULL) "
                           "ENGINE=InnoDB"));
        execAdm(QStringLiteral(
            "CREATE TABLE item (ID_ITEM INT AUTO_INCREMENT PRIMARY KEY, ID_GRUPO INT NOT NULL, "
            "NOME_ITEM VARCHAR(40) NOT NULL, FOREIGN KEY (ID_GRUPO) REFERENCES grupo (ID_GRUPO)) "
            "ENGINE=InnoDB"));
    }

    void cleanupTestCase()
    {
        m_prog.reset();
        m_db.reset();
    }

    // A test that failed half-way leaves no server stopped.
    void cleanup()
    {
        for (int no : QList<int>(m_parados))
            QVERIFY(iniciar(no));
        if (adm().inTransaction())
            adm().rollback();
        if (!qEnvironmentVariable("PRIVANTO_TEST_DB_RELAY_CONTROL").isEmpty())
            QVERIFY(rele(QStringLiteral("dentro")));
    }

    void init()
    {
        // A fault may have closed the test's own connection too.
        QVERIFY(adm().ensureOpen() || adm().open(TestDb::serverParams(m_db->name())));
        execAdm(QStringLiteral("DELETE FROM item"));
        execAdm(QStringLiteral("DELETE FROM grupo"));
        execAdm(QStringLiteral("INSERT INTO grupo VALUES (1, 'PESSOAS'), (2, 'FORNECEDORES')"));
        execAdm(QStringLiteral("INSERT INTO item (ID_GRUPO, NOME_ITEM) VALUES (1, 'NOME'), (1, 'CPF'), "
                               "(2, 'CNPJ')"));
        QVERIFY2(abrirPrograma(), qPrintable(m_prog->lastError()));
    }

    // After each fault a list reload, a save and a report work at the first
    // try, on a connection opened again with its session settings.
    void proximaAcaoFunciona_data()
    {
        QTest::addColumn<Falha>("falha");
        QTest::newRow("idle timeout") << Falha::Ociosidade;
        QTest::newRow("session killed between two actions") << Falha::SessaoMorta;
        QTest::newRow("server stopped and started") << Falha::ServidorReinic;
    }
    void proximaAcaoFunciona()
    {
        QFETCH(Falha, falha);
        Dataset lista(m_prog.get());
        lista.setSql(QStringLiteral("SELECT * FROM item ORDER BY ID_ITEM"));
        lista.setUpdateTable(QStringLiteral("item"), QStringLiteral("ID_ITEM"));
        QVERIFY(lista.open());
        QCOMPARE(lista.recordCount(), 3);
        const qlonglong antes = sessao();

        provocar(falha);
        execAdm(QStringLiteral("INSERT INTO item (ID_GRUPO, NOME_ITEM) VALUES (2, 'E-MAIL')"));

        // the list reads again
        QVERIFY2(lista.refresh(), qPrintable(lista.lastError()));
        QCOMPARE(lista.recordCount(), 4);
        QVERIFY(m_prog->isOpen());
        QCOMPARE(m_prog->restoreCount(), 1);
        QCOMPARE(m_posConexao, 2);
        QVERIFY(sessao() != antes);
        QCOMPARE(m_prog->scalar(QStringLiteral("SELECT @@SESSION.sql_mode")).toString(),
                 QStringLiteral("STRICT_ALL_TABLES"));
        QCOMPARE(m_prog->scalar(QStringLiteral("SELECT @nivel_esquema")).toInt(), 7);

        // a save
        QVERIFY(lista.locate(QStringLiteral("NOME_ITEM"), QStringLiteral("CPF")));
        QVERIFY(lista.edit());
        lista.setValue(QStringLiteral("NOME_ITEM"), QStringLiteral("CPF DO TITULAR"));
        QVERIFY2(lista.post(), qPrintable(lista.lastError()));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM item WHERE NOME_ITEM = 'CPF DO TITULAR'")), 1);

        // a report
        const auto relatorio =
            m_prog->rows(QStringLiteral("SELECT g.NOME_GRUPO, COUNT(*) FROM grupo g JOIN item i "
                                        "ON i.ID_GRUPO = g.ID_GRUPO GROUP BY g.NOME_GRUPO ORDER BY 1"));
        QVERIFY2(relatorio, qPrintable(m_prog->lastError()));
        QCOMPARE(relatorio->size(), 2);
        QCOMPARE(relatorio->at(0).value(1).toInt(), 2);
        QCOMPARE(m_prog->restoreCount(), 1);
    }

    // A save typed while the server is down fails with a clear message and
    // keeps what was typed; once the server is back the form reads and the same
    // save works, stored once.
    void servidorParadoComFormularioAberto()
    {
        // On a cluster the program is given node 1 alone: the outage is its own.
        ConnectionParams p = TestDb::serverParams(m_db->name());
        const ServerAddress primeiro = serverList(p.host, p.port).first();
        p.host = QStringLiteral("%1:%2").arg(primeiro.host).arg(primeiro.port);
        QVERIFY(m_prog->open(p));
        Dataset form(m_prog.get());
        form.setSql(QStringLiteral("SELECT * FROM item ORDER BY ID_ITEM"));
        form.setUpdateTable(QStringLiteral("item"), QStringLiteral("ID_ITEM"));
        QVERIFY(form.open());

        QVERIFY(parar());
        QVERIFY(form.append());
        form.setValue(QStringLiteral("ID_GRUPO"), 1);
        form.setValue(QStringLiteral("NOME_ITEM"), QStringLiteral("TELEFONE"));
        QVERIFY(!form.post());
        QCOMPARE(form.lastError(), textoSemConexao());
        QCOMPARE(form.state(), Dataset::Insert);
        QCOMPARE(form.value(QStringLiteral("NOME_ITEM")).toString(), QStringLiteral("TELEFONE"));
        QVERIFY(!m_prog->isOpen());
        // a read during the outage fails the same way and leaves the rows shown
        Dataset outra(m_prog.get());
        QVERIFY(!outra.open(QStringLiteral("SELECT * FROM grupo")));
        QCOMPARE(outra.lastError(), textoSemConexao());

        QVERIFY(iniciar());
        QVERIFY2(form.post(), qPrintable(form.lastError()));
        QVERIFY(m_prog->isOpen());
        QVERIFY(outra.open(QStringLiteral("SELECT * FROM grupo")));
        QCOMPARE(outra.recordCount(), 2);
        QVERIFY(form.refresh());
        QCOMPARE(form.recordCount(), 4);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM item WHERE NOME_ITEM = 'TELEFONE'")), 1);
    }

    // The connection killed in the middle of a multi-row transaction: nothing
    // of it is stored, the message says so, nothing more is written on the new
    // connection under the lost transaction, and running it again stores it once.
    void transacaoInterrompida_data()
    {
        QTest::addColumn<bool>("cached"); // a Dataset's cached updates, else runInTransaction
        QTest::newRow("rows written in runInTransaction") << false;
        QTest::newRow("a dataset's cached updates applied") << true;
    }
    void transacaoInterrompida()
    {
        QFETCH(bool, cached);
        // The test holds row 5 in a transaction of its own: the program's
        // transaction writes rows 1 to 4 and waits there, and is killed.
        execAdm(QStringLiteral("DELETE FROM item"));
        Dataset ds(m_prog.get());
        ds.setSql(QStringLiteral("SELECT * FROM item ORDER BY ID_ITEM"));
        ds.setUpdateTable(QStringLiteral("item"), QStringLiteral("ID_ITEM"));
        ds.setCachedUpdates(true);
        QVERIFY(ds.open());
        auto gravar = [&] {
            if (cached)
                return ds.applyUpdates();
            QString erro;
            const bool ok = m_prog->runInTransaction(
                [&] {
                    for (int i = 1; i <= 8; ++i)
                        if (!m_prog->exec(QStringLiteral("INSERT INTO item VALUES (:I, 1, :N)"),
                                          {{QStringLiteral("I"), i},
                                           {QStringLiteral("N"), QStringLiteral("ITEM %1").arg(i)}}))
                            return false;
                    return true;
                },
                &erro);
            m_prog->setLastError(erro);
            return ok;
        };
        if (cached) {
            for (int i = 1; i <= 8; ++i) {
                QVERIFY(ds.append());
                ds.setValue(QStringLiteral("ID_ITEM"), i);
                ds.setValue(QStringLiteral("ID_GRUPO"), 1);
                ds.setValue(QStringLiteral("NOME_ITEM"), QStringLiteral("ITEM %1").arg(i));
                QVERIFY(ds.post());
            }
        }
        QVERIFY(adm().beginTransaction());
        execAdm(QStringLiteral("INSERT INTO item VALUES (5, 2, 'BLOQUEIO')"));
        bool ok = true;
        {
            MatadorSessao matador(m_db->name(), sessao());
            ok = gravar();
            QVERIFY(matador.matou());
        }
        QVERIFY(adm().rollback());
        QVERIFY(!ok);
        QCOMPARE(cached ? ds.lastError() : m_prog->lastError(), textoConexaoRestabelecida());
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM item")), 0);
        QVERIFY(m_prog->isOpen());
        QVERIFY(!m_prog->inTransaction());
        if (cached) {
            // what was typed is all still pending, with the keys it was given
            QVERIFY(ds.hasPendingUpdates());
            QCOMPARE(ds.recordCount(), 8);
        }

        QVERIFY2(gravar(), qPrintable(cached ? ds.lastError() : m_prog->lastError()));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM item")), 8);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(DISTINCT NOME_ITEM) FROM item")), 8);
        if (cached)
            QVERIFY(!ds.hasPendingUpdates());
    }

    // A statement that fails under a transaction lost with its connection does
    // not run on the new connection in autocommit: it would be kept alone.
    void nadaGravadoForaDaTransacaoPerdida()
    {
        Transaction t(*m_prog);
        QVERIFY(t.isActive());
        QVERIFY(m_prog->exec(QStringLiteral("INSERT INTO item (ID_GRUPO, NOME_ITEM) VALUES (1, 'A')")));
        execAdm(QStringLiteral("KILL CONNECTION %1").arg(sessao()));
        QVERIFY(!m_prog->exec(QStringLiteral("INSERT INTO item (ID_GRUPO, NOME_ITEM) VALUES (1, 'B')")));
        QCOMPARE(m_prog->lastError(), textoConexaoRestabelecida());
        QVERIFY(!m_prog->exec(QStringLiteral("INSERT INTO item (ID_GRUPO, NOME_ITEM) VALUES (1, 'C')")));
        QVERIFY(!t.commit());
        QCOMPARE(m_prog->lastError(), textoConexaoRestabelecida());
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM item WHERE NOME_ITEM IN ('A','B','C')")), 0);
        // the next action works
        QVERIFY(m_prog->exec(QStringLiteral("INSERT INTO item (ID_GRUPO, NOME_ITEM) VALUES (1, 'D')")));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM item WHERE NOME_ITEM = 'D'")), 1);
    }

    // A refused statement is not a lost connection: no reconnection, the
    // server's message as before.
    void comandoRecusadoNaoReconecta()
    {
        QVERIFY(!m_prog->exec(QStringLiteral("INSERT INTO item (ID_GRUPO, NOME_ITEM) VALUES (99, 'X')")));
        QVERIFY(m_prog->lastError().contains(QStringLiteral("foreign key")));
        QVERIFY(!m_prog->exec(QStringLiteral("SELECT * FROM tabela_que_nao_existe")));
        QCOMPARE(m_prog->restoreCount(), 0);
        QCOMPARE(m_posConexao, 1);
    }

    // A write whose reply is lost after the server acted on it is stored once.
    // An insert runs in a transaction of its own, lost with the link: it runs
    // once more. A dataset's row read again by its key tells whether a change
    // was stored; where that cannot be known the user is told the result could
    // not be confirmed. A read runs again.
    void respostaPerdida_data()
    {
        QTest::addColumn<Escrita>("escrita");
        QTest::addColumn<QString>("marca"); // what the relay looks for
        QTest::addColumn<bool>("confirmada");
        QTest::addColumn<QString>("conferir"); // counts the rows as they must be
        QTest::addColumn<int>("linhas");
        QTest::newRow("exec of an insert") << Escrita::Exec << QStringLiteral("'PERDIDA'") << true
                                           << QStringLiteral("NOME_ITEM = 'PERDIDA'") << 1;
        QTest::newRow("exec of an update") << Escrita::ExecUpdate << QStringLiteral("'PERDIDA'") << false
                                           << QStringLiteral("NOME_ITEM = 'PERDIDA'") << 1;
        QTest::newRow("new row with its key") << Escrita::NovaComChave << QStringLiteral("INSERT INTO `item`")
                                              << true << QStringLiteral("NOME_ITEM = 'NOVA'") << 1;
        QTest::newRow("new row keyed by the server")
            << Escrita::NovaChaveServidor << QStringLiteral("INSERT INTO `item`") << true
            << QStringLiteral("NOME_ITEM = 'NOVA'") << 1;
        QTest::newRow("row changed") << Escrita::Edicao << QStringLiteral("UPDATE `item`") << true
                                     << QStringLiteral("NOME_ITEM = 'CPF DO TITULAR'") << 1;
        QTest::newRow("row deleted") << Escrita::Exclusao << QStringLiteral("DELETE FROM `item`") << true
                                     << QStringLiteral("NOME_ITEM = 'CPF'") << 0;
        QTest::newRow("read") << Escrita::Leitura << QStringLiteral("'LEITURA'") << true
                              << QStringLiteral("1 = 1") << 3;
    }
    void respostaPerdida()
    {
        QFETCH(Escrita, escrita);
        QFETCH(QString, marca);
        QFETCH(bool, confirmada);
        QFETCH(QString, conferir);
        QFETCH(int, linhas);
        QVERIFY2(viaRele(), qPrintable(m_prog->lastError()));
        Dataset form(m_prog.get());
        form.setSql(QStringLiteral("SELECT * FROM item ORDER BY ID_ITEM"));
        form.setUpdateTable(QStringLiteral("item"), QStringLiteral("ID_ITEM"));
        QVERIFY(form.open());
        QVERIFY(form.locate(QStringLiteral("NOME_ITEM"), QStringLiteral("CPF")));
        if (escrita == Escrita::NovaComChave || escrita == Escrita::NovaChaveServidor) {
            QVERIFY(form.append());
            if (escrita == Escrita::NovaComChave)
                form.setValue(QStringLiteral("ID_ITEM"), 100);
            form.setValue(QStringLiteral("ID_GRUPO"), 1);
            form.setValue(QStringLiteral("NOME_ITEM"), QStringLiteral("NOVA"));
        } else if (escrita == Escrita::Edicao) {
            QVERIFY(form.edit());
            form.setValue(QStringLiteral("NOME_ITEM"), QStringLiteral("CPF DO TITULAR"));
        }
        const int feitosAntes = feitos(QStringLiteral("perder"));
        QVERIFY(rele(QStringLiteral("perder ") + marca));
        bool ok = false;
        QString erro;
        switch (escrita) {
        case Escrita::Exec:
            ok = m_prog->exec(QStringLiteral("INSERT INTO item (ID_GRUPO, NOME_ITEM) VALUES (1, 'PERDIDA')"));
            erro = m_prog->lastError();
            break;
        case Escrita::ExecUpdate:
            ok =
                m_prog->exec(QStringLiteral("UPDATE item SET NOME_ITEM = 'PERDIDA' WHERE NOME_ITEM = 'CPF'"));
            erro = m_prog->lastError();
            break;
        case Escrita::Leitura:
            ok = m_prog->scalar(QStringLiteral("SELECT COUNT(*) FROM item WHERE NOME_ITEM <> 'LEITURA'"))
                     .toInt() == 3;
            erro = m_prog->lastError();
            break;
        case Escrita::Exclusao:
            ok = form.remove();
            erro = form.lastError();
            break;
        default:
            ok = form.post();
            erro = form.lastError();
        }
        QCOMPARE(feitos(QStringLiteral("perder")), feitosAntes + 1);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM item WHERE ") + conferir), linhas);
        QCOMPARE(m_prog->restoreCount(), 1);
        if (confirmada) {
            QVERIFY2(ok, qPrintable(erro));
            if (escrita != Escrita::Leitura)
                QCOMPARE(form.state(), Dataset::Browse);
            if (escrita == Escrita::NovaComChave || escrita == Escrita::NovaChaveServidor) {
                QCOMPARE(form.value(QStringLiteral("NOME_ITEM")).toString(), QStringLiteral("NOVA"));
                QVERIFY(form.value(QStringLiteral("ID_ITEM")).toInt() > 0);
            }
            if (escrita == Escrita::Exec)
                QVERIFY(m_prog->lastInsertId().isValid());
        } else {
            QVERIFY(!ok);
            QCOMPARE(erro, textoNaoConfirmado());
        }
        // the next write works, once
        QVERIFY2(m_prog->exec(QStringLiteral("INSERT INTO item (ID_GRUPO, NOME_ITEM) VALUES (2, 'DEPOIS')")),
                 qPrintable(m_prog->lastError()));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM item WHERE NOME_ITEM = 'DEPOIS'")), 1);
    }

    // A commit whose reply is lost is never reported as not stored: the row
    // the transaction inserted (or the cached rows), read again by its key,
    // shows it was. A commit a cluster node refused is not stored
    // and says so; the retry stores it once. With the server away while the
    // row would be read again the outcome is not known and said so; the
    // retry, the server back, looks the new row's key up first and stores
    // nothing twice.
    void commitSemResposta_data()
    {
        QTest::addColumn<Gravacao>("gravacao");
        QTest::addColumn<QString>("comando");
        QTest::addColumn<int>("gravadas");
        QTest::addColumn<QString>("mensagem");          // empty: the save succeeds
        QTest::addColumn<Connection::Failure>("falha"); // the connection's, for a save through it alone
        using F = Connection::Failure;
        QTest::newRow("runInTransaction, reply lost")
            << Gravacao::Transacao << QStringLiteral("perder COMMIT") << 2 << QString() << F::None;
        QTest::newRow("cached updates, reply lost")
            << Gravacao::Cache << QStringLiteral("perder COMMIT") << 2 << QString() << F::None;
        QTest::newRow("runInTransaction, refused by a node out of the primary component")
            << Gravacao::Transacao << QStringLiteral("erro 1180 COMMIT") << 0 << textoConexaoRestabelecida()
            << F::LinkLost;
        QTest::newRow("cached updates, refused by a node out of the primary component")
            << Gravacao::Cache << QStringLiteral("erro 1180 COMMIT") << 0 << textoConexaoRestabelecida()
            << F::LinkLost;
        QTest::newRow("runInTransaction, reply lost, server away on the read-back")
            << Gravacao::Transacao << QStringLiteral("sumir COMMIT") << 2 << textoNaoConfirmado()
            << F::UnknownOutcome;
        QTest::newRow("cached updates, reply lost, server away on the read-back")
            << Gravacao::Cache << QStringLiteral("sumir COMMIT") << 2 << textoNaoConfirmado()
            << F::UnknownOutcome;
        QTest::newRow("cached updates with a delete, reply lost, server away on the read-back")
            << Gravacao::CacheExclusao << QStringLiteral("sumir COMMIT") << 2 << textoNaoConfirmado()
            << F::UnknownOutcome;
        QTest::newRow("a new row posted, reply lost, server away on the read-back")
            << Gravacao::Direta << QStringLiteral("sumir COMMIT") << 1 << textoNaoConfirmado()
            << F::UnknownOutcome;
    }
    void commitSemResposta()
    {
        QFETCH(Gravacao, gravacao);
        QFETCH(QString, comando);
        QFETCH(int, gravadas);
        QFETCH(QString, mensagem);
        QFETCH(Connection::Failure, falha);
        QVERIFY2(viaRele(), qPrintable(m_prog->lastError()));
        Dataset ds(m_prog.get());
        ds.setSql(QStringLiteral("SELECT * FROM item ORDER BY ID_ITEM"));
        ds.setUpdateTable(QStringLiteral("item"), QStringLiteral("ID_ITEM"));
        const bool cache = gravacao == Gravacao::Cache || gravacao == Gravacao::CacheExclusao;
        ds.setCachedUpdates(cache);
        QVERIFY(ds.open());
        if (gravacao == Gravacao::CacheExclusao) {
            QVERIFY(ds.locate(QStringLiteral("NOME_ITEM"), QStringLiteral("CNPJ")));
            QVERIFY(ds.remove());
        }
        for (int i = 1; cache && i <= 2; ++i) {
            QVERIFY(ds.append());
            ds.setValue(QStringLiteral("ID_GRUPO"), 1);
            ds.setValue(QStringLiteral("NOME_ITEM"), QStringLiteral("T%1").arg(i));
            QVERIFY(ds.post());
        }
        if (gravacao == Gravacao::Direta) {
            QVERIFY(ds.append());
            ds.setValue(QStringLiteral("ID_GRUPO"), 1);
            ds.setValue(QStringLiteral("NOME_ITEM"), QStringLiteral("T1"));
        }
        // no table named: the transaction's first row, by its table's AUTO_INCREMENT column
        InsercaoIncerta nova;
        auto gravar = [&] {
            if (cache)
                return ds.applyUpdates();
            if (gravacao == Gravacao::Direta)
                return ds.post();
            QString erro;
            // a save that runs its own transaction, as the program's saves do
            const auto salvar = [&] {
                return m_prog->runInTransaction([&] {
                    for (int i = 1; i <= 2; ++i)
                        if (!m_prog->exec(
                                QStringLiteral("INSERT INTO item (ID_GRUPO, NOME_ITEM) VALUES (1, :N)"),
                                {{QStringLiteral("N"), QStringLiteral("T%1").arg(i)}}))
                            return false;
                    return true;
                });
            };
            const InsercaoIncerta::Resultado r = nova.gravar(*m_prog, salvar, &erro);
            m_prog->setLastError(erro, m_prog->lastFailure());
            return r != InsercaoIncerta::Falhou;
        };
        const QString contagem = QStringLiteral("SELECT COUNT(*) FROM item WHERE NOME_ITEM LIKE 'T_'");
        QVERIFY(rele(comando));
        const bool ok = gravar();
        const QString erro = gravacao == Gravacao::Transacao ? m_prog->lastError() : ds.lastError();
        QCOMPARE(contar(contagem), gravadas);
        QCOMPARE(ok, mensagem.isEmpty());
        QCOMPARE(erro, mensagem);
        if (gravacao == Gravacao::Transacao) // a dataset reads on after its commit failed
            QCOMPARE(m_prog->lastFailure(), falha);
        QVERIFY(!m_prog->inTransaction());
        if (cache)
            QCOMPARE(ds.hasPendingUpdates(), !ok);
        if (mensagem == textoNaoConfirmado()) {
            // "Salvar" again while the server is still away: nothing written, said again
            QVERIFY(!gravar());
            QCOMPARE(gravacao == Gravacao::Transacao ? m_prog->lastError() : ds.lastError(),
                     textoNaoConfirmado());
            QVERIFY(rele(QStringLiteral("dentro")));
        }
        QVERIFY(m_prog->ensureOpen());
        // what the user does next: a save the program said was not stored, or
        // could not confirm, is saved again, once
        if (!mensagem.isEmpty()) {
            if (gravacao == Gravacao::Direta) // and what was typed since goes with it
                ds.setValue(QStringLiteral("ID_GRUPO"), 2);
            QVERIFY2(gravar(),
                     qPrintable(gravacao == Gravacao::Transacao ? m_prog->lastError() : ds.lastError()));
            QCOMPARE(contar(contagem), gravacao == Gravacao::Direta ? 1 : 2);
            if (gravacao != Gravacao::Transacao) {
                QCOMPARE(ds.state(), Dataset::Browse);
                QVERIFY(!ds.hasPendingUpdates());
                QVERIFY(ds.locate(QStringLiteral("NOME_ITEM"), QStringLiteral("T1")));
                QVERIFY(ds.value(QStringLiteral("ID_ITEM")).toInt() > 0);
            }
            if (gravacao == Gravacao::CacheExclusao) // deleted once, as the user wanted
                QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM item WHERE NOME_ITEM = 'CNPJ'")), 0);
            if (gravacao == Gravacao::Direta)
                QCOMPARE(contar(QStringLiteral(
                             "SELECT COUNT(*) FROM item WHERE NOME_ITEM = 'T1' AND ID_GRUPO = 2")),
                         1);
        }
    }

    // A change of a stored row whose outcome was left unknown (the reply of
    // its commit, or of its statement, lost and the server away on the
    // read-back; or the server silent, nothing stored), then the user's next
    // save with the server back, correcting a value (and putting one back as
    // it was read): the row read first, the correction is written on the
    // change when it was stored, the change goes again when it was not, a
    // delete found done is done, and only a row another user changed since is
    // told as such, with nothing written.
    void edicaoSemResposta_data()
    {
        QTest::addColumn<Mudanca>("mudanca");
        QTest::addColumn<QString>("comando");
        QTest::addColumn<Depois>("depois");
        QTest::addColumn<bool>("todasColunas"); // the write compares every column read
        const QString sumir = QStringLiteral("sumir COMMIT"), calar = QStringLiteral("calar COMMIT");
        QTest::newRow("cached edit stored, corrected")
            << Mudanca::EdicaoCache << sumir << Depois::Gravada << true;
        QTest::newRow("cached edit stored, corrected, written by its key alone")
            << Mudanca::EdicaoCache << sumir << Depois::Gravada << false;
        QTest::newRow("cached edit not stored, saved again")
            << Mudanca::EdicaoCache << calar << Depois::NaoGravada << true;
        QTest::newRow("cached edit stored, the row changed by another user")
            << Mudanca::EdicaoCache << sumir << Depois::OutroUsuario << true;
        QTest::newRow("posted edit stored, corrected")
            << Mudanca::EdicaoDireta << QStringLiteral("sumir UPDATE `item`") << Depois::Gravada << true;
        QTest::newRow("posted edit not stored, saved again")
            << Mudanca::EdicaoDireta << QStringLiteral("calar UPDATE `item`") << Depois::NaoGravada << true;
        QTest::newRow("cached delete stored") << Mudanca::ExclusaoCache << sumir << Depois::Gravada << true;
        QTest::newRow("deleted without cached updates, stored")
            << Mudanca::ExclusaoDireta << QStringLiteral("sumir DELETE FROM `item`") << Depois::Gravada
            << true;
    }
    void edicaoSemResposta()
    {
        QFETCH(Mudanca, mudanca);
        QFETCH(QString, comando);
        QFETCH(Depois, depois);
        QFETCH(bool, todasColunas);
        QVERIFY2(viaRele(), qPrintable(m_prog->lastError()));
        const bool cache = mudanca == Mudanca::EdicaoCache || mudanca == Mudanca::ExclusaoCache;
        const bool exclusao = mudanca == Mudanca::ExclusaoCache || mudanca == Mudanca::ExclusaoDireta;
        Dataset ds(m_prog.get());
        ds.setSql(QStringLiteral("SELECT * FROM item ORDER BY ID_ITEM"));
        ds.setUpdateTable(QStringLiteral("item"), QStringLiteral("ID_ITEM"));
        ds.setCachedUpdates(cache);
        setWhereAllColumns(ds, todasColunas);
        QVERIFY(ds.open());
        QVERIFY(ds.locate(QStringLiteral("NOME_ITEM"), QStringLiteral("CPF")));
        const auto salvar = [&] { return cache ? ds.applyUpdates() : exclusao ? ds.remove() : ds.post(); };
        if (exclusao) {
            if (cache)
                QVERIFY(ds.remove());
        } else {
            QVERIFY(ds.edit());
            ds.setValue(QStringLiteral("NOME_ITEM"), QStringLiteral("CPF DO TITULAR"));
            ds.setValue(QStringLiteral("ID_GRUPO"), 2);
            if (cache)
                QVERIFY(ds.post());
        }
        const QString tabela = QStringLiteral("SELECT ID_GRUPO, NOME_ITEM FROM item ORDER BY ID_ITEM");
        const QStringList lida = TestDb::linhas(adm(), tabela);
        QVERIFY(rele(comando));
        QVERIFY(!salvar());
        QCOMPARE(ds.lastError(), textoNaoConfirmado());
        QCOMPARE(TestDb::linhas(adm(), tabela) == lida, depois == Depois::NaoGravada);
        QVERIFY(rele(QStringLiteral("dentro")));
        QVERIFY(m_prog->ensureOpen());
        if (depois == Depois::OutroUsuario)
            execAdm(QStringLiteral(
                "UPDATE item SET NOME_ITEM = 'CPF DO CLIENTE' WHERE NOME_ITEM = 'CPF DO TITULAR'"));

        if (!exclusao) {
            if (cache)
                QVERIFY(ds.edit());
            QCOMPARE(ds.value(QStringLiteral("NOME_ITEM")).toString(), QStringLiteral("CPF DO TITULAR"));
            ds.setValue(QStringLiteral("NOME_ITEM"), QStringLiteral("CPF DA TITULAR"));
            ds.setValue(QStringLiteral("ID_GRUPO"), 1); // as it was read
            if (cache)
                QVERIFY(ds.post());
        }
        const bool ok = salvar();
        QStringList esperado{QStringLiteral("1|NOME"), QStringLiteral("1|CPF DA TITULAR"),
                             QStringLiteral("2|CNPJ")};
        if (exclusao)
            esperado.removeAt(1);
        if (depois == Depois::OutroUsuario) {
            QVERIFY(!ok);
            QCOMPARE(ds.lastError(), textoLinhasAfetadas(0));
            esperado[1] = QStringLiteral("2|CPF DO CLIENTE");
        } else {
            QVERIFY2(ok, qPrintable(ds.lastError()));
            QCOMPARE(ds.state(), Dataset::Browse);
            QVERIFY(!ds.hasPendingUpdates());
        }
        QCOMPARE(TestDb::linhas(adm(), tabela), esperado);
        if (ok && !exclusao) { // the next change of the row is written as any other
            QVERIFY(ds.edit());
            ds.setValue(QStringLiteral("NOME_ITEM"), QStringLiteral("CPF"));
            QVERIFY2(ds.post() && ds.applyUpdates(), qPrintable(ds.lastError()));
            QCOMPARE(
                contar(QStringLiteral("SELECT COUNT(*) FROM item WHERE NOME_ITEM = 'CPF' AND ID_GRUPO = 1")),
                1);
        }
    }

    // A server that stops answering: after the read timeout the statement
    // takes the lost-connection path (a read runs again on a new link) instead
    // of holding the program; a click given meanwhile is not run afterwards.
    void servidorCalado()
    {
        QVERIFY2(viaRele(), qPrintable(m_prog->lastError()));
        QPushButton botao(QStringLiteral("Gravar"));
        int cliques = 0;
        connect(&botao, &QPushButton::clicked, [&] { ++cliques; });
        botao.show();
        // a click as the window system gives it: stamped with the monotonic clock
        auto clicar = [&botao] {
            const QPointF p = QRectF(botao.rect()).center();
            for (const QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                auto *e = new QMouseEvent(tipo, p, botao.mapToGlobal(p), Qt::LeftButton,
                                          tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                          Qt::NoModifier);
                e->setTimestamp(quint64(EsperaBanco::agoraMs()));
                QCoreApplication::postEvent(&botao, e);
            }
        };
        clicar();
        QTRY_COMPARE(cliques, 1);

        const int caladas = feitos(QStringLiteral("calar"));
        QVERIFY(rele(QStringLiteral("calar 'SILENCIO'")));
        QElapsedTimer relogio;
        relogio.start();
        std::thread impaciente([&clicar] {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            clicar();
        });
        const QVariant n =
            m_prog->scalar(QStringLiteral("SELECT COUNT(*) FROM item WHERE NOME_ITEM <> 'SILENCIO'"));
        const qint64 espera = relogio.elapsed();
        impaciente.join();
        QCOMPARE(feitos(QStringLiteral("calar")), caladas + 1);
        QVERIFY2(n.isValid(), qPrintable(m_prog->lastError()));
        QCOMPARE(n.toInt(), 3);
        QCOMPARE(m_prog->restoreCount(), 1);
        QVERIFY2(espera >= 1500 && espera < 10000, qPrintable(QString::number(espera)));
        qInfo("a read on a silent server (read timeout 2 s) answered after %lld ms", espera);
        QTest::qWait(50);
        QCOMPARE(cliques, 1);
        // the next click works
        clicar();
        QTRY_COMPARE(cliques, 2);
    }

    // While the program waits for the server the windows show the busy
    // cursor; the keys given meanwhile are not taken, and once the wait is
    // over the field the user sees focused takes the next key.
    void cursorOcupadoDuranteEspera()
    {
        QVERIFY2(viaRele(), qPrintable(m_prog->lastError()));
        QLineEdit campo;
        campo.show();
        campo.activateWindow();
        campo.setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&campo));
        QCOMPARE(QApplication::focusWidget(), &campo);
        // a key as the window system gives it: stamped with the monotonic clock
        // when it is posted. The events are made on this thread: the first key
        // event makes Qt's keyboard device, which belongs to the thread that made it.
        using Tecla = std::array<QKeyEvent *, 2>;
        auto fazer = [](QChar c) {
            const int k = Qt::Key_A + (c.unicode() - u'a');
            return Tecla{new QKeyEvent(QEvent::KeyPress, k, Qt::NoModifier, QString(c)),
                         new QKeyEvent(QEvent::KeyRelease, k, Qt::NoModifier, QString(c))};
        };
        auto postar = [&campo](const Tecla &t) {
            for (QKeyEvent *e : t) {
                e->setTimestamp(quint64(EsperaBanco::agoraMs()));
                QCoreApplication::postEvent(&campo, e);
            }
        };
        // the relay holds the read: the connection is opened again in the middle of the wait
        std::optional<Qt::CursorShape> durante;
        const auto ligacao = connect(m_prog.get(), &Connection::opened, this, [&durante] {
            if (const QCursor *c = QGuiApplication::overrideCursor())
                durante = c->shape();
        });
        QVERIFY(rele(QStringLiteral("calar 'OCUPADO'")));
        std::thread impaciente([&postar, x = fazer(u'x')] {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            postar(x);
        });
        const QVariant n =
            m_prog->scalar(QStringLiteral("SELECT COUNT(*) FROM item WHERE NOME_ITEM <> 'OCUPADO'"));
        impaciente.join();
        disconnect(ligacao);
        QCOMPARE(n.toInt(), 3);
        QVERIFY(durante.has_value());
        QCOMPARE(*durante, Qt::WaitCursor);
        // back in the event loop: the cursor as it was, the focus where it was
        QTRY_VERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(QApplication::focusWidget(), &campo);
        QCOMPARE(campo.text(), QString());
        postar(fazer(u'a'));
        QTRY_COMPARE(campo.text(), QStringLiteral("a"));
    }

    // A cluster node that is not usable (out of the primary component, not
    // ready) counts as lost: the program opens the link again and the
    // statement, refused without being run, runs again: a read, or a write
    // stored once.
    void noInutilizavel_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<bool>("escrita");
        QTest::newRow("1180 on a read") << 1180 << false;
        QTest::newRow("1180 on a write") << 1180 << true;
        QTest::newRow("1047 on a write") << 1047 << true;
    }
    void noInutilizavel()
    {
        QFETCH(int, codigo);
        QFETCH(bool, escrita);
        QVERIFY2(viaRele(), qPrintable(m_prog->lastError()));
        QVERIFY(rele(QStringLiteral("erro %1 'NO'").arg(codigo)));
        if (escrita) {
            QVERIFY2(m_prog->exec(QStringLiteral("INSERT INTO item (ID_GRUPO, NOME_ITEM) VALUES (1, 'NO')")),
                     qPrintable(m_prog->lastError()));
            QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM item WHERE NOME_ITEM = 'NO'")), 1);
        } else {
            const QVariant n =
                m_prog->scalar(QStringLiteral("SELECT COUNT(*) FROM item WHERE NOME_ITEM <> 'NO'"));
            QVERIFY2(n.isValid(), qPrintable(m_prog->lastError()));
            QCOMPARE(n.toInt(), 3);
        }
        QCOMPARE(feitos(QStringLiteral("erro")) > 0, true);
        QCOMPARE(m_prog->restoreCount(), 1);
    }

    // Only what runs twice with the effect of once is run again after a lost
    // reply: every statement of a text must be a read or a session setting.
    void repetivel_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("repetivel");
        QTest::newRow("read") << QStringLiteral("select * from item") << true;
        QTest::newRow("read in brackets, a comment first")
            << QStringLiteral("/* lista */ (SELECT 1) UNION (SELECT 2)") << true;
        QTest::newRow("session settings and a read")
            << QStringLiteral("SET @nivel = 7; -- nível\nSELECT @nivel;") << true;
        QTest::newRow("show") << QStringLiteral("SHOW VARIABLES LIKE 'wsrep_on'") << true;
        QTest::newRow("insert") << QStringLiteral("INSERT INTO item VALUES (1, 1, 'A')") << false;
        QTest::newRow("insert of a read") << QStringLiteral("INSERT INTO item SELECT * FROM item") << false;
        QTest::newRow("a write after a read") << QStringLiteral("SELECT 1; DELETE FROM item") << false;
        QTest::newRow("a write after a quoted semicolon")
            << QStringLiteral("SELECT 'a;b' ; UPDATE item SET NOME_ITEM = 'x'") << false;
        QTest::newRow("a write after a commented semicolon")
            << QStringLiteral("SELECT 1 /* ; */; REPLACE INTO item VALUES (1, 1, 'A')") << false;
        QTest::newRow("routine") << QStringLiteral("CALL recalcular()") << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("read with named subqueries")
            << QStringLiteral("WITH atv AS (SELECT ID_GRUPO, COUNT(*) N FROM item GROUP BY ID_GRUPO), "
                              "area_2 (ID, T) AS (SELECT ID_GRUPO, (SELECT 1) FROM grupo) "
                              "SELECT * FROM area_2 JOIN atv ON atv.ID_GRUPO = area_2.ID")
            << true;
        QTest::newRow("recursive read, a quoted name, in brackets")
            << QStringLiteral("with recursive `n` (i) as (select 1 union select i + 1 from `n` where i < 3) "
                              "(select i from `n`)")
            << true;
        QTest::newRow("explain, describe") << QStringLiteral("EXPLAIN SELECT 1; DESCRIBE item") << true;
        QTest::newRow("write after named subqueries")
            << QStringLiteral("WITH a AS (SELECT 1 AS X) UPDATE item, a SET NOME_ITEM = 'x'") << false;
        QTest::newRow("insert of a read with named subqueries")
            << QStringLiteral("INSERT INTO item WITH a AS (SELECT * FROM item) SELECT * FROM a") << false;
        QTest::newRow("named subqueries that do not read as such")
            << QStringLiteral("WITH a (SELECT 1) SELECT 2") << false;
    }
    void repetivel()
    {
        QFETCH(QString, sql);
        QFETCH(bool, repetivel);
        QCOMPARE(isRepeatable(sql), repetivel);
    }

    // A read that opens with named subqueries (the inventory summary, the
    // gauges of the functional areas) is a read: after a lost reply or a
    // silent server it runs again and the grid gets its rows; when the server
    // cannot be reached it says so, never that a change may not be stored.
    void leituraComSubconsultas_data()
    {
        QTest::addColumn<QString>("comando");
        QTest::addColumn<bool>("lida");
        QTest::newRow("reply lost") << QStringLiteral("perder 'SUBCONSULTA'") << true;
        QTest::newRow("server silent past the read timeout") << QStringLiteral("calar 'SUBCONSULTA'") << true;
        QTest::newRow("every link cut") << QStringLiteral("fora") << false;
    }
    void leituraComSubconsultas()
    {
        QFETCH(QString, comando);
        QFETCH(bool, lida);
        QVERIFY2(viaRele(), qPrintable(m_prog->lastError()));
        Dataset grade(m_prog.get());
        grade.setSql(QStringLiteral("WITH contagem AS (SELECT ID_GRUPO, COUNT(*) AS N FROM item "
                                    "WHERE NOME_ITEM <> 'SUBCONSULTA' GROUP BY ID_GRUPO) "
                                    "SELECT g.NOME_GRUPO, c.N FROM grupo g JOIN contagem c "
                                    "ON c.ID_GRUPO = g.ID_GRUPO WHERE g.ID_GRUPO <= :MAXIMO ORDER BY 1"));
        grade.setParam(QStringLiteral("MAXIMO"), 2);
        QVERIFY(rele(comando));
        const bool ok = grade.open();
        QCOMPARE(ok, lida);
        if (lida) {
            QCOMPARE(grade.recordCount(), 2);
            QCOMPARE(grade.value(QStringLiteral("N")).toInt(), 1); // FORNECEDORES
            QCOMPARE(m_prog->restoreCount(), 1);
        } else {
            QCOMPARE(grade.lastError(), textoSemConexao());
        }
        QVERIFY(!m_prog->lastResultUnconfirmed());
        // the same read through the connection alone
        QVERIFY(rele(comando));
        const auto linhas = m_prog->rows(grade.sql(), {{QStringLiteral("MAXIMO"), 2}});
        QCOMPARE(bool(linhas), lida);
        if (!lida) {
            QCOMPARE(m_prog->lastError(), textoSemConexao());
            QCOMPARE(m_prog->lastFailure(), Connection::Failure::LinkLost);
        }
    }

    // A row or a table another session holds is not a lost connection: the server gives
    // up the wait before the read timeout, the save says the record is in use
    // and that nothing was stored, the connection stays as it was, and the
    // same save once the row is free stores it once.
    void registroEmUso_data()
    {
        QTest::addColumn<QString>("forma");
        QTest::newRow("a change in autocommit") << QStringLiteral("autocommit");
        QTest::newRow("rows written in runInTransaction") << QStringLiteral("transacao");
        QTest::newRow("a dataset's row changed") << QStringLiteral("dataset");
        QTest::newRow("a dataset's cached updates applied") << QStringLiteral("cached");
        QTest::newRow("a deadlock reported on the commit") << QStringLiteral("deadlock");
        QTest::newRow("a deadlock on a statement, the caller going on") << QStringLiteral("vitima");
        QTest::newRow("a table another session locked") << QStringLiteral("tabela");
    }
    void registroEmUso()
    {
        QFETCH(QString, forma);
        // the program's settings: a lock wait under the read timeout
        ConnectionParams p = TestDb::serverParams(m_db->name());
        p.host = enderecoRele();
        p.readTimeout = p.writeTimeout = 4;
        QVERIFY2(m_prog->open(p), qPrintable(m_prog->lastError()));
        Dataset ds(m_prog.get());
        ds.setSql(QStringLiteral("SELECT * FROM grupo ORDER BY ID_GRUPO"));
        ds.setUpdateTable(QStringLiteral("grupo"), QStringLiteral("ID_GRUPO"));
        ds.setCachedUpdates(forma == u"cached");
        QVERIFY(ds.open());
        bool editado = false;
        auto gravar = [&]() -> std::pair<bool, QString> {
            const QVariantMap nome{{QStringLiteral("N"), QStringLiteral("PARCEIROS")}};
            if (forma == u"autocommit" || forma == u"tabela") {
                const bool ok = m_prog->execOne(
                    QStringLiteral("UPDATE grupo SET NOME_GRUPO = :N WHERE ID_GRUPO = 2"), nome);
                return {ok, m_prog->lastError()};
            }
            if (forma == u"dataset" || forma == u"cached") {
                if (!editado) { // typed once; the retry saves what stays
                    editado = true;
                    if (!ds.locate(QStringLiteral("ID_GRUPO"), 2) || !ds.edit())
                        return {false, ds.lastError()};
                    ds.setValue(QStringLiteral("NOME_GRUPO"), QStringLiteral("PARCEIROS"));
                    if (forma == u"cached" && !ds.post())
                        return {false, ds.lastError()};
                }
                const bool ok = forma == u"cached" ? ds.applyUpdates() : ds.post();
                return {ok, ds.lastError()};
            }
            if (forma == u"vitima") {
                // the server ended the transaction: nothing after runs outside it
                Transaction t(*m_prog);
                const bool primeiro = m_prog->exec(
                    QStringLiteral("INSERT INTO item (ID_GRUPO, NOME_ITEM) VALUES (2, 'SOCIO')"));
                const QString erro = m_prog->lastError();
                m_prog->execOne(QStringLiteral("UPDATE grupo SET NOME_GRUPO = :N WHERE ID_GRUPO = 2"), nome);
                const bool ok = t.commit();
                return {primeiro && ok, primeiro ? m_prog->lastError() : erro};
            }
            QString erro;
            const bool ok = m_prog->runInTransaction(
                [&] {
                    return m_prog->exec(QStringLiteral(
                               "INSERT INTO item (ID_GRUPO, NOME_ITEM) VALUES (2, 'SOCIO')")) &&
                           m_prog->execOne(
                               QStringLiteral("UPDATE grupo SET NOME_GRUPO = :N WHERE ID_GRUPO = 2"), nome);
                },
                &erro);
            return {ok, erro};
        };
        // another session holds the row; a deadlock is the server's word on a commit
        if (forma == u"deadlock") {
            QVERIFY(rele(QStringLiteral("erro 1213 COMMIT")));
        } else if (forma == u"vitima") {
            QVERIFY(rele(QStringLiteral("erro 1213 'SOCIO'")));
        } else if (forma == u"tabela") {
            // the wait is for the table's metadata lock, not for a row
            execAdm(QStringLiteral("LOCK TABLES grupo WRITE"));
        } else {
            QVERIFY(adm().beginTransaction());
            execAdm(QStringLiteral("UPDATE grupo SET NOME_GRUPO = 'OUTRA SESSAO' WHERE ID_GRUPO = 2"));
        }
        QElapsedTimer relogio;
        relogio.start();
        const auto [ok, erro] = gravar();
        const qint64 espera = relogio.elapsed();
        if (adm().inTransaction())
            QVERIFY(adm().rollback());
        if (forma == u"tabela")
            execAdm(QStringLiteral("UNLOCK TABLES"));
        QVERIFY(!ok);
        QCOMPARE(erro, textoRegistroEmUso());
        const bool impasse = forma == u"deadlock" || forma == u"vitima";
        QCOMPARE(m_prog->lastFailure(),
                 impasse ? Connection::Failure::Deadlock : Connection::Failure::LockWait);
        QVERIFY2(espera < 3500, qPrintable(QString::number(espera))); // before the read timeout
        QCOMPARE(m_prog->restoreCount(), 0);
        QVERIFY(!m_prog->inTransaction());
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM grupo WHERE NOME_GRUPO = 'PARCEIROS'")), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM item WHERE NOME_ITEM = 'SOCIO'")), 0);
        if (forma == u"dataset" || forma == u"cached") // what was typed stays
            QCOMPARE(ds.value(QStringLiteral("NOME_GRUPO")).toString(), QStringLiteral("PARCEIROS"));

        // the row is free: the same save stores once
        const auto [denovo, erro2] = gravar();
        QVERIFY2(denovo, qPrintable(erro2));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM grupo WHERE NOME_GRUPO = 'PARCEIROS'")), 1);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM item WHERE NOME_ITEM = 'SOCIO'")),
                 forma == u"transacao" || forma == u"deadlock" || forma == u"vitima" ? 1 : 0);
        QCOMPARE(m_prog->restoreCount(), 0);
    }

    // A read that meets a row another session holds says the data could not
    // be read, and reads once the row is free.
    void leituraDeRegistroEmUso()
    {
        ConnectionParams p = TestDb::serverParams(m_db->name());
        p.lockWaitTimeout = 1;
        QVERIFY2(m_prog->open(p), qPrintable(m_prog->lastError()));
        QVERIFY(adm().beginTransaction());
        execAdm(QStringLiteral("UPDATE grupo SET NOME_GRUPO = 'OUTRA SESSAO' WHERE ID_GRUPO = 2"));
        const QString leitura = QStringLiteral("SELECT NOME_GRUPO FROM grupo WHERE ID_GRUPO = 2 FOR UPDATE");
        QVERIFY(!m_prog->row(leitura));
        QCOMPARE(m_prog->lastError(), textoRegistroEmUsoLeitura());
        QCOMPARE(m_prog->lastFailure(), Connection::Failure::LockWait);
        QVERIFY(adm().rollback());
        const std::optional<SqlRow> lida = m_prog->row(leitura);
        QVERIFY2(lida, qPrintable(m_prog->lastError()));
        QCOMPARE(lida->value(0).toString(), QStringLiteral("FORNECEDORES"));
        QCOMPARE(m_prog->restoreCount(), 0);
    }

    // A session lost by the program while it held rows (the network went with
    // the commit, the server kept the session) is ended when the connection is
    // opened again: the retry of the save does not wait for it.
    void sessaoPerdidaComBloqueiosEncerrada()
    {
        QVERIFY2(viaRele(), qPrintable(m_prog->lastError()));
        const qlonglong perdida = sessao();
        QCOMPARE(m_prog->sessionId(), perdida);
        auto gravar = [&] {
            QString erro;
            const bool ok = m_prog->runInTransaction(
                [&] {
                    return m_prog->execOne(
                        QStringLiteral("UPDATE grupo SET NOME_GRUPO = 'PARCEIROS' WHERE ID_GRUPO = 2"));
                },
                &erro);
            m_prog->setLastError(erro);
            return ok;
        };
        QVERIFY(rele(QStringLiteral("reter COMMIT")));
        QVERIFY(!gravar());
        QCOMPARE(m_prog->lastError(), textoNaoConfirmado());
        QCOMPARE(feitos(QStringLiteral("reter")), 1);
        QCOMPARE(m_prog->restoreCount(), 1);
        QVERIFY(m_prog->sessionId() != perdida);
        // the lost session is gone from the server, and its change with it
        QTRY_COMPARE(
            contar(QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = %1")
                       .arg(perdida)),
            0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM grupo WHERE NOME_GRUPO = 'PARCEIROS'")), 0);
        // the user tries again: stored, once
        QVERIFY2(gravar(), qPrintable(m_prog->lastError()));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM grupo WHERE NOME_GRUPO = 'PARCEIROS'")), 1);
    }

    // A mistyped host list is refused, naming the entry, and never read as
    // some other server (an empty host is the client library's local default).
    void listaMalEscrita_data()
    {
        QTest::addColumn<QString>("lista");
        QTest::addColumn<QString>("entrada");
        QTest::newRow("no host") << QStringLiteral("db1, :x") << QStringLiteral(":x");
        QTest::newRow("no host, a port") << QStringLiteral(":3307") << QStringLiteral(":3307");
        QTest::newRow("unclosed bracket") << QStringLiteral("[::1") << QStringLiteral("[::1");
        QTest::newRow("junk after the bracket") << QStringLiteral("[::1]3307") << QStringLiteral("[::1]3307");
        QTest::newRow("empty brackets") << QStringLiteral("[]:3307") << QStringLiteral("[]:3307");
        QTest::newRow("port not a number") << QStringLiteral("db1:33o7,db2") << QStringLiteral("db1:33o7");
        QTest::newRow("port out of range") << QStringLiteral("db1:70000") << QStringLiteral("db1:70000");
        QTest::newRow("port zero") << QStringLiteral("[::1]:0") << QStringLiteral("[::1]:0");
        QTest::newRow("port missing") << QStringLiteral("db1:") << QStringLiteral("db1:");
        QTest::newRow("a separator alone") << QStringLiteral(",") << QStringLiteral(",");
        QTest::newRow("separators alone") << QStringLiteral(",,,") << QStringLiteral(",,,");
        QTest::newRow("separators and spaces") << QStringLiteral(" , , ") << QStringLiteral(" , , ");
    }
    void listaMalEscrita()
    {
        QFETCH(QString, lista);
        QFETCH(QString, entrada);
        QString erro;
        QVERIFY(serverList(lista, 3306, &erro).isEmpty());
        QVERIFY2(erro.contains(QLatin1Char('"') + entrada + QLatin1Char('"')), qPrintable(erro));
        ConnectionParams p = TestDb::serverParams(m_db->name());
        p.host = lista;
        Connection c(QStringLiteral("mal-escrita"));
        QVERIFY(!c.open(p));
        QCOMPARE(c.lastError(), erro);
        // what is well typed is still taken
        QCOMPARE(serverList(QStringLiteral("db1, db2:3307,[::1]:3308,[::2],::3"), 3306, &erro),
                 (QList<ServerAddress>{{QStringLiteral("db1"), 3306},
                                       {QStringLiteral("db2"), 3307},
                                       {QStringLiteral("::1"), 3308},
                                       {QStringLiteral("::2"), 3306},
                                       {QStringLiteral("::3"), 3306}}));
        QVERIFY(erro.isEmpty());
    }

    // The settings file as README writes it: a list of servers unquoted,
    // quoted or spaced is the list, tried in order.
    void listaNoArquivoDeConfiguracao_data()
    {
        QTest::addColumn<QString>("linha"); // %1: the list
        QTest::addColumn<QString>("separador");
        QTest::newRow("unquoted") << QStringLiteral("host=%1") << QStringLiteral(",");
        QTest::newRow("unquoted, spaces") << QStringLiteral("host = %1") << QStringLiteral(", ");
        QTest::newRow("quoted") << QStringLiteral("host=\"%1\"") << QStringLiteral(",");
    }
    void listaNoArquivoDeConfiguracao()
    {
        QFETCH(QString, linha);
        QFETCH(QString, separador);
        const ConnectionParams servidor = TestDb::serverParams(m_db->name());
        // nobody listens on port 1 of loopback: the next server is used
        QStringList lista{QStringLiteral("127.0.0.1:1")};
        for (const ServerAddress &s : serverList(servidor.host, servidor.port))
            lista << QStringLiteral("%1:%2").arg(s.host).arg(s.port);
        QTemporaryDir pasta;
        QVERIFY(pasta.isValid());
        QFile arquivo(pasta.filePath(QStringLiteral("privanto.conf")));
        QVERIFY(arquivo.open(QIODevice::WriteOnly | QIODevice::Text));
        arquivo.write(
            QStringLiteral("[banco]\n%1\nusuario=%2\nsenha=\"%3\"\nbanco=%4\n")
                .arg(linha.arg(lista.join(separador)), servidor.user, servidor.password, servidor.database)
                .toUtf8());
        arquivo.close();
        // the file alone says where the server is
        const QList<QByteArray> variaveis{"PRIVANTO_CONF",       "PRIVANTO_DB_HOST", "PRIVANTO_DB_PORT",
                                          "PRIVANTO_DB_SOCKET",  "PRIVANTO_DB_USER", "PRIVANTO_DB_PASSWORD",
                                          "PRIVANTO_DB_DATABASE"};
        QMap<QByteArray, std::optional<QByteArray>> antes;
        for (const QByteArray &v : variaveis) {
            antes.insert(v, qEnvironmentVariableIsSet(v) ? std::optional(qgetenv(v)) : std::nullopt);
            qunsetenv(v);
        }
        qputenv("PRIVANTO_CONF", arquivo.fileName().toUtf8());
        Configuracao::recarregar();
        const ConnectionParams p = ParametrosConexao::organizacao();
        for (auto it = antes.cbegin(); it != antes.cend(); ++it) {
            if (it.value())
                qputenv(it.key(), *it.value());
            else
                qunsetenv(it.key());
        }
        Configuracao::recarregar();

        QCOMPARE(serverList(p.host, p.port), serverList(lista.join(u','), 3306));
        Connection c(QStringLiteral("arquivo"));
        QVERIFY2(c.open(p), qPrintable(c.lastError()));
        QCOMPARE(c.server(), lista.at(1));
        QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM grupo")).toInt(), 2);
    }

    // A host list: the first server that answers is used, and a lost
    // connection goes on to the next one.
    void listaDeServidores()
    {
        const ConnectionParams p = TestDb::serverParams(m_db->name());
        const QList<ServerAddress> servidores = serverList(p.host, p.port);
        ConnectionParams lista = p;
        // nobody listens on port 1 of loopback
        lista.host = QStringLiteral("127.0.0.1:1, ") + p.host;
        Connection c(QStringLiteral("lista"));
        QVERIFY2(c.open(lista), qPrintable(c.lastError()));
        QCOMPARE(c.server(), QStringLiteral("%1:%2").arg(servidores.at(0).host).arg(servidores.at(0).port));
        QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM grupo")).toInt(), 2);

        // the server in use goes away: the next statement runs on the next one
        lista.host = enderecoRele() + QStringLiteral(",") + p.host;
        QVERIFY2(c.open(lista), qPrintable(c.lastError()));
        QCOMPARE(c.server(), enderecoRele());
        QVERIFY(rele(QStringLiteral("fora")));
        QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM grupo")).toInt(), 2);
        QCOMPARE(c.server(), QStringLiteral("%1:%2").arg(servidores.at(0).host).arg(servidores.at(0).port));
        QCOMPARE(c.restoreCount(), 1);

        lista.host = QStringLiteral("127.0.0.1:1");
        QVERIFY(!c.open(lista));
        QVERIFY(!c.isOpen());
        QCOMPARE(c.server(), QString());
    }

    // On a cluster: node 1 stops while the program writes; the next action runs
    // on node 2, nothing written before is lost and nothing is written twice.
    void noDoClusterParado()
    {
        if (nos() < 3)
            QSKIP("needs the Galera lane: scripts/test-services --galera");
        const QList<ServerAddress> servidores =
            serverList(TestDb::serverParams().host, TestDb::serverParams().port);
        QCOMPARE(m_prog->server(),
                 QStringLiteral("%1:%2").arg(servidores.at(0).host).arg(servidores.at(0).port));
        execAdm(QStringLiteral("DELETE FROM item"));

        QProcess parada;
        bool parou = false;
        int gravadas = 0, falhas = 0;
        qint64 maiorEspera = 0;
        QElapsedTimer relogio;
        relogio.start();
        qint64 inicioFalha = -1;
        qint64 inicioParada = -1, noDois = -1; // the stop asked; the first transaction stored on node 2
        const QString primeiro = m_prog->server();
        while ((gravadas < 150 || parada.state() != QProcess::NotRunning) && relogio.elapsed() < 150000) {
            if (gravadas == 50 && !parou) {
                m_parados << 1;
                inicioParada = relogio.elapsed();
                parada.start(qEnvironmentVariable("PRIVANTO_TEST_DB_CONTROL"), {QStringLiteral("stop")});
                parou = true;
            }
            const qint64 t0 = relogio.elapsed();
            const bool ok = m_prog->runInTransaction([&] {
                return m_prog->exec(QStringLiteral("INSERT INTO item (ID_GRUPO, NOME_ITEM) VALUES (1, :N)"),
                                    {{QStringLiteral("N"), QStringLiteral("T%1").arg(gravadas + 1)}}) &&
                       m_prog->exec(QStringLiteral("UPDATE grupo SET NOME_GRUPO = :N WHERE ID_GRUPO = 2"),
                                    {{QStringLiteral("N"), QStringLiteral("T%1").arg(gravadas + 1)}});
            });
            if (ok) {
                ++gravadas;
                if (inicioFalha >= 0) {
                    maiorEspera = std::max(maiorEspera, relogio.elapsed() - inicioFalha);
                    inicioFalha = -1;
                }
                maiorEspera = std::max(maiorEspera, relogio.elapsed() - t0);
                if (noDois < 0 && m_prog->server() != primeiro)
                    noDois = relogio.elapsed() - inicioParada;
            } else if (m_prog->lastError() == textoNaoConfirmado() &&
                       contar(QStringLiteral("SELECT COUNT(*) FROM item WHERE NOME_ITEM = 'T%1'")
                                  .arg(gravadas + 1)) == 1) {
                // the user checks before trying again: it was stored
                ++gravadas;
            } else {
                // the user tries again
                ++falhas;
                if (inicioFalha < 0)
                    inicioFalha = t0;
                QVERIFY2(m_prog->lastError() == textoConexaoRestabelecida() ||
                             m_prog->lastError() == textoSemConexao() ||
                             m_prog->lastError() == textoNaoConfirmado(),
                         qPrintable(m_prog->lastError()));
            }
            QCoreApplication::processEvents();
        }
        QVERIFY(parou);
        QVERIFY(parada.state() == QProcess::NotRunning || parada.waitForFinished(180000));
        QCOMPARE(parada.exitCode(), 0);
        QCOMPARE(m_prog->server(),
                 QStringLiteral("%1:%2").arg(servidores.at(1).host).arg(servidores.at(1).port));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM item")), gravadas);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(DISTINCT NOME_ITEM) FROM item")), gravadas);
        QCOMPARE(adm().scalar(QStringLiteral("SELECT NOME_GRUPO FROM grupo WHERE ID_GRUPO = 2")).toString(),
                 QStringLiteral("T%1").arg(gravadas));
        qInfo("failover: %d transactions stored (%d before the stop), %d failed and tried again; first "
              "transaction stored on node 2 %lld ms after the stop was asked; longest wait for a transaction "
              "%lld ms; restores %d; now on %s; all stored once",
              gravadas, 50, falhas, noDois, maiorEspera, m_prog->restoreCount(),
              qPrintable(m_prog->server()));
        QVERIFY(iniciar());
    }
};

QTEST_MAIN(TestQuedaConexao)
#include "tst_quedaconexao.moc"
