#pragma once
// The international transfers of the current activity: the receiving
// organisation abroad, its country, the guarantee that covers the transfer and
// whether that guarantee meets the law (one that does not is an attention
// point). Shown not modally; the organisation can be filled from one of the
// controller's earlier transfers.

#include <memory>

#include "EditorGovernanca.h"
#include "InstanciaUnica.h"

class CaixaCatalogo;

namespace Ui {
class TfrmGTProcesso;
}

class TfrmGTProcesso : public EditorGovernanca
{
    Q_OBJECT
public:
    explicit TfrmGTProcesso(QWidget *parent = nullptr);
    ~TfrmGTProcesso() override;

public slots:
    // The picker of earlier transfers, for the row being edited.
    void spbConsultarClick();

private:
    std::unique_ptr<Ui::TfrmGTProcesso> ui;
    CaixaCatalogo *m_caixaPais = nullptr;
    CaixaCatalogo *m_caixaGT = nullptr;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmGTProcesso *frmGTProcesso;
