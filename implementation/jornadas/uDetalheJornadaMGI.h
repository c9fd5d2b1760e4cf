#pragma once
// The header window of a journey: name, responsible, dates and status of the
// journey list's current row, typed in place and stored by "Salvar".

#include "EditorLinha.h"
#include "InstanciaUnica.h"

#include <memory>

class CampoData;

namespace Ui {
class TfrmDetalheJornadaMGI;
}

class TfrmDetalheJornadaMGI : public EditorLinha
{
    Q_OBJECT
public:
    explicit TfrmDetalheJornadaMGI(QWidget *parent = nullptr);
    ~TfrmDetalheJornadaMGI() override;

protected:
    void ligar(DataBinder &binder) override;
    QWidget *primeiroCampo() const override;
    void aoAbrir() override;
    ChecagemCadastro checar() override;
    bool gravar() override;

private:
    std::unique_ptr<Ui::TfrmDetalheJornadaMGI> ui;
    QList<CampoData *> m_datas;
    InstanciaUnica m_instancia;
};

extern TfrmDetalheJornadaMGI *frmDetalheJornadaMGI;
