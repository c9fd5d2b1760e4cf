#pragma once
// The security measures the current activity applies: each a measure of the
// catalogue with an opinion; one marked inefficient is a point of attention,
// which "Plano de Ação" puts into the activity's action plan.

#include <memory>

#include "EditorGovernanca.h"
#include "InstanciaUnica.h"

class CaixaCatalogo;

namespace Ui {
class TfrmMSProcesso;
}

class TfrmMSProcesso : public EditorGovernanca
{
    Q_OBJECT
public:
    static constexpr int LIMITE_PARECER = 300;

    explicit TfrmMSProcesso(QWidget *parent = nullptr);
    ~TfrmMSProcesso() override;

public slots:
    void spbPlanoClick();
    void spbSelecionarClick();

protected:
    void aoMostrar() override;

private:
    void medidaEscolhida(const QVariant &idMs);

    std::unique_ptr<Ui::TfrmMSProcesso> ui;
    CaixaCatalogo *m_caixaMS = nullptr;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmMSProcesso *frmMSProcesso;
