/*
 * Sets up JanelaChecklist for the data-subject rights checklist, passing its six texts in order:
 * title, delete question, detail text, delete hint, edit hint and error message.
 */
#include "uEditarDireitosTitular.h"

#include "TextosAvaliacaoAtividade.h"

TfrmEditarDireitosTitular *frmEditarDireitosTitular = nullptr;

// Unlike the principles editor, this one fills the third slot with a detail text.
TfrmEditarDireitosTitular::TfrmEditarDireitosTitular(QWidget *parent)
    : JanelaChecklist(Checklist::DireitosTitular,
                      {TextosAvaliacao::TITULO_DIREITOS, TextosAvaliacao::EXCLUIR_DIREITOS,
                       TextosAvaliacao::DETALHE_DIREITO, TextosAvaliacao::DICA_EXCLUIR_DIREITO,
                       TextosAvaliacao::DICA_EDITAR_DIREITO, TextosAvaliacao::ERRO_DIREITOS},
                      parent)
{
    setObjectName(QStringLiteral("frmEditarDireitosTitular"));
    m_instancia.registrar(frmEditarDireitosTitular, this);
}

TfrmEditarDireitosTitular::~TfrmEditarDireitosTitular() = default;
