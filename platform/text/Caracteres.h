#pragma once
// Characters as a column counts them: every cut of a text to a column and
// every fixed-width field counts code points, as the database does (a
// character outside the 16-bit range is one character, not its two halves).
//
//   if (Caracteres::contar(obs) > 300) avisos << "cortada";
//   gravar(Caracteres::cortar(obs, 300)); // never half of an emoji
//   const QString titulo = Caracteres::trecho(linha, 2, 100);

#include <QString>
#include <QStringView>

namespace Caracteres {
// How many characters (code points) the text holds.
qsizetype contar(QStringView texto);
// The longest start of the text of at most n characters that ends between
// two whole characters as the eye sees them: a pair of halves, an emoji with
// its modifiers or a letter with its accents is kept whole or left out.
QString cortar(const QString &texto, qsizetype n);
// From character de (0-based), n characters (all the rest when n < 0), both
// counted in code points.
QString trecho(const QString &texto, qsizetype de, qsizetype n = -1);
} // namespace Caracteres
