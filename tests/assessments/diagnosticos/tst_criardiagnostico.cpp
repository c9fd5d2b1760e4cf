// The diagnostic runs of a controller through their screens: the list with its
// counters and bars, the new-run dialog, the edit panel, the deletion with its
// captcha, the level gates and the implementation manager's command.

#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>

#include "Clock.h"
#include "Comandos.h"
#include "Dataset.h"
#include "DiagnosticoAtual.h"
#include "Diagnosticos.h"
#include "GuardaDigitado.h"
#include "ModeloTeste.h"
#include "SaidaTeste.h"
#include "Sessao.h"
#include "TextosDiagnosticos.h"
#include "uCriarDiagnostico.h"
#include "uCriarLoteDiagnostico.h"
#include "uFormularios.h"

// The list, dialog and panel are driven through the ModeloTeste helpers: m_org, m_ctrl, m_menu,
// m_r, execOrg, org, logs and the widget actions.
class TestCriarDiagnostico : public ModeloTeste
{
    Q_OBJECT

    const QDate m_hoje{2026, 3, 10};

    // A model of n controls in one area.
    int modelo(const QString &titulo, int controles) { return ModeloTeste::modelo(titulo, {controles}); }

    // Creates a run for controller m_ctrl and marks its first respondidos items, by ORDEM, as
    // answered at level 3. With 0, the LIMIT 0 updates nothing. A failed creation only warns, and
    // the update then matches no run.
    int cenario(int idModelo, const QString &titulo, int respondidos = 0)
    {
        QString erro;
        const int c = Diagnosticos::CriarCenario(
            *m_org,
            {idModelo, titulo, QStringLiteral("E"), QStringLiteral("V"), QStringLiteral("10/03/2026")},
            m_ctrl, m_hoje, {}, &erro);
        if (c <= 0)
            qWarning() << erro;
        execOrg(QStringLiteral("UPDATE itemdiagnostico SET ID_MATURIDADE = 3 WHERE ID_LOTEDIAGNOSTICO = :C "
                               "ORDER BY ORDEM LIMIT %1")
                    .arg(respondidos),
                {{QStringLiteral("C"), c}});
        return c;
    }

    // Opens the list through the side menu entry, processes events so the form shows, and returns
    // the global form pointer.
    TfrmCriarDiagnostico *abre()
    {
        m_menu->entrada(QStringLiteral("pnlDiagnostico"))->click();
        QCoreApplication::processEvents();
        return frmCriarDiagnostico;
    }

    // Returns the titles of all runs in creation order, so a test can check that a run exists or
    // that nothing was written.
    QStringList cenarios()
    {
        return coluna(
            QStringLiteral("SELECT TITULO_LOTEDIAGNOSTICO FROM lotediagnostico ORDER BY ID_LOTEDIAGNOSTICO"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(provisionar(QStringLiteral("criardiag")));
        QVERIFY(abrirPrograma({.menuLateral = true, .manter = true}));
    }

    void cleanupTestCase() { descartar(); }

    // Both triggers are dropped because the refusal tests create them. The audit log is emptied so
    // each test sees only its own entries.
    void init()
    {
        execOrg(QStringLiteral("DROP TRIGGER IF EXISTS recusa_item"));
        execOrg(QStringLiteral("DROP TRIGGER IF EXISTS recusa_lote"));
        QVERIFY(prepararControlador());
        execOrg(QStringLiteral("DELETE FROM logacesso"));
    }

    void cleanup()
    {
        // The form is closed so the next test opens it afresh.
        if (frmCriarDiagnostico && frmCriarDiagnostico->isVisible())
            frmCriarDiagnostico->close();
        // Every dialog raised during the test must have been expected by m_r.
        QCOMPARE(m_r->unexpected(), 0);
        restaurar();
    }

    // Bars of 0, 66 and 200 pixels for 0, 1 and 3 of 3 answered, none for a run
    // without controls; a late respondent paints the row; the counters and status.
    void barrasEAtrasos()
    {
        // A run answered 1 of 3 gets a bar of 200 × 1 / 3 = 66 pixels, with the fraction dropped.
        // A full run gets 200.
        const int m = modelo(QStringLiteral("Modelo"), 3);
        const int vazio = modelo(QStringLiteral("Vazio"), 0);
        const int c0 = cenario(m, QStringLiteral("Nenhum"), 0);
        const int c1 = cenario(m, QStringLiteral("Um"), 1);
        const int c3 = cenario(m, QStringLiteral("Todos"), 3);
        // This run comes from a model with no controls, so larguraBarra reports -1 for it.
        const int cv = cenario(vazio, QStringLiteral("Sem controles"));
        // Marking c3 OK makes its status read CONCLUÍDO.
        execOrg(
            QStringLiteral("UPDATE lotediagnostico SET OK_LOTEDIAGNOSTICO = 1 WHERE ID_LOTEDIAGNOSTICO = :C"),
            {{QStringLiteral("C"), c3}});
        // Run c1: one respondent late, one due today, one finalised late.
        execOrg(QStringLiteral(
                    "INSERT INTO tabdiagnostico (ID_LICENCIADO, ID_LOTEDIAGNOSTICO, DTALIM_TABDIAGNOSTICO, "
                    "STATUS_TABDIAGNOSTICO) VALUES (1, :C, '2026-03-09', 0), (1, :C, '2026-03-10', 0), "
                    "(1, :C, '2026-03-01', 1)"),
                {{QStringLiteral("C"), c1}});

        TfrmCriarDiagnostico *f = abre();
        QVERIFY(f && f->isVisible());
        // The side menu collapses to width 0 while the list is open; leaving restores it to 300.
        QCOMPARE(m_menu->pnlLateral->maximumWidth(), 0);
        foto(m_menu.get(), QStringLiteral("d35-lista-diagnostico.png"));
        QVERIFY(logs().contains(QStringLiteral("ENTROU NA ÁREA DE DIAGNÓSTICOS|AGENTE: ") +
                                Sessao::rotuloAgente()));
        QCOMPARE(f->larguraBarra(c0), 0);
        QCOMPARE(f->larguraBarra(c1), 66);
        QCOMPARE(f->larguraBarra(c3), 200);
        QCOMPARE(f->larguraBarra(cv), -1);

        Dataset *q = f->qryCenario;
        QVERIFY(q->locate(QStringLiteral("ID_LOTEDIAGNOSTICO"), c1));
        QCOMPARE(q->value(QStringLiteral("TOTALRESP")).toInt(), 3);
        QCOMPARE(q->value(QStringLiteral("TOTATRASADO")).toInt(), 1);
        QCOMPARE(q->value(QStringLiteral("TOTCONCLUIDO")).toInt(), 1);
        QCOMPARE(q->value(QStringLiteral("STATUS")).toString(), QStringLiteral("ABERTO"));
        QVERIFY(q->locate(QStringLiteral("ID_LOTEDIAGNOSTICO"), c3));
        QCOMPARE(q->value(QStringLiteral("STATUS")).toString(), QStringLiteral("CONCLUÍDO"));
        QCOMPARE(DiagnosticoAtual::instancia().cenario(), c3);

        // What the grid paints: the bars by pixel and the late row's text.
        auto *grade = w<QTableView>(f, "dbgCenario");
        // The bar is read from column 6 when the grid has more than six columns, otherwise from
        // column 0.
        const int col = grade->model()->columnCount() > 6 ? 6 : 0;
        // The column is widened to 210 pixels so a full 200-pixel bar fits inside the cell. Pixels
        // are sampled 10 pixels below the row's top.
        grade->resize(1300, 300);
        grade->setColumnWidth(col, 210);
        const QImage img = grade->viewport()->grab().toImage();
        const auto pixel = [&](int linha, int x) {
            const QRect r = grade->visualRect(grade->model()->index(linha, col));
            return img.pixelColor(r.left() + x, r.top() + 10);
        };
        // The rows are in creation order: c0, c1, c3, cv. In row 1, x 60 falls inside the 66-pixel
        // bar and x 70 on the grey track after it.
        QCOMPARE(pixel(0, 5), QColor(0xF7, 0xF7, 0xF7));  // nothing answered: only grey
        QCOMPARE(pixel(1, 60), QColor(0x00, 0xF2, 0x00)); // 66 of 200
        QCOMPARE(pixel(1, 70), QColor(0xF7, 0xF7, 0xF7));
        QCOMPARE(pixel(2, 195), QColor(0x00, 0xF2, 0x00));  // all answered
        // A run without controls paints no grey track at all.
        QVERIFY(pixel(3, 100) != QColor(0xF7, 0xF7, 0xF7)); // no controls: no bar

        clica(f, "spbVoltar");
        QVERIFY(!f->isVisible());
        QVERIFY(logs().contains(
            QStringLiteral("SAÍDA DIAGNÓSTICO DE MATURIDADE|Saiu dos Cenários de Diagnósticos")));
        QCOMPARE(m_menu->pnlLateral->maximumWidth(), 300);
    }

    // The dialog's checks in order, the model chosen at "Salvar" copied, a
    // refusal of the copy keeping the dialog without an audit entry.
    void novoCenario()
    {
        // The "%" in this title is what the search "100%" below must match literally.
        modelo(QStringLiteral("Alfa 100%"), 2);
        const int beta = modelo(QStringLiteral("Beta"), 1);
        TfrmCriarDiagnostico *f = abre();
        // The log is emptied after opening, so the log checks below see only the dialog's entries.
        execOrg(QStringLiteral("DELETE FROM logacesso"));
        // Title, editor, validator and a deadline equal to m_hoje, which passes every field check.
        const QStringList ok{QStringLiteral("Novo"), QStringLiteral("Ana"), QStringLiteral("Bia"),
                             QStringLiteral("10/03/2026")};
        // After each click, aberto tells whether the dialog stayed open: true after every refusal,
        // false after the successful save.
        bool aberto = false;

        // Each check refuses in turn; nothing is written.
        const QList<std::pair<QStringList, QString>> recusas{
            {{}, TextosDiagnosticos::SEM_TITULO},
            {{QStringLiteral("T")}, TextosDiagnosticos::SEM_RESP_EDICAO},
            {{QStringLiteral("T"), QStringLiteral("E")}, TextosDiagnosticos::SEM_RESP_VALIDACAO},
            {{QStringLiteral("T"), QStringLiteral("E"), QStringLiteral("V"), QStringLiteral("31/02/2026")},
             QStringLiteral("Data Limite: \"31/02/2026\" não é uma data válida. Digite a data como "
                            "dd/mm/aaaa.")},
            {{QStringLiteral("T"), QStringLiteral("E"), QStringLiteral("V"), QStringLiteral("09/03/2026")},
             TextosDiagnosticos::DATA_LIMITE_PASSADA},
        };
        for (const auto &[campos, mensagem] : recusas) {
            // m_r is cleared each round, so texts() holds only that round's message.
            m_r->clear();
            noDialogo(frmCriarLoteDiagnostico, TextosDiagnosticos::TITULO_NOVO, {}, {}, campos, &aberto);
            clica(f, "spbNovo");
            QVERIFY(aberto);
            QCOMPARE(m_r->texts(), QStringList{mensagem});
        }
        // A search that hides every model leaves none chosen; a quote or "%" is matched as typed.
        m_r->clear();
        // The search "zzz" hides every model, so the field checks pass and only the missing model
        // is reported.
        noDialogo(frmCriarLoteDiagnostico, TextosDiagnosticos::TITULO_NOVO, QStringLiteral("zzz"), {}, ok,
                  &aberto);
        clica(f, "spbNovo");
        QVERIFY(aberto);
        QCOMPARE(m_r->texts(), QStringList{TextosDiagnosticos::SEM_MODELO});
        QCOMPARE(cenarios(), QStringList{});

        // A refusal of the copy keeps the dialog and writes no audit entry.
        execOrg(QStringLiteral("CREATE TRIGGER recusa_item BEFORE INSERT ON itemdiagnostico FOR EACH ROW "
                               "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'recusado'"));
        m_r->clear();
        noDialogo(frmCriarLoteDiagnostico, TextosDiagnosticos::TITULO_NOVO, QStringLiteral("100%"),
                  QStringLiteral("Alfa 100%"), ok, &aberto);
        clica(f, "spbNovo");
        QVERIFY(aberto);
        QCOMPARE(m_r->texts().size(), 1);
        QVERIFY(m_r->texts().first().startsWith(TextosDiagnosticos::ERRO_CRIAR));
        QCOMPARE(cenarios(), QStringList{});
        QCOMPARE(logs(), QStringList{});
        execOrg(QStringLiteral("DROP TRIGGER recusa_item"));

        // Today is accepted; the model chosen when "Salvar" is pressed is the one copied.
        m_r->clear();
        // Choosing "Beta" and saving closes the dialog and copies Beta's single control.
        noDialogo(frmCriarLoteDiagnostico, TextosDiagnosticos::TITULO_NOVO, {}, QStringLiteral("Beta"), ok,
                  &aberto);
        clica(f, "spbNovo");
        QVERIFY(!aberto);
        QCOMPARE(m_r->texts(), QStringList{});
        QCOMPARE(cenarios(), QStringList{QStringLiteral("Novo")});
        // The table was empty, so this single-row select returns the new run's id.
        const int novo = org(QStringLiteral("SELECT ID_LOTEDIAGNOSTICO FROM lotediagnostico")).toInt();
        QCOMPARE(org(QStringLiteral("SELECT ID_MODMATURIDADE FROM lotediagnostico")).toInt(), beta);
        QCOMPARE(org(QStringLiteral("SELECT COUNT(*) FROM itemdiagnostico WHERE ID_LOTEDIAGNOSTICO = :C"),
                     {{QStringLiteral("C"), novo}})
                     .toInt(),
                 1);
        QCOMPARE(logs(), QStringList{QStringLiteral("NOVO LOTE DIAGNÓSTICO|AGENTE: ") +
                                     Sessao::rotuloAgente() + QStringLiteral(": Novo")});
        // After saving, the grid's current row is the new run, and its bar is 0 because nothing is
        // answered.
        QCOMPARE(f->qryCenario->value(QStringLiteral("ID_LOTEDIAGNOSTICO")).toInt(), novo);
        QCOMPARE(f->larguraBarra(novo), 0);
    }

    // The edit panel stores what was typed; a partial or impossible deadline
    // is refused as no date, an empty one as missing.
    void edicao()
    {
        const int c = cenario(modelo(QStringLiteral("M"), 1), QStringLiteral("Antes"));
        TfrmCriarDiagnostico *f = abre();
        clica(f, "spbEditar");
        QVERIFY(w<QWidget>(f, "pnlEdicao")->isVisible());
        digita(f, "edtTitulo", QStringLiteral("Depois"));
        // The message quotes the field's text, which reads "12/1/" after typing "12/1".
        digita(f, "edtLimite", QStringLiteral("12/1"));
        clica(f, "btnSalvar");
        digita(f, "edtLimite", QStringLiteral("31/02/2026"));
        clica(f, "btnSalvar");
        // After a refused date the focus returns to the deadline field.
        QCOMPARE(f->focusWidget(), w<QWidget>(f, "edtLimite"));
        digita(f, "edtLimite", QString());
        clica(f, "btnSalvar");
        // The three refusals arrive in order, and the panel stays open through all of them.
        QCOMPARE(m_r->texts(),
                 (QStringList{QStringLiteral("Data Limite: \"12/1/\" não é uma data válida. Digite a data "
                                             "como dd/mm/aaaa."),
                              QStringLiteral("Data Limite: \"31/02/2026\" não é uma data válida. Digite a "
                                             "data como dd/mm/aaaa."),
                              TextosDiagnosticos::SEM_DATA_LIMITE}));
        QVERIFY(w<QWidget>(f, "pnlEdicao")->isVisible());
        digita(f, "edtLimite", QStringLiteral("20/04/2026"));
        // Choosing "Concluído" stores OK as 1.
        escolhe(f, "cboStatus", QStringLiteral("Concluído"));
        clica(f, "btnSalvar");
        QVERIFY(!w<QWidget>(f, "pnlEdicao")->isVisible());
        // The typed deadline is stored in DTAVAL_LOTEDIAGNOSTICO, while DTAEDI_LOTEDIAGNOSTICO
        // keeps the creation day.
        QCOMPARE(org(QStringLiteral("SELECT CONCAT(TITULO_LOTEDIAGNOSTICO, ' ', DTAVAL_LOTEDIAGNOSTICO, ' ', "
                                    "OK_LOTEDIAGNOSTICO, ' ', DTAEDI_LOTEDIAGNOSTICO) FROM lotediagnostico "
                                    "WHERE ID_LOTEDIAGNOSTICO = :C"),
                     {{QStringLiteral("C"), c}})
                     .toString(),
                 QStringLiteral("Depois 2026-04-20 1 2026-03-10"));
        QCOMPARE(f->qryCenario->value(QStringLiteral("STATUS")).toString(), QStringLiteral("CONCLUÍDO"));
    }

    // A save the database refuses keeps the panel as typed; its "Voltar" drops
    // that edit whole: the list shows the run as stored, and the next edit
    // stores only what is typed then.
    void edicaoRecusadaDescartada()
    {
        const int c = cenario(modelo(QStringLiteral("M"), 1), QStringLiteral("Antes"));
        TfrmCriarDiagnostico *f = abre();
        // The trigger refuses every update of a run, so the save below must fail.
        execOrg(QStringLiteral("CREATE TRIGGER recusa_lote BEFORE UPDATE ON lotediagnostico FOR EACH ROW "
                               "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'recusado'"));
        clica(f, "spbEditar");
        digita(f, "edtTitulo", QStringLiteral("Recusado"));
        foto(m_menu.get(), QStringLiteral("d35-edicao-diagnostico.png"));
        m_r->clear();
        clica(f, "btnSalvar");
        QCOMPARE(m_r->texts().size(), 1);
        // The refusal is reported with this prefix, and the panel keeps the typed title.
        QVERIFY(m_r->texts().first().startsWith(QStringLiteral("Erro ao Salvar o Diagnóstico: ")));
        QVERIFY(w<QWidget>(f, "pnlEdicao")->isVisible());
        QCOMPARE(w<QLineEdit>(f, "edtTitulo")->text(), QStringLiteral("Recusado"));
        execOrg(QStringLiteral("DROP TRIGGER recusa_lote"));

        // Voltar drops the refused edit: the dataset shows the stored title again and the next
        // edit starts from it.
        clica(f, "btnVoltarEdicao");
        QVERIFY(!w<QWidget>(f, "pnlEdicao")->isVisible());
        QCOMPARE(f->qryCenario->value(QStringLiteral("TITULO_LOTEDIAGNOSTICO")).toString(),
                 QStringLiteral("Antes"));
        clica(f, "spbEditar");
        QCOMPARE(w<QLineEdit>(f, "edtTitulo")->text(), QStringLiteral("Antes"));
        digita(f, "edtRespEdicao", QStringLiteral("Nova"));
        // Only the editor field was typed this time, so the stored title stays "Antes" beside the
        // new editor.
        clica(f, "btnSalvar");
        QVERIFY(!w<QWidget>(f, "pnlEdicao")->isVisible());
        QCOMPARE(
            org(QStringLiteral("SELECT CONCAT(TITULO_LOTEDIAGNOSTICO, ' ', RESPEDI_LOTEDIAGNOSTICO) FROM "
                               "lotediagnostico WHERE ID_LOTEDIAGNOSTICO = :C"),
                {{QStringLiteral("C"), c}})
                .toString(),
            QStringLiteral("Antes Nova"));
    }

    // Esc while a run is edited in the panel: nothing typed, the panel closes;
    // typed, the question first: No keeps the panel and the text, Yes drops the
    // edit. The list stays open every time.
    void escNoPainel_data() { linhasResposta(); }
    // The row value decides the case. Below 0 means nothing typed; 0 answers No to the exit
    // question; 1 answers Yes.
    void escNoPainel()
    {
        QFETCH(int, resposta);
        const int c = cenario(modelo(QStringLiteral("M"), 1), QStringLiteral("Antes"));
        TfrmCriarDiagnostico *f = abre();
        clica(f, "spbEditar");
        // no new run nor a delete under the edit: the buttons above wait for it
        QVERIFY(!w<QWidget>(f, "spbNovo")->isEnabled() && !w<QWidget>(f, "spbExcluir")->isEnabled());
        if (resposta >= 0)
            digita(f, "edtTitulo", QStringLiteral("Meio digitado"));
        m_r->clear();
        if (resposta == 1)
            m_r->answerYes();
        else if (resposta == 0)
            m_r->answerNo();
        // Esc is sent while the title field has the focus.
        QTest::keyClick(w<QLineEdit>(f, "edtTitulo"), Qt::Key_Escape); // typing in the title
        QCOMPARE(m_r->texts(DialogKind::Question), perguntasDaSaida(resposta));
        QVERIFY(f->isVisible());
        QCOMPARE(w<QWidget>(f, "pnlEdicao")->isVisible(), resposta == 0);
        QCOMPARE(w<QLineEdit>(f, "edtTitulo")->text(),
                 resposta == 0 ? QStringLiteral("Meio digitado") : QStringLiteral("Antes"));
        // After No the edit is still open, so Voltar ends it; the checks that follow then hold for
        // every row.
        if (resposta == 0)
            clica(f, "btnVoltarEdicao");
        // In every case the dataset is out of edit mode and the stored title is unchanged.
        QVERIFY(!f->qryCenario->isEditing());
        QVERIFY(w<QWidget>(f, "spbNovo")->isEnabled());
        QCOMPARE(org(QStringLiteral("SELECT TITULO_LOTEDIAGNOSTICO FROM lotediagnostico WHERE "
                                    "ID_LOTEDIAGNOSTICO = :C"),
                     {{QStringLiteral("C"), c}})
                     .toString(),
                 QStringLiteral("Antes"));
    }

    // While a run is edited a double click on the grid opens no run: the
    // workspace stays shut and the panel keeps what was typed, to be stored;
    // once the edit is over the double click opens the run.
    void duploCliqueNaEdicao()
    {
        const int m = modelo(QStringLiteral("M"), 1);
        const int c = cenario(m, QStringLiteral("Antes"));
        // A second run gives the double click on row 1 a different run to switch to.
        cenario(m, QStringLiteral("Outro"));
        TfrmCriarDiagnostico *f = abre();
        // The run workspace must stay hidden until the edit ends.
        QWidget *area = Formularios::form(QStringLiteral("frmResponderDiagnostico"));
        QVERIFY(area && !area->isVisible());
        QVERIFY(f->qryCenario->locate(QStringLiteral("ID_LOTEDIAGNOSTICO"), c));
        clica(f, "spbEditar");
        digita(f, "edtTitulo", QStringLiteral("Meio digitado"));
        auto *grade = w<QTableView>(f, "dbgCenario");
        // a person's double click: the press that makes the row current, then the double click
        const auto duploClique = [grade](int linha) {
            const QPoint p = grade->visualRect(grade->model()->index(linha, 0)).center();
            QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, p);
            QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, p);
        };
        // Both rows are tried during the edit; neither opens the workspace or moves the edit away
        // from c.
        duploClique(0);
        duploClique(1);
        QVERIFY(!area->isVisible());
        QVERIFY(w<QWidget>(f, "pnlEdicao")->isVisible());
        QCOMPARE(w<QLineEdit>(f, "edtTitulo")->text(), QStringLiteral("Meio digitado"));
        clica(f, "btnSalvar");
        // The saved title lands on c, the run being edited, even though row 1 was clicked
        // meanwhile.
        QCOMPARE(org(QStringLiteral("SELECT TITULO_LOTEDIAGNOSTICO FROM lotediagnostico WHERE "
                                    "ID_LOTEDIAGNOSTICO = :C"),
                     {{QStringLiteral("C"), c}})
                     .toString(),
                 QStringLiteral("Meio digitado"));
        // Once the edit is saved, a double click opens the workspace. It is then closed, with
        // events processed, so the next test starts without it.
        duploClique(0);
        QVERIFY(area->isVisible());
        area->close();
        QCoreApplication::processEvents();
    }

    // A wrong captcha leaves the run; a confirmed delete takes everything of it.
    void exclusao()
    {
        const int c = cenario(modelo(QStringLiteral("M"), 2), QStringLiteral("Apagar"));
        // A respondent row is added so the delete must remove rows in tabdiagnostico as well.
        execOrg(
            QStringLiteral("INSERT INTO tabdiagnostico (ID_LICENCIADO, ID_LOTEDIAGNOSTICO) VALUES (1, :C)"),
            {{QStringLiteral("C"), c}});
        TfrmCriarDiagnostico *f = abre();
        execOrg(QStringLiteral("DELETE FROM logacesso"));
        // Answers Yes to the question and fails the captcha. The run stays, the second recorded
        // dialog is the captcha with these three lines, and nothing is logged.
        m_r->answerYes();
        m_r->answerCaptcha(false);
        clica(f, "spbExcluir");
        QCOMPARE(cenarios(), QStringList{QStringLiteral("Apagar")});
        QCOMPARE(m_r->texts().first(), TextosDiagnosticos::PERGUNTA_EXCLUIR);
        QCOMPARE(m_r->records().at(1).request.lines,
                 (QStringList{QStringLiteral("Você está solicitando a Exclusão de um"),
                              QStringLiteral("DIAGNÓSTICO INTEIRO"),
                              QStringLiteral("TODOS OS LANÇAMENTOS SERÃO PERDIDOS")}));
        QCOMPARE(logs(), QStringList{});

        // A confirmed captcha deletes the run's items, areas and respondent rows. It logs the
        // agent label and the title separated by "\r", and leaves the dataset empty.
        m_r->answerYes();
        m_r->answerCaptcha(true);
        clica(f, "spbExcluir");
        QCOMPARE(cenarios(), QStringList{});
        QCOMPARE(org(QStringLiteral("SELECT (SELECT COUNT(*) FROM itemdiagnostico) + (SELECT COUNT(*) FROM "
                                    "subgrupodiagnostico) + (SELECT COUNT(*) FROM tabdiagnostico)"))
                     .toInt(),
                 0);
        QCOMPARE(logs(),
                 QStringList{QStringLiteral("CENÁRIO DE DIAGNÓSTICO DE MATURIDADE|EXCLUIU: ") +
                             Sessao::rotuloAgente() + QStringLiteral("\r") + QStringLiteral("Apagar")});
        QCOMPARE(f->qryCenario->recordCount(), 0);
    }

    // On a screen of 1280 or 1366 pixels the whole grid of runs shows, the
    // status column last, without scrolling sideways.
    void statusNaTela_data()
    {
        QTest::addColumn<int>("largura");
        QTest::newRow("1280") << 1280;
        QTest::newRow("1366") << 1366;
    }
    void statusNaTela()
    {
        QFETCH(int, largura);
        cenario(modelo(QStringLiteral("M"), 1), QStringLiteral("Diagnóstico de maturidade da empresa"));
        // The main window is resized before the list opens. The last column, STATUS, must then end
        // inside the viewport with the header at offset 0 and no horizontal scroll bar.
        m_menu->resize(largura, 720);
        TfrmCriarDiagnostico *f = abre();
        QCoreApplication::processEvents();
        QVERIFY(m_menu->width() <= largura);
        auto *grade = w<QTableView>(f, "dbgCenario");
        QCoreApplication::processEvents();
        const int status = grade->model()->columnCount() - 1;
        QCOMPARE(grade->model()->headerData(status, Qt::Horizontal).toString(), QStringLiteral("STATUS"));
        QHeaderView *h = grade->horizontalHeader();
        QCOMPARE(h->offset(), 0);
        QVERIFY2(h->sectionViewportPosition(status) + h->sectionSize(status) <= grade->viewport()->width(),
                 qPrintable(QStringLiteral("%1 + %2 > %3")
                                .arg(h->sectionViewportPosition(status))
                                .arg(h->sectionSize(status))
                                .arg(grade->viewport()->width())));
        QVERIFY(!grade->horizontalScrollBar()->isVisible());
        foto(m_menu.get(), QStringLiteral("d35-lista-%1.png").arg(largura));
    }

    // A level-2 user keeps only opening, the reserved level 9 keeps managing,
    // nobody manages; the implementation manager's command opens the list and
    // closing it leaves the side menu collapsed.
    void nivelEComando()
    {
        cenario(modelo(QStringLiteral("M"), 1), QStringLiteral("D"));
        // At level 2 only opening a run stays enabled; the view button is also disabled.
        Sessao::definirNivel(2);
        TfrmCriarDiagnostico *f = abre();
        QVERIFY(!w<QPushButton>(f, "spbNovo")->isEnabled());
        QVERIFY(!w<QPushButton>(f, "spbEditar")->isEnabled());
        QVERIFY(!w<QPushButton>(f, "spbExcluir")->isEnabled());
        QVERIFY(!w<QToolButton>(f, "spbVisao")->isEnabled());
        QVERIFY(w<QPushButton>(f, "spbAbrir")->isEnabled());
        // The form is hidden and shown again around each level change so the gates are read anew.
        // Level 9 enables managing and NIVEL_NINGUEM disables it.
        for (int nivel : {9, int(NIVEL_NINGUEM)}) {
            f->hide();
            Sessao::definirNivel(nivel);
            f->show();
            QCoreApplication::processEvents();
            for (const char *b : {"spbNovo", "spbEditar", "spbExcluir"})
                QVERIFY2(w<QPushButton>(f, b)->isEnabled() == (nivel == 9), b);
        }
        f->close();

        // At level 0, with cFORMMGI set to "1", the command opens the list with management
        // enabled. The side menu stays collapsed even after Voltar, unlike the normal exit in
        // barrasEAtrasos.
        Sessao::definirNivel(0);
        cFORMMGI = QStringLiteral("1");
        QVERIFY(ExecutarComando(QStringLiteral("frmCriarDiagnostico")));
        QCoreApplication::processEvents();
        QVERIFY(frmCriarDiagnostico->isVisible());
        QVERIFY(w<QPushButton>(f, "spbNovo")->isEnabled());
        QCOMPARE(m_menu->pnlLateral->maximumWidth(), 0);
        clica(f, "spbVoltar");
        QVERIFY(!f->isVisible());
        QCOMPARE(m_menu->pnlLateral->maximumWidth(), 0);
        // cFORMMGI is set back to "0" so the later tests see the normal gates.
        cFORMMGI = QStringLiteral("0");
    }
};

QTEST_MAIN(TestCriarDiagnostico)
#include "tst_criardiagnostico.moc"
