// The field bindings every form uses: colours by value on grid models, dates
// typed as dd/mm/yyyy, capitals, counted text and the catalogue box.

#include <QAbstractItemModelTester>
#include <QCalendarWidget>
#include <QComboBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include "CaixaCatalogo.h"
#include "CampoData.h"
#include "CamposTexto.h"
#include "Caracteres.h"
#include "Connection.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "DatasetModel.h"
#include "Dialogs.h"
#include "Gravacao.h"
#include "TestDb.h"

Q_DECLARE_METATYPE(CampoData::Escrita)

namespace {

// Types text as key events carrying it (non-ASCII included).
void digita(QWidget *w, const QString &texto)
{
    for (const QChar c : texto)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Each entry is one key press carrying that text: a character outside the
// 16-bit range comes whole, as a keyboard or an input method gives it.
void teclas(QWidget *w, const QStringList &textos)
{
    for (const QString &t : textos)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, t, Qt::NoModifier);
}

const QString EMOJI = QStringLiteral("\U0001F600");
const QString ACENTO = QStringLiteral("\u0301"); // combining acute accent
const QString BANDEIRA = QStringLiteral("\U0001F1E7\U0001F1F7");

} // namespace

class TestCamposDbui : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ScratchDatabase> m_db;
    Connection &conn() { return m_db->connection(); }

    void exec(const QString &sql)
    {
        QVERIFY2(conn().exec(sql), qPrintable(conn().lastError() + QStringLiteral(": ") + sql));
    }
    void abre(Dataset &ds, const QString &tabela)
    {
        ds.setSql(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(tabela));
        ds.setUpdateTable(tabela, QStringLiteral("ID"));
        ds.setCachedUpdates(true);
        QVERIFY(ds.open());
    }

private slots:
    void initTestCase()
    {
        m_db = std::make_unique<ScratchDatabase>(QStringLiteral("camposdbui"));
        QVERIFY2(m_db->isOpen(), "test database not reachable");
        exec(QStringLiteral("CREATE TABLE acao (ID INT PRIMARY KEY, NOME VARCHAR(40), STATUS VARCHAR(20), "
                            "FLAG INT, PRAZO INT, VENCE DATE)"));
        exec(QStringLiteral("INSERT INTO acao VALUES (1,'ALFA','ATRASADO',0,5,'2026-03-31'),"
                            "(2,'BETA',' EM DIA ',1,20,NULL),(3,'GAMA',NULL,NULL,NULL,NULL)"));
        exec(QStringLiteral("CREATE TABLE pais (ID INT PRIMARY KEY, NOME VARCHAR(40))"));
        exec(QStringLiteral("CREATE TABLE titulo (ID INT PRIMARY KEY, NOME VARCHAR(5)) "
                            "DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci"));
        exec(QStringLiteral("INSERT INTO pais VALUES (10,'BRASIL'),(20,'CHILE')"));
    }

    void cleanupTestCase() { m_db.reset(); }

    void colorRules_data()
    {
        QTest::addColumn<int>("linha");
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QColor>("texto");
        QTest::addColumn<QColor>("fundo");
        const QColor nenhuma, branco(Qt::white), preto(Qt::black), vermelho(255, 128, 128),
            amarelo(Qt::yellow), azul(Qt::blue), verde(Qt::green);
        // the first rule that gives a colour wins, each colour on its own
        QTest::newRow("value on its column") << 0 << "STATUS" << branco << vermelho;
        QTest::newRow("value, trimmed") << 1 << "STATUS" << azul << amarelo;
        QTest::newRow("no value: the column's catch-all") << 2 << "STATUS" << preto << nenhuma;
        // a row rule reads another field and paints every column
        QTest::newRow("row rule, flag on") << 1 << "NOME" << verde << amarelo;
        QTest::newRow("row rule, flag 0") << 0 << "NOME" << verde << nenhuma;
        QTest::newRow("row rule, flag null") << 2 << "NOME" << verde << nenhuma;
        // a colour computed from the value; none leaves the definition's
        QTest::newRow("computed colour") << 1 << "PRAZO" << azul << amarelo;
        QTest::newRow("computed: none") << 0 << "PRAZO" << nenhuma << nenhuma;
        QTest::newRow("computed: null") << 2 << "PRAZO" << nenhuma << nenhuma;
    }

    // Colours by value are declared per column (or row) and read in order;
    // a cell no rule colours keeps its field definition's colour.
    void colorRules()
    {
        QFETCH(int, linha);
        QFETCH(QString, coluna);
        QFETCH(QColor, texto);
        QFETCH(QColor, fundo);
        Dataset ds(&conn());
        abre(ds, QStringLiteral("acao"));
        ds.fieldByName(QStringLiteral("NOME")).def()->color = QStringLiteral("#00FF00");
        DatasetModel m(&ds);
        m.setColumns({QStringLiteral("NOME"), QStringLiteral("STATUS"), QStringLiteral("PRAZO")});
        QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy mudou(&m, &QAbstractItemModel::dataChanged);
        const QString status = QStringLiteral("STATUS");
        m.addColorRule({.column = status,
                        .when = DatasetModel::equals(QStringLiteral("ATRASADO")),
                        .foreground = QColor(Qt::white),
                        .background = QColor(255, 128, 128)});
        m.addColorRule({.column = status,
                        .when = DatasetModel::equals(QStringLiteral("EM DIA")),
                        .foreground = QColor(Qt::blue)});
        m.addColorRule({.column = status, .foreground = QColor(Qt::black)});
        m.addColorRule({.field = QStringLiteral("FLAG"),
                        .when = DatasetModel::nonZero(),
                        .background = QColor(Qt::yellow)});
        m.addColorRule({.column = QStringLiteral("PRAZO"), .foregroundOf = [](const QVariant &v) {
                            return v.toInt() > 10 ? QColor(Qt::blue) : QColor();
                        }});
        QCOMPARE(mudou.size(), 5); // views repaint
        const QModelIndex i = m.index(linha, m.columnForField(coluna));
        QCOMPARE(i.data(Qt::ForegroundRole).value<QColor>(), texto);
        QCOMPARE(i.data(Qt::BackgroundRole).value<QColor>(), fundo);

        // A value changed in the row changes its colours.
        QVERIFY(ds.moveTo(linha) && ds.edit());
        ds.setValue(status, QStringLiteral("ATRASADO"));
        QVERIFY(ds.post());
        QCOMPARE(m.index(linha, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 128, 128));
        ds.cancelUpdates();
        m.clearColorRules();
        QVERIFY(!m.index(linha, 1).data(Qt::BackgroundRole).isValid());
    }

    void typedDate_data()
    {
        QTest::addColumn<CampoData::Escrita>("escrita");
        QTest::addColumn<bool>("obrigatoria");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QDate>("gravado"); // invalid: NULL
        QTest::addColumn<QString>("recusa");
        const auto ao = CampoData::Escrita::AoDigitar;
        const auto depois = CampoData::Escrita::AoGravar;
        const QString invalida = QStringLiteral("Data inválida");
        const QString vazia = QStringLiteral("Data deve ser Informada");
        for (const auto escrita : {ao, depois}) {
            const char *modo = escrita == ao ? "as typed: " : "on save: ";
            auto linha = [modo](const char *nome) { return QByteArray(modo) + nome; };
            QTest::newRow(linha("whole date")) << escrita << false << "31122026" << QDate(2026, 12, 31) << "";
            QTest::newRow(linha("leap day")) << escrita << false << "29022028" << QDate(2028, 2, 29) << "";
            QTest::newRow(linha("empty: null")) << escrita << false << "" << QDate() << "";
            QTest::newRow(linha("incomplete")) << escrita << false << "3112" << QDate() << invalida;
            QTest::newRow(linha("impossible day")) << escrita << false << "31022027" << QDate() << invalida;
            QTest::newRow(linha("month 13")) << escrita << false << "01132026" << QDate() << invalida;
            QTest::newRow(linha("day 0")) << escrita << false << "00012026" << QDate() << invalida;
            // the years a record may hold: 1900 to 2099
            QTest::newRow(linha("first day of 1900"))
                << escrita << false << "01011900" << QDate(1900, 1, 1) << "";
            QTest::newRow(linha("last day of 2099"))
                << escrita << false << "31122099" << QDate(2099, 12, 31) << "";
            // a date of another year is refused naming the years taken
            const QString anos = invalida + QStringLiteral(" (o ano deve estar entre 1900 e 2099)");
            QTest::newRow(linha("last day of 1899")) << escrita << false << "31121899" << QDate() << anos;
            QTest::newRow(linha("first day of 2100")) << escrita << false << "01012100" << QDate() << anos;
            QTest::newRow(linha("year 1850")) << escrita << false << "15061850" << QDate() << anos;
            QTest::newRow(linha("year 0001")) << escrita << false << "01010001" << QDate() << anos;
            QTest::newRow(linha("impossible day of another year"))
                << escrita << false << "30022150" << QDate() << invalida;
        }
        QTest::newRow("required, empty") << depois << true << "" << QDate() << vazia;
        QTest::newRow("required, given") << depois << true << "01012027" << QDate(2027, 1, 1) << "";
    }

    // A date typed as dd/mm/yyyy from wherever the cursor stands: a whole
    // possible date is stored as a date, anything else as NULL, and refused
    // with the field's own words.
    void typedDate()
    {
        QFETCH(CampoData::Escrita, escrita);
        QFETCH(bool, obrigatoria);
        QFETCH(QString, digitado);
        QFETCH(QDate, gravado);
        QFETCH(QString, recusa);
        Dataset ds(&conn());
        abre(ds, QStringLiteral("acao"));
        QLineEdit caixa;
        auto *data = new CampoData(&caixa, QStringLiteral("VENCE"), escrita);
        data->setMensagens(QStringLiteral("Data inválida"),
                           obrigatoria ? QStringLiteral("Data deve ser Informada") : QString());
        data->setDataset(&ds);
        QCOMPARE(caixa.property("dbField").toString(), QStringLiteral("VENCE"));
        QCOMPARE(caixa.text(), QStringLiteral("31/03/2026")); // the row's date
        QVERIFY(ds.moveTo(1));
        QVERIFY(caixa.text().remove(u'/').isEmpty()); // NULL: blank
        QVERIFY(ds.moveTo(0));
        QVERIFY(ds.edit());

        caixa.selectAll();
        QTest::keyClick(&caixa, Qt::Key_Delete);
        caixa.setCursorPosition(int(caixa.displayText().size())); // at the end, past the free places
        digita(&caixa, digitado);
        QCOMPARE(data->recusa(), recusa);
        if (escrita == CampoData::Escrita::AoGravar) {
            QCOMPARE(ds.value(QStringLiteral("VENCE")).toDate(), QDate(2026, 3, 31)); // untouched until saved
            data->gravar();
        }
        const QVariant v = ds.value(QStringLiteral("VENCE"));
        QCOMPARE(v.isNull(), !gravado.isValid());
        if (gravado.isValid())
            QCOMPARE(v.toDate(), gravado);
        QCOMPARE(caixa.text().remove(u'/'), digitado); // the box keeps what was typed
        ds.cancel();
        QCOMPARE(caixa.text(), QStringLiteral("31/03/2026"));
    }

    // The save sequence refuses a row while one of its date boxes holds a
    // text that is no date, whatever the form checks itself: the message names
    // the box's label, its page comes forward, the row stays in edit as typed
    // and nothing is stored. A box of a window put away does not hold a save.
    void saveRefusedWhileADateIsUnreadable()
    {
        Dataset ds(&conn());
        abre(ds, QStringLiteral("acao"));
        QWidget janela;
        auto *abas = new QTabWidget(&janela);
        (new QVBoxLayout(&janela))->addWidget(abas);
        auto *cadastro = new QWidget;
        auto *rotulo = new QLabel(QStringLiteral("Término do Contrato "), cadastro);
        auto *caixa = new QLineEdit(cadastro);
        rotulo->setBuddy(caixa);
        auto *pagina = new QVBoxLayout(cadastro);
        pagina->addWidget(rotulo);
        pagina->addWidget(caixa);
        abas->addTab(cadastro, QStringLiteral("Cadastro"));
        abas->addTab(new QWidget, QStringLiteral("Modelo"));
        auto *data = new CampoData(caixa, QStringLiteral("VENCE"), CampoData::Escrita::AoDigitar);
        data->setDataset(&ds);
        janela.show();
        QVERIFY(ds.edit());
        caixa->setFocus();
        for (const char *digitado : {"1203", "31022026"}) {
            caixa->selectAll();
            QTest::keyClick(caixa, Qt::Key_Delete);
            digita(caixa, QString::fromLatin1(digitado));
            const QString texto = caixa->text();
            abas->setCurrentIndex(1);
            ScriptedResponder r;
            QVERIFY(!GravarDataset(&ds, QStringLiteral("Erro ao Salvar: ")));
            QCOMPARE(r.texts(DialogKind::Information),
                     QStringList{MensagemDataInvalida(QStringLiteral("Término do Contrato"), texto)});
            QCOMPARE(abas->currentIndex(), 0);
            QVERIFY(ds.isEditing());
            QCOMPARE(caixa->text(), texto);
            QCOMPARE(conn().scalar(QStringLiteral("SELECT VENCE FROM acao WHERE ID = 1")).toDate(),
                     QDate(2026, 3, 31));
        }
        QCOMPARE(data->recusa(), MensagemDataInvalida(QStringLiteral("Término do Contrato"), caixa->text()));
        data->setMensagens(QStringLiteral("Data de Término inválida"));
        QCOMPARE(data->recusa(), QStringLiteral("Data de Término inválida"));
        // a whole date of a year a record cannot hold names the years taken
        caixa->selectAll();
        QTest::keyClick(caixa, Qt::Key_Delete);
        digita(caixa, QStringLiteral("15061850"));
        QCOMPARE(data->recusa(),
                 QStringLiteral("Data de Término inválida (o ano deve estar entre 1900 e 2099)"));
        data->setMensagens({});
        QCOMPARE(data->recusa(),
                 QStringLiteral("Término do Contrato: \"15/06/1850\" não é uma data válida (o ano "
                                "deve estar entre 1900 e 2099). Digite a data como dd/mm/aaaa ou "
                                "deixe o campo vazio."));
        data->setMensagens(QStringLiteral("Data de Término inválida"));

        // Put away, the window holds no save of its row.
        janela.hide();
        QCOMPARE(CampoData::ilegivel(&ds), nullptr);
        janela.show();
        QCOMPARE(CampoData::ilegivel(&ds), data);
        caixa->selectAll();
        QTest::keyClick(caixa, Qt::Key_Delete);
        digita(caixa, QStringLiteral("30062026"));
        ScriptedResponder r;
        QVERIFY(GravarDataset(&ds, QStringLiteral("Erro ao Salvar: ")));
        QCOMPARE(r.texts(), QStringList());
        QCOMPARE(conn().scalar(QStringLiteral("SELECT VENCE FROM acao WHERE ID = 1")).toDate(),
                 QDate(2026, 6, 30));
        exec(QStringLiteral("UPDATE acao SET VENCE = '2026-03-31' WHERE ID = 1"));
    }

    // A date box with a calendar shows the row's date, and nothing for NULL;
    // the arrow (or F4) opens the month of the box's date, and the day picked
    // is put in the box and reaches the row as though typed, a row not being
    // edited going into edit when the box says so.
    void dateBoxCalendarPicksADay()
    {
        Dataset ds(&conn());
        abre(ds, QStringLiteral("acao"));
        QLineEdit caixa;
        auto *data = new CampoData(&caixa, QStringLiteral("VENCE"), CampoData::Escrita::AoDigitar);
        data->setAutoEdit(true);
        data->comCalendario();
        data->setDataset(&ds);
        QSignalSpy editado(&caixa, &QLineEdit::textEdited);
        caixa.show();
        QVERIFY(QTest::qWaitForWindowExposed(&caixa));
        QCOMPARE(caixa.text(), QStringLiteral("31/03/2026"));
        QVERIFY(ds.moveTo(1));
        QCOMPARE(data->digitada().vazia, true);
        QVERIFY(ds.moveTo(0));
        QCOMPARE(caixa.text(), QStringLiteral("31/03/2026"));

        QVERIFY(!ds.isEditing());
        caixa.setFocus();
        QTest::keyClick(&caixa, Qt::Key_F4);
        QCalendarWidget *mes = data->calendario();
        QVERIFY(mes && mes->isVisible());
        QCOMPARE(mes->selectedDate(), QDate(2026, 3, 31));
        mes->setSelectedDate(QDate(2026, 4, 15));
        emit mes->clicked(QDate(2026, 4, 15));
        QVERIFY(!mes->isVisible());
        QCOMPARE(caixa.text(), QStringLiteral("15/04/2026"));
        QCOMPARE(editado.count(), 1);
        QVERIFY(ds.isEditing());
        QCOMPARE(ds.value(QStringLiteral("VENCE")).toDate(), QDate(2026, 4, 15));
        ds.cancel();
        QCOMPARE(caixa.text(), QStringLiteral("31/03/2026"));
        // the month offers only the days a box takes
        QCOMPARE(mes->minimumDate(), QDate(1900, 1, 1));
        QCOMPARE(mes->maximumDate(), QDate(2099, 12, 31));

        // a read-only box opens no calendar
        caixa.setReadOnly(true);
        data->abrirCalendario();
        QVERIFY(!mes->isVisible());
    }

    // Capitals as typed reach the row; a counted text stops at its limit and
    // says how much is left.
    void capitalsAndCountedText()
    {
        Dataset ds(&conn());
        abre(ds, QStringLiteral("acao"));
        QLineEdit nome;
        DataBinder binder(&ds);
        binder.bindUpper(&nome, QStringLiteral("NOME"));
        QVERIFY(ds.edit());
        nome.clear();
        digita(&nome, QStringLiteral("ação"));
        nome.setCursorPosition(1);
        digita(&nome, QStringLiteral("x"));
        QCOMPARE(nome.text(), QStringLiteral("AXÇÃO"));
        QCOMPARE(nome.cursorPosition(), 2);
        QCOMPARE(ds.value(QStringLiteral("NOME")).toString(), QStringLiteral("AXÇÃO"));
        ds.cancel();

        QPlainTextEdit texto;
        QLabel contador;
        LimitarTexto(&texto, &contador, 5);
        QCOMPARE(contador.text(), QStringLiteral("5"));
        digita(&texto, QStringLiteral("abc"));
        QCOMPARE(contador.text(), QStringLiteral("2"));
        digita(&texto, QStringLiteral("defg"));
        QCOMPARE(texto.toPlainText(), QStringLiteral("abcde"));
        QCOMPARE(contador.text(), QStringLiteral("0"));
        texto.moveCursor(QTextCursor::Start);
        texto.insertPlainText(QStringLiteral("XY")); // pasted before: what was pasted is dropped
        QCOMPARE(texto.toPlainText(), QStringLiteral("abcde"));
        texto.setPlainText(QStringLiteral("0123456789"));
        QCOMPARE(texto.toPlainText(), QStringLiteral("01234"));
        // counted in characters, never cutting one
        texto.clear();
        teclas(&texto, {QStringLiteral("abc"), EMOJI});
        QCOMPARE(contador.text(), QStringLiteral("1"));
        teclas(&texto, {EMOJI});
        QCOMPARE(texto.toPlainText(), QStringLiteral("abc") + EMOJI + EMOJI);
        QCOMPARE(contador.text(), QStringLiteral("0"));
        teclas(&texto, {EMOJI, QStringLiteral("z")});
        QCOMPARE(texto.toPlainText(), QStringLiteral("abc") + EMOJI + EMOJI);
        texto.clear();
        teclas(&texto, {QStringLiteral("abc"), QStringLiteral("de") + ACENTO});
        QCOMPARE(texto.toPlainText(), QStringLiteral("abcd"));
        texto.setPlainText(QStringLiteral("abcd") + EMOJI + EMOJI);
        QCOMPARE(texto.toPlainText(), QStringLiteral("abcd") + EMOJI);
    }

    // A line box's limit counts characters as the column does (code points)
    // and never holds part of one: what is typed or pasted past it is dropped
    // whole; a text the program sets is cut between characters.
    void limitInCharacters_data()
    {
        QTest::addColumn<QString>("inicial");
        QTest::addColumn<int>("cursor"); // -1: at the end
        QTest::addColumn<QStringList>("digitado");
        QTest::addColumn<QString>("esperado");
        const QString x4 = QStringLiteral("abcd");
        QTest::newRow("emoji in the last place") << QString() << -1 << QStringList{x4, EMOJI} << x4 + EMOJI;
        QTest::newRow("nothing past it")
            << QString() << -1 << QStringList{x4, EMOJI, QStringLiteral("y")} << x4 + EMOJI;
        QTest::newRow("emoji past it refused whole")
            << QStringLiteral("abcde") << -1 << QStringList{EMOJI} << QStringLiteral("abcde");
        QTest::newRow("accent in the last place")
            << QStringLiteral("abc") << -1 << QStringList{QStringLiteral("e"), ACENTO}
            << QStringLiteral("abce") + ACENTO;
        QTest::newRow("accent past it refused")
            << x4 << -1 << QStringList{QStringLiteral("e"), ACENTO} << QStringLiteral("abcde");
        QTest::newRow("pasted: what fits, whole")
            << QStringLiteral("ab") << -1 << QStringList{QStringLiteral("cd") + EMOJI + EMOJI} << x4 + EMOJI;
        QTest::newRow("pasted: a letter and its accent go together")
            << QStringLiteral("ab") << -1 << QStringList{QStringLiteral("cde") + ACENTO} << x4;
        QTest::newRow("typed in the middle") << x4 << 2 << QStringList{EMOJI, QStringLiteral("z")}
                                             << QStringLiteral("ab") + EMOJI + QStringLiteral("cd");
        QTest::newRow("a flag is two characters")
            << QStringLiteral("abc") << -1 << QStringList{BANDEIRA} << QStringLiteral("abc") + BANDEIRA;
        QTest::newRow("a flag with one place left") << x4 << -1 << QStringList{BANDEIRA} << x4;
    }
    void limitInCharacters()
    {
        QFETCH(QString, inicial);
        QFETCH(int, cursor);
        QFETCH(QStringList, digitado);
        QFETCH(QString, esperado);
        for (const bool comoUi : {true, false}) {
            QLineEdit caixa;
            if (comoUi)
                caixa.setMaxLength(5); // as a form's .ui gives it, taken over when shown
            else
                LimitarCaracteres(&caixa, 5);
            caixa.setText(inicial);
            caixa.show();
            QCOMPARE(LimiteCaracteres(&caixa), 5);
            QCOMPARE(caixa.maxLength(), 32767);
            QCOMPARE(ValidadorDaCaixa(&caixa), nullptr);
            caixa.setCursorPosition(cursor < 0 ? int(caixa.text().size()) : cursor);
            QSignalSpy editado(&caixa, &QLineEdit::textEdited);
            teclas(&caixa, digitado);
            QCOMPARE(caixa.text(), esperado);
            for (const QList<QVariant> &sinal : std::as_const(editado))
                QVERIFY2(Caracteres::contar(sinal.at(0).toString()) <= 5, "told of a text past the limit");
        }
    }

    // A stored text at the limit is shown whole by a bound box (its .ui limit
    // taken over before the value), edited and saved whole: read back as it
    // was typed, never a "?" for half an emoji. A text the program sets past
    // the limit is cut between characters; another validator keeps its say.
    void boundBoxShowsAndSavesWholeCharacters()
    {
        exec(QStringLiteral("DELETE FROM titulo"));
        exec(QStringLiteral("INSERT INTO titulo VALUES (1, CONCAT('abcd', _utf8mb4 0xF09F9880))"));
        Dataset ds(&conn());
        abre(ds, QStringLiteral("titulo"));
        QLineEdit nome;
        nome.setMaxLength(5);
        DataBinder binder(&ds);
        binder.bind(&nome, QStringLiteral("NOME"));
        QCOMPARE(nome.text(), QStringLiteral("abcd") + EMOJI);
        QVERIFY(ds.edit());
        nome.setCursorPosition(1);
        teclas(&nome, {QStringLiteral("\b")});
        QTest::keyClick(&nome, Qt::Key_Backspace);
        teclas(&nome, {QStringLiteral("X"), EMOJI});
        QCOMPARE(nome.text(), QStringLiteral("Xbcd") + EMOJI);
        QCOMPARE(ds.value(QStringLiteral("NOME")).toString(), QStringLiteral("Xbcd") + EMOJI);
        ScriptedResponder r;
        QVERIFY(GravarDataset(&ds, QStringLiteral("Erro ao Salvar: ")));
        QCOMPARE(conn().scalar(QStringLiteral("SELECT HEX(NOME) FROM titulo WHERE ID = 1")).toString(),
                 QStringLiteral("58626364F09F9880"));

        nome.setText(QStringLiteral("abcde") + EMOJI);
        QCOMPARE(nome.text(), QStringLiteral("abcde"));
        nome.setText(QStringLiteral("abc") + EMOJI + QStringLiteral("e") + ACENTO);
        QCOMPARE(nome.text(), QStringLiteral("abc") + EMOJI);

        QLineEdit prazo;
        prazo.setValidator(new QIntValidator(0, 999, &prazo));
        LimitarCaracteres(&prazo, 2);
        QVERIFY(qobject_cast<const QIntValidator *>(ValidadorDaCaixa(&prazo)));
        teclas(&prazo, {QStringLiteral("1"), QStringLiteral("a"), QStringLiteral("2"), QStringLiteral("3")});
        QCOMPARE(prazo.text(), QStringLiteral("12"));
        LimitarCaracteres(&prazo, 0); // no limit: the form's own validator back
        QVERIFY(qobject_cast<const QIntValidator *>(prazo.validator()));
        QCOMPARE(LimiteCaracteres(&prazo), 0);
    }

    // The catalogue box lists the catalogue, shows the row's choice, stores a
    // pick only while the row is edited, and follows the catalogue.
    void catalogueBox()
    {
        Dataset paises(&conn());
        abre(paises, QStringLiteral("pais"));
        Dataset acao(&conn());
        acao.setSql(QStringLiteral("SELECT ID, PRAZO AS ID_PAIS FROM acao ORDER BY ID"));
        acao.setUpdateTable(QStringLiteral("acao"), QStringLiteral("ID"));
        acao.setCachedUpdates(true);
        QVERIFY(acao.open());
        QComboBox caixa;
        CaixaCatalogo cat(&caixa, &paises, QStringLiteral("NOME"), QStringLiteral("ID"), &acao,
                          QStringLiteral("ID_PAIS"));
        QSignalSpy escolhido(&cat, &CaixaCatalogo::escolhido);
        QCOMPARE(caixa.count(), 2);
        QCOMPARE(caixa.currentIndex(), -1); // 5 is no country
        QCOMPARE(cat.valorCatalogo(20, QStringLiteral("NOME")).toString(), QStringLiteral("CHILE"));

        caixa.setCurrentIndex(1);
        emit caixa.activated(1); // not editing: nothing stored, the row's choice shown again
        QCOMPARE(caixa.currentIndex(), -1);
        QVERIFY(escolhido.isEmpty());

        QVERIFY(acao.edit());
        emit caixa.activated(1);
        QCOMPARE(acao.value(QStringLiteral("ID_PAIS")).toInt(), 20);
        QCOMPARE(escolhido.size(), 1);
        QCOMPARE(paises.recNo(), 0); // the catalogue's cursor stays
        QCOMPARE(caixa.currentText(), QStringLiteral("CHILE"));
        acao.cancel();

        exec(QStringLiteral("INSERT INTO pais VALUES (5,'ANGOLA')"));
        QVERIFY(paises.refresh());
        QCOMPARE(caixa.count(), 3);
        QCOMPARE(caixa.currentText(), QStringLiteral("ANGOLA"));
        exec(QStringLiteral("DELETE FROM pais WHERE ID = 5"));

        // A catalogue longer than one fetch lists each row once.
        QStringList linhas;
        for (int id = 1000; id < 1000 + Dataset::RowsetSize + 10; ++id)
            linhas << QStringLiteral("(%1,'P%1')").arg(id);
        exec(QStringLiteral("INSERT INTO pais VALUES ") + linhas.join(u','));
        paises.close();
        QVERIFY(paises.open());
        QCOMPARE(caixa.count(), 2 + linhas.size());
        QVERIFY(paises.refresh());
        QCOMPARE(caixa.count(), 2 + linhas.size());
        exec(QStringLiteral("DELETE FROM pais WHERE ID >= 1000"));
    }
};

QTEST_MAIN(TestCamposDbui)
#include "tst_camposdbui.moc"
