// The import of already mapped activities through its window: what each user
// sees, the filters, the copy with its mapping and governance rows, and the
// search-and-pick window that copies nothing.

#include "../atividades/TelasAtividades.h"

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlError>

#include "TestDb.h"
#include "uGridAtividade.h"
#include "uImportar5W2H.h"
#include "uImportarAtividade.h"

// Qt Test class for the 5W2H import windows. Each slot starts its own state with m_t.iniciar, and
// cleanup tears it down, so data made by fontes() exists only within the slot that calls it.
class TestImportar5W2H : public QObject
{
    Q_OBJECT

    TelasInventario m_t;
    // Ids filled by fontes(). They stay 0 in any slot that does not call it first.
    int m_beta = 0;
    int m_areaBeta = 0;
    int m_fonteAlfa = 0;
    int m_fonteBeta = 0;

    // Inserts a subgroup for licensee 1 under group 3 with this title and returns the new id.
    // fontes() attaches that id as ID_SUBGRUPO5W2H to the source activities.
    int subgrupoWhy(const QString &titulo)
    {
        return m_t.base.inserir(QStringLiteral("subgrupo5w2h"),
                                {{QStringLiteral("ID_LICENCIADO"), 1},
                                 {QStringLiteral("ID_GRUPO5W2H"), 3},
                                 {QStringLiteral("DESC_SUBGRUPO5W2H"), titulo}});
    }

    // ALFA (open) with one mapped activity in FOLHA; BETA with one in VENDAS.
    void fontes()
    {
        auto &b = m_t.base;
        // The ALFA source lives in the fixture's own area m_t.area, the same area importCopies
        // copies into. Its ORDEM of 1 is why the copies there are expected at 2 and 3.
        m_fonteAlfa = b.atividade(m_t.area, QStringLiteral("Folha mensal"), QStringLiteral("Pagar"),
                                  {{QStringLiteral("ID_SUBGRUPO5W2H"), subgrupoWhy(QStringLiteral("FOLHA"))},
                                   {QStringLiteral("ORDEM"), 1}});
        // A second controller with its own department and area. Level 1 never gets a grant for it,
        // which is what keeps its row out of that list.
        m_beta = b.controlador(QStringLiteral("BETA"));
        m_areaBeta =
            b.area(m_beta, b.departamento(m_beta, QStringLiteral("COMERCIAL")), QStringLiteral("VENDAS"));
        // The DETBL_PROCESSO bytes are read back from the copy in importCopies, proving the copy
        // carries this column over.
        m_fonteBeta = b.atividade(m_areaBeta, QStringLiteral("Cadastro"), QStringLiteral("Vender"),
                                  {{QStringLiteral("ID_SUBGRUPO5W2H"), subgrupoWhy(QStringLiteral("VENDAS"))},
                                   {QStringLiteral("DETBL_PROCESSO"), QByteArray("rascunho")}});
    }

    // Shows the shared form and runs pending events so its grid is filled before any assertion
    // reads it. It returns the same global pointer.
    TfrmImportar5W2H *abre()
    {
        frmImportar5W2H->show();
        QCoreApplication::processEvents();
        return frmImportar5W2H;
    }

    // Builds one "agent|activity" string per grid row, in display order, from columns 0 and 2. For
    // example, "BETA|Cadastro". It indexes both lists with the same row, so the two columns must
    // have equal length.
    QStringList visiveis(TfrmImportar5W2H *f)
    {
        QStringList out;
        const QStringList agentes = TelasInventario::coluna(w<QTableView>(f, "dbgDados"), 0);
        const QStringList atividades = TelasInventario::coluna(w<QTableView>(f, "dbgDados"), 2);
        for (int i = 0; i < agentes.size(); ++i)
            out << agentes[i] + u'|' + atividades[i];
        return out;
    }

    // Adds whole rows to the current selection without clearing what was already selected. The
    // order of the list passed in only sets the order of the select calls.
    void seleciona(QTableView *grade, const QList<int> &linhas)
    {
        for (int l : linhas)
            grade->selectionModel()->select(grade->model()->index(l, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // Reads a query on the org connection as one "a|b|c" string per row. The expected values show
    // NULL as the text "NULL".
    QStringList linhas(const QString &sql, const QVariantMap &p = {})
    {
        return TestDb::linhas(*m_t.base.org, sql, p);
    }

private slots:
    void initTestCase() { QVERIFY(m_t.preparar(QStringLiteral("imp5w2h"))); }
    void cleanupTestCase() { m_t.descartar(); }
    // The unexpected-dialog count is checked before terminar, so a failure is reported against the
    // slot that caused it.
    void cleanup()
    {
        QCOMPARE(m_t.m_r->unexpected(), 0);
        m_t.terminar();
    }

    // Level 0 sees every controller's activities; level 1 only those of the
    // controllers granted to it. The three filters replace one another.
    void listByRights_data()
    {
        QTest::addColumn<int>("nivel");
        QTest::addColumn<QStringList>("lista");
        // Level 0 lists both controllers' activities; level 1 lists only ALFA.
        QTest::newRow("level 0") << 0 << QStringList{"ALFA|Folha mensal", "BETA|Cadastro"};
        QTest::newRow("level 1") << 1 << QStringList{"ALFA|Folha mensal"};
    }
    void listByRights()
    {
        QFETCH(int, nivel);
        QFETCH(QStringList, lista);
        QVERIFY(m_t.iniciar(nivel));
        fontes();
        // Grants the current user the fixture controller m_t.ctl only. This runs before abre()
        // because the list is read when the window is shown.
        m_t.base.inserir(QStringLiteral("usucontrolador"), {{QStringLiteral("ID_USUARIO"), nID_Usuario},
                                                            {QStringLiteral("ID_CONTROLADOR"), m_t.ctl}});
        TfrmImportar5W2H *f = abre();
        // The confirmation panel stays hidden until rows are chosen and Button1 is pressed.
        QVERIFY(!w<QFrame>(f, "pnlConfirmar")->isVisible());
        QCOMPARE(visiveis(f), lista);
        if (nivel == 0) {
            // An area search alone narrows the list to ALFA's row.
            w<QLineEdit>(f, "edtPesquisarArea")->setText(QStringLiteral("FOLHA"));
            QCOMPARE(visiveis(f), QStringList{"ALFA|Folha mensal"});
            // The lowercase partial "bet" still finds BETA. The area filter is dropped rather than
            // combined, since combining would have left no rows.
            w<QLineEdit>(f, "edtAgente")->setText(QStringLiteral("bet"));
            QCOMPARE(visiveis(f), QStringList{"BETA|Cadastro"});
            // one search at a time: the area's box no longer tells a filter
            QVERIFY(w<QLineEdit>(f, "edtPesquisarArea")->text().isEmpty());
            // With the last box empty, the full list returns, so no hidden filter survives.
            w<QLineEdit>(f, "edtAgente")->clear();
            QCOMPARE(visiveis(f), lista);
        }
        f->close();
    }

    // The chosen activities (list order) land after the area's own, with the
    // source's mapping (one row per item name) and governance rows (one per
    // organisation, measures with the catalogue's detail, every access row),
    // and the area is numbered 1..n.
    void importCopies()
    {
        // Level 0 is used so both controllers' sources appear in the grid.
        QVERIFY(m_t.iniciar(0));
        fontes();
        auto &b = m_t.base;
        const int nome = b.item(1, QStringLiteral("Nome"));
        const int cpf = b.item(1, QStringLiteral("CPF"));
        const int rg = b.item(1, QStringLiteral("RG"));
        // Swapping ORDEM puts CPF (1) before Nome (2). The copied mapping is expected in that item
        // order (d3, then d1), not in insertion order (d1, d2, d3).
        b.exec(QStringLiteral("UPDATE item5w2h SET ORDEM = 2 WHERE ID_ITEM5W2H = :I"),
               {{QStringLiteral("I"), nome}});
        b.exec(QStringLiteral("UPDATE item5w2h SET ORDEM = 1 WHERE ID_ITEM5W2H = :I"),
               {{QStringLiteral("I"), cpf}});
        b.mapeamento(m_fonteBeta, 1, QStringLiteral("d1"), 1, nome);
        // A second Nome row on the source. Only d1 reaches the copy, giving one row per item name,
        // and CHK_MD comes back 0 although it is set to 1 here.
        b.mapeamento(m_fonteBeta, 1, QStringLiteral("d2"), 1, nome);
        b.mapeamento(m_fonteBeta, 1, QStringLiteral("d3"), 0, cpf);
        // a namesake elsewhere brings nothing of its own
        const int homonima = b.atividade(m_areaBeta, QStringLiteral("Cadastro"), QVariant());
        // If the copy looked sources up by title, this RG row would show up in the mapping check
        // below.
        b.mapeamento(homonima, 1, QStringLiteral("d4"), 0, rg);
        // The catalogue detail "Diário" is what the copied msprocesso row must carry, not the
        // source row's own "próprio".
        const int ms = b.inserir(QStringLiteral("medidaseguranca"), {{QStringLiteral("DESC_MS"), "Backup"},
                                                                     {QStringLiteral("DET_MS"), "Diário"}});
        const int acesso = b.inserir(QStringLiteral("acesso"), {{QStringLiteral("DESC_ACESSO"), "Leitura"}});
        const QVariantMap dono{{QStringLiteral("ID_PROCESSO"), m_fonteBeta},
                               {QStringLiteral("ID_LICENCIADO"), 1}};
        // Adds the owner columns (the BETA source and licensee 1) to each governance row before
        // inserting it.
        const auto gov = [&](const char *tabela, QVariantMap extra) {
            extra.insert(dono);
            b.inserir(QString::fromLatin1(tabela), extra);
        };
        gov("msprocesso", {{QStringLiteral("ID_MS"), ms}, {QStringLiteral("DET_MSPROCESSO"), "próprio"}});
        // Two rows for the same organisation, one flagged LGPD. The copy keeps a single "Contábil"
        // row with LGPD_TERPROCESSO 0.
        gov("terprocesso",
            {{QStringLiteral("ORG_TERPROCESSO"), "Contábil"}, {QStringLiteral("LGPD_TERPROCESSO"), 1}});
        gov("terprocesso", {{QStringLiteral("ORG_TERPROCESSO"), "Contábil"}});
        // Two identical access rows. Both are copied; the count below is 2.
        gov("acprocesso", {{QStringLiteral("ID_ACESSO"), acesso}});
        gov("acprocesso", {{QStringLiteral("ID_ACESSO"), acesso}});
        gov("comprocesso",
            {{QStringLiteral("ORG_COMPROCESSO"), "Banco"}, {QStringLiteral("FIN_COMPROCESSO"), "Pagar"}});
        // OK_GTPROCESSO is 1 here but is expected as 0 on the copy.
        gov("gtprocesso", {{QStringLiteral("ORGANIZACAO_GT"), "Nuvem"},
                           {QStringLiteral("PAIS_GT"), "EUA"},
                           {QStringLiteral("OK_GTPROCESSO"), 1}});

        TfrmImportar5W2H *f = abre();
        // With nothing selected, Button1 only shows the warning and leaves the panel hidden.
        w<QTableView>(f, "dbgDados")->clearSelection();
        clica(f, "Button1");
        QCOMPARE(m_t.m_r->texts(),
                 QStringList{QStringLiteral(
                     "ATENÇÃO: \rSelecione a(s) atividade(s) de tratamento para a importação")});
        QVERIFY(!w<QFrame>(f, "pnlConfirmar")->isVisible());
        // Grid rows 1 and 0 are BETA|Cadastro and ALFA|Folha mensal, selected in that order. The
        // copies still land in list order: Folha mensal at 2, Cadastro at 3.
        seleciona(w<QTableView>(f, "dbgDados"), {1, 0});
        clica(f, "Button1");
        QVERIFY(w<QFrame>(f, "pnlConfirmar")->isVisible());
        // Button4 only hides the panel. Button1 then reopens it, and Button3 runs the import and
        // closes the window.
        clica(f, "Button4");
        QVERIFY(!w<QFrame>(f, "pnlConfirmar")->isVisible());
        clica(f, "Button1");
        clica(f, "Button3");
        QVERIFY(!f->isVisible());

        // The original ALFA row keeps its NULL responsible. Each copy gets the placeholder
        // responsible text and the destination controller m_t.ctl, even the one taken from BETA.
        QCOMPARE(
            linhas(QStringLiteral(
                       "SELECT TITULO_PROCESSO, ORDEM, RESP_PROCESSO, ID_CONTROLADOR, "
                       "CAST(DETBL_PROCESSO AS CHAR) FROM loteprocesso WHERE ID_LOTEMAP = :A ORDER BY ORDEM"),
                   {{QStringLiteral("A"), m_t.area}}),
            (QStringList{
                QStringLiteral("Folha mensal|1|NULL|%1|NULL").arg(m_t.ctl),
                QStringLiteral("Folha mensal|2|INFORMAR O RESPONSÁVEL PELA ATIVIDADE|%1|NULL").arg(m_t.ctl),
                QStringLiteral("Cadastro|3|INFORMAR O RESPONSÁVEL PELA ATIVIDADE|%1|rascunho")
                    .arg(m_t.ctl)}));
        // The Cadastro copy sits at ORDEM 3. Its id is the key for every governance check that
        // follows.
        const int novo = b.conta(
            QStringLiteral("SELECT ID_PROCESSO FROM loteprocesso WHERE ID_LOTEMAP = :A AND ORDEM = 3"),
            {{QStringLiteral("A"), m_t.area}});
        const QVariantMap pn{{QStringLiteral("P"), novo}};
        // One row per item name in item ORDEM, CPF then Nome, each with CHK_MD 0. The homonym's RG
        // row is absent.
        QCOMPARE(
            linhas(QStringLiteral("SELECT ID_ITEM5W2H, CAST(DET_MD AS CHAR), CHK_MD FROM mapeamentodados "
                                  "WHERE ID_PROCESSO = :P ORDER BY ID_MD"),
                   pn),
            (QStringList{QStringLiteral("%1|d3|0").arg(cpf), QStringLiteral("%1|d1|0").arg(nome)}));
        // The detail comes from the catalogue, OK is reset to 0, and the area and controller are
        // the destination's.
        QCOMPARE(
            linhas(QStringLiteral("SELECT ID_MS, CAST(DET_MSPROCESSO AS CHAR), OK_MSPROCESSO, ID_LOTEMAP, "
                                  "ID_CONTROLADOR FROM msprocesso WHERE ID_PROCESSO = :P"),
                   pn),
            QStringList{QStringLiteral("%1|Diário|0|%2|%3").arg(ms).arg(m_t.area).arg(m_t.ctl)});
        QCOMPARE(
            linhas(QStringLiteral(
                       "SELECT ORG_TERPROCESSO, LGPD_TERPROCESSO FROM terprocesso WHERE ID_PROCESSO = :P"),
                   pn),
            QStringList{"Contábil|0"});
        QCOMPARE(b.conta(QStringLiteral("SELECT COUNT(*) FROM acprocesso WHERE ID_PROCESSO = :P"), pn), 2);
        QCOMPARE(
            linhas(QStringLiteral("SELECT ORG_COMPROCESSO, CAST(FIN_COMPROCESSO AS CHAR) FROM comprocesso "
                                  "WHERE ID_PROCESSO = :P"),
                   pn),
            QStringList{"Banco|Pagar"});
        QCOMPARE(
            linhas(
                QStringLiteral(
                    "SELECT ORGANIZACAO_GT, PAIS_GT, OK_GTPROCESSO FROM gtprocesso WHERE ID_PROCESSO = :P"),
                pn),
            QStringList{"Nuvem|EUA|0"});
        // Group 3 holds the same two rows after the import as before it, so copying adds no item
        // there.
        QCOMPARE(linhas(QStringLiteral("SELECT DESC_ITEM5W2H, CAST(DET_ITEM5W2H AS CHAR) FROM item5w2h "
                                       "WHERE ID_GRUPO5W2H = 3 ORDER BY ID_ITEM5W2H")),
                 (QStringList{"Folha mensal|Pagar", "Cadastro|Vender"}));
    }

    // The search-and-pick window: no choice, a message; a choice closes it
    // and nothing changes.
    void pickWindow()
    {
        QVERIFY(m_t.iniciar(0));
        fontes();
        // The loteprocesso row count is taken before the window opens, to show afterwards that
        // picking copies nothing.
        const int antes = m_t.base.conta(QStringLiteral("SELECT COUNT(*) FROM loteprocesso"));
        frmImportarAtividade->show();
        QCoreApplication::processEvents();
        // This window lists both sources by title, ordered Cadastro then Folha mensal.
        QCOMPARE(TelasInventario::coluna(w<QTableView>(frmImportarAtividade, "dbgDados"), 0),
                 (QStringList{"Cadastro", "Folha mensal"}));
        w<QTableView>(frmImportarAtividade, "dbgDados")->clearSelection();
        clica(frmImportarAtividade, "Button1");
        QCOMPARE(m_t.m_r->texts(),
                 QStringList{QStringLiteral(
                     "ATENÇÃO: \rSelecione a(s) atividede(s) de tratamento para a importação")});
        // Selecting any row and pressing Button1 closes the window. The count check below shows no
        // activity was written.
        seleciona(w<QTableView>(frmImportarAtividade, "dbgDados"), {0});
        clica(frmImportarAtividade, "Button1");
        QVERIFY(!frmImportarAtividade->isVisible());
        QCOMPARE(m_t.base.conta(QStringLiteral("SELECT COUNT(*) FROM loteprocesso")), antes);
    }
};

// QTEST_MAIN builds the application and runs each private slot. The .moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestImportar5W2H)
#include "tst_importar5w2h.moc"
