#pragma once
// The pictures the program carries (resources/imagens, drawn by gerar.sh).

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace Imagens {
// The picture of that name ("logo_privanto", "logo_lgpd", "olho"), at its
// screen size; a null pixmap for a name the program does not carry.
QPixmap pixmap(const QString &nome);
QIcon icone(const QString &nome);
} // namespace Imagens
