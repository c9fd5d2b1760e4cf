#pragma once
// The business-area dashboard of the open controller: an option panel and
// seven cards of charts (personal data, action plan, mean risks, mean risks
// per business area, total risks, legal bases, activities). Every option
// re-reads its charts (DashboardAreaNegocio.h). A click on a slice or bar
// opens, floating over the card, the list of the rows it counted; every list
// exports to a workbook, the activities list opens an activity in the
// activity editor ("Abrir ROPA"), and every chart copies itself to the
// clipboard. "Visão 360º e Rastreabilidade" shows the 360-degree view.

#include "FormDocado.h"

#include "DashboardAreaNegocio.h"
#include "InstanciaUnica.h"

#include <QHash>
#include <QList>

#include <memory>

class Dataset;
class Grafico;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace Ui {
class TfrmDashBoardAreaNegocio;
}

class TfrmDashBoardAreaNegocio : public FormDocado
{
    Q_OBJECT
public:
    explicit TfrmDashBoardAreaNegocio(QWidget *parent = nullptr);
    ~TfrmDashBoardAreaNegocio() override;

    // A floating list: its panel, title band, export button, grid and dataset.
    struct Lista
    {
        ListaExportacao tipo;
        QFrame *painel = nullptr;
        QLabel *titulo = nullptr;
        QToolButton *exportar = nullptr;
        QTableView *grade = nullptr;
        QPushButton *voltar = nullptr;
        Dataset *ds = nullptr;
    };

    Grafico *grafico(GraficoDashboard g) const { return m_graficos.value(int(g)); }
    const GraficoLido &lido(GraficoDashboard g) const;
    Lista &lista(ListaExportacao l) { return m_listas[int(l)]; }
    // The option of each card, by the card's index (0..6).
    QList<QPushButton *> opcoes;
    QPushButton *spbAbrirROPA = nullptr;
    // The access code asked before "Abrir ROPA" opens an activity of a protected area.
    QFrame *pnlSenhaROPA = nullptr;
    QLineEdit *edtSenhaROPA = nullptr;

    int cartaoAtual() const;

public slots:
    // Chooses the option of a card (0..6), as its panel's click does.
    void escolherOpcao(int cartao);
    // A click on category `categoria` of a chart.
    void graficoClicado(GraficoDashboard grafico, int categoria);
    void spbEstreitarClick();
    void pnlVisao360Click();
    void spbAbrirROPAClick();
    void spbEntrarROPAClick();
    void spbVoltarClick();

protected:
    void aoMostrar() override;

private:
    void criarGraficos();
    void criarListas();
    void preencherCartao(int cartao);
    void destacar(int cartao);
    void mostrarLista(ListaExportacao tipo, const PedidoLista &pedido);
    void exportar(ListaExportacao tipo);
    void detalheAvaliacao(ListaExportacao tipo);
    void abrirAtividade(int idProcesso);
    ContextoDashboard contexto() const;

    std::unique_ptr<Ui::TfrmDashBoardAreaNegocio> ui;
    QHash<int, Grafico *> m_graficos;
    QHash<int, GraficoLido> m_lidos;
    Lista m_listas[9];
    QStringList m_legendas;   // the option captions while the panel is narrowed
    int m_areaAtividades = 0; // the business area of the activities list
    int m_atividadeROPA = 0;  // the activity waiting for its area's access code

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmDashBoardAreaNegocio *frmDashBoardAreaNegocio;
