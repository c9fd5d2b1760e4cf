// The results dashboard and the overview through their widgets: the figures and
// the title come from the run in the current rows, the overview counts every
// run, and copying an empty picture says nothing.

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

#include "Clock.h"
#include "Comandos.h"
#include "DiagnosticoAtual.h"
#include "FixturaResultados.h"
#include "Grafico.h"
#include "GraficosResultados.h"
#include "Medidor.h"
#include "ProgramaTeste.h"
#include "Radar.h"
#include "uVisaoCenarioDiagnostico.h"

class TestVisaoCenario : public ProgramaTeste
{
    Q_OBJECT

    FixturaResultados m_f;
    // Ids of the two runs that init writes before every test function. m_a is the run the
    // dashboard tests open. m_b is the run the run list is set to.
    int m_a = 0, m_b = 0;

private slots:
    void initTestCase()
    {
        QVERIFY(provisionar(QStringLiteral("visaocenario")));
        // Failing either check in initTestCase stops QtTest from running any test function. Both
        // steps run once for the whole class, not per test.
        QVERIFY(abrirPrograma({.menuLateral = true, .manter = true}));
        // The fixture takes m_org's pointer only after the program has opened, and every fixture
        // call in init comes after this assignment.
        m_f.externa = m_org.get();
    }
    // Runs once after the last test function, pairing with provisionar in initTestCase.
    void cleanupTestCase() { descartar(); }

    void init()
    {
        // Runs before each test function, so every test starts from the same two runs, their areas
        // and their items. cleanup's restaurar runs after each test.
        m_f.controladorAlfa();
        m_a = m_f.cenario(QStringLiteral("DIAGNÓSTICO DE MATURIDADE 2026"), QStringLiteral("RESPONSÁVEL A"));
        m_b = m_f.cenario(QStringLiteral("SEGUNDO DIAGNÓSTICO"), QStringLiteral("RESPONSÁVEL B"));
        // long names on the radar's right-hand and left-hand spokes
        const QStringList areas{QStringLiteral("GESTÃO DE DADOS PESSOAIS E PRIVACIDADE"),
                                QStringLiteral("SEGURANÇA DA INFORMAÇÃO"),
                                QStringLiteral("DIREITOS DOS TITULARES DE DADOS PESSOAIS"),
                                QStringLiteral("GOVERNANÇA")};
        int o = 0;
        // Each run gets the same four areas, ids 11 to 14 with order 1 to 4, and five items per
        // area. That makes 4 × 5 = 20 items per run and 40 in all, the totals the two titles are
        // checked against.
        for (int c : {m_a, m_b})
            for (int a = 0; a < areas.size(); ++a) {
                m_f.area(c, 11 + a, areas.at(a), a + 1);
                // Items with n < 6 get the status ABERTO and the rest get an empty status. For a =
                // 0 the levels are 1, 2, 5, 9, 6 and for a = 3 they are 4, 2, 2, 9, 6, so every
                // area has three ABERTO items: 12 per run and 8 without status.
                for (int n : {1 + a, 2 + a % 3, 5 - a, 9, 6}) {
                    FixturaResultados::Item i =
                        FixturaResultados::nivel(n, n < 6 ? QStringLiteral("ABERTO") : QString());
                    // o counts across both runs from 0 to 39, so item ids 1 to 40 never repeat.
                    // With o = 23 the item gets artigo 4, acao 4, day 4 of the month and id 24.
                    i.artigo = 1 + (o % 5);
                    i.acao = 1 + (o % 4);
                    i.limite = QDate(2026, 3, 1 + o % 20);
                    ++o;
                    m_f.item(c, 11 + a, o, QStringLiteral("Controle %1").arg(o), i);
                }
            }
        // Login and the workspace come after the rows are written.
        logar(0);
        QVERIFY(abrirAreaTrabalho(501));
    }
    void cleanup() { restaurar(); }

    void painelDoCenario()
    {
        // the run opened is the figures' run, whatever run the run list stands on
        QVERIFY(DiagnosticoAtual::instancia().abrirCenario(m_a));
        QVERIFY(DiagnosticoAtual::instancia().definirCenario(m_b));
        QVERIFY(ExecutarComando(QStringLiteral("frmVisaoCenarioDiagnostico")));
        // Lets the command's pending events run before any widget is read.
        QCoreApplication::processEvents();
        TfrmVisaoCenarioDiagnostico *f = frmVisaoCenarioDiagnostico;
        QVERIFY(f->isVisible());
        QCOMPARE(f->lblTitulo->text(), QStringLiteral("TÍTULO: DIAGNÓSTICO DE MATURIDADE 2026"));
        QCOMPARE(f->lblResponsavel->text(), QStringLiteral("RESPONSÁVEL: RESPONSÁVEL A"));
        QCOMPARE(f->chtRespostas->titulo(), QStringLiteral("TOTAL DE CONTROLES: 20"));
        QCOMPARE(f->chtRespostas->dados().categorias.at(1), QStringLiteral("NÃO RESPONDIDO: 4"));
        QCOMPARE(f->ggRespostas->valor(), 80); // 12 answered + 4 not applicable of 20
        QCOMPARE(f->painel().porMaturidade.size(), 4);
        QVERIFY(!f->imgRadar->imagem().isNull());
        // the pictures fill their boxes: the radar across one side, the table
        // drawn for its box with every text whole
        const QRect radar = f->imgRadar->areaDesenhada();
        // The radar only has to reach within one pixel of the widget on one side, width or height.
        QVERIFY(radar.width() >= f->imgRadar->width() - 1 || radar.height() >= f->imgRadar->height() - 1);
        // Unlike the radar, the table picture must match its box within one pixel on both width
        // and height.
        QVERIFY(qAbs(f->imgTabela->areaDesenhada().width() - f->imgTabela->width()) <= 1);
        QVERIFY(qAbs(f->imgTabela->areaDesenhada().height() - f->imgTabela->height()) <= 1);
        const QList<LinhaRadar> linhas = GraficosResultados::linhasRadar(f->painel(), false);
        // The image must be at least as wide as the minimum that the scenario variant's sizing
        // asks for the same radar rows.
        QVERIFY(f->imgTabela->imagem().width() >=
                TamanhoMinimoTabelaRadar(linhas, VarianteRadar::cenario()).width());
        capturar(f, QStringLiteral("c36-visao-cenario-maturidade"));
        // Navigation buttons 1 and 2 must put the stacked cards on the same index, and each page
        // is captured.
        for (int c : {1, 2}) {
            f->navegacao.at(c)->click();
            QCOMPARE(f->cartoes->currentIndex(), c);
            capturar(f, QStringLiteral("c36-visao-cenario-%1").arg(c));
        }
        f->close();
    }

    void visaoGeral()
    {
        // Only the run list's run is set, yet the title still counts 40 items, both runs' 20 each.
        QVERIFY(DiagnosticoAtual::instancia().definirCenario(m_b));
        QVERIFY(ExecutarComando(QStringLiteral("frmVisaoGeralDiagnostico")));
        QCoreApplication::processEvents();
        TfrmVisaoGeralDiagnostico *f = frmVisaoGeralDiagnostico;
        QCOMPARE(f->lblTitulo->text(), QStringLiteral("RESULTADO CONSOLIDADO DOS DIAGNÓSTICOS"));
        QVERIFY(!f->lblResponsavel->isVisible());
        QCOMPARE(f->chtRespostas->titulo(), QStringLiteral("TOTAL DE CONTROLES: 40"));
        QCOMPARE(f->chtRespostas->dados().categorias.at(1), QStringLiteral("NÃO RESPONDDO: 8"));
        QCOMPARE(f->painel().porMaturidade.size(), 2);
        capturar(f, QStringLiteral("c36-visao-geral"));
        f->close();
    }

    void copiarImagemVaziaNaoDizNada()
    {
        QVERIFY(DiagnosticoAtual::instancia().abrirCenario(m_a));
        QVERIFY(ExecutarComando(QStringLiteral("frmVisaoCenarioDiagnostico")));
        TfrmVisaoCenarioDiagnostico *f = frmVisaoCenarioDiagnostico;
        // Only the table picture is emptied. The radar keeps its image, so the second click shows
        // a non-empty copy still reports.
        f->imgTabela->setImagem({});
        f->imgTabela->botaoCopiar()->click();
        // m_r collects the texts shown to the user, so an empty list means the empty picture
        // produced no message.
        QVERIFY(m_r->texts().isEmpty());
        f->imgRadar->botaoCopiar()->click();
        // Exactly one message is expected, worded as TextosFornecedores::IMAGEM_COPIADA is pinned
        // in the texts test.
        QCOMPARE(m_r->texts(), QStringList{QStringLiteral("Imagem copiada para a área de transferência!")});
        f->close();
    }
};

// With the widgets module linked, QTEST_MAIN builds a QApplication, which the forms opened by
// these tests need.
QTEST_MAIN(TestVisaoCenario)
#include "tst_visaocenario.moc"
