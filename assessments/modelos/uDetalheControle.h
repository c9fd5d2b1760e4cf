#pragma once
// "DETALHE DO CONTROLE": the editor of a control of an area, on three pages:
// the question (300) and its explanation (600); the impact (the names of
// probimpacto, storing their number) and the suggestion (600); the detailed
// plan. The question is repeated on the other two pages. Shown modally by the
// controls list, on its first page. The assistant button of each page opens
// the answer window for the question as typed (saved or not).

#include "EditorLinha.h"
#include "InstanciaUnica.h"
#include "TextosModelos.h"

#include <memory>

class QButtonGroup;
class Dataset;

namespace Ui {
class TfrmDetalheControle;
}

class TfrmDetalheControle : public EditorLinha
{
    Q_OBJECT
public:
    explicit TfrmDetalheControle(QWidget *parent = nullptr);
    ~TfrmDetalheControle() override;

    // The impact names (probimpacto) the impact box lists.
    Dataset *qryPI = nullptr;

public slots:
    void spbAssistDetClick();
    void spbAssistSugClick();
    void spbAssistPlanoClick();

protected:
    void ligar(DataBinder &binder) override;
    QWidget *primeiroCampo() const override;
    void aoAbrir() override;

private:
    void consultar(TextosModelos::PromptControle qual);

    std::unique_ptr<Ui::TfrmDetalheControle> ui;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmDetalheControle *frmDetalheControle;
