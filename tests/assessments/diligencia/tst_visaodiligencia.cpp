// The due-diligence dashboard through its widgets, opened by the command the
// answering screen's "Visão 360º" runs: the run opened for answering, its
// answer counts and gauge, the maturity card only; a run without rated
// controls shows "-" and no band.

#include <QDir>
#include <QLabel>
#include <QStackedWidget>

#include "../resultados/FixturaResultados.h"
#include "Clock.h"
#include "Comandos.h"
#include "DiagnosticoAtual.h"
#include "Grafico.h"
#include "Medidor.h"
#include "Modulos.h"
#include "ProgramaTeste.h"
#include "uVisaoCenarioDiligence.h"

// Each test builds its own run through the fixture and opens the dashboard the way the answering
// screen does; the widgets are read directly from the returned form.
class TestVisaoDiligencia : public ProgramaTeste
{
    Q_OBJECT

    FixturaResultados m_f;
    int m_fornecedor = 0;

    // Sets the current supplier, then the run, then runs the command, stopping at the first
    // failure; any failure returns nullptr, so callers QVERIFY the form before touching it.
    TfrmVisaoCenarioDiligence *abrir(int lote)
    {
        if (!DiagnosticoAtual::instancia().definirFornecedor(m_fornecedor) ||
            !DiagnosticoAtual::instancia().abrirDiligencia(lote) ||
            !ExecutarComando(QStringLiteral("frmVisaoCenarioDiligence")))
            return nullptr;
        // Lets pending events be handled before the form's widgets are read.
        QCoreApplication::processEvents();
        return frmVisaoCenarioDiligence;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(provisionar(QStringLiteral("visaodilig")));
        QVERIFY(abrirPrograma({.menuLateral = true, .manter = true}));
        // The fixture writes its rows through the organisation connection, so it has to be pointed
        // at it here, after the program is open.
        m_f.externa = m_org.get();
    }
    void cleanupTestCase() { descartar(); }

    void init()
    {
        m_f.controladorAlfa();
        // Each test gets its own supplier id, kept for abrir to make it current.
        m_fornecedor = m_f.fornecedor(QStringLiteral("FORNECEDOR GAMA"));
        logar(0);
        QVERIFY(abrirAreaTrabalho(501));
    }
    void cleanup() { restaurar(); }

    // 10 controls: 4 rated, 2 not applicable, 4 unanswered
    void dezControles()
    {
        const int lote = m_f.diligencia(m_fornecedor, QStringLiteral("DUE DILIGENCE 2026"));
        m_f.areaDiligencia(lote, 21, QStringLiteral("SEGURANÇA DA INFORMAÇÃO"), 1);
        m_f.areaDiligencia(lote, 22, QStringLiteral("GESTÃO DE CONTRATOS"), 2);
        m_f.areaDiligencia(lote, 23, QStringLiteral("SÓ NÃO APLICÁVEIS"), 3);
        int o = 0;
        // Levels 1, 3, 5 and 4 are rated, 6 is not applicable and 9 is unanswered, which gives the
        // 4/2/4 split checked below; area 23 holds only levels 6 and 9.
        for (const auto &[area, nivel] : {std::pair{21, 1},
                                          {21, 3},
                                          {21, 5},
                                          {22, 4},
                                          {23, 6},
                                          {23, 6},
                                          {21, 9},
                                          {22, 9},
                                          {22, 9},
                                          {23, 9}}) {
            // o runs from 1 to 10 and is used both as the item's order and as the number in its
            // title.
            ++o;
            m_f.itemDiligencia(lote, area, o, QStringLiteral("CONTROLE %1").arg(o), nivel);
        }
        // the commands of the answering screen are offered
        for (const char *c : {"frmVisaoCenarioDiligence", "frmCapaDiligence", "frmCapaDiligenceFolha"})
            QVERIFY2(Modulos::comando(QString::fromLatin1(c)), c);

        TfrmVisaoCenarioDiligence *f = abrir(lote);
        QVERIFY(f && f->isVisible());
        QCOMPARE(f->lblTitulo->text(), QStringLiteral("TÍTULO: DUE DILIGENCE 2026"));
        QCOMPARE(f->lblResponsavel->text(), QStringLiteral("RESPONSÁVEL: EDITORA DD"));
        QCOMPARE(f->chtRespostas->titulo(), QStringLiteral("TOTAL DE CONTROLES: 10"));
        QCOMPARE(f->chtRespostas->dados().categorias,
                 (QStringList{QStringLiteral("REPONDIDO: 4"), QStringLiteral("NÃO RESPONDIDO: 4"),
                              QStringLiteral("NÃO APLICÁVEL: 2")}));
        // The gauge counts rated plus not applicable: (4 + 2) / 10 gives 60, shown as "6 de 10".
        QCOMPARE(f->ggRespostas->valor(), 60);
        QCOMPARE(f->ggRespostas->legenda(), QStringLiteral("6 de 10"));
        // the reduced twin: no navigation, plan summary, heat map or plan cards
        QVERIFY(f->navegacao.isEmpty());
        QVERIFY(!f->chtResumoPlano);
        QCOMPARE(f->cartoes->count(), 1);
        // area rows with rated controls, fewest first; the all-6/9 area has none
        QCOMPARE(f->painel().porMaturidade.size(), 2);
        // Area 22 has one rated control (level 4) and area 21 has three, so area 22 comes first.
        QCOMPARE(f->painel().porMaturidade.at(0).nome, QStringLiteral("GESTÃO DE CONTRATOS"));
        QCOMPARE(f->chtMaturidade->dados().categorias,
                 (QStringList{QStringLiteral("GDC"), QStringLiteral("SDI")}));
        // M = (0 + 2 + 4 + 3) / 16
        QVERIFY(f->lblPercentual->text().startsWith(QStringLiteral("56")));
        // With rated controls present, the band is filled and the radar image is drawn.
        QVERIFY(f->pnlFaixa->text() != QStringLiteral("-"));
        QVERIFY(!f->imgRadar->imagem().isNull());
        capturar(f, QStringLiteral("c36-visao-diligencia"));
        f->close();
    }

    void semControleAvaliado()
    {
        const int lote = m_f.diligencia(m_fornecedor, QStringLiteral("TUDO NA"));
        m_f.areaDiligencia(lote, 21, QStringLiteral("ÁREA"), 1);
        // Three controls, all at level 6: none is rated, so there is no percentage, no band and no
        // maturity row, yet all 3 of 3 count towards the gauge.
        for (int o = 1; o <= 3; ++o)
            m_f.itemDiligencia(lote, 21, o, QStringLiteral("NA %1").arg(o), 6);
        TfrmVisaoCenarioDiligence *f = abrir(lote);
        QVERIFY(f);
        QCOMPARE(f->lblPercentual->text(), QStringLiteral("-"));
        QCOMPARE(f->pnlFaixa->text(), QStringLiteral("-"));
        QCOMPARE(f->ggRespostas->valor(), 100); // every control not applicable: a full gauge
        QVERIFY(f->painel().porMaturidade.isEmpty());
        f->close();
    }
};

QTEST_MAIN(TestVisaoDiligencia)
#include "tst_visaodiligencia.moc"
