/*
 * Edits the sharing rows of the current activity through EditorGovernanca, declared as a non-modal
 * editor over qryCOM with one grid column. It binds the receiving party, the attention flag and
 * the purpose. The consult button lets the sharing picker fill the edited row from the
 * controller's earlier rows.
 */
#include "uCOMProcesso.h"

#include "ui_uCOMProcesso.h"

#include "CamposTexto.h"
#include "DadosAtividade.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "uCadCompartilhamento.h"

TfrmCOMProcesso *frmCOMProcesso = nullptr;

TfrmCOMProcesso::TfrmCOMProcesso(QWidget *parent)
    : EditorGovernanca(parent), ui(std::make_unique<Ui::TfrmCOMProcesso>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmCOMProcesso"));

    Declaracao d;
    d.tabela = Governanca::Compartilhamento;
    d.dataset = DadosAtividade::instancia().qryCOM;
    d.paginas = ui->pgcCOM;
    d.tsGeral = ui->tsGeral;
    d.tsDetalhe = ui->tsDetalhe;
    d.pnlDetalhe = ui->pnlDetalhe;
    d.grade = ui->dbgCOM;
    d.colunas = {{QStringLiteral("ORG_COMPROCESSO"), QStringLiteral("COMPARTILHAMENTO")}};
    d.primeiroCampo = ui->edtORG_COMPROCESSO;
    d.faixaTitulo = ui->pnlTitulo;
    d.lblAtividade = ui->lblAtividade;
    d.pergunta = PerguntaExclusao::Vinculadss;
    d.modal = false;
    d.recontarAoFechar = true;
    d.registro = QStringLiteral("Compartilhamento");
    declarar(d);

    binder()->bind(ui->edtORG_COMPROCESSO, QStringLiteral("ORG_COMPROCESSO"));
    binder()->bind(ui->chkOK_COMPROCESSO, QStringLiteral("OK_COMPROCESSO"));
    binder()->bind(ui->mmoFIN_COMPROCESSO, QStringLiteral("FIN_COMPROCESSO"));
    // The purpose is capped at LIMITE_FINALIDADE (300) characters. No counter label is passed.
    LimitarTexto(ui->mmoFIN_COMPROCESSO, nullptr, LIMITE_FINALIDADE);
    connect(ui->spbConsultar, &QPushButton::clicked, this, &TfrmCOMProcesso::spbConsultarClick);

    m_instancia.registrar(frmCOMProcesso, this);
}

TfrmCOMProcesso::~TfrmCOMProcesso() = default;

void TfrmCOMProcesso::spbConsultarClick()
{
    // Does nothing when no picker form exists. The form reloads only when Preencher reports that
    // it filled the row, using the controller id from the editor's context.
    if (frmCadCompartilhamento && frmCadCompartilhamento->Preencher(dataset(), contexto().idControlador))
        recarregar();
}
