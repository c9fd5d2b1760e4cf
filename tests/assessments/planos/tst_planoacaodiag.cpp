// The action plan of a control through its widgets, opened from the
// workspace's "Plano": the save rules in their order, the status effects, the
// response groups of the run's strategy, the residual risk, a save the
// database refuses, closing without saving, the agenda and the dialog's looks.

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "PainelControles.h"
#include "PlanoDiagTeste.h"
#include "TextosPlanoDiagnostico.h"
#include "TextosPlanos.h"
#include "uAgendaApoio.h"
#include "uGrupoApoio.h"

// Each slot starts from plans put back by init, and most first call abrirRun, which sets m_ws.
// Cleanup drops the refusal trigger, closes the screens and fails the slot if any message arrived
// that the recorder did not expect.
class TestPlanoAcaoDiag : public PlanoDiagTeste
{
    Q_OBJECT

    TfrmResponderDiagnostico *m_ws = nullptr;

    // A run of three controls (impact 4) whose first, C1, is at level 3 (risk
    // 12) with response 2 (residual 3.00) and no plan; the workspace open on it.
    bool abrirRun(int estrategia = 0)
    {
        modelo(3);
        m_lote = cenario();
        nomearItens();
        plano(QStringLiteral("C1"), 3, {}, 0, {}, {}, {});
        // The strategy is stored before abre, so the workspace opens with it already in place.
        // estrategias depends on this order to get the right response group.
        execOrg(QStringLiteral("UPDATE lotediagnostico SET PLANORESP_LOTEDIAGNOSTICO = :E WHERE "
                               "ID_LOTEDIAGNOSTICO = :L"),
                {{QStringLiteral("E"), estrategia}, {QStringLiteral("L"), m_lote}});
        // m_ws is kept for painel() and for the later qryITEMDIAG edit checks. A workspace that
        // did not open, or is hidden, makes the run fail.
        m_ws = abre(m_lote);
        return m_ws && m_ws->isVisible();
    }

    PainelControles *painel() const
    {
        // Looked up by object name on every call. Callers use the result without a null check, so
        // the panel must exist once abrirRun has succeeded.
        return m_ws->findChild<PainelControles *>(QStringLiteral("pnlControles"));
    }

    // "Plano" of C1, the steps inside the dialog; whether the dialog was still
    // open after them (it is then left with "Cancelar / Voltar").
    bool noPlano(const std::function<void(QWidget *)> &passos)
    {
        bool aberto = false;
        const bool respondeu = respondeModal([this] { painel()->botaoPlano(0)->click(); },
                                             [&](QWidget *janela) {
                                                 passos(janela);
                                                 // Read right after the steps and before any cancel.
                                                 // A save that closed the dialog gives false, and a
                                                 // dialog left open by a message gives true.
                                                 aberto = janela->isVisible();
                                                 if (aberto)
                                                     clica(janela, "spbCancelar");
                                             });
        // A dialog that never opened also leaves aberto false, so only this warning tells that
        // case apart from a successful save.
        if (!respondeu)
            qWarning("the plan dialog did not open or did not close");
        return aberto;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(provisionar(QStringLiteral("planodiag")));
        // manter keeps the program open across all slots, so every slot must leave the screens
        // closed through cleanup.
        QVERIFY(abrirPrograma({.menuLateral = true, .manter = true}));
    }

    void cleanupTestCase() { descartar(); }

    // Runs before every data row, so each row starts from the same stored plans.
    void init() { QVERIFY(prepararPlanos()); }

    void cleanup()
    {
        // IF EXISTS is needed because recusaDoBanco normally drops the trigger itself. A failed
        // check there can leave it in place, and it would then block every later update.
        execOrg(QStringLiteral("DROP TRIGGER IF EXISTS recusa_plano"));
        fecharTelas();
        QCOMPARE(m_r->unexpected(), 0);
        restaurar();
    }

    // Each row: a response, a person, the dates typed ("-" leaves a box as it
    // is), a status, then "Salvar"; the message shown and the plan stored.
    void regrasDeSalvar_data()
    {
        QTest::addColumn<int>("resposta");
        QTest::addColumn<QString>("pessoa");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("limite");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("conclusao");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("gravado"); // empty: nothing stored
        // "-" means the box is left untouched. An empty string is still typed, which clears the
        // box.
        const QString nada = QStringLiteral("-");
        const QString ana = QStringLiteral("Ana");
        const QString concluido = TextosPlanoDiagnostico::CONCLUIDO;
        // Response 5 is saved with no person and no dates. The residual becomes risk 12 × 0.5 =
        // 6.00, against 12 × 0.25 = 3.00 for response 2.
        QTest::newRow("INDEFINIDO sem responsável nem datas")
            << 5 << QString() << nada << nada << QString() << nada << QString()
            << QStringLiteral("5/-/-/-/-/-/6.00");
        QTest::newRow("MITIGAR sem responsável") << 2 << QString() << nada << nada << QString() << nada
                                                 << TextosPlanos::SEM_RESPONSAVEL_PLANO << QString();
        // The typed deadline of 20/04 is not kept. With no start, both dates are stored as today,
        // 10.03.2026, and choosing a person sets ANDAMENTO.
        QTest::newRow("sem início, limite digitado: hoje nos dois; a pessoa põe ANDAMENTO")
            << 2 << ana << nada << QStringLiteral("20042026") << QString() << nada << QString()
            << QStringLiteral("2/Ana/10.03.2026/10.03.2026/-/ANDAMENTO/3.00");
        // The conclusion here is QString(), not "-", so the proposed date gets erased and the save
        // refuses.
        QTest::newRow("CONCLUÍDO sem conclusão")
            << 2 << ana << QStringLiteral("01032026") << QStringLiteral("15032026") << concluido << QString()
            << TextosPlanos::SEM_CONCLUSAO << QString();
        QTest::newRow("CONCLUÍDO antes do início")
            << 2 << ana << QStringLiteral("01032026") << QStringLiteral("15032026") << concluido
            << QStringLiteral("28022026") << TextosPlanos::CONCLUSAO_ANTES_INICIO << QString();
        // The conclusion box is left alone, so the proposed 15/03/2026, the deadline, is what gets
        // stored.
        QTest::newRow("CONCLUÍDO propõe o limite")
            << 2 << ana << QStringLiteral("01032026") << QStringLiteral("15032026") << concluido << nada
            << QString() << QStringLiteral("2/Ana/01.03.2026/15.03.2026/15.03.2026/CONCLUÍDO/3.00");
        // Digits typed as 31022026 come back in the message with slashes, next to the field's
        // label.
        QTest::newRow("data impossível")
            << 5 << QString() << QStringLiteral("31022026") << nada << QString() << nada
            << TextosPlanos::dataInvalida(QStringLiteral("Data de Início"), QStringLiteral("31/02/2026"))
            << QString();
        // ABERTO drops the typed person and dates and turns response 2 into 5, so the residual
        // goes from 3.00 to 6.00.
        QTest::newRow("ABERTO limpa datas e pessoa, resposta INDEFINIDO")
            << 2 << ana << QStringLiteral("01032026") << QStringLiteral("15032026")
            << TextosPlanoDiagnostico::ABERTO << nada << QString() << QStringLiteral("5/-/-/-/-/ABERTO/6.00");
    }
    void regrasDeSalvar()
    {
        QFETCH(int, resposta);
        QFETCH(QString, pessoa);
        QFETCH(QString, inicio);
        QFETCH(QString, limite);
        QFETCH(QString, status);
        QFETCH(QString, conclusao);
        QFETCH(QString, mensagem);
        QFETCH(QString, gravado);
        QVERIFY(abrirRun());
        const QString antes = PlanoDiagTeste::gravado(QStringLiteral("C1"));
        // Checks that each row starts from C1 at response 2, with no plan and residual 3.00, so
        // antes is the same value every time.
        QCOMPARE(antes, QStringLiteral("2/-/-/-/-/-/3.00"));
        QString conclusaoProposta;
        const bool aberto = noPlano([&](QWidget *j) {
            // Radio buttons are named by the response number within the five-answer group, for
            // example rbResposta5_2 for MITIGAR.
            clica(j, qPrintable(QStringLiteral("rbResposta5_%1").arg(resposta)));
            if (!pessoa.isEmpty())
                escolhe(j, "cbxResponsavel", pessoa);
            if (inicio != QStringLiteral("-"))
                digita(j, "edtInicio", inicio);
            if (limite != QStringLiteral("-"))
                digita(j, "edtLimite", limite);
            if (!status.isEmpty())
                escolhe(j, "cbxStatus", status);
            // Read after the status is chosen but before the conclusion is typed. It captures the
            // date the dialog itself proposed.
            conclusaoProposta = w<QLineEdit>(j, "edtConclusao")->text();
            if (conclusao != QStringLiteral("-"))
                digita(j, "edtConclusao", conclusao);
            // Only messages raised by Salvar are counted, not any that came up while the fields
            // were being filled.
            m_r->clear();
            clica(j, "spbSalvar");
        });
        QCOMPARE(m_r->texts(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        // The dialog stays open exactly when a message was shown. noPlano then cancels it.
        QCOMPARE(aberto, !mensagem.isEmpty());
        QCOMPARE(PlanoDiagTeste::gravado(QStringLiteral("C1")), gravado.isEmpty() ? antes : gravado);
        if (status == TextosPlanoDiagnostico::CONCLUIDO)
            QCOMPARE(conclusaoProposta, QStringLiteral("15/03/2026"));
        // The workspace's dataset must leave edit mode whether the save went through or was
        // cancelled.
        QVERIFY(!m_ws->qryITEMDIAG->isEditing());
    }

    // The run's strategy picks the group; the second response of the group,
    // saved with a person, stores its response and the residual from its factor.
    void estrategias_data()
    {
        QTest::addColumn<int>("estrategia");
        QTest::addColumn<QStringList>("respostas");
        QTest::addColumn<QString>("gravado");
        const QStringList cinco{QStringLiteral("ACEITAR"), QStringLiteral("MITIGAR"),
                                QStringLiteral("ELIMINAR"), QStringLiteral("TRANSFERIR"),
                                QStringLiteral("INDEFINIDO")};
        // Strategy 0 and any other value (7) show the five answers, where the second, MITIGAR,
        // stores 2 with 12 × 0.25 = 3.00. Strategy 1 shows three answers, where the second stores
        // 3 with 6.00.
        QTest::newRow("0: cinco") << 0 << cinco
                                  << QStringLiteral("2/Bia/10.03.2026/10.03.2026/-/ANDAMENTO/3.00");
        QTest::newRow("1: três") << 1
                                 << QStringList{QStringLiteral("ACEITAR"),
                                                QStringLiteral("ELIMINAR / RESOLVER"),
                                                QStringLiteral("INDEFINIDO")}
                                 << QStringLiteral("3/Bia/10.03.2026/10.03.2026/-/ANDAMENTO/6.00");
        QTest::newRow("outra: cinco")
            << 7 << cinco << QStringLiteral("2/Bia/10.03.2026/10.03.2026/-/ANDAMENTO/3.00");
    }
    void estrategias()
    {
        QFETCH(int, estrategia);
        QFETCH(QStringList, respostas);
        QFETCH(QString, gravado);
        QVERIFY(abrirRun(estrategia));
        QStringList vistas;
        noPlano([&](QWidget *j) {
            for (const char *grupo : {"grpResposta5", "grpResposta3"}) {
                auto *g = w<QGroupBox>(j, grupo);
                // The hidden group is skipped, so vistas holds only the visible group's labels, in
                // the order findChildren returns them.
                if (!g->isVisible())
                    continue;
                const QList<QRadioButton *> botoes = g->findChildren<QRadioButton *>();
                for (QRadioButton *b : botoes)
                    vistas << b->text();
                botoes.at(1)->click();
            }
            // Choosing Bia gives ANDAMENTO with both dates today, since no start was typed.
            escolhe(j, "cbxResponsavel", QStringLiteral("Bia"));
            clica(j, "spbSalvar");
        });
        QCOMPARE(vistas, respostas);
        QCOMPARE(PlanoDiagTeste::gravado(QStringLiteral("C1")), gravado);
    }

    // A save the database refuses: its message, the dialog still open with what
    // was typed, and the next "Salvar" stores it once the refusal is gone.
    void recusaDoBanco()
    {
        QVERIFY(abrirRun());
        // While this trigger exists, every update to itemdiagnostico fails with the given SQLSTATE
        // and message text.
        execOrg(QStringLiteral("CREATE TRIGGER recusa_plano BEFORE UPDATE ON itemdiagnostico FOR EACH ROW "
                               "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'plano recusado'"));
        bool abertoAposRecusa = false;
        QString texto;
        QStringList mensagens;
        const bool aberto = noPlano([&](QWidget *j) {
            // Response 5 is used because it needs no person, so the only thing stopping the save
            // is the database.
            clica(j, "rbResposta5_5");
            digita(j, "mmDESCCON", QStringLiteral("Observação da recusa"));
            m_r->clear();
            clica(j, "spbSalvar");
            mensagens = m_r->texts();
            abertoAposRecusa = j->isVisible();
            texto = w<QPlainTextEdit>(j, "mmDESCCON")->toPlainText();
            // The trigger is dropped from inside the still-open dialog. The second Salvar then
            // succeeds and closes it, which is why aberto is expected false.
            execOrg(QStringLiteral("DROP TRIGGER recusa_plano"));
            clica(j, "spbSalvar");
        });
        QCOMPARE(mensagens.size(), 1);
        // The message starts with the fixed save-error text and carries the database's own text
        // after it.
        QVERIFY2(mensagens.at(0).startsWith(TextosPlanoDiagnostico::ERRO_SALVAR) &&
                     mensagens.at(0).contains(QStringLiteral("plano recusado")),
                 qPrintable(mensagens.at(0)));
        QVERIFY(abertoAposRecusa);
        QCOMPARE(texto, QStringLiteral("Observação da recusa"));
        QVERIFY(!aberto);
        QCOMPARE(PlanoDiagTeste::gravado(QStringLiteral("C1")), QStringLiteral("5/-/-/-/-/-/6.00"));
        // The note typed before the refusal reached the database on the retry.
        QCOMPARE(org(QStringLiteral(
                         "SELECT DESCCON_DIAGNOSTICO FROM itemdiagnostico WHERE ID_CHAVEDIAGNOSTICO = :K"),
                     {{QStringLiteral("K"), m_itens.value(QStringLiteral("C1"))}})
                     .toString(),
                 QStringLiteral("Observação da recusa"));
    }

    // Closing by the title bar drops the edit: the row is not left in edit, and
    // the next answer stores no part of the abandoned plan.
    void fecharSemSalvar()
    {
        QVERIFY(abrirRun());
        QVERIFY(respondeModal([this] { painel()->botaoPlano(0)->click(); },
                              [](QWidget *j) {
                                  escolhe(j, "cbxResponsavel", QStringLiteral("Ana"));
                                  digita(j, "mmDESCCON", QStringLiteral("abandonado"));
                                  // close() takes the title-bar path rather than Cancelar.
                                  j->close();
                              }));
        QVERIFY(!m_ws->qryITEMDIAG->isEditing());
        // Answers level 4 for the first row, which writes the row again and shows whether anything
        // abandoned came along with it.
        painel()->botaoResposta(0, 4)->click();
        QCOMPARE(figuras(m_itens.value(QStringLiteral("C1"))).section(u'/', 0, 0), QStringLiteral("4"));
        // level 4: risk 8, residual 8 x 0.25 of the response the row kept
        QCOMPARE(PlanoDiagTeste::gravado(QStringLiteral("C1")), QStringLiteral("2/-/-/-/-/-/2.00"));
        QVERIFY(org(QStringLiteral(
                        "SELECT DESCCON_DIAGNOSTICO FROM itemdiagnostico WHERE ID_CHAVEDIAGNOSTICO = :K"),
                    {{QStringLiteral("K"), m_itens.value(QStringLiteral("C1"))}})
                    .toString()
                    .isEmpty());
    }

    // "Consultar agenda do responsável" lists the chosen person's actions of
    // this run only.
    void agenda()
    {
        QVERIFY(abrirRun());
        // C2 belongs to Ana and C3 to Bia, while C1 has no person. Only C2 should appear in Ana's
        // agenda for this run.
        plano(QStringLiteral("C2"), 2, TextosPlanoDiagnostico::ANDAMENTO, m_ana, QStringLiteral("01/03"),
              QStringLiteral("20/03"), {});
        plano(QStringLiteral("C3"), 2, TextosPlanoDiagnostico::ANDAMENTO, m_bia, QStringLiteral("01/03"),
              QStringLiteral("20/03"), {});
        // another run of the same controller where Ana has an action too
        const int outro = cenario();
        // Gives every control of the other run to Ana, so her agenda would list them too if it
        // were not limited to the open run.
        execOrg(QStringLiteral("UPDATE itemdiagnostico SET ID_GRUPOAPOIO = :P WHERE ID_LOTEDIAGNOSTICO = :L"),
                {{QStringLiteral("P"), m_ana}, {QStringLiteral("L"), outro}});
        QStringList acoes;
        noPlano([&](QWidget *j) {
            escolhe(j, "cbxResponsavel", QStringLiteral("Ana"));
            const bool ok = respondeModal(
                [j] { clica(j, "spbAgenda"); },
                [&](QWidget *agenda) {
                    // The agenda's rows are read through its global form while it is still modal
                    // inside the plan dialog.
                    Dataset *q = frmAgendaApoio->qryAgenda;
                    for (int r = 0; r < q->recordCount(); ++r)
                        acoes << q->rowValue(r, q->fieldIndex(QStringLiteral("ITEM_DIAGNOSTICO"))).toString();
                    clica(agenda, "spbOk");
                });
            // Adds a marker entry so that an agenda that never opened fails the comparison with
            // readable text.
            if (!ok)
                acoes << QStringLiteral("(agenda não abriu)");
        });
        QCOMPARE(acoes, QStringList{QStringLiteral("C2")});
    }

    // "Grupo de Apoio" shows the controller's support group over the plan.
    void grupoApoio()
    {
        QVERIFY(abrirRun());
        bool mostrado = false;
        noPlano([&](QWidget *j) {
            clica(j, "spbGrupoApoio");
            // Checked while the plan dialog is still open, since noPlano cancels it afterwards.
            mostrado = frmGrupoApoio && frmGrupoApoio->isVisible();
        });
        QVERIFY(mostrado);
        // noPlano's cancel does not close the group form, so it is hidden here before the next
        // slot.
        frmGrupoApoio->hide();
    }

    // The fixed dialog, its green band, the level panel's colour, the notes
    // tab first, and the 600-character boxes with their counters.
    void aparencia()
    {
        QVERIFY(abrirRun());
        QString titulo, nivel, aba, contador;
        QSize tamanho;
        QList<int> tamanhos;
        noPlano([&](QWidget *j) {
            escolhe(j, "cbxResponsavel", QStringLiteral("Ana"));
            digita(j, "edtInicio", QStringLiteral("01032026"));
            digita(j, "edtLimite", QStringLiteral("15032026"));
            escolhe(j, "cbxStatus", TextosPlanoDiagnostico::CONCLUIDO);
            foto(j, QStringLiteral("p34-plano.png"));
            titulo = j->windowTitle();
            tamanho = j->size();
            nivel = w<QLabel>(j, "lblNivel")->styleSheet();
            aba = w<QTabWidget>(j, "pgcAnotacoes")->currentWidget()->objectName();
            for (const char *caixa : {"mmDESCCON", "mmDESCSUG", "mmOBS", "mmOBSCONS"}) {
                auto *m = w<QPlainTextEdit>(j, caixa);
                m->setFocus();
                // 650 characters are inserted into each box. The expected sizes show each one
                // stops at 600.
                m->insertPlainText(QString(650, u'x'));
                tamanhos << int(m->toPlainText().size());
            }
            // Both counters are read after their boxes hold 600 characters and are expected to
            // show 0.
            contador = w<QLabel>(j, "lblContObs")->text() + u'|' + w<QLabel>(j, "lblContSug")->text();
        });
        QCOMPARE(titulo, TextosPlanoDiagnostico::CAPTION_PLANO);
        QCOMPARE(tamanho, QSize(1177, 588));
        // The level panel's style for C1 at level 3 must contain this colour.
        QVERIFY2(nivel.contains(QStringLiteral("#ffa477")), qPrintable(nivel));
        QCOMPARE(aba, QStringLiteral("tsPlano"));
        QCOMPARE(tamanhos, (QList<int>{600, 600, 600, 600}));
        QCOMPARE(contador, QStringLiteral("0|0"));
    }
};

// QTEST_MAIN builds the application object and runs every private slot in declaration order, with
// init and cleanup around each data row.
QTEST_MAIN(TestPlanoAcaoDiag)
#include "tst_planoacaodiag.moc"
