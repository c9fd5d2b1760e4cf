// privanto-admin as an administrator runs it.

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "Configuracao.h"
#include "Connection.h"
#include "ParametrosConexao.h"
#include "Senha.h"
#include "Sigilo.h"
#include "SqlText.h"
#include "TestDb.h"
#include "uValidaDocumento.h"

// Runs the privanto-admin executable as a child process against the test server, each case under
// newly created database names, and reads the outcome from the tool's exit code and output, and
// from the databases through m_server.
class TestAdmin : public QObject
{
    Q_OBJECT

    struct Saida
    {
        // The tool's exit code and its two output streams, decoded as UTF-8.
        int codigo;
        QString out, err;
    };

    // Starts the tool; roda waits for it.
    static void inicia(QProcess &p, const QStringList &args, const QMap<QString, QString> &extra = {})
    {
        // The child gets the test's own environment plus the server password; the extra entries
        // are applied last, so a case can override any variable or set it to empty.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PRIVANTO_DB_PASSWORD"), TestDb::serverParams().password);
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            env.insert(it.key(), it.value());
        p.setProcessEnvironment(env);
        const ConnectionParams sp = TestDb::serverParams();
        // The connection options always come first and the case's own arguments after them.
        p.start(QStringLiteral(PRIVANTO_ADMIN),
                QStringList{QStringLiteral("--host"), sp.host, QStringLiteral("--port"),
                            QString::number(sp.port), QStringLiteral("--user"), sp.user} +
                    args);
    }

    // Waits up to a minute for the tool to exit and then collects both of its streams.
    Saida roda(const QStringList &args, const QMap<QString, QString> &extra = {})
    {
        QProcess p;
        inicia(p, args, extra);
        p.waitForFinished(60000);
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }

    // A single server connection, opened in initTestCase and shared by every check that reads what
    // the tool wrote.
    std::unique_ptr<Connection> m_server;

    // A query that fails returns an invalid QVariant and prints the SQL with the server's error,
    // so a comparison that fails shows why; toInt turns that invalid value into 0.
    QVariant valor(const QString &sql, const QVariantMap &params = {})
    {
        const QVariant v = m_server->scalar(sql, params);
        if (!v.isValid())
            qWarning("%s: %s", qPrintable(sql), qPrintable(m_server->lastError()));
        return v;
    }

    // Legal bases of article 7, of article 11, principles and rights of an organisation database.
    QList<int> catalogos(const QString &org)
    {
        // Quoted as an identifier because the name is pasted into the SQL; the two DESC_BL
        // prefixes split the legal bases by article, giving {10, 8, 10, 10} for the demonstration
        // organisation.
        const QString b = quoteIdentifier(org);
        return {
            valor(QStringLiteral("SELECT COUNT(*) FROM %1.baseslegais WHERE DESC_BL LIKE 'Art. 7º,%'").arg(b))
                .toInt(),
            valor(QStringLiteral("SELECT COUNT(*) FROM %1.baseslegais WHERE DESC_BL LIKE 'Art. 11,%'").arg(b))
                .toInt(),
            valor(QStringLiteral("SELECT COUNT(*) FROM %1.principiostratamento").arg(b)).toInt(),
            valor(QStringLiteral("SELECT COUNT(*) FROM %1.direitostitular").arg(b)).toInt()};
    }

    // Returns the stored password hash of the login, or an empty string when no row matches.
    QString hash(const QString &banco, const QString &login)
    {
        return valor(QStringLiteral("SELECT PSW_USUARIO FROM %1.usuario WHERE LOGIN_USUARIO = :L")
                         .arg(quoteIdentifier(banco)),
                     {{QStringLiteral("L"), login}})
            .toString();
    }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<Connection>(QStringLiteral("admin-server"));
        QVERIFY(m_server->open(TestDb::serverParams()));
    }

    void provisionsOnceThenSaysNothingToDo()
    {
        // A database is created and dropped straight away to get a name for this case, so the tool
        // starts with neither database present.
        const QString central = TestDb::createDatabase(QStringLiteral("admc"));
        TestDb::dropDatabase(central);
        const QString org = central + QStringLiteral("_o");
        const QStringList args{QStringLiteral("--central"),     central,
                               QStringLiteral("--org-db"),      org,
                               QStringLiteral("--admin-login"), QStringLiteral("dpo@exemplo.com.br")};
        const Saida primeira = roda(args);
        QVERIFY2(primeira.codigo == 0, qPrintable(primeira.err));
        QVERIFY(primeira.out.contains(QStringLiteral("Login do administrador: dpo@exemplo.com.br")));
        QVERIFY(primeira.out.contains(QStringLiteral("Senha")));
        // The second run of the same arguments finds everything done, says so first and never
        // prints a password again.
        const Saida segunda = roda(args);
        QCOMPARE(segunda.codigo, 0);
        QVERIFY(segunda.out.startsWith(QStringLiteral("Nada a fazer")));
        QVERIFY(!segunda.out.contains(QStringLiteral("Senha")));
        TestDb::dropDatabase(central);
        TestDb::dropDatabase(org);
    }

    // The registered server is what --org-host gives, a list as banco/host takes
    // it; given again for an organisation provisioned before it changes the
    // registration, and a run without it leaves the registration alone.
    void registersTheServerGiven()
    {
        // Four runs in order on the same databases, each followed by a check of the server then
        // registered.
        const QString central = TestDb::createDatabase(QStringLiteral("admh"));
        TestDb::dropDatabase(central);
        const QString org = central + QStringLiteral("_o");
        const QStringList args{QStringLiteral("--central"), central, QStringLiteral("--org-db"), org};
        // GROUP_CONCAT covers every client row, so a second row registered by mistake would show
        // up in the comparison.
        auto registrado = [&] {
            return valor(QStringLiteral("SELECT GROUP_CONCAT(LOCALBANCO_CLIENTE) FROM %1.cliente")
                             .arg(quoteIdentifier(central)))
                .toString();
        };
        const QString lista = QStringLiteral("db1.exemplo:3307,db2.exemplo:3307,[::1]:3307");
        struct Passo
        {
            QStringList extra;
            int codigo;
            QString servidor;
        };
        // In order: a single host is registered; a list replaces it; a run without the option
        // keeps the list; a host of 101 characters is refused with code 2 and the list stays.
        const QList<Passo> passos{
            {{QStringLiteral("--org-host"), QStringLiteral("db1.exemplo")}, 0, QStringLiteral("db1.exemplo")},
            {{QStringLiteral("--org-host"), lista}, 0, lista},
            {{}, 0, lista},
            {{QStringLiteral("--org-host"), QString(101, u'a')}, 2, lista},
        };
        for (const Passo &passo : passos) {
            const Saida s = roda(args + passo.extra);
            QVERIFY2(s.codigo == passo.codigo, qPrintable(passo.extra.join(u' ') + u'\n' + s.err));
            QCOMPARE(registrado(), passo.servidor);
        }
        TestDb::dropDatabase(central);
        TestDb::dropDatabase(org);
    }

    // A server the program could not read from banco/host is refused with the
    // same rule, naming the option and the entry (or the list of no server):
    // nothing is provisioned or registered, and the registration made before
    // stays.
    void refusesAServerTheProgramCannotRead()
    {
        const QString central = TestDb::createDatabase(QStringLiteral("admr"));
        TestDb::dropDatabase(central);
        const QString org = central + QStringLiteral("_o");
        const QStringList args{QStringLiteral("--central"), central, QStringLiteral("--org-db"), org};
        // Counts the schemata with the given name: 1 when the database exists, 0 when it does not.
        auto existe = [&](const QString &banco) {
            return valor(QStringLiteral(
                             "SELECT COUNT(*) FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = :B"),
                         {{QStringLiteral("B"), banco}})
                .toInt();
        };
        struct Caso
        {
            QString opcao, servidor, texto;
        };
        auto entrada = [](const QString &e) { return QStringLiteral("Servidor \"%1\" inválido").arg(e); };
        auto nenhum = [](const QString &lista) {
            return QStringLiteral("\"%1\" não tem nenhum servidor").arg(lista);
        };
        const QString orgHost = QStringLiteral("--org-host");
        // Every case is refused: an empty host, an unclosed bracket as the second entry (only that
        // entry is named), a port above 65535, empty brackets, a letter in the port, and lists
        // with no server at all; the last case applies the same rule to the connection option.
        const QList<Caso> casos{
            {orgHost, QStringLiteral(":x"), entrada(QStringLiteral(":x"))},
            {orgHost, QStringLiteral("127.0.0.1:1,[::1"), entrada(QStringLiteral("[::1"))},
            {orgHost, QStringLiteral("db1.exemplo:70000"), entrada(QStringLiteral("db1.exemplo:70000"))},
            {orgHost, QStringLiteral("db1.exemplo,[]:3307"), entrada(QStringLiteral("[]:3307"))},
            {orgHost, QStringLiteral("db1.exemplo:33o7"), entrada(QStringLiteral("db1.exemplo:33o7"))},
            {orgHost, QStringLiteral(","), nenhum(QStringLiteral(","))},
            {orgHost, QStringLiteral(",,,"), nenhum(QStringLiteral(",,,"))},
            {orgHost, QStringLiteral(" , , "), nenhum(QStringLiteral(", ,"))}, // as trimmed
            {QStringLiteral("--host"), QStringLiteral(","), nenhum(QStringLiteral(","))},
        };
        // Each refusal exits with code 2, names the option followed by ": " together with the
        // expected text on standard error, and never reports a registration.
        auto recusa = [&](const Caso &caso) {
            const Saida s = roda(args + QStringList{caso.opcao, caso.servidor});
            QVERIFY2(s.codigo == 2, qPrintable(caso.servidor + u'\n' + s.out + s.err));
            QVERIFY2(s.err.contains(caso.opcao + QStringLiteral(": ")) && s.err.contains(caso.texto),
                     qPrintable(s.err));
            QVERIFY2(!s.out.contains(QStringLiteral("registrado")), qPrintable(s.out));
        };
        // a new organisation: nothing is created
        recusa(casos.first());
        // Refused before anything was provisioned, so neither database exists afterwards.
        QCOMPARE(existe(central) + existe(org), 0);
        // one provisioned before keeps its server
        const Saida primeira =
            roda(args + QStringList{QStringLiteral("--org-host"), QStringLiteral("db1.exemplo")});
        QVERIFY2(primeira.codigo == 0, qPrintable(primeira.err));
        // Each refusal leaves the earlier registration untouched.
        for (const Caso &caso : casos) {
            recusa(caso);
            QCOMPARE(valor(QStringLiteral("SELECT GROUP_CONCAT(LOCALBANCO_CLIENTE) FROM %1.cliente")
                               .arg(quoteIdentifier(central)))
                         .toString(),
                     QStringLiteral("db1.exemplo"));
        }
        TestDb::dropDatabase(central);
        TestDb::dropDatabase(org);
    }

    // The demonstration organisation gets the LGPD's legal bases, principles and
    // rights; any other organisation starts with empty catalogues.
    void demoFillsTheLgpdCataloguesOfItsOrganisationOnly()
    {
        const QString central = TestDb::createDatabase(QStringLiteral("admd"));
        TestDb::dropDatabase(central);
        const QString demo = central + QStringLiteral("_demo");
        const QString outra = central + QStringLiteral("_outra");
        const QStringList base{QStringLiteral("--central"), central, QStringLiteral("--org-db")};

        // Without --demo the catalogues stay empty: all four counts are 0.
        Saida s = roda(base + QStringList{outra});
        QVERIFY2(s.codigo == 0, qPrintable(s.err));
        QCOMPARE(catalogos(outra), (QList<int>{0, 0, 0, 0}));

        const QStringList comDemo = base + QStringList{demo, QStringLiteral("--demo")};
        s = roda(comDemo);
        QVERIFY2(s.codigo == 0, qPrintable(s.err));
        QVERIFY(s.out.contains(QStringLiteral("catálogos da LGPD preenchidos em ") + demo));
        QCOMPARE(catalogos(demo), (QList<int>{10, 8, 10, 10}));
        const QString b = quoteIdentifier(demo);
        // 18 legal bases in all, the 10 of article 7 plus the 8 of article 11.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM %1.baseslegais").arg(b)).toInt(), 18);
        // every row belongs to the tenant, with its text; every right has a deadline
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM %1.baseslegais WHERE ID_LICENCIADO = 1 AND "
                                      "LENGTH(DET_BL) > 40")
                           .arg(b))
                     .toInt(),
                 18);
        QCOMPARE(
            valor(QStringLiteral("SELECT COUNT(*) FROM %1.principiostratamento WHERE ID_LICENCIADO = 1 AND "
                                 "LENGTH(DET_PT) > 40")
                      .arg(b))
                .toInt(),
            10);
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM %1.direitostitular WHERE ID_LICENCIADO = 1 AND "
                                      "PRAZO_DT > 0")
                           .arg(b))
                     .toInt(),
                 10);
        QCOMPARE(
            valor(QStringLiteral("SELECT DESC_PT FROM %1.principiostratamento ORDER BY ID_PT LIMIT 1").arg(b))
                .toString(),
            QStringLiteral("Finalidade"));

        // enough to map a typical activity without creating a catalogue row first:
        // classifications with items in every pillar but the areas', risks with
        // their measures, access types, the article 33 guarantees, a controller
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(DISTINCT S.ID_GRUPO5W2H) FROM %1.subgrupo5w2h S "
                                      "JOIN %1.item5w2h I ON I.ID_SUBGRUPO5W2H = S.ID_SUBGRUPO5W2H "
                                      "AND I.ID_GRUPO5W2H = S.ID_GRUPO5W2H WHERE S.ID_GRUPO5W2H <> 3")
                           .arg(b))
                     .toInt(),
                 6);
        // No risk is left without at least one measure.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM %1.riscoprivacidade R WHERE "
                                      "NOT EXISTS (SELECT 1 FROM %1.riscosmedidas M WHERE M.ID_RP = R.ID_RP)")
                           .arg(b))
                     .toInt(),
                 0);
        QVERIFY(valor(QStringLiteral("SELECT COUNT(*) FROM %1.riscoprivacidade").arg(b)).toInt() >= 12);
        QVERIFY(valor(QStringLiteral("SELECT COUNT(*) FROM %1.medidaseguranca WHERE PADRAO_MS = 1").arg(b))
                    .toInt() > 0);
        QVERIFY(valor(QStringLiteral("SELECT COUNT(*) FROM %1.acesso").arg(b)).toInt() > 0);
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM %1.garantiatransferencia").arg(b)).toInt(), 12);
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM %1.controlador").arg(b)).toInt(), 1);
        const QString cnpj =
            valor(QStringLiteral("SELECT CNPJCPF_CONTROLADOR FROM %1.controlador").arg(b)).toString();
        // ValidaCNPJCPF returns an empty message when it accepts the document.
        QVERIFY2(ValidaCNPJCPF(cnpj, QStringLiteral("Controlador")).isEmpty(), qPrintable(cnpj));
        QVERIFY(
            !valor(QStringLiteral("SELECT DPO_CONTROLADOR FROM %1.controlador").arg(b)).toString().isEmpty());
        // the working group has a committee member ("Comitê LGPD"), whom the committee's term lists
        QCOMPARE(
            valor(QStringLiteral("SELECT COUNT(*) FROM %1.grupoapoio WHERE COMITE_GRUPOAPOIO = 0").arg(b))
                .toInt(),
            1);
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM %1.grupoapoio").arg(b)).toInt(), 2);
        // The non-demonstration organisation got no controller.
        QCOMPARE(
            valor(QStringLiteral("SELECT COUNT(*) FROM %1.controlador").arg(quoteIdentifier(outra))).toInt(),
            0);

        // run again (the launcher does at every start): nothing doubles
        s = roda(comDemo);
        QCOMPARE(s.codigo, 0);
        QVERIFY2(s.out.startsWith(QStringLiteral("Nada a fazer")), qPrintable(s.out));
        QCOMPARE(catalogos(demo), (QList<int>{10, 8, 10, 10}));

        // catalogues an organisation has started are left as they are
        QVERIFY(m_server->execRaw(
            QStringLiteral(
                "INSERT INTO %1.principiostratamento (ID_LICENCIADO, DESC_PT) VALUES (1, 'Boa-fé')")
                .arg(quoteIdentifier(outra))));
        s = roda(base + QStringList{outra, QStringLiteral("--demo")});
        QCOMPARE(s.codigo, 0);
        // Only the hand-written principle is counted and the other three catalogues stay empty, so
        // one started catalogue is enough for --demo to add nothing.
        QCOMPARE(catalogos(outra), (QList<int>{0, 0, 1, 0}));

        TestDb::dropDatabase(central);
        TestDb::dropDatabase(demo);
        TestDb::dropDatabase(outra);
    }

    // A lost password: the administrator gets a new one for the login, printed
    // once and stored hashed in the central and the organisation rows.
    void resetPasswordGivesANewOneOnce()
    {
        const QString central = TestDb::createDatabase(QStringLiteral("adms"));
        TestDb::dropDatabase(central);
        const QString org = central + QStringLiteral("_o");
        const QString login = QStringLiteral("dpo@exemplo.com.br");
        QTemporaryDir dir;
        QFile arquivo(dir.filePath(QStringLiteral("senha")));
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        // A known old password, so the checks below can prove it no longer works.
        arquivo.write("esquecida\n");
        arquivo.close();
        const QStringList bancos{QStringLiteral("--central"), central, QStringLiteral("--org-db"), org};
        Saida s = roda(bancos + QStringList{QStringLiteral("--admin-login"), login,
                                            QStringLiteral("--admin-password-file"), arquivo.fileName()});
        QVERIFY2(s.codigo == 0, qPrintable(s.err));

        s = roda(bancos + QStringList{QStringLiteral("--reset-password"), login});
        QVERIFY2(s.codigo == 0, qPrintable(s.err));
        // The new password is the token without whitespace that follows the message, up to the end
        // of the line.
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("Nova senha \\(anote; não será mostrada de novo\\): (\\S+)\n"))
                .match(s.out);
        QVERIFY2(m.hasMatch(), qPrintable(s.out));
        const QString nova = m.captured(1);
        QCOMPARE(nova.size(), 12);
        // The password appears only once in the whole output.
        QCOMPARE(s.out.count(nova), 1);
        QVERIFY(s.out.contains(QStringLiteral("Login: ") + login));
        const QString hashCentral = hash(central, login);
        const QString hashOrg = hash(org, login);
        // Both stored hashes accept the new password and reject the old one, so both rows were
        // written.
        QVERIFY(Senha::verify(hashCentral, nova));
        QVERIFY(Senha::verify(hashOrg, nova));
        QVERIFY(!Senha::verify(hashCentral, QStringLiteral("esquecida")));
        QVERIFY(!Senha::verify(hashOrg, QStringLiteral("esquecida")));

        // a login that is not there, or has lost its organisation copy, changes nothing
        s = roda(bancos +
                 QStringList{QStringLiteral("--reset-password"), QStringLiteral("outro@exemplo.com.br")});
        QCOMPARE(s.codigo, 1);
        QVERIFY2(s.err.contains(QStringLiteral("O login outro@exemplo.com.br não existe")),
                 qPrintable(s.err));
        // The organisation's copy of the login is removed while the central one is kept.
        QVERIFY(m_server->exec(
            QStringLiteral("DELETE FROM %1.usuario WHERE LOGIN_USUARIO = :L").arg(quoteIdentifier(org)),
            {{QStringLiteral("L"), login}}));
        s = roda(bancos + QStringList{QStringLiteral("--reset-password"), login});
        QCOMPARE(s.codigo, 1);
        QVERIFY2(s.err.contains(QStringLiteral("não existe no banco ") + org), qPrintable(s.err));
        // The central hash is unchanged, so the tool wrote nothing when the organisation copy was
        // missing.
        QCOMPARE(hash(central, login), hashCentral);
        QVERIFY(!s.out.contains(QStringLiteral("Nova senha")));

        TestDb::dropDatabase(central);
        TestDb::dropDatabase(org);
    }

    // Another user's session renames the login while the tool waits to write
    // it: the tool writes nothing and says the login is not there, never
    // "Nova senha" for a password stored nowhere.
    void resetPasswordOfALoginRenamedMeanwhileSaysSo()
    {
        const QString central = TestDb::createDatabase(QStringLiteral("admr"));
        TestDb::dropDatabase(central);
        const QString org = central + QStringLiteral("_o");
        const QString login = QStringLiteral("dpo@exemplo.com.br");
        const QString renomeado = QStringLiteral("dpo.novo@exemplo.com.br");
        const QStringList bancos{QStringLiteral("--central"), central, QStringLiteral("--org-db"), org};
        // No password file is given here; only the hash stored for the login matters.
        const Saida s = roda(bancos + QStringList{QStringLiteral("--admin-login"), login});
        QVERIFY2(s.codigo == 0, qPrintable(s.err));
        const QString antes = hash(central, login);

        Connection outra(QStringLiteral("admin-outra-sessao"));
        QVERIFY(outra.open(TestDb::serverParams()));
        {
            Transaction t(outra);
            QVERIFY(t.isActive());
            // SELECT ... FOR UPDATE inside the transaction locks the login's central row until the
            // commit.
            QVERIFY(outra
                        .scalar(QStringLiteral("SELECT ID_USUARIO FROM %1.usuario WHERE LOGIN_USUARIO = :L "
                                               "FOR UPDATE")
                                    .arg(quoteIdentifier(central)),
                                {{QStringLiteral("L"), login}})
                        .isValid());
            QProcess p;
            // Started without waiting, so the tool can block on the lock while this session works.
            inicia(p, bancos + QStringList{QStringLiteral("--reset-password"), login});
            // The tool's write waits for this session's lock. The server renews
            // its copy of the transaction list only when nobody read it in the
            // last 0.1 s, so it is asked more slowly than that.
            bool espera = false;
            QElapsedTimer t0;
            t0.start();
            // Polls every 250 ms and gives up after 30 s; the rename must wait until the tool is
            // actually blocked.
            while (!espera && t0.elapsed() < 30000) {
                QTest::qWait(250);
                espera = valor(QStringLiteral("SELECT COUNT(*) FROM information_schema.INNODB_TRX "
                                              "WHERE trx_state = 'LOCK WAIT'"))
                             .toInt() > 0;
            }
            QVERIFY(espera);
            // Both databases are renamed while the tool waits on the lock.
            for (const QString &banco : {central, org})
                QVERIFY(outra.exec(
                    QStringLiteral("UPDATE %1.usuario SET LOGIN_USUARIO = :N WHERE LOGIN_USUARIO = :L")
                        .arg(quoteIdentifier(banco)),
                    {{QStringLiteral("N"), renomeado}, {QStringLiteral("L"), login}}));
            // The commit releases the lock; the tool's write then finds no row under the old
            // login.
            QVERIFY(t.commit());
            QVERIFY(p.waitForFinished(60000));
            const QString out = QString::fromUtf8(p.readAllStandardOutput());
            const QString err = QString::fromUtf8(p.readAllStandardError());
            QCOMPARE(p.exitCode(), 1);
            QVERIFY2(err.contains(QStringLiteral("O login %1 não existe").arg(login)), qPrintable(err));
            QVERIFY2(!out.contains(QStringLiteral("Nova senha")), qPrintable(out));
        }
        // The renamed login keeps the hash it had before, so nothing was written.
        QCOMPARE(hash(central, renomeado), antes);
        TestDb::dropDatabase(central);
        TestDb::dropDatabase(org);
    }

    // The demonstration's mail: every empty account (central, the controller's
    // and its request mailbox's sending side) points at the local server, the
    // password sealed with the installation's key; a second run and an account
    // already set are left alone.
    void demoMailGoesThroughTheLocalServer()
    {
        const QString central = TestDb::createDatabase(QStringLiteral("admm"));
        TestDb::dropDatabase(central);
        const QString demo = central + QStringLiteral("_demo");
        QTemporaryDir dir;
        QFile arquivo(dir.filePath(QStringLiteral("correio")));
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        arquivo.write("senha do correio\n");
        arquivo.close();
        // The sealing key given to the tool through PRIVANTO_SEAL_KEY, and used below to open what
        // it stored.
        const QByteArray chave("chave de sigilo do teste");
        const QStringList args{QStringLiteral("--central"),
                               central,
                               QStringLiteral("--org-db"),
                               demo,
                               QStringLiteral("--demo"),
                               QStringLiteral("--demo-mail-port"),
                               QStringLiteral("2525"),
                               QStringLiteral("--demo-mail-user"),
                               QStringLiteral("correio@demonstracao.example"),
                               QStringLiteral("--demo-mail-password-file"),
                               arquivo.fileName()};
        const QMap<QString, QString> comChave{
            {QStringLiteral("PRIVANTO_SEAL_KEY"), QString::fromUtf8(chave)}};

        // without the sealing key nothing is stored
        Saida s = roda(args, {{QStringLiteral("PRIVANTO_SEAL_KEY"), QString()}});
        QCOMPARE(s.codigo, 2);
        QVERIFY2(s.err.contains(QStringLiteral("chave de sigilo")), qPrintable(s.err));

        s = roda(args, comChave);
        QVERIFY2(s.codigo == 0, qPrintable(s.err));
        QVERIFY2(s.out.contains(QStringLiteral("conta de envio central: 127.0.0.1:2525")), qPrintable(s.out));
        const QString b = quoteIdentifier(demo);
        // Three sending accounts: the central one, the controller's, and the request mailbox's
        // sending side.
        const QStringList contas{
            QStringLiteral(
                "SELECT CONCAT_WS('|', SMTP_HOST, SMTP_PORTA, SMTP_USER, SMTP_PSW) FROM %1.configsmtp")
                .arg(quoteIdentifier(central)),
            QStringLiteral(
                "SELECT CONCAT_WS('|', SMTP_HOST, SMTP_PORTA, SMTP_USER, SMTP_PSW) FROM %1.controlador")
                .arg(b),
            QStringLiteral("SELECT CONCAT_WS('|', SMTP_HOSTDSAR, SMTP_PORTADSAR, USERDSAR, PSWDSAR) FROM "
                           "%1.controlador")
                .arg(b)};
        for (const QString &sql : contas) {
            // CONCAT_WS skips NULL columns, so a column the tool left unset yields fewer than four
            // parts and fails the size check.
            const QStringList c = valor(sql).toString().split(u'|');
            QCOMPARE(c.size(), 4);
            QCOMPARE(c.mid(0, 3), (QStringList{QStringLiteral("127.0.0.1"), QStringLiteral("2525"),
                                               QStringLiteral("correio@demonstracao.example")}));
            // The stored password is sealed: the plain word is absent from it, and only opening it
            // with the key gives the original text back.
            QVERIFY2(!c[3].contains(QStringLiteral("senha")), qPrintable(c[3]));
            QCOMPARE(Sigilo::open(c[3], chave), std::optional<QString>(QStringLiteral("senha do correio")));
        }
        // The central configuration holds a single row, so the tool did not add one beside an
        // existing row.
        QCOMPARE(
            valor(QStringLiteral("SELECT COUNT(*) FROM %1.configsmtp").arg(quoteIdentifier(central))).toInt(),
            1);

        s = roda(args, comChave);
        QCOMPARE(s.codigo, 0);
        QVERIFY2(s.out.startsWith(QStringLiteral("Nada a fazer")), qPrintable(s.out));

        // an account the consultant set is kept
        QVERIFY(m_server->execRaw(
            QStringLiteral("UPDATE %1.controlador SET SMTP_HOST = 'smtp.cliente.example', SMTP_PORTA = 587")
                .arg(b)));
        s = roda(args, comChave);
        QCOMPARE(s.codigo, 0);
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT(SMTP_HOST, ':', SMTP_PORTA) FROM %1.controlador").arg(b))
                     .toString(),
                 QStringLiteral("smtp.cliente.example:587"));

        TestDb::dropDatabase(central);
        TestDb::dropDatabase(demo);
    }

    // A socket given is the way to the server, whatever the host: the tool's
    // option with the default host and a port nothing listens on, and the
    // program's settings (banco/socket) alike.
    void socketMeansTheSocketWhateverTheHost()
    {
        // The case is skipped when the test server's socket is not given in the environment.
        const QString socket = qEnvironmentVariable("PRIVANTO_TEST_DB_SOCKET");
        if (socket.isEmpty())
            QSKIP("the test server's socket is not known");
        const QString central = TestDb::createDatabase(QStringLiteral("admk"));
        TestDb::dropDatabase(central);
        const QString org = central + QStringLiteral("_o");
        // Port 1 on the loopback host has no server listening, so the run can succeed only through
        // the socket.
        const Saida s = roda({QStringLiteral("--host"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
                              QStringLiteral("1"), QStringLiteral("--socket"), socket,
                              QStringLiteral("--central"), central, QStringLiteral("--org-db"), org});
        QVERIFY2(s.codigo == 0, qPrintable(s.err));
        // the organisation is registered on the host as given, not the socket's "localhost"
        QCOMPARE(
            valor(QStringLiteral("SELECT LOCALBANCO_CLIENTE FROM %1.cliente").arg(quoteIdentifier(central)))
                .toString(),
            QStringLiteral("127.0.0.1"));

        const ConnectionParams sp = TestDb::serverParams();
        // The program's connection settings are taken from these variables, all pointing at the
        // socket while the host and port lead nowhere.
        qputenv("PRIVANTO_CONF", "/nonexistent/privanto.conf");
        qputenv("PRIVANTO_DB_HOST", "127.0.0.1");
        qputenv("PRIVANTO_DB_PORT", "1");
        qputenv("PRIVANTO_DB_SOCKET", socket.toUtf8());
        qputenv("PRIVANTO_DB_USER", sp.user.toUtf8());
        qputenv("PRIVANTO_DB_PASSWORD", sp.password.toUtf8());
        qputenv("PRIVANTO_CENTRAL_DATABASE", central.toUtf8());
        Configuracao::recarregar();
        Connection conOrg(QStringLiteral("admin-socket-org"));
        Connection conCentral(QStringLiteral("admin-socket-central"));
        // Both connections are opened before the variables are unset, and the results are only
        // checked afterwards, so a failed check cannot leave the environment changed for later
        // cases.
        const bool orgOk = conOrg.open(ParametrosConexao::organizacao(org));
        const bool centralOk = conCentral.open(ParametrosConexao::central());
        for (const char *v : {"PRIVANTO_CONF", "PRIVANTO_DB_HOST", "PRIVANTO_DB_PORT", "PRIVANTO_DB_SOCKET",
                              "PRIVANTO_DB_USER", "PRIVANTO_DB_PASSWORD", "PRIVANTO_CENTRAL_DATABASE"})
            qunsetenv(v);
        // Reloaded after the unset so that later cases do not keep the socket settings.
        Configuracao::recarregar();
        QVERIFY2(orgOk, qPrintable(conOrg.lastError()));
        QVERIFY2(centralOk, qPrintable(conCentral.lastError()));
        // The central connection reached the database the tool just provisioned, with its single
        // client row.
        QCOMPARE(conCentral.scalar(QStringLiteral("SELECT COUNT(*) FROM cliente")).toInt(), 1);
        conOrg.close();
        conCentral.close();

        TestDb::dropDatabase(central);
        TestDb::dropDatabase(org);
    }

    // Mistakes in the arguments exit with code 2; failures during the run, such as a bad login or
    // an unreachable server, exit with code 1.
    void failsClearly_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("bad port") << QStringList{QStringLiteral("--port"), QStringLiteral("x")} << 2
                                  << QStringLiteral("porta inválida");
        QTest::newRow("stray argument")
            << QStringList{QStringLiteral("demais")} << 2 << QStringLiteral("argumento inesperado");
        QTest::newRow("bad login") << QStringList{QStringLiteral("--admin-login"),
                                                  QStringLiteral("sem-arroba")}
                                   << 1 << QStringLiteral("e-mail válido");
        // Port 1 on the loopback host, where nothing listens, so the connection fails.
        QTest::newRow("no server") << QStringList{QStringLiteral("--host"), QStringLiteral("127.0.0.1"),
                                                  QStringLiteral("--port"), QStringLiteral("1")}
                                   << 1 << QStringLiteral("não foi possível conectar");
    }

    void failsClearly()
    {
        QFETCH(QStringList, args);
        QFETCH(int, codigo);
        QFETCH(QString, mensagem);
        const Saida s = roda(args);
        QCOMPARE(s.codigo, codigo);
        QVERIFY2(s.err.contains(mensagem), qPrintable(s.err));
    }

    void helpDescribesTheTool()
    {
        // Help exits with 0 and lists the --org-db option.
        const Saida s = roda({QStringLiteral("--help")});
        QCOMPARE(s.codigo, 0);
        QVERIFY(s.out.contains(QStringLiteral("--org-db")));
    }
};

QTEST_MAIN(TestAdmin)
#include "tst_admin.moc"
