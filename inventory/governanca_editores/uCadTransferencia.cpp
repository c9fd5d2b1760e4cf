/*
 * Configures SeletorCadastroAnterior for earlier transfer rows from gtprocesso, keyed by
 * ID_GTPROCESSO, with one entry per ORGANIZACAO_GT.
 */
#include "uCadTransferencia.h"

TfrmCadTransferencia *frmCadTransferencia = nullptr;

TfrmCadTransferencia::TfrmCadTransferencia(QWidget *parent)
    : SeletorCadastroAnterior(
          {QStringLiteral("RELAÇÃO DE TRANSFERÊNCIAS INTERNACIONAIS"),
           QStringLiteral("gtprocesso"),
           QStringLiteral("ID_GTPROCESSO"),
           QStringLiteral("ORGANIZACAO_GT"),
           {QStringLiteral("ORGANIZACAO_GT"), QStringLiteral("COMPORG_GT"), QStringLiteral("LINK_GT"),
            QStringLiteral("ID_PAISES"), QStringLiteral("PAIS_GT"), QStringLiteral("ID_GT")}},
          QStringLiteral("frmCadTransferencia"), parent)
{
    m_instancia.registrar(frmCadTransferencia, this);
}

TfrmCadTransferencia::~TfrmCadTransferencia() = default;
