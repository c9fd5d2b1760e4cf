#pragma once
// "ÁREAS DE ATENÇÃO": the areas of the current model (DiagnosticoAtual),
// docked over the model list, with the model's title above them. New and
// edited in TfrmDetalheAreaNegocio, deleted with their controls, moved, and
// opened into their controls. The row the user stands on is the current area.
// "Consultar" waits for the assistant and stays disabled.

#include "ListaOrdenada.h"

#include <memory>

class Dataset;

namespace Ui {
class TfrmModeloAreasAtencao;
}

class TfrmModeloAreasAtencao : public ListaOrdenada
{
    Q_OBJECT
public:
    explicit TfrmModeloAreasAtencao(QWidget *parent = nullptr);
    ~TfrmModeloAreasAtencao() override;

    Dataset *qrySubGruMat = nullptr; // the areas of the model by ORDEM

public slots:
    void spbPerguntasClick();
    void spbConsultarClick();

protected:
    void aoMostrar() override;
    void preencherNovo() override;
    void linhaAtualMudou() override;

private:
    std::unique_ptr<Ui::TfrmModeloAreasAtencao> ui;
    int m_modelo = 0; // the model shown, taken when the list is shown
};

extern TfrmModeloAreasAtencao *frmModeloAreasAtencao;
