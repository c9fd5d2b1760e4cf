/*
 * Builds a QChart from a GraficoDados. montar styles the chart and its fonts, then hands off by
 * tipo to the pie, bar or XY builder, and finally places the legend under the plot when that is
 * asked for. The bar and XY builders share the category axis from eixoCategorias and the value
 * axis from eixoValores, and map positions through categoriaNaPosicao so that horizontal bars list
 * categories from the top down. Every text handed to the chart passes through html, because labels
 * are read as rich text. desenhar puts the chart in a temporary scene of a fixed size and renders
 * it scaled into a target rectangle; imagem does the same onto a white picture.
 */
#include "GraficoMontagem.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QHorizontalBarSeries>
#include <QHorizontalPercentBarSeries>
#include <QHorizontalStackedBarSeries>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QPercentBarSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>
#include <QTextDocument>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

bool horizontal(GraficoDados::Tipo tipo)
{
    return tipo == GraficoDados::BarrasHorizontais || tipo == GraficoDados::BarrasHorizontais100;
}

bool barras(GraficoDados::Tipo tipo)
{
    return tipo == GraficoDados::Barras || tipo == GraficoDados::BarrasHorizontais ||
           tipo == GraficoDados::Barras100 || tipo == GraficoDados::BarrasHorizontais100;
}

// The chart's texts are rich text: a name with "<" or "&" is escaped to show as typed.
QString html(const QString &texto)
{
    QString s = texto.toHtmlEscaped();
    // "\r\n" is replaced first so that a CRLF pair gives one <br> rather than two.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    s.replace(QLatin1Char('\r'), QStringLiteral("<br>"));
    s.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return s;
}

// A category name on lines of at most largura characters, broken between words.
QString quebrado(const QString &texto, int largura)
{
    // Short names, and a largura of 0 or less, skip wrapping; otherwise escaping happens per line
    // after the split, so line lengths count the typed characters, not entities.
    if (largura <= 0 || texto.size() <= largura)
        return html(texto);
    QStringList linhas;
    QString linha;
    const QStringList palavras = texto.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &palavra : palavras) {
        // A word longer than largura is never cut and takes a line of its own. Example, largura 10
        // and "Contas a receber": "Contas a" is 8, adding "receber" would make 16, so it starts a
        // new line.
        if (!linha.isEmpty() && linha.size() + 1 + palavra.size() > largura) {
            linhas << linha;
            linha.clear();
        }
        linha += (linha.isEmpty() ? QString() : QStringLiteral(" ")) + palavra;
    }
    if (!linha.isEmpty())
        linhas << linha;
    for (QString &l : linhas)
        l = html(l);
    return linhas.join(QStringLiteral("<br>"));
}

QFont ajustada(QFont f, double pixelsPorPonto)
{
    // A pixel-sized font is converted at 96 pixels to 72 points, and a font with neither size
    // falls back to 9 points.
    double pontos = f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize() * 72.0 / 96.0;
    if (pontos <= 0)
        pontos = 9;
    if (pixelsPorPonto > 0) {
        // Example: 9 points at 96/72 pixels per point gives 12 pixels; the size never goes below 1
        // pixel.
        f.setPixelSize(std::max(1, int(std::lround(pontos * pixelsPorPonto))));
        // No ligatures (a PDF's words stay searchable), no hinting (the same
        // advances at every size the page is drawn).
        f.setStyleStrategy(QFont::StyleStrategy(f.styleStrategy() | QFont::PreferNoShaping));
        f.setHintingPreference(QFont::PreferNoHinting);
    } else {
        f.setPointSizeF(pontos);
    }
    return f;
}

QImage marcadorQuadrado(const QColor &cor)
{
    // An 8 by 8 square of the line's colour serves as the point marker, so each point matches its
    // pen.
    QImage img(8, 8, QImage::Format_ARGB32_Premultiplied);
    img.fill(cor);
    return img;
}

QString textoMarca(const GraficoDados &d, int categoria)
{
    // A pie with Percentuais shows the share, with casasPercentual decimals clamped to 0..6;
    // Valores shows the first series' value.
    if (d.marcas == GraficoDados::Percentuais && d.tipo == GraficoDados::Pizza) {
        const int casas = std::clamp(d.casasPercentual, 0, 6);
        return textoNumero(arredondarPar(d.percentual(categoria), casas), casas) + QLatin1Char('%');
    }
    return textoNumero(d.valor(0, categoria));
}

void montarPizza(QChart *chart, const GraficoDados &d, const QFont &fonte)
{
    auto *pizza = new QPieSeries;
    pizza->setName(html(d.series.value(0).nome));
    const int n = int(d.categorias.size());
    for (int c = 0; c < n; ++c)
        pizza->append(html(d.categorias.at(c)), std::max(0.0, d.valor(0, c)));
    chart->addSeries(pizza); // the theme colours the slices
    // Over a legend under it the plot is short: a smaller pie keeps room above
    // and below for the value marks (one that leaves the plot is not shown).
    if (d.legendaEmLinhasAbaixo && d.marcas != GraficoDados::SemMarcas)
        pizza->setPieSize(0.55);
    if (d.meiaPizza) {
        pizza->setPieStartAngle(-90);
        pizza->setPieEndAngle(90);
    }
    // value returns an empty series when there is none, so cores.value(c) reads empty and the
    // theme's colours stay.
    const GraficoSerie serie = d.series.value(0);
    // Nothing counted yet: no share to mark (the marks would be drawn as empty
    // arms) and no slice edge to draw.
    const bool vazia = pizza->sum() <= 0;
    const QList<QPieSlice *> fatias = pizza->slices();
    for (int c = 0; c < fatias.size(); ++c) {
        QPieSlice *fatia = fatias.at(c);
        const QColor cor = corDeTexto(serie.cores.value(c));
        if (cor.isValid()) {
            fatia->setColor(cor);
            // The border takes the fill colour, so a custom slice has no outline in another
            // colour.
            fatia->setBorderColor(cor);
        }
        if (vazia) // a slice of nothing would be drawn as a stray radius
            fatia->setBorderColor(Qt::transparent);
        if (d.meiaPizza)
            fatia->setBorderWidth(0);
        fatia->setLabelFont(fonte);
        fatia->setLabelColor(Qt::black);
        if (d.marcas != GraficoDados::SemMarcas && !vazia) {
            fatia->setLabel(html(textoMarca(d, c)));
            fatia->setLabelVisible(true);
        }
    }
    // The legend names the categories whatever the slices show.
    const QList<QLegendMarker *> marcadores = chart->legend()->markers(pizza);
    for (int c = 0; c < marcadores.size() && c < n; ++c) {
        QString texto = d.categorias.at(c);
        if (d.legendaComValores)
            texto += QStringLiteral(": ") + textoNumero(d.valor(0, c));
        marcadores.at(c)->setLabel(quebrado(texto, d.larguraCategorias));
    }
}

// The legend taken off the chart's layout and kept under the plot, one entry
// a line across the whole width, at every size the chart gets; the plot gives
// up the height the entries need.
void legendaEmLinhas(QChart *chart, const GraficoDados &d, const QFont &fonte)
{
    QLegend *legenda = chart->legend();
    const QList<QLegendMarker *> marcadores = legenda->markers();
    if (marcadores.isEmpty() || !d.legenda)
        return;
    // Once detached, the chart's layout no longer places the legend, so this code both reserves
    // room in the bottom margin and sets the legend's geometry itself.
    legenda->detachFromChart();
    legenda->setAlignment(Qt::AlignLeft); // detached: one entry under another
    legenda->setBackgroundVisible(false);
    if (legenda->layout())
        legenda->layout()->setContentsMargins(0, 0, 0, 0);
    // an entry is as tall as its text (a rich text with half-pixel margins) and 3 above and below
    double altura = 2;
    for (const QLegendMarker *m : marcadores) {
        QTextDocument texto;
        texto.setDefaultFont(fonte);
        texto.setDocumentMargin(0.5);
        texto.setHtml(m->label());
        altura += texto.size().height() + 6;
    }
    QMargins margens = chart->margins();
    margens.setBottom(margens.bottom() + int(std::ceil(altura)));
    chart->setMargins(margens);
    // The legend sits 4 pixels in from the left, right and bottom, matching the chart's margins of
    // 4. It is moved again on every geometry change, and once now for the current size.
    const auto posicionar = [chart, legenda, altura] {
        const QSizeF t = chart->size();
        legenda->setGeometry(QRectF(4, t.height() - altura - 4, std::max(1.0, t.width() - 8), altura));
        legenda->update();
    };
    QObject::connect(chart, &QGraphicsWidget::geometryChanged, legenda, posicionar);
    posicionar();
}

// The value axis: from 0 (or the lowest value) to a round maximum; whole
// values get whole ticks.
QValueAxis *eixoValores(const GraficoDados &d, const QFont &fonte, bool empilhado100)
{
    auto *eixo = new QValueAxis;
    eixo->setLabelsFont(fonte);
    if (empilhado100) {
        eixo->setRange(0, 100);
        eixo->setLabelFormat(QStringLiteral("%.0f"));
        return eixo;
    }
    // Both ends start at 0, so the axis always includes zero; only negative values lower the
    // minimum.
    double menor = 0, maior = 0;
    bool inteiros = true;
    for (int s = 0; s < d.series.size(); ++s) {
        for (int c = 0; c < d.categorias.size(); ++c) {
            const double v = d.valor(s, c);
            menor = std::min(menor, v);
            maior = std::max(maior, v);
            inteiros = inteiros && v == std::trunc(v);
        }
    }
    // All values zero, or no data, gives the range 0..1 instead of an empty one.
    if (maior <= menor)
        maior = menor + 1;
    // Example: whole values up to 3 give the range 0..3 with 4 ticks at 0, 1, 2 and 3; wider or
    // fractional ranges are rounded by applyNiceNumbers.
    if (inteiros && maior - menor <= 4) {
        eixo->setRange(menor, maior);
        eixo->setTickCount(int(maior - menor) + 1);
    } else {
        eixo->setRange(menor, maior);
        eixo->applyNiceNumbers();
    }
    // passo is the tick spacing after any rounding; for example, 0..50 with 6 ticks gives 10.
    const double passo = (eixo->max() - eixo->min()) / std::max(1, eixo->tickCount() - 1);
    // a mark written past the longest bar's end needs about a sixth of the axis
    if (d.folgaParaMarcas && d.marcas != GraficoDados::SemMarcas && barras(d.tipo) &&
        eixo->max() - maior < (eixo->max() - eixo->min()) / 6) {
        // Example: axis 0..50 in steps of 10 with the longest bar at 45: the gap of 5 is under
        // 50/6, about 8.3, so the axis grows to 0..60 with one more tick.
        eixo->setMax(eixo->max() + passo);
        eixo->setTickCount(eixo->tickCount() + 1);
    }
    // Whole steps drop the decimals from the labels; other steps keep the format the axis already
    // has.
    if (passo == std::trunc(passo))
        eixo->setLabelFormat(QStringLiteral("%.0f"));
    return eixo;
}

QBarCategoryAxis *eixoCategorias(const GraficoDados &d, const QFont &fonte)
{
    auto *eixo = new QBarCategoryAxis;
    eixo->setLabelsFont(fonte);
    QStringList rotulos;
    for (int p = 0; p < d.categorias.size(); ++p) {
        // Labels are stored in axis order, so horizontal bars get their names reversed through
        // categoriaNaPosicao.
        QString r = quebrado(d.categorias.at(GraficoMontagem::categoriaNaPosicao(d, p)), d.larguraCategorias);
        // The axis drops repeated names, which would shift every label after
        // the first repeat: an invisible mark keeps each one apart.
        while (rotulos.contains(r))
            r += QChar(0x200B);
        rotulos << r;
    }
    eixo->append(rotulos);
    if (d.anguloCategorias != 0)
        eixo->setLabelsAngle(int(std::lround(d.anguloCategorias)));
    // Wrapped names keep every line instead of being shortened to fit.
    if (d.larguraCategorias > 0)
        eixo->setTruncateLabels(false);
    return eixo;
}

void anexar(QChart *chart, QAbstractSeries *serie, QAbstractAxis *categorias, QAbstractAxis *valores)
{
    chart->addSeries(serie);
    serie->attachAxis(categorias);
    serie->attachAxis(valores);
}

void montarBarras(QChart *chart, const GraficoDados &d, const QFont &fonte)
{
    const bool horiz = horizontal(d.tipo);
    const bool cem = d.tipo == GraficoDados::Barras100 || d.tipo == GraficoDados::BarrasHorizontais100;
    QList<int> deBarras, deLinha;
    for (int s = 0; s < d.series.size(); ++s)
        (d.series.at(s).linha ? deLinha : deBarras) << s;
    const int n = int(d.categorias.size());
    // Bars of their own colours: one set per category, each valued only at its
    // own position, stacked (so every bar keeps the full width).
    bool porBarra = false;
    // Per-bar colours apply only outside the 100% types, with a single bar series, and only when
    // at least one entry of cores reads as a valid colour.
    if (!cem && deBarras.size() == 1) {
        for (const QString &c : d.series.at(deBarras.first()).cores)
            porBarra = porBarra || corDeTexto(c).isValid();
    }

    QAbstractBarSeries *serie = nullptr;
    if (porBarra)
        serie = horiz ? static_cast<QAbstractBarSeries *>(new QHorizontalStackedBarSeries)
                      : new QStackedBarSeries;
    else if (cem)
        serie = horiz ? static_cast<QAbstractBarSeries *>(new QHorizontalPercentBarSeries)
                      : new QPercentBarSeries;
    else
        serie = horiz ? static_cast<QAbstractBarSeries *>(new QHorizontalBarSeries) : new QBarSeries;

    QList<QPair<QBarSet *, QColor>> cores;
    if (porBarra) {
        const GraficoSerie &s = d.series.at(deBarras.first());
        serie->setName(html(s.nome));
        for (int c = 0; c < n; ++c) { // in the data's order, as the legend lists them
            // p is category c's position on the axis. Example with 3 horizontal categories: c 0
            // goes to position 2, the top.
            const int p = horiz ? n - 1 - c : c;
            auto *conjunto = new QBarSet(html(d.categorias.at(c)));
            // The unescaped name is kept as a property beside the escaped display name.
            conjunto->setProperty("serie", s.nome);
            for (int q = 0; q < n; ++q)
                conjunto->append(q == p ? d.valor(deBarras.first(), c) : 0.0);
            QColor cor = corDeTexto(s.cores.value(c));
            if (!cor.isValid())
                cor = corDeTexto(s.cor);
            cores.append({conjunto, cor});
            serie->append(conjunto);
        }
    } else {
        for (int s : deBarras) {
            auto *conjunto = new QBarSet(html(d.series.at(s).nome));
            conjunto->setProperty("serie", d.series.at(s).nome);
            for (int p = 0; p < n; ++p)
                conjunto->append(d.valor(s, GraficoMontagem::categoriaNaPosicao(d, p)));
            cores.append({conjunto, corDeTexto(d.series.at(s).cor)});
            serie->append(conjunto);
        }
    }
    // One bar per slot gets a width of 0.6; several series side by side share a wider 0.8.
    serie->setBarWidth(porBarra || deBarras.size() <= 1 ? 0.6 : 0.8);
    if (d.marcas != GraficoDados::SemMarcas) {
        serie->setLabelsVisible(true);
        // Plain bars and per-bar stacks put marks past the bar's end, which folgaParaMarcas makes
        // room for; 100% stacks put them inside each segment.
        serie->setLabelsPosition(porBarra || !cem ? QAbstractBarSeries::LabelsOutsideEnd
                                                  : QAbstractBarSeries::LabelsCenter);
    }

    QBarCategoryAxis *eixoCat = eixoCategorias(d, fonte);
    QValueAxis *eixoVal = eixoValores(d, fonte, cem);
    chart->addAxis(eixoCat, horiz ? Qt::AlignLeft : Qt::AlignBottom);
    chart->addAxis(eixoVal, horiz ? Qt::AlignBottom : Qt::AlignLeft);
    // When every series is a line, the empty bar series is deleted instead of added, while the
    // axes stay for the lines.
    if (!deBarras.isEmpty())
        anexar(chart, serie, eixoCat, eixoVal);
    else
        delete serie;
    for (const auto &[conjunto, cor] : cores) { // after the theme has coloured them
        if (cor.isValid()) {
            conjunto->setColor(cor);
            conjunto->setBorderColor(cor);
        }
        conjunto->setLabelFont(fonte);
        conjunto->setLabelColor(Qt::black);
    }

    for (int s : deLinha) {
        const GraficoSerie &gs = d.series.at(s);
        auto *linha = new QLineSeries;
        linha->setName(html(gs.nome));
        linha->setProperty("serie", gs.nome);
        for (int p = 0; p < n; ++p) {
            const double v = d.valor(s, GraficoMontagem::categoriaNaPosicao(d, p));
            // Points use the axis position as x, or as y for horizontal bars, so each point lands
            // on its category's slot.
            linha->append(horiz ? QPointF(v, p) : QPointF(p, v));
        }
        anexar(chart, linha, eixoCat, eixoVal);
        QColor cor = corDeTexto(gs.cor);
        // Without a colour of its own, the line keeps the one the theme gave it in anexar, and the
        // marker square uses that same colour.
        if (!cor.isValid())
            cor = linha->color();
        QPen caneta(cor, 3);
        linha->setPen(caneta);
        linha->setMarkerSize(8);
        linha->setLightMarker(marcadorQuadrado(cor));
    }
}

void montarXY(QChart *chart, const GraficoDados &d, const QFont &fonte)
{
    QBarCategoryAxis *eixoCat = eixoCategorias(d, fonte);
    QValueAxis *eixoVal = eixoValores(d, fonte, false);
    chart->addAxis(eixoCat, Qt::AlignBottom);
    chart->addAxis(eixoVal, Qt::AlignLeft);
    const int n = int(d.categorias.size());
    for (int s = 0; s < d.series.size(); ++s) {
        const GraficoSerie &gs = d.series.at(s);
        const QColor cor = corDeTexto(gs.cor);
        if (d.tipo == GraficoDados::Area) {
            auto *area = new QAreaSeries;
            // The upper line is parented to the area, so it is destroyed along with it.
            auto *topo = new QLineSeries(area);
            // Values are read by position directly, since these chart types are never horizontal.
            for (int p = 0; p < n; ++p)
                topo->append(p, d.valor(s, p));
            area->setUpperSeries(topo);
            area->setName(html(gs.nome));
            area->setProperty("serie", gs.nome);
            anexar(chart, area, eixoCat, eixoVal);
            if (cor.isValid()) {
                area->setColor(cor);
                // The border is a slightly darker shade of the fill.
                area->setBorderColor(cor.darker(120));
            }
        } else {
            auto *linha = new QLineSeries;
            for (int p = 0; p < n; ++p)
                linha->append(p, d.valor(s, p));
            linha->setName(html(gs.nome));
            linha->setProperty("serie", gs.nome);
            anexar(chart, linha, eixoCat, eixoVal);
            QPen caneta(cor.isValid() ? cor : linha->color(), 2);
            linha->setPen(caneta);
            linha->setPointsVisible(true);
            // Areas take no point labels. Lines with any marks show their y values, unclipped so
            // that labels near the plot's edge stay visible.
            if (d.tipo == GraficoDados::Linhas && d.marcas != GraficoDados::SemMarcas) {
                linha->setPointLabelsFormat(QStringLiteral("@yPoint"));
                linha->setPointLabelsFont(fonte);
                linha->setPointLabelsClipping(false);
                linha->setPointLabelsVisible(true);
            }
        }
    }
}

} // namespace

int GraficoMontagem::categoriaNaPosicao(const GraficoDados &dados, int posicao)
{
    const int n = int(dados.categorias.size());
    if (posicao < 0 || posicao >= n)
        return -1;
    // Example: with 4 categories on a horizontal chart, position 0 is category 3 and position 3 is
    // category 0; an out-of-range position gives -1.
    return horizontal(dados.tipo) ? n - 1 - posicao : posicao;
}

std::unique_ptr<QChart> GraficoMontagem::montar(const GraficoDados &dados, const QFont &fonte,
                                                double pixelsPorPonto)
{
    auto chart = std::make_unique<QChart>();
    // Without animation, a chart rendered straight away shows its final state.
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->setBackgroundBrush(Qt::white);
    chart->setBackgroundPen(Qt::NoPen);
    chart->setDropShadowEnabled(false);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setLocalizeNumbers(true);
    // Axis numbers follow the default locale, as textoNumero does.
    chart->setLocale(QLocale());

    const QFont base = ajustada(fonte, pixelsPorPonto);
    QFont titulo = base;
    titulo.setBold(true);
    chart->setTitleFont(titulo);
    chart->setTitleBrush(Qt::black);
    chart->setTitle(html(dados.titulo));
    chart->legend()->setFont(base);
    chart->legend()->setLabelColor(Qt::black);
    // When legendaEmLinhasAbaixo is set, legendaEmLinhas later overrides this placement.
    chart->legend()->setAlignment(dados.legendaAoLado ? Qt::AlignRight : Qt::AlignBottom);
    chart->legend()->setVisible(dados.legenda);

    if (dados.tipo == GraficoDados::Pizza)
        montarPizza(chart.get(), dados, base);
    else if (barras(dados.tipo))
        montarBarras(chart.get(), dados, base);
    else
        montarXY(chart.get(), dados, base);
    // This must run after the series exist, since it measures the legend markers they create.
    if (dados.legendaEmLinhasAbaixo)
        legendaEmLinhas(chart.get(), dados, base);
    return chart;
}

void GraficoMontagem::desenhar(QPainter &painter, const QRectF &alvo, const GraficoDados &dados,
                               const QFont &fonte, const QSizeF &cena, double pixelsPorPonto)
{
    if (alvo.isEmpty() || cena.isEmpty())
        return;
    // The scene outlives the chart's use here and deletes it when the function returns.
    QGraphicsScene scene; // owns the chart from here
    QChart *chart = montar(dados, fonte, pixelsPorPonto).release();
    scene.addItem(chart);
    chart->resize(cena);
    // Activating the layout places the axes, legend and plot at the size just set, before render
    // draws them.
    if (chart->layout())
        chart->layout()->activate();
    // IgnoreAspectRatio stretches the scene onto alvo; imagem and the report element pass scene
    // sizes in proportion to their targets.
    scene.render(&painter, alvo, QRectF(QPointF(0, 0), cena), Qt::IgnoreAspectRatio);
}

QImage GraficoMontagem::imagem(const GraficoDados &dados, const QSize &tamanho, const QFont &fonte,
                               double pixelsPorPonto)
{
    if (tamanho.isEmpty())
        return {};
    QImage img(tamanho, QImage::Format_ARGB32_Premultiplied);
    // A QImage starts with uninitialised pixels, so it is filled white first.
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    desenhar(p, QRectF(QPointF(0, 0), QSizeF(tamanho)), dados, fonte, QSizeF(tamanho), pixelsPorPonto);
    p.end();
    return img;
}
