#pragma once
// The controller's detail window: edits the row on which the register's list
// stands (modally, for a new or edited controller) or shows it read-only (not
// modally, after a double click on the list).

#include <QDialog>
#include <QPointer>

#include "Dataset.h"
#include "InstanciaUnica.h"

#include <memory>

class DataBinder;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;

namespace Ui {
class TfrmDetalheAgente;
}

class TfrmDetalheAgente : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDetalheAgente(QWidget *parent = nullptr);
    ~TfrmDetalheAgente() override;

    // The dataset edited (the register's qryAgente unless another is set).
    void setDataset(Dataset *dataset);
    Dataset *dataset() const { return m_ds; }

    // The checks before saving, in order: the controller's CNPJ/CPF, the legal
    // representative's CPF, the DPO's CNPJ/CPF, the two e-mails. A failure shows
    // its message, focuses its field and returns false. On success the name
    // loses its trailing blanks and the numbers are kept as digits only.
    bool ValidarCampo();

    // Made in code, not in the .ui.
    QButtonGroup *rgStatus = nullptr;

public slots:
    void spbSalvarClick();
    void spbVoltarClick();
    void imgLogoClick();
    // Voltar, Esc and the close box: a pending insert or edit is dropped.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    void mostrarLogo();
    bool gravar();

    std::unique_ptr<Ui::TfrmDetalheAgente> ui;
    QPointer<Dataset> m_ds;
    DataBinder *m_binder = nullptr;
    bool m_edicao = false; // shown for an insert or edit

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmDetalheAgente *frmDetalheAgente;
