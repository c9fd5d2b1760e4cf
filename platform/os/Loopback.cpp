/*
 * Normalises the host by trimming, lower-casing and removing brackets ("[::1]" becomes "::1"),
 * then accepts the two names or a four-part dotted address whose first part is 127 and whose every
 * part is a number from 0 to 255.
 */
#include "Loopback.h"

#include <QStringList>

bool hostLoopback(const QString &host)
{
    QString h = host.trimmed().toLower();
    if (h.startsWith(QLatin1Char('[')) && h.endsWith(QLatin1Char(']')))
        h = h.mid(1, h.size() - 2);
    if (h == QLatin1String("localhost") || h == QLatin1String("::1"))
        return true;
    const QStringList partes = h.split(QLatin1Char('.'));
    if (partes.size() != 4 || partes.first() != QLatin1String("127"))
        return false;
    for (const QString &p : partes) {
        bool ok = false;
        if (p.toUInt(&ok) > 255 || !ok)
            return false;
    }
    return true;
}
