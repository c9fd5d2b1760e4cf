#pragma once
// "Diagnóstico de Maturidade: SELEÇÃO DO MODELO A SER APLICADO": the modal
// dialog that creates a diagnostic run of the open controller by copying the
// model chosen in its grid. The checks refuse what is missing field by field;
// the run and its copy are stored together or not at all, and a refusal keeps
// the dialog open with what was typed.

#include <QDialog>

#include <memory>

#include "InstanciaUnica.h"

class CampoData;
class Dataset;

namespace Ui {
class TfrmCriarLoteDiagnostico;
}

class TfrmCriarLoteDiagnostico : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmCriarLoteDiagnostico(QWidget *parent = nullptr);
    ~TfrmCriarLoteDiagnostico() override;

    Dataset *qryModelos = nullptr; // the organisation's models by title

    // The run the last "Salvar" created, 0 when none.
    int cenarioCriado() const { return m_criado; }

public slots:
    void btnSalvarClick();
    void edtPesquisarChange();

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::TfrmCriarLoteDiagnostico> ui;
    CampoData *m_limite = nullptr;
    int m_criado = 0;
    InstanciaUnica m_instancia;
};

extern TfrmCriarLoteDiagnostico *frmCriarLoteDiagnostico;
