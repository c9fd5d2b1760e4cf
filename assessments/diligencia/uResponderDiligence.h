#pragma once
// "RESPONDER AO QUESTIONÁRIO DE AVALIAÇÃO": the controls of the due-diligence
// run opened for answering (DiagnosticoAtual::diligencia), area by area,
// docked. A click on an answer box stores the level with its probability and
// risk at once and moves the gauge; "Observações" edits the respondent's
// remark on a control. The unanswered controls are walked one after the
// other in TfrmDigNaoRespondidosDiligence. The run's dashboard and papers are
// offered by name.

#include <memory>

#include "FormDocado.h"
#include "InstanciaUnica.h"

class DataBinder;
class Dataset;
class QAction;

namespace Ui {
class TfrmResponderDiligence;
}

class TfrmResponderDiligence : public FormDocado
{
    Q_OBJECT
public:
    explicit TfrmResponderDiligence(QWidget *parent = nullptr);
    ~TfrmResponderDiligence() override;

    Dataset *qryITEMDIAG = nullptr;       // the controls of the current area
    Dataset *qryAREADIAG = nullptr;       // the run's areas by ORDEM
    Dataset *qryControleAberto = nullptr; // the run's unanswered controls, for the quick entry

    // Refreshes the "Respostas" gauge over the whole run.
    void MontaGrafResposta();
    // Records an answer (1..6) on the control, as its box does.
    void Responder(int idChave, int nivel);
    int lote() const;

public slots:
    void spbNaoRespondidosClick();
    void spbAjudaClick();
    void btnSalvarObsClick();

protected:
    void aoMostrar() override;

private:
    void abrirArea();
    void observacoes(int idChave);
    void carregarPainel();

    std::unique_ptr<Ui::TfrmResponderDiligence> ui;
    DataBinder *m_obs = nullptr;
    QList<QAction *> m_comandos;
    InstanciaUnica m_instancia;
};

extern TfrmResponderDiligence *frmResponderDiligence;
