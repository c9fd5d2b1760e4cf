#pragma once
// The detail editor of a functional area: its name and its responsible
// person. It reads the area by its key itself (a null key: a new area of the
// open controller, registered today), shown modally; an area edited is edited
// today. "Salvar" stores it; a change the database refuses stays in the
// editor, as typed, with the database's text. "Voltar" (or Esc) drops it.
//
//   frmDetalheDepartamento->EditarChave(idDep);   // QVariant(): a new area

#include "EditorLinha.h"
#include "InstanciaUnica.h"
#include <memory>

namespace Ui {
class TfrmDetalheDepartamento;
}

class TfrmDetalheDepartamento : public EditorLinha
{
    Q_OBJECT
public:
    explicit TfrmDetalheDepartamento(QWidget *parent = nullptr);
    ~TfrmDetalheDepartamento() override;

protected:
    void ligar(DataBinder &binder) override;
    QWidget *primeiroCampo() const override;
    void preencherNovo() override;
    void aoAbrir() override;

private:
    std::unique_ptr<Ui::TfrmDetalheDepartamento> ui;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmDetalheDepartamento *frmDetalheDepartamento;
