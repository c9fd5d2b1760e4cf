// The Super ROPA in its three scopes, prepared from the fixture's controller:
// the laid-out pages (golden files), what each scope lists, and the PDF read
// back.

#include <QTest>

#include "../RelatoriosTeste.h"
#include "uRelCapaSuperRopa.h"

using namespace RelatoriosTeste;

// Slots run in declaration order against one fixture; tituloLongoInteiro changes a title and puts
// it back, so later slots see the fixture's own data.
class TestRelSuperRopa : public QObject
{
    Q_OBJECT
    FixturaRelatorios f;
    // One form per scope, all used through the RelatorioSuperRopa base in paginas and
    // pdfDeCadaEscopo.
    std::unique_ptr<TfrmRelCapaSuperRopa> m_dep;
    std::unique_ptr<TfrmRelCapaSuperRopaArea> m_area;
    std::unique_ptr<TfrmRelCapaSuperRopaGlobal> m_global;

private slots:
    void initTestCase()
    {
        // Mounts the superropa fixture; a failed mount stops the case before any form exists.
        QVERIFY(f.montar(QStringLiteral("superropa")));
        ReportTest::pinEnvironment();
        m_dep = std::make_unique<TfrmRelCapaSuperRopa>();
        m_area = std::make_unique<TfrmRelCapaSuperRopaArea>();
        m_global = std::make_unique<TfrmRelCapaSuperRopaGlobal>();
    }
    void cleanupTestCase()
    {
        // Forms are destroyed before the fixture is discarded.
        m_dep.reset();
        m_area.reset();
        m_global.reset();
        f.descartar();
    }

    void paginas_data()
    {
        // escopo indexes the form array: 0 functional area, 1 business area, 2 global.
        QTest::addColumn<int>("escopo");
        QTest::addColumn<QString>("golden");
        QTest::newRow("area funcional") << 0 << QStringLiteral("superropa_areafuncional.txt");
        QTest::newRow("area de negocio") << 1 << QStringLiteral("superropa_area.txt");
        QTest::newRow("global") << 2 << QStringLiteral("superropa_global.txt");
    }
    void paginas()
    {
        QFETCH(int, escopo);
        QFETCH(QString, golden);
        // Every scope opens from functional area 5 and business area 11; the global row still
        // lists the whole controller.
        abrir(f, 5, 11);
        RelatorioSuperRopa *rel[] = {m_dep.get(), m_area.get(), m_global.get()};
        const auto doc = preparar(rel[escopo]);
        QVERIFY(doc);
        COMPARE_GOLDEN(doc->dump(), golden);
        // every page numbered in one form, the cover's too
        const QStringList numeros = doc->dump().split(u'\n').filter(QStringLiteral("/lblPagina "));
        // One lblPagina line per page, and line p must end with PÁG: p + 1, so the cover carries
        // PÁG: 1 and a three-page document reads PÁG: 1, 2 and 3.
        QCOMPARE(numeros.size(), doc->pageCount());
        for (int p = 0; p < numeros.size(); ++p)
            QVERIFY2(numeros.at(p).endsWith(QStringLiteral("\"PÁG: %1\"").arg(p + 1)),
                     qPrintable(numeros.at(p)));
    }

    // An activity title of 60 characters prints whole in the list, in smaller
    // type or wrapped, never cut at its cell's edge.
    void tituloLongoInteiro()
    {
        const QString longo = QStringLiteral("ATENDIMENTO AO CLIENTE PELOS CANAIS DIGITAIS E PRESENCIAIS X");
        // Guards the literal itself: if it is edited to another length, the slot stops here
        // instead of testing a different width.
        QCOMPARE(longo.size(), 60);
        // The long title replaces ATENDIMENTO before abrir, so the prepared report reads it; the
        // value travels as the bound parameter T.
        f.exec(QStringLiteral(
                   "UPDATE loteprocesso SET TITULO_PROCESSO = :T WHERE TITULO_PROCESSO = 'ATENDIMENTO'"),
               {{QStringLiteral("T"), longo}});
        abrir(f, 5, 11);
        const auto doc = preparar(m_area.get());
        // Restored right after preparing and before any check, since a failing QVERIFY returns at
        // once and would leave the long title for later slots.
        f.exec(QStringLiteral(
                   "UPDATE loteprocesso SET TITULO_PROCESSO = 'ATENDIMENTO' WHERE TITULO_PROCESSO = :T"),
               {{QStringLiteral("T"), longo}});
        QVERIFY(doc);
        QVERIFY(doc->texts().contains(longo));
        // cutItems lists the items it finds cut in the dump; the list is printed when it is not
        // empty.
        const QStringList cortados = ReportTest::cutItems(doc->dump());
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QLatin1Char('\n'))));
    }

    // The functional area TI: its two business areas (one without activities,
    // count 0), the body drawn from TI's activities only.
    void areaFuncional()
    {
        abrir(f, 5, 11);
        const auto doc = preparar(m_dep.get());
        QVERIFY(doc);
        const QStringList t = doc->texts();
        QCOMPARE(t.first(), QStringLiteral("SUPER ROPA - REGISTRO DAS ATIVIDADES DE TRATAMENTO"));
        QVERIFY(t.contains(QStringLiteral("DEPARTAMENTO:")));
        QVERIFY(t.contains(QStringLiteral("TI")));
        // Greater than zero: found, and not as the first text.
        const int infra = int(t.indexOf(QStringLiteral("INFRAESTRUTURA")));
        QVERIFY(infra > 0);
        QCOMPARE(t.at(infra + 3), QStringLiteral("0")); // name, responsible, creation, count
        // TI's data categories, each followed by a semicolon and two spaces; Salário is not among
        // them.
        QVERIFY(t.contains(QStringLiteral("CPF;  Endereço;  Nome;  ")));
        // conta counts occurrences in the document: one CONSENTIMENTO under TI.
        QCOMPARE(conta(*doc, QStringLiteral("CONSENTIMENTO")), 1);
        // RH's processor, legal basis and data never show under TI.
        QVERIFY(!t.contains(QStringLiteral("OPERADOR B")));
        QVERIFY(!t.contains(QStringLiteral("OBRIGAÇÃO LEGAL")));
        QVERIFY(!textos(*doc).contains(QStringLiteral("Salário")));
        QVERIFY(!t.contains(QStringLiteral("OPERADOR C"))); // another controller's
        // The current rows stay where they were.
        QCOMPARE(InventarioAtual::instancia().area(), 11);
        QCOMPARE(InventarioAtual::instancia().areaFuncional(), 5);
    }

    void areaDeNegocio()
    {
        abrir(f, 5, 11);
        const auto doc = preparar(m_area.get());
        QVERIFY(doc);
        const QStringList t = doc->texts();
        // Business-area scope: the ÁREA: heading, no INFRAESTRUTURA, and each of the three
        // activities listed.
        QVERIFY(t.contains(QStringLiteral("ÁREA:")));
        QVERIFY(!t.contains(QStringLiteral("INFRAESTRUTURA")));
        // QVERIFY2 names the activity that is missing.
        for (const char *atv : {"ATENDIMENTO", "CHAMADOS", "TRIAGEM"})
            QVERIFY2(t.contains(QString::fromUtf8(atv)), atv);
        QCOMPARE(conta(*doc, QStringLiteral("CONSENTIMENTO")), 1);
        QCOMPARE(conta(*doc, QStringLiteral("OPERADOR A")), 1);
    }

    // The controller: every functional area, one without business areas, the
    // lists of every area, the title ending " GLOBAL".
    void global()
    {
        // Only functional area 5 is opened; the global scope lists the whole controller from it.
        abrir(f, 5);
        const auto doc = preparar(m_global.get());
        QVERIFY(doc);
        const QStringList t = doc->texts();
        QCOMPARE(t.first(), QStringLiteral("SUPER ROPA - REGISTRO DAS ATIVIDADES DE TRATAMENTO GLOBAL"));
        QVERIFY(!t.contains(QStringLiteral("DEPARTAMENTO:")));
        for (const char *dep : {"RH", "TI", "VAZIO"})
            QVERIFY2(t.contains(QString::fromUtf8(dep)), dep);
        QVERIFY(!t.contains(QStringLiteral("ALHEIO")));
        // RH's legal basis and Salário, absent under TI, appear in the global list.
        QVERIFY(t.contains(QStringLiteral("OBRIGAÇÃO LEGAL")));
        QVERIFY(t.contains(QStringLiteral("CPF;  Endereço;  Nome;  Salário;  ")));
        // Each functional area with its business areas under it; VAZIO with none.
        const auto em = [&t](const char *texto) { return int(t.indexOf(QString::fromUtf8(texto))); };
        QVERIFY(em("RH") < em("FOLHA") && em("FOLHA") < em("TI"));
        QVERIFY(em("TI") < em("SUPORTE") && em("SUPORTE") < em("INFRAESTRUTURA"));
        QVERIFY(em("INFRAESTRUTURA") < em("VAZIO"));
        // The count sits three texts after the name, as in areaFuncional: VAZIO has 0 business
        // areas, TI has 2, SUPORTE and INFRAESTRUTURA.
        QCOMPARE(t.at(em("VAZIO") + 3), QStringLiteral("0"));
        QCOMPARE(t.at(em("TI") + 3), QStringLiteral("2"));
    }

    void pdfDeCadaEscopo_data()
    {
        QTest::addColumn<int>("escopo");
        // The expected categories as read from the PDF, with one space after each semicolon where
        // the page texts in areaFuncional and global have two.
        QTest::addColumn<QString>("esperado");
        QTest::newRow("area funcional") << 0 << QStringLiteral("CPF; Endereço; Nome;");
        QTest::newRow("area de negocio") << 1 << QStringLiteral("CPF; Endereço; Nome;");
        QTest::newRow("global") << 2 << QStringLiteral("CPF; Endereço; Nome; Salário;");
    }
    void pdfDeCadaEscopo()
    {
        QFETCH(int, escopo);
        QFETCH(QString, esperado);
        abrir(f, 5, 11);
        RelatorioSuperRopa *rel[] = {m_dep.get(), m_area.get(), m_global.get()};
        const auto doc = preparar(rel[escopo]);
        QVERIFY(doc);
        // pdf renders the prepared document and simples turns it into the text searched below.
        const QString texto = simples(pdf(*doc));
        QVERIFY2(texto.contains(esperado), qPrintable(texto));
        QVERIFY(texto.contains(QStringLiteral("HIPÓTESES DE TRATAMENTO (BASES LEGAIS)")));
        // Every scope prints CONSENTIMENTO exactly once in its PDF.
        QCOMPARE(texto.count(QStringLiteral("CONSENTIMENTO")), 1);
        // The scope's own title must appear in the PDF text.
        QVERIFY(texto.contains(rel[escopo]->titulo()));
    }
};

QTEST_MAIN(TestRelSuperRopa)
#include "tst_relsuperropa.moc"
