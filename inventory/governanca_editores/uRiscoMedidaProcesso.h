#pragma once
// The mitigation measures of one risk of the current activity: each a measure
// of the catalogue with how it applies to the risk. Opened by the risks
// editor's "Medidas" for its current risk; makes no plan items.

#include <memory>

#include "EditorGovernanca.h"
#include "InstanciaUnica.h"

class CaixaCatalogo;

namespace Ui {
class TfrmRiscoMedidaProcesso;
}

class TfrmRiscoMedidaProcesso : public EditorGovernanca
{
    Q_OBJECT
public:
    explicit TfrmRiscoMedidaProcesso(QWidget *parent = nullptr);
    ~TfrmRiscoMedidaProcesso() override;

    // Re-opens the measures of the activity risk and shows them.
    void AbrirRisco(const QVariant &idRpProcesso, const QString &descricao);
    QVariant risco() const { return m_risco; }

public slots:
    void spbNovaMedidaClick();

protected:
    void preencherNovo() override;
    ChecagemGovernanca checar() override;

private:
    void medidaEscolhida(const QVariant &idMs);

    std::unique_ptr<Ui::TfrmRiscoMedidaProcesso> ui;
    CaixaCatalogo *m_caixaMS = nullptr;
    QVariant m_risco;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmRiscoMedidaProcesso *frmRiscoMedidaProcesso;
