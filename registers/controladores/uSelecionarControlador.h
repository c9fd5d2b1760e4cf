#pragma once
// The controller picker shown by the login to users of levels 1 to 8: it lists
// the controllers granted to the user and opens the one chosen.
//
// exec() returns QDialog::Accepted when a controller was opened, and
// QDialog::Rejected when the program must end (the user has no grant, or chose
// "Sair do Sistema"); on that road the picker has already reset the central
// logged-in mark and written its audit entries, and the login ends the program.

#include <QDialog>

#include "InstanciaUnica.h"
#include <memory>

class Dataset;
class DatasetModel;

namespace Ui {
class TfrmSelecionarControlador;
}

class TfrmSelecionarControlador : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmSelecionarControlador(QWidget *parent = nullptr);
    ~TfrmSelecionarControlador() override;

    // The controllers granted to nID_Usuario, by name.
    Dataset *qryPermissao = nullptr;

    int exec() override;

public slots:
    void spbSelecionarClick();
    void spbSairClick();
    // Esc does not leave the picker: only a choice or "Sair do Sistema" does.
    void reject() override;

private:
    // Writes the entry, opens the grants; false when there is none (the
    // message was shown and the program must end).
    bool FormShow();
    void resetarMarcaCentral();

    std::unique_ptr<Ui::TfrmSelecionarControlador> ui;
    DatasetModel *m_modelo = nullptr;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmSelecionarControlador *frmSelecionarControlador;
