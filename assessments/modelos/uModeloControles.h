#pragma once
// "CONTROLES E PERGUNTAS": the controls of the current area (DiagnosticoAtual),
// docked over the areas list, with the model's title and the area's name
// above them and the article of each. New and edited in TfrmDetalheControle,
// deleted, moved, and found in any model and copied here (TfrmImportarPergunta).

#include "ListaOrdenada.h"

#include <memory>

class Dataset;

namespace Ui {
class TfrmModeloControles;
}

class TfrmModeloControles : public ListaOrdenada
{
    Q_OBJECT
public:
    explicit TfrmModeloControles(QWidget *parent = nullptr);
    ~TfrmModeloControles() override;

    Dataset *qryItemMat = nullptr; // the controls of the area by ORDEM, with DESC_ESCOPO

public slots:
    void spbPerguntasClick();
    // Re-reads the list (after an import) and stands on that control.
    void Recarregar(int idControle);

protected:
    void aoMostrar() override;
    void preencherNovo() override;

private:
    std::unique_ptr<Ui::TfrmModeloControles> ui;
    int m_modelo = 0; // the model shown, taken when the list is shown
    int m_area = 0;   // the area shown
};

extern TfrmModeloControles *frmModeloControles;
