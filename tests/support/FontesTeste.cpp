#include "FontesTeste.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

bool SomenteFontesDejaVu()
{
    static QTemporaryDir dir;
    if (!dir.isValid())
        return false;
    QFile conf(dir.filePath(QStringLiteral("fonts.conf")));
    if (!conf.open(QIODevice::WriteOnly))
        return false;
    conf.write("<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"fonts.dtd\"><fontconfig>"
               "<dir>/usr/share/fonts/truetype/dejavu</dir><cachedir>");
    conf.write(QDir(dir.path()).filePath(QStringLiteral("cache")).toUtf8());
    conf.write("</cachedir></fontconfig>");
    conf.close();
    return qputenv("FONTCONFIG_FILE", conf.fileName().toUtf8());
}
