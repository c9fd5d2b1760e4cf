/*
 * Edits one area row: EditorLinha drives the dialog, while this class binds the name and
 * description boxes to DESC_GRUMATURIDADE and DET_GRUMATURIDADE and names the name box as the
 * field focused first.
 */
#include "uDetalheAreaNegocio.h"

#include "ui_uDetalheAreaNegocio.h"

#include "CamposTexto.h"
#include "DataBinder.h"
#include "TextosModelos.h"

TfrmDetalheAreaNegocio *frmDetalheAreaNegocio = nullptr;

TfrmDetalheAreaNegocio::TfrmDetalheAreaNegocio(QWidget *parent)
    : EditorLinha(TextosModelos::ERRO_SALVAR_AREA, parent), ui(std::make_unique<Ui::TfrmDetalheAreaNegocio>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmDetalheAreaNegocio"));
    // The description is capped at 300 characters, with lblContador kept up to date as it is
    // typed.
    LimitarTexto(ui->mmDET, ui->lblContador, 300);
    ligarBotoes();
    m_instancia.registrar(frmDetalheAreaNegocio, this);
}

TfrmDetalheAreaNegocio::~TfrmDetalheAreaNegocio() = default;

void TfrmDetalheAreaNegocio::ligar(DataBinder &binder)
{
    binder.bind(ui->edtDESC, QStringLiteral("DESC_GRUMATURIDADE"));
    binder.bind(ui->mmDET, QStringLiteral("DET_GRUMATURIDADE"));
}

QWidget *TfrmDetalheAreaNegocio::primeiroCampo() const
{
    return ui->edtDESC;
}
