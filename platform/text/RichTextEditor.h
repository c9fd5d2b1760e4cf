#pragma once
// A rich-text editor with its toolbar: "N" (bold), "I" (italic), "S"
// (underline), a colour button and a size list. The text is stored as RTF
// (setRtf/rtf); a stored plain text is accepted too.
//
// "N", "I" and "S" work on the selection (or on what is typed next): when its
// style is exactly that one attribute, they make it plain; otherwise they make
// it exactly that attribute, dropping the others. The colour button asks the
// colour picker hook (tests replace it) and colours the selection; the size
// list sets its size in points when the user picks an item.

#include <QByteArray>
#include <QColor>
#include <QWidget>

#include <functional>

class QComboBox;
class QTextCharFormat;
class QTextEdit;
class QToolButton;

class RichTextEditor : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QByteArray rtf READ rtf WRITE setRtf NOTIFY textChanged USER true)
public:
    explicit RichTextEditor(QWidget *parent = nullptr);

    void setRtf(const QByteArray &textOrRtf);
    QByteArray rtf() const;

    void setReadOnly(bool readOnly);
    bool isReadOnly() const;

    QTextEdit *editor() const { return m_edit; }
    QComboBox *sizeList() const { return m_size; }

    // Picks a colour starting from the current one; an invalid colour cancels.
    // An empty function restores the real colour dialog.
    using ColorPicker = std::function<QColor(const QColor &current, QWidget *parent)>;
    static void setColorPicker(ColorPicker picker);

    // Sizes offered by the size list, in points.
    static const QList<int> &sizes();

public slots:
    void toggleBold();
    void toggleItalic();
    void toggleUnderline();
    void chooseColor();
    void setSelectionSize(int points);

signals:
    // The text was changed by the user or by a toolbar button.
    void textChanged();

private:
    enum Attribute
    {
        Bold = 1,
        Italic = 2,
        Underline = 4,
        Strike = 8
    };
    int selectionStyle() const;
    void applyExactly(int attribute);
    void showFormat(const QTextCharFormat &format);

    QTextEdit *m_edit = nullptr;
    QToolButton *m_bold = nullptr;
    QToolButton *m_italic = nullptr;
    QToolButton *m_underline = nullptr;
    QToolButton *m_color = nullptr;
    QComboBox *m_size = nullptr;
};
