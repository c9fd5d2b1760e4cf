#pragma once
// The organisation's knowledge-base catalogues, edited in one modal window of
// eight pages: legal bases, processing principles, data-subject rights, privacy
// risks, security measures, international-transfer safeguards, the names of the
// maturity levels and the kinds of access to data. Each page lists its rows on
// "Geral" and edits one on "Detalhe".

#include <QString>
#include <QVariant>

#include <memory>

#include "FormCadastro.h"
#include "InstanciaUnica.h"

class Dataset;
class DatasetModel;
class QWidget;

namespace Ui {
class TfrmTabelasAuxiliares;
}

// The catalogue risk rule: impact weighs 1, 2, 4, 8, 16 for the levels 1 to 5
// (any other or missing impact gives the score 0), the score is probability x
// weight (a missing probability counts as 0) and the level word follows the
// score: up to 3 "MUITO BAIXO", 4 to 8 "BAIXO", 9 to 16 "MODERADO",
// 17 to 20 "ALTO", above 20 "MUITO ALTO".
struct RiscoCatalogo
{
    double pontos = 0;
    QString nivel;
};
RiscoCatalogo CalculaRiscoCatalogo(const QVariant &probabilidade, const QVariant &impacto);

class TfrmTabelasAuxiliares : public CadastroDialogo
{
    Q_OBJECT
public:
    // The pages, in the order of the page selector.
    enum Pagina
    {
        pgBL,
        pgPT,
        pgDT,
        pgRP,
        pgMS,
        pgGT,
        pgMAT,
        pgACE,
        NumPaginas
    };

    explicit TfrmTabelasAuxiliares(QWidget *parent = nullptr);
    ~TfrmTabelasAuxiliares() override;

    // Datasets, open while the window is shown; other windows bind to them.
    Dataset *qryBL = nullptr;
    Dataset *qryPT = nullptr;
    Dataset *qryDT = nullptr;
    Dataset *qryRP = nullptr;
    Dataset *qryPROBIM = nullptr;
    Dataset *qryMS = nullptr;
    Dataset *qryGT = nullptr;
    Dataset *qryMAT = nullptr;
    Dataset *qryACE = nullptr;
    DatasetModel *dtsBL = nullptr;
    DatasetModel *dtsPT = nullptr;
    DatasetModel *dtsDT = nullptr;
    DatasetModel *dtsRP = nullptr;
    DatasetModel *dtsPROBIM = nullptr;
    DatasetModel *dtsMS = nullptr;
    DatasetModel *dtsGT = nullptr;
    DatasetModel *dtsMAT = nullptr;
    DatasetModel *dtsACE = nullptr;

    // The dataset of a page.
    Dataset *dataset(int pagina) const;
    int paginaAtual() const;

public slots:
    void FormShow();
    void spbListagemClick();
    // The maturity names are only edited: no new row, no deletion.
    void spbNovoClick() override;
    void spbExcluirClick() override;
    void spbMedidasClick();
    void pgcTabelasChange(int pagina);

protected:
    void aoMostrar() override { FormShow(); }
    // The deadline of a right and the level of a risk are set before storing.
    bool gravar() override;
    // While a row is edited the page stays put: every page selector waits.
    void modoNavegacao() override;
    void modoEdicao() override;
    // What is left unsaved goes with the window, and the queries close.
    void closeEvent(QCloseEvent *event) override;

private:
    Dataset *criaDataset(const QString &nome, const QString &sql, const QString &tabela,
                         const QString &chave);
    void montaPagina(Dataset *qry, DatasetModel *dts, const QStringList &colunas, const QString &prefixo,
                     const QString &nome, QWidget *descricao);
    void voltaGeral(int pagina);
    void preencheProbImpacto();
    void limitaTexto(QWidget *memo, int limite);
    void contadorMaturidade();

    std::unique_ptr<Ui::TfrmTabelasAuxiliares> ui;
    Dataset *m_qry[NumPaginas] = {};
    bool m_editando = false;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmTabelasAuxiliares *frmTabelasAuxiliares;
