#pragma once
// The analysis and closing of a request in progress. "Salvar" checks the
// closing date and the result, appends the closing lines to the log, stores
// status 5 ("CONCLUIDO") and then offers only "Enviar Resposta ao Titular" and
// "Voltar"; a save the database refuses keeps the request in progress and
// "Salvar" offered. "Enviar Resposta ao Titular" mails the answer through the
// request mailbox (the answer attachment when its file exists), logs whether
// it went out, and mails the request log PDF (EmailLogSolicitacao).

#include <memory>

#include "DialogoSolicitacao.h"
#include "InstanciaUnica.h"

class CampoData;
class QButtonGroup;

namespace Ui {
class TfrmEncerramentoDSAR;
}

class TfrmEncerramentoDSAR : public DialogoSolicitacao
{
    Q_OBJECT
public:
    explicit TfrmEncerramentoDSAR(QWidget *parent = nullptr);
    ~TfrmEncerramentoDSAR() override;

public slots:
    void spbEnviarClick();
    void spbAnexoClick();

protected:
    void mostrarCampos() override;
    QWidget *primeiroCampo() const override;
    ChecagemCadastro checar() override;
    bool gravar() override;
    // Stored: the dialog stays, offering the answer to the data subject.
    void aposGravar() override;

private:
    void mostrarBotoes(bool salvo);

    std::unique_ptr<Ui::TfrmEncerramentoDSAR> ui;
    CampoData *m_data = nullptr;
    QButtonGroup *m_resultado = nullptr;
    InstanciaUnica m_instancia;
};

extern TfrmEncerramentoDSAR *frmEncerramentoDSAR;
