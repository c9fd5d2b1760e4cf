#pragma once
// The sharing picker: the open controller's earlier comprocesso rows, one per
// ORG_COMPROCESSO, to fill the row being edited from.

#include "SeletorCadastroAnterior.h"

class TfrmCadCompartilhamento : public SeletorCadastroAnterior
{
    Q_OBJECT
public:
    explicit TfrmCadCompartilhamento(QWidget *parent = nullptr);
    ~TfrmCadCompartilhamento() override;
};

extern TfrmCadCompartilhamento *frmCadCompartilhamento;
