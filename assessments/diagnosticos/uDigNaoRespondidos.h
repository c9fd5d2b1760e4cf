#pragma once
// "CONTROLES DO DIAGNÓSTICO NÃO RESPONDIDOS": the controls of the open run
// still at level 9, with their explanation ("?") and a quick answer panel
// ("Responder"): the general observations (600) and the level picked among the
// seven of the scale. "Salvar" stores the level with the risk recomputed from
// the probability already stored (the residual risk and the plan are left
// alone) and reads the list again, so an answered control leaves it.

#include <QDialog>

#include <memory>

#include "InstanciaUnica.h"

class DataBinder;
class Dataset;

namespace Ui {
class TfrmDigNaoRespondidos;
}

class GuardaDigitado;

class TfrmDigNaoRespondidos : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDigNaoRespondidos(QWidget *parent = nullptr);
    ~TfrmDigNaoRespondidos() override;

    // Shows the run's unanswered controls (qryControleAberto, open) and waits.
    int Mostrar(Dataset *qryControleAberto, int idCenario);

public slots:
    void spbExplicarClick();
    void spbResponderClick();
    void spbSalvarClick();
    void reject() override;

private:
    void mostrarResposta(bool visivel);

    std::unique_ptr<Ui::TfrmDigNaoRespondidos> ui;
    Dataset *m_ds = nullptr;
    DataBinder *m_binder = nullptr;
    int m_cenario = 0;
    InstanciaUnica m_instancia;
    GuardaDigitado *m_guarda = nullptr;
};

extern TfrmDigNaoRespondidos *frmDigNaoRespondidos;
