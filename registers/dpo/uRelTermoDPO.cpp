/*
 * Builds the printed DPO designation term afresh on each Preparar call. montar lays out the
 * header, a detail band whose rich text comes from TXTDPO_CONTROLADOR, and a sub-detail section
 * holding the signature block. The rows come from whichever dataset dataset() resolves: one pinned
 * with setDataset, or else the designation window's qryAGENTE. The two static helpers hand the
 * date text and the document stamp over to CabecalhoControlador.
 */
#include "uRelTermoDPO.h"

#include "CabecalhoControlador.h"
#include "Dataset.h"
#include "Report.h"
#include "ReportDocument.h"
#include "ReportElements.h"
#include "uDesignacaoDPO.h"

#include <tuple>

// Set and cleared through m_instancia while the form lives.
TfrmRelTermoDPO *frmRelTermoDPO = nullptr;

namespace {

// Caption text: 7 pt in the header palette's caption colour, left-aligned and vertically centred.
ReportText *legenda(ReportBand *b, const QRectF &r, const QString &texto, const QString &nome)
{
    ReportText *t = b->addText(r, texto, nome);
    t->setFontSize(7);
    t->setColor(CabecalhoControlador::paleta().legenda);
    t->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return t;
}

// Text bound to a dataset field at 9 pt, bold when negrito is set.
ReportText *campo(ReportBand *b, const QRectF &r, const QString &nomeCampo, const QString &nome,
                  bool negrito = false)
{
    ReportText *t = b->addField(r, nomeCampo, nome);
    t->setFontSize(9);
    t->setBold(negrito);
    return t;
}

// The term: the controller's header, the term's text growing with it, and the
// signature block once after it.
void montar(Report &r)
{
    // This is the print job title; the term's own title lines come from the header.
    r.setTitle(QStringLiteral("LISTAGEM GERAL"));
    r.setOrientation(QPageLayout::Portrait);
    const double w = r.contentWidth();
    CabecalhoControlador::montar(r, QStringLiteral("TERMO DE NOMEAÇÃO DPO (DATA PROTECTION OFFICER)"),
                                 QStringLiteral("ENCARREGADO DE PROTEÇÃO DE DADOS"));

    // The band is 24 high, with the term's rich text placed at y 10 and 14 high; the text grows
    // with its content.
    ReportBand *det = r.body()->addDetail(24, QStringLiteral("bndTermo"));
    ReportRichText *termo = det->addRichText(QRectF(0, 10, w, 14), QStringLiteral("rtTermo"));
    termo->setField(QStringLiteral("TXTDPO_CONTROLADOR"));
    QFont fonte(QStringLiteral("DejaVu Sans"));
    fonte.setPointSizeF(10);
    termo->setDefaultFont(fonte);

    // As a sub-detail, the signature block follows the term rather than repeating inside it.
    ReportSection *ass = r.body()->addSubDetail(QStringLiteral("secAssinaturas"));
    ReportBand *rod = ass->addDetail(200, QStringLiteral("bndAssinaturas"));
    // The signature block is never split across two pages.
    rod->setKeepTogether(true);
    // The page is split into two columns with a 30-unit gap. For example, w = 540 gives col = 255,
    // and the right column starts at x2 = 285.
    const double col = (w - 30) / 2;
    const double x2 = col + 30;
    // The first signature line sits at y 48. Below it come the name at +2, then rows of 11-high
    // text at +15, +27, +39 and +51.
    const double y0 = 48;
    const QPen assinatura(Qt::black, 0.6);

    rod->addLine(QPointF(0, y0), QPointF(col, y0), assinatura, QStringLiteral("linAgente"));
    campo(rod, QRectF(0, y0 + 2, col, 12), QStringLiteral("NME_CONTROLADOR"), QStringLiteral("txtAssAgente"),
          true)
        ->setAutoStretch(true); // a long name wraps and pushes its captions down
    // The caption takes the first 48 units of a row, and the value fills the remaining col - 48.
    legenda(rod, QRectF(0, y0 + 15, 48, 11), QStringLiteral("CNPJ/CPF"), QStringLiteral("lblCNPJCPF"));
    campo(rod, QRectF(48, y0 + 15, col - 48, 11), QStringLiteral("CNPJCPF_CONTROLADOR"),
          QStringLiteral("txtCNPJCPF"));
    legenda(rod, QRectF(0, y0 + 27, col, 11), QStringLiteral("AGENTE DE TRATAMENTO"),
            QStringLiteral("lblAssAgente"));

    // The legal representative's line is 70 below the first, under the controller in the left
    // column (118 with y0 = 48).
    const double y1 = y0 + 70;
    rod->addLine(QPointF(0, y1), QPointF(col, y1), assinatura, QStringLiteral("linResp"));
    campo(rod, QRectF(0, y1 + 2, col, 12), QStringLiteral("RESP_CONTROLADOR"), QStringLiteral("txtAssResp"),
          true);
    legenda(rod, QRectF(0, y1 + 15, col, 11), QStringLiteral("RESPONSÁVEL LEGAL"),
            QStringLiteral("lblAssResp"));

    // The right column holds the DPO: name, CNPJ/CPF, telephone, e-mail and caption.
    rod->addLine(QPointF(x2, y0), QPointF(w, y0), assinatura, QStringLiteral("linDPO"));
    campo(rod, QRectF(x2, y0 + 2, col, 12), QStringLiteral("DPO_CONTROLADOR"), QStringLiteral("txtAssDPO"),
          true)
        ->setAutoStretch(true);
    legenda(rod, QRectF(x2, y0 + 15, 48, 11), QStringLiteral("CNPJ/CPF"), QStringLiteral("lblCNPJCPFDPO"));
    campo(rod, QRectF(x2 + 48, y0 + 15, col - 48, 11), QStringLiteral("CNPJCPFDPO_CONTROLADOR"),
          QStringLiteral("txtCNPJCPFDPO"));
    legenda(rod, QRectF(x2, y0 + 27, 48, 11), QStringLiteral("TELEFONE"), QStringLiteral("lblFoneDPO"));
    campo(rod, QRectF(x2 + 48, y0 + 27, col - 48, 11), QStringLiteral("FNEDPO_CONTROLADOR"),
          QStringLiteral("txtFoneDPO"));
    campo(rod, QRectF(x2, y0 + 39, col, 11), QStringLiteral("EMAILDPO_CONTROLADOR"),
          QStringLiteral("txtEmailDPO"));
    legenda(rod, QRectF(x2, y0 + 51, col, 11), QStringLiteral("ENCARREGADO DE DADOS NOMEADO"),
            QStringLiteral("lblAssDPO"));

    // The date and the stamp go 40 below the second line, which is 158 within the 200-high band.
    CabecalhoControlador::dataECarimbo(rod, y1 + 40, w);
}

} // namespace

TfrmRelTermoDPO::TfrmRelTermoDPO(QWidget *parent) : FormRelatorio(QStringLiteral("frmRelTermoDPO"), parent)
{
    m_instancia.registrar(frmRelTermoDPO, this);
}

TfrmRelTermoDPO::~TfrmRelTermoDPO() = default;

void TfrmRelTermoDPO::setDataset(Dataset *dataset)
{
    m_ds = dataset;
    // Passing null unpins the dataset, and dataset() falls back to the designation window again.
    m_dsFixado = dataset != nullptr;
}

Dataset *TfrmRelTermoDPO::dataset() const
{
    if (m_dsFixado)
        return m_ds;
    // This is null when no designation window exists, and Preparar then reports that there is
    // nothing to print.
    return frmDesignacaoDPO ? frmDesignacaoDPO->qryAGENTE : nullptr;
}

QString TfrmRelTermoDPO::DataPorExtenso(const QDate &data)
{
    return CabecalhoControlador::dataPorExtenso(data);
}

QString TfrmRelTermoDPO::CarimboDocumento(const QString &cnpjcpf, const QString &dataTexto)
{
    return CabecalhoControlador::carimboDocumento(cnpjcpf, dataTexto);
}

std::shared_ptr<ReportDocument> TfrmRelTermoDPO::Preparar(QString *erro)
{
    Dataset *ds = dataset();
    if (!ds) {
        if (erro)
            *erro = QStringLiteral("nenhum registro a imprimir");
        return {};
    }
    Report r(QStringLiteral("rptGeral"));
    montar(r);
    // The body prints one detail per row of the dataset.
    r.body()->setSource(std::make_unique<DatasetRowsSource>(ds));
    // Returns the prepared document, or null with erro filled in by prepare.
    return r.prepare(erro);
}
