#pragma once
// The processor picker: the open controller's earlier terprocesso rows, one per
// ORG_TERPROCESSO, to fill the row being edited from.

#include "InstanciaUnica.h"
#include "SeletorCadastroAnterior.h"

class TfrmCadOperador : public SeletorCadastroAnterior
{
    Q_OBJECT
public:
    explicit TfrmCadOperador(QWidget *parent = nullptr);
    ~TfrmCadOperador() override;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmCadOperador *frmCadOperador;
