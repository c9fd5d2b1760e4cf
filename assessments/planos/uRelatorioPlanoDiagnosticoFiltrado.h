#pragma once
// The monitor's list of a run's plans as it is shown (its rows, in its order),
// A4 landscape: under the run's title and the criterion line, once the blue
// column heads, then per control its question, risk class, response, person,
// dates, day counts and status badge, with its observations, suggestion and
// notes below. The form is never shown: rptGeral is built for each printing
// and previewed or saved as a PDF.

#include <QString>
#include <QWidget>

#include <memory>

#include "InstanciaUnica.h"

class Dataset;
class ReportDocument;

// What the page header says besides the controller.
struct CabecalhoPlanoFiltrado
{
    int lote = 0;
    QString titulo;   // TITULO_LOTEDIAGNOSTICO
    QString criterio; // "TOTAL DE AÇÕES ...:   " and the counter
};

class TfrmRelatorioPlanoDiagnosticoFiltrado : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmRelatorioPlanoDiagnosticoFiltrado(QWidget *parent = nullptr);
    ~TfrmRelatorioPlanoDiagnosticoFiltrado() override;

    // plano: the monitor's qryPlanoAcao (its cursor does not move).
    std::shared_ptr<ReportDocument> Preparar(Dataset *plano, const CabecalhoPlanoFiltrado &cabecalho,
                                             QString *erro = nullptr);
    bool Visualizar(Dataset *plano, const CabecalhoPlanoFiltrado &cabecalho, QWidget *parent = nullptr);
    bool SalvarPdf(Dataset *plano, const CabecalhoPlanoFiltrado &cabecalho, const QString &arquivo,
                   QString *erro = nullptr);

private:
    InstanciaUnica m_instancia;
};

extern TfrmRelatorioPlanoDiagnosticoFiltrado *frmRelatorioPlanoDiagnosticoFiltrado;
