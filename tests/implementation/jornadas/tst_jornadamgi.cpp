// The journeys of the open controller, docked in the work area: the header
// window, the deletion with the plan and its occurrences, and the copy of the
// model into a new plan.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "Clock.h"
#include "Dataset.h"
#include "PlanoMGI.h"
#include "ProgramaTeste.h"
#include "Sessao.h"
#include "uGestorMGI.h"
#include "uJornadaMGI.h"

namespace {

// Pinned "today" that init gives to Clock, so creation and edit dates can be compared as
// 2026-05-20. newAndEditedHeader later moves the clock three days ahead, which lets it see a
// stored edit move the edit date to 2026-05-23.
const QDate kHojeJornada(2026, 5, 20);
// Information text expected after each "Abrir" that copies the model into a plan. planCopy,
// newJourneyOpensAtOnce and refusedCopyLeavesNothing compare against it.
const QString kSucesso = QStringLiteral("Modelo MGI concluído com sucesso.");

} // namespace

// Drives the journey window through its buttons and modal dialogs. Checks the outcome by reading
// the organisation tables with org and execOrg queries, and by reading the recorded dialogs in
// m_r.
class TestJornadaMGI : public ProgramaTeste
{
    Q_OBJECT

    TfrmJornadaMGI *f = nullptr;
    // Id of controller "ALFA", which init opens the work area for; headers saved through the
    // window belong to it.
    int m_ctrl = 0;
    // Id of controller "BETA". Its journeys must never appear in the list shown for ALFA.
    int m_outro = 0;

    // Inserts a controller under licensed id 1 and returns the id the database generated for it,
    // read back with LAST_INSERT_ID().
    int controlador(const QString &nome)
    {
        execOrg(QStringLiteral("INSERT INTO controlador (NME_CONTROLADOR, ID_LICENCIADO) VALUES (:N, 1)"),
                {{QStringLiteral("N"), nome}});
        return org(QStringLiteral("SELECT LAST_INSERT_ID()")).toInt();
    }

    // Inserts a bare header with status '0' and returns its new id the same way. It writes no plan
    // rows, so plano() stays 0 until "Abrir" or CriarProjetoMGI copies the model.
    int jornada(int ctrl, const QString &titulo)
    {
        execOrg(QStringLiteral(
                    "INSERT INTO jornadamgi (ID_CONTROLADOR, TITULO_MGI, STATUS_MGI) VALUES (:C, :T, '0')"),
                {{QStringLiteral("C"), ctrl}, {QStringLiteral("T"), titulo}});
        return org(QStringLiteral("SELECT LAST_INSERT_ID()")).toInt();
    }

    // Clicks the side-menu entry. Processing events lets the click's handling finish before
    // frmJornadaMGI is read and returned.
    TfrmJornadaMGI *abre()
    {
        m_menu->entrada(QStringLiteral("pnlGestorMGI"))->click();
        QCoreApplication::processEvents();
        return frmJornadaMGI;
    }

    // Number of plan rows (detjornadamgi) a journey owns; 0 means no copy of the model exists for
    // it.
    int plano(int id)
    {
        return org(QStringLiteral("SELECT COUNT(*) FROM detjornadamgi WHERE ID_MGI = :I"),
                   {{QStringLiteral("I"), id}})
            .toInt();
    }

    // Puts the window's dataset on that journey. On failure QVERIFY returns only from this helper,
    // but the running test is already marked failed.
    void selecionar(int id) { QVERIFY(f->qryMGI->locate(QStringLiteral("ID_MGI"), id)); }

private slots:
    // Runs once for the class: provisions the "mgijor" database, then opens the program with the
    // side menu and keeps it open across tests.
    void initTestCase()
    {
        QVERIFY(provisionar(QStringLiteral("mgijor")));
        QVERIFY(abrirPrograma({.menuLateral = true, .manter = true}));
    }

    void cleanupTestCase() { descartar(); }

    // Brings every test to the same start: no journeys, two fresh controllers, the clock pinned,
    // ALFA's work area open and an empty access log.
    void init()
    {
        // Drops the triggers that the refusal tests create, so a test that failed midway cannot
        // keep refusing inserts in the next one.
        execOrg(QStringLiteral("DROP TRIGGER IF EXISTS recusa_plano"));
        execOrg(QStringLiteral("DROP TRIGGER IF EXISTS recusa_jornada"));
        // Journeys are removed before the controllers they reference through ID_CONTROLADOR.
        execOrg(QStringLiteral("DELETE FROM jornadamgi"));
        execOrg(QStringLiteral("DELETE FROM controlador"));
        // In LIKE, '_' matches exactly one character. So this removes codes such as '101001',
        // which planCopy adds under task 101000, while the explicit '<>' keeps the task row
        // '101000' itself.
        execOrg(
            QStringLiteral("DELETE FROM sgpd WHERE CODIGO_SGPD LIKE '10100_' AND CODIGO_SGPD <> '101000'"));
        // Every "now" the program reads through Clock becomes 2026-05-20 09:30. This is what makes
        // DTACRI_MGI and DTAEDI_MGI predictable.
        Clock::setNow([] { return QDateTime(kHojeJornada, QTime(9, 30)); });
        logar(0);
        m_ctrl = controlador(QStringLiteral("ALFA"));
        m_outro = controlador(QStringLiteral("BETA"));
        // ALFA's work area bounds the list, so BETA's journey stays out of it, as
        // listAndEmptyMessages shows.
        QVERIFY(abrirAreaTrabalho(m_ctrl));
        // Cleared after opening the work area, so logs() in each test holds only the entries its
        // own steps write.
        execOrg(QStringLiteral("DELETE FROM logacesso"));
        // Cleared so that cleanup closes a journey window only when this test opened one.
        f = nullptr;
    }

    // Closes the plan and journey windows if they are open. The count of unexpected dialogs is
    // taken before restaurar() and compared only afterwards, because a failing QCOMPARE returns at
    // once and restaurar() would otherwise be skipped.
    void cleanup()
    {
        if (frmGestorMGI)
            frmGestorMGI->close();
        if (f)
            f->close();
        const int inesperados = m_r->unexpected();
        restaurar();
        QCOMPARE(inesperados, 0);
    }

    // With only BETA's journey present, the list is empty. Editar, Excluir and Abrir each answer
    // with their own message instead of acting.
    void listAndEmptyMessages()
    {
        jornada(m_outro, QStringLiteral("DE OUTRO"));
        f = abre();
        QVERIFY(f->isVisible());
        // Opening the window collapses the side panel to width 0; "Voltar" later gives it back a
        // maximum width of 300.
        QCOMPARE(m_menu->pnlLateral->width(), 0);
        QCOMPARE(logs().first(), QStringLiteral("ENTROU NO MGI|AGENTE: ") + Sessao::rotuloAgente());
        QCOMPARE(f->qryMGI->recordCount(), 0);
        aperta(f, "spbEditar");
        aperta(f, "spbExcluir");
        aperta(f, "spbAbrir");
        // The three messages arrive in the order the buttons were pressed: Editar, Excluir, Abrir.
        QCOMPARE(m_r->texts(),
                 (QStringList{QStringLiteral("Não há MODELO MGI criado"),
                              QStringLiteral("Não há CRONOGRAMA criado"),
                              QStringLiteral("Não existe Jornada para: ") + Sessao::rotuloAgente()}));
        aperta(f, "spbVoltar");
        QCOMPARE(logs().last(),
                 QStringLiteral("SAÍDA DIAGNÓSTICO DE MATURIDADE|Saiu dos Cenários de Diagnósticos"));
        QCOMPARE(m_menu->pnlLateral->maximumWidth(), 300);
        // Cleared so cleanup does not try to close the window that "Voltar" left.
        f = nullptr;
    }

    void newAndEditedHeader()
    {
        f = abre();
        // respondeModal presses "Novo" and runs the second lambda on the modal header window. The
        // title field must hold focus as soon as the window opens.
        QVERIFY(respondeModal([this] { aperta(f, "spbNovo"); },
                              [](QWidget *j) {
                                  QCOMPARE(j->focusWidget(), w<QWidget>(j, "edtTITULO_MGI"));
                                  // The quote, percent sign and backslash check that the title
                                  // reaches the database unchanged, as the CONCAT_WS read below
                                  // shows.
                                  digita(j, "edtTITULO_MGI", QStringLiteral("JORNADA 'A' 100% \\"));
                                  digita(j, "edtRESP_MGI", QStringLiteral("MARIA"));
                                  // Typed as bare digits; the field reads them as day, month,
                                  // year, and they are stored as 2026-05-01.
                                  digita(j, "edtDTAINI_MGI", QStringLiteral("01052026"));
                                  escolhe(j, "cbxSTATUS_MGI", QStringLiteral("Em andamento"));
                                  aperta(j, "spbSalvar");
                              }));
        // Reads the single header as controller, title, responsible, start date, status, creation
        // date and edit date. "Em andamento" is stored as '1'. Both creation and edit dates are
        // the pinned 2026-05-20.
        QCOMPARE(
            org(QStringLiteral(
                    "SELECT CONCAT_WS('|', ID_CONTROLADOR, TITULO_MGI, RESP_MGI, DATE(DTAINI_MGI), "
                    "STATUS_MGI, DATE(DTACRI_MGI), DATE(DTAEDI_MGI)) FROM jornadamgi"))
                .toString(),
            QStringLiteral("%1|JORNADA 'A' 100% \\|MARIA|2026-05-01|1|2026-05-20|2026-05-20").arg(m_ctrl));
        // Column 6 of the grid shows status '1' as "Em Andamento", spelled differently from the
        // combo text.
        QCOMPARE(f->findChild<QTableView *>(QStringLiteral("dbgMGI"))->model()->index(0, 6).data().toString(),
                 QStringLiteral("Em Andamento"));
        // After the save, JornadaAtualMGI reports the header just made.
        QCOMPARE(JornadaAtualMGI::titulo(), QStringLiteral("JORNADA 'A' 100% \\"));
        // the dates are shown as dates, as stored and as read again
        const auto datas = [this] {
            QStringList out;
            for (int c : {3, 4, 5})
                out << f->findChild<QTableView *>(QStringLiteral("dbgMGI"))
                           ->model()
                           ->index(0, c)
                           .data()
                           .toString();
            return out;
        };
        // Columns 3, 4 and 5 show dates as dd/MM/yyyy: creation 20/05/2026, start 01/05/2026, and
        // a third date that was never typed, which shows empty.
        QCOMPARE(datas(), (QStringList{"20/05/2026", "01/05/2026", ""}));
        // Re-reads the rows from the database; identical texts show the dates survive the round
        // trip.
        f->qryMGI->refresh();
        QCOMPARE(datas(), (QStringList{"20/05/2026", "01/05/2026", ""}));
        // an impossible date is refused by its field and kept; "Voltar" drops the edit
        Clock::setNow([] { return QDateTime(kHojeJornada.addDays(3), QTime(9, 30)); });
        // Holds the field text captured inside the dialog, so it can be compared after the dialog
        // has closed.
        QString digitada;
        QVERIFY(respondeModal([this] { aperta(f, "spbEditar"); },
                              [&](QWidget *j) {
                                  // 31 February does not exist. Salvar is refused with "Data
                                  // Limite inválida", the window stays open, and the field keeps
                                  // the digits formatted as 31/02/2025.
                                  digita(j, "edtDTALIM_MGI", QStringLiteral("31022025"));
                                  escolhe(j, "cbxSTATUS_MGI", QStringLiteral("Concluído"));
                                  aperta(j, "spbSalvar");
                                  digitada = w<QLineEdit>(j, "edtDTALIM_MGI")->text();
                                  QVERIFY(j->isVisible());
                                  aperta(j, "spbVoltar");
                              }));
        QCOMPARE(digitada, QStringLiteral("31/02/2025"));
        QCOMPARE(m_r->texts(), QStringList{QStringLiteral("Data Limite inválida")});
        // Status is still '1' and the edit date still 2026-05-20, although the clock now says
        // 2026-05-23. The refused save and "Voltar" stored nothing.
        QCOMPARE(org(QStringLiteral("SELECT CONCAT_WS('|', STATUS_MGI, DATE(DTAEDI_MGI)) FROM jornadamgi"))
                     .toString(),
                 QStringLiteral("1|2026-05-20"));
        // an edit that is stored marks the last access; "Concluído" is shown as "Encerrado"
        QVERIFY(respondeModal([this] { aperta(f, "spbEditar"); },
                              [&](QWidget *j) {
                                  escolhe(j, "cbxSTATUS_MGI", QStringLiteral("Concluído"));
                                  aperta(j, "spbSalvar");
                              }));
        // Once stored, "Concluído" becomes status '2' and the edit date takes the clock's
        // 2026-05-23.
        QCOMPARE(org(QStringLiteral("SELECT CONCAT_WS('|', STATUS_MGI, DATE(DTAEDI_MGI)) FROM jornadamgi"))
                     .toString(),
                 QStringLiteral("2|2026-05-23"));
        QCOMPARE(f->findChild<QTableView *>(QStringLiteral("dbgMGI"))->model()->index(0, 6).data().toString(),
                 QStringLiteral("Encerrado"));
    }

    // A header the database refuses keeps its window open with the input.
    void refusedHeaderKeepsTheWindow()
    {
        // Every new header now fails in the database with SQLSTATE 45000 and the text 'recusada',
        // so the window's error path runs.
        execOrg(QStringLiteral("CREATE TRIGGER recusa_jornada BEFORE INSERT ON jornadamgi FOR EACH ROW "
                               "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'recusada'"));
        f = abre();
        bool aberta = false;
        QVERIFY(respondeModal([this] { aperta(f, "spbNovo"); },
                              [&](QWidget *j) {
                                  digita(j, "edtTITULO_MGI", QStringLiteral("RECUSADA"));
                                  aperta(j, "spbSalvar");
                                  // Visibility is read right after Salvar, before "Voltar" closes
                                  // the window.
                                  aberta = j->isVisible();
                                  QCOMPARE(w<QLineEdit>(j, "edtTITULO_MGI")->text(),
                                           QStringLiteral("RECUSADA"));
                                  aperta(j, "spbVoltar");
                              }));
        QVERIFY(aberta);
        // Exactly one error dialog is shown; it starts with the save prefix and carries the
        // database's own message.
        QCOMPARE(m_r->texts(DialogKind::Error).size(), 1);
        QVERIFY(
            m_r->texts(DialogKind::Error).first().startsWith(QStringLiteral("Erro ao Salvar Modelo MGI: ")));
        QVERIFY(m_r->texts(DialogKind::Error).first().contains(QStringLiteral("recusada")));
        // The refusal left no header behind.
        QCOMPARE(org(QStringLiteral("SELECT COUNT(*) FROM jornadamgi")).toInt(), 0);
    }

    // "Abrir" copies the whole model once, byte for byte; the plan then lives on its own.
    void planCopy()
    {
        // Sixteen characters of quote, percent and a backslash followed by 'n', then 230 'z', give
        // 246 characters. So left(255) keeps the whole text, which is compared again at the end.
        const QString texto = QStringLiteral("Ação 'x' 50% \\n ") + QString(230, u'z');
        // Adds action 101001 under task 101000. Its detail holds a backslash, a newline and
        // quotes, and detail and report are bound as bytes, so the copy must keep them byte for
        // byte.
        execOrg(QStringLiteral(
                    "INSERT INTO sgpd (CODIGO_SGPD, DESC_SGPD, PARENTE_SGPD, DETALHE_SGPD, HORAS_SGPD, "
                    "RELATORIO_SGPD) VALUES ('101001', :D, '101000', :DET, 6, :R)"),
                {{QStringLiteral("D"), texto.left(255)},
                 {QStringLiteral("DET"), QByteArray("linha\\1\n'2'")},
                 {QStringLiteral("R"), QByteArray("{\\rtf resposta}")}});
        // Two journeys: only the first is opened, and the second must stay without a plan.
        const int id = jornada(m_ctrl, QStringLiteral("J1"));
        const int outra = jornada(m_ctrl, QStringLiteral("J2"));
        f = abre();
        selecionar(id);
        // "Abrir" on a journey with no plan copies the model, shows the success text and opens the
        // plan window on that journey.
        aperta(f, "spbAbrir");
        QCOMPARE(m_r->texts(), QStringList{kSucesso});
        // the new plan is shown at once
        QVERIFY(frmGestorMGI->isVisible());
        QCOMPARE(frmGestorMGI->idJornada(), id);
        // "Voltar" hides the plan window, so the second "Abrir" below must show it again.
        aperta(frmGestorMGI, "spbVoltar");
        QVERIFY(!frmGestorMGI->isVisible());
        const int modelo = org(QStringLiteral("SELECT COUNT(*) FROM sgpd")).toInt();
        // The plan holds as many rows as the model. The query after this demands that each model
        // row has a copy equal to it: BINARY makes text compare byte for byte, and <=> lets a NULL
        // match a NULL. Status, hours done and priority must be 0, and group, access and start
        // date NULL.
        QCOMPARE(plano(id), modelo);
        QCOMPARE(plano(outra), 0);
        // every model row, as it is, with statuses and hours done 0
        QCOMPARE(org(QStringLiteral(
                         "SELECT COUNT(*) FROM sgpd s JOIN detjornadamgi d ON d.ID_MGI = :I AND "
                         "BINARY d.CODIGO_DETMGI = BINARY s.CODIGO_SGPD AND BINARY d.DESC_DETMGI = BINARY "
                         "s.DESC_SGPD AND d.DETALHE_DETMGI <=> s.DETALHE_SGPD AND d.RELATORIO_DETMGI <=> "
                         "s.RELATORIO_SGPD AND d.HORAS_DETMGI <=> s.HORAS_SGPD AND d.PARENTE_DETMGI <=> "
                         "s.PARENTE_SGPD AND d.STATUS_DETMGI = 0 AND d.HORASREALIZADAS_DETMGI = 0 AND "
                         "d.PRIORIDADE_DETMGI = 0 AND d.ID_GRUPOAPOIO IS NULL AND d.ACESSO_DETMGI IS NULL "
                         "AND d.DTAINI_DETMGI IS NULL"),
                     {{QStringLiteral("I"), id}})
                     .toInt(),
                 modelo);
        // Exactly five copied rows carry a NULL parent, the number the provisioned model has.
        QCOMPARE(org(QStringLiteral(
                         "SELECT COUNT(*) FROM detjornadamgi WHERE ID_MGI = :I AND PARENTE_DETMGI IS NULL"),
                     {{QStringLiteral("I"), id}})
                     .toInt(),
                 5);
        // a second "Abrir" makes no second copy; model edits never reach the plan
        execOrg(QStringLiteral(
            "UPDATE sgpd SET DESC_SGPD = 'MUDOU', HORAS_SGPD = 9 WHERE CODIGO_SGPD = '101001'"));
        // Dialogs are cleared so the second "Abrir" can be shown to raise none.
        m_r->clear();
        // The plan already exists, so "Abrir" makes no second copy and shows no success text. It
        // only shows the same plan again.
        aperta(f, "spbAbrir");
        QCOMPARE(m_r->texts(), QStringList());
        QVERIFY(frmGestorMGI->isVisible());
        QCOMPARE(frmGestorMGI->idJornada(), id);
        QCOMPARE(plano(id), modelo);
        // The copied action keeps the description and 6 hours it had when copied; the later
        // 'MUDOU' and 9 stay in the model only.
        QCOMPARE(org(QStringLiteral(
                         "SELECT CONCAT(DESC_DETMGI, '|', HORAS_DETMGI) FROM detjornadamgi WHERE ID_MGI = "
                         ":I AND CODIGO_DETMGI = '101001'"),
                     {{QStringLiteral("I"), id}})
                     .toString(),
                 texto.left(255) + QStringLiteral("|6"));
    }

    // A journey just made: its first "Abrir" makes its plan and shows it.
    void newJourneyOpensAtOnce()
    {
        // An older journey, present before the new one, must still have no plan at the end.
        const int antiga = jornada(m_ctrl, QStringLiteral("ANTIGA"));
        f = abre();
        QVERIFY(respondeModal([this] { aperta(f, "spbNovo"); },
                              [](QWidget *j) {
                                  digita(j, "edtTITULO_MGI", QStringLiteral("NOVA"));
                                  aperta(j, "spbSalvar");
                              }));
        // The dialog returns no id, so the new journey is found by its title.
        const int nova =
            org(QStringLiteral("SELECT ID_MGI FROM jornadamgi WHERE TITULO_MGI = 'NOVA'")).toInt();
        // No selection is made: after the save, the new header is the current row, so "Abrir" acts
        // on it.
        aperta(f, "spbAbrir");
        QCOMPARE(m_r->texts(), QStringList{kSucesso});
        QVERIFY(frmGestorMGI->isVisible());
        QCOMPARE(frmGestorMGI->idJornada(), nova);
        // The plan window's dataset already has rows when it is shown.
        QVERIFY(frmGestorMGI->qryMODELO->recordCount() > 0);
        QCOMPARE(plano(nova), org(QStringLiteral("SELECT COUNT(*) FROM sgpd")).toInt());
        QCOMPARE(plano(antiga), 0);
        // While the plan window is shown, the side panel's maximum width is 0.
        QCOMPARE(m_menu->pnlLateral->maximumWidth(), 0);
    }

    // A refusal in the middle of the copy leaves no plan row and no success message.
    void refusedCopyLeavesNothing()
    {
        // Only the plan row with code '201000' is refused, so the copy fails partway through its
        // inserts.
        execOrg(QStringLiteral("CREATE TRIGGER recusa_plano BEFORE INSERT ON detjornadamgi FOR EACH ROW "
                               "BEGIN IF NEW.CODIGO_DETMGI = '201000' THEN SIGNAL SQLSTATE '45000' SET "
                               "MESSAGE_TEXT = 'linha recusada'; END IF; END"));
        const int id = jornada(m_ctrl, QStringLiteral("J1"));
        f = abre();
        selecionar(id);
        aperta(f, "spbAbrir");
        // One message, carrying the plan-save prefix and the trigger's text.
        QCOMPARE(m_r->texts().size(), 1);
        QVERIFY(m_r->texts().first().startsWith(QStringLiteral("Erro ao Salvar Programa MGI: ")));
        QVERIFY(m_r->texts().first().contains(QStringLiteral("linha recusada")));
        // No plan row remains, so whatever part of the copy had been written is not left behind.
        QCOMPARE(plano(id), 0);
        // The plan window may not have been created yet, hence the null test first.
        QVERIFY(!frmGestorMGI || !frmGestorMGI->isVisible());
        // once the cause is gone the copy is made whole
        execOrg(QStringLiteral("DROP TRIGGER recusa_plano"));
        m_r->clear();
        // With the trigger gone, the same "Abrir" copies the whole model.
        aperta(f, "spbAbrir");
        QCOMPARE(m_r->texts(), QStringList{kSucesso});
        QCOMPARE(plano(id), org(QStringLiteral("SELECT COUNT(*) FROM sgpd")).toInt());
    }

    void deletingAJourney()
    {
        const int id = jornada(m_ctrl, QStringLiteral("APAGAR"));
        const int fica = jornada(m_ctrl, QStringLiteral("FICA"));
        QString erro;
        // Copies the model into both plans directly, without going through the window.
        QVERIFY(CriarProjetoMGI(*m_org, id, &erro));
        QVERIFY(CriarProjetoMGI(*m_org, fica, &erro));
        // Adds one note per plan row of both journeys. Both plans have the model's row count, so
        // each journey holds half the notes.
        execOrg(QStringLiteral(
                    "INSERT INTO itemjornadamgi (ID_DETMGI, DESC_ITEMDETMGI) SELECT ID_DETMGI, 'NOTA' FROM "
                    "detjornadamgi WHERE ID_MGI IN (:A, :B)"),
                {{QStringLiteral("A"), id}, {QStringLiteral("B"), fica}});
        const int notas = org(QStringLiteral("SELECT COUNT(*) FROM itemjornadamgi")).toInt();
        f = abre();
        selecionar(id);
        // Cleared after opening, so the deletion's entry is the only one logged.
        execOrg(QStringLiteral("DELETE FROM logacesso"));
        // The first "Excluir" is answered No; the equal plan sizes afterwards show nothing was
        // removed.
        m_r->answerNo();
        aperta(f, "spbExcluir");
        QCOMPARE(plano(id), plano(fica));
        m_r->answerYes();
        aperta(f, "spbExcluir");
        // The first question recorded is the one answered No; the text is the same each time.
        QCOMPARE(m_r->texts(DialogKind::Question).first(),
                 QStringLiteral(
                     "ATENÇÃO! \rPode haver movimentações vinculadas a este Diagnóstico.\rA exlusão causará "
                     "a perda total das lançamentos vinculadss"));
        QCOMPARE(plano(id), 0);
        QVERIFY(plano(fica) > 0);
        // The notes of the deleted plan's rows go with it, leaving the other journey's half.
        QCOMPARE(org(QStringLiteral("SELECT COUNT(*) FROM itemjornadamgi")).toInt(), notas / 2);
        // A single log entry: the agent label, then \r, then the deleted title.
        QCOMPARE(logs(), QStringList{QStringLiteral("MGI|EXCLUIU: ") + Sessao::rotuloAgente() +
                                     QStringLiteral("\rAPAGAR")});
        // The list keeps only "FICA".
        QCOMPARE(f->qryMGI->recordCount(), 1);
    }
};

// QTEST_MAIN creates a full application because the tests show widgets and modal windows.
QTEST_MAIN(TestJornadaMGI)
#include "tst_jornadamgi.moc"
