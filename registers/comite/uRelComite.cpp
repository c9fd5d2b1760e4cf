/*
 * Builds and previews the two printed papers of the committee register from hidden forms that
 * exist only to prepare reports. Both take their member rows from the register form's qryGA
 * through membros, which yields nothing unless that form exists with its list open. Both end in
 * visualizar, which either previews the document or reports why it could not be prepared. The
 * listing lays out a landscape page of all members. The term lays out a portrait page fed by a
 * fresh read of the controller's row, with the members as a sub-detail and a signature block.
 */
#include "uRelComite.h"
#include "Servicos.h"

#include "CabecalhoControlador.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "ListingFrame.h"
#include "MenuLateral.h"
#include "Report.h"
#include "ReportDocument.h"
#include "ReportElements.h"
#include "ReportPreview.h"
#include "Sessao.h"
#include "uControladorAtual.h"
#include "uFuncoes.h"
#include "uGrupoApoio.h"

TfrmRelGrupoApoio *frmRelGrupoApoio = nullptr;
TfrmRelTermoNomeacao *frmRelTermoNomeacao = nullptr;

namespace {

// Null when the register form is gone or its list is closed, which each Preparar turns into the
// message "nenhum registro a imprimir".
Dataset *membros()
{
    return frmGrupoApoio && frmGrupoApoio->qryGA->isActive() ? frmGrupoApoio->qryGA : nullptr;
}

bool visualizar(const std::shared_ptr<ReportDocument> &doc, const QString &erro, QWidget *parent)
{
    if (!doc) {
        Dialogs::error(QStringLiteral("Erro ao preparar o relatório: ") + erro);
        return false;
    }
    ReportPreview::present(doc, parent);
    return true;
}

// The listing in the shared frame, with the organisation and user of the moment.
void montarListagem(Report &r)
{
    r.setTitle(QStringLiteral("LISTAGEM GERAL"));
    r.setOrientation(QPageLayout::Landscape);
    ListingFrame f = ListingFrame::apply(r, QStringLiteral("COMITÊ DE PRIVACIDADE"),
                                         Sessao::nomeOrganizacao(), Sessao::nomeUsuario());
    f.law->setText(cNomeLicenciado);
    const double w = r.contentWidth();

    ReportBand *cab = r.addColumnHeader(48, QStringLiteral("bndColunas"));
    cab->addText({0, 0, w, 12}, QStringLiteral(" GRUPO DE APOIO"), QStringLiteral("lblGrupo"))->setBold(true);
    cab->addText({0, 14, 142, 12}, QStringLiteral("AGENTE DE TRATAMENTO:"), QStringLiteral("lblAgente"))
        ->setBold(true);
    // The agent's name is read when the report prints, from the controller open at that moment.
    cab->addText({144, 14, w - 144, 12}, QString(), QStringLiteral("txtAgente"))->setExpression([] {
        return ControladorAtual::instancia().texto(QStringLiteral("NME_CONTROLADOR"));
    });
    // Column edges across the content width w: each cell spans from its edge to the next less 4
    // for a gap, so NOME runs from 0 to 166, while the last column, COMITÊ, takes the final 100 in
    // full.
    const double xs[] = {0, 170, 420, 560, w - 100, w};
    const char *const titulos[] = {"NOME", "ATRIBUIÇÕES", "FUNÇÃO", "E-MAIL", "COMITÊ"};
    for (int i = 0; i < 5; ++i)
        cab->addText({xs[i], 32, xs[i + 1] - xs[i] - 4, 12}, QString::fromUtf8(titulos[i]))->setBold(true);
    cab->addLine({0, 46}, {w, 46});

    ReportBand *det = r.body()->addDetail(16, QStringLiteral("bndMembro"));
    ListingFrame::longField(det, {xs[0], 2, xs[1] - xs[0] - 4, 12}, QStringLiteral("NME_GRUPOAPOIO"));
    ListingFrame::longField(det, {xs[1], 2, xs[2] - xs[1] - 4, 12}, QStringLiteral("DET_GRUPOAPOIO"));
    det->addField({xs[2], 2, xs[3] - xs[2] - 4, 12}, QStringLiteral("FUNCAO_GRUPOAPOIO"));
    det->addField({xs[3], 2, xs[4] - xs[3] - 4, 12}, QStringLiteral("EMAIL_GRUPOAPOIO"));
    // TIPOCOMITE is the calculated text of qryGA, not a table column.
    det->addField({xs[4], 2, xs[5] - xs[4], 12}, QStringLiteral("TIPOCOMITE"));
}

// The term: the controller's header, the stored term, the committee members
// (section "secMembros") and the signature block.
void montarTermo(Report &r)
{
    r.setTitle(QStringLiteral("LISTAGEM GERAL"));
    r.setOrientation(QPageLayout::Portrait);
    const double w = r.contentWidth();
    CabecalhoControlador::montar(r, QStringLiteral("TERMO DE NOMEAÇÃO DO COMITÊ DE PRIVACIDADE"),
                                 QStringLiteral("E PROTEÇÃO DE DADOS"));

    ReportBand *det = r.body()->addDetail(24, QStringLiteral("bndTermo"));
    ReportRichText *termo = det->addRichText(QRectF(0, 10, w, 14), QStringLiteral("rtTermo"));
    // The same RTF field the term editor saves, read here from the controller row set as the
    // body's dataset.
    termo->setField(QStringLiteral("TXTCOMITE_CONTROLADOR"));
    termo->setAutoStretch(true);
    QFont fonte(QStringLiteral("DejaVu Sans"));
    fonte.setPointSizeF(10);
    termo->setDefaultFont(fonte);

    ReportSection *sec = r.body()->addSubDetail(QStringLiteral("secMembros"));
    // Printed even with no member rows, so the section's headers still appear when no row prints.
    sec->setPrintIfEmpty(true);
    ReportBand *cm = sec->addHeader(18, QStringLiteral("bndMembrosCab"));
    cm->addText({0, 4, w, 13}, QStringLiteral("MEMBROS DO COMITE"), QStringLiteral("lblMembros"))
        ->setBold(true);
    // the column headings, again on each page the members go on to
    ReportBand *colunas = sec->addHeader(16, QStringLiteral("bndMembrosColunas"));
    colunas->setRepeatOnNewPage(true);
    // Proportional columns: name 40% of the width, function 25%, e-mail 35%.
    const double xs[] = {0, w * 0.40, w * 0.65, w};
    const char *const titulos[] = {"NOME", "FUNÇÃO", "E-MAIL"};
    for (int i = 0; i < 3; ++i) {
        ReportText *t =
            colunas->addText({xs[i], 2, xs[i + 1] - xs[i] - 4, 12}, QString::fromUtf8(titulos[i]));
        t->setBold(true);
        t->setFontSize(8);
    }
    colunas->addLine({0, 15}, {w, 15});
    ReportBand *mb = sec->addDetail(14, QStringLiteral("bndMembro"));
    const char *const campos[] = {"NME_GRUPOAPOIO", "FUNCAO_GRUPOAPOIO", "EMAIL_GRUPOAPOIO"};
    for (int i = 0; i < 3; ++i)
        mb->addField({xs[i], 1, xs[i + 1] - xs[i] - 4, 12}, QString::fromLatin1(campos[i]))->setFontSize(9);
    // Only committee members, whatever filter the register's list has.
    mb->setBeforePrint([](ReportBand &band, bool &imprime) {
        const QVariant tipo = band.value(QStringLiteral("COMITE_GRUPOAPOIO"));
        // A row with a null kind is left out, as are kinds 1 and 2.
        imprime = !tipo.isNull() && tipo.toInt() == 0;
    });

    ReportSection *ass = r.body()->addSubDetail(QStringLiteral("secAssinaturas"));
    ReportBand *rod = ass->addDetail(170, QStringLiteral("bndAssinaturas"));
    // Kept together so the signatures are not split across pages.
    rod->setKeepTogether(true);
    const QPen linha(Qt::black, 0.6);
    const QColor legenda = CabecalhoControlador::paleta().legenda;
    // Signature lines take 60% of the width, centred: for w = 500, col = 300 and x0 = 100.
    const double col = w * 0.6;
    const double x0 = (w - col) / 2;
    const auto centro = Qt::AlignHCenter | Qt::AlignVCenter;
    // y walks down the block: the first line at 40, the name at 42 and the document number at 55
    // leave y at 66, the caption goes at 68, the second line at 116, the legal responsible at 118,
    // its caption at 131, and the date and stamp from 150, all inside the 170-high band.
    double y = 40;
    rod->addLine(QPointF(x0, y), QPointF(x0 + col, y), linha);
    for (const char *campo : {"NME_CONTROLADOR", "CNPJCPF_CONTROLADOR"}) {
        ReportText *t = rod->addField({x0, y + 2, col, 12}, QString::fromLatin1(campo));
        t->setFontSize(9);
        t->setAlignment(centro);
        y += 13;
    }
    ReportText *l1 = rod->addText({x0, y + 2, col, 11}, QStringLiteral("AGENTE DE TRATAMENTO"));
    l1->setFontSize(7);
    l1->setColor(legenda);
    l1->setAlignment(centro);
    y += 50;
    rod->addLine(QPointF(x0, y), QPointF(x0 + col, y), linha);
    ReportText *resp = rod->addField({x0, y + 2, col, 12}, QStringLiteral("RESP_CONTROLADOR"));
    resp->setFontSize(9);
    resp->setAlignment(centro);
    ReportText *l2 = rod->addText({x0, y + 15, col, 11}, QStringLiteral("RESPONSÁVEL LEGAL"));
    l2->setFontSize(7);
    l2->setColor(legenda);
    l2->setAlignment(centro);
    CabecalhoControlador::dataECarimbo(rod, y + 34, w);
}

} // namespace

// ============================================================== the listing

TfrmRelGrupoApoio::TfrmRelGrupoApoio(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmRelGrupoApoio"));
    hide();
    m_instancia.registrar(frmRelGrupoApoio, this);
}

TfrmRelGrupoApoio::~TfrmRelGrupoApoio() = default;

std::shared_ptr<ReportDocument> TfrmRelGrupoApoio::Preparar(QString *erro)
{
    Dataset *ds = membros();
    if (!ds) {
        if (erro)
            *erro = QStringLiteral("nenhum registro a imprimir");
        return {};
    }
    Report r(QStringLiteral("rptGeral"));
    montarListagem(r);
    r.body()->setSource(std::make_unique<DatasetRowsSource>(ds));
    return r.prepare(erro);
}

bool TfrmRelGrupoApoio::Visualizar(QWidget *parent)
{
    QString erro;
    // erro is passed by reference, so visualizar sees what Preparar wrote, whatever order the
    // arguments are evaluated in.
    return visualizar(Preparar(&erro), erro, parent);
}

// ============================================================== the nomination term

TfrmRelTermoNomeacao::TfrmRelTermoNomeacao(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmRelTermoNomeacao"));
    qryAGENTE = Servicos::novoDataset(this);
    qryAGENTE->setObjectName(QStringLiteral("qryAGENTE"));
    qryAGENTE->setSql(QStringLiteral("SELECT * FROM controlador WHERE ID_CONTROLADOR = :PARAM0"));
    hide();
    m_instancia.registrar(frmRelTermoNomeacao, this);
}

TfrmRelTermoNomeacao::~TfrmRelTermoNomeacao() = default;

std::shared_ptr<ReportDocument> TfrmRelTermoNomeacao::Preparar(QString *erro)
{
    Dataset *ds = membros();
    // The term also needs the main window; without it the same message is given.
    if (!ds || !JanelaPrincipal()) {
        if (erro)
            *erro = QStringLiteral("nenhum registro a imprimir");
        return {};
    }
    // Closed and reopened with the current controller's id, so a term printed after switching
    // controllers or saving shows the stored row.
    qryAGENTE->close();
    qryAGENTE->setParam(QStringLiteral("PARAM0"), nID_Controlador);
    if (!qryAGENTE->open()) {
        if (erro)
            *erro = qryAGENTE->lastError();
        return {};
    }
    Report r(QStringLiteral("rptGeral"));
    montarTermo(r);
    // The controller row feeds the main body: the term field, and the names and responsible of the
    // signature block.
    r.body()->setDataset(qryAGENTE);
    // front() is secMembros because montarTermo adds it before secAssinaturas; reordering those
    // sections would send the members to the wrong one.
    r.body()->subDetails().front()->setSource(std::make_unique<DatasetRowsSource>(ds));
    return r.prepare(erro);
}

bool TfrmRelTermoNomeacao::Visualizar(QWidget *parent)
{
    QString erro;
    return visualizar(Preparar(&erro), erro, parent);
}
