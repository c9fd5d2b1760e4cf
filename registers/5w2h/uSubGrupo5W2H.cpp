/*
 * Subgroup register of the chosen pillar, declared to the shared CadastroDialogo machinery over
 * the Grupos5W2H() dataset, with rows kept in ORDEM order. Its heading and items-button caption
 * come from pilar5W2H for n5W2H_CAD. New rows are filed under that pillar. The items button opens
 * the item window on the current subgroup, and the listing button logs the access and prints the
 * pillar's listing.
 */
#include "uSubGrupo5W2H.h"
#include "ui_uSubGrupo5W2H.h"

#include "CamposTexto.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "Servicos.h"
#include "uFuncoes.h"
#include "uGrupo5W2H.h"
#include "uItem5W2H.h"
#include "uLogAcoes.h"
#include "uRelatorio5W2H.h"

TfrmSubGrupo5W2H *frmSubGrupo5W2H = nullptr;

TfrmSubGrupo5W2H::TfrmSubGrupo5W2H(QWidget *parent)
    : CadastroDialogo(parent), ui(std::make_unique<Ui::TfrmSubGrupo5W2H>())
{
    ui->setupUi(this);

    // The detail memo is capped at kLimiteDetalhe5W2H, and lblContador shows the running count.
    LimitarTexto(ui->mmoDET_SUBGRUPO5W2H, ui->lblContador, kLimiteDetalhe5W2H);

    DeclaracaoCadastro d;
    d.dataset = Grupos5W2H();
    d.paginas = ui->pgcSubGrupo;
    d.grade = ui->dbgSubGrupo;
    d.colunas = {{QStringLiteral("DESC_SUBGRUPO5W2H")}};
    d.primeiroCampo = ui->edtDESC_SUBGRUPO5W2H;
    d.pergunta = PerguntaExclusao::Vinculadss;
    // An activity still filed under the subgroup keeps it: the database
    // refuses the deletion and says why.
    d.registro = QStringLiteral("Sub Grupo 5W2H");
    d.colunaOrdem = QStringLiteral("ORDEM");
    d.auditoria = {LOG_SUB_GRUPO_5W2H, QStringLiteral("Acessou Sub Grupo 5W2H")};
    declarar(d);
    binder()->bind(ui->edtDESC_SUBGRUPO5W2H, QStringLiteral("DESC_SUBGRUPO5W2H"));
    binder()->bind(ui->mmoDET_SUBGRUPO5W2H, QStringLiteral("DET_SUBGRUPO5W2H"));
    // The heading label follows the same description as the edit, so it tracks the current row.
    binder()->bind(ui->lblSubGrupo, QStringLiteral("DESC_SUBGRUPO5W2H"));

    connect(ui->spbItens, &QPushButton::clicked, this, &TfrmSubGrupo5W2H::spbItensClick);
    connect(ui->spbListagem, &QPushButton::clicked, this, &TfrmSubGrupo5W2H::spbListagemClick);
    registrarGlobal(frmSubGrupo5W2H);
}

TfrmSubGrupo5W2H::~TfrmSubGrupo5W2H() = default;

void TfrmSubGrupo5W2H::aoMostrar()
{
    // The heading and the items button of the pillar chosen.
    if (const Pilar5W2H *p = pilar5W2H(n5W2H_CAD)) {
        ui->lblTitulo->setText(p->titulo);
        ui->spbItens->setText(p->itens);
    }
}

void TfrmSubGrupo5W2H::preencherNovo()
{
    // A new subgroup always belongs to the pillar chosen, n5W2H_CAD.
    Grupos5W2H()->setValue(QStringLiteral("ID_GRUPO5W2H"), n5W2H_CAD);
}

void TfrmSubGrupo5W2H::spbItensClick()
{
    Dataset *ds = Grupos5W2H();
    // The items window lists the current subgroup's items.
    if (ds && ds->isActive() && !ds->isEditing() && !ds->isEmpty() && frmItem5W2H)
        frmItem5W2H->Abrir();
}

void TfrmSubGrupo5W2H::spbListagemClick()
{
    Dataset *ds = Grupos5W2H();
    // With no row the log is still written, with an empty name.
    const QString nome = ds && ds->isActive() && !ds->isEmpty()
                             ? ds->value(QStringLiteral("DESC_SUBGRUPO5W2H")).toString()
                             : QString();
    RegistrarLog(LOG_LISTAGEM_MODELO_5W2H, nome);
    if (frmRelatorio5W2H)
        frmRelatorio5W2H->Imprimir(ui->lblTitulo->text(), this);
}
