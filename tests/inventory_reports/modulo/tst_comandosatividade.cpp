// The activity screens reach this subsystem's reports and windows by command
// and form name: the editor's report menu, "Log's", the report options, and
// the two text windows with their prompts.

#include "../../inventory/atividades/TelasAtividades.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include "Comandos.h"
#include "ComandosInventario.h"
#include "PromptsAtividade.h"
#include "ReportDocument.h"
#include "ReportPreview.h"
#include "Servicos.h"
#include "uEditarAtividade.h"
#include "uGridAtividade.h"
#include "uLogInventario.h"
#include "uOpcaoRopa.h"
#include "uTextosAtividade.h"

// Each test works on a fresh activity made in init, and the preview hook sends every report into
// m_vistos instead of a window, so the tests can count and read the reports without showing
// anything.
class TestComandosAtividade : public QObject
{
    Q_OBJECT
    TelasInventario m_t;
    // ID_PROCESSO of the activity made by init for the current test; abre and the list tests find
    // the grid row by it.
    int m_atv = 0;
    // Reports the preview hook received, in the order they were shown; init empties it so each
    // test counts only its own reports.
    QList<std::shared_ptr<ReportDocument>> m_vistos;

    // Opens the editor the way a user does: it finds the test activity's row in the grid and
    // clicks "spbAbrir".
    TfrmEditarAtividade *abre()
    {
        frmGridAtividade->show();
        frmGridAtividade->qryAtividadeGrid->locate(QStringLiteral("ID_PROCESSO"), m_atv);
        clica(frmGridAtividade, "spbAbrir");
        // Lets the events queued by the click run before the editor form is handed back.
        QCoreApplication::processEvents();
        return frmEditarAtividade;
    }

private slots:
    // If preparation fails, no test in the case runs.
    void initTestCase() { QVERIFY(m_t.preparar(QStringLiteral("cmdatv"))); }
    void cleanupTestCase() { m_t.descartar(); }
    void init()
    {
        QVERIFY(m_t.iniciar());
        // The title "Folha de pagamento" is what menuDoEditor finds in the data-mapping report and
        // what versoes expects at the end of the versions window label.
        m_atv = m_t.base.atividade(m_t.area, QStringLiteral("Folha de pagamento"), QStringLiteral("Pagar"),
                                   {{QStringLiteral("RESP_PROCESSO"), QStringLiteral("Ana")}});
        m_vistos.clear();
        // Replaces the preview window: every document shown is appended to m_vistos.
        // listaReabreEmRopa clears the hook for one round so that a real preview opens.
        ReportPreview::setShowHook([this](std::shared_ptr<ReportDocument> d) { m_vistos << d; });
    }
    void cleanup()
    {
        // Removes the hook, so nothing after this test appends to a list the next test empties.
        ReportPreview::setShowHook({});
        // Runs after every test, so a nonzero count fails the test even when its own checks
        // passed.
        QCOMPARE(m_t.m_r->unexpected(), 0);
        m_t.terminar();
    }

    // Every entry of the editor's report menu is offered and prints its report;
    // the first goes through the options window, which selects RoPA again.
    void menuDoEditor()
    {
        TfrmEditarAtividade *f = abre();
        auto *menu = f->findChild<QMenu *>(QStringLiteral("ppRelatorios"));
        QVERIFY(menu);
        const QList<QAction *> acoes = menu->actions();
        // Exactly three entries are expected, and the indices 0, 1 and 2 below depend on this
        // order.
        QCOMPARE(acoes.size(), 3);
        for (QAction *a : acoes)
            QVERIFY2(a->isEnabled(), qPrintable(a->text()));
        // a flow recorded, so the ticked flow pages have something to print
        QVERIFY(
            Servicos::conexao()->exec(QStringLiteral("INSERT INTO fluxoprocesso (ID_PROCESSO, "
                                                     "TIT_FLUXOPROCESSO, ORDEM) VALUES (:P, 'Receber', 1)"),
                                      {{QStringLiteral("P"), m_atv}}));
        // The options window starts on RIPD with box 6 ticked. The callback records what it finds
        // when the window opens, which shows that the first entry switches back to RoPA and leaves
        // the box as it was.
        frmOpcaoRopa->rdbRipd->setChecked(true);
        frmOpcaoRopa->chk6->setChecked(true);
        bool ropa = false;
        quandoAbrir([&ropa] {
            ropa = frmOpcaoRopa->rdbRopa->isChecked() && frmOpcaoRopa->chk6->isChecked();
            // Printing adds one captured report, and "spbVoltar" closes the window so that the
            // trigger below returns.
            frmOpcaoRopa->spbImprimir->click();
            frmOpcaoRopa->spbVoltar->click();
        });
        acoes[0]->trigger();
        QVERIFY(ropa);
        acoes[1]->trigger();
        acoes[2]->trigger();
        // Three reports: one printed from the options window and one each from entries 1 and 2.
        QCOMPARE(m_vistos.size(), 3);
        QVERIFY(m_vistos[0]->texts().contains(QStringLiteral("RoPA - REGISTRO DA ATIVIDADE DE TRATAMENTO")));
        // Section 4 is printed because box 6 stayed ticked and the flow row inserted above gives
        // the page content.
        QVERIFY(m_vistos[0]->texts().contains(QStringLiteral("4 - DIAGRAMA DO FLUXO DE DADOS")));
        QVERIFY(m_vistos[1]->texts().contains(
            QStringLiteral("ROPA - REGISTRO DAS ATIVIDADES DE TRATAMENTO SINTÉTICO")));
        QVERIFY(m_vistos[2]->texts().contains(QStringLiteral("MAPEAMENTO DE DADOS DA ATIVIDADE")));
        QVERIFY(m_vistos[2]->texts().contains(QStringLiteral("Folha de pagamento")));
        // The options form is shared by all tests, so the box is unticked here to let later tests
        // start from a known state.
        frmOpcaoRopa->chk6->setChecked(false);
        // the stand-alone flow report is offered too
        QVERIFY(ExecutarComando(ComandosInventario::FLUXO_ANALITICO));
        // The flow report leaves exactly one recorded message, the image-load error, and no other.
        QCOMPARE(m_t.m_r->texts(), QStringList{QStringLiteral("Erro ao carregar imagem")});
    }

    // The activity list's detailed report opens the options window on RoPA
    // too, whatever was chosen before; the two boxes stay as they were.
    void menuDaLista()
    {
        frmGridAtividade->show();
        QVERIFY(frmGridAtividade->qryAtividadeGrid->locate(QStringLiteral("ID_PROCESSO"), m_atv));
        // Same setup as in the editor: RIPD is picked and the opinion box ticked before the list
        // entry runs; the callback expects RoPA with the box still ticked.
        frmOpcaoRopa->rdbRipd->setChecked(true);
        frmOpcaoRopa->chkParecer->setChecked(true);
        bool ropa = false;
        quandoAbrir([&ropa] {
            ropa = frmOpcaoRopa->rdbRopa->isChecked() && frmOpcaoRopa->chkParecer->isChecked();
            frmOpcaoRopa->spbVoltar->click();
        });
        frmGridAtividade->ppRelat->actions().at(0)->trigger();
        QVERIFY(ropa);
        // Restores the shared options form for the tests that follow.
        frmOpcaoRopa->chkParecer->setChecked(false);
    }

    // RIPD chosen and printed from the list, then the options reopened from
    // the list: RoPA again.
    void listaReabreEmRopa()
    {
        frmGridAtividade->show();
        QVERIFY(frmGridAtividade->qryAtividadeGrid->locate(QStringLiteral("ID_PROCESSO"), m_atv));
        QStringList marcados;
        // Two rounds. The first picks RIPD and prints, the second only looks. Both rounds must
        // find RoPA selected when the window opens.
        for (bool escolheRipd : {true, false}) {
            quandoAbrir([&marcados, escolheRipd] {
                marcados << (frmOpcaoRopa->rdbRopa->isChecked() ? QStringLiteral("RoPA")
                                                                : QStringLiteral("RIPD"));
                if (escolheRipd) {
                    clica(frmOpcaoRopa, "rdbRipd");
                    // the preview itself, closed with "Fechar"
                    ReportPreview::setShowHook({});
                    quandoAbrir([] {
                        // At this point the modal widget is the preview that "spbImprimir" opened.
                        if (QWidget *previa = QApplication::activeModalWidget())
                            clica(previa, "btnFechar");
                    });
                    clica(frmOpcaoRopa, "spbImprimir");
                }
                clica(frmOpcaoRopa, "spbVoltar");
            });
            clica(frmGridAtividade, "spbRelatorios");
            frmGridAtividade->ppRelat->actions().at(0)->trigger();
            // Closes the popup so that the next round opens it from a closed state.
            frmGridAtividade->ppRelat->close();
        }
        QCOMPARE(marcados, (QStringList{QStringLiteral("RoPA"), QStringLiteral("RoPA")}));
    }

    // "Log's" opens the versions window of the activity.
    void versoes()
    {
        TfrmEditarAtividade *f = abre();
        bool aberta = false;
        quandoAbrir([&aberta] {
            aberta = frmLogInventario->isVisible() &&
                     frmLogInventario->lblAtividade->text().endsWith(QStringLiteral("Folha de pagamento"));
            frmLogInventario->spbVoltar->click();
        });
        clica(f, "spbLogs");
        QVERIFY(aberta);
    }

    // "Rascunho de ROPA" shows the detailed description; "Voltar" stores what was typed.
    void textoDaAtividade()
    {
        TfrmEditarAtividade *f = abre();
        clica(f, "spbEditar"); // the text buttons sit on the activity's panel
        clica(f, "spbRascunho");
        QVERIFY(frmDetalheAtividade->isVisible());
        // Text is typed into the draft window, and "spbVoltar" must both hide the window and store
        // what was typed.
        frmDetalheAtividade->mmoTexto->setPlainText(QStringLiteral("Rascunho do ROPA"));
        frmDetalheAtividade->spbVoltar->click();
        QVERIFY(!frmDetalheAtividade->isVisible());
        // The column is read as bytes and decoded as UTF-8, so this expects the draft to be stored
        // as UTF-8 bytes.
        QCOMPARE(QString::fromUtf8(m_t.base
                                       .valor(QStringLiteral("SELECT DETBL_PROCESSO FROM loteprocesso WHERE "
                                                             "ID_PROCESSO = :P"),
                                              {{QStringLiteral("P"), m_atv}})
                                       .toByteArray()),
                 QStringLiteral("Rascunho do ROPA"));
        // "spbProcesso" opens the second text window; only its header is checked before it is
        // closed.
        clica(f, "spbProcesso");
        QVERIFY(frmProcessoAtividade->isVisible());
        QCOMPARE(frmProcessoAtividade->lblCabecalho->text(),
                 QStringLiteral("DESCRIÇÃO DO PROCESSO DA ATIVIDADE DE TRATAMENTO"));
        frmProcessoAtividade->close();
    }

    // The prompts' lines, the quoted values and the en dashes.
    void prompts()
    {
        const PromptsAtividade::Valores v{QStringLiteral("Saúde"), QStringLiteral("RH"),
                                          QStringLiteral("FOLHA"), QStringLiteral("Admissão")};
        // Splitting on CRLF and finding 36 pieces shows that every line of the prompt is separated
        // by CRLF. Index 6 is an empty line.
        const QStringList d = PromptsAtividade::RopaSugerido(v).split(QStringLiteral("\r\n"));
        QCOMPARE(d.size(), 36);
        QCOMPARE(d[2], QStringLiteral("O segmento da organização é: \"Saúde\"."));
        QCOMPARE(d[5], QStringLiteral("O nome da Atividade de Tratamento é: \"Admissão\"."));
        QCOMPARE(d[9],
                 QStringLiteral("### ROPA SUGERIDO \u2013 Registro das Operações de Tratamento de Dados"));
        QCOMPARE(d[21], QStringLiteral(" obs: Desconsidere ativos de tratamento, como softwares "));
        QCOMPARE(d[6], QString());
        QVERIFY(d[35].startsWith(QStringLiteral("Formate a resposta")));
        const QStringList e = PromptsAtividade::FichaProcesso(v).split(QStringLiteral("\r\n"));
        QCOMPARE(e.size(), 26);
        QCOMPARE(e[5], QStringLiteral("O nome do Departamento (área funcional) é: \"RH\"."));
        QCOMPARE(e[3], QString());
        // Any LF must follow a CR, so no bare LF separates lines.
        QVERIFY(!PromptsAtividade::FichaProcesso(v).contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
        // No trailing CRLF, so the split above has no empty last piece.
        QVERIFY(!PromptsAtividade::FichaProcesso(v).endsWith(QStringLiteral("\r\n")));
    }
};

QTEST_MAIN(TestComandosAtividade)
#include "tst_comandosatividade.moc"
