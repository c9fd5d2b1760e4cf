#pragma once
// Adds a security measure to the catalogue from the measures of a risk and
// from the measure picker: its description and detail, with no checks.

#include <memory>

#include "InstanciaUnica.h"
#include "NovoCatalogo.h"

namespace Ui {
class TfrmNovaMedidaProcesso;
}

class TfrmNovaMedidaProcesso : public NovoCatalogo
{
    Q_OBJECT
public:
    explicit TfrmNovaMedidaProcesso(QWidget *parent = nullptr);
    ~TfrmNovaMedidaProcesso() override;

private:
    std::unique_ptr<Ui::TfrmNovaMedidaProcesso> ui;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmNovaMedidaProcesso *frmNovaMedidaProcesso;
