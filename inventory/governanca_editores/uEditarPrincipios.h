#pragma once
// The processing principles an activity meets: its principles checklist.

#include "JanelaChecklist.h"

class TfrmEditarPrincipios : public JanelaChecklist
{
    Q_OBJECT
public:
    explicit TfrmEditarPrincipios(QWidget *parent = nullptr);
    ~TfrmEditarPrincipios() override;
};

extern TfrmEditarPrincipios *frmEditarPrincipios;
