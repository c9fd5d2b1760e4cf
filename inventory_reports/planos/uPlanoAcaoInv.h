#pragma once
// "PLANO DE AÇÃO DO INVENTARIO": the actions of the current activity, edited
// directly in the activity editor's dataset (DadosAtividade::qryPLANOINV). The
// page "Geral" lists them; "Detalhe" edits one. Browsing and editing switch
// the page and the button set together; the window is always left browsing.

#include <QDialog>

#include "InstanciaUnica.h"
#include <memory>

class CamposAcao;
class Dataset;

namespace Ui {
class TfrmPlanoAcaoInv;
}

class TfrmPlanoAcaoInv : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmPlanoAcaoInv(QWidget *parent = nullptr);
    ~TfrmPlanoAcaoInv() override;

    bool editando() const;

public slots:
    void spbNovoClick();
    void spbEditarClick();
    void spbSalvarClick();
    void spbCancelarClick();
    void spbExcluirClick();
    void spbImprimirClick();
    void spbVoltarClick();

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override;

private:
    void FormShow();
    void modoNavegacao();
    void modoEdicao();

    std::unique_ptr<Ui::TfrmPlanoAcaoInv> ui;
    CamposAcao *m_campos = nullptr;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmPlanoAcaoInv *frmPlanoAcaoInv;

// The activity editor's "Plano de Ação": the window, modally, for the current
// activity; the editor's action count is read again afterwards. Nothing
// happens without a current activity.
void AbrirPlanoAcaoAtividade();
