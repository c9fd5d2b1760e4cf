#pragma once
// What a chart shows, as a plain value: its kind, title, categories and one or
// more named series of values, with optional colours. The same value is shown
// on screen (Grafico), copied as a picture and drawn into report pages
// (ReportGrafico); see Grafico.h for an example.
//
// Percentages that a caller rounds go half to even (12.5 gives 12, 37.5 gives
// 38): percentualPar and arredondarPar.

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

struct GraficoSerie
{
    QString nome;          // legend text of the series (bars, areas, lines)
    QList<double> valores; // one per category; missing values count 0
    QString cor;           // "#RRGGBB"; empty: the palette's next colour
    // One colour per category ("#RRGGBB", empty entries keep the default):
    // the slices of a pie, or the bars of a bar chart that has this one series.
    QStringList cores;
    // In a bar chart: drawn as a line (width 3, square points) over the bars.
    bool linha = false;
};

struct GraficoDados
{
    enum Tipo
    {
        Pizza,                // the first series, one slice per category
        Barras,               // vertical bars, series side by side
        BarrasHorizontais,    // horizontal bars, first category on top
        Barras100,            // vertical bars, series stacked to the full height
        BarrasHorizontais100, // horizontal bars, series stacked to the full length
        Area,                 // one filled area per series, the first drawn at the back
        Linhas                // one line per series
    };
    // Marks on the slices, bars or the points of lines (areas take none).
    enum Marcas
    {
        SemMarcas,
        Valores,    // the value
        Percentuais // pie: the slice's share, "25%" (bars: the value)
    };

    Tipo tipo = Barras;
    QString titulo; // "\n" breaks lines
    QStringList categorias;
    QList<GraficoSerie> series;
    Marcas marcas = SemMarcas;
    int casasPercentual = 0; // decimals of the shares shown, rounded half to even
    bool legenda = true;
    bool legendaComValores = false; // pie: the legend reads "CATEGORIA: valor"
    bool legendaAoLado = false;     // the legend at the right, one entry a line (long names, narrow charts)
    bool meiaPizza = false;         // pie: the upper half only, slices drawn without borders
    double anguloCategorias = 0;    // angle of the category names (-45: rising to the right)
    // > 0: category names (a pie: its legend) wrap onto lines of at most this many characters
    int larguraCategorias = 0;
    // The legend under the chart, one entry a line, each as wide as the chart:
    // a pie in a column too narrow for a legend beside it.
    bool legendaEmLinhasAbaixo = false;
    // Bars with marks: the value axis runs a step past the longest bar when
    // that bar would end near the axis' end, so every mark stands clear of
    // its bar's end instead of over it.
    bool folgaParaMarcas = false;

    // The value of series s at category c (0 when missing).
    double valor(int serie, int categoria) const;
    // The share of category c in the pie (0..100, unrounded; 0 when the total is 0).
    double percentual(int categoria) const;
};

// 100 × parte ÷ total to the nearest integer, a half going to the even
// neighbour (1/8 gives 12, 3/8 gives 38, 2/3 gives 67); 0 when total is 0.
int percentualPar(std::int64_t parte, std::int64_t total);
// The value rounded to the given decimals, a half going to the even neighbour.
double arredondarPar(double valor, int casas = 0);
// "#RRGGBB" (or any name QColor reads) as a colour; invalid when empty or unknown.
QColor corDeTexto(const QString &texto);
// A number as the charts write it: the default locale, no decimals for whole values.
QString textoNumero(double valor, int casas = -1);
