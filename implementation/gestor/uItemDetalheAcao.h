#pragma once
// One occurrence of a plan row: a dated note with its detail and an optional
// link, typed into the occurrence list's current row in place. Every save
// stamps who saved it and when.

#include "EditorLinha.h"
#include "InstanciaUnica.h"

#include <memory>

class CampoData;

namespace Ui {
class TfrmItemDetalheAcao;
}

class TfrmItemDetalheAcao : public EditorLinha
{
    Q_OBJECT
public:
    explicit TfrmItemDetalheAcao(QWidget *parent = nullptr);
    ~TfrmItemDetalheAcao() override;

    // The heading: the description of the plan row the occurrence belongs to.
    void setTitulo(const QString &titulo);

protected:
    void ligar(DataBinder &binder) override;
    QWidget *primeiroCampo() const override;
    void aoAbrir() override;
    ChecagemCadastro checar() override;
    bool gravar() override;

private:
    std::unique_ptr<Ui::TfrmItemDetalheAcao> ui;
    CampoData *m_data = nullptr;
    InstanciaUnica m_instancia;
};

extern TfrmItemDetalheAcao *frmItemDetalheAcao;
