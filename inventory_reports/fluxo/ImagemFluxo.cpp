/*
 * Fits a picture into the LADO-pixel square: encaixe works out the scaled, centred rectangle from
 * the size alone, quadro paints the picture there over white, and carregar reads a file and hands
 * back that square.
 */
#include "ImagemFluxo.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <cmath>

namespace ImagemFluxo {

QRect encaixe(const QSize &tamanho)
{
    const int w = tamanho.width();
    const int h = tamanho.height();
    double escala = 0; // 0: the picture keeps its size
    // Example: 1000 x 1400 takes this branch with scale 0.5, giving 500 x 700 at (100, 0); 300 x
    // 500 falls to the next branch and stays 300 x 500 at (200, 100).
    if (h >= w && h >= LADO)
        escala = double(LADO) / h;
    else if (h > w)
        escala = 0;
    else if (w >= LADO)
        escala = double(LADO) / w;
    int ew = w;
    int eh = h;
    if (escala > 0) {
        // nearbyint rounds a half to the even neighbour
        eh = int(std::nearbyint(double(h) * escala));
        ew = int(std::nearbyint(double(w) * escala));
    }
    // Offsets truncate: a fit 491 high gives (700 - 491) / 2 = 104.
    return QRect((LADO - ew) / 2, (LADO - eh) / 2, ew, eh);
}

QImage quadro(const QImage &imagem)
{
    QImage q(LADO, LADO, QImage::Format_RGB32);
    q.fill(Qt::white);
    if (imagem.isNull())
        return q;
    QPainter p(&q);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(encaixe(imagem.size()), imagem);
    return q;
}

bool carregar(const QString &caminho, QImage *quadroPronto)
{
    QString arquivo = caminho.trimmed();
    if (!arquivo.isEmpty() && !QFileInfo::exists(arquivo))
        arquivo.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (arquivo.isEmpty() || !QFileInfo(arquivo).isFile())
        return false;
    QImageReader leitor(arquivo);
    // The orientation a file may record is not applied, so the pixels are fitted as stored.
    leitor.setAutoTransform(false);
    const QImage img = leitor.read();
    if (img.isNull())
        return false;
    if (quadroPronto)
        *quadroPronto = quadro(img);
    return true;
}

} // namespace ImagemFluxo
