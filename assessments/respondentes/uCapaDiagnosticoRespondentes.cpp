/*
 * Builds the printable respondents summary from charts the tabulation dialog hands over.
 * CopiarGraficos must run before Preparar, because Preparar draws only what it stored. Preparar
 * loads the run context and reads the run's respondents into an in-memory name/function table. It
 * then lays out the cover band with the title, both charts and their percentage labels. Last comes
 * a sub-detail section that prints the respondents picture from that table, with a header that
 * repeats on every page.
 */
#include "uCapaDiagnosticoRespondentes.h"

#include "Connection.h"
#include "Fontes.h"
#include "FuncoesBase.h"
#include "GraficoRelatorio.h"
#include "RelatoriosDiagnostico.h"
#include "Report.h"
#include "ReportDocument.h"
#include "ReportSource.h"
#include "Respondentes.h"
#include "Servicos.h"

// Filled through m_instancia.registrar in the constructor.
TfrmCapaDiagnosticoRespondentes *frmCapaDiagnosticoRespondentes = nullptr;

namespace {

const QColor kVerdeParticipantes(0x00, 0x80, 0x00);
const QColor kCinzaParticipantes(0x80, 0x80, 0x80);
const QColor kCinzaTituloCapa(0x80, 0x80, 0x80);

// Roboto is loaded before the font is built, so FamiliaRoboto names a family that is available.
// Shaping is turned off for the small 7-point text.
QFont fonteParticipantes()
{
    CarregarFontesRoboto();
    QFont f(FamiliaRoboto());
    f.setPointSizeF(7);
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

// Adds a fixed text to a band with one font and colour, and returns it so the caller can add bold.
ReportText *textoCapaResp(ReportBand *b, const QRectF &r, const QString &t, const QFont &f, const QColor &cor)
{
    ReportText *x = b->addValue(r, t);
    x->setFont(f);
    x->setColor(cor);
    return x;
}

} // namespace

TfrmCapaDiagnosticoRespondentes::TfrmCapaDiagnosticoRespondentes(QWidget *parent)
    : FormRelatorio(QStringLiteral("frmCapaDiagnosticoRespondentes"), parent)
{
    m_instancia.registrar(frmCapaDiagnosticoRespondentes, this);
}

TfrmCapaDiagnosticoRespondentes::~TfrmCapaDiagnosticoRespondentes() = default;

void TfrmCapaDiagnosticoRespondentes::CopiarGraficos(const GraficoDados &resumo, const GraficoDados &niveis,
                                                     const QString &percentual)
{
    // Both charts are copied by value, so the dialog can change its own charts afterwards without
    // affecting the printout.
    m_resumo = resumo;
    m_niveis = niveis;
    // The level chart always prints under its own title, whatever title the dialog gave it.
    m_niveis.titulo = QStringLiteral("TOTALIZADORESS POR NIVEL DE MATURIDADE");
    m_percentual = percentual;
}

// Returns nullptr, with no report, when there is no connection or the run context cannot be
// loaded. In that case erro holds whatever carregar wrote.
std::shared_ptr<ReportDocument> TfrmCapaDiagnosticoRespondentes::Preparar(QString *erro)
{
    ContextoRelatorioDiagnostico ctx;
    Connection *c = Servicos::conexao();
    if (!c || !ContextoRelatorioDiagnostico::carregar(ctx, erro))
        return nullptr;
    QVector<QVariantList> pessoas;
    // One row of [name, function] per respondent, in the list's order by name. The column names
    // NOME and FUNCAO below must match these positions.
    for (const Respondentes::Participante &p : Respondentes::Participantes(*c, ctx.cenario))
        pessoas << QVariantList{p.nome, p.funcao};

    Report r(QStringLiteral("rptCapaRespondentes"));
    ReportBand *b = RelatoriosDiagnostico::capa(r, ctx, {}, 500);
    // the pages the respondents go on to carry the run's heading (the cover heads the first)
    RelatoriosDiagnostico::cabecalho(r, ctx, QStringLiteral("VISÃO DOS RESPONDENTES"))
        ->setBeforePrint([&r](ReportBand &, bool &imprimir) { imprimir = r.pageNumber() > 1; });
    const double w = r.contentWidth();
    // Below the cover, at y 300: the title, then the half pie at 325.
    ReportText *visao = b->addValue({0, 300, w, 20}, QStringLiteral("Visão dos Respondentes"));
    visao->setFontSize(14);
    visao->setColor(kCinzaTituloCapa);
    addGrafico(b, {0, 325, w / 2 - 4, 150}, m_resumo, QStringLiteral("chtResumo"));
    // The two labels sit under the half pie: "100,00%" at its left and the answered share
    // right-aligned at its right. With w = 500 the share box runs from 136 to 236, which is 10
    // short of the pie's right edge at 246.
    b->addValue({10, 478, 100, 12}, QStringLiteral("100,00%"))->setBold(true);
    ReportText *parte = b->addValue({w / 2 - 114, 478, 100, 12}, m_percentual);
    parte->setBold(true);
    parte->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    GraficoDados niveis = m_niveis;
    niveis.legendaAoLado = true; // the level names whole beside the pie, never cut short under it
    // The level pie is 20 points taller than the half pie. Its legend font drops to 6.5 points so
    // the names fit beside it.
    ReportGrafico *pizza = addGrafico(b, {w / 2, 325, w / 2, 170}, niveis, QStringLiteral("chtNiveis"));
    QFont letra = pizza->font();
    letra.setPointSizeF(6.5);
    pizza->setFont(letra);

    // The respondents picture: the heading at 2, 2; a line each 12 points from 26.
    const QFont fonte = fonteParticipantes();
    ReportSection *s = r.body()->addSubDetail(QStringLiteral("participantes"));
    s->setSource(std::make_unique<TableSource>(QStringList{QStringLiteral("NOME"), QStringLiteral("FUNCAO")},
                                               pessoas));
    // With no respondents, the header still prints, showing a count of zero.
    s->setPrintIfEmpty(true);
    ReportBand *cab = s->addHeader(26, QStringLiteral("bndParticipantes"));
    // The heading and the count repeat at the top of each page the picture spans.
    cab->setRepeatOnNewPage(true);
    textoCapaResp(cab, {2, 2, w - 4, 10},
                  QStringLiteral("RESPONDENTES PARTICIPANTES: ") + StrZero(qint64(pessoas.size()), 3), fonte,
                  kVerdeParticipantes)
        ->setBold(true);
    ReportBand *d = s->addDetail(12, QStringLiteral("bndParticipante"));
    // Two columns: NOME at x 2, 196 wide, and FUNCAO from x 200 to 2 short of the right edge. With
    // w = 500, FUNCAO is 298 wide.
    for (const auto &[x, largura, campo] : {std::tuple{2.0, 196.0, QStringLiteral("NOME")},
                                            std::tuple{200.0, w - 202, QStringLiteral("FUNCAO")}}) {
        ReportText *t = d->addField({x, 0, largura, 10}, campo);
        t->setFont(fonte);
        t->setColor(kCinzaParticipantes);
    }
    return r.prepare(erro);
}
