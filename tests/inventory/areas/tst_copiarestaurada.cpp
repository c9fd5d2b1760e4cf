// The organisation database keeps no triggers: a copy made by an account
// without the TRIGGER privilege restores on a second database, by another such
// account, which logs in and saves a new activity and its mapping there; and
// the upgrade takes away the per-activity counters an earlier release kept
// (table and triggers) for an account that may drop a trigger, while one that
// may not still logs in, the counters left whole until an account that may
// comes.

#include "InventarioTeste.h"

#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

#include "AppPaths.h"
#include "ContadoresAnteriores.h"
#include "ListaServidores.h"
#include "MapeamentoDados.h"
#include "ResumoAnterior.h"
#include "ResumoInventario.h"
#include "SqlRecursos.h"
#include "SqlText.h"
#include "uBackupRestore.h"

namespace {

const QString kSenha = QStringLiteral("Sem-Gatilho-9");
constexpr int kPassoContadores = 181; // the earlier release's counters
constexpr int kPassoSemContadores = 182;
// The steps of the list from the counters' on: what an earlier release's
// database lacks of this release's list.
QList<int> passosDesdeOsContadores()
{
    QList<int> passos;
    for (int n = kPassoContadores; n <= SqlRecursos::passosAtualizacao(QStringLiteral("x")).size(); ++n)
        passos << n;
    return passos;
}

// Every privilege a workstation's account may hold on its database but TRIGGER.
const QString kPrivilegios = QStringLiteral(
    "SELECT, INSERT, UPDATE, DELETE, CREATE, DROP, REFERENCES, INDEX, ALTER, CREATE TEMPORARY TABLES, "
    "LOCK TABLES, EXECUTE, CREATE VIEW, SHOW VIEW, CREATE ROUTINE, ALTER ROUTINE, EVENT");

} // namespace

class TestCopiaRestaurada : public QObject
{
    Q_OBJECT

    BaseInventario m_base; // the source database, the test's own account
    QTemporaryDir m_tmp;
    QString m_origem;  // an account without TRIGGER on the source database
    QString m_destino; // another one, on the second databases
    QStringList m_bancos;
    QStringList m_contas;

    ConnectionParams parametros(const QString &conta, const QString &banco) const
    {
        ConnectionParams p = TestDb::serverParams(banco);
        if (!conta.isEmpty()) {
            p.user = conta;
            p.password = kSenha;
        }
        return p;
    }

    // A connection of the account (the test's own when empty) to the database,
    // as the program opens it.
    std::unique_ptr<Connection> conexao(const QString &conta, const QString &banco)
    {
        static int n = 0;
        auto c = std::make_unique<Connection>(QStringLiteral("copia-%1").arg(++n));
        c->setAfterConnect({QStringLiteral("SET SESSION sql_mode = '%1'").arg(MODO_SQL_ESTRITO)});
        if (!c->open(parametros(conta, banco))) {
            qWarning("%s", qPrintable(c->lastError()));
            return nullptr;
        }
        return c;
    }

    bool admin(const QString &sql)
    {
        QString erro;
        const bool ok = TestDb::exec(QString(), {sql}, &erro);
        if (!ok)
            qWarning("%s", qPrintable(erro));
        return ok;
    }

    // An account with every privilege on the databases but TRIGGER.
    QString novaConta(const QString &nome)
    {
        const QString c = m_base.pedido.bancoOrganizacao.left(20) + u'_' + nome;
        m_contas << c;
        admin(QStringLiteral("DROP USER IF EXISTS '%1'@'%'").arg(c));
        admin(QStringLiteral("CREATE USER '%1'@'%' IDENTIFIED BY '%2'").arg(c, kSenha));
        return c;
    }
    void conceder(const QString &conta, const QString &banco)
    {
        QVERIFY(admin(
            QStringLiteral("GRANT %1 ON %2.* TO '%3'@'%'").arg(kPrivilegios, quoteIdentifier(banco), conta)));
    }

    // A second, empty database the destination account may use.
    QString segundoBanco()
    {
        const QString banco = TestDb::createDatabase(QStringLiteral("copiarest"));
        m_bancos << banco;
        conceder(m_destino, banco);
        return banco;
    }

    // The backup window's dump of the database by the account, into the file.
    bool copiar(const QString &conta, const QString &banco, const QString &arquivo)
    {
        const ConnectionParams p = parametros(conta, banco);
        const ServerAddress servidor = serverList(p.host, p.port).value(0);
        DestinoDump d;
        d.host = servidor.host;
        d.porta = servidor.port;
        d.usuario = p.user;
        d.senha = p.password;
        d.banco = banco;
        const ComandoDump comando = MontarComandoDump(d);
        if (comando.programa.isEmpty())
            return false;
        QProcess dump;
        dump.setProcessEnvironment(comando.ambiente);
        dump.setStandardOutputFile(arquivo);
        dump.start(comando.programa, comando.argumentos);
        dump.waitForFinished(120000);
        const QString erro = QString::fromLocal8Bit(dump.readAllStandardError()).trimmed();
        if (dump.exitStatus() != QProcess::NormalExit || dump.exitCode() != 0) {
            qWarning("dump: %s", qPrintable(erro));
            return false;
        }
        return true;
    }

    // The copy played into the database by the account with the server's client,
    // as a restore is done.
    bool restaurar(const QString &conta, const QString &banco, const QString &arquivo)
    {
        const QString cliente = AppPaths::findTool({QStringLiteral("mariadb"), QStringLiteral("mysql")});
        if (cliente.isEmpty())
            return false;
        const ConnectionParams p = parametros(conta, banco);
        const ServerAddress servidor = serverList(p.host, p.port).value(0);
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("MYSQL_PWD"), p.password);
        QProcess restauracao;
        restauracao.setProcessEnvironment(ambiente);
        restauracao.setStandardInputFile(arquivo);
        restauracao.start(cliente, {QStringLiteral("--host=") + servidor.host,
                                    QStringLiteral("--port=") + QString::number(servidor.port),
                                    QStringLiteral("--user=") + p.user, QStringLiteral("--"), banco});
        restauracao.waitForFinished(120000);
        if (restauracao.exitStatus() != QProcess::NormalExit || restauracao.exitCode() != 0) {
            qWarning("restore: %s", restauracao.readAllStandardError().constData());
            return false;
        }
        return true;
    }

    // The second database made like the source (its rows as this release keeps
    // them), copied and restored by the test's own account.
    bool semelhante(const QString &banco)
    {
        const QString arquivo = m_tmp.filePath(banco + QStringLiteral("-modelo.sql"));
        return copiar(QString(), m_base.pedido.bancoOrganizacao, arquivo) &&
               restaurar(QString(), banco, arquivo);
    }

    static int conta(Connection &c, const QString &sql) { return c.scalar(sql).toInt(); }
    static int gatilhos(Connection &c)
    {
        return conta(c,
                     QStringLiteral("SELECT COUNT(*) FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = "
                                    "DATABASE()"));
    }
    static bool temContadores(Connection &c)
    {
        return conta(c, QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = "
                                       "DATABASE() AND TABLE_NAME = 'resumoprocesso'")) > 0;
    }
    static int registrado(Connection &c, const char *tabela, int passo)
    {
        return conta(c, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NUM_ATUALIZACAODB = %2")
                            .arg(QLatin1String(tabela))
                            .arg(passo));
    }

    // The database as the earlier release left it once it had taken its
    // counters' step: the table and its triggers, made by the test's own account.
    void comContadoresAnteriores(Connection &c)
    {
        for (const QString &s : splitSqlScript(QString::fromUtf8(kContadoresAnteriores)))
            QVERIFY2(c.execRaw(s), qPrintable(c.lastError()));
        QVERIFY(c.execRaw(SqlRecursos::registroAtualizacao({kPassoContadores})));
        QVERIFY(c.execRaw(QStringLiteral("DELETE FROM atualizacaodb WHERE NUM_ATUALIZACAODB = %1")
                              .arg(kPassoSemContadores)));
        QCOMPARE(gatilhos(c), 22);
    }

    // The login's upgrade through the connection.
    static ResultadoAtualizacao atualizar(Connection &c)
    {
        TfrmRepositorio repo;
        repo.setConnection(&c);
        return repo.AtualizaDB();
    }

    // As the account on the database: a new activity with its mapping saved by
    // the program and a governance row; the lists count them from the rows.
    void salvaMapeamento(Connection &c, int ctl)
    {
        BaseInventario b;
        b.org.reset(&c);
        const auto solta = qScopeGuard([&] { (void)b.org.release(); });
        const int dep = b.departamento(ctl, QStringLiteral("RESTAURADA"));
        const int area = b.area(ctl, dep, QStringLiteral("DEPOIS DA CÓPIA"));
        const int atv =
            b.atividade(area, QStringLiteral("Atividade salva depois da cópia"),
                        QStringLiteral("Finalidade longa o bastante, gravada na cópia restaurada"));
        QVERIFY2(atv > 0, qPrintable(c.lastError()));
        const int item = b.item(2, QStringLiteral("E-MAIL"));
        nID_Controlador = ctl;
        nID_Licenciado = 1;
        Sessao::definirNivel(1);
        QString erro;
        QVERIFY2(IncluirItens(c, atv, 2, {item}, &erro) == 1, qPrintable(erro));
        b.governanca(atv, TABELAS_GOVERNANCA[0], 0);
        QCOMPARE(
            conta(c, QStringLiteral("SELECT COUNT(*) FROM mapeamentodados WHERE ID_PROCESSO = %1").arg(atv)),
            1);

        const QVector<LinhaResumo> areas = LerResumo(c, NivelResumo::AreaNegocio, dep, &erro);
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
        QCOMPARE(areas.size(), 1);
        QCOMPARE(areas.at(0).totalAtividades, qint64(1));
        QCOMPARE(areas.at(0).contadores.governancaMapeada, qint64(1));
        QCOMPARE(areas.at(0).contadores.atencaoGovernanca, qint64(1));
        // every level as the per-activity statement counts it
        const QList<std::pair<NivelResumo, int>> consultas{{NivelResumo::AreaFuncional, ctl},
                                                           {NivelResumo::AreaNegocio, dep},
                                                           {NivelResumo::Atividade, area}};
        for (const auto &[nivel, id] : consultas) {
            const QVariantMap p{{QStringLiteral("PARAM"), id}};
            const QStringList agora = TestDb::linhas(c, SqlResumoInventario(nivel, ServidorResumoDe(c)), p);
            QVERIFY(!agora.isEmpty());
            QCOMPARE(agora, TestDb::linhas(c, ResumoAnterior::referenciaResumo(nivel), p));
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_tmp.isValid());
        QVERIFY(m_base.preparar(QStringLiteral("copiarest")));
        m_origem = novaConta(QStringLiteral("origem"));
        m_destino = novaConta(QStringLiteral("destino"));
        conceder(m_origem, m_base.pedido.bancoOrganizacao);
        conceder(m_destino, m_base.pedido.bancoOrganizacao);
        // the source has mapped activities, counted by the earlier release's triggers when it had them
        const int ctl = m_base.controlador(QStringLiteral("ORIGEM"));
        const int area =
            m_base.area(ctl, m_base.departamento(ctl, QStringLiteral("RH")), QStringLiteral("FOLHA"));
        m_base.atividadeCompleta(area);
        m_base.atividadeCompleta(area, QStringLiteral("Admissão de empregados"));
    }

    void cleanupTestCase()
    {
        for (const QString &b : std::as_const(m_bancos))
            TestDb::dropDatabase(b);
        for (const QString &c : std::as_const(m_contas))
            admin(QStringLiteral("DROP USER IF EXISTS '%1'@'%'").arg(c));
        m_base.descartar();
    }

    // A copy by the account without TRIGGER, of the database as a release before
    // the counters left it or as this one leaves it, restored by another such
    // account on a second database; there the login's upgrade ends, no trigger
    // and no counters are left, and a new activity and its mapping are saved.
    // The copy from before the counters goes over a database that had them,
    // counting activities whose keys the restored ones reuse: nothing of them is
    // left to refuse a new activity.
    void copiaRestauradaSalvaMapeamento_data()
    {
        QTest::addColumn<bool>("anteriorAosContadores");
        QTest::newRow("copy from before the counters, over a database that had them") << true;
        QTest::newRow("copy after the step, on an empty database") << false;
    }
    void copiaRestauradaSalvaMapeamento()
    {
        QFETCH(bool, anteriorAosContadores);
        Connection &org = *m_base.org;
        QCOMPARE(gatilhos(org), 0);
        QVERIFY(!temContadores(org));
        if (anteriorAosContadores)
            QVERIFY(org.execRaw(QStringLiteral("DELETE FROM atualizacaodb WHERE NUM_ATUALIZACAODB >= %1")
                                    .arg(kPassoContadores)));
        const auto refaz =
            qScopeGuard([&] { org.execRaw(SqlRecursos::registroAtualizacao(passosDesdeOsContadores())); });
        const QString arquivo = m_tmp.filePath(QStringLiteral("copia-%1.sql").arg(QTest::currentDataTag()));
        QVERIFY(copiar(m_origem, m_base.pedido.bancoOrganizacao, arquivo));

        const QString banco = segundoBanco();
        if (anteriorAosContadores) {
            // the earlier release's database, its counters over more activities than the copy holds
            QVERIFY(semelhante(banco));
            std::unique_ptr<Connection> antiga = conexao(QString(), banco);
            QVERIFY(antiga);
            comContadoresAnteriores(*antiga);
            BaseInventario b;
            b.org = std::move(antiga);
            const int ctl = b.controlador(QStringLiteral("ANTES DA CÓPIA"));
            const int area = b.area(ctl, b.departamento(ctl, QStringLiteral("RH")), QStringLiteral("PONTO"));
            for (int i = 0; i < 5; ++i)
                b.atividadeCompleta(area, QStringLiteral("Atividade contada %1").arg(i));
            QVERIFY(b.conta(QStringLiteral("SELECT COUNT(*) FROM resumoprocesso")) >= 7);
        }
        QVERIFY(restaurar(m_destino, banco, arquivo));

        std::unique_ptr<Connection> c = conexao(m_destino, banco);
        QVERIFY(c);
        const ResultadoAtualizacao r = atualizar(*c);
        QVERIFY2(r.concluida(), qPrintable(r.mensagem()));
        QCOMPARE(r.enviados, anteriorAosContadores ? int(passosDesdeOsContadores().size()) : 0);
        QCOMPARE(gatilhos(*c), 0);
        QVERIFY(!temContadores(*c));
        QCOMPARE(registrado(*c, "atualizacaodb", kPassoSemContadores), 1);
        QCOMPARE(conta(*c, QStringLiteral("SELECT COUNT(*) FROM atualizacaodbpendente")), 0);
        salvaMapeamento(*c, conta(*c, QStringLiteral("SELECT MIN(ID_CONTROLADOR) FROM controlador")));
    }

    // A database that took the earlier release's counters: the next login by an
    // account that may drop a trigger takes the triggers and then the table
    // away; one by an account that may not still ends, the step left begun
    // with the triggers and the table whole (they count what nobody reads), sent
    // again at each login, and saves go on. A database that never had them
    // records both steps.
    void passoTiraOsContadores_data()
    {
        QTest::addColumn<bool>("tinhaContadores");
        QTest::addColumn<bool>("podeTirarGatilho");
        QTest::newRow("counters, an account that may drop them") << true << true;
        QTest::newRow("counters, an account without TRIGGER") << true << false;
        QTest::newRow("never had them, an account without TRIGGER") << false << false;
    }
    void passoTiraOsContadores()
    {
        QFETCH(bool, tinhaContadores);
        QFETCH(bool, podeTirarGatilho);
        // one second database for the rows: each ends without counters
        static QString banco;
        if (banco.isEmpty()) {
            banco = segundoBanco();
            QVERIFY(semelhante(banco));
        }
        {
            std::unique_ptr<Connection> antiga = conexao(QString(), banco);
            QVERIFY(antiga);
            if (tinhaContadores)
                comContadoresAnteriores(*antiga);
            else
                QVERIFY(
                    antiga->execRaw(QStringLiteral("DELETE FROM atualizacaodb WHERE NUM_ATUALIZACAODB >= %1")
                                        .arg(kPassoContadores)));
        }
        std::unique_ptr<Connection> c = conexao(podeTirarGatilho ? QString() : m_destino, banco);
        QVERIFY(c);
        ResultadoAtualizacao r = atualizar(*c);
        QVERIFY2(r.concluida(), qPrintable(r.mensagem()));
        QCOMPARE(r.enviados, tinhaContadores ? 1 : int(passosDesdeOsContadores().size()));
        const bool ficam = tinhaContadores && !podeTirarGatilho;
        QCOMPARE(gatilhos(*c), ficam ? 22 : 0);
        QCOMPARE(temContadores(*c), ficam);
        QCOMPARE(registrado(*c, "atualizacaodb", kPassoContadores), 1);
        QCOMPARE(registrado(*c, "atualizacaodb", kPassoSemContadores), ficam ? 0 : 1);
        QCOMPARE(registrado(*c, "atualizacaodbpendente", kPassoSemContadores), ficam ? 1 : 0);
        salvaMapeamento(*c, conta(*c, QStringLiteral("SELECT MIN(ID_CONTROLADOR) FROM controlador")));
        if (!ficam)
            return;
        // the triggers went on counting the saves; the next login sends the step again
        QVERIFY(conta(*c, QStringLiteral("SELECT COUNT(*) FROM resumoprocesso")) > 0);
        r = atualizar(*c);
        QVERIFY2(r.concluida(), qPrintable(r.mensagem()));
        QCOMPARE(r.enviados, 1);
        QCOMPARE(gatilhos(*c), 22);
        // an account that may drop them comes
        std::unique_ptr<Connection> dono = conexao(QString(), banco);
        QVERIFY(dono);
        r = atualizar(*dono);
        QVERIFY2(r.concluida(), qPrintable(r.mensagem()));
        QCOMPARE(r.enviados, 1);
        QCOMPARE(gatilhos(*dono), 0);
        QVERIFY(!temContadores(*dono));
        QCOMPARE(registrado(*dono, "atualizacaodb", kPassoSemContadores), 1);
        QCOMPARE(registrado(*dono, "atualizacaodbpendente", kPassoSemContadores), 0);
    }
};

QTEST_MAIN(TestCopiaRestaurada)
#include "tst_copiarestaurada.moc"
