/*
 * Prints the current activity with its risks under it and, under each risk, its mitigation
 * measures. The body's single row is the activity record. The qryRisco sub-detail takes :PARAM
 * from its ID_PROCESSO, and the qryMedida sub-detail under each risk takes :PARAM from the risk's
 * ID_RPPROCESSO. m_medidas, set through setMedidas before Preparar, chooses the paper name and
 * whether the measure band shows. A before-print hook on the risk band turns the stored
 * probability, impact and criticality into words and colours.
 */
#include "uRelRiscoLote.h"

#include "ConsultasRiscos.h"
#include "DadosAtividade.h"
#include "Dataset.h"
#include "RelatorioInventario.h"
#include "Report.h"
#include "ReportDocument.h"
#include "ReportElements.h"
#include "ReportSource.h"
#include "Servicos.h"
#include "ServicosInventario.h"
#include "uRelAtividadesBasesLegais.h"

TfrmRelRiscoLote *frmRelRiscoLote = nullptr;

using namespace SecoesRelatorio;
using BlocosRelatorio::campo;
using BlocosRelatorio::textoCrescente;
using RelatorioInventario::corRisco;

TfrmRelRiscoLote::TfrmRelRiscoLote(QWidget *parent)
    : FormRelatorioInventario(QStringLiteral("frmRelRiscoLote"), parent)
{
    // Both datasets are created once here with their SQL; each Preparar only binds and links them.
    qryRisco = consulta(QStringLiteral("qryRisco"), ConsultasRiscos::SqlRiscosAtividade());
    qryMedida = consulta(QStringLiteral("qryMedida"), ConsultasRiscos::SqlMedidasRisco());
    m_instancia.registrar(frmRelRiscoLote, this);
}

TfrmRelRiscoLote::~TfrmRelRiscoLote() = default;

std::shared_ptr<ReportDocument> TfrmRelRiscoLote::Preparar(QString *erro)
{
    // Without a connection it returns an empty document and, when erro is given, the message.
    Connection *c = Servicos::conexao();
    if (!c) {
        if (erro)
            *erro = QStringLiteral("Sem conexão com o banco de dados");
        return {};
    }
    conectar();
    const DadosRelatorioInventario d = dados(c);
    const RegistroInventario atv = Inventario::atividade(d.idAtividade, c);

    Report r(QStringLiteral("rptRiscoLote"));
    r.setTitle(QStringLiteral("RELAÇÃO DOS RISCOS POR ATIVIDADE"));
    // the two printings of the same heading, told apart as their menu names them
    r.setPaperName(
        QStringList{m_medidas ? QStringLiteral("RELAÇÃO DOS RISCOS POR ATIVIDADE COM MEDIDAS DE MITIGAÇÃO")
                              : QStringLiteral("RELAÇÃO DOS RISCOS POR ATIVIDADE SIMPLIFICADA"),
                    d.tituloAtividade});
    BlocosRelatorio::pagina(r);
    const double w = r.contentWidth();
    cabecalhoAtividade(r, d, QStringLiteral("RELAÇÃO DOS RISCOS POR ATIVIDADE"));
    MolduraRelatorio::rodape(r, d);

    // Columns of the words: probability, impact, criticality.
    const double xs[] = {w - 255, w - 170, w - 85, w};
    r.body()->setSource(fonteRegistro(atv.valores()));
    ReportBand *det = r.body()->addDetail(30, QStringLiteral("bndAtividade"));
    det->setBackground(QColor(0xE8, 0xF0, 0xE8));
    campo(det, {0, 2, xs[0] - 4, 11}, QStringLiteral("TITULO_PROCESSO"), QStringLiteral("txtAtividade"))
        ->setBold(true);
    const QStringList legendas{QStringLiteral("PROBABILIDADE"), QStringLiteral("IMPACTO"),
                               QStringLiteral("CRITICIDADE")};
    // The captions go in the activity band, above that activity's risks, rather than in a page
    // column header.
    for (int i = 0; i < 3; ++i)
        legenda(det, {xs[i], 2, xs[i + 1] - xs[i] - 4, 11}, legendas.at(i))->setAlignment(Qt::AlignCenter);
    ReportRichText *fin = det->addRichText({12, 16, w - 12, 12}, QStringLiteral("txtFinalidade"));
    fin->setField(QStringLiteral("FINALIDADE_PROCESSO"));

    ReportSection *riscos = r.body()->addSubDetail(QStringLiteral("secRiscos"));
    riscos->setDataset(qryRisco, true);
    riscos->linkToParent(QStringLiteral("PARAM"), QStringLiteral("ID_PROCESSO"));
    ReportBand *risco = riscos->addDetail(28, QStringLiteral("bndRisco"));
    campo(risco, {12, 2, xs[0] - 16, 11}, QStringLiteral("DESC_RP"), QStringLiteral("txtRisco"))
        ->setBold(true);
    const QString nomes[] = {QStringLiteral("txtProbabilidade"), QStringLiteral("txtImpacto"),
                             QStringLiteral("txtCriticidade")};
    for (int i = 0; i < 3; ++i) {
        // These start empty; the hook below fills and colours them for each risk row.
        ReportText *t = risco->addText({xs[i], 1, xs[i + 1] - xs[i] - 4, 12}, {}, nomes[i]);
        t->setFontSize(7);
        t->setBold(true);
        t->setAlignment(Qt::AlignCenter);
    }
    textoCrescente(risco, {24, 15, w - 24, 11}, QStringLiteral("DET_RPPROCESSO"),
                   QStringLiteral("txtDetalhe"));
    // The words of the row, each on the background of its level.
    risco->setBeforePrint([nomes](ReportBand &b, bool &) {
        const QString prob = DadosAtividade::textoProbabilidade(b.value(QStringLiteral("PROB_RPPROCESSO")));
        const QString impacto = DadosAtividade::textoImpacto(b.value(QStringLiteral("IMPAC_RPPROCESSO")));
        // The criticality prints as stored; only probability and impact go through
        // DadosAtividade's word functions.
        const QString criticidade = BlocosRelatorio::texto(b.value(QStringLiteral("RISCO_RPPROCESSO")));
        // A probability is coloured as the impact of the same value.
        const QString nivelProb = DadosAtividade::textoImpacto(b.value(QStringLiteral("PROB_RPPROCESSO")));
        const QString textos[] = {prob, impacto, criticidade};
        // The levels equal the printed words except for the probability, whose printed word comes
        // from textoProbabilidade.
        const QString niveis[] = {nivelProb, impacto, criticidade};
        for (int i = 0; i < 3; ++i) {
            ReportText *t = b.text(nomes[i]);
            t->setText(textos[i]);
            t->setBackground(corRisco(niveis[i]));
        }
    });

    ReportSection *medidas = riscos->addSubDetail(QStringLiteral("secMedidas"));
    medidas->setDataset(qryMedida, true);
    // Each measure list follows the risk row above it through ID_RPPROCESSO.
    medidas->linkToParent(QStringLiteral("PARAM"), QStringLiteral("ID_RPPROCESSO"));
    ReportBand *medida = medidas->addDetail(26, QStringLiteral("bndMedida"));
    // With m_medidas false only the measure band is hidden; the section stays in the report.
    medida->setVisible(m_medidas);
    campo(medida, {36, 1, w - 36, 11}, QStringLiteral("DESC_MS"), QStringLiteral("txtMedida"))
        ->setItalic(true);
    textoCrescente(medida, {48, 13, w - 48, 11}, QStringLiteral("DET_MEDRPPROCESSO"),
                   QStringLiteral("txtDetalheMedida"));
    return r.prepare(erro);
}
