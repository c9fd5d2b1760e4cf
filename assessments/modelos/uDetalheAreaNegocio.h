#pragma once
// The editor of an area of attention of a model: its name and its description
// of at most 300 characters with the characters left, shown modally by the
// areas list.

#include "EditorLinha.h"
#include "InstanciaUnica.h"

#include <memory>

class QButtonGroup;

namespace Ui {
class TfrmDetalheAreaNegocio;
}

class TfrmDetalheAreaNegocio : public EditorLinha
{
    Q_OBJECT
public:
    explicit TfrmDetalheAreaNegocio(QWidget *parent = nullptr);
    ~TfrmDetalheAreaNegocio() override;

protected:
    void ligar(DataBinder &binder) override;
    QWidget *primeiroCampo() const override;

private:
    std::unique_ptr<Ui::TfrmDetalheAreaNegocio> ui;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmDetalheAreaNegocio *frmDetalheAreaNegocio;
