// The list-and-edit base over a scratch table: the cycle of its buttons, the
// checks with the focus on the failing field, refusals, the ways out and a
// window of two lists.

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include "Connection.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "FormCadastro.h"
#include "FuncoesBase.h"
#include "TestDb.h"

namespace {

// The exact text expected in both Question dialogs of excluirPerguntaAntes, one per click of
// spbExcluir; it is compared whole, so any change to the form's wording must be copied here.
const QString kPergunta = QStringLiteral("ATENÇÃO! \rPode haver movimentações vinculadas a este registro.\r"
                                         "A exlusão causará a perda total das lançamentos vinculados");

// The six buttons of a window, found by name, in a layout of the window.
QVBoxLayout *botoes(QWidget *janela)
{
    // The layout is set on the window itself, so the constructors of Janela and JanelaDeclarada
    // add their own widgets to this same column, below the buttons.
    auto *layout = new QVBoxLayout(janela);
    // modoEdicao, modoNavegacao and the tests find these buttons by object name through findChild,
    // so each name must stay exactly as spelled.
    for (const char *nome : {"spbNovo", "spbEditar", "spbSalvar", "spbCancelar", "spbExcluir", "spbVoltar"}) {
        auto *b = new QPushButton(QString::fromLatin1(nome), janela);
        b->setObjectName(QString::fromLatin1(nome));
        layout->addWidget(b);
    }
    return layout;
}

// A window built in code the way a .ui builds one: the six buttons, pages
// Geral and Detalhe, the grid and a panel with two fields, for each list.
class Janela : public CadastroDialogo
{
public:
    // Janela holds one entry per dataset passed in, in the same order, so listas.at(1) holds the
    // widgets of the second dataset, as duasListas relies on.
    struct Lista
    {
        QTabWidget *paginas;
        QTableView *grade;
        QFrame *pnl;
        QLineEdit *nome;
        QLineEdit *prazo;
        QComboBox *tipo;
    };

    // For each dataset it builds a tab widget, with Geral holding the grid and Detalhe holding the
    // panel. It then fills a DeclaracaoCadastro, declares it and binds the two fields. duasListas
    // expects typing in the second list's field to leave the first list's field empty.
    explicit Janela(const QList<Dataset *> &datasets)
    {
        QVBoxLayout *layout = botoes(this);
        for (Dataset *ds : datasets) {
            Lista l;
            l.paginas = new QTabWidget(this);
            auto *geral = new QWidget;
            auto *detalhe = new QWidget;
            l.paginas->addTab(geral, QStringLiteral("Geral"));
            l.paginas->addTab(detalhe, QStringLiteral("Detalhe"));
            l.grade = new QTableView(geral);
            l.pnl = new QFrame(detalhe);
            l.nome = new QLineEdit(l.pnl);
            l.prazo = new QLineEdit(l.pnl);
            l.tipo = new QComboBox(l.pnl);
            // tipo is bound to no column; escPerguntaAntesDeDescartar opens its drop-down only to
            // see that Esc then closes the popup and not the window.
            l.tipo->addItems({QStringLiteral("A"), QStringLiteral("B")});
            layout->addWidget(l.paginas);

            DeclaracaoCadastro d;
            d.dataset = ds;
            d.paginas = l.paginas;
            d.tsGeral = geral;
            d.tsDetalhe = detalhe;
            d.pnlDetalhe = l.pnl;
            d.grade = l.grade;
            d.colunas = {{QStringLiteral("NOME_GRUPO"), QStringLiteral("GRUPO")}};
            d.primeiroCampo = l.nome;
            // With this set, modoEdicao expects the grid disabled while a row is edited, and
            // modoNavegacao expects it enabled again afterwards.
            d.listaInativaAoEditar = true;
            // The record name appears in the save error, which novoChecadoGravadoERecusado expects
            // to begin with "Erro ao Salvar Grupo: ".
            d.registro = QStringLiteral("Grupo");
            declarar(d);
            // Binding nome to NOME_GRUPO is what lets a failed check naming that column put the
            // focus on l.nome.
            binder()->bind(l.nome, QStringLiteral("NOME_GRUPO"));
            binder()->bind(l.prazo, QStringLiteral("PRAZO_GRUPO"));
            listas << l;
        }
    }

    // salvos counts the calls of aposSalvar, so the tests can see that a refused save adds
    // nothing.
    QList<Lista> listas;
    int salvos = 0;

    using CicloCadastro::usarCadastro;

protected:
    // Every new row starts with PRAZO_GRUPO 10, and duasListas finds 10 stored for 'LONGO'.
    // Because 10 > 5, such a row also meets the filter of the second list in that test.
    void preencherNovo() override { dataset()->setValue(QStringLiteral("PRAZO_GRUPO"), 10); }
    // An empty name fails with a message and the column NOME_GRUPO. The tests expect that message
    // as a Warning and the focus on the field bound to the column. An empty return lets the save
    // go on.
    ChecagemCadastro checar() override
    {
        if (dataset()->value(QStringLiteral("NOME_GRUPO")).toString().isEmpty())
            return {QStringLiteral("Informe o nome"), QStringLiteral("NOME_GRUPO")};
        return {};
    }
    void aposSalvar() override { ++salvos; }
};

// A window whose declaration does the wiring: a search box, an order column,
// option buttons, a panel enabled only while editing and a field bound to no
// column that a check names.
class JanelaDeclarada : public CadastroDialogo
{
public:
    // The member widgets are initialised before this body runs, so they exist when the layout
    // takes them. The explicit QWidget * list type lets widgets of mixed types share one loop.
    explicit JanelaDeclarada(Dataset *ds)
    {
        QVBoxLayout *layout = botoes(this);
        for (QWidget *w : std::initializer_list<QWidget *>{pesquisa, grade, nome, extra, tipos, a, b})
            layout->addWidget(w);
        // edtExtra is the name that checar's failure gives, and the test expects the focus to land
        // on extra even though it is bound to no column.
        extra->setObjectName(QStringLiteral("edtExtra"));
        DeclaracaoCadastro d;
        d.dataset = ds;
        d.grade = grade;
        d.primeiroCampo = nome;
        d.pesquisa = pesquisa;
        d.campoPesquisa = QStringLiteral("NOME_ITEM");
        // tipos is enabled only while editing: the test finds it disabled after the search and
        // enabled after spbEditarClick.
        d.ativosAoEditar = {tipos};
        // A new row takes the highest ORDEM plus one. With orders 5, 2 and 3 stored, the test
        // expects 6, even though the list is sorted by NOME_ITEM.
        d.colunaOrdem = QStringLiteral("ORDEM");
        // This is the prefix of the Error shown when the list cannot open; the test swaps in a
        // query on a missing table to see it.
        d.erroAbrir = QStringLiteral("Erro ao Abrir Itens: ");
        d.registro = QStringLiteral("Item");
        declarar(d);
        binder()->bind(nome, QStringLiteral("NOME_ITEM"));
        // The buttons map to the values in order, a to "A" and b to "B". Clicking a writes "A"
        // into the current row, and a row holding "B" shows b checked.
        vincularOpcoes(tipos, {a, b}, QStringLiteral("TIPO_ITEM"),
                       {QStringLiteral("A"), QStringLiteral("B")});
    }

    QLineEdit *pesquisa = new QLineEdit(this);
    QTableView *grade = new QTableView(this);
    QLineEdit *nome = new QLineEdit(this);
    QLineEdit *extra = new QLineEdit(this);
    QFrame *tipos = new QFrame(this);
    QRadioButton *a = new QRadioButton(QStringLiteral("A"), tipos);
    QRadioButton *b = new QRadioButton(QStringLiteral("B"), tipos);
    // checar fills this from valorInicial, so the test can see the name the row had before editing
    // ("beta") while the field already holds "GAMA".
    QString nomeAntes;

    using CicloCadastro::abrirLista;

protected:
    // The third member, true, is what the test sees turn the failure into an Information dialog
    // instead of a Warning. The check keeps failing until extra holds text.
    ChecagemCadastro checar() override
    {
        nomeAntes = valorInicial(QStringLiteral("NOME_ITEM")).toString();
        if (extra->text().isEmpty())
            return {QStringLiteral("Informe o extra"), QStringLiteral("edtExtra"), true};
        return {};
    }
};

// True only when the whole edit state holds: Save and Cancel on, New and Back off, the panel
// enabled, the grid disabled and the Detalhe page (index 1) current.
bool modoEdicao(Janela &j, const Janela::Lista &l)
{
    auto ligado = [&j](const char *nome) {
        return j.findChild<QPushButton *>(QString::fromLatin1(nome))->isEnabled();
    };
    return ligado("spbSalvar") && ligado("spbCancelar") && !ligado("spbNovo") && !ligado("spbVoltar") &&
           l.pnl->isEnabled() && !l.grade->isEnabled() && l.paginas->currentIndex() == 1;
}

// Each condition is the opposite of modoEdicao, with the Geral page (index 0) current; a window
// caught between the two states fails both.
bool modoNavegacao(Janela &j, const Janela::Lista &l)
{
    auto ligado = [&j](const char *nome) {
        return j.findChild<QPushButton *>(QString::fromLatin1(nome))->isEnabled();
    };
    return !ligado("spbSalvar") && !ligado("spbCancelar") && ligado("spbNovo") && ligado("spbVoltar") &&
           !l.pnl->isEnabled() && l.grade->isEnabled() && l.paginas->currentIndex() == 0;
}

} // namespace

class TestFormCadastro : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScratchDatabase> m_db;
    std::unique_ptr<Dataset> m_grupos;

    Connection &conn() { return m_db->connection(); }
    // Counts rows in the table itself, not in the dataset, so the tests can tell a stored row from
    // one that is only cached.
    int contar() { return conn().scalar(QStringLiteral("SELECT COUNT(*) FROM grupo")).toInt(); }

    // Builds a dataset over grupo filtered by the given where text and sorted by name. It writes
    // back to grupo keyed on ID_GRUPO, with cached updates. The caller must open it.
    std::unique_ptr<Dataset> grupos(const QString &where)
    {
        auto ds = std::make_unique<Dataset>(&conn());
        ds->setSql(QStringLiteral("SELECT * FROM grupo WHERE ") + where +
                   QStringLiteral(" ORDER BY NOME_GRUPO"));
        ds->setUpdateTable(QStringLiteral("grupo"), QStringLiteral("ID_GRUPO"));
        ds->setCachedUpdates(true);
        return ds;
    }

private slots:
    void initTestCase()
    {
        m_db = std::make_unique<ScratchDatabase>(QStringLiteral("cadastro"));
        // A failure in initTestCase stops QtTest from running any test function, so an unreachable
        // database gives one clear failure.
        QVERIFY2(m_db->isOpen(), "test database not reachable");
        // NOT NULL UNIQUE on NOME_GRUPO is what makes the database refuse a second 'A' in
        // novoChecadoGravadoERecusado.
        QVERIFY(conn().exec(QStringLiteral("CREATE TABLE grupo (ID_GRUPO INT AUTO_INCREMENT PRIMARY KEY, "
                                           "NOME_GRUPO VARCHAR(20) NOT NULL UNIQUE, PRAZO_GRUPO INT) "
                                           "ENGINE=InnoDB")));
    }

    void cleanupTestCase() { m_db.reset(); }

    void init()
    {
        // Each test starts with an empty grupo table and a fresh dataset over all rows ("1 = 1"),
        // so counts such as contar() == 1 depend only on that test.
        QVERIFY(conn().exec(QStringLiteral("DELETE FROM grupo")));
        m_grupos = grupos(QStringLiteral("1 = 1"));
        QVERIFY(m_grupos->open());
    }

    void cleanup() { m_grupos.reset(); }

    // The declaration's wiring: the search finds by the start of the name
    // (case as typed) and waits while a row is edited; a new row belongs to
    // the tenant and takes the highest order plus one, whatever the list's
    // sort; the options store their values; a check may name a field bound
    // to no column and be shown as information.
    void declaracaoLigaOsCampos()
    {
        // IF NOT EXISTS plus the DELETE below mean a rerun on the same database starts from the
        // same three rows.
        QVERIFY(
            conn().exec(QStringLiteral("CREATE TABLE IF NOT EXISTS item (ID_ITEM INT AUTO_INCREMENT PRIMARY "
                                       "KEY, ID_LICENCIADO INT, ORDEM INT, NOME_ITEM VARCHAR(20), "
                                       "TIPO_ITEM CHAR(1)) ENGINE=InnoDB")));
        QVERIFY(conn().exec(QStringLiteral("DELETE FROM item")));
        // 'BETA' and 'beta' differ only in case. The search for "b" must land on 'beta', which
        // shows the match keeps the case as typed. The orders 5, 2 and 3 set up the
        // highest-plus-one check.
        QVERIFY(conn().exec(QStringLiteral("INSERT INTO item (ID_LICENCIADO, ORDEM, NOME_ITEM, TIPO_ITEM) "
                                           "VALUES (1, 5, 'BETA', 'A'), (1, 2, 'ZETA', 'B'), "
                                           "(1, 3, 'beta', 'B')")));
        Dataset ds(&conn());
        ds.setSql(QStringLiteral("SELECT * FROM item WHERE ID_LICENCIADO = :L ORDER BY NOME_ITEM"));
        ds.setUpdateTable(QStringLiteral("item"), QStringLiteral("ID_ITEM"));
        ds.setCachedUpdates(true);
        ScriptedResponder r;
        JanelaDeclarada j(&ds);
        j.show();
        // A query on a missing table makes abrirLista fail with one Error carrying the declared
        // prefix. The real query is restored before the list is opened again.
        ds.setSql(QStringLiteral("SELECT * FROM sem_tabela"));
        QVERIFY(!j.abrirLista());
        QCOMPARE(r.texts(DialogKind::Error).size(), 1);
        QVERIFY(r.texts(DialogKind::Error).first().startsWith(QStringLiteral("Erro ao Abrir Itens: ")));
        ds.setSql(QStringLiteral("SELECT * FROM item WHERE ID_LICENCIADO = :L ORDER BY NOME_ITEM"));
        // The parameter L is bound to 1, the tenant of all three rows.
        QVERIFY(j.abrirLista({{QStringLiteral("L"), 1}}));
        QCOMPARE(ds.recordCount(), 3);

        QTest::keyClicks(j.pesquisa, QStringLiteral("b"));
        QCOMPARE(ds.value(QStringLiteral("NOME_ITEM")).toString(), QStringLiteral("beta"));
        QVERIFY(!j.a->isChecked() && j.b->isChecked());
        QVERIFY(!j.tipos->isEnabled());

        // After Edit the search box is disabled, so typing in it cannot move the row being edited.
        j.spbEditarClick();
        QVERIFY(!j.pesquisa->isEnabled());
        QVERIFY(j.tipos->isEnabled());
        j.a->click();
        QCOMPARE(ds.value(QStringLiteral("TIPO_ITEM")).toString(), QStringLiteral("A"));
        j.nome->clear();
        QTest::keyClicks(j.nome, QStringLiteral("GAMA"));
        // The name passes, but extra is empty, so the save is refused with an Information dialog
        // and the focus moves to extra.
        QVERIFY(!j.spbSalvarClick());
        QCOMPARE(r.texts(DialogKind::Information), QStringList{QStringLiteral("Informe o extra")});
        QCOMPARE(j.focusWidget(), j.extra);
        QCOMPARE(j.nomeAntes, QStringLiteral("beta"));
        QTest::keyClicks(j.extra, QStringLiteral("x"));
        QVERIFY(j.spbSalvarClick());
        QVERIFY(j.pesquisa->isEnabled());
        QCOMPARE(
            conn().scalar(QStringLiteral("SELECT TIPO_ITEM FROM item WHERE NOME_ITEM = 'GAMA'")).toString(),
            QStringLiteral("A"));

        // The new row is expected to carry nID_Licenciado as its tenant and ORDEM 6, one above the
        // highest order, 5; Cancel then drops it unsaved.
        j.spbNovoClick();
        QCOMPARE(ds.value(QStringLiteral("ID_LICENCIADO")).toInt(), nID_Licenciado);
        QCOMPARE(ds.value(QStringLiteral("ORDEM")).toInt(), 6);
        j.spbCancelarClick();
        QCOMPARE(r.unexpected(), 0);
    }

    void novoChecadoGravadoERecusado()
    {
        ScriptedResponder r;
        Janela j({m_grupos.get()});
        const Janela::Lista &l = j.listas.first();
        j.show();
        QVERIFY(modoNavegacao(j, l));

        QTest::mouseClick(j.findChild<QPushButton *>(QStringLiteral("spbNovo")), Qt::LeftButton);
        // The click has already begun a new row, and novo() called again is still expected to
        // return true and keep the edit state.
        QVERIFY(j.novo());
        QVERIFY(modoEdicao(j, l));
        QCOMPARE(m_grupos->value(QStringLiteral("PRAZO_GRUPO")).toInt(), 10);

        // a failed check: its message, the focus on its field, the row still in edit
        l.prazo->setFocus();
        QVERIFY(!j.spbSalvarClick());
        QCOMPARE(r.texts(DialogKind::Warning), QStringList{QStringLiteral("Informe o nome")});
        QCOMPARE(j.focusWidget(), l.nome);
        QVERIFY(modoEdicao(j, l));

        QTest::keyClicks(l.nome, QStringLiteral("A"));
        QVERIFY(j.spbSalvarClick());
        QCOMPARE(contar(), 1);
        QCOMPARE(j.salvos, 1);
        QVERIFY(modoNavegacao(j, l));

        // the database refuses a second "A": the row stays in edit as typed
        QTest::mouseClick(j.findChild<QPushButton *>(QStringLiteral("spbNovo")), Qt::LeftButton);
        QTest::keyClicks(l.nome, QStringLiteral("A"));
        QVERIFY(!j.spbSalvarClick());
        QCOMPARE(r.texts(DialogKind::Error).size(), 1);
        QVERIFY(r.texts(DialogKind::Error).first().startsWith(QStringLiteral("Erro ao Salvar Grupo: ")));
        QVERIFY(m_grupos->isEditing());
        QCOMPARE(l.nome->text(), QStringLiteral("A"));
        QCOMPARE(j.salvos, 1);
        // Cancel drops the refused row, leaving one record in the dataset and one in the table.
        QTest::mouseClick(j.findChild<QPushButton *>(QStringLiteral("spbCancelar")), Qt::LeftButton);
        QVERIFY(modoNavegacao(j, l));
        QCOMPARE(m_grupos->recordCount(), 1);
        QCOMPARE(contar(), 1);
        QCOMPARE(r.unexpected(), 0);
    }

    // Esc closes as the window's close does: the row being typed goes with it
    // (Esc once the question was answered Yes).
    void saidaDescartaOPendente_data()
    {
        QTest::addColumn<bool>("esc");
        QTest::newRow("close") << false;
        QTest::newRow("Esc") << true;
    }

    // A row with typed text is dropped both by a direct close() and by Esc answered Yes. Either
    // way the window hides and the list comes back. The responder is expected to hold one record
    // on the Esc path and none on close().
    void saidaDescartaOPendente()
    {
        QFETCH(bool, esc);
        ScriptedResponder r;
        Janela j({m_grupos.get()});
        const Janela::Lista &l = j.listas.first();
        j.show();
        j.spbNovoClick();
        QTest::keyClicks(l.nome, QStringLiteral("B"));
        QVERIFY(m_grupos->isEditing());
        if (esc) {
            r.answerYes();
            QTest::keyClick(&j, Qt::Key_Escape);
        } else {
            j.close();
        }
        QVERIFY(!j.isVisible());
        QVERIFY(!m_grupos->isEditing());
        QCOMPARE(m_grupos->recordCount(), 0);
        QVERIFY(l.grade->isEnabled());
        QVERIFY(!l.pnl->isEnabled());
        QCOMPARE(contar(), 0);
        QCOMPARE(r.records().size(), esc ? 1 : 0);
        // shown again: on the list, nothing pending
        j.show();
        QVERIFY(modoNavegacao(j, l));
    }

    // Esc or the title bar's close on a row holding typed input asks first: No
    // leaves the row in edit as typed, Yes drops it and closes; with nothing
    // typed they close unasked; Esc that closes an open drop-down closes only
    // the drop-down.
    void escPerguntaAntesDeDescartar_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<bool>("listaAberta");
        QTest::addColumn<int>("resposta"); // -1: no question; 0: No; 1: Yes
        QTest::addColumn<bool>("fecha");
        QTest::addColumn<bool>("barra"); // the title bar's close (the window system's) instead of Esc
        QTest::newRow("nothing typed") << QString() << false << -1 << true << false;
        QTest::newRow("typed, No") << "B" << false << 0 << false << false;
        QTest::newRow("typed, Yes") << "B" << false << 1 << true << false;
        QTest::newRow("drop-down open") << "B" << true << -1 << false << false;
        QTest::newRow("title bar, nothing typed") << QString() << false << -1 << true << true;
        QTest::newRow("title bar, typed, No") << "B" << false << 0 << false << true;
        QTest::newRow("title bar, typed, Yes") << "B" << false << 1 << true << true;
    }

    // The key and the close event go to the window handle, as the window system delivers them.
    // That is why the window must first be exposed.
    void escPerguntaAntesDeDescartar()
    {
        QFETCH(QString, digitado);
        QFETCH(bool, listaAberta);
        QFETCH(int, resposta);
        QFETCH(bool, fecha);
        QFETCH(bool, barra);
        ScriptedResponder r;
        Janela j({m_grupos.get()});
        const Janela::Lista &l = j.listas.first();
        j.show();
        QVERIFY(QTest::qWaitForWindowExposed(&j));
        j.spbNovoClick();
        QTest::keyClicks(l.nome, digitado);
        // The answer is set before the key so it is ready when the question comes. With nothing
        // typed, no answer is set and no question is expected.
        if (resposta == 1)
            r.answerYes();
        else if (resposta == 0)
            r.answerNo();
        if (listaAberta) {
            // With the drop-down open, Esc must close only the popup: no question is asked, the
            // window stays visible and the row stays in edit.
            l.tipo->showPopup();
            QVERIFY(QApplication::activePopupWidget());
        }
        // through the window system, as a key pressed or the title bar's close arrives
        if (barra) {
            // A close event sent to the QWindow stands for the title bar's close button.
            QCloseEvent pedido;
            QCoreApplication::sendEvent(j.windowHandle(), &pedido);
        } else {
            QTest::keyClick(j.windowHandle(), Qt::Key_Escape);
        }
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(r.texts(DialogKind::Question),
                 resposta < 0 ? QStringList() : QStringList{TextoPerguntaDescartar()});
        QCOMPARE(j.isVisible(), !fecha);
        QCOMPARE(m_grupos->isEditing(), !fecha);
        if (!fecha) {
            QVERIFY(modoEdicao(j, l));
            QCOMPARE(l.nome->text(), digitado);
        }
        // No case stores the row: Yes drops it, and No keeps it in edit.
        QCOMPARE(contar(), 0);
        QCOMPARE(r.unexpected(), 0);
    }

    void excluirPerguntaAntes()
    {
        // The row is inserted directly in the table, so refresh is needed before the dataset, and
        // the window, can see it.
        QVERIFY(conn().exec(QStringLiteral("INSERT INTO grupo (NOME_GRUPO) VALUES ('A')")));
        QVERIFY(m_grupos->refresh());
        ScriptedResponder r;
        Janela j({m_grupos.get()});
        const Janela::Lista &l = j.listas.first();
        j.show();
        // No leaves the row in the table. The Yes before the second click deletes it from both
        // table and dataset, and the window stays in navigation mode.
        r.answerNo();
        j.spbExcluirClick();
        QCOMPARE(contar(), 1);
        r.answerYes();
        j.spbExcluirClick();
        QCOMPARE(r.texts(DialogKind::Question), (QStringList{kPergunta, kPergunta}));
        QCOMPARE(contar(), 0);
        QCOMPARE(m_grupos->recordCount(), 0);
        QVERIFY(modoNavegacao(j, l));
    }

    // The buttons act on the list chosen; each list keeps its own fields.
    void duasListas()
    {
        // This dataset lists only rows with PRAZO_GRUPO above 5, so a new row filled with 10 by
        // preencherNovo belongs to it.
        auto longos = grupos(QStringLiteral("PRAZO_GRUPO > 5"));
        QVERIFY(longos->open());
        ScriptedResponder r;
        Janela j({m_grupos.get(), longos.get()});
        j.show();
        // usarCadastro(1) selects the second declared list, so spbNovoClick edits longos and
        // leaves m_grupos alone.
        j.usarCadastro(1);
        j.spbNovoClick();
        QVERIFY(longos->isEditing());
        QVERIFY(!m_grupos->isEditing());
        QVERIFY(modoEdicao(j, j.listas.at(1)));
        QTest::keyClicks(j.listas.at(1).nome, QStringLiteral("LONGO"));
        QVERIFY(j.listas.at(0).nome->text().isEmpty());
        QVERIFY(j.spbSalvarClick());
        QCOMPARE(
            conn().scalar(QStringLiteral("SELECT PRAZO_GRUPO FROM grupo WHERE NOME_GRUPO = 'LONGO'")).toInt(),
            10);
        QCOMPARE(r.records().size(), 0);
    }
};

// QTEST_MAIN provides a main that creates the QApplication the widgets need; the moc include
// builds the meta-object for the slots of a class defined in this .cpp.
QTEST_MAIN(TestFormCadastro)
#include "tst_formcadastro.moc"
