/*
 * Legal-opinion window. JanelaParecer does all the work once it is given the legal caption, title
 * and responsible-person texts and the names JURIDICO_PROCESSO and ID_JURIDICO; this class only
 * names itself and registers its global.
 */
#include "uParecerJuridico.h"

#include "TextosAvaliacaoAtividade.h"

TfrmParecerJuridico *frmParecerJuridico = nullptr;

TfrmParecerJuridico::TfrmParecerJuridico(QWidget *parent)
    : JanelaParecer({TextosAvaliacao::CAPTION_JURIDICO, TextosAvaliacao::TITULO_JURIDICO,
                     TextosAvaliacao::RESPONSAVEL_JURIDICO, QStringLiteral("JURIDICO_PROCESSO"),
                     QStringLiteral("ID_JURIDICO")},
                    parent)
{
    setObjectName(QStringLiteral("frmParecerJuridico"));
    m_instancia.registrar(frmParecerJuridico, this);
}

TfrmParecerJuridico::~TfrmParecerJuridico() = default;
