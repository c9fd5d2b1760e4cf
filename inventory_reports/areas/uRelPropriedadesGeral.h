#pragma once
// "RELATÓRIO DE TRATAMENTO DE DADOS PESSOAIS" of the current business area: the
// controller's identification, why the area treats personal data (each
// activity with its purpose), the distinct legal bases, measures, transfers
// with their guarantee, sharing with its purpose, third parties with the
// object of their contract and kinds of access of the area's activities; then,
// always, the area's data mapping of pillars 1, 2, 5 and 7
// (frmRelMDTratamentoDados).

#include "FormRelatorioInventario.h"
#include "InstanciaUnica.h"

class TfrmRelPropriedadesGeral : public FormRelatorioInventario
{
    Q_OBJECT
public:
    explicit TfrmRelPropriedadesGeral(QWidget *parent = nullptr);
    ~TfrmRelPropriedadesGeral() override;

    std::shared_ptr<ReportDocument> Preparar(QString *erro = nullptr) override;

    Dataset *qryAtividade = nullptr; // the area's activities by ORDEM

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmRelPropriedadesGeral *frmRelPropriedadesGeral;
