#pragma once
// The two printed listings of the implementation model, complete (with each
// row's detail text) and simple: every row in code order, each phase on a page
// of its own opened by its line (bold on #DFDFDF, with the phase's hours),
// each task line bold on #F2F2F2 with its task's hours, and the model's total
// in the header. Never shown: the report is prepared and previewed.

#include <QWidget>

#include "InstanciaUnica.h"

#include <memory>

class Dataset;
class Report;
class ReportDocument;

class TfrmListagemMGI : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmListagemMGI(QWidget *parent = nullptr, bool completa = true);
    ~TfrmListagemMGI() override;

    // Prints the rows of qryCheck (every row of the model, by code), with total
    // as the header's total hours.
    std::shared_ptr<ReportDocument> Preparar(Dataset *qryCheck, const QString &total,
                                             QString *erro = nullptr);
    // Prepares and shows the preview; a failure shows "Erro ao preparar o relatório: ".
    bool Visualizar(Dataset *qryCheck, const QString &total, QWidget *parent = nullptr);

private:
    bool m_completa;
    std::unique_ptr<Report> m_rpt; // built afresh for each printing
    InstanciaUnica m_instancia;
};

class TfrmListagemMGISimples : public TfrmListagemMGI
{
    Q_OBJECT
public:
    explicit TfrmListagemMGISimples(QWidget *parent = nullptr);

private:
    InstanciaUnica m_instancia;
};

extern TfrmListagemMGI *frmListagemMGI;
extern TfrmListagemMGISimples *frmListagemMGISimples;
