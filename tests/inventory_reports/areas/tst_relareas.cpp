// The business-area and controller reports prepared from the fixture's
// controller: the data mappings and the processing report, the listings by
// business area and by data-subject category, the category picker and its
// report. Laid-out pages are compared with golden files.

#include <QAbstractItemModel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "../RelatoriosTeste.h"
#include "Dataset.h"
#include "ReportPreview.h"
#include "uRelListagemAreaNegocio.h"
#include "uRelMDProjetos.h"
#include "uRelPropriedadesGeral.h"
#include "uRelTratamentoDadosTitular.h"
#include "uTratamentoDadosTitular.h"

using namespace RelatoriosTeste;

// Eight report forms are built once and reused by every test. init makes functional area 5 and
// area 11 current again before each test function and before each data row of paginas.
class TestRelAreas : public QObject
{
    Q_OBJECT
    FixturaRelatorios f;
    // The forms are owned here and destroyed in cleanupTestCase before the fixture is discarded.
    std::vector<std::unique_ptr<FormRelatorio>> m_forms;

    // Returns the first form, in insertion order, whose dynamic type is T or derives from T, or
    // nullptr when none matches. If one form class derives from another, the earlier entry wins.
    template <class T> T *form()
    {
        for (const auto &p : m_forms)
            if (auto *t = dynamic_cast<T *>(p.get()))
                return t;
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(f.montar(QStringLiteral("relareas")));
        ReportTest::pinEnvironment();
        m_forms.push_back(std::make_unique<TfrmRelMDProjetos>());
        m_forms.push_back(std::make_unique<TfrmRelMDGlobal>());
        m_forms.push_back(std::make_unique<TfrmRelMDTratamentoDados>());
        m_forms.push_back(std::make_unique<TfrmRelPropriedadesGeral>());
        m_forms.push_back(std::make_unique<TfrmRelListagemAreaNegocio>());
        m_forms.push_back(std::make_unique<TfrmRelListagemAreaNegocioTitular>());
        m_forms.push_back(std::make_unique<TfrmRelListagemAreaNegocioTitularBL>());
        m_forms.push_back(std::make_unique<TfrmRelTratamentoDadosTitular>());
    }
    void cleanupTestCase()
    {
        m_forms.clear();
        // seletorDeTitulares installs a hook that captures one of its locals by reference.
        // Clearing it here keeps a later report display from writing through a dangling reference.
        ReportPreview::setShowHook({});
        f.descartar();
    }
    void init() { abrir(f, 5, 11); }

    void paginas_data()
    {
        QTest::addColumn<QString>("nomeForm");
        QTest::addColumn<QString>("golden");
        // The first column must equal a form's objectName, because paginas finds the form by that
        // name, not by type.
        QTest::newRow("area") << QStringLiteral("frmRelMDProjetos") << QStringLiteral("md_area.txt");
        QTest::newRow("global") << QStringLiteral("frmRelMDGlobal") << QStringLiteral("md_global.txt");
        QTest::newRow("tratamento") << QStringLiteral("frmRelPropriedadesGeral")
                                    << QStringLiteral("propriedades_geral.txt");
        QTest::newRow("listagem") << QStringLiteral("frmRelListagemAreaNegocio")
                                  << QStringLiteral("listagem_area.txt");
        QTest::newRow("titular") << QStringLiteral("frmRelListagemAreaNegocioTitular")
                                 << QStringLiteral("listagem_titular.txt");
        QTest::newRow("titular bl") << QStringLiteral("frmRelListagemAreaNegocioTitularBL")
                                    << QStringLiteral("listagem_titular_bl.txt");
        QTest::newRow("categoria") << QStringLiteral("frmRelTratamentoDadosTitular")
                                   << QStringLiteral("tratamento_titular.txt");
    }
    void paginas()
    {
        QFETCH(QString, nomeForm);
        QFETCH(QString, golden);
        // The item is set before every row, not only the "categoria" row, so the category report
        // always prints item 206.
        form<TfrmRelTratamentoDadosTitular>()->setItem(206);
        FormRelatorio *rel = nullptr;
        // Linear search by objectName. rel stays null when no form has the name, and the QVERIFY
        // below then fails.
        for (const auto &p : m_forms)
            if (p->objectName() == nomeForm)
                rel = p.get();
        QVERIFY(rel);
        const auto doc = preparar(rel);
        QVERIFY(doc);
        COMPARE_GOLDEN(doc->dump(), golden);
        // Preparing any report must leave the area that init made current (11) unchanged.
        QCOMPARE(InventarioAtual::instancia().area(), 11);
    }

    // One entry per item name and catalogue text; the controller's mapping
    // spans every functional area; the processing report keeps pillars 1, 2, 5
    // and 7 and lists both contracts of one third party.
    void mapeamentos()
    {
        const auto area = preparar(form<TfrmRelMDProjetos>());
        QVERIFY(area);
        QCOMPARE(conta(*area, QStringLiteral("Nome")), 1); // mapped by two activities
        QVERIFY(area->texts().contains(QStringLiteral("Nome completo")));
        // "Salário" is absent from the area's mapping but must appear in the global one below,
        // which spans every functional area.
        QVERIFY(!area->texts().contains(QStringLiteral("Salário")));

        const auto global = preparar(form<TfrmRelMDGlobal>());
        QVERIFY(global);
        // The names are UTF-8 literals because "Salário" is not ASCII. QVERIFY2 reports which name
        // is missing.
        for (const char *item : {"Nome", "Salário", "SERVIDOR", "COLETA", "5 ANOS"})
            QVERIFY2(global->texts().contains(QString::fromUtf8(item)), item);

        const auto trat = preparar(form<TfrmRelPropriedadesGeral>());
        QVERIFY(trat);
        const QStringList t = trat->texts();
        QVERIFY(t.contains(QStringLiteral("QUEM SÃO OS TITULARES?")));
        QVERIFY(t.contains(QStringLiteral("QUANDO SÃO COLETADOS?")));
        QVERIFY(!t.contains(QStringLiteral("ONDE FICAM ARMAZENADOS?")));
        QVERIFY(!t.contains(QStringLiteral("SERVIDOR")));
        // One third party with two contracts prints its name once per contract, so the count is
        // exactly 2.
        QCOMPARE(t.count(QStringLiteral("OPERADOR A")), 2);
        QVERIFY(t.contains(QStringLiteral("hospedagem")) && t.contains(QStringLiteral("suporte")));
        QCOMPARE(t.count(QStringLiteral("CONSENTIMENTO")), 1);
        QVERIFY(t.contains(QStringLiteral("ATENÇÃO"))); // CPF is a point of attention
        QVERIFY(t.contains(QStringLiteral("11 1111")) && t.contains(QStringLiteral("11 2222")));
    }

    void listagemPorArea()
    {
        const auto doc = preparar(form<TfrmRelListagemAreaNegocio>());
        QVERIFY(doc);
        const QStringList t = doc->texts();
        QCOMPARE(doc->pages.first().orientation, QPageLayout::Landscape);
        QVERIFY(t.contains(QStringLiteral("carlos@acme.test")));
        const int infra = int(t.indexOf(QStringLiteral("INFRAESTRUTURA")));
        // This checks only that some text "0" appears anywhere after INFRAESTRUTURA, not that it
        // directly follows it.
        QVERIFY(infra > 0 && t.mid(infra).contains(QStringLiteral("0")));
        QVERIFY(t.indexOf(QStringLiteral("ATENDIMENTO")) < t.indexOf(QStringLiteral("CHAMADOS")));
        QVERIFY(!t.contains(QStringLiteral("FOLHA"))); // another functional area
    }

    // EMPREGADOS (two catalogue items) lists the rows of both, by area then
    // activity; an area without a member prints an empty name.
    void listagemPorTitular()
    {
        const auto doc = preparar(form<TfrmRelListagemAreaNegocioTitular>());
        QVERIFY(doc);
        const QStringList t = doc->texts();
        // The six texts right after the EMPREGADOS heading must be the first row's cells in column
        // order. The empty QString is the missing member.
        const int emp = int(t.indexOf(QStringLiteral("EMPREGADOS")));
        QVERIFY(t.indexOf(QStringLiteral("CLIENTES")) < emp);
        // area, activity, creation; member (none), responsible, review
        QCOMPARE(t.mid(emp + 1, 6), (QStringList{QStringLiteral("FOLHA"), QStringLiteral("PAGAMENTO"),
                                                 QStringLiteral("07/04/2024"), QString(),
                                                 QStringLiteral("Célia"), QStringLiteral("07/04/2025")}));
        QVERIFY(t.indexOf(QStringLiteral("CHAMADOS")) > emp);
        QVERIFY(t.contains(QStringLiteral("Carlos Apoio")));

        const auto bl = preparar(form<TfrmRelListagemAreaNegocioTitularBL>());
        QVERIFY(bl);
        const QStringList b = bl->texts();
        QVERIFY(b.contains(QStringLiteral("POR TITULAR DOS DADOS PESSOAIS E HIPÓTESES DE TRATAMENTO")));
        QVERIFY(b.contains(QStringLiteral("CLT")));
        // Lei A is counted once, so the basis rows of one activity are not repeated across
        // categories.
        QCOMPARE(b.count(QStringLiteral("Lei A")), 1); // ATENDIMENTO under CLIENTES
    }

    // The picker offers each item, also of areas without a member; "Imprimir"
    // prints the category under the cursor with the controller's whole lists.
    void seletorDeTitulares()
    {
        std::shared_ptr<ReportDocument> impresso;
        // The hook receives the document instead of showing a preview, which lets the test read
        // what "Imprimir" printed.
        ReportPreview::setShowHook([&impresso](std::shared_ptr<ReportDocument> d) { impresso = d; });
        TfrmTratamentoDadosTitular picker;
        picker.show();
        // Three picker rows: both EMPREGADOS items are listed separately, not merged by name.
        QCOMPARE(picker.findChild<QTableView *>(QStringLiteral("dbgTitular"))->model()->rowCount(), 3);
        QCOMPARE(picker.findChild<QTableView *>(QStringLiteral("dbgTitular"))
                     ->model()
                     ->headerData(0, Qt::Horizontal)
                     .toString(),
                 QStringLiteral("TITULARES DE DADOS"));
        // Moving the cursor to item 207 selects which EMPREGADOS item gets printed. The CHAMADOS
        // check below tells the two apart.
        QVERIFY(picker.qryTitular->locate(QStringLiteral("ID_ITEM5W2H"), 207));
        picker.findChild<QPushButton *>(QStringLiteral("spbImprimir"))->click();
        QVERIFY(impresso);
        const QStringList t = impresso->texts();
        QVERIFY(t.contains(QStringLiteral("EMPREGADOS")));
        QVERIFY(t.contains(QStringLiteral("PAGAMENTO")));
        QVERIFY(!t.contains(QStringLiteral("CHAMADOS")));     // the other item of the name
        QVERIFY(t.contains(QStringLiteral("CONSENTIMENTO"))); // the whole controller's bases
        QVERIFY(t.contains(QStringLiteral("ACESSO AOS DADOS")));
        // The exact string includes two spaces after every semicolon, the trailing separator
        // included.
        QVERIFY(t.contains(QStringLiteral("CPF;  Endereço;  Nome;  Salário;  ")));
        QVERIFY(!t.contains(QStringLiteral("CLIENTES;  ")));
        picker.findChild<QPushButton *>(QStringLiteral("spbVoltar"))->click();
        // "Voltar" must hide the picker.
        QVERIFY(!picker.isVisible());
    }
};

QTEST_MAIN(TestRelAreas)
#include "tst_relareas.moc"
