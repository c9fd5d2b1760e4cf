/*
 * Wraps a GraficoDados as a report element. shoot records a paint callback that redraws the chart
 * into whatever frame the page provides, taking the data from the expression when one is set, or
 * else from the stored value.
 */
#include "GraficoRelatorio.h"

#include "GraficoMontagem.h"
#include "Report.h"
#include "ReportInternal.h"

ReportGrafico::ReportGrafico(const QRectF &rect, const GraficoDados &dados)
    : ReportElement(rect), m_dados(dados)
{
}

bool ReportGrafico::shoot(ReportShot &shot, const ReportShotContext &) const
{
    const GraficoDados dados = m_expression ? m_expression() : m_dados;
    ReportItem &it = shot.item;
    it.kind = ReportItem::Painting;
    it.name = name();
    it.rect = rect();
    it.text = dados.titulo;
    const QFont fonte = m_font;
    // The chart is laid out in screen pixels (as on screen) and drawn scaled
    // into the frame, which is in points.
    it.paint = [dados, fonte](QPainter &painter, const QRectF &frame) {
        // Example: a 260 by 200 point frame is laid out as a scene of about 347 by 267 pixels.
        constexpr double pixelsPorPonto = 96.0 / 72.0;
        GraficoMontagem::desenhar(painter, frame, dados, fonte, frame.size() * pixelsPorPonto,
                                  pixelsPorPonto);
    };
    return true;
}

ReportGrafico *addGrafico(ReportBand *band, const QRectF &rect, const GraficoDados &dados,
                          const QString &name)
{
    auto *g = new ReportGrafico(rect, dados);
    // A band without a report leaves the element with a default QFont.
    if (band->report())
        g->setFont(band->report()->defaultFont());
    g->setName(name);
    return band->add(g);
}
