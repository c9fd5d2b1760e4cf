// The request dashboard: its data read as chart values from a small set of
// requests, and the docked window's cards, year list, titles and drill-down.

#include "../gestor/FixturaSolicitacoes.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>

#include "Grafico.h"
#include "PainelSolicitacoes.h"
#include "uDashBoardDSAR.h"

namespace {

// A chart as "CATEGORY=v1/v2/..." per category, the series in order.
QStringList valores(const GraficoDados &d)
{
    // Each category becomes one entry whose values follow the order of d.series. With four series
    // and category MAR holding 3, 2, 1 and 1, the entry reads "MAR=3/2/1/1".
    QStringList out;
    for (int c = 0; c < d.categorias.size(); ++c) {
        QStringList v;
        for (int s = 0; s < d.series.size(); ++s)
            v << QString::number(d.valor(s, c));
        // The series values are joined by '/' and placed after the category name and '='.
        out << d.categorias.at(c) + QLatin1Char('=') + v.join(QLatin1Char('/'));
    }
    return out;
}

} // namespace

class TestDashboardDsar : public FixturaSolicitacoes
{
    Q_OBJECT

    // ALFA: March 2025 with one attended (12 days), one rejected and one open
    // request; May 2025 one open; 2024 one attended of the other category and right.
    void requisicoes()
    {
        // This is the attended March request: result 0, closed on 15/03 after starting on 03/03.
        // Those 12 days are the only point of the March mean that data() expects.
        pedido(5, QDate(2025, 3, 3), QDate(2025, 3, 18),
               {{QStringLiteral("RESULT_SOLICITACAO"), 0},
                {QStringLiteral("DTAENC_SOLICITACAO"), QDate(2025, 3, 15)}});
        // This is the rejected request: result 1 with a closing date. It counts as responded and
        // as not attended, which gives MAR=3/2/1/1 together with the other two March requests. It
        // stays out of the mean: its 20 days would raise March to 16.
        pedido(3, QDate(2025, 3, 5), QDate(2025, 3, 20),
               {{QStringLiteral("RESULT_SOLICITACAO"), 1},
                {QStringLiteral("DTAENC_SOLICITACAO"), QDate(2025, 3, 25)}});
        // This request is still open, with no result and no closing date, so it counts only as
        // registered in March.
        pedido(4, QDate(2025, 3, 20), QDate(2025, 4, 4));
        // This request belongs to holder category 9051. It alone makes the May bar and is what the
        // 9051 filter returns. The three March requests keep the fixture's default category, which
        // the slice test reads as 9050.
        pedido(1, QDate(2025, 5, 2), QDate(2025, 5, 17), {{QStringLiteral("ID_TITULAR"), 9051}});
        // This request is the only one in 2024, with category 9051 and right CORRECAO. It gives
        // the JUL=1/1/1/0 bar, the 2024 year entry and the single "CORREÇÃO DE DADOS" slice.
        pedido(5, QDate(2024, 7, 1), QDate(2024, 7, 16),
               {{QStringLiteral("RESULT_SOLICITACAO"), 0},
                {QStringLiteral("DTAENC_SOLICITACAO"), QDate(2024, 7, 6)},
                {QStringLiteral("ID_TITULAR"), 9051},
                {QStringLiteral("ID_DT"), CORRECAO}});
    }

    // Opens the dashboard by pressing spbDashboard on the manager window and returns the global
    // form pointer that the press is expected to have shown.
    TfrmDashBoardDSAR *painel()
    {
        aperta(gestor(), "spbDashboard");
        return frmDashBoardDSAR;
    }

private slots:
    void initTestCase()
    {
        // Both inserts add an item with a category's text but under another subgroup and process.
        // The drill-down in window() must list mappings by category id, so this row must not
        // appear among EMPREGADOS' mappings.
        QVERIFY(prepararBase(QStringLiteral("paineldsar")));
        // an item of another pillar with a category's name, mapped in COMPRAS
        execOrg(
            QStringLiteral("INSERT INTO item5w2h (ID_ITEM5W2H, ID_LICENCIADO, ID_GRUPO5W2H, ID_SUBGRUPO5W2H, "
                           "DESC_ITEM5W2H) VALUES (9060, 1, 1, 9040, 'EMPREGADOS')"));
        execOrg(QStringLiteral("INSERT INTO mapeamentodados (ID_LICENCIADO, ID_PROCESSO, ID_GRUPO5W2H, "
                               "ID_SUBGRUPO5W2H, ID_ITEM5W2H) VALUES (1, 31, 1, 9040, 9060)"));
    }
    void cleanupTestCase() { descartar(); }
    void init()
    {
        // Every test starts from fresh request rows.
        QVERIFY(iniciar());
        requisicoes();
        // The recorder is cleared after setup, so each test sees only the messages its own steps
        // raise.
        m_r->clear();
    }
    void cleanup() { restaurar(); }

    void data()
    {
        Connection &c = *m_org;
        QString erro;
        // Years are listed newest first, and only years that have requests appear. A controller
        // with no requests gives an empty list and leaves erro empty.
        QCOMPARE(AnosPainel(c, ALFA, &erro), (QList<int>{2025, 2024}));
        QCOMPARE(AnosPainel(c, BETA, &erro), QList<int>());
        QVERIFY(erro.isEmpty());

        // a month without requests has no bar; rejections count as not attended
        const PainelLido t = TotaisMensais(c, {ALFA, 2025});
        // On failure the reader's own error text is printed.
        QVERIFY2(t.ok, qPrintable(t.erro));
        QCOMPARE(valores(t.dados),
                 (QStringList{QStringLiteral("MAR=3/2/1/1"), QStringLiteral("MAI=1/0/0/0")}));
        // Each series is read as "name colour", which pins both the legend order and the colours.
        QStringList series;
        for (const GraficoSerie &s : t.dados.series)
            series << s.nome + QLatin1Char(' ') + s.cor;
        QCOMPARE(
            series,
            (QStringList{QStringLiteral("REGISTRADAS #3EC0FF"), QStringLiteral("RESPONDIDAS #FFB693"),
                         QStringLiteral("ATENDIDAS #9FFFB8"), QString::fromUtf8("NÃO ATENDIDAS #FF8080")}));
        // the mean over concluded requests only: no point for May
        const PainelLido m = PrazoMedioMensal(c, {ALFA, 2025});
        // March is 12 from the attended request alone. May has only an open request and gets no
        // point, not a zero.
        QCOMPARE(valores(m.dados), QStringList{QStringLiteral("MAR=12")});
        QCOMPARE(m.dados.series.at(0).nome, QStringLiteral("PRAZO MEDIO"));
        // The third field filters by holder category. With 9051 only the May request is left.
        QCOMPARE(valores(TotaisMensais(c, {ALFA, 2025, 9051}).dados),
                 QStringList{QStringLiteral("MAI=1/0/0/0")});
        // The fourth field filters by right. A 0 in the category field leaves the category
        // unfiltered.
        QCOMPARE(valores(TotaisMensais(c, {ALFA, 2024, 0, CORRECAO}).dados),
                 QStringList{QStringLiteral("JUL=1/1/1/0")});
        // For a controller without requests there are no categories at all, not empty bars.
        QCOMPARE(valores(TotaisMensais(c, {BETA, 2025}).dados), QStringList());

        const PainelLido cat = TotaisPorCategoria(c, {ALFA, 2025});
        QCOMPARE(valores(cat.dados),
                 (QStringList{QStringLiteral("EMPREGADOS=3"), QStringLiteral("FORNECEDORES=1")}));
        // chaves holds the category ids in the same order as the chart's categories.
        QCOMPARE(cat.chaves, (QList<int>{9050, 9051}));
        QCOMPARE(valores(TotaisPorDireito(c, {ALFA, 2024}).dados),
                 QStringList{QString::fromUtf8("CORREÇÃO DE DADOS=1")});

        // A title is two lines: the heading, then " ANO: " and the year.
        QCOMPARE(TitulosPainel::totais(2025), QString::fromUtf8("TOTAIS DE REQUISIÇÕES MENSAIS\n ANO: 2025"));
        QCOMPARE(TitulosPainel::totaisCategoria(QStringLiteral("EMPREGADOS"), 2024),
                 QString::fromUtf8(
                     "TOTAIS DE REQUISIÇÕES MENSAIS POR CATEGORIA DE TITULARES: EMPREGADOS\n ANO: 2024"));
    }

    // Opens on the newest year; another year re-titles and re-reads card 1;
    // the category slice lists that category's mappings only (by id).
    void window()
    {
        TfrmDashBoardDSAR *p = painel();
        QVERIFY(p && p->isVisible());
        // The window opens on the Totais card, with the year combo on the newest year.
        QCOMPARE(p->cartaoAtual(), int(TfrmDashBoardDSAR::Totais));
        QCOMPARE(p->ano(), 2025);
        QCOMPARE(p->grafico("chtTotais")->titulo(), TitulosPainel::totais(2025));
        QCOMPARE(p->grafico("chtPrazo")->titulo(), TitulosPainel::prazoMedio(2025));
        QCOMPARE(valores(p->grafico("chtTotais")->dados()).value(0), QStringLiteral("MAR=3/2/1/1"));
        // The detail panel stays hidden until a slice is clicked.
        QVERIFY(!w<QFrame>(p, "pnlDetalhe")->isVisible());

        // escolhe picks the combo entry by its text. The change re-titles both charts and re-reads
        // the totals, leaving only July.
        escolhe(p, "cbxAno", QStringLiteral("2024"));
        QCOMPARE(p->grafico("chtTotais")->titulo(), TitulosPainel::totais(2024));
        QCOMPARE(p->grafico("chtPrazo")->titulo(), TitulosPainel::prazoMedio(2024));
        QCOMPARE(valores(p->grafico("chtTotais")->dados()), QStringList{QStringLiteral("JUL=1/1/1/0")});

        // The test returns to 2025 so that the category pie counts the three March requests.
        escolhe(p, "cbxAno", QStringLiteral("2025"));
        aperta(p, "spbTitular");
        QCOMPARE(p->cartaoAtual(), int(TfrmDashBoardDSAR::PorTitular));
        Grafico *pizza = p->grafico("chtPizzaTitular");
        QCOMPARE(pizza->titulo(), TitulosPainel::pizzaCategoria(2025));
        // Emitting clicadoEm with index 0 stands for a click on the first slice, EMPREGADOS.
        emit pizza->clicadoEm(0, {});
        QVERIFY(w<QFrame>(p, "pnlDetalhe")->isVisible());
        QCOMPARE(w<QLabel>(p, "lblDetalhe")->text(), QStringLiteral("EMPREGADOS"));
        QStringList mapeamentos;
        // qryDetalhe5W2H holds the clicked category's mappings, walked from first to eof as
        // "lot/process" pairs. The same-named item from initTestCase is absent because it does not
        // share the category's id.
        Dataset *d = p->qryDetalhe5W2H;
        for (d->first(); !d->eof(); d->next())
            mapeamentos << d->value(QStringLiteral("TITULO_LOTEMAP")).toString() + QLatin1Char('/') +
                               d->value(QStringLiteral("TITULO_PROCESSO")).toString();
        QCOMPARE(mapeamentos, (QStringList{QStringLiteral("RH/Folha"), QStringLiteral("TI/Suporte")}));
        // Going back hides the detail panel again.
        aperta(p, "spbVoltarDetalhe");
        QVERIFY(!w<QFrame>(p, "pnlDetalhe")->isVisible());

        aperta(p, "spbTitularMes");
        QCOMPARE(p->grafico("chtTotaisTitular")->titulo(),
                 TitulosPainel::totaisCategoria(QStringLiteral("EMPREGADOS"), 2025));
        // The per-right card shows ACESSO AOS DADOS with the same March bar as the overall totals,
        // so all three March requests fall under that right.
        aperta(p, "spbSolicitacaoMes");
        QCOMPARE(p->grafico("chtTotaisDireito")->titulo(),
                 TitulosPainel::totaisDireito(QStringLiteral("ACESSO AOS DADOS"), 2025));
        QCOMPARE(valores(p->grafico("chtTotaisDireito")->dados()).value(0), QStringLiteral("MAR=3/2/1/1"));

        // Copying the chart shows exactly one message through the recorder.
        p->grafico("chtTotaisDireito")->botaoCopiar()->click();
        QCOMPARE(m_r->texts(), QStringList{QString::fromUtf8("Copiado para Área de Transferência")});
        // spbVoltar hides the dashboard and leaves the manager window on screen.
        aperta(p, "spbVoltar");
        QVERIFY(!p->isVisible());
        QVERIFY(frmRequisicaoTitular->isVisible());
    }

    void noRequests()
    {
        // This deletes every request that init had just inserted, so the panel opens with no year
        // to list.
        execOrg(QStringLiteral("DELETE FROM solicitacaotitular"));
        TfrmDashBoardDSAR *p = painel();
        QCOMPARE(w<QComboBox>(p, "cbxAno")->count(), 0);
        // With no year, both charts are left without categories.
        QVERIFY(p->grafico("chtTotais")->dados().categorias.isEmpty());
        QVERIFY(p->grafico("chtPrazo")->dados().categorias.isEmpty());
        // the titles name the current year, never "ANO: 0"
        QCOMPARE(p->grafico("chtTotais")->titulo(), TitulosPainel::totais(HOJE.year()));
        QCOMPARE(p->grafico("chtPrazo")->titulo(), TitulosPainel::prazoMedio(HOJE.year()));
        aperta(p, "spbTitular");
        QCOMPARE(p->grafico("chtPizzaTitular")->titulo(), TitulosPainel::pizzaCategoria(HOJE.year()));
        // An empty dashboard shows no warning.
        QVERIFY(m_r->texts().isEmpty());
    }
};

QTEST_MAIN(TestDashboardDsar)
#include "tst_dashboarddsar.moc"
