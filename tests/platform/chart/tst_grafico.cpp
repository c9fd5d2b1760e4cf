// Charts: what goes in is what the chart shows, clicks name the category
// under the mouse, pictures and the clipboard, charts inside report pages
// (PDF text), the gauge, and half-to-even percentages.

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QGuiApplication>
#include <QHorizontalPercentBarSeries>
#include <QHorizontalStackedBarSeries>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPercentBarSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QValueAxis>

#include "../report/ReportTestSupport.h"
#include "Grafico.h"
#include "GraficoRelatorio.h"
#include "Medidor.h"
#include "Report.h"
#include "ReportDocument.h"

#include <cmath>

namespace {

// Builds a GraficoSerie in one call: cor is the colour of the whole series and cores holds one
// colour per value. Either may be left empty, and the values are moved in.
GraficoSerie serie(const QString &nome, QList<double> valores, const QString &cor = {},
                   const QStringList &cores = {})
{
    GraficoSerie s;
    s.nome = nome;
    s.valores = std::move(valores);
    s.cor = cor;
    s.cores = cores;
    return s;
}

// Pie fixture shared by several tests. The four categories hold 1, 3, 4 and 0 (total 8), each
// slice has its own colour, and marks show percentages. Tests copy it and change fields before
// calling setDados.
GraficoDados planoDeAcao()
{
    GraficoDados d;
    d.tipo = GraficoDados::Pizza;
    d.titulo = QStringLiteral("PLANO DE AÇÃO");
    d.categorias = {QStringLiteral("A FAZER"), QStringLiteral("FAZENDO"), QStringLiteral("CONCLUIDO"),
                    QStringLiteral("ATRASADO")};
    d.series = {serie({}, {1, 3, 4, 0}, {}, {"#1CB5FF", "#FFAE5E", "#63BF1E", "#FF0000"})};
    d.marcas = GraficoDados::Percentuais;
    return d;
}

// Returns the first series of the chart that casts to T, or nullptr when none does. Callers must
// QVERIFY the result before using it.
template <class T> T *primeira(QChart *chart)
{
    for (QAbstractSeries *s : chart->series()) {
        if (auto *t = qobject_cast<T *>(s))
            return t;
    }
    return nullptr;
}

// Gives the legend's marker labels in the legend's own order, so the list can be compared with the
// category list.
QStringList marcadores(QChart *chart)
{
    QStringList out;
    for (QLegendMarker *m : chart->legend()->markers())
        out << m->label();
    return out;
}

// A point of the chart (its own coordinates) as a position in the view.
QPoint naVista(Grafico &g, const QPointF &noGrafico)
{
    // Chart coordinates go first to the scene and then to the view, because mouse events are sent
    // to the view's viewport.
    return g.vista()->mapFromScene(g.chart()->mapToScene(noGrafico));
}

// Finds a point inside slice indice. The centre is the plot area scaled by the pie's horizontal
// and vertical positions. The radius is pieSize times half the smaller side. Angles count
// clockwise from twelve o'clock in degrees, so sin gives x and -cos gives y, since screen y grows
// downwards. With the fixture, slice 2 spans 180° to 360°, so its middle is 270° and the point
// lies left of the centre. Taking 0.6 of the radius keeps the point inside the slice and away from
// its edge.
QPoint meioDaFatia(Grafico &g, int indice)
{
    auto *pizza = primeira<QPieSeries>(g.chart());
    const QRectF area = g.chart()->plotArea();
    const QPointF centro(area.left() + area.width() * pizza->horizontalPosition(),
                         area.top() + area.height() * pizza->verticalPosition());
    const double raio = std::min(area.width(), area.height()) * pizza->pieSize() / 2;
    QPieSlice *fatia = pizza->slices().at(indice);
    const double angulo = (fatia->startAngle() + fatia->angleSpan() / 2) * M_PI / 180;
    return naVista(g, centro + QPointF(std::sin(angulo), -std::cos(angulo)) * raio * 0.6);
}

// Counts the pixels whose RGB equals the colour exactly. Anti-aliased edge pixels blend with their
// neighbours and are not counted, so the result measures solid fill only.
int pixelsDaCor(const QImage &img, const QColor &cor)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixelColor(x, y).rgb() == cor.rgb() ? 1 : 0;
    return n;
}

} // namespace

class TestGrafico : public QObject
{
    Q_OBJECT

private slots:
    // The Brazilian Portuguese default locale gives the decimal comma expected in labels such as
    // "66,7%".
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

    // Exact halves go to the even neighbour: 1/8 is 12.5 and gives 12, while 3/8 is 37.5 and gives
    // 38. A zero total gives 0 instead of dividing. A negative share is rounded the same way:
    // -12.5 gives -12. Halves also go down or up below 1%: 1/200 is 0.5 and gives 0, while 3/200
    // is 1.5 and gives 2.
    void percentualMeioParaPar_data()
    {
        QTest::addColumn<qint64>("parte");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("esperado");
        QTest::newRow("1/8") << qint64(1) << qint64(8) << 12;
        QTest::newRow("3/8") << qint64(3) << qint64(8) << 38;
        QTest::newRow("5/8") << qint64(5) << qint64(8) << 62;
        QTest::newRow("7/8") << qint64(7) << qint64(8) << 88;
        QTest::newRow("2/3") << qint64(2) << qint64(3) << 67;
        QTest::newRow("1/3") << qint64(1) << qint64(3) << 33;
        QTest::newRow("1/200 half down to 0") << qint64(1) << qint64(200) << 0;
        QTest::newRow("3/200 half up to 2") << qint64(3) << qint64(200) << 2;
        QTest::newRow("all") << qint64(8) << qint64(8) << 100;
        QTest::newRow("nothing of nothing") << qint64(0) << qint64(0) << 0;
        QTest::newRow("some of nothing") << qint64(3) << qint64(0) << 0;
        QTest::newRow("negative") << qint64(-1) << qint64(8) << -12;
    }
    // The integer percentage and the double rounding are checked against the same expected value,
    // so both follow one rule.
    void percentualMeioParaPar()
    {
        QFETCH(qint64, parte);
        QFETCH(qint64, total);
        QFETCH(int, esperado);
        QCOMPARE(percentualPar(parte, total), esperado);
        // the same rule on computed doubles, where 100 × 1 ÷ 8 may land a hair off the half
        if (total != 0)
            QCOMPARE(arredondarPar(100.0 * double(parte) / double(total)), double(esperado));
    }

    // With a count of decimal places, the value is rounded at that place with ties to even: 0.125
    // becomes 0.12 and 0.375 becomes 0.38. A value past the half, such as 2.51, still rounds up,
    // and -2.5 goes to the even -2.
    void arredondamentoComCasas()
    {
        QCOMPARE(arredondarPar(0.125, 2), 0.12);
        QCOMPARE(arredondarPar(0.375, 2), 0.38);
        QCOMPARE(arredondarPar(1.45, 1), 1.4);
        QCOMPARE(arredondarPar(-2.5), -2.0);
        QCOMPARE(arredondarPar(2.51), 3.0);
    }

    // Slices carry the values, colours and shares given; the legend names the
    // categories while the slices show their shares, rounded half to even.
    void pizzaMostraOsDados()
    {
        // Each slice is checked against the fixture. Shares are fractions of the total 8, so the
        // slice holding 1 has percentage 0.125.
        Grafico g;
        GraficoDados d = planoDeAcao();
        g.setDados(d);
        auto *pizza = primeira<QPieSeries>(g.chart());
        QVERIFY(pizza);
        QCOMPARE(g.chart()->title(), QStringLiteral("PLANO DE AÇÃO"));
        QCOMPARE(pizza->count(), 4);
        const QList<double> valores{1, 3, 4, 0};
        // The labels follow the half-to-even rule on shares of 8: 12.5 gives 12%, 37.5 gives 38%,
        // 50 stays 50% and 0 gives 0%.
        const QStringList marcas{"12%", "38%", "50%", "0%"};
        // QColor::name() returns lower-case hex, so the colours given in upper case are expected
        // back in lower case.
        const QStringList cores{"#1cb5ff", "#ffae5e", "#63bf1e", "#ff0000"};
        for (int i = 0; i < 4; ++i) {
            QPieSlice *f = pizza->slices().at(i);
            QCOMPARE(f->value(), valores.at(i));
            QCOMPARE(f->percentage(), valores.at(i) / 8);
            QCOMPARE(f->label(), marcas.at(i));
            QVERIFY(f->isLabelVisible());
            QCOMPARE(f->brush().color().name(), cores.at(i));
        }
        QCOMPARE(marcadores(g.chart()), d.categorias);
        QVERIFY(g.chart()->legend()->isVisible());

        // values in the legend, none on the slices; one decimal on request
        d.marcas = GraficoDados::SemMarcas;
        d.legendaComValores = true;
        // The legend text is compared in HTML-escaped form at the next check. The ampersand and
        // the angle brackets therefore appear literally instead of being read as markup.
        d.categorias[0] = QStringLiteral("P&D <novo>"); // shown as typed
        g.setDados(d);
        pizza = primeira<QPieSeries>(g.chart());
        QVERIFY(!pizza->slices().at(0)->isLabelVisible());
        // Each legend entry reads as "category: value", using the series values 1, 3, 4 and 0.
        QCOMPARE(marcadores(g.chart()),
                 (QStringList{"P&amp;D &lt;novo&gt;: 1", "FAZENDO: 3", "CONCLUIDO: 4", "ATRASADO: 0"}));
        d.marcas = GraficoDados::Percentuais;
        d.casasPercentual = 1;
        // With one decimal place, 2 of 3 is 66.666…, which gives "66,7%", written with the
        // locale's comma.
        d.series[0].valores = {1, 2, 0, 0}; // 33.33..., 66.66...
        g.setDados(d);
        QCOMPARE(primeira<QPieSeries>(g.chart())->slices().at(1)->label(), QStringLiteral("66,7%"));
    }

    // In a narrow column the legend goes under the pie, one entry a line across
    // the chart's width, and stays there whatever size the chart takes.
    void legendaEmLinhasAbaixo()
    {
        Grafico g;
        GraficoDados d = planoDeAcao();
        d.legendaEmLinhasAbaixo = true;
        g.setDados(d);
        g.show();
        // Two heights show that the legend's place is worked out again on every resize, not only
        // once.
        for (const QSize &tamanho : {QSize(250, 220), QSize(250, 360)}) {
            g.resize(tamanho);
            QCoreApplication::processEvents();
            QChart *c = g.chart();
            const QRectF legenda = c->legend()->geometry();
            // A detached legend is laid out outside the chart's own legend alignment, which is
            // what lets it span the chart's width under the plot area.
            QVERIFY(!c->legend()->isAttachedToChart());
            QVERIFY(c->plotArea().bottom() <= legenda.top());
            QVERIFY(legenda.bottom() <= c->size().height());
            // The legend must span the chart's width, allowing 10 pixels of slack. Its height must
            // fit four font lines, one for each category.
            QVERIFY(legenda.width() >= c->size().width() - 10);
            QVERIFY(legenda.height() >= 4 * QFontMetricsF(c->legend()->font()).height());
        }
    }

    // Bars keep the categories and the values of each series; horizontal bars
    // list the first category on top (last on the axis); one series with its
    // own colour per bar keeps full-width bars in those colours.
    void barrasMostramOsDados_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("coresPorBarra");
        QTest::newRow("vertical, two series") << int(GraficoDados::Barras) << false;
        QTest::newRow("horizontal, two series") << int(GraficoDados::BarrasHorizontais) << false;
        QTest::newRow("stacked to 100%") << int(GraficoDados::BarrasHorizontais100) << false;
        QTest::newRow("vertical, a colour per bar") << int(GraficoDados::Barras) << true;
        QTest::newRow("horizontal, a colour per bar") << int(GraficoDados::BarrasHorizontais) << true;
    }
    void barrasMostramOsDados()
    {
        QFETCH(int, tipo);
        QFETCH(bool, coresPorBarra);
        GraficoDados d;
        d.tipo = GraficoDados::Tipo(tipo);
        // QBarCategoryAxis cannot hold two equal labels. The axis check below therefore uses
        // startsWith, leaving room for whatever tells the two RH entries apart.
        d.categorias = {QStringLiteral("VENDAS"), QStringLiteral("RH"), QStringLiteral("RH"),
                        QStringLiteral("TI")}; // a repeated name keeps its own place
        d.marcas = GraficoDados::Valores;
        if (coresPorBarra)
            d.series = {
                serie(QStringLiteral("TOTAL"), {5, 2, 7, 1}, {}, {"#FF0000", "", "#00FF00", "#0000FF"})};
        else
            d.series = {serie(QStringLiteral("Total de Atividades"), {5, 2, 7, 1}, "#88D9FF"),
                        serie(QStringLiteral("Revisões Atrasadas"), {1, 0, 3}, "#FF8080")};
        Grafico g;
        g.setDados(d);
        // QAbstractBarSeries covers every bar variant, so one lookup serves all rows.
        auto *barras = primeira<QAbstractBarSeries>(g.chart());
        QVERIFY(barras);
        QVERIFY(barras->isLabelsVisible());
        const bool horizontal =
            d.tipo == GraficoDados::BarrasHorizontais || d.tipo == GraficoDados::BarrasHorizontais100;
        // Only the 100% type may produce a horizontal percent series, and that type must produce
        // one.
        QCOMPARE(qobject_cast<QHorizontalPercentBarSeries *>(barras) != nullptr,
                 d.tipo == GraficoDados::BarrasHorizontais100);
        QBarCategoryAxis *eixo = nullptr;
        // For horizontal bars the categories sit on the vertical axis. The loop keeps the first
        // category axis it finds among the axes of that orientation.
        for (QAbstractAxis *a : g.chart()->axes(horizontal ? Qt::Vertical : Qt::Horizontal))
            eixo = eixo ? eixo : qobject_cast<QBarCategoryAxis *>(a);
        QVERIFY(eixo);
        QCOMPARE(eixo->count(), 4);
        // A horizontal category axis counts from the bottom. Position 0 (bottom) therefore holds
        // data index 3 (TI) and position 3 (top) holds VENDAS, which puts the first category on
        // top.
        auto naPosicao = [&](int p) { return horizontal ? 3 - p : p; }; // data index at an axis position
        for (int p = 0; p < 4; ++p)
            QVERIFY2(eixo->at(p).startsWith(d.categorias.at(naPosicao(p))), qPrintable(eixo->at(p)));

        const QList<QBarSet *> conjuntos = barras->barSets();
        // With one colour per bar, every category gets its own set, which is nonzero only at its
        // own position. Each bar then keeps the full width instead of sharing its slot. Horizontal
        // example: set 0 (VENDAS, 5) holds 5 at position 3 and 0 at positions 0 to 2.
        if (coresPorBarra) {
            // one set per category, in the data's order (the legend's), valued at its own position
            QCOMPARE(conjuntos.size(), 4);
            for (int c = 0; c < 4; ++c) {
                QCOMPARE(conjuntos.at(c)->label(), d.categorias.at(c));
                for (int p = 0; p < 4; ++p)
                    QCOMPARE(conjuntos.at(c)->at(p), naPosicao(p) == c ? d.series[0].valores.at(c) : 0.0);
            }
            // Set 1 was given an empty colour string, so its colour is not checked.
            QCOMPARE(conjuntos.at(0)->color(), QColor(0xFF, 0, 0));
            QCOMPARE(conjuntos.at(2)->color(), QColor(0, 0xFF, 0));
            QCOMPARE(conjuntos.at(3)->color(), QColor(0, 0, 0xFF));
        } else {
            QCOMPARE(conjuntos.size(), 2);
            QCOMPARE(conjuntos.at(1)->label(), QStringLiteral("Revisões Atrasadas"));
            QCOMPARE(conjuntos.at(1)->color(), QColor(0xFF, 0x80, 0x80));
            for (int p = 0; p < 4; ++p) {
                // The second series has only three values for four categories. The test expects
                // d.valor to read the missing fourth as 0.
                QCOMPARE(conjuntos.at(0)->at(p), d.valor(0, naPosicao(p)));
                QCOMPARE(conjuntos.at(1)->at(p), d.valor(1, naPosicao(p))); // missing value: 0
            }
        }
    }

    // With room kept for the marks, the longest bar's value is written beside
    // its end, not over it; without, the axis ends at the longest bar as before.
    void marcasForaDaBarra_data()
    {
        QTest::addColumn<QList<double>>("valores");
        // fimSemFolga is the axis maximum expected when no room is kept: the largest value itself.
        QTest::addColumn<double>("fimSemFolga");
        QTest::newRow("small whole numbers") << QList<double>{3, 3, 1} << 3.0;
        QTest::newRow("a round maximum") << QList<double>{10, 4} << 10.0;
    }
    void marcasForaDaBarra()
    {
        QFETCH(QList<double>, valores);
        QFETCH(double, fimSemFolga);
        GraficoDados d;
        d.tipo = GraficoDados::BarrasHorizontais;
        for (int i = 0; i < valores.size(); ++i)
            d.categorias << QStringLiteral("ÁREA %1").arg(i + 1);
        d.series = {serie(QStringLiteral("TOTAIS"), valores, QStringLiteral("#0080C0"))};
        d.marcas = GraficoDados::Valores;
        d.legenda = false;
        // Returns the maximum of the first horizontal value axis, or -1 when there is none.
        const auto fimDoEixo = [](Grafico &g) {
            for (QAbstractAxis *a : g.chart()->axes(Qt::Horizontal))
                if (auto *v = qobject_cast<QValueAxis *>(a))
                    return v->max();
            return -1.0;
        };
        Grafico semFolga;
        semFolga.setDados(d);
        QCOMPARE(fimDoEixo(semFolga), fimSemFolga);

        d.folgaParaMarcas = true;
        Grafico g;
        g.setDados(d);
        QVERIFY(fimDoEixo(g) > fimSemFolga);
        // The chart is drawn off screen at a fixed size, so pixel positions do not depend on any
        // window.
        const QImage img = g.imagem(QSize(320, 200));
        // the first bar (on top) is a longest one
        const QColor azul(0x00, 0x80, 0xC0);
        QRect barra;
        // Rows are scanned from the top until one contains the bar colour. That row's blue pixels
        // give the top bar's left and right edges. The top bar is the first category, which is a
        // longest bar in both rows of data (3 and 10).
        for (int y = 0; y < img.height() && barra.isEmpty(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y).rgb() == azul.rgb())
                    barra |= QRect(x, y, 1, 1);
        QVERIFY(!barra.isEmpty());
        // The bar's bottom is found by walking down its left column while the pixels stay blue.
        for (int y = barra.top() + 1; img.pixelColor(barra.left(), y).rgb() == azul.rgb(); ++y)
            barra.setBottom(y);
        // A pixel with lightness below 60 is taken as the ink of the value text.
        const auto escuro = [&img](int x, int y) { return img.pixelColor(x, y).lightness() < 60; };
        bool aoLado = false, sobre = false;
        for (int y = barra.top(); y <= barra.bottom(); ++y) {
            for (int x = barra.left(); x <= barra.right(); ++x)
                sobre = sobre || escuro(x, y);
            for (int x = barra.right() + 1; x < img.width(); ++x)
                aoLado = aoLado || escuro(x, y);
        }
        // The value must be drawn to the right of the bar's end, and nothing dark may appear
        // inside the bar.
        QVERIFY(aoLado);
        QVERIFY(!sobre);
    }

    // A real click on a slice or bar names its category (and series); a slot
    // that rebuilds the chart from the click is safe.
    void cliqueNomeiaACategoria_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("categoria");
        QTest::addColumn<int>("serie");
        QTest::newRow("pie slice") << int(GraficoDados::Pizza) << 2 << 0;
        // Category 0 holds 1 of 8, a 45° slice, so the click must land in a narrow target.
        QTest::newRow("small pie slice") << int(GraficoDados::Pizza) << 0 << 0;
        // A horizontal chart with one series is expected to use a stacked series, which is looked
        // up as such below.
        QTest::newRow("horizontal bar of its own colour") << int(GraficoDados::BarrasHorizontais) << 0 << 0;
        QTest::newRow("second series of a group") << int(GraficoDados::Barras) << 1 << 1;
    }
    void cliqueNomeiaACategoria()
    {
        QFETCH(int, tipo);
        QFETCH(int, categoria);
        QFETCH(int, serie);
        GraficoDados d = planoDeAcao();
        d.tipo = GraficoDados::Tipo(tipo);
        d.series[0].nome = QStringLiteral("AÇÕES");
        if (d.tipo == GraficoDados::Barras)
            d.series = {::serie(QStringLiteral("PREVISTO"), {4, 6, 2, 5}, "#C08000"),
                        ::serie(QStringLiteral("MAPEAMENTO"), {3, 5, 1, 4}, "#FF8000")};
        Grafico g;
        g.resize(600, 400);
        g.setDados(d);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        // The slot runs synchronously inside the click handling and rebuilds the chart there,
        // replacing the series that is reporting the click. The test checks that the signal still
        // arrives exactly once.
        QSignalSpy cliques(&g, &Grafico::clicado);
        connect(
            &g, &Grafico::clicado, &g, [&g, d] { g.setDados(d); }, Qt::DirectConnection);

        QPoint onde;
        if (d.tipo == GraficoDados::Pizza) {
            onde = meioDaFatia(g, categoria);
        } else if (d.tipo == GraficoDados::BarrasHorizontais) {
            auto *barras = primeira<QHorizontalStackedBarSeries>(g.chart());
            QVERIFY(barras);
            // Categories are listed top down, so category c sits at axis position 3 - c.
            const int posicao = 3 - categoria; // first category on top
            // The click lands halfway along the bar's length, inside the bar for any positive
            // value.
            onde = naVista(g, g.chart()->mapToPosition(QPointF(d.valor(0, categoria) / 2, posicao), barras));
        } else {
            auto *barras = primeira<QAbstractBarSeries>(g.chart());
            // two sets share the category's width: the second is right of its centre
            const double x = categoria - barras->barWidth() / 2 + (serie + 0.5) * barras->barWidth() / 2;
            onde = naVista(g, g.chart()->mapToPosition(QPointF(x, d.valor(serie, categoria) / 2), barras));
        }
        QTest::mouseClick(g.vista()->viewport(), Qt::LeftButton, {}, onde);
        QCOMPARE(cliques.size(), 1);
        QCOMPARE(cliques.at(0).at(0).toString(), d.categorias.at(categoria));
        QCOMPARE(cliques.at(0).at(1).toString(), d.series.at(serie).nome);
        // Deferred deletes are flushed so the objects replaced by the slot are gone. The second
        // click is then answered only by the rebuilt chart.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::mouseClick(g.vista()->viewport(), Qt::LeftButton, {}, onde); // the rebuilt chart answers too
        QCOMPARE(cliques.size(), 2);
        QCOMPARE(cliques.at(1).at(0).toString(), d.categorias.at(categoria));
    }

    // Areas and lines: a point clicked on a series names the nearest category.
    void areasELinhasNomeiamACategoria()
    {
        GraficoDados d;
        d.tipo = GraficoDados::Area;
        d.categorias = {QStringLiteral("VAZAMENTO"), QStringLiteral("ACESSO INDEVIDO"),
                        QStringLiteral("PERDA")};
        d.series = {serie(QStringLiteral("RISCO MEDIO"), {12, 9, 4}, "#FF8080"),
                    serie(QStringLiteral("IMPACTO"), {4, 3, 2}, "#0080C0")};
        Grafico g;
        g.setDados(d);
        QSignalSpy cliques(&g, &Grafico::clicado);
        QList<QAreaSeries *> areas;
        for (QAbstractSeries *s : g.chart()->series())
            areas << qobject_cast<QAreaSeries *>(s);
        QCOMPARE(areas.size(), 2);
        // Points use the category index as x and the value as y.
        QCOMPARE(areas.at(1)->upperSeries()->points(), (QList<QPointF>{{0, 4}, {1, 3}, {2, 2}}));
        QCOMPARE(areas.at(0)->color(), QColor(0xFF, 0x80, 0x80));
        // Emitting clicked directly skips the mouse. The x of 1.3 is nearest category 1, and the
        // name comes from the area that emitted, IMPACTO.
        emit areas.at(1)->clicked(QPointF(1.3, 2.0));
        d.tipo = GraficoDados::Linhas;
        g.setDados(d);
        auto *linha = primeira<QLineSeries>(g.chart());
        QCOMPARE(linha->points(), (QList<QPointF>{{0, 12}, {1, 9}, {2, 4}}));
        // x 1.8 is nearest category 2, PERDA. The first line series found is RISCO MEDIO.
        emit linha->clicked(QPointF(1.8, 5.0));
        QCOMPARE(cliques.size(), 2);
        QCOMPARE(cliques.at(0), (QVariantList{"ACESSO INDEVIDO", "IMPACTO"}));
        QCOMPARE(cliques.at(1), (QVariantList{"PERDA", "RISCO MEDIO"}));
    }

    // A pie of nothing counted yet draws neither share marks nor slice edges,
    // and its legend still names the categories.
    void pizzaVaziaSemMarcas()
    {
        Grafico g;
        GraficoDados d = planoDeAcao();
        // With every value 0 the total is 0, so no slice has a share worth showing.
        d.series[0].valores = {0, 0, 0, 0};
        g.setDados(d);
        auto *pizza = primeira<QPieSeries>(g.chart());
        QVERIFY(pizza);
        for (QPieSlice *f : pizza->slices()) {
            QVERIFY(!f->isLabelVisible());
            // An alpha of 0 makes the slice outlines invisible, so an empty pie draws no spokes.
            QCOMPARE(f->pen().color().alpha(), 0);
        }
        QCOMPARE(marcadores(g.chart()), d.categorias);
    }

    // The copy button puts the chart at the widget's size on the clipboard; a
    // picture comes at any size asked, showing the chart's colours.
    void copiaComoImagem()
    {
        Grafico g;
        g.resize(320, 200);
        g.setDados(planoDeAcao());
        g.setBotaoCopiar(true);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        QVERIFY(g.botaoCopiar()->isVisible());
        QCOMPARE(g.botaoCopiar()->toolTip(), QStringLiteral("Copiar para a área de transferência"));
        // The copy button sits at the lower left, two pixels from the edge.
        QVERIFY(g.botaoCopiar()->geometry().bottom() >= g.height() - 4); // lower left
        QCOMPARE(g.botaoCopiar()->x(), 2);
        // The view and the button must not overlap, so the button hides no part of the chart.
        QVERIFY(!g.vista()->geometry().intersects(g.botaoCopiar()->geometry())); // covers nothing drawn
        // The clipboard is cleared first, so the image read back can only come from this click.
        QGuiApplication::clipboard()->clear();
        QSignalSpy copiado(&g, &Grafico::copiado);
        QTest::mouseClick(g.botaoCopiar(), Qt::LeftButton);
        QCOMPARE(copiado.size(), 1);
        const QImage copia = QGuiApplication::clipboard()->image();
        QCOMPARE(copia.size(), QSize(320, 200));
        // The green of the 4-of-8 slice must cover a solid area, not just a few pixels.
        QVERIFY(pixelsDaCor(copia, QColor(0x63, 0xBF, 0x1E)) > 500); // the largest slice

        const QImage grande = g.imagem(QSize(800, 600));
        QCOMPARE(grande.size(), QSize(800, 600));
        const int maior = pixelsDaCor(grande, QColor(0x63, 0xBF, 0x1E));
        const int menor = pixelsDaCor(grande, QColor(0x1C, 0xB5, 0xFF));
        // The largest slice (4) and the smallest (1) must be drawn about 4 to 1. The accepted band
        // is 3.5 to 4.5 times the smaller count.
        QVERIFY2(maior > 4 * menor - menor / 2 && maior < 4 * menor + menor / 2, // 4 to 1
                 qPrintable(QStringLiteral("%1 %2").arg(maior).arg(menor)));
    }

    // Two pies with legends on a cover: in the PDF their titles and legends are
    // text; data computed when the band prints is what the page shows.
    void graficoNoRelatorio()
    {
        Report rpt(QStringLiteral("rptCapa"));
        ReportBand *capa = rpt.addTitle(220, QStringLiteral("Capa"));
        GraficoDados classificacao;
        classificacao.tipo = GraficoDados::Pizza;
        classificacao.titulo = QStringLiteral("CLASSIFICAÇÃO DOS DADOS PESSOAIS");
        classificacao.categorias = {QStringLiteral("Identificação"), QStringLiteral("Financeiros"),
                                    QStringLiteral("Localização")};
        classificacao.series = {serie({}, {5, 3, 2}, {}, {"#0080C0", "#FF8000", "#00C462"})};
        // Positions are in band coordinates. The first chart sits at the band's origin and the
        // second 280 points to its right.
        addGrafico(capa, {0, 0, 270, 210}, classificacao, QStringLiteral("chtClassificacao"));
        QStringList titulares{QStringLiteral("Não preenchido")};
        // The expression holds titulares by reference, so it sees the list as it stands when the
        // report prepares, not as it was here.
        addGrafico(capa, {280, 0, 270, 210}, {}, QStringLiteral("chtTitulares"))->setExpression([&titulares] {
            GraficoDados d;
            d.tipo = GraficoDados::Pizza;
            d.titulo = QStringLiteral("CATEGORIA DOS TITULARES");
            d.categorias = titulares;
            d.series = {serie({}, QList<double>(titulares.size(), 1.0))};
            return d;
        });
        // This assignment comes after the chart is set up. Finding these names in the PDF, and not
        // the placeholder, shows the data is computed when the band prints.
        titulares = {QStringLiteral("Clientes"), QStringLiteral("Colaboradores"),
                     QStringLiteral("Fornecedores")};

        const auto doc = rpt.prepare();
        QVERIFY(doc);
        const QString dump = doc->dump();
        // The dump places the band's origin at 28,28 on the page, so the second chart at 280 in
        // the band appears at 308.
        QVERIFY2(dump.contains(QStringLiteral("Capa/chtClassificacao painting 28,28 270x210 "
                                              "\"CLASSIFICAÇÃO DOS DADOS PESSOAIS\"")),
                 qPrintable(dump));
        QVERIFY2(dump.contains(QStringLiteral("Capa/chtTitulares painting 308,28 270x210 "
                                              "\"CATEGORIA DOS TITULARES\"")),
                 qPrintable(dump));

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("capa.pdf"));
        QString erro;
        QVERIFY2(doc->savePdf(pdf, &erro), qPrintable(erro));
        const QString texto = ReportTest::pdfText(pdf);
        for (const QString &palavra :
             {QStringLiteral("CLASSIFICAÇÃO DOS DADOS PESSOAIS"), QStringLiteral("CATEGORIA DOS TITULARES"),
              QStringLiteral("Identificação"), QStringLiteral("Financeiros"), QStringLiteral("Localização"),
              QStringLiteral("Clientes"), QStringLiteral("Colaboradores"), QStringLiteral("Fornecedores")})
            QVERIFY2(texto.contains(palavra), qPrintable(palavra + QStringLiteral(" not in:\n") + texto));
        // The placeholder must be absent, so the text from setup time never reaches the page.
        QVERIFY(!texto.contains(QStringLiteral("Não preenchido")));

        // the pie is drawn inside its frame, in its colours
        const QImage pagina = doc->renderPage(0, 2.0);
        const QImage quadro = pagina.copy(QRectF(28 * 2, 28 * 2, 270 * 2, 210 * 2).toRect());
        QVERIFY(pixelsDaCor(quadro, QColor(0x00, 0x80, 0xC0)) > 2000);
        // The page and the frame must hold the same count of the blue, so no part of the pie is
        // drawn outside its frame.
        QCOMPARE(pixelsDaCor(pagina, QColor(0x00, 0x80, 0xC0)),
                 pixelsDaCor(quadro, QColor(0x00, 0x80, 0xC0)));
    }

    // The gauge fills in proportion to its value, limited to 0..100, in both styles.
    void medidorPreencheNaProporcao_data()
    {
        QTest::addColumn<int>("estilo");
        QTest::addColumn<int>("valor");
        QTest::addColumn<int>("mostrado");
        for (int estilo : {int(Medidor::Barra), int(Medidor::Mostrador)}) {
            const char *nome = estilo == Medidor::Barra ? "bar" : "dial";
            QTest::addRow("%s 0", nome) << estilo << 0 << 0;
            QTest::addRow("%s 25", nome) << estilo << 25 << 25;
            QTest::addRow("%s 73", nome) << estilo << 73 << 73;
            // Values outside 0..100 are clamped: 130 shows 100 and -5 shows 0.
            QTest::addRow("%s above 100", nome) << estilo << 130 << 100;
            QTest::addRow("%s below 0", nome) << estilo << -5 << 0;
        }
    }
    void medidorPreencheNaProporcao()
    {
        QFETCH(int, estilo);
        QFETCH(int, valor);
        QFETCH(int, mostrado);
        Medidor m;
        m.setEstilo(Medidor::Estilo(estilo));
        // The legend holds a CRLF line break, so the drawing must cope with a two-line caption.
        m.setLegenda(QStringLiteral("WHAT\r\nDados Classificados"));
        m.setValor(valor);
        QCOMPARE(m.valor(), mostrado);
        QCOMPARE(m.textoValor(), QString::number(mostrado) + QLatin1Char('%'));
        // Each style gets a size that suits its shape: a wide strip for the bar and a near-square
        // area for the dial.
        m.resize(estilo == Medidor::Barra ? QSize(400, 40) : QSize(240, 200));
        const QImage img = m.grab().toImage();
        // Only exact fill and background pixels are counted, so text, borders and edges drop out
        // of the proportion.
        const int cheio = pixelsDaCor(img, m.corPreenchimento());
        const int vazio = pixelsDaCor(img, m.corFundo());
        QVERIFY(cheio + vazio > 1000);
        // The filled share of fill plus background must be within 3 points of the value shown. For
        // 25, about a quarter of the counted pixels must be the fill colour.
        const double parte = 100.0 * cheio / (cheio + vazio);
        QVERIFY2(std::abs(parte - mostrado) < 3, qPrintable(QString::number(parte)));
    }
};

QTEST_MAIN(TestGrafico)
#include "tst_grafico.moc"
