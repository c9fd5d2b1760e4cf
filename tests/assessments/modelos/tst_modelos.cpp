// The diagnostic models through their screens: the list with its editor,
// order numbers, deletion, moves and duplication; the areas and controls
// lists with their editors and the import of a control; the printed listing.

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextEdit>

#include "../../platform/report/ReportTestSupport.h"
#include "DiagnosticoAtual.h"
#include "FormCadastro.h"
#include "ProgramaTeste.h"
#include "ReportDocument.h"
#include "ReportPreview.h"
#include "TextosModelos.h"
#include "uDetalheAreaNegocio.h"
#include "uDetalheControle.h"
#include "uDetalheModelo.h"
#include "uImportarPergunta.h"
#include "uLogAcoes.h"
#include "uMensagem.h"
#include "uModeloAreasAtencao.h"
#include "uModeloControles.h"
#include "uModeloDiagnostico.h"

class TestModelos : public ProgramaTeste
{
    Q_OBJECT

    std::shared_ptr<ReportDocument> m_doc;

    // ---------------------------------------------------------------- fixture

    int inserir(const QString &sql, const QVariantMap &params)
    {
        // LAST_INSERT_ID gives the key generated by the latest insert on its connection, so it is
        // read right after the insert; any insert in between would change the key returned.
        execOrg(sql, params);
        return org(QStringLiteral("SELECT LAST_INSERT_ID()")).toInt();
    }

    // Inserts a model for licensee 1 and returns its key; the detail is "Sobre " plus the title
    // (e.g. "Sobre Modelo A", which the duplication test expects in the copy), and the strategy
    // goes to RESP_MODMATURIDADE.
    int modelo(const QString &titulo, int ordem, int estrategia = 0)
    {
        return inserir(
            QStringLiteral("INSERT INTO modelomaturidade (DESC_MODMATURIDADE, DET_MODMATURIDADE, ORDEM, "
                           "RESP_MODMATURIDADE, ID_LICENCIADO) VALUES (:T, :D, :O, :R, 1)"),
            {{QStringLiteral("T"), titulo},
             {QStringLiteral("D"), QStringLiteral("Sobre ") + titulo},
             {QStringLiteral("O"), ordem},
             {QStringLiteral("R"), estrategia}});
    }

    // Inserts an area of a model with an explicit ORDEM, so a test can give areas an order that
    // differs from the order they were created in; the detail is "Detalhe " plus the name.
    int area(int idModelo, const QString &nome, int ordem)
    {
        return inserir(QStringLiteral("INSERT INTO grupomaturidade (ID_MODMATURIDADE, DESC_GRUMATURIDADE, "
                                      "DET_GRUMATURIDADE, ORDEM, ID_LICENCIADO) VALUES (:M, :N, :D, :O, 1)"),
                       {{QStringLiteral("M"), idModelo},
                        {QStringLiteral("N"), nome},
                        {QStringLiteral("D"), QStringLiteral("Detalhe ") + nome},
                        {QStringLiteral("O"), ordem}});
    }

    // Inserts a control with fixed values 1, 2, 3 and 6 in the last four numeric columns and four
    // texts built from the question, e.g. "Sugestão de Pergunta um" and "Plano detalhado de
    // Pergunta um", which the listing and duplication tests look for.
    int controle(int idModelo, int idArea, const QString &pergunta, int ordem)
    {
        return inserir(
            QStringLiteral(
                "INSERT INTO itemmaturidade (ID_MODMATURIDADE, ID_GRUMATURIDADE, DESC_ITEMMATURIDADE, "
                "DET_ITEMMATURIDADE, CONSEQ_ITEMMATURIDADE, SUGEST_ITEMMATURIDADE, "
                "PLANO_ITEMMATURIDADE, ID_ITEMESCOPOLGPD, PROB_ITEMMATURIDADE, IMPAC_ITEMMATURIDADE, "
                "RISCO_ITEMMATURIDADE, ORDEM, ID_LICENCIADO) VALUES (:M, :A, :P, :E, :C, :S, :L, 1, 2, "
                "3, 6, :O, 1)"),
            {{QStringLiteral("M"), idModelo},
             {QStringLiteral("A"), idArea},
             {QStringLiteral("P"), pergunta},
             {QStringLiteral("E"), QStringLiteral("Explicação de ") + pergunta},
             {QStringLiteral("C"), QStringLiteral("Consequência de ") + pergunta},
             {QStringLiteral("S"), QStringLiteral("Sugestão de ") + pergunta},
             {QStringLiteral("L"), QStringLiteral("Plano detalhado de ") + pergunta},
             {QStringLiteral("O"), ordem}});
    }

    // One column of a table, in the order of its list (ORDEM, then key).
    QStringList coluna(const QString &sql, const QVariantMap &params = {})
    {
        QStringList out;
        // rows returns an empty optional when the query fails; coluna then returns an empty list,
        // so a broken query shows up as a failed comparison rather than a crash.
        const std::optional<SqlRows> r = m_org->rows(sql, params);
        if (r)
            for (const SqlRow &l : *r)
                out << l.value(0).toString();
        return out;
    }

    QStringList modelos()
    {
        // Each model becomes "ORDEM title", e.g. "3 Modelo A (cópia)"; ties on ORDEM are broken by
        // key, so two models with the same number appear side by side instead of one hiding the
        // other.
        return coluna(QStringLiteral("SELECT CONCAT(ORDEM, ' ', DESC_MODMATURIDADE) FROM modelomaturidade "
                                     "ORDER BY ORDEM, ID_MODMATURIDADE"));
    }

    TfrmModeloDiagnostico *abre()
    {
        // Opens the model list the way a user does, through the side menu entry; processing events
        // lets the form finish showing before the global frmModeloDiagnostico is returned.
        m_menu->entrada(QStringLiteral("pnlModDiag"))->click();
        QCoreApplication::processEvents();
        return frmModeloDiagnostico;
    }

    // Stands the list on the row with that key.
    static void naLinha(Dataset *ds, const QString &chave, int id) { QVERIFY(ds->locate(chave, id)); }

    // Answers the editor opened by the button: types into the fields, then presses a button.
    void noEditor(QWidget *editor, const QList<std::pair<const char *, QString>> &campos, const char *botao,
                  bool *aberto = nullptr)
    {
        // Captures by copy, so the field list, button name and flag pointer stay valid in the
        // closure even if it runs after noEditor has returned; the visibility check expects it to
        // run while the editor is shown.
        quandoAbrir([=, this] {
            QVERIFY(editor->isVisible());
            for (const auto &[nome, texto] : campos)
                digita(editor, nome, texto);
            clica(editor, botao);
            // A save the server refuses keeps the editor open, so aberto records whether it was
            // still visible after the button.
            if (aberto)
                *aberto = editor->isVisible();
            // An editor still open after the button is closed with its "Voltar" so it is not left
            // open for the steps that follow.
            if (editor->isVisible())
                clica(editor, "spbVoltar");
            Q_UNUSED(this);
        });
    }

private slots:
    void initTestCase()
    {
        // Both steps must succeed before any test runs; the side menu is what abre() clicks
        // through m_menu.
        QVERIFY(provisionar(QStringLiteral("modelos")));
        QVERIFY(abrirPrograma({.menuLateral = true, .manter = true}));
    }

    void cleanupTestCase() { descartar(); }

    void init()
    {
        // Every test starts without models; the later counts over grupomaturidade and
        // itemmaturidade assume that the rows of earlier tests are gone as well.
        execOrg(QStringLiteral("DELETE FROM modelomaturidade"));
        // The audit log is emptied so that logs() holds only the current test's entries; exact
        // counts such as the two printings depend on it.
        execOrg(QStringLiteral("DELETE FROM logacesso"));
        // Two tests create a trigger under the same name, one on updates and one on inserts;
        // dropping it here keeps either from refusing writes in the next test.
        execOrg(QStringLiteral("DROP TRIGGER IF EXISTS recusa_controle"));
        logar(0);
        // m_doc is cleared and the hook stores each document the preview receives, so a listing
        // test reads only the document produced by its own click.
        m_doc.reset();
        ReportPreview::setShowHook([this](std::shared_ptr<ReportDocument> d) { m_doc = std::move(d); });
    }

    void cleanup()
    {
        // The initializer list needs one element type, hence the casts to QWidget*; the forms are
        // closed from the innermost (controls) out to the model list.
        for (QWidget *f :
             {static_cast<QWidget *>(frmModeloControles), static_cast<QWidget *>(frmModeloAreasAtencao),
              static_cast<QWidget *>(frmModeloDiagnostico)})
            if (f && f->isVisible())
                f->close();
        // Any entry that m_r counted as unexpected during the test fails it here.
        QCOMPARE(m_r->unexpected(), 0);
        restaurar();
    }

    // ---------------------------------------------------------------- the list

    // Shown from the side menu with its audit entries; "Novo" takes the next
    // number and strategy 0; the editor stores what was typed; its help lists
    // the five lines each followed by an empty one.
    void newTakesNextOrderAndAudit()
    {
        // Two models at 1 and 2, so "Novo" must give the new one ORDEM 3.
        modelo(QStringLiteral("Modelo A"), 1);
        modelo(QStringLiteral("Modelo B"), 2);
        TfrmModeloDiagnostico *f = abre();
        QVERIFY(f && f->isVisible());
        // Opening the list collapses the side panel to width 0; "Voltar" below brings it back to
        // 300.
        QCOMPARE(m_menu->pnlLateral->maximumWidth(), 0);
        QCOMPARE(f->qryMODELO->recordCount(), 2);
        QVERIFY(f->qryESCOPO->isActive() && f->qryGRESCOPO->isActive() && f->qryPI->isActive());
        QCOMPARE(f->qryPI->recordCount(), 5);

        // The title mixes a quote, %, _ and a backslash to show it is stored exactly as typed; the
        // answer is set up before the click that opens the editor.
        noEditor(frmDetalheModelo, {{"edtDESC", QStringLiteral("Modelo 'C' 100%_\\")}}, "spbSalvar");
        clica(f, "spbNovo");
        QCOMPARE(modelos(), (QStringList{QStringLiteral("1 Modelo A"), QStringLiteral("2 Modelo B"),
                                         QStringLiteral("3 Modelo 'C' 100%_\\")}));
        QCOMPARE(
            org(QStringLiteral("SELECT RESP_MODMATURIDADE FROM modelomaturidade WHERE ORDEM = 3")).toInt(),
            0);
        // Saving a new model also makes it the current model of DiagnosticoAtual.
        QCOMPARE(
            DiagnosticoAtual::instancia().modelo(),
            org(QStringLiteral("SELECT ID_MODMATURIDADE FROM modelomaturidade WHERE ORDEM = 3")).toInt());

        // "Voltar" drops a new row.
        noEditor(frmDetalheModelo, {{"edtDESC", QStringLiteral("Descartado")}}, "spbVoltar");
        clica(f, "spbNovo");
        // Still three models: leaving a new model's editor with "Voltar" stores nothing.
        QCOMPARE(modelos().size(), 3);

        // The help: five lines, each followed by an empty one, in the message window.
        quandoAbrir([] {
            // The help opens the message window from inside the editor; the editor is then left,
            // and the window is checked after the click returns.
            clica(frmDetalheModelo, "spbAjuda");
            clica(frmDetalheModelo, "spbVoltar");
        });
        clica(f, "spbEditar");
        QVERIFY(frmMensagens && frmMensagens->isVisible());
        const QStringList linhas = w<QTextEdit>(frmMensagens, "mmMSG")->toPlainText().split(u'\n');
        // The text has a heading and four more lines, each followed by a blank, ending with a
        // newline: split on '\n' gives L1, "", L2, "", …, L5, "" = 10 items, so index 8 is the
        // fifth line and index 9 the trailing empty item.
        QCOMPARE(linhas.size(), 10);
        QCOMPARE(linhas.at(0), QStringLiteral("Plano de Resposta ao Risco:"));
        QVERIFY(linhas.at(1).isEmpty() && linhas.at(9).isEmpty());
        QVERIFY(linhas.at(8).startsWith(QStringLiteral("d. Transferir:")));
        frmMensagens->close();

        clica(f, "spbVoltar");
        QCOMPARE(m_menu->pnlLateral->maximumWidth(), 300);
        // Entries are "action|detail"; the filter keeps only those containing "MODELOS", which
        // must be exactly the entry and exit of this screen.
        QCOMPARE(logs().filter(QStringLiteral("MODELOS")),
                 (QStringList{LOG_ENTROU_MODELOS_DIAGNOSTICOS + u'|' + LOG_DET_MODELOS,
                              LOG_SAIU_MODELOS_DIAGNOSTICOS + u'|' + LOG_DET_MODELOS}));
    }

    // The description stops at 300 characters, the counter shows what is left;
    // the strategy is stored by the choice; a save the server refuses keeps the
    // editor open with the input and the server's text.
    void editorLimitsStrategyAndRefusal()
    {
        const int a = modelo(QStringLiteral("Modelo A"), 1);
        TfrmModeloDiagnostico *f = abre();
        auto *det = w<QPlainTextEdit>(frmDetalheModelo, "mmDET");
        auto *contador = w<QLabel>(frmDetalheModelo, "lblContador");
        quandoAbrir([&] {
            // 320 characters are offered but the field keeps 300, leaving 300 − 300 = 0 on the
            // counter.
            det->setPlainText(QString(320, u'x'));
            QCOMPARE(det->toPlainText().size(), 300);
            QCOMPARE(contador->text(), QStringLiteral("0"));
            // Choosing rbTres is expected to store 1 in RESP_MODMATURIDADE, as the query below
            // checks.
            w<QRadioButton>(frmDetalheModelo, "rbTres")->click();
            clica(frmDetalheModelo, "spbSalvar");
        });
        clica(f, "spbEditar");
        // CHAR_LENGTH counts characters, not bytes.
        QCOMPARE(org(QStringLiteral("SELECT CHAR_LENGTH(DET_MODMATURIDADE) FROM modelomaturidade")).toInt(),
                 300);
        QCOMPARE(org(QStringLiteral("SELECT RESP_MODMATURIDADE FROM modelomaturidade")).toInt(), 1);

        // The trigger fails every update of a model with SQLSTATE 45000; its message text must
        // reach the user after ERRO_SALVAR_MODELO.
        execOrg(
            QStringLiteral("CREATE TRIGGER recusa_controle BEFORE UPDATE ON modelomaturidade FOR EACH ROW "
                           "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'modelo bloqueado'"));
        bool aberto = false;
        noEditor(frmDetalheModelo, {{"edtDESC", QStringLiteral("Novo título")}}, "spbSalvar", &aberto);
        clica(f, "spbEditar");
        QVERIFY(aberto);
        QCOMPARE(m_r->texts().last(), TextosModelos::ERRO_SALVAR_MODELO + QStringLiteral("modelo bloqueado"));
        // The refused save leaves the database row with the old title.
        QCOMPARE(
            org(QStringLiteral("SELECT DESC_MODMATURIDADE FROM modelomaturidade WHERE ID_MODMATURIDADE = ") +
                QString::number(a))
                .toString(),
            QStringLiteral("Modelo A"));
        // The list's buffered row also keeps the old title, so a refused save is not shown as if
        // it had been saved.
        QCOMPARE(f->qryMODELO->value(QStringLiteral("DESC_MODMATURIDADE")).toString(),
                 QStringLiteral("Modelo A"));
    }

    // Deleting the second of three renumbers 1 and 2, takes its areas and
    // controls and leaves its runs; moves swap numbers, the first does not go
    // up nor the last down.
    void deleteRenumbersAndMoves()
    {
        const int a = modelo(QStringLiteral("A"), 1);
        const int b = modelo(QStringLiteral("B"), 2);
        const int c = modelo(QStringLiteral("C"), 3);
        // B gets an area, a control and a run, so its deletion has linked rows to remove (area,
        // control) and one to keep (the run).
        const int ab = area(b, QStringLiteral("Área B"), 1);
        controle(b, ab, QStringLiteral("Pergunta B"), 1);
        execOrg(QStringLiteral("INSERT INTO lotediagnostico (ID_LICENCIADO, ID_MODMATURIDADE, "
                               "TITULO_LOTEDIAGNOSTICO) VALUES (1, :B, 'Run')"),
                {{QStringLiteral("B"), b}});
        TfrmModeloDiagnostico *f = abre();
        const QString chave = QStringLiteral("ID_MODMATURIDADE");

        naLinha(f->qryMODELO, chave, a);
        // "Cima" on the first model changes nothing.
        clica(f, "spbCima");
        QCOMPARE(modelos(),
                 (QStringList{QStringLiteral("1 A"), QStringLiteral("2 B"), QStringLiteral("3 C")}));
        naLinha(f->qryMODELO, chave, c);
        // "Baixo" on the last model changes nothing.
        clica(f, "spbBaixo");
        QCOMPARE(modelos(),
                 (QStringList{QStringLiteral("1 A"), QStringLiteral("2 B"), QStringLiteral("3 C")}));
        // C (3) moves up and swaps numbers with B (2): C becomes 2 and B 3.
        clica(f, "spbCima");
        QCOMPARE(modelos(),
                 (QStringList{QStringLiteral("1 A"), QStringLiteral("2 C"), QStringLiteral("3 B")}));
        // The selection follows the moved model.
        QCOMPARE(f->Atual(), c);
        clica(f, "spbBaixo");
        QCOMPARE(modelos(),
                 (QStringList{QStringLiteral("1 A"), QStringLiteral("2 B"), QStringLiteral("3 C")}));

        naLinha(f->qryMODELO, chave, b);
        // Refusing the question leaves all three models.
        m_r->answerNo();
        clica(f, "spbExcluir");
        QCOMPARE(modelos().size(), 3);
        m_r->answerYes();
        clica(f, "spbExcluir");
        // B has linked rows, so the question shown is the Vinculados variant.
        QCOMPARE(m_r->texts().last(), TextoPerguntaExclusao(PerguntaExclusao::Vinculados));
        // C is renumbered from 3 to 2 to close the gap.
        QCOMPARE(modelos(), (QStringList{QStringLiteral("1 A"), QStringLiteral("2 C")}));
        QCOMPARE(org(QStringLiteral("SELECT COUNT(*) FROM grupomaturidade")).toInt(), 0);
        QCOMPARE(org(QStringLiteral("SELECT COUNT(*) FROM itemmaturidade")).toInt(), 0);
        // The run of the deleted model stays.
        QCOMPARE(org(QStringLiteral("SELECT COUNT(*) FROM lotediagnostico")).toInt(), 1);
        QCOMPARE(f->Atual(), a);
        QVERIFY(logs().contains(LOG_EXCLUIU_MODELO_DIAGNOSTICOS + QStringLiteral("|Modelo: B")));
        // init does not clear runs, so this one is removed here.
        execOrg(QStringLiteral("DELETE FROM lotediagnostico"));
    }

    // ---------------------------------------------------------------- duplication

    // "Modelo A" duplicates as "Modelo A (cópia)" at the end with the same
    // areas (in their order, each with its own controls), texts, consequence
    // and plan, strategy 0 even from 1; the message and the audit entry follow.
    void duplicateCopiesUnderItsOwnAreas()
    {
        // The original has strategy 1, so the copy's 0 shows the strategy is reset, not copied.
        const int x = modelo(QStringLiteral("Modelo A"), 1, 1);
        modelo(QStringLiteral("Outro"), 2);
        // Areas reordered: the second key comes first.
        const int a1 = area(x, QStringLiteral("Governança"), 2);
        const int a2 = area(x, QStringLiteral("Segurança"), 1);
        controle(x, a1, QStringLiteral("G1"), 1);
        controle(x, a1, QStringLiteral("G2"), 2);
        controle(x, a2, QStringLiteral("S1"), 1);
        TfrmModeloDiagnostico *f = abre();
        naLinha(f->qryMODELO, QStringLiteral("ID_MODMATURIDADE"), x);
        m_r->answerYes();
        clica(f, "spbDuplicar");
        // The first message is the confirmation and the last the completion notice.
        QCOMPARE(m_r->texts().first(), TextosModelos::PERGUNTA_DUPLICAR);
        QCOMPARE(m_r->texts().last(), TextosModelos::DUPLICACAO_FINALIZADA);
        // The copy goes after "Outro" (2), taking 3.
        QCOMPARE(modelos(), (QStringList{QStringLiteral("1 Modelo A"), QStringLiteral("2 Outro"),
                                         QStringLiteral("3 Modelo A (cópia)")}));
        const int copia = f->Atual();
        QVERIFY(copia != x);
        // "0" from the strategy and "Sobre Modelo A" from the copied detail.
        QCOMPARE(
            org(QStringLiteral("SELECT CONCAT(RESP_MODMATURIDADE, DET_MODMATURIDADE) FROM modelomaturidade "
                               "WHERE ID_MODMATURIDADE = :C"),
                {{QStringLiteral("C"), copia}})
                .toString(),
            QStringLiteral("0Sobre Modelo A"));
        // One row per control: area order and name, control order and question, its texts, the
        // plan cast to character text, the four fixed numbers, and 1 when the control's model
        // equals its area's model, which ties the copied controls to the copy rather than to the
        // original.
        const QString arvore = QStringLiteral(
            "SELECT CONCAT(G.ORDEM, ' ', G.DESC_GRUMATURIDADE, ' ', I.ORDEM, ' ', I.DESC_ITEMMATURIDADE, "
            "'|', "
            "I.DET_ITEMMATURIDADE, '|', I.CONSEQ_ITEMMATURIDADE, '|', I.SUGEST_ITEMMATURIDADE, '|', "
            "CAST(I.PLANO_ITEMMATURIDADE AS CHAR), '|', I.ID_ITEMESCOPOLGPD, I.PROB_ITEMMATURIDADE, "
            "I.IMPAC_ITEMMATURIDADE, I.RISCO_ITEMMATURIDADE, '|', I.ID_MODMATURIDADE = G.ID_MODMATURIDADE) "
            "FROM grupomaturidade G JOIN itemmaturidade I ON I.ID_GRUMATURIDADE = G.ID_GRUMATURIDADE "
            "WHERE G.ID_MODMATURIDADE = :M ORDER BY G.ORDEM, I.ORDEM");
        const QStringList origem = coluna(arvore, {{QStringLiteral("M"), x}});
        QCOMPARE(origem.size(), 3);
        // The copy must yield the same rows in the same order, including the final 1.
        QCOMPARE(coluna(arvore, {{QStringLiteral("M"), copia}}), origem);
        // Segurança comes first because of its ORDEM 1, although it was created second.
        QVERIFY(origem.first().startsWith(
            QStringLiteral("1 Segurança 1 S1|Explicação de S1|Consequência de S1|")));
        QVERIFY(logs().contains(LOG_DUPLICOU_MODELO_DIAGNOSTICOS + QStringLiteral("|Modelo: Modelo A")));

        // A title of 100 characters is cut so that the mark fits.
        const int longo = modelo(QString(100, u'T'), 4);
        // The model was inserted behind the form's back, so the list is refreshed before it can be
        // located.
        QVERIFY(f->qryMODELO->refresh());
        naLinha(f->qryMODELO, QStringLiteral("ID_MODMATURIDADE"), longo);
        m_r->answerYes();
        clica(f, "spbDuplicar");
        // " (cópia)" takes 8 characters, so the 100 Ts are cut to 92 and the title stays at 92 + 8
        // = 100; ORDEM 5 follows the model at 4.
        QCOMPARE(modelos().last(), QStringLiteral("5 ") + QString(92, u'T') + QStringLiteral(" (cópia)"));
    }

    // A control refused halfway leaves nothing behind: no model, area or
    // control of the copy, the new message, no audit entry.
    void duplicateRefusedLeavesNothing()
    {
        const int x = modelo(QStringLiteral("Modelo A"), 1);
        const int a1 = area(x, QStringLiteral("Área 1"), 1);
        const int a2 = area(x, QStringLiteral("Área 2"), 2);
        controle(x, a1, QStringLiteral("Boa"), 1);
        // The refused question sits in the second area, so the copy's first area and control are
        // already written when the insert fails.
        controle(x, a2, QStringLiteral("FALHA"), 1);
        // The trigger refuses only the insert whose question is "FALHA"; every other control can
        // still be inserted.
        execOrg(QStringLiteral("CREATE TRIGGER recusa_controle BEFORE INSERT ON itemmaturidade FOR EACH ROW "
                               "BEGIN IF NEW.DESC_ITEMMATURIDADE = 'FALHA' THEN SIGNAL SQLSTATE '45000' SET "
                               "MESSAGE_TEXT = 'controle recusado'; END IF; END"));
        TfrmModeloDiagnostico *f = abre();
        m_r->answerYes();
        // No row is located first: the list opens on its only model.
        clica(f, "spbDuplicar");
        QCOMPARE(m_r->texts().last(), TextosModelos::ERRO_DUPLICAR + QStringLiteral("controle recusado"));
        // Only the original remains, with its own 2 areas and 2 controls; what the copy had
        // written before the failure is gone.
        QCOMPARE(modelos(), QStringList{QStringLiteral("1 Modelo A")});
        QCOMPARE(org(QStringLiteral("SELECT COUNT(*) FROM grupomaturidade")).toInt(), 2);
        QCOMPARE(org(QStringLiteral("SELECT COUNT(*) FROM itemmaturidade")).toInt(), 2);
        // The entries are joined so the search finds the action anywhere in any entry.
        QVERIFY(!logs().join(u'\n').contains(LOG_DUPLICOU_MODELO_DIAGNOSTICOS));
    }

    // ---------------------------------------------------------------- areas and controls

    // The areas of the current model: "Nova Área" takes the next number; the
    // deletion renumbers, takes the controls and names model and area in its
    // audit entry. The controls: the editor stores the impact's number from its
    // name, the deletion is audited with the question.
    void areasAndControls()
    {
        const int x = modelo(QStringLiteral("Modelo A"), 1);
        const int a1 = area(x, QStringLiteral("Área 1"), 1);
        const int a2 = area(x, QStringLiteral("Área 2"), 2);
        area(x, QStringLiteral("Área 3"), 3);
        controle(x, a2, QStringLiteral("Q1"), 1);
        TfrmModeloDiagnostico *f = abre();
        // The areas list opens for the current model, whose title is its header.
        clica(f, "spbAreas");
        TfrmModeloAreasAtencao *fa = frmModeloAreasAtencao;
        QVERIFY(fa->isVisible());
        QCOMPARE(w<QLabel>(fa, "lblCabecalho")->text(), QStringLiteral("Modelo A"));
        QCOMPARE(fa->qrySubGruMat->recordCount(), 3);

        // Three areas exist, so the new one must take ORDEM 4.
        noEditor(frmDetalheAreaNegocio, {{"edtDESC", QStringLiteral("Área 4")}}, "spbSalvar");
        clica(fa, "spbNovo");
        QCOMPARE(org(QStringLiteral("SELECT ORDEM FROM grupomaturidade WHERE DESC_GRUMATURIDADE = 'Área 4'"))
                     .toInt(),
                 4);

        naLinha(fa->qrySubGruMat, QStringLiteral("ID_GRUMATURIDADE"), a2);
        m_r->answerYes();
        // Deleting Área 2 moves Área 3 from 3 to 2 and Área 4 from 4 to 3, and removes Q1 with it.
        clica(fa, "spbExcluir");
        QCOMPARE(
            coluna(QStringLiteral("SELECT CONCAT(ORDEM, ' ', DESC_GRUMATURIDADE) FROM grupomaturidade ORDER "
                                  "BY ORDEM")),
            (QStringList{QStringLiteral("1 Área 1"), QStringLiteral("2 Área 3"),
                         QStringLiteral("3 Área 4")}));
        QCOMPARE(org(QStringLiteral("SELECT COUNT(*) FROM itemmaturidade")).toInt(), 0);
        // The detail names model and area separated by \r.
        QVERIFY(logs().contains(LOG_EXCLUIU_AREA_ATENCAO + QStringLiteral("|Modelo: Modelo A\rÁrea 2")));

        naLinha(fa->qrySubGruMat, QStringLiteral("ID_GRUMATURIDADE"), a1);
        // Opening the controls with Área 1 selected makes it the current area.
        clica(fa, "spbPerguntas");
        TfrmModeloControles *fc = frmModeloControles;
        QVERIFY(fc->isVisible());
        QCOMPARE(DiagnosticoAtual::instancia().area(), a1);
        quandoAbrir([] {
            TfrmDetalheControle *d = frmDetalheControle;
            digita(d, "mmDESC", QStringLiteral("Há política?"));
            // The typed question is mirrored in lblPergunta3 as it is typed.
            QCOMPARE(w<QLabel>(d, "lblPergunta3")->text(), QStringLiteral("Há política?"));
            escolhe(d, "cbxImpacto", QStringLiteral("ALTO"));
            clica(d, "spbSalvar");
        });
        clica(fc, "spbNovo");
        // "1 4 x a1": ORDEM 1 in an empty area, "ALTO" stored as 4, and the model and area keys
        // filled in.
        QCOMPARE(
            org(QStringLiteral("SELECT CONCAT(ORDEM, ' ', IMPAC_ITEMMATURIDADE, ' ', ID_MODMATURIDADE, ' ', "
                               "ID_GRUMATURIDADE) FROM itemmaturidade"))
                .toString(),
            QStringLiteral("1 4 %1 %2").arg(x).arg(a1));
        m_r->answerYes();
        // No row is located: the list holds only the new control.
        clica(fc, "spbExcluir");
        QCOMPARE(org(QStringLiteral("SELECT COUNT(*) FROM itemmaturidade")).toInt(), 0);
        // The detail joins model, area and question with \r.
        QVERIFY(logs().contains(LOG_EXCLUIU_CONTROLE +
                                QStringLiteral("|Modelo: Modelo A\rÁrea 1\rHá política?")));
    }

    // One result for a question two models hold; "Importar" disabled without
    // results; a typed "%" matches itself; ORDEM 1 into an empty area and 5
    // after 1..4, the consequence not copied.
    void importControls()
    {
        const int x = modelo(QStringLiteral("Modelo A"), 1);
        const int y = modelo(QStringLiteral("Modelo B"), 2);
        const int ax = area(x, QStringLiteral("Área X"), 1);
        const int ay = area(y, QStringLiteral("Área Y"), 1);
        const int vazia = area(y, QStringLiteral("Vazia"), 2);
        controle(x, ax, QStringLiteral("Existe política de privacidade?"), 1);
        // The same question in both models must still show up as a single result.
        controle(y, ay, QStringLiteral("Existe política de privacidade?"), 1);
        for (int i = 2; i <= 4; ++i)
            controle(y, ay, QStringLiteral("Outra %1").arg(i), i);
        controle(x, ax, QStringLiteral("Cobertura de 100% dos sistemas?"), 2);
        // Questions differing only in case or accents are different questions.
        controle(x, ax, QStringLiteral("EXISTE POLÍTICA DE PRIVACIDADE?"), 3);
        controle(x, ax, QStringLiteral("Existe politica de privacidade?"), 4);

        // The controls list opens on the current area, whichever model holds it.
        QVERIFY(DiagnosticoAtual::instancia().definirArea(vazia));
        frmModeloControles->show();
        // Types the word, runs the search and returns the texts of the results in list order.
        auto busca = [](const QString &palavra) {
            w<QLineEdit>(frmImportarPergunta, "edtPalavra")->setText(palavra);
            clica(frmImportarPergunta, "spbBuscar");
            QStringList r;
            auto *lista = w<QListWidget>(frmImportarPergunta, "lstPerguntas");
            for (int i = 0; i < lista->count(); ++i)
                r << lista->item(i)->text();
            return r;
        };
        quandoAbrir([&] {
            TfrmImportarPergunta *d = frmImportarPergunta;
            // "Importar" starts disabled and stays so after a search with no results.
            QVERIFY(!w<QPushButton>(d, "spbImportar")->isEnabled());
            QCOMPARE(busca(QStringLiteral("nada disso")), QStringList());
            QVERIFY(!w<QPushButton>(d, "spbImportar")->isEnabled());
            QCOMPARE(busca(QStringLiteral("0%")),
                     QStringList{QStringLiteral("Cobertura de 100% dos sistemas?")});
            // None of the questions contains "_", so an empty result shows it is not taken as a
            // one-character wildcard, which would match them all.
            QCOMPARE(busca(QStringLiteral("_")), QStringList());
            // The search ignores case and accents, so "politica" and the uppercase text also
            // match, yet the question held by both models is listed once.
            QCOMPARE(busca(QStringLiteral("política")),
                     (QStringList{QStringLiteral("Existe política de privacidade?"),
                                  QStringLiteral("EXISTE POLÍTICA DE PRIVACIDADE?"),
                                  QStringLiteral("Existe politica de privacidade?")}));
            QVERIFY(w<QPushButton>(d, "spbImportar")->isEnabled());
            // The imported question is the first result, as the row checked below shows.
            clica(d, "spbImportar");
            clica(d, "spbCancelar");
        });
        clica(frmModeloControles, "spbPerguntas");
        // ORDEM 1 in the empty area, the key of Modelo B (the area's model, not the source's), a
        // NULL consequence shown as "-", and the plan copied.
        QCOMPARE(org(QStringLiteral(
                         "SELECT CONCAT(ORDEM, ' ', ID_MODMATURIDADE, ' ', COALESCE(CONSEQ_ITEMMATURIDADE, "
                         "'-'), ' ', CAST(PLANO_ITEMMATURIDADE AS CHAR)) FROM itemmaturidade WHERE "
                         "ID_GRUMATURIDADE = :A"),
                     {{QStringLiteral("A"), vazia}})
                     .toString(),
                 QStringLiteral("1 %1 - Plano detalhado de Existe política de privacidade?").arg(y));
        // The list shows the imported control.
        QCOMPARE(frmModeloControles->qryItemMat->recordCount(), 1);
        frmModeloControles->close();

        QVERIFY(DiagnosticoAtual::instancia().definirArea(ay));
        frmModeloControles->show();
        quandoAbrir([&] {
            QCOMPARE(busca(QStringLiteral("Cobertura")).size(), 1);
            clica(frmImportarPergunta, "spbImportar");
            clica(frmImportarPergunta, "spbCancelar");
        });
        clica(frmModeloControles, "spbPerguntas");
        // Área Y already holds controls 1 to 4, so the import takes 5.
        QCOMPARE(org(QStringLiteral("SELECT MAX(ORDEM) FROM itemmaturidade WHERE ID_GRUMATURIDADE = :A"),
                     {{QStringLiteral("A"), ay}})
                     .toInt(),
                 5);
    }

    // ---------------------------------------------------------------- the listing

    // "LISTAGEM DE MODELOS DE DIAGNÓSTICO" with the model's areas in the order
    // they were created (after a reorder) and their controls by ORDEM; the
    // plans only in "Completa"; the audit entry of each printing.
    void listingSimpleAndComplete()
    {
        const int x = modelo(QStringLiteral("Modelo A"), 1);
        // The area created first gets ORDEM 2 and the second ORDEM 1; the listing must still print
        // them in the order they were created.
        const int a1 = area(x, QStringLiteral("Primeira criada"), 2);
        const int a2 = area(x, QStringLiteral("Segunda criada"), 1);
        // The controls are created out of order so the listing has to sort them by ORDEM.
        controle(x, a1, QStringLiteral("Pergunta dois"), 2);
        controle(x, a1, QStringLiteral("Pergunta um"), 1);
        controle(x, a2, QStringLiteral("Pergunta três"), 1);
        TfrmModeloDiagnostico *f = abre();
        // The preview hook from init puts the printed document in m_doc.
        clica(f, "spbSimples");
        QVERIFY(m_doc);
        // The directory and its PDFs are deleted when it goes out of scope.
        QTemporaryDir dir;
        QString erro;
        // On failure, the error text from savePdf is printed with the message.
        QVERIFY2(m_doc->savePdf(dir.filePath(QStringLiteral("s.pdf")), &erro), qPrintable(erro));
        const QString simples = ReportTest::pdfText(dir.filePath(QStringLiteral("s.pdf")));
        for (const char *t :
             {"LISTAGEM DE MODELOS DE DIAGNÓSTICO", "PROGRAMA DE ADEQUAÇÃO E SUSTENTAÇÃO", "Modelo A",
              "SUGESTÃO PARA UM PLANO DE AÇÃO", "USUÁRIO", "Sugestão de Pergunta um"})
            QVERIFY2(simples.contains(QString::fromUtf8(t)), t);
        // The simple listing leaves the plans out.
        QVERIFY(!simples.contains(QStringLiteral("Plano detalhado")));
        const auto pos = [&](const QString &t) { return int(simples.indexOf(t)); };
        QVERIFY(pos(QStringLiteral("Primeira criada")) < pos(QStringLiteral("Segunda criada")));
        QVERIFY(pos(QStringLiteral("Pergunta um")) < pos(QStringLiteral("Pergunta dois")));
        // All of the first area's controls come before the second area's heading.
        QVERIFY(pos(QStringLiteral("Pergunta dois")) < pos(QStringLiteral("Segunda criada")));

        // Cleared so the next check proves "Completa" produced a document of its own.
        m_doc.reset();
        clica(f, "spbCompleta");
        QVERIFY(m_doc);
        QVERIFY(m_doc->savePdf(dir.filePath(QStringLiteral("c.pdf")), &erro));
        const QString completa = ReportTest::pdfText(dir.filePath(QStringLiteral("c.pdf")));
        for (const char *t : {"Plano detalhado de Pergunta um", "Plano detalhado de Pergunta dois",
                              "Plano detalhado de Pergunta três"})
            QVERIFY2(completa.contains(QString::fromUtf8(t)), t);
        // One entry for each of the two printings.
        QCOMPARE(logs().count(LOG_IMPRIMIU_MODELO_DIAGNOSTICOS + QStringLiteral("|Modelo: Modelo A")), 2);
    }
};

// Creates the application and runs each private slot, with init and cleanup around every test.
QTEST_MAIN(TestModelos)
#include "tst_modelos.moc"
