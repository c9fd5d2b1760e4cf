#pragma once
// "DETALHAMENTO DO NOVO CONTROLE NO DIANÓSTICO": a control typed into the
// current area of the open run, after its last control: the question (300),
// its explanation (600), the article of the law, the impact and the suggestion
// (600). It starts answered at level 1 with probability 5 and impact 4;
// "Salvar" stores it with its risk (probability x impact), "Cancelar" drops it.

#include <memory>

#include "EditorLinha.h"
#include "InstanciaUnica.h"

class Dataset;

namespace Ui {
class TfrmNovoControle;
}

class TfrmNovoControle : public EditorLinha
{
    Q_OBJECT
public:
    explicit TfrmNovoControle(QWidget *parent = nullptr);
    ~TfrmNovoControle() override;

    Dataset *qryESCOPO = nullptr; // the articles of the law
    Dataset *qryPI = nullptr;     // the impact names

    // Appends the new control of the run's area to qryITEMDIAG (the
    // workspace's controls of that area) and edits it; Accepted once stored.
    int Criar(Dataset *qryITEMDIAG, int idCenario, int idArea);

protected:
    void ligar(DataBinder &binder) override;
    QWidget *primeiroCampo() const override;
    bool gravar() override;

private:
    std::unique_ptr<Ui::TfrmNovoControle> ui;
    InstanciaUnica m_instancia;
};

extern TfrmNovoControle *frmNovoControle;
