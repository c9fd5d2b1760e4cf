#pragma once
// "RESPONDER AO QUESTIONÁRIO DE AVALIAÇÃO": the controls of the due-diligence
// run opened for answering (DiagnosticoAtual::diligencia), area by area,
// docked (ResponderLote). A click on an answer box stores the level with its
// probability and risk at once and moves the gauge; "Observações" edits the
// respondent's remark on a control, asked about before Esc, another row's
// "Observações", another area or the quick entry drops it unstored. The unanswered controls are walked one
// after the other in TfrmDigNaoRespondidosDiligence. The run's dashboard and
// papers are offered by name.

#include <memory>

#include "InstanciaUnica.h"
#include "ResponderLote.h"

class DataBinder;
class GuardaDigitado;

namespace Ui {
class TfrmResponderDiligence;
}

class TfrmResponderDiligence : public ResponderLote
{
    Q_OBJECT
public:
    explicit TfrmResponderDiligence(QWidget *parent = nullptr);
    ~TfrmResponderDiligence() override;

    // qryITEMDIAG: the controls of the current area; qryAREADIAG: the run's
    // areas by ORDEM; qryControleAberto: the run's unanswered controls, for the
    // quick entry.
    int lote() const override;

public slots:
    void btnSalvarObsClick();

protected:
    void aoMostrar() override;
    void mostrarNaoRespondidos() override;
    void areaAberta(int idArea) override;
    bool podeDeixarEdicao() override;

private:
    void observacoes(int idChave);

    std::unique_ptr<Ui::TfrmResponderDiligence> ui;
    DataBinder *m_obs = nullptr;
    GuardaDigitado *m_guarda = nullptr;
    InstanciaUnica m_instancia;
};

extern TfrmResponderDiligence *frmResponderDiligence;
