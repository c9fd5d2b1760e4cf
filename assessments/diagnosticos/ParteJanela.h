#pragma once
// A part of a kind's window that a shared base wires (ListaLotes,
// ResponderLote), found by the object name its .ui gives it.

#include <QObject>

template <typename W> W *parteJanela(const QObject *janela, const char *nome)
{
    W *w = janela->findChild<W *>(QLatin1String(nome));
    Q_ASSERT_X(w, "parteJanela", nome);
    return w;
}
