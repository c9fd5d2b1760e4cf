/*
 * Builds a widget with a toolbar above a QTextEdit and moves its content in and out as RTF through
 * the Rtf functions. Toolbar clicks run the toggle and colour slots, which read the style the
 * selection shares through selectionStyle and merge a new character format into the edit. Picking
 * a size does the same for point size. When the cursor's format changes, showFormat moves the size
 * list to match, and the edit's textChanged is passed on as the widget's own signal. Every editor
 * shares one colour-picker hook, which lives in a function-local static.
 */
#include "RichTextEditor.h"

#include "Rtf.h"

#include <QColorDialog>
#include <QComboBox>
#include <QHBoxLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Function-local static, so a picker given to setColorPicker applies to every editor in the
// process. An empty std::function makes chooseColor fall back to QColorDialog.
RichTextEditor::ColorPicker &colorPicker()
{
    static RichTextEditor::ColorPicker picker;
    return picker;
}

QToolButton *makeButton(const QString &text, const QString &name, const QString &tip, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setText(text);
    b->setObjectName(name);
    b->setToolTip(tip);
    b->setFocusPolicy(Qt::NoFocus); // keep the editor's selection in view
    b->setAutoRaise(true);
    return b;
}

// Packs a format into the Attribute bits (1 bold, 2 italic, 4 underline, 8 strike). Any weight
// from DemiBold up counts as bold, so text loaded with QFont::Bold reads as bold. A bold,
// underlined run gives 5.
int styleOf(const QTextCharFormat &f)
{
    int s = 0;
    if (f.fontWeight() >= QFont::DemiBold)
        s |= 1;
    if (f.fontItalic())
        s |= 2;
    if (f.fontUnderline())
        s |= 4;
    if (f.fontStrikeOut())
        s |= 8;
    return s;
}
} // namespace

RichTextEditor::RichTextEditor(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    auto *bar = new QHBoxLayout;
    bar->setSpacing(2);
    m_bold = makeButton(QStringLiteral("N"), QStringLiteral("spbNegrito"), QStringLiteral("Negrito"), this);
    QFont f = m_bold->font();
    f.setBold(true);
    m_bold->setFont(f);
    m_italic = makeButton(QStringLiteral("I"), QStringLiteral("spbItalico"), QStringLiteral("Itálico"), this);
    f = m_italic->font();
    f.setItalic(true);
    m_italic->setFont(f);
    m_underline =
        makeButton(QStringLiteral("S"), QStringLiteral("spbSublinhado"), QStringLiteral("Sublinhado"), this);
    f = m_underline->font();
    f.setUnderline(true);
    m_underline->setFont(f);
    m_color =
        makeButton(QStringLiteral("Cor"), QStringLiteral("spbCor"), QStringLiteral("Cor da fonte"), this);
    m_size = new QComboBox(this);
    m_size->setObjectName(QStringLiteral("cbxTamanho"));
    m_size->setToolTip(QStringLiteral("Tamanho da fonte"));
    // Each item carries its size as item data. showFormat searches by that data, and the activated
    // handler reads it back.
    for (int s : sizes())
        m_size->addItem(QString::number(s), s);
    // 10 matches the default point size given to the document below, so the list starts in step
    // with empty text (index 4 of sizes()).
    m_size->setCurrentIndex(int(sizes().indexOf(10)));
    bar->addWidget(m_bold);
    bar->addWidget(m_italic);
    bar->addWidget(m_underline);
    bar->addWidget(m_color);
    bar->addWidget(m_size);
    bar->addStretch();
    layout->addLayout(bar);

    m_edit = new QTextEdit(this);
    m_edit->setObjectName(QStringLiteral("mmTexto"));
    m_edit->setAcceptRichText(true);
    m_edit->setTabChangesFocus(false);
    m_edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // showFormat falls back to this default size when a format carries no size of its own.
    QFont base = m_edit->document()->defaultFont();
    base.setPointSize(10);
    m_edit->document()->setDefaultFont(base);
    layout->addWidget(m_edit, 1);

    connect(m_bold, &QToolButton::clicked, this, &RichTextEditor::toggleBold);
    connect(m_italic, &QToolButton::clicked, this, &RichTextEditor::toggleItalic);
    connect(m_underline, &QToolButton::clicked, this, &RichTextEditor::toggleUnderline);
    connect(m_color, &QToolButton::clicked, this, &RichTextEditor::chooseColor);
    // activated fires only when the user picks an item, not on the setCurrentIndex calls in
    // showFormat, so syncing the list never resizes the text. Focus then returns to the edit so
    // typing can go on.
    connect(m_size, &QComboBox::activated, this, [this](int index) {
        setSelectionSize(m_size->itemData(index).toInt());
        m_edit->setFocus();
    });
    connect(m_edit, &QTextEdit::currentCharFormatChanged, this, &RichTextEditor::showFormat);
    connect(m_edit, &QTextEdit::textChanged, this, &RichTextEditor::textChanged);
}

const QList<int> &RichTextEditor::sizes()
{
    static const QList<int> list{4, 5, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30};
    return list;
}

void RichTextEditor::setColorPicker(ColorPicker picker)
{
    colorPicker() = std::move(picker);
}

void RichTextEditor::setRtf(const QByteArray &textOrRtf)
{
    // Signals are blocked while loading, so neither textChanged nor currentCharFormatChanged fires
    // for the load itself. That is why showFormat is called by hand at the end to sync the size
    // list.
    const QSignalBlocker block(m_edit);
    Rtf::setContent(m_edit->document(), textOrRtf);
    // Marks the freshly loaded content as unmodified, so later edits are the only thing that sets
    // the flag.
    m_edit->document()->setModified(false);
    m_edit->moveCursor(QTextCursor::Start);
    showFormat(m_edit->currentCharFormat());
}

QByteArray RichTextEditor::rtf() const
{
    return Rtf::fromDocument(m_edit->document());
}

void RichTextEditor::setReadOnly(bool readOnly)
{
    m_edit->setReadOnly(readOnly);
    // The toolbar controls are disabled along with the edit. The slots also check isReadOnly, so
    // calling them directly does nothing on read-only text.
    for (QWidget *w : {static_cast<QWidget *>(m_bold), static_cast<QWidget *>(m_italic),
                       static_cast<QWidget *>(m_underline), static_cast<QWidget *>(m_color),
                       static_cast<QWidget *>(m_size)})
        w->setEnabled(!readOnly);
}

bool RichTextEditor::isReadOnly() const
{
    return m_edit->isReadOnly();
}

// The attributes the whole selection shares (for an empty selection, those
// of the text typed next).
int RichTextEditor::selectionStyle() const
{
    // With no selection, the style is the cursor's format, which is what the next typed text gets.
    const QTextCursor c = m_edit->textCursor();
    if (!c.hasSelection())
        return styleOf(c.charFormat());
    // Starts with all four bits and ANDs in every fragment that overlaps [start, end). A selection
    // over a bold-italic run (3) and a bold run (1) gives 1. Fragments that end at start or begin
    // at end are skipped, so a neighbouring run does not count.
    int shared = Bold | Italic | Underline | Strike;
    const int start = c.selectionStart();
    const int end = c.selectionEnd();
    const QTextDocument *doc = m_edit->document();
    for (QTextBlock b = doc->findBlock(start); b.isValid() && b.position() <= end; b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.position() + f.length() <= start || f.position() >= end)
                continue;
            shared &= styleOf(f.charFormat());
        }
    }
    return shared;
}

void RichTextEditor::applyExactly(int attribute)
{
    if (m_edit->isReadOnly())
        return;
    // plain holds only when the shared style is exactly that single bit. Example: on text that is
    // only bold, clicking N makes it normal. On bold+italic text (3), clicking N gives 3 != 1, so
    // the text becomes bold and its italic and underline are cleared.
    const bool plain = selectionStyle() == attribute;
    QTextCharFormat f;
    f.setFontWeight(!plain && attribute == Bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(!plain && attribute == Italic);
    f.setFontUnderline(!plain && attribute == Underline);
    // Strike is cleared in both cases, since no button sets it.
    f.setFontStrikeOut(false);
    // Merges into the selection, or with no selection into the format for the next typed text.
    m_edit->mergeCurrentCharFormat(f);
}

void RichTextEditor::toggleBold()
{
    applyExactly(Bold);
}

void RichTextEditor::toggleItalic()
{
    applyExactly(Italic);
}

void RichTextEditor::toggleUnderline()
{
    applyExactly(Underline);
}

void RichTextEditor::chooseColor()
{
    if (m_edit->isReadOnly())
        return;
    // Starts from the current foreground. An invalid colour from the hook or the dialog (cancel)
    // leaves the text unchanged.
    const QColor current = m_edit->currentCharFormat().foreground().color();
    const QColor chosen =
        colorPicker() ? colorPicker()(current, this) : QColorDialog::getColor(current, this);
    if (!chosen.isValid())
        return;
    QTextCharFormat f;
    f.setForeground(chosen);
    m_edit->mergeCurrentCharFormat(f);
}

void RichTextEditor::setSelectionSize(int points)
{
    // Non-positive sizes are ignored, and so are calls on read-only text.
    if (m_edit->isReadOnly() || points <= 0)
        return;
    QTextCharFormat f;
    f.setFontPointSize(points);
    m_edit->mergeCurrentCharFormat(f);
}

void RichTextEditor::showFormat(const QTextCharFormat &format)
{
    // A format with no explicit size reports 0 or less, so the document's default is shown. The
    // size is rounded, so 10.5 shows as 11. A size missing from the list, such as 7, leaves the
    // list on its previous item.
    double size = format.fontPointSize();
    if (size <= 0)
        size = m_edit->document()->defaultFont().pointSizeF();
    const int i = m_size->findData(qRound(size));
    if (i >= 0)
        m_size->setCurrentIndex(i);
}
