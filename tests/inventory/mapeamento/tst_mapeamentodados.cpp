// The data mapping of one pillar: the pillar's question and assistant prompt,
// adding catalogue items to an activity's mapping, the catalogue's order and a
// new catalogue item.

#include "../areas/InventarioTeste.h"

#include <QFile>
#include <QTest>

#include "Dataset.h"
#include "MapeamentoDados.h"
#include "OrdemExibicao.h"

// Tests the mapping functions against the database directly, without windows. init() recreates the
// controller, area, activity and the pillar-1 subgroup PESSOAIS for each test.
class TestMapeamentoDados : public QObject
{
    Q_OBJECT

    BaseInventario m_base;
    // Id of the controller ALFA, which init() also opens with abrirControlador.
    int m_ctl = 0;
    int m_atv = 0;
    // The subgroup PESSOAIS of pillar 1. item() uses it whenever sub is 0.
    int m_sub = 0;

    // Inserts an item for tenant 1. A sub of 0 means m_sub. The detail is the name in lowercase,
    // so CPF gets "cpf", as includeItems checks.
    int item(int pilar, const QString &nome, int ordem, int sub = 0)
    {
        return m_base.inserir(QStringLiteral("item5w2h"),
                              {{QStringLiteral("ID_LICENCIADO"), 1},
                               {QStringLiteral("ID_GRUPO5W2H"), pilar},
                               {QStringLiteral("ID_SUBGRUPO5W2H"), sub ? sub : m_sub},
                               {QStringLiteral("DESC_ITEM5W2H"), nome},
                               {QStringLiteral("DET_ITEM5W2H"), nome.toLower()},
                               {QStringLiteral("ORDEM"), ordem}});
    }

    // The pillar's catalogue as NAME:ORDEM in display order.
    QStringList catalogo(int pilar)
    {
        QStringList out;
        // Ties in ORDEM are broken by id, so A:1 comes before C:1 when A was inserted first.
        const std::optional<SqlRows> lidas = m_base.org->rows(
            QStringLiteral("SELECT DESC_ITEM5W2H, ORDEM FROM item5w2h WHERE ID_GRUPO5W2H = :G "
                           "ORDER BY ORDEM, ID_ITEM5W2H"),
            {{QStringLiteral("G"), pilar}});
        // If the query fails, the loop runs over an empty list instead of dereferencing an empty
        // optional.
        for (const SqlRow &q : lidas ? *lidas : SqlRows())
            out << q.value(0).toString() + u':' + q.value(1).toString();
        return out;
    }

private slots:
    void initTestCase() { QVERIFY(m_base.preparar(QStringLiteral("mapdados"))); }
    void cleanupTestCase() { m_base.descartar(); }

    void init()
    {
        // The inventory is cleared before each test, so ids and counts do not depend on earlier
        // tests.
        m_base.limparInventario();
        m_ctl = m_base.controlador(QStringLiteral("ALFA"));
        const int area =
            m_base.area(m_ctl, m_base.departamento(m_ctl, QStringLiteral("RH")), QStringLiteral("FOLHA"));
        m_atv = m_base.atividade(area, QStringLiteral("Folha de pagamento"), QVariant());
        m_sub = m_base.inserir(QStringLiteral("subgrupo5w2h"),
                               {{QStringLiteral("ID_LICENCIADO"), 1},
                                {QStringLiteral("ID_GRUPO5W2H"), 1},
                                {QStringLiteral("DESC_SUBGRUPO5W2H"), QStringLiteral("PESSOAIS")}});
        m_base.abrirControlador(m_ctl, 1);
    }

    // The prompts word for word, as the pillar asks (typos and double blanks kept).
    void prompts_data()
    {
        QTest::addColumn<int>("pilar");
        QTest::addColumn<QString>("pergunta");
        QTest::newRow("1") << 1 << QStringLiteral("QUAIS SÃO OS DADOS?");
        QTest::newRow("2") << 2 << QStringLiteral("QUEM SÃO OS TITULARES?");
        QTest::newRow("4") << 4 << QStringLiteral("ONDE FICAM ARMAZENADOS?");
        QTest::newRow("5") << 5 << QStringLiteral("QUANDO SÃO COLETADOS?");
        QTest::newRow("6") << 6 << QStringLiteral("COMO SÃO TRATADOS?");
        QTest::newRow("7") << 7 << QStringLiteral("QUANTO TEMPO FICAM RETIDOS?");
    }
    void prompts()
    {
        QFETCH(int, pilar);
        QFETCH(QString, pergunta);
        // The expected prompt is read from prompt_pilar_N.txt in the folder named by
        // PRIVANTO_TEST_DATA. QVERIFY2 reports the file name when the file cannot be opened.
        QFile f(qEnvironmentVariable("PRIVANTO_TEST_DATA") +
                QStringLiteral("/prompt_pilar_%1.txt").arg(pilar));
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
        const QString esperado = QString::fromUtf8(f.readAll());
        QCOMPARE(PromptMapeamento(pilar, QStringLiteral("Serviços de saúde"),
                                  QStringLiteral("RECURSOS HUMANOS"), QStringLiteral("Folha de pagamento")),
                 esperado);
        QCOMPARE(PerguntaPilar(pilar), pergunta);
    }

    void noPromptForWhy()
    {
        // Pillar 3 has a question but no prompt, even with empty arguments.
        QVERIFY(PromptMapeamento(3, {}, {}, {}).isEmpty());
        QCOMPARE(PerguntaPilar(3), QStringLiteral("CLASSIFICAÇÃO DO DADO"));
    }

    // One row per item given, in that order, with the item's detail and no
    // attention point; the same item twice gives two rows; an item of another
    // pillar fails the whole.
    void includeItems()
    {
        const int nome = item(1, QStringLiteral("NOME"), 1);
        const int cpf = item(1, QStringLiteral("CPF"), 2);
        const int titular = item(2, QStringLiteral("CLIENTE"), 1);
        QString erro;
        // The return value is the number of rows inserted: 3 for cpf, nome, nome.
        QCOMPARE(IncluirItens(*m_base.org, m_atv, 1, {cpf, nome, nome}, &erro), 3);
        const std::optional<SqlRows> linhas = m_base.org->rows(
            QStringLiteral("SELECT ID_ITEM5W2H, ID_GRUPO5W2H, ID_SUBGRUPO5W2H, DET_MD, CHK_MD, ID_LICENCIADO "
                           "FROM mapeamentodados ORDER BY ID_MD"));
        QVERIFY2(linhas, qPrintable(m_base.org->lastError()));
        QList<int> itens;
        for (const SqlRow &q : *linhas) {
            itens << q.value(0).toInt();
            // Each row takes its pillar and subgroup from the item, starts with CHK_MD 0, and
            // belongs to tenant 1.
            QCOMPARE(q.value(1).toInt(), 1);
            QCOMPARE(q.value(2).toInt(), m_sub);
            QCOMPARE(q.value(4).toInt(), 0);
            QCOMPARE(q.value(5).toInt(), 1);
        }
        QCOMPARE(itens, (QList<int>{cpf, nome, nome}));
        QCOMPARE(m_base.valor(QStringLiteral("SELECT DET_MD FROM mapeamentodados ORDER BY ID_MD LIMIT 1"))
                     .toString(),
                 QStringLiteral("cpf"));

        // Mixing in a pillar-2 item returns -1, and the count stays 3, so nome from the same call
        // was not inserted either.
        QCOMPARE(IncluirItens(*m_base.org, m_atv, 1, {nome, titular}, &erro), -1);
        QCOMPARE(m_base.conta(QStringLiteral("SELECT COUNT(*) FROM mapeamentodados")), 3);
        // A pillar-1 item given as pillar 3 fails too.
        QCOMPARE(IncluirItens(*m_base.org, m_atv, 3, {nome}, &erro), -1);
        // An empty list inserts nothing and returns 0, not an error.
        QCOMPARE(IncluirItens(*m_base.org, m_atv, 1, {}, &erro), 0);
    }

    // Moving exchanges neighbours; the ends stay; items of different subgroups
    // with the same number are told apart by numbering the list first.
    void catalogueMoves()
    {
        const int outro =
            m_base.inserir(QStringLiteral("subgrupo5w2h"),
                           {{QStringLiteral("ID_LICENCIADO"), 1},
                            {QStringLiteral("ID_GRUPO5W2H"), 1},
                            {QStringLiteral("DESC_SUBGRUPO5W2H"), QStringLiteral("SENSÍVEIS")}});
        // A:1 and B:2 are in PESSOAIS, and C:1 is in SENSÍVEIS. So the display order A:1, C:1, B:2
        // holds a shared number.
        const int a = item(1, QStringLiteral("A"), 1);
        const int b = item(1, QStringLiteral("B"), 2);
        const int c = item(1, QStringLiteral("C"), 1, outro);
        item(2, QStringLiteral("OUTRO PILAR"), 1);
        const EscopoOrdem escopo = EscopoItensPilar(1);
        QCOMPARE(catalogo(1), (QStringList{"A:1", "C:1", "B:2"}));
        // Moving the first item up and the last item down both return true and change nothing.
        QVERIFY(MoverNaOrdem(*m_base.org, escopo, a, -1));
        QVERIFY(MoverNaOrdem(*m_base.org, escopo, b, 1));
        QCOMPARE(catalogo(1), (QStringList{"A:1", "C:1", "B:2"}));
        // C moves up: the list is first numbered A1, C2, B3, then C and A swap, giving C1, A2, B3.
        QVERIFY(MoverNaOrdem(*m_base.org, escopo, c, -1));
        QCOMPARE(catalogo(1), (QStringList{"C:1", "A:2", "B:3"}));
        // a neighbour in a narrowed list: the two exchange, the rest stays
        QVERIFY(TrocarOrdem(*m_base.org, escopo, c, b));
        QCOMPARE(catalogo(1), (QStringList{"B:1", "A:2", "C:3"}));
        QCOMPARE(catalogo(2), QStringList{"OUTRO PILAR:1"});
        QString erro;
        // The other item's id is read as pillar 2's single item. Exchanging with an item of
        // another pillar fails.
        QVERIFY(!TrocarOrdem(
            *m_base.org, escopo, a,
            m_base.conta(QStringLiteral("SELECT ID_ITEM5W2H FROM item5w2h WHERE ID_GRUPO5W2H = 2")), &erro));
    }

    // A new item follows the last row listed (a search narrows the list), of the
    // tenant and the pillar; its name is required, its subgroup of the pillar.
    void newItem()
    {
        item(1, QStringLiteral("NOME"), 1);
        item(1, QStringLiteral("ENDERECO"), 5);
        item(1, QStringLiteral("TELEFONE"), 9);
        Dataset qryITEM(m_base.org.get());
        ConfigurarItensPilar(qryITEM);
        QVERIFY(AbrirPilar(qryITEM, 1));
        Dataset qrySUB(m_base.org.get());
        ConfigurarSubgruposPilar(qrySUB);
        QVERIFY(AbrirPilar(qrySUB, 1));

        FilterCondition busca{QStringLiteral("DESC_ITEM5W2H"), FilterCondition::Contains,
                              QStringLiteral("E")};
        qryITEM.setFilter({busca});
        // Filtered by E, all three items are listed and TELEFONE, at 9, is last, so the new item
        // gets 10.
        QVERIFY(NovoItem(qryITEM, 1));
        QCOMPARE(qryITEM.value(QStringLiteral("ORDEM")).toInt(), 10);
        // Cancelling drops the appended row before the next try.
        qryITEM.cancel();
        qryITEM.setFilter(
            {{QStringLiteral("DESC_ITEM5W2H"), FilterCondition::Contains, QStringLiteral("NDE")}});
        // Only ENDERECO contains NDE, so the new item follows its 5 and gets 6.
        QVERIFY(NovoItem(qryITEM, 1));
        QCOMPARE(qryITEM.value(QStringLiteral("ORDEM")).toInt(), 6);
        QCOMPARE(qryITEM.value(QStringLiteral("ID_GRUPO5W2H")).toInt(), 1);
        QCOMPARE(qryITEM.value(QStringLiteral("ID_LICENCIADO")).toInt(), 1);
        // An empty optional means the item is valid. Without a name, the message is returned.
        QCOMPARE(ValidarNovoItem(qryITEM, qrySUB).value_or(QString()),
                 QStringLiteral("Você precisa preencher o nome do item"));
        qryITEM.setValue(QStringLiteral("DESC_ITEM5W2H"), QStringLiteral("RG"));
        QVERIFY(!ValidarNovoItem(qryITEM, qrySUB));
        // alheio is a subgroup of pillar 2. With it, validation fails. With m_sub, it passes.
        const int alheio =
            m_base.inserir(QStringLiteral("subgrupo5w2h"), {{QStringLiteral("ID_GRUPO5W2H"), 2}});
        qryITEM.setValue(QStringLiteral("ID_SUBGRUPO5W2H"), alheio);
        QVERIFY(ValidarNovoItem(qryITEM, qrySUB));
        qryITEM.setValue(QStringLiteral("ID_SUBGRUPO5W2H"), m_sub);
        QVERIFY(!ValidarNovoItem(qryITEM, qrySUB));
        qryITEM.cancel();
        // a typed quote in the search is just a character
        qryITEM.setFilter(
            {{QStringLiteral("DESC_ITEM5W2H"), FilterCondition::Contains, QStringLiteral("' OR 1=1 --")}});
        // The quote and dashes are matched as plain characters, so no row is listed.
        QCOMPARE(qryITEM.recordCount(), 0);
    }
};

QTEST_MAIN(TestMapeamentoDados)
#include "tst_mapeamentodados.moc"
