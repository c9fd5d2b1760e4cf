#pragma once
// "RELAÇÃO DOS RISCOS POR ATIVIDADE" of the current business area: one line per
// catalogue risk among the area's activity risks, highest average of
// probability × impact first, with the criticality word of the average on its
// colour and the number of its rows; a risk matrix at the foot of each page.

#include "FormRelatorioInventario.h"
#include "InstanciaUnica.h"

class TfrmRelRiscoAreaNegocio : public FormRelatorioInventario
{
    Q_OBJECT
public:
    explicit TfrmRelRiscoAreaNegocio(QWidget *parent = nullptr);
    ~TfrmRelRiscoAreaNegocio() override;

    std::shared_ptr<ReportDocument> Preparar(QString *erro = nullptr) override;

    // The picture at the foot of the pages: the 5 × 5 probability and impact
    // matrix, each cell on the colour of its product's level.
    static QImage matrizRiscos();

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmRelRiscoAreaNegocio *frmRelRiscoAreaNegocio;
