// The functional-area dashboard on screen, filled from a small inventory: the
// tiles, the pie cards and where they go, the pivot with its sensitive-data
// marks and "Filtrar", the pillar gauges and the two bar charts.

#include "TelasTeste.h"

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>

#include "Grafico.h"
#include "Medidor.h"
#include "TextosAreas.h"
#include "uDashBoardFuncional.h"
#include "uDepartamento.h"

// Qt Test case that drives the functional-area dashboard window through the shared BaseTelas
// fixture and checks what it shows. Before each test, init empties the inventory, opens the main
// window and logs in a new controller; cleanup fails the test if the fixture's reporter counted
// unexpected messages. Each test builds departments, areas, activities and mappings through the
// fixture, opens the dashboard through the inventory menu and the department form, and then reads
// tiles, cards, gauges, charts and the pivot grid through the form's public members and named
// child widgets.
class TestTelaPainelFuncional : public QObject
{
    Q_OBJECT

    BaseTelas m_b;
    // Id of controller "ALFA", created again in each init because the inventory is emptied.
    // Departments and areas are created under this controller.
    int m_ctl = 0;

    // Opens the dashboard the way a user does and returns the global form instance, so the checks
    // always read the instance that the button showed.
    TfrmDashboardFuncional *abre()
    {
        m_b.m_menu->entrada(QStringLiteral("pnlInventario"))->click();
        clica(frmDepartamento, "spbDashboard");
        return frmDashboardFuncional;
    }

    // Keeps the order of f->tiles, which is the order the expected tile lists assume.
    QStringList textosTiles(TfrmDashboardFuncional *f)
    {
        QStringList out;
        for (QLabel *l : std::as_const(f->tiles))
            out << l->text();
        return out;
    }

    QStringList linhaGrade(TfrmDashboardFuncional *f, int linha)
    {
        QStringList out;
        // TextoGrade puts headers at row 0 and column 0, so grid cell (r, c) is read as (r + 1, c
        // + 1). The loop therefore runs up to columnCount inclusive: with 3 item columns it
        // returns 4 texts, the first one being the row header.
        for (int c = 0; c <= w<QTableWidget>(f, "grdLGPD")->columnCount(); ++c)
            out << f->TextoGrade(linha, c);
        return out;
    }

private slots:
    // If the fixture fails to start, QVERIFY stops the whole case before any test runs.
    void initTestCase() { QVERIFY(m_b.iniciar(QStringLiteral("telapainel"))); }
    void cleanupTestCase() { m_b.descartar(); }

    void init()
    {
        // The inventory is emptied before the window opens so that the window and the new
        // controller start with no leftover data.
        m_b.limparInventario();
        m_b.abrirJanela();
        m_ctl = m_b.controlador(QStringLiteral("ALFA"));
        m_b.entrar(m_ctl, 1);
    }

    void cleanup()
    {
        // Checked before the window closes, so any message box that a test did not expect fails
        // that test.
        QCOMPARE(m_b.m_r->unexpected(), 0);
        m_b.fecharJanela();
    }

    // RH: one complete activity with an attention point and three named items
    // of pillar 1; TI: one business area without activities.
    void filledFromTheInventory()
    {
        const int rh = m_b.departamento(m_ctl, QStringLiteral("RH"));
        const int atv = m_b.atividadeCompleta(m_b.area(m_ctl, rh, QStringLiteral("FOLHA")));
        m_b.mapeamento(atv, 1, QStringLiteral("endereço"), 0, m_b.item(1, QStringLiteral("Cidade")));
        m_b.mapeamento(atv, 1, QStringLiteral("nome"), 1, m_b.item(1, QStringLiteral("Nome")));
        m_b.mapeamento(atv, 1, QStringLiteral("gênero"), QVariant(),
                       m_b.item(1, QStringLiteral("Gênero Sexual")));
        // A pillar-7 mapping, which later gives the "Cinco anos" pivot and the HOW LONG gauge
        // their content.
        m_b.mapeamento(atv, 7, QStringLiteral("prazo"), 0, m_b.item(7, QStringLiteral("Cinco anos")));
        const int ti = m_b.departamento(m_ctl, QStringLiteral("TI"));
        m_b.area(m_ctl, ti, QStringLiteral("SUPORTE"));

        TfrmDashboardFuncional *f = abre();
        QVERIFY(f->isVisible());
        ProgramaTeste::capturar(f, QStringLiteral("painel-funcional"));
        QCOMPARE(w<QTabWidget>(f, "pgDash")->currentIndex(), 0);
        QCOMPARE(w<QTabWidget>(f, "pgDash")->count(), 5);
        // RH at 12 / 13 = 92.31 %, TI with nothing mapped: (92 + 0) / 2.
        QCOMPARE(textosTiles(f), (QStringList{"2", "2", "1", "46%", "1"}));

        // Cards follow department order. TI has nothing mapped, so its label shows "-" and its pie
        // shows 0 done and 100 remaining.
        QCOMPARE(f->cartoes.size(), 2);
        QCOMPARE(TfrmDashboardFuncional::RotuloCartao(f->cartoes.at(0))->text(),
                 QStringLiteral("RH - 92,31%"));
        QCOMPARE(TfrmDashboardFuncional::RotuloCartao(f->cartoes.at(1))->text(), QStringLiteral("TI - -"));
        const GraficoDados pizza = TfrmDashboardFuncional::GraficoCartao(f->cartoes.at(1))->dados();
        QCOMPARE(pizza.tipo, GraficoDados::Pizza);
        QCOMPARE(pizza.categorias, (QStringList{"Concluído", "Restante"}));
        QCOMPARE(pizza.series.at(0).valores, (QList<double>{0, 100}));
        QCOMPARE(pizza.series.at(0).cores, (QStringList{"#00C462", "#DDFFEE"}));

        // The pivot of pillar 1: one row per functional area with items, a
        // column per item; Cidade holds "cid" (health), the untreated item no mark.
        QCOMPARE(w<QComboBox>(f, "cbxPilar")->currentData().toInt(), 1);
        QCOMPARE(linhaGrade(f, 0), (QStringList{"", "Cidade", "Gênero Sexual", "Nome"}));
        QCOMPARE(linhaGrade(f, 1), (QStringList{"RH", "✔ ⚠ SD", "", "✔"}));
        // Table cell (0,0) is RH/Cidade, which is TextoGrade(1,1) and is shaded as sensitive. Cell
        // (0,2) is RH/Nome and stays white.
        QCOMPARE(w<QTableWidget>(f, "grdLGPD")->item(0, 0)->background().color(), COR_CELULA_SENSIVEL);
        QCOMPARE(w<QTableWidget>(f, "grdLGPD")->item(0, 2)->background().color(), QColor(Qt::white));

        // WHAT: 4 rows, 1 with an attention point; the other pillars have none.
        QList<int> medidores;
        for (Medidor *m : std::as_const(f->medidores))
            medidores << m->valor();
        // Pillar 1 has 4 rows and 1 attention point, so its gauge reads (4 − 1) / 4 = 75. Every
        // other pillar has no attention point and reads 100.
        QCOMPARE(medidores, (QList<int>{75, 100, 100, 100, 100, 100, 100}));
        QCOMPARE(w<QLabel>(f, "lblKPI7")->text(), QStringLiteral("HOW LONG\nPeríodo de Retenção"));

        const GraficoDados pilares = w<Grafico>(f, "chtPilares")->dados();
        QCOMPARE(pilares.titulo,
                 QStringLiteral("PILARES DO MAPEAMENTO PREVISTO X REALIZADO\n5W2H E GOVERNANÇA"));
        QCOMPARE(pilares.categorias, (QStringList{"RH", "TI"}));
        QStringList series;
        // Each series is packed as name=colour=RH/TI. QList::value returns 0 past the end, so a
        // series with fewer than two values still formats. "=linha" marks a series drawn as a
        // line.
        for (const GraficoSerie &s : pilares.series)
            series << s.nome + u'=' + s.cor + u'=' + QString::number(s.valores.value(0)) + u'/' +
                          QString::number(s.valores.value(1)) +
                          (s.linha ? QStringLiteral("=linha") : QString());
        QCOMPARE(series, (QStringList{"PREVISTO=#0080C0=6/0", "MAPEAMENTO=#FF8000=6/0",
                                      "GOVERNANÇA=#00F47A=6/0", "ÁREAS NÃO DEFINIDAS=#FF0000=0/1=linha"}));
        const GraficoDados nivel = w<Grafico>(f, "chtAreas")->dados();
        QCOMPARE(nivel.titulo, QStringLiteral("VISÃO GERAL DO MAPEAMENTO"));
        QVERIFY(!nivel.legenda);
        QCOMPARE(nivel.series.size(), 1);
        QCOMPARE(nivel.series.at(0).nome, QStringLiteral("NÍVEL"));
        // The level is a fraction, 0.92307… for 12 / 13. Comparing the rounded hundredths (9231)
        // avoids an exact floating-point comparison.
        QCOMPARE(qRound(nivel.series.at(0).valores.at(0) * 100), 9231);

        // "Filtrar": a pillar without named items says so and leaves the grid
        // empty; "HOW LON" reads pillar 7.
        w<QComboBox>(f, "cbxPilar")->setCurrentIndex(1);
        clica(f, "spbFiltrar");
        // The only message the reporter holds is the notice that there is no grid to show.
        QCOMPARE(m_b.m_r->texts(), QStringList{SEM_QUADRO});
        QCOMPARE(w<QTableWidget>(f, "grdLGPD")->rowCount(), 0);
        QCOMPARE(w<QTableWidget>(f, "grdLGPD")->columnCount(), 0);
        // Index 5 holds pillar 7, so combo indices are not pillar numbers minus one.
        w<QComboBox>(f, "cbxPilar")->setCurrentIndex(5);
        QCOMPARE(w<QComboBox>(f, "cbxPilar")->currentText(), QStringLiteral("HOW LON - Tempo de retenção"));
        clica(f, "spbFiltrar");
        QCOMPARE(linhaGrade(f, 0), (QStringList{"", "Cinco anos"}));
        QCOMPARE(linhaGrade(f, 1), (QStringList{"RH", "✔"}));

        // Every showing starts on the first page again.
        w<QTabWidget>(f, "pgDash")->setCurrentIndex(3);
        clica(f, "spbVoltar");
        ProgramaTeste::capturar(frmDepartamento, QStringLiteral("areas-funcionais"));
        clica(frmDepartamento, "spbDashboard");
        QCOMPARE(w<QTabWidget>(f, "pgDash")->currentIndex(), 0);
    }

    // Seven functional areas make three rows of cards (3, 3, 1).
    void sevenCards()
    {
        for (int i = 1; i <= 7; ++i)
            m_b.departamento(m_ctl, QStringLiteral("AREA %1").arg(i));
        TfrmDashboardFuncional *f = abre();
        QCOMPARE(f->cartoes.size(), 7);
        QList<int> topos;
        for (QFrame *c : std::as_const(f->cartoes))
            topos << c->y();
        // Rows are 280 apart: a 260-pixel card plus a 20-pixel gap. Three cards fill a row, so
        // cards 1 and 4 share a column.
        QCOMPARE(topos, (QList<int>{20, 20, 20, 300, 300, 300, 580}));
        QCOMPARE(f->cartoes.at(1)->x(), f->cartoes.at(4)->x());
        QCOMPARE(f->cartoes.at(0)->height(), 260);
    }

    // No functional area: zeros, no card, empty charts and pivot.
    void nothingToShow()
    {
        // The form is shown directly rather than through the menu, since there is no department
        // whose button could open it.
        frmDashboardFuncional->show();
        TfrmDashboardFuncional *f = frmDashboardFuncional;
        QCOMPARE(textosTiles(f), (QStringList{"0", "0", "0", "0%", "0"}));
        QVERIFY(f->cartoes.isEmpty());
        QVERIFY(w<Grafico>(f, "chtPilares")->dados().categorias.isEmpty());
        QVERIFY(w<Grafico>(f, "chtAreas")->dados().categorias.isEmpty());
        QCOMPARE(w<QTableWidget>(f, "grdLGPD")->rowCount(), 0);
        // With no rows at all, every gauge reads 0 and not 100.
        for (Medidor *m : std::as_const(f->medidores))
            QCOMPARE(m->valor(), 0);
        f->close();
    }
};

QTEST_MAIN(TestTelaPainelFuncional)
#include "tst_telapainelfuncional.moc"
