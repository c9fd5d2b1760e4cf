#pragma once
// The sharing picker: the open controller's earlier comprocesso rows, one per
// ORG_COMPROCESSO, to fill the row being edited from.

#include "InstanciaUnica.h"
#include "SeletorCadastroAnterior.h"

class TfrmCadCompartilhamento : public SeletorCadastroAnterior
{
    Q_OBJECT
public:
    explicit TfrmCadCompartilhamento(QWidget *parent = nullptr);
    ~TfrmCadCompartilhamento() override;

private:
    InstanciaUnica m_instancia; // keeps the unit's global while this form lives
};

extern TfrmCadCompartilhamento *frmCadCompartilhamento;
