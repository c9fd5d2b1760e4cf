/*
 * Base of every page in the activity chain: a hidden form that owns one Report, rebuilt from
 * scratch by novoRelatorio on each printing, plus the queries it makes with consulta. Each page
 * starts its body from the activity row in qryLOTEPROCESSO. Its report id is bound through a
 * before-open hook, so the report repeats that id each time it is printed. The static contexto and
 * mostrar wrap the start and the end of a printing for the cover.
 */
#include "PaginaCadeia.h"

#include "Dataset.h"
#include "Dialogs.h"
#include "Report.h"
#include "ReportElements.h"
#include "ReportPreview.h"
#include "Servicos.h"

PaginaCadeia::PaginaCadeia(const QString &nomeRelatorio, QWidget *parent)
    : QWidget(parent), m_nomeRelatorio(nomeRelatorio)
{
    hide();
    // Made in the base so every page has the activity row; RelatorioParecer replaces this SQL
    // after construction and keeps the :nPARAM0 parameter.
    qryLOTEPROCESSO =
        consulta(QStringLiteral("qryLOTEPROCESSO"),
                 QStringLiteral("SELECT LT.* FROM loteprocesso LT WHERE LT.ID_PROCESSO = :nPARAM0"));
}

PaginaCadeia::~PaginaCadeia()
{
    delete m_rpt;
}

Report &PaginaCadeia::novoRelatorio()
{
    // Each printing starts from an empty report, so any Report pointer taken earlier from
    // relatorio() or montar is invalid after this call.
    delete m_rpt;
    // "frmRelPareceres.rptFinalidade": the page's report, named after its form
    m_rpt = new Report(objectName() + QLatin1Char('.') + m_nomeRelatorio);
    BlocosRelatorio::pagina(*m_rpt);
    return *m_rpt;
}

Dataset *PaginaCadeia::consulta(const QString &nome, const QString &sql)
{
    auto *ds = Servicos::novoDataset(this);
    ds->setObjectName(nome);
    ds->setSql(sql);
    m_consultas << ds;
    return ds;
}

void PaginaCadeia::linhaAtividade(Report &r, const ContextoCadeia &ctx)
{
    r.body()->setDataset(qryLOTEPROCESSO, true);
    const int id = ctx.idProcesso;
    Dataset *q = qryLOTEPROCESSO;
    // The dataset and id are copied into the hook, not ctx, so printing does not depend on the
    // context outliving montar; another activity needs a rebuilt report.
    r.body()->setBeforeOpen([q, id](ReportSection &) { q->setParam(QStringLiteral("nPARAM0"), id); });
}

void PaginaCadeia::painelIdentificacao(Report &r, const ContextoCadeia &ctx, const QString &secao)
{
    using namespace BlocosRelatorio;
    using namespace RelatorioInventario;
    const double w = r.contentWidth();
    ReportBand *p = r.addColumnHeader(50, QStringLiteral("bndIdentificacao"));
    rotulo(p, {0, 2, 100, 12}, QStringLiteral("ÁREA DE NEGÓCIO:"))->setName(QStringLiteral("lblArea"));
    rotulo(p, {100, 2, w - 100, 12}, ctx.dados.tituloArea, false)->setName(QStringLiteral("txtArea"));
    rotulo(p, {0, 15, 100, 12}, QStringLiteral("ATIVIDADE:"))->setName(QStringLiteral("lblAtividade"));
    rotulo(p, {100, 15, w - 100, 12}, ctx.dados.tituloAtividade, false)
        ->setName(QStringLiteral("txtAtividade"));
    // The strip and its text share y 31 and height 16; the text is inset 4 on each side, hence w -
    // 8.
    p->addBox({0, 31, w, 16}, QPen(Qt::NoPen), QBrush(QColor(0x1F, 0x3A, 0x5F)), QStringLiteral("shpSecao"));
    ReportText *t = p->addText({4, 31, w - 8, 16}, secao, QStringLiteral("lblSecao"));
    t->setBold(true);
    t->setFontSize(9);
    t->setColor(Qt::white);
}

bool PaginaCadeia::contexto(int idProcesso, ContextoCadeia *ctx, QString *erro)
{
    // ctx->conexao must already be set; dados is overwritten even when this fails.
    ctx->dados = idProcesso > 0 ? DadosRelatorioInventario::daAtividade(idProcesso, ctx->conexao)
                                : DadosRelatorioInventario::atuais(ctx->conexao);
    // The id comes from the data read, not the argument: contexto(0, ...) with current activity 42
    // gives idProcesso 42 and true; with no current activity it stays at 0 or below and the reason
    // is set.
    ctx->idProcesso = ctx->dados.idAtividade;
    if (ctx->idProcesso > 0)
        return true;
    if (erro)
        *erro = QStringLiteral("nenhuma atividade selecionada");
    return false;
}

bool PaginaCadeia::mostrar(const std::shared_ptr<ReportDocument> &doc, const QString &erro, QWidget *parent)
{
    if (!doc) {
        // The reason may be empty, leaving only the prefix.
        Dialogs::error(QStringLiteral("Erro ao preparar o relatório: ") + erro);
        return false;
    }
    ReportPreview::present(doc, parent);
    return true;
}
