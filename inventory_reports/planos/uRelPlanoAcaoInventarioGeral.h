#pragma once
// "Plano de ação geral do inventario": the current activity (its title,
// responsible person, last update, role and purpose) with, under "SUGESTÕES
// PARA O PLANO DE AÇÃO", the title and detail of each of its actions, read
// when the activity prints. The form is never shown: rptPlanoAcao is built,
// prepared and previewed.

#include <QString>

#include "FormRelatorioInventario.h"
#include "InstanciaUnica.h"
#include <memory>

class Dataset;
class Report;
class ReportDocument;

class TfrmRelPlanoAcaoInventarioGeral : public FormRelatorioInventario
{
    Q_OBJECT
public:
    explicit TfrmRelPlanoAcaoInventarioGeral(QWidget *parent = nullptr);
    ~TfrmRelPlanoAcaoInventarioGeral() override;

    // Built afresh for each printing.
    Report *rptPlanoAcao = nullptr;
    // The activity (:ID), with AGENTE, its role word.
    Dataset *qryAtividade = nullptr;
    // Its actions (:PARAM = ID_PROCESSO of the printed activity).
    Dataset *qryPlano = nullptr;

    std::shared_ptr<ReportDocument> Preparar(QString *erro = nullptr) override;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmRelPlanoAcaoInventarioGeral *frmRelPlanoAcaoInventarioGeral;
