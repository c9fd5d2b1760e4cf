#pragma once
// The colours the diagnostics paint by level and by risk class, shared by the
// answering screens, the level legend, the results screens and the reports.
// An invalid QColor means "leave the widget's own colour".

#include <QColor>
#include <QString>

namespace Paletas {

// The answer panels of a control and the swatches of the level legend: 1 #F20000,
// 2 #F95100, 3 #FFA477, 4 #96E68A, 5 #00E100, 6 yellow; none for any other id.
inline QColor corNivelResposta(int nivel)
{
    switch (nivel) {
    case 1:
        return QColor(0xF2, 0x00, 0x00);
    case 2:
        return QColor(0xF9, 0x51, 0x00);
    case 3:
        return QColor(0xFF, 0xA4, 0x77);
    case 4:
        return QColor(0x96, 0xE6, 0x8A);
    case 5:
        return QColor(0x00, 0xE1, 0x00);
    case 6:
        return QColor(0xFF, 0xFF, 0x00);
    default:
        return {};
    }
}

// How many of the answer panels "1" to "5" take that colour, from "1" on: level
// 1 paints all five, 2 to 5 paint up to their own, 6 all five, 9 none.
inline int paineisPintados(int nivel)
{
    switch (nivel) {
    case 1:
    case 6:
        return 5;
    case 2:
    case 3:
    case 4:
    case 5:
        return nivel;
    default:
        return 0;
    }
}

// The swatch of a level in the legend: the answer-panel colour, grey #B9B9B9 for
// 9 and any id off the scale.
inline QColor corLegendaNivel(int nivel)
{
    const QColor c = corNivelResposta(nivel);
    return c.isValid() ? c : QColor(0xB9, 0xB9, 0xB9);
}

// The box behind a level's name in the reports and answer grids: 1 #FF8080,
// 2 #FFD5D5, 3 #FFAA82, 4 #71FFB8, 5 #00BB5E; `outra` for any other level (the
// reports print white).
inline QColor corCaixaNivel(int nivel, const QColor &outra = QColor(Qt::white))
{
    switch (nivel) {
    case 1:
        return QColor(0xFF, 0x80, 0x80);
    case 2:
        return QColor(0xFF, 0xD5, 0xD5);
    case 3:
        return QColor(0xFF, 0xAA, 0x82);
    case 4:
        return QColor(0x71, 0xFF, 0xB8);
    case 5:
        return QColor(0x00, 0xBB, 0x5E);
    default:
        return outra;
    }
}

// The cell of a risk class: "BAIXO" #6DDA9B, "MÉDIO" #FF8000, "ALTO" #FF8080;
// none for "-" (the grid's background stays).
inline QColor corClasseRisco(const QString &classe)
{
    if (classe == QStringLiteral("BAIXO"))
        return QColor(0x6D, 0xDA, 0x9B);
    if (classe == QStringLiteral("MÉDIO"))
        return QColor(0xFF, 0x80, 0x00);
    if (classe == QStringLiteral("ALTO"))
        return QColor(0xFF, 0x80, 0x80);
    return {};
}

} // namespace Paletas
