#pragma once
// "CONTROLES DO DUE DILIGENCE NÃO RESPONDIDOS": the quick entry of the run's
// unanswered controls, modal and borderless. "Responder" opens a control with
// its level and general observation; "Salvar" stores them (only those two:
// the probability and risk keep the model's) and moves on to the next
// unanswered control until none is left.

#include <QDialog>

#include <memory>

#include "InstanciaUnica.h"

class DataBinder;
class Dataset;
class QButtonGroup;

namespace Ui {
class TfrmDigNaoRespondidosDiligence;
}

class GuardaDigitado;

class TfrmDigNaoRespondidosDiligence : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDigNaoRespondidosDiligence(QWidget *parent = nullptr);
    ~TfrmDigNaoRespondidosDiligence() override;

    // Walks the rows of the answering screen's unanswered controls, modally.
    void Mostrar(Dataset *controles);
    // Opens the control for answering, as its "Responder" does.
    void Responder(int idChave);

public slots:
    void btnSalvarClick();
    void btnVoltarClick();

protected:
    void reject() override;

private:
    void montarLista();
    void abrirAtual();
    void ajuda(const QVariant &explicacao);

    std::unique_ptr<Ui::TfrmDigNaoRespondidosDiligence> ui;
    Dataset *m_ds = nullptr;
    DataBinder *m_binder = nullptr;
    QButtonGroup *m_nivel = nullptr;
    InstanciaUnica m_instancia;
    GuardaDigitado *m_guarda = nullptr;
};

extern TfrmDigNaoRespondidosDiligence *frmDigNaoRespondidosDiligence;
