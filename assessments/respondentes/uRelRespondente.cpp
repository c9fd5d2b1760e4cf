/*
 * Builds the individual answers report. Preparar loads the run context and reads each respondent,
 * with their answer rows, into two in-memory tables. The report body prints one band per
 * respondent. A sub-detail prints that respondent's answers, linked on ID. A second, nested
 * sub-detail prints each answer's observation, linked on both ID and LINHA. Page heading and
 * footer come from the shared diagnostic report blocks.
 */
#include "uRelRespondente.h"

#include "BlocosRelatorio.h"
#include "Connection.h"
#include "MolduraRelatorio.h"
#include "Paletas.h"
#include "RelatoriosDiagnostico.h"
#include "Report.h"
#include "ReportDocument.h"
#include "ReportSource.h"
#include "Respondentes.h"
#include "Servicos.h"

TfrmRelRespondente *frmRelRespondente = nullptr;

namespace {

// Column order must match the QVariantList built for each respondent in Preparar.
const QStringList kColunasRespondente{QStringLiteral("ID"), QStringLiteral("NOME"), QStringLiteral("FUNCAO"),
                                      QStringLiteral("ENVIO"), QStringLiteral("LIMITE")};
// Column order must match each answer's QVariantList. LINHA is the answer's running number within
// its respondent.
const QStringList kColunasResposta{QStringLiteral("ID"),        QStringLiteral("LINHA"),
                                   QStringLiteral("ORDEM"),     QStringLiteral("QUESTAO"),
                                   QStringLiteral("NIVEL"),     QStringLiteral("NOMENIVEL"),
                                   QStringLiteral("OBSERVACAO")};
const QColor kFaixaRespondente(0xE6, 0xF2, 0xFF);

// An invalid date prints as an empty cell instead of a formatted date.
QString dataRel(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace

TfrmRelRespondente::TfrmRelRespondente(QWidget *parent)
    : FormRelatorio(QStringLiteral("frmRelRespondente"), parent)
{
    m_instancia.registrar(frmRelRespondente, this);
}

TfrmRelRespondente::~TfrmRelRespondente() = default;

// Returns nullptr when there is no connection or the run context fails to load. erro is then
// whatever carregar set.
std::shared_ptr<ReportDocument> TfrmRelRespondente::Preparar(QString *erro)
{
    ContextoRelatorioDiagnostico ctx;
    Connection *c = Servicos::conexao();
    if (!c || !ContextoRelatorioDiagnostico::carregar(ctx, erro))
        return nullptr;
    QVector<QVariantList> pessoas, respostas;
    for (const Respondentes::Participante &p : Respondentes::Participantes(*c, ctx.cenario)) {
        pessoas << QVariantList{p.id, p.nome, p.funcao, dataRel(p.envio), dataRel(p.limite)};
        // LINHA restarts at 1 for each respondent. With two respondents of three answers each,
        // LINHA 1 occurs twice, so the observation section must filter on ID as well.
        int linha = 0;
        for (const Respondentes::RespostaImpressa &a : Respondentes::RespostasImpressas(*c, p.id)) {
            // A level with no entry in the context's scale gets an empty name, while its number is
            // still carried in NIVEL.
            const NivelResultado *n = ctx.fonte.nivel(a.nivel);
            respostas << QVariantList{
                p.id, ++linha, a.ordem, a.pergunta, a.nivel, n ? n->nome : QString(), a.observacao};
        }
    }

    Report r(QStringLiteral("rptRespondentes"));
    BlocosRelatorio::pagina(r);
    r.setTitle(QStringLiteral("RELATÓRIO DE RESPOSTAS INDIVIDUAIS"));
    const double w = r.contentWidth();
    RelatoriosDiagnostico::cabecalho(r, ctx, QStringLiteral("RELATÓRIO DE RESPOSTAS INDIVIDUAIS"));
    r.body()->setSource(std::make_unique<TableSource>(kColunasRespondente, pessoas));
    ReportBand *b = r.body()->addDetail(30, QStringLiteral("bndRespondente"));
    // A light band behind the respondent's two heading lines, at y 4 and 16.
    b->addBox({0, 2, w, 26}, Qt::NoPen, kFaixaRespondente);
    RelatoriosDiagnostico::texto(b, {4, 4, 80, 11}, QStringLiteral("RESPONDENTE"), true);
    RelatoriosDiagnostico::campo(b, {84, 4, w / 2 - 88, 11}, QStringLiteral("NOME"));
    RelatoriosDiagnostico::texto(b, {w / 2, 4, 70, 11}, QStringLiteral("ENVIADO EM"), true);
    RelatoriosDiagnostico::campo(b, {w / 2 + 70, 4, 80, 11}, QStringLiteral("ENVIO"));
    RelatoriosDiagnostico::texto(b, {4, 16, 80, 11}, QStringLiteral("ÁREA"), true);
    RelatoriosDiagnostico::campo(b, {84, 16, w / 2 - 88, 11}, QStringLiteral("FUNCAO"));
    RelatoriosDiagnostico::texto(b, {w / 2, 16, 70, 11}, QStringLiteral("DEVOLVER EM"), true);
    RelatoriosDiagnostico::campo(b, {w / 2 + 70, 16, 80, 11}, QStringLiteral("LIMITE"));

    // The answers of the respondent, each with the observation below it.
    ReportSection *s = r.body()->addSubDetail(QStringLiteral("respostas"));
    auto linhas = std::make_unique<TableSource>(kColunasResposta, respostas);
    // The answers table is filtered and linked on ID, so each respondent's section shows only that
    // respondent's rows.
    linhas->filterBy(QStringLiteral("ID"), QStringLiteral("ID"));
    s->setSource(std::move(linhas));
    s->linkToParent(QStringLiteral("ID"), QStringLiteral("ID"));
    ReportBand *d = s->addDetail(15, QStringLiteral("bndResposta"));
    RelatoriosDiagnostico::campo(d, {2, 2, 24, 11}, QStringLiteral("ORDEM"), true);
    RelatoriosDiagnostico::crescente(d, {28, 2, w - 140, 11}, QStringLiteral("QUESTAO"));
    // The level's name is centred in a 106-point box at the right edge, with the question taking
    // the width before it.
    ReportText *nivel =
        RelatoriosDiagnostico::campo(d, {w - 108, 2, 106, 11}, QStringLiteral("NOMENIVEL"), true, 7);
    nivel->setAlignment(Qt::AlignCenter);
    // Before each answer prints, the level box takes the colour of that row's NIVEL.
    d->setBeforePrint([nivel](ReportBand &band, bool &) {
        nivel->setBackground(Paletas::corCaixaNivel(band.value(QStringLiteral("NIVEL")).toInt()));
    });

    // Reads the same answers table again, narrowed to the one answer whose LINHA and ID match the
    // printing answer row. This places the observation directly under its question.
    ReportSection *o = s->addSubDetail(QStringLiteral("observacao"));
    auto obs = std::make_unique<TableSource>(kColunasResposta, respostas);
    obs->filterBy(QStringLiteral("LINHA"), QStringLiteral("LINHA"));
    obs->filterBy(QStringLiteral("ID"), QStringLiteral("ID"));
    o->setSource(std::move(obs));
    o->linkToParent(QStringLiteral("LINHA"), QStringLiteral("LINHA"));
    o->linkToParent(QStringLiteral("ID"), QStringLiteral("ID"));
    ReportBand *ob = o->addDetail(24, QStringLiteral("bndObservacao"));
    ob->setKeepTogether(true); // the heading never ends a page without its text
    RelatoriosDiagnostico::texto(ob, {28, 0, 200, 10}, QStringLiteral("OBSERVAÇÃO DO RESPONDENTE"), true, 7);
    RelatoriosDiagnostico::crescente(ob, {28, 11, w - 30, 11}, QStringLiteral("OBSERVACAO"));
    // The shared footer, filled from the context's data.
    MolduraRelatorio::rodape(r, ctx.dados);
    return r.prepare(erro);
}
