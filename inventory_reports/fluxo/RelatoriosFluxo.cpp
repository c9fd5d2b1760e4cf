/*
 * Builds four report forms for an activity's flow: two steps pages that list the fluxoprocesso
 * rows with a growing description, and two diagram pages that print the picture whose path is in
 * the activity's PATHIMG_PROCESSO, fitted by ImagemFluxo. Each montar starts a new report and adds
 * a header, the flow footer and a body, using the shared helpers for headers, step rows and the
 * picture place. The chain pages skip printing when temFluxo finds neither a step nor a picture
 * path. Preparar hangs the stand-alone diagram report after the stand-alone steps report and
 * prepares them.
 */
#include "RelatoriosFluxo.h"

#include "Connection.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "ImagemFluxo.h"
#include "Report.h"
#include "ReportDocument.h"
#include "ReportElements.h"
#include "Rtf.h"
#include "Servicos.h"
#include "ServicosInventario.h"

using namespace BlocosRelatorio;
using namespace MolduraRelatorio;
using namespace RelatorioInventario;

// Each constructor below passes its global and this to registrarGlobal; Preparar reads
// frmRelImagemDiagrama and makes its own form when it is null.
TfrmRelFluxoAnalitico *frmRelFluxoAnalitico = nullptr;
TfrmRelDiagramaAtividade *frmRelDiagramaAtividade = nullptr;
TfrmRelFluxoDiagrama *frmRelFluxoDiagrama = nullptr;
TfrmRelImagemDiagrama *frmRelImagemDiagrama = nullptr;

namespace {

// The order ends on the row's key, so steps with equal ORDEM keep a fixed order; passos binds :ID
// before the query opens.
const QString SQL_FLUXO = QStringLiteral(
    "SELECT F.* FROM fluxoprocesso F WHERE F.ID_PROCESSO = :ID ORDER BY F.ORDEM, F.ID_FLUXOPROCESSO");
const QString SEM_DIAGRAMA = QStringLiteral("N Ã O   H Á   D I A G R A M A   D E   F L U X O");
using RelatorioInventario::SECAO_IDENTIFICACAO;

// A section bar: a dark blue box over r with white bold 9-point text inset 4 points on each side;
// the text is returned so callers can rename it.
ReportText *faixa(ReportBand *b, const QRectF &r, const QString &texto)
{
    b->addBox(r, QPen(Qt::NoPen), QBrush(QColor(0x1F, 0x3A, 0x5F)));
    ReportText *t = b->addText(r.adjusted(4, 0, -4, 0), texto, QStringLiteral("lblSecao"));
    t->setBold(true);
    t->setFontSize(9);
    t->setColor(Qt::white);
    return t;
}

// The chain pair's header: the chain's page header, then the identification.
void cabecalhoCadeiaFluxo(Report &r, const ContextoCadeia &ctx, const QString &secao)
{
    const double w = r.contentWidth();
    cabecalhoCadeia(r, ctx.dados, QStringLiteral("RELATÓRIO DE TRATAMENTO DE DADOS PESSOAIS"));
    // 66 points tall: bars at 2 and 19, then the area and activity rows at 37 and 50, with labels
    // 110 wide and values taking the rest of w.
    ReportBand *p = r.addColumnHeader(66, QStringLiteral("bndIdentificacao"));
    faixa(p, {0, 2, w, 15}, SECAO_IDENTIFICACAO)->setName(QStringLiteral("lblIdentificacao"));
    faixa(p, {0, 19, w, 15}, secao);
    rotulo(p, {0, 37, 110, 12}, QStringLiteral("ÁREA DE NEGÓCIO:"));
    rotulo(p, {110, 37, w - 110, 12}, ctx.dados.tituloArea, false)->setName(QStringLiteral("txtArea"));
    rotulo(p, {0, 50, 110, 12}, QStringLiteral("ATIVIDADE:"));
    rotulo(p, {110, 50, w - 110, 12}, ctx.dados.tituloAtividade, false)
        ->setName(QStringLiteral("txtAtividade"));
}

// The stand-alone pair's header.
void cabecalhoAvulso(Report &r, const ContextoCadeia &ctx, const QString &secao)
{
    const double w = r.contentWidth();
    const QString titulo = QStringLiteral("DESCRITIVO DO FLUXO DA ATIVIDADE DE TRATAMENTO");
    r.setPaperName(titulo + QStringLiteral(" - ") + ctx.dados.tituloAtividade);
    // 176 points hold the banner, the logo, three label and value rows at 44, 56 and 68, the area
    // at 80, the two bars at 100 and 117 and the identification rows at 138 and 152.
    ReportBand *cab = r.addPageHeader(176, QStringLiteral("bndCabecalho"));
    cab->addImage({0, 0, w, 18}, faixaCapa(), QStringLiteral("imgFaixa"))->setFit(ReportImage::Stretch);
    cab->addImage({0, 22, 80, 60}, ctx.dados.logo, QStringLiteral("imgLogo"))->setFit(ReportImage::Shrink);
    ReportText *t = cab->addText({86, 22, w - 86, 18}, titulo, QStringLiteral("lblTitulo"));
    t->setBold(true);
    t->setFontSize(11);
    const double x = 86, c = 150;
    rotulo(cab, {x, 44, c, 11}, QStringLiteral("AGENTE DE TRATAMENTO"));
    rotulo(cab, {x + c, 44, w - x - c, 11}, ctx.dados.controlador, false);
    rotulo(cab, {x, 56, c, 11}, QStringLiteral("ENCARREGADO DE DADOS"));
    rotulo(cab, {x + c, 56, w - x - c, 11}, ctx.dados.dpo, false);
    rotulo(cab, {x, 68, c, 11}, QStringLiteral("E-MAIL DO ENCARREGADO"));
    rotulo(cab, {x + c, 68, w - x - c, 11}, ctx.dados.emailDpo, false);
    rotulo(cab, {x, 80, w - x, 11}, ctx.dados.tituloArea, false)->setName(QStringLiteral("txtArea"));
    faixa(cab, {0, 100, w, 15}, SECAO_IDENTIFICACAO)->setName(QStringLiteral("lblIdentificacao"));
    faixa(cab, {0, 117, w, 15}, secao);
    rotulo(cab, {0, 138, 150, 12}, QStringLiteral("(WHY) ÁREA DE NEGÓCIO:"));
    rotulo(cab, {150, 138, w - 150, 12}, ctx.dados.tituloArea, false);
    rotulo(cab, {0, 152, 150, 12}, QStringLiteral("ATIVIDADE DE TRATAMENTO:"));
    rotulo(cab, {150, 152, w - 150, 12}, ctx.dados.tituloAtividade, false)
        ->setName(QStringLiteral("txtAtividade"));
}

// One step per row: number and title, then the description.
void passos(Report &r, Dataset *qryFLUXO, int idProcesso, bool ricoTexto)
{
    const double w = r.contentWidth();
    // The body walks qryFLUXO with one detail band per step; the before-open hook binds the
    // activity to :ID, so one dataset serves whichever activity montar was given.
    r.body()->setDataset(qryFLUXO, true);
    r.body()->setBeforeOpen(
        [qryFLUXO, idProcesso](ReportSection &) { qryFLUXO->setParam(QStringLiteral("ID"), idProcesso); });
    ReportBand *det = r.body()->addDetail(32, QStringLiteral("bndPasso"));
    ReportText *titulo = det->addText({0, 2, w, 13}, {}, QStringLiteral("txtPasso"));
    titulo->setBold(true);
    titulo->setFontSize(9);
    // Evaluated per row at print time: ORDEM 3 and title Coleta print as "3 - Coleta".
    titulo->setExpression([det] {
        return texto(det->value(QStringLiteral("ORDEM"))) + QStringLiteral(" - ") +
               texto(det->value(QStringLiteral("TIT_FLUXOPROCESSO")));
    });
    if (ricoTexto) {
        ReportRichText *rt = det->addRichText({12, 17, w - 12, 12}, QStringLiteral("txtDescricao"));
        rt->setField(QStringLiteral("DESC_FLUXOPROCESSO"));
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPointSizeF(8);
        rt->setDefaultFont(f);
    } else {
        ReportText *d = textoCrescente(det, {12, 17, w - 12, 12}, QStringLiteral("DESC_FLUXOPROCESSO"),
                                       QStringLiteral("txtDescricao"));
        d->setFormatter([](const QVariant &v) {
            // The field may come as bytes or as a string; a string is turned into UTF-8 bytes, so
            // Rtf::toPlainText always receives bytes.
            return Rtf::toPlainText(v.typeId() == QMetaType::QByteArray ? v.toByteArray()
                                                                        : v.toString().toUtf8());
        });
    }
}

// The picture place: the square of 700 pixels (525 points), centred.
ReportImage *lugarImagem(ReportBand *b, double w)
{
    // Centred across w, 4 points from the band's top; Stretch fills the square, and since quadro
    // always hands over a LADO x LADO image the proportions hold.
    const double lado = 525;
    ReportImage *img = b->addImage({(w - lado) / 2, 4, lado, lado}, QImage(), QStringLiteral("imgDiagrama"));
    img->setFit(ReportImage::Stretch);
    return img;
}

QString caminhoImagem(int idProcesso, Connection *c)
{
    return Inventario::atividade(idProcesso, c).texto(QStringLiteral("PATHIMG_PROCESSO"));
}

// Whether the activity has a flow recorded: a step, or a diagram's picture.
bool temFluxo(int idProcesso, Connection *c)
{
    Connection *conexao = c ? c : Servicos::conexao();
    const QVariant passos =
        conexao->scalar(QStringLiteral("SELECT COUNT(*) FROM fluxoprocesso WHERE ID_PROCESSO = :ID"),
                        {{QStringLiteral("ID"), idProcesso}});
    // An invalid count result counts as having a flow, so the pages still print; otherwise one
    // step is enough, and only when there is none is the picture path read and tested for
    // non-blank text.
    return !passos.isValid() || passos.toInt() > 0 || !caminhoImagem(idProcesso, c).trimmed().isEmpty();
}

// The chain's flow pages print only for an activity with a flow recorded:
// without one they would be a heading over nothing.
void soComFluxo(Report &r, const ContextoCadeia &ctx)
{
    const int id = ctx.idProcesso;
    Connection *c = ctx.conexao;
    // The check runs when the report is about to print, not when montar runs; id and c are copied
    // into the hook.
    r.setBeforePrint([id, c](Report &, bool &imprime) { imprime = temFluxo(id, c); });
}

} // namespace

// ----------------------------------------------------------------- chain pair

TfrmRelFluxoAnalitico::TfrmRelFluxoAnalitico(QWidget *parent)
    : PaginaCadeia(QStringLiteral("rptDetalheFluxo"), parent)
{
    setObjectName(QStringLiteral("frmRelFluxoAnalitico"));
    qryFLUXO = consulta(QStringLiteral("qryFLUXO"), SQL_FLUXO);
    registrarGlobal(frmRelFluxoAnalitico, this);
}

Report *TfrmRelFluxoAnalitico::montar(const ContextoCadeia &ctx)
{
    Report &r = novoRelatorio();
    cabecalhoCadeiaFluxo(r, ctx, QStringLiteral("PROPRIEDADES DA ATIVIDADE DE TRATAMENTO"));
    rodapeFluxo(r, ctx.dados);
    // false selects the plain-text description for the chain page.
    passos(r, qryFLUXO, ctx.idProcesso, false);
    soComFluxo(r, ctx);
    return &r;
}

TfrmRelDiagramaAtividade::TfrmRelDiagramaAtividade(QWidget *parent)
    : PaginaCadeia(QStringLiteral("rptDiagramaFluxo"), parent)
{
    setObjectName(QStringLiteral("frmRelDiagramaAtividade"));
    registrarGlobal(frmRelDiagramaAtividade, this);
}

Report *TfrmRelDiagramaAtividade::montar(const ContextoCadeia &ctx)
{
    Report &r = novoRelatorio();
    const double w = r.contentWidth();
    cabecalhoCadeiaFluxo(r, ctx, QStringLiteral("4 - DIAGRAMA DO FLUXO DE DADOS"));
    rodapeFluxo(r, ctx.dados);
    soComFluxo(r, ctx);
    // 540 points hold the 525-point square under its 4-point margin.
    ReportBand *b = r.body()->addDetail(540, QStringLiteral("bndDiagrama"));
    ReportImage *img = lugarImagem(b, w);
    ReportText *sem = b->addText({0, 200, w, 20}, SEM_DIAGRAMA, QStringLiteral("lblSemDiagrama"));
    sem->setBold(true);
    sem->setFontSize(12);
    sem->setAlignment(Qt::AlignCenter);
    const int id = ctx.idProcesso;
    Connection *c = ctx.conexao;
    // The picture is read each time the band prints; when it fails q stays null, the image is
    // hidden and the notice takes its place.
    b->setBeforePrint([img, sem, id, c](ReportBand &, bool &) {
        QImage q;
        const bool ok = ImagemFluxo::carregar(caminhoImagem(id, c), &q);
        img->setImage(q);
        img->setVisible(ok);
        sem->setVisible(!ok);
    });
    return &r;
}

// ----------------------------------------------------------------- stand-alone pair

TfrmRelFluxoDiagrama::TfrmRelFluxoDiagrama(QWidget *parent)
    : PaginaCadeia(QStringLiteral("rptDetalheFluxo"), parent)
{
    setObjectName(QStringLiteral("frmRelFluxoDiagrama"));
    qryFLUXO = consulta(QStringLiteral("qryFLUXO"), SQL_FLUXO);
    registrarGlobal(frmRelFluxoDiagrama, this);
}

Report *TfrmRelFluxoDiagrama::montar(const ContextoCadeia &ctx)
{
    Report &r = novoRelatorio();
    cabecalhoAvulso(r, ctx, QStringLiteral("PROPRIEDADES DA ATIVIDADE DE TRATAMENTO"));
    rodapeFluxo(r, ctx.dados);
    passos(r, qryFLUXO, ctx.idProcesso, true);
    return &r;
}

std::shared_ptr<ReportDocument> TfrmRelFluxoDiagrama::Preparar(int idProcesso, QString *erro)
{
    ContextoCadeia ctx;
    // An empty pointer comes back when contexto fails.
    if (!contexto(idProcesso, &ctx, erro))
        return {};
    // A registered diagram form is reused; otherwise a temporary one is made and lives until
    // Preparar returns, after prepare has run.
    TfrmRelImagemDiagrama *imagem = frmRelImagemDiagrama;
    std::unique_ptr<TfrmRelImagemDiagrama> propria;
    if (!imagem) {
        propria = std::make_unique<TfrmRelImagemDiagrama>();
        imagem = propria.get();
    }
    Report *passosRpt = montar(ctx);
    // The diagram report is set as the steps report's next one, and prepare is called on the steps
    // report.
    passosRpt->setNextReport(imagem->montar(ctx));
    return passosRpt->prepare(erro);
}

bool TfrmRelFluxoDiagrama::Visualizar(QWidget *parent)
{
    QString erro;
    // 0 goes to contexto as the activity, and the error text Preparar leaves goes to mostrar with
    // the result.
    return mostrar(Preparar(0, &erro), erro, parent);
}

TfrmRelImagemDiagrama::TfrmRelImagemDiagrama(QWidget *parent)
    : PaginaCadeia(QStringLiteral("rptDiagramaFluxo"), parent)
{
    setObjectName(QStringLiteral("frmRelImagemDiagrama"));
    registrarGlobal(frmRelImagemDiagrama, this);
}

Report *TfrmRelImagemDiagrama::montar(const ContextoCadeia &ctx)
{
    Report &r = novoRelatorio();
    const double w = r.contentWidth();
    cabecalhoAvulso(r, ctx, QStringLiteral("4 - DIAGRAMA DO FLUXO DE DADOS"));
    rodapeFluxo(r, ctx.dados);
    ReportBand *b = r.body()->addDetail(540, QStringLiteral("bndDiagrama"));
    ReportImage *img = lugarImagem(b, w);
    // Unlike the chain page, this picture gets a thin black frame and has no notice.
    img->setFrame(QPen(Qt::black, 0.5));
    const int id = ctx.idProcesso;
    Connection *c = ctx.conexao;
    b->setBeforePrint([img, id, c](ReportBand &, bool &) {
        QImage q;
        // On a read failure a dialog is shown each time the band prints, and the blank white
        // square from quadro(QImage()) stands in, so the layout does not change.
        if (!ImagemFluxo::carregar(caminhoImagem(id, c), &q)) {
            Dialogs::information(QStringLiteral("Erro ao carregar imagem"));
            q = ImagemFluxo::quadro(QImage());
        }
        img->setImage(q);
    });
    return &r;
}
