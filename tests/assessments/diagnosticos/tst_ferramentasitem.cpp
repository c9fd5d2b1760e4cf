// The tools of a run's controls through their windows: the detail with its
// picker, notes and evidence count, the unanswered controls, a new control,
// the import of a model's control into a run, the evidence window and its
// opener, and the run forgotten when another controller's workspace opens.

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "CenarioTeste.h"
#include "ControladorAtual.h"
#include "DiagnosticoAtual.h"
#include "PainelControles.h"
#include "TextosDiagnosticos.h"
#include "uDocumentoEvidenciasDiagnostico.h"
#include "uFuncoes.h"
#include "uImportarPergunta.h"

// Each test opens a run's workspace and works it through its windows, using members inherited from
// CenarioTeste: m_org for direct SQL, m_r for the messages shown, and m_ctrl, m_modelo and
// m_areaModelo for the current controller, model and model area.
class TestFerramentasItem : public CenarioTeste
{
    Q_OBJECT

    PainelControles *painel(TfrmResponderDiagnostico *f)
    {
        // Looks the panel up by object name on every call rather than keeping a pointer, so each
        // read reflects the workspace passed in at that moment.
        return f->findChild<PainelControles *>(QStringLiteral("pnlControles"));
    }

    QVariant coluna(int chave, const QString &nome)
    {
        // The column name is spliced into the SQL text with arg while the key is a bound
        // parameter; every caller here passes a fixed column name.
        return org(QStringLiteral("SELECT %1 FROM itemdiagnostico WHERE ID_CHAVEDIAGNOSTICO = :I").arg(nome),
                   {{QStringLiteral("I"), chave}});
    }

    // "Detalhes" of a row of the workspace, answered by responder inside the window.
    bool detalhes(TfrmResponderDiagnostico *f, int linha, const std::function<void(QWidget *)> &responder)
    {
        // The row index is the panel's visual row, not a control key; the bool from respondeModal
        // is handed back for the caller's QVERIFY.
        return respondeModal([&] { painel(f)->botaoDetalhes(linha)->click(); }, responder);
    }

private slots:
    // Runs once before all tests: it sets up the ferrdiag setup and opens the program with the
    // menuLateral and manter options, so later tests reuse the same program.
    void initTestCase()
    {
        QVERIFY(provisionar(QStringLiteral("ferrdiag")));
        QVERIFY(abrirPrograma({.menuLateral = true, .manter = true}));
    }

    // Pairs with provisionar and runs once after the last test function.
    void cleanupTestCase() { descartar(); }

    // Every test starts under a fresh controller from prepararControlador; tests read m_ctrl to
    // insert rows owned by it.
    void init() { QVERIFY(prepararControlador()); }

    void cleanup()
    {
        // Windows are closed before the state is restored, so no open workspace still holds the
        // rows being reset.
        fecharTelas();
        // Only detalhe creates this trigger, and IF EXISTS lets every test's cleanup run the same
        // statement; dropping it here stops later saves at level 4 from being refused.
        m_org->execRaw(QStringLiteral("DROP TRIGGER IF EXISTS recusa_nivel"));
        // m_r counts messages a test did not expect, so a stray message fails the test even when
        // all its own checks passed.
        QCOMPARE(m_r->unexpected(), 0);
        restaurar();
    }

    // The picker keeps the stored probability; "NÃO RESPONDIDO" starts the plan
    // over and keeps its start; the evidence count captions the button; a
    // refused save keeps the window with the input.
    void detalhe()
    {
        modelo(2);
        // The run c is created from the model just built, and the workspace opens on it.
        const int c = cenario();
        TfrmResponderDiagnostico *f = abre(c);
        QVERIFY(f);
        // Keys come from the panel's first two rows, so the direct SQL below targets exactly the
        // controls behind rows 0 and 1.
        const int id0 = painel(f)->controles().at(0).id;
        const int id1 = painel(f)->controles().at(1).id;
        // Answering through the panel gives row 0 a stored probability and residual, which the
        // detail's picker must keep; figuras reads them back as one slash-joined string.
        painel(f)->botaoResposta(0, 1)->click();
        QCOMPARE(figuras(id0), QStringLiteral("1/5/20/10.00"));
        // The plan fields are written directly so that the later "NÃO RESPONDIDO" save can be
        // checked for which of them it clears and which it keeps.
        execOrg(QStringLiteral(
                    "UPDATE itemdiagnostico SET INIACAO_DIAGNOSTICO = '2026-03-01', FIMACAO_DIAGNOSTICO = "
                    "'2026-04-01', CONCLUSAOACAO_DIAGNOSTICO = '2026-03-20', ID_GRUPOAPOIO = 7, "
                    "STATUS_DIAGNOSTICO = 'ANDAMENTO' WHERE ID_CHAVEDIAGNOSTICO = :I"),
                {{QStringLiteral("I"), id0}});
        // Three evidence rows give the detail's evidence button a known count to show.
        for (int i = 0; i < 3; ++i)
            execOrg(QStringLiteral("INSERT INTO evdiagnostico (ID_LICENCIADO, ID_CHAVEDIAGNOSTICO, "
                                   "TIT_EVDIAGNOSTICO) VALUES (1, :I, 'Ev')"),
                    {{QStringLiteral("I"), id0}});
        // The rows were changed behind the workspace's query, so it is refreshed before the detail
        // reads them.
        f->qryITEMDIAG->refresh();

        // "OTIMIZADO" on 5 / 4: level 5, risk still 20, residual with factor 0.5.
        QString anexos;
        // The caption is read inside the responder because the window no longer exists once
        // respondeModal returns.
        QVERIFY(detalhes(f, 0, [&](QWidget *j) {
            anexos = w<QPushButton>(j, "spbAnexos")->text();
            digita(j, "mmDESCCON", QStringLiteral("Visto"));
            clica(j, "rbNivel5");
            aperta(j, "spbSalvar");
        }));
        QCOMPARE(anexos, QStringLiteral("Anexos: 3"));
        // Only the first figure moves to 5; the other three keep the values set by the panel
        // answer, so the picker leaves the stored probability and risk as they were.
        QCOMPARE(figuras(id0), QStringLiteral("5/5/20/10.00"));
        QCOMPARE(coluna(id0, QStringLiteral("DESCCON_DIAGNOSTICO")).toString(), QStringLiteral("Visto"));
        // The panel row shows the new level too, so a save from the detail updates both the
        // database and the panel.
        QCOMPARE(painel(f)->controles().at(0).nivel, 5);

        // "NÃO RESPONDIDO": no deadline, completion or person; response 5, "ABERTO"; the start stays.
        QVERIFY(detalhes(f, 0, [](QWidget *j) {
            clica(j, "rbNivel9");
            aperta(j, "spbSalvar");
        }));
        // CONCAT_WS joins the fields and COALESCE turns each cleared column into '-', so one
        // string shows level, response, status, the kept start and the three cleared fields.
        QCOMPARE(org(QStringLiteral("SELECT CONCAT_WS('|', ID_MATURIDADE, ID_ACAO, STATUS_DIAGNOSTICO, "
                                    "INIACAO_DIAGNOSTICO, COALESCE(FIMACAO_DIAGNOSTICO, '-'), "
                                    "COALESCE(CONCLUSAOACAO_DIAGNOSTICO, '-'), COALESCE(ID_GRUPOAPOIO, '-')) "
                                    "FROM itemdiagnostico WHERE ID_CHAVEDIAGNOSTICO = :I"),
                     {{QStringLiteral("I"), id0}})
                     .toString(),
                 QStringLiteral("9|5|ABERTO|2026-03-01|-|-|-"));

        // A control without evidence; a refused save keeps the window and what was typed.
        QVERIFY(m_org->execRaw(QStringLiteral(
            "CREATE TRIGGER recusa_nivel BEFORE UPDATE ON itemdiagnostico FOR EACH ROW BEGIN IF "
            "NEW.ID_MATURIDADE = 4 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'recusado'; "
            "END IF; END")));
        // The trigger rejects any update that sets level 4 with SQLSTATE 45000, so the next save
        // fails inside the database and the window's error path runs.
        bool aberta = false;
        QString digitado;
        QVERIFY(detalhes(f, 1, [&](QWidget *j) {
            anexos = w<QPushButton>(j, "spbAnexos")->text();
            digita(j, "mmDESCCON", QStringLiteral("Nota"));
            clica(j, "rbNivel4");
            aperta(j, "spbSalvar");
            // Visibility and the note are read right after the failed save, before spbCancelar
            // closes the window.
            aberta = j->isVisible();
            digitado = w<QPlainTextEdit>(j, "mmDESCCON")->toPlainText();
            aperta(j, "spbCancelar");
        }));
        // A control with no evidence gets a dash on the button instead of a zero.
        QCOMPARE(anexos, QStringLiteral("Anexos: -"));
        QVERIFY(aberta);
        QCOMPARE(digitado, QStringLiteral("Nota"));
        // The last message starts with the save-error text and also carries the database's own
        // message text, so the trigger's reason reaches the user.
        QVERIFY(m_r->texts().last().startsWith(TextosDiagnosticos::ERRO_SALVAR_RESPOSTA));
        QVERIFY(m_r->texts().last().contains(QStringLiteral("recusado")));
        // Row 1 still holds its earlier figures, so the refused update changed nothing.
        QCOMPARE(figuras(id1), QStringLiteral("9/5/20"));
    }

    // The detail's "?" shows the control's explanation and "Fechar" hides it;
    // "Respondentes" lists this control's answers with the person and the level
    // name, a double click on a row shows that respondent's observation, "X"
    // hides the list.
    void detalheRespondentesEExplicacao()
    {
        modelo(2);
        const int c = cenario();
        TfrmResponderDiagnostico *f = abre(c);
        QVERIFY(f);
        const int id0 = painel(f)->controles().at(0).id;
        const int id1 = painel(f)->controles().at(1).id;
        // The explanation is written directly so the "?" panel has a known text to show.
        execOrg(QStringLiteral("UPDATE itemdiagnostico SET DET_DIAGNOSTICO = 'Existe política aprovada?' "
                               "WHERE ID_CHAVEDIAGNOSTICO = :I"),
                {{QStringLiteral("I"), id0}});
        f->qryITEMDIAG->refresh();
        // two respondents on the first control, one answer of another control
        const struct
        {
            const char *nome;
            int nivel;
            const char *obs;
        } respostas[] = {{"Ana Souza", 2, "Só no papel"}, {"Bruno Lima", 6, "Fora do escopo"}};
        for (const auto &r : respostas) {
            // Each person is owned by the current controller m_ctrl; its key links the respondent
            // sheet inserted next.
            const int pessoa =
                inserirOrg(QStringLiteral("INSERT INTO grupoapoio (ID_LICENCIADO, ID_CONTROLADOR, "
                                          "NME_GRUPOAPOIO) VALUES (1, :C, :N)"),
                           {{QStringLiteral("C"), m_ctrl}, {QStringLiteral("N"), r.nome}});
            const int resp =
                inserirOrg(QStringLiteral("INSERT INTO tabdiagnostico (ID_LICENCIADO, "
                                          "ID_LOTEDIAGNOSTICO, ID_GRUPOAPOIO) VALUES (1, :L, :P)"),
                           {{QStringLiteral("L"), c}, {QStringLiteral("P"), pessoa}});
            // Every sheet answers both controls, the second one at level 9 with note 'x', so the
            // list opened on the first control must filter by control key to show just two rows.
            for (int chave : {id0, id1})
                execOrg(QStringLiteral("INSERT INTO respdiagnostico (ID_LICENCIADO, ID_TABDIAGNOSTICO, "
                                       "ID_MATURIDADE, OBS_RESPDIANOSTICO, ID_CHAVEDIAGNOSTICO) VALUES (1, "
                                       ":T, :N, :O, :K)"),
                        {{QStringLiteral("T"), resp},
                         {QStringLiteral("N"), chave == id0 ? r.nivel : 9},
                         {QStringLiteral("O"), chave == id0 ? QString::fromUtf8(r.obs) : QStringLiteral("x")},
                         {QStringLiteral("K"), chave}});
        }
        // Results are captured in these locals inside the responder and checked only after the
        // window has closed.
        QString explicacao;
        bool explicacaoAberta = false, explicacaoFechada = false, listaFechada = false;
        QStringList linhas;
        QVERIFY(detalhes(f, 0, [&](QWidget *j) {
            // Both side panels start hidden; only their buttons may show them.
            QVERIFY(!w<QWidget>(j, "pnlExplicacao")->isVisible());
            QVERIFY(!w<QWidget>(j, "pnlRespondentes")->isVisible());
            aperta(j, "spbExplicacao");
            explicacaoAberta = w<QWidget>(j, "pnlExplicacao")->isVisible();
            explicacao = w<QPlainTextEdit>(j, "mmExplicacao")->toPlainText();
            aperta(j, "spbFecharExplicacao");
            explicacaoFechada = !w<QWidget>(j, "pnlExplicacao")->isVisible();

            aperta(j, "spbRespondentes");
            auto *grade = w<QTableView>(j, "dbgRespondentes");
            QVERIFY(grade->isVisible());
            // Each grid row is read as column 0 and column 1 joined by '|', giving person and
            // level name.
            for (int l = 0; l < grade->model()->rowCount(); ++l)
                linhas << grade->model()->index(l, 0).data().toString() + u'|' +
                              grade->model()->index(l, 1).data().toString();
            const QRect segunda = grade->visualRect(grade->model()->index(1, 0));
            // The single click selects row 1 first; the double click on the same point then opens
            // that respondent's observation.
            QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, segunda.center());
            QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, segunda.center());
            aperta(j, "spbFecharRespondentes");
            listaFechada = !w<QWidget>(j, "pnlRespondentes")->isVisible();
            aperta(j, "spbCancelar");
        }));
        QVERIFY(explicacaoAberta);
        QCOMPARE(explicacao, QStringLiteral("Existe política aprovada?"));
        QVERIFY(explicacaoFechada);
        // The stored levels 2 and 6 appear as level names, not numbers, and only the first
        // control's two answers are listed.
        QCOMPARE(linhas, (QStringList{QStringLiteral("Ana Souza|INFORMAL"),
                                      QStringLiteral("Bruno Lima|NÃO APLICÁVEL")}));
        // The only message shown is row 1's observation behind a fixed caption and a carriage
        // return, so the double click reached row 1 and nothing else was shown.
        QCOMPARE(m_r->texts(), QStringList{QStringLiteral("OBSERVAÇÃO DA RESPOSTA:\rFora do escopo")});
        QVERIFY(listaFechada);
    }

    // Saved at level 9 a control stays listed; answered it leaves; the risk
    // takes the stored probability and the residual is left alone.
    void naoRespondidos()
    {
        modelo(2);
        TfrmResponderDiagnostico *f = abre(cenario());
        QVERIFY(f);
        const int id0 = painel(f)->controles().at(0).id;
        QList<int> linhas;
        // The grid's row count is sampled three times: on opening, after saving level 9, and after
        // a real answer.
        QVERIFY(respondeModal([&] { clica(f, "spbNaoRespondidos"); },
                              [&](QWidget *j) {
                                  auto *grade = w<QTableView>(j, "dbgControles");
                                  linhas << grade->model()->rowCount();
                                  aperta(j, "spbResponder");
                                  clica(j, "rbNivel9");
                                  aperta(j, "spbSalvar");
                                  linhas << grade->model()->rowCount();
                                  aperta(j, "spbResponder");
                                  digita(j, "mmDESCCON", QStringLiteral("Feito"));
                                  clica(j, "rbNivel3");
                                  aperta(j, "spbSalvar");
                                  linhas << grade->model()->rowCount();
                                  aperta(j, "spbVoltar");
                              }));
        // 3, 3, 2: all three controls start unanswered, saving level 9 keeps the count, and a real
        // answer removes one row.
        QCOMPARE(linhas, (QList<int>{3, 3, 2}));
        // Three figures come back here, while the panel answer in detalhe also gave a fourth,
        // residual figure.
        QCOMPARE(figuras(id0), QStringLiteral("3/5/20"));
        QCOMPARE(coluna(id0, QStringLiteral("DESCCON_DIAGNOSTICO")).toString(), QStringLiteral("Feito"));
        QCOMPARE(painel(f)->controles().at(0).nivel, 3);
    }

    // "NÃO APLICÁVEL" picked in the detail stores what the "NA" panel stores,
    // whatever the probability was. A control of a model made in the program's
    // editor has no probability: answered in the list of unanswered controls
    // it takes the answer panels' rule (6 - level, risk, residual).
    void naoAplicavelESemProbabilidade()
    {
        modelo(2);
        // Probability and risk are cleared on the model items outside area m_areaModelo, so the
        // run's controls from the other area are created without a probability.
        execOrg(QStringLiteral("UPDATE itemmaturidade SET PROB_ITEMMATURIDADE = NULL, RISCO_ITEMMATURIDADE = "
                               "NULL WHERE ID_MODMATURIDADE = :M AND ID_GRUMATURIDADE <> :A"),
                {{QStringLiteral("M"), m_modelo}, {QStringLiteral("A"), m_areaModelo}});
        const int c = cenario();
        TfrmResponderDiagnostico *f = abre(c);
        QVERIFY(f);
        const int id0 = painel(f)->controles().at(0).id;
        // Both controls of the first area are answered through the panel, leaving only the other
        // area's control at level 9.
        painel(f)->botaoResposta(0, 1)->click();
        painel(f)->botaoResposta(1, 2)->click();
        QCOMPARE(figuras(id0), QStringLiteral("1/5/20/10.00"));
        QVERIFY(detalhes(f, 0, [](QWidget *j) {
            clica(j, "rbNivel6");
            aperta(j, "spbSalvar");
        }));
        // Level 6 zeroes probability, risk and residual, although the panel answer had stored
        // nonzero values.
        QCOMPARE(figuras(id0), QStringLiteral("6/0/0/0.00"));
        QCOMPARE(painel(f)->controles().at(0).nivel, 6);

        // the second area's control, the only one left unanswered
        const int semProb = org(QStringLiteral("SELECT ID_CHAVEDIAGNOSTICO FROM itemdiagnostico WHERE "
                                               "ID_LOTEDIAGNOSTICO = :C AND ID_MATURIDADE = 9"),
                                {{QStringLiteral("C"), c}})
                                .toInt();
        // The copied control really has no probability, which is the case the answer panels' rule
        // must cover.
        QVERIFY(coluna(semProb, QStringLiteral("PROB_DIAGNOSTICO")).isNull());
        int linhas = -1;
        QVERIFY(respondeModal([&] { clica(f, "spbNaoRespondidos"); },
                              [&](QWidget *j) {
                                  linhas = w<QTableView>(j, "dbgControles")->model()->rowCount();
                                  aperta(j, "spbResponder");
                                  clica(j, "rbNivel3");
                                  aperta(j, "spbSalvar");
                                  aperta(j, "spbVoltar");
                              }));
        // Only one row is listed, because the first area's two controls were answered above.
        QCOMPARE(linhas, 1);
        // Level 3 gives a probability of 6 - 3 = 3, a risk of 3 × 4 = 12 and a residual of 12 ×
        // 0.5 = 6.00.
        QCOMPARE(figuras(semProb), QStringLiteral("3/3/12/6.00")); // impact 4, factor 0.5
    }

    // A new control saved untouched: 1 / 5 / 4 / 20 / 5 / "ABERTO" with the
    // area's next number; "Cancelar" leaves nothing.
    void novoControle()
    {
        modelo(2);
        const int c = cenario();
        TfrmResponderDiagnostico *f = abre(c);
        QVERIFY(f);
        // Counts the run's rows in the database rather than on the panel, since the two are later
        // shown to differ.
        const auto contar = [&] {
            return org(QStringLiteral("SELECT COUNT(*) FROM itemdiagnostico WHERE ID_LOTEDIAGNOSTICO = :C"),
                       {{QStringLiteral("C"), c}})
                .toInt();
        };
        // After cancelling, the count stays at the three controls the run started with.
        QVERIFY(respondeModal([&] { clica(f, "spbCriar"); }, [](QWidget *j) { aperta(j, "spbCancelar"); }));
        QCOMPARE(contar(), 3);
        int limite = 0;
        QVERIFY(respondeModal([&] { clica(f, "spbCriar"); },
                              [&](QWidget *j) {
                                  auto *pergunta = w<QPlainTextEdit>(j, "mmITEM");
                                  // Typing 310 characters and reading back 300 shows the box caps
                                  // the question's length; the stored question is afterwards only
                                  // the second text.
                                  digita(pergunta, QString(310, u'x'));
                                  limite = int(pergunta->toPlainText().size());
                                  digita(pergunta, QStringLiteral("Nova pergunta"));
                                  aperta(j, "spbSalvar");
                              }));
        QCOMPARE(limite, 300);
        QCOMPARE(contar(), 4);
        // ID_CONTROLADOR = :K yields 1 when the row belongs to the current controller; ordering by
        // key descending picks the new row, whose ORDEM is 3.
        QCOMPARE(
            org(QStringLiteral("SELECT CONCAT_WS('/', ID_MATURIDADE, PROB_DIAGNOSTICO, IMPAC_DIAGNOSTICO, "
                               "RISCO_DIAGNOSTICO, ID_ACAO, STATUS_DIAGNOSTICO, ORDEM, ITEM_DIAGNOSTICO, "
                               "ID_CONTROLADOR = :K) FROM itemdiagnostico WHERE ID_LOTEDIAGNOSTICO = :C "
                               "ORDER BY ID_CHAVEDIAGNOSTICO DESC LIMIT 1"),
                {{QStringLiteral("C"), c}, {QStringLiteral("K"), m_ctrl}})
                .toString(),
            QStringLiteral("1/5/4/20/5/ABERTO/3/Nova pergunta/1"));
        // The panel still lists three rows after the save, though the run now holds four controls.
        QCOMPARE(painel(f)->controles().size(), 3);
    }

    // Run mode: unanswered, stored at once, after the area's last control;
    // the model mode still imports into a model afterwards.
    void importar()
    {
        modelo(2);
        const int c = cenario();
        // The model item gets its own probability, impact, risk and ORDEM 9, so the imported
        // control's figures can be told apart from a new control's defaults.
        execOrg(QStringLiteral("INSERT INTO itemmaturidade (ID_MODMATURIDADE, ID_GRUMATURIDADE, "
                               "DESC_ITEMMATURIDADE, PROB_ITEMMATURIDADE, IMPAC_ITEMMATURIDADE, "
                               "RISCO_ITEMMATURIDADE, ORDEM, ID_LICENCIADO) VALUES (:M, :A, 'Cópia de "
                               "segurança 50%', 3, 2, 6, 9, 1)"),
                {{QStringLiteral("M"), m_modelo}, {QStringLiteral("A"), m_areaModelo}});
        TfrmResponderDiagnostico *f = abre(c);
        QVERIFY(f);
        QString noMomento;
        QVERIFY(respondeModal([&] { clica(f, "spbImportar"); },
                              [&](QWidget *j) {
                                  // Searching for '50%' finds the item inserted above by its text.
                                  digita(j, "edtPalavra", QStringLiteral("50%"));
                                  aperta(j, "spbBuscar");
                                  aperta(j, "spbImportar");
                                  // The count is taken before spbCancelar closes the window, so a
                                  // 4 here shows the import is stored at once, not on closing.
                                  noMomento = org(QStringLiteral("SELECT COUNT(*) FROM itemdiagnostico WHERE "
                                                                 "ID_LOTEDIAGNOSTICO = :C"),
                                                  {{QStringLiteral("C"), c}})
                                                  .toString();
                                  aperta(j, "spbCancelar");
                              }));
        QCOMPARE(noMomento, QStringLiteral("4"));
        // Imported into a run, the control is unanswered (level 9, status ABERTO), keeps the
        // item's 3/2/6 figures, and takes ORDEM 3 in the run's area rather than the item's 9.
        QCOMPARE(
            org(QStringLiteral("SELECT CONCAT_WS('/', ID_MATURIDADE, ID_ACAO, STATUS_DIAGNOSTICO, "
                               "PROB_DIAGNOSTICO, IMPAC_DIAGNOSTICO, RISCO_DIAGNOSTICO, ORDEM) FROM "
                               "itemdiagnostico WHERE ID_LOTEDIAGNOSTICO = :C ORDER BY ID_CHAVEDIAGNOSTICO "
                               "DESC LIMIT 1"),
                {{QStringLiteral("C"), c}})
                .toString(),
            QStringLiteral("9/5/ABERTO/3/2/6/3"));
        // The panel keeps three rows, and its last row carries the imported question.
        QCOMPARE(painel(f)->controles().size(), 3);
        QCOMPARE(painel(f)->controles().last().pergunta, QStringLiteral("Cópia de segurança 50%"));

        // Model items are counted first so the model-mode import can be shown to add to
        // itemmaturidade and not to the run.
        const int antes = org(QStringLiteral("SELECT COUNT(*) FROM itemmaturidade")).toInt();
        // AbrirModelo opens the same import window in model mode for area m_areaModelo.
        QVERIFY(respondeModal([&] { frmImportarPergunta->AbrirModelo(m_areaModelo); },
                              [](QWidget *j) {
                                  digita(j, "edtPalavra", QStringLiteral("50%"));
                                  aperta(j, "spbBuscar");
                                  aperta(j, "spbImportar");
                                  aperta(j, "spbCancelar");
                              }));
        QCOMPARE(org(QStringLiteral("SELECT COUNT(*) FROM itemmaturidade")).toInt(), antes + 1);
        // The run still holds four controls, so the model-mode import added nothing to it.
        QCOMPARE(org(QStringLiteral("SELECT COUNT(*) FROM itemdiagnostico WHERE ID_LOTEDIAGNOSTICO = :C"),
                     {{QStringLiteral("C"), c}})
                     .toInt(),
                 4);
    }

    // The evidence window: a row typed and stored; links and paths reach the
    // opener, or are refused by it, or say that there is none.
    void evidencias_data()
    {
        // Each row gives the link typed, the button pressed, the URL the opener must receive
        // (empty for none) and the expected message, where '*' means exactly one message of the
        // opener's own.
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("aberto");
        QTest::addColumn<QString>("mensagem");
        // An https link reaches the opener unchanged and no message is shown.
        QTest::newRow("https") << "https://exemplo.org/politica"
                               << "spbAbrirLink"
                               << "https://exemplo.org/politica"
                               << "";
        // With no link typed, the link button shows its message and the opener is never called.
        QTest::newRow("sem link") << ""
                                  << "spbAbrirLink"
                                  << ""
                                  << "Não há link adicionado neste documento";
        // The document button with no attachment stored says there is none.
        QTest::newRow("sem anexo") << ""
                                   << "spbAbrirDocto"
                                   << ""
                                   << "Não há anexo adicionado neste registro";
        // These two links never reach the stub installed by the test, and exactly one message is
        // shown.
        QTest::newRow("javascript") << "javascript:alert(1)"
                                    << "spbAbrirLink"
                                    << ""
                                    << "*";
        QTest::newRow("programa") << "file:///bin/sh"
                                  << "spbAbrirLink"
                                  << ""
                                  << "*";
    }

    void evidencias()
    {
        QFETCH(QString, link);
        QFETCH(QString, botao);
        QFETCH(QString, aberto);
        QFETCH(QString, mensagem);
        modelo(1);
        TfrmResponderDiagnostico *f = abre(cenario());
        QVERIFY(f);
        const int id0 = painel(f)->controles().at(0).id;
        QStringList abertos;
        // The stub records each URL and reports success, so the test sees what would have been
        // opened without opening anything.
        SetUrlOpener([&abertos](const QUrl &u) {
            abertos << u.toString();
            return true;
        });
        QString anexos;
        QVERIFY(detalhes(f, 0, [&](QWidget *j) {
            QVERIFY(respondeModal([&] { aperta(j, "spbAnexos"); },
                                  [&](QWidget *ev) {
                                      // spbNovo starts a blank row; title and link are typed and
                                      // saved before the button under test is pressed.
                                      aperta(ev, "spbNovo");
                                      digita(ev, "edtTIT", QStringLiteral("Política"));
                                      digita(ev, "edtLNK", link);
                                      aperta(ev, "spbSalvar");
                                      // Messages raised while saving are cleared, so only what the
                                      // pressed button shows is compared.
                                      m_r->clear();
                                      aperta(ev, qPrintable(botao));
                                      aperta(ev, "spbVoltar");
                                  }));
            // Read after the evidence window closes, the caption already counts the new row.
            anexos = w<QPushButton>(j, "spbAnexos")->text();
            aperta(j, "spbCancelar");
        }));
        // The typed link is stored as it was typed, even for rows whose link the opener refuses;
        // COALESCE makes a missing link compare as empty.
        QCOMPARE(
            org(QStringLiteral("SELECT CONCAT_WS('|', TIT_EVDIAGNOSTICO, COALESCE(LNK_EVDIAGNOSTICO, '')) "
                               "FROM evdiagnostico WHERE ID_CHAVEDIAGNOSTICO = :I"),
                {{QStringLiteral("I"), id0}})
                .toString(),
            QStringLiteral("Política|") + link);
        QCOMPARE(anexos, QStringLiteral("Anexos: 1"));
        // An empty expected URL means the opener must not have been called at all.
        QCOMPARE(abertos, aberto.isEmpty() ? QStringList() : QStringList{aberto});
        if (mensagem == u'*')
            QCOMPARE(m_r->texts().size(), 1); // the opener's own refusal
        else
            QCOMPARE(m_r->texts(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
    }

    // Another controller's workspace: the run is forgotten, the workspace
    // closes and the run list shows the new controller's runs.
    void outroControlador()
    {
        modelo(1);
        const int c = cenario();
        TfrmResponderDiagnostico *f = abre(c);
        QVERIFY(f && f->isVisible());
        // Opening the workspace makes run c the current run.
        QCOMPARE(DiagnosticoAtual::instancia().lote(), c);
        // A second controller with ID_LICENCIADO 1 and, as yet, no runs of its own.
        const int outro = inserirOrg(
            QStringLiteral("INSERT INTO controlador (NME_CONTROLADOR, ID_LICENCIADO) VALUES ('BETA', 1)"));
        QVERIFY(abrirAreaTrabalho(outro));
        // Pending events run first, so the workspace's closing is done before its visibility is
        // checked.
        QCoreApplication::processEvents();
        QVERIFY(!f->isVisible());
        // Both the run and its scenario are reset to 0 when another controller's workspace opens.
        QCOMPARE(DiagnosticoAtual::instancia().lote(), 0);
        QCOMPARE(DiagnosticoAtual::instancia().cenario(), 0);
        QVERIFY(frmCriarDiagnostico->isVisible());
        // The run list shows the new controller's runs, of which there are none yet.
        QCOMPARE(frmCriarDiagnostico->qryCenario->recordCount(), 0);
        // The same controller's record read again (after a save) keeps the run chosen under it.
        m_ctrl = outro;
        // With m_ctrl now set to the new controller, cenario creates run d under it.
        const int d = cenario();
        frmCriarDiagnostico->Recarregar();
        QCOMPARE(DiagnosticoAtual::instancia().cenario(), d);
        // recarregar must succeed, and unlike abrirAreaTrabalho above, which reset the run to 0,
        // it keeps run d.
        QVERIFY(ControladorAtual::instancia().recarregar());
        QCOMPARE(DiagnosticoAtual::instancia().cenario(), d);
    }
};

// QTEST_MAIN creates the application and runs the private slots, initTestCase first and init and
// cleanup around each test; the moc include is needed because this Q_OBJECT class is defined in
// the .cpp file.
QTEST_MAIN(TestFerramentasItem)
#include "tst_ferramentasitem.moc"
