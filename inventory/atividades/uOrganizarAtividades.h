#pragma once
// "Reordenar": the business area's activities in their display order, moved up
// and down one place at a time (each move stored at once).

#include <QDialog>

#include "InstanciaUnica.h"
#include <memory>

class Dataset;

namespace Ui {
class TfrmOrganizarAtividades;
}

class TfrmOrganizarAtividades : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmOrganizarAtividades(QWidget *parent = nullptr);
    ~TfrmOrganizarAtividades() override;

    // Every column of the area's activities by ORDEM.
    Dataset *qryOrganizar = nullptr;

    // Shows the window modally for the business area.
    void Mostrar(int idLotemap);

public slots:
    void spbCimaClick();
    void spbBaixoClick();
    void spbVoltarClick();

protected:
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void mover(int passo);

    std::unique_ptr<Ui::TfrmOrganizarAtividades> ui;
    int m_area = 0;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmOrganizarAtividades *frmOrganizarAtividades;
