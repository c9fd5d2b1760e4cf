/*
 * Builds the activity data-mapping report on top of PaginaCadeia. The constructor sets up a
 * MapeamentoTresNiveis for the activity scope with distinct items. montar lays out the header and
 * footer and lets that object fill the body. Preparar chains contexto, montar and prepare, and
 * Visualizar prepares with id 0 and passes the document or the error to mostrar.
 */
#include "uRelMDAtividade.h"

#include "MapeamentoTresNiveis.h"
#include "Report.h"
#include "ReportDocument.h"
#include "ReportElements.h"

using namespace BlocosRelatorio;
using namespace MolduraRelatorio;
using namespace RelatorioInventario;

TfrmRelMDAtividade *frmRelMDAtividade = nullptr;

TfrmRelMDAtividade::TfrmRelMDAtividade(QWidget *parent) : PaginaCadeia(QStringLiteral("rptMD"), parent)
{
    setObjectName(QStringLiteral("frmRelMDAtividade"));
    MapeamentoTresNiveis::Opcoes o;
    o.escopo = MapeamentoTresNiveis::Atividade;
    o.itens = MapeamentoTresNiveis::ItemDistinto;
    // m_md is parented to the form, so it lives as long as the form and is reused by every montar.
    m_md = new MapeamentoTresNiveis(o, this);
    registrarGlobal(frmRelMDAtividade, this);
}

Report *TfrmRelMDAtividade::montar(const ContextoCadeia &ctx)
{
    Report &r = novoRelatorio();
    r.setTitle(QStringLiteral("MAPEAMENTO DE DADOS DA ATIVIDADE"));
    const double w = r.contentWidth();
    // The 80-high header holds the 52-high logo, three text rows ending at y 43 and the filled
    // strip from y 58 to 74.
    ReportBand *cab = r.addPageHeader(80, QStringLiteral("bndCabecalho"));
    cab->addImage({0, 0, 70, 52}, ctx.dados.logo, QStringLiteral("imgLogo"))->setFit(ReportImage::Shrink);
    // Text starts at x 78, right of the 70-wide logo. A label takes 50 (or 190) and its value
    // fills the rest, w - x - 50.
    const double x = 78;
    rotulo(cab, {x, 0, 50, 11}, QStringLiteral("AGENTE:"));
    rotulo(cab, {x + 50, 0, w - x - 50, 11}, ctx.dados.controlador, false)
        ->setName(QStringLiteral("txtAgente"));
    ReportText *t = cab->addText({x, 14, w - x, 16}, QStringLiteral("MAPEAMENTO DE DADOS DA ATIVIDADE"),
                                 QStringLiteral("lblTitulo"));
    t->setBold(true);
    t->setFontSize(11);
    rotulo(cab, {x, 32, 190, 11}, QStringLiteral("LEI GERAL DE PROTEÇÃO DE DADOS"));
    rotulo(cab, {x + 190, 32, w - x - 190, 11}, ctx.dados.tituloArea, false)
        ->setName(QStringLiteral("txtArea"));
    // The box and the two texts share y 58 and height 16, so the white bold text sits on the
    // filled strip.
    cab->addBox({0, 58, w, 16}, QPen(Qt::NoPen), QBrush(QColor(0x1F, 0x3A, 0x5F)));
    ReportText *md =
        cab->addText({4, 58, 150, 16}, QStringLiteral("MAPEAMENTO DOS DADOS"), QStringLiteral("lblMD"));
    ReportText *atv =
        cab->addText({156, 58, w - 160, 16}, ctx.dados.tituloAtividade, QStringLiteral("txtAtividade"));
    for (ReportText *b : {md, atv}) {
        b->setBold(true);
        b->setFontSize(9);
        b->setColor(Qt::white);
    }
    rodape(r, ctx.dados);
    // The connection comes from this run's context, so it is set again before every build.
    m_md->setConnection(ctx.conexao);
    const int id = ctx.idProcesso;
    // The lambda copies id, so it stays valid after montar returns, when the ctx reference may no
    // longer be.
    m_md->montar(r.body(), [id] { return id; });
    return &r;
}

std::shared_ptr<ReportDocument> TfrmRelMDAtividade::Preparar(int idProcesso, QString *erro)
{
    ContextoCadeia ctx;
    // If contexto fails, no report is built and a null pointer comes back, with erro as contexto
    // left it.
    return contexto(idProcesso, &ctx, erro) ? montar(ctx)->prepare(erro) : nullptr;
}

bool TfrmRelMDAtividade::Visualizar(QWidget *parent)
{
    QString erro;
    return mostrar(Preparar(0, &erro), erro, parent);
}
