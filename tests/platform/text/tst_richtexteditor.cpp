// The rich-text editor as a person uses it: select, click the toolbar, pick
// from the size list, read back what is stored.

#include <QComboBox>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include "RichTextEditor.h"
#include "Rtf.h"

namespace {
QTextCharFormat formatOf(QTextEdit *edit, const QString &word)
{
    QTextCursor c(edit->document());
    // The cursor goes one character into the first occurrence, since charFormat reports the
    // character before the cursor. A missing word gives indexOf -1 and so position 0, the document
    // start.
    c.setPosition(int(edit->toPlainText().indexOf(word)) + 1);
    return c.charFormat();
}

// Selects the first occurrence of a word, as a drag with the mouse would.
void select(QTextEdit *edit, const QString &word)
{
    QTextCursor c(edit->document());
    // The selection is set on the editor's own cursor, so the toolbar buttons and the size list
    // act on exactly this word.
    const int at = int(edit->toPlainText().indexOf(word));
    QVERIFY(at >= 0);
    c.setPosition(at);
    c.setPosition(at + int(word.size()), QTextCursor::KeepAnchor);
    edit->setTextCursor(c);
}

int styleOf(const QTextCharFormat &f)
{
    // Packs the three styles into bits: bold 1, italic 2, underline 4. Bold with underline gives
    // 5, the form the data rows use.
    return (f.fontWeight() >= QFont::Bold ? 1 : 0) | (f.fontItalic() ? 2 : 0) | (f.fontUnderline() ? 4 : 0);
}
} // namespace

class TestRichTextEditor : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<RichTextEditor> m_editor;
    // The editor's inner QTextEdit, on which selections and formats are set and read directly.
    QTextEdit *edit() { return m_editor->editor(); }
    QToolButton *button(const char *name) { return m_editor->findChild<QToolButton *>(QLatin1String(name)); }

private slots:
    void init()
    {
        // A fresh editor per test, so formats and read-only state never reach the next test.
        // cleanup also clears the static colour picker.
        m_editor = std::make_unique<RichTextEditor>();
        m_editor->setRtf("Encarregado pelo tratamento de dados");
        m_editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    }

    void cleanup()
    {
        RichTextEditor::setColorPicker({});
        m_editor.reset();
    }

    void toolbarHasItsButtons()
    {
        QCOMPARE(button("spbNegrito")->text(), QStringLiteral("N"));
        QCOMPARE(button("spbItalico")->text(), QStringLiteral("I"));
        QCOMPARE(button("spbSublinhado")->text(), QStringLiteral("S"));
        QComboBox *size = m_editor->findChild<QComboBox *>(QStringLiteral("cbxTamanho"));
        QStringList items;
        for (int i = 0; i < size->count(); ++i)
            items << size->itemText(i);
        // The point sizes offered, in this order, with 10 selected at start.
        QCOMPARE(items, QString("4 5 6 8 10 12 14 16 18 20 22 24 26 28 30").split(QLatin1Char(' ')));
        QCOMPARE(size->currentText(), QStringLiteral("10"));
    }

    // Each button makes the selection exactly its style, or plain when it
    // already is exactly that style.
    void styleButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("before"); // bold 1, italic 2, underline 4
        QTest::addColumn<int>("after");
        // The rows trace the rule: N on bold and italic (3) gives bold alone (1), while N on exact
        // bold (1) gives plain (0). S on underline and bold (5) gives underline alone (4).
        QTest::newRow("N on plain") << "spbNegrito" << 0 << 1;
        QTest::newRow("N on bold and italic") << "spbNegrito" << 3 << 1;
        QTest::newRow("N on bold") << "spbNegrito" << 1 << 0;
        QTest::newRow("I on bold") << "spbItalico" << 1 << 2;
        QTest::newRow("I on italic") << "spbItalico" << 2 << 0;
        QTest::newRow("S on plain underlines") << "spbSublinhado" << 0 << 4;
        QTest::newRow("S on underline and bold") << "spbSublinhado" << 5 << 4;
        QTest::newRow("S on underline") << "spbSublinhado" << 4 << 0;
    }

    void styleButtons()
    {
        QFETCH(QString, button);
        QFETCH(int, before);
        QFETCH(int, after);
        select(edit(), QStringLiteral("pelo"));
        QTextCharFormat f;
        // The starting style is merged into the selection directly, bypassing the buttons, and
        // checked before the click.
        f.setFontWeight(before & 1 ? QFont::Bold : QFont::Normal);
        f.setFontItalic(before & 2);
        f.setFontUnderline(before & 4);
        edit()->textCursor().mergeCharFormat(f);
        QCOMPARE(styleOf(formatOf(edit(), QStringLiteral("pelo"))), before);

        QTest::mouseClick(m_editor->findChild<QToolButton *>(button), Qt::LeftButton);
        QCOMPARE(styleOf(formatOf(edit(), QStringLiteral("pelo"))), after);
        QCOMPARE(styleOf(formatOf(edit(), QStringLiteral("tratamento"))), 0); // outside the selection
    }

    // A selection that is partly bold is not "exactly bold": N makes all of it bold.
    void mixedSelectionBecomesBold()
    {
        select(edit(), QStringLiteral("pelo"));
        // "pelo" is made bold first. The wider selection "pelo tratamento" is then only partly
        // bold, so N bolds both words instead of clearing "pelo".
        QTest::mouseClick(button("spbNegrito"), Qt::LeftButton);
        select(edit(), QStringLiteral("pelo tratamento"));
        QTest::mouseClick(button("spbNegrito"), Qt::LeftButton);
        QCOMPARE(styleOf(formatOf(edit(), QStringLiteral("pelo"))), 1);
        QCOMPARE(styleOf(formatOf(edit(), QStringLiteral("tratamento"))), 1);
    }

    void sizeListSetsSelectionSize()
    {
        select(edit(), QStringLiteral("tratamento"));
        QComboBox *size = m_editor->sizeList();
        // The key presses need focus on the list. Each Down moves one item, 10 to 12 to 14, and
        // the size reaches only the selected word.
        size->setFocus();
        // two steps down from "10": "14"
        QTest::keyClick(size, Qt::Key_Down);
        QTest::keyClick(size, Qt::Key_Down);
        QCOMPARE(size->currentText(), QStringLiteral("14"));
        QCOMPARE(formatOf(edit(), QStringLiteral("tratamento")).fontPointSize(), 14.0);
        QVERIFY(formatOf(edit(), QStringLiteral("pelo")).fontPointSize() != 14.0);
        // the list follows the cursor
        QTextCursor c = edit()->textCursor();
        // Position 2 falls inside "Encarregado", which keeps the default size, so the list shows
        // 10 again.
        c.setPosition(2);
        edit()->setTextCursor(c);
        QCOMPARE(size->currentText(), QStringLiteral("10"));
    }

    void colourComesFromThePicker()
    {
        QColor offered;
        // The static picker takes the place of the colour dialog: it is offered the current colour
        // and returns the choice. An invalid QColor counts as a cancel, after which no foreground
        // brush may be set at all.
        RichTextEditor::setColorPicker([&](const QColor &current, QWidget *) {
            offered = current;
            return QColor(0x42, 0xA0, 0xFF);
        });
        select(edit(), QStringLiteral("dados"));
        QTest::mouseClick(button("spbCor"), Qt::LeftButton);
        QVERIFY(offered.isValid());
        QCOMPARE(formatOf(edit(), QStringLiteral("dados")).foreground().color(), QColor(0x42, 0xA0, 0xFF));

        RichTextEditor::setColorPicker([](const QColor &, QWidget *) { return QColor(); }); // cancelled
        select(edit(), QStringLiteral("pelo"));
        QTest::mouseClick(button("spbCor"), Qt::LeftButton);
        QVERIFY(!formatOf(edit(), QStringLiteral("pelo")).hasProperty(QTextFormat::ForegroundBrush));
    }

    void storesWhatWasEdited()
    {
        select(edit(), QStringLiteral("pelo"));
        QTest::mouseClick(button("spbItalico"), Qt::LeftButton);
        // rtf() must yield bytes that Rtf::isRtf accepts. A second editor loading them must get
        // back the same text, with italic on "pelo" only.
        const QByteArray rtf = m_editor->rtf();
        QVERIFY(Rtf::isRtf(rtf));
        RichTextEditor other;
        other.setRtf(rtf);
        QCOMPARE(other.editor()->toPlainText(), QStringLiteral("Encarregado pelo tratamento de dados"));
        QCOMPARE(styleOf(formatOf(other.editor(), QStringLiteral("pelo"))), 2);
        QCOMPARE(styleOf(formatOf(other.editor(), QStringLiteral("Encarregado"))), 0);
    }

    void readOnlyRefusesChanges()
    {
        // Read-only disables the style buttons and the size list. It also makes toggleBold and
        // typing leave the text and its formats unchanged.
        m_editor->setReadOnly(true);
        QVERIFY(!button("spbNegrito")->isEnabled());
        QVERIFY(!m_editor->sizeList()->isEnabled());
        select(edit(), QStringLiteral("pelo"));
        m_editor->toggleBold(); // even when called directly
        QCOMPARE(styleOf(formatOf(edit(), QStringLiteral("pelo"))), 0);
        QTest::keyClicks(edit(), QStringLiteral("xyz"));
        QCOMPARE(edit()->toPlainText(), QStringLiteral("Encarregado pelo tratamento de dados"));
        m_editor->setReadOnly(false);
        QVERIFY(button("spbNegrito")->isEnabled());
    }
};

QTEST_MAIN(TestRichTextEditor)
#include "tst_richtexteditor.moc"
