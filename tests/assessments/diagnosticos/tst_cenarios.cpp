// Diagnostic runs on the test server: the checks of a new run, the copy of a
// model into a run in one transaction, the answers given to a run's controls
// and the deletion of a run.

#include <QTest>

#include "Connection.h"
#include "Diagnosticos.h"
#include "FuncoesBase.h"
#include "ProvisaoTeste.h"
#include "TestDb.h"
#include "TextosDiagnosticos.h"

using namespace Diagnosticos;

class TestCenarios : public QObject
{
    Q_OBJECT

    std::unique_ptr<Connection> m_server;
    std::unique_ptr<Connection> m_org;
    PedidoProvisao m_pedido;
    const QDate m_hoje{2026, 3, 10};

    // Runs one statement on the organisation database and fails the current test with the server's
    // last error followed by the SQL text. A QVERIFY2 inside this helper returns only from the
    // helper, so the calling test keeps running after a failure is recorded.
    void exec(const QString &sql, const QVariantMap &params = {})
    {
        QVERIFY2(m_org->exec(sql, params), qPrintable(m_org->lastError() + QStringLiteral(" :: ") + sql));
    }
    // Returns the first column of the first row. Results are read back with this across the tests.
    QVariant valor(const QString &sql, const QVariantMap &params = {}) { return m_org->scalar(sql, params); }
    // Inserts a row and returns the generated key of that insert.
    int inserir(const QString &sql, const QVariantMap &params = {})
    {
        exec(sql, params);
        // LAST_INSERT_ID is per session, so it has to run on m_org, the same connection as the
        // insert just before it.
        return valor(QStringLiteral("SELECT LAST_INSERT_ID()")).toInt();
    }
    // Flattens every result row into one "a|b|c" string, so a whole table can be compared with a
    // single QStringList. A failed query yields an empty list rather than an error.
    QStringList linhas(const QString &sql, const QVariantMap &params = {})
    {
        QStringList out;
        const std::optional<SqlRows> r = m_org->rows(sql, params);
        if (r)
            for (const SqlRow &l : *r) {
                QStringList campos;
                for (const QVariant &v : l.values())
                    campos << (v.isNull() ? QStringLiteral("-") : v.toString());
                out << campos.join(QLatin1Char('|'));
            }
        return out;
    }

    // The estrategia value goes to RESP_MODMATURIDADE. In copia a model with 1 gives a run whose
    // STATUS and PLANORESP are both 1, and a model with 0 gives "00", whatever plano flag novo
    // passes.
    int modelo(const QString &titulo, int estrategia = 0)
    {
        return inserir(QStringLiteral("INSERT INTO modelomaturidade (DESC_MODMATURIDADE, ORDEM, "
                                      "RESP_MODMATURIDADE, ID_LICENCIADO) VALUES (:T, 1, :R, 1)"),
                       {{QStringLiteral("T"), titulo}, {QStringLiteral("R"), estrategia}});
    }
    // An empty det becomes "Sobre " plus the name. For area "A2" that is 8 characters, which is
    // what copia expects as the copied description length.
    int area(int idModelo, const QString &nome, int ordem, const QString &det = {})
    {
        return inserir(QStringLiteral("INSERT INTO grupomaturidade (ID_MODMATURIDADE, DESC_GRUMATURIDADE, "
                                      "DET_GRUMATURIDADE, ORDEM, ID_LICENCIADO) VALUES (:M, :N, :D, :O, 1)"),
                       {{QStringLiteral("M"), idModelo},
                        {QStringLiteral("N"), nome},
                        {QStringLiteral("D"), det.isEmpty() ? QStringLiteral("Sobre ") + nome : det},
                        {QStringLiteral("O"), ordem}});
    }
    // The texts carry trailing blanks, a tab, a newline and three spaces after the question, so
    // copia can see that the copy trims them. Article 7 and probability 2 are fixed, and the risk
    // is twice the impact: impact 3 gives risk 6.
    int controle(int idModelo, int idArea, const QString &pergunta, int ordem, int impacto = 4)
    {
        return inserir(
            QStringLiteral(
                "INSERT INTO itemmaturidade (ID_MODMATURIDADE, ID_GRUMATURIDADE, DESC_ITEMMATURIDADE, "
                "DET_ITEMMATURIDADE, CONSEQ_ITEMMATURIDADE, SUGEST_ITEMMATURIDADE, "
                "PLANO_ITEMMATURIDADE, ID_ITEMESCOPOLGPD, PROB_ITEMMATURIDADE, "
                "IMPAC_ITEMMATURIDADE, RISCO_ITEMMATURIDADE, ORDEM, ID_LICENCIADO) VALUES (:M, :A, "
                ":P, 'Explica  \\n', 'Conseq\\t', 'Sugere ', 'Plano de ação', 7, 2, :I, 2 * :I, :O, 1)"),
            {{QStringLiteral("M"), idModelo},
             {QStringLiteral("A"), idArea},
             {QStringLiteral("P"), pergunta + QStringLiteral("   ")},
             {QStringLiteral("I"), impacto},
             {QStringLiteral("O"), ordem}});
    }
    // Fields in order are model, title, editor, validator, deadline text and the plano flag. The
    // deadline text equals m_hoje, so it passes the deadline check.
    NovoCenario novo(int idModelo, bool plano = true)
    {
        return {idModelo,
                QStringLiteral("Diagnóstico"),
                QStringLiteral("Ana"),
                QStringLiteral("Bia"),
                QStringLiteral("10/03/2026"),
                plano};
    }

private slots:
    // nID_Licenciado is set to 1 to match the ID_LICENCIADO written by every helper insert.
    // Controller 501 is inserted once here and is used by every CriarCenario call in the class.
    void initTestCase()
    {
        nID_Licenciado = 1;
        m_server = std::make_unique<Connection>(QStringLiteral("cenarios-server"));
        QVERIFY(m_server->open(TestDb::serverParams()));
        const ResultadoProvisao r = ProvisionaTeste(*m_server, m_pedido, QStringLiteral("cenarios"));
        QVERIFY2(r.ok, qPrintable(r.erro));
        m_org = std::make_unique<Connection>(QStringLiteral("cenarios-org"));
        QVERIFY(m_org->open(TestDb::serverParams(m_pedido.bancoOrganizacao)));
        exec(QStringLiteral("INSERT INTO controlador (ID_CONTROLADOR, NME_CONTROLADOR) VALUES (501, 'C1')"));
    }

    void cleanupTestCase()
    {
        // The organisation connection is released before its database is dropped.
        m_org.reset();
        TestDb::dropDatabase(m_pedido.bancoCentral);
        TestDb::dropDatabase(m_pedido.bancoOrganizacao);
    }

    void init()
    {
        // The trigger is dropped here because recusaNaoDeixaNada creates it and nothing later
        // removes it. Without this, every later copy would be refused.
        exec(QStringLiteral("DROP TRIGGER IF EXISTS recusa_item"));
        exec(QStringLiteral("DELETE FROM lotediagnostico"));
        exec(QStringLiteral("DELETE FROM modelomaturidade"));
        exec(QStringLiteral("DELETE FROM acao"));
        // These are the action rows the answer figures read. Id 1 has factor 1, ids 2 and 5 have
        // 0.5, and respostas also uses id 77, which has no row.
        exec(QStringLiteral("INSERT INTO acao (ID_ACAO, ID_LICENCIADO, DESC_ACAO, RESIDUAL_ACAO) VALUES "
                            "(1, 1, 'ACEITAR', 1), (2, 1, 'MITIGAR', 0.5), (5, 1, 'INDEFINIDO', 0.5)"));
    }

    // The checks in order, the deadline against an injected today.
    void checagem_data()
    {
        // Each row fills every field before the one it targets, so exactly one check fails. The
        // columns are the expected message and the field that should get the focus.
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("edicao");
        QTest::addColumn<QString>("validacao");
        QTest::addColumn<QString>("limite");
        QTest::addColumn<int>("idModelo");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<int>("campo");
        using namespace TextosDiagnosticos;
        const QString ok = QStringLiteral("10/03/2026");
        // With every field empty and no model, only the title is reported, which shows the first
        // check in order wins.
        QTest::newRow("tudo vazio") << ""
                                    << ""
                                    << ""
                                    << "" << 0 << SEM_TITULO << int(CampoCenario::Titulo);
        // A title of blanks counts as no title.
        QTest::newRow("título em branco") << "  "
                                          << "E"
                                          << "V" << ok << 3 << SEM_TITULO << int(CampoCenario::Titulo);
        QTest::newRow("sem edição") << "T"
                                    << ""
                                    << "" << ok << 3 << SEM_RESP_EDICAO << int(CampoCenario::RespEdicao);
        QTest::newRow("sem validação")
            << "T"
            << "E"
            << " " << ok << 3 << SEM_RESP_VALIDACAO << int(CampoCenario::RespValidacao);
        // The empty mask shape "  /  /    " counts as a missing deadline, not as an invalid one.
        QTest::newRow("data vazia") << "T"
                                    << "E"
                                    << "V"
                                    << "  /  /    " << 3 << SEM_DATA_LIMITE << int(CampoCenario::DataLimite);
        // A partly typed mask is reported as invalid, and the message quotes the text exactly as
        // typed, placeholders included.
        QTest::newRow("data parcial")
            << "T"
            << "E"
            << "V"
            << "12/1_/____" << 3
            << "Data Limite: \"12/1_/____\" não é uma data válida. Digite a data como dd/mm/aaaa."
            << int(CampoCenario::DataLimite);
        QTest::newRow("data impossível")
            << "T"
            << "E"
            << "V"
            << "31/02/2027" << 3
            << "Data Limite: \"31/02/2027\" não é uma data válida. Digite a data como dd/mm/aaaa."
            << int(CampoCenario::DataLimite);
        // The day before m_hoje is refused as past, while the rows "hoje" and "amanhã" pass. So
        // the limit is inclusive of today.
        QTest::newRow("ontem") << "T"
                               << "E"
                               << "V"
                               << "09/03/2026" << 3 << DATA_LIMITE_PASSADA << int(CampoCenario::DataLimite);
        // Model 0 is refused only after all the text and date checks have passed.
        QTest::newRow("sem modelo") << "T"
                                    << "E"
                                    << "V" << ok << 0 << SEM_MODELO << int(CampoCenario::Modelo);
        QTest::newRow("hoje") << "T"
                              << "E"
                              << "V" << ok << 3 << QString() << int(CampoCenario::Nenhum);
        QTest::newRow("amanhã") << "T"
                                << "E"
                                << "V"
                                << "11/03/2026" << 3 << QString() << int(CampoCenario::Nenhum);
    }

    void checagem()
    {
        QFETCH(QString, titulo);
        QFETCH(QString, edicao);
        QFETCH(QString, validacao);
        QFETCH(QString, limite);
        QFETCH(int, idModelo);
        QFETCH(QString, mensagem);
        QFETCH(int, campo);
        // The check receives today as an argument, so the past-deadline rule is measured against
        // m_hoje rather than the clock. ok() must be true exactly when the message is empty.
        const ChecagemCenario c = ChecarNovoCenario({idModelo, titulo, edicao, validacao, limite}, m_hoje);
        QCOMPARE(c.mensagem, mensagem);
        QCOMPARE(int(c.campo), campo);
        QCOMPARE(c.ok(), mensagem.isEmpty());
    }

    // Three areas (one with a long description, one placed before the others),
    // each control copied at level 9 / response 5 / no status with its model's
    // figures, article and plan, texts without trailing blanks.
    void copia()
    {
        const int m = modelo(QStringLiteral("M1"), 1);
        // A second model whose area and control must not leak into the run of m.
        const int outro = modelo(QStringLiteral("M2"));
        // The 250-character description is stored as 100 characters in the run's area copy, as the
        // CHAR_LENGTH of 100 below shows.
        const int a1 = area(m, QStringLiteral("A1"), 2, QString(250, QLatin1Char('d')));
        const int a2 = area(m, QStringLiteral("A2"), 3);
        // A3 has ORDEM 1, so it comes first in the copied areas even though it was created last.
        const int a3 = area(m, QStringLiteral("A3"), 1);
        // The impacts are 3, the default 4, and 5, so the copied risks are 6, 8 and 10.
        controle(m, a1, QStringLiteral("Q1"), 1, 3);
        controle(m, a1, QStringLiteral("Q2"), 2);
        controle(m, a3, QStringLiteral("Q3"), 1, 5);
        controle(outro, area(outro, QStringLiteral("B1"), 1), QStringLiteral("QB"), 1);
        // A2 has no controls but is still copied as an area.
        Q_UNUSED(a2);

        QList<int> passos;
        QString erro;
        // The progress callback is called with 30, 80 and 100, in that order.
        const int c = CriarCenario(
            *m_org, novo(m, false), 501, m_hoje, [&](int p) { passos << p; }, &erro);
        QVERIFY2(c > 0, qPrintable(erro));
        QCOMPARE(passos, (QList<int>{30, 80, 100}));
        // There is one run row. Its three dates all equal m_hoje, its status is 1, OK is 0 and its
        // plan flag is 1. The flag follows the model's strategy value even though novo(m, false)
        // was passed.
        QCOMPARE(
            linhas(QStringLiteral(
                "SELECT ID_LICENCIADO, ID_CONTROLADOR, ID_MODMATURIDADE, DTACRI_LOTEDIAGNOSTICO, "
                "DTAEDI_LOTEDIAGNOSTICO, DTAVAL_LOTEDIAGNOSTICO, STATUS_LOTEDIAGNOSTICO, "
                "OK_LOTEDIAGNOSTICO, TITULO_LOTEDIAGNOSTICO, RESPEDI_LOTEDIAGNOSTICO, "
                "RESPVAL_LOTEDIAGNOSTICO, PLANORESP_LOTEDIAGNOSTICO FROM lotediagnostico")),
            QStringList{QStringLiteral("1|501|%1|2026-03-10|2026-03-10|2026-03-10|1|0|Diagnóstico|Ana|Bia|1")
                            .arg(m)});
        // The comparisons "ID_LOTEDIAGNOSTICO = :C" and "ID_GRUDIAGNOSTICO = :M" are selected as
        // booleans, so each row reads 1 without depending on generated keys. ID_SUBGRUDIAGNOSTICO
        // keeps the model's area id.
        QCOMPARE(
            linhas(QStringLiteral("SELECT ID_CONTROLADOR, ID_LICENCIADO, ID_LOTEDIAGNOSTICO = :C, "
                                  "ID_GRUDIAGNOSTICO = :M, ID_SUBGRUDIAGNOSTICO, DESC_SUBGRUDIAGNOSTICO, "
                                  "CHAR_LENGTH(DET_SUBGRUDIAGNOSTICO), ORDEM FROM subgrupodiagnostico "
                                  "ORDER BY ORDEM"),
                   {{QStringLiteral("C"), c}, {QStringLiteral("M"), m}}),
            (QStringList{QStringLiteral("501|1|1|1|%1|A3|8|1").arg(a3),
                         QStringLiteral("501|1|1|1|%1|A1|100|2").arg(a1),
                         QStringLiteral("501|1|1|1|%1|A2|8|3").arg(a2)}));
        // Each item keeps its area id and ORDEM and has its texts trimmed. Every item is set to
        // level 9 and action 5 with a NULL status, and article, probability, impact, risk and plan
        // are copied. Residual, end and support group stay NULL.
        QCOMPARE(
            linhas(QStringLiteral("SELECT ID_LICENCIADO, ID_CONTROLADOR, ID_LOTEDIAGNOSTICO = :C, "
                                  "ID_GRUDIAGNOSTICO = :M, ID_SUBGRUDIAGNOSTICO, ORDEM, ITEM_DIAGNOSTICO, "
                                  "DET_DIAGNOSTICO, DESCCON_DIAGNOSTICO, DESCSUG_DIAGNOSTICO, ID_MATURIDADE, "
                                  "ID_ACAO, STATUS_DIAGNOSTICO, ID_ITEMESCOPOLGPD, PROB_DIAGNOSTICO, "
                                  "IMPAC_DIAGNOSTICO, RISCO_DIAGNOSTICO, PLANO_DIAGNOSTICO, RESIDUAL_ACAO, "
                                  "FIMACAO_DIAGNOSTICO, ID_GRUPOAPOIO FROM itemdiagnostico ORDER BY "
                                  "ID_ITEMDIAGNOSTICO"),
                   {{QStringLiteral("C"), c}, {QStringLiteral("M"), m}}),
            (QStringList{
                QStringLiteral("1|501|1|1|%1|1|Q1|Explica|Conseq|Sugere|9|5|-|7|2|3|6|Plano de ação|-|-|-")
                    .arg(a1),
                QStringLiteral("1|501|1|1|%1|2|Q2|Explica|Conseq|Sugere|9|5|-|7|2|4|8|Plano de ação|-|-|-")
                    .arg(a1),
                QStringLiteral("1|501|1|1|%1|1|Q3|Explica|Conseq|Sugere|9|5|-|7|2|5|10|Plano de ação|-|-|-")
                    .arg(a3)}));
        // The smallest control id of the models appears exactly once as an ID_ITEMDIAGNOSTICO, so
        // the item id carries the control's id.
        QCOMPARE(
            valor(QStringLiteral("SELECT COUNT(*) FROM itemdiagnostico WHERE ID_ITEMDIAGNOSTICO = :ID_ITEM"),
                  {{QStringLiteral("ID_ITEM"), valor(QStringLiteral("SELECT MIN(ID_ITEMMATURIDADE) FROM "
                                                                    "itemmaturidade"))}})
                .toInt(),
            1);

        // Another model copies only its own rows; a plan-less choice is a run option, not a model's.
        const int d = CriarCenario(*m_org, novo(outro), 501, m_hoje, {}, &erro);
        QVERIFY2(d > 0, qPrintable(erro));
        QCOMPARE(linhas(QStringLiteral(
                            "SELECT ITEM_DIAGNOSTICO FROM itemdiagnostico WHERE ID_LOTEDIAGNOSTICO = :D"),
                        {{QStringLiteral("D"), d}}),
                 QStringList{QStringLiteral("QB")});
        // Model "M2" has strategy 0, so status and plan are both 0 although novo(outro) passes
        // plano as true.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT(STATUS_LOTEDIAGNOSTICO, PLANORESP_LOTEDIAGNOSTICO) FROM "
                                      "lotediagnostico WHERE ID_LOTEDIAGNOSTICO = :D"),
                       {{QStringLiteral("D"), d}})
                     .toString(),
                 QStringLiteral("00"));
    }

    // A refusal anywhere in the copy leaves no run, no area and no item.
    void recusaNaoDeixaNada()
    {
        const int m = modelo(QStringLiteral("M1"));
        controle(m, area(m, QStringLiteral("A1"), 1), QStringLiteral("Q1"), 1);
        // The trigger refuses every item insert, so the copy fails after the run and areas could
        // already have been written. The zero counts that follow show they were undone.
        QVERIFY(
            m_org->execRaw(QStringLiteral("CREATE TRIGGER recusa_item BEFORE INSERT ON itemdiagnostico FOR "
                                          "EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'recusado'")));
        QString erro;
        // A failed copy returns 0 and puts the database's message into erro.
        QCOMPARE(CriarCenario(*m_org, novo(m), 501, m_hoje, {}, &erro), 0);
        QVERIFY2(erro.contains(QStringLiteral("recusado")), qPrintable(erro));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM lotediagnostico")).toInt(), 0);
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM subgrupodiagnostico")).toInt(), 0);
        // A model that is not there is refused the same way.
        QCOMPARE(CriarCenario(*m_org, novo(m + 100), 501, m_hoje, {}, &erro), 0);
        QVERIFY(!erro.isEmpty());
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM lotediagnostico")).toInt(), 0);
    }

    // The figures of each answer; two runs of one model never touch each other.
    void respostas_data()
    {
        // The expected figures are "level|probability|risk|residual" for the item's action id.
        QTest::addColumn<int>("nivel");
        QTest::addColumn<int>("acao");
        QTest::addColumn<QString>("figuras");
        // Probability is 6 minus the level for levels 1 to 5, and 0 for level 6. Risk is
        // probability times the impact of 4, and residual is risk times the action's factor. Level
        // 3 with action 5 gives 3, 12 and 12 × 0.5 = 6.00.
        QTest::newRow("3, fator 0.5") << 3 << 5 << "3|3|12|6.00";
        QTest::newRow("1, fator 1") << 1 << 1 << "1|5|20|20.00";
        QTest::newRow("5, fator 0.5") << 5 << 2 << "5|1|4|2.00";
        QTest::newRow("NA") << 6 << 5 << "6|0|0|0.00";
        // Action 77 has no row, so the factor is 1: level 2 gives probability 4, risk 16 and
        // residual 16.00.
        QTest::newRow("sem linha de acao: fator 1") << 2 << 77 << "2|4|16|16.00";
    }

    void respostas()
    {
        QFETCH(int, nivel);
        QFETCH(int, acao);
        QFETCH(QString, figuras);
        const int m = modelo(QStringLiteral("M1"));
        controle(m, area(m, QStringLiteral("A1"), 1), QStringLiteral("Q1"), 1, 4);
        // Two runs of the same model; c2's items are snapshotted so any change made while
        // answering c1 can be detected.
        const int c1 = CriarCenario(*m_org, novo(m), 501, m_hoje);
        const int c2 = CriarCenario(*m_org, novo(m), 501, m_hoje);
        QVERIFY(c1 > 0 && c2 > 0);
        const QString antes =
            linhas(QStringLiteral("SELECT * FROM itemdiagnostico WHERE ID_LOTEDIAGNOSTICO = :C"),
                   {{QStringLiteral("C"), c2}})
                .join(QLatin1Char('\n'));
        // Responder takes the ID_CHAVEDIAGNOSTICO of c1's only item.
        const int item =
            valor(QStringLiteral(
                      "SELECT ID_CHAVEDIAGNOSTICO FROM itemdiagnostico WHERE ID_LOTEDIAGNOSTICO = :C"),
                  {{QStringLiteral("C"), c1}})
                .toInt();
        // This sets the action on the items of both runs, not only c1.
        exec(QStringLiteral("UPDATE itemdiagnostico SET ID_ACAO = :A"), {{QStringLiteral("A"), acao}});
        QString erro;
        QVERIFY2(Responder(*m_org, item, nivel, &erro), qPrintable(erro));
        QCOMPARE(
            linhas(
                QStringLiteral(
                    "SELECT ID_MATURIDADE, PROB_DIAGNOSTICO, RISCO_DIAGNOSTICO, CAST(RESIDUAL_ACAO AS CHAR) "
                    "FROM itemdiagnostico WHERE ID_CHAVEDIAGNOSTICO = :I"),
                {{QStringLiteral("I"), item}}),
            QStringList{figuras});
        // c2's items are set back to the copied action 5, so the snapshot comparison shows only
        // whether Responder touched c2.
        exec(QStringLiteral("UPDATE itemdiagnostico SET ID_ACAO = 5 WHERE ID_LOTEDIAGNOSTICO = :C"),
             {{QStringLiteral("C"), c2}});
        QCOMPARE(linhas(QStringLiteral("SELECT * FROM itemdiagnostico WHERE ID_LOTEDIAGNOSTICO = :C"),
                        {{QStringLiteral("C"), c2}})
                     .join(QLatin1Char('\n')),
                 antes);
        // Progress counts answered items. c1 is 1 of 1 and c2 is 0 of 1, so the copied level 9
        // counts as unanswered.
        const Progresso p1 = ProgressoCenario(*m_org, c1), p2 = ProgressoCenario(*m_org, c2);
        QCOMPARE(p1.respondidos, 1);
        QCOMPARE(p1.total, 1);
        QCOMPARE(p2.respondidos, 0);
        QCOMPARE(p2.total, 1);
        // A level off the scale writes nothing.
        QVERIFY(!Responder(*m_org, item, 7, &erro));
        QCOMPARE(
            valor(QStringLiteral("SELECT ID_MATURIDADE FROM itemdiagnostico WHERE ID_CHAVEDIAGNOSTICO = :I"),
                  {{QStringLiteral("I"), item}})
                .toInt(),
            nivel);
    }

    // Deleting a run takes its areas and items; another controller's run is not deleted.
    void exclusao()
    {
        const int m = modelo(QStringLiteral("M1"));
        controle(m, area(m, QStringLiteral("A1"), 1), QStringLiteral("Q1"), 1);
        const int c = CriarCenario(*m_org, novo(m), 501, m_hoje);
        QVERIFY(c > 0);
        QString erro;
        // Controller 502 does not own the run, so deletion is refused. Controller 501 then deletes
        // the run, its areas and its items, which leaves the summed counts at zero.
        QVERIFY(!ExcluirCenario(*m_org, c, 502, &erro));
        QVERIFY(ExcluirCenario(*m_org, c, 501, &erro));
        QCOMPARE(valor(QStringLiteral("SELECT (SELECT COUNT(*) FROM lotediagnostico) + (SELECT COUNT(*) FROM "
                                      "subgrupodiagnostico) + (SELECT COUNT(*) FROM itemdiagnostico)"))
                     .toInt(),
                 0);
    }
};

QTEST_GUILESS_MAIN(TestCenarios)
#include "tst_cenarios.moc"
