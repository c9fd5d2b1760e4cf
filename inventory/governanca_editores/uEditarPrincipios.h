#pragma once
// The processing principles an activity meets: its principles checklist.

#include "InstanciaUnica.h"
#include "JanelaChecklist.h"

class TfrmEditarPrincipios : public JanelaChecklist
{
    Q_OBJECT
public:
    explicit TfrmEditarPrincipios(QWidget *parent = nullptr);
    ~TfrmEditarPrincipios() override;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmEditarPrincipios *frmEditarPrincipios;
