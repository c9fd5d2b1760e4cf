#pragma once
// The one-page summary of a run's respondents ("Visão dos Respondentes"),
// printed from the open cross tabulation: the cover of the diagnostic papers,
// the half pie of the answers with the answered share, the pie of the levels,
// both as the dialog shows them, and the respondents picture in Roboto 7
// ("RESPONDENTES PARTICIPANTES: " with their number, then each respondent's
// name and function).

#include <QList>
#include <QString>

#include "FormRelatorio.h"
#include "GraficoDados.h"
#include "InstanciaUnica.h"

class TfrmCapaDiagnosticoRespondentes : public FormRelatorio
{
    Q_OBJECT
public:
    explicit TfrmCapaDiagnosticoRespondentes(QWidget *parent = nullptr);
    ~TfrmCapaDiagnosticoRespondentes() override;

    // What the tabulation dialog shows: its half pie, its pie of the levels and
    // the answered share ("##0,00%").
    void CopiarGraficos(const GraficoDados &resumo, const GraficoDados &niveis, const QString &percentual);

    // The current run (DiagnosticoAtual) with its respondents as the database holds them.
    std::shared_ptr<ReportDocument> Preparar(QString *erro = nullptr) override;

private:
    GraficoDados m_resumo;
    GraficoDados m_niveis;
    QString m_percentual;
    InstanciaUnica m_instancia;
};

extern TfrmCapaDiagnosticoRespondentes *frmCapaDiagnosticoRespondentes;
