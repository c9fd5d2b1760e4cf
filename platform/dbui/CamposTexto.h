#pragma once
// Text boxes: capitals as typed, and a length limit with its live counter.

class QLabel;
class QLineEdit;
class QPlainTextEdit;

// Keeps what is typed into the box in capitals, the cursor where it was. A
// binding made after this call (DataBinder::bind) stores the capitals.
void ManterMaiusculas(QLineEdit *caixa);

// A plain-text editor that takes at most `limite` characters (what is typed
// or pasted past it is dropped) and, when given, a label that shows how many
// are left.
void LimitarTexto(QPlainTextEdit *editor, QLabel *contador, int limite);
