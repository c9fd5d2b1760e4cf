#pragma once
// "DETALHE DO MODELO DE DIAGNÓSTICO": the editor of a model (its title, its
// description of at most 300 characters with the characters left, the response
// strategy of the action plans made from it), shown modally by the model list.

#include "EditorLinha.h"
#include "InstanciaUnica.h"

#include <memory>

class QButtonGroup;

namespace Ui {
class TfrmDetalheModelo;
}

class TfrmDetalheModelo : public EditorLinha
{
    Q_OBJECT
public:
    explicit TfrmDetalheModelo(QWidget *parent = nullptr);
    ~TfrmDetalheModelo() override;

public slots:
    void spbAjudaClick();

protected:
    void ligar(DataBinder &binder) override;
    QWidget *primeiroCampo() const override;

private:
    std::unique_ptr<Ui::TfrmDetalheModelo> ui;
    QButtonGroup *m_estrategia = nullptr;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmDetalheModelo *frmDetalheModelo;
