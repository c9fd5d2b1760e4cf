#pragma once
// Text boxes: capitals as typed, and a length limit counted in characters
// (with its live counter on a plain-text editor).
//
// A limit counts characters as a VARCHAR(n) column in utf8mb4 does (code
// points: an emoji is one character, not its two 16-bit halves), and a box
// never holds part of one: what is typed or pasted past the limit is dropped
// whole, and a text the program sets that is longer is cut between two
// characters as the eye sees them. Every line box that carries a limit keeps
// it so: the limit a form gives it (QLineEdit::maxLength, in the .ui or in
// code) is taken over when the box is bound (DataBinder) or shown, whichever
// comes first.

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QValidator;
class QWidget;

// Keeps what is typed into the box in capitals, the cursor where it was. A
// binding made after this call (DataBinder::bind) stores the capitals.
void ManterMaiusculas(QLineEdit *caixa);

// A plain-text editor that takes at most `limite` characters (what is typed
// or pasted past it is dropped) and, when given, a label that shows how many
// are left. The editor carries its limit as the property "limiteCaracteres".
void LimitarTexto(QPlainTextEdit *editor, QLabel *contador, int limite);

// A line box that takes at most `limite` characters; 0 or less: no limit.
// The box's own limit in 16-bit units is lifted.
void LimitarCaracteres(QLineEdit *caixa, int limite);
// The box's limit in characters (taking over the one it carries in 16-bit
// units, as on its first showing); 0: none.
int LimiteCaracteres(QLineEdit *caixa);
// The validator the form gave the box, not the limit's; nullptr: none.
const QValidator *ValidadorDaCaixa(const QLineEdit *caixa);
