// The knowledge-base catalogues window and the suggested measures of a risk.

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "Dataset.h"
#include "DatasetModel.h"
#include "ProgramaTeste.h"
#include "ReportDocument.h"
#include "ReportPreview.h"
#include "ServidorTeste.h"
#include "uFormularios.h"
#include "uFuncoes.h"
#include "uRiscoMedida.h"
#include "uTabelasAuxiliares.h"

namespace {
// Exercises the catalogue window of an organisation's database page by page, together with the
// risk rule CalculaRiscoCatalogo and the window of measures suggested for a risk. The case
// provisions one database. Each test empties the catalogue tables, opens the program hidden and
// logged in, and installs a ReportPreview hook that keeps each report in m_doc instead of showing
// it. abre builds a fresh window owned by m_frm, which cleanup destroys before restaurar. Tests
// press buttons through clica and digita, script answers to questions with ScriptedResponder, and
// check both the window's datasets and the rows read back through org; kPergunta is the deletion
// question, compared verbatim.
const QString kPergunta = QStringLiteral("ATENÇÃO! \rPode haver movimentações vinculadas a este registro.\rA "
                                         "exlusão causará a perda total das lançamentos vinculadss");

} // namespace

class TestTabelasAuxiliares : public ProgramaTeste
{
    Q_OBJECT

    std::unique_ptr<TfrmTabelasAuxiliares> m_frm;
    // Filled by the preview hook installed in init. Tests reset it before each listing so a check
    // sees only the report that click produced.
    std::shared_ptr<ReportDocument> m_doc;

    // Reads LAST_INSERT_ID through org, so it has to follow the insert whose key it wants, with no
    // other insert in between.
    int ultimoId() { return org(QStringLiteral("SELECT LAST_INSERT_ID()")).toInt(); }

    // make_unique destroys any window from an earlier call before the new one is shown.
    TfrmTabelasAuxiliares *abre()
    {
        m_frm = std::make_unique<TfrmTabelasAuxiliares>();
        m_frm->show();
        return m_frm.get();
    }

    // Switches the outer tab widget. Indexes are the pg* values of TfrmTabelasAuxiliares, the same
    // values dataset(pag) takes.
    void pagina(int p) { w<QTabWidget>(m_frm.get(), "pgcTabelas")->setCurrentIndex(p); }

private slots:
    void initTestCase() { QVERIFY(provisionar(QStringLiteral("tab"))); }

    void cleanupTestCase() { descartar(); }

    void init()
    {
        // Tables whose rows name others come first: riscosmedidas before riscoprivacidade and
        // medidaseguranca, blprocesso and item5w2h before baseslegais. maturidade is not emptied,
        // so its rows persist from test to test.
        for (const char *t : {"riscosmedidas", "blprocesso", "item5w2h", "subgrupo5w2h", "baseslegais",
                              "principiostratamento", "direitostitular", "riscoprivacidade",
                              "medidaseguranca", "garantiatransferencia", "acesso", "logacesso"})
            execOrg(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
        // Opened without forms and not shown, then logged in with logar(0).
        QVERIFY(abrirPrograma({.formularios = false, .mostrar = false}));
        logar(0);
        m_doc.reset();
        // Reports go to m_doc instead of a preview window, so listing tests can read their texts.
        ReportPreview::setShowHook([this](std::shared_ptr<ReportDocument> d) { m_doc = std::move(d); });
    }

    void cleanup()
    {
        m_frm.reset();
        restaurar();
    }

    // Points are probability times 2^(impact−1), so impacts 1 to 5 weigh 1, 2, 4, 8 and 16. The
    // level comes from tabela, indexed by impact row and probability column. Example: probability
    // 3 and impact 4 give 3 × 8 = 24 and tabela[3][2], "MUITO ALTO". Probability 5 and impact 3
    // give 20 and "ALTO".
    void riskRule_data()
    {
        QTest::addColumn<QVariant>("prob");
        QTest::addColumn<QVariant>("impac");
        QTest::addColumn<double>("pontos");
        QTest::addColumn<QString>("nivel");
        const char *tabela[5][5] = {
            {"MUITO BAIXO", "MUITO BAIXO", "MUITO BAIXO", "BAIXO", "BAIXO"},
            {"MUITO BAIXO", "BAIXO", "BAIXO", "BAIXO", "MODERADO"},
            {"BAIXO", "BAIXO", "MODERADO", "MODERADO", "ALTO"},
            {"BAIXO", "MODERADO", "MUITO ALTO", "MUITO ALTO", "MUITO ALTO"},
            {"MODERADO", "MUITO ALTO", "MUITO ALTO", "MUITO ALTO", "MUITO ALTO"},
        };
        for (int i = 1; i <= 5; ++i)
            for (int p = 1; p <= 5; ++p)
                QTest::addRow("impacto %d prob %d", i, p)
                    << QVariant(p) << QVariant(i) << double(p * (1 << (i - 1)))
                    << QString::fromUtf8(tabela[i - 1][p - 1]);
        // A missing or out-of-range impact, or a missing probability, gives 0 points and "MUITO
        // BAIXO".
        QTest::newRow("sem impacto") << QVariant(5) << QVariant() << 0.0 << QStringLiteral("MUITO BAIXO");
        QTest::newRow("impacto 0") << QVariant(5) << QVariant(0) << 0.0 << QStringLiteral("MUITO BAIXO");
        QTest::newRow("impacto 6") << QVariant(5) << QVariant(6) << 0.0 << QStringLiteral("MUITO BAIXO");
        QTest::newRow("sem probabilidade")
            << QVariant() << QVariant(5) << 0.0 << QStringLiteral("MUITO BAIXO");
    }

    void riskRule()
    {
        QFETCH(QVariant, prob);
        QFETCH(QVariant, impac);
        QFETCH(double, pontos);
        QFETCH(QString, nivel);
        const RiscoCatalogo r = CalculaRiscoCatalogo(prob, impac);
        QCOMPARE(r.pontos, pontos);
        QCOMPARE(r.nivel, nivel);
    }

    void openingAuditAndPageControls()
    {
        // The local responder records every dialog; zero records at the end means opening, paging
        // and leaving showed none.
        ScriptedResponder r;
        // the side-menu entry finds the window by its name
        TfrmTabelasAuxiliares *frm = abre();
        // Opens modal on the legal bases page and logs the access as "screen|action".
        QVERIFY(frm->isModal());
        QCOMPARE(frm->paginaAtual(), int(TfrmTabelasAuxiliares::pgBL));
        QCOMPARE(logs(), QStringList{QStringLiteral("TABELAS AUXILIARES|Acesso às Tabelas Auxiliares")});
        // All nine datasets open together. Maturity comes with seven rows, which init never
        // deletes.
        for (Dataset *ds : {frm->qryBL, frm->qryPT, frm->qryDT, frm->qryRP, frm->qryPROBIM, frm->qryMS,
                            frm->qryGT, frm->qryMAT, frm->qryACE})
            QVERIFY(ds->isActive());
        QCOMPARE(frm->qryMAT->recordCount(), 7);
        // The measures panel is shown only on the risks page.
        QVERIFY(!w<QFrame>(frm, "pnlMedidas")->isVisibleTo(frm));
        QVERIFY(w<QPushButton>(frm, "spbNovo")->isEnabled());
        // In browsing state Novo is enabled and Salvar is not.
        QVERIFY(!w<QPushButton>(frm, "spbSalvar")->isEnabled());

        pagina(TfrmTabelasAuxiliares::pgRP);
        QVERIFY(w<QFrame>(frm, "pnlMedidas")->isVisibleTo(frm));
        // probability and impact pickers carry the organisation's words
        QCOMPARE(w<QComboBox>(frm, "cbxPROB_RP")->itemText(4), QStringLiteral("MUITO ALTA"));
        QCOMPARE(w<QComboBox>(frm, "cbxIMPAC_RP")->itemText(0), QStringLiteral("MUITO BAIXO"));

        // Maturity rows cannot be added, deleted or listed; the access page shows those three
        // buttons again.
        pagina(TfrmTabelasAuxiliares::pgMAT);
        for (const char *b : {"spbNovo", "spbExcluir", "spbListagem"})
            QVERIFY2(!w<QPushButton>(frm, b)->isVisibleTo(frm), b);
        QVERIFY(!w<QFrame>(frm, "pnlMedidas")->isVisibleTo(frm));
        pagina(TfrmTabelasAuxiliares::pgACE);
        for (const char *b : {"spbNovo", "spbExcluir", "spbListagem"})
            QVERIFY2(w<QPushButton>(frm, b)->isVisibleTo(frm), b);

        // Leaving hides the window, closes its datasets and logs the exit.
        clica(frm, "spbVoltar");
        QVERIFY(!frm->isVisible());
        QVERIFY(!frm->qryBL->isActive());
        QCOMPARE(logs().last(), QStringLiteral("TABELAS AUXILIARES|Saiu das Tabelas Auxiliares"));
        QCOMPARE(r.records().size(), 0);
    }

    // With the server gone the window says so once, not once per list, and
    // opens again whole when the server is back.
    void serverGoneIsSaidOnce()
    {
        // ContaQueCai takes over the menu's connection and drops it before the window opens.
        ContaQueCai conta;
        QVERIFY(conta.assumir(*m_menu->fdConn));
        QVERIFY(conta.derrubar(*m_menu->fdConn));
        TfrmTabelasAuxiliares *frm = abre();
        // All nine datasets fail to open, but only one error reaches m_r, starting with "Erro ao
        // Abrir Tabelas Auxiliares: Sem conexão".
        const QStringList erros = m_r->texts(DialogKind::Error);
        QCOMPARE(erros.size(), 1);
        QVERIFY2(erros.first().startsWith(QStringLiteral("Erro ao Abrir Tabelas Auxiliares: Sem conexão")),
                 qPrintable(erros.first()));
        frm->close();

        // After the connection is restored, a new window opens with no error and its last dataset
        // active.
        QVERIFY(conta.religar());
        m_r->clear();
        frm = abre();
        QVERIFY(m_r->texts(DialogKind::Error).isEmpty());
        QVERIFY(frm->qryACE->isActive());
    }

    // Esc leaves as "Voltar" does; the "Detalhe" tab shows a row's text without
    // "Editar", and stays put while a row is edited.
    void escLeavesWithItsEntryAndDetailIsReadable()
    {
        ScriptedResponder r;
        // One legal basis with detail text, so the detail tab has something to show.
        execOrg(QStringLiteral(
            "INSERT INTO baseslegais (ID_LICENCIADO, DESC_BL, DET_BL) VALUES (1, 'CONSENTIMENTO', "
            "'Mediante o fornecimento de consentimento pelo titular')"));
        TfrmTabelasAuxiliares *frm = abre();
        auto *pgc = w<QTabWidget>(frm, "pgcBL");
        QVERIFY(pgc->tabBar()->isVisibleTo(frm));
        QVERIFY(pgc->tabBar()->isEnabled());
        // Tab 1 of pgcBL is tsDetalheBL. The text is searched in every plain text edit on that
        // page rather than in one named widget.
        QTest::mouseClick(pgc->tabBar(), Qt::LeftButton, {}, pgc->tabBar()->tabRect(1).center());
        QCOMPARE(pgc->currentWidget(), w<QWidget>(frm, "tsDetalheBL"));
        bool achou = false;
        for (QPlainTextEdit *e : pgc->currentWidget()->findChildren<QPlainTextEdit *>())
            achou = achou || e->toPlainText().contains(QStringLiteral("consentimento pelo titular"));
        QVERIFY(achou);
        // Editing locks the inner tabs until the edit is cancelled.
        clica(frm, "spbEditar");
        QVERIFY(!pgc->tabBar()->isEnabled());
        clica(frm, "spbCancelar");
        QVERIFY(pgc->tabBar()->isEnabled());

        // Esc closes the window as spbVoltar does: the window is hidden, the datasets are closed
        // and the exit is logged.
        QTest::keyClick(frm, Qt::Key_Escape);
        QVERIFY(!frm->isVisible());
        QVERIFY(!frm->qryBL->isActive());
        QCOMPARE(logs().last(), QStringLiteral("TABELAS AUXILIARES|Saiu das Tabelas Auxiliares"));
    }

    // Each row gives a page with its table and description field. The field name also builds the
    // widget names: edt plus the field, and pgc plus the part after "DESC_".
    void newRowIsSavedOnItsPage_data()
    {
        QTest::addColumn<int>("pag");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("campo");
        QTest::newRow("bases") << int(TfrmTabelasAuxiliares::pgBL) << "baseslegais"
                               << "DESC_BL";
        QTest::newRow("princípios") << int(TfrmTabelasAuxiliares::pgPT) << "principiostratamento"
                                    << "DESC_PT";
        QTest::newRow("direitos") << int(TfrmTabelasAuxiliares::pgDT) << "direitostitular"
                                  << "DESC_DT";
        QTest::newRow("medidas") << int(TfrmTabelasAuxiliares::pgMS) << "medidaseguranca"
                                 << "DESC_MS";
        QTest::newRow("garantias") << int(TfrmTabelasAuxiliares::pgGT) << "garantiatransferencia"
                                   << "DESC_GT";
        QTest::newRow("acesso") << int(TfrmTabelasAuxiliares::pgACE) << "acesso"
                                << "DESC_ACESSO";
    }

    void newRowIsSavedOnItsPage()
    {
        QFETCH(int, pag);
        QFETCH(QString, tabela);
        QFETCH(QString, campo);
        ScriptedResponder r;
        TfrmTabelasAuxiliares *frm = abre();
        pagina(pag);
        Dataset *ds = frm->dataset(pag);
        // mid(5) drops "DESC_": "DESC_BL" gives "BL" and so pgcBL, while "DESC_ACESSO" gives
        // "ACESSO", whose tab widget is pgcACE.
        const QString tag = campo.mid(5);
        auto *pgc = frm->findChild<QTabWidget *>(
            QStringLiteral("pgc") + (tag == QLatin1String("ACESSO") ? QStringLiteral("ACE") : tag));
        QVERIFY(pgc);

        // a cancelled new row leaves nothing and returns to the page's list
        clica(frm, "spbNovo");
        // Novo opens the inner edit tab (index 1) and disables leaving until the row is saved or
        // cancelled.
        QCOMPARE(pgc->currentIndex(), 1);
        QVERIFY(!w<QPushButton>(frm, "spbVoltar")->isEnabled());
        digita(w<QLineEdit>(frm, qPrintable(QStringLiteral("edt") + campo)), QStringLiteral("Descartado"));
        clica(frm, "spbCancelar");
        QCOMPARE(pgc->currentIndex(), 0);
        // The cancelled text never reached the dataset or the table.
        QCOMPARE(ds->recordCount(), 0);

        clica(frm, "spbNovo");
        // The apostrophe goes in as typed; the check below doubles it only to write the SQL
        // literal.
        digita(w<QLineEdit>(frm, qPrintable(QStringLiteral("edt") + campo)), QStringLiteral("Ação 'x'"));
        clica(frm, "spbSalvar");
        QCOMPARE(r.texts(DialogKind::Error), QStringList());
        QCOMPARE(pgc->currentIndex(), 0);
        QVERIFY(w<QPushButton>(frm, "spbVoltar")->isEnabled());
        // Stored exactly once, under licensee 1.
        QCOMPARE(org(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = 'Ação ''x''' AND ID_LICENCIADO = 1")
                         .arg(tabela, campo))
                     .toInt(),
                 1);
        QCOMPARE(ds->recordCount(), 1);
    }

    void deadlineEmptyOrNumber()
    {
        ScriptedResponder r;
        TfrmTabelasAuxiliares *frm = abre();
        pagina(TfrmTabelasAuxiliares::pgDT);
        clica(frm, "spbNovo");
        digita(w<QLineEdit>(frm, "edtDESC_DT"), QStringLiteral("Acesso"));
        clica(frm, "spbSalvar");
        // An empty deadline is stored as NULL, not 0.
        QCOMPARE(org(QStringLiteral("SELECT PRAZO_DT IS NULL FROM direitostitular")).toInt(), 1);
        clica(frm, "spbEditar");
        digita(w<QLineEdit>(frm, "edtPRAZO_DT"), QStringLiteral("15"));
        clica(frm, "spbSalvar");
        QCOMPARE(r.texts(DialogKind::Error), QStringList());
        // A typed 15 is stored as the number 15.
        QCOMPARE(org(QStringLiteral("SELECT PRAZO_DT FROM direitostitular")).toInt(), 15);
    }

    void riskLevelIsStoredAndShownFromCurrentValues()
    {
        // The stored level "BAIXO" disagrees with probability 3 and impact 4, which the rule
        // scores 3 × 8 = 24, "MUITO ALTO".
        execOrg(QStringLiteral(
            "INSERT INTO riscoprivacidade (ID_LICENCIADO, DESC_RP, PROB_RP, IMPAC_RP, RISCO_RP) "
            "VALUES (1, 'Antigo', 3, 4, 'BAIXO')"));
        ScriptedResponder r;
        TfrmTabelasAuxiliares *frm = abre();
        pagina(TfrmTabelasAuxiliares::pgRP);
        // the stored level is out of date: the list shows the computed one
        QCOMPARE(frm->qryRP->value(QStringLiteral("RISCO")).toString(), QStringLiteral("MUITO ALTO"));
        QCOMPARE(frm->dtsRP->index(0, 1).data().toString(), QStringLiteral("MUITO ALTO"));

        clica(frm, "spbNovo");
        digita(w<QLineEdit>(frm, "edtDESC_RP"), QStringLiteral("Vazamento"));
        auto *prob = w<QComboBox>(frm, "cbxPROB_RP");
        auto *impac = w<QComboBox>(frm, "cbxIMPAC_RP");
        // Index 4 is probability 5 and index 2 is impact 3, as the saved values show. activated is
        // emitted by hand, as a user's pick would emit it, because setCurrentIndex does not emit
        // it.
        prob->setCurrentIndex(4);
        emit prob->activated(4);
        impac->setCurrentIndex(2);
        emit impac->activated(2);
        // the detail takes at most 600 characters
        w<QPlainTextEdit>(frm, "mmDET_RP")->setPlainText(QString(700, u'a'));
        // Saved with 5, 3 and the level "ALTO" (5 × 4 = 20), and the 700-character detail cut to
        // 600.
        clica(frm, "spbSalvar");
        QCOMPARE(r.texts(DialogKind::Error), QStringList());
        const SqlRow q = m_org
                             ->row(QStringLiteral(
                                 "SELECT PROB_RP, IMPAC_RP, RISCO_RP, LENGTH(DET_RP) FROM riscoprivacidade "
                                 "WHERE DESC_RP = 'Vazamento'"))
                             .value_or(SqlRow());
        QVERIFY2(!q.isEmpty(), qPrintable(m_org->lastError()));
        QCOMPARE(q.value(0).toInt(), 5);
        QCOMPARE(q.value(1).toInt(), 3);
        QCOMPARE(q.value(2).toString(), QStringLiteral("ALTO"));
        QCOMPARE(q.value(3).toInt(), 600);
        // ordered by description
        QCOMPARE(frm->qryRP->recordCount(), 2);
        // "Antigo" sorts before "Vazamento", so the new row is second.
        QCOMPARE(frm->qryRP->rowValue(1, frm->qryRP->fieldIndex(QStringLiteral("DESC_RP"))).toString(),
                 QStringLiteral("Vazamento"));
    }

    // A legal basis that an activity or a 5W2H item names is kept, and the refusal shown.
    void deleteAsksAndRefusedDeleteKeepsTheRow_data()
    {
        // Each row inserts, from a different table, a reference to the basis bound as :B.
        QTest::addColumn<QString>("uso");
        QTest::newRow("named by an activity")
            << "INSERT INTO blprocesso (ID_LICENCIADO, ID_BL) VALUES (1, :B)";
        QTest::newRow("named by a 5W2H item") << "INSERT INTO item5w2h (ID_LICENCIADO, ID_GRUPO5W2H, "
                                                 "DESC_ITEM5W2H, ID_BL) VALUES (1, 3, 'FOLHA', :B)";
    }

    void deleteAsksAndRefusedDeleteKeepsTheRow()
    {
        QFETCH(QString, uso);
        execOrg(QStringLiteral("INSERT INTO baseslegais (ID_LICENCIADO, DESC_BL) VALUES (1, 'Em uso')"));
        const int emUso = ultimoId();
        execOrg(uso, {{QStringLiteral("B"), emUso}});
        // "Em uso" is referenced; "Livre" is not.
        execOrg(QStringLiteral("INSERT INTO baseslegais (ID_LICENCIADO, DESC_BL) VALUES (1, 'Livre')"));
        ScriptedResponder r;
        TfrmTabelasAuxiliares *frm = abre();
        auto *pgc = w<QTabWidget>(frm, "pgcBL");

        QVERIFY(frm->qryBL->locate(QStringLiteral("DESC_BL"), QStringLiteral("Livre")));
        // Answering No keeps both rows and stays on the list tab.
        r.answerNo();
        clica(frm, "spbExcluir");
        QCOMPARE(r.texts(DialogKind::Question), QStringList{kPergunta});
        QCOMPARE(pgc->currentIndex(), 0);
        QCOMPARE(org(QStringLiteral("SELECT COUNT(*) FROM baseslegais")).toInt(), 2);

        QVERIFY(frm->qryBL->locate(QStringLiteral("DESC_BL"), QStringLiteral("Em uso")));
        // The delete is refused: one error that starts with the "Erro ao Excluir Base Legal: "
        // prefix and carries more text after it. The dataset and the table keep both rows.
        r.answerYes();
        clica(frm, "spbExcluir");
        QCOMPARE(r.texts(DialogKind::Error).size(), 1);
        QVERIFY(
            r.texts(DialogKind::Error).first().startsWith(QStringLiteral("Erro ao Excluir Base Legal: ")));
        QVERIFY(r.texts(DialogKind::Error).first().size() > 30);
        QCOMPARE(frm->qryBL->recordCount(), 2);
        QCOMPARE(org(QStringLiteral("SELECT COUNT(*) FROM baseslegais")).toInt(), 2);

        QVERIFY(frm->qryBL->locate(QStringLiteral("DESC_BL"), QStringLiteral("Livre")));
        // The unreferenced row is deleted with no further error, leaving only "Em uso".
        r.answerYes();
        clica(frm, "spbExcluir");
        QCOMPARE(r.texts(DialogKind::Error).size(), 1);
        QCOMPARE(frm->qryBL->recordCount(), 1);
        QCOMPARE(org(QStringLiteral("SELECT DESC_BL FROM baseslegais")).toString(), QStringLiteral("Em uso"));
        QCOMPARE(r.unexpected(), 0);
    }

    void refusedSaveKeepsTheInput()
    {
        // A CHECK constraint makes the server refuse "Proibido" for this one save.
        execOrg(
            QStringLiteral("ALTER TABLE acesso ADD CONSTRAINT CK_TESTE CHECK (DESC_ACESSO <> 'Proibido')"));
        ScriptedResponder r;
        TfrmTabelasAuxiliares *frm = abre();
        pagina(TfrmTabelasAuxiliares::pgACE);
        clica(frm, "spbNovo");
        digita(w<QLineEdit>(frm, "edtDESC_ACESSO"), QStringLiteral("Proibido"));
        clica(frm, "spbSalvar");
        // Dropped right after the refused save and before any assertion, so a failing check cannot
        // leave the table altered, and the second save can succeed.
        execOrg(QStringLiteral("ALTER TABLE acesso DROP CONSTRAINT CK_TESTE"));
        QCOMPARE(r.texts(DialogKind::Error).size(), 1);
        QVERIFY(r.texts(DialogKind::Error)
                    .first()
                    .startsWith(QStringLiteral("Erro ao Salvar Quem tem Acesso: ")));
        // After the refusal the dataset stays in edit mode with the typed text and Salvar enabled,
        // so the same input can be saved again.
        QVERIFY(frm->qryACE->isEditing());
        QCOMPARE(w<QLineEdit>(frm, "edtDESC_ACESSO")->text(), QStringLiteral("Proibido"));
        QVERIFY(w<QPushButton>(frm, "spbSalvar")->isEnabled());
        clica(frm, "spbSalvar");
        // The retry adds no error and stores the row.
        QCOMPARE(r.texts(DialogKind::Error).size(), 1);
        QCOMPARE(org(QStringLiteral("SELECT COUNT(*) FROM acesso WHERE DESC_ACESSO = 'Proibido'")).toInt(),
                 1);
    }

    // Another user deleted the row being edited: the save is refused and shown,
    // and the typed text stays.
    void editOfARowDeletedMeanwhileIsRefused()
    {
        execOrg(QStringLiteral("INSERT INTO acesso (ID_LICENCIADO, DESC_ACESSO) VALUES (1, 'Leitura')"));
        ScriptedResponder r;
        TfrmTabelasAuxiliares *frm = abre();
        pagina(TfrmTabelasAuxiliares::pgACE);
        clica(frm, "spbEditar");
        // The row is deleted behind the window after Editar, as another user might do.
        execOrg(QStringLiteral("DELETE FROM acesso"));
        // Selecting all makes the typing replace "Leitura" instead of appending to it.
        w<QLineEdit>(frm, "edtDESC_ACESSO")->selectAll();
        digita(w<QLineEdit>(frm, "edtDESC_ACESSO"), QStringLiteral("Escrita"));
        clica(frm, "spbSalvar");
        QCOMPARE(r.texts(DialogKind::Error).size(), 1);
        const QString erro = r.texts(DialogKind::Error).first();
        QVERIFY2(erro.startsWith(QStringLiteral("Erro ao Salvar Quem tem Acesso: registro não encontrado")),
                 qPrintable(erro));
        // The refusal keeps edit mode and the typed text, and the save does not insert the row
        // again.
        QVERIFY(frm->qryACE->isEditing());
        QCOMPARE(w<QLineEdit>(frm, "edtDESC_ACESSO")->text(), QStringLiteral("Escrita"));
        QCOMPARE(org(QStringLiteral("SELECT COUNT(*) FROM acesso")).toInt(), 0);
    }

    void maturityEditsNameAndTextWithCounter()
    {
        ScriptedResponder r;
        TfrmTabelasAuxiliares *frm = abre();
        pagina(TfrmTabelasAuxiliares::pgMAT);
        // Row ID 2 is edited; its PADRAO field stays read-only during the edit.
        QVERIFY(frm->qryMAT->locate(QStringLiteral("ID_MATURIDADE"), 2));
        clica(frm, "spbEditar");
        QVERIFY(w<QLineEdit>(frm, "edtPADRAO_MATURIDADE")->isReadOnly());
        auto *mm = w<QPlainTextEdit>(frm, "mmDET_MATURIDADE");
        mm->setPlainText(QStringLiteral("Começando"));
        // The counter shows the characters left out of 240: "Começando" has 9, leaving 231. With
        // 250 characters it shows 0, and only 240 are stored.
        QCOMPARE(w<QLabel>(frm, "lblContador")->text(), QStringLiteral("231"));
        mm->setPlainText(QString(250, u'b'));
        QCOMPARE(w<QLabel>(frm, "lblContador")->text(), QStringLiteral("0"));
        auto *nome = w<QLineEdit>(frm, "edtDESC_MATURIDADE");
        nome->clear();
        digita(nome, QStringLiteral("INICIAL"));
        clica(frm, "spbSalvar");
        QCOMPARE(r.texts(DialogKind::Error), QStringList());
        const SqlRow q =
            m_org
                ->row(QStringLiteral("SELECT DESC_MATURIDADE, LENGTH(DET_MATURIDADE), PADRAO_MATURIDADE, "
                                     "PESO_MATURIDADE FROM maturidade WHERE ID_MATURIDADE = 2"))
                .value_or(SqlRow());
        QVERIFY2(!q.isEmpty(), qPrintable(m_org->lastError()));
        // Only the name changes; PADRAO_MATURIDADE and PESO_MATURIDADE keep "INFORMAL" and 1.0.
        QCOMPARE(q.value(0).toString(), QStringLiteral("INICIAL"));
        QCOMPARE(q.value(1).toInt(), 240);
        QCOMPARE(q.value(2).toString(), QStringLiteral("INFORMAL"));
        QCOMPARE(q.value(3).toDouble(), 1.0);
        // init never empties maturidade, so every row's name is set back from PADRAO_MATURIDADE.
        execOrg(
            QStringLiteral("UPDATE maturidade SET DESC_MATURIDADE = PADRAO_MATURIDADE")); // for other tests
    }

    void listingsPrintThePageRows()
    {
        // Fixtures: one right, two measures with only Criptografia marked as standard, two risks,
        // and one suggestion linking "Acesso indevido" to "Criptografia".
        execOrg(QStringLiteral("INSERT INTO direitostitular (ID_LICENCIADO, DESC_DT, DET_DT, PRAZO_DT) "
                               "VALUES (1, 'Confirmação', 'Detalhe do direito', 15)"));
        execOrg(QStringLiteral("INSERT INTO medidaseguranca (ID_LICENCIADO, DESC_MS, DET_MS, PADRAO_MS) "
                               "VALUES (1, 'Criptografia', 'Cifrar', 1), (1, 'Backup', 'Copiar', 0)"));
        const int cifra =
            org(QStringLiteral("SELECT ID_MS FROM medidaseguranca WHERE DESC_MS = 'Criptografia'")).toInt();
        execOrg(QStringLiteral("INSERT INTO riscoprivacidade (ID_LICENCIADO, DESC_RP, DET_RP) VALUES "
                               "(1, 'Acesso indevido', 'Alguém lê'), (1, 'Perda', 'Sem copia')"));
        const int acesso =
            org(QStringLiteral("SELECT ID_RP FROM riscoprivacidade WHERE DESC_RP = 'Acesso indevido'"))
                .toInt();
        execOrg(QStringLiteral("INSERT INTO riscosmedidas (ID_LICENCIADO, ID_RP, ID_MS, DET_RM) VALUES (1, "
                               ":R, :M, 'Usar AES')"),
                {{QStringLiteral("R"), acesso}, {QStringLiteral("M"), cifra}});
        ScriptedResponder r;
        TfrmTabelasAuxiliares *frm = abre();

        pagina(TfrmTabelasAuxiliares::pgDT);
        // The hook captures the report. Its texts are joined and searched for the header, the
        // column titles, the row values and the footer fields, spelled as the report prints them.
        clica(frm, "spbListagem");
        QVERIFY(m_doc);
        QString t = m_doc->texts().join(u'\n');
        for (const char *s : {"LEI GERAL DE PROTEÇÃO DE DADOS", "LSITAGEM DOS DIREITOS DOS TITULARES",
                              "DIREITOS", "PRAZO PARA ATENDIMENTO", "Confirmação", "15", "Detalhe do direito",
                              "PRIVANTO (R)", "LICENCIADO:", "USUÁRIO:"})
            QVERIFY2(t.contains(QString::fromUtf8(s)), s);

        m_doc.reset();
        pagina(TfrmTabelasAuxiliares::pgMS);
        clica(frm, "spbListagem");
        QVERIFY(m_doc);
        QStringList linhas = m_doc->texts();
        // Measures print in description order, with PADRAO_MS 1 shown as "SIM" under "MAPEAMENTO
        // PADRÃO".
        QVERIFY(linhas.indexOf(QStringLiteral("Backup")) < linhas.indexOf(QStringLiteral("Criptografia")));
        QVERIFY(linhas.contains(QStringLiteral("SIM")));
        QVERIFY(linhas.contains(QStringLiteral("MAPEAMENTO PADRÃO")));

        // the risks page prints every risk with its suggestions
        m_doc.reset();
        pagina(TfrmTabelasAuxiliares::pgRP);
        clica(frm, "spbListagem");
        QVERIFY(m_doc);
        linhas = m_doc->texts();
        QVERIFY(linhas.contains(QStringLiteral("LISTAGEM DOS RISCOS A PRIVACIDADE E MEDIDAS DE CONTROLE")));
        // Each risk is followed by its suggested measures, so "Criptografia" falls between "Acesso
        // indevido" and "Perda". A risk without measures still prints with its detail.
        const int a = int(linhas.indexOf(QStringLiteral("Acesso indevido")));
        const int m = int(linhas.indexOf(QStringLiteral("Criptografia")));
        const int p = int(linhas.indexOf(QStringLiteral("Perda")));
        QVERIFY(a >= 0 && a < m && m < p);
        QVERIFY(linhas.contains(QStringLiteral("Usar AES")));
        QVERIFY(linhas.contains(QStringLiteral("Sem copia")));
        QCOMPARE(r.texts(DialogKind::Error), QStringList());
    }

    void suggestedMeasuresOfARisk()
    {
        execOrg(QStringLiteral(
            "INSERT INTO medidaseguranca (ID_LICENCIADO, DESC_MS, DET_MS) "
            "VALUES (1, 'Criptografia', 'Cifrar os dados'), (1, 'Backup', 'Copiar todo dia')"));
        execOrg(QStringLiteral("INSERT INTO riscoprivacidade (ID_LICENCIADO, DESC_RP) VALUES (1, 'Perda')"));
        ScriptedResponder r;
        TfrmTabelasAuxiliares *frm = abre();
        // The measures window lives on the stack and is registered under "frmRiscoMedida" before
        // the click; it is removed again at the end.
        TfrmRiscoMedida rm;
        Formularios::registrar(QStringLiteral("frmRiscoMedida"), &rm);
        pagina(TfrmTabelasAuxiliares::pgRP);
        bool aberto = false;
        // Queued with rm as context. The check right after the click needs this timer to have run
        // while rm was shown: it records that rm was visible and closes it.
        QTimer::singleShot(0, &rm, [&] {
            aberto = rm.isVisible();
            rm.close();
        });
        clica(frm, "spbMedidas");
        QVERIFY(aberto);
        // The title names the selected risk, and a fresh risk has no measures. Opening logs
        // "Medidas de Segurança|Acesso".
        QCOMPARE(w<QLabel>(&rm, "lblTitulo")->text(),
                 QStringLiteral("MEDIDAS DE SEGURANÇA PARA O RISCO: Perda"));
        QCOMPARE(rm.qryRM->recordCount(), 0);
        QCOMPARE(logs().last(), QStringLiteral("Medidas de Segurança|Acesso"));

        // Shown again without the timer, so it can be driven directly.
        rm.show();
        auto *cbx = w<QComboBox>(&rm, "cbxMedida");
        auto *mm = w<QPlainTextEdit>(&rm, "mmDET_RM");
        for (int vez = 0; vez < 2; ++vez) { // the same measure twice is allowed
            clica(&rm, "spbNovo");
            // Picking a measure fills the detail with that measure's DET_MS.
            const int i = cbx->findText(QStringLiteral("Backup"));
            cbx->setCurrentIndex(i);
            emit cbx->activated(i);
            QCOMPARE(mm->toPlainText(), QStringLiteral("Copiar todo dia"));
            clica(&rm, "spbSalvar");
        }
        // Two rows now hold the same risk and the same measure.
        QCOMPARE(rm.qryRM->recordCount(), 2);
        QCOMPARE(w<QTableView>(&rm, "dbgRM")->model()->index(0, 0).data().toString(),
                 QStringLiteral("Backup"));

        // picking another measure replaces the text, also for a stored row
        clica(&rm, "spbEditar");
        mm->setFocus();
        // The text added to the stored row's detail is dropped when another measure is picked.
        acrescenta(mm, QStringLiteral(" e guardar"));
        const int c = cbx->findText(QStringLiteral("Criptografia"));
        cbx->setCurrentIndex(c);
        emit cbx->activated(c);
        QCOMPARE(mm->toPlainText(), QStringLiteral("Cifrar os dados"));
        clica(&rm, "spbSalvar");
        // The edited row now names Criptografia, with that measure's detail.
        QCOMPARE(org(QStringLiteral(
                         "SELECT COUNT(*) FROM riscosmedidas WHERE ID_MS = (SELECT ID_MS FROM "
                         "medidaseguranca WHERE DESC_MS = 'Criptografia') AND DET_RM = 'Cifrar os dados'"))
                     .toInt(),
                 1);

        // Delete asks the same question as the catalogue window. Answering Yes removes the current
        // row and leaves one.
        r.answerYes();
        clica(&rm, "spbExcluir");
        QCOMPARE(r.texts(DialogKind::Question), QStringList{kPergunta});
        QCOMPARE(rm.qryRM->recordCount(), 1);
        QCOMPARE(org(QStringLiteral("SELECT COUNT(*) FROM riscosmedidas")).toInt(), 1);
        QCOMPARE(r.texts(DialogKind::Error), QStringList());
        // Closed and unregistered so that no later test finds this stack object.
        rm.close();
        Formularios::remover(QStringLiteral("frmRiscoMedida"));
    }
};

QTEST_MAIN(TestTabelasAuxiliares)
#include "tst_tabelasauxiliares.moc"
