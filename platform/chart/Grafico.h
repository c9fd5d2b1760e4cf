#pragma once
// A chart on screen: pie, vertical or horizontal bars (side by side or stacked
// to 100%), areas or lines, from a GraficoDados (categories and named series of
// values, colours as "#RRGGBB"). A click on a slice, bar, area or line point
// emits the category clicked; the chart can be copied to the clipboard as a
// picture. Report pages draw the same data with ReportGrafico
// (GraficoRelatorio.h); gauges are Medidor (Medidor.h).
//
//   GraficoDados d;
//   d.tipo = GraficoDados::Pizza;
//   d.titulo = QStringLiteral("PLANO DE AÇÃO");
//   d.categorias = {"A FAZER", "FAZENDO", "CONCLUIDO", "ATRASADO"};
//   GraficoSerie s;
//   s.valores = {3, 2, 5, 1};
//   s.cores = {"#1CB5FF", "#FFAE5E", "#63BF1E", "#FF0000"};
//   d.series = {s};
//   d.marcas = GraficoDados::Percentuais;        // "27%" on each slice
//   chtPlano->setDados(d);                        // Grafico *chtPlano in the form
//   chtPlano->setBotaoCopiar(true);
//   connect(chtPlano, &Grafico::clicado, this, [this](const QString &categoria) { abrirLista(categoria); });
//   connect(chtPlano, &Grafico::copiado, this,
//           [] { Dialogs::information(QStringLiteral("Copiado para Área de Transferência")); });

#include "GraficoDados.h"

#include <QImage>
#include <QWidget>

class QChart;
class QChartView;
class QToolButton;

// The copy button of a chart or picture: a small flat tool button with the
// copy icon, for the caller to place and connect.
QToolButton *NovoBotaoCopiar(QWidget *pai);

class Grafico : public QWidget
{
    Q_OBJECT
public:
    explicit Grafico(QWidget *parent = nullptr);
    ~Grafico() override;

    // Shows the data (the chart is rebuilt; safe from a slot of clicado).
    void setDados(const GraficoDados &dados);
    const GraficoDados &dados() const { return m_dados; }
    QString titulo() const { return m_dados.titulo; }

    // The chart on screen, for reading what it shows (its series, slices and
    // axes); replaced by every setDados.
    QChart *chart() const;
    QChartView *vista() const { return m_vista; }

    // The chart as a picture of the given size (empty: the widget's size),
    // drawn with the widget's fonts.
    QImage imagem(const QSize &tamanho = {}) const;
    // Puts the picture at the widget's size on the clipboard and emits copiado.
    void copiarImagem();
    // A small button at the lower left, below the chart, hint "Copiar para a área de
    // transferência", that copies the chart.
    void setBotaoCopiar(bool mostrar);
    QToolButton *botaoCopiar() const { return m_copiar; }

signals:
    // The category of the slice or bar clicked (as given in the data) and the
    // name of its series.
    void clicado(const QString &categoria, const QString &serie);
    // The same click by the category's position in the data (names may repeat).
    void clicadoEm(int categoria, const QString &serie);
    void copiado();

private:
    void ligarCliques(QChart *chart);
    void emitirClique(int categoria, const QString &serie);

    GraficoDados m_dados;
    QChartView *m_vista = nullptr;
    QToolButton *m_copiar = nullptr;
};
