#pragma once
// The item detail window of the implementation model: a new or existing task
// or action typed into the editor's current row in place (description,
// detail, and for an action its estimate in hours), and the assistant's
// summary of the description.

#include <QDialog>

#include "InstanciaUnica.h"

#include <memory>

class DataBinder;
class Dataset;
class QLabel;

namespace Ui {
class TfrmDetalheMGI;
}

class TfrmDetalheMGI : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDetalheMGI(QWidget *parent = nullptr);
    ~TfrmDetalheMGI() override;

    QLabel *lblFase = nullptr;
    QLabel *lblTarefa = nullptr;

    // Shows the window (modal) on the row the dataset is inserting or editing;
    // "Salvar" stores it, "Voltar" drops it; either way aoTerminar runs once
    // the window closes on it (the editor's hours).
    int Abrir(Dataset *linha, std::function<void()> aoTerminar);

public slots:
    void spbSalvarClick();
    void spbVoltarClick();
    void spbAssistenteClick();

protected:
    void reject() override;

private:
    std::unique_ptr<Ui::TfrmDetalheMGI> ui;
    Dataset *m_ds = nullptr;
    DataBinder *m_binder = nullptr;
    std::function<void()> m_aoTerminar;
    InstanciaUnica m_instancia;
};

extern TfrmDetalheMGI *frmDetalheMGI;

// The choices of the hours list; a typed whole number is taken too.
QStringList HorasSugeridasMGI();
