/*
 * A single application-wide event filter that, before a masked, editable QLineEdit handles a
 * printable key, moves its cursor back to the first blank position when it stands past it; the box
 * then handles the key as usual at that spot.
 */
#include "DigitacaoMascara.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

class DigitacaoMascara : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *alvo, QEvent *evento) override
    {
        if (evento->type() == QEvent::KeyPress)
            if (auto *e = qobject_cast<QLineEdit *>(alvo); e && !e->inputMask().isEmpty() && !e->isReadOnly())
                posiciona(e, static_cast<QKeyEvent *>(evento));
        // Never consumes the event: the box still inserts the key, now at the moved cursor.
        return false;
    }

private:
    // The cursor goes back to the first blank position when it stands past it.
    static void posiciona(QLineEdit *e, const QKeyEvent *k)
    {
        const QString texto = k->text();
        // Non-printing keys such as arrows and Backspace move freely, and a key typed over a
        // selection replaces it where it is.
        if (texto.isEmpty() || !texto.at(0).isPrint() || e->hasSelectedText())
            return;
        const QString mostrado = e->displayText();
        const QChar branco = mascaraBranco(e->inputMask());
        // Example: with "12/__/____" shown and the cursor at 8, the first blank is at 3, so the
        // cursor goes to 3.
        const int primeiroBranco = mostrado.indexOf(branco);
        if (primeiroBranco >= 0 && e->cursorPosition() > primeiroBranco)
            e->setCursorPosition(primeiroBranco);
    }

    // The blank character of a mask ("99/99/9999;_" -> '_'; a space when none is given).
    static QChar mascaraBranco(const QString &mascara)
    {
        const int sep = mascara.lastIndexOf(u';');
        return sep >= 0 && sep + 1 < mascara.size() ? mascara.at(sep + 1) : QChar(u' ');
    }
};

} // namespace

void InstalaDigitacaoMascara()
{
    static DigitacaoMascara *filtro = nullptr;
    if (filtro || !qApp)
        return;
    filtro = new DigitacaoMascara(qApp);
    qApp->installEventFilter(filtro);
}
