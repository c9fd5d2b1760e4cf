#include "Imagens.h"

// Resources of a static library are registered by hand, once.
static void registraRecursos()
{
    static const bool feito = [] {
        Q_INIT_RESOURCE(privanto);
        return true;
    }();
    Q_UNUSED(feito);
}

namespace Imagens {

QPixmap pixmap(const QString &nome)
{
    registraRecursos();
    QPixmap p(QStringLiteral(":/imagens/%1.png").arg(nome));
    p.setDevicePixelRatio(2.0); // drawn at twice the screen size
    return p;
}

QIcon icone(const QString &nome)
{
    return QIcon(pixmap(nome));
}

} // namespace Imagens
