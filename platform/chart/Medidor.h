#pragma once
// A gauge of a value from 0 to 100 with a caption, painted by hand: a bar
// filled in proportion (the value and "%" at its right, the caption at its
// left), or a semicircular dial (the value under the arc, the caption below).
// Values outside 0..100 are limited to it.
//
//   auto *gg = new Medidor(pnlKPI);
//   gg->setLegenda(QStringLiteral("WHAT\r\nDados Classificados"));
//   gg->setValor(int(percentual));       // "73%"
//   gg->setEstilo(Medidor::Mostrador);   // the default is Barra

#include <QColor>
#include <QWidget>

class Medidor : public QWidget
{
    Q_OBJECT
public:
    enum Estilo
    {
        Barra,
        Mostrador
    };

    explicit Medidor(QWidget *parent = nullptr);

    int valor() const { return m_valor; }
    void setValor(int valor);
    // The value as written beside the gauge: "73%".
    QString textoValor() const;
    QString legenda() const { return m_legenda; }
    void setLegenda(const QString &legenda); // "\r\n", "\r" or "\n" break lines
    Estilo estilo() const { return m_estilo; }
    void setEstilo(Estilo estilo);
    // The filled part (default green #008040) and the rest (light grey #E4E4E4).
    void setCores(const QColor &preenchimento, const QColor &fundo);
    QColor corPreenchimento() const { return m_cor; }
    QColor corFundo() const { return m_fundo; }

    QSize sizeHint() const override;

    // Paints a gauge into any rectangle (a screen, a picture or a report page).
    static void desenhar(QPainter &painter, const QRectF &rect, int valor, const QString &legenda,
                         Estilo estilo, const QColor &preenchimento, const QColor &fundo, const QFont &fonte);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_valor = 0;
    QString m_legenda;
    Estilo m_estilo = Barra;
    QColor m_cor = QColor(0x00, 0x80, 0x40);
    QColor m_fundo = QColor(0xE4, 0xE4, 0xE4);
};
