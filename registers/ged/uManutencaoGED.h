#pragma once
// The document editor: edits, not modally, the row on which the document
// register's list stands (a new or an edited document), attaches a file by its
// path and MD5, checks the required fields and saves.

#include <QDialog>

#include "InstanciaUnica.h"
#include <memory>

class CampoData;
class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QShowEvent;

namespace Ui {
class TfrmManutencaoGED;
}

class TfrmManutencaoGED : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmManutencaoGED(QWidget *parent = nullptr);
    ~TfrmManutencaoGED() override;

    // The checks before saving, in order; a failure shows its message, focuses
    // its field and returns false.
    bool ValidarCampos();

    // Made in code, not in the .ui.
    QButtonGroup *rgStatus = nullptr;

public slots:
    void spbSalvarClick();
    void spbCancelarClick();
    void spbAnexarClick();
    // Cancelar, Esc and closing: the pending insert or edit is dropped.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void carregar();
    // Puts the typed values into the row being edited.
    void guardar();
    void terminar(int resultado);

    std::unique_ptr<Ui::TfrmManutencaoGED> ui;
    CampoData *m_criacao = nullptr;
    CampoData *m_expiracao = nullptr;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmManutencaoGED *frmManutencaoGED;
