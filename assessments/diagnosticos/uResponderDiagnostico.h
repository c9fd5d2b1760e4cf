#pragma once
// "RESPONDER AO DIAGNÓSTICO DE MATURIDADE": the workspace where the consultant
// answers the open run (DiagnosticoAtual::lote) area by area, docked. Every
// control of the area shows its question and its answer panels; a click
// stores the answer with its risk figures at once and moves the gauge. From
// here controls are created, imported, removed and moved, a control's detail
// and the list of unanswered controls are opened, the legend is shown, and
// the run's plans, dashboards and reports are offered by name. It closes when
// another controller's workspace opens (the run is not that controller's).

#include <memory>

#include "InstanciaUnica.h"
#include "ResponderLote.h"

namespace Ui {
class TfrmResponderDiagnostico;
}

class TfrmResponderDiagnostico : public ResponderLote
{
    Q_OBJECT
public:
    explicit TfrmResponderDiagnostico(QWidget *parent = nullptr);
    ~TfrmResponderDiagnostico() override;

    // qryITEMDIAG: the controls of the current area of the open run;
    // qryAREADIAG: the areas of the open run by ORDEM; qryControleAberto: the
    // run's controls still at level 9.

public slots:
    void spbCriarClick();
    void spbImportarClick();
    void spbRemoverClick();
    void spbCimaClick() { mover(-1); }
    void spbBaixoClick() { mover(+1); }

protected:
    void aoMostrar() override;
    void aoFechar() override;

    int lote() const override;
    void mostrarNaoRespondidos() override;
    void areaAberta(int idArea) override;

private:
    void mover(int passo);
    void pedirPlano(int idChave);
    void pedirDetalhes(int idChave);
    int cenario() const { return lote(); }
    int area() const;

    std::unique_ptr<Ui::TfrmResponderDiagnostico> ui;
    bool m_comPlano = true;

    InstanciaUnica m_instancia;
};

extern TfrmResponderDiagnostico *frmResponderDiagnostico;
