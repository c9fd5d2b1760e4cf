#pragma once
// The detail of a plan row, typed into the manager's current row in place:
// description and detail, and for an action its hours, dates, responsible and
// status. Every save stamps who saved it and when.

#include <QDialog>

#include "InstanciaUnica.h"

#include <functional>
#include <memory>

class CampoData;
class DataBinder;
class Dataset;
class QLabel;

namespace Ui {
class TfrmDetalheGestorMGI;
}

class TfrmDetalheGestorMGI : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDetalheGestorMGI(QWidget *parent = nullptr);
    ~TfrmDetalheGestorMGI() override;

    QLabel *lblTarefa = nullptr;

    // Shows the window (modal) on the row the dataset is inserting or editing,
    // offering the responsible people of responsaveis; aoTerminar runs once the
    // window closes on it (the manager's header).
    int Abrir(Dataset *linha, Dataset *responsaveis, std::function<void()> aoTerminar);

public slots:
    void spbSalvarClick();
    void spbVoltarClick();
    void spbAssistenteClick();

protected:
    void reject() override;

private:
    std::unique_ptr<Ui::TfrmDetalheGestorMGI> ui;
    Dataset *m_ds = nullptr;
    DataBinder *m_binder = nullptr;
    QList<CampoData *> m_datas;
    std::function<void()> m_aoTerminar;
    InstanciaUnica m_instancia;
};

extern TfrmDetalheGestorMGI *frmDetalheGestorMGI;

// "USUÁRIO: " + the user's name + " em " + the date and time of now.
QString CarimboAcessoMGI();
