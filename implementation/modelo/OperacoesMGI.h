#pragma once
// What the model editor and the manager do alike on a row of their lists: the
// code of a new task or action (the refusal shown when there is no room), the
// deletion behind the refusal, the question and the captcha, and the summary
// request of the detail windows.

#include <QString>

struct TabelaMGI;
class QLineEdit;
class QWidget;

// The code of a new task in the phase of the task row, or of a new action in
// the task; empty once the reason was shown.
QString NovoCodigoMGI(const TabelaMGI &t, const QString &codigoTarefa, bool acao);

// Deletes the row of that key and code with the renumbering of its task, once
// the user answered the question and the captcha (nEXCLUIR); a task with
// actions is refused before any question. True when a deletion was attempted
// (the rows on display must be read again).
bool ExcluirComConfirmacaoMGI(const TabelaMGI &t, int id, const QString &codigo);

// The assistant's summary of the description typed in the box, shown beside
// the window; an empty description is refused.
void PedirResumoMGI(QLineEdit *descricao, QWidget *janela);
