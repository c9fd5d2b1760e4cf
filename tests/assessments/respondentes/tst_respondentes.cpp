// The respondents of a run on the test server: a new respondent with its answer
// rows and sealed code in one transaction, the code check and its lock, the
// import of an answer file (whole or nothing), and the cross tabulation
// written back into the run's items (whole or nothing).

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include "CodigoAcesso.h"
#include "Configuracao.h"
#include "Connection.h"
#include "FuncoesBase.h"
#include "ProvisaoTeste.h"
#include "Respondentes.h"
#include "TestDb.h"
#include "TextosRespondentes.h"

using namespace Respondentes;

// The server connection is used only to provision the test databases, and the organization
// connection does everything else; init rebuilds one run of three items and one person before each
// test.
class TestRespondentes : public QObject
{
    Q_OBJECT

    std::unique_ptr<Connection> m_server;
    // This is the organization database created by provisioning; every helper below runs on it.
    std::unique_ptr<Connection> m_org;
    // Holds the names of the central and organization databases, which are dropped at the end.
    PedidoProvisao m_pedido;
    int m_cenario = 0;
    int m_ana = 0;
    // Item ids in ORDEM order; the tabulation's first row must carry the first of them.
    QList<int> m_itens;

    // A failed statement fails the test with the server's error and the SQL, but QVERIFY2 returns
    // only from this helper, so its caller keeps going.
    void exec(const QString &sql, const QVariantMap &params = {})
    {
        QVERIFY2(m_org->exec(sql, params), qPrintable(m_org->lastError() + QStringLiteral(" :: ") + sql));
    }
    QVariant valor(const QString &sql, const QVariantMap &params = {}) { return m_org->scalar(sql, params); }
    // LAST_INSERT_ID is kept per connection, so it gives the id of the insert just run on m_org.
    int inserir(const QString &sql, const QVariantMap &params = {})
    {
        exec(sql, params);
        return valor(QStringLiteral("SELECT LAST_INSERT_ID()")).toInt();
    }
    // Each row becomes its fields joined by '|', with NULL shown as '-' and an empty string left
    // empty, so "Há política?|9|" means an empty observation, not a null one. A failed query gives
    // an empty list.
    QStringList linhas(const QString &sql, const QVariantMap &params = {})
    {
        QStringList out;
        if (const std::optional<SqlRows> r = m_org->rows(sql, params))
            for (const SqlRow &l : *r) {
                QStringList campos;
                for (const QVariant &v : l.values())
                    campos << (v.isNull() ? QStringLiteral("-") : v.toString());
                out << campos.join(QLatin1Char('|'));
            }
        return out;
    }
    // Every person is placed under controller 501, the run's controller.
    int pessoa(const QString &nome, const QString &email)
    {
        return inserir(
            QStringLiteral("INSERT INTO grupoapoio (ID_LICENCIADO, ID_CONTROLADOR, NME_GRUPOAPOIO, "
                           "EMAIL_GRUPOAPOIO, FUNCAO_GRUPOAPOIO) VALUES (1, 501, :N, :E, 'Jurídico')"),
            {{QStringLiteral("N"), nome}, {QStringLiteral("E"), email}});
    }
    // Creation and deadline are the same day, which Checar accepts. A refusal is only logged, and
    // the returned id is left to the caller's checks.
    int respondente(int idPessoa)
    {
        NovoRespondente n{m_cenario, idPessoa, QDate(2026, 3, 1), QDate(2026, 3, 1), {}, 0};
        QString codigo, erro;
        const int id = Criar(*m_org, n, &codigo, &erro);
        if (id <= 0)
            qWarning("%s", qPrintable(erro));
        return id;
    }
    // A missing fixture gives empty bytes here rather than stopping the run.
    QByteArray fixture(const QString &nome)
    {
        QFile f(qEnvironmentVariable("PRIVANTO_TEST_DATA") + QLatin1Char('/') + nome);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // One line per answer row of the respondent (item text, level, observation), in the order the
    // rows were inserted.
    QStringList respostas(int idResp)
    {
        return linhas(QStringLiteral("SELECT I.ITEM_DIAGNOSTICO, R.ID_MATURIDADE, R.OBS_RESPDIANOSTICO FROM "
                                     "respdiagnostico R JOIN itemdiagnostico I ON I.ID_CHAVEDIAGNOSTICO = "
                                     "R.ID_CHAVEDIAGNOSTICO WHERE R.ID_TABDIAGNOSTICO = :T ORDER BY "
                                     "R.ID_RESPDIAGNOSTICO"),
                      {{QStringLiteral("T"), idResp}});
    }

private slots:
    void initTestCase()
    {
        nID_Licenciado = 1;
        qputenv("PRIVANTO_SEAL_KEY", "chave de sigilo dos respondentes");
        // The seal key is put in the environment before Configuracao::recarregar, so the reloaded
        // configuration is taken with the key in place.
        Configuracao::recarregar();
        m_server = std::make_unique<Connection>(QStringLiteral("respondentes-server"));
        QVERIFY(m_server->open(TestDb::serverParams()));
        // Provisioning through the server connection creates the databases, and the organization
        // connection opens only after it succeeds.
        const ResultadoProvisao r = ProvisionaTeste(*m_server, m_pedido, QStringLiteral("respondentes"));
        QVERIFY2(r.ok, qPrintable(r.erro));
        m_org = std::make_unique<Connection>(QStringLiteral("respondentes-org"));
        QVERIFY(m_org->open(TestDb::serverParams(m_pedido.bancoOrganizacao)));
        // Two controllers: 501 for the run, and 999 for a person who must be refused.
        exec(QStringLiteral("INSERT INTO controlador (ID_CONTROLADOR, NME_CONTROLADOR) VALUES (501, 'C1'), "
                            "(999, 'C2')"));
    }

    void cleanupTestCase()
    {
        // The organization connection is closed before its database is dropped.
        m_org.reset();
        TestDb::dropDatabase(m_pedido.bancoCentral);
        TestDb::dropDatabase(m_pedido.bancoOrganizacao);
    }

    // A run of three items, the first and the third of the same question text.
    void init()
    {
        EsquecerTentativasCodigo();
        // A trigger made by a test stays in the database if the test fails before dropping it;
        // dropping both here keeps one test's refusal out of the next.
        for (const char *t : {"recusa_resposta", "recusa_item"})
            exec(QStringLiteral("DROP TRIGGER IF EXISTS ") + QLatin1String(t));
        // Clears runs and people so each test starts from the one run made below.
        exec(QStringLiteral("DELETE FROM lotediagnostico"));
        exec(QStringLiteral("DELETE FROM grupoapoio"));
        m_cenario = inserir(QStringLiteral("INSERT INTO lotediagnostico (ID_LICENCIADO, ID_CONTROLADOR, "
                                           "TITULO_LOTEDIAGNOSTICO) VALUES (1, 501, 'Diagnóstico 2026')"));
        // A single subgroup, 70 in group 7, which all three items join.
        exec(QStringLiteral(
                 "INSERT INTO subgrupodiagnostico (ID_LICENCIADO, ID_CONTROLADOR, ID_LOTEDIAGNOSTICO, "
                 "ID_GRUDIAGNOSTICO, ID_SUBGRUDIAGNOSTICO, DESC_SUBGRUDIAGNOSTICO, ORDEM) VALUES "
                 "(1, 501, :C, 7, 70, 'GOVERNANÇA', 1)"),
             {{QStringLiteral("C"), m_cenario}});
        m_itens.clear();
        const QStringList perguntas{QStringLiteral("Há política?"), QStringLiteral("Há inventário?"),
                                    QStringLiteral("Há política?")};
        // Every item starts at level 9 with figures 2, 4, 8, 5 and 4. A refused tabulation must
        // leave this state, and items that are not tabulated keep it.
        for (int i = 0; i < perguntas.size(); ++i)
            m_itens << inserir(
                QStringLiteral("INSERT INTO itemdiagnostico (ID_LICENCIADO, ID_CONTROLADOR, "
                               "ID_LOTEDIAGNOSTICO, ID_GRUDIAGNOSTICO, ID_SUBGRUDIAGNOSTICO, "
                               "ITEM_DIAGNOSTICO, ID_MATURIDADE, PROB_DIAGNOSTICO, "
                               "IMPAC_DIAGNOSTICO, RISCO_DIAGNOSTICO, ID_ACAO, RESIDUAL_ACAO, ORDEM) "
                               "VALUES (1, 501, :C, 7, 70, :P, 9, 2, 4, 8, 5, 4, :O)"),
                {{QStringLiteral("C"), m_cenario},
                 {QStringLiteral("P"), perguntas.at(i)},
                 {QStringLiteral("O"), i + 1}});
        m_ana = pessoa(QStringLiteral("Ana Souza"), QStringLiteral("ana@exemplo.com.br"));
    }

    void checagem_data()
    {
        QTest::addColumn<QDate>("criacao");
        QTest::addColumn<QDate>("limite");
        QTest::addColumn<int>("pessoa");
        QTest::addColumn<QString>("mensagem");
        const QDate d(2026, 3, 1);
        // Each row lacks one input; an empty message means the check passes, and a deadline equal
        // to the creation date is allowed.
        QTest::newRow("no creation") << QDate() << d << 1 << TextosRespondentes::SEM_DATA_CRIACAO;
        QTest::newRow("no deadline") << d << QDate() << 1 << TextosRespondentes::SEM_DATA_LIMITE;
        QTest::newRow("deadline before")
            << d << d.addDays(-1) << 1 << TextosRespondentes::LIMITE_ANTES_CRIACAO;
        QTest::newRow("no person") << d << d << 0 << TextosRespondentes::SEM_PESSOA;
        QTest::newRow("equal dates") << d << d << 1 << QString();
    }
    void checagem()
    {
        QFETCH(QDate, criacao);
        QFETCH(QDate, limite);
        QFETCH(int, pessoa);
        QFETCH(QString, mensagem);
        QCOMPARE(Checar(criacao, limite, pessoa).mensagem, mensagem);
    }

    // One answer row per question text; the code opens; a refused answer row leaves nothing.
    void criarNumaTransacao()
    {
        NovoRespondente n{m_cenario, m_ana, QDate(2026, 3, 1), QDate(2026, 3, 9), {}, 0};
        QString codigo, erro;
        const int id = Criar(*m_org, n, &codigo, &erro);
        QVERIFY2(id > 0, qPrintable(erro));
        // The code is exactly eight digits.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{8}$")).match(codigo).hasMatch());
        // Codigo recovers the same code, while the stored column holds no plain copy of it.
        QCOMPARE(Codigo(*m_org, id), std::optional<QString>(codigo));
        QVERIFY(!valor(QStringLiteral("SELECT PSW_TABDIAGNOSTICO FROM tabdiagnostico"))
                     .toString()
                     .contains(codigo));
        // Three items give only two answer rows, since the first and third share a text; each row
        // starts at level 9 with an empty observation.
        QCOMPARE(respostas(id),
                 (QStringList{QStringLiteral("Há política?|9|"), QStringLiteral("Há inventário?|9|")}));
        // RespostasDosItens still gives one entry per item, three in all.
        QCOMPARE(RespostasDosItens(*m_org, id).size(), 3);

        // The trigger refuses the second answer row after the first has been inserted. Criar then
        // returns 0 with the server's message and leaves no respondent, so only the earlier one is
        // counted.
        exec(QStringLiteral("CREATE TRIGGER recusa_resposta BEFORE INSERT ON respdiagnostico FOR EACH ROW "
                            "BEGIN IF NEW.ORDEM_RESPDIAGNOSTICO = 2 THEN SIGNAL SQLSTATE '45000' SET "
                            "MESSAGE_TEXT = 'recusada'; END IF; END"));
        QCOMPARE(Criar(*m_org, n, &codigo, &erro), 0);
        QVERIFY(erro.contains(QStringLiteral("recusada")));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM tabdiagnostico")).toInt(), 1);
        // Someone of another controller is not taken.
        const int outro = inserir(QStringLiteral("INSERT INTO grupoapoio (ID_LICENCIADO, ID_CONTROLADOR, "
                                                 "NME_GRUPOAPOIO) VALUES (1, 999, 'Fora')"));
        n.pessoa = outro;
        QCOMPARE(Criar(*m_org, n, &codigo, &erro), 0);
    }

    // Worked: four wrong codes each give CodigoInvalido, the fifth gives Bloqueada, and from then
    // on even the right code gives Bloqueada.
    void codigoTravaNaQuintaErrada()
    {
        const int id = respondente(m_ana);
        const QString codigo = Codigo(*m_org, id).value_or(QString());
        QCOMPARE(ConferirCodigo(*m_org, id, codigo), EntradaArea::Liberada);
        // The wrong code is picked so that it can never equal the real one.
        const QString errado =
            codigo == QStringLiteral("00000000") ? QStringLiteral("1") : QStringLiteral("00000000");
        for (int i = 0; i < 4; ++i)
            QCOMPARE(ConferirCodigo(*m_org, id, errado), EntradaArea::CodigoInvalido);
        QCOMPARE(ConferirCodigo(*m_org, id, errado), EntradaArea::Bloqueada);
        QCOMPARE(ConferirCodigo(*m_org, id, codigo), EntradaArea::Bloqueada);
    }

    // The file's third line stands for the page's third item, whose text is the
    // first's: it goes to that answer row (the last line of a repeated text wins)
    // and the second answer stays on its own question.
    void importarArquivo()
    {
        const int id = respondente(m_ana);
        QString erro;
        // bom.txt's third answer, level 6 with its observation, reaches the first text's row after
        // the first answer's 3, so 6 is what stays; the second text keeps 9 and no observation.
        QVERIFY2(ImportarArquivo(*m_org, id, fixture(QStringLiteral("bom.txt")), &erro), qPrintable(erro));
        QCOMPARE(respostas(id),
                 (QStringList{QStringLiteral("Há política?|6|antes\r\nPergunta adicional\r\ndepois"),
                              QStringLiteral("Há inventário?|9|")}));
        // Another respondent's file, a bad word, and a refused write: nothing changes.
        const QStringList antes = respostas(id);
        // A file for another e-mail and one with an unknown word are both refused, and the last
        // message carries the file line.
        QVERIFY(!ImportarArquivo(*m_org, id, fixture(QStringLiteral("outro_respondente.txt")), &erro));
        QVERIFY(!ImportarArquivo(*m_org, id, fixture(QStringLiteral("palavra_desconhecida.txt")), &erro));
        QCOMPARE(erro, QStringLiteral("linha 10: resposta desconhecida \"TALVEZ\""));
        QCOMPARE(respostas(id), antes);
        // The third line is refused after the first two were written.
        QVERIFY(ImportarArquivo(*m_org, id, fixture(QStringLiteral("menos.txt")), &erro));
        const QStringList doisPrimeiros = respostas(id);
        // The trigger refuses an update carrying level 6, which is crlf.txt's third answer; the
        // import fails and the rows stay as menos.txt left them.
        exec(QStringLiteral("CREATE TRIGGER recusa_resposta BEFORE UPDATE ON respdiagnostico FOR EACH ROW "
                            "BEGIN IF NEW.ID_MATURIDADE = 6 THEN SIGNAL SQLSTATE '45000' SET "
                            "MESSAGE_TEXT = 'recusada'; END IF; END"));
        QVERIFY(!ImportarArquivo(*m_org, id, fixture(QStringLiteral("crlf.txt")), &erro));
        QCOMPARE(respostas(id), doisPrimeiros);
        // Without this check, the comparison above could pass against the rows as they were before
        // menos.txt.
        QVERIFY(doisPrimeiros != antes);
    }

    // Three respondents: {2, 4, 4} on the first text, {9, 9, 6} on the second.
    void tabulacaoGravadaInteira()
    {
        QList<int> ids;
        // Three new people, each made a respondent of the same run.
        for (const QString &nome : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")})
            ids << respondente(pessoa(nome, nome + QStringLiteral("@x.br")));
        const QList<int> primeira{2, 4, 4};
        const QList<int> segunda{9, 9, 6};
        for (int i = 0; i < 3; ++i) {
            const QList<LinhaResposta> l = Linhas(*m_org, ids.at(i));
            // Each respondent has two answer rows, one per distinct text.
            QCOMPARE(l.size(), 2);
            QVERIFY(GravarResposta(*m_org, ids.at(i), l.at(0).id, primeira.at(i)));
            // The 400-character observation is stored as 300 characters, as the maximum length
            // checked below shows.
            QVERIFY(
                GravarResposta(*m_org, ids.at(i), l.at(1).id, segunda.at(i), QString(400, QLatin1Char('o'))));
        }
        // Worked: the first text has 2, 4, 4, so 4 leads; the second has 9, 9, 6, so 9 leads. The
        // first row is keyed by the first item.
        const QList<LinhaTabulacao> t = Tabular(*m_org, m_cenario);
        QCOMPARE(t.size(), 2);
        QCOMPARE(t.at(0).chave, m_itens.at(0));
        QCOMPARE(t.at(0).maior, 4);
        QCOMPARE(t.at(1).maior, 9);
        // Worked: 3 respondents times 2 rows give 6 answers, and the two 9s count as not answered.
        // That leaves 4 of 6 answered, written 66,67% with a comma.
        const Resumo r = Resumir(*m_org, m_cenario);
        QCOMPARE(r.respondentes, 3);
        QCOMPARE(r.total, 6);
        QCOMPARE(r.naoRespondidas, 2);
        QCOMPARE(PercentualRespondido(r), QStringLiteral("66,67%"));
        QCOMPARE(
            valor(QStringLiteral("SELECT MAX(CHAR_LENGTH(OBS_RESPDIANOSTICO)) FROM respdiagnostico")).toInt(),
            300);

        const QString figuras =
            QStringLiteral("SELECT ID_MATURIDADE, PROB_DIAGNOSTICO, IMPAC_DIAGNOSTICO, "
                           "RISCO_DIAGNOSTICO, RESIDUAL_ACAO FROM itemdiagnostico ORDER BY ORDEM");
        // Snapshot of every item's figures before a refused write.
        const QStringList antes = linhas(figuras);
        // The trigger refuses any item update to level 9, which the second text's row asks for, so
        // the whole write must roll back.
        exec(QStringLiteral("CREATE TRIGGER recusa_item BEFORE UPDATE ON itemdiagnostico FOR EACH ROW "
                            "BEGIN IF NEW.ID_MATURIDADE = 9 THEN SIGNAL SQLSTATE '45000' SET "
                            "MESSAGE_TEXT = 'recusada'; END IF; END"));
        QString erro;
        QVERIFY(!GravarTabulacao(*m_org, m_cenario, t, &erro));
        QCOMPARE(linhas(figuras), antes);
        exec(QStringLiteral("DROP TRIGGER recusa_item"));
        // With the trigger gone, the same rows are written.
        QVERIFY2(GravarTabulacao(*m_org, m_cenario, t, &erro), qPrintable(erro));
        // Only the item whose key the row carries; a majority of 9 changes only the level.
        QCOMPARE(linhas(figuras), (QStringList{QStringLiteral("4|2|3|6|0"), QStringLiteral("9|2|4|8|4"),
                                               QStringLiteral("9|2|4|8|4")}));
    }
};

QTEST_GUILESS_MAIN(TestRespondentes)
#include "tst_respondentes.moc"
