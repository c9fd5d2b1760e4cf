#pragma once
// The item window of the 5W2H catalogue: the items of the subgroup chosen in
// the subgroup window (frmGrupo5W2H->qryIT5W2H), kept numbered 1..n in their
// order, each with its detail text, legal basis and legal support.

#include "FormCadastro.h"

#include <memory>

namespace Ui {
class TfrmItem5W2H;
}

class TfrmItem5W2H : public CadastroDialogo
{
    Q_OBJECT
public:
    explicit TfrmItem5W2H(QWidget *parent = nullptr);
    ~TfrmItem5W2H() override;

public slots:
    void spbExcluirClick() override;
    // Numbers the subgroup's items 1, 2, 3 ... in their order, in one
    // transaction; false (and the message shown) when it failed.
    bool Renumerar();

protected:
    void aoMostrar() override;
    void preencherNovo() override;
    bool gravar() override;

private:
    void carregaBasesLegais();
    void mostraBaseLegal();

    std::unique_ptr<Ui::TfrmItem5W2H> ui;
};

extern TfrmItem5W2H *frmItem5W2H;
