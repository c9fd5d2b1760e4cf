#pragma once
// What the model editor and the manager do alike on a row of their lists: the
// code of a new task or action (the refusal shown when there is no room), the
// deletion behind the refusal, the question and the captcha, and the summary
// request of the detail windows.

#include "ChecagemCadastro.h"

#include <QList>
#include <QString>

struct TabelaMGI;
class CampoData;
class Dataset;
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

// The date boxes of a detail window on "Salvar": the check of the first that
// holds no whole, possible date (its message and column), and the writing of
// every box's date (or NULL) into the row once the checks passed.
ChecagemCadastro ChecarDatasMGI(const QList<CampoData *> &datas);
void EscreverDatasMGI(const QList<CampoData *> &datas);

// The check of a detail window on "Salvar" that the row's description column
// holds more than blanks.
ChecagemCadastro ChecarDescricaoMGI(const Dataset &linha, const QString &coluna);
// The hours typed are a whole number (or nothing); else prefixoErro and why
// are shown and the box gets the focus.
bool HorasInteirasMGI(const QString &texto, QWidget *caixa, const QString &prefixoErro);

// A DATETIME column shown in a grid as its day (dd/MM/yyyy, without the
// time): adds the calculated field "DIA_" + coluna and returns its name.
QString CampoDiaMGI(Dataset *ds, const QString &coluna);

// The assistant's summary of the description typed in the box, shown beside
// the window; an empty description is refused.
void PedirResumoMGI(QLineEdit *descricao, QWidget *janela);
