#pragma once

#include <QString>

// Puts texto in *erro when the caller asked for the error.
inline void DefinirErro(QString *erro, const QString &texto)
{
    if (erro)
        *erro = texto;
}
