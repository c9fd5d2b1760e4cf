#pragma once
// The action plan of the current activity, landscape: the rows of the activity
// editor's plan dataset (DadosAtividade::qryPLANOINV) as it shows them, each
// with its person, title, dates, status and delay ("ATRASO"), the detail
// beneath. The form is never shown: rptGeral is built, prepared and previewed.

#include <QString>

#include "FormRelatorio.h"
#include "InstanciaUnica.h"
#include <memory>

class Report;
class ReportDocument;

class TfrmRelPlanoInvAtividade : public FormRelatorio
{
    Q_OBJECT
public:
    explicit TfrmRelPlanoInvAtividade(QWidget *parent = nullptr);
    ~TfrmRelPlanoInvAtividade() override;

    // Built afresh for each printing.
    Report *rptGeral = nullptr;

    std::shared_ptr<ReportDocument> Preparar(QString *erro = nullptr) override;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmRelPlanoInvAtividade *frmRelPlanoInvAtividade;
