#pragma once
// The implementation journeys of the open controller (table jornadamgi),
// docked in the work area: the list, the header window, the deletion with the
// journey's plan, and "Abrir", which copies the model into a journey without a
// plan and opens the manager on one that has it. The row the list stands on is
// the current journey (JornadaAtualMGI).

#include "FormDocado.h"
#include "InstanciaUnica.h"

#include <memory>

class Dataset;
class QTableView;

namespace Ui {
class TfrmJornadaMGI;
}

class TfrmJornadaMGI : public FormDocado
{
    Q_OBJECT
public:
    explicit TfrmJornadaMGI(QWidget *parent = nullptr);
    ~TfrmJornadaMGI() override;

    // The controller's journeys (cached updates), with the status as text.
    Dataset *qryMGI = nullptr;
    QTableView *dbgMGI = nullptr;

public slots:
    void spbNovoClick();
    void spbEditarClick();
    void spbExcluirClick();
    void spbAbrirClick();
    void spbVoltarClick();

protected:
    void showEvent(QShowEvent *event) override;
    void aoMostrar() override;
    void aoFechar() override;

private:
    void editarCabecalho();

    std::unique_ptr<Ui::TfrmJornadaMGI> ui;
    InstanciaUnica m_instancia;
};

extern TfrmJornadaMGI *frmJornadaMGI;

// The journey status shown in the list: "Aberto", "Em Andamento", "Encerrado".
QString TextoStatusJornadaMGI(const QVariant &status);
