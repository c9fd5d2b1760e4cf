#pragma once
// The legal opinion of the current activity.

#include "JanelaParecer.h"

class TfrmParecerJuridico : public JanelaParecer
{
    Q_OBJECT
public:
    explicit TfrmParecerJuridico(QWidget *parent = nullptr);
    ~TfrmParecerJuridico() override;
};

extern TfrmParecerJuridico *frmParecerJuridico;
