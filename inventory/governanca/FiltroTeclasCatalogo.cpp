/*
 * Filters the keyboard of one window through a single event filter installed on the window and on
 * each widget inside it. The filter acts only on the copy of a key press delivered to the focused
 * widget. Enter moves focus forward unless the focus is inside an item view, a text editor or a
 * combo box, and Up and Down move focus back or forward outside those. Any other key whose text
 * TextoTeclaCatalogo would change is swallowed and sent again with the converted text.
 */
#include "FiltroTeclasCatalogo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace {

// Looks the character up in the table and returns the unaccented letter; a character not in the
// table is returned unchanged.
QChar semAcento(QChar c)
{
    static const struct
    {
        const char16_t *de;
        char16_t para;
    } kTabela[] = {
        {u"ÀÁÂÃÄ", u'A'}, {u"Ç", u'C'},    {u"ÈÉÊË", u'E'},  {u"ÌÍÎÏ", u'I'}, {u"Ñ", u'N'},
        {u"ÒÓÔÕÖ", u'O'}, {u"ÙÚÛÜ", u'U'}, {u"àáâãä", u'a'}, {u"ç", u'c'},    {u"èéêë", u'e'},
        {u"ìíîï", u'i'},  {u"ñ", u'n'},    {u"òóôõö", u'o'}, {u"ùúûü", u'u'},
    };
    for (const auto &linha : kTabela)
        for (const char16_t *p = linha.de; *p; ++p)
            if (c.unicode() == *p)
                return QChar(linha.para);
    return c;
}

// Grids, memos, combo and lookup boxes and lists keep Enter and the arrows.
bool usaEnter(QWidget *w, QWidget *janela)
{
    // Walks up from the focused widget to the window, so an editor nested inside a view or combo
    // also counts; the window itself is not tested.
    for (; w && w != janela; w = w->parentWidget())
        if (qobject_cast<QAbstractItemView *>(w) || qobject_cast<QPlainTextEdit *>(w) ||
            qobject_cast<QTextEdit *>(w) || qobject_cast<QComboBox *>(w))
            return true;
    return false;
}

void moveFoco(QWidget *foco, bool adiante)
{
    // A synthetic Tab, or Shift+Backtab going backward, sent straight to the focused widget, so
    // focus moves the same way the Tab key would.
    QKeyEvent tab(QEvent::KeyPress, adiante ? Qt::Key_Tab : Qt::Key_Backtab,
                  adiante ? Qt::NoModifier : Qt::ShiftModifier);
    QCoreApplication::sendEvent(foco, &tab);
}

} // namespace

QString TextoTeclaCatalogo(const QString &texto)
{
    QString r = texto;
    for (QChar &c : r) {
        c = semAcento(c);
        // Runs after accent removal, so é becomes e and then E; digits and letters outside a to z
        // keep their case.
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    }
    return r;
}

// The window is the filter's parent, so the filter is destroyed with it.
FiltroTeclasCatalogo::FiltroTeclasCatalogo(QWidget *janela) : QObject(janela), m_janela(janela)
{
    instalar();
}

void FiltroTeclasCatalogo::instalar()
{
    // Removing before installing leaves each widget with a single registration when instalar is
    // called again.
    m_janela->removeEventFilter(this);
    m_janela->installEventFilter(this);
    const auto filhos = m_janela->findChildren<QWidget *>();
    for (QWidget *w : filhos) {
        w->removeEventFilter(this);
        w->installEventFilter(this);
    }
}

bool FiltroTeclasCatalogo::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() != QEvent::KeyPress)
        return false;
    QWidget *foco = QApplication::focusWidget();
    // A key seen again while it travels up to the parents is left alone.
    if (!foco || objeto != foco)
        return false;
    auto *tecla = static_cast<QKeyEvent *>(evento);
    const int k = tecla->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        if (usaEnter(foco, m_janela))
            return false;
        moveFoco(foco, true);
        return true;
    }
    if ((k == Qt::Key_Up || k == Qt::Key_Down) && !usaEnter(foco, m_janela)) {
        moveFoco(foco, k == Qt::Key_Down);
        return true;
    }
    const QString texto = tecla->text();
    const QString novo = TextoTeclaCatalogo(texto);
    // Text that is already converted, including the empty text of arrows and function keys, passes
    // through unchanged.
    if (novo == texto)
        return false;
    QKeyEvent trocada(tecla->type(), tecla->key(), tecla->modifiers(), novo, tecla->isAutoRepeat(),
                      ushort(tecla->count()));
    // The resent event goes through this filter again, but its text is already converted, so the
    // check above lets it pass and the loop ends after one round.
    QCoreApplication::sendEvent(objeto, &trocada);
    return true;
}
