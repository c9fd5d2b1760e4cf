/*
 * Edits the current activity's actions directly in the activity editor's plan dataset
 * (DadosAtividade::qryPLANOINV), which plano() hands out each time, so the grid, the detail fields
 * and the editor all work on the same rows. The constructor binds the grid and CamposAcao to that
 * dataset; each requested showing (FormShow) reloads the person picker and the fields. The buttons
 * move the dataset between browsing, inserting and editing, and modoNavegacao/modoEdicao switch
 * the buttons, the detail panel and the page along with it. After a save, a delete and the modal
 * run, TotalAnexos is called on DadosAtividade.
 */
#include "uPlanoAcaoInv.h"

#include "ui_uPlanoAcaoInv.h"

#include "CamposAcao.h"
#include "DadosAtividade.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "GradeDataset.h"
#include "Gravacao.h"
#include "JanelaPropria.h"
#include "Janelas.h"
#include "Servicos.h"
#include "TextosPlanos.h"
#include "uLogAcoes.h"
#include "uRelPlanoInvAtividade.h"

#include <QShowEvent>

TfrmPlanoAcaoInv *frmPlanoAcaoInv = nullptr;

namespace {

// No pointer is kept in the form; each method asks DadosAtividade for the dataset again.
Dataset *plano()
{
    return DadosAtividade::instancia().qryPLANOINV;
}

} // namespace

TfrmPlanoAcaoInv::TfrmPlanoAcaoInv(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmPlanoAcaoInv>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmPlanoAcaoInv"));
    setWindowTitle(TextosPlanos::CAPTION_PLANO);
    new JanelaPropria(this, JanelaPropria::SemCentrar); // borderless, kept on the screen
    setModal(true);
    resize(900, 544);

    (new GradeDataset(ui->grdPlano, plano()))
        ->setColunas({{QStringLiteral("TITULO_PLANOINV"), QStringLiteral("Ação a ser Desenvolvida"), 300},
                      {QStringLiteral("DTAINI_PLANOINV"), QStringLiteral("Data Inicio"), 80, Qt::AlignCenter},
                      {QStringLiteral("DTALIM_PLANOINV"), QStringLiteral("Data Limite"), 80, Qt::AlignCenter,
                       QStringLiteral("#FF0000")},
                      {QStringLiteral("STATUS_PLANOINV"), QStringLiteral("Status"), 80, Qt::AlignCenter},
                      {QStringLiteral("DTACON_PLANOINV"), QStringLiteral("Data Conclusão"), 80,
                       Qt::AlignCenter, QStringLiteral("#008000")}});

    // CamposAcao is given the seven detail editors and the dataset. Saving, showing and focusing a
    // field go through it.
    m_campos = new CamposAcao({ui->edtTITULO_PLANOINV, ui->mmoDESCRI_PLANOINV, ui->cbxSTATUS_PLANOINV,
                               ui->cbxID_GRUPOAPOIO, ui->edtDTAINI_PLANOINV, ui->edtDTALIM_PLANOINV,
                               ui->edtDTACON_PLANOINV},
                              0, this);
    m_campos->setLimparAoVoltarAFazer(true);
    m_campos->setDataset(plano());

    connect(ui->spbNovo, &QPushButton::clicked, this, &TfrmPlanoAcaoInv::spbNovoClick);
    connect(ui->spbEditar, &QPushButton::clicked, this, &TfrmPlanoAcaoInv::spbEditarClick);
    connect(ui->spbSalvar, &QPushButton::clicked, this, &TfrmPlanoAcaoInv::spbSalvarClick);
    connect(ui->spbCancelar, &QPushButton::clicked, this, &TfrmPlanoAcaoInv::spbCancelarClick);
    connect(ui->spbExcluir, &QPushButton::clicked, this, &TfrmPlanoAcaoInv::spbExcluirClick);
    connect(ui->spbImprimir, &QPushButton::clicked, this, &TfrmPlanoAcaoInv::spbImprimirClick);
    connect(ui->spbVoltar, &QPushButton::clicked, this, &TfrmPlanoAcaoInv::spbVoltarClick);
    // Starts browsing, so the Geral page and the browse buttons are in place before the first
    // showing.
    modoNavegacao();
    m_instancia.registrar(frmPlanoAcaoInv, this);
}

TfrmPlanoAcaoInv::~TfrmPlanoAcaoInv() = default;

// The edit state is read from the dataset, not from the buttons, so it stays true while an append
// or edit is still pending on that dataset.
bool TfrmPlanoAcaoInv::editando() const
{
    return plano()->isEditing();
}

// Spontaneous shows come from the window system, for example restoring after a minimize. Only a
// show the program asks for, such as exec(), runs FormShow, so the log entry and the reload happen
// once per opening.
void TfrmPlanoAcaoInv::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmPlanoAcaoInv::FormShow()
{
    DadosAtividade &d = DadosAtividade::instancia();
    RegistrarLog(LOG_REGISTRAR_ACAO, TextosPlanos::LOG_DET_PROCESSO + QString::number(d.atividade()));
    // The person picker is refilled from qryGA on every opening, and the fields are then shown for
    // the current row.
    m_campos->carregarResponsaveis(d.qryGA);
    m_campos->mostrar();
    modoNavegacao();
}

void TfrmPlanoAcaoInv::modoNavegacao()
{
    AlternaBotoesEdicao(this, false);
    ui->pnlDetalhe->setEnabled(false);
    ui->pgcPlano->setCurrentWidget(ui->tsGeral);
}

void TfrmPlanoAcaoInv::modoEdicao()
{
    AlternaBotoesEdicao(this, true);
    ui->pnlDetalhe->setEnabled(true);
    ui->pgcPlano->setCurrentWidget(ui->tsDetalhe);
}

// Does nothing when the dataset is closed, already editing, or append fails. The new row gets the
// current activity, the licensee and the status A_FAZER before the user types anything.
void TfrmPlanoAcaoInv::spbNovoClick()
{
    Dataset *ds = plano();
    if (!ds->isActive() || ds->isEditing() || !ds->append())
        return;
    ds->setValue(QStringLiteral("ID_PROCESSO"), DadosAtividade::instancia().atividade());
    ds->setValue(QStringLiteral("ID_LICENCIADO"), nID_Licenciado);
    ds->setValue(QStringLiteral("STATUS_PLANOINV"), TextosPlanos::A_FAZER);
    modoEdicao();
    ui->edtTITULO_PLANOINV->setFocus();
}

void TfrmPlanoAcaoInv::spbEditarClick()
{
    Dataset *ds = plano();
    // An edit needs a current row. Focus goes to the person picker.
    if (!ds->isActive() || ds->isEmpty() || ds->isEditing() || !ds->edit())
        return;
    modoEdicao();
    ui->cbxID_GRUPOAPOIO->setFocus();
}

void TfrmPlanoAcaoInv::spbSalvarClick()
{
    Dataset *ds = plano();
    if (!ds->isEditing())
        return;
    // Validation runs on the field values before anything is written. On failure, the message is
    // shown and the offending field gets focus. The dataset stays in edit mode.
    const PlanoAcao::ChecagemAcao c =
        PlanoAcao::ChecarAcao(m_campos->dados(), TextosPlanos::SEM_RESPONSAVEL_PLANO);
    if (!c.ok()) {
        Dialogs::warning(c.mensagem);
        m_campos->focar(c.campo);
        return;
    }
    m_campos->gravarDatas();
    // If the write fails, the form stays in edit mode, so the user can retry or cancel.
    if (!GravarDataset(ds, TextosPlanos::ERRO_SALVAR_ACAO))
        return;
    modoNavegacao();
    DadosAtividade::instancia().TotalAnexos();
}

void TfrmPlanoAcaoInv::spbCancelarClick()
{
    // Discards the pending insert or edit, then returns to browsing.
    plano()->cancel();
    modoNavegacao();
}

void TfrmPlanoAcaoInv::spbExcluirClick()
{
    Dataset *ds = plano();
    if (!ds->isActive() || ds->isEditing() || ds->isEmpty())
        return;
    // The Detalhe page is shown while the question is asked, so the user sees the action about to
    // go. Browsing mode and TotalAnexos follow whether or not the user confirmed.
    ui->pgcPlano->setCurrentWidget(ui->tsDetalhe);
    if (Dialogs::question(TextosPlanos::PERGUNTA_EXCLUIR))
        ExcluirRegistro(ds, TextosPlanos::ERRO_EXCLUIR_ACAO);
    modoNavegacao();
    DadosAtividade::instancia().TotalAnexos();
}

void TfrmPlanoAcaoInv::spbImprimirClick()
{
    // The report form prints the rows of the same dataset. If it was never created, nothing
    // happens.
    if (frmRelPlanoInvAtividade)
        frmRelPlanoInvAtividade->Visualizar(this);
}

void TfrmPlanoAcaoInv::spbVoltarClick()
{
    reject();
}

// Both Esc and "Voltar" pass through here.
void TfrmPlanoAcaoInv::reject()
{
    // Left only while browsing: an edit is saved or cancelled first.
    if (editando())
        return;
    QDialog::reject();
}

void AbrirPlanoAcaoAtividade()
{
    DadosAtividade &d = DadosAtividade::instancia();
    // Needs the window and an activity id above zero. If the plan dataset is closed,
    // AtualizarMapeamento must succeed before the window opens; otherwise the error is shown with
    // lastError().
    if (!frmPlanoAcaoInv || d.atividade() <= 0)
        return;
    if (!d.qryPLANOINV->isActive() && !d.AtualizarMapeamento()) {
        Dialogs::error(TextosPlanos::ERRO_ABRIR + d.lastError());
        return;
    }
    frmPlanoAcaoInv->exec();
    // Runs after the modal window closes, however it was left.
    d.TotalAnexos();
}
