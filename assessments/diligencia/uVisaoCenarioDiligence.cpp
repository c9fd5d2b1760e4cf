/*
 * Builds the diagnostic dashboard in its Diligencia mode and registers it as
 * frmVisaoCenarioDiligence.
 */
#include "uVisaoCenarioDiligence.h"

TfrmVisaoCenarioDiligence *frmVisaoCenarioDiligence = nullptr;

TfrmVisaoCenarioDiligence::TfrmVisaoCenarioDiligence(QWidget *parent)
    : TfrmVisaoCenarioDiagnostico(VisaoResultados::Diligencia, parent)
{
    m_instanciaDiligencia.registrar(frmVisaoCenarioDiligence, this);
}
