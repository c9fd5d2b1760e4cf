#pragma once
// The answer bar of a run in the run lists: a box 200 x 20 from the cell's
// top-left corner in #F7F7F7 and, over it, the answered part in #00F200.
// The width of that part is Diagnosticos::LarguraBarraRespostas.

#include <QPainter>
#include <QRect>

inline void PintarBarraRespostas(QPainter *p, const QRect &celula, int largura)
{
    const QRect r(celula.topLeft(), QSize(200, 20));
    p->fillRect(r, QColor(0xF7, 0xF7, 0xF7));
    p->fillRect(QRect(r.topLeft(), QSize(largura, 20)), QColor(0x00, 0xF2, 0x00));
}
