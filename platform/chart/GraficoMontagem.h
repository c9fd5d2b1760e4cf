#pragma once
// Inside the chart library: the QChart of a GraficoDados, built the same way
// for the screen, for pictures and for report pages. Not for callers.

#include "GraficoDados.h"

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSizeF>

#include <memory>

class QChart;
class QPainter;

namespace GraficoMontagem {
// Builds the chart. pixelsPorPonto > 0 gives the fonts in pixels of the scene at
// that scale, as printable fonts (pictures and pages: the texts measure the same
// wherever they are drawn); 0 keeps the fonts in points (the screen).
std::unique_ptr<QChart> montar(const GraficoDados &dados, const QFont &fonte, double pixelsPorPonto = 0);

// The category (index into dados.categorias) at a position of the chart's
// category axis: horizontal bars list the first category on top, that is last
// on the axis.
int categoriaNaPosicao(const GraficoDados &dados, int posicao);

// Draws the chart into alvo, laid out as a scene of the given size in pixels.
void desenhar(QPainter &painter, const QRectF &alvo, const GraficoDados &dados, const QFont &fonte,
              const QSizeF &cena, double pixelsPorPonto);

// The chart as a picture of the given size, fonts at pixelsPorPonto.
QImage imagem(const GraficoDados &dados, const QSize &tamanho, const QFont &fonte, double pixelsPorPonto);
} // namespace GraficoMontagem
