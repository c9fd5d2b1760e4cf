#pragma once
// The functional-area dashboard of the open controller, docked over the
// functional-area list: five tiles and a pie card per functional area, the
// pivot of functional areas against the data items of a 5W2H pillar with the
// sensitive data marked, the seven pillar gauges and two bar charts. Every
// showing reads everything again (DashboardFuncional.h computes it).

#include "FormDocado.h"

#include "DashboardFuncional.h"
#include "InstanciaUnica.h"

#include <QList>
#include <QVector>

#include <memory>

class Grafico;
class Medidor;
class QFrame;
class QLabel;

namespace Ui {
class TfrmDashboardFuncional;
}

class TfrmDashboardFuncional : public FormDocado
{
    Q_OBJECT
public:
    explicit TfrmDashboardFuncional(QWidget *parent = nullptr);
    ~TfrmDashboardFuncional() override;

    // The tile numbers, left to right.
    QList<QLabel *> tiles;
    // One card per functional area (a white panel with its pie and its label).
    QList<QFrame *> cartoes;
    // WHAT, WHO, WHY, WHERE, WHEN, HOW, HOW LONG (each with its caption at its left).
    QList<Medidor *> medidores;

    // The pivot's text as its rows and columns read: row 0 the item names,
    // column 0 the functional areas.
    QString TextoGrade(int linha, int coluna) const;
    // The pie of a card and its label.
    static Grafico *GraficoCartao(QFrame *cartao);
    static QLabel *RotuloCartao(QFrame *cartao);

public slots:
    void spbFiltrarClick();
    void spbVoltarClick();

protected:
    void aoMostrar() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void preencherTiles(const QVector<LinhaResumo> &areas);
    void preencherCartoes(const QVector<LinhaResumo> &areas);
    void posicionarCartoes();
    void preencherMedidores();
    void PreencherGridLGPD(const GradeLGPD &grade);
    void limparGrade();

    std::unique_ptr<Ui::TfrmDashboardFuncional> ui;
    QVector<CartaoPizza> m_cartoes;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmDashboardFuncional *frmDashboardFuncional;
