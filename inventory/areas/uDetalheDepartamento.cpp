/*
 * Implements the functional-area detail editor on the EditorLinha base. The constructor makes its
 * own dataset, configures it as a functional area and has the base read it by key. The overrides
 * then bind the two text fields, give the name box the first focus, fill a new row for the open
 * controller and mark an existing area being edited through EditarAreaFuncional.
 */
#include "uDetalheDepartamento.h"

#include "ui_uDetalheDepartamento.h"

#include "AreasFuncionais.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "FuncoesBase.h"
#include "Servicos.h"
#include "TextosAreas.h"

#include <QLineEdit>

TfrmDetalheDepartamento *frmDetalheDepartamento = nullptr;

TfrmDetalheDepartamento::TfrmDetalheDepartamento(QWidget *parent)
    : EditorLinha(TextosAreas::ERRO_SALVAR_DEPARTAMENTO, parent),
      ui(std::make_unique<Ui::TfrmDetalheDepartamento>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmDetalheDepartamento"));
    Dataset *area = Servicos::novoDataset(this);
    area->setObjectName(QStringLiteral("qryDetalheDEP"));
    ConfigurarAreaFuncional(*area);
    // a row that cannot be read or started says so as a refused save did
    lerPorChave(area, kParamAreaFuncional, TextosAreas::ERRO_SALVAR_DEPARTAMENTO);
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

void TfrmDetalheDepartamento::preencherNovo()
{
    // The new row is filled for the controller held in nID_Controlador, so a new area always
    // belongs to the open controller.
    NovaAreaFuncional(*dataset(), nID_Controlador);
}

void TfrmDetalheDepartamento::aoAbrir()
{
    // Only an existing row in edit is passed on; a new row, or one not in edit, is left as it was
    // read.
    if (editando() && !novo())
        EditarAreaFuncional(*dataset());
}
