#include "Caracteres.h"

#include <QTextBoundaryFinder>

namespace {

// Where character n (0-based, code points) starts, in 16-bit units; the
// text's size when it has n characters or fewer.
qsizetype unidade(QStringView texto, qsizetype n)
{
    qsizetype i = 0;
    for (qsizetype c = 0; c < n && i < texto.size(); ++c) {
        if (texto.at(i).isHighSurrogate() && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate())
            ++i;
        ++i;
    }
    return i;
}

} // namespace

qsizetype Caracteres::contar(QStringView texto)
{
    qsizetype n = 0;
    for (qsizetype i = 0; i < texto.size(); ++i, ++n)
        if (texto.at(i).isHighSurrogate() && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate())
            ++i;
    return n;
}

QString Caracteres::cortar(const QString &texto, qsizetype n)
{
    if (n <= 0)
        return {};
    const qsizetype limite = unidade(texto, n);
    if (limite >= texto.size())
        return texto;
    // The last boundary between characters as shown at or before the limit.
    QTextBoundaryFinder limites(QTextBoundaryFinder::Grapheme, texto);
    limites.setPosition(limite);
    const qsizetype fim = limites.isAtBoundary() ? limite : limites.toPreviousBoundary();
    return texto.left(std::max<qsizetype>(0, fim));
}

QString Caracteres::trecho(const QString &texto, qsizetype de, qsizetype n)
{
    const qsizetype inicio = unidade(texto, std::max<qsizetype>(0, de));
    if (n < 0)
        return texto.mid(inicio);
    const qsizetype fim = inicio + unidade(QStringView(texto).mid(inicio), n);
    return texto.mid(inicio, fim - inicio);
}
