/*
 * Reads series values with out-of-range indices counting 0, works out pie shares from the first
 * series, and rounds half to even for textoNumero, which writes numbers in the default locale.
 */
#include "GraficoDados.h"

#include <QLocale>

#include <cmath>

double GraficoDados::valor(int serie, int categoria) const
{
    if (serie < 0 || serie >= series.size())
        return 0;
    return series.at(serie).valores.value(categoria, 0);
}

double GraficoDados::percentual(int categoria) const
{
    double total = 0;
    // Negative values count 0 in both the total and the share, matching the pie slices built from
    // them.
    for (int c = 0; c < categorias.size(); ++c)
        total += std::max(0.0, valor(0, c));
    if (total <= 0)
        return 0;
    return 100.0 * std::max(0.0, valor(0, categoria)) / total;
}

int percentualPar(std::int64_t parte, std::int64_t total)
{
    if (total == 0)
        return 0;
    if (total < 0) {
        total = -total;
        parte = -parte;
    }
    const std::int64_t n = 100 * parte;
    std::int64_t q = n / total;
    std::int64_t r = n % total;
    // Example: parte -1, total 8 gives n -100, q -12, r -4; the correction makes r 4 and q -13,
    // then 2r equals total with q odd, so the result is -12.
    if (r < 0) { // floor division
        r += total;
        --q;
    }
    if (2 * r > total || (2 * r == total && (q % 2 != 0)))
        ++q;
    return int(q);
}

double arredondarPar(double valor, int casas)
{
    if (!std::isfinite(valor))
        return valor;
    const double escala = std::pow(10.0, casas);
    const double x = valor * escala;
    const double base = std::floor(x);
    const double resto = x - base;
    // A half that binary arithmetic left a hair off (0.125 × 100) is still a half.
    const double tolerancia = 1e-9 * std::max(1.0, std::fabs(x));
    double inteiro;
    // Example: 2.5 at 0 decimals gives base 2, which is even, so 2; 3.5 gives base 3, so 4.
    if (std::fabs(resto - 0.5) <= tolerancia)
        inteiro = std::fmod(base, 2.0) == 0 ? base : base + 1;
    else
        inteiro = resto < 0.5 ? base : base + 1;
    return inteiro / escala;
}

QColor corDeTexto(const QString &texto)
{
    if (texto.trimmed().isEmpty())
        return {};
    return QColor::fromString(texto.trimmed());
}

QString textoNumero(double valor, int casas)
{
    if (casas >= 0)
        return QLocale().toString(arredondarPar(valor, casas), 'f', casas);
    // Whole values under 1e15 are written as integers, with no decimals or exponent; other values
    // get six significant digits.
    if (valor == std::trunc(valor) && std::fabs(valor) < 1e15)
        return QLocale().toString(qint64(valor));
    return QLocale().toString(valor, 'g', 6);
}
