/*
 * Builds the area monitor's printout from whatever rows the monitor's qryAcoes holds. The form
 * stays hidden and only owns the report. Each call to Preparar deletes the previous Report and
 * builds a new one. Visualizar previews the result or reports a failure. SalvarPdf writes the same
 * document to a file with no dialog.
 */
#include "uRelMonitorPlanoInvAtividadeArea.h"

#include "Dataset.h"
#include "Dialogs.h"
#include "RelatorioInventario.h"
#include "RelatoriosPlano.h"
#include "Report.h"
#include "ReportDocument.h"
#include "ReportElements.h"
#include "ReportPreview.h"
#include "ReportSource.h"

TfrmRelMonitorPlanoInvAtividadeArea *frmRelMonitorPlanoInvAtividadeArea = nullptr;

TfrmRelMonitorPlanoInvAtividadeArea::TfrmRelMonitorPlanoInvAtividadeArea(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmRelMonitorPlanoInvAtividadeArea"));
    // Hidden at once. Only its report is ever shown.
    hide();
    m_instancia.registrar(frmRelMonitorPlanoInvAtividadeArea, this);
}

TfrmRelMonitorPlanoInvAtividadeArea::~TfrmRelMonitorPlanoInvAtividadeArea()
{
    // Deletes the report of the last printing. Preparar deletes the previous one the same way,
    // which works because rptGeral starts as nullptr.
    delete rptGeral;
}

std::shared_ptr<ReportDocument>
TfrmRelMonitorPlanoInvAtividadeArea::Preparar(Dataset *acoes, const QString &tituloArea, QString *erro)
{
    // The header and footer data come from the inventory current at printing time.
    const DadosRelatorioInventario d = DadosRelatorioInventario::atuais();
    delete rptGeral;
    rptGeral = new Report(QStringLiteral("rptGeral"));
    Report &r = *rptGeral;
    r.setTitle(QStringLiteral("PLANO DE AÇÃO DAS ATIVIDADES DE TRATAMENTO POR ÁREA"));
    // the area in the name "Salvar PDF" proposes: one file per area
    r.setPaperName(QStringList{QStringLiteral("PLANO DE AÇÃO DA ÁREA"), tituloArea});
    BlocosRelatorio::pagina(r, QPageLayout::Landscape);
    // Column edges: each column runs from its entry to the next one. For example, RESPONSÁVEL is
    // 480 − 330 = 150 wide, and ATRASO takes the last 46 up to the content width. STATUS runs from
    // 680 to w − 46, so its width depends on the page.
    const double w = r.contentWidth();
    // Columns: activity and action, person, start, limit, completion, status, delay.
    const double xs[] = {0, 330, 480, 545, 610, 680, w - 46, w};
    RelatoriosPlano::cabecalho(r, d, QStringLiteral("PLANO DE AÇÃO DAS ATIVIDADES DE TRATAMENTO POR ÁREA"),
                               QStringLiteral("AREA: ") + tituloArea, QStringLiteral("AGENTE DE TRATAMENTO:"),
                               {{QStringLiteral("PLANO DE AÇÃO:"), xs[0], xs[1] - xs[0]},
                                {QStringLiteral("RESPONSÁVEL"), xs[1], xs[2] - xs[1]},
                                {QStringLiteral("INÍCIO"), xs[2], xs[3] - xs[2]},
                                {QStringLiteral("LIMITE"), xs[3], xs[4] - xs[3]},
                                {QStringLiteral("CONCLUSÃO"), xs[4], xs[5] - xs[4]},
                                {QStringLiteral("STATUS"), xs[5], xs[6] - xs[5]},
                                {QStringLiteral("ATRASO"), xs[6], xs[7] - xs[6]}});
    MolduraRelatorio::rodape(r, d, QStringLiteral("PÁG: "));

    // The detail band walks acoes row by row and reads columns by name, so TITULO_PROCESSO,
    // RESP_GRUPO and the planoacaoinventario columns must be present in that dataset.
    r.body()->setSource(std::make_unique<DatasetRowsSource>(acoes));
    ReportBand *det = r.body()->addDetail(16, QStringLiteral("bndAcao"));
    // The activity and person boxes are 4 narrower than their columns, leaving a gap before the
    // next column.
    BlocosRelatorio::campo(det, {xs[0], 2, xs[1] - xs[0] - 4, 12}, QStringLiteral("TITULO_PROCESSO"),
                           QStringLiteral("txtAtividade"))
        ->setBold(true);
    BlocosRelatorio::campo(det, {xs[1], 2, xs[2] - xs[1] - 4, 12}, QStringLiteral("RESP_GRUPO"),
                           QStringLiteral("txtResponsavel"));
    BlocosRelatorio::campo(det, {xs[2], 2, xs[3] - xs[2], 12}, QStringLiteral("DTAINI_PLANOINV"));
    BlocosRelatorio::campo(det, {xs[3], 2, xs[4] - xs[3], 12}, QStringLiteral("DTALIM_PLANOINV"))
        ->setColor(Qt::red);
    BlocosRelatorio::campo(det, {xs[4], 2, xs[5] - xs[4], 12}, QStringLiteral("DTACON_PLANOINV"));
    BlocosRelatorio::campo(det, {xs[5], 2, xs[6] - xs[5], 12}, QStringLiteral("STATUS_PLANOINV"));
    // Starts with no text. Its content is left to RelatoriosPlano::atrasoAoImprimir, which
    // receives both the band and this label.
    ReportText *atraso = BlocosRelatorio::rotulo(det, {xs[6], 2, xs[7] - xs[6], 12}, QString(), false);
    atraso->setName(QStringLiteral("txtAtraso"));
    RelatoriosPlano::atrasoAoImprimir(det, atraso);
    // Under each action row come the action's title (indented 10) and then its description in
    // italics (indented 20). Both bands grow with their text.
    ReportBand *titulo = RelatoriosPlano::linhaSob(r.body(), 14, QStringLiteral("secTitulo"));
    BlocosRelatorio::textoCrescente(titulo, {10, 0, w - 10, 12}, QStringLiteral("TITULO_PLANOINV"),
                                    QStringLiteral("txtTitulo"));
    ReportBand *detalhe = RelatoriosPlano::linhaSob(r.body(), 16, QStringLiteral("secDetalhe"));
    BlocosRelatorio::textoCrescente(detalhe, {20, 0, w - 20, 12}, QStringLiteral("DESCRI_PLANOINV"),
                                    QStringLiteral("txtDetalhe"))
        ->setItalic(true);
    // A null document means preparing failed, and erro receives the reason when given.
    return r.prepare(erro);
}

bool TfrmRelMonitorPlanoInvAtividadeArea::Visualizar(Dataset *acoes, const QString &tituloArea,
                                                     QWidget *parent)
{
    QString erro;
    const std::shared_ptr<ReportDocument> doc = Preparar(acoes, tituloArea, &erro);
    // On failure, the message is shown and no preview opens.
    if (!doc) {
        Dialogs::error(QStringLiteral("Erro ao preparar o relatório: ") + erro);
        return false;
    }
    ReportPreview::present(doc, parent);
    return true;
}

bool TfrmRelMonitorPlanoInvAtividadeArea::SalvarPdf(Dataset *acoes, const QString &tituloArea,
                                                    const QString &arquivo, QString *erro)
{
    const std::shared_ptr<ReportDocument> doc = Preparar(acoes, tituloArea, erro);
    // Short-circuits when preparing fails. erro then carries that failure; otherwise it carries
    // the PDF write's.
    return doc && doc->savePdf(arquivo, erro);
}
