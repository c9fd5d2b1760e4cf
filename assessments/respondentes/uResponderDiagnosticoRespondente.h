#pragma once
// "RESPONDER AO DIAGNÓSTICO DE MATURIDADE" for one respondent, docked: the
// respondent's answer rows 13 at a time on the shared controls panel, each
// answer stored at once; the observation of a row, the legend, the import of
// the answer file the respondent mailed back, the list of unanswered controls
// and the finalising that freezes the answers. An observation typed and not
// stored is asked about before Esc, another row's "Observações", the list of
// unanswered controls or an import drops it. The answers change no figure of
// the run: only the cross tabulation writes into the run's items.

#include "FormDocado.h"
#include "InstanciaUnica.h"

class GuardaDigitado;
class Medidor;
class PainelControles;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class TfrmResponderDiagnosticoRespondente : public FormDocado
{
    Q_OBJECT
public:
    explicit TfrmResponderDiagnosticoRespondente(QWidget *parent = nullptr);
    ~TfrmResponderDiagnosticoRespondente() override;

    int respondente() const { return m_respondente; }
    // Reads the rows again and moves the gauge.
    void atualizarGrafico();
    // Stores a level (1..6) on an answer row, as its panel does.
    void Responder(int idResposta, int nivel);
    // Imports an answer file (the picker's choice), as "Importar Resposta" does.
    void importar(const QString &arquivo);

public slots:
    void spbFinalizarClick();
    void spbImportarClick();
    void spbNaoRespondidosClick();
    void spbAjudaClick();

protected:
    void aoMostrar() override;
    void aoFechar() override;

private:
    void carregar();
    void abrirObservacao(int idResposta);
    void salvarObservacao();
    // Before the rows are read again after the quick entry or an import: an
    // observation open in the panel goes (asked first when typed); false
    // keeps it.
    bool podeDeixarObservacao();

    PainelControles *pnlControles = nullptr;
    Medidor *ggRespostas = nullptr;
    QLabel *lblNome = nullptr;
    QLabel *lblDiagnostico = nullptr;
    QFrame *pnlObservacao = nullptr;
    QLabel *lblExplicacao = nullptr;
    QPlainTextEdit *mmObservacao = nullptr;
    int m_respondente = 0;
    int m_observada = 0;
    GuardaDigitado *m_guarda = nullptr;

    InstanciaUnica m_instancia;
};

extern TfrmResponderDiagnosticoRespondente *frmResponderDiagnosticoRespondente;
