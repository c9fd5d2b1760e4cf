#pragma once
// "RELAÇÃO DOS RISCOS POR ATIVIDADE" of the current activity: its purpose, then
// its risks by name, each with the probability, impact and stored criticality
// words on their colours and its detail, and, in the variant with measures,
// the risk's mitigation measures.

#include "FormRelatorioInventario.h"
#include "InstanciaUnica.h"

class TfrmRelRiscoLote : public FormRelatorioInventario
{
    Q_OBJECT
public:
    explicit TfrmRelRiscoLote(QWidget *parent = nullptr);
    ~TfrmRelRiscoLote() override;

    // Whether the measures section prints (the menu entry with measures sets it).
    void setMedidas(bool medidas) { m_medidas = medidas; }
    bool medidas() const { return m_medidas; }

    std::shared_ptr<ReportDocument> Preparar(QString *erro = nullptr) override;

    Dataset *qryRisco = nullptr;
    Dataset *qryMedida = nullptr;

private:
    bool m_medidas = true;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmRelRiscoLote *frmRelRiscoLote;
