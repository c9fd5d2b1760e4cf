#pragma once
// The transfer picker: the open controller's earlier gtprocesso rows, one per
// ORGANIZACAO_GT, to fill the row being edited from.

#include "SeletorCadastroAnterior.h"

class TfrmCadTransferencia : public SeletorCadastroAnterior
{
    Q_OBJECT
public:
    explicit TfrmCadTransferencia(QWidget *parent = nullptr);
    ~TfrmCadTransferencia() override;
};

extern TfrmCadTransferencia *frmCadTransferencia;
