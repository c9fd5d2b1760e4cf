/*
 * Builds three landscape listing reports on the report-form base class. The first lists business
 * areas with their activities; the other two list data-subject categories with the mapping entries
 * that use them, the last also with each entry's legal bases. Each Preparar checks the connection,
 * connects and reads the shared report data. It then binds the controller or opens the area
 * dataset, lays out the header, captions and footer, and nests datasets as sub-details linked
 * through :PARAM to a parent field. The two category forms differ only in the flag they pass to
 * RelatorioListagemTitular.
 */
#include "uRelListagemAreaNegocio.h"

#include "AreasNegocio.h"
#include "ConsultasListagens.h"
#include "Dataset.h"
#include "InventarioAtual.h"
#include "RelatorioInventario.h"
#include "Report.h"
#include "ReportDocument.h"
#include "ReportElements.h"
#include "ReportSource.h"
#include "Servicos.h"

// Start as nullptr; each form's constructor registers itself here through its m_instancia.
TfrmRelListagemAreaNegocio *frmRelListagemAreaNegocio = nullptr;
TfrmRelListagemAreaNegocioTitular *frmRelListagemAreaNegocioTitular = nullptr;
TfrmRelListagemAreaNegocioTitularBL *frmRelListagemAreaNegocioTitularBL = nullptr;

using namespace SecoesRelatorio;
using BlocosRelatorio::campo;
using BlocosRelatorio::textoCrescente;

namespace {

// Returns true if Servicos::conexao() yields no connection, putting the message in erro when erro
// is given. Callers then return an empty document.
bool semConexao(QString *erro)
{
    if (Servicos::conexao())
        return false;
    if (erro)
        *erro = QStringLiteral("Sem conexão com o banco de dados");
    return true;
}

} // namespace

// ---------------------------------------------------------------- by business area

TfrmRelListagemAreaNegocio::TfrmRelListagemAreaNegocio(QWidget *parent)
    : FormRelatorioInventario(QStringLiteral("frmRelListagemAreaNegocio"), parent)
{
    // Created with no SQL text and then set up by ConfigurarAreasNegocio. Its query must supply
    // every field the area band reads, such as TITULO_LOTEMAP, EMAIL_GRUPOAPOIO, TOTALATV and
    // OBS_LOTEMAP.
    qryArea = consulta(QStringLiteral("qryArea"), {});
    ConfigurarAreasNegocio(*qryArea);
    qryAtividade = consulta(QStringLiteral("qryAtividade"), ConsultasListagens::SqlAtividadesDaArea());
    m_instancia.registrar(frmRelListagemAreaNegocio, this);
}

TfrmRelListagemAreaNegocio::~TfrmRelListagemAreaNegocio() = default;

std::shared_ptr<ReportDocument> TfrmRelListagemAreaNegocio::Preparar(QString *erro)
{
    if (semConexao(erro))
        return {};
    conectar();
    const DadosRelatorioInventario d = dados(Servicos::conexao());
    // Opens the areas of the functional area currently selected. On failure the dataset's last
    // error is passed back and no report is built.
    if (!AbrirAreasNegocio(*qryArea, selecao().areaFuncional)) {
        if (erro)
            *erro = qryArea->lastError();
        return {};
    }
    Report r(QStringLiteral("rptGeral"));
    r.setTitle(QStringLiteral("RELAÇÃO DAS ATIVIDADES DE TRATAMENTO"));
    BlocosRelatorio::pagina(r, QPageLayout::Landscape);
    const double w = r.contentWidth();
    cabecalhoListagem(r, d.logo, QStringLiteral("RELAÇÃO DAS ATIVIDADES DE TRATAMENTO"), d.controlador,
                      QStringLiteral("POR ÁREA DE NEGÓCIOS"));
    MolduraRelatorio::rodape(r, d);

    // Columns: area (activities: order and title), responsible, e-mail,
    // creation, next review, number of activities.
    const double xs[] = {0, 270, 425, 580, 645, 730, w};
    // Seven edges bound six columns: column i runs from xs[i] to xs[i+1], and its caption is two
    // points narrower. For example, RESPONSÁVEL spans 270 to 425 with a 153-point caption, and the
    // last column ends at the content width.
    ReportBand *col = r.addColumnHeader(16, QStringLiteral("bndColunas"));
    const QStringList legendas{
        QStringLiteral("ÁREA DE NEGÓCIO"), QStringLiteral("RESPONSÁVEL PELO INVENTÁRIO"),
        QStringLiteral("E-MAIL"),          QStringLiteral("CRIAÇÃO"),
        QStringLiteral("PRÓXIMA REVISÃO"), QStringLiteral("ATIVIDADES")};
    for (int i = 0; i < 6; ++i)
        legenda(col, {xs[i], 2, xs[i + 1] - xs[i] - 2, 11}, legendas.at(i));
    col->addLine({0, 15}, {w, 15});

    r.body()->setSource(std::make_unique<DatasetSource>(qryArea));
    // One band per area row, 30 high: a first line of fields at y 2, then an observation text from
    // y 15 that grows and is indented 12 points.
    ReportBand *area = r.body()->addDetail(30, QStringLiteral("bndArea"));
    area->setBackground(QColor(0xE8, 0xF0, 0xE8));
    campo(area, {xs[0], 2, xs[1] - 4, 11}, QStringLiteral("TITULO_LOTEMAP"), QStringLiteral("txtArea"))
        ->setBold(true);
    campo(area, {xs[1], 2, xs[2] - xs[1] - 4, 11}, QStringLiteral("RESP_LOTEMAP"),
          QStringLiteral("txtResponsavel"));
    campo(area, {xs[2], 2, xs[3] - xs[2] - 4, 11}, QStringLiteral("EMAIL_GRUPOAPOIO"),
          QStringLiteral("txtEmail"));
    campo(area, {xs[3], 2, xs[4] - xs[3] - 4, 11}, QStringLiteral("DTACRI_LOTEMAP"),
          QStringLiteral("txtCriacao"));
    ReportText *tot =
        campo(area, {xs[5], 2, xs[6] - xs[5], 11}, QStringLiteral("TOTALATV"), QStringLiteral("txtTotal"));
    // Prints the count as a whole number: 4.0 shows as 4, and a null value converts to 0.
    tot->setFormatter([](const QVariant &v) { return QString::number(v.toLongLong()); });
    tot->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    textoCrescente(area, {12, 15, w - 12, 11}, QStringLiteral("OBS_LOTEMAP"), QStringLiteral("txtObs"))
        ->setItalic(true);

    ReportSection *atv = r.body()->addSubDetail(QStringLiteral("secAtividades"));
    // Activities are fetched per area: linkToParent binds :PARAM to the current area row's
    // ID_LOTEMAP.
    atv->setDataset(qryAtividade, true);
    atv->linkToParent(QStringLiteral("PARAM"), QStringLiteral("ID_LOTEMAP"));
    ReportBand *linha = atv->addDetail(13, QStringLiteral("bndAtividade"));
    // Order and title start at x 12 and 38, under the area title's column; the remaining fields
    // reuse the edges of the area columns.
    campo(linha, {12, 1, 24, 11}, QStringLiteral("ORDEM"));
    campo(linha, {38, 1, xs[1] - 42, 11}, QStringLiteral("TITULO_PROCESSO"));
    campo(linha, {xs[1], 1, xs[2] - xs[1] - 4, 11}, QStringLiteral("RESP_PROCESSO"));
    campo(linha, {xs[3], 1, xs[4] - xs[3] - 4, 11}, QStringLiteral("DTACRI_PROCESSO"));
    campo(linha, {xs[4], 1, xs[5] - xs[4] - 4, 11}, QStringLiteral("DTAVAL_PROCESSO"));
    return r.prepare(erro);
}

// ---------------------------------------------------------------- by data-subject category

RelatorioListagemTitular::RelatorioListagemTitular(bool basesLegais, const QString &nome, QWidget *parent)
    : FormRelatorioInventario(nome, parent), m_basesLegais(basesLegais)
{
    // All three queries are created once, in the constructor; Preparar only sets their parameters.
    qryTitular = consulta(QStringLiteral("qryTitular"), ConsultasListagens::SqlCategoriasTitulares());
    qryEntrada = consulta(QStringLiteral("qryEntrada"), ConsultasListagens::SqlEntradasCategoria());
    qryBL = consulta(QStringLiteral("qryBL"), ConsultasListagens::SqlBasesDaAtividade());
}

std::shared_ptr<ReportDocument> RelatorioListagemTitular::Preparar(QString *erro)
{
    if (semConexao(erro))
        return {};
    conectar();
    const DadosRelatorioInventario d = dados(Servicos::conexao());
    // Both the category list and the entry query are limited to the current controller; the entry
    // query also takes :PARAM from the parent row.
    qryTitular->setParam(QStringLiteral("CONTROLADOR"), d.idControlador);
    qryEntrada->setParam(QStringLiteral("CONTROLADOR"), d.idControlador);

    Report r(QStringLiteral("rptGeral"));
    r.setTitle(QStringLiteral("LISTAGEM DAS ÁREAS DE NEGÓCIO"));
    BlocosRelatorio::pagina(r, QPageLayout::Landscape);
    const double w = r.contentWidth();
    cabecalhoListagem(r, d.logo, QStringLiteral("LISTAGEM DAS ÁREAS DE NEGÓCIO"), d.controlador,
                      m_basesLegais
                          ? QStringLiteral("POR TITULAR DOS DADOS PESSOAIS E HIPÓTESES DE TRATAMENTO")
                          : QStringLiteral("POR TITULAR DOS DADOS PESSOAIS"));
    MolduraRelatorio::rodape(r, d);

    // Columns: category / area, activity, date.
    const double xs[] = {0, 320, w - 110, w};
    // Four edges make three columns: up to 320, up to 110 points before the right edge, and the
    // last 110. With legal bases there is one 16-high caption row, with category and area side by
    // side and the area starting at x 150. Without them there are two caption rows in 28 points,
    // the second for member, responsible and review date.
    if (m_basesLegais) {
        ReportBand *col = r.addColumnHeader(16, QStringLiteral("bndColunas"));
        legenda(col, {0, 2, 150, 11}, QStringLiteral("TITULAR DO DADO"));
        legenda(col, {150, 2, xs[1] - 154, 11}, QStringLiteral("ÁREA DE NEGÓCIO "));
        legenda(col, {xs[1], 2, xs[2] - xs[1] - 4, 11}, QStringLiteral("ATIVIDADE DE TRATAMENTO"));
        legenda(col, {xs[2], 2, xs[3] - xs[2], 11}, QStringLiteral("DATA DE CRIAÇÃO"));
        col->addLine({0, 15}, {w, 15});
    } else {
        ReportBand *col = r.addColumnHeader(28, QStringLiteral("bndColunas"));
        legenda(col, {0, 2, xs[1] - 4, 11}, QStringLiteral("TITULAR DO DADO"));
        legenda(col, {xs[1], 2, xs[2] - xs[1] - 4, 11}, QStringLiteral("ATIVIDADE DE TRATAMENTO"));
        legenda(col, {xs[2], 2, xs[3] - xs[2], 11}, QStringLiteral("DATA DE CRIAÇÃO"));
        legenda(col, {0, 14, xs[1] - 4, 11}, QStringLiteral("ÁREA DE NEGÓCIO / OPERACIONALIZAÇÃO"));
        legenda(col, {xs[1], 14, xs[2] - xs[1] - 4, 11}, QStringLiteral("RESPONSÁVEL PELA ATIVIDADE"));
        legenda(col, {xs[2], 14, xs[3] - xs[2], 11}, QStringLiteral("PRÓXIMA REVISÃO"));
        col->addLine({0, 27}, {w, 27});
    }

    r.body()->setDataset(qryTitular, true);
    ReportBand *cat = r.body()->addDetail(16, QStringLiteral("bndTitular"));
    cat->setBackground(QColor(0xE8, 0xF0, 0xE8));
    campo(cat, {0, 2, w, 12}, QStringLiteral("DESC_ITEM5W2H"), QStringLiteral("txtTitular"))->setBold(true);

    ReportSection *ent = r.body()->addSubDetail(QStringLiteral("secEntradas"));
    ent->setDataset(qryEntrada, true);
    // Each category's entries are fetched by its name, so every item that shares one description
    // is listed under a single heading.
    ent->linkToParent(QStringLiteral("PARAM"), QStringLiteral("DESC_ITEM5W2H"));
    if (m_basesLegais) {
        ReportBand *e = ent->addDetail(13, QStringLiteral("bndEntrada"));
        campo(e, {150, 1, xs[1] - 154, 11}, QStringLiteral("TITULO_LOTEMAP"), QStringLiteral("txtArea"));
        campo(e, {xs[1], 1, xs[2] - xs[1] - 4, 11}, QStringLiteral("TITULO_PROCESSO"),
              QStringLiteral("txtAtividade"));
        campo(e, {xs[2], 1, xs[3] - xs[2], 11}, QStringLiteral("DTACRI_PROCESSO"),
              QStringLiteral("txtCriacao"));
        // Third level, used only with legal bases: each entry's bases, with :PARAM set to the
        // entry's ID_PROCESSO.
        ReportSection *bl = ent->addSubDetail(QStringLiteral("secBases"));
        bl->setDataset(qryBL, true);
        bl->linkToParent(QStringLiteral("PARAM"), QStringLiteral("ID_PROCESSO"));
        ReportBand *b = bl->addDetail(13, QStringLiteral("bndBase"));
        campo(b, {170, 1, xs[1] - 174, 11}, QStringLiteral("DESC_BL"), QStringLiteral("txtBase"))
            ->setItalic(true);
        // The law text may wrap and grow the band. It starts at the activity column so it can run
        // to the right edge.
        textoCrescente(b, {xs[1], 1, w - xs[1], 11}, QStringLiteral("LEICOMP_BLPROCESSO"),
                       QStringLiteral("txtLei"))
            ->setItalic(true);
    } else {
        // 26 high, as two 13-point lines. The first holds area, activity and creation date; the
        // second holds support-group member, responsible and next review beneath them.
        ReportBand *e = ent->addDetail(26, QStringLiteral("bndEntrada"));
        campo(e, {12, 1, xs[1] - 16, 11}, QStringLiteral("TITULO_LOTEMAP"), QStringLiteral("txtArea"));
        campo(e, {xs[1], 1, xs[2] - xs[1] - 4, 11}, QStringLiteral("TITULO_PROCESSO"),
              QStringLiteral("txtAtividade"));
        campo(e, {xs[2], 1, xs[3] - xs[2], 11}, QStringLiteral("DTACRI_PROCESSO"),
              QStringLiteral("txtCriacao"));
        campo(e, {12, 13, xs[1] - 16, 11}, QStringLiteral("NME_GRUPOAPOIO"), QStringLiteral("txtMembro"));
        campo(e, {xs[1], 13, xs[2] - xs[1] - 4, 11}, QStringLiteral("RESP_PROCESSO"),
              QStringLiteral("txtResponsavel"));
        campo(e, {xs[2], 13, xs[3] - xs[2], 11}, QStringLiteral("DTAVAL_PROCESSO"),
              QStringLiteral("txtRevisao"));
    }
    return r.prepare(erro);
}

TfrmRelListagemAreaNegocioTitular::TfrmRelListagemAreaNegocioTitular(QWidget *parent)
    : RelatorioListagemTitular(false, QStringLiteral("frmRelListagemAreaNegocioTitular"), parent)
{
    m_instancia.registrar(frmRelListagemAreaNegocioTitular, this);
}

TfrmRelListagemAreaNegocioTitular::~TfrmRelListagemAreaNegocioTitular() = default;

TfrmRelListagemAreaNegocioTitularBL::TfrmRelListagemAreaNegocioTitularBL(QWidget *parent)
    : RelatorioListagemTitular(true, QStringLiteral("frmRelListagemAreaNegocioTitularBL"), parent)
{
    m_instancia.registrar(frmRelListagemAreaNegocioTitularBL, this);
}

TfrmRelListagemAreaNegocioTitularBL::~TfrmRelListagemAreaNegocioTitularBL() = default;
