// A list whose rows are edited in a window of their own, over a scratch table:
// new and edited rows stored through the editor with the list kept on them and
// its filter in force, the editor left without storing, the empty list, the
// delete, an editor shown without waiting, the editor that reads its row by
// key, keeping what was typed when the database refuses a new row, and one
// that stays open on the row it stored.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "Connection.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "EditorLinha.h"
#include "FormCadastro.h"
#include "GuardaDigitado.h"
#include "ListaComEditor.h"
#include "TestDb.h"
#include "uFormularios.h"

namespace {

const QString kEditor = QStringLiteral("frmEditorGrupoTeste");

QPushButton *botao(QWidget *janela, QLayout *layout, const char *nome)
{
    auto *b = new QPushButton(QString::fromLatin1(nome), janela);
    b->setObjectName(QString::fromLatin1(nome));
    layout->addWidget(b);
    return b;
}

// The editor of one row, as a .ui builds one: the fields in pnlCampos, the
// buttons spbSalvar and spbVoltar. Without the panel the field lies on the
// window itself, beside a button that fills it (spbAnexo) and one that acts
// on the stored row (spbEnviar).
class Editor : public EditorLinha
{
public:
    explicit Editor(bool comPainel = true) : EditorLinha(QStringLiteral("Erro ao Salvar Grupo: "))
    {
        auto *layout = new QVBoxLayout(this);
        if (comPainel) {
            auto *campos = new QWidget(this);
            campos->setObjectName(QStringLiteral("pnlCampos"));
            nome = new QLineEdit(campos);
            layout->addWidget(campos);
        } else {
            nome = new QLineEdit(this);
            layout->addWidget(nome);
            botao(this, layout, "spbAnexo");
            agirSobreLido(botao(this, layout, "spbEnviar"));
        }
        botao(this, layout, "spbSalvar");
        botao(this, layout, "spbVoltar");
        ligarBotoes();
    }

    void porChave(Dataset *ds)
    {
        lerPorChave(ds, QStringLiteral("ID"), QStringLiteral("Erro ao abrir Grupo: "));
    }

    QLineEdit *nome;
    // When set, a new row is stored with it in one transaction.
    std::function<bool()> completar;

protected:
    void ligar(DataBinder &b) override { b.bind(nome, QStringLiteral("NOME_GRUPO")); }
    QWidget *primeiroCampo() const override { return nome; }
    void preencherNovo() override { dataset()->setValue(QStringLiteral("PRAZO_GRUPO"), 7); }
    bool gravar() override { return completar ? gravarNovo(completar) : EditorLinha::gravar(); }
};

// The list window: its four buttons, the grid and a panel that waits while an
// editor shown without waiting is open.
class Lista : public ListaEditorDialogo
{
public:
    Lista(Dataset *ds, bool porChave, bool modal)
    {
        auto *layout = new QVBoxLayout(this);
        for (const char *nome : {"spbNovo", "spbEditar", "spbExcluir", "spbVoltar"})
            botao(this, layout, nome);
        topo = new QWidget(this);
        grade = new QTableView(this);
        layout->addWidget(topo);
        layout->addWidget(grade);
        DeclaracaoListaEditor d;
        d.dataset = ds;
        d.grade = grade;
        d.colunas = {{QStringLiteral("NOME_GRUPO"), QStringLiteral("GRUPO")}};
        d.editor = kEditor;
        d.porChave = porChave;
        d.editorModal = modal;
        d.inativosComEditor = {topo};
        d.editarAoDuploClique = true;
        d.semLinhasEditar = QStringLiteral("Não há grupo");
        d.semLinhasExcluir = QStringLiteral("Não há grupo a excluir");
        d.erroExcluir = QStringLiteral("Erro ao Excluir Grupo: ");
        declarar(d);
    }

    QWidget *topo;
    QTableView *grade;
    QStringList fins; // "gravado" / "deixado" after each editor
    QList<bool> exclusoes;
    bool confirma = true;

    using CicloListaEditor::abrirLista;

protected:
    void preencherNovo() override { dataset()->setValue(QStringLiteral("PRAZO_GRUPO"), 10); }
    void aposEditor(bool gravado) override { fins << (gravado ? "gravado" : "deixado"); }
    bool confirmarExclusao() override { return confirma; }
    void aposExcluir(bool excluido) override { exclusoes << excluido; }
};

void clicar(QWidget *janela, const char *nome)
{
    janela->findChild<QPushButton *>(QString::fromLatin1(nome))->click();
}

} // namespace

class TestListaComEditor : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScratchDatabase> m_db;
    std::unique_ptr<Dataset> m_lista;
    std::unique_ptr<Dataset> m_linha; // the editor's own row, by key
    std::unique_ptr<Editor> m_editor;

    Connection &conn() { return m_db->connection(); }
    int contar(const QString &nome = {})
    {
        return conn()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM grupo WHERE :N IS NULL OR NOME_GRUPO = :N"),
                    {{QStringLiteral("N"), nome.isEmpty() ? QVariant() : QVariant(nome)}})
            .toInt();
    }
    int inserir(const QString &nome)
    {
        conn().exec(QStringLiteral("INSERT INTO grupo (ID_LICENCIADO, NOME_GRUPO) VALUES (1, :N)"),
                    {{QStringLiteral("N"), nome}});
        return conn().scalar(QStringLiteral("SELECT MAX(ID_GRUPO) FROM grupo")).toInt();
    }
    void digitar(const QString &texto)
    {
        m_editor->nome->selectAll();
        QTest::keyClicks(m_editor->nome, texto);
    }
    QString atual() { return m_lista->value(QStringLiteral("NOME_GRUPO")).toString(); }

    // Runs corpo in the modal editor once it shows; an editor still open
    // after it is closed, so that a failing test fails rather than waits.
    void noEditor(const std::function<void()> &corpo)
    {
        QTimer::singleShot(0, this, [this, corpo] {
            if (m_editor->isVisible())
                corpo();
            else
                QTest::qFail("no editor", __FILE__, __LINE__);
            if (m_editor->isVisible())
                m_editor->close();
        });
    }
    // Types into the modal editor once it shows, then presses its buttons in turn.
    void noEditor(const QString &texto, const QList<const char *> &botoes)
    {
        noEditor([this, texto, botoes] {
            digitar(texto);
            for (const char *b : botoes)
                if (m_editor->isVisible())
                    clicar(m_editor.get(), b);
            QVERIFY2(!m_editor->isVisible(), "the editor stayed open");
        });
    }

private slots:
    void initTestCase()
    {
        m_db = std::make_unique<ScratchDatabase>(QStringLiteral("listaeditor"));
        QVERIFY2(m_db->isOpen(), "test database not reachable");
        QVERIFY(conn().exec(QStringLiteral("CREATE TABLE grupo (ID_GRUPO INT AUTO_INCREMENT PRIMARY KEY, "
                                           "ID_LICENCIADO INT, NOME_GRUPO VARCHAR(20) NOT NULL UNIQUE, "
                                           "PRAZO_GRUPO INT) ENGINE=InnoDB")));
    }

    void cleanupTestCase() { m_db.reset(); }

    void init()
    {
        QVERIFY(conn().exec(QStringLiteral("DELETE FROM grupo")));
        m_lista = std::make_unique<Dataset>(&conn());
        m_lista->setSql(QStringLiteral("SELECT * FROM grupo WHERE ID_LICENCIADO = :L ORDER BY NOME_GRUPO"));
        m_lista->setUpdateTable(QStringLiteral("grupo"), QStringLiteral("ID_GRUPO"));
        m_lista->setCachedUpdates(true);
        m_linha = std::make_unique<Dataset>(&conn());
        m_linha->setSql(QStringLiteral("SELECT * FROM grupo WHERE ID_GRUPO = :ID"));
        m_linha->setUpdateTable(QStringLiteral("grupo"), QStringLiteral("ID_GRUPO"));
        m_linha->setCachedUpdates(true);
        m_editor = std::make_unique<Editor>();
        Formularios::registrar(kEditor, m_editor.get());
    }

    void cleanup()
    {
        Formularios::remover(kEditor);
        m_editor.reset();
        m_linha.reset();
        m_lista.reset();
    }

    // On the list's row and by key alike: a new row gets the tenant and its
    // defaults and is stored through the editor, the list standing on it with
    // its filter in force; a second row edited stays the current one; an
    // editor left by "Voltar" stores nothing and leaves the list as it was.
    void novoEditadoEDeixado_data()
    {
        QTest::addColumn<bool>("porChave");
        QTest::newRow("on the list's row") << false;
        QTest::newRow("by key") << true;
    }

    void novoEditadoEDeixado()
    {
        QFETCH(bool, porChave);
        if (porChave)
            m_editor->porChave(m_linha.get());
        inserir(QStringLiteral("ALFA"));
        inserir(QStringLiteral("DELTA"));
        inserir(QStringLiteral("ZULU"));
        ScriptedResponder r;
        Lista j(m_lista.get(), porChave, true);
        j.show();
        QVERIFY(j.abrirLista({{QStringLiteral("L"), 1}}));
        // the filter in force: ZULU hidden
        m_lista->setFilter(
            {{QStringLiteral("NOME_GRUPO"), FilterCondition::NotEquals, QStringLiteral("ZULU")}});
        QCOMPARE(m_lista->recordCount(), 2);

        noEditor(QStringLiteral("BETA"), {"spbSalvar"});
        clicar(&j, "spbNovo");
        QCOMPARE(j.fins, QStringList{QStringLiteral("gravado")});
        QCOMPARE(contar(QStringLiteral("BETA")), 1);
        const QVariant prazo =
            conn().scalar(QStringLiteral("SELECT PRAZO_GRUPO FROM grupo WHERE NOME_GRUPO = 'BETA'"));
        QCOMPARE(prazo.toInt(), porChave ? 7 : 10); // the editor's defaults by key, the list's otherwise
        QCOMPARE(conn()
                     .scalar(QStringLiteral("SELECT ID_LICENCIADO FROM grupo WHERE NOME_GRUPO = 'BETA'"))
                     .toInt(),
                 1);
        QCOMPARE(atual(), QStringLiteral("BETA"));
        QCOMPARE(m_lista->recordCount(), 3); // ZULU still filtered out
        QVERIFY(!m_lista->isEditing());

        // a second record: DELTA renamed, the list on it after the new order
        QVERIFY(m_lista->locate(QStringLiteral("NOME_GRUPO"), QStringLiteral("DELTA")));
        const QVariant id = m_lista->value(QStringLiteral("ID_GRUPO"));
        noEditor(QStringLiteral("AAA"), {"spbSalvar"});
        emit j.grade->doubleClicked(j.grade->model()->index(m_lista->recNo(), 0));
        QCOMPARE(j.fins.last(), QStringLiteral("gravado"));
        QCOMPARE(m_lista->value(QStringLiteral("ID_GRUPO")), id);
        QCOMPARE(atual(), QStringLiteral("AAA"));
        QCOMPARE(m_lista->recNo(), 0);
        QCOMPARE(m_lista->recordCount(), 3);

        // typed, then left by "Voltar": nothing stored, the list unchanged
        noEditor(QStringLiteral("OUTRO"), {"spbVoltar"});
        clicar(&j, "spbEditar");
        QCOMPARE(j.fins.last(), QStringLiteral("deixado"));
        QCOMPARE(atual(), QStringLiteral("AAA"));
        QVERIFY(!m_lista->isEditing() && !m_lista->hasPendingUpdates());
        noEditor(QStringLiteral("NOVO"), {"spbVoltar"});
        clicar(&j, "spbNovo");
        QCOMPARE(m_lista->recordCount(), 3);
        QCOMPARE(contar(), 4);
        QCOMPARE(r.unexpected(), 0);
        QCOMPARE(r.records().size(), 0);

        // Esc closes the list as "Voltar" does
        QTest::keyClick(&j, Qt::Key_Escape);
        QVERIFY(!j.isVisible());
    }

    // An empty list tells why "Editar" and "Excluir" do nothing; "Excluir"
    // asks, then asks the window (a captcha), and deletes only when both agree.
    void vazioEExclusao()
    {
        ScriptedResponder r;
        Lista j(m_lista.get(), false, true);
        j.show();
        QVERIFY(j.abrirLista({{QStringLiteral("L"), 1}}));
        clicar(&j, "spbEditar");
        clicar(&j, "spbExcluir");
        QCOMPARE(r.texts(DialogKind::Information),
                 (QStringList{QStringLiteral("Não há grupo"), QStringLiteral("Não há grupo a excluir")}));
        QVERIFY(!m_editor->isVisible());

        inserir(QStringLiteral("ALFA"));
        QVERIFY(j.abrirLista({{QStringLiteral("L"), 1}}));
        r.clear();
        r.answerNo();
        clicar(&j, "spbExcluir");
        j.confirma = false;
        r.answerYes();
        clicar(&j, "spbExcluir");
        QCOMPARE(contar(), 1);
        j.confirma = true;
        r.answerYes();
        clicar(&j, "spbExcluir");
        QCOMPARE(contar(), 0);
        QCOMPARE(r.texts(DialogKind::Question),
                 QStringList(3, TextoPerguntaExclusao(PerguntaExclusao::Vinculados)));
        QCOMPARE(j.exclusoes, (QList<bool>{false, false, true}));
        QCOMPARE(m_lista->recordCount(), 0);
        QCOMPARE(r.unexpected(), 0);
    }

    // Shown without waiting, the editor holds the row while the list's panel
    // waits; the buttons do nothing meanwhile; closing the list drops the row
    // and the editor with it.
    void editorSemEspera()
    {
        inserir(QStringLiteral("ALFA"));
        ScriptedResponder r;
        Lista j(m_lista.get(), false, false);
        j.show();
        QVERIFY(j.abrirLista({{QStringLiteral("L"), 1}}));
        clicar(&j, "spbEditar");
        QVERIFY(m_editor->isVisible());
        QVERIFY(!j.topo->isEnabled());
        clicar(&j, "spbNovo");
        QCOMPARE(m_lista->state(), Dataset::Edit);
        digitar(QStringLiteral("BETA"));
        clicar(m_editor.get(), "spbSalvar");
        QVERIFY(!m_editor->isVisible());
        QVERIFY(j.topo->isEnabled());
        QCOMPARE(j.fins, QStringList{QStringLiteral("gravado")});
        QCOMPARE(contar(QStringLiteral("BETA")), 1);

        clicar(&j, "spbNovo");
        digitar(QStringLiteral("GAMA"));
        j.close();
        QVERIFY(!m_editor->isVisible());
        QVERIFY(j.topo->isEnabled());
        QVERIFY(!m_lista->isEditing() && !m_lista->hasPendingUpdates());
        QCOMPARE(contar(), 1);
        QCOMPARE(j.fins.last(), QStringLiteral("deixado"));
        QCOMPARE(r.unexpected(), 0);
    }

    // By key: the row of that key, and only it, is read; a key no longer
    // there is said and opens nothing; Esc on typed input asks first.
    void leituraPorChave()
    {
        inserir(QStringLiteral("ALFA"));
        const int id = inserir(QStringLiteral("BETA"));
        m_editor->porChave(m_linha.get());
        ScriptedResponder r;
        noEditor([&] {
            QCOMPARE(m_editor->nome->text(), QStringLiteral("BETA"));
            QCOMPARE(m_linha->recordCount(), 1);
            QVERIFY(!m_editor->novo());
            m_editor->nome->end(false);
            QTest::keyClicks(m_editor->nome, QStringLiteral("X"));
            r.answerNo();
            QTest::keyClick(m_editor.get(), Qt::Key_Escape);
            QVERIFY(m_editor->isVisible());
            QCOMPARE(m_editor->nome->text(), QStringLiteral("BETAX"));
            r.answerYes();
            QTest::keyClick(m_editor.get(), Qt::Key_Escape);
        });
        QCOMPARE(m_editor->EditarChave(id), int(QDialog::Rejected));
        QCOMPARE(r.texts(DialogKind::Question), QStringList(2, TextoPerguntaDescartar()));
        QCOMPARE(contar(QStringLiteral("BETAX")), 0);

        r.clear();
        QCOMPARE(m_editor->EditarChave(id + 100), int(QDialog::Rejected));
        QCOMPARE(r.texts(DialogKind::Error),
                 QStringList{QStringLiteral("Erro ao abrir Grupo: registro não encontrado")});
        QVERIFY(!m_editor->isVisible());
        QCOMPARE(r.unexpected(), 0);
    }

    // A new row the database refuses (a name taken; a write after it that
    // fails, undoing both) stays in the editor as typed, a new row still;
    // corrected, it is stored once.
    void novoRecusadoFicaComoDigitado_data()
    {
        QTest::addColumn<bool>("transacao");
        QTest::newRow("refused insert") << false;
        QTest::newRow("transaction undone") << true;
    }

    void novoRecusadoFicaComoDigitado()
    {
        QFETCH(bool, transacao);
        inserir(QStringLiteral("ALFA"));
        m_editor->porChave(m_linha.get());
        bool completa = false;
        if (transacao)
            m_editor->completar = [&] {
                return completa &&
                       conn().exec(QStringLiteral("UPDATE grupo SET PRAZO_GRUPO = 30 WHERE ID_GRUPO = :I"),
                                   {{QStringLiteral("I"), m_linha->lastInsertId()}});
            };
        ScriptedResponder r;
        noEditor([&] {
            digitar(transacao ? QStringLiteral("BETA") : QStringLiteral("ALFA"));
            clicar(m_editor.get(), "spbSalvar");
            QVERIFY(m_editor->isVisible());
            QCOMPARE(r.texts(DialogKind::Error).size(), 1);
            QVERIFY(r.texts(DialogKind::Error).first().startsWith(QStringLiteral("Erro ao Salvar Grupo: ")));
            QCOMPARE(m_editor->nome->text(), transacao ? QStringLiteral("BETA") : QStringLiteral("ALFA"));
            QVERIFY(m_editor->novo());
            QVERIFY(m_linha->isEditing());
            QCOMPARE(m_linha->value(QStringLiteral("PRAZO_GRUPO")).toInt(), 7);
            QCOMPARE(contar(), 1);
            completa = true;
            digitar(QStringLiteral("GAMA"));
            clicar(m_editor.get(), "spbSalvar");
        });
        QCOMPARE(m_editor->EditarChave(QVariant()), int(QDialog::Accepted));
        QCOMPARE(contar(), 2);
        QCOMPARE(contar(QStringLiteral("GAMA")), 1);
        QCOMPARE(m_editor->chave(),
                 conn().scalar(QStringLiteral("SELECT ID_GRUPO FROM grupo WHERE NOME_GRUPO = 'GAMA'")));
        QCOMPARE(
            conn().scalar(QStringLiteral("SELECT PRAZO_GRUPO FROM grupo WHERE NOME_GRUPO = 'GAMA'")).toInt(),
            transacao ? 30 : 7);
        QCOMPARE(r.unexpected(), 0);
    }

    // An editor that offers a next step on the row it stored stays open after
    // "Salvar": the row is stored and only read from then on (its fields off,
    // in a panel or not; only the next step and "Voltar" act), Esc closes it
    // unasked (what was typed is stored) and keeps the row; opened again, the
    // row is edited again.
    void abertoAposGravar_data()
    {
        QTest::addColumn<bool>("comPainel");
        QTest::newRow("fields in pnlCampos") << true;
        QTest::newRow("fields on the window") << false;
    }
    void abertoAposGravar()
    {
        QFETCH(bool, comPainel);
        struct EditorComPasso : Editor
        {
            using Editor::Editor;
            int passos = 0;
            void aposGravar() override { ++passos; }
        };
        const int id = inserir(QStringLiteral("ALFA"));
        EditorComPasso editor(comPainel);
        editor.porChave(m_linha.get());
        ScriptedResponder r;
        QSignalSpy fins(&editor, &QDialog::finished);
        auto salvar = editor.findChild<QPushButton *>(QStringLiteral("spbSalvar"));
        // what a person can still use: the field, and each button but "Salvar"
        auto ativos = [&editor] {
            QStringList nomes;
            if (editor.nome->isEnabled())
                nomes << QStringLiteral("nome");
            for (QPushButton *b : editor.findChildren<QPushButton *>())
                if (b->isEnabled() && b->objectName() != QLatin1String("spbSalvar"))
                    nomes << b->objectName();
            nomes.sort();
            return nomes;
        };
        const QStringList editando =
            comPainel ? QStringList{QStringLiteral("nome"), QStringLiteral("spbVoltar")}
                      : QStringList{QStringLiteral("nome"), QStringLiteral("spbAnexo"),
                                    QStringLiteral("spbEnviar"), QStringLiteral("spbVoltar")};
        const QStringList lido = comPainel
                                     ? QStringList{QStringLiteral("spbVoltar")}
                                     : QStringList{QStringLiteral("spbEnviar"), QStringLiteral("spbVoltar")};
        QVERIFY(editor.MostrarChave(id));
        QCOMPARE(ativos(), editando);
        editor.nome->selectAll();
        QTest::keyClicks(editor.nome, QStringLiteral("BETA"));
        clicar(&editor, "spbSalvar");
        QVERIFY(editor.isVisible());
        QCOMPARE(editor.passos, 1);
        QCOMPARE(fins.count(), 0);
        QCOMPARE(contar(QStringLiteral("BETA")), 1);
        QVERIFY(!m_linha->isEditing() && !editor.editando());
        QVERIFY(!salvar->isEnabled());
        QCOMPARE(ativos(), lido);

        QTest::keyClick(&editor, Qt::Key_Escape);
        QVERIFY(!editor.isVisible());
        QCOMPARE(fins.count(), 1);
        QCOMPARE(contar(QStringLiteral("BETA")), 1);
        QVERIFY(r.texts(DialogKind::Question).isEmpty());

        QVERIFY(editor.MostrarChave(id));
        QVERIFY(salvar->isEnabled());
        QCOMPARE(ativos(), editando);
        QCOMPARE(editor.nome->text(), QStringLiteral("BETA"));
        clicar(&editor, "spbVoltar");
        QCOMPARE(r.unexpected(), 0);
    }
};

QTEST_MAIN(TestListaComEditor)
#include "tst_listacomeditor.moc"
