#include "Fontes.h"

#include <QFontDatabase>
#include <QGuiApplication>

bool CarregarFontesRoboto()
{
    static const bool carregadas = [] {
        if (!QGuiApplication::instance())
            return false;
        // The faces live in a static library's resource file: registered by hand.
        Q_INIT_RESOURCE(fontes);
        bool ok = true;
        for (const char *face : {":/fontes/Roboto-Regular.ttf", ":/fontes/Roboto-Bold.ttf"})
            ok = QFontDatabase::addApplicationFont(QString::fromLatin1(face)) >= 0 && ok;
        return ok;
    }();
    return carregadas;
}

QString FamiliaRoboto()
{
    CarregarFontesRoboto();
    return QStringLiteral("Roboto");
}
