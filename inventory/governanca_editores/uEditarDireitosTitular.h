#pragma once
// How an activity serves the data subjects' rights: its rights checklist.

#include "InstanciaUnica.h"
#include "JanelaChecklist.h"

class TfrmEditarDireitosTitular : public JanelaChecklist
{
    Q_OBJECT
public:
    explicit TfrmEditarDireitosTitular(QWidget *parent = nullptr);
    ~TfrmEditarDireitosTitular() override;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmEditarDireitosTitular *frmEditarDireitosTitular;
