#pragma once
// The picture of the risk matrix: five levels of probability by five of
// impact, each cell coloured by the level word of its product, with the five
// words as legend.

#include <QColor>
#include <QWidget>

class MatrizRisco : public QWidget
{
    Q_OBJECT
public:
    explicit MatrizRisco(QWidget *parent = nullptr);
    QSize sizeHint() const override;

    // The colours of a level word (masculine or feminine) in the risk grids:
    // background and text; invalid colours for any other word.
    static QColor fundoNivel(const QString &palavra);
    static QColor textoNivel(const QString &palavra);

protected:
    void paintEvent(QPaintEvent *event) override;
};
