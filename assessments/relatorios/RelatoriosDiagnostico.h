#pragma once
// The printed papers of a diagnostic run, all read from one FonteResultados of
// the current run (DiagnosticoAtual::cenario()) and the open controller:
//   - the result chain: cover, results summary (charts, radar, qualitative
//     table, criteria), the detail of every control per area and the controls
//     grouped by maturity level, in a complete and a summary form;
//   - the compliance-risk report and the action-plan report (detailed and
//     summary), A4 landscape;
//   - the answer sheet: cover with the scale and the boxes for the respondent,
//     then every control with its six boxes.
// Each Preparar builds its reports for that one printing and lays them out as
// one document (continuous page numbers); the page header and footer are shared.
//
// A supplier's due-diligence run (DiagnosticoAtual::diligencia()) prints the
// same papers over its own rows with the supplier's texts: its result chain
// (PrepararResultado) is the cover, the results summary and its risk listing,
// its answer sheet the same two reports (PrepararFolhaResposta).

#include <QDate>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "FonteResultados.h"
#include "MolduraRelatorio.h"

class Report;
class ReportBand;
class ReportDocument;
class ReportText;

struct ContextoRelatorioDiagnostico
{
    FonteResultados fonte;
    DadosRelatorio dados; // organisation, user and the open controller
    int cenario = 0;
    bool diligencia = false; // a due-diligence run (fonte read by CarregarFonteDiligencia)
    QDate hoje;
    const CenarioResultado &run() const;

    // The current run of the open controller (or the due-diligence run opened)
    // as the database holds it now; false with the reason in *erro.
    static bool carregar(ContextoRelatorioDiagnostico &ctx, QString *erro, bool diligencia = false);
};

namespace RelatoriosDiagnostico {

// The page header of the detail, level, risk, plan and answer pages: the first
// line ("LEI GERAL DE PROTEÇÃO DE DADOS") and the page's title in grey, the run
// title right-aligned in bold, "AGENTE DE TRATAMENTO:" and the controller. A
// due-diligence run has, in place of the right-aligned title, the block that
// identifies the supplier and the model applied.
ReportBand *cabecalho(Report &r, const ContextoRelatorioDiagnostico &ctx, const QString &titulo,
                      const QString &primeiraLinha = QStringLiteral("LEI GERAL DE PROTEÇÃO DE DADOS"));

// The cover page (A4 portrait): banner, logo, agent, legal representative and
// DPO, "Diagnóstico de Maturidade" (and the subtitle when given), the run
// title, its dates and the footer with the edition and validation. Returns the
// page's body band of the given height, for what the paper adds below.
ReportBand *capa(Report &r, const ContextoRelatorioDiagnostico &ctx, const QString &subtitulo, double altura);

// A text of the papers (8 points unless told), a field, and a field that wraps
// and makes its band grow.
ReportText *texto(ReportBand *b, const QRectF &r, const QString &t, bool negrito = false, double tamanho = 8);
ReportText *campo(ReportBand *b, const QRectF &r, const QString &f, bool negrito = false, double tamanho = 8);
ReportText *crescente(ReportBand *b, const QRectF &r, const QString &f, double tamanho = 8);

// The headings of the plan papers' columns that follow the control (and its
// maturity): "RISCO", "AÇÃO", "RESPONSÁVEL", the forecast's "INICIO",
// "LIMITE", "DIAS" and what was done's "CONCLUSÃO", "ATRASO", "DIAS".
QStringList titulosAcaoPlano();

// The result chain; completo adds the explanation and "OBSERVAÇÕES"/"SUGESTÃO".
// A due-diligence run: cover, results summary and the risk listing.
std::shared_ptr<ReportDocument> PrepararResultado(const ContextoRelatorioDiagnostico &ctx, bool completo,
                                                  QString *erro = nullptr);
// "RELATÓRIO RISCOS DE CONFORMIDADE", landscape; for a due-diligence run
// "RELATÓRIO RISCOS DO DUE DILIGENCE", portrait, without response and residual
// risk, "-" for a not-applicable control and its explanation and observation.
std::shared_ptr<ReportDocument> PrepararRiscosLegais(const ContextoRelatorioDiagnostico &ctx,
                                                     QString *erro = nullptr);
// "RELATÓRIO GERAL DO PLANO DE AÇÃO", landscape; detalhado adds the observation
// and annotation bands and paints the control band #FFFFEA.
std::shared_ptr<ReportDocument> PrepararPlanoAcao(const ContextoRelatorioDiagnostico &ctx, bool detalhado,
                                                  QString *erro = nullptr);
// The answer sheet chain (of either kind of run).
std::shared_ptr<ReportDocument> PrepararFolhaResposta(const ContextoRelatorioDiagnostico &ctx,
                                                      QString *erro = nullptr);

// The class of one control's risk, inherent or residual (0 "-", up to 5
// "BAIXO", up to 10 "MÉDIO", above "ALTO"), and the colours of the plan papers.
// The probability and impact colours (the due-diligence listing's lightest green is #C2EFD6).
QColor corProbabilidadeImpacto(const QString &nome, bool diligencia = false);
QColor corTextoAcao(const QString &nome);
QColor corStatus(const QString &status);

} // namespace RelatoriosDiagnostico

// What the workspace's commands do: read the current run (or the due-diligence
// run opened), prepare the paper and show its preview, or "Erro ao preparar o
// relatório: " and the reason.
using PreparoDiagnostico =
    std::function<std::shared_ptr<ReportDocument>(const ContextoRelatorioDiagnostico &, QString *)>;
bool VisualizarRelatorioDiagnostico(const PreparoDiagnostico &preparar, bool diligencia = false);
