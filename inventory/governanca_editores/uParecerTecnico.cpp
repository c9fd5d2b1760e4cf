/*
 * Technical-opinion window. JanelaParecer does all the work once it is given the technical
 * caption, title and responsible-person texts and the names TECNICO_PROCESSO and ID_TECNICO; this
 * class only names itself and registers its global.
 */
#include "uParecerTecnico.h"

#include "TextosAvaliacaoAtividade.h"

TfrmParecerTecnico *frmParecerTecnico = nullptr;

TfrmParecerTecnico::TfrmParecerTecnico(QWidget *parent)
    : JanelaParecer({TextosAvaliacao::CAPTION_TECNICO, TextosAvaliacao::TITULO_TECNICO,
                     TextosAvaliacao::RESPONSAVEL_TECNICO, QStringLiteral("TECNICO_PROCESSO"),
                     QStringLiteral("ID_TECNICO")},
                    parent)
{
    setObjectName(QStringLiteral("frmParecerTecnico"));
    m_instancia.registrar(frmParecerTecnico, this);
}

TfrmParecerTecnico::~TfrmParecerTecnico() = default;
