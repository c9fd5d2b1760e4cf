#pragma once
// The destinations with which the current activity shares personal data: the
// receiving party, the purpose and whether the sharing is an attention point.
// Shown not modally; the destination can be filled from one of the
// controller's earlier sharing rows.

#include <memory>

#include "EditorGovernanca.h"
#include "InstanciaUnica.h"

namespace Ui {
class TfrmCOMProcesso;
}

class TfrmCOMProcesso : public EditorGovernanca
{
    Q_OBJECT
public:
    static constexpr int LIMITE_FINALIDADE = 300;

    explicit TfrmCOMProcesso(QWidget *parent = nullptr);
    ~TfrmCOMProcesso() override;

public slots:
    // The picker of earlier sharing rows, for the row being edited.
    void spbConsultarClick();

private:
    std::unique_ptr<Ui::TfrmCOMProcesso> ui;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmCOMProcesso *frmCOMProcesso;
