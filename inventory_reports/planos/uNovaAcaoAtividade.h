#pragma once
// "Nova Ação da Atividade de Tratamento": one action of the monitor, new or
// changed, on the monitor's current row (qryAcoes). The activity is picked
// among the business area's activities; "Salvar" checks and stores the row,
// "Cancelar" drops the insert or edit.

#include <QDialog>

#include "InstanciaUnica.h"
#include <memory>

class CamposAcao;
class Dataset;

namespace Ui {
class TfrmNovaAcaoAtividade;
}

class TfrmNovaAcaoAtividade : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmNovaAcaoAtividade(QWidget *parent = nullptr);
    ~TfrmNovaAcaoAtividade() override;

    // The activities of the monitor's business area by title (ID_PROCESSO, TITULO_PROCESSO).
    Dataset *qryAtividades = nullptr;

public slots:
    void spbSalvarClick();
    void spbCancelarClick();

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override;

private:
    void FormShow();
    void mostrarAtividade();

    std::unique_ptr<Ui::TfrmNovaAcaoAtividade> ui;
    CamposAcao *m_campos = nullptr;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmNovaAcaoAtividade *frmNovaAcaoAtividade;
