#pragma once
// The technical opinion of the current activity.

#include "InstanciaUnica.h"
#include "JanelaParecer.h"

class TfrmParecerTecnico : public JanelaParecer
{
    Q_OBJECT
public:
    explicit TfrmParecerTecnico(QWidget *parent = nullptr);
    ~TfrmParecerTecnico() override;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmParecerTecnico *frmParecerTecnico;
