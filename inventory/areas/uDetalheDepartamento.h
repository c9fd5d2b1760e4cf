#pragma once
// The detail editor of a functional area: its name and its responsible
// person, over the row the functional-area list is inserting or editing,
// shown modally. "Salvar" stores it; a change the database refuses stays in
// the editor, as typed, with the database's text. "Voltar" (or Esc) drops it.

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

private:
    std::unique_ptr<Ui::TfrmDetalheDepartamento> ui;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmDetalheDepartamento *frmDetalheDepartamento;
