#pragma once
// The grant window: which controllers the user selected in the users window may
// work in. Shown modally from the users window's "Permissão".

#include <QDialog>

#include "InstanciaUnica.h"
#include <memory>

class Dataset;
class DatasetModel;

namespace Ui {
class TfrmPermissaoAcesso;
}

class TfrmPermissaoAcesso : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmPermissaoAcesso(QWidget *parent = nullptr);
    ~TfrmPermissaoAcesso() override;

    // The user's grants, with the controller's name (cached updates).
    Dataset *qryUsuarioAgente = nullptr;
    // Every controller of the organisation: this window's own list, so that no
    // other screen's current controller moves.
    Dataset *qryControlador = nullptr;

    // The user whose grants are shown (taken from the users window on show).
    int usuario() const { return m_idUsuario; }

    // Refuses to show for anyone but the global administrator.
    void setVisible(bool visible) override;

public slots:
    void FormShow();
    // Grants the controller under the left grid's cursor.
    void SpeedButton2Click();
    // Removes the grant under the right grid's cursor.
    void SpeedButton1Click();
    void Button1Click();

private:
    std::unique_ptr<Ui::TfrmPermissaoAcesso> ui;
    DatasetModel *m_modeloAgente = nullptr;
    DatasetModel *m_modeloPermissao = nullptr;
    int m_idUsuario = 0;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmPermissaoAcesso *frmPermissaoAcesso;
