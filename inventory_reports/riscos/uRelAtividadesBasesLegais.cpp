/*
 * Builds a report for the current activity. It shows the activity's title, responsible, update
 * date, role and purpose, followed by either its evidence or its legal bases, as chosen by the
 * flag given to the constructor. The constructor picks the dataset name and SQL once. Preparar
 * later binds that dataset to a sub-detail whose :PARAM is the activity's ID_PROCESSO, so each
 * preparation lists the rows of the record shown. The two form classes differ only in that flag
 * and in the global they register. cabecalhoAtividade is also the page header of the risk report
 * of an activity.
 */
#include "uRelAtividadesBasesLegais.h"

#include "ConsultasListagens.h"
#include "ConsultasRiscos.h"
#include "Dataset.h"
#include "RelatorioInventario.h"
#include "Report.h"
#include "ReportDocument.h"
#include "ReportElements.h"
#include "ReportSource.h"
#include "Servicos.h"
#include "ServicosInventario.h"

// Each constructor below registers its form here through m_instancia.
TfrmRelAtividadesBasesLegais *frmRelAtividadesBasesLegais = nullptr;
TfrmRelAtividadesEvidencias *frmRelAtividadesEvidencias = nullptr;

using namespace SecoesRelatorio;
using BlocosRelatorio::campo;
using BlocosRelatorio::rotulo;
using BlocosRelatorio::textoCrescente;

// Builds a 62-point page header. The logo is shrunk into 70 × 52 at the left. Four text rows start
// at x = 78, at y 0, 13, 30 and 43, and a rule at y 59 crosses the content width. The "AGENTE:"
// label takes 50 points and the controller's name takes the rest of that row.
ReportBand *cabecalhoAtividade(Report &r, const DadosRelatorioInventario &d, const QString &titulo)
{
    const double w = r.contentWidth();
    ReportBand *b = r.addPageHeader(62, QStringLiteral("bndCabecalho"));
    b->addImage({0, 0, 70, 52}, d.logo, QStringLiteral("imgLogo"))->setFit(ReportImage::Shrink);
    const double x = 78;
    rotulo(b, {x, 0, 50, 11}, QStringLiteral("AGENTE:"))->setName(QStringLiteral("lblAgente"));
    rotulo(b, {x + 50, 0, w - x - 50, 11}, d.controlador, false)->setName(QStringLiteral("txtAgente"));
    ReportText *t = b->addText({x, 13, w - x, 15}, titulo, QStringLiteral("lblTitulo"));
    t->setBold(true);
    t->setFontSize(11);
    rotulo(b, {x, 30, w - x, 11}, QStringLiteral("LEI GERAL DE PROTEÇÃO DE DADOS"))
        ->setName(QStringLiteral("lblLei"));
    rotulo(b, {x, 43, w - x, 11}, d.tituloArea, false)->setName(QStringLiteral("txtArea"));
    b->addLine({0, 59}, {w, 59}, QPen(Qt::black, 1));
    return b;
}

// Both SQL texts read their rows by :PARAM, which Preparar links to the activity; the dataset name
// follows the variant.
RelatorioAtividadeLista::RelatorioAtividadeLista(bool evidencias, const QString &nome, QWidget *parent)
    : FormRelatorioInventario(nome, parent), m_evidencias(evidencias)
{
    qryLista =
        consulta(evidencias ? QStringLiteral("qryEvidencia") : QStringLiteral("qryBL"),
                 evidencias ? ConsultasRiscos::SqlEvidencias() : ConsultasListagens::SqlBasesDaAtividade());
}

// Without a connection it returns an empty document and, when erro is given, the message.
std::shared_ptr<ReportDocument> RelatorioAtividadeLista::Preparar(QString *erro)
{
    Connection *c = Servicos::conexao();
    if (!c) {
        if (erro)
            *erro = QStringLiteral("Sem conexão com o banco de dados");
        return {};
    }
    conectar();
    const DadosRelatorioInventario d = dados(c);
    const RegistroInventario atv = Inventario::atividade(d.idAtividade, c);

    Report r(m_evidencias ? QStringLiteral("rptEv") : QStringLiteral("rptBL"));
    const QString titulo = m_evidencias
                               ? QStringLiteral("LISTAGEM DAS ATIVIDADES DE TRATAMENTO E EVIDÊNCIAS")
                               : QStringLiteral("LISTAGEM DAS ATIVIDADES DE TRATAMENTO E BASES LEGAIS");
    r.setTitle(titulo);
    BlocosRelatorio::pagina(r);
    const double w = r.contentWidth();
    cabecalhoAtividade(r, d, titulo);
    MolduraRelatorio::rodape(r, d);

    // Column edges. Each width is the next edge minus this one minus a 4-point gap, and the last
    // column runs to w with no gap; RESPONSÁVEL, for example, spans 260 to 386.
    const double xs[] = {0, 260, 390, 460, w};
    ReportBand *col = r.addColumnHeader(16, QStringLiteral("bndColunas"));
    const QStringList legendas{QStringLiteral("ATIVIDADE DE TRATAMENTO"), QStringLiteral("RESPONSÁVEL"),
                               QStringLiteral("ATUALIZAÇÃO"), QStringLiteral("PAPEL")};
    for (int i = 0; i < 4; ++i)
        legenda(col, {xs[i], 2, xs[i + 1] - xs[i] - 4, 11}, legendas.at(i));
    col->addLine({0, 15}, {w, 15});

    // One source row, so the activity band prints once and everything else nests under it.
    r.body()->setSource(fonteRegistro(atv.valores()));
    ReportBand *det = r.body()->addDetail(42, QStringLiteral("bndAtividade"));
    det->setBackground(QColor(0xE8, 0xF0, 0xE8));
    campo(det, {xs[0], 2, xs[1] - 4, 11}, QStringLiteral("TITULO_PROCESSO"), QStringLiteral("txtAtividade"))
        ->setBold(true);
    campo(det, {xs[1], 2, xs[2] - xs[1] - 4, 11}, QStringLiteral("RESP_PROCESSO"),
          QStringLiteral("txtResponsavel"));
    campo(det, {xs[2], 2, xs[3] - xs[2] - 4, 11}, QStringLiteral("DTAEDI_PROCESSO"),
          QStringLiteral("txtAtualizacao"));
    campo(det, {xs[3], 2, xs[4] - xs[3], 11}, QStringLiteral("AGENTE"), QStringLiteral("txtPapel"));
    rotulo(det, {0, 16, w, 11}, QStringLiteral("FINALIDADE PARA O TRATAMENTO"))
        ->setName(QStringLiteral("lblFinalidade"));
    // The purpose sits under its label, indented 12 points, at y 28 of the 42-point band.
    textoCrescente(det, {12, 28, w - 12, 11}, QStringLiteral("FINALIDADE_PROCESSO"),
                   QStringLiteral("txtFinalidade"));

    ReportSection *lista =
        r.body()->addSubDetail(m_evidencias ? QStringLiteral("secEvidencias") : QStringLiteral("secBases"));
    lista->setDataset(qryLista, true);
    // The sub-detail's :PARAM takes the parent row's ID_PROCESSO, which limits the list to this
    // activity.
    lista->linkToParent(QStringLiteral("PARAM"), QStringLiteral("ID_PROCESSO"));
    ReportBand *linha =
        lista->addDetail(26, m_evidencias ? QStringLiteral("bndEvidencia") : QStringLiteral("bndBase"));
    // Only the evidence variant gets a section header. Both variants share one row layout: a bold
    // title of 220 points at x 16, a second field from x 240 to the right edge, and a third text
    // at y 13 indented 28.
    if (m_evidencias) {
        cabecalhoSecao(lista, QStringLiteral("Evidencias"), QStringLiteral("RELAÇÃO DOS ANEXOS E EVIDÊNCIAS"),
                       w);
        campo(linha, {16, 1, 220, 11}, QStringLiteral("TIT_EVATV"), QStringLiteral("txtTitulo"))
            ->setBold(true);
        campo(linha, {240, 1, w - 240, 11}, QStringLiteral("LNK_EVATV"), QStringLiteral("txtLink"));
        textoCrescente(linha, {28, 13, w - 28, 11}, QStringLiteral("OBS_EVATV"), QStringLiteral("txtObs"));
    } else {
        campo(linha, {16, 1, 220, 11}, QStringLiteral("DESC_BL"), QStringLiteral("txtBase"))->setBold(true);
        campo(linha, {240, 1, w - 240, 11}, QStringLiteral("LEICOMP_BLPROCESSO"), QStringLiteral("txtLei"));
        textoCrescente(linha, {28, 13, w - 28, 11}, QStringLiteral("DET_BLPROCESSO"),
                       QStringLiteral("txtDetalhe"));
    }
    return r.prepare(erro);
}

// The legal-bases variant: flag false, so qryLista runs SqlBasesDaAtividade.
TfrmRelAtividadesBasesLegais::TfrmRelAtividadesBasesLegais(QWidget *parent)
    : RelatorioAtividadeLista(false, QStringLiteral("frmRelAtividadesBasesLegais"), parent)
{
    m_instancia.registrar(frmRelAtividadesBasesLegais, this);
}

TfrmRelAtividadesBasesLegais::~TfrmRelAtividadesBasesLegais() = default;

// The evidence variant: flag true, so qryLista runs SqlEvidencias.
TfrmRelAtividadesEvidencias::TfrmRelAtividadesEvidencias(QWidget *parent)
    : RelatorioAtividadeLista(true, QStringLiteral("frmRelAtividadesEvidencias"), parent)
{
    m_instancia.registrar(frmRelAtividadesEvidencias, this);
}

TfrmRelAtividadesEvidencias::~TfrmRelAtividadesEvidencias() = default;
