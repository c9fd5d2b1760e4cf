/*
 * Configures SeletorCadastroAnterior for earlier processor rows from terprocesso, keyed by
 * ID_TERPROCESSO, with one entry per ORG_TERPROCESSO.
 */
#include "uCadOperador.h"

TfrmCadOperador *frmCadOperador = nullptr;

// The last list names the eight terprocesso columns handed to the picker, from ORG_TERPROCESSO
// through NRO_TERPROCESSO. The title string is what the picker window shows.
TfrmCadOperador::TfrmCadOperador(QWidget *parent)
    : SeletorCadastroAnterior({QStringLiteral("RELAÇÃO DE TERCEIRIZADOS - OPERADORES"),
                               QStringLiteral("terprocesso"),
                               QStringLiteral("ID_TERPROCESSO"),
                               QStringLiteral("ORG_TERPROCESSO"),
                               {QStringLiteral("ORG_TERPROCESSO"), QStringLiteral("SERV_TERPROCESSO"),
                                QStringLiteral("OBJ_TERPROCESSO"), QStringLiteral("VENCTO_TERPROCESSO"),
                                QStringLiteral("LGPD_TERPROCESSO"), QStringLiteral("EMAIL_TERPROCESSO"),
                                QStringLiteral("PATH_TERPROCESSO"), QStringLiteral("NRO_TERPROCESSO")}},
                              QStringLiteral("frmCadOperador"), parent)
{
    m_instancia.registrar(frmCadOperador, this);
}

TfrmCadOperador::~TfrmCadOperador() = default;
