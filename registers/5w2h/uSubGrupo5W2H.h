#pragma once
// The subgroup window of the 5W2H catalogue: the subgroups of the pillar chosen
// in the pillar window (frmGrupo5W2H->qryGR5W2H), their items through the item
// window, and the pillar's listing. Closed, the pillar window shows again.

#include "FormCadastro.h"

#include <memory>

namespace Ui {
class TfrmSubGrupo5W2H;
}

class TfrmSubGrupo5W2H : public CadastroDialogo
{
    Q_OBJECT
public:
    explicit TfrmSubGrupo5W2H(QWidget *parent = nullptr);
    ~TfrmSubGrupo5W2H() override;

public slots:
    void spbItensClick();
    void spbListagemClick();

protected:
    void aoMostrar() override;
    void preencherNovo() override;

private:
    std::unique_ptr<Ui::TfrmSubGrupo5W2H> ui;
};

extern TfrmSubGrupo5W2H *frmSubGrupo5W2H;
