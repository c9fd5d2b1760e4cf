#pragma once
// The cover of the activity's ROPA/RIPD record and the start of its chain:
// cover, detailed description (when the activity has one), data mapping,
// properties, then the flow pages and the two opinions as the report options
// ask. The whole chain is one document with page numbers running on.
//
//   frmRelatorioCapaIDP->rlLog.clear();          // lines of the caller's own
//   frmRelatorioCapaIDP->Visualizar();           // current activity, current options
//   frmRelatorioCapaIDP->SalvarPdf(caminho, &erro);
//
// The options are those of frmOpcaoRopa (RoPA without flow and opinions when
// it does not exist); the activity is the inventory's current one unless given.

#include "PaginaCadeia.h"

#include <QStringList>

#include <memory>

class ReportDocument;

class TfrmRelatorioCapaIDP : public PaginaCadeia
{
    Q_OBJECT
public:
    explicit TfrmRelatorioCapaIDP(QWidget *parent = nullptr);
    ~TfrmRelatorioCapaIDP() override;

    // Lines printed right-aligned at the cover's top right (version stamps).
    QStringList rlLog;

    Report *montar(const ContextoCadeia &ctx) override;
    Report *rptCapaIDP() const { return relatorio(); }

    // The chain of the activity with the options; idProcesso 0: the current activity.
    std::shared_ptr<ReportDocument> Preparar(const OpcoesRopa &opcoes, int idProcesso = 0,
                                             QString *erro = nullptr);
    // With the options of frmOpcaoRopa.
    std::shared_ptr<ReportDocument> Preparar(QString *erro = nullptr);
    // Prepares and shows the preview; a failure shows "Erro ao preparar o
    // relatório: " and its reason.
    bool Visualizar(QWidget *parent = nullptr);
    // Prepares (current options) and writes the PDF.
    bool SalvarPdf(const QString &caminho, int idProcesso = 0, QString *erro = nullptr);

    // The options in force: frmOpcaoRopa's, or the initial ones.
    static OpcoesRopa opcoesAtuais();
};

extern TfrmRelatorioCapaIDP *frmRelatorioCapaIDP;
