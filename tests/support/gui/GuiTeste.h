#pragma once
// Driving forms as a person would: find a control by its object name, type
// into it, pick, tick, press, and answer the modal window a press opens.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>

// The control of that name on the form; a missing one ends the test program.
template <typename T> T *w(QWidget *form, const char *nome)
{
    T *c = form->findChild<T *>(QString::fromLatin1(nome));
    if (!c)
        qFatal("no widget %s", nome);
    return c;
}

// Check boxes and radio buttons are clicked on their indicator, at the left.
inline void clica(QWidget *form, const char *nome)
{
    QWidget *c = w<QWidget>(form, nome);
    if (qobject_cast<QCheckBox *>(c) || qobject_cast<QRadioButton *>(c))
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
    else
        QTest::mouseClick(c, Qt::LeftButton);
}

// Types the text at the cursor, one key event for each character (accents
// included, which QTest::keyClicks refuses); a line break is the Return key.
inline void acrescenta(QWidget *c, const QString &texto)
{
    for (const QChar ch : texto) {
        if (ch == u'\n') {
            QTest::keyClick(c, Qt::Key_Return);
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(c, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(c, &release);
    }
}

// Types the text over what the control held (a line, plain-text or rich-text
// edit, or a combo box's line), as selecting all and typing does.
inline void digita(QWidget *c, const QString &texto)
{
    c->setFocus();
    QWidget *alvo = c;
    if (auto *cb = qobject_cast<QComboBox *>(c); cb && cb->lineEdit())
        alvo = cb->lineEdit();
    if (auto *e = qobject_cast<QLineEdit *>(alvo)) {
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        e->setCursorPosition(0); // a masked box keeps its blanks
    } else if (auto *m = qobject_cast<QPlainTextEdit *>(alvo)) {
        m->selectAll();
        QTest::keyClick(m, Qt::Key_Backspace);
    } else if (auto *t = qobject_cast<QTextEdit *>(alvo)) {
        t->selectAll();
        QTest::keyClick(t, Qt::Key_Backspace);
    }
    acrescenta(alvo, texto);
}

inline void digita(QWidget *form, const char *nome, const QString &texto)
{
    digita(w<QWidget>(form, nome), texto);
}

// Picks the item with that text, as closing the drop-down list on it does.
inline void escolhe(QWidget *form, const char *nome, const QString &texto)
{
    auto *c = w<QComboBox>(form, nome);
    const int i = c->findText(texto);
    if (i < 0)
        qFatal("no item %s in %s", qPrintable(texto), nome);
    c->setCurrentIndex(i);
    emit c->activated(i);
}

// Picks the entry of a closed list with the arrow keys, as the keyboard does;
// false when the list has no such entry.
inline bool escolhePorTeclas(QWidget *form, const char *nome, const QString &texto)
{
    auto *c = w<QComboBox>(form, nome);
    const int alvo = c->findText(texto);
    if (alvo < 0)
        return false;
    while (c->currentIndex() != alvo)
        QTest::keyClick(c, c->currentIndex() < alvo ? Qt::Key_Down : Qt::Key_Up);
    return c->currentText() == texto;
}

// Ticks or clears a box as a click on it does; nothing when it already is.
inline void marca(QWidget *form, const char *nome, bool marcada)
{
    auto *c = w<QAbstractButton>(form, nome);
    if (c->isChecked() != marcada)
        c->click();
}

// Presses a button, which must be enabled: a disabled one fails the test and
// is not pressed. The press is the button's own (a modal window refuses
// clicks through the window system to the others).
inline void aperta(QWidget *form, const char *nome)
{
    auto *b = w<QAbstractButton>(form, nome);
    if (!b->isEnabled()) {
        QTest::qFail(qPrintable(QStringLiteral("%1 is disabled").arg(QLatin1String(nome))), __FILE__,
                     __LINE__);
        return;
    }
    b->click();
}

// Esc pressed on a window, through the window system as the keyboard sends it.
inline void teclaEsc(QWidget *janela)
{
    QTest::keyClick(janela->windowHandle(), Qt::Key_Escape);
}

// Closes a window as its title bar's close button does: the close the window
// system asks of the window (a spontaneous close event for the widget), which
// the program's own close() is not.
inline void fechaPelaBarra(QWidget *janela)
{
    if (QWindow *j = janela->windowHandle()) {
        QCloseEvent pedido;
        QCoreApplication::sendEvent(j, &pedido);
    }
}

// Runs f inside the next modal window's loop (f must close it).
inline void quandoAbrir(std::function<void()> f)
{
    QTimer::singleShot(0, qApp, std::move(f));
}

// Opens a modal window with abrir() and answers it with responder(janela) from
// inside its loop. True when the answer ran on a modal window and, once abrir()
// has returned, that window is no longer shown.
[[nodiscard]] inline bool respondeModal(const std::function<void()> &abrir,
                                        std::function<void(QWidget *janela)> responder)
{
    QPointer<QWidget> janela;
    bool respondeu = false;
    quandoAbrir([&janela, &respondeu, resposta = std::move(responder)] {
        janela = QApplication::activeModalWidget();
        if (!janela)
            return;
        respondeu = true;
        resposta(janela);
    });
    abrir();
    QCoreApplication::processEvents();
    return respondeu && (!janela || !janela->isVisible());
}
