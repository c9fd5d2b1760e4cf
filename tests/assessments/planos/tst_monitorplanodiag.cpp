// The plan monitor of a run on the real server, today being 10/03/2026: the
// five entries of "Exibir" with and without a person, the counters, the
// messages of an empty list, the edit panel's save rules, the delay shown,
// the workspace's command, and the printed list read back from its PDF.

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QToolButton>

#include "../../platform/report/ReportTestSupport.h"
#include "SaidaTeste.h"

#include "GuardaDigitado.h"
#include "PlanoDiagTeste.h"
#include "ReportDocument.h"
#include "ReportPreview.h"
#include "TextosPlanoDiagnostico.h"
#include "TextosPlanos.h"

class TestMonitorPlanoDiag : public PlanoDiagTeste
{
    Q_OBJECT

    // Ticks "FILTRAR POR RESPONSÁVEL" and picks the person.
    void filtrarPor(TfrmMonitorPlanoAcaoDiagnostico *f, const QString &pessoa)
    {
        if (!w<QCheckBox>(f, "chkResponsavel")->isChecked())
            clica(f, "chkResponsavel");
        escolhe(f, "cbxResponsavel", pessoa);
    }

    // The panel opened on a listed control.
    bool detalhar(TfrmMonitorPlanoAcaoDiagnostico *f, const QString &questao)
    {
        if (!f->qryPlanoAcao->locate(QStringLiteral("ITEM_DIAGNOSTICO"), questao))
            return false;
        clica(f, "spbDetalhes");
        return w<QFrame>(f, "pnlEdicao")->isVisible();
    }

    // The printed list of what the monitor shows, as "Imprimir" previews it.
    std::shared_ptr<ReportDocument> imprimir(TfrmMonitorPlanoAcaoDiagnostico *f)
    {
        std::shared_ptr<ReportDocument> visto;
        ReportPreview::setShowHook([&visto](std::shared_ptr<ReportDocument> d) { visto = std::move(d); });
        clica(f, "spbImprimir");
        return visto;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(provisionar(QStringLiteral("monplanodiag")));
        QVERIFY(abrirPrograma({.menuLateral = true, .manter = true}));
    }

    void cleanupTestCase() { descartar(); }

    void init()
    {
        QVERIFY(prepararPlanos());
        runDoMonitor();
        m_r->clear();
    }

    void cleanup()
    {
        if (frmMonitorPlanoAcaoDiagnostico && frmMonitorPlanoAcaoDiagnostico->isVisible())
            frmMonitorPlanoAcaoDiagnostico->reject();
        fecharTelas();
        QCOMPARE(m_r->unexpected(), 0);
        restaurar();
    }

    // Without a person the status entries list every control of that status
    // (the not-applicable C4 under "ABERTO"), "TODAS AS AÇÕES" the rated ones;
    // with a person every entry keeps to the person's rated controls. The
    // counters follow the person only; C5, without a status, is in none.
    void entradas_data()
    {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("pessoa");
        QTest::addColumn<QStringList>("listados");
        QTest::addColumn<QString>("contadores");
        const QString todos = QStringLiteral("5/2/2/1/2");
        const QString daAna = QStringLiteral("3/1/1/1/2");
        const QString ana = QStringLiteral("Ana");
        const auto c = [](const char *lista) { return QString::fromLatin1(lista).split(u','); };
        QTest::newRow("TODAS") << "TODAS AS AÇÕES" << QString() << c("C1,C2,C3,C5,C6,C7") << todos;
        QTest::newRow("ABERTO") << "ABERTO" << QString() << c("C1,C4,C7") << todos;
        QTest::newRow("ANDAMENTO") << "ANDAMENTO" << QString() << c("C2,C6") << todos;
        QTest::newRow("ATRASADAS") << "ATRASADAS" << QString() << c("C1,C2") << todos;
        QTest::newRow("CONCLUÍDAS") << "CONCLUÍDAS" << QString() << c("C3") << todos;
        QTest::newRow("TODAS de Ana") << "TODAS AS AÇÕES" << ana << c("C1,C2,C3") << daAna;
        QTest::newRow("ABERTO de Ana") << "ABERTO" << ana << c("C1") << daAna;
        QTest::newRow("ANDAMENTO de Ana") << "ANDAMENTO" << ana << c("C2") << daAna;
        QTest::newRow("ATRASADAS de Ana") << "ATRASADAS" << ana << c("C1,C2") << daAna;
        QTest::newRow("CONCLUÍDAS de Ana") << "CONCLUÍDAS" << ana << c("C3") << daAna;
    }
    void entradas()
    {
        QFETCH(QString, entrada);
        QFETCH(QString, pessoa);
        QFETCH(QStringList, listados);
        QFETCH(QString, contadores);
        TfrmMonitorPlanoAcaoDiagnostico *f = monitor();
        QCOMPARE(w<QComboBox>(f, "cbxFiltro")->currentText(), QStringLiteral("TODAS AS AÇÕES"));
        QVERIFY(!w<QWidget>(f, "spbEmail")->isVisible());
        if (!pessoa.isEmpty())
            filtrarPor(f, pessoa);
        escolhe(f, "cbxFiltro", entrada);
        QCOMPARE(PlanoDiagTeste::listados(f), listados);
        QCOMPARE(PlanoDiagTeste::contadores(f), contadores);
        QVERIFY(m_r->texts().isEmpty());
    }

    // A person without actions: the message, with the counters at that
    // person's zeros; choosing "TODAS AS AÇÕES" again tells it again. Another
    // entry with nothing listed says nothing until the panel is asked for.
    void listaVazia()
    {
        TfrmMonitorPlanoAcaoDiagnostico *f = monitor();
        filtrarPor(f, QStringLiteral("Caio"));
        QCOMPARE(m_r->texts(), QStringList{TextosPlanos::SEM_ACOES_RESPONSAVEL});
        QCOMPARE(PlanoDiagTeste::contadores(f), QStringLiteral("0/0/0/0/0"));
        escolhe(f, "cbxFiltro", QStringLiteral("CONCLUÍDAS"));
        escolhe(f, "cbxFiltro", QStringLiteral("TODAS AS AÇÕES"));
        QCOMPARE(m_r->texts().size(), 2);
        QCOMPARE(m_r->texts().last(), TextosPlanos::SEM_ACOES_RESPONSAVEL);
        QCOMPARE(PlanoDiagTeste::contadores(f), QStringLiteral("0/0/0/0/0"));

        filtrarPor(f, QStringLiteral("Bia"));
        escolhe(f, "cbxFiltro", QStringLiteral("CONCLUÍDAS"));
        QVERIFY(PlanoDiagTeste::listados(f).isEmpty());
        m_r->clear();
        clica(f, "spbDetalhes");
        QCOMPARE(m_r->texts(), QStringList{TextosPlanoDiagnostico::SEM_PLANO_FILTRO});
        QVERIFY(!w<QFrame>(f, "pnlEdicao")->isVisible());
    }

    // The edit panel: "ABERTO" saves without checks and keeps the residual; the
    // monitor's own checks; a start left empty makes both dates today.
    void painel_data()
    {
        QTest::addColumn<QString>("questao");
        QTest::addColumn<QString>("pessoa");
        QTest::addColumn<QString>("limite");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("gravado"); // empty: nothing stored
        QTest::newRow("ABERTO sem checagens, residual mantido")
            << "C2" << QString() << "-" << TextosPlanoDiagnostico::ABERTO << QString()
            << QStringLiteral("5/-/-/-/-/ABERTO/3.00");
        QTest::newRow("limite antes do início") << "C6" << QString() << "28022026" << QString()
                                                << TextosPlanoDiagnostico::LIMITE_ANTES_INICIO << QString();
        QTest::newRow("sem responsável") << "C5" << QString() << "-" << TextosPlanoDiagnostico::ANDAMENTO
                                         << TextosPlanos::SEM_RESPONSAVEL_MONITOR << QString();
        QTest::newRow("sem início: hoje nos dois")
            << "C7"
            << "Bia"
            << "25032026" << TextosPlanoDiagnostico::ANDAMENTO << QString()
            << QStringLiteral("2/Bia/10.03.2026/10.03.2026/-/ANDAMENTO/3.00");
    }
    void painel()
    {
        QFETCH(QString, questao);
        QFETCH(QString, pessoa);
        QFETCH(QString, limite);
        QFETCH(QString, status);
        QFETCH(QString, mensagem);
        QFETCH(QString, gravado);
        const QString antes = PlanoDiagTeste::gravado(questao);
        TfrmMonitorPlanoAcaoDiagnostico *f = monitor();
        QVERIFY(detalhar(f, questao));
        QVERIFY(!w<QWidget>(f, "grdPlano")->isEnabled());
        foto(f, QStringLiteral("p34-monitor-painel-%1.png").arg(questao));
        if (!pessoa.isEmpty())
            escolhe(f, "cbxResponsavelPlano", pessoa);
        if (limite != QStringLiteral("-"))
            digita(f, "edtLimite", limite);
        if (!status.isEmpty())
            escolhe(f, "cbxStatus", status);
        clica(f, "spbSalvar");
        QCOMPARE(m_r->texts(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        QCOMPARE(w<QFrame>(f, "pnlEdicao")->isVisible(), !mensagem.isEmpty());
        if (!mensagem.isEmpty()) {
            clica(f, "spbCancelar");
            QVERIFY(!f->qryPlanoAcao->isEditing());
        }
        QCOMPARE(PlanoDiagTeste::gravado(questao), gravado.isEmpty() ? antes : gravado);
        // the list and counters were read again after a save
        if (!gravado.isEmpty())
            QCOMPARE(f->qryPlanoAcao->isEditing(), false);
    }

    // Esc and the title bar ask before what was typed in the edit panel goes
    // (No keeps the window, the panel and the text; Yes drops the edit); the
    // panel opened but not typed into closes unasked.
    void painelSaida_data() { linhasSaida(); }
    void painelSaida()
    {
        QFETCH(bool, esc);
        QFETCH(int, resposta);
        const QString antes = PlanoDiagTeste::gravado(QStringLiteral("C2"));
        TfrmMonitorPlanoAcaoDiagnostico *f = monitor();
        QVERIFY(detalhar(f, QStringLiteral("C2")));
        if (resposta >= 0)
            digita(f, "mmOBS", QStringLiteral("meio digitado"));
        QCOMPARE(sai(f, esc, resposta, *m_r), perguntasDaSaida(resposta));
        QCOMPARE(f->isVisible(), resposta == 0);
        if (resposta == 0) {
            QVERIFY(w<QFrame>(f, "pnlEdicao")->isVisible());
            QCOMPARE(w<QPlainTextEdit>(f, "mmOBS")->toPlainText(), QStringLiteral("meio digitado"));
            clica(f, "spbCancelar");
        }
        QVERIFY(!f->qryPlanoAcao->isEditing());
        QCOMPARE(PlanoDiagTeste::gravado(QStringLiteral("C2")), antes);
    }

    // "Atraso": "-" without a start, with a completion or without a deadline;
    // else the days past the deadline, 0 before it.
    void atraso()
    {
        TfrmMonitorPlanoAcaoDiagnostico *f = monitor();
        foto(f, QStringLiteral("p34-monitor.png"));
        QStringList vistos;
        Dataset *ds = f->qryPlanoAcao;
        for (int r = 0; r < ds->recordCount(); ++r)
            vistos << ds->rowValue(r, ds->fieldIndex(QStringLiteral("ITEM_DIAGNOSTICO"))).toString() + u'=' +
                          ds->rowValue(r, ds->fieldIndex(QStringLiteral("ATRASO"))).toString();
        QCOMPARE(vistos.join(u' '), QStringLiteral("C1=1 C2=1 C3=- C5=- C6=0 C7=-"));
    }

    // The workspace's "Monitor do Plano de Ação" opens it modally on the open run.
    void comandoDoEspaco()
    {
        TfrmResponderDiagnostico *ws = abre(m_lote);
        QVERIFY(ws);
        QAction *acao = nullptr;
        for (QAction *a : w<QToolButton>(ws, "spbPlanoAcao")->menu()->actions())
            if (a->text() == QStringLiteral("Monitor do Plano de Ação"))
                acao = a;
        QVERIFY(acao && acao->isEnabled());
        QString titulo;
        QStringList listados;
        QVERIFY(respondeModal([acao] { acao->trigger(); },
                              [&](QWidget *j) {
                                  titulo = j->windowTitle();
                                  listados = PlanoDiagTeste::listados(frmMonitorPlanoAcaoDiagnostico);
                                  clica(j, "spbVoltar");
                              }));
        QCOMPARE(titulo, TextosPlanoDiagnostico::CAPTION_MONITOR);
        QCOMPARE(listados.size(), 6);
    }

    // The printed list: the run's title, the criterion line with its counter
    // in three digits, the column heads, the shared footer, and the badges and
    // risk classes on their colours in the rendered page.
    void relatorio()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            QSKIP("poppler-utils missing");
        plano(QStringLiteral("C5"), 1, TextosPlanoDiagnostico::ABERTO, m_bia, {}, {}, {});
        TfrmMonitorPlanoAcaoDiagnostico *f = monitor();
        escolhe(f, "cbxFiltro", QStringLiteral("ABERTO"));
        std::shared_ptr<ReportDocument> doc = imprimir(f);
        QVERIFY(doc);
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("aberto.pdf"));
        QString erro;
        QVERIFY2(doc->savePdf(arquivo, &erro), qPrintable(erro));
        QString criterio;
        for (const ReportItem &i : doc->pages.at(0).items)
            if (i.name == QLatin1String("lblCriterio"))
                criterio = i.text;
        QCOMPARE(criterio, QStringLiteral("TOTAL DE AÇÕES EM ABERTO:   003"));
        const QString texto = ReportTest::pdfText(arquivo);
        for (const char *palavra : {"LEI GERAL DE PROTEÇÃO DE DADOS",
                                    "Run",
                                    "AGENTE DE TRATAMENTO:",
                                    "ALFA",
                                    "CONTROLE DO DIAGNÓSTICO",
                                    "RISCO",
                                    "AÇÃO",
                                    "RESPONSÁVEL",
                                    "INICIO",
                                    "LIMITE",
                                    "PREVISÃO",
                                    "DIAS",
                                    "CONCLUSÃO",
                                    "ATRASO",
                                    "REALIZADO",
                                    "OBSERVAÇÕES",
                                    "SUGESTÃO DA AÇÃO",
                                    "ANOTAÇÕES DO DIAGNÓSTICO",
                                    "ANOTAÇÕES DO PLANO DE AÇÃO",
                                    "Sugestão C7",
                                    "LICENCIADO:",
                                    "PRIVANTO (R)"})
            QVERIFY2(texto.contains(QString::fromUtf8(palavra)), palavra);
        QVERIFY2(texto.contains(QRegularExpression(QStringLiteral("TOTAL DE AÇÕES EM ABERTO:\\s+003"))),
                 qPrintable(texto));
        QVERIFY(!texto.contains(QStringLiteral("Sugestão C2")));

        // Ana's plans in every status, rendered: badge and risk colours inside their boxes.
        filtrarPor(f, QStringLiteral("Ana"));
        escolhe(f, "cbxFiltro", QStringLiteral("TODAS AS AÇÕES"));
        doc = imprimir(f);
        QVERIFY(doc);
        const QString todas = pasta.filePath(QStringLiteral("ana.pdf"));
        QVERIFY2(doc->savePdf(todas, &erro), qPrintable(erro));
        QProcess p;
        p.start(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"), QStringLiteral("-f"),
                 QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), todas,
                 pasta.filePath(QStringLiteral("ana"))});
        QVERIFY(p.waitForFinished(60000));
        const QStringList pngs = QDir(pasta.path()).entryList({QStringLiteral("ana*.png")});
        QCOMPARE(pngs.size(), 1);
        const QImage img(QDir(pasta.path()).filePath(pngs.first()));
        foto(nullptr, QStringLiteral("p34-relatorio.png"), img);
        QStringList cores;
        for (const ReportItem &i : doc->pages.at(0).items)
            if (i.name == QLatin1String("txtStatus") || i.name == QLatin1String("txtRisco"))
                cores << i.text + u'=' + img.pixelColor((i.rect.topLeft() + QPointF(2, 2)).toPoint()).name();
        QCOMPARE(cores, (QStringList{QStringLiteral("ALTO=#ff8080"), QStringLiteral("ABERTO=#ffff00"),
                                     QStringLiteral("ALTO=#ff8080"), QStringLiteral("ANDAMENTO=#ff8040"),
                                     QStringLiteral("MÉDIO=#ff8000"), QStringLiteral("CONCLUÍDO=#6ccfff")}));
    }
};

QTEST_MAIN(TestMonitorPlanoDiag)
#include "tst_monitorplanodiag.moc"
