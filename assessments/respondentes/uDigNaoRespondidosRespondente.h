#pragma once
// "CONTROLES DO DIAGNÓSTICO NÃO RESPONDIDOS POR RESPONDENTE": walks through a
// respondent's controls still at level 9, modal. "Responder" opens a row in
// the detail panel (question, observation of up to 300 characters with the
// count left, level); "Salvar" stores it and moves to the next one, and the
// dialog closes itself once none is left. Only a row put in edit by
// "Responder" (or by "Salvar" moving on) in this showing, for this respondent,
// is ever stored: closing the dialog in any way forgets it.

#include <QDialog>

#include "InstanciaUnica.h"
#include "Respondentes.h"

class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPlainTextEdit;

class GuardaDigitado;

class TfrmDigNaoRespondidosRespondente : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDigNaoRespondidosRespondente(QWidget *parent = nullptr);
    ~TfrmDigNaoRespondidosRespondente() override;

    // Reads the respondent's unanswered rows and shows the dialog modally.
    int abrir(int idRespondente);

public slots:
    void btnResponderClick();
    void btnSalvarClick();
    void btnVoltarClick();
    void done(int resultado) override;

private:
    void ler();
    void editar(int linha);

    QListWidget *lstControles = nullptr;
    QFrame *pnlDetalhe = nullptr;
    QLabel *lblPergunta = nullptr;
    QPlainTextEdit *mmObservacao = nullptr;
    QLabel *lblContador = nullptr;
    QComboBox *cbxNivel = nullptr;
    QList<Respondentes::LinhaResposta> m_linhas;
    int m_respondente = 0;
    int m_editada = 0; // the answer row (ID_RESPDIAGNOSTICO) in edit; 0: none

    InstanciaUnica m_instancia;
    GuardaDigitado *m_guarda = nullptr;
};

extern TfrmDigNaoRespondidosRespondente *frmDigNaoRespondidosRespondente;
