#pragma once
// The transfer picker: the open controller's earlier gtprocesso rows, one per
// ORGANIZACAO_GT, to fill the row being edited from.

#include "InstanciaUnica.h"
#include "SeletorCadastroAnterior.h"

class TfrmCadTransferencia : public SeletorCadastroAnterior
{
    Q_OBJECT
public:
    explicit TfrmCadTransferencia(QWidget *parent = nullptr);
    ~TfrmCadTransferencia() override;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmCadTransferencia *frmCadTransferencia;
