// The keyboard of the access-type catalogue window: letters unaccented and in
// capitals, Enter and the arrows moving between edit boxes.

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "GuiTeste.h"
#include <QVBoxLayout>
#include <QWidget>

#include "FiltroTeclasCatalogo.h"

namespace {

// Sends only a key press. Return carries "\r" as its text and other keys carry none. sendEvent
// delivers it at once, so the focus has already moved by the next QCOMPARE.
void tecla(QWidget *w, Qt::Key k)
{
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier,
                    k == Qt::Key_Return ? QStringLiteral("\r") : QString());
    QApplication::sendEvent(w, &press);
}

} // namespace

// Checks the catalogue key filter both as the plain function TextoTeclaCatalogo and through a real
// window, where typed keys and focus moves pass through a FiltroTeclasCatalogo child of that
// window.
class TestFiltroTeclas : public QObject
{
    Q_OBJECT

private slots:
    void typedTextLosesAccents_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("aceito");
        QTest::newRow("é") << "é"
                           << "E";
        QTest::newRow("ação") << "ação"
                              << "ACAO";
        QTest::newRow("capitals") << "ÀÁÂÃÄ ÇÈÉÊË ÌÍÎÏ Ñ ÒÓÔÕÖ ÙÚÛÜ"
                                  << "AAAAA CEEEE IIII N OOOOO UUUU";
        QTest::newRow("small letters") << "àáâãä çèéêë ìíîï ñ òóôõö ùúûü"
                                       << "AAAAA CEEEE IIII N OOOOO UUUU";
        // Lower-case letters become capitals, while digits, spaces and punctuation pass through
        // unchanged.
        QTest::newRow("plain text") << "abc xyz 1-2 'q'%"
                                    << "ABC XYZ 1-2 'Q'%";
        // Characters outside the mapped set pass through untouched and are not even made capitals:
        // "ý" stays "ý".
        QTest::newRow("outside the table") << "ýÿßøÝ"
                                           << "ýÿßøÝ";
    }

    void typedTextLosesAccents()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, aceito);
        // The function is checked on its own first, so a failure shows whether the conversion or
        // the key handling differs.
        QCOMPARE(TextoTeclaCatalogo(digitado), aceito);

        QWidget janela;
        auto *edt = new QLineEdit(&janela);
        new FiltroTeclasCatalogo(&janela);
        janela.show();
        // The window must be active before the edit box gets focus and the typed keys reach it.
        QApplication::setActiveWindow(&janela);
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        edt->setFocus();
        acrescenta(edt, digitado);
        QCOMPARE(edt->text(), aceito);
    }

    // Enter and the arrows move between edit boxes; a memo keeps them.
    void enterAndArrowsMoveTheFocus()
    {
        QWidget janela;
        auto *layout = new QVBoxLayout(&janela);
        auto *primeiro = new QLineEdit(&janela);
        auto *segundo = new QLineEdit(&janela);
        auto *memo = new QPlainTextEdit(&janela);
        layout->addWidget(primeiro);
        layout->addWidget(segundo);
        layout->addWidget(memo);
        new FiltroTeclasCatalogo(&janela);
        janela.show();
        QApplication::setActiveWindow(&janela);
        QVERIFY(QTest::qWaitForWindowActive(&janela));

        primeiro->setFocus();
        tecla(primeiro, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), segundo);
        tecla(segundo, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), primeiro);
        tecla(primeiro, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), segundo);
        tecla(segundo, Qt::Key_Down);
        // Down from the last edit box moves on to the memo.
        QCOMPARE(QApplication::focusWidget(), memo);

        acrescenta(memo, QStringLiteral("ação"));
        tecla(memo, Qt::Key_Return);
        tecla(memo, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), memo);
        // In the memo, letters still lose their accents, but Enter inserts a newline and Up leaves
        // the focus where it is.
        QCOMPARE(memo->toPlainText(), QStringLiteral("ACAO\n"));
        // The first edit box stays empty, so no key typed in the memo reached it.
        QCOMPARE(primeiro->text(), QString());
    }
};

QTEST_MAIN(TestFiltroTeclas)
#include "tst_filtroteclas.moc"
