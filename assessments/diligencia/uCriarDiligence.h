#pragma once
// "DUE DILIGENCE:" and the supplier's name: the due-diligence runs of the
// current supplier (DiagnosticoAtual::fornecedor), docked, each with a bar of
// its answered controls (read when the window is shown). A run is created
// from a model (TfrmCriarLoteDiligence), edited in the panel above the grid,
// deleted after a question and opened for answering. Users above level 1 see
// the runs and nothing more.

#include <QHash>

#include <memory>

#include "FormDocado.h"
#include "InstanciaUnica.h"

class CampoData;
class DataBinder;
class Dataset;
class QButtonGroup;

namespace Ui {
class TfrmCriarDiligence;
}

class TfrmCriarDiligence : public FormDocado
{
    Q_OBJECT
public:
    explicit TfrmCriarDiligence(QWidget *parent = nullptr);
    ~TfrmCriarDiligence() override;

    Dataset *qryCenario = nullptr;    // the supplier's runs with STATUS
    Dataset *qryMaturidade = nullptr; // per run: NAORESP, RESP
    Dataset *qryAREADIAG = nullptr;   // the areas of the run last opened

    // The width of the green part of a run's bar, -1 when it has no count row.
    int larguraBarra(int idLote) const;
    // The supplier's name as the heading shows it.
    QString nomeFornecedor() const { return m_nome; }

public slots:
    void spbNovoClick();
    void spbEditarClick();
    void spbExcluirClick();
    void spbAbrirClick();
    void btnSalvarClick();
    void btnVoltarEdicaoClick();

protected:
    void aoMostrar() override;

private:
    void lerRespostas();
    int atual() const;

    std::unique_ptr<Ui::TfrmCriarDiligence> ui;
    DataBinder *m_binder = nullptr;
    QButtonGroup *m_status = nullptr;
    CampoData *m_validacao = nullptr;
    QHash<int, std::pair<int, int>> m_respostas; // run -> RESP, NAORESP
    QString m_nome;
    InstanciaUnica m_instancia;
};

extern TfrmCriarDiligence *frmCriarDiligence;
