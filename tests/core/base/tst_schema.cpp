// Provisioning and the schema upgrade of the organisation database, on the test server.

#include <QMap>
#include <QMultiHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>

#include "Connection.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "Provisionamento.h"
#include "Senha.h"
#include "SqlRecursos.h"
#include "SqlText.h"
#include "TestDb.h"
#include "Versao.h"
#include "uRepositorio.h"

class TestSchema : public QObject
{
    Q_OBJECT

    std::unique_ptr<Connection> m_server;
    PedidoProvisao m_pedido;
    std::unique_ptr<Connection> m_org;
    QStringList m_bancos;

    // Columns, keys and foreign keys of a database, as text to compare.
    QString retrato(const QString &banco) { return TestDb::retratoEsquema(*m_server, banco); }

    // How a schema picture differs from the model: the lines one has and the other lacks ("+ " the
    // picture's, "- " the model's); empty when they are the same.
    static QString diferenca(const QString &retratoBanco, const QString &modelo)
    {
        const QStringList a = retratoBanco.split(QLatin1Char('\n')), b = modelo.split(QLatin1Char('\n'));
        QStringList dif;
        for (const QString &l : a)
            if (!b.contains(l))
                dif << QStringLiteral("+ ") + l;
        for (const QString &l : b)
            if (!a.contains(l))
                dif << QStringLiteral("- ") + l;
        if (dif.isEmpty() && retratoBanco != modelo)
            dif << QStringLiteral("the same lines, in another order or repeated");
        return dif.join(QLatin1Char('\n'));
    }

    int conta(const QString &sql) { return m_org->scalar(sql).toInt(); }

    // The text of each step of the upgrade list, its commands one after the other.
    QStringList passos()
    {
        QStringList out;
        for (const SqlRecursos::PassoAtualizacao &p :
             SqlRecursos::passosAtualizacao(m_pedido.bancoOrganizacao))
            out << p.comandos.join(QLatin1Char('\n'));
        return out;
    }

    void exec(const QString &sql)
    {
        QVERIFY2(m_org->execRaw(sql), qPrintable(m_org->lastError() + QStringLiteral(" :: ") + sql));
    }

    // The database as an older program left it: no statement recorded as taken.
    void esqueceAtualizacoes() { exec(QStringLiteral("DELETE FROM atualizacaodb")); }

    // Statements the server has received on the organisation connection so far.
    qint64 enviadosAoServidor()
    {
        return m_org
            ->scalar(QStringLiteral("SELECT VARIABLE_VALUE FROM information_schema.SESSION_STATUS "
                                    "WHERE VARIABLE_NAME = 'QUESTIONS'"))
            .toLongLong();
    }

    // Takes back what the upgrade statements after `nivel` did (the tables they
    // create, the indexes and keys they add and, with `colunas`, the columns they
    // add) and their record, so that the database has the shape of one upgraded
    // to that statement. Level 0 is a database from before the upgrade list,
    // without the record table.
    // Drops an index a step added. A foreign key whose own index the server
    // dropped when this one came (it leads with the key's column) rests on it:
    // the key goes and comes back, so that the server gives it its own index
    // again, as before the step.
    void tiraIndice(const QString &tabela, const QString &indice)
    {
        const QVariantMap p{{QStringLiteral("T"), tabela}, {QStringLiteral("N"), indice}};
        const std::optional<SqlRows> chaves = m_org->rows(
            QStringLiteral(
                "SELECT K.CONSTRAINT_NAME, K.COLUMN_NAME, K.REFERENCED_TABLE_NAME, K.REFERENCED_COLUMN_NAME, "
                "R.UPDATE_RULE, R.DELETE_RULE FROM information_schema.KEY_COLUMN_USAGE K "
                "JOIN information_schema.REFERENTIAL_CONSTRAINTS R ON R.CONSTRAINT_SCHEMA = K.TABLE_SCHEMA "
                "AND R.TABLE_NAME = K.TABLE_NAME AND R.CONSTRAINT_NAME = K.CONSTRAINT_NAME "
                "WHERE K.TABLE_SCHEMA = DATABASE() AND K.TABLE_NAME = :T AND K.COLUMN_NAME = "
                "(SELECT COLUMN_NAME FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = DATABASE() "
                "AND TABLE_NAME = :T AND INDEX_NAME = :N AND SEQ_IN_INDEX = 1) "
                "AND NOT EXISTS (SELECT 1 FROM information_schema.STATISTICS S WHERE S.TABLE_SCHEMA = "
                "DATABASE() AND S.TABLE_NAME = :T AND S.INDEX_NAME <> :N AND S.SEQ_IN_INDEX = 1 "
                "AND S.COLUMN_NAME = K.COLUMN_NAME)"),
            p);
        QVERIFY2(chaves, qPrintable(m_org->lastError()));
        for (const SqlRow &k : *chaves)
            exec(QStringLiteral("ALTER TABLE `%1` DROP FOREIGN KEY `%2`").arg(tabela, k.value(0).toString()));
        exec(QStringLiteral("ALTER TABLE `%1` DROP INDEX `%2`").arg(tabela, indice));
        for (const SqlRow &k : *chaves)
            exec(QStringLiteral(
                     "ALTER TABLE `%1` ADD CONSTRAINT `%2` FOREIGN KEY (`%3`) REFERENCES `%4` (`%5`) "
                     "ON UPDATE %6 ON DELETE %7")
                     .arg(tabela, k.value(0).toString(), k.value(1).toString(), k.value(2).toString(),
                          k.value(3).toString(), k.value(4).toString(), k.value(5).toString()));
    }

    void recuaPara(int nivel, bool colunas)
    {
        const QStringList lista = passos();
        const QRegularExpression cria(QStringLiteral("CREATE TABLE (?:IF NOT EXISTS )?`(\\w+)`"));
        const QRegularExpression gatilho(QStringLiteral("CREATE TRIGGER `(\\w+)`"));
        const QRegularExpression altera(QStringLiteral("^ALTER TABLE `(\\w+)`"),
                                        QRegularExpression::MultilineOption);
        const QRegularExpression coluna(QStringLiteral("ADD COLUMN `(\\w+)`"));
        const QRegularExpression chave(QStringLiteral("ADD (?:CONSTRAINT|INDEX) `(\\w+)`"));
        auto existe = [&](const QString &tabela, const QString &tipo, const QString &nome) {
            const QString sql =
                tipo == QLatin1String("tabela")
                    ? QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = "
                                     "DATABASE() AND TABLE_NAME = :T")
                : tipo == QLatin1String("coluna")
                    ? QStringLiteral("SELECT COUNT(*) FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = "
                                     "DATABASE() AND TABLE_NAME = :T AND COLUMN_NAME = :N")
                : tipo == QLatin1String("chave")
                    ? QStringLiteral(
                          "SELECT COUNT(*) FROM information_schema.REFERENTIAL_CONSTRAINTS WHERE "
                          "CONSTRAINT_SCHEMA = DATABASE() AND TABLE_NAME = :T AND CONSTRAINT_NAME = :N")
                    : QStringLiteral(
                          "SELECT COUNT(*) FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = "
                          "DATABASE() AND TABLE_NAME = :T AND INDEX_NAME = :N");
            return m_org->scalar(sql, {{QStringLiteral("T"), tabela}, {QStringLiteral("N"), nome}}).toInt() >
                   0;
        };
        exec(QStringLiteral("SET FOREIGN_KEY_CHECKS = 0"));
        for (int n = int(lista.size()); n > nivel; --n) {
            const QString &c = lista.at(n - 1);
            // a trigger goes before the table it writes
            for (auto m = gatilho.globalMatch(c); m.hasNext();)
                exec(QStringLiteral("DROP TRIGGER IF EXISTS `%1`").arg(m.next().captured(1)));
            for (auto m = cria.globalMatch(c); m.hasNext();) {
                const QString t = m.next().captured(1).toLower();
                exec(QStringLiteral("DROP TABLE IF EXISTS `%1`").arg(t));
            }
            const QString t = altera.match(c).captured(1).toLower();
            if (t.isEmpty() || !existe(t, QStringLiteral("tabela"), {}))
                continue;
            for (auto m = chave.globalMatch(c); m.hasNext();) {
                const QString k = m.next().captured(1);
                if (existe(t, QStringLiteral("chave"), k))
                    exec(QStringLiteral("ALTER TABLE `%1` DROP FOREIGN KEY `%2`").arg(t, k));
                if (existe(t, QStringLiteral("indice"), k))
                    tiraIndice(t, k);
            }
            // a column added together with its key goes with the key
            const bool comChave = c.contains(QLatin1String("ADD CONSTRAINT"));
            for (auto m = coluna.globalMatch(c); (colunas || comChave) && m.hasNext();) {
                const QString col = m.next().captured(1);
                if (existe(t, QStringLiteral("coluna"), col))
                    exec(QStringLiteral("ALTER TABLE `%1` DROP COLUMN `%2`").arg(t, col));
            }
        }
        exec(QStringLiteral("SET FOREIGN_KEY_CHECKS = 1"));
        if (nivel == 0)
            exec(QStringLiteral("DROP TABLE atualizacaodb"));
        else
            exec(QStringLiteral("DELETE FROM atualizacaodb WHERE NUM_ATUALIZACAODB > %1").arg(nivel));
    }

    // The text columns whose bytes are not valid in the character set their
    // type declares (a column's type changed over bytes of another), as
    // "table.column"; the query's error when it fails.
    QStringList textosForaDoConjunto()
    {
        const std::optional<SqlRows> colunas = m_org->rows(QStringLiteral(
            "SELECT C.TABLE_NAME, C.COLUMN_NAME, C.CHARACTER_SET_NAME FROM information_schema.COLUMNS C "
            "JOIN information_schema.TABLES T ON T.TABLE_SCHEMA = C.TABLE_SCHEMA AND T.TABLE_NAME = "
            "C.TABLE_NAME AND T.TABLE_TYPE = 'BASE TABLE' WHERE C.TABLE_SCHEMA = DATABASE() AND "
            "C.CHARACTER_SET_NAME IS NOT NULL ORDER BY C.TABLE_NAME"));
        if (!colunas)
            return {m_org->lastError()};
        // one statement a table: each opens one table only
        QMap<QString, QStringList> porTabela;
        for (const SqlRow &c : *colunas)
            porTabela[c.value(0).toString()]
                << QStringLiteral(
                       "IF(MAX(CAST(`%1` AS BINARY) <> CAST(CONVERT(CAST(`%1` AS BINARY) USING %2) "
                       "AS BINARY)), '%3.%1', NULL)")
                       .arg(c.value(1).toString(), c.value(2).toString(), c.value(0).toString());
        QStringList out;
        for (auto it = porTabela.cbegin(); it != porTabela.cend(); ++it) {
            const QVariant v = m_org->scalar(QStringLiteral("SELECT CONCAT_WS('|', %1) FROM `%2`")
                                                 .arg(it.value().join(QStringLiteral(", ")), it.key()));
            if (!v.isValid())
                out << m_org->lastError();
            else if (!v.toString().isEmpty())
                out << v.toString();
        }
        return out;
    }

    void confereConjuntos()
    {
        const QStringList fora = textosForaDoConjunto();
        QVERIFY2(fora.isEmpty(), qPrintable(fora.join(QLatin1Char('|'))));
    }

    // The columns a step makes text of a binary column (its table first).
    static QStringList convertidas(const QString &texto)
    {
        static const QRegularExpression coluna(
            QStringLiteral("(?:MODIFY COLUMN|CHANGE COLUMN `\\w+`)\\s+`(\\w+)`\\s+LONGTEXT"));
        static const QRegularExpression tabela(QStringLiteral("ALTER TABLE `(\\w+)`"));
        QStringList out;
        for (auto m = coluna.globalMatch(texto); m.hasNext();)
            if (const QString c = m.next().captured(1); !out.contains(c))
                out << c;
        if (!out.isEmpty())
            out.prepend(tabela.match(texto).captured(1));
        return out;
    }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<Connection>(QStringLiteral("schema-server"));
        QVERIFY(m_server->open(TestDb::serverParams()));
        const QString sufixo = TestDb::createDatabase(QStringLiteral("x")).mid(2);
        TestDb::dropDatabase(QStringLiteral("t_") + sufixo);
        m_pedido.bancoCentral = QStringLiteral("tc_") + sufixo;
        m_pedido.bancoOrganizacao = QStringLiteral("to_") + sufixo;
        m_pedido.cnpjcpf = QStringLiteral("11222333000181");
        m_bancos << m_pedido.bancoCentral << m_pedido.bancoOrganizacao;
    }

    void cleanupTestCase()
    {
        m_org.reset();
        for (const QString &b : std::as_const(m_bancos))
            TestDb::dropDatabase(b);
    }

    void provisionsFromNothingThenChangesNothing()
    {
        ResultadoProvisao r = Provisionar(*m_server, m_pedido);
        QVERIFY2(r.ok, qPrintable(r.erro));
        QVERIFY(r.mudou());
        QCOMPARE(r.senhaGerada.size(), 12);
        QVERIFY(r.idCliente > 0);

        m_org = std::make_unique<Connection>(QStringLiteral("schema-org"));
        QVERIFY(m_org->open(TestDb::serverParams(m_pedido.bancoOrganizacao)));
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE()")),
                 74);
        // no trigger: the program's account needs no TRIGGER privilege, and a copy none to restore
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = DATABASE()")),
                 0);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM usuario WHERE NIVEL_USUARIO = 0")), 1);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM configwmq WHERE ID_LICENCIADO = 1")), 1);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM grupo5w2h")), 7);
        QVERIFY(conta(QStringLiteral("SELECT COUNT(*) FROM tpged")) > 0);
        QCOMPARE(
            m_org
                ->scalar(QStringLiteral(
                             "SELECT COUNT(*) FROM %1.usuario WHERE ID_CLIENTE = %2 AND NIVEL_USUARIO = 0")
                             .arg(quoteIdentifier(m_pedido.bancoCentral))
                             .arg(r.idCliente))
                .toInt(),
            1);
        // the stored password is a hash, never the password itself
        const QString psw = m_org->scalar(QStringLiteral("SELECT PSW_USUARIO FROM usuario")).toString();
        QVERIFY(psw.startsWith(QStringLiteral("$argon2id$")));
        QVERIFY(!psw.contains(r.senhaGerada));

        const QString antes = retrato(m_pedido.bancoOrganizacao);
        ResultadoProvisao again = Provisionar(*m_server, m_pedido);
        QVERIFY2(again.ok, qPrintable(again.erro));
        QVERIFY(!again.mudou());
        QVERIFY(again.senhaGerada.isEmpty());
        QCOMPARE(retrato(m_pedido.bancoOrganizacao), antes);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM usuario")), 1);
    }

    // A new database carries the floor of every step it is provisioned with:
    // a release whose list stops below the highest one is refused there, one
    // that has it works on it.
    void provisionedDatabaseRefusesAReleaseBelowItsFloor()
    {
        const QList<SqlRecursos::PassoAtualizacao> lista =
            SqlRecursos::passosAtualizacao(m_pedido.bancoOrganizacao);
        QStringList pisos;
        int piso = 0;
        for (const SqlRecursos::PassoAtualizacao &p : lista)
            for (int n : p.pisos) {
                if (!pisos.contains(QString::number(n)))
                    pisos << QString::number(n);
                piso = std::max(piso, n);
            }
        QCOMPARE(pisos, (QStringList{QStringLiteral("175"), QStringLiteral("176")}));
        QCOMPARE(m_org
                     ->scalar(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(NUM_ATUALIZACAODB, ' ', "
                                             "VERSAO_PISOATUALIZACAODB) ORDER BY NUM_ATUALIZACAODB) FROM "
                                             "pisoatualizacaodb"))
                     .toString(),
                 QStringLiteral("175 %1,176 %1").arg(Versao::doPrograma()));

        ResultadoAtualizacao r = TfrmRepositorio::AtualizaDB(*m_org, lista.mid(0, piso - 1), {}, true);
        QCOMPARE(int(r.desfecho), int(ResultadoAtualizacao::Desfecho::AbaixoDoPiso));
        QCOMPARE(r.passo, piso);
        QCOMPARE(r.versaoMinima, Versao::doPrograma());
        QCOMPARE(r.enviados, 0);
        r = TfrmRepositorio::AtualizaDB(*m_org, lista.mid(0, piso), {}, true);
        QVERIFY2(r.concluida(), qPrintable(r.mensagem()));
        QCOMPARE(r.faltam, 0);
    }

    void upgradeTwiceLeavesTheSchemaAlone()
    {
        ScriptedResponder responder;
        TfrmRepositorio repo;
        repo.setConnection(m_org.get());
        const QString modelo = retrato(m_pedido.bancoOrganizacao);
        QCOMPARE(repo.AtualizaDB().enviados, 0); // a new database has taken every statement
        esqueceAtualizacoes();
        QVERIFY(repo.AtualizaDB().enviados >= 118);
        const QString primeira = retrato(m_pedido.bancoOrganizacao);
        QCOMPARE(primeira, modelo); // the template is already up to date
        QCOMPARE(repo.AtualizaDB().enviados, 0);
        QCOMPARE(retrato(m_pedido.bancoOrganizacao), primeira);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM paises")), 252);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM statusdsar")), 5);
        QVERIFY(responder.records().isEmpty()); // nothing shown
    }

    void upgradeAddsWhatAnOlderDatabaseLacks()
    {
        // an activity table from before the legal and technical opinions
        exec(QStringLiteral(
            "ALTER TABLE loteprocesso DROP COLUMN ROPA_PROCESSO, DROP COLUMN JURIDICO_PROCESSO, "
            "DROP COLUMN TECNICO_PROCESSO, DROP COLUMN ID_JURIDICO, DROP COLUMN ID_TECNICO, "
            "DROP COLUMN CONFJUR_PROCESSO, DROP COLUMN CONFTEC_PROCESSO"));
        exec(QStringLiteral("ALTER TABLE controlador DROP COLUMN DETALHE_TE"));
        exec(QStringLiteral("DROP TABLE statusdsar"));
        // business areas from before sealed codes and twins kept by key
        exec(QStringLiteral("ALTER TABLE lotemapeamento DROP FOREIGN KEY FK_LOTEMAP_SUBGRUPO5W2H"));
        exec(QStringLiteral(
            "ALTER TABLE lotemapeamento DROP COLUMN ID_SUBGRUPO5W2H, MODIFY PSW_LOTEMAP CHAR(20)"));
        esqueceAtualizacoes();
        TfrmRepositorio repo;
        repo.setConnection(m_org.get());
        QVERIFY(repo.AtualizaDB().concluida());
        auto coluna = [&](const QString &tabela, const QString &col) {
            return m_org
                ->scalar(
                    QStringLiteral("SELECT COLUMN_TYPE FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = "
                                   "DATABASE() AND TABLE_NAME = :T AND COLUMN_NAME = :C"),
                    {{QStringLiteral("T"), tabela}, {QStringLiteral("C"), col}})
                .toString();
        };
        QVERIFY(!coluna(QStringLiteral("loteprocesso"), QStringLiteral("CONFTEC_PROCESSO")).isEmpty());
        QVERIFY(coluna(QStringLiteral("loteprocesso"), QStringLiteral("ROPA_PROCESSO"))
                    .isEmpty()); // only next time
        QCOMPARE(coluna(QStringLiteral("controlador"), QStringLiteral("DETALHE_TE")),
                 QStringLiteral("varchar(50)"));
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM statusdsar")), 5);
        QCOMPARE(coluna(QStringLiteral("lotemapeamento"), QStringLiteral("PSW_LOTEMAP")),
                 QStringLiteral("varchar(255)"));
        QCOMPARE(coluna(QStringLiteral("lotemapeamento"), QStringLiteral("ID_SUBGRUPO5W2H")),
                 QStringLiteral("int(11)"));
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM information_schema.REFERENTIAL_CONSTRAINTS WHERE "
                     "CONSTRAINT_SCHEMA = DATABASE() AND CONSTRAINT_NAME = 'FK_LOTEMAP_SUBGRUPO5W2H' "
                     "AND DELETE_RULE = 'SET NULL'")),
                 1);
        QVERIFY(repo.AtualizaDB().concluida());
        QVERIFY(!coluna(QStringLiteral("loteprocesso"), QStringLiteral("ROPA_PROCESSO")).isEmpty());
        QCOMPARE(coluna(QStringLiteral("controlador"), QStringLiteral("DETALHE_TE")),
                 QStringLiteral("varchar(200)"));
    }

    // A database from before the keys of the 5W2H items, holding items whose
    // subgroup or legal basis was deleted: the upgrade clears the dangling
    // references, adds the keys and ends with the template's schema.
    void upgradeAddsTheItemKeysOverOrphans()
    {
        const QString modelo = retrato(m_pedido.bancoOrganizacao);
        exec(QStringLiteral("ALTER TABLE item5w2h DROP FOREIGN KEY FK_ITEM5W2H_SUBGRUPO5W2H, "
                            "DROP FOREIGN KEY FK_ITEM5W2H_BL"));
        exec(QStringLiteral(
            "ALTER TABLE item5w2h DROP INDEX FK_ITEM5W2H_SUBGRUPO5W2H, DROP INDEX FK_ITEM5W2H_BL"));
        exec(QStringLiteral(
            "INSERT INTO subgrupo5w2h (ID_SUBGRUPO5W2H, ID_LICENCIADO, ID_GRUPO5W2H, DESC_SUBGRUPO5W2H) "
            "VALUES (301, 1, 1, 'FICA'), (302, 1, 1, 'SAI')"));
        exec(
            QStringLiteral("INSERT INTO baseslegais (ID_BL, ID_LICENCIADO, DESC_BL) VALUES (311, 1, 'FICA'), "
                           "(312, 1, 'SAI')"));
        exec(QStringLiteral(
            "INSERT INTO item5w2h (ID_ITEM5W2H, ID_LICENCIADO, ID_GRUPO5W2H, ID_SUBGRUPO5W2H, "
            "DESC_ITEM5W2H, ID_BL) VALUES (321, 1, 1, 301, 'BOM', 311), (322, 1, 1, 302, 'ORFAO', 312), "
            "(323, 1, 3, 0, 'ZERO', NULL)"));
        exec(QStringLiteral("DELETE FROM subgrupo5w2h WHERE ID_SUBGRUPO5W2H = 302"));
        exec(QStringLiteral("DELETE FROM baseslegais WHERE ID_BL = 312"));
        esqueceAtualizacoes();

        TfrmRepositorio repo;
        repo.setConnection(m_org.get());
        QVERIFY(repo.AtualizaDB().concluida());
        QCOMPARE(retrato(m_pedido.bancoOrganizacao), modelo);
        Dataset ds(m_org.get());
        QVERIFY(ds.open(QStringLiteral("SELECT CONCAT_WS('|', DESC_ITEM5W2H, IFNULL(ID_SUBGRUPO5W2H, '-'), "
                                       "IFNULL(ID_BL, '-')) AS L FROM item5w2h ORDER BY ID_ITEM5W2H")));
        QStringList itens;
        for (; !ds.eof(); ds.next())
            itens << ds.value(QStringLiteral("L")).toString();
        QCOMPARE(itens, (QStringList{QStringLiteral("BOM|301|311"), QStringLiteral("ORFAO|-|-"),
                                     QStringLiteral("ZERO|-|-")}));
        // the keys hold from now on
        QVERIFY(!m_org->execRaw(QStringLiteral("DELETE FROM subgrupo5w2h WHERE ID_SUBGRUPO5W2H = 301")));
        QVERIFY(!m_org->execRaw(QStringLiteral("DELETE FROM baseslegais WHERE ID_BL = 311")));
        exec(QStringLiteral("DELETE FROM item5w2h"));
        exec(QStringLiteral("DELETE FROM subgrupo5w2h"));
        exec(QStringLiteral("DELETE FROM baseslegais"));
    }

    // A database whose activity rows hold no keys to the catalogues, with rows
    // naming catalogue entries that are gone: the upgrade clears those
    // references, adds the keys and ends with the template's schema.
    void upgradeAddsTheGovernanceKeysOverOrphans()
    {
        const QString modelo = retrato(m_pedido.bancoOrganizacao);
        const struct
        {
            const char *tabela, *coluna, *catalogo, *chave, *descricao;
        } kChaves[] = {
            {"blprocesso", "ID_BL", "baseslegais", "FK_BLPROCESSO_BL", "DESC_BL"},
            {"rpprocesso", "ID_RP", "riscoprivacidade", "FK_RPPROCESSO_RP", "DESC_RP"},
            {"msprocesso", "ID_MS", "medidaseguranca", "FK_MSPROCESSO_MS", "DESC_MS"},
            {"medidasrpprocesso", "ID_MS", "medidaseguranca", "FK_MEDRPPROCESSO_MS", "DESC_MS"},
            {"gtprocesso", "ID_GT", "garantiatransferencia", "FK_GTPROCESSO_GT", "DESC_GT"},
            {"acprocesso", "ID_ACESSO", "acesso", "FK_ACPROCESSO_ACESSO", "DESC_ACESSO"},
            {"ptprocesso", "ID_PT", "principiostratamento", "FK_PTPROCESSO_PT", "DESC_PT"},
            {"dtprocesso", "ID_DT", "direitostitular", "FK_DTPROCESSO_DT", "DESC_DT"},
        };
        for (const auto &k : kChaves) {
            const QString t = QString::fromLatin1(k.tabela), c = QString::fromLatin1(k.coluna),
                          cat = QString::fromLatin1(k.catalogo), fk = QString::fromLatin1(k.chave);
            exec(QStringLiteral("ALTER TABLE %1 DROP FOREIGN KEY %2").arg(t, fk));
            exec(QStringLiteral("ALTER TABLE %1 DROP INDEX %2").arg(t, fk));
            exec(QStringLiteral("INSERT IGNORE INTO %1 (%2, %3) VALUES (901, 'FICA'), (902, 'SAI')")
                     .arg(cat, c, QString::fromLatin1(k.descricao)));
            exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (901), (902), (NULL)").arg(t, c));
        }
        for (const auto &k : kChaves)
            exec(QStringLiteral("DELETE FROM %1 WHERE %2 = 902")
                     .arg(QString::fromLatin1(k.catalogo), QString::fromLatin1(k.coluna)));
        esqueceAtualizacoes();

        TfrmRepositorio repo;
        repo.setConnection(m_org.get());
        QVERIFY(repo.AtualizaDB().concluida());
        QCOMPARE(retrato(m_pedido.bancoOrganizacao), modelo);
        for (const auto &k : kChaves) {
            const QString t = QString::fromLatin1(k.tabela), c = QString::fromLatin1(k.coluna);
            Dataset ds(m_org.get());
            QVERIFY(ds.open(QStringLiteral("SELECT IFNULL(%2, '-') AS L FROM %1 ORDER BY 1").arg(t, c)));
            QStringList refs;
            for (; !ds.eof(); ds.next())
                refs << ds.value(QStringLiteral("L")).toString();
            QCOMPARE(refs, (QStringList{QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("901")}));
            // the keys hold from now on
            QVERIFY(!m_org->execRaw(
                QStringLiteral("DELETE FROM %1 WHERE %2 = 901").arg(QString::fromLatin1(k.catalogo), c)));
            exec(QStringLiteral("DELETE FROM %1").arg(t));
        }
        for (const auto &k : kChaves)
            exec(QStringLiteral("DELETE FROM %1 WHERE %2 = 901")
                     .arg(QString::fromLatin1(k.catalogo), QString::fromLatin1(k.coluna)));
    }

    // A database from before the upgrade list (no record) and one upgraded up to
    // the middle of it: the upgrade sends what each lacks, ends with the
    // template's schema, and the next login sends one query and no statement.
    void upgradeSendsOnlyWhatIsMissing_data()
    {
        QTest::addColumn<int>("nivel");
        QTest::addColumn<bool>("colunas");
        // the base tables with their columns, without the tables and keys the list adds
        QTest::newRow("before the list") << 0 << false;
        QTest::newRow("first 118 statements") << 118 << true;
        QTest::newRow("first 140 statements") << 140 << true;
        // Statements that only change a column's type cannot be taken back here,
        // so the last row stops before the last statement that adds something.
        const QStringList lista = passos();
        int ultima = int(lista.size()) - 1;
        while (ultima > 0 && !lista.at(ultima).contains(QLatin1String("ADD ")) &&
               !lista.at(ultima).contains(QLatin1String("CREATE TABLE")))
            --ultima;
        QTest::newRow("all but the last that adds") << ultima << true;
    }

    void upgradeSendsOnlyWhatIsMissing()
    {
        QFETCH(int, nivel);
        QFETCH(bool, colunas);
        const QString modelo = retrato(m_pedido.bancoOrganizacao);
        const int total = int(passos().size());
        recuaPara(nivel, colunas);
        QVERIFY(retrato(m_pedido.bancoOrganizacao) != modelo);

        TfrmRepositorio repo;
        repo.setConnection(m_org.get());
        QCOMPARE(repo.AtualizaDB().enviados, total - nivel);
        const QString dif = diferenca(retrato(m_pedido.bancoOrganizacao), modelo);
        QVERIFY2(dif.isEmpty(), qPrintable(dif));
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM atualizacaodb")), total);

        const qint64 antes = enviadosAoServidor();
        const qint64 vazio = enviadosAoServidor() - antes; // the counting query itself
        const qint64 inicio = enviadosAoServidor();
        QCOMPARE(repo.AtualizaDB().enviados, 0);
        QCOMPARE(enviadosAoServidor() - inicio - vazio, qint64(1));
        QCOMPARE(retrato(m_pedido.bancoOrganizacao), modelo);
    }

    // Texts of a database from before they were kept whole (the staged portal
    // e-mails; a request's observations, notes and log, all three or the log
    // alone): the rows the older program stored (Windows-1252 bytes, plain ASCII,
    // none) and one written as UTF-8 meanwhile read back as their text, and the
    // columns hold any character from then on. Sent again, nothing changes.
    void upgradeKeepsStoredTextsWhole_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QStringList>("colunas");
        QTest::addRow("staged portal e-mail")
            << 175 << "emailtitular"
            << "ID_EMAILTITULAR" << QStringList{QStringLiteral("BODY_EMAILTITULAR")};
        QTest::addRow("request's observations, notes and log")
            << 176 << "solicitacaotitular"
            << "ID_SOLICITACAO"
            << QStringList{QStringLiteral("OBS_SOLICITACAO"), QStringLiteral("JUSTIFICA_SOLICITACAO"),
                           QStringLiteral("LOG_SOLICITACAO")};
        QTest::addRow("request log alone")
            << 176 << "solicitacaotitular"
            << "ID_SOLICITACAO" << QStringList{QStringLiteral("LOG_SOLICITACAO")};
    }
    void upgradeKeepsStoredTextsWhole()
    {
        QFETCH(int, numero);
        QFETCH(QString, tabela);
        QFETCH(QString, chave);
        QFETCH(QStringList, colunas);
        const QString modelo = retrato(m_pedido.bancoOrganizacao);
        QStringList valores;
        for (const QString &c : colunas) {
            exec(QStringLiteral("ALTER TABLE %1 MODIFY %2 LONGBLOB NULL DEFAULT NULL").arg(tabela, c));
            valores << QStringLiteral("%1");
        }
        const QString v = valores.join(QLatin1Char(','));
        exec(QStringLiteral("DELETE FROM %1 WHERE %2 > 900").arg(tabela, chave));
        exec(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (901, %4), (902, %5), (903, %6), (904, %7)")
                 .arg(tabela, chave, colunas.join(QLatin1Char(',')),
                      v.arg(QStringLiteral("X'4E4F4D453A204A6FE36F209361E7E36F94208020E92D0D'")),
                      v.arg(QStringLiteral("'NOME: Ana'")), v.arg(QStringLiteral("NULL")),
                      v.arg(QStringLiteral("X'4E4F4D453A20C581756B61737A'"))));
        const QStringList lista = passos();
        QVERIFY(lista.size() >= numero && lista.at(numero - 1).contains(colunas.first()));
        TfrmRepositorio repo;
        repo.setConnection(m_org.get());
        auto textos = [&](const QString &coluna) {
            QStringList out;
            Dataset ds(m_org.get());
            ds.setSql(
                QStringLiteral("SELECT %1 FROM %2 WHERE %3 > 900 ORDER BY %3").arg(coluna, tabela, chave));
            if (ds.open())
                for (ds.first(); !ds.eof(); ds.next())
                    out << ds.value(coluna).toString();
            return out;
        };
        const QStringList esperado{QStringLiteral("NOME: João “ação” € é-\r"), QStringLiteral("NOME: Ana"),
                                   QString(), QStringLiteral("NOME: Łukasz")};
        for (int vez = 0; vez < 2; ++vez) { // the second time over text columns
            exec(QStringLiteral("DELETE FROM atualizacaodb WHERE NUM_ATUALIZACAODB = %1").arg(numero));
            QCOMPARE(repo.AtualizaDB().enviados, 1);
            QCOMPARE(retrato(m_pedido.bancoOrganizacao), modelo);
            for (const QString &c : colunas)
                QCOMPARE(textos(c), esperado);
        }
        for (const QString &c : colunas) {
            exec(QStringLiteral("UPDATE %1 SET %2 = 'NOME: Łukasz Ńółw “x” 😀' WHERE %3 = 902")
                     .arg(tabela, c, chave));
            QCOMPARE(textos(c).at(1), QStringLiteral("NOME: Łukasz Ńółw “x” 😀"));
        }
        QCOMPARE(m_org->scalar(QStringLiteral("SELECT @@SESSION.sql_mode")).toString(),
                 m_server->scalar(QStringLiteral("SELECT @@SESSION.sql_mode")).toString());
        exec(QStringLiteral("DELETE FROM %1 WHERE %2 > 900").arg(tabela, chave));
    }

    // Every step of several commands cut after each of its commands but the
    // last (as a lost link or a stopped program leaves it: the step not taken,
    // what ran kept): the next upgrade ends it, the schema as the template's
    // and the rows the step inserts there once.
    void upgradeStepCutHalfWayEndsWhole_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("feitos"); // commands of the step that ran
        const QList<SqlRecursos::PassoAtualizacao> lista =
            SqlRecursos::passosAtualizacao(m_pedido.bancoOrganizacao);
        for (int n = 1; n <= lista.size(); ++n)
            for (int k = 1; k < lista.at(n - 1).comandos.size(); ++k)
                QTest::addRow("step %d, after command %d", n, k) << n << k;
    }
    void upgradeStepCutHalfWayEndsWhole()
    {
        QFETCH(int, numero);
        QFETCH(int, feitos);
        const QStringList comandos =
            SqlRecursos::passosAtualizacao(m_pedido.bancoOrganizacao).at(numero - 1).comandos;
        const QString texto = comandos.join(QLatin1Char('\n'));
        const QString modelo = retrato(m_pedido.bancoOrganizacao);
        // the rows the step inserts, as the template has them
        QMap<QString, int> linhas;
        const QRegularExpression insere(QStringLiteral("INSERT INTO `(\\w+)`"));
        for (auto m = insere.globalMatch(texto); m.hasNext();) {
            const QString t = m.next().captured(1);
            linhas[t] = conta(QStringLiteral("SELECT COUNT(*) FROM `%1`").arg(t));
        }
        // the step taken back: the tables it creates, the keys it adds
        exec(QStringLiteral("SET FOREIGN_KEY_CHECKS = 0"));
        const QRegularExpression cria(QStringLiteral("CREATE TABLE (?:IF NOT EXISTS )?`(\\w+)`"));
        const QRegularExpression gatilho(QStringLiteral("CREATE TRIGGER `(\\w+)`"));
        for (auto m = gatilho.globalMatch(texto); m.hasNext();)
            exec(QStringLiteral("DROP TRIGGER IF EXISTS `%1`").arg(m.next().captured(1)));
        for (auto m = cria.globalMatch(texto); m.hasNext();)
            exec(QStringLiteral("DROP TABLE IF EXISTS `%1`").arg(m.next().captured(1)));
        const QRegularExpression chave(QStringLiteral("^ALTER TABLE `(\\w+)`\\s+ADD CONSTRAINT `(\\w+)`"),
                                       QRegularExpression::MultilineOption);
        for (auto m = chave.globalMatch(texto); m.hasNext();) {
            const QRegularExpressionMatch k = m.next();
            exec(QStringLiteral("ALTER TABLE `%1` DROP FOREIGN KEY `%2`").arg(k.captured(1), k.captured(2)));
            // the key's own index, when it made one
            if (conta(
                    QStringLiteral("SELECT COUNT(*) FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = "
                                   "DATABASE() AND TABLE_NAME = '%1' AND INDEX_NAME = '%2'")
                        .arg(k.captured(1), k.captured(2))) > 0)
                exec(QStringLiteral("ALTER TABLE `%1` DROP INDEX `%2`").arg(k.captured(1), k.captured(2)));
        }
        exec(QStringLiteral("SET FOREIGN_KEY_CHECKS = 1"));
        // what it drops made again: a stand-in trigger or table of each name
        const QRegularExpression tiraGatilho(QStringLiteral("DROP TRIGGER IF EXISTS `(\\w+)`"));
        for (auto m = tiraGatilho.globalMatch(texto); m.hasNext();)
            exec(QStringLiteral(
                     "CREATE TRIGGER `%1` AFTER INSERT ON `loteprocesso` FOR EACH ROW SET @contado = 1")
                     .arg(m.next().captured(1)));
        const QRegularExpression tiraTabela(QStringLiteral("DROP TABLE IF EXISTS `(\\w+)`"));
        for (auto m = tiraTabela.globalMatch(texto); m.hasNext();)
            exec(QStringLiteral("CREATE TABLE `%1` (`ID` INT)").arg(m.next().captured(1)));
        QVERIFY(retrato(m_pedido.bancoOrganizacao) != modelo || !linhas.isEmpty());
        // cut after its first commands
        for (int c = 0; c < feitos; ++c)
            exec(comandos.at(c));
        confereConjuntos();
        exec(QStringLiteral("DELETE FROM atualizacaodb WHERE NUM_ATUALIZACAODB = %1").arg(numero));

        TfrmRepositorio repo;
        repo.setConnection(m_org.get());
        const ResultadoAtualizacao r = repo.AtualizaDB();
        QVERIFY2(r.concluida(), qPrintable(r.mensagem()));
        QCOMPARE(r.enviados, 1);
        QCOMPARE(retrato(m_pedido.bancoOrganizacao), modelo);
        for (auto it = linhas.cbegin(); it != linhas.cend(); ++it)
            QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM `%1`").arg(it.key())), it.value());
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM atualizacaodb WHERE NUM_ATUALIZACAODB = %1")
                           .arg(numero)),
                 1);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM atualizacaodbpendente")), 0);
        QCOMPARE(repo.AtualizaDB().enviados, 0);
    }

    // A database whose item keys' step was cut after it cleared the dangling
    // references, a subgroup deleted meanwhile: the next upgrade clears the
    // reference left dangling and adds the key.
    void upgradeKeyStepClearsWhatWasLeftDanglingSince()
    {
        const QString modelo = retrato(m_pedido.bancoOrganizacao);
        exec(QStringLiteral("ALTER TABLE item5w2h DROP FOREIGN KEY FK_ITEM5W2H_SUBGRUPO5W2H"));
        exec(QStringLiteral("ALTER TABLE item5w2h DROP INDEX FK_ITEM5W2H_SUBGRUPO5W2H"));
        exec(QStringLiteral("DELETE FROM atualizacaodb WHERE NUM_ATUALIZACAODB = 121"));
        exec(QStringLiteral(
            "INSERT INTO subgrupo5w2h (ID_SUBGRUPO5W2H, ID_LICENCIADO, ID_GRUPO5W2H, DESC_SUBGRUPO5W2H) "
            "VALUES (331, 1, 1, 'SAI')"));
        exec(
            QStringLiteral("INSERT INTO item5w2h (ID_ITEM5W2H, ID_LICENCIADO, ID_GRUPO5W2H, ID_SUBGRUPO5W2H, "
                           "DESC_ITEM5W2H) VALUES (341, 1, 1, 331, 'ORFAO')"));
        exec(QStringLiteral("DELETE FROM subgrupo5w2h WHERE ID_SUBGRUPO5W2H = 331"));

        TfrmRepositorio repo;
        repo.setConnection(m_org.get());
        QVERIFY(repo.AtualizaDB().concluida());
        QCOMPARE(retrato(m_pedido.bancoOrganizacao), modelo);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM item5w2h WHERE ID_ITEM5W2H = 341 AND "
                                      "ID_SUBGRUPO5W2H IS NULL")),
                 1);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM atualizacaodb WHERE NUM_ATUALIZACAODB = 121")),
                 1);
        exec(QStringLiteral("DELETE FROM item5w2h WHERE ID_ITEM5W2H = 341"));
    }

    // A step marked as begun. One this release's list does not have (a newer
    // release's, cut half-way): nothing is sent, not even a step this database
    // lacks, and the login is told. One it has, recorded as taken by a release
    // that ran it its own way (the request statuses' table made, their rows
    // never inserted): it runs again, and is no longer marked.
    void upgradeStepMarkedAsBegun()
    {
        const int total = int(passos().size());
        exec(QStringLiteral("DELETE FROM statusdsar"));
        exec(QStringLiteral("DELETE FROM atualizacaodb WHERE NUM_ATUALIZACAODB = 45"));
        exec(QStringLiteral("INSERT INTO atualizacaodbpendente VALUES (%1, NOW())").arg(total + 1));
        TfrmRepositorio repo;
        repo.setConnection(m_org.get());
        ResultadoAtualizacao r = repo.AtualizaDB();
        QCOMPARE(int(r.desfecho), int(ResultadoAtualizacao::Desfecho::VersaoMaisNova));
        QCOMPARE(r.passo, total + 1);
        QCOMPARE(r.enviados, 0);
        QCOMPARE(
            r.mensagem(),
            QStringLiteral("O banco de dados está sendo atualizado por uma versão mais nova do PRIVANTO "
                           "(passo %1 da atualização, não concluído), que esta versão não conhece: ela não "
                           "pode trabalhar nele.\rO acesso não foi concluído. Entre com a versão mais nova "
                           "do PRIVANTO.")
                .arg(total + 1));
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM statusdsar")), 0);

        exec(QStringLiteral("DELETE FROM atualizacaodbpendente"));
        exec(QStringLiteral("INSERT INTO atualizacaodb VALUES (45, NOW())"));
        exec(QStringLiteral("INSERT INTO atualizacaodbpendente VALUES (45, NOW())"));
        r = repo.AtualizaDB();
        QVERIFY2(r.concluida(), qPrintable(r.mensagem()));
        QCOMPARE(r.enviados, 1);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM statusdsar")), 5);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM atualizacaodbpendente")), 0);
        QCOMPARE(repo.AtualizaDB().enviados, 0);
    }

    // A step that makes text of a binary column, stopped after each of its
    // statements, those inside its compound statement too (as a server stop
    // leaves it: what ran kept, nothing after it): at every cut each text
    // column holds bytes of its character set and a column still binary the
    // bytes it held, for a release that reads them as before; the next
    // upgrade ends it with every text as stored, and records the step's floor.
    void upgradeConversionCutAnywhereKeepsEveryText_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("comando");
        QTest::addColumn<int>("linha"); // of the command, after which it stops; -1: the whole command
        const QList<SqlRecursos::PassoAtualizacao> lista =
            SqlRecursos::passosAtualizacao(m_pedido.bancoOrganizacao);
        for (int n = 1; n <= lista.size(); ++n) {
            const QStringList &comandos = lista.at(n - 1).comandos;
            if (convertidas(comandos.join(QLatin1Char('\n'))).isEmpty())
                continue;
            for (int c = 0; c < comandos.size(); ++c) {
                const QStringList linhas = comandos.at(c).split(QLatin1Char('\n'));
                bool composto = false;
                for (int l = 0; l < linhas.size(); ++l) {
                    const QString t = linhas.at(l).trimmed();
                    if (t.startsWith(QLatin1String("BEGIN NOT ATOMIC"))) {
                        composto = true;
                        continue;
                    }
                    if (t == QLatin1String("END;") || t == QLatin1String("END")) {
                        composto = false;
                        continue;
                    }
                    // a SIGNAL may not come before a declaration
                    if (composto && t.endsWith(QLatin1Char(';')) && !t.startsWith(QLatin1String("DECLARE")))
                        QTest::addRow("step %d, command %d, after line %d", n, c + 1, l + 1) << n << c << l;
                }
                if (c + 1 < comandos.size())
                    QTest::addRow("step %d, after command %d", n, c + 1) << n << c << -1;
            }
        }
    }
    void upgradeConversionCutAnywhereKeepsEveryText()
    {
        QFETCH(int, numero);
        QFETCH(int, comando);
        QFETCH(int, linha);
        const QStringList comandos =
            SqlRecursos::passosAtualizacao(m_pedido.bancoOrganizacao).at(numero - 1).comandos;
        QStringList colunas = convertidas(comandos.join(QLatin1Char('\n')));
        const QString tabela = colunas.takeFirst();
        const QString chave =
            m_org
                ->scalar(QStringLiteral("SELECT COLUMN_NAME FROM information_schema.KEY_COLUMN_USAGE WHERE "
                                        "TABLE_SCHEMA = DATABASE() AND TABLE_NAME = :T AND CONSTRAINT_NAME = "
                                        "'PRIMARY'"),
                         {{QStringLiteral("T"), tabela}})
                .toString();
        QVERIFY(!chave.isEmpty());
        const QString modelo = retrato(m_pedido.bancoOrganizacao);

        // the table as an older release left it: binary columns of Windows-1252
        // rows, and one row written as UTF-8 while the step was pending
        for (const QString &c : std::as_const(colunas))
            exec(QStringLiteral("ALTER TABLE `%1` MODIFY `%2` LONGBLOB NULL DEFAULT NULL").arg(tabela, c));
        exec(QStringLiteral("DELETE FROM `%1` WHERE `%2` > 900").arg(tabela, chave));
        QStringList valores;
        for (const char *v : {"X'4E4F4D453A204A6FE36F209361E7E36F94208020E92D0D'", "'NOME: Ana'", "NULL",
                              "X'4E4F4D453A20C581756B61737A'"})
            valores << QStringLiteral("(%1, %2)")
                           .arg(901 + valores.size())
                           .arg(QStringList(colunas.size(), QString::fromLatin1(v)).join(QLatin1Char(',')));
        exec(QStringLiteral("INSERT INTO `%1` (`%2`, %3) VALUES %4")
                 .arg(tabela, chave,
                      QStringLiteral("`") + colunas.join(QStringLiteral("`, `")) + QStringLiteral("`"),
                      valores.join(QLatin1Char(','))));
        auto bytes = [&](const QString &c) {
            QStringList out;
            const std::optional<SqlRows> l =
                m_org->rows(QStringLiteral("SELECT HEX(`%1`) FROM `%2` WHERE `%3` > 900 ORDER BY `%3`")
                                .arg(c, tabela, chave));
            for (const SqlRow &r : l.value_or(SqlRows()))
                out << r.value(0).toString();
            return out;
        };
        auto textos = [&](const QString &c) {
            QStringList out;
            Dataset ds(m_org.get());
            ds.setSql(
                QStringLiteral("SELECT `%1` FROM `%2` WHERE `%3` > 900 ORDER BY `%3`").arg(c, tabela, chave));
            if (ds.open())
                for (ds.first(); !ds.eof(); ds.next())
                    out << ds.value(c).toString();
            return out;
        };
        QMap<QString, QStringList> antes;
        for (const QString &c : std::as_const(colunas))
            antes[c] = bytes(c);
        const QStringList esperado{QStringLiteral("NOME: João “ação” € é-\r"), QStringLiteral("NOME: Ana"),
                                   QString(), QStringLiteral("NOME: Łukasz")};
        exec(QStringLiteral("DELETE FROM atualizacaodb WHERE NUM_ATUALIZACAODB = %1").arg(numero));
        exec(QStringLiteral("DELETE FROM pisoatualizacaodb WHERE NUM_ATUALIZACAODB = %1").arg(numero));

        // stopped there
        for (int c = 0; c < comando; ++c)
            exec(comandos.at(c));
        if (linha < 0) {
            exec(comandos.at(comando));
        } else {
            QStringList linhas = comandos.at(comando).split(QLatin1Char('\n'));
            linhas.insert(linha + 1, QStringLiteral("SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'parada';"));
            QVERIFY(!m_org->execRaw(linhas.join(QLatin1Char('\n'))));
            QVERIFY2(m_org->lastError().contains(QLatin1String("parada")), qPrintable(m_org->lastError()));
            exec(QStringLiteral("UNLOCK TABLES"));
        }
        confereConjuntos();
        for (const QString &c : std::as_const(colunas)) {
            const QString tipo =
                m_org
                    ->scalar(
                        QStringLiteral("SELECT DATA_TYPE FROM information_schema.COLUMNS WHERE TABLE_SCHEMA "
                                       "= DATABASE() AND TABLE_NAME = :T AND COLUMN_NAME = :C"),
                        {{QStringLiteral("T"), tabela}, {QStringLiteral("C"), c}})
                    .toString();
            if (tipo == QLatin1String("longblob"))
                QCOMPARE(bytes(c), antes.value(c));
            else
                QCOMPARE(textos(c), esperado);
        }

        TfrmRepositorio repo;
        repo.setConnection(m_org.get());
        const ResultadoAtualizacao r = repo.AtualizaDB();
        QVERIFY2(r.concluida(), qPrintable(r.mensagem()));
        QCOMPARE(r.enviados, 1);
        const QString dif = diferenca(retrato(m_pedido.bancoOrganizacao), modelo);
        QVERIFY2(dif.isEmpty(), qPrintable(dif));
        for (const QString &c : std::as_const(colunas))
            QCOMPARE(textos(c), esperado);
        confereConjuntos();
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM pisoatualizacaodb WHERE NUM_ATUALIZACAODB = %1")
                           .arg(numero)),
                 1);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM atualizacaodbpendente")), 0);
        exec(QStringLiteral("DELETE FROM `%1` WHERE `%2` > 900").arg(tabela, chave));
    }

    // The floor. A step this release's list lacks recorded that the data is
    // stored in a way this release does not know: nothing is sent, not even a
    // step this database lacks, and the login is told the release that
    // recorded it. A floor this release knows lets it work, and a database
    // that took the step changing the request texts before the floor existed
    // gets its floor from the step that makes the floor.
    void upgradeRefusedBelowTheFloor()
    {
        const int total = int(passos().size());
        exec(QStringLiteral("DELETE FROM statusdsar"));
        exec(QStringLiteral("DELETE FROM atualizacaodb WHERE NUM_ATUALIZACAODB = 45"));
        exec(QStringLiteral("INSERT INTO pisoatualizacaodb VALUES (%1, '9.1.0.0', NOW())").arg(total + 1));
        TfrmRepositorio repo;
        repo.setConnection(m_org.get());
        ResultadoAtualizacao r = repo.AtualizaDB();
        QCOMPARE(int(r.desfecho), int(ResultadoAtualizacao::Desfecho::AbaixoDoPiso));
        QCOMPARE(r.passo, total + 1);
        QCOMPARE(r.versaoMinima, QStringLiteral("9.1.0.0"));
        QCOMPARE(r.enviados, 0);
        QCOMPARE(
            r.mensagem(),
            QStringLiteral("O banco de dados foi atualizado pela versão 9.1.0.0 do PRIVANTO (passo %1 da "
                           "atualização), que grava os dados de uma forma que esta versão não conhece: ela "
                           "não pode trabalhar nele.\rO acesso não foi concluído. Entre com a versão 9.1.0.0 "
                           "do PRIVANTO ou uma mais nova.")
                .arg(total + 1));
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM statusdsar")), 0);

        exec(QStringLiteral("DELETE FROM pisoatualizacaodb"));
        exec(QStringLiteral("DELETE FROM atualizacaodb WHERE NUM_ATUALIZACAODB = %1").arg(total));
        exec(QStringLiteral("INSERT INTO pisoatualizacaodb VALUES (%1, '1.0.0.0', NOW())").arg(total - 1));
        r = repo.AtualizaDB();
        QVERIFY2(r.concluida(), qPrintable(r.mensagem()));
        QCOMPARE(r.enviados, 2);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM statusdsar")), 5);
        QCOMPARE(m_org
                     ->scalar(QStringLiteral("SELECT VERSAO_PISOATUALIZACAODB FROM pisoatualizacaodb WHERE "
                                             "NUM_ATUALIZACAODB = 176"))
                     .toString(),
                 Versao::doPrograma());
        exec(QStringLiteral("DELETE FROM pisoatualizacaodb WHERE NUM_ATUALIZACAODB <> 176"));
    }

    void deletingAControllerTakesEverythingOfIt()
    {
        exec(QStringLiteral(
            "INSERT INTO controlador (ID_CONTROLADOR, NME_CONTROLADOR) VALUES (501, 'C1'), (502, 'C2')"));
        exec(QStringLiteral(
            "INSERT INTO baseslegais (ID_BL, ID_LICENCIADO, DESC_BL) VALUES (901, 1, 'Consentimento')"));
        exec(QStringLiteral("INSERT INTO grupoapoio (ID_GRUPOAPOIO, ID_CONTROLADOR, NME_GRUPOAPOIO) VALUES "
                            "(601, 501, 'Ana')"));
        exec(QStringLiteral(
            "INSERT INTO departamento (ID_DEP, ID_CONTROLADOR, NOME_DEP) VALUES (701, 501, 'RH')"));
        exec(QStringLiteral("INSERT INTO lotemapeamento (ID_LOTEMAP, ID_CONTROLADOR, ID_DEP, TITULO_LOTEMAP) "
                            "VALUES (801, 501, 701, 'Folha')"));
        exec(QStringLiteral(
            "INSERT INTO loteprocesso (ID_PROCESSO, ID_LOTEMAP, ID_CONTROLADOR, TITULO_PROCESSO) "
            "VALUES (1001, 801, 501, 'Pagamento')"));
        exec(QStringLiteral(
            "INSERT INTO blprocesso (ID_PROCESSO, ID_LOTEMAP, ID_CONTROLADOR, ID_BL, LEICOMP_BLPROCESSO) "
            "VALUES (1001, 801, 501, 901, REPEAT('n', 1000))"));
        exec(QStringLiteral("INSERT INTO planoacaoinventario (ID_PROCESSO, ID_GRUPOAPOIO, TITULO_PLANOINV) "
                            "VALUES (1001, 601, 'Revisar')"));
        exec(QStringLiteral(
            "INSERT INTO usucontrolador (ID_USUARIO, ID_CONTROLADOR) SELECT ID_USUARIO, 501 FROM usuario"));
        exec(QStringLiteral("INSERT INTO fornecedor (ID_FORNECEDOR, ID_CONTROLADOR, NME_FORNECEDOR) VALUES "
                            "(1101, 501, 'F')"));
        exec(QStringLiteral(
            "INSERT INTO contratofornecedor (ID_FORNECEDOR, TITULO_CONTRATOFOR) VALUES (1101, 'K')"));
        exec(QStringLiteral(
            "INSERT INTO solicitacaotitular (ID_CONTROLADOR, NOME_SOLICITACAO) VALUES (501, 'T')"));
        exec(QStringLiteral("INSERT INTO departamento (ID_CONTROLADOR, NOME_DEP) VALUES (502, 'Outro')"));

        // a note of 1,000 characters survives the upgrade
        esqueceAtualizacoes();
        TfrmRepositorio repo;
        repo.setConnection(m_org.get());
        QVERIFY(repo.AtualizaDB().concluida());
        QCOMPARE(conta(QStringLiteral("SELECT LENGTH(LEICOMP_BLPROCESSO) FROM blprocesso")), 1000);

        // a member removed from the support group leaves the plan item, unassigned
        exec(QStringLiteral("DELETE FROM grupoapoio WHERE ID_GRUPOAPOIO = 601"));
        QCOMPARE(
            conta(QStringLiteral("SELECT COUNT(*) FROM planoacaoinventario WHERE ID_GRUPOAPOIO IS NULL")), 1);

        // a legal basis in use cannot be deleted
        QVERIFY(!m_org->execRaw(QStringLiteral("DELETE FROM baseslegais WHERE ID_BL = 901")));
        QVERIFY(m_org->lastError().contains(QStringLiteral("foreign key"), Qt::CaseInsensitive));

        exec(QStringLiteral("DELETE FROM controlador WHERE ID_CONTROLADOR = 501"));
        // every table that names a controller holds nothing of it any more
        const std::optional<SqlRows> comControlador = m_org->rows(QStringLiteral(
            "SELECT TABLE_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
            "AND COLUMN_NAME = 'ID_CONTROLADOR'"));
        QVERIFY2(comControlador, qPrintable(m_org->lastError()));
        int tabelas = 0;
        for (const QVariant &tabela : comControlador->column(0)) {
            const QString t = tabela.toString();
            QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_CONTROLADOR = 501")
                               .arg(quoteIdentifier(t))),
                     0);
            ++tabelas;
        }
        QVERIFY(tabelas > 10);
        for (const char *t : {"planoacaoinventario", "contratofornecedor", "blprocesso"})
            QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))), 0);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM departamento WHERE ID_CONTROLADOR = 502")), 1);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM baseslegais WHERE ID_BL = 901")), 1);
    }

    void everyChildOfAControllerCascades()
    {
        // Structural: a table that names a controller, functional area, business
        // area or activity hangs, through cascading foreign keys, off a controller.
        const std::optional<SqlRows> cascatas = m_org->rows(
            QStringLiteral("SELECT LOWER(TABLE_NAME), LOWER(REFERENCED_TABLE_NAME) FROM "
                           "information_schema.REFERENTIAL_CONSTRAINTS WHERE CONSTRAINT_SCHEMA = DATABASE() "
                           "AND DELETE_RULE = 'CASCADE'"));
        QVERIFY2(cascatas, qPrintable(m_org->lastError()));
        QMultiHash<QString, QString> pais;
        for (const SqlRow &q : *cascatas)
            pais.insert(q.value(0).toString(), q.value(1).toString());
        QSet<QString> donos{QStringLiteral("controlador")};
        for (bool mudou = true; mudou;) {
            mudou = false;
            for (auto it = pais.cbegin(); it != pais.cend(); ++it)
                if (!donos.contains(it.key()) && donos.contains(it.value())) {
                    donos.insert(it.key());
                    mudou = true;
                }
        }
        const std::optional<SqlRows> ligadas = m_org->rows(
            QStringLiteral("SELECT DISTINCT LOWER(TABLE_NAME) FROM information_schema.COLUMNS WHERE "
                           "TABLE_SCHEMA = DATABASE() AND COLUMN_NAME IN "
                           "('ID_CONTROLADOR','ID_PROCESSO','ID_LOTEMAP','ID_DEP')"));
        QVERIFY2(ligadas, qPrintable(m_org->lastError()));
        QStringList soltas;
        for (const QVariant &tabela : ligadas->column(0))
            if (!donos.contains(tabela.toString()))
                soltas << tabela.toString();
        QVERIFY2(soltas.isEmpty(), qPrintable(soltas.join(QStringLiteral(", "))));
    }

    // An organisation whose administrator has only the central login (its own
    // copy lost) takes that login's password, never the one of another
    // organisation's user who holds the same login in the same directory.
    void administratorCopyTakesItsOwnOrganisationsPassword()
    {
        PedidoProvisao a = m_pedido;
        a.bancoOrganizacao += QStringLiteral("_a");
        a.loginAdmin = QStringLiteral("dpo@duas.test");
        a.senhaAdmin = QStringLiteral("senha-da-a");
        PedidoProvisao b = a;
        b.bancoOrganizacao = m_pedido.bancoOrganizacao + QStringLiteral("_b");
        b.senhaAdmin = QStringLiteral("senha-da-b");
        m_bancos << a.bancoOrganizacao << b.bancoOrganizacao;
        for (const PedidoProvisao &p : {a, b}) {
            const ResultadoProvisao r = Provisionar(*m_server, p);
            QVERIFY2(r.ok, qPrintable(r.erro));
        }
        const QString usuariosB = quoteIdentifier(b.bancoOrganizacao) + QStringLiteral(".usuario");
        QVERIFY(m_server->exec(QStringLiteral("DELETE FROM ") + usuariosB));
        b.senhaAdmin.clear();
        const ResultadoProvisao r = Provisionar(*m_server, b);
        QVERIFY2(r.ok, qPrintable(r.erro));
        QVERIFY(r.senhaGerada.isEmpty());
        const QString hash =
            m_server->scalar(QStringLiteral("SELECT PSW_USUARIO FROM ") + usuariosB).toString();
        QVERIFY(Senha::verify(hash, QStringLiteral("senha-da-b")));
        QVERIFY(!Senha::verify(hash, QStringLiteral("senha-da-a")));
    }
};

QTEST_MAIN(TestSchema)
#include "tst_schema.moc"
