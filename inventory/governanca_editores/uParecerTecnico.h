#pragma once
// The technical opinion of the current activity.

#include "JanelaParecer.h"

class TfrmParecerTecnico : public JanelaParecer
{
    Q_OBJECT
public:
    explicit TfrmParecerTecnico(QWidget *parent = nullptr);
    ~TfrmParecerTecnico() override;
};

extern TfrmParecerTecnico *frmParecerTecnico;
