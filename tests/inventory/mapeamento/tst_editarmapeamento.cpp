// The data-mapping editor through its widgets: one window per pillar (pillar 1
// modal), including, removing and detailing mapped rows, the catalogue's
// search, order and moves, and a new catalogue item.

#include "../atividades/TelasAtividades.h"
#include "SaidaTeste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include "Dataset.h"
#include "GuardaDigitado.h"
#include "MapeamentoDados.h"
#include "TestDb.h"
#include "uChatAtividade.h"
#include "uEditarAtividade.h"
#include "uEditarMapeamento.h"
#include "uGridAtividade.h"

// Drives the data-mapping editor through its widgets. Each test starts from the activity and
// catalogue that init() seeds, and opens the editor through editor(). cleanup() closes every
// mapping window, so no window carries over into the next test.
class TestEditarMapeamento : public QObject
{
    Q_OBJECT

    TelasInventario m_t;
    // Id of the activity created in init(). editor() finds it in the activity grid by ID_PROCESSO.
    int m_atv = 0;
    // Subgroup EXTERNOS of pillar 2, holding CLIENTE, FORNECEDOR and ACIONISTA with ORDEM 1, 2 and
    // 3. Move tests compare its numbering to show that a move in another subgroup leaves it as it
    // was.
    int m_sub2 = 0;

    // Inserts a catalogue item for tenant 1 and returns what inserir returns, which is used as the
    // item's id. Its detail is "uso de " plus the name, so CLIENTE's detail is "uso de CLIENTE",
    // which a mapped row copies when it is included.
    int item(int pilar, const QString &nome, int ordem, int sub)
    {
        return m_t.base.inserir(QStringLiteral("item5w2h"),
                                {{QStringLiteral("ID_LICENCIADO"), 1},
                                 {QStringLiteral("ID_GRUPO5W2H"), pilar},
                                 {QStringLiteral("ID_SUBGRUPO5W2H"), sub},
                                 {QStringLiteral("DESC_ITEM5W2H"), nome},
                                 {QStringLiteral("DET_ITEM5W2H"), QStringLiteral("uso de ") + nome},
                                 {QStringLiteral("ORDEM"), ordem}});
    }
    // Inserts a subgroup of the given pillar for tenant 1 and returns its id, which item() takes
    // as its sub.
    int subgrupo(int pilar, const QString &nome)
    {
        return m_t.base.inserir(QStringLiteral("subgrupo5w2h"),
                                {{QStringLiteral("ID_LICENCIADO"), 1},
                                 {QStringLiteral("ID_GRUPO5W2H"), pilar},
                                 {QStringLiteral("DESC_SUBGRUPO5W2H"), nome}});
    }

    // The activity open in the editor, header saved (Trabalho).
    TfrmEditarAtividade *editor()
    {
        // The grid must be shown and the cursor placed on m_atv before spbAbrir, so the editor
        // opens that activity and not whichever row is current.
        frmGridAtividade->show();
        frmGridAtividade->qryAtividadeGrid->locate(QStringLiteral("ID_PROCESSO"), m_atv);
        clica(frmGridAtividade, "spbAbrir");
        clica(frmEditarAtividade, "spbEditar");
        // Clears the records gathered while opening, so later checks on m_r->records() or texts()
        // see only what the test itself causes.
        m_t.m_r->clear();
        return frmEditarAtividade;
    }

    // Reads column 0 of the catalogue grid as it is displayed, so the list reflects the current
    // search filter and order.
    static QStringList catalogo(TfrmEditarMapeamento *j)
    {
        return TelasInventario::coluna(w<QTableView>(j, "dbgItens"), 0);
    }

    // Reads the saved mapping of a pillar from the database instead of the widgets. Each row is
    // "NAME|DET_MD|CHK_MD", with a null flag shown as N, and rows come in ID_MD order, that is,
    // the order they were inserted.
    QStringList mapeados(int pilar)
    {
        return TestDb::linhas(
            *m_t.base.org,
            QStringLiteral("SELECT CONCAT(I.DESC_ITEM5W2H, '|', M.DET_MD, '|', COALESCE(M.CHK_MD, "
                           "'N')) FROM mapeamentodados M JOIN item5w2h I ON I.ID_ITEM5W2H = "
                           "M.ID_ITEM5W2H WHERE M.ID_GRUPO5W2H = %1 ORDER BY M.ID_MD")
                .arg(pilar),
            {}, QString());
    }

    // The old selection is cleared first so rows picked earlier are not included again. Each index
    // selects its whole row.
    void seleciona(QTableView *grade, const QList<int> &linhas)
    {
        grade->selectionModel()->clearSelection();
        for (int l : linhas)
            grade->selectionModel()->select(grade->model()->index(l, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

private slots:
    // If preparing the "editmap" database fails, the whole test case fails before any test runs.
    void initTestCase() { QVERIFY(m_t.preparar(QStringLiteral("editmap"))); }
    void cleanupTestCase() { m_t.descartar(); }
    // Every test gets fresh data: three pillar-2 items numbered 1 to 3, and a single item in each
    // of pillars 4 and 1. That is why the windows for pillars 4 and 1 list only NUVEM and only
    // CPF.
    void init()
    {
        QVERIFY(m_t.iniciar());
        m_atv = m_t.base.atividade(m_t.area, QStringLiteral("Folha de pagamento"), QStringLiteral("Pagar"),
                                   {{QStringLiteral("RESP_PROCESSO"), QStringLiteral("Ana")}});
        m_sub2 = subgrupo(2, QStringLiteral("EXTERNOS"));
        item(2, QStringLiteral("CLIENTE"), 1, m_sub2);
        item(2, QStringLiteral("FORNECEDOR"), 2, m_sub2);
        item(2, QStringLiteral("ACIONISTA"), 3, m_sub2);
        item(4, QStringLiteral("NUVEM"), 1, subgrupo(4, QStringLiteral("LOCAIS")));
        item(1, QStringLiteral("CPF"), 1, subgrupo(1, QStringLiteral("PESSOAIS")));
    }
    void cleanup()
    {
        // The mapping windows are closed before anything else, so a window left open by a failed
        // test cannot affect the next one. The check then asks that m_r recorded nothing
        // unexpected.
        TfrmEditarMapeamento::FecharJanelas();
        QCOMPARE(m_t.m_r->unexpected(), 0);
        m_t.terminar();
    }

    // Pillar 1 is modal; its question and prompt are the pillar's.
    void pillarOneModal()
    {
        TfrmEditarAtividade *e = editor();
        bool modal = false;
        QString pergunta;
        QStringList lista;
        // The checks run in the callback that quandoAbrir registers, while the modal window is
        // open. The callback then closes the window with spbVoltar, so that clica(e, "spbPilar1")
        // can finish.
        quandoAbrir([&] {
            TfrmEditarMapeamento *j = frmEditarMapeamento;
            modal = j->isModal() && j->isVisible();
            pergunta = w<QLabel>(j, "lblPergunta")->text();
            lista = catalogo(j);
            clica(j, "spbVoltar");
        });
        clica(e, "spbPilar1");
        QVERIFY(modal);
        QCOMPARE(pergunta, QStringLiteral("QUAIS SÃO OS DADOS?"));
        QCOMPARE(lista, QStringList{"CPF"});
        // Opening the window fills cCHAT with the pillar-1 prompt, built from cSegmento, the
        // department RH and the activity's title.
        QCOMPARE(cCHAT,
                 PromptMapeamento(1, cSegmento, QStringLiteral("RH"), QStringLiteral("Folha de pagamento")));
        QCOMPARE(frmEditarMapeamento->windowTitle(),
                 QStringLiteral("Inventário das Atividades de Tratamento: MAPEAMENTO DE DADOS"));
    }

    // Each window asks the assistant its own pillar's question, whichever
    // window or assistant button filled the prompt last.
    void eachWindowSendsItsOwnPrompt()
    {
        TfrmEditarAtividade *e = editor();
        clica(e, "spbPilar2");
        clica(e, "spbPilar4");
        const QString titulo = QStringLiteral("Folha de pagamento");
        w<QAbstractButton>(TfrmEditarMapeamento::Janela(2), "spbConsultar")->click();
        QCOMPARE(cCHAT, PromptMapeamento(2, cSegmento, QStringLiteral("RH"), titulo));
        // Overwriting cCHAT here shows that spbConsultar in window 4 rebuilds its own prompt and
        // does not reuse whatever was there before.
        cCHAT = QStringLiteral("a pergunta de outro botão");
        w<QAbstractButton>(TfrmEditarMapeamento::Janela(4), "spbConsultar")->click();
        QCOMPARE(cCHAT, PromptMapeamento(4, cSegmento, QStringLiteral("RH"), titulo));
        QVERIFY(frmChatAtividade->isVisible());
        // The chat window opened by spbConsultar is closed so it does not outlast the test.
        frmChatAtividade->close();
    }

    // Several rows at once, a double click, the same item twice; "Remover" asks
    // nothing; the detail panel stores the detail and the attention flag.
    void includeRemoveDetail()
    {
        TfrmEditarAtividade *e = editor();
        clica(e, "spbPilar2");
        TfrmEditarMapeamento *j = TfrmEditarMapeamento::Janela(2);
        // Unlike pillar 1, this window is not modal, so the test keeps running while it stays
        // visible.
        QVERIFY(j->isVisible() && !j->isModal());
        QCOMPARE(catalogo(j), (QStringList{"CLIENTE", "FORNECEDOR", "ACIONISTA"}));
        w<QTableView>(j, "dbgItens")->selectionModel()->clearSelection();
        // With nothing selected, spbIncluir adds no rows.
        clica(j, "spbIncluir"); // nothing selected: nothing added
        QVERIFY(mapeados(2).isEmpty());
        // Rows 2 and 0 are ACIONISTA and CLIENTE. The expected result below lists CLIENTE first,
        // so rows are included in display order, not in the order they were selected.
        seleciona(w<QTableView>(j, "dbgItens"), {2, 0});
        clica(j, "spbIncluir");
        // Pending events are handled before the double-click signal is emitted by hand.
        QCoreApplication::processEvents(); // a double click comes from the event loop
        // A double click on row 0 includes CLIENTE a second time, so the same item may be mapped
        // twice.
        emit w<QTableView>(j, "dbgItens")->doubleClicked(w<QTableView>(j, "dbgItens")->model()->index(0, 0));
        QCOMPARE(mapeados(2), (QStringList{"CLIENTE|uso de CLIENTE|0", "ACIONISTA|uso de ACIONISTA|0",
                                           "CLIENTE|uso de CLIENTE|0"}));
        // the editor's grid of the pillar is the same rows
        QCOMPARE(TelasInventario::coluna(w<QTableView>(e, "dbgPilar2"), 0),
                 (QStringList{"CLIENTE", "ACIONISTA", "CLIENTE"}));

        // The mapped dataset's cursor decides which row spbRemover deletes. Here it is the second
        // CLIENTE.
        j->mapeados()->last();
        clica(j, "spbRemover");
        // Since m_r recorded nothing, removing asked no question.
        QVERIFY(m_t.m_r->records().isEmpty());
        QCOMPARE(mapeados(2).size(), 2);

        j->mapeados()->first();
        clica(j, "spbEditarDetalhe");
        QVERIFY(w<QWidget>(j, "pnlDetalhe")->isVisible());
        QCOMPARE(w<QLabel>(j, "lblItemDetalhe")->text(), QStringLiteral("CLIENTE"));
        auto *det = w<QPlainTextEdit>(j, "mmoDET_MD");
        // Selecting all the text first makes the typing replace "uso de CLIENTE" instead of adding
        // to it.
        det->selectAll();
        QTest::keyClicks(det, QStringLiteral("coleta no cadastro"));
        // Checking the attention box makes CHK_MD become 1 when spbOk saves.
        clica(j, "chkCHK_MD");
        clica(j, "spbOk");
        QVERIFY(!w<QWidget>(j, "pnlDetalhe")->isVisible());
        QCOMPARE(mapeados(2).first(), QStringLiteral("CLIENTE|coleta no cadastro|1"));
        // A row flagged for attention is drawn in (255, 128, 128): as text colour in the window's
        // grid and as background in the editor's pillar grid.
        QCOMPARE(
            w<QTableView>(j, "dbgMapeados")->model()->index(0, 0).data(Qt::ForegroundRole).value<QColor>(),
            QColor(255, 128, 128));
        QCOMPARE(w<QTableView>(e, "dbgPilar2")->model()->index(0, 0).data(Qt::BackgroundRole).value<QColor>(),
                 QColor(255, 128, 128));
    }

    // Esc and the title bar ask before what was typed in the detail or the new
    // item's panel goes (No keeps window and text, Yes drops it); a panel
    // opened but not typed into, and a search, close unasked.
    void exitAsksBeforeDroppingInput_data()
    {
        // The loops below build 12 rows: two panels, times two ways out, times three answers.
        QTest::addColumn<bool>("detalhe"); // the mapped row's detail, or a new catalogue item
        QTest::addColumn<bool>("esc");
        QTest::addColumn<int>("resposta"); // -1: nothing typed, no question; 0: No; 1: Yes
        for (const bool detalhe : {true, false})
            for (const bool esc : {true, false}) {
                const char *painel = detalhe ? "detail" : "new item";
                const char *como = esc ? "Esc" : "title bar";
                QTest::addRow("%s, %s, nothing typed", painel, como) << detalhe << esc << -1;
                QTest::addRow("%s, %s, typed, No", painel, como) << detalhe << esc << 0;
                QTest::addRow("%s, %s, typed, Yes", painel, como) << detalhe << esc << 1;
            }
    }
    void exitAsksBeforeDroppingInput()
    {
        QFETCH(bool, detalhe);
        QFETCH(bool, esc);
        QFETCH(int, resposta);
        TfrmEditarAtividade *e = editor();
        clica(e, "spbPilar2");
        TfrmEditarMapeamento *j = TfrmEditarMapeamento::Janela(2);
        seleciona(w<QTableView>(j, "dbgItens"), {0});
        clica(j, "spbIncluir");
        // Typing a search before opening the panel shows that search text is not counted as input
        // that needs a question before closing.
        QTest::keyClicks(w<QLineEdit>(j, "edtPesquisar"), QStringLiteral("c")); // a search is not input
        j->mapeados()->first();
        clica(j, detalhe ? "spbEditarDetalhe" : "spbNovoItem");
        // The field the test types into. For the detail panel it starts with the mapped row's
        // detail.
        QWidget *caixa = detalhe ? static_cast<QWidget *>(w<QPlainTextEdit>(j, "mmoDET_MD"))
                                 : w<QLineEdit>(j, "edtDESC_ITEM5W2H");
        // When resposta is -1 nothing is typed, so leaving should ask nothing.
        if (resposta >= 0) {
            if (auto *m = qobject_cast<QPlainTextEdit *>(caixa))
                m->selectAll();
            QTest::keyClicks(caixa, QStringLiteral("meio"));
        }
        // sai leaves through Esc or the title bar and answers any question with resposta. The
        // questions it collects must equal those perguntasDaSaida expects for that answer.
        QCOMPARE(sai(j, esc, resposta, *m_t.m_r), perguntasDaSaida(resposta));
        // The window is still visible only when the answer was No.
        QCOMPARE(j->isVisible(), resposta == 0);
        if (resposta == 0) {
            const QString texto = detalhe ? w<QPlainTextEdit>(j, "mmoDET_MD")->toPlainText()
                                          : w<QLineEdit>(j, "edtDESC_ITEM5W2H")->text();
            // The text is lowered before comparing because the new-item name field turns typed
            // letters into capitals, as newItemKeepsItsPillar shows with PARCEIRO.
            QCOMPARE(texto.toLower(), QStringLiteral("meio"));
            // After a No, the panel is left on purpose: spbOk saves the kept detail, and
            // spbCancelarItem drops the new item.
            clica(j, detalhe ? "spbOk" : "spbCancelarItem");
        }
        // Only the detail panel answered with No stores "meio". In every other case the detail
        // copied on inclusion stays.
        QCOMPARE(mapeados(2),
                 QStringList{resposta == 0 && detalhe ? "CLIENTE|meio|0" : "CLIENTE|uso de CLIENTE|0"});
        // Still 3 pillar-2 items in every case: no new item is saved by any way out.
        QCOMPARE(m_t.base.conta(QStringLiteral("SELECT COUNT(*) FROM item5w2h WHERE ID_GRUPO5W2H = 2")), 3);
    }

    // Search in capitals, as data; alphabetical order hides the moves; a move
    // exchanges two neighbours.
    void searchOrderMoves()
    {
        editor();
        // The window is opened directly with Abrir(2) instead of through the editor's button.
        TfrmEditarMapeamento::Abrir(2);
        TfrmEditarMapeamento *j = TfrmEditarMapeamento::Janela(2);
        auto *busca = w<QLineEdit>(j, "edtPesquisar");
        QTest::keyClicks(busca, QStringLiteral("or"));
        // Typed lowercase appears as capitals. Of the three items, only FORNECEDOR contains OR.
        QCOMPARE(busca->text(), QStringLiteral("OR"));
        QCOMPARE(catalogo(j), QStringList{"FORNECEDOR"});
        busca->selectAll();
        // A search containing quotes filters as plain text and matches no row.
        QTest::keyClicks(busca, QStringLiteral("' or '1'='1"));
        QCOMPARE(catalogo(j), QStringList{});
        busca->clear();
        QCOMPARE(catalogo(j).size(), 3);

        // spbOrdem switches to alphabetical order and hides the move buttons. A second click
        // brings back ORDEM order and shows the buttons again.
        clica(j, "spbOrdem");
        QCOMPARE(catalogo(j), (QStringList{"ACIONISTA", "CLIENTE", "FORNECEDOR"}));
        QVERIFY(!w<QToolButton>(j, "spbCima")->isVisible());
        clica(j, "spbOrdem");
        QVERIFY(w<QToolButton>(j, "spbCima")->isVisible());
        QCOMPARE(catalogo(j), (QStringList{"CLIENTE", "FORNECEDOR", "ACIONISTA"}));

        // ACIONISTA, with ORDEM 3, becomes the current row. spbCima swaps it with FORNECEDOR, and
        // the cursor stays on the moved item.
        QVERIFY(j->qryITEM->locate(QStringLiteral("DESC_ITEM5W2H"), QStringLiteral("ACIONISTA")));
        clica(j, "spbCima");
        QCOMPARE(catalogo(j), (QStringList{"CLIENTE", "ACIONISTA", "FORNECEDOR"}));
        QCOMPARE(j->qryITEM->value(QStringLiteral("DESC_ITEM5W2H")).toString(), QStringLiteral("ACIONISTA"));
        clica(j, "spbBaixo");
        // A second spbBaixo on the last row changes nothing.
        clica(j, "spbBaixo"); // last row: nothing
        QCOMPARE(catalogo(j), (QStringList{"CLIENTE", "FORNECEDOR", "ACIONISTA"}));
        // After the swaps, the three items still have three different ORDEM numbers.
        QCOMPARE(m_t.base.conta(
                     QStringLiteral("SELECT COUNT(DISTINCT ORDEM) FROM item5w2h WHERE ID_GRUPO5W2H = 2")),
                 3);
    }

    // ORDEM numbers the items of a subgroup: a move exchanges the item with the
    // nearest listed item of its subgroup (that subgroup numbered 1..n first when
    // two share a number) and never renumbers another subgroup.
    void moveRenumbersOnlyItsSubgroup_data()
    {
        QTest::addColumn<int>("ordemEstagiario");
        QTest::addColumn<QString>("movido");
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("internos");
        // With ESTAGIARIO at 2, the list reads CLIENTE 1, EMPREGADO 1, FORNECEDOR 2, ESTAGIARIO 2,
        // ACIONISTA 3. Moving EMPREGADO down skips FORNECEDOR and swaps with ESTAGIARIO.
        QTest::newRow("past another subgroup's item") << 2 << "EMPREGADO"
                                                      << "spbBaixo"
                                                      << "ESTAGIARIO:1,EMPREGADO:2";
        // Both INTERNOS items have ORDEM 1. The subgroup is first renumbered EMPREGADO 1,
        // ESTAGIARIO 2, and then the two are swapped.
        QTest::newRow("number shared in its subgroup") << 1 << "ESTAGIARIO"
                                                       << "spbCima"
                                                       << "ESTAGIARIO:1,EMPREGADO:2";
        // EMPREGADO is already first in its subgroup, so moving it up leaves the numbers as they
        // were.
        QTest::newRow("first of its subgroup") << 2 << "EMPREGADO"
                                               << "spbCima"
                                               << "EMPREGADO:1,ESTAGIARIO:2";
    }

    void moveRenumbersOnlyItsSubgroup()
    {
        QFETCH(int, ordemEstagiario);
        QFETCH(QString, movido);
        QFETCH(QString, botao);
        QFETCH(QString, internos);
        // Lists one subgroup as NAME:ORDEM joined by commas, in ORDEM and then id order.
        auto numeros = [this](int sub) {
            return m_t.base
                .valor(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(DESC_ITEM5W2H, ':', ORDEM) ORDER BY ORDEM, "
                                      "ID_ITEM5W2H) FROM item5w2h WHERE ID_SUBGRUPO5W2H = %1")
                           .arg(sub))
                .toString();
        };
        const int sub = subgrupo(2, QStringLiteral("INTERNOS"));
        item(2, QStringLiteral("EMPREGADO"), 1, sub);
        item(2, QStringLiteral("ESTAGIARIO"), ordemEstagiario, sub);
        editor();
        TfrmEditarMapeamento::Abrir(2);
        TfrmEditarMapeamento *j = TfrmEditarMapeamento::Janela(2);
        QVERIFY(j->qryITEM->locate(QStringLiteral("DESC_ITEM5W2H"), movido));
        clica(j, qPrintable(botao));
        QCOMPARE(numeros(sub), internos);
        // The EXTERNOS subgroup keeps 1, 2 and 3 whichever INTERNOS item moved.
        QCOMPARE(numeros(m_sub2), QStringLiteral("CLIENTE:1,FORNECEDOR:2,ACIONISTA:3"));
        QCOMPARE(j->qryITEM->value(QStringLiteral("DESC_ITEM5W2H")).toString(), movido);
    }

    // Each window keeps its pillar: a new item made in pillar 2's window, after
    // pillar 4's opened, is an item of pillar 2 under a subgroup of pillar 2.
    void newItemKeepsItsPillar()
    {
        TfrmEditarAtividade *e = editor();
        clica(e, "spbPilar2");
        // Pillar 4's window opens last, so a new item saved in window 2 shows that each window
        // keeps its own pillar.
        clica(e, "spbPilar4");
        TfrmEditarMapeamento *j2 = TfrmEditarMapeamento::Janela(2);
        TfrmEditarMapeamento *j4 = TfrmEditarMapeamento::Janela(4);
        QVERIFY(j2 != j4 && j2->isVisible() && j4->isVisible());
        QCOMPARE(w<QLabel>(j2, "lblPergunta")->text(), QStringLiteral("QUEM SÃO OS TITULARES?"));
        QCOMPARE(w<QLabel>(j4, "lblPergunta")->text(), QStringLiteral("ONDE FICAM ARMAZENADOS?"));

        clica(j2, "spbNovoItem");
        QVERIFY(w<QWidget>(j2, "pnlNovoItem")->isVisible());
        auto *salvar = w<QPushButton>(j2, "spbSalvarItem");
        // spbSalvarItem starts disabled. The combo holds only pillar 2's single subgroup, and the
        // test expects showing and hiding its popup to enable saving.
        QVERIFY(!salvar->isEnabled());
        auto *sub = w<QComboBox>(j2, "cbxSubgrupo");
        QCOMPARE(sub->count(), 1);
        sub->showPopup();
        sub->hidePopup();
        QVERIFY(salvar->isEnabled());
        clica(j2, "spbSalvarItem");
        // Saving without a name records only this message.
        QCOMPARE(m_t.m_r->texts(), QStringList{QStringLiteral("Você precisa preencher o nome do item")});
        QTest::keyClicks(w<QLineEdit>(j2, "edtDESC_ITEM5W2H"), QStringLiteral("parceiro"));
        QCOMPARE(w<QLineEdit>(j2, "edtDESC_ITEM5W2H")->text(), QStringLiteral("PARCEIRO"));
        sub->setCurrentIndex(0);
        // The activated signal is emitted by hand because setCurrentIndex does not emit it.
        // activated is a signal for user choices.
        emit sub->activated(0);
        QTest::keyClicks(w<QPlainTextEdit>(j2, "mmoDET_ITEM5W2H"), QStringLiteral("contratos"));
        // The counter reacts to the nine characters typed into the detail.
        QCOMPARE(w<QLabel>(j2, "lblContadorItem")->text(), QStringLiteral("191"));
        clica(j2, "spbSalvarItem");
        QVERIFY(!w<QWidget>(j2, "pnlNovoItem")->isVisible());
        // The new item is saved with pillar 2 and subgroup m_sub2. Its ORDEM is 4, one after
        // ACIONISTA's 3, the last listed item.
        QCOMPARE(
            m_t.base
                .valor(QStringLiteral("SELECT CONCAT(ID_GRUPO5W2H, '|', ID_SUBGRUPO5W2H, '|', ORDEM, '|', "
                                      "DET_ITEM5W2H) FROM item5w2h WHERE DESC_ITEM5W2H = 'PARCEIRO'"))
                .toString(),
            QStringLiteral("2|%1|4|contratos").arg(m_sub2));
        // The new item shows at the end of window 2's catalogue only. Window 4 still lists NUVEM
        // alone.
        QCOMPARE(catalogo(j2).last(), QStringLiteral("PARCEIRO"));
        QCOMPARE(catalogo(j4), QStringList{"NUVEM"});
        // not mapped by this
        QVERIFY(mapeados(2).isEmpty());

        // "Cancelar" drops a new item
        clica(j4, "spbNovoItem");
        clica(j4, "spbCancelarItem");
        // Cancelling leaves pillar 4 with its one seeded item.
        QCOMPARE(m_t.base.conta(QStringLiteral("SELECT COUNT(*) FROM item5w2h WHERE ID_GRUPO5W2H = 4")), 1);
    }
};

QTEST_MAIN(TestEditarMapeamento)
#include "tst_editarmapeamento.moc"
