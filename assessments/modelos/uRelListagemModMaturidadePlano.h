#pragma once
// "LISTAGEM DE MODELOS DE DIAGNÓSTICO": the printed listing of the current
// model (DiagnosticoAtual). Header: the organisation's name, "PROGRAMA DE
// ADEQUAÇÃO E SUSTENTAÇÃO", the listing's title and the model's title; one
// block per area in the order the areas were created (their keys, not their
// ORDEM), each with its controls by ORDEM: the question, the explanation, the
// suggestion under "SUGESTÃO PARA UM PLANO DE AÇÃO" and, in the complete
// listing only, the detailed plan. Footer: the print date, the page and the user.

#include "FormRelatorio.h"
#include "InstanciaUnica.h"

class TfrmRelListagemModMaturidadePlano : public FormRelatorio
{
    Q_OBJECT
public:
    explicit TfrmRelListagemModMaturidadePlano(QWidget *parent = nullptr);
    ~TfrmRelListagemModMaturidadePlano() override;

    // "Completa" prints the detailed plans, "  Simples" does not.
    void setCompleta(bool completa) { m_completa = completa; }
    bool completa() const { return m_completa; }

    std::shared_ptr<ReportDocument> Preparar(QString *erro = nullptr) override;

    Dataset *qryGrupo = nullptr; // the areas of the model, by key
    Dataset *qryItem = nullptr;  // the controls of the model's areas, by ORDEM, with their article

private:
    bool m_completa = false;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmRelListagemModMaturidadePlano *frmRelListagemModMaturidadePlano;
