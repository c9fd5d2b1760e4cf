#pragma once
// The processor picker: the open controller's earlier terprocesso rows, one per
// ORG_TERPROCESSO, to fill the row being edited from.

#include "SeletorCadastroAnterior.h"

class TfrmCadOperador : public SeletorCadastroAnterior
{
    Q_OBJECT
public:
    explicit TfrmCadOperador(QWidget *parent = nullptr);
    ~TfrmCadOperador() override;
};

extern TfrmCadOperador *frmCadOperador;
