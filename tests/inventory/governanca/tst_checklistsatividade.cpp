// The principles and data-subject rights checklists of an activity through
// their windows: completing themselves on show, ticks and detail texts kept by
// "Voltar", deleting a line or the whole list (a reset to the catalogue), and
// the activity editor's buttons that open them and the opinion and flow windows.

#include "TelasAvaliacao.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include "JanelaChecklist.h"
#include "TextosAtividades.h"
#include "TextosAvaliacaoAtividade.h"
#include "uEditarAtividade.h"
#include "uEditarDireitosTitular.h"
#include "uEditarPrincipios.h"
#include "uFluxoAtividade.h"
#include "uGridAtividade.h"
#include "uParecerJuridico.h"
#include "uParecerTecnico.h"

// Lets QTest::addColumn<Checklist> and QFETCH carry the list kind in the data tables.
Q_DECLARE_METATYPE(Checklist)

class TestChecklistsAtividade : public QObject
{
    Q_OBJECT

    TelasAvaliacao m_t;

    // Maps the kind to the program's global window: Principios gives the principles window, any
    // other value the rights window.
    static JanelaChecklist *janela(Checklist lista)
    {
        if (lista == Checklist::Principios)
            return frmEditarPrincipios;
        return frmEditarDireitosTitular;
    }

    // "name|detail|tick" of the activity's lines, in catalogue order.
    QStringList gravadas(Checklist lista)
    {
        // pt picks the column prefix, the activity's table and the catalogue. The activity id goes
        // in by a second arg call, and rows are sorted by catalogue ID, so the list does not
        // depend on insertion order.
        const bool pt = lista == Checklist::Principios;
        return m_t.linhas(
            QStringLiteral(
                "SELECT C.DESC_%1, L.DET_%1PROCESSO, L.OK_%1PROCESSO FROM %2 L JOIN %3 C ON C.ID_%1 = "
                "L.ID_%1 WHERE L.ID_PROCESSO = %4 ORDER BY C.ID_%1")
                .arg(pt ? QStringLiteral("PT") : QStringLiteral("DT"),
                     pt ? QStringLiteral("ptprocesso") : QStringLiteral("dtprocesso"),
                     pt ? QStringLiteral("principiostratamento") : QStringLiteral("direitostitular"))
                .arg(m_t.atv));
    }

    // The three catalogue names the test setup is expected to hold, in the catalogue-ID order
    // gravadas sorts by.
    static QStringList nomes(Checklist lista)
    {
        if (lista == Checklist::Principios)
            return {QStringLiteral("FINALIDADE"), QStringLiteral("ADEQUAÇÃO"), QStringLiteral("NECESSIDADE")};
        return {QStringLiteral("ACESSO"), QStringLiteral("CORREÇÃO"), QStringLiteral("ELIMINAÇÃO")};
    }

    // The lines as the catalogue gives them: its detail text, no tick.
    static QStringList limpas(const QStringList &nomesLinhas)
    {
        // Example: "ACESSO" becomes "ACESSO|Como atender: ACESSO|0", the catalogue's detail with
        // no tick.
        QStringList r;
        for (const QString &n : nomesLinhas)
            r << n + QStringLiteral("|Como atender: ") + n + QStringLiteral("|0");
        return r;
    }

    static void clicaCelula(QTableView *grade, int linha, int coluna)
    {
        // Clicks the centre of the cell's rectangle on the viewport, where a view receives its
        // mouse input.
        const QRect r = grade->visualRect(grade->model()->index(linha, coluna));
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, r.center());
    }

private slots:
    void initTestCase() { QVERIFY(m_t.preparar(QStringLiteral("checklists"))); }
    void cleanupTestCase() { m_t.descartar(); }
    void init() { QVERIFY(m_t.iniciarAtividade()); }
    void cleanup()
    {
        // Any dialog the responder was not told to expect fails the test before the activity is
        // torn down.
        QCOMPARE(m_t.m_r->unexpected(), 0);
        m_t.terminar();
    }

    // Shared by the data functions of the two tests that run once per list kind.
    void listas_data()
    {
        QTest::addColumn<Checklist>("lista");
        QTest::newRow("princípios") << Checklist::Principios;
        QTest::newRow("direitos") << Checklist::DireitosTitular;
    }

    // Shown for an activity without lines: one clear line per catalogue entry
    // with its detail text; shown again: none more, but an entry added to the
    // catalogue meanwhile joins.
    void completesItselfOnShow_data() { listas_data(); }
    // Each show and Voltar pair counts as one visit: the first writes one line per catalogue
    // entry, the second writes nothing, and the third picks up the entry inserted directly into
    // the catalogue.
    void completesItselfOnShow()
    {
        QFETCH(Checklist, lista);
        JanelaChecklist *j = janela(lista);
        j->show();
        QCOMPARE(gravadas(lista), limpas(nomes(lista)));
        QCOMPARE(TelasInventario::coluna(j->grade(), JanelaChecklist::ColNome), nomes(lista));
        QVERIFY(!w<QWidget>(j, "pnlDetalhe")->isVisible());
        clica(j, "spbVoltar");
        QVERIFY(!j->isVisible());

        j->show();
        clica(j, "spbVoltar");
        QCOMPARE(gravadas(lista), limpas(nomes(lista)));

        if (lista == Checklist::Principios)
            m_t.base.exec(QStringLiteral("INSERT INTO principiostratamento (ID_LICENCIADO, DESC_PT, DET_PT) "
                                         "VALUES (1, 'QUALIDADE', 'Como atender: QUALIDADE')"));
        else
            m_t.base.exec(QStringLiteral("INSERT INTO direitostitular (ID_LICENCIADO, DESC_DT, DET_DT) "
                                         "VALUES (1, 'QUALIDADE', 'Como atender: QUALIDADE')"));
        j->show();
        // QUALIDADE is expected last, after the three others, because gravadas orders by catalogue
        // ID.
        QCOMPARE(gravadas(lista), limpas(nomes(lista) << QStringLiteral("QUALIDADE")));
        clica(j, "spbVoltar");
    }

    // A tick, then another line chosen and its detail typed in the panel:
    // "Voltar" stores both.
    void tickAndDetailStoredByVoltar_data() { listas_data(); }
    void tickAndDetailStoredByVoltar()
    {
        QFETCH(Checklist, lista);
        JanelaChecklist *j = janela(lista);
        j->show();
        QTableView *grade = j->grade();
        // The tick is set through the model's check-state role, so the grade shows it without a
        // mouse click.
        QVERIFY(grade->model()->setData(grade->model()->index(0, JanelaChecklist::ColOk), Qt::Checked,
                                        Qt::CheckStateRole));
        QCOMPARE(grade->model()->index(0, JanelaChecklist::ColOk).data(Qt::CheckStateRole).toInt(),
                 int(Qt::Checked));
        clicaCelula(grade, 2, JanelaChecklist::ColEditar);
        QVERIFY(w<QWidget>(j, "pnlDetalhe")->isVisible());
        QCOMPARE(w<QLabel>(j, "lblNome")->text(), nomes(lista).at(2));
        auto *mm = w<QPlainTextEdit>(j, "mmDetalhe");
        // Selecting all first makes the typed text replace the catalogue's detail instead of
        // adding to it.
        mm->selectAll();
        QTest::keyClicks(mm, QStringLiteral("Atendido pelo RH"));
        clica(j, "spbOk");
        QVERIFY(!w<QWidget>(j, "pnlDetalhe")->isVisible());
        clica(j, "spbVoltar");
        QVERIFY(!j->isVisible());

        QStringList esperado = limpas(nomes(lista));
        esperado[0].chop(1);
        esperado[0] += u'1';
        esperado[2] = nomes(lista).at(2) + QStringLiteral("|Atendido pelo RH|0");
        QCOMPARE(gravadas(lista), esperado);
    }

    // The delete image and "Excluir Todos" ask the question; a deleted line
    // comes back from the catalogue on the next showing. "Excluir Todos"
    // closes the window whatever the answer.
    void deletingResetsToTheCatalogue_data()
    {
        QTest::addColumn<Checklist>("lista");
        QTest::addColumn<bool>("todos");
        QTest::addColumn<bool>("sim");
        // restantes counts the lines in the table right after the answer, before the window is
        // shown again.
        QTest::addColumn<int>("restantes");
        for (Checklist l : {Checklist::Principios, Checklist::DireitosTitular}) {
            const char *n = l == Checklist::Principios ? "princípios" : "direitos";
            QTest::addRow("%s: linha, Sim", n) << l << false << true << 2;
            QTest::addRow("%s: linha, Não", n) << l << false << false << 3;
            QTest::addRow("%s: todos, Sim", n) << l << true << true << 0;
            QTest::addRow("%s: todos, Não", n) << l << true << false << 3;
        }
    }
    void deletingResetsToTheCatalogue()
    {
        QFETCH(Checklist, lista);
        QFETCH(bool, todos);
        QFETCH(bool, sim);
        QFETCH(int, restantes);
        JanelaChecklist *j = janela(lista);
        // The first visit creates the three lines, so the UPDATE below has rows to tick and mark
        // 'revisto'.
        j->show();
        clica(j, "spbVoltar");
        const bool pt = lista == Checklist::Principios;
        // The UPDATE has no WHERE, so every line in the table is ticked with detail 'revisto'.
        m_t.base.exec(QStringLiteral("UPDATE %1 SET OK_%2PROCESSO = 1, DET_%2PROCESSO = 'revisto'")
                          .arg(pt ? QStringLiteral("ptprocesso") : QStringLiteral("dtprocesso"),
                               pt ? QStringLiteral("PT") : QStringLiteral("DT")));
        j->show();

        // The answer is queued before the click that asks the question.
        sim ? m_t.m_r->answerYes() : m_t.m_r->answerNo();
        if (todos)
            clica(j, "spbExcluirTodos");
        else
            clicaCelula(j->grade(), 0, JanelaChecklist::ColExcluir);
        QCOMPARE(m_t.m_r->texts(), QStringList{kPerguntaExcluir});
        QCOMPARE(j->isVisible(), !todos);
        QCOMPARE(gravadas(lista).size(), restantes);
        if (j->isVisible())
            clica(j, "spbVoltar");

        // opened again by a later click of the person's
        QCoreApplication::processEvents();
        j->show();
        clica(j, "spbVoltar");
        QStringList esperado;
        for (int i = 0; i < 3; ++i) {
            const bool apagada = sim && (todos || i == 0);
            esperado << (apagada ? limpas({nomes(lista).at(i)}).at(0)
                                 : nomes(lista).at(i) + QStringLiteral("|revisto|1"));
        }
        QCOMPARE(gravadas(lista), esperado);
    }

    // The activity editor's buttons open the windows once it is in work.
    void editorButtonsOpenTheWindows_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("janela");
        QTest::addColumn<bool>("modal");
        QTest::newRow("princípios") << "spbPrincipios"
                                    << "frmEditarPrincipios" << true;
        QTest::newRow("direitos") << "spbDireitos"
                                  << "frmEditarDireitosTitular" << true;
        QTest::newRow("jurídico") << "spbJuridico"
                                  << "frmParecerJuridico" << true;
        QTest::newRow("técnico") << "spbTecnico"
                                 << "frmParecerTecnico" << true;
        // The flow diagram is the only window expected to open without being modal.
        QTest::newRow("diagrama") << "spbDiagrama"
                                  << "frmFluxoAtividade" << false;
    }
    void editorButtonsOpenTheWindows()
    {
        QFETCH(QString, botao);
        QFETCH(QString, janela);
        QFETCH(bool, modal);
        // Open the grid, make the test activity current, open it in the editor, then press Editar
        // so the editor reaches its Trabalho state, where the buttons act.
        frmGridAtividade->show();
        QVERIFY(frmGridAtividade->qryAtividadeGrid->locate(QStringLiteral("ID_PROCESSO"), m_t.atv));
        clica(frmGridAtividade, "spbAbrir");
        QCoreApplication::processEvents();
        clica(frmEditarAtividade, "spbEditar"); // no versions folder: a message, then work
        QCOMPARE(frmEditarAtividade->estado(), TfrmEditarAtividade::Estado::Trabalho);

        QWidget *aberta = nullptr;
        bool eraModal = false;
        // A modal window is taken from activeModalWidget; otherwise it is searched by object name
        // under the editor's top-level window. It is closed by spbVoltar when it has one, else by
        // spbOk.
        quandoAbrir([&] {
            aberta = QApplication::activeModalWidget();
            eraModal = aberta != nullptr;
            if (!aberta)
                aberta = frmEditarAtividade->window()->findChild<QWidget *>(janela);
            if (aberta)
                clica(aberta,
                      aberta->findChild<QPushButton *>(QStringLiteral("spbVoltar")) ? "spbVoltar" : "spbOk");
        });
        clica(frmEditarAtividade, botao.toLatin1().constData());
        QCoreApplication::processEvents();
        QVERIFY(aberta);
        // The window found must be the one the button is meant to open, with the expected
        // modality.
        QCOMPARE(aberta->objectName(), janela);
        QCOMPARE(eraModal, modal);
        QVERIFY(!aberta->isVisible());
        // Drops the dialogs recorded so far, such as the versions-folder message shown by Editar.
        m_t.m_r->clear();
    }
};

QTEST_MAIN(TestChecklistsAtividade)
#include "tst_checklistsatividade.moc"
