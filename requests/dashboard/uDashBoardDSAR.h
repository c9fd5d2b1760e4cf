#pragma once
// The request dashboard: one year of the open controller's requests in five
// cards (monthly totals and mean answer time; totals per data-subject
// category, with the mappings of a category behind its slice; monthly totals
// and mean for a chosen category; totals per right; monthly totals and mean
// for a chosen right). Every card reads its charts afresh
// (PainelSolicitacoes.h); the year list re-runs the visible card. Shown over
// the request manager, which shows again when it closes.

#include "FormDocado.h"

#include "InstanciaUnica.h"
#include "PainelSolicitacoes.h"

#include <memory>

class Dataset;
class GradeDataset;
class Grafico;

namespace Ui {
class TfrmDashBoardDSAR;
}

class TfrmDashBoardDSAR : public FormDocado
{
    Q_OBJECT
public:
    enum Cartao
    {
        Totais,
        PorTitular,
        MensalTitular,
        PorSolicitacao,
        MensalSolicitacao
    };

    explicit TfrmDashBoardDSAR(QWidget *parent = nullptr);
    ~TfrmDashBoardDSAR() override;

    Dataset *qryDetalhe5W2H = nullptr; // the mappings of the clicked category
    int cartaoAtual() const;
    int ano() const { return m_ano; }
    // The charts, by their place: card 1's two, the category pie, card 3's two,
    // the right pie, card 5's two.
    Grafico *grafico(const char *nome) const;

public slots:
    void mostrarCartao(int cartao);
    void escolherAno(int indice);
    void escolherCategoria(int linha);
    void escolherDireito(int linha);
    // A click on slice `fatia` of the category pie.
    void fatiaClicada(int fatia);

protected:
    void aoMostrar() override;

private:
    void preencher();
    void desenhar(Grafico *g, const PainelLido &lido, const QString &titulo);
    void abrirCategorias();
    void abrirDireitos();
    FiltroPainel filtro() const;

    std::unique_ptr<Ui::TfrmDashBoardDSAR> ui;
    GradeDataset *m_gradeDetalhe = nullptr;
    QList<ItemPainel> m_categorias;
    QList<ItemPainel> m_direitos;
    QList<int> m_chavesPizza; // the category id of each slice
    int m_ano = 0;
    int m_categoria = -1; // row of the chosen category / right
    int m_direito = -1;
    InstanciaUnica m_instancia;
};

extern TfrmDashBoardDSAR *frmDashBoardDSAR;
