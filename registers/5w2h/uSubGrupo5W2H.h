#pragma once
// The subgroup window of the 5W2H catalogue: the subgroups of the pillar chosen
// in the pillar window (frmGrupo5W2H->qryGR5W2H), their items through the item
// window, and the pillar's listing.

#include "FormCadastro.h"
#include "InstanciaUnica.h"

#include <QString>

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

    // The pillar's heading.
    void setTitulo(const QString &titulo);

    // Next ORDEM of a new subgroup.
    int nOrdem = 0;

public slots:
    void spbNovoClick() override;
    void spbItensClick();
    void spbListagemClick();

protected:
    void aoMostrar() override;
    void preencherNovo() override;
    // Back to the pillar window.
    void closeEvent(QCloseEvent *event) override;

private:
    std::unique_ptr<Ui::TfrmSubGrupo5W2H> ui;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmSubGrupo5W2H *frmSubGrupo5W2H;
