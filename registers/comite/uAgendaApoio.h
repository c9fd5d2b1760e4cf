#pragma once
// The agenda of a support-group member: the diagnostic actions of one run
// whose responsible member is the one of the diagnostic item on which the
// diagnostic answering screen stands. Read only; "Ok" closes.

#include <QDialog>

#include "InstanciaUnica.h"
#include <memory>

class Dataset;
class QShowEvent;

namespace Ui {
class TfrmAgendaApoio;
}

class TfrmAgendaApoio : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmAgendaApoio(QWidget *parent = nullptr);
    ~TfrmAgendaApoio() override;

    // "SELECT ID_GRUPOAPOIO, INIACAO_DIAGNOSTICO, FIMACAO_DIAGNOSTICO,
    // ITEM_DIAGNOSTICO, DESCSUG_DIAGNOSTICO FROM itemdiagnostico WHERE
    // ID_LOTEDIAGNOSTICO = :nPARAM0 AND ID_GRUPOAPOIO = :nPARAM1 ORDER BY
    // INIACAO_DIAGNOSTICO" on the organisation connection.
    Dataset *qryAgenda = nullptr;

    // The diagnostic item read on show: the dataset set here, else the
    // qryITEMDIAG of the registered form "frmResponderDiagnostico".
    void setItemDiagnostico(Dataset *item);

    // Panels visible at a time in the list of actions.
    static constexpr int PainelVisiveis = 5;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    Dataset *itemDiagnostico() const;
    void montarLista();

    std::unique_ptr<Ui::TfrmAgendaApoio> ui;
    Dataset *m_item = nullptr;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmAgendaApoio *frmAgendaApoio;
