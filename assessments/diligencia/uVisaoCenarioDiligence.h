#pragma once
// The results dashboard of the due-diligence run opened for answering: the
// diagnostic dashboard over the run's own rows, reduced to the maturity box,
// the answers pie and gauge and the maturity card.

#include "uVisaoCenarioDiagnostico.h"

class TfrmVisaoCenarioDiligence : public TfrmVisaoCenarioDiagnostico
{
    Q_OBJECT
public:
    explicit TfrmVisaoCenarioDiligence(QWidget *parent = nullptr);

private:
    InstanciaUnica m_instanciaDiligencia;
};

extern TfrmVisaoCenarioDiligence *frmVisaoCenarioDiligence;
