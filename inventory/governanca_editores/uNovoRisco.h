#pragma once
// Adds a privacy risk to the catalogue from the risk picker: its description,
// detail, probability and impact (the catalogue's own level stays empty).

#include <memory>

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
};

extern TfrmNovoRisco *frmNovoRisco;
