#pragma once
// Adds a privacy risk to the catalogue from the risk picker: its description,
// detail, probability and impact (the catalogue's own level stays empty).

#include <memory>

#include "InstanciaUnica.h"
#include "NovoCatalogo.h"

namespace Ui {
class TfrmNovoRisco;
}

class TfrmNovoRisco : public NovoCatalogo
{
    Q_OBJECT
public:
    explicit TfrmNovoRisco(QWidget *parent = nullptr);
    ~TfrmNovoRisco() override;

protected:
    ChecagemGovernanca checar() override;

private:
    std::unique_ptr<Ui::TfrmNovoRisco> ui;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmNovoRisco *frmNovoRisco;
