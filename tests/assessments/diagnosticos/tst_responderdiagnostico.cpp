// The answering workspace of a run through its widgets: what each answer
// panel stores and paints, the gauge, the plan panel's gates, the removal and
// moves of controls, the scrolling of a long area and two runs of one model
// kept apart.

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include "CenarioTeste.h"
#include "DiagnosticoAtual.h"
#include "Medidor.h"
#include "PainelControles.h"
#include "Paletas.h"
#include "Sessao.h"
#include "TextosDiagnosticos.h"
#include "uVisaoCenarioDiagnostico.h"

class TestResponderDiagnostico : public CenarioTeste
{
    Q_OBJECT

    static QColor fundo(QPushButton *b)
    {
        const QString css = b->styleSheet();
        const qsizetype i = css.indexOf(u'#');
        return i < 0 ? QColor() : QColor(css.mid(i, 7));
    }

    QStringList ordens(int idCenario)
    {
        QStringList out;
        const std::optional<SqlRows> r = m_org->rows(
            QStringLiteral(
                "SELECT CONCAT(ORDEM, ' ', ITEM_DIAGNOSTICO) FROM itemdiagnostico WHERE "
                "ID_LOTEDIAGNOSTICO = :C AND ORDEM IS NOT NULL AND ID_SUBGRUDIAGNOSTICO = (SELECT "
                "MIN(ID_SUBGRUDIAGNOSTICO) FROM itemdiagnostico WHERE ID_LOTEDIAGNOSTICO = :C) ORDER BY "
                "ORDEM"),
            {{QStringLiteral("C"), idCenario}});
        if (r)
            for (const SqlRow &l : *r)
                out << l.value(0).toString();
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(provisionar(QStringLiteral("respdiag")));
        QVERIFY(abrirPrograma({.menuLateral = true, .manter = true}));
    }

    void cleanupTestCase() { descartar(); }

    void init() { QVERIFY(prepararControlador()); }

    void cleanup()
    {
        fecharTelas();
        QCOMPARE(m_r->unexpected(), 0);
        restaurar();
    }

    // The papers of a run printed from its workspace: each preview closed,
    // the keys go to the workspace in front, not to the run list it covers
    // (whose "Abrir" was pressed): an Esc goes back from the workspace, a
    // second from the run list, and the side menu is back. The run list
    // closed under the workspace all the same leaves no empty work area
    // without the side menu.
    void voltarDosPapeisAoMenu()
    {
        modelo(1);
        m_menu->show();
        m_menu->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_menu.get()));
        TfrmResponderDiagnostico *f = abre(cenario());
        QVERIFY(naFrente(f));
        QTimer vigia;
        vigia.setInterval(20);
        QStringList papeis;
        connect(&vigia, &QTimer::timeout, this, [&] {
            if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                papeis << d->windowTitle();
                d->reject();
            }
        });
        vigia.start();
        QList<QAction *> acoes{w<QToolButton>(f, "spbRisco")->defaultAction()};
        acoes << w<QToolButton>(f, "spbPlanoAcao")->menu()->actions().mid(1); // the monitor aside
        acoes << w<QToolButton>(f, "spbResultado")->menu()->actions();
        acoes << w<QToolButton>(f, "spbFolha")->defaultAction();
        for (QAction *a : std::as_const(acoes))
            a->trigger();
        vigia.stop();
        QCOMPARE(papeis.size(), 6);
        m_menu->activateWindow(); // back from the last preview
        QVERIFY(QTest::qWaitForWindowActive(m_menu.get()));
        QWidget *foco = QApplication::focusWidget();
        QVERIFY2(foco && f->isAncestorOf(foco), foco ? qPrintable(foco->objectName()) : "no focus");
        QTest::keyClick(foco, Qt::Key_Escape);
        QVERIFY(!f->isVisible());
        QVERIFY(naFrente(frmCriarDiagnostico));
        QCOMPARE(m_menu->pnlLateral->maximumWidth(), 0);
        QTest::keyClick(w<QWidget>(frmCriarDiagnostico, "dbgCenario"), Qt::Key_Escape);
        QVERIFY(!frmCriarDiagnostico->isVisible());
        QCOMPARE(m_menu->pnlLateral->maximumWidth(), 300);

        // an Esc given to the covered run list leaves it open; closed anyway,
        // going back from the workspace brings the side menu back
        f = abre(cenario());
        QVERIFY(naFrente(f));
        QTest::keyClick(w<QWidget>(frmCriarDiagnostico, "spbAbrir"), Qt::Key_Escape);
        QVERIFY(frmCriarDiagnostico->isVisible());
        frmCriarDiagnostico->close();
        QVERIFY(naFrente(f));
        QCOMPARE(m_menu->pnlLateral->maximumWidth(), 0);
        clica(f, "spbVoltar");
        QCOMPARE(m_menu->pnlLateral->maximumWidth(), 300);
    }

    // "Visão 360º" of the workspace and of the run list: the results dashboard
    // and the overview come on top of the form that opened them; "Voltar" shows
    // the opener again.
    void visao360NaFrente()
    {
        modelo(1);
        TfrmResponderDiagnostico *f = abre(cenario());
        QVERIFY(naFrente(f));
        clica(f, "spbVisao");
        QCoreApplication::processEvents();
        QVERIFY(frmVisaoCenarioDiagnostico && naFrente(frmVisaoCenarioDiagnostico));
        clica(frmVisaoCenarioDiagnostico, "spbVoltar");
        QVERIFY(naFrente(f));
        clica(f, "spbVoltar");
        QVERIFY(naFrente(frmCriarDiagnostico));
        clica(frmCriarDiagnostico, "spbVisao");
        QCoreApplication::processEvents();
        QVERIFY(frmVisaoGeralDiagnostico && naFrente(frmVisaoGeralDiagnostico));
        clica(frmVisaoGeralDiagnostico, "spbVoltar");
        QVERIFY(naFrente(frmCriarDiagnostico));
    }

    // "3" on impact 4 with factor 0.5 stores 3/3/12/6.00, "NA" 6/0/0/0.00; the
    // panels' colours follow; the other run of the model is untouched; the gauge moves.
    void respostasECores()
    {
        modelo(3);
        const int c1 = cenario();
        const int c2 = cenario();
        const QString outro =
            org(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('/', ID_MATURIDADE, PROB_DIAGNOSTICO, "
                               "RISCO_DIAGNOSTICO) ORDER BY ID_CHAVEDIAGNOSTICO) FROM "
                               "itemdiagnostico WHERE ID_LOTEDIAGNOSTICO = :C"),
                {{QStringLiteral("C"), c2}})
                .toString();
        TfrmResponderDiagnostico *f = abre(c1);
        QVERIFY(f && f->isVisible());
        QCOMPARE(DiagnosticoAtual::instancia().lote(), c1);
        QCOMPARE(f->qryITEMDIAG->recordCount(), 3);
        auto *painel = f->findChild<PainelControles *>(QStringLiteral("pnlControles"));
        QVERIFY(painel);
        const int id0 = painel->controles().at(0).id;
        const int id1 = painel->controles().at(1).id;

        painel->botaoResposta(0, 3)->click();
        QCOMPARE(figuras(id0), QStringLiteral("3/3/12/6.00"));
        painel->botaoResposta(1, 6)->click();
        QCOMPARE(figuras(id1), QStringLiteral("6/0/0/0.00"));
        QCOMPARE(w<Medidor>(f, "ggRespostas")->valor(), 2 * 100 / 4);
        foto(m_menu.get(), QStringLiteral("d35-responder-diagnostico.png"));

        // Colours: "5" all five green, "2" the first two orange, "NA" all yellow.
        const QList<std::pair<int, int>> casos{{5, 5}, {2, 2}, {6, 5}};
        for (const auto &[nivel, pintados] : casos) {
            painel->botaoResposta(0, nivel)->click();
            for (int n = 1; n <= 5; ++n)
                QCOMPARE(fundo(painel->botaoResposta(0, n)),
                         n <= pintados ? Paletas::corNivelResposta(nivel) : QColor());
        }
        QCOMPARE(
            org(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('/', ID_MATURIDADE, PROB_DIAGNOSTICO, "
                               "RISCO_DIAGNOSTICO) ORDER BY ID_CHAVEDIAGNOSTICO) FROM itemdiagnostico WHERE "
                               "ID_LOTEDIAGNOSTICO = :C"),
                {{QStringLiteral("C"), c2}})
                .toString(),
            outro);

        // "Plano" on a not-applicable control refuses.
        painel->botaoPlano(0)->click();
        QCOMPARE(m_r->texts().last(),
                 QStringLiteral("ATENÇÃO\rMATURIDADE [NÃO APLICÁVEL]\rNO CONTEXTO DO TRATAMENTO"));

        // Answering everything fills the gauge and the list of unanswered says so.
        painel->botaoResposta(2, 1)->click();
        clica(f, "spbProximo");
        QCOMPARE(f->qryITEMDIAG->recordCount(), 1);
        painel->botaoResposta(0, 4)->click();
        QCOMPARE(w<Medidor>(f, "ggRespostas")->valor(), 100);
        clica(f, "spbNaoRespondidos");
        QCOMPARE(m_r->texts().last(), QStringLiteral("Todos os Controles foram Respondidos"));

        // Closing brings the run list's bars up to date, with the side menu still collapsed.
        clica(f, "spbVoltar");
        QVERIFY(!f->isVisible());
        QCOMPARE(frmCriarDiagnostico->larguraBarra(c1), 200);
        QCOMPARE(m_menu->pnlLateral->maximumWidth(), 0);
    }

    // A run without action plans shows no "Plano"; a level-2 user answers but
    // cannot remove; neither the reserved level 9 nor nobody creates, imports
    // or removes controls.
    void semPlanoENivel2()
    {
        modelo(1);
        const int c = cenario(false);
        Sessao::definirNivel(2);
        TfrmResponderDiagnostico *f = abre(c);
        QVERIFY(f);
        auto *painel = f->findChild<PainelControles *>(QStringLiteral("pnlControles"));
        QVERIFY(!painel->botaoPlano(0)->isVisible());
        QVERIFY(!w<QToolButton>(f, "spbPlanoAcao")->isVisible());
        QVERIFY(!w<QPushButton>(f, "spbRemover")->isEnabled());
        QVERIFY(!w<QPushButton>(f, "spbCriar")->isEnabled());
        QVERIFY(!w<QPushButton>(f, "spbImportar")->isEnabled());
        painel->botaoResposta(0, 2)->click();
        QCOMPARE(figuras(painel->controles().at(0).id), QStringLiteral("2/4/16/8.00"));

        for (int nivel : {9, int(NIVEL_NINGUEM), 1}) {
            f->hide();
            Sessao::definirNivel(nivel);
            f->show();
            QCoreApplication::processEvents();
            for (const char *b : {"spbCriar", "spbImportar", "spbRemover"})
                QVERIFY2(w<QPushButton>(f, b)->isEnabled() == (nivel == 1), b);
        }
    }

    // Removing: "No" still numbers 1..n, "Yes" removes and numbers; a move swaps two numbers.
    void removerEMover()
    {
        modelo(4);
        const int c = cenario();
        execOrg(QStringLiteral("UPDATE itemdiagnostico SET ORDEM = ORDEM * 10 WHERE ID_LOTEDIAGNOSTICO = :C"),
                {{QStringLiteral("C"), c}});
        TfrmResponderDiagnostico *f = abre(c);
        auto *painel = f->findChild<PainelControles *>(QStringLiteral("pnlControles"));
        m_r->answerNo();
        clica(f, "spbRemover");
        QCOMPARE(ordens(c), (QStringList{QStringLiteral("1 Pergunta 1"), QStringLiteral("2 Pergunta 2"),
                                         QStringLiteral("3 Pergunta 3"), QStringLiteral("4 Pergunta 4")}));
        // "Detalhes" stands on the second control (its window closed untouched).
        QVERIFY(respondeModal([&] { painel->botaoDetalhes(1)->click(); },
                              [](QWidget *janela) { aperta(janela, "spbCancelar"); }));
        m_r->answerYes();
        clica(f, "spbRemover");
        QCOMPARE(m_r->texts().last(), TextosDiagnosticos::PERGUNTA_EXCLUIR_REGISTRO);
        QCOMPARE(ordens(c), (QStringList{QStringLiteral("1 Pergunta 1"), QStringLiteral("2 Pergunta 3"),
                                         QStringLiteral("3 Pergunta 4")}));
        QCOMPARE(painel->atual(), painel->controles().at(0).id);
        clica(f, "spbCima"); // the first does not move up
        clica(f, "spbBaixo");
        QCOMPARE(ordens(c), (QStringList{QStringLiteral("1 Pergunta 3"), QStringLiteral("2 Pergunta 1"),
                                         QStringLiteral("3 Pergunta 4")}));
        QCOMPARE(painel->controles().at(1).pergunta, QStringLiteral("Pergunta 1"));
    }

    // An area of 30 controls keeps 13 panels and scrolls one control per wheel notch.
    void rolagem()
    {
        modelo(30);
        TfrmResponderDiagnostico *f = abre(cenario());
        auto *painel = f->findChild<PainelControles *>(QStringLiteral("pnlControles"));
        QCOMPARE(painel->controles().size(), 30);
        QCOMPARE(painel->findChildren<QPushButton *>(QStringLiteral("btnResposta0_NA")).size(), 1);
        QCOMPARE(painel->primeiro(), 0);
        QWheelEvent abaixo(QPointF(10, 10), QPointF(10, 10), {}, QPoint(0, -120), Qt::NoButton, {},
                           Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(painel, &abaixo);
        QCOMPARE(painel->primeiro(), 1);
        painel->botaoResposta(0, 5)->click();
        QCOMPARE(figuras(painel->controles().at(1).id), QStringLiteral("5/1/4/2.00"));
        QWheelEvent acima(QPointF(10, 10), QPointF(10, 10), {}, QPoint(0, 120), Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(painel, &acima);
        QCOMPARE(painel->primeiro(), 0);
    }
};

QTEST_MAIN(TestResponderDiagnostico)
#include "tst_responderdiagnostico.moc"
