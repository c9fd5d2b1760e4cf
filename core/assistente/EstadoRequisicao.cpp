#include "EstadoRequisicao.h"

#include <QLabel>
#include <QLayout>
#include <QPalette>

void MostrarEstadoRequisicao(QWidget *painel, QLabel *rotulo, const QColor &cor, const QString &texto)
{
    QPalette p = painel->palette();
    p.setColor(QPalette::Window, cor);
    painel->setPalette(p);
    rotulo->setText(texto);
    // The band's own layout takes the new width; the window has to be told.
    painel->updateGeometry();
    if (QLayout *l = painel->window()->layout())
        l->activate();
}
