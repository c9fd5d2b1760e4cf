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
    if (!frmParecerTecnico)
        frmParecerTecnico = this;
}

TfrmParecerTecnico::~TfrmParecerTecnico()
{
    if (frmParecerTecnico == this)
        frmParecerTecnico = nullptr;
}
