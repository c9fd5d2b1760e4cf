/*
 * Draws the five-by-five risk matrix and maps level words to colours. One table of five levels,
 * lowest first, holds each level's masculine and feminine word with its background and text
 * colours. nivel() finds a word's row in that table, and both colour lookups and the painter read
 * from that row. Each cell's word comes from NivelRiscoAtividade for its probability and impact,
 * so the cell colours follow that function, while the axis labels and the legend are read straight
 * from the table.
 */
#include "MatrizRisco.h"

#include <QPainter>

#include "RegrasGovernanca.h"

namespace {

// The five words, lowest first, with their feminine forms.
const struct
{
    const char *masculino;
    const char *feminino;
    QColor fundo;
    QColor texto;
} kNiveis[] = {
    {"MUITO BAIXO", "MUITO BAIXA", QColor(79, 255, 167), QColor(126, 126, 126)},
    {"BAIXO", "BAIXA", QColor(159, 255, 207), QColor(126, 126, 126)},
    {"MODERADO", "MODERADA", QColor(255, 174, 136), QColor(Qt::white)},
    {"ALTO", "ALTA", QColor(255, 128, 128), QColor(Qt::white)},
    {"MUITO ALTO", "MUITO ALTA", QColor(242, 0, 0), QColor(Qt::white)},
};

// Exact, case-sensitive match against either form; the index doubles as the level, 0 lowest and 4
// highest, and -1 means no level.
int nivel(const QString &palavra)
{
    for (int i = 0; i < 5; ++i)
        if (palavra == QLatin1String(kNiveis[i].masculino) || palavra == QLatin1String(kNiveis[i].feminino))
            return i;
    return -1;
}

} // namespace

MatrizRisco::MatrizRisco(QWidget *parent) : QWidget(parent) {}

QSize MatrizRisco::sizeHint() const
{
    return {640, 420};
}

QColor MatrizRisco::fundoNivel(const QString &palavra)
{
    const int i = nivel(palavra);
    return i < 0 ? QColor() : kNiveis[i].fundo;
}

QColor MatrizRisco::textoNivel(const QString &palavra)
{
    const int i = nivel(palavra);
    return i < 0 ? QColor() : kNiveis[i].texto;
}

void MatrizRisco::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const int margem = 110;
    const int legenda = 150;
    // lado is the side of one cell, the smaller of the horizontal and vertical room divided by
    // five, never below 20. At the 640x420 size hint: (640-110-150-20)/5 = 72 and (420-110)/5 =
    // 62, so lado = 62 and the grid is 310 pixels square.
    const int lado = qMax(20, qMin((width() - margem - legenda - 20) / 5, (height() - margem) / 5));
    const QRect grade(margem, 10, lado * 5, lado * 5);
    QFont fonte = font();
    fonte.setPointSize(qMax(6, lado / 8));
    p.setFont(fonte);
    for (int prob = 1; prob <= 5; ++prob) {
        for (int imp = 1; imp <= 5; ++imp) {
            const QString palavra = NivelRiscoAtividade(prob, imp);
            // Probability grows upwards: with lado 62 and grid bottom 319, prob 1 spans 258..319
            // and prob 5 sits at the top.
            const QRect celula(grade.left() + (imp - 1) * lado, grade.bottom() - prob * lado + 1, lado, lado);
            p.fillRect(celula, fundoNivel(palavra));
            p.setPen(Qt::black);
            p.drawRect(celula);
            p.setPen(textoNivel(palavra));
            p.drawText(celula, Qt::AlignCenter, QString::number(prob * imp));
        }
        p.setPen(Qt::black);
        // Row labels use the feminine word of the same index as the row's probability,
        // right-aligned in the left margin.
        p.drawText(QRect(0, grade.bottom() - prob * lado + 1, margem - 6, lado),
                   Qt::AlignRight | Qt::AlignVCenter, QString::fromLatin1(kNiveis[prob - 1].feminino));
    }
    for (int imp = 1; imp <= 5; ++imp)
        p.drawText(QRect(grade.left() + (imp - 1) * lado, grade.bottom() + 4, lado, 30),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                   QString::fromLatin1(kNiveis[imp - 1].masculino));
    p.drawText(QRect(grade.left(), grade.bottom() + 40, grade.width(), 24), Qt::AlignCenter,
               QStringLiteral("IMPACTO"));
    p.save();
    // The painter is rotated a quarter turn so the axis title reads bottom to top; save/restore
    // keeps the rotation off the legend drawn next.
    p.translate(12, grade.center().y());
    p.rotate(-90);
    p.drawText(QRect(-grade.height() / 2, -12, grade.height(), 24), Qt::AlignCenter,
               QStringLiteral("PROBABILIDADE"));
    p.restore();
    for (int i = 0; i < 5; ++i) {
        // The legend lists the highest level first, one swatch every 30 pixels down from the
        // grid's top.
        const QRect amostra(grade.right() + 20, grade.top() + i * 30, 24, 20);
        p.fillRect(amostra, kNiveis[4 - i].fundo);
        p.setPen(Qt::black);
        p.drawRect(amostra);
        p.drawText(amostra.right() + 8, amostra.top(), legenda, 20, Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromLatin1(kNiveis[4 - i].masculino));
    }
}
