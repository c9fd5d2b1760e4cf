// What the consolidated reports read of a group of activities, on a real
// server: the distinct item names per pillar, the governance lists, the two
// pies, each for the controller, a functional area and a business area, never
// reaching another group's or another controller's rows.

#include <QTest>

#include "../FixturaRelatorios.h"
#include "EscopoRelatorio.h"

// Registering these types lets QTest data columns hold EscopoRelatorio and ListaGovernanca values,
// which QFETCH needs below.
Q_DECLARE_METATYPE(EscopoRelatorio)
Q_DECLARE_METATYPE(ListaGovernanca)

namespace {
// The whole-controller scope. Its expected rows hold items that no single area shows alone, such
// as Salário in pillar 1 and EMPREGADOS=2 in the subjects pie.
const EscopoRelatorio Global = EscopoRelatorio::global(FixturaRelatorios::Controlador);
const EscopoRelatorio TI = EscopoRelatorio::porAreaFuncional(FixturaRelatorios::Controlador, 5);
const EscopoRelatorio RH = EscopoRelatorio::porAreaFuncional(FixturaRelatorios::Controlador, 6);
// The test expects this functional area to have no business areas under it. Every report for it
// must succeed and come back empty ("sem areas" and "vazio").
const EscopoRelatorio Vazio = EscopoRelatorio::porAreaFuncional(FixturaRelatorios::Controlador, 9);
const EscopoRelatorio Suporte = EscopoRelatorio::porAreaNegocio(FixturaRelatorios::Controlador, 11);
// An area of the other controller asked for under this one.
const EscopoRelatorio Alheia = EscopoRelatorio::porAreaNegocio(FixturaRelatorios::Controlador, 14);
} // namespace

class TestEscopoRelatorio : public QObject
{
    Q_OBJECT
    FixturaRelatorios f;

    // Flattens the result to one line per pillar, as "number name: items", joined by '\n' with no
    // trailing newline. An empty vector gives an empty QString, which is what the empty and
    // foreign rows expect.
    static QString pilares(const QVector<PilarItens> &v)
    {
        QStringList out;
        for (const PilarItens &p : v)
            out << QString::number(p.pilar) + u' ' + p.nome + QStringLiteral(": ") + LinhaItens(p.itens);
        return out.join(u'\n');
    }

private slots:
    // If the fixture cannot be built, the whole case stops before any data row runs.
    void initTestCase() { QVERIFY(f.montar(QStringLiteral("escopo"))); }
    // Called once after all rows, including after failed ones, so the fixture is released either
    // way.
    void cleanupTestCase() { f.descartar(); }

    void itensPorPilar_data()
    {
        QTest::addColumn<EscopoRelatorio>("escopo");
        // Pillar numbers to keep. An empty list means all pillars, yet the "global" row still has
        // no pillar 3: a pillar with no items in the scope is left out, not listed empty.
        QTest::addColumn<QList<int>>("somente");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("global")
            << Global << QList<int>{}
            << QStringLiteral(
                   "1 QUAIS SÃO OS DADOS?: CPF;  Endereço;  Nome;  Salário;  \n"
                   "2 QUEM SÃO OS TITULARES?: CLIENTES;  EMPREGADOS;  \n"
                   "4 ONDE FICAM ARMAZENADOS?: SERVIDOR;  \n5 QUANDO SÃO COLETADOS?: NA ADMISSÃO;  \n"
                   "6 COMO SÃO TRATADOS?: COLETA;  \n7 QUANTO TEMPO FICAM RETIDOS?: 5 ANOS;  ");
        QTest::newRow("area funcional")
            << TI << QList<int>{}
            << QStringLiteral(
                   "1 QUAIS SÃO OS DADOS?: CPF;  Endereço;  Nome;  \n"
                   "2 QUEM SÃO OS TITULARES?: CLIENTES;  EMPREGADOS;  \n"
                   "4 ONDE FICAM ARMAZENADOS?: SERVIDOR;  \n5 QUANDO SÃO COLETADOS?: NA ADMISSÃO;  ");
        // Pillars 1, 5 and 7 are asked for, but only 1 and 5 come back, because the area has
        // nothing under pillar 7.
        QTest::newRow("area de negocio, pilares 1 5 7")
            << Suporte << QList<int>{1, 5, 7}
            << QStringLiteral("1 QUAIS SÃO OS DADOS?: CPF;  Endereço;  Nome;  \n5 QUANDO SÃO COLETADOS?: NA "
                              "ADMISSÃO;  ");
        QTest::newRow("sem areas") << Vazio << QList<int>{} << QString();
        // Area 14 exists but belongs to the other controller. The call must still succeed, with no
        // pillars rather than that controller's items.
        QTest::newRow("area de outro controlador") << Alheia << QList<int>{} << QString();
    }
    void itensPorPilar()
    {
        QFETCH(EscopoRelatorio, escopo);
        QFETCH(QList<int>, somente);
        QFETCH(QString, esperado);
        QString erro;
        // The result is tested as a bool and dereferenced. When it is empty, erro holds the
        // message that QVERIFY2 prints.
        const auto v = ItensPorPilar(*f.org, escopo, somente, &erro);
        QVERIFY2(v, qPrintable(erro));
        QCOMPARE(pilares(*v), esperado);
    }

    void listas_data()
    {
        QTest::addColumn<ListaGovernanca>("lista");
        QTest::addColumn<EscopoRelatorio>("escopo");
        // When comDetalhe is false, each name comes once with an empty detail. When it is true, a
        // name repeats once per distinct detail, as OPERADOR A does in "terceiros aos pares".
        QTest::addColumn<bool>("comDetalhe");
        QTest::addColumn<QStringList>("esperado");
        // A basis used five times in the area is listed once.
        QTest::newRow("bases da area") << ListaGovernanca::BasesLegais << Suporte << false
                                       << QStringList{QStringLiteral("CONSENTIMENTO|")};
        // QCOMPARE on QStringList is order-sensitive, so the names must come back in this
        // alphabetical order.
        QTest::newRow("bases globais")
            << ListaGovernanca::BasesLegais << Global << false
            << QStringList{QStringLiteral("CONSENTIMENTO|"), QStringLiteral("OBRIGAÇÃO LEGAL|")};
        QTest::newRow("bases do RH") << ListaGovernanca::BasesLegais << RH << false
                                     << QStringList{QStringLiteral("OBRIGAÇÃO LEGAL|")};
        // The functional area TI never sees the processors of RH nor of the other controller.
        QTest::newRow("terceiros da TI")
            << ListaGovernanca::Terceiros << TI << false << QStringList{QStringLiteral("OPERADOR A|")};
        QTest::newRow("terceiros aos pares")
            << ListaGovernanca::Terceiros << Suporte << true
            << QStringList{QStringLiteral("OPERADOR A|hospedagem"), QStringLiteral("OPERADOR A|suporte")};
        QTest::newRow("terceiros globais")
            << ListaGovernanca::Terceiros << Global << false
            << QStringList{QStringLiteral("OPERADOR A|"), QStringLiteral("OPERADOR B|")};
        // A transfer with no guarantee is still listed, with an empty detail after the '|'.
        QTest::newRow("transferencias com garantia")
            << ListaGovernanca::Transferencias << Global << true
            << QStringList{QStringLiteral("NUVEM EUA|CLÁUSULAS PADRÃO"), QStringLiteral("NUVEM UE|")};
        QTest::newRow("compartilhamentos") << ListaGovernanca::Compartilhamentos << Suporte << true
                                           << QStringList{QStringLiteral("PARCEIRO X|marketing")};
        QTest::newRow("medidas") << ListaGovernanca::Medidas << Global << false
                                 << QStringList{QStringLiteral("BACKUP|"), QStringLiteral("CRIPTOGRAFIA|")};
        QTest::newRow("acessos") << ListaGovernanca::Acessos << RH << false
                                 << QStringList{QStringLiteral("RH|")};
        // A foreign area yields an empty list, not an error: QVERIFY2 still requires a result.
        QTest::newRow("nada fora do controlador")
            << ListaGovernanca::Terceiros << Alheia << false << QStringList{};
    }
    void listas()
    {
        QFETCH(ListaGovernanca, lista);
        QFETCH(EscopoRelatorio, escopo);
        QFETCH(bool, comDetalhe);
        QFETCH(QStringList, esperado);
        QString erro;
        const auto v = LerListaGovernanca(*f.org, lista, escopo, comDetalhe, &erro);
        QVERIFY2(v, qPrintable(erro));
        QStringList obtido;
        for (const ItemGovernanca &i : *v)
            obtido << i.nome + u'|' + i.detalhe;
        QCOMPARE(obtido, esperado);
    }

    // The pies count mapping rows: the data items per subgroup, the data
    // subjects per item name (two catalogue items of one name make one slice).
    void pizzas_data()
    {
        QTest::addColumn<EscopoRelatorio>("escopo");
        // Each pie is written as "CATEGORY=count" pairs separated by spaces, in the order the
        // chart holds its categories.
        QTest::addColumn<QString>("classificacao");
        QTest::addColumn<QString>("titulares");
        // The global subjects pie counts EMPREGADOS=2 where TI and RH each count 1, so counts
        // across areas add up rather than being merged into one.
        QTest::newRow("global") << Global << QStringLiteral("FINANCEIROS=1 IDENTIFICAÇÃO=4")
                                << QStringLiteral("CLIENTES=1 EMPREGADOS=2");
        QTest::newRow("TI") << TI << QStringLiteral("IDENTIFICAÇÃO=4")
                            << QStringLiteral("CLIENTES=1 EMPREGADOS=1");
        QTest::newRow("RH") << RH << QStringLiteral("FINANCEIROS=1") << QStringLiteral("EMPREGADOS=1");
        // With no rows, both charts are still returned, but have no categories, so texto yields an
        // empty string.
        QTest::newRow("vazio") << Vazio << QString() << QString();
    }
    void pizzas()
    {
        QFETCH(EscopoRelatorio, escopo);
        QFETCH(QString, classificacao);
        QFETCH(QString, titulares);
        // Reads only series 0, one value per category, so each pie is expected to carry a single
        // series.
        const auto texto = [](const GraficoDados &g) {
            QStringList out;
            for (int i = 0; i < g.categorias.size(); ++i)
                out << g.categorias.at(i) + u'=' + QString::number(g.valor(0, i));
            return out.join(u' ');
        };
        QString erro;
        const auto c = PizzaClassificacao(*f.org, escopo, &erro);
        QVERIFY2(c, qPrintable(erro));
        // The classification pie's fixed form is checked here: type, title, no marks and a legend.
        // For the subjects pie, only its title and slices are checked.
        QCOMPARE(c->tipo, GraficoDados::Pizza);
        QCOMPARE(c->titulo, QStringLiteral("CLASSIFICAÇÃO DOS DADOS PESSOAIS"));
        QCOMPARE(c->marcas, GraficoDados::SemMarcas);
        QVERIFY(c->legenda);
        QCOMPARE(texto(*c), classificacao);
        const auto t = PizzaTitulares(*f.org, escopo, &erro);
        QVERIFY2(t, qPrintable(erro));
        QCOMPARE(t->titulo, QStringLiteral("CATEGORIA DOS TITULARES"));
        QCOMPARE(texto(*t), titulares);
    }
};

// QTEST_MAIN creates the application object and runs each private slot. The .moc include is needed
// because the Q_OBJECT class lives in this .cpp.
QTEST_MAIN(TestEscopoRelatorio)
#include "tst_escoporelatorio.moc"
