#pragma once
// The header window of a journey: name, responsible, dates and status of the
// journey list's current row, typed in place and stored by "Salvar".

#include <QDialog>

#include "InstanciaUnica.h"

#include <memory>

class CampoData;
class DataBinder;
class Dataset;

namespace Ui {
class TfrmDetalheJornadaMGI;
}

class TfrmDetalheJornadaMGI : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDetalheJornadaMGI(QWidget *parent = nullptr);
    ~TfrmDetalheJornadaMGI() override;

    // Shows the window (modal) on the row the dataset is inserting or editing.
    int Abrir(Dataset *jornada);

public slots:
    void spbSalvarClick();
    void spbVoltarClick();

protected:
    void reject() override;

private:
    std::unique_ptr<Ui::TfrmDetalheJornadaMGI> ui;
    Dataset *m_ds = nullptr;
    DataBinder *m_binder = nullptr;
    QList<CampoData *> m_datas;
    InstanciaUnica m_instancia;
};

extern TfrmDetalheJornadaMGI *frmDetalheJornadaMGI;
