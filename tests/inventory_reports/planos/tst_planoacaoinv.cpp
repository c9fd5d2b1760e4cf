// "PLANO DE AÇÃO DO INVENTARIO" through its widgets: the two button sets and
// pages, a new action saved at once, the save rules in their order, "A FAZER"
// emptying the person and the dates, deletion, and the editor's command.

#include "TelasPlanos.h"

#include <QPushButton>
#include <QTabWidget>

#include "Comandos.h"
#include "ComandosInventario.h"
#include "DadosAtividade.h"
#include "Dataset.h"
#include "TextosPlanos.h"
#include "uEditarAtividade.h"
#include "uPlanoAcaoInv.h"

// Drives the action-plan window frmPlanoAcaoInv with clicks and keystrokes. After each step it
// checks the enabled buttons and page through estado, then checks the stored row with SQL against
// the test base. init builds a fresh base for every test with the activity "Folha de pagamento"
// and two support people, Ana and Bia. cleanup cancels any edit still open, hides the window and
// fails the test if an unexpected message appeared. abre must run before a test touches the
// window, because the window reads the activity opened in the DadosAtividade singleton. saveRules
// is data-driven: each row either hits the first failing save check, with its message and focus,
// or is saved as typed.
class TestPlanoAcaoInv : public QObject
{
    Q_OBJECT

    TelasInventario m_t;
    // Id of the activity created in init; abre opens the window on it and the SQL checks filter by
    // it.
    int m_atv = 0;
    // Id of Ana, compared with ID_GRUPOAPOIO after a save that chose a responsible person; Bia's
    // id is not kept.
    int m_ana = 0;

    TfrmPlanoAcaoInv *abre()
    {
        // The activity is opened and its mapping refreshed before show, so the window reads this
        // test's activity; a failure only warns, and the comparisons that follow then report it.
        DadosAtividade &d = DadosAtividade::instancia();
        if (!d.AbrirAtividade(m_atv) || !d.AtualizarMapeamento())
            qWarning("%s", qPrintable(d.lastError()));
        frmPlanoAcaoInv->show();
        return frmPlanoAcaoInv;
    }

    // Enabled buttons (Novo, Editar, Salvar, Cancelar, Excluir, Imprimir, Voltar) and the page.
    static QString estado(TfrmPlanoAcaoInv *f)
    {
        QString s;
        for (const char *b :
             {"spbNovo", "spbEditar", "spbSalvar", "spbCancelar", "spbExcluir", "spbImprimir", "spbVoltar"})
            s += w<QPushButton>(f, b)->isEnabled() ? u'1' : u'0';
        // After the seven digits come the object name of the current tab and a '+' when pnlDetalhe
        // is enabled; "0011010|tsDetalhe+" means only Salvar, Cancelar and Imprimir are on, the
        // detail page is showing and it can be edited.
        return s + u'|' + w<QTabWidget>(f, "pgcPlano")->currentWidget()->objectName() +
               (w<QWidget>(f, "pnlDetalhe")->isEnabled() ? QStringLiteral("+") : QString());
    }

private slots:
    // The base named "planoinv" is prepared once for the whole class, and cleanupTestCase discards
    // it.
    void initTestCase() { QVERIFY(m_t.preparar(QStringLiteral("planoinv"))); }
    void cleanupTestCase() { m_t.descartar(); }
    void init()
    {
        QVERIFY(m_t.iniciar());
        // The ids change with each test, so they are read again after every iniciar.
        m_atv = m_t.base.atividade(m_t.area, QStringLiteral("Folha de pagamento"), QStringLiteral("Pagar"));
        m_ana = inserirPessoa(m_t.base, m_t.ctl, QStringLiteral("Ana"));
        // A second person gives the combo a real choice; the saveRules checks only ever need Ana's
        // id.
        inserirPessoa(m_t.base, m_t.ctl, QStringLiteral("Bia"));
    }
    void cleanup()
    {
        // The global window pointer is checked first because it can be null.
        if (frmPlanoAcaoInv) {
            // Leaving an edit open would let the next test start outside the browse state
            // "1100111|tsGeral".
            if (frmPlanoAcaoInv->editando())
                clica(frmPlanoAcaoInv, "spbCancelar");
            frmPlanoAcaoInv->hide();
        }
        // Any message the recorder did not expect fails the test here, even if every assertion
        // passed.
        QCOMPARE(m_t.m_r->unexpected(), 0);
        m_t.terminar();
    }

    // Showing writes the audit entry; "Novo" then "Salvar" at once stores an
    // action "A FAZER" with no dates and nobody responsible; the pages and
    // button sets follow the state.
    void newActionSavedAtOnce()
    {
        TfrmPlanoAcaoInv *f = abre();
        QCOMPARE(f->windowTitle(), TextosPlanos::CAPTION_PLANO);
        // Showing the window writes exactly one audit line, naming the process by the activity id.
        QCOMPARE(m_t.base.logs(),
                 QStringList{QStringLiteral("Registrar ação|Processo: ") + QString::number(m_atv)});
        QCOMPARE(estado(f), QStringLiteral("1100111|tsGeral"));
        clica(f, "spbNovo");
        // Novo disables everything except Salvar, Cancelar and Imprimir, and switches to the
        // editable detail page.
        QCOMPARE(estado(f), QStringLiteral("0011010|tsDetalhe+"));
        QCOMPARE(f->focusWidget(), w<QWidget>(f, "edtTITULO_PLANOINV"));
        QCOMPARE(w<QComboBox>(f, "cbxSTATUS_PLANOINV")->currentText(), TextosPlanos::A_FAZER);
        clica(f, "spbSalvar");
        QCOMPARE(estado(f), QStringLiteral("1100111|tsGeral"));
        // The count of 1 proves a single row with status A FAZER, no person and all three dates
        // NULL.
        QCOMPARE(
            m_t.base.conta(QStringLiteral("SELECT COUNT(*) FROM planoacaoinventario WHERE ID_PROCESSO = :P "
                                          "AND STATUS_PLANOINV = 'A FAZER' AND ID_LICENCIADO = 1 AND "
                                          "ID_GRUPOAPOIO IS NULL AND DTAINI_PLANOINV IS NULL AND "
                                          "DTALIM_PLANOINV IS NULL AND DTACON_PLANOINV IS NULL"),
                           {{QStringLiteral("P"), m_atv}}),
            1);
        // Saving a blank new action raises no validation message.
        QVERIFY(m_t.m_r->texts().isEmpty());
    }

    // Each row passes every earlier check and fails only its own, so the expected message shows
    // which check comes first. Dates are typed as digits into masked edits: "10052025" becomes
    // 10/05/2025, and "" leaves the blank mask.
    void saveRules_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("responsavel");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("limite");
        QTest::addColumn<QString>("conclusao");
        QTest::addColumn<QString>("mensagem"); // empty: saved
        QTest::addColumn<QString>("foco");
        // An empty message marks a row that must save; its focus column stays empty too.
        const QString salvo;
        // in the order the checks run
        QTest::newRow("FAZENDO without a person")
            << "FAZENDO" << false << "10052025"
            << "10052025"
            << "" << TextosPlanos::SEM_RESPONSAVEL_PLANO << "cbxID_GRUPOAPOIO";
        QTest::newRow("FAZENDO without a start") << "FAZENDO" << true << ""
                                                 << "10052025"
                                                 << "" << TextosPlanos::SEM_INICIO << "edtDTAINI_PLANOINV";
        QTest::newRow("FAZENDO without a limit") << "FAZENDO" << true << "10052025"
                                                 << ""
                                                 << "" << TextosPlanos::SEM_LIMITE << "edtDTALIM_PLANOINV";
        // Limit 09/05 against start 10/05 fails, and the focus goes to the start date rather than
        // the limit.
        QTest::newRow("FAZENDO limit before start")
            << "FAZENDO" << true << "10052025"
            << "09052025"
            << "" << TextosPlanos::LIMITE_ANTES_INICIO << "edtDTAINI_PLANOINV";
        QTest::newRow("FAZENDO same day") << "FAZENDO" << true << "10052025"
                                          << "10052025"
                                          << "" << salvo << "";
        // The message quotes the date as the mask shows it, "31/02/2025", even though no such day
        // exists.
        QTest::newRow("impossible start")
            << "FAZENDO" << true << "31022025"
            << "10052025"
            << ""
            << TextosPlanos::dataInvalida(QStringLiteral("Data de Início"), QStringLiteral("31/02/2025"))
            << "edtDTAINI_PLANOINV";
        // "1205" fills the mask only up to "12/05/", which is reported as invalid. This CONCLUIDO
        // row has no person and still reaches the date check.
        QTest::newRow("partial completion")
            << "CONCLUIDO" << false << ""
            << ""
            << "1205"
            << TextosPlanos::dataInvalida(QStringLiteral("Data da Conclusão"), QStringLiteral("12/05/"))
            << "edtDTACON_PLANOINV";
        QTest::newRow("CONCLUIDO without completion")
            << "CONCLUIDO" << true << "10052025"
            << ""
            << "" << TextosPlanos::SEM_CONCLUSAO << "edtDTACON_PLANOINV";
        QTest::newRow("CONCLUIDO before start")
            << "CONCLUIDO" << false << "10052025"
            << ""
            << "09052025" << TextosPlanos::CONCLUSAO_ANTES_INICIO << "edtDTACON_PLANOINV";
        // CONCLUIDO with only a completion date saves: neither a start date nor a person is
        // required for it.
        QTest::newRow("CONCLUIDO without start or person") << "CONCLUIDO" << false << ""
                                                           << ""
                                                           << "09052025" << salvo << "";
    }

    // The checks of "Salvar" on the window's controls: the first failure's
    // message and focus, the row left in edit and nothing stored; or the row
    // stored as typed.
    void saveRules()
    {
        QFETCH(QString, status);
        QFETCH(bool, responsavel);
        QFETCH(QString, inicio);
        QFETCH(QString, limite);
        QFETCH(QString, conclusao);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        const int acao =
            inserirAcao(m_t.base, m_atv, QStringLiteral("Revisar contratos"), TextosPlanos::A_FAZER);
        TfrmPlanoAcaoInv *f = abre();
        // Editing puts the focus on the person combo, not on the title.
        clica(f, "spbEditar");
        QCOMPARE(f->focusWidget(), w<QWidget>(f, "cbxID_GRUPOAPOIO"));
        QVERIFY(escolhePorTeclas(f, "cbxSTATUS_PLANOINV", status));
        if (responsavel)
            QVERIFY(escolhePorTeclas(f, "cbxID_GRUPOAPOIO", QStringLiteral("Ana")));
        digita(f, "edtDTAINI_PLANOINV", inicio);
        digita(f, "edtDTALIM_PLANOINV", limite);
        digita(f, "edtDTACON_PLANOINV", conclusao);
        clica(f, "spbSalvar");
        // On failure the only message is the expected one, the focus is on the named control, the
        // edit stays open and the stored status is still A FAZER, which proves nothing was
        // written.
        if (!mensagem.isEmpty()) {
            QCOMPARE(m_t.m_r->texts(), QStringList{mensagem});
            QCOMPARE(f->focusWidget(), w<QWidget>(f, foco.toLatin1().constData()));
            QVERIFY(f->editando());
            QCOMPARE(coluna(m_t.base, acao, "STATUS_PLANOINV").toString(), TextosPlanos::A_FAZER);
            return;
        }
        QVERIFY(m_t.m_r->texts().isEmpty());
        QVERIFY(!f->editando());
        // Blank typed text maps to an invalid QDate, which matches the invalid date that toDate
        // gives for a NULL column.
        auto data = [](const QString &d) {
            return d.isEmpty() ? QDate() : QDate::fromString(d, QStringLiteral("ddMMyyyy"));
        };
        QCOMPARE(coluna(m_t.base, acao, "STATUS_PLANOINV").toString(), status);
        QCOMPARE(coluna(m_t.base, acao, "DTAINI_PLANOINV").toDate(), data(inicio));
        QCOMPARE(coluna(m_t.base, acao, "DTALIM_PLANOINV").toDate(), data(limite));
        QCOMPARE(coluna(m_t.base, acao, "DTACON_PLANOINV").toDate(), data(conclusao));
        // A NULL ID_GRUPOAPOIO reads as 0 through toInt.
        QCOMPARE(coluna(m_t.base, acao, "ID_GRUPOAPOIO").toInt(), responsavel ? m_ana : 0);
    }

    // Going back to "A FAZER" empties the person and the three dates at once;
    // choosing another status changes nothing else.
    void backToDoClears()
    {
        QVariantMap v = datas(QDate(2025, 3, 1), QDate(2025, 3, 10), QDate(2025, 3, 9));
        v.insert(QStringLiteral("ID_GRUPOAPOIO"), m_ana);
        // The action starts as FAZENDO with Ana and all three dates, so the later clearing can be
        // observed.
        const int acao = inserirAcao(m_t.base, m_atv, QStringLiteral("Treinar"), TextosPlanos::FAZENDO, v);
        TfrmPlanoAcaoInv *f = abre();
        clica(f, "spbEditar");
        // Switching to CONCLUIDO first shows that a status other than A FAZER keeps the start date
        // and the person.
        QVERIFY(escolhePorTeclas(f, "cbxSTATUS_PLANOINV", TextosPlanos::CONCLUIDO));
        QCOMPARE(w<QLineEdit>(f, "edtDTAINI_PLANOINV")->text(), QStringLiteral("01/03/2025"));
        QCOMPARE(w<QComboBox>(f, "cbxID_GRUPOAPOIO")->currentText(), QStringLiteral("Ana"));
        QVERIFY(escolhePorTeclas(f, "cbxSTATUS_PLANOINV", TextosPlanos::A_FAZER));
        for (const char *d : {"edtDTAINI_PLANOINV", "edtDTALIM_PLANOINV", "edtDTACON_PLANOINV"})
            QCOMPARE(w<QLineEdit>(f, d)->text(), QStringLiteral("//"));
        QCOMPARE(w<QComboBox>(f, "cbxID_GRUPOAPOIO")->currentIndex(), -1);
        clica(f, "spbSalvar");
        // After the save, the person and all three dates are NULL in the table.
        for (const char *c : {"ID_GRUPOAPOIO", "DTAINI_PLANOINV", "DTALIM_PLANOINV", "DTACON_PLANOINV"})
            QVERIFY2(coluna(m_t.base, acao, c).isNull(), c);
        QCOMPARE(coluna(m_t.base, acao, "STATUS_PLANOINV").toString(), TextosPlanos::A_FAZER);
    }

    // "Excluir" asks; No keeps the action, Yes deletes it; "Voltar" is off and
    // Escape ignored while editing; "Cancelar" drops what was typed.
    void deleteAndLeave()
    {
        const int acao = inserirAcao(m_t.base, m_atv, QStringLiteral("Apagar"), TextosPlanos::A_FAZER);
        TfrmPlanoAcaoInv *f = abre();
        // The recorder's answer must be set before the click, because the confirmation is asked
        // during it.
        m_t.m_r->answerNo();
        clica(f, "spbExcluir");
        QCOMPARE(m_t.m_r->texts(), QStringList{TextosPlanos::PERGUNTA_EXCLUIR});
        QCOMPARE(coluna(m_t.base, acao, "ID_PLANOINV").toInt(), acao);
        QCOMPARE(estado(f), QStringLiteral("1100111|tsGeral"));

        clica(f, "spbEditar");
        digita(f, "edtTITULO_PLANOINV", QStringLiteral("Outro"));
        // Escape is ignored while editing, so the window stays open.
        QTest::keyClick(f, Qt::Key_Escape);
        QVERIFY(f->isVisible());
        clica(f, "spbCancelar");
        // Cancelar discards "Outro" and shows the stored title again.
        QCOMPARE(w<QLineEdit>(f, "edtTITULO_PLANOINV")->text(), QStringLiteral("Apagar"));

        m_t.m_r->answerYes();
        clica(f, "spbExcluir");
        QCOMPARE(
            m_t.base.conta(QStringLiteral("SELECT COUNT(*) FROM planoacaoinventario WHERE ID_PROCESSO = :P"),
                           {{QStringLiteral("P"), m_atv}}),
            0);
        clica(f, "spbVoltar");
        QVERIFY(!f->isVisible());
    }

    // The activity editor's command shows the window modally; afterwards the
    // editor's button counts the new action.
    void editorCommand()
    {
        DadosAtividade::instancia().AbrirAtividade(m_atv);
        DadosAtividade::instancia().AtualizarMapeamento();
        // The callback is registered before the command runs, because the window opens modally. It
        // adds one titled action and leaves through Voltar, so the command can return.
        quandoAbrir([] {
            TfrmPlanoAcaoInv *f = frmPlanoAcaoInv;
            QVERIFY(f->isVisible() && f->isModal());
            clica(f, "spbNovo");
            digita(f, "edtTITULO_PLANOINV", QStringLiteral("Nova"));
            clica(f, "spbSalvar");
            clica(f, "spbVoltar");
        });
        QVERIFY(ExecutarComando(ComandosInventario::PLANO_ATIVIDADE));
        QVERIFY(!frmPlanoAcaoInv->isVisible());
        // The editor's plan button now shows one action.
        QCOMPARE(w<QPushButton>(frmEditarAtividade, "spbPlano")->text(), QStringLiteral("Plano de Ação: 1"));
    }
};

QTEST_MAIN(TestPlanoAcaoInv)
#include "tst_planoacaoinv.moc"
