/*
 * Builds the cover of an activity's RoPA/RIPD record and links it with the other page forms into
 * one chained document. Preparar gets the chain context for the activity and builds the cover with
 * montar. It then has each page form, either the program's global or a local one, build its report
 * from that same context. Fixed successors are set with setNextReport; chain hooks choose the next
 * report from the options and from whether the activity has a detailed description. Visualizar and
 * SalvarPdf both go through Preparar, which returns what the cover's prepare returns.
 */
#include "uRelatorioCapaIDP.h"

#include "Dataset.h"
#include "PaginasCadeia.h"
#include "RelatoriosFluxo.h"
#include "Report.h"
#include "ReportDocument.h"
#include "ReportElements.h"
#include "uOpcaoRopa.h"

using namespace BlocosRelatorio;
using namespace MolduraRelatorio;
using namespace RelatorioInventario;

// Set by the constructor through registrarGlobal.
TfrmRelatorioCapaIDP *frmRelatorioCapaIDP = nullptr;

namespace {

// The page form of the program, or one of the cover's own (no program around).
template <class T> T *paginaDe(T *global, QWidget *dono)
{
    // The program-wide form is used first. Otherwise a form already made as a direct child of dono
    // is reused, and only if there is none is one created as its child, so later printings find
    // that same child again.
    if (global)
        return global;
    if (T *p = dono->findChild<T *>(QString(), Qt::FindDirectChildrenOnly))
        return p;
    return new T(dono);
}

// Draws a section heading: a filled dark-blue strip 15 high across the width at y, with bold white
// 9-size text inset by 4 on each side. The text is returned so a caller can adjust it.
ReportText *secaoCapa(ReportBand *b, double y, double w, const QString &texto)
{
    b->addBox({0, y, w, 15}, QPen(Qt::NoPen), QBrush(QColor(0x1F, 0x3A, 0x5F)));
    ReportText *t = b->addText({4, y, w - 8, 15}, texto);
    t->setBold(true);
    t->setFontSize(9);
    t->setColor(Qt::white);
    return t;
}

} // namespace

TfrmRelatorioCapaIDP::TfrmRelatorioCapaIDP(QWidget *parent)
    : PaginaCadeia(QStringLiteral("rptCapaIDP"), parent)
{
    setObjectName(QStringLiteral("frmRelatorioCapaIDP"));
    registrarGlobal(frmRelatorioCapaIDP, this);
}

TfrmRelatorioCapaIDP::~TfrmRelatorioCapaIDP() = default;

OpcoesRopa TfrmRelatorioCapaIDP::opcoesAtuais()
{
    // When frmOpcaoRopa does not exist, the default-constructed options apply.
    return frmOpcaoRopa ? frmOpcaoRopa->opcoes() : OpcoesRopa{};
}

Report *TfrmRelatorioCapaIDP::montar(const ContextoCadeia &ctx)
{
    // A fresh report on every call, so lines and options are read again at each printing.
    Report &r = novoRelatorio();
    const double w = r.contentWidth();
    rodapeCapa(r, ctx.dados);
    linhaAtividade(r, ctx);
    const DadosRelatorioInventario &d = ctx.dados;

    // The fixed top band holds the banner, logo, log lines and title. The controller lines start
    // at y=140 and step 13, so the five lines end at 205; the area line follows at 211 and the
    // purpose caption at 227.
    ReportBand *topo = r.body()->addDetail(236, QStringLiteral("bndCapa"));
    topo->addImage({0, 0, w, 26}, faixaCapa(), QStringLiteral("imgFaixa"))->setFit(ReportImage::Stretch);
    topo->addImage({0, 32, 110, 70}, d.logo, QStringLiteral("imgLogo"))->setFit(ReportImage::Shrink);
    // rlLog is read when montar runs, so the caller must fill or clear it before Preparar.
    ReportText *log =
        topo->addText({w - 300, 32, 300, 70}, rlLog.join(QLatin1Char('\n')), QStringLiteral("rlLog"));
    log->setFontSize(8);
    log->setWordWrap(true);
    log->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // The title follows this printing's option, so one window choice gives either record.
    ReportText *titulo = topo->addText(
        {0, 110, w, 20},
        ctx.opcoes.ripd() ? QStringLiteral("RIPD - RELATÓRIO DE IMPACTO À PROTEÇÃO DE DADOS PESSOAIS ")
                          : QStringLiteral("RoPA - REGISTRO DA ATIVIDADE DE TRATAMENTO"),
        QStringLiteral("lblTitulo"));
    titulo->setBold(true);
    titulo->setFontSize(13);
    titulo->setAlignment(Qt::AlignCenter);
    // Width of the label column: labels take 0 to 150, and values start at 150 and span the rest
    // of the width.
    const double c = 150;
    // Label and value pairs printed top to bottom; each E-MAIL line belongs to the person on the
    // line above it.
    const struct
    {
        const char *rotulo;
        QString valor;
    } controlador[] = {{"AGENTE DE TRATAMENTO:", d.controlador},
                       {"RESPONSÁVEL LEGAL:", d.responsavel},
                       {"E-MAIL:", d.emailResponsavel},
                       {"ENCARREGADO:", d.dpo},
                       {"E-MAIL:", d.emailDpo}};
    double y = 140;
    for (const auto &l : controlador) {
        rotulo(topo, {0, y, c, 12}, QString::fromUtf8(l.rotulo));
        rotulo(topo, {c, y, w - c, 12}, l.valor, false);
        y += 13;
    }
    y += 6;
    rotulo(topo, {0, y, c, 12}, QStringLiteral("ÁREA DE NEGÓCIO"));
    rotulo(topo, {c, y, w - c, 12}, d.tituloArea, false)->setName(QStringLiteral("txtArea"));
    y += 16;
    rotulo(topo, {0, y, w, 12},
           QStringLiteral("DESCRIÇÃO DA FINALIDADE DE TRATAMENTO DE DADOS PESSOAIS NA ÁREA DE NEGÓCIO"));

    // A sub-detail of its own, so the area's observation prints after the top band and can grow
    // with its text (autoStretch) instead of being cut at a fixed height.
    ReportBand *obs =
        r.body()->addSubDetail(QStringLiteral("bndObsArea"))->addDetail(16, QStringLiteral("bndObsArea"));
    ReportText *obsTexto = obs->addText({0, 2, w, 12}, d.obsArea, QStringLiteral("txtObsArea"));
    obsTexto->setFontSize(8);
    obsTexto->setWordWrap(true);
    obsTexto->setAutoStretch(true);
    obsTexto->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    ReportBand *id = r.body()
                         ->addSubDetail(QStringLiteral("bndIdentificacao"))
                         ->addDetail(96, QStringLiteral("bndIdentificacao"));
    secaoCapa(id, 6, w, QStringLiteral("1 - IDENTIFICAÇÃO DA ATIVIDADE DE TRATAMENTO DE DADOS PESSOAIS"));
    rotulo(id, {0, 25, c, 12}, QStringLiteral("ATIVIDADE DE TRATAMENTO"));
    campo(id, {c, 25, w - c, 12}, QStringLiteral("TITULO_PROCESSO"));
    rotulo(id, {0, 38, c, 12}, QStringLiteral("PAPEL DO AGENTE"));
    ReportText *papel = rotulo(id, {c, 38, w - c, 12}, {}, false);
    papel->setName(QStringLiteral("txtAgente"));
    // The agent's role is worked out at print time from ID_AGENTE of the band's current row, not
    // fixed when the report is built.
    papel->setExpression([id] { return textoPapel(id->value(QStringLiteral("ID_AGENTE"))); });
    rotulo(id, {0, 51, c, 12}, QStringLiteral("DATA DE CRIAÇÃO:"));
    // Creation date at 150–230, update caption at 240–370, update date at 370–450.
    campo(id, {c, 51, 80, 12}, QStringLiteral("DTACRI_PROCESSO"));
    rotulo(id, {c + 90, 51, 130, 12}, QStringLiteral("DATA DE ATUALIZAÇÃO"));
    campo(id, {c + 220, 51, 80, 12}, QStringLiteral("DTAEDI_PROCESSO"));
    rotulo(id, {0, 64, c, 12}, QStringLiteral("RESPONSÁVEL:"));
    campo(id, {c, 64, w - c, 12}, QStringLiteral("RESP_PROCESSO"));
    rotulo(id, {0, 80, w, 12}, QStringLiteral("FINALIDADE DO TRATAMENTO DOS DADOS PESSOAIS"));

    ReportBand *fin = r.body()
                          ->addSubDetail(QStringLiteral("bndFinalidade"))
                          ->addDetail(16, QStringLiteral("bndFinalidade"));
    textoCrescente(fin, {0, 2, w, 12}, QStringLiteral("FINALIDADE_PROCESSO"),
                   QStringLiteral("txtFinalidade"));

    ReportBand *ap = r.body()
                         ->addSubDetail(QStringLiteral("bndAprovacao"))
                         ->addDetail(150, QStringLiteral("bndAprovacao"));
    // The approval block, with its three signatures, is never split across two pages.
    ap->setKeepTogether(true);
    secaoCapa(ap, 10, w, QStringLiteral("APROVAÇÃO"));
    const double lw = 220;
    // The name sits above a rule at yy+13 with its caption at yy+15. The name text is returned so
    // a caller can give it an expression in place of a fixed name.
    auto assinatura = [ap](double x, double yy, double largura, const QString &nome, const QString &legenda) {
        ReportText *n = ap->addText({x, yy, largura, 12}, nome);
        // every name at one size: a long one wraps and its line moves down with it
        n->setFontSize(8);
        n->setWordWrap(true);
        n->setAutoStretch(true);
        n->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        ap->addLine({x, yy + 13}, {x + largura, yy + 13});
        ReportText *l = ap->addText({x, yy + 15, largura, 11}, legenda);
        l->setFontSize(7);
        l->setBold(true);
        l->setAlignment(Qt::AlignCenter);
        return n;
    };
    // Two signatures side by side at y=62, one at each edge and each 220 wide, and the DPO centred
    // below at y=112. For w=520 the DPO's x is (520-220)/2 = 150.
    assinatura(0, 62, lw, d.responsavel, QStringLiteral("REPRESENTANTE LEGAL"));
    ReportText *resp = assinatura(w - lw, 62, lw, {}, QStringLiteral("RESPONSÁVEL PELA ATIVIDADE"));
    // The responsible person comes from RESP_PROCESSO of the band's current row at print time.
    resp->setExpression([ap] { return texto(ap->value(QStringLiteral("RESP_PROCESSO"))); });
    assinatura((w - lw) / 2, 112, lw, d.dpo, QStringLiteral("DPO - ENCARREGADO DE DADOS"));
    return &r;
}

std::shared_ptr<ReportDocument> TfrmRelatorioCapaIDP::Preparar(const OpcoesRopa &opcoes, int idProcesso,
                                                               QString *erro)
{
    ContextoCadeia ctx;
    // When the context cannot be had, an empty pointer is returned and erro keeps contexto's
    // message.
    if (!contexto(idProcesso, &ctx, erro))
        return {};
    // Stored in the context so every page built below sees this printing's options, not the
    // window's later state.
    ctx.opcoes = opcoes;
    Report *capa = montar(ctx);
    // Every page is built even when the options will skip it; the hooks only decide which ones
    // follow.
    Report *descricao = paginaDe(frmRelFinalidadeProcesso, this)->montar(ctx);
    Report *md = paginaDe(frmRelMD, this)->montar(ctx);
    Report *propriedades = paginaDe(frmRelPropriedades, this)->montar(ctx);
    Report *passos = paginaDe(frmRelFluxoAnalitico, this)->montar(ctx);
    Report *diagrama = paginaDe(frmRelDiagramaAtividade, this)->montar(ctx);
    Report *juridico = paginaDe(frmRelPareceres, this)->montar(ctx);
    Report *tecnico = paginaDe(frmRelParecerTecnico, this)->montar(ctx);

    // Each page names its successor as it prints, from this printing's options;
    // the cover goes to the mapping when the activity has no description.
    auto temDescricao = std::make_shared<bool>(false);
    ReportBand *topo = capa->band(QStringLiteral("bndCapa"));
    // The top band records whether DETBL_PROCESSO has text. The flag is shared with the cover's
    // chain hook, so an empty description sends the cover straight to the mapping.
    topo->setBeforePrint([temDescricao](ReportBand &b, bool &) {
        *temDescricao = !texto(b.value(QStringLiteral("DETBL_PROCESSO"))).isEmpty();
    });
    capa->setChainHook(
        [temDescricao, descricao, md](Report &) -> Report * { return *temDescricao ? descricao : md; });
    descricao->setNextReport(md);
    md->setNextReport(propriedades);
    // A copy captured by value, so the hooks keep this printing's choices whatever happens to the
    // caller's object.
    const OpcoesRopa o = opcoes;
    // Example: fluxo off and pareceres on gives properties, then legal opinion, then technical
    // opinion. With both off the chain ends after the properties.
    propriedades->setChainHook([o, passos, juridico](Report &) -> Report * {
        return o.fluxo ? passos : (o.pareceres ? juridico : nullptr);
    });
    passos->setNextReport(diagrama);
    diagrama->setChainHook([o, juridico](Report &) -> Report * { return o.pareceres ? juridico : nullptr; });
    juridico->setNextReport(tecnico);
    tecnico->setNextReport(nullptr);
    capa->setTitle(QStringLiteral("ROPA / RIPD"));
    // the paper is the record of the kind chosen, of its activity
    capa->setPaperName((opcoes.ripd() ? QStringLiteral("RIPD - ") : QStringLiteral("RoPA - ")) +
                       ctx.dados.tituloAtividade);
    return capa->prepare(erro);
}

std::shared_ptr<ReportDocument> TfrmRelatorioCapaIDP::Preparar(QString *erro)
{
    // Window options and the current activity (id 0).
    return Preparar(opcoesAtuais(), 0, erro);
}

bool TfrmRelatorioCapaIDP::Visualizar(QWidget *parent)
{
    QString erro;
    // On failure mostrar receives the empty document together with the message.
    return mostrar(Preparar(&erro), erro, parent);
}

bool TfrmRelatorioCapaIDP::SalvarPdf(const QString &caminho, int idProcesso, QString *erro)
{
    const std::shared_ptr<ReportDocument> doc = Preparar(opcoesAtuais(), idProcesso, erro);
    // No PDF is attempted when preparation fails; erro then holds the preparation's message.
    return doc && doc->savePdf(caminho, erro);
}
