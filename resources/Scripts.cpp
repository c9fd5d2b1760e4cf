/*
 * Supplies the chart library text for the pages the program writes. When PRIVANTO_COM_GRAFICOS is
 * defined, the first call registers the scripts resource, reads the licence and the library once,
 * and caches them joined together; otherwise it returns an empty array.
 */
#include "Scripts.h"

#include <QFile>

#ifdef PRIVANTO_COM_GRAFICOS
// Resources of a static library are registered by hand, outside any namespace.
static void registraScripts()
{
    Q_INIT_RESOURCE(scripts);
}
#endif

namespace Scripts {

QByteArray bibliotecaGraficos()
{
#ifdef PRIVANTO_COM_GRAFICOS
    static const QByteArray texto = [] {
        registraScripts();
        QFile licenca(QStringLiteral(":/scripts/chart.licenca.txt"));
        QFile biblioteca(QStringLiteral(":/scripts/chart.min.js"));
        // If either file fails to open, the cached value stays empty for the whole run, because
        // the lambda runs only once.
        if (!licenca.open(QIODevice::ReadOnly) || !biblioteca.open(QIODevice::ReadOnly))
            return QByteArray();
        return QByteArray("/*\n") + licenca.readAll().replace("*/", "* /") + QByteArray("\n*/\n") +
               biblioteca.readAll();
    }();
    return texto;
#else
    return {};
#endif
}

} // namespace Scripts
