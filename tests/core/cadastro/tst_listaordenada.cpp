// The ordered list over a scratch table of two groups: the moves at the ends
// and in between, a second row moved after the first, "Novo" numbered after
// what is stored (not what is listed), the editor's store and drop, the
// deletion that numbers the rest, and refusals that leave the order as it was.

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

#include "Connection.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "EditorLinha.h"
#include "ListaOrdenada.h"
#include "TestDb.h"

namespace {

QPushButton *botaoDe(QWidget *janela, const char *nome)
{
    auto *b = janela->findChild<QPushButton *>(QString::fromLatin1(nome));
    Q_ASSERT(b);
    return b;
}

void clica(QWidget *janela, const char *nome)
{
    QTest::mouseClick(botaoDe(janela, nome), Qt::LeftButton);
}

// The editor of a row: its name, "Salvar" and "Voltar".
class EditorDePosto : public EditorLinha
{
public:
    EditorDePosto() : EditorLinha(QStringLiteral("Erro ao Salvar Posto: "))
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(nome);
        for (const char *n : {"spbSalvar", "spbVoltar"}) {
            auto *b = new QPushButton(QString::fromLatin1(n), this);
            b->setObjectName(QString::fromLatin1(n));
            layout->addWidget(b);
        }
        ligarBotoes();
    }

    QLineEdit *nome = new QLineEdit(this);

protected:
    void ligar(DataBinder &b) override { b.bind(nome, QStringLiteral("NOME_POSTO")); }
    QWidget *primeiroCampo() const override { return nome; }
};

// A list built the way a .ui builds one: the grid and the six buttons; the
// rows of one group, declared as an ordered list.
class ListaDePostos : public ListaOrdenada
{
public:
    ListaDePostos(Dataset *ds, EditorDePosto *ed)
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(grade);
        for (const char *n : {"spbNovo", "spbEditar", "spbExcluir", "spbCima", "spbBaixo", "spbVoltar"}) {
            auto *b = new QPushButton(QString::fromLatin1(n), this);
            b->setObjectName(QString::fromLatin1(n));
            layout->addWidget(b);
        }
        DeclaracaoCadastro d;
        d.dataset = ds;
        d.grade = grade;
        d.colunas = {{QStringLiteral("ORDEM"), QStringLiteral("ORD")},
                     {QStringLiteral("NOME_POSTO"), QStringLiteral("POSTO")}};
        d.escopoOrdem = [this] {
            return EscopoOrdem{QStringLiteral("posto"),
                               QStringLiteral("ID_POSTO"),
                               QStringLiteral("GRUPO = :G"),
                               {{QStringLiteral("G"), grupo}}};
        };
        d.editor = [ed] { return ed; };
        d.erroMover = QStringLiteral("Erro ao Mover Registro: ");
        d.erroExcluir = QStringLiteral("Erro ao Excluir Posto: ");
        declarar(d);
    }

    int grupo = 1;
    int mudancas = 0; // linhaAtualMudou() calls
    QTableView *grade = new QTableView(this);

protected:
    void preencherNovo() override { dataset()->setValue(QStringLiteral("GRUPO"), grupo); }
    void linhaAtualMudou() override { ++mudancas; }
};

} // namespace

class TestListaOrdenada : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScratchDatabase> m_db;
    std::unique_ptr<Dataset> m_ds;
    std::unique_ptr<EditorDePosto> m_editor;
    std::unique_ptr<ListaDePostos> m_lista;

    Connection &conn() { return m_db->connection(); }

    int posto(int grupo, int ordem, const QString &nome)
    {
        const bool ok = conn().exec(
            QStringLiteral(
                "INSERT INTO posto (ID_LICENCIADO, GRUPO, ORDEM, NOME_POSTO) VALUES (1, :G, :O, :N)"),
            {{QStringLiteral("G"), grupo}, {QStringLiteral("O"), ordem}, {QStringLiteral("N"), nome}});
        return ok ? conn().scalar(QStringLiteral("SELECT LAST_INSERT_ID()")).toInt() : 0;
    }

    // A group as stored: "ORDEM NOME" in its order.
    QStringList grupo(int g)
    {
        return TestDb::linhas(conn(),
                              QStringLiteral("SELECT ORDEM, NOME_POSTO FROM posto WHERE GRUPO = :G "
                                             "ORDER BY ORDEM, ID_POSTO"),
                              {{QStringLiteral("G"), g}});
    }

    QString atual() { return m_ds->value(QStringLiteral("NOME_POSTO")).toString(); }

    // Shows the list of a group of A, B and C (1..3) next to a group 2 of X and Y.
    void abrir(int g = 1)
    {
        m_lista->grupo = g;
        m_ds->setParam(QStringLiteral("G"), g);
        QVERIFY(m_ds->open());
        m_lista->show();
    }

    void naLinha(const QString &nome) { QVERIFY(m_ds->locate(QStringLiteral("NOME_POSTO"), nome)); }

    // Answers the modal editor the next click opens.
    void noEditor(const QString &nome, const char *botaoEditor)
    {
        QTimer::singleShot(0, m_editor.get(), [this, nome, botaoEditor] {
            QVERIFY(m_editor->isVisible());
            m_editor->nome->clear();
            QTest::keyClicks(m_editor->nome, nome);
            clica(m_editor.get(), botaoEditor);
            if (m_editor->isVisible())
                m_editor->done(QDialog::Rejected);
        });
    }

private slots:
    void initTestCase()
    {
        m_db = std::make_unique<ScratchDatabase>(QStringLiteral("ordenada"));
        QVERIFY2(m_db->isOpen(), "test database not reachable");
        QVERIFY(conn().exec(QStringLiteral("CREATE TABLE posto (ID_POSTO INT AUTO_INCREMENT PRIMARY KEY, "
                                           "ID_LICENCIADO INT, GRUPO INT NOT NULL, ORDEM INT, "
                                           "NOME_POSTO VARCHAR(20) NOT NULL) ENGINE=InnoDB")));
    }

    void cleanupTestCase() { m_db.reset(); }

    void init()
    {
        QVERIFY(conn().exec(QStringLiteral("DROP TRIGGER IF EXISTS recusa_posto")));
        QVERIFY(conn().exec(QStringLiteral("DELETE FROM posto")));
        posto(1, 1, QStringLiteral("A"));
        posto(1, 2, QStringLiteral("B"));
        posto(1, 3, QStringLiteral("C"));
        posto(2, 7, QStringLiteral("X"));
        posto(2, 9, QStringLiteral("Y"));
        m_ds = std::make_unique<Dataset>(&conn());
        m_ds->setSql(QStringLiteral("SELECT * FROM posto WHERE GRUPO = :G ORDER BY ORDEM, ID_POSTO"));
        m_ds->setUpdateTable(QStringLiteral("posto"), QStringLiteral("ID_POSTO"));
        m_ds->setCachedUpdates(true);
        m_editor = std::make_unique<EditorDePosto>();
        m_lista = std::make_unique<ListaDePostos>(m_ds.get(), m_editor.get());
    }

    void cleanup()
    {
        m_lista.reset();
        m_editor.reset();
        m_ds.reset();
    }

    // A move exchanges the row with its neighbour in the group as stored and
    // the list comes back on it; the first up and the last down stay.
    void moves_data()
    {
        QTest::addColumn<QString>("linha");
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QStringList>("depois");
        QTest::newRow("first up") << "A"
                                  << "spbCima" << QStringList{"1|A", "2|B", "3|C"};
        QTest::newRow("last down") << "C"
                                   << "spbBaixo" << QStringList{"1|A", "2|B", "3|C"};
        QTest::newRow("middle up") << "B"
                                   << "spbCima" << QStringList{"1|B", "2|A", "3|C"};
        QTest::newRow("middle down") << "B"
                                     << "spbBaixo" << QStringList{"1|A", "2|C", "3|B"};
        QTest::newRow("last up") << "C"
                                 << "spbCima" << QStringList{"1|A", "2|C", "3|B"};
    }

    void moves()
    {
        QFETCH(QString, linha);
        QFETCH(QString, botao);
        QFETCH(QStringList, depois);
        ScriptedResponder r;
        abrir();
        naLinha(linha);
        clica(m_lista.get(), botao.toLatin1().constData());
        QCOMPARE(grupo(1), depois);
        QCOMPARE(atual(), linha);
        QCOMPARE(m_lista->Atual(), m_ds->value(QStringLiteral("ID_POSTO")).toInt());
        // the list shows the order as stored
        QStringList listados;
        for (int i = 0; i < m_ds->recordCount(); ++i)
            listados << m_ds->rowValue(i, m_ds->fieldIndex(QStringLiteral("NOME_POSTO"))).toString();
        QStringList esperados;
        for (const QString &l : depois)
            esperados << l.section(u'|', 1);
        QCOMPARE(listados, esperados);
        QCOMPARE(grupo(2), (QStringList{"7|X", "9|Y"}));
        QCOMPARE(r.unexpected(), 0);
    }

    // A second row moved after the first: each press acts on the row the grid
    // stands on then, and the list follows it.
    void secondRowAfterFirst()
    {
        ScriptedResponder r;
        abrir();
        naLinha(QStringLiteral("C"));
        clica(m_lista.get(), "spbCima");
        clica(m_lista.get(), "spbCima");
        QCOMPARE(grupo(1), (QStringList{"1|C", "2|A", "3|B"}));
        QCOMPARE(atual(), QStringLiteral("C"));
        naLinha(QStringLiteral("B"));
        clica(m_lista.get(), "spbCima");
        QCOMPARE(grupo(1), (QStringList{"1|C", "2|B", "3|A"}));
        QCOMPARE(atual(), QStringLiteral("B"));
        QVERIFY(m_lista->mudancas > 0);
        QCOMPARE(r.unexpected(), 0);
    }

    // "Novo" in the group of X (7) and Y (9), with Y filtered out of the list:
    // the new row is numbered after the highest stored (10), belongs to the
    // tenant and its group, and the list stands on it; "Voltar" in the editor
    // stores nothing. "Editar" stores the typed name on the same row.
    void newNumberedAfterStoredAndEdit()
    {
        ScriptedResponder r;
        m_ds->setSql(QStringLiteral("SELECT * FROM posto WHERE GRUPO = :G AND NOME_POSTO <> 'Y' "
                                    "ORDER BY ORDEM, ID_POSTO"));
        abrir(2);
        QCOMPARE(m_ds->recordCount(), 1);
        noEditor(QStringLiteral("Z"), "spbSalvar");
        clica(m_lista.get(), "spbNovo");
        QCOMPARE(grupo(2), (QStringList{"7|X", "9|Y", "10|Z"}));
        QCOMPARE(
            conn().scalar(QStringLiteral("SELECT ID_LICENCIADO FROM posto WHERE NOME_POSTO = 'Z'")).toInt(),
            1);
        QCOMPARE(atual(), QStringLiteral("Z"));
        QCOMPARE(grupo(1), (QStringList{"1|A", "2|B", "3|C"}));

        noEditor(QStringLiteral("W"), "spbVoltar");
        clica(m_lista.get(), "spbNovo");
        QCOMPARE(grupo(2).size(), 3);
        QVERIFY(!m_ds->isEditing());

        naLinha(QStringLiteral("X"));
        noEditor(QStringLiteral("X2"), "spbSalvar");
        clica(m_lista.get(), "spbEditar");
        QCOMPARE(grupo(2), (QStringList{"7|X2", "9|Y", "10|Z"}));
        QCOMPARE(atual(), QStringLiteral("X2"));
        QCOMPARE(r.unexpected(), 0);
    }

    // The deletion asks first ("No" keeps the row), then numbers the rest of
    // the group 1..n and leaves the other group alone.
    void deleteNumbersTheRest()
    {
        ScriptedResponder r;
        abrir();
        naLinha(QStringLiteral("B"));
        r.answerNo();
        clica(m_lista.get(), "spbExcluir");
        QCOMPARE(grupo(1).size(), 3);
        r.answerYes();
        clica(m_lista.get(), "spbExcluir");
        QCOMPARE(r.texts(DialogKind::Question).size(), 2);
        QCOMPARE(grupo(1), (QStringList{"1|A", "2|C"}));
        QCOMPARE(m_ds->recordCount(), 2);
        QCOMPARE(atual(), QStringLiteral("A"));
        QCOMPARE(grupo(2), (QStringList{"7|X", "9|Y"}));
        QCOMPARE(r.unexpected(), 0);
    }

    // A write the database refuses (a move, a deletion) shows its message
    // and leaves the order as it was, the list on the same row.
    void refusalLeavesTheOrder()
    {
        ScriptedResponder r;
        abrir();
        naLinha(QStringLiteral("B"));
        QVERIFY(conn().exec(QStringLiteral("CREATE TRIGGER recusa_posto BEFORE UPDATE ON posto FOR EACH ROW "
                                           "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'ordem travada'")));
        clica(m_lista.get(), "spbCima");
        QCOMPARE(r.texts(DialogKind::Error),
                 QStringList{QStringLiteral("Erro ao Mover Registro: ordem travada")});
        QCOMPARE(grupo(1), (QStringList{"1|A", "2|B", "3|C"}));
        QCOMPARE(atual(), QStringLiteral("B"));

        // the deletion's numbering is refused: the row stays with the others
        r.answerYes();
        clica(m_lista.get(), "spbExcluir");
        QCOMPARE(r.texts(DialogKind::Error).size(), 2);
        QCOMPARE(r.texts(DialogKind::Error).last(), QStringLiteral("Erro ao Excluir Posto: ordem travada"));
        QCOMPARE(grupo(1), (QStringList{"1|A", "2|B", "3|C"}));
        QCOMPARE(atual(), QStringLiteral("B"));
        QCOMPARE(r.unexpected(), 0);
    }
};

QTEST_MAIN(TestListaOrdenada)
#include "tst_listaordenada.moc"
