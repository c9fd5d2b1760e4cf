#pragma once
// How an activity serves the data subjects' rights: its rights checklist.

#include "JanelaChecklist.h"

class TfrmEditarDireitosTitular : public JanelaChecklist
{
    Q_OBJECT
public:
    explicit TfrmEditarDireitosTitular(QWidget *parent = nullptr);
    ~TfrmEditarDireitosTitular() override;
};

extern TfrmEditarDireitosTitular *frmEditarDireitosTitular;
