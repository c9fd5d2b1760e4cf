#pragma once
// "RELATÓRIO DE RESPOSTAS INDIVIDUAIS": the answers of every respondent of the
// current run, one section per respondent in the order of the respondents list
// (name, function, the dates sent and due), each answer with its order, the
// question, the level's name on its colour and the respondent's observation.
// The page header and footer are those of the diagnostic papers.

#include "FormRelatorio.h"
#include "InstanciaUnica.h"

class TfrmRelRespondente : public FormRelatorio
{
    Q_OBJECT
public:
    explicit TfrmRelRespondente(QWidget *parent = nullptr);
    ~TfrmRelRespondente() override;

    // The current run (DiagnosticoAtual) and its respondents as the database holds them.
    std::shared_ptr<ReportDocument> Preparar(QString *erro = nullptr) override;

private:
    InstanciaUnica m_instancia;
};

extern TfrmRelRespondente *frmRelRespondente;
