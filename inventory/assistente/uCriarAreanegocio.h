#pragma once
// The assistant's business areas of a functional area, one "NAME = purpose"
// line each: "Salvar" makes the areas (with their WHY subgroups) in the
// functional area current when the window opened.

#include "InstanciaUnica.h"
#include "JanelaSugestao.h"

class QCloseEvent;

class TfrmCriarAreanegocio : public TfrmJanelaSugestao
{
    Q_OBJECT
public:
    explicit TfrmCriarAreanegocio(QWidget *parent = nullptr);
    ~TfrmCriarAreanegocio() override;

public slots:
    void spbSalvarClick() override;

protected:
    void capturar() override;
    void closeEvent(QCloseEvent *event) override;

private:
    int m_controlador = 0;
    int m_dep = 0;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmCriarAreanegocio *frmCriarAreanegocio;
