#pragma once
// The assistant's functional areas for a company of the controller's segment:
// "Salvar" makes a functional area of every non-blank answer line.

#include "InstanciaUnica.h"
#include "JanelaSugestao.h"

class TfrmCriarDepartamento : public TfrmJanelaSugestao
{
    Q_OBJECT
public:
    explicit TfrmCriarDepartamento(QWidget *parent = nullptr);
    ~TfrmCriarDepartamento() override;

public slots:
    void spbSalvarClick() override;

protected:
    void capturar() override;

private:
    int m_controlador = 0;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmCriarDepartamento *frmCriarDepartamento;
