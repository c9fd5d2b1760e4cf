/*
 * Wraps a QChartView whose chart is rebuilt from the stored GraficoDados on every setDados.
 * GraficoMontagem builds the chart, ligarCliques ties each series' clicks back to a category
 * position, and emitirClique emits that position both by name and by index. The same stored data
 * renders the picture sent to the clipboard, and the copy button goes into its own row below the
 * view the first time it is requested.
 */
#include "Grafico.h"

#include "GraficoMontagem.h"

#include <QAbstractBarSeries>
#include <QAreaSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

Grafico::Grafico(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_vista = new QChartView(this);
    m_vista->setRenderHint(QPainter::Antialiasing);
    m_vista->setFrameShape(QFrame::NoFrame);
    layout->addWidget(m_vista);
    // An empty data set is shown at once, so the view holds a chart built by GraficoMontagem from
    // the start.
    setDados({});
}

Grafico::~Grafico() = default;

QChart *Grafico::chart() const
{
    return m_vista->chart();
}

void Grafico::setDados(const GraficoDados &dados)
{
    // Stored before the new chart is built, because the click handlers read m_dados when a click
    // arrives.
    m_dados = dados;
    QChart *novo = GraficoMontagem::montar(m_dados, font()).release();
    ligarCliques(novo);
    QChart *antigo = m_vista->chart();
    m_vista->setChart(novo);
    // Later: this may run from a slot of the old chart's own click.
    if (antigo)
        antigo->deleteLater();
}

void Grafico::ligarCliques(QChart *chart)
{
    const QList<QAbstractSeries *> series = chart->series();
    for (QAbstractSeries *serie : series) {
        if (auto *pizza = qobject_cast<QPieSeries *>(serie)) {
            connect(pizza, &QPieSeries::clicked, this, [this, pizza](QPieSlice *fatia) {
                // The slice's position is its category. The series name is the first series' name,
                // or empty when the data has no series.
                const int c = int(pizza->slices().indexOf(fatia));
                if (c >= 0 && c < m_dados.categorias.size())
                    emitirClique(c, m_dados.series.value(0).nome);
            });
        } else if (auto *barras = qobject_cast<QAbstractBarSeries *>(serie)) {
            connect(barras, &QAbstractBarSeries::clicked, this, [this](int posicao, QBarSet *conjunto) {
                // Bar positions are mapped through GraficoMontagem, and a negative result means no
                // category matched, so nothing is emitted.
                const int c = GraficoMontagem::categoriaNaPosicao(m_dados, posicao);
                if (c >= 0)
                    emitirClique(c, conjunto->property("serie").toString());
            });
        } else {
            auto emitir = [this, serie](const QPointF &ponto) {
                // Horizontal bar types put the categories on the y axis, so y is rounded instead
                // of x. On a line chart, a click at x 2.6 rounds to position 3.
                const bool horiz = m_dados.tipo == GraficoDados::BarrasHorizontais ||
                                   m_dados.tipo == GraficoDados::BarrasHorizontais100;
                const int c = GraficoMontagem::categoriaNaPosicao(
                    m_dados, int(std::lround(horiz ? ponto.y() : ponto.x())));
                if (c >= 0)
                    emitirClique(c, serie->property("serie").toString());
            };
            // Area and line series get this handler; series of any other type get no click
            // handling.
            if (auto *area = qobject_cast<QAreaSeries *>(serie))
                connect(area, &QAreaSeries::clicked, this, emitir);
            else if (auto *linha = qobject_cast<QLineSeries *>(serie))
                connect(linha, &QLineSeries::clicked, this, emitir);
        }
    }
}

void Grafico::emitirClique(int categoria, const QString &serie)
{
    // Callers pass only non-negative positions, and the pie handler also checks the upper bound
    // before calling.
    emit clicado(m_dados.categorias.at(categoria), serie);
    emit clicadoEm(categoria, serie);
}

QImage Grafico::imagem(const QSize &tamanho) const
{
    // An empty size, as with the default argument, means the widget's current size.
    const QSize t = tamanho.isEmpty() ? size() : tamanho;
    // The scale is the screen's logical dots per inch over 72: 96 dpi gives about 1.33.
    return GraficoMontagem::imagem(m_dados, t, font(), logicalDpiY() / 72.0);
}

void Grafico::copiarImagem()
{
    QGuiApplication::clipboard()->setImage(imagem());
    emit copiado();
}

QToolButton *NovoBotaoCopiar(QWidget *pai)
{
    auto *b = new QToolButton(pai);
    b->setIcon(QIcon::fromTheme(QStringLiteral("edit-copy"),
                                pai->style()->standardIcon(QStyle::SP_FileDialogContentsView)));
    b->setAutoRaise(true);
    b->setFixedSize(22, 22);
    return b;
}

void Grafico::setBotaoCopiar(bool mostrar)
{
    // The button and its row are created only once; later calls only show or hide the button.
    if (!m_copiar) {
        m_copiar = NovoBotaoCopiar(this);
        m_copiar->setObjectName(QStringLiteral("btnCopiar"));
        m_copiar->setToolTip(QStringLiteral("Copiar para a área de transferência"));
        connect(m_copiar, &QToolButton::clicked, this, &Grafico::copiarImagem);
        // On a row of its own below the chart, so that it never covers what
        // the chart draws.
        auto *linha = new QHBoxLayout;
        linha->setContentsMargins(2, 0, 2, 2);
        linha->addWidget(m_copiar);
        linha->addStretch();
        // layout() is the QVBoxLayout made in the constructor, so the cast holds and the row goes
        // below the view.
        qobject_cast<QVBoxLayout *>(layout())->addLayout(linha);
    }
    m_copiar->setVisible(mostrar);
}
