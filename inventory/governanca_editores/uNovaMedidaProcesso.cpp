/*
 * Adds a row to the measure catalogue qryMEDIDAS through the NovoCatalogo base, which declarar
 * points at that dataset with edtDESC_MS as the first field. The two boxes bind DESC_MS and
 * DET_MS.
 */
#include "uNovaMedidaProcesso.h"

#include "ui_uNovaMedidaProcesso.h"

#include "DadosAtividade.h"
#include "DataBinder.h"

TfrmNovaMedidaProcesso *frmNovaMedidaProcesso = nullptr;

TfrmNovaMedidaProcesso::TfrmNovaMedidaProcesso(QWidget *parent)
    : NovoCatalogo(parent), ui(std::make_unique<Ui::TfrmNovaMedidaProcesso>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmNovaMedidaProcesso"));
    declarar(DadosAtividade::instancia().qryMEDIDAS, QStringLiteral("Medida de Segurança"), ui->edtDESC_MS);
    binder()->bind(ui->edtDESC_MS, QStringLiteral("DESC_MS"));
    binder()->bind(ui->mmoDET_MS, QStringLiteral("DET_MS"));
    m_instancia.registrar(frmNovaMedidaProcesso, this);
}

TfrmNovaMedidaProcesso::~TfrmNovaMedidaProcesso() = default;
