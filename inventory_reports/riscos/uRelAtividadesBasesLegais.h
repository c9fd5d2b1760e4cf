#pragma once
// The current activity with its legal bases ("LISTAGEM DAS ATIVIDADES DE
// TRATAMENTO E BASES LEGAIS", frmRelAtividadesBasesLegais) or with its evidence
// and attachments ("LISTAGEM DAS ATIVIDADES DE TRATAMENTO E EVIDÊNCIAS",
// frmRelAtividadesEvidencias): title, responsible, update date, role and
// purpose, then the activity's rows.

#include "FormRelatorioInventario.h"
#include "InstanciaUnica.h"

struct DadosRelatorioInventario;

class RelatorioAtividadeLista : public FormRelatorioInventario
{
    Q_OBJECT
public:
    RelatorioAtividadeLista(bool evidencias, const QString &nome, QWidget *parent);
    std::shared_ptr<ReportDocument> Preparar(QString *erro = nullptr) override;

    Dataset *qryLista = nullptr; // the legal bases or the evidence of the activity

private:
    bool m_evidencias;
};

class TfrmRelAtividadesBasesLegais : public RelatorioAtividadeLista
{
    Q_OBJECT
public:
    explicit TfrmRelAtividadesBasesLegais(QWidget *parent = nullptr);
    ~TfrmRelAtividadesBasesLegais() override;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

class TfrmRelAtividadesEvidencias : public RelatorioAtividadeLista
{
    Q_OBJECT
public:
    explicit TfrmRelAtividadesEvidencias(QWidget *parent = nullptr);
    ~TfrmRelAtividadesEvidencias() override;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmRelAtividadesBasesLegais *frmRelAtividadesBasesLegais;
extern TfrmRelAtividadesEvidencias *frmRelAtividadesEvidencias;

// The header of the activity reports: "AGENTE:" with the controller, the
// title, "LEI GERAL DE PROTEÇÃO DE DADOS" and the business area's title.
ReportBand *cabecalhoAtividade(Report &r, const DadosRelatorioInventario &d, const QString &titulo);
