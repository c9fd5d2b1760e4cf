#pragma once
// The action monitor's list as it is shown (its rows, in its order), landscape:
// per action the activity with the responsible person, the dates, the status
// and the delay; the action's title; its detail. The form is never shown:
// rptGeral is built and previewed or saved as a PDF.

#include <QString>
#include <QWidget>

#include "InstanciaUnica.h"
#include <memory>

class Dataset;
class Report;
class ReportDocument;

class TfrmRelMonitorPlanoInvAtividadeArea : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmRelMonitorPlanoInvAtividadeArea(QWidget *parent = nullptr);
    ~TfrmRelMonitorPlanoInvAtividadeArea() override;

    // Built afresh for each printing.
    Report *rptGeral = nullptr;

    // The rows of acoes (the monitor's qryAcoes) under the name line
    // "AREA: " + the area's title.
    std::shared_ptr<ReportDocument> Preparar(Dataset *acoes, const QString &tituloArea,
                                             QString *erro = nullptr);
    bool Visualizar(Dataset *acoes, const QString &tituloArea, QWidget *parent = nullptr);
    bool SalvarPdf(Dataset *acoes, const QString &tituloArea, const QString &arquivo,
                   QString *erro = nullptr);

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmRelMonitorPlanoInvAtividadeArea *frmRelMonitorPlanoInvAtividadeArea;
