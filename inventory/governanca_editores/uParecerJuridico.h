#pragma once
// The legal opinion of the current activity.

#include "InstanciaUnica.h"
#include "JanelaParecer.h"

class TfrmParecerJuridico : public JanelaParecer
{
    Q_OBJECT
public:
    explicit TfrmParecerJuridico(QWidget *parent = nullptr);
    ~TfrmParecerJuridico() override;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmParecerJuridico *frmParecerJuridico;
