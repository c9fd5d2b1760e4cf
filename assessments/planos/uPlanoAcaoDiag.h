#pragma once
// "Diagnóstico de Maturidade: PLANO DE AÇÃO": the action plan of one control
// of the open run, edited in place in the workspace's list of controls: the
// general observations, the response to its compliance risk (the run's
// strategy chooses five or three responses), the person in charge from the
// controller's support group, the dates and the status, the suggestion and
// the two sets of notes. "Salvar" checks, then stores the row with its
// residual risk recomputed from the chosen response, in one save; a refused
// save keeps the dialog and what was typed. Closing it any other way drops the
// edit.

#include <QDate>
#include <QVariantList>
#include <memory>

#include "EditorLinha.h"
#include "InstanciaUnica.h"
#include "RegrasPlanoDiagnostico.h"

class CamposPlanoDiagnostico;
class Dataset;
class QButtonGroup;

namespace Ui {
class TfrmPlanoAcaoDiag;
}

class TfrmPlanoAcaoDiag : public EditorLinha
{
    Q_OBJECT
public:
    explicit TfrmPlanoAcaoDiag(QWidget *parent = nullptr);
    ~TfrmPlanoAcaoDiag() override;

    // The controller's support group by ORDEM: the picker's people.
    Dataset *qryGA = nullptr;

    // Puts the current control of qryITEMDIAG into edit and shows its plan;
    // Accepted once stored.
    int Planejar(Dataset *qryITEMDIAG);

    // The response strategy shown (PLANORESP_LOTEDIAGNOSTICO of the control's run).
    int estrategia() const { return m_estrategia; }

public slots:
    void spbAgendaClick();
    void spbGrupoApoioClick();

protected:
    void ligar(DataBinder &binder) override;
    QWidget *primeiroCampo() const override;
    void aoAbrir() override;
    ChecagemCadastro checar() override;
    bool gravar() override;

private:
    std::unique_ptr<Ui::TfrmPlanoAcaoDiag> ui;
    CamposPlanoDiagnostico *m_campos = nullptr;
    QButtonGroup *m_respostas5 = nullptr;
    QButtonGroup *m_respostas3 = nullptr;
    QVariantList m_valores5; // the ID_ACAO of each button of the five responses
    QVariantList m_valores3;
    int m_estrategia = 0;
    PlanoDiagnostico::ChecagemPlano m_checagem;
    InstanciaUnica m_instancia;
};

extern TfrmPlanoAcaoDiag *frmPlanoAcaoDiag;

// The workspace's "Plano": the dialog on the workspace's current control.
void AbrirPlanoAcaoDiag();
