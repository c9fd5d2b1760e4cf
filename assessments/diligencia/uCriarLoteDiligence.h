#pragma once
// "Diagnóstico de Maturidade: SELEÇÃO DO MODELO A SER APLICADO NO DUE
// DILIGENCE": the modal dialog that creates a due-diligence run of the
// current supplier by copying the model chosen in its grid. The checks refuse
// what is missing field by field; the run and its copy are stored together
// or not at all, and a refusal keeps the dialog open with what was typed.

#include <QDialog>

#include <memory>

#include "InstanciaUnica.h"

class Dataset;

namespace Ui {
class TfrmCriarLoteDiligence;
}

class TfrmCriarLoteDiligence : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmCriarLoteDiligence(QWidget *parent = nullptr);
    ~TfrmCriarLoteDiligence() override;

    Dataset *qryModelos = nullptr; // the organisation's models by title

    // The run the last "Salvar" created, 0 when none.
    int loteCriado() const { return m_criado; }

public slots:
    void btnSalvarClick();
    void edtPesquisarChange(const QString &texto);

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::TfrmCriarLoteDiligence> ui;
    int m_criado = 0;
    InstanciaUnica m_instancia;
};

extern TfrmCriarLoteDiligence *frmCriarLoteDiligence;
