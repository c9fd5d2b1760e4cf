#pragma once
// The coloured band of an assistant window that tells where its request is
// ("Requisição enviada...", the answer received).

class QColor;
class QLabel;
class QString;
class QWidget;

// Paints the band and writes its text; the window is laid out again at once,
// so the band takes the new text's width even when it changes while the
// window is being shown.
void MostrarEstadoRequisicao(QWidget *painel, QLabel *rotulo, const QColor &cor, const QString &texto);
