#pragma once
// The flow diagram's picture fitted into its 700 x 700 square: a picture taller
// than wide is brought to 700 high when it reaches 700, one wider than (or as
// wide as) high to 700 wide when it reaches 700; a smaller one keeps its size.
// Sizes are rounded half to even, the picture centred (offsets truncated).
//
//   const QRect onde = ImagemFluxo::encaixe(QSize(1400, 700)); // (0, 175, 700, 350)
//   QImage quadro;
//   if (ImagemFluxo::carregar(caminho, &quadro)) ...           // any format Qt reads

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

namespace ImagemFluxo {

constexpr int LADO = 700;

// Where a picture of that size goes in the square.
QRect encaixe(const QSize &tamanho);
// The square with the picture drawn into it (white around it).
QImage quadro(const QImage &imagem);
// Reads the file (path with blanks around removed; "\" separators accepted)
// and makes its square; false when there is no such file or it cannot be read.
bool carregar(const QString &caminho, QImage *quadroPronto);

} // namespace ImagemFluxo
