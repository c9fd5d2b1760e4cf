// The functional-area screen: opening it from the side menu (with the default
// area "GERAL" made once), the grid, new and edited areas in the detail
// editor (a refused new area corrected, the next record, Esc), the deletion,
// the way to the business areas and the dashboard, the printed listing and
// the assistant's prompts.

#include "TelasTeste.h"

#include "../platform/report/ReportTestSupport.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

#include "Dataset.h"
#include "GuardaDigitado.h"
#include "ReportDocument.h"
#include "ReportPreview.h"
#include "TextosAreas.h"
#include "uCriarDepartamento.h"
#include "uCriarProjetoInventario.h"
#include "uCriarRopa.h"
#include "uDashBoardFuncional.h"
#include "uDepartamento.h"
#include "uDetalheDepartamento.h"
#include "uLogAcoes.h"

// Each test function starts with a cleared inventory, an open main window and a session entered as
// controller ALFA. cleanup then requires a count of zero unexpected dialogs before it closes the
// window.
class TestDepartamento : public QObject
{
    Q_OBJECT

    BaseTelas m_b;
    // Set in init to ALFA's id; linhas binds it to :C.
    int m_ctl = 0;
    // Filled by the preview hook set in init, so the listing is read instead of shown; init resets
    // it before every function.
    std::shared_ptr<ReportDocument> m_doc;

    // The screen is opened the way a user would open it, through the side-menu entry, and the
    // global form is returned.
    TfrmDepartamento *abre()
    {
        m_b.m_menu->entrada(QStringLiteral("pnlInventario"))->click();
        return frmDepartamento;
    }

    // Reads column c of every model row in the grid as text, in the order the grid shows them.
    QStringList coluna(int c)
    {
        QStringList out;
        QAbstractItemModel *m = frmDepartamento->findChild<QTableView *>(QStringLiteral("dbgDados"))->model();
        for (int r = 0; r < m->rowCount(); ++r)
            out << m->index(r, c).data().toString();
        return out;
    }

    // Binds :C to the current controller, so every count is limited to ALFA's rows.
    int linhas(const QString &sql) { return m_b.conta(sql, {{QStringLiteral("C"), m_ctl}}); }

    // Edits in the detail editor: types the name and the person, then presses the button.
    void noEditor(const QString &nome, const QString &resp, const char *botao,
                  QStringList *mensagens = nullptr, bool *aberto = nullptr)
    {
        // The callback runs when the detail editor opens, so the caller must next click the button
        // that opens it. The editor is closed with "Voltar" if it is still visible, so no editor
        // stays open after the step.
        quandoAbrir([=, this] {
            TfrmDetalheDepartamento *d = frmDetalheDepartamento;
            // A failed QVERIFY only leaves this lambda; the test function goes on and fails later
            // at its own checks.
            QVERIFY(d && d->isVisible());
            digita(w<QLineEdit>(d, "edtNome"), nome);
            digita(w<QLineEdit>(d, "edtResp"), resp);
            clica(d, botao);
            // Messages are read right after the button, before "Voltar" could raise any more.
            if (mensagens)
                *mensagens = m_b.m_r->texts();
            if (aberto)
                *aberto = d->isVisible();
            if (d->isVisible())
                clica(d, "spbVoltar");
        });
    }

private slots:
    void initTestCase() { QVERIFY(m_b.iniciar(QStringLiteral("telasdep"))); }

    void cleanupTestCase()
    {
        // The preview hook is dropped and the clock is set back to its default so the next test
        // case starts with neither.
        ReportPreview::setShowHook({});
        Clock::setNow({});
        m_b.descartar();
    }

    void init()
    {
        // The order matters: the inventory is cleared before the window opens, and ALFA is made
        // before the session enters with it.
        m_b.limparInventario();
        m_b.abrirJanela();
        m_ctl = m_b.controlador(QStringLiteral("ALFA"));
        m_b.entrar(m_ctl, 1);
        m_doc.reset();
        // the fixture puts the preview back after every test function
        ReportPreview::setShowHook([this](std::shared_ptr<ReportDocument> d) { m_doc = std::move(d); });
    }

    void cleanup()
    {
        QCOMPARE(m_b.m_r->unexpected(), 0);
        m_b.fecharJanela();
    }

    // ---------------------------------------------------------------- showing and closing

    // The first showing makes "GERAL" and gathers the controller's business areas
    // under it; later showings make nothing. Docked, side menu collapsed, audit
    // entries on entry and exit.
    void geralCreatedOnce()
    {
        // Both business areas have department 0, that is, no functional area, so they are the ones
        // to be gathered under GERAL.
        const int a1 = m_b.area(m_ctl, 0, QStringLiteral("COMPRAS"));
        const int a2 = m_b.area(m_ctl, 0, QStringLiteral("VENDAS"));
        const QString agente = Inventario::rotuloAgente();
        TfrmDepartamento *f = abre();
        QVERIFY(f->isVisible());
        // Docked: the screen sits inside the main menu window rather than in its own.
        QCOMPARE(f->window(), static_cast<QWidget *>(m_b.m_menu.get()));
        // The side panel is collapsed to zero width while the screen is shown.
        QCOMPARE(m_b.m_menu->pnlLateral->maximumWidth(), 0);
        QCOMPARE(coluna(0), QStringList{QStringLiteral("GERAL")});
        QCOMPARE(coluna(1), QStringList{QStringLiteral("GESTOR DE ÁREA")});
        // Column 3 counts the two business areas now under GERAL.
        QCOMPARE(coluna(3), QStringList{QStringLiteral("2")}); // OPERACIONAIS
        const int geral = f->AreaAtual();
        QCOMPARE(InventarioAtual::instancia().areaFuncional(), geral);
        // Both business areas now carry GERAL's id in ID_DEP.
        QCOMPARE(linhas(QStringLiteral("SELECT COUNT(*) FROM lotemapeamento WHERE ID_CONTROLADOR = :C "
                                       "AND ID_DEP = ") +
                        QString::number(geral)),
                 2);
        // The ids are not read again; the two rows only need to exist.
        Q_UNUSED(a1);
        Q_UNUSED(a2);
        clica(f, "spbVoltar");
        QVERIFY(!f->isVisible());
        // Closing with "Voltar" gives the side panel back its 300 width.
        QCOMPARE(m_b.m_menu->pnlLateral->maximumWidth(), 300);

        abre();
        // A second showing still leaves one department, so GERAL is not made twice.
        QCOMPARE(linhas(QStringLiteral("SELECT COUNT(*) FROM departamento WHERE ID_CONTROLADOR = :C")), 1);
        // The audit holds entry, exit, entry; the exit is logged under
        // LOG_SAIDA_DIAGNOSTICO_MATURIDADE with LOG_DET_SAIU_CENARIOS as the constants stand.
        QCOMPARE(m_b.logs(), (QStringList{LOG_ENTROU_AREA_DEPARTAMENTOS + u'|' + LogDetalheAgente(agente),
                                          LOG_SAIDA_DIAGNOSTICO_MATURIDADE + u'|' + LOG_DET_SAIU_CENARIOS,
                                          LOG_ENTROU_AREA_DEPARTAMENTOS + u'|' + LogDetalheAgente(agente)}));
        // Opened from an implementation-plan step, closing leaves the side menu collapsed.
        cFORMMGI = QStringLiteral("1");
        // With cFORMMGI at "1" the close must not widen the side panel again.
        frmDepartamento->close();
        QCOMPARE(m_b.m_menu->pnlLateral->maximumWidth(), 0);
        // The global is put back to "0" so later tests see the default.
        cFORMMGI = QStringLiteral("0");
    }

    // The sixteen columns in order, numbers centred, the status coloured by its word.
    void gridColumnsAndColours()
    {
        // RH gets a complete activity, TI a complete one plus a row marked for attention, and
        // VAZIO gets nothing. This gives the three statuses Mapeado, Parcial and Não Mapeado in
        // name order.
        const int rh = m_b.departamento(m_ctl, QStringLiteral("RH"));
        m_b.atividadeCompleta(m_b.area(m_ctl, rh, QStringLiteral("FOLHA")));
        const int ti = m_b.departamento(m_ctl, QStringLiteral("TI"));
        const int atv = m_b.atividadeCompleta(m_b.area(m_ctl, ti, QStringLiteral("SUPORTE")));
        m_b.mapeamento(atv, 1, QStringLiteral("excesso"), 1);
        m_b.departamento(m_ctl, QStringLiteral("VAZIO"));

        TfrmDepartamento *f = abre();
        QAbstractItemModel *m = f->findChild<QTableView *>(QStringLiteral("dbgDados"))->model();
        QStringList titulos;
        for (int c = 0; c < m->columnCount(); ++c)
            titulos << m->headerData(c, Qt::Horizontal).toString();
        // The headers are compared letter for letter, spacing and spelling included, so any change
        // to a header text shows up here.
        QCOMPARE(titulos, (QStringList{"ÁREA FUNCIONAL", "RESPONSÁVEL", "CRIAÇÃO", "OPERACIONAIS",
                                       "ATIVIDADES", "MAP  PREVISTOS", "MAP REALZADOS", "ATENÇÃO",
                                       "DESC CURTAS", "NÃO DEFINIDAS", "GOV PREVISTAS", "GOV MAPEADAS",
                                       "ATENCAO GOV", "PENDÊNCIAS", "PERC", "STATUS"}));
        QCOMPARE(coluna(0), (QStringList{"RH", "TI", "VAZIO"}));
        QCOMPARE(coluna(15), (QStringList{"Mapeado", "Parcial", "Não Mapeado"}));
        // The percentage has a comma and two decimals; an area with nothing mapped reads "-".
        QCOMPARE(coluna(14), (QStringList{"100,00%", "92,31%", "-"}));
        // Each status word has its own foreground colour: green for Mapeado, light red for Parcial
        // and red for Não Mapeado.
        QCOMPARE(m->index(0, 15).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 0x80, 0));
        QCOMPARE(m->index(1, 15).data(Qt::ForegroundRole).value<QColor>(), QColor(255, 128, 128));
        QCOMPARE(m->index(2, 15).data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
        // The name column is drawn grey, and the creation date has a light green background.
        QCOMPARE(m->index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(0x80, 0x80, 0x80));
        QCOMPARE(m->index(0, 2).data(Qt::BackgroundRole).value<QColor>(), QColor(0xEA, 0xFF, 0xEA));
        // Counts are centred, while the percentage is right-aligned and vertically centred.
        QCOMPARE(m->index(0, 4).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
        QCOMPARE(m->index(0, 14).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
        // The row the user picks is the inventory's current functional area.
        f->findChild<QTableView *>(QStringLiteral("dbgDados"))->selectRow(1);
        QCOMPARE(InventarioAtual::instancia().areaFuncional(), ti);

        // On a 1366 x 768 screen the date, the percentage and the status word read whole.
        QTableView *g = f->findChild<QTableView *>(QStringLiteral("dbgDados"));
        // The resize is followed by processEvents so the new layout and column widths apply before
        // they are read.
        f->window()->resize(1366, 768);
        QCoreApplication::processEvents();
        for (const int c : {2, 14, 15})
            for (int r = 0; r < m->rowCount(); ++r) {
                const QString texto = m->index(r, c).data().toString();
                // Each text's width plus 6 px must fit the column, with the failing text and width
                // in the message.
                QVERIFY2(g->fontMetrics().horizontalAdvance(texto) + 6 <= g->columnWidth(c),
                         qPrintable(QStringLiteral("\"%1\" in %2 px").arg(texto).arg(g->columnWidth(c))));
            }
    }

    // ---------------------------------------------------------------- the detail editor

    void newAndEdited()
    {
        m_b.departamento(m_ctl, QStringLiteral("RH"));
        TfrmDepartamento *f = abre();
        // Registered before "Novo" is clicked; the editor opened by that click gets JURÍDICO and
        // is saved.
        noEditor(QStringLiteral("JURÍDICO"), QStringLiteral("Beatriz Sá"), "spbSalvar");
        clica(f, "spbNovo");
        // The list is sorted by name, and after the save the cursor stands on the new area.
        QCOMPARE(coluna(0), (QStringList{"JURÍDICO", "RH"}));
        QCOMPARE(f->qryDEP->value(QStringLiteral("NOME_DEP")).toString(), QStringLiteral("JURÍDICO"));
        // Creation and edit dates both equal Clock's today, so the check does not depend on the
        // real date.
        QCOMPARE(
            m_b.valor(QStringLiteral("SELECT CONCAT(RESP_DEP, '|', DATE(DTACAD_DEP), '|', DATE(DTAEDI_DEP)) "
                                     "FROM departamento WHERE NOME_DEP = 'JURÍDICO'"))
                .toString(),
            QStringLiteral("Beatriz Sá|") + Clock::today().toString(Qt::ISODate) + u'|' +
                Clock::today().toString(Qt::ISODate));

        // An empty name is stored as typed; "Voltar" drops an edit.
        noEditor(QString(), QStringLiteral("X"), "spbSalvar");
        // "Editar" opens the current row, JURÍDICO, and the empty name is stored.
        clica(f, "spbEditar");
        // The empty name sorts first.
        QCOMPARE(coluna(0), (QStringList{"", "RH"}));
        // "Voltar" leaves DESCARTADO unsaved, so the list is unchanged after the second "Editar".
        noEditor(QStringLiteral("DESCARTADO"), QString(), "spbVoltar");
        clica(f, "spbEditar");
        QCOMPARE(coluna(0), (QStringList{"", "RH"}));
        // After "Voltar" the editor's dataset has left edit mode.
        QVERIFY(!frmDetalheDepartamento->dataset()->isEditing());
        // None of these steps raised a dialog.
        QCOMPARE(m_b.m_r->texts(), QStringList());
    }

    // A save the database refuses shows its text and keeps the editor open with the input.
    void refusedSaveKeepsTheEditor()
    {
        m_b.departamento(m_ctl, QStringLiteral("RH"));
        TfrmDepartamento *f = abre();
        // This trigger refuses every insert into departamento with its own message text.
        m_b.exec(QStringLiteral("CREATE TRIGGER trg_recusa_dep BEFORE INSERT ON departamento FOR EACH ROW "
                                "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'recusado pelo banco'"));
        QStringList mensagens;
        bool aberto = false;
        QString nomeDepois;
        // State is captured right after the refused save, then "Voltar" closes the editor so the
        // click on "Novo" can finish.
        quandoAbrir([&] {
            TfrmDetalheDepartamento *d = frmDetalheDepartamento;
            digita(w<QLineEdit>(d, "edtNome"), QStringLiteral("NOVA"));
            clica(d, "spbSalvar");
            mensagens = m_b.m_r->texts();
            aberto = d->isVisible();
            nomeDepois = w<QLineEdit>(d, "edtNome")->text();
            clica(d, "spbVoltar");
        });
        clica(f, "spbNovo");
        // The trigger is dropped at once so later steps and tests can insert again.
        m_b.exec(QStringLiteral("DROP TRIGGER trg_recusa_dep"));
        QVERIFY(aberto);
        QCOMPARE(nomeDepois, QStringLiteral("NOVA"));
        QCOMPARE(mensagens.size(), 1);
        // The message starts with the screen's save-error text and carries the database's own
        // text.
        QVERIFY(mensagens.first().startsWith(TextosAreas::ERRO_SALVAR_DEPARTAMENTO));
        QVERIFY(mensagens.first().contains(QStringLiteral("recusado pelo banco")));
        // Nothing new was stored.
        QCOMPARE(coluna(0), QStringList{QStringLiteral("RH")});
        // After "Voltar" no unsaved change is left pending in the dataset.
        QVERIFY(!frmDetalheDepartamento->dataset()->hasPendingUpdates());
    }

    // A new area refused, then corrected, is stored once and the list stands on
    // it; the next "Editar" opens the area the list stands on, not the new one;
    // a new area half typed and left by Esc (agreed) stores nothing.
    void refusedThenCorrectedAndNext()
    {
        const int rh = m_b.departamento(m_ctl, QStringLiteral("RH"));
        TfrmDepartamento *f = abre();
        // This trigger refuses only the name RECUSADA, so a second save in the same editor can
        // succeed.
        m_b.exec(QStringLiteral("CREATE TRIGGER trg_recusa_dep BEFORE INSERT ON departamento FOR EACH ROW "
                                "IF NEW.NOME_DEP = 'RECUSADA' THEN SIGNAL SQLSTATE '45000' SET "
                                "MESSAGE_TEXT = 'recusado pelo banco'; END IF"));
        bool aberto = true;
        quandoAbrir([&] {
            TfrmDetalheDepartamento *d = frmDetalheDepartamento;
            digita(w<QLineEdit>(d, "edtNome"), QStringLiteral("RECUSADA"));
            digita(w<QLineEdit>(d, "edtResp"), QStringLiteral("Beatriz Sá"));
            clica(d, "spbSalvar");
            // A screenshot of the editor is taken as it stands after the refusal.
            ProgramaTeste::foto(d, QStringLiteral("dep-editor-recusado.png"));
            // The name is corrected in the same editor; the person typed before is kept and saved
            // with it.
            digita(w<QLineEdit>(d, "edtNome"), QStringLiteral("JURÍDICO"));
            clica(d, "spbSalvar");
            aberto = d->isVisible();
            if (aberto)
                clica(d, "spbVoltar");
        });
        clica(f, "spbNovo");
        m_b.exec(QStringLiteral("DROP TRIGGER trg_recusa_dep"));
        // The successful save closed the editor on its own.
        QVERIFY(!aberto);
        // The only error dialog came from the refused save.
        QCOMPARE(m_b.m_r->texts(DialogKind::Error).size(), 1);
        QCOMPARE(coluna(0), (QStringList{"JURÍDICO", "RH"}));
        // One row with the person shows that the refused insert left nothing behind and the
        // corrected one was stored once.
        QCOMPARE(linhas(QStringLiteral("SELECT COUNT(*) FROM departamento WHERE ID_CONTROLADOR = :C AND "
                                       "RESP_DEP = 'Beatriz Sá'")),
                 1);
        const int juridico = f->AreaAtual();
        // The list now stands on the new area, not on RH.
        QVERIFY(juridico > 0 && juridico != rh);
        QCOMPARE(f->qryDEP->value(QStringLiteral("NOME_DEP")).toString(), QStringLiteral("JURÍDICO"));
        QCOMPARE(InventarioAtual::instancia().areaFuncional(), juridico);
        ProgramaTeste::capturar(f, QStringLiteral("dep-lista-nova"));

        // the second record: RH, as stored, renamed; the list follows it
        f->findChild<QTableView *>(QStringLiteral("dbgDados"))->selectRow(1);
        QString lido;
        quandoAbrir([&] {
            TfrmDetalheDepartamento *d = frmDetalheDepartamento;
            // Name and person are read before anything is typed, to show which record "Editar"
            // opened.
            lido = w<QLineEdit>(d, "edtNome")->text() + u'|' + w<QLineEdit>(d, "edtResp")->text();
            digita(w<QLineEdit>(d, "edtNome"), QStringLiteral("PESSOAS"));
            clica(d, "spbSalvar");
        });
        clica(f, "spbEditar");
        // RH was made with no person, so the person part after "|" is empty.
        QCOMPARE(lido, QStringLiteral("RH|"));
        QCOMPARE(coluna(0), (QStringList{"JURÍDICO", "PESSOAS"}));
        // Renaming keeps the same id, so the current area is still RH under its new name.
        QCOMPARE(f->AreaAtual(), rh);
        QCOMPARE(InventarioAtual::instancia().areaFuncional(), rh);

        // half typed, Esc: asked, then nothing stored and the list as it was
        m_b.m_r->clear();
        // The discard question will be answered yes.
        m_b.m_r->answerYes();
        quandoAbrir([&] {
            TfrmDetalheDepartamento *d = frmDetalheDepartamento;
            lido = w<QLineEdit>(d, "edtNome")->text();
            digita(w<QLineEdit>(d, "edtNome"), QStringLiteral("METADE"));
            // Esc on a half-typed new area asks before it drops the input.
            teclaEsc(d);
            aberto = d->isVisible();
            if (aberto)
                clica(d, "spbVoltar");
        });
        clica(f, "spbNovo");
        QVERIFY(!aberto);
        // The new-area editor opens with an empty name.
        QCOMPARE(lido, QString());
        // The discard question was the only dialog.
        QCOMPARE(m_b.m_r->texts(), QStringList{TextoPerguntaDescartar()});
        QCOMPARE(coluna(0), (QStringList{"JURÍDICO", "PESSOAS"}));
        QCOMPARE(f->AreaAtual(), rh);
        // Two areas remain, so "METADE" was not stored.
        QCOMPARE(linhas(QStringLiteral("SELECT COUNT(*) FROM departamento WHERE ID_CONTROLADOR = :C")), 2);
    }

    // ---------------------------------------------------------------- deleting

    void deleting()
    {
        const int rh = m_b.departamento(m_ctl, QStringLiteral("RH"));
        // RH has a business area, and it can still be deleted.
        m_b.area(m_ctl, rh, QStringLiteral("FOLHA"));
        TfrmDepartamento *f = abre();
        // The log is cleared so only the deletion's own entry is checked below.
        m_b.limparLog();
        // The first delete is answered no: asked once, nothing removed.
        m_b.m_r->answerNo();
        clica(f, "spbExcluir");
        QCOMPARE(m_b.m_r->texts(), QStringList{TextosAreas::PERGUNTA_EXCLUIR_DEPARTAMENTO});
        QCOMPARE(coluna(0), QStringList{QStringLiteral("RH")});

        m_b.m_r->clear();
        m_b.m_r->answerYes();
        clica(f, "spbExcluir");
        QCOMPARE(m_b.m_r->texts(), QStringList{TextosAreas::PERGUNTA_EXCLUIR_DEPARTAMENTO});
        QCOMPARE(coluna(0), QStringList());
        QCOMPARE(linhas(QStringLiteral("SELECT COUNT(*) FROM departamento WHERE ID_CONTROLADOR = :C")), 0);
        // The deletion writes one audit entry naming the agent and the deleted area.
        QCOMPARE(m_b.logs(),
                 QStringList{LOG_DEPARTAMENTO + u'|' +
                             LogDetalheExclusao(Inventario::rotuloAgente(), QStringLiteral("RH"))});

        // With no functional area left, the row actions say so.
        m_b.m_r->clear();
        // Each of the four row actions, tried with no row left, shows the same message instead of
        // acting.
        for (const char *botao : {"spbEditar", "spbExcluir", "spbAbrir", "spbRopa"})
            clica(f, botao);
        QCOMPARE(m_b.m_r->texts(), QStringList(4, TextosAreas::SEM_DEPARTAMENTO));
    }

    // ---------------------------------------------------------------- other screens

    void openingBusinessAreasAndDashboard()
    {
        m_b.departamento(m_ctl, QStringLiteral("RH"));
        const int ti = m_b.departamento(m_ctl, QStringLiteral("TI"));
        TfrmDepartamento *f = abre();
        // TI is selected so the business-area screen can be checked to receive TI's id rather than
        // the first row's.
        f->findChild<QTableView *>(QStringLiteral("dbgDados"))->selectRow(1);
        clica(f, "spbAbrir");
        QVERIFY(frmCriarProjetoInventario->isVisible());
        QCOMPARE(frmCriarProjetoInventario->AreaFuncional(), ti);
        // The title has no space after the colon.
        QCOMPARE(w<QLabel>(frmCriarProjetoInventario, "lblTitulo")->text(),
                 QStringLiteral("ÁREA FUNCIONAL:TI"));
        clica(frmCriarProjetoInventario, "spbVoltar");
        QVERIFY(f->isVisible());
        // Coming back from the business areas keeps the side panel collapsed.
        QCOMPARE(m_b.m_menu->pnlLateral->maximumWidth(), 0); // the list behind still fills the work area

        clica(f, "spbDashboard");
        QVERIFY(frmDashboardFuncional->isVisible());
        // The dashboard is docked in the main menu window too.
        QCOMPARE(frmDashboardFuncional->window(), static_cast<QWidget *>(m_b.m_menu.get()));
        clica(frmDashboardFuncional, "spbVoltar");
        QVERIFY(f->isVisible());
        QCOMPARE(m_b.m_menu->pnlLateral->maximumWidth(), 0);
    }

    // ---------------------------------------------------------------- the listing

    // Every functional area on a page of its own with its business areas by
    // ORDEM; the reports not built yet are greyed; the list is back on its first row.
    void listing()
    {
        // The report environment is pinned so the dump can be compared with the stored golden
        // file.
        ReportTest::pinEnvironment();
        // The rows are inserted directly with fixed dates and people so the listing's text never
        // changes between runs.
        const int rh =
            m_b.inserir(QStringLiteral("departamento"),
                        {{QStringLiteral("ID_CONTROLADOR"), m_ctl},
                         {QStringLiteral("NOME_DEP"), QStringLiteral("RECURSOS HUMANOS")},
                         {QStringLiteral("RESP_DEP"), QStringLiteral("Ana Souza")},
                         {QStringLiteral("DTACAD_DEP"), QDateTime(QDate(2024, 2, 1), QTime(0, 0))}});
        m_b.inserir(QStringLiteral("departamento"),
                    {{QStringLiteral("ID_CONTROLADOR"), m_ctl},
                     {QStringLiteral("NOME_DEP"), QStringLiteral("TECNOLOGIA")},
                     {QStringLiteral("RESP_DEP"), QStringLiteral("Caio Lima")},
                     {QStringLiteral("DTACAD_DEP"), QDateTime(QDate(2024, 2, 15), QTime(0, 0))}});
        // RECRUTAMENTO has ORDEM 2 and FOLHA DE PAGAMENTO has ORDEM 1, so the listing must print
        // FOLHA first even though it was made second.
        m_b.area(m_ctl, rh, QStringLiteral("RECRUTAMENTO"),
                 {{QStringLiteral("ORDEM"), 2},
                  {QStringLiteral("RESP_LOTEMAP"), QStringLiteral("CONSULTORIA")},
                  {QStringLiteral("DTACRI_LOTEMAP"), QDate(2024, 2, 2)},
                  {QStringLiteral("DTAVAL_LOTMAP"), QDate(2024, 3, 3)},
                  {QStringLiteral("OBS_LOTEMAP"),
                   QStringLiteral("Seleção de candidatos e guarda de currículos")}});
        m_b.area(m_ctl, rh, QStringLiteral("FOLHA DE PAGAMENTO"),
                 {{QStringLiteral("ORDEM"), 1},
                  {QStringLiteral("RESP_LOTEMAP"), QStringLiteral("Ana Souza")},
                  {QStringLiteral("DTACRI_LOTEMAP"), QDate(2024, 2, 1)},
                  {QStringLiteral("DTAVAL_LOTMAP"), QDate(2024, 3, 2)},
                  {QStringLiteral("OBS_LOTEMAP"), QStringLiteral("Salários, encargos e benefícios")}});
        TfrmDepartamento *f = abre();
        // Row 1 is selected so the later check can show the listing leaves the list back on row 0.
        f->findChild<QTableView *>(QStringLiteral("dbgDados"))->selectRow(1);
        QVERIFY(f->mnuSuperRopaGlobal->isEnabled()); // offered by the reporting subsystem
        // The preview hook stores the document in m_doc instead of showing it.
        f->mnuListagem->trigger();
        QVERIFY(m_doc);
        QCOMPARE(m_doc->title, QStringLiteral("LISTAGEM GERAL"));
        // Two functional areas give two pages, one each.
        QCOMPARE(m_doc->pageCount(), 2);
        COMPARE_GOLDEN(m_doc->dump(), QStringLiteral("listagem_departamentos.txt"));
        QCOMPARE(f->qryDEP->recNo(), 0);
        // The clock is put back to its default after the report run.
        Clock::setNow({});
    }

    // ---------------------------------------------------------------- the assistant

    // Each button opens its assistant window with its prompt, caption, title
    // and, for the drafts, where the draft is stored.
    void assistantPrompts()
    {
        // The segment, CNPJ/CPF, DPO and DPO e-mail set here are the values the prompts below must
        // quote.
        QVERIFY(m_b.org->exec(
            QStringLiteral("UPDATE controlador SET DETALHE_TE = 'Varejo', CNPJCPF_CONTROLADOR = "
                           "'11222333000181', DPO_CONTROLADOR = 'Dora', EMAILDPO_CONTROLADOR = "
                           "'dpo@alfa.test' WHERE ID_CONTROLADOR = :C"),
            {{QStringLiteral("C"), m_ctl}}));
        // The session is entered again after the update, before the screen is opened.
        m_b.entrar(m_ctl, 1);
        const int rh = m_b.departamento(m_ctl, QStringLiteral("RH"));
        m_b.area(m_ctl, rh, QStringLiteral("RECRUTAMENTO"));
        m_b.area(m_ctl, rh, QStringLiteral("FOLHA"));
        TfrmDepartamento *f = abre();

        clica(f, "spbAreasFuncionais");
        QVERIFY(frmCriarDepartamento->isVisible());
        // The window title ends with the controller's segment.
        QCOMPARE(frmCriarDepartamento->windowTitle(), QStringLiteral("SUGESTÃO DE ÁREAS FUNCIONAIS: Varejo"));
        QCOMPARE(w<QLabel>(frmCriarDepartamento, "lblTITULO")->text(), QStringLiteral("ÁREAS FUNCIONAIS "));
        // cCHAT holds the prompt; the lines are joined with CRLF.
        QVERIFY(cCHAT.contains(QStringLiteral("\r\nO segmento é: \"Varejo\".\r\nEM LETRAS MAIÚSCULAS")));
        frmCriarDepartamento->close();

        clica(f, "spbRopa");
        QVERIFY(frmCriarRopa->isVisible());
        QCOMPARE(w<QLabel>(frmCriarRopa, "lblTITULO")->text(),
                 QStringLiteral("Rascunho de ROPA por Departamento"));
        // "RD" is the draft kind the department ROPA button passes.
        QCOMPARE(frmCriarRopa->rascunho(), QStringLiteral("RD"));
        QCOMPARE(frmCriarRopa->areaFuncional(), rh);
        // The business areas are listed by name, FOLHA before RECRUTAMENTO, though RECRUTAMENTO
        // was made first.
        QVERIFY(cCHAT.contains(QStringLiteral(
            "1. Departamento:RH\r\n2. Setores ou subprocessos:\r\nFOLHA\r\nRECRUTAMENTO\r\n"
            "Atividades de Tratamento de Dados Pessoais: Para cada setor ou subprocesso listado, "
            "\r\n")));

        // The same draft window is reused without closing, now with the privacy-policy title and
        // kind "PD".
        clica(f, "spbPolitica");
        QCOMPARE(w<QLabel>(frmCriarRopa, "lblTITULO")->text(),
                 QStringLiteral("Rascunho de Politica de Privacidade"));
        QCOMPARE(frmCriarRopa->rascunho(), QStringLiteral("PD"));
        // The prompt quotes the department, the controller's name and CNPJ, and the DPO's name and
        // e-mail, as updated above.
        QVERIFY(
            cCHAT.contains(QStringLiteral("para o departamento: + RH\r\nda Empresa: ALFA CNPJ: 11222333000181"
                                          "\r\nEncarregado de Dados: Dora EMAIL: dpo@alfa.test\r\n")));
        // The prompt ends with the business areas followed by the fixed list of topics, trailing
        // space included.
        QVERIFY(cCHAT.endsWith(
            QStringLiteral("FOLHA\r\nRECRUTAMENTO\r\nAs hipóteses de tratamento; \r\nAs "
                           "medidas de segurança; \r\nOs compartilhamentos; \r\nOs direitos dos "
                           "titulares; \r\nContatos do DPO. ")));
        // The draft window is closed here, before cleanup closes the main window.
        frmCriarRopa->close();
    }
};

QTEST_MAIN(TestDepartamento)
#include "tst_departamento.moc"
