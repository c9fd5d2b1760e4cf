#pragma once
// A chart inside a report page: the data of a GraficoDados drawn into the
// element's frame whenever the page is painted (preview, printer, PDF), with
// its title, legend and labels kept as text. The data may be given up front or
// computed when the band prints (after the report's hooks re-ran its queries).
//
//   ReportBand *capa = rpt.addTitle(mm(80));
//   addGrafico(capa, {0, 0, 260, 200}, pizzaClassificacao, QStringLiteral("chtClassificacao"));
//   addGrafico(capa, {270, 0, 260, 200}, {}, QStringLiteral("chtTitulares"))
//       ->setExpression([this] { return pizzaTitulares(); });

#include "GraficoDados.h"
#include "ReportElements.h"

#include <QFont>

#include <functional>

class ReportBand;

class ReportGrafico : public ReportElement
{
public:
    explicit ReportGrafico(const QRectF &rect, const GraficoDados &dados = {});

    void setDados(const GraficoDados &dados) { m_dados = dados; }
    const GraficoDados &dados() const { return m_dados; }
    // The data taken when the band prints (wins over setDados).
    void setExpression(std::function<GraficoDados()> fn) { m_expression = std::move(fn); }
    // The chart's base font (default: the report's default font).
    void setFont(const QFont &font) { m_font = font; }
    QFont font() const { return m_font; }

    bool shoot(ReportShot &shot, const ReportShotContext &ctx) const override;

private:
    GraficoDados m_dados;
    std::function<GraficoDados()> m_expression;
    QFont m_font;
};

// Adds a chart element to the band, with the report's default font.
ReportGrafico *addGrafico(ReportBand *band, const QRectF &rect, const GraficoDados &dados,
                          const QString &name = {});
