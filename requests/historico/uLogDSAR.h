#pragma once
// The history of a request: its protocol, first name, date and whole log,
// read by id when the window opens; "Imprimir" previews the log report and
// "Enviar por Email" mails its PDF to the data subject (EmailLogSolicitacao,
// with the open controller's id). Borderless, centred, modal.

#include <QDialog>

#include <memory>

#include "InstanciaUnica.h"

namespace Ui {
class TfrmLogDSAR;
}

class TfrmLogDSAR : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmLogDSAR(QWidget *parent = nullptr);
    ~TfrmLogDSAR() override;

    // Reads the request and shows the window modally; returns at once. False
    // (with the message shown) when the request cannot be read.
    bool Abrir(int idSolicitacao);

public slots:
    void spbImprimirClick();
    void spbEnviarClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::TfrmLogDSAR> ui;
    int m_id = 0;
    InstanciaUnica m_instancia;
};

extern TfrmLogDSAR *frmLogDSAR;
