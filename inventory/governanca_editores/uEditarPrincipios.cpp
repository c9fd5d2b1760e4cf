/*
 * Sets up JanelaChecklist for the principles checklist, using the same six-slot text list as the
 * rights editor.
 */
#include "uEditarPrincipios.h"

#include "TextosAvaliacaoAtividade.h"

TfrmEditarPrincipios *frmEditarPrincipios = nullptr;

TfrmEditarPrincipios::TfrmEditarPrincipios(QWidget *parent)
    : JanelaChecklist(Checklist::Principios,
                      {TextosAvaliacao::TITULO_PRINCIPIOS, TextosAvaliacao::EXCLUIR_PRINCIPIOS, QString(),
                       TextosAvaliacao::DICA_EXCLUIR_PRINCIPIO, TextosAvaliacao::DICA_EDITAR_PRINCIPIO,
                       TextosAvaliacao::ERRO_PRINCIPIOS},
                      parent)
{
    setObjectName(QStringLiteral("frmEditarPrincipios"));
    m_instancia.registrar(frmEditarPrincipios, this);
}

TfrmEditarPrincipios::~TfrmEditarPrincipios() = default;
