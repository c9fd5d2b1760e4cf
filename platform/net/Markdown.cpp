/*
 * Strips Markdown marks with fixed regular expressions, compiled once. One function drops every
 * run of asterisks and every run of number signs; the other drops only runs that stand right
 * before a hyphen.
 */
#include "Markdown.h"

#include <QRegularExpression>

QString Markdown::removeEmphasisAndHeadings(const QString &text)
{
    static const QRegularExpression stars(QStringLiteral("\\*+"));
    static const QRegularExpression hashes(QStringLiteral("#+"));
    QString out = text;
    out.remove(stars);
    out.remove(hashes);
    return out;
}

QString Markdown::removeMarksBeforeHyphen(const QString &text)
{
    static const QRegularExpression stars(QStringLiteral("\\*+-"));
    static const QRegularExpression hashes(QStringLiteral("#+-"));
    QString out = text;
    out.remove(stars);
    out.remove(hashes);
    return out;
}
