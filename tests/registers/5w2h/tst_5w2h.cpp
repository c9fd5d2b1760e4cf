// The 5W2H catalogue: pillar, subgroup and item windows and the pillar listing.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "Dataset.h"
#include "ProgramaTeste.h"
#include "ReportDocument.h"
#include "TestDb.h"
#include "uFuncoes.h"
#include "uGrupo5W2H.h"
#include "uItem5W2H.h"
#include "uRelatorio5W2H.h"
#include "uSubGrupo5W2H.h"

// Tests the 5W2H catalogue windows against a provisioned organisation database. initTestCase
// provisions once. Each init empties the catalogue tables, opens the program without its own
// forms, and builds the group, subgroup, item and listing windows under the menu. Tests seed rows
// with sql, then drive the windows through button clicks, typed input and scripted dialog answers.
// They check widget state and the stored rows, which linhas reads back. The group window's
// qryGR5W2H and qryIT5W2H hold the subgroup and item records that the subgroup and item windows
// show and act on, so tests read and move those queries directly.
class Test5W2H : public ProgramaTeste
{
    Q_OBJECT

    TfrmGrupo5W2H *m_grupo = nullptr;
    // Set in init and deleted in cleanup, so every test gets fresh windows and freshly opened
    // queries.
    TfrmSubGrupo5W2H *m_sub = nullptr;
    TfrmItem5W2H *m_item = nullptr;
    TfrmRelatorio5W2H *m_rel = nullptr;

    // Runs against the organisation database, not the control one. A failed QVERIFY here returns
    // only from this helper; the calling test is still marked failed but keeps running.
    void sql(const QStringList &comandos) { QVERIFY(TestDb::exec(m_pedido.bancoOrganizacao, comandos)); }

    // "column|column|..." of each row of a query, in order.
    QStringList linhas(const QString &consulta)
    {
        Dataset ds(m_org.get());
        ds.setSql(consulta);
        QStringList r;
        // On a failed open, the list holds just the error text, so the caller's QCOMPARE prints
        // the database error instead of an empty or partial list.
        if (!ds.open())
            return {ds.lastError()};
        for (ds.first(); !ds.eof(); ds.next()) {
            QStringList c;
            // Values go through textoValor, and the tests expect NULL to come out empty. For
            // example, a subgroup with no detail reads "1|2|ALUNOS||1".
            for (int i = 0; i < ds.fieldCount(); ++i)
                c << textoValor(ds.value(i));
            r << c.join(QLatin1Char('|'));
        }
        return r;
    }

    // Matches by description alone, across every tenant and pillar, so each test's seed data must
    // keep descriptions unique.
    int idSubgrupo(const QString &nome)
    {
        return m_org
            ->scalar(QStringLiteral("SELECT ID_SUBGRUPO5W2H FROM subgrupo5w2h WHERE DESC_SUBGRUPO5W2H = :N"),
                     {{QStringLiteral("N"), nome}})
            .toInt();
    }

    // Chooses the pillar and moves the subgroup list onto the named subgroup.
    void abreSubgrupo(int pilar, const QString &nome = {})
    {
        // The pillar number picks the button, so pillar 3 clicks "spbGrupo3", as a user choosing
        // that pillar would.
        clica(m_grupo, qPrintable(QStringLiteral("spbGrupo%1").arg(pilar)));
        // With no name, the subgroup list stays on the record it opened on, which is the first by
        // description.
        if (!nome.isEmpty())
            QVERIFY(m_grupo->qryGR5W2H->locate(QStringLiteral("DESC_SUBGRUPO5W2H"), nome));
    }

private slots:
    void initTestCase()
    {
        // Must be set before provisionar, which uses the request in m_pedido.
        m_pedido.senhaAdmin = QStringLiteral("segredo");
        // Runs once for the whole case; per-test reset happens in init by deleting rows, not by
        // reprovisioning.
        QVERIFY(provisionar(QStringLiteral("w2h")));
    }

    void cleanupTestCase() { descartar(); }

    void init()
    {
        // Rows that reference others are removed first: mappings before activities and items, and
        // activities and items before subgroups. Deletion would otherwise be refused, as the tests
        // below show it is for referenced rows. logacesso is emptied so the access-log check sees
        // only the current test's entries.
        sql({QStringLiteral("DELETE FROM mapeamentodados"), QStringLiteral("DELETE FROM loteprocesso"),
             QStringLiteral("DELETE FROM item5w2h"), QStringLiteral("DELETE FROM subgrupo5w2h"),
             QStringLiteral("DELETE FROM baseslegais"), QStringLiteral("DELETE FROM logacesso")});
        // The windows under test are created right after, by the test itself, with the menu as
        // parent.
        QVERIFY(abrirPrograma({.formularios = false, .mostrar = false}));
        m_grupo = new TfrmGrupo5W2H(m_menu.get());
        m_sub = new TfrmSubGrupo5W2H(m_menu.get());
        m_item = new TfrmItem5W2H(m_menu.get());
        m_rel = new TfrmRelatorio5W2H(m_menu.get());
        // The group window's constructor must store itself in the global frmGrupo5W2H; this fails
        // if the global names any other object.
        QCOMPARE(frmGrupo5W2H, m_grupo);
        m_grupo->show();
    }

    void cleanup()
    {
        // Windows are deleted in reverse order of creation, then restaurar runs after all four are
        // gone.
        delete m_rel;
        delete m_item;
        delete m_sub;
        delete m_grupo;
        restaurar();
    }

    void pillarOpensItsSubgroupsAndComesBack()
    {
        sql({QStringLiteral(
            "INSERT INTO subgrupo5w2h (ID_LICENCIADO, ID_GRUPO5W2H, DESC_SUBGRUPO5W2H, ORDEM) "
            "VALUES (1, 4, 'NUVEM', 1), (1, 4, 'ARQUIVO', 2), (1, 5, 'OUTRO', 1), "
            "(2, 4, 'DE OUTRO LICENCIADO', 1)")});
        QCOMPARE(w<QPushButton>(m_grupo, "spbGrupo4")->text(),
                 QStringLiteral("Locais de Armazenamento (físicos ou digitais)"));
        // Opening a pillar hides the group window, shows the subgroup window, and sets the global
        // n5W2H_CAD to the pillar number.
        clica(m_grupo, "spbGrupo4");
        QVERIFY(!m_grupo->isVisible());
        QVERIFY(m_sub->isVisible());
        QCOMPARE(n5W2H_CAD, 4);
        QCOMPARE(w<QLabel>(m_sub, "lblTitulo")->text(), QStringLiteral("LOCAIS DE ARMAZENAMENTO"));
        QCOMPARE(w<QPushButton>(m_sub, "spbItens")->text(), QStringLiteral("Local Armazenamento"));
        // the tenant's subgroups of the pillar, by description, on the first
        QCOMPARE(m_grupo->qryGR5W2H->recordCount(), 2);
        QCOMPARE(w<QLabel>(m_sub, "lblSubGrupo")->text(), QStringLiteral("ARQUIVO"));
        QVERIFY(w<QPushButton>(m_sub, "spbNovo")->isEnabled());
        QVERIFY(!w<QPushButton>(m_sub, "spbSalvar")->isEnabled());
        // One access-log row is written per window opened, in the order the user reached them.
        QCOMPARE(linhas(QStringLiteral(
                     "SELECT TABELA_LOGACESSO, LOG_LOGACESSO FROM logacesso ORDER BY ID_LOGACESSO")),
                 (QStringList{QStringLiteral("GRUPO 5W2H|Acessou Grupo 5W2H"),
                              QStringLiteral("SUB GRUPO 5W2H|Acessou Sub Grupo 5W2H")}));

        clica(m_sub, "spbVoltar");
        QVERIFY(!m_sub->isVisible());
        QVERIFY(m_grupo->isVisible());
    }

    void newSubgroupTakesOrderOfTheLastByDescription()
    {
        // an empty pillar: the first new subgroup gets 1
        clica(m_grupo, "spbGrupo2");
        // Pillar 2 has no rows at this point, so this exercises the empty-list path for the order
        // number.
        QCOMPARE(m_grupo->qryGR5W2H->recordCount(), 0);
        clica(m_sub, "spbNovo");
        // While a record is being edited, going back is disabled.
        QVERIFY(!w<QPushButton>(m_sub, "spbVoltar")->isEnabled());
        acrescenta(w<QLineEdit>(m_sub, "edtDESC_SUBGRUPO5W2H"), QStringLiteral("CLIENTES"));
        acrescenta(w<QPlainTextEdit>(m_sub, "mmoDET_SUBGRUPO5W2H"), QStringLiteral("Pessoas"));
        // The counter shows what is left of the 600-character detail. "Pessoas" has 7 characters,
        // and 600 − 7 = 593.
        QCOMPARE(w<QLabel>(m_sub, "lblContador")->text(), QStringLiteral("593"));
        clica(m_sub, "spbSalvar");
        QVERIFY(w<QPushButton>(m_sub, "spbNovo")->isEnabled());
        // the second takes the order of the alphabetically last plus one, repeats included
        sql({QStringLiteral(
            "INSERT INTO subgrupo5w2h (ID_LICENCIADO, ID_GRUPO5W2H, DESC_SUBGRUPO5W2H, ORDEM) "
            "VALUES (1, 2, 'ALUNOS', 1)")});
        // Choosing the pillar again reloads the list so that the row inserted behind the window's
        // back is seen.
        clica(m_grupo, "spbGrupo2");
        clica(m_sub, "spbNovo");
        acrescenta(w<QLineEdit>(m_sub, "edtDESC_SUBGRUPO5W2H"), QStringLiteral("BOLSISTAS"));
        // The last subgroup by description is CLIENTES, with ORDEM 1, even though ALUNOS shares
        // that order. So BOLSISTAS gets 1 + 1 = 2.
        clica(m_sub, "spbSalvar");
        QCOMPARE(linhas(QStringLiteral("SELECT ID_LICENCIADO, ID_GRUPO5W2H, DESC_SUBGRUPO5W2H, "
                                       "DET_SUBGRUPO5W2H, ORDEM FROM subgrupo5w2h ORDER BY ID_SUBGRUPO5W2H")),
                 (QStringList{QStringLiteral("1|2|CLIENTES|Pessoas|1"), QStringLiteral("1|2|ALUNOS||1"),
                              QStringLiteral("1|2|BOLSISTAS||2")}));
    }

    void subgroupOfAnActivityIsNotDeleted()
    {
        sql({QStringLiteral(
            "INSERT INTO subgrupo5w2h (ID_LICENCIADO, ID_GRUPO5W2H, DESC_SUBGRUPO5W2H, ORDEM) "
            "VALUES (1, 3, 'RH', 1), (1, 3, 'VENDAS', 2)")});
        sql({QStringLiteral("INSERT INTO loteprocesso (ID_LICENCIADO, TITULO_PROCESSO, ID_SUBGRUPO5W2H) "
                            "VALUES (1, 'FOLHA', %1)")
                 .arg(idSubgrupo(QStringLiteral("RH")))});
        // The responder is created before any dialog can appear, and it keeps every text shown for
        // the rest of the test.
        ScriptedResponder r;
        abreSubgrupo(3, QStringLiteral("RH"));
        r.answerYes();
        clica(m_sub, "spbExcluir");
        QCOMPARE(r.texts(DialogKind::Question).size(), 1);
        // The question must match character for character, including the \r line breaks.
        QCOMPARE(r.texts(DialogKind::Question).first(),
                 QStringLiteral("ATENÇÃO! \rPode haver movimentações vinculadas a este registro.\rA exlusão "
                                "causará a perda total das lançamentos vinculadss"));
        // RH is referenced by an activity in loteprocesso, so the delete is refused after the Yes,
        // and the error carries the database message after this prefix.
        QCOMPARE(r.texts(DialogKind::Error).size(), 1);
        QVERIFY(r.texts(DialogKind::Error)
                    .first()
                    .startsWith(QStringLiteral("Erro ao Excluir Sub Grupo 5W2H: ")));
        // Both subgroups remain, and the list is still usable for the next delete.
        QCOMPARE(m_grupo->qryGR5W2H->recordCount(), 2);
        // a free one goes
        QVERIFY(m_grupo->qryGR5W2H->locate(QStringLiteral("DESC_SUBGRUPO5W2H"), QStringLiteral("VENDAS")));
        r.answerYes();
        clica(m_sub, "spbExcluir");
        // Still one error: the count is cumulative, so this shows the VENDAS delete raised none.
        QCOMPARE(r.texts(DialogKind::Error).size(), 1);
        QCOMPARE(linhas(QStringLiteral("SELECT DESC_SUBGRUPO5W2H FROM subgrupo5w2h")),
                 QStringList{QStringLiteral("RH")});
        // After either outcome, the window is back in browse mode with Novo enabled.
        QVERIFY(w<QPushButton>(m_sub, "spbNovo")->isEnabled());
    }

    // A subgroup that still has items is kept, mapped by an activity or not (its
    // items would lose their subgroup); one without items goes.
    void subgroupWithItemsIsNotDeleted_data()
    {
        QTest::addColumn<bool>("itens");
        QTest::addColumn<bool>("mapeado");
        QTest::newRow("items mapped by an activity") << true << true;
        QTest::newRow("items not mapped") << true << false;
        QTest::newRow("no items") << false << false;
    }

    void subgroupWithItemsIsNotDeleted()
    {
        QFETCH(bool, itens);
        QFETCH(bool, mapeado);
        sql({QStringLiteral(
            "INSERT INTO subgrupo5w2h (ID_LICENCIADO, ID_GRUPO5W2H, DESC_SUBGRUPO5W2H, ORDEM) "
            "VALUES (1, 1, 'CADASTRAIS', 1)")});
        const int cad = idSubgrupo(QStringLiteral("CADASTRAIS"));
        // Two items, CPF and RG, are placed under the subgroup; in the mapped case, CPF is also
        // referenced by a mapping.
        if (itens)
            sql({QStringLiteral(
                     "INSERT INTO item5w2h (ID_LICENCIADO, ID_GRUPO5W2H, ID_SUBGRUPO5W2H, DESC_ITEM5W2H, "
                     "ORDEM) VALUES (1, 1, %1, 'CPF', 1), (1, 1, %1, 'RG', 2)")
                     .arg(cad)});
        if (mapeado)
            sql({QStringLiteral(
                     "INSERT INTO loteprocesso (ID_LICENCIADO, TITULO_PROCESSO) VALUES (1, 'FOLHA')"),
                 QStringLiteral("INSERT INTO mapeamentodados (ID_LICENCIADO, ID_PROCESSO, ID_GRUPO5W2H, "
                                "ID_SUBGRUPO5W2H, ID_ITEM5W2H) SELECT 1, P.ID_PROCESSO, 1, %1, I.ID_ITEM5W2H "
                                "FROM loteprocesso P, item5w2h I WHERE I.DESC_ITEM5W2H = 'CPF'")
                     .arg(cad)});
        ScriptedResponder r;
        abreSubgrupo(1, QStringLiteral("CADASTRAIS"));
        r.answerYes();
        clica(m_sub, "spbExcluir");
        QCOMPARE(r.texts(DialogKind::Question).size(), 1);
        // Without items, the delete succeeds silently and the table is left empty.
        if (!itens) {
            QCOMPARE(r.texts(DialogKind::Error), QStringList());
            QCOMPARE(linhas(QStringLiteral("SELECT COUNT(*) FROM subgrupo5w2h")),
                     QStringList{QStringLiteral("0")});
            return;
        }
        QCOMPARE(r.texts(DialogKind::Error).size(), 1);
        QVERIFY(r.texts(DialogKind::Error)
                    .first()
                    .startsWith(QStringLiteral("Erro ao Excluir Sub Grupo 5W2H: ")));
        // The refused subgroup stays in the list, and both items still point to it.
        QCOMPARE(m_grupo->qryGR5W2H->recordCount(), 1);
        QCOMPARE(linhas(QStringLiteral(
                     "SELECT S.DESC_SUBGRUPO5W2H, I.DESC_ITEM5W2H FROM item5w2h I "
                     "JOIN subgrupo5w2h S ON S.ID_SUBGRUPO5W2H = I.ID_SUBGRUPO5W2H ORDER BY I.ORDEM")),
                 (QStringList{QStringLiteral("CADASTRAIS|CPF"), QStringLiteral("CADASTRAIS|RG")}));
        // A refused delete removes no mapping either: the count stays at 1 or 0, as seeded.
        QCOMPARE(linhas(QStringLiteral("SELECT COUNT(*) FROM mapeamentodados")),
                 QStringList{QString::number(mapeado ? 1 : 0)});
        QVERIFY(w<QPushButton>(m_sub, "spbNovo")->isEnabled());
    }

    void deletingAnItemRenumbers_data()
    {
        QTest::addColumn<bool>("sim");
        QTest::addColumn<QStringList>("depois");
        // The stored orders 2, 5 and 9 become consecutive from 1 in list order.
        QTest::newRow("yes") << true << QStringList{QStringLiteral("A|1"), QStringLiteral("C|2")};
        // No still renumbers the list
        QTest::newRow("no") << false
                            << QStringList{QStringLiteral("A|1"), QStringLiteral("B|2"),
                                           QStringLiteral("C|3")};
    }

    void deletingAnItemRenumbers()
    {
        QFETCH(bool, sim);
        QFETCH(QStringList, depois);
        sql({QStringLiteral(
            "INSERT INTO subgrupo5w2h (ID_LICENCIADO, ID_GRUPO5W2H, DESC_SUBGRUPO5W2H, ORDEM) "
            "VALUES (1, 1, 'CADASTRAIS', 1), (1, 1, 'SAUDE', 2)")});
        const int cad = idSubgrupo(QStringLiteral("CADASTRAIS"));
        const int sau = idSubgrupo(QStringLiteral("SAUDE"));
        // CADASTRAIS gets A with 2, B with 5 and C with 9, seeded out of order; X under SAUDE has
        // 7. The item list sorts by ORDEM, giving A, B, C.
        sql({QStringLiteral(
                 "INSERT INTO item5w2h (ID_LICENCIADO, ID_GRUPO5W2H, ID_SUBGRUPO5W2H, DESC_ITEM5W2H, ORDEM) "
                 "VALUES (1, 1, %1, 'C', 9), (1, 1, %1, 'A', 2), (1, 1, %1, 'B', 5), (1, 1, %2, 'X', 7)")
                 .arg(cad)
                 .arg(sau)});
        abreSubgrupo(1, QStringLiteral("CADASTRAIS"));
        clica(m_sub, "spbItens");
        QVERIFY(m_item->isVisible());
        // The item window blocks the rest of the application while it is open.
        QCOMPARE(m_item->windowModality(), Qt::ApplicationModal);
        QCOMPARE(w<QLabel>(m_item, "lblSubGrupo")->text(), QStringLiteral("CADASTRAIS"));
        QCOMPARE(m_grupo->qryIT5W2H->recordCount(), 3);
        // moveTo is zero-based, so position 1 is the second row, B, which is the one spbExcluir
        // removes.
        m_grupo->qryIT5W2H->moveTo(1);
        QCOMPARE(m_grupo->qryIT5W2H->value(QStringLiteral("DESC_ITEM5W2H")).toString(), QStringLiteral("B"));

        ScriptedResponder r;
        if (sim)
            r.answerYes();
        else
            r.answerNo();
        // Either answer renumbers the subgroup's items. With Yes, B goes first, leaving A=1 and
        // C=2; with No, A=1, B=2, C=3.
        clica(m_item, "spbExcluir");
        QCOMPARE(r.texts(DialogKind::Question).size(), 1);
        QCOMPARE(r.texts(DialogKind::Error), QStringList());
        QCOMPARE(linhas(QStringLiteral("SELECT DESC_ITEM5W2H, ORDEM FROM item5w2h WHERE ID_SUBGRUPO5W2H = %1 "
                                       "ORDER BY ORDEM")
                            .arg(cad)),
                 depois);
        // the other subgroup is left alone; the list shows the stored orders
        QCOMPARE(linhas(QStringLiteral("SELECT ORDEM FROM item5w2h WHERE ID_SUBGRUPO5W2H = %1").arg(sau)),
                 QStringList{QStringLiteral("7")});
        QCOMPARE(m_grupo->qryIT5W2H->recordCount(), depois.size());
        // The last row's ORDEM equals the row count, which shows the list was reloaded after
        // renumbering rather than keeping 9.
        m_grupo->qryIT5W2H->last();
        QCOMPARE(m_grupo->qryIT5W2H->value(QStringLiteral("ORDEM")).toInt(), int(depois.size()));
        // After the delete, the window returns to the general tab.
        QCOMPARE(w<QTabWidget>(m_item, "pgcItem")->currentWidget()->objectName(), QStringLiteral("tsGeral"));
    }

    void itemUsedByAMappingIsKept()
    {
        sql({QStringLiteral(
            "INSERT INTO subgrupo5w2h (ID_LICENCIADO, ID_GRUPO5W2H, DESC_SUBGRUPO5W2H, ORDEM) "
            "VALUES (1, 1, 'CADASTRAIS', 1)")});
        const int cad = idSubgrupo(QStringLiteral("CADASTRAIS"));
        sql({QStringLiteral(
                 "INSERT INTO item5w2h (ID_LICENCIADO, ID_GRUPO5W2H, ID_SUBGRUPO5W2H, DESC_ITEM5W2H, ORDEM) "
                 "VALUES (1, 1, %1, 'CPF', 1)")
                 .arg(cad),
             QStringLiteral("INSERT INTO loteprocesso (ID_LICENCIADO, TITULO_PROCESSO) VALUES (1, 'FOLHA')"),
             QStringLiteral(
                 "INSERT INTO mapeamentodados (ID_LICENCIADO, ID_PROCESSO, ID_GRUPO5W2H, ID_SUBGRUPO5W2H, "
                 "ID_ITEM5W2H) SELECT 1, P.ID_PROCESSO, 1, %1, I.ID_ITEM5W2H FROM loteprocesso P, item5w2h I")
                 .arg(cad)});
        abreSubgrupo(1, QStringLiteral("CADASTRAIS"));
        clica(m_sub, "spbItens");
        ScriptedResponder r;
        r.answerYes();
        // The mapping references the item, so the delete fails. Both the item and the mapping
        // survive, and the window returns to browse mode.
        clica(m_item, "spbExcluir");
        QCOMPARE(r.texts(DialogKind::Error).size(), 1);
        QVERIFY(r.texts(DialogKind::Error).first().startsWith(QStringLiteral("Erro ao Excluir Item 5W2H: ")));
        QCOMPARE(linhas(QStringLiteral("SELECT DESC_ITEM5W2H FROM item5w2h")),
                 QStringList{QStringLiteral("CPF")});
        QCOMPARE(linhas(QStringLiteral("SELECT COUNT(*) FROM mapeamentodados")),
                 QStringList{QStringLiteral("1")});
        QCOMPARE(m_grupo->qryIT5W2H->recordCount(), 1);
        QVERIFY(w<QPushButton>(m_item, "spbNovo")->isEnabled());
    }

    void newItemIsSavedInCapitalsWithItsLegalBasis()
    {
        sql({QStringLiteral(
                 "INSERT INTO baseslegais (ID_LICENCIADO, DESC_BL) VALUES (1, 'ART 7 I'), (1, 'ART 7 II')"),
             QStringLiteral(
                 "INSERT INTO subgrupo5w2h (ID_LICENCIADO, ID_GRUPO5W2H, DESC_SUBGRUPO5W2H, ORDEM) "
                 "VALUES (1, 3, 'RH', 1)")});
        const int rh = idSubgrupo(QStringLiteral("RH"));
        sql({QStringLiteral(
                 "INSERT INTO item5w2h (ID_LICENCIADO, ID_GRUPO5W2H, ID_SUBGRUPO5W2H, DESC_ITEM5W2H, ORDEM) "
                 "VALUES (1, 3, %1, 'FOLHA', 4)")
                 .arg(rh)});
        abreSubgrupo(3, QStringLiteral("RH"));
        clica(m_sub, "spbItens");
        auto *bl = w<QComboBox>(m_item, "cbxBL");
        // Index 0 is the empty choice, and indexes 1 and 2 are the bases in stored order.
        QCOMPARE(bl->count(), 3); // none, then the two bases

        // Starting a new item switches to the detail tab.
        clica(m_item, "spbNovo");
        QCOMPARE(w<QTabWidget>(m_item, "pgcItem")->currentWidget()->objectName(),
                 QStringLiteral("tsDetalhe"));
        acrescenta(w<QLineEdit>(m_item, "edtDESC_ITEM5W2H"), QStringLiteral("admissao"));
        // Typed text is turned to capitals as it goes in.
        QCOMPARE(w<QLineEdit>(m_item, "edtDESC_ITEM5W2H")->text(), QStringLiteral("ADMISSAO"));
        // the detail stops at 600 characters
        auto *det = w<QPlainTextEdit>(m_item, "mmoDET_ITEM5W2H");
        // 598 characters plus the typed "abcd" overflow the limit, so only "ab" is accepted. That
        // gives 600 characters and a counter of 0.
        det->setPlainText(QString(598, QLatin1Char('x')));
        det->moveCursor(QTextCursor::End);
        acrescenta(det, QStringLiteral("abcd"));
        QCOMPARE(det->toPlainText().size(), 600);
        QVERIFY(det->toPlainText().endsWith(QStringLiteral("xab")));
        QCOMPARE(w<QLabel>(m_item, "lblContador")->text(), QStringLiteral("0"));
        bl->setCurrentIndex(2);
        // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the
        // test emits it by hand for the window to pick up the basis.
        emit bl->activated(2);
        acrescenta(w<QPlainTextEdit>(m_item, "mmoLEICOMP_ITEM5W2H"), QStringLiteral("CLT"));
        clica(m_item, "spbSalvar");
        QVERIFY(w<QPushButton>(m_item, "spbNovo")->isEnabled());

        // editing back to no basis stores NULL, never 0
        clica(m_item, "spbNovo");
        acrescenta(w<QLineEdit>(m_item, "edtDESC_ITEM5W2H"), QStringLiteral("ferias"));
        bl->setCurrentIndex(0);
        emit bl->activated(0);
        clica(m_item, "spbSalvar");
        // Each new item takes one more than the largest order, FOLHA's 4, giving 5 and then 6. The
        // fourth column compares the subgroup ID and yields 1. NULL detail and basis read as empty
        // fields.
        QCOMPARE(
            linhas(QStringLiteral("SELECT I.DESC_ITEM5W2H, I.ORDEM, I.ID_GRUPO5W2H, I.ID_SUBGRUPO5W2H = %1, "
                                  "CHAR_LENGTH(CONVERT(I.DET_ITEM5W2H USING utf8mb4)), B.DESC_BL, "
                                  "I.ID_BL IS NULL, I.LEICOMP_ITEM5W2H FROM item5w2h I "
                                  "LEFT JOIN baseslegais B ON B.ID_BL = I.ID_BL ORDER BY I.ORDEM")
                       .arg(rh)),
            (QStringList{QStringLiteral("FOLHA|4|3|1|||1|"),
                         QStringLiteral("ADMISSAO|5|3|1|600|ART 7 II|0|CLT"),
                         QStringLiteral("FERIAS|6|3|1|||1|")}));

        // cancelling a new item stores nothing
        clica(m_item, "spbNovo");
        acrescenta(w<QLineEdit>(m_item, "edtDESC_ITEM5W2H"), QStringLiteral("descartado"));
        // Cancel discards the pending insert, leaving three rows stored and three listed.
        clica(m_item, "spbCancelar");
        QCOMPARE(linhas(QStringLiteral("SELECT COUNT(*) FROM item5w2h")), QStringList{QStringLiteral("3")});
        QCOMPARE(m_grupo->qryIT5W2H->recordCount(), 3);
    }

    void listingShowsLegalBasisOnlyForActivities_data()
    {
        QTest::addColumn<int>("pilar");
        // Pillar 3 is the activities pillar, the only one whose listing prints legal bases.
        QTest::newRow("activities") << 3;
        QTest::newRow("data kinds") << 1;
    }

    void listingShowsLegalBasisOnlyForActivities()
    {
        QFETCH(int, pilar);
        // ZONA has ORDEM 1 and AREA has ORDEM 2, so the listing order proves sorting by
        // description. The single item goes under AREA with the only basis.
        sql({QStringLiteral("INSERT INTO baseslegais (ID_LICENCIADO, DESC_BL) VALUES (1, 'ART 7 V')"),
             QStringLiteral(
                 "INSERT INTO subgrupo5w2h (ID_LICENCIADO, ID_GRUPO5W2H, DESC_SUBGRUPO5W2H, "
                 "DET_SUBGRUPO5W2H, ORDEM) VALUES (1, %1, 'ZONA', 'fim', 1), (1, %1, 'AREA', 'inicio', 2)")
                 .arg(pilar)});
        sql({QStringLiteral(
                 "INSERT INTO item5w2h (ID_LICENCIADO, ID_GRUPO5W2H, ID_SUBGRUPO5W2H, DESC_ITEM5W2H, "
                 "DET_ITEM5W2H, ORDEM, ID_BL, LEICOMP_ITEM5W2H) SELECT 1, %1, %2, 'CONTRATO', 'detalhe', 1, "
                 "ID_BL, 'CLT art 2' FROM baseslegais")
                 .arg(pilar)
                 .arg(idSubgrupo(QStringLiteral("AREA")))});
        // The global licensee name feeds the listing's footer line.
        cNomeLicenciado = QStringLiteral("ORGANIZACAO TESTE");
        QString erro;
        // Preparar returns a null document and fills erro when it fails, so the error reaches the
        // failure message.
        auto doc = m_rel->Preparar(pilar5W2H(pilar)->titulo, pilar, &erro);
        QVERIFY2(doc, qPrintable(erro));
        const QStringList t = doc->texts();
        const QStringList esperado{QStringLiteral("LEI GERAL DE PROTEÇÃO DE DADOS"),
                                   pilar5W2H(pilar)->titulo,
                                   QStringLiteral("AREA"),
                                   QStringLiteral("inicio"),
                                   QStringLiteral("CONTRATO"),
                                   QStringLiteral("detalhe"),
                                   QStringLiteral("ZONA"),
                                   QStringLiteral("fim"),
                                   QStringLiteral("LICENCIADO: ORGANIZACAO TESTE")};
        int ultimo = -1;
        // Each text must first appear after the previous one. indexOf returns −1 for a missing
        // text, which fails the first check, since ultimo starts at −1.
        for (const QString &e : esperado) {
            const int i = int(t.indexOf(e));
            QVERIFY2(i > ultimo, qPrintable(e + QStringLiteral(" in ") + t.join(QLatin1Char('/'))));
            if (e != QStringLiteral("LICENCIADO: ORGANIZACAO TESTE"))
                ultimo = i;
        }
        // Both the basis and the complementary law print only for pillar 3, even though the item
        // carries them in both rows.
        QCOMPARE(t.contains(QStringLiteral("ART 7 V")), pilar == 3);
        QCOMPARE(t.contains(QStringLiteral("CLT art 2")), pilar == 3);
    }
};

QTEST_MAIN(Test5W2H)
#include "tst_5w2h.moc"
