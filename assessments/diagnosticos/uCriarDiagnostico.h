#pragma once
// "DIAGNÓSTICO DE MATURIDADE": the diagnostic runs of the open controller,
// docked. Each row shows its respondents, the late ones (the row painted light
// red) and a bar of the share of answered controls. A run is created from a
// model (TfrmCriarLoteDiagnostico), edited in the panel above the grid,
// deleted after a question and the captcha, and opened for answering. The row
// the user stands on is the current run (DiagnosticoAtual).

#include <memory>

#include "InstanciaUnica.h"
#include "ListaLotes.h"

class Dataset;
class QAction;

namespace Ui {
class TfrmCriarDiagnostico;
}

class TfrmCriarDiagnostico : public ListaLotes
{
    Q_OBJECT
public:
    explicit TfrmCriarDiagnostico(QWidget *parent = nullptr);
    ~TfrmCriarDiagnostico() override;

    // qryCenario: the controller's runs with their respondent counters
    Dataset *qryStatusAcao = nullptr; // per run: the action-plan counters

    // (Re)reads the per-run counters of the controller; the grid's bars follow.
    void AbreGrafico();
    // Reads the runs again, standing on the run that was current.
    void Recarregar();

protected:
    void aoMostrar() override;
    void aoFechar() override;
    void novo() override;
    void editar() override;
    void salvar() override;
    void excluir() override;
    void abrir() override;

private:
    void permissoes();

    std::unique_ptr<Ui::TfrmCriarDiagnostico> ui;
    QAction *m_respondentes = nullptr;
    QAction *m_visao = nullptr;

    InstanciaUnica m_instancia;
};

extern TfrmCriarDiagnostico *frmCriarDiagnostico;
