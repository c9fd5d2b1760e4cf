#pragma once
// The two papers of the implementation manager's "Relatórios" menu, over the
// current journey (JornadaAtualMGI) and the filter in force in the manager
// (every action of the journey when the manager shows a phase):
//
//   frmRelSinteticoAcoesMGI  "RELATÓRIO SINTÉTICO DAS AÇÕES": per phase and task,
//                            the actions by the status the manager shows (open,
//                            in progress, late, concluded), planned and realised
//                            hours and days with their differences, the share of
//                            concluded actions; the journey's totals at the end
//   frmRelAnaliticoAcoesMGI  "RELATÓRIO ANALÍTICO DAS AÇÕES": per action under its
//                            phase and task, code, description, person in charge,
//                            start, limit and conclusion dates, status, planned and
//                            realised hours and days, the delay marks (an overdue
//                            limit and "ATRASADO" in red, the arrows of a concluded
//                            action) and its occurrences
//
// Days count only between dates that are there: planned days from the start to
// the limit, realised days from the start to the conclusion of a concluded
// action, each plus 1; an action without one of its dates shows "-" and adds
// nothing to the sums.

#include "FormRelatorio.h"
#include "InstanciaUnica.h"

#include <QVariantMap>

// The actions a paper of the plan prints: a condition over the columns of
// detjornadamgi with its named parameters, and how its header names it.
struct FiltroAcoesMGI
{
    QString condicao; // " AND STATUS_DETMGI = 1 ..."; empty: every action
    QVariantMap params;
    QString descricao; // "STATUS: ANDAMENTO"; empty: every action
};

class RelatorioAcoesMGI : public FormRelatorio
{
    Q_OBJECT
public:
    RelatorioAcoesMGI(const QString &nome, QWidget *parent);

protected:
    // The action rows of the journey under the filter, ordered by code, with
    // RESPONSAVEL (the member's name) and OCORRENCIAS (how many).
    Dataset *qryAcoes = nullptr;
    // The descriptions of the journey's task rows, by their first three digits.
    QHash<QString, QString> tarefas(int idJornada, QString *erro) const;
    // Reads the journey and the filter in force; false with erro when no journey is open.
    bool abrirAcoes(int *idJornada, FiltroAcoesMGI *filtro, QString *erro);
    // The header: the logo, the title, the controller, the journey and the filter.
    void cabecalho(Report &r, const QString &titulo, const FiltroAcoesMGI &filtro) const;
};

class TfrmRelSinteticoAcoesMGI : public RelatorioAcoesMGI
{
    Q_OBJECT
public:
    explicit TfrmRelSinteticoAcoesMGI(QWidget *parent = nullptr);
    ~TfrmRelSinteticoAcoesMGI() override;
    std::shared_ptr<ReportDocument> Preparar(QString *erro = nullptr) override;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

class TfrmRelAnaliticoAcoesMGI : public RelatorioAcoesMGI
{
    Q_OBJECT
public:
    explicit TfrmRelAnaliticoAcoesMGI(QWidget *parent = nullptr);
    ~TfrmRelAnaliticoAcoesMGI() override;
    std::shared_ptr<ReportDocument> Preparar(QString *erro = nullptr) override;

    Dataset *qryOcorrencias = nullptr; // the occurrences of an action, by date

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmRelSinteticoAcoesMGI *frmRelSinteticoAcoesMGI;
extern TfrmRelAnaliticoAcoesMGI *frmRelAnaliticoAcoesMGI;
