/*
 * Builds and previews the landscape listing of functional areas with their business areas.
 * Preparar refuses a null or closed list; otherwise it rebuilds rptGeral through montar, binds the
 * report body to that list and prepares the document. Visualizar shows the document, or shows the
 * error. montar lays out a column header, then a detail band per functional area that forces a new
 * page, then a sub-detail over qryAREA linked to each parent row.
 */
#include "uRelListagemDepartamento.h"

#include "ControladorAtual.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "GradeResumo.h"
#include "ListingFrame.h"
#include "Report.h"
#include "ReportDocument.h"
#include "ReportElements.h"
#include "ReportPreview.h"
#include "Servicos.h"
#include "Sessao.h"

TfrmRelListagemDepartamento *frmRelListagemDepartamento = nullptr;

namespace {

ReportText *campo(ReportBand *band, const QRectF &r, const QString &nome, bool crescer = false)
{
    // Every field is formatted by TextoValorInventario. With crescer set it wraps, grows in height
    // and aligns top-left, so long text pushes the band down.
    ReportText *t = band->addField(r, nome);
    t->setFormatter([](const QVariant &v) { return TextoValorInventario(v); });
    if (crescer) {
        t->setWordWrap(true);
        t->setAutoStretch(true);
        t->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    return t;
}

} // namespace

TfrmRelListagemDepartamento::TfrmRelListagemDepartamento(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmRelListagemDepartamento"));
    hide();
    qryAREA = Servicos::novoDataset(this);
    qryAREA->setObjectName(QStringLiteral("qryAREA"));
    qryAREA->setSql(
        QStringLiteral("SELECT L.* FROM lotemapeamento L WHERE L.ID_dep = :PARAM ORDER BY ORDEM"));
    m_instancia.registrar(frmRelListagemDepartamento, this);
}

TfrmRelListagemDepartamento::~TfrmRelListagemDepartamento()
{
    delete rptGeral;
}

void TfrmRelListagemDepartamento::montar()
{
    // The previous report is deleted before each rebuild, so only the latest one is kept; the
    // destructor deletes that one.
    delete rptGeral;
    rptGeral = new Report(QStringLiteral("rptGeral"));
    Report &r = *rptGeral;
    r.setTitle(QStringLiteral("LISTAGEM GERAL"));
    r.setOrientation(QPageLayout::Landscape);
    ListingFrame::apply(r, QStringLiteral("RELAÇÃO DOS DEPARTAMENTOS E ÁREAS DE NEGÓCIO"),
                        Sessao::nomeOrganizacao(), Sessao::nomeUsuario());
    const double w = r.contentWidth();
    // Columns: order, name, responsible person, e-mail, creation, next review.
    const double xs[] = {0, 30, 330, 530, w - 180, w - 95, w};

    ReportBand *cab = r.addColumnHeader(36, QStringLiteral("bndColunas"));
    cab->addText({0, 0, w - 80, 12}, ControladorAtual::instancia().texto(QStringLiteral("NME_CONTROLADOR")),
                 QStringLiteral("txtControlador"))
        ->setBold(true);
    ReportText *geral =
        cab->addText({w - 80, 0, 80, 12}, QStringLiteral("GERAL"), QStringLiteral("lblGeral"));
    geral->setBold(true);
    geral->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const char *const titulos[] = {"DEPARTAMENTO", "RESPONSÁVEL PELO DEPARTAMENTO", "E-MAIL", "CRIAÇÃO",
                                   "PRÓXIMA REVISÃO"};
    for (int i = 0; i < 5; ++i) {
        // The first heading spans order and name, from 0 to xs[2]. Heading i starts at xs[i+1],
        // and each heading ends 4 before the next edge: for i=1 that gives x=330 and width 196.
        const double x = i == 0 ? xs[0] : xs[i + 1];
        ReportText *t = cab->addText({x, 20, xs[i + 2] - x - 4, 12}, QString::fromUtf8(titulos[i]));
        t->setBold(true);
        t->setFontSize(8);
    }
    cab->addLine({0, 34}, {w, 34});

    // One functional area per page.
    ReportBand *dep = r.body()->addDetail(20, QStringLiteral("bndDepartamento"));
    dep->setForceNewPage(true);
    dep->setBackground(QColor(0xE8, 0xF0, 0xE8));
    campo(dep, {xs[0], 4, xs[2] - xs[0] - 4, 12}, QStringLiteral("NOME_DEP"))->setBold(true);
    campo(dep, {xs[2], 4, xs[3] - xs[2] - 4, 12}, QStringLiteral("RESP_DEP"));
    campo(dep, {xs[4], 4, xs[5] - xs[4] - 4, 12}, QStringLiteral("DTACAD_DEP"));

    ReportSection *areas = r.body()->addSubDetail(QStringLiteral("secAreas"));
    areas->setDataset(qryAREA, true);
    // Each parent row's ID_DEP is put into qryAREA's PARAM, so only that functional area's
    // business areas are listed under it.
    areas->linkToParent(QStringLiteral("PARAM"), QStringLiteral("ID_DEP"));
    ReportBand *area = areas->addDetail(30, QStringLiteral("bndArea"));
    campo(area, {xs[0], 2, xs[1] - xs[0] - 4, 12}, QStringLiteral("ORDEM"));
    campo(area, {xs[1], 2, xs[2] - xs[1] - 4, 12}, QStringLiteral("TITULO_LOTEMAP"), true);
    campo(area, {xs[2], 2, xs[3] - xs[2] - 4, 12}, QStringLiteral("RESP_LOTEMAP"), true);
    campo(area, {xs[4], 2, xs[5] - xs[4] - 4, 12}, QStringLiteral("DTACRI_LOTEMAP"));
    campo(area, {xs[5], 2, xs[6] - xs[5], 12}, QStringLiteral("DTAVAL_LOTMAP"));
    // The purposes go on a second line beneath the row, running from the title column to the right
    // edge, and grow with their text.
    ReportText *obs = campo(area, {xs[1], 16, xs[6] - xs[1], 12}, QStringLiteral("OBS_LOTEMAP"), true);
    obs->setItalic(true);
    obs->setFontSize(8);
}

std::shared_ptr<ReportDocument> TfrmRelListagemDepartamento::Preparar(Dataset *qryDEP, QString *erro)
{
    // A null or closed list gives an empty pointer; when erro is given, it also receives the
    // reason.
    if (!qryDEP || !qryDEP->isActive()) {
        if (erro)
            *erro = QStringLiteral("nenhum registro a imprimir");
        return {};
    }
    montar();
    rptGeral->body()->setDataset(qryDEP);
    return rptGeral->prepare(erro);
}

bool TfrmRelListagemDepartamento::Visualizar(Dataset *qryDEP, QWidget *parent)
{
    QString erro;
    const std::shared_ptr<ReportDocument> doc = Preparar(qryDEP, &erro);
    if (!doc) {
        Dialogs::error(QStringLiteral("Erro ao preparar o relatório: ") + erro);
        return false;
    }
    ReportPreview::present(doc, parent);
    return true;
}
