/*
 * Draws a percentage as a horizontal bar or as a half-ring dial, with an optional caption. The
 * widget keeps the value, caption, style and colours, and paintEvent passes them to the static
 * desenhar, which takes everything as arguments so it can paint with any QPainter. The setters for
 * caption and style also call updateGeometry, because sizeHint depends on both.
 */
#include "Medidor.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace {
QString linhas(QString texto)
{
    // Line breaks become Unicode line separators, which drawText breaks on; "\r\n" goes first so
    // that it yields a single break.
    texto.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    texto.replace(QLatin1Char('\r'), QChar::LineSeparator);
    texto.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return texto;
}

double larguraLinhas(const QFontMetricsF &fm, const QString &texto)
{
    double maior = 0;
    for (const QString &l : texto.split(QChar::LineSeparator))
        maior = std::max(maior, fm.horizontalAdvance(l));
    return maior;
}
} // namespace

Medidor::Medidor(QWidget *parent) : QWidget(parent) {}

void Medidor::setValor(int valor)
{
    // Values outside 0..100 are clamped; for example, 130 shows 100%.
    m_valor = std::clamp(valor, 0, 100);
    update();
}

QString Medidor::textoValor() const
{
    return QString::number(m_valor) + QLatin1Char('%');
}

void Medidor::setLegenda(const QString &legenda)
{
    m_legenda = legenda;
    updateGeometry();
    update();
}

void Medidor::setEstilo(Estilo estilo)
{
    m_estilo = estilo;
    updateGeometry();
    update();
}

void Medidor::setCores(const QColor &preenchimento, const QColor &fundo)
{
    m_cor = preenchimento;
    m_fundo = fundo;
    update();
}

QSize Medidor::sizeHint() const
{
    // An empty caption takes no lines; otherwise the line count is the separators plus one.
    const int linhasLegenda =
        m_legenda.isEmpty() ? 0 : int(linhas(m_legenda).count(QChar::LineSeparator)) + 1;
    const int h = fontMetrics().height();
    if (m_estilo == Mostrador)
        return QSize(160, 90 + linhasLegenda * h);
    return QSize(360, std::max(24, linhasLegenda * h + 6));
}

void Medidor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    desenhar(p, QRectF(rect()), m_valor, m_legenda, m_estilo, m_cor, m_fundo, font());
}

void Medidor::desenhar(QPainter &painter, const QRectF &rect, int valor, const QString &legenda,
                       Estilo estilo, const QColor &preenchimento, const QColor &fundo, const QFont &fonte)
{
    if (rect.isEmpty())
        return;
    // The value is clamped again because desenhar can be called directly with any value.
    valor = std::clamp(valor, 0, 100);
    const QString texto = QString::number(valor) + QLatin1Char('%');
    const QString legendaLinhas = linhas(legenda);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(fonte);
    const QFontMetricsF fm(fonte, painter.device());

    if (estilo == Barra) {
        // The value column is sized for "100%", so the bar keeps the same length whatever value is
        // shown.
        const double larguraValor = fm.horizontalAdvance(QStringLiteral("100%")) + 8;
        const double larguraLegenda =
            legenda.isEmpty() ? 0 : std::min(rect.width() * 0.4, larguraLinhas(fm, legendaLinhas) + 8);
        // The bar is 1.2 text lines high, at least 8, but at most 70% of the rectangle's height.
        const double altura = std::min(rect.height() * 0.7, std::max(8.0, fm.height() * 1.2));
        const QRectF barra(rect.left() + larguraLegenda, rect.center().y() - altura / 2,
                           std::max(1.0, rect.width() - larguraLegenda - larguraValor), altura);
        painter.fillRect(barra, fundo);
        // Example: a 200 pixel bar at 35 fills 70 pixels from the left.
        painter.fillRect(QRectF(barra.topLeft(), QSizeF(barra.width() * valor / 100.0, barra.height())),
                         preenchimento);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(barra.right() + 4, rect.top(), larguraValor - 4, rect.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, texto);
        if (larguraLegenda > 0)
            painter.drawText(QRectF(rect.left(), rect.top(), larguraLegenda - 4, rect.height()),
                             Qt::AlignLeft | Qt::AlignVCenter, legendaLinhas);
        painter.restore();
        return;
    }

    // The dial: a half ring filled from the left, the value under it, the caption below.
    const int nLinhas = legenda.isEmpty() ? 0 : int(legendaLinhas.count(QChar::LineSeparator)) + 1;
    const double alturaLegenda = nLinhas * fm.height();
    const QRectF mostrador(rect.left(), rect.top(), rect.width(),
                           std::max(1.0, rect.height() - alturaLegenda - fm.height()));
    // The radius fits both half the width and the full height, minus 2 at the edge.
    const double raio = std::max(1.0, std::min(mostrador.width() / 2, mostrador.height()) - 2);
    const double espessura = raio * 0.3;
    const QPointF centro(mostrador.center().x(), mostrador.top() + 2 + raio);
    // The arc's rectangle is inset by half the thickness, so the thick flat-capped pen stays
    // inside the radius.
    const QRectF arco(centro.x() - raio + espessura / 2, centro.y() - raio + espessura / 2,
                      2 * raio - espessura, 2 * raio - espessura);
    QPen caneta(fundo, espessura, Qt::SolidLine, Qt::FlatCap);
    painter.setPen(caneta);
    // Angles are in sixteenths of a degree: starting at 180, the left, a sweep of -180 runs
    // clockwise over the top to the right.
    painter.drawArc(arco, 180 * 16, -180 * 16);
    if (valor > 0) {
        caneta.setColor(preenchimento);
        painter.setPen(caneta);
        // Example: 25% sweeps 720 sixteenths, which is 45 degrees from the left.
        painter.drawArc(arco, 180 * 16, -int(std::lround(180 * 16 * valor / 100.0)));
    }
    painter.setPen(Qt::black);
    painter.drawText(QRectF(rect.left(), centro.y(), rect.width(), fm.height()), Qt::AlignCenter, texto);
    if (nLinhas > 0)
        painter.drawText(QRectF(rect.left(), centro.y() + fm.height(), rect.width(), alturaLegenda),
                         Qt::AlignHCenter | Qt::AlignTop, legendaLinhas);
    painter.restore();
}
