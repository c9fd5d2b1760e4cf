#pragma once
// "DIAGNÓSTICO DE MATURIDADE": the diagnostic runs of the open controller,
// docked. Each row shows its respondents, the late ones (the row painted light
// red) and a bar of the share of answered controls. A run is created from a
// model (TfrmCriarLoteDiagnostico), edited in the panel above the grid,
// deleted after a question and the captcha, and opened for answering. The row
// the user stands on is the current run (DiagnosticoAtual).

#include <QHash>

#include <memory>

#include "FormDocado.h"
#include "InstanciaUnica.h"

class CampoData;
class DataBinder;
class Dataset;
class QAction;

namespace Ui {
class TfrmCriarDiagnostico;
}

class TfrmCriarDiagnostico : public FormDocado
{
    Q_OBJECT
public:
    explicit TfrmCriarDiagnostico(QWidget *parent = nullptr);
    ~TfrmCriarDiagnostico() override;

    Dataset *qryCenario = nullptr;    // the controller's runs with their respondent counters
    Dataset *qryMaturidade = nullptr; // per run: NAORESP, RESP
    Dataset *qryStatusAcao = nullptr; // per run: the action-plan counters
    Dataset *qryAREADIAG = nullptr;   // the areas of the run last opened

    // (Re)reads the per-run counters of the controller; the grid's bars follow.
    void AbreGrafico();
    // Reads the runs again, standing on the run that was current.
    void Recarregar();

    // The answered share of a run as the "RESPOSTAS" column draws it: the width
    // of the green bar, or -1 when the run has no counted controls (no bar).
    int larguraBarra(int idCenario) const;

public slots:
    void spbNovoClick();
    void spbEditarClick();
    void spbExcluirClick();
    void spbAbrirClick();
    void btnSalvarClick();
    void btnVoltarEdicaoClick();

protected:
    void aoMostrar() override;
    void aoFechar() override;

private:
    void permissoes();
    int atual() const;

    std::unique_ptr<Ui::TfrmCriarDiagnostico> ui;
    DataBinder *m_binder = nullptr;
    CampoData *m_limite = nullptr;
    QAction *m_respondentes = nullptr;
    QAction *m_visao = nullptr;
    QHash<int, std::pair<int, int>> m_respostas; // run -> RESP, NAORESP

    InstanciaUnica m_instancia;
};

extern TfrmCriarDiagnostico *frmCriarDiagnostico;
