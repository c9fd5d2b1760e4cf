// The implementation model, docked in the work area and driven through its
// widgets: phases and hour totals, new tasks and actions through the item
// detail window, the deletion with its renumbering, and the moves.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "../ChatMGI.h"
#include "CodigoMGI.h"
#include "Dataset.h"
#include "ProgramaTeste.h"
#include "ReportDocument.h"
#include "ReportPreview.h"
#include "uChatAtividade.h"
#include "uDetalheMGI.h"
#include "uFuncoes.h"
#include "uModeloMGI.h"

namespace {

// Question expected before each deletion of a model row is carried out.
const QString kPergunta = QStringLiteral(
    "ATENÇÃO! \rPode haver movimentações vinculadas a este registro.\rA exlusão causará a perda total das "
    "lançamentos vinculados");
// Refusal shown when a task that still has actions is to be deleted.
const QString kComAcoes =
    QStringLiteral("Não é possível excluir um grupo de TAREFAS enquanto existir AÇÕES vinculadas.");

} // namespace

// Drives the model window docked in the work area. It compares the sgpd rows read through org, and
// the grid, labels and dialogs, after each button press.
class TestModeloMGI : public ProgramaTeste
{
    Q_OBJECT

    TfrmModeloMGI *f = nullptr;

    // Clicks the side-menu entry and returns frmModeloMGI once the click's events are processed.
    TfrmModeloMGI *abre()
    {
        m_menu->entrada(QStringLiteral("pnlMGI"))->click();
        QCoreApplication::processEvents();
        return frmModeloMGI;
    }

    // The parent comes from CodigoMGI: "101003" gives "101000". The detail is "detalhe " plus the
    // description, which later shows that the detail travels with its row. An empty report is
    // stored as NULL, otherwise as UTF-8 bytes.
    void item(const QString &codigo, const QString &desc, int horas = 0, const QString &relatorio = {})
    {
        const CodigoMGI c(codigo);
        execOrg(QStringLiteral(
                    "INSERT INTO sgpd (CODIGO_SGPD, DESC_SGPD, PARENTE_SGPD, DETALHE_SGPD, HORAS_SGPD, "
                    "RELATORIO_SGPD) VALUES (:C, :D, :P, :DET, :H, :R)"),
                {{QStringLiteral("C"), codigo},
                 {QStringLiteral("D"), desc},
                 {QStringLiteral("P"), c.parente()},
                 {QStringLiteral("DET"), QStringLiteral("detalhe ") + desc},
                 {QStringLiteral("H"), horas},
                 {QStringLiteral("R"), relatorio.isEmpty() ? QVariant() : QVariant(relatorio.toUtf8())}});
    }

    // The rows whose code begins with the prefix as "code|description|hours|answer".
    QStringList linhas(const QString &prefixo)
    {
        QStringList out;
        // Matches codes by LIKE prefix plus '%' in code order. A NULL report decodes to an empty
        // text, so a task reads "101000|...|0|". DETALHE_SGPD is selected but left out of the
        // line.
        m_org->forEachRow(
            QStringLiteral("SELECT CODIGO_SGPD, DESC_SGPD, HORAS_SGPD, RELATORIO_SGPD, DETALHE_SGPD "
                           "FROM sgpd WHERE CODIGO_SGPD LIKE :P ORDER BY CODIGO_SGPD"),
            {{QStringLiteral("P"), prefixo + u'%'}}, [&out](const SqlRow &r) {
                out << QStringList{r.value(0).toString(), r.value(1).toString(), r.value(2).toString(),
                                   QString::fromUtf8(r.value(3).toByteArray())}
                           .join(u'|');
                return true;
            });
        return out;
    }

    // Searches the dataset's loaded rows, not the table. A missing code calls qFatal, which ends
    // the whole run, not only the current test.
    int linhaDe(const QString &codigo)
    {
        const int campo = f->qryMODELO->fieldIndex(QStringLiteral("CODIGO_SGPD"));
        for (int i = 0; i < f->qryMODELO->recordCount(); ++i)
            if (f->qryMODELO->rowValue(i, campo).toString() == codigo)
                return i;
        qFatal("no row %s", qPrintable(codigo));
    }

    // Returns a named button on the panel that the window keeps for that row, stopping the run if
    // the row has none.
    QToolButton *botao(const QString &codigo, const char *nome)
    {
        QWidget *painel = f->botoesDaLinha(linhaDe(codigo));
        if (!painel)
            qFatal("no buttons on %s", qPrintable(codigo));
        return w<QToolButton>(painel, nome);
    }

    // Presses a row button that opens the item detail window and answers it.
    bool detalhe(const QString &codigo, const char *nome, const std::function<void(QWidget *)> &responder)
    {
        // respondeModal clicks the button and hands the detail window it opens to the responder.
        QToolButton *b = botao(codigo, nome);
        return respondeModal([b] { b->click(); }, responder);
    }

    // Moves the dataset cursor; the "Cima" and "Baixo" buttons act on the current row.
    void selecionar(const QString &codigo) { f->qryMODELO->moveTo(linhaDe(codigo)); }

    // One "hours/share" text per phase, such as "25/12%", followed by the total label.
    QStringList horasFases()
    {
        QStringList out;
        for (int i = 0; i < 5; ++i)
            out << f->lblHorasFase.at(i)->text() + u'/' + f->lblPercFase.at(i)->text();
        return out << w<QLabel>(f, "lblTotal")->text();
    }

private slots:
    // Runs once: provisions the "mgimod" database and opens the program, kept open across tests,
    // with the side menu.
    void initTestCase()
    {
        QVERIFY(provisionar(QStringLiteral("mgimod")));
        QVERIFY(abrirPrograma({.menuLateral = true, .manter = true}));
    }

    void cleanupTestCase() { descartar(); }

    void init()
    {
        // each test as a user with the assistant right, as the login leaves one
        logar(0);
        // The starting rows: five phases and their first tasks, no hours.
        execOrg(
            QStringLiteral("DELETE FROM sgpd WHERE CODIGO_SGPD NOT IN ('100000','200000','300000','400000',"
                           "'500000','101000','102000','103000','104000','105000','106000','201000','202000',"
                           "'203000','204000','301000','401000','501000') ORDER BY CODIGO_SGPD DESC"));
        // The kept rows start with no hours and no stored answer, so every total begins at 0.
        execOrg(QStringLiteral("UPDATE sgpd SET HORAS_SGPD = 0, RELATORIO_SGPD = NULL"));
        // Cleared once before opening the window and again after it, because opening writes an
        // entry of its own.
        execOrg(QStringLiteral("DELETE FROM logacesso"));
        f = abre();
        QVERIFY(f && f->isVisible());
        execOrg(QStringLiteral("DELETE FROM logacesso"));
    }

    // The unexpected-dialog count is read before restaurar() and compared after it, so the restore
    // runs even when the comparison fails.
    void cleanup()
    {
        if (f)
            f->close();
        const int inesperados = m_r->unexpected();
        restaurar();
        QCOMPARE(inesperados, 0);
    }

    // ---------------------------------------------------------------- showing, phases, hours

    void showingAndClosing()
    {
        // Closes the window and reopens it with an empty log to catch the entry that opening
        // writes.
        f->close();
        execOrg(QStringLiteral("DELETE FROM logacesso"));
        f = abre();
        QCOMPARE(m_menu->pnlLateral->width(), 0);
        QCOMPARE(logs(),
                 QStringList{QStringLiteral("ENTROU EM MODELOS GESTÃO DA IMPLEMENTAÇÃO|Modelos MGI ")});
        // "PREPARAR": its tasks without the phase row, by code
        QCOMPARE(f->faseAtual(), 1);
        // Phase 1 keeps six tasks from init, 101000 to 106000; the phase row 100000 is not listed.
        QCOMPARE(f->qryMODELO->recordCount(), 6);
        // Column 0 shows codes masked as d.dd.ddd.
        QCOMPARE(w<QTableView>(f, "dbDados")->model()->index(0, 0).data().toString(),
                 QStringLiteral("1.01.000"));
        // no hours: 0 and "-" everywhere
        QCOMPARE(horasFases(), (QStringList{"0/-", "0/-", "0/-", "0/-", "0/-", "0"}));
        // "Voltar" hides the window, closes its dataset, restores the panel width and logs the
        // exit.
        aperta(f, "spbVoltar");
        QVERIFY(!f->isVisible());
        QVERIFY(!f->qryMODELO->isActive());
        QCOMPARE(m_menu->pnlLateral->maximumWidth(), 300);
        QCOMPARE(logs().last(), QStringLiteral("SAIU DE MODELOS DIAGNÓSTICOS|Modelos"));
        f = nullptr;
    }

    // Shares round a half to the even neighbour; a task shows its actions' sum.
    void hoursAndShares()
    {
        item(QStringLiteral("101001"), QStringLiteral("A1"), 20);
        item(QStringLiteral("101002"), QStringLiteral("A2"), 5);
        item(QStringLiteral("201001"), QStringLiteral("B1"), 27);
        item(QStringLiteral("301001"), QStringLiteral("C1"), 148);
        // CalcHoras recomputes the labels from the stored rows, and SelecionarFase(1) reloads the
        // grid with them.
        f->CalcHoras();
        f->SelecionarFase(1);
        // Phase 1 has 20 + 5 = 25 hours and the total is 200. 25/200 = 12.5% rounds to 12 and
        // 27/200 = 13.5% rounds to 14, both to the even neighbour, and 148 is 74%.
        QCOMPARE(horasFases(), (QStringList{"25/12%", "27/14%", "148/74%", "0/0%", "0/0%", "200"}));
        QAbstractItemModel *m = w<QTableView>(f, "dbDados")->model();
        // Row 0 is task 1.01, whose hours column shows the sum of its actions; row 2 is A2, with
        // 5.
        QCOMPARE(m->index(0, 3).data().toString(), QStringLiteral("25")); // task 1.01
        QCOMPARE(m->index(1, 0).data().toString(), QStringLiteral("1.01.001"));
        QCOMPARE(m->index(2, 3).data().toString(), QStringLiteral("5"));
        // task rows in bold black on #ADD2F1, actions grey on white
        QCOMPARE(m->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(0xAD, 0xD2, 0xF1));
        QCOMPARE(m->index(1, 2).data(Qt::ForegroundRole).value<QColor>(), QColor(0x80, 0x80, 0x80));
        // only task rows offer a new task and a new action
        QVERIFY(!botao(QStringLiteral("101000"), "pnlTarefa")->isHidden());
        QVERIFY(botao(QStringLiteral("101001"), "pnlTarefa")->isHidden());
        QVERIFY(botao(QStringLiteral("101001"), "pnlInserir")->isHidden());
        QVERIFY(!botao(QStringLiteral("101001"), "pnlExcluir")->isHidden());
        // another phase
        aperta(f, "btnImplementar");
        QCOMPARE(f->faseAtual(), 3);
        QCOMPARE(f->qryMODELO->recordCount(), 2);
    }

    // ---------------------------------------------------------------- new rows through the detail window

    void newTaskAfterADeletedOne()
    {
        // Phase 3 gets tasks 302000 to 305000, next to the kept 301000.
        for (const char *c : {"302000", "303000", "304000", "305000"})
            item(QString::fromLatin1(c), QStringLiteral("T") + QString::fromLatin1(c));
        f->SelecionarFase(3);
        // Task 303000 has no actions, so after Yes and a right captcha it is deleted, preceded by
        // kPergunta.
        selecionar(QStringLiteral("303000"));
        m_r->answerYes();
        m_r->answerCaptcha(true);
        botao(QStringLiteral("303000"), "pnlExcluir")->click();
        QCOMPARE(m_r->texts().first(), kPergunta);
        // Six phase-3 rows minus the deleted one leave five.
        QCOMPARE(linhas(QStringLiteral("3")).size(), 5);

        QString rotuloCodigo, rotuloTarefa, rotuloFase;
        bool horasVisiveis = true;
        // The new task is asked for from row 305000. The window proposes 3.06.000 rather than the
        // freed 3.03, names the phase and hides the hours field, since tasks carry no hours.
        QVERIFY(detalhe(QStringLiteral("305000"), "pnlTarefa", [&](QWidget *j) {
            rotuloCodigo = w<QLineEdit>(j, "edtCODIGO_SGPD")->text();
            rotuloFase = w<QLabel>(j, "lblFase")->text();
            rotuloTarefa = w<QLabel>(j, "lblTarefa")->text();
            horasVisiveis = w<QComboBox>(j, "cbxHORAS_SGPD")->isVisible();
            digita(j, "edtDESC_SGPD", QStringLiteral("NOVA TAREFA"));
            aperta(j, "spbSalvar");
        }));
        QCOMPARE(rotuloCodigo, QStringLiteral("3.06.000"));
        QCOMPARE(rotuloFase, QStringLiteral("IMPLEMENTAÇÃO"));
        QCOMPARE(rotuloTarefa, QStringLiteral("3.06"));
        QVERIFY(!horasVisiveis);
        QCOMPARE(
            org(QStringLiteral("SELECT CONCAT(DESC_SGPD, '|', PARENTE_SGPD) FROM sgpd WHERE CODIGO_SGPD = "
                               "'306000'"))
                .toString(),
            QStringLiteral("NOVA TAREFA|300000"));
        // After the save the cursor rests on the new row.
        QCOMPARE(f->qryMODELO->value(QStringLiteral("CODIGO_SGPD")).toString(), QStringLiteral("306000"));
    }

    // A task without actions gets 001; typed hours are a whole number; odd texts
    // are stored byte for byte.
    void newActionAndItsHours()
    {
        // The quote, percent, backslash and double quotes plus 200 'x' make 223 characters, so
        // left(255) is the whole text.
        const QString texto = QStringLiteral("O'Brien 100% \\ \"aspas\" ") + QString(200, u'x');
        // Task 102000 has no actions, so its first action is proposed as 1.02.001, with the hours
        // field shown.
        QVERIFY(detalhe(QStringLiteral("102000"), "pnlInserir", [&](QWidget *j) {
            QVERIFY(w<QComboBox>(j, "cbxHORAS_SGPD")->isVisible());
            QCOMPARE(w<QLineEdit>(j, "edtCODIGO_SGPD")->text(), QStringLiteral("1.02.001"));
            digita(j, "edtDESC_SGPD", texto.left(255));
            digita(j, "mmDETALHE_SGPD", QStringLiteral("linha 1\nlinha 2"));
            digita(j, "cbxHORAS_SGPD", QStringLiteral("7"));
            aperta(j, "spbSalvar");
        }));
        // The description is stored as typed, with 7 hours and no answer; the task row keeps 0.
        QCOMPARE(linhas(QStringLiteral("102")),
                 (QStringList{QStringLiteral("102000|APRESENTAÇÃO DO PROGRAMA À ALTA DIREÇÃO|0|"),
                              QStringLiteral("102001|") + texto.left(255) + QStringLiteral("|7|")}));
        // Phase 1 now holds 7 hours, and with 25 picked from the list the next action brings it to
        // 32.
        QCOMPARE(f->lblHorasFase.at(0)->text(), QStringLiteral("7"));
        QCOMPARE(
            org(QStringLiteral("SELECT DETALHE_SGPD FROM sgpd WHERE CODIGO_SGPD = '102001'")).toByteArray(),
            QByteArray("linha 1\nlinha 2"));
        // the next one follows it, from a list choice
        QVERIFY(detalhe(QStringLiteral("102000"), "pnlInserir", [&](QWidget *j) {
            // The next action follows the highest one, as 1.02.002.
            QCOMPARE(w<QLineEdit>(j, "edtCODIGO_SGPD")->text(), QStringLiteral("1.02.002"));
            digita(j, "edtDESC_SGPD", QStringLiteral("SEGUNDA"));
            escolhe(j, "cbxHORAS_SGPD", QStringLiteral("25"));
            aperta(j, "spbSalvar");
        }));
        QCOMPARE(f->lblHorasFase.at(0)->text(), QStringLiteral("32"));
    }

    // Each row is one refused input: an empty or blank description, or hours that are not a whole
    // number of zero or more.
    void refusedInputKeepsTheWindow_data()
    {
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<QString>("horas");
        QTest::newRow("empty description") << ""
                                           << "4";
        QTest::newRow("blank description") << "   "
                                           << "4";
        QTest::newRow("decimal hours") << "AÇÃO"
                                       << "2,5";
        QTest::newRow("letters") << "AÇÃO"
                                 << "abc";
        QTest::newRow("negative") << "AÇÃO"
                                  << "-3";
    }

    // A refused save keeps the detail window open, with the dataset still in Insert and the hours
    // text as typed.
    void refusedInputKeepsTheWindow()
    {
        QFETCH(QString, descricao);
        QFETCH(QString, horas);
        bool aberta = false;
        Dataset::State estado = Dataset::Inactive;
        QVERIFY(detalhe(QStringLiteral("101000"), "pnlInserir", [&](QWidget *j) {
            digita(j, "edtDESC_SGPD", descricao);
            digita(j, "cbxHORAS_SGPD", horas);
            aperta(j, "spbSalvar");
            aberta = j->isVisible();
            estado = f->qryMODELO->state();
            QCOMPARE(w<QComboBox>(j, "cbxHORAS_SGPD")->currentText(), horas);
            aperta(j, "spbVoltar");
        }));
        QVERIFY(aberta);
        QCOMPARE(estado, Dataset::Insert);
        // a missing description is asked for in words; hours are refused with the error's prefix
        if (descricao.trimmed().isEmpty()) {
            // A missing description is asked for in words. Any other refusal shows one error
            // dialog starting with "Erro ao salvar MGI: ".
            QCOMPARE(m_r->texts(), QStringList{QStringLiteral("Informe a descrição da tarefa ou ação")});
        } else {
            QCOMPARE(m_r->texts(DialogKind::Error).size(), 1);
            QVERIFY(m_r->texts(DialogKind::Error).first().startsWith(QStringLiteral("Erro ao salvar MGI: ")));
        }
        // "Voltar" dropped the row: nothing stored, hours unchanged
        QCOMPARE(linhas(QStringLiteral("101")).size(), 1);
        // "Voltar" cancels the insert: the dataset is back in Browse, only 101000 exists and the
        // total is still 0.
        QCOMPARE(f->qryMODELO->state(), Dataset::Browse);
        QCOMPARE(w<QLabel>(f, "lblTotal")->text(), QStringLiteral("0"));
    }

    void editingAnAction()
    {
        item(QStringLiteral("203001"), QStringLiteral("REVISAR"), 4);
        f->SelecionarFase(2);
        QString fase, tarefa;
        // Editing 203001 shows its phase name, its task label 2.03 and its stored 4 hours. Only
        // the description is changed, so the hours stay 4.
        QVERIFY(detalhe(QStringLiteral("203001"), "pnlEditar", [&](QWidget *j) {
            fase = w<QLabel>(j, "lblFase")->text();
            tarefa = w<QLabel>(j, "lblTarefa")->text();
            QCOMPARE(w<QComboBox>(j, "cbxHORAS_SGPD")->currentText(), QStringLiteral("4"));
            digita(j, "edtDESC_SGPD", QStringLiteral("REVISAR CONTRATOS"));
            aperta(j, "spbSalvar");
        }));
        QCOMPARE(fase, QStringLiteral("ORGANIZAÇÃO"));
        QCOMPARE(tarefa, QStringLiteral("2.03"));
        QCOMPARE(linhas(QStringLiteral("203001")),
                 QStringList{QStringLiteral("203001|REVISAR CONTRATOS|4|")});
    }

    // The summary request needs a description; with one, the prompt reaches the
    // assistant and nothing of the answer comes back into the row.
    void summaryRequest()
    {
        const QString modelo = QStringLiteral("modelo-mgi");
        // Points the accounts at the named model on the chat peer; the message says how to start
        // the peer when it is down.
        QVERIFY2(ChatPeer::apontarContas(*m_server, central(), m_menu->qryCLIENTE, modelo),
                 "the chat peer is not running (use scripts/test-services)");
        // The request count taken before, so exactly one more request can be awaited.
        const int antes = ChatMGI::pedidos(modelo);
        QVERIFY(detalhe(QStringLiteral("101000"), "pnlInserir", [&](QWidget *j) {
            // With no description, "Assistente" only shows a hint and sends nothing.
            aperta(j, "spbAssistente");
            QCOMPARE(m_r->texts(), QStringList{QStringLiteral("Descreva a TAREFA ou AÇÃO do modelo...")});
            digita(j, "edtDESC_SGPD", QStringLiteral("MAPEAR OS DADOS"));
            aperta(j, "spbAssistente");
            QVERIFY(frmChatAtividade->isVisible());
            QCOMPARE(frmChatAtividade->windowTitle(), QStringLiteral("DETALHAMENTO DA TAREFA ou AÇÃO"));
            // The request reaches the peer asynchronously, so the count is polled for up to 15
            // seconds.
            QTRY_COMPARE_WITH_TIMEOUT(ChatMGI::pedidos(modelo), antes + 1, 15000);
            aperta(j, "spbVoltar");
        }));
        // The prompt is a fixed request followed by the typed description.
        QCOMPARE(ChatMGI::ultimoPrompt(modelo),
                 QStringLiteral("Faça um resumo com 500 caracteres descrevendo o que é a TAREFA ou AÇÃO EM: "
                                "MAPEAR OS DADOS"));
        // "Voltar" left the row unsaved and nothing of the answer was written.
        QCOMPARE(linhas(QStringLiteral("101")).size(), 1);
        // The chat window is closed here because cleanup closes only f.
        frmChatAtividade->close();
    }

    void limitsOfTheCode()
    {
        // 199000 is task 99 and 199999 action 999, the highest codes in phase 1. "pnlTarefa" and
        // "pnlInserir" therefore refuse with their messages, leaving the dataset in Browse and no
        // new row.
        item(QStringLiteral("199000"), QStringLiteral("ÚLTIMA TAREFA"));
        item(QStringLiteral("199999"), QStringLiteral("ÚLTIMA AÇÃO"));
        f->SelecionarFase(1);
        botao(QStringLiteral("199000"), "pnlTarefa")->click();
        botao(QStringLiteral("199000"), "pnlInserir")->click();
        QCOMPARE(m_r->texts(),
                 (QStringList{QStringLiteral("Não é possível criar mais TAREFAS nesta FASE."),
                              QStringLiteral("Não é possível criar mais AÇÕES nesta TAREFA.")}));
        QCOMPARE(f->qryMODELO->state(), Dataset::Browse);
        QCOMPARE(linhas(QStringLiteral("199")).size(), 2);
    }

    // ---------------------------------------------------------------- delete

    void deletingRenumbersTheTask()
    {
        // Actions 101001 to 101005 get 1 to 5 hours; 102001 under another task gets 1.
        for (int i = 1; i <= 5; ++i)
            item(QStringLiteral("10100%1").arg(i), QStringLiteral("A%1").arg(i), i);
        item(QStringLiteral("102001"), QStringLiteral("OUTRA"), 1);
        f->SelecionarFase(1);
        m_r->answerYes();
        m_r->answerCaptcha(true);
        // Deleting 101003 (A3) moves the later actions down one code, A4 to 101003 and A5 to
        // 101004, while task 102000 is untouched.
        botao(QStringLiteral("101003"), "pnlExcluir")->click();
        QCOMPARE(m_r->texts().first(), kPergunta);
        // The second recorded dialog, after the question, is the captcha with these three lines.
        QCOMPARE(m_r->records().at(1).request.lines,
                 (QStringList{QStringLiteral("Você está solicitando a exclusão"),
                              QStringLiteral("de um item do MGI - Modelo para Gestão da Implementação"),
                              QStringLiteral("TODOS OS LANÇAMENTOS SERÃO PERDIDOS")}));
        QCOMPARE(linhas(QStringLiteral("101")) + linhas(QStringLiteral("102")),
                 (QStringList{QStringLiteral("101000|PLANEJAMENTO DO PROGRAMA DE ADEQUAÇÃO À LGPD|0|"),
                              "101001|A1|1|", "101002|A2|2|", "101003|A4|4|", "101004|A5|5|",
                              QStringLiteral("102000|APRESENTAÇÃO DO PROGRAMA À ALTA DIREÇÃO|0|"),
                              "102001|OUTRA|1|"}));
        // The detail moved together with A4 to its new code.
        QCOMPARE(
            org(QStringLiteral("SELECT DETALHE_SGPD FROM sgpd WHERE CODIGO_SGPD = '101003'")).toByteArray(),
            QByteArray("detalhe A4"));
        // the view shows the new codes; hours recomputed
        QCOMPARE(w<QTableView>(f, "dbDados")->model()->index(3, 0).data().toString(),
                 QStringLiteral("1.01.003"));
        QCOMPARE(w<QTableView>(f, "dbDados")->model()->index(3, 2).data().toString(), QStringLiteral("A4"));
        // Phase 1 now holds 1 + 2 + 4 + 5 + 1 = 13 hours.
        QCOMPARE(f->lblHorasFase.at(0)->text(), QStringLiteral("13"));
        // deleting the only action leaves the task free to start again at 001
        f->SelecionarFase(1);
        m_r->answerYes();
        m_r->answerCaptcha(true);
        botao(QStringLiteral("102001"), "pnlExcluir")->click();
        // With its only action gone, task 102000 again proposes 1.02.001.
        QVERIFY(detalhe(QStringLiteral("102000"), "pnlInserir", [&](QWidget *j) {
            QCOMPARE(w<QLineEdit>(j, "edtCODIGO_SGPD")->text(), QStringLiteral("1.02.001"));
            aperta(j, "spbVoltar");
        }));
    }

    void deletionsThatDeleteNothing()
    {
        item(QStringLiteral("101001"), QStringLiteral("A1"));
        f->SelecionarFase(1);
        // a task with actions: refused before any question
        botao(QStringLiteral("101000"), "pnlExcluir")->click();
        // A task with actions is refused before any question is asked.
        QCOMPARE(m_r->texts(), QStringList{kComAcoes});
        // "No", then a wrong captcha
        m_r->clear();
        // One deletion is answered No and one fails the captcha; neither removes a row, and
        // nEXCLUIR reads 0 after both.
        m_r->answerNo();
        botao(QStringLiteral("101001"), "pnlExcluir")->click();
        m_r->answerYes();
        m_r->answerCaptcha(false);
        botao(QStringLiteral("101001"), "pnlExcluir")->click();
        QCOMPARE(nEXCLUIR, 0);
        QCOMPARE(linhas(QStringLiteral("101")).size(), 2);
        // a row another user deleted meanwhile: the refusal is shown, nothing else changes
        execOrg(QStringLiteral("DELETE FROM sgpd WHERE CODIGO_SGPD = '101001'"));
        // The row is replaced under the same code. The grid still holds the old row, so the
        // deletion fails with the group error prefix and the new row stays.
        item(QStringLiteral("101001"), QStringLiteral("OUTRO ID"));
        m_r->clear();
        m_r->answerYes();
        m_r->answerCaptcha(true);
        botao(QStringLiteral("101001"), "pnlExcluir")->click();
        QCOMPARE(m_r->texts(DialogKind::Error).size(), 1);
        QVERIFY(m_r->texts(DialogKind::Error)
                    .first()
                    .startsWith(QStringLiteral("Erro ao excluir o grupo de TAREFAS: ")));
        QCOMPARE(linhas(QStringLiteral("101001")), QStringList{QStringLiteral("101001|OUTRO ID|0|")});
        // the task without actions goes
        m_r->clear();
        // The grid is reloaded before and after the action is removed, so task 101000 no longer
        // has actions; then task 104000 is deleted.
        f->SelecionarFase(1);
        execOrg(QStringLiteral("DELETE FROM sgpd WHERE CODIGO_SGPD = '101001'"));
        f->SelecionarFase(1);
        m_r->answerYes();
        m_r->answerCaptcha(true);
        botao(QStringLiteral("104000"), "pnlExcluir")->click();
        QVERIFY(linhas(QStringLiteral("104")).isEmpty());
    }

    // ---------------------------------------------------------------- listings

    // Each phase on a page of its own with its sum, task sums, the total, the footer.
    void listings_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<bool>("detalhes");
        QTest::newRow("complete") << "spbCompleta"
                                  << "LISTAGEM DO MODELO MGI COMPLETA" << true;
        QTest::newRow("simple") << "spbSimples"
                                << "LISTAGEM DO MODELO MGI SIMPLES" << false;
    }

    // Hours 3 + 4 + 5 + 10 = 22 in total. Phase 1 has 12, with task 1.01 at 7 and task 1.02 at 5,
    // and phase 3 has 10.
    void listings()
    {
        QFETCH(QString, botao);
        QFETCH(QString, titulo);
        QFETCH(bool, detalhes);
        item(QStringLiteral("101001"), QStringLiteral("PRIMEIRA"), 3);
        item(QStringLiteral("101002"), QStringLiteral("SEGUNDA"), 4);
        item(QStringLiteral("102001"), QStringLiteral("TERCEIRA"), 5);
        item(QStringLiteral("301001"), QStringLiteral("QUARTA"), 10);
        f->CalcHoras();
        std::shared_ptr<ReportDocument> doc;
        // The hook receives the report document instead of the preview window being shown.
        ReportPreview::setShowHook([&doc](std::shared_ptr<ReportDocument> d) { doc = std::move(d); });
        aperta(f, botao.toLatin1().constData());
        QVERIFY(doc);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("mgi.pdf"));
        QVERIFY(doc->savePdf(pdf));
        // pdftotext with -layout writes the text to stdout; pages are then split on form feeds.
        QProcess p;
        p.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                 QStringLiteral("-")});
        QVERIFY(p.waitForFinished(30000));
        const QStringList paginas =
            QString::fromUtf8(p.readAllStandardOutput()).split(u'\f', Qt::SkipEmptyParts);
        QCOMPARE(paginas.size(), 5); // one per phase
        // Returns the first line that starts with the prefix, with spaces collapsed, or an empty
        // text.
        auto linha = [](const QString &pagina, const QString &comeco) {
            for (const QString &l : pagina.split(u'\n'))
                if (l.trimmed().startsWith(comeco))
                    return l.simplified();
            return QString();
        };
        for (const QString &pagina : paginas) {
            QVERIFY(pagina.contains(titulo));
            QVERIFY(pagina.contains(QStringLiteral("CARGA HORÁRIA TOTAL: 22")));
            QVERIFY(pagina.contains(QStringLiteral("LICENCIADO:")));
        }
        QCOMPARE(linha(paginas.at(0), QStringLiteral("1.00.000")), QStringLiteral("1.00.000 PREPARAÇÃO 12"));
        QCOMPARE(linha(paginas.at(0), QStringLiteral("1.01.000")).section(u' ', -1), QStringLiteral("7"));
        QCOMPARE(linha(paginas.at(0), QStringLiteral("1.01.002")), QStringLiteral("1.01.002 SEGUNDA 4"));
        QCOMPARE(linha(paginas.at(0), QStringLiteral("1.02.000")).section(u' ', -1), QStringLiteral("5"));
        QCOMPARE(linha(paginas.at(1), QStringLiteral("2.00.000")), QStringLiteral("2.00.000 ORGANIZAÇÃO 0"));
        QCOMPARE(linha(paginas.at(2), QStringLiteral("3.00.000")),
                 QStringLiteral("3.00.000 IMPLEMENTAÇÃO 10"));
        // another phase's rows are on its own page only
        QVERIFY(!paginas.at(0).contains(QStringLiteral("3.00.000")));
        QVERIFY(!paginas.at(0).contains(QStringLiteral("QUARTA")));
        // The detail text appears only in the complete listing.
        QCOMPARE(paginas.at(0).contains(QStringLiteral("detalhe SEGUNDA")), detalhes);
    }

    // ---------------------------------------------------------------- moves

    void moves()
    {
        item(QStringLiteral("101001"), QStringLiteral("A1"), 1, QStringLiteral("resposta 1"));
        item(QStringLiteral("101002"), QStringLiteral("A2"), 2, QStringLiteral("resposta 2"));
        item(QStringLiteral("101003"), QStringLiteral("A3"), 3);
        // Snapshot of phase 1, to show that the three moves below change nothing.
        const QStringList antes = linhas(QStringLiteral("1"));
        f->SelecionarFase(1);
        // 001 up, the last action down (a task below), a task row: nothing
        selecionar(QStringLiteral("101001"));
        aperta(f, "spbCima");
        selecionar(QStringLiteral("101003"));
        aperta(f, "spbBaixo");
        selecionar(QStringLiteral("102000"));
        aperta(f, "spbBaixo");
        QCOMPARE(linhas(QStringLiteral("1")), antes);
        // 002 up: texts, hours and the stored answer change places; the selection follows
        selecionar(QStringLiteral("101002"));
        // 101002 goes up by swapping contents with 101001. Description, hours, answer and detail
        // change places, the codes stay, and the cursor follows to 101001.
        aperta(f, "spbCima");
        QCOMPARE(linhas(QStringLiteral("101")),
                 (QStringList{QStringLiteral("101000|PLANEJAMENTO DO PROGRAMA DE ADEQUAÇÃO À LGPD|0|"),
                              "101001|A2|2|resposta 2", "101002|A1|1|resposta 1", "101003|A3|3|"}));
        QCOMPARE(
            org(QStringLiteral("SELECT DETALHE_SGPD FROM sgpd WHERE CODIGO_SGPD = '101001'")).toByteArray(),
            QByteArray("detalhe A2"));
        QCOMPARE(f->qryMODELO->value(QStringLiteral("CODIGO_SGPD")).toString(), QStringLiteral("101001"));
        // down again
        aperta(f, "spbBaixo");
        QCOMPARE(linhas(QStringLiteral("101")).at(1), QStringLiteral("101001|A1|1|resposta 1"));
        // the last row of the view
        item(QStringLiteral("301001"), QStringLiteral("C1"), 1);
        item(QStringLiteral("301002"), QStringLiteral("C2"), 2);
        f->SelecionarFase(3);
        // The last row of the grid cannot go down, and no message is shown.
        selecionar(QStringLiteral("301002"));
        aperta(f, "spbBaixo");
        QCOMPARE(linhas(QStringLiteral("301")).at(2), QStringLiteral("301002|C2|2|"));
        QCOMPARE(m_r->texts(), QStringList());
    }
};

// QTEST_MAIN provides the full application the widgets need.
QTEST_MAIN(TestModeloMGI)
#include "tst_modelomgi.moc"
