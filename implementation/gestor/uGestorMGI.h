#pragma once
// The implementation manager: the plan of the current journey (JornadaAtualMGI)
// phase by phase, with planned and done hours, planned and actual days, dates,
// responsible and status of every action, the sums of every task, the hours
// and concluded shares of every phase, the filters, the editing of the plan
// and the button that opens the module of a task. Docked over the journey list.

#include "FormDocado.h"
#include "InstanciaUnica.h"
#include "uRelAcoesMGI.h"

#include <QHash>
#include <QList>

#include <array>
#include <memory>

class Dataset;
class GradeLinhasMGI;
class QLabel;
class QMenu;

namespace Ui {
class TfrmGestorMGI;
}

class TfrmGestorMGI : public FormDocado
{
    Q_OBJECT
public:
    explicit TfrmGestorMGI(QWidget *parent = nullptr);
    ~TfrmGestorMGI() override;

    // The plan rows on display (cached updates); the row windows edit its current row.
    Dataset *qryMODELO = nullptr;
    // The open controller's support group: the responsible people.
    Dataset *qryGA = nullptr;
    // Per phase (index 0 is "PREPARAR"): planned hours, their share, share concluded.
    QList<QLabel *> lblHorasFase;
    QList<QLabel *> lblPercFase;
    QList<QLabel *> lblConcluidoFase;
    QMenu *mnuLinha = nullptr;
    QMenu *mnuRelatorios = nullptr;
    // The description of the parent row found by the last how-to request.
    QString cParente;

    int idJornada() const { return m_idJornada; }
    int faseAtual() const { return m_fase; }
    void SelecionarFase(int fase);
    // The header: hours, shares and concluded shares of the journey.
    void CalcHoras();
    // The share of concluded action rows of each phase as the database rounds
    // it to 2 decimals; a phase without action rows has none (a null value).
    const std::array<QVariant, 5> &PercentualFases() const { return m_percFase; }
    // The share of the plan's actions concluded, as shown ("40%").
    QString PercentualTotal() const;
    QWidget *botoesDaLinha(int linha) const;
    // The actions the reports print: those of the filter in force, every
    // action of the journey while a phase is shown.
    const FiltroAcoesMGI &filtroEmVigor() const { return m_filtro; }
    // Reads the rows on display again (the phase or the filter in force),
    // staying on the row of that code when it is still shown.
    void Recarregar(const QString &codigo = {});

public slots:
    void spbVoltarClick();
    void spbFiltrarClick();
    void spbAplicarFiltroClick();
    void pnlTarefaClick();
    void pnlInserirClick();
    void pnlEditarClick();
    void pnlExcluirClick();
    // The how-to window and the occurrences of the current plan row.
    void mnuComoFazerClick();
    void mnuOcorrenciasClick();
    void btnExecutarClick();
    void spbDashboardClick();
    void spbRelatoriosClick();
    // The two reports of "Relatórios", over the journey and the filter in force.
    void mnuSinteticoClick();
    void mnuAnaliticoClick();

protected:
    void aoMostrar() override;
    void aoFechar() override;

private:
    void novaLinha(const QString &codigo);
    void abrirDetalhe();
    void abrirConsulta(const QString &sql, const QVariantMap &params);

    std::unique_ptr<Ui::TfrmGestorMGI> ui;
    GradeLinhasMGI *m_linhas = nullptr;
    struct SomaTarefa
    {
        qint64 horas = 0, realizadas = 0, diasPrevistos = 0, diasRealizados = 0;
    };
    QHash<QString, SomaTarefa> m_somas; // by the first three digits
    std::array<QVariant, 5> m_percFase;
    // The query of the rows on display and its parameters.
    QString m_sql;
    QVariantMap m_params;
    FiltroAcoesMGI m_filtro;
    int m_idJornada = 0;
    int m_fase = 1;
    InstanciaUnica m_instancia;
};

extern TfrmGestorMGI *frmGestorMGI;
