/*
 * Prints the monitor's list of plans exactly as the monitor's dataset holds it, one row per
 * control. Preparar builds a one-run context so the shared diagnostic header can name the run,
 * then lays out a landscape Report: the header with the criterion line, one heading band, a detail
 * band per row whose day counts and colours are worked out as each row prints, and two bands of
 * paired texts below each row. The Report is prepared into a ReportDocument inside Preparar.
 * Visualizar previews that document and reports failures in a dialog; SalvarPdf writes it to a
 * file. Each call builds a fresh Report, so nothing carries from one printing to the next.
 */
#include "uRelatorioPlanoDiagnosticoFiltrado.h"

#include "BlocosRelatorio.h"
#include "Clock.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "MolduraRelatorio.h"
#include "Paletas.h"
#include "RegrasPlano.h"
#include "RegrasPlanoDiagnostico.h"
#include "RelatoriosDiagnostico.h"
#include "RelatoriosPlano.h"
#include "Report.h"
#include "ReportDocument.h"
#include "ReportPreview.h"
#include "ReportSource.h"
#include "TextosPlanoDiagnostico.h"

// Set through m_instancia when the widget is built.
TfrmRelatorioPlanoDiagnosticoFiltrado *frmRelatorioPlanoDiagnosticoFiltrado = nullptr;

namespace {

const QColor kAzulCabecalhoFiltrado(0x42, 0xA0, 0xFF);
const QColor kFundoControleFiltrado(0xFF, 0xFF, 0xEA);

// The list's small print: captions, values and fields of the row.
ReportText *miudo(ReportText *t, double tamanho = 6.5)
{
    t->setFontSize(tamanho);
    return t;
}

} // namespace

TfrmRelatorioPlanoDiagnosticoFiltrado::TfrmRelatorioPlanoDiagnosticoFiltrado(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmRelatorioPlanoDiagnosticoFiltrado"));
    hide();
    m_instancia.registrar(frmRelatorioPlanoDiagnosticoFiltrado, this);
}

TfrmRelatorioPlanoDiagnosticoFiltrado::~TfrmRelatorioPlanoDiagnosticoFiltrado() = default;

std::shared_ptr<ReportDocument>
TfrmRelatorioPlanoDiagnosticoFiltrado::Preparar(Dataset *plano, const CabecalhoPlanoFiltrado &cab,
                                                QString *erro)
{
    // The context is built by hand rather than loaded: its only run has the header's lote as its
    // id, the same value as ctx.cenario, so ctx.run() finds it and the header prints the title
    // given by the monitor.
    ContextoRelatorioDiagnostico ctx;
    ctx.cenario = cab.lote;
    ctx.hoje = Clock::today();
    ctx.dados = DadosRelatorio::atuais();
    CenarioResultado run;
    run.id = cab.lote;
    run.titulo = cab.titulo;
    ctx.fonte.cenarios << run;

    Report rptGeral(QStringLiteral("rptGeral"));
    BlocosRelatorio::pagina(rptGeral, QPageLayout::Landscape);
    rptGeral.setTitle(TextosPlanoDiagnostico::TITULO_RELATORIO);
    const double w = rptGeral.contentWidth();
    // The shared header gets an empty title line; the criterion is placed in the right half at y
    // 13, the row of that title line.
    ReportBand *topo = RelatoriosDiagnostico::cabecalho(rptGeral, ctx, QString());
    ReportText *criterio =
        miudo(BlocosRelatorio::rotulo(topo, {w / 2, 13, w / 2, 12}, cab.criterio, false), 9);
    criterio->setBold(true);
    criterio->setName(QStringLiteral("lblCriterio"));
    criterio->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Columns: the question takes what the fixed ones leave; the badge at the right end.
    const double x0 = w - 540;
    // Eleven column starts for ten headings: heading i spans xs[i] to xs[i+1] - 2, e.g. RISCO from
    // x0 with a width of 50.
    const double xs[] = {2,        x0,       x0 + 52,  x0 + 116, x0 + 206, x0 + 256,
                         x0 + 306, x0 + 340, x0 + 396, x0 + 436, x0 + 470};
    ReportSection *corpo = rptGeral.body();
    corpo->setSource(std::make_unique<DatasetRowsSource>(plano));
    ReportBand *cabecas = corpo->addHeader(30, QStringLiteral("bndTitulos"));
    cabecas->setBackground(kAzulCabecalhoFiltrado);
    const QStringList titulos =
        QStringList{QStringLiteral("CONTROLE DO DIAGNÓSTICO")} + RelatoriosDiagnostico::titulosAcaoPlano();
    using BlocosRelatorio::campo;
    using BlocosRelatorio::rotulo;
    for (int i = 0; i < titulos.size(); ++i)
        miudo(rotulo(cabecas, {xs[i], 16, xs[i + 1] - xs[i] - 2, 10}, titulos.at(i)))->setColor(Qt::white);
    // Group labels above the headings: PREVISÃO over the first DIAS column (xs[6]) and REALIZADO
    // over the second (xs[9]).
    miudo(rotulo(cabecas, {xs[6] - 10, 4, 50, 10}, QStringLiteral("PREVISÃO")))->setColor(Qt::white);
    miudo(rotulo(cabecas, {xs[9] - 8, 4, 50, 10}, QStringLiteral("REALIZADO")))->setColor(Qt::white);

    ReportBand *d = corpo->addDetail(14, QStringLiteral("bndControle"));
    d->setBackground(kFundoControleFiltrado);
    // The question wraps and stretches the band when it is long.
    miudo(BlocosRelatorio::textoCrescente(d, {xs[0], 1, xs[1] - xs[0] - 4, 11},
                                          QStringLiteral("ITEM_DIAGNOSTICO")),
          7);
    ReportText *risco = miudo(campo(d, {xs[1], 1, xs[2] - xs[1] - 4, 11}, QStringLiteral("RISCOINERENTE"),
                                    QStringLiteral("txtRisco")));
    risco->setBold(true);
    risco->setAlignment(Qt::AlignCenter);
    miudo(campo(d, {xs[2], 1, xs[3] - xs[2] - 2, 11}, QStringLiteral("DESCACAO")));
    miudo(campo(d, {xs[3], 1, xs[4] - xs[3] - 2, 11}, QStringLiteral("RESPONSAVEL_ACAO")));
    // The data columns follow the headings: start at xs[4], limit at xs[5], conclusion at xs[7];
    // the day counts fill xs[6], xs[8] and xs[9].
    miudo(campo(d, {xs[4], 1, 48, 11}, QStringLiteral("INIACAO_DIAGNOSTICO")));
    ReportText *limite = miudo(campo(d, {xs[5], 1, 48, 11}, QStringLiteral("FIMACAO_DIAGNOSTICO")));
    limite->setBold(true);
    limite->setColor(Qt::red);
    miudo(campo(d, {xs[7], 1, 48, 11}, QStringLiteral("CONCLUSAOACAO_DIAGNOSTICO")));
    // The day counts, computed as each row prints.
    const QDate hoje = ctx.hoje;
    // Reads a column of the row that is being printed in band d; the lambdas keep d, which lives
    // as long as rptGeral, and prepare runs before this function returns.
    const auto valor = [d](const char *coluna) { return d->value(QLatin1String(coluna)); };
    // An empty label whose text comes from the expression, evaluated for each row.
    const auto dias = [d](const QRectF &r, const QString &nome, std::function<QString()> conta) {
        ReportText *t = miudo(rotulo(d, r, QString(), false));
        t->setName(nome);
        t->setExpression(std::move(conta));
    };
    // The planned days, computed from the start and the limit.
    dias({xs[6], 1, 30, 11}, QStringLiteral("txtDiasPrevisao"), [valor] {
        return PlanoAcao::TextoDiasPrevisao(valor("INIACAO_DIAGNOSTICO"), valor("FIMACAO_DIAGNOSTICO"));
    });
    // The delay is measured against ctx.hoje, captured once, so every row of one printing counts
    // from the same day.
    dias({xs[8], 1, 32, 11}, QStringLiteral("txtAtraso"), [valor, hoje] {
        return PlanoDiagnostico::TextoAtrasoRelatorio(valor("INIACAO_DIAGNOSTICO"),
                                                      valor("FIMACAO_DIAGNOSTICO"),
                                                      valor("CONCLUSAOACAO_DIAGNOSTICO"), hoje);
    });
    // The days taken, computed from the start and the conclusion.
    dias({xs[9], 1, 30, 11}, QStringLiteral("txtDiasRealizado"), [valor] {
        return PlanoAcao::TextoDiasRealizado(valor("INIACAO_DIAGNOSTICO"),
                                             valor("CONCLUSAOACAO_DIAGNOSTICO"));
    });
    // The status badge runs to the right margin: w - xs[10], that is 70 points.
    ReportText *status = miudo(campo(d, {xs[10], 1, w - xs[10], 11}, QStringLiteral("STATUS_DIAGNOSTICO"),
                                     QStringLiteral("txtStatus")));
    status->setBold(true);
    status->setAlignment(Qt::AlignCenter);
    // Before each row prints, the risk cell takes the colour of its class and the badge takes the
    // colour of its status. The status is trimmed because corStatus matches whole words only, so
    // "ABERTO " would otherwise print on white.
    d->setBeforePrint([risco, status](ReportBand &band, bool &) {
        risco->setBackground(Paletas::corClasseRisco(band.value(QStringLiteral("RISCOINERENTE")).toString()));
        status->setBackground(RelatoriosDiagnostico::corStatus(
            band.value(QStringLiteral("STATUS_DIAGNOSTICO")).toString().trimmed()));
    });

    // Below each control: the observations beside the suggestion, then the two sets of notes.
    const auto par = [&](const QString &nome, const QString &esquerda, const QString &campoEsquerda,
                         const QString &direita, const QString &campoDireita) {
        // A band under each control's row, created by RelatoriosPlano::linhaSob with the given
        // height and name.
        ReportBand *b = RelatoriosPlano::linhaSob(corpo, 24, nome);
        b->setBackground(kFundoControleFiltrado);
        b->setKeepTogether(true); // the headings never end a page without their texts
        miudo(rotulo(b, {2, 1, w / 2 - 4, 10}, esquerda), 7);
        miudo(rotulo(b, {w / 2, 1, w / 2, 10}, direita), 7);
        miudo(BlocosRelatorio::textoCrescente(b, {2, 12, w / 2 - 4, 10}, campoEsquerda), 7);
        miudo(BlocosRelatorio::textoCrescente(b, {w / 2, 12, w / 2, 10}, campoDireita), 7);
    };
    // The first pair: the observations (DESCCON) beside the suggestion (DESCSUG).
    par(QStringLiteral("secObservacoes"), QStringLiteral("OBSERVAÇÕES"),
        QStringLiteral("DESCCON_DIAGNOSTICO"), QStringLiteral("SUGESTÃO DA AÇÃO"),
        QStringLiteral("DESCSUG_DIAGNOSTICO"));
    // The second pair: the diagnostic notes come from OBSCONS_DIAGNOSTICO and the plan notes from
    // OBS_DIAGNOSTICO.
    par(QStringLiteral("secAnotacoes"), QStringLiteral("ANOTAÇÕES DO DIAGNÓSTICO"),
        QStringLiteral("OBSCONS_DIAGNOSTICO"), QStringLiteral("ANOTAÇÕES DO PLANO DE AÇÃO"),
        QStringLiteral("OBS_DIAGNOSTICO"));
    MolduraRelatorio::rodape(rptGeral, ctx.dados);
    // A null document means the preparation failed; Visualizar and SalvarPdf both treat it that
    // way.
    return rptGeral.prepare(erro);
}

bool TfrmRelatorioPlanoDiagnosticoFiltrado::Visualizar(Dataset *plano,
                                                       const CabecalhoPlanoFiltrado &cabecalho,
                                                       QWidget *parent)
{
    QString erro;
    const std::shared_ptr<ReportDocument> doc = Preparar(plano, cabecalho, &erro);
    // On failure the message shows whatever erro Preparar filled in, and nothing is previewed.
    if (!doc) {
        Dialogs::error(QStringLiteral("Erro ao preparar o relatório: ") + erro);
        return false;
    }
    ReportPreview::present(doc, parent);
    return true;
}

bool TfrmRelatorioPlanoDiagnosticoFiltrado::SalvarPdf(Dataset *plano, const CabecalhoPlanoFiltrado &cabecalho,
                                                      const QString &arquivo, QString *erro)
{
    const std::shared_ptr<ReportDocument> doc = Preparar(plano, cabecalho, erro);
    // savePdf runs only when preparation produced a document; erro holds the message of whichever
    // step failed.
    return doc && doc->savePdf(arquivo, erro);
}
