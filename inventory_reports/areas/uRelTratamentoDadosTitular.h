#pragma once
// "RELATÓRIO DE TRATAMENTO DE DADOS PESSOAIS" of one data-subject category (a
// pillar-2 catalogue item): the areas and activities whose mapping rows use it;
// then, for the whole open controller, its distinct legal bases, measures,
// transfers, sharing, third parties and kinds of access, and the item names of
// pillars 1, 5 and 7.

#include "FormRelatorioInventario.h"
#include "InstanciaUnica.h"

class TfrmRelTratamentoDadosTitular : public FormRelatorioInventario
{
    Q_OBJECT
public:
    explicit TfrmRelTratamentoDadosTitular(QWidget *parent = nullptr);
    ~TfrmRelTratamentoDadosTitular() override;

    // The category printed: the picker's item (ID_ITEM5W2H).
    void setItem(int idItem) { m_item = idItem; }
    int item() const { return m_item; }

    std::shared_ptr<ReportDocument> Preparar(QString *erro = nullptr) override;

    Dataset *qryEntrada = nullptr;

private:
    int m_item = 0;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmRelTratamentoDadosTitular *frmRelTratamentoDadosTitular;
