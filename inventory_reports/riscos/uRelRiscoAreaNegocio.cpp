/*
 * Lists the catalogue risks of the current business area. LerRiscosArea reads them, and Preparar
 * copies each into an in-memory table holding the name, the criticality word of its average and
 * its activity count. The report prints that table, and a before-print hook colours each
 * criticality cell from that word. Each page footer carries matrizRiscos, a 5 × 5 picture painted
 * with QPainter whose colours come from RelatorioInventario's palavraRisco and corRisco. A missing
 * connection or a failed read returns an empty document with the error text.
 */
#include "uRelRiscoAreaNegocio.h"

#include "ConsultasRiscos.h"
#include "RelatorioInventario.h"
#include "Report.h"
#include "ReportDocument.h"
#include "ReportElements.h"
#include "ReportSource.h"
#include "Servicos.h"

#include <QPainter>

TfrmRelRiscoAreaNegocio *frmRelRiscoAreaNegocio = nullptr;

using namespace SecoesRelatorio;
using BlocosRelatorio::campo;
using BlocosRelatorio::rotulo;

TfrmRelRiscoAreaNegocio::TfrmRelRiscoAreaNegocio(QWidget *parent)
    : FormRelatorioInventario(QStringLiteral("frmRelRiscoAreaNegocio"), parent)
{
    m_instancia.registrar(frmRelRiscoAreaNegocio, this);
}

TfrmRelRiscoAreaNegocio::~TfrmRelRiscoAreaNegocio() = default;

// Cells are 100 × 64 pixels starting at x 80 and y 10. Impact runs left to right and probability
// bottom to top. For example, probability 2 and impact 3 gives x = 80 + 2·100 = 280, y = 10 + 3·64
// = 202 and the text 6. The grid ends at 580 × 330, and the impact labels fill a 40-pixel strip
// below it, up to y 370 of 376.
QImage TfrmRelRiscoAreaNegocio::matrizRiscos()
{
    // 600 × 376 pixels drawn into 300 × 188 points.
    QImage img(600, 376, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double x0 = 80, y0 = 10, cw = 100, ch = 64;
    QFont f = p.font();
    f.setPixelSize(16);
    f.setBold(true);
    p.setFont(f);
    for (int prob = 1; prob <= 5; ++prob) {
        for (int imp = 1; imp <= 5; ++imp) {
            // (5 − prob) puts probability 5 in the top row.
            const QRectF cel(x0 + (imp - 1) * cw, y0 + (5 - prob) * ch, cw, ch);
            p.fillRect(cel, RelatorioInventario::corRisco(RelatorioInventario::palavraRisco(prob, imp)));
            // A white 2-pixel border separates the cells; the pen is set back to black before each
            // number.
            p.setPen(QPen(Qt::white, 2));
            p.drawRect(cel);
            p.setPen(Qt::black);
            p.drawText(cel, Qt::AlignCenter, QString::number(prob * imp));
        }
        // Row labels P1 to P5 are right-aligned in the 72-pixel strip left of the grid, each
        // vertically centred on its row.
        p.drawText(QRectF(0, y0 + (5 - prob) * ch, x0 - 8, ch), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("P%1").arg(prob));
    }
    for (int imp = 1; imp <= 5; ++imp)
        p.drawText(QRectF(x0 + (imp - 1) * cw, y0 + 5 * ch, cw, 40), Qt::AlignCenter,
                   QStringLiteral("I%1").arg(imp));
    return img;
}

std::shared_ptr<ReportDocument> TfrmRelRiscoAreaNegocio::Preparar(QString *erro)
{
    Connection *c = Servicos::conexao();
    if (!c) {
        if (erro)
            *erro = QStringLiteral("Sem conexão com o banco de dados");
        return {};
    }
    conectar();
    const DadosRelatorioInventario d = dados(c);
    QString falha;
    // The area's id is what LerRiscosArea takes as idLotemap.
    const auto riscos = ConsultasRiscos::LerRiscosArea(*c, d.idArea, &falha);
    // Only nullopt is a failure, passed on through falha; an empty vector prints a report with no
    // rows.
    if (!riscos) {
        if (erro)
            *erro = falha;
        return {};
    }
    // The column names are the field names the detail reads. CRITICIDADE holds the word, not the
    // average, so the hook can colour by it.
    auto linhas = std::make_unique<TableSource>(
        QStringList{QStringLiteral("DESC_RP"), QStringLiteral("CRITICIDADE"), QStringLiteral("ATIVIDADES")});
    for (const ConsultasRiscos::RiscoArea &rp : *riscos)
        linhas->addRow({rp.nome, ConsultasRiscos::PalavraMediaRisco(rp.media), rp.atividades});

    Report r(QStringLiteral("rptGeral"));
    r.setTitle(QStringLiteral("RELAÇÃO DOS RISCOS POR ATIVIDADE"));
    // not the activity's papers of the same heading: the area's analysis, as its menu names it
    r.setPaperName(QStringList{QStringLiteral("ANÁLISE DOS RISCOS DA ÁREA DE NEGÓCIO"), d.tituloArea});
    BlocosRelatorio::pagina(r);
    const double w = r.contentWidth();
    ReportBand *cab = r.addPageHeader(62, QStringLiteral("bndCabecalho"));
    cab->addImage({0, 0, 70, 52}, d.logo, QStringLiteral("imgLogo"))->setFit(ReportImage::Shrink);
    const double x = 78;
    rotulo(cab, {x, 0, 50, 11}, QStringLiteral("AGENTE:"))->setName(QStringLiteral("lblAgente"));
    rotulo(cab, {x + 50, 0, w - x - 50, 11}, d.controlador, false)->setName(QStringLiteral("txtAgente"));
    ReportText *t = cab->addText({x, 13, w - x, 15}, QStringLiteral("RELAÇÃO DOS RISCOS POR ATIVIDADE"),
                                 QStringLiteral("lblTitulo"));
    t->setBold(true);
    t->setFontSize(11);
    rotulo(cab, {x, 30, w - x, 11}, d.tituloArea, false)->setName(QStringLiteral("txtArea"));
    rotulo(cab, {x, 43, w - x, 11}, QStringLiteral("LEI GERAL DE PROTEÇÃO DE DADOS"))
        ->setName(QStringLiteral("lblLei"));
    cab->addLine({0, 59}, {w, 59}, QPen(Qt::black, 1));

    // RISCO spans 0 to 326, CRITICIDADE spans 330 to 446 (centred), and ATIVIDADES runs from 450
    // to the right edge (right-aligned).
    const double xs[] = {0, 330, 450, w};
    ReportBand *col = r.addColumnHeader(16, QStringLiteral("bndColunas"));
    legenda(col, {xs[0], 2, xs[1] - 4, 11}, QStringLiteral("RISCO"));
    legenda(col, {xs[1], 2, xs[2] - xs[1] - 4, 11}, QStringLiteral("CRITICIDADE"))
        ->setAlignment(Qt::AlignCenter);
    legenda(col, {xs[2], 2, xs[3] - xs[2], 11}, QStringLiteral("ATIVIDADES"))
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    col->addLine({0, 15}, {w, 15});

    r.body()->setSource(std::move(linhas));
    ReportBand *linha = r.body()->addDetail(15, QStringLiteral("bndRisco"));
    campo(linha, {xs[0], 2, xs[1] - 4, 11}, QStringLiteral("DESC_RP"), QStringLiteral("txtRisco"));
    // One point higher and taller than its neighbours, so its coloured background frames the word.
    ReportText *crit = campo(linha, {xs[1], 1, xs[2] - xs[1] - 4, 12}, QStringLiteral("CRITICIDADE"),
                             QStringLiteral("txtCriticidade"));
    crit->setAlignment(Qt::AlignCenter);
    crit->setBold(true);
    campo(linha, {xs[2], 2, xs[3] - xs[2], 11}, QStringLiteral("ATIVIDADES"), QStringLiteral("txtAtividades"))
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Before each row prints, the criticality cell's background is looked up by the row's
    // CRITICIDADE word.
    linha->setBeforePrint([](ReportBand &b, bool &) {
        b.text(QStringLiteral("txtCriticidade"))
            ->setBackground(RelatorioInventario::corRisco(b.value(QStringLiteral("CRITICIDADE")).toString()));
    });

    // A 192-point footer holds the picture at 300 × 188 points, centred by (w − 300) / 2. The 600
    // × 376 pixels are stretched into it at half their size.
    ReportBand *pe = r.addPageFooter(192, QStringLiteral("bndMatriz"));
    pe->addImage({(w - 300) / 2, 2, 300, 188}, matrizRiscos(), QStringLiteral("imgMatriz"))
        ->setFit(ReportImage::Stretch);
    MolduraRelatorio::rodape(r, d);
    return r.prepare(erro);
}
