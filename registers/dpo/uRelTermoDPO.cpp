#include "uRelTermoDPO.h"

#include "Dataset.h"
#include "Dialogs.h"
#include "Report.h"
#include "ReportDocument.h"
#include "ReportElements.h"
#include "ReportPreview.h"
#include "uDesignacaoDPO.h"
#include "uFuncoes.h"

#include "Clock.h"

#include <QStringList>

TfrmRelTermoDPO *frmRelTermoDPO = nullptr;

namespace {

const QColor kCinza(0xD9, 0xD9, 0xD9);
const QColor kAzul(0x1F, 0x3A, 0x5F);
const QColor kLegenda(0x50, 0x50, 0x50);

ReportText *legenda(ReportBand *b, const QRectF &r, const QString &texto, const QString &nome,
                    Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter)
{
    ReportText *t = b->addText(r, texto, nome);
    t->setFontSize(7);
    t->setColor(kLegenda);
    t->setAlignment(alinhamento);
    return t;
}

ReportText *campo(ReportBand *b, const QRectF &r, const QString &nomeCampo, const QString &nome,
                  bool negrito = false)
{
    ReportText *t = b->addField(r, nomeCampo, nome);
    t->setFontSize(9);
    t->setBold(negrito);
    return t;
}

} // namespace

TfrmRelTermoDPO::TfrmRelTermoDPO(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmRelTermoDPO"));
    rptGeral = new Report(QStringLiteral("rptGeral"));
    montar();
    hide();
    if (!frmRelTermoDPO)
        frmRelTermoDPO = this;
}

TfrmRelTermoDPO::~TfrmRelTermoDPO()
{
    if (frmRelTermoDPO == this)
        frmRelTermoDPO = nullptr;
    delete rptGeral;
}

void TfrmRelTermoDPO::setDataset(Dataset *dataset)
{
    m_ds = dataset;
    m_dsFixado = dataset != nullptr;
}

Dataset *TfrmRelTermoDPO::dataset() const
{
    if (m_dsFixado)
        return m_ds;
    return frmDesignacaoDPO ? frmDesignacaoDPO->qryAGENTE : nullptr;
}

QString TfrmRelTermoDPO::DataPorExtenso(const QDate &data)
{
    static const char *const dias[] = {"segunda-feira", "terça-feira", "quarta-feira", "quinta-feira",
                                       "sexta-feira",   "sábado",      "domingo"};
    static const char *const meses[] = {"janeiro",  "fevereiro", "março",    "abril",
                                        "maio",     "junho",     "julho",    "agosto",
                                        "setembro", "outubro",   "novembro", "dezembro"};
    if (!data.isValid())
        return {};
    return QString::fromUtf8(dias[data.dayOfWeek() - 1]) + QStringLiteral(", ") +
           QString::number(data.day()) + QStringLiteral(" de ") + QString::fromUtf8(meses[data.month() - 1]) +
           QStringLiteral(" de ") + QString::number(data.year());
}

QString TfrmRelTermoDPO::CarimboDocumento(const QString &cnpjcpf, const QString &dataTexto)
{
    return MD5Texto(cnpjcpf + dataTexto);
}

void TfrmRelTermoDPO::montar()
{
    Report &r = *rptGeral;
    r.setTitle(QStringLiteral("LISTAGEM GERAL"));
    r.setOrientation(QPageLayout::Portrait);
    const double w = r.contentWidth();

    // ---- header: black strip, grey title band, blue band with the controller
    // and its legal representative, the logo on the left.
    ReportBand *cab = r.addPageHeader(100, QStringLiteral("bndCabecalho"));
    cab->addBox(QRectF(0, 0, w, 5), QPen(Qt::NoPen), QBrush(Qt::black), QStringLiteral("shpFaixa"));
    const double xb = 88; // bands start right of the logo's frame
    const double wb = w - xb;
    cab->addBox(QRectF(xb, 8, wb, 38), QPen(Qt::NoPen), QBrush(kCinza), QStringLiteral("shpTitulo"));
    ReportText *t1 = cab->addText(QRectF(xb + 6, 10, wb - 12, 18),
                                  QStringLiteral("TERMO DE NOMEAÇÃO DPO (DATA PROTECTION OFFICER)"),
                                  QStringLiteral("lblTitulo1"));
    t1->setFontSize(12);
    t1->setBold(true);
    t1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ReportText *t2 =
        cab->addText(QRectF(xb + 6, 28, wb - 12, 15), QStringLiteral("ENCARREGADO DE PROTEÇÃO DE DADOS"),
                     QStringLiteral("lblTitulo2"));
    t2->setFontSize(10);
    t2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    cab->addBox(QRectF(xb, 49, wb, 44), QPen(Qt::NoPen), QBrush(kAzul), QStringLiteral("shpAgente"));
    const double wc = (wb - 18) / 2;
    const double xc1 = xb + 6;
    const double xc2 = xc1 + wc + 6;
    for (const auto &[x, texto, nome] : {std::tuple{xc1, "AGENTE DE TRATAMENTO", "lblAgente"},
                                         std::tuple{xc2, "RESPONSÁVEL LEGAL", "lblResp"}}) {
        ReportText *l =
            cab->addText(QRectF(x, 51, wc, 10), QString::fromUtf8(texto), QString::fromLatin1(nome));
        l->setFontSize(7);
        l->setColor(Qt::white);
    }
    for (const auto &[x, nomeCampo, nome] :
         {std::tuple{xc1, "NME_CONTROLADOR", "txtNome"}, std::tuple{xc2, "RESP_CONTROLADOR", "txtResp"}}) {
        ReportText *v =
            cab->addField(QRectF(x, 62, wc, 28), QString::fromLatin1(nomeCampo), QString::fromLatin1(nome));
        v->setFontSize(9);
        v->setBold(true);
        v->setColor(Qt::white);
        v->setWordWrap(true);
        v->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    ReportImage *logo = cab->addImage(QRectF(0, 8, 82, 85), QImage(), QStringLiteral("imgLogo"));
    logo->setField(QStringLiteral("LOGOMARCA_CONTROLADOR"));
    logo->setFit(ReportImage::Shrink);
    logo->setAlignment(Qt::AlignCenter);

    // ---- the term's text, growing with it.
    ReportBand *det = r.body()->addDetail(24, QStringLiteral("bndTermo"));
    ReportRichText *termo = det->addRichText(QRectF(0, 10, w, 14), QStringLiteral("rtTermo"));
    termo->setField(QStringLiteral("TXTDPO_CONTROLADOR"));
    QFont fonte(QStringLiteral("DejaVu Sans"));
    fonte.setPointSizeF(10);
    termo->setDefaultFont(fonte);

    // ---- the signature block, once after the term, on the same row.
    ReportSection *ass = r.body()->addSubDetail(QStringLiteral("secAssinaturas"));
    ReportBand *rod = ass->addDetail(200, QStringLiteral("bndAssinaturas"));
    rod->setKeepTogether(true);
    const double col = (w - 30) / 2;
    const double x2 = col + 30;
    const double y0 = 48;
    const QPen assinatura(Qt::black, 0.6);

    rod->addLine(QPointF(0, y0), QPointF(col, y0), assinatura, QStringLiteral("linAgente"));
    campo(rod, QRectF(0, y0 + 2, col, 12), QStringLiteral("NME_CONTROLADOR"), QStringLiteral("txtAssAgente"),
          true)
        ->setWordWrap(true);
    legenda(rod, QRectF(0, y0 + 15, 48, 11), QStringLiteral("CNPJ/CPF"), QStringLiteral("lblCNPJCPF"));
    campo(rod, QRectF(48, y0 + 15, col - 48, 11), QStringLiteral("CNPJCPF_CONTROLADOR"),
          QStringLiteral("txtCNPJCPF"));
    legenda(rod, QRectF(0, y0 + 27, col, 11), QStringLiteral("AGENTE DE TRATAMENTO"),
            QStringLiteral("lblAssAgente"));

    const double y1 = y0 + 70;
    rod->addLine(QPointF(0, y1), QPointF(col, y1), assinatura, QStringLiteral("linResp"));
    campo(rod, QRectF(0, y1 + 2, col, 12), QStringLiteral("RESP_CONTROLADOR"), QStringLiteral("txtAssResp"),
          true);
    legenda(rod, QRectF(0, y1 + 15, col, 11), QStringLiteral("RESPONSÁVEL LEGAL"),
            QStringLiteral("lblAssResp"));

    rod->addLine(QPointF(x2, y0), QPointF(w, y0), assinatura, QStringLiteral("linDPO"));
    campo(rod, QRectF(x2, y0 + 2, col, 12), QStringLiteral("DPO_CONTROLADOR"), QStringLiteral("txtAssDPO"),
          true)
        ->setWordWrap(true);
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

    const double y2 = y1 + 40;
    m_data = rod->addText(QRectF(0, y2, w, 13), QString(), QStringLiteral("txtData"));
    m_data->setFontSize(9);
    m_data->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_carimbo = rod->addText(QRectF(0, y2 + 15, w, 13), QString(), QStringLiteral("txtCarimbo"));
    m_carimbo->setFontSize(9);
    m_carimbo->setBold(true);
    m_carimbo->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    // The date and the stamp are filled just before the block prints.
    rod->setBeforePrint([this](ReportBand &band, bool &) {
        const QString data = DataPorExtenso(Clock::today());
        m_data->setText(data);
        m_carimbo->setText(
            CarimboDocumento(band.value(QStringLiteral("CNPJCPF_CONTROLADOR")).toString(), data));
    });
}

std::shared_ptr<ReportDocument> TfrmRelTermoDPO::Preparar(QString *erro)
{
    Dataset *ds = dataset();
    if (!ds) {
        if (erro)
            *erro = QStringLiteral("nenhum registro a imprimir");
        return {};
    }
    rptGeral->body()->setDataset(ds);
    return rptGeral->prepare(erro);
}

bool TfrmRelTermoDPO::Visualizar(QWidget *parent)
{
    QString erro;
    const std::shared_ptr<ReportDocument> doc = Preparar(&erro);
    if (!doc) {
        Dialogs::error(QStringLiteral("Erro ao preparar o relatório: ") + erro);
        return false;
    }
    ReportPreview::present(doc, parent);
    return true;
}
