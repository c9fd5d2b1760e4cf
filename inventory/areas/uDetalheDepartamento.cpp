#include "uDetalheDepartamento.h"

#include "ui_uDetalheDepartamento.h"

#include "DataBinder.h"
#include "TextosAreas.h"

#include <QLineEdit>

TfrmDetalheDepartamento *frmDetalheDepartamento = nullptr;

TfrmDetalheDepartamento::TfrmDetalheDepartamento(QWidget *parent)
    : EditorLinha(TextosAreas::ERRO_SALVAR_DEPARTAMENTO, parent),
      ui(std::make_unique<Ui::TfrmDetalheDepartamento>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmDetalheDepartamento"));
    ligarBotoes();
    m_instancia.registrar(frmDetalheDepartamento, this);
}

TfrmDetalheDepartamento::~TfrmDetalheDepartamento() = default;

void TfrmDetalheDepartamento::ligar(DataBinder &binder)
{
    // Nothing is checked: an empty name is stored as it is.
    binder.bind(ui->edtNome, QStringLiteral("NOME_DEP"));
    binder.bind(ui->edtResp, QStringLiteral("RESP_DEP"));
}

QWidget *TfrmDetalheDepartamento::primeiroCampo() const
{
    return ui->edtNome;
}
