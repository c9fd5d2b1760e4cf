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

#include "FormDocado.h"
#include "InstanciaUnica.h"

class Dataset;
class QAction;

namespace Ui {
class TfrmResponderDiagnostico;
}

class TfrmResponderDiagnostico : public FormDocado
{
    Q_OBJECT
public:
    explicit TfrmResponderDiagnostico(QWidget *parent = nullptr);
    ~TfrmResponderDiagnostico() override;

    Dataset *qryITEMDIAG = nullptr;       // the controls of the current area of the open run
    Dataset *qryAREADIAG = nullptr;       // the areas of the open run by ORDEM
    Dataset *qryControleAberto = nullptr; // the run's controls still at level 9

    // Refreshes the "Respostas" gauge over every area of the run.
    void MontaGrafResposta();
    // Records an answer (1..6) on the control, as its panel does.
    void Responder(int idChave, int nivel);

public slots:
    void spbCriarClick();
    void spbImportarClick();
    void spbRemoverClick();
    void spbCimaClick() { mover(-1); }
    void spbBaixoClick() { mover(+1); }
    void spbNaoRespondidosClick();
    void spbAjudaClick();

protected:
    void aoMostrar() override;
    void aoFechar() override;

private:
    void abrirArea();
    void irParaArea(int passo); // -2 first, -1 previous, +1 next, +2 last
    void mover(int passo);
    void pedirPlano(int idChave);
    void pedirDetalhes(int idChave);
    void carregarPainel();
    // Reads the area's controls again, standing on idFoco, and moves the gauge.
    void recarregarItens(int idFoco);
    int cenario() const;
    int area() const;

    std::unique_ptr<Ui::TfrmResponderDiagnostico> ui;
    QList<QAction *> m_comandos;
    bool m_comPlano = true;

    InstanciaUnica m_instancia;
};

extern TfrmResponderDiagnostico *frmResponderDiagnostico;
