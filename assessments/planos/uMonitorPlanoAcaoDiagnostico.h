#pragma once
// "Diagnóstico: MONITOR DO PLANO DE AÇÃO": the action plans of the rated
// controls of the open run, counted by status and listed with their dates,
// delay and status, filtered by status ("Exibir") and by person in charge;
// one plan at a time is changed in the edit panel; the list is printed or
// e-mailed as a PDF to the person.
//
// Every opening starts over (first entry, no person, the controller's people
// and responses read again). The counters follow the person but not the
// filter entry; the list follows both. A save, even one the database refused,
// hides the panel and reads list and counters again.

#include <QDialog>

#include <memory>
#include <optional>

#include "InstanciaUnica.h"
#include "RegrasPlanoDiagnostico.h"
#include "uRelatorioPlanoDiagnosticoFiltrado.h"

class CamposPlanoDiagnostico;
class DataBinder;
class Dataset;

namespace Ui {
class TfrmMonitorPlanoAcaoDiagnostico;
}

class GuardaDigitado;

class TfrmMonitorPlanoAcaoDiagnostico : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmMonitorPlanoAcaoDiagnostico(QWidget *parent = nullptr);
    ~TfrmMonitorPlanoAcaoDiagnostico() override;

    // The listed controls: every itemdiagnostico column, RISCOINERENTE (the
    // class of the inherent risk), DESCACAO (the response's name),
    // RESPONSAVEL_ACAO (the person's name) and ATRASO (the delay as shown).
    Dataset *qryPlanoAcao = nullptr;
    // One row of counters: TOTAL, ABERTO, ANDAMENTO, ATRASADA, CONCLUIDO.
    Dataset *qryStatusAcao = nullptr;
    // The open controller's support group by ORDEM; its current row is the
    // person of the filter.
    Dataset *qryGA = nullptr;
    // The responses (acao).
    Dataset *qryACAO = nullptr;

    // The run shown (lotediagnostico.ID_LOTEDIAGNOSTICO) and its title.
    int lote() const { return m_lote; }
    QString tituloLote() const { return m_tituloLote; }
    PlanoDiagnostico::Filtro filtro() const;
    // The picked person, while "FILTRAR POR RESPONSÁVEL" is ticked.
    std::optional<int> responsavel() const;
    PlanoDiagnostico::Contadores contadores() const { return m_contadores; }

signals:
    // "E-mail" came to its end: whether the message went out.
    void emailTerminado(bool enviado);

public slots:
    void cbxFiltroChange();
    void chkResponsavelClick();
    void cbxResponsavelChange();
    void spbDetalhesClick();
    void spbSalvarClick();
    void spbCancelarClick();
    void spbImprimirClick();
    void spbEmailClick();
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    // AbrirTabelas: the counters.
    void AbrirTabelas();
    // AbrirTabelasSelecao: the list; false when it stopped at "no actions for this person".
    bool AbrirTabelasSelecao();
    bool abrir(Dataset *ds, const QString &sql, const QVariantMap &params);
    void mostrarEdicao(bool visivel);
    CabecalhoPlanoFiltrado cabecalhoRelatorio() const;

    std::unique_ptr<Ui::TfrmMonitorPlanoAcaoDiagnostico> ui;
    CamposPlanoDiagnostico *m_campos = nullptr;
    DataBinder *m_binder = nullptr;
    PlanoDiagnostico::Contadores m_contadores;
    int m_lote = 0;
    QString m_tituloLote;
    int m_responsavel = 0; // ID_GRUPOAPOIO of the picked person
    InstanciaUnica m_instancia;
    GuardaDigitado *m_guarda = nullptr;
};

extern TfrmMonitorPlanoAcaoDiagnostico *frmMonitorPlanoAcaoDiagnostico;

// The workspace's "Monitor do Plano de Ação": the monitor, modally, on the open run.
void AbrirMonitorPlanoAcaoDiagnostico();
