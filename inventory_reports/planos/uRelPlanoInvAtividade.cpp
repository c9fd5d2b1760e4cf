/*
 * Prints the activity editor's plan dataset (DadosAtividade::qryPLANOINV) as it stands, so rows
 * that TfrmPlanoAcaoInv has just saved or deleted are reflected. Each call to Preparar deletes the
 * previous Report, builds a landscape one with the activity's header, one band per action and a
 * description band beneath it, then prepares it.
 */
#include "uRelPlanoInvAtividade.h"

#include "DadosAtividade.h"
#include "Dataset.h"
#include "RelatorioInventario.h"
#include "RelatoriosPlano.h"
#include "Report.h"
#include "ReportDocument.h"
#include "ReportElements.h"
#include "ReportSource.h"

TfrmRelPlanoInvAtividade *frmRelPlanoInvAtividade = nullptr;

TfrmRelPlanoInvAtividade::TfrmRelPlanoInvAtividade(QWidget *parent)
    : FormRelatorio(QStringLiteral("frmRelPlanoInvAtividade"), parent)
{
    m_instancia.registrar(frmRelPlanoInvAtividade, this);
}

TfrmRelPlanoInvAtividade::~TfrmRelPlanoInvAtividade()
{
    delete rptGeral;
}

std::shared_ptr<ReportDocument> TfrmRelPlanoInvAtividade::Preparar(QString *erro)
{
    DadosAtividade &atividade = DadosAtividade::instancia();
    // The header data belong to the activity the editor holds at printing time.
    const DadosRelatorioInventario d = DadosRelatorioInventario::daAtividade(atividade.atividade());
    delete rptGeral;
    rptGeral = new Report(QStringLiteral("rptGeral"));
    Report &r = *rptGeral;
    r.setTitle(QStringLiteral("PLANO DE AÇÃO DA ATIVIDADE"));
    // the activity in the name "Salvar PDF" proposes: one file per activity
    r.setPaperName(QStringList{r.title(), d.tituloAtividade});
    BlocosRelatorio::pagina(r, QPageLayout::Landscape);
    const double w = r.contentWidth();
    // Columns: action, person, start, limit, completion, status, delay.
    const double xs[] = {0, 330, 480, 545, 610, 680, w - 46, w};
    RelatoriosPlano::cabecalho(
        r, d, QStringLiteral("PLANO DE AÇÃO DA ATIVIDADE DE TRATAMENTO: ") + d.tituloAtividade, d.tituloArea,
        QStringLiteral("AGENTE DE TRATAMENTO:"),
        {{QStringLiteral("PLANO DE AÇÃO"), xs[0], xs[1] - xs[0]},
         {QStringLiteral("RESPONSÁVEL"), xs[1], xs[2] - xs[1]},
         {QStringLiteral("INÍCIO"), xs[2], xs[3] - xs[2]},
         {QStringLiteral("LIMITE"), xs[3], xs[4] - xs[3]},
         {QStringLiteral("CONCLUSÃO"), xs[4], xs[5] - xs[4]},
         {QStringLiteral("STATUS"), xs[5], xs[6] - xs[5]},
         {QStringLiteral("ATRASO"), xs[6], xs[7] - xs[6]}});
    MolduraRelatorio::rodape(r, d, QStringLiteral("PÁG: "));

    // The rows are read straight from the editor's dataset, so NME_GRUPOAPOIO must be one of its
    // columns.
    r.body()->setSource(std::make_unique<DatasetRowsSource>(atividade.qryPLANOINV));
    ReportBand *det = r.body()->addDetail(16, QStringLiteral("bndAcao"));
    // an action's title is never parted between pages, and heads its detail
    det->setKeepTogether(true);
    det->setKeepWithNext(true);
    // The title box is 6 narrower than its column, and it grows with long titles.
    BlocosRelatorio::textoCrescente(det, {xs[0], 2, xs[1] - xs[0] - 6, 12}, QStringLiteral("TITULO_PLANOINV"),
                                    QStringLiteral("txtTitulo"));
    BlocosRelatorio::campo(det, {xs[1], 2, xs[2] - xs[1] - 4, 12}, QStringLiteral("NME_GRUPOAPOIO"),
                           QStringLiteral("txtResponsavel"))
        ->setBold(true);
    BlocosRelatorio::campo(det, {xs[2], 2, xs[3] - xs[2], 12}, QStringLiteral("DTAINI_PLANOINV"));
    BlocosRelatorio::campo(det, {xs[3], 2, xs[4] - xs[3], 12}, QStringLiteral("DTALIM_PLANOINV"),
                           QStringLiteral("txtLimite"))
        ->setColor(Qt::red);
    BlocosRelatorio::campo(det, {xs[4], 2, xs[5] - xs[4], 12}, QStringLiteral("DTACON_PLANOINV"));
    BlocosRelatorio::campo(det, {xs[5], 2, xs[6] - xs[5], 12}, QStringLiteral("STATUS_PLANOINV"));
    // Starts empty. RelatoriosPlano::atrasoAoImprimir is handed the band and this label to fill
    // it.
    ReportText *atraso = BlocosRelatorio::rotulo(det, {xs[6], 2, xs[7] - xs[6], 12}, QString(), false);
    atraso->setName(QStringLiteral("txtAtraso"));
    RelatoriosPlano::atrasoAoImprimir(det, atraso);
    // The description band sits under each action, indented 10, and is printed in italics.
    ReportBand *detalhe = RelatoriosPlano::linhaSob(r.body(), 14, QStringLiteral("secDetalhe"));
    BlocosRelatorio::textoCrescente(detalhe, {10, 0, w - 10, 12}, QStringLiteral("DESCRI_PLANOINV"),
                                    QStringLiteral("txtDetalhe"))
        ->setItalic(true);
    return r.prepare(erro);
}
