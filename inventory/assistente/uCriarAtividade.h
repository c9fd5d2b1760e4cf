#pragma once
// The assistant's processing activities of a business area, one "NAME =
// purpose" line each: "Salvar" makes the activities in the business area
// current when the window opened.

#include "InstanciaUnica.h"
#include "JanelaSugestao.h"

class TfrmCriarAtividade : public TfrmJanelaSugestao
{
    Q_OBJECT
public:
    explicit TfrmCriarAtividade(QWidget *parent = nullptr);
    ~TfrmCriarAtividade() override;

    // The business area the activities go to (taken when the window opens).
    int area() const { return m_area; }

public slots:
    void spbSalvarClick() override;

protected:
    void capturar() override;

private:
    int m_controlador = 0;
    int m_area = 0;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmCriarAtividade *frmCriarAtividade;
