#pragma once
// The implementation journeys of the open controller (table jornadamgi),
// docked in the work area: the list, the header window, the deletion with the
// journey's plan, and "Abrir", which copies the model into a journey without a
// plan and opens the manager on one that has it. The row the list stands on is
// the current journey (JornadaAtualMGI).

#include "InstanciaUnica.h"
#include "ListaComEditor.h"

#include <memory>

class Dataset;

namespace Ui {
class TfrmJornadaMGI;
}

class TfrmJornadaMGI : public ListaEditorDocado
{
    Q_OBJECT
public:
    explicit TfrmJornadaMGI(QWidget *parent = nullptr);
    ~TfrmJornadaMGI() override;

    // The controller's journeys (cached updates), with the status as text.
    Dataset *qryMGI = nullptr;

public slots:
    void spbAbrirClick();

protected:
    void showEvent(QShowEvent *event) override;
    void aoMostrar() override;
    void aoFechar() override;
    void preencherNovo() override;
    void prepararEdicao() override;
    void aposEditor(bool gravado) override;
    bool excluir() override;

private:
    std::unique_ptr<Ui::TfrmJornadaMGI> ui;
    InstanciaUnica m_instancia;
};

extern TfrmJornadaMGI *frmJornadaMGI;

// The journey status shown in the list: "Aberto", "Em Andamento", "Encerrado".
QString TextoStatusJornadaMGI(const QVariant &status);
