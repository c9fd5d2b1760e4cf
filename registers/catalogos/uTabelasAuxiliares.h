#pragma once
// The organisation's knowledge-base catalogues, edited in one modal window of
// eight pages: legal bases, processing principles, data-subject rights, privacy
// risks, security measures, international-transfer safeguards, the names of the
// maturity levels and the kinds of access to data. Each page lists its rows on
// "Geral" and edits one on "Detalhe".

#include <QDialog>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

class DataBinder;
class Dataset;
class DatasetModel;
class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;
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

class TfrmTabelasAuxiliares : public QDialog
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
    void spbNovoClick();
    void spbEditarClick();
    void spbSalvarClick();
    void spbExcluirClick();
    void spbCancelarClick();
    void spbVoltarClick();
    void spbMedidasClick();
    void pgcTabelasChange(int pagina);

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override;
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    struct PaginaDef
    {
        Dataset *qry = nullptr;
        DatasetModel *dts = nullptr;
        QTabWidget *pgc = nullptr;
        QWidget *tsGeral = nullptr;
        QWidget *tsDetalhe = nullptr;
        QFrame *pnl = nullptr;
        QTableView *dbg = nullptr;
        QWidget *descricao = nullptr; // focused on "Novo" and "Editar"
        DataBinder *binder = nullptr;
        QString nome; // in the error messages
    };

    Dataset *criaDataset(const QString &nome, const QString &sql, const QString &tabela,
                         const QString &chave);
    void montaPagina(int pagina, Dataset *qry, DatasetModel *dts, const QStringList &colunas,
                     const QString &prefixo, const QString &nome, QWidget *descricao);
    void modoNavegacao();
    void modoEdicao();
    void voltaGeral(int pagina);
    void preencheProbImpacto();
    void limitaTexto(QWidget *memo, int limite);
    void contadorMaturidade();

    std::unique_ptr<Ui::TfrmTabelasAuxiliares> ui;
    PaginaDef m_paginas[NumPaginas];
    bool m_fechando = false;
    bool m_editando = false;
};

extern TfrmTabelasAuxiliares *frmTabelasAuxiliares;
