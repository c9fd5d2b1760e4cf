#include "CamposTexto.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

void ManterMaiusculas(QLineEdit *caixa)
{
    QObject::connect(caixa, &QLineEdit::textEdited, caixa, [caixa](const QString &texto) {
        const QString maiusculas = texto.toUpper();
        if (maiusculas == texto)
            return;
        const int pos = caixa->cursorPosition();
        caixa->setText(maiusculas);
        caixa->setCursorPosition(qMin(pos, int(caixa->text().size())));
    });
}

void LimitarTexto(QPlainTextEdit *editor, QLabel *contador, int limite)
{
    QObject::connect(editor, &QPlainTextEdit::textChanged, editor, [editor, contador, limite] {
        const int tamanho = int(editor->toPlainText().size());
        if (tamanho > limite) {
            // Drop what was just typed past the limit (just before the cursor).
            QTextCursor c = editor->textCursor();
            const int excesso = tamanho - limite;
            const int ate = c.position();
            c.setPosition(qMax(0, ate - excesso));
            c.setPosition(ate, QTextCursor::KeepAnchor);
            if (c.selectedText().size() < excesso) {
                c.setPosition(limite);
                c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            }
            c.removeSelectedText();
            return; // the removal changes the text again
        }
        if (contador)
            contador->setText(QString::number(limite - tamanho));
    });
    if (contador)
        contador->setText(QString::number(limite));
}
