/*
 * Configures SeletorCadastroAnterior for earlier sharing rows: the window title, table
 * comprocesso, key ID_COMPROCESSO, one entry per ORG_COMPROCESSO, and receiving party and purpose
 * as the columns carried over.
 */
#include "uCadCompartilhamento.h"

TfrmCadCompartilhamento *frmCadCompartilhamento = nullptr;

TfrmCadCompartilhamento::TfrmCadCompartilhamento(QWidget *parent)
    : SeletorCadastroAnterior({QStringLiteral("RELAÇÃO DE COMPARTILHAMENTOS"),
                               QStringLiteral("comprocesso"),
                               QStringLiteral("ID_COMPROCESSO"),
                               QStringLiteral("ORG_COMPROCESSO"),
                               {QStringLiteral("ORG_COMPROCESSO"), QStringLiteral("FIN_COMPROCESSO")}},
                              QStringLiteral("frmCadCompartilhamento"), parent)
{
    m_instancia.registrar(frmCadCompartilhamento, this);
}

TfrmCadCompartilhamento::~TfrmCadCompartilhamento() = default;
