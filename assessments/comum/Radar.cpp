#include "Radar.h"

#include <QFont>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Fontes.h"

namespace {

// Point sizes taken at 96 dpi, as pixel heights, so the pictures do not
// depend on the device's resolution: 10 pt is 13 px, 7 pt is 9 px.
QFont fonteRadar(int pixels, bool negrito = false)
{
    QFont f(FamiliaRoboto());
    f.setPixelSize(pixels);
    f.setBold(negrito);
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

// Text whose cell's top-left corner is at (x, y).
void escreverRadar(QPainter &p, int x, int y, const QString &texto)
{
    p.drawText(QPoint(x, y + QFontMetrics(p.font()).ascent()), texto);
}

const QColor CINZA_RADAR(0x80, 0x80, 0x80);

// A label whose cell would start at (x, y), kept whole inside a picture of
// lado x lado pixels and, where it can be, clear of the text in evitar (the
// spoke's value). One that would run past the right-hand edge or over that
// text is broken between words onto two lines, the second where the one line
// would have stood, when both then fit beside its point; else one past the
// edge is moved in to end at it (and to start at the left-hand edge, the top
// or the bottom when it would run past those). Returns where the text went.
QRect escreverRotuloRadar(QPainter &p, int lado, int x, int y, const QString &texto, const QRect &evitar = {})
{
    constexpr int margem = 2;
    const QFontMetrics fm(p.font());
    const int direita = lado - margem; // a label ends left of this column
    const int largura = fm.horizontalAdvance(texto);
    const auto dentro = [&](int valor, int tamanho, int limite) {
        return std::max(margem, std::min(valor, limite - tamanho));
    };
    const bool passa = x + largura > direita;
    const QRect longe = evitar.isEmpty() ? QRect() : evitar.adjusted(-4, 0, 4, 0); // a space's width apart
    if (passa || QRect(x, y, largura, fm.height()).intersects(longe)) {
        // the break that leaves the wider of the two lines narrowest
        QString primeira, segunda;
        int melhor = -1;
        for (qsizetype i = texto.indexOf(QLatin1Char(' ')); i >= 0;
             i = texto.indexOf(QLatin1Char(' '), i + 1)) {
            const QString a = texto.left(i).trimmed();
            const QString b = texto.mid(i + 1).trimmed();
            if (a.isEmpty() || b.isEmpty())
                continue;
            const int maior = std::max(fm.horizontalAdvance(a), fm.horizontalAdvance(b));
            if (melhor < 0 || maior < melhor) {
                melhor = maior;
                primeira = a;
                segunda = b;
            }
        }
        const int altura = fm.lineSpacing() + fm.height();
        // the second line where the one line would have been, the first above it:
        // both stay above the point, clear of its spoke
        const QRect duas(std::max(x, margem), dentro(y - fm.lineSpacing(), altura, lado - margem), melhor,
                         altura);
        if (melhor >= 0 && duas.x() + melhor <= direita && (passa || !duas.intersects(longe))) {
            escreverRadar(p, duas.x(), duas.y(), primeira);
            escreverRadar(p, duas.x(), duas.y() + fm.lineSpacing(), segunda);
            return duas;
        }
    }
    const QRect uma(dentro(x, largura, direita), dentro(y, fm.height(), lado - margem), largura, fm.height());
    escreverRadar(p, uma.x(), uma.y(), texto);
    return uma;
}

} // namespace

VarianteRadar VarianteRadar::cenario()
{
    VarianteRadar v;
    v.tituloTabela = QStringLiteral("QUADRO QUALITATIVO DA MATURIDADE POR ÁREA DE ATENÇÃO");
    v.cabecalhos = {QStringLiteral("ÁREA DE ATENÇÃO"), QStringLiteral("MATURIDADE")};
    v.xCabecalhos = {10, 500};
    v.xColunas = {10, 90, 500};
    return v;
}

VarianteRadar VarianteRadar::geral()
{
    VarianteRadar v = cenario();
    v.cabecalhos = {QStringLiteral("CENÁRIOS DE DIAGNÓSTICOS"), QStringLiteral("MATURIDADE")};
    v.xCabecalhos = {90, 500};
    v.xColunas = {90, 500};
    return v;
}

VarianteRadar VarianteRadar::resumo()
{
    VarianteRadar v;
    v.tamanho = 550;
    v.centro = 270;
    v.tituloTabela = QStringLiteral("QUADRO QUALITATIVO DA POR ÁREA DE ATENÇÃO");
    v.tituloNoQuartoDaLargura = false;
    v.cabecalhos = {QStringLiteral("ÁREA DE ATENÇÃO"), QStringLiteral("MATURIDADE")};
    v.xCabecalhos = {10, 200};
    v.xColunas = {10, 50, 230};
    return v;
}

QPoint PontoRadar(int centro, int i, int n, double valor)
{
    const double a = n > 0 ? 2 * std::numbers::pi * i / n : 0;
    // std::nearbyint rounds a half to the even neighbour (the default rounding mode).
    const int dx = int(std::nearbyint(std::cos(a) * valor * RAIO_RADAR));
    const int dy = int(std::nearbyint(std::sin(a) * valor * RAIO_RADAR));
    return {centro + dx, centro - dy};
}

QImage DesenharRadar(const QList<LinhaRadar> &linhas, const QString &titulo, const VarianteRadar &variante)
{
    const int s = variante.tamanho;
    const int c = variante.centro;
    const int n = int(linhas.size());
    QImage img(s, s, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);

    // rings[k] is the ring of value (10 - k) / 10: rings[0] the outer one, rings[10] the centre
    QList<QPolygon> aneis(11);
    QPolygon dados;
    for (int i = 0; i < n; ++i) {
        for (int k = 0; k <= 10; ++k)
            aneis[k] << PontoRadar(c, i, n, (10 - k) / 10.0);
        dados << PontoRadar(c, i, n, linhas.at(i).valor);
    }
    if (n > 0) {
        for (QPolygon &anel : aneis)
            anel << anel.first();
        dados << dados.first();

        // fewer than three areas make no polygon: the rings are drawn as circles
        const auto anel = [&](int k) {
            if (n >= 3) {
                p.drawPolyline(aneis[k]);
                return;
            }
            const double r = (10 - k) / 10.0 * RAIO_RADAR;
            p.drawEllipse(QPointF(c, c), r, r);
        };
        p.setPen(QPen(QColor(0x00, 0xF4, 0x7A), 2));
        anel(0);
        p.setPen(QPen(QColor(0xEE, 0xEE, 0xEE), 1));
        for (int k = 1; k <= 10; ++k)
            anel(k);
        p.setPen(QPen(QColor(0xFF, 0x80, 0x80), 2));
        p.drawPolyline(dados);
        const QPen raio(QColor(0x95, 0xDD, 0xFF), 1);
        const QPen valor(QColor(0xFF, 0x80, 0x80), 4);
        for (int i = 0; i < n; ++i) {
            QPolygon linha;
            for (int k = 0; k <= 10; ++k)
                linha << aneis[k].at(i);
            p.setPen(raio);
            p.drawPolyline(linha);
            p.setPen(valor);
            p.drawLine(aneis[10].at(i), dados.at(i));
        }
    }

    p.setPen(Qt::black);
    p.setFont(fonteRadar(13));
    escreverRadar(p, 15, 15, titulo);

    p.setFont(fonteRadar(9));
    p.setPen(CINZA_RADAR);
    for (int i = 0; i < n; ++i) {
        const QPoint ponto = dados.at(i);
        const QRect valor = escreverRotuloRadar(p, s, ponto.x() + 7, ponto.y() - 15,
                                                TextoPercentual(linhas.at(i).valor * 100));
        const QPoint fora = aneis[0].at(i);
        escreverRotuloRadar(p, s, fora.x() + 7, fora.y() - 15, linhas.at(i).rotulo, valor);
    }
    return img;
}

QImage DesenharTabelaRadar(const QList<LinhaRadar> &linhas, const QSize &tamanho,
                           const VarianteRadar &variante)
{
    QImage img(tamanho.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setFont(fonteRadar(9, true));
    p.setPen(QColor(0xFF, 0x00, 0x00));
    const int x = variante.tituloNoQuartoDaLargura ? tamanho.width() / 2 / 2 : 10;
    escreverRadar(p, x, 10, variante.tituloTabela);
    p.setPen(QColor(0x00, 0x80, 0x00));
    for (int i = 0; i < variante.cabecalhos.size() && i < variante.xCabecalhos.size(); ++i)
        escreverRadar(p, variante.xCabecalhos.at(i), 28, variante.cabecalhos.at(i));
    p.setFont(fonteRadar(9));
    p.setPen(CINZA_RADAR);
    int y = 55;
    for (const LinhaRadar &linha : linhas) {
        for (int i = 0; i < linha.textos.size() && i < variante.xColunas.size(); ++i)
            escreverRadar(p, variante.xColunas.at(i), y, linha.textos.at(i));
        y += 12;
    }
    return img;
}

QRect AreaDesenhadaRadar(const QList<LinhaRadar> &linhas, const VarianteRadar &variante)
{
    double maior = 1;
    for (const LinhaRadar &l : linhas)
        maior = std::max(maior, std::abs(l.valor));
    // the widest pen (the value lines, 4 pixels with square ends) reaches 2 past its point
    const int baixo = variante.centro + int(std::ceil(maior * RAIO_RADAR)) + 8;
    return {0, 0, variante.tamanho, std::clamp(baixo, 1, variante.tamanho)};
}

QSize TamanhoMinimoTabelaRadar(const QList<LinhaRadar> &linhas, const VarianteRadar &variante)
{
    const QFontMetrics negrito(fonteRadar(9, true));
    const QFontMetrics normal(fonteRadar(9));
    const int titulo = negrito.horizontalAdvance(variante.tituloTabela);
    // the title at a quarter of the width: W / 4 + titulo <= W
    int largura = variante.tituloNoQuartoDaLargura ? (titulo * 4 + 2) / 3 : 10 + titulo;
    for (int i = 0; i < variante.cabecalhos.size() && i < variante.xCabecalhos.size(); ++i)
        largura = std::max(largura,
                           variante.xCabecalhos.at(i) + negrito.horizontalAdvance(variante.cabecalhos.at(i)));
    // a long text of an inner column runs under the next one whatever the width: the last column counts
    const int ultima = int(variante.xColunas.size()) - 1;
    for (const LinhaRadar &l : linhas)
        if (ultima >= 0 && ultima < l.textos.size())
            largura = std::max(largura,
                               variante.xColunas.at(ultima) + normal.horizontalAdvance(l.textos.at(ultima)));
    const int altura = 55 + 12 * int(linhas.size()) + 4;
    return {largura + 10, altura};
}

QSize TamanhoTabelaRadarPara(const QSize &caixa, const QList<LinhaRadar> &linhas,
                             const VarianteRadar &variante)
{
    const QSize minimo = TamanhoMinimoTabelaRadar(linhas, variante);
    if (caixa.width() <= 0 || caixa.height() <= 0)
        return minimo;
    const double k =
        std::max({1.0, double(minimo.width()) / caixa.width(), double(minimo.height()) / caixa.height()});
    return {int(std::ceil(caixa.width() * k)), int(std::ceil(caixa.height() * k))};
}

QString TextoPercentual(double percentual)
{
    // Brazilian figures whatever the computer's settings, as the tabulation writes them.
    QLocale ptBr(QLocale::Portuguese, QLocale::Brazil);
    ptBr.setNumberOptions(QLocale::OmitGroupSeparator);
    return ptBr.toString(percentual, 'f', 2) + QLatin1Char('%');
}
