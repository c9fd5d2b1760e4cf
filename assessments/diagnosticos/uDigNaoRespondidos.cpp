/*
 * Quick-entry dialog for a run's unanswered controls, shown over the dataset the caller fills.
 * Mostrar ties the grid, the fields and the level picker to that dataset, starts on the first row
 * and runs exec. "Responder" puts the row in edit and opens the answer panel. "Salvar" writes the
 * row and reads the list again, so the answered control leaves it. Leaving by reject drops any
 * open edit and pending updates. While the panel is open, GuardaDigitado is marked, so Esc and the
 * title bar ask first.
 */
#include "uDigNaoRespondidos.h"

#include "ui_uDigNaoRespondidos.h"

#include "CamposTexto.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "Diagnosticos.h"
#include "Dialogs.h"
#include "GradeDataset.h"
#include "Gravacao.h"
#include "GuardaDigitado.h"
#include "JanelaPropria.h"
#include "SeletorNivel.h"
#include "Servicos.h"
#include "TextosDiagnosticos.h"

TfrmDigNaoRespondidos *frmDigNaoRespondidos = nullptr;

TfrmDigNaoRespondidos::TfrmDigNaoRespondidos(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmDigNaoRespondidos>())
{
    ui->setupUi(this);
    new JanelaPropria(this, JanelaPropria::SemCentrar); // borderless; Esc as its close
    // Esc and the title bar ask before an answer typed in the panel goes
    m_guarda = new GuardaDigitado(this);
    m_guarda->setMarcaAoMostrar(false);
    setObjectName(QStringLiteral("frmDigNaoRespondidos"));
    LimitarTexto(ui->mmDESCCON, ui->lblContObs, 600);
    ui->dbgControles->setWordWrap(true);
    connect(ui->spbExplicar, &QPushButton::clicked, this, &TfrmDigNaoRespondidos::spbExplicarClick);
    connect(ui->spbExplicarResposta, &QPushButton::clicked, this, &TfrmDigNaoRespondidos::spbExplicarClick);
    connect(ui->spbResponder, &QPushButton::clicked, this, &TfrmDigNaoRespondidos::spbResponderClick);
    connect(ui->dbgControles, &QTableView::doubleClicked, this, &TfrmDigNaoRespondidos::spbResponderClick);
    connect(ui->spbSalvar, &QPushButton::clicked, this, &TfrmDigNaoRespondidos::spbSalvarClick);
    connect(ui->spbVoltar, &QPushButton::clicked, this, &TfrmDigNaoRespondidos::reject);
    m_instancia.registrar(frmDigNaoRespondidos, this);
}

TfrmDigNaoRespondidos::~TfrmDigNaoRespondidos() = default;

int TfrmDigNaoRespondidos::Mostrar(Dataset *qryControleAberto, int idCenario)
{
    // Without an open dataset the dialog is never shown and the call returns Rejected.
    if (!qryControleAberto || !qryControleAberto->isActive())
        return Rejected;
    m_cenario = idCenario;
    // The grid and the bindings are built only when the dataset differs from the last call; the
    // old binder is deleted first.
    if (m_ds != qryControleAberto) {
        delete m_binder;
        m_ds = qryControleAberto;
        auto *grade = new GradeDataset(ui->dbgControles, new DatasetModel(m_ds, ui->dbgControles));
        grade->setColunas({{QStringLiteral("ORDEM"), QStringLiteral("ORD"), 40, Qt::AlignCenter},
                           {QStringLiteral("ITEM_DIAGNOSTICO"), QStringLiteral("QUESTÃO / CONTROLE"), 30}});
        m_binder = new DataBinder(m_ds, this);
        // Auto-edit is off, so typing never starts an edit by itself; only spbResponderClick puts
        // the row in edit.
        m_binder->setAutoEdit(false);
        m_binder->bind(ui->lblQuestao, QStringLiteral("ITEM_DIAGNOSTICO"));
        m_binder->bind(ui->mmDESCCON, QStringLiteral("DESCCON_DIAGNOSTICO"));
        VincularSeletorNivel(*m_binder, ui->grpNivel);
    }
    mostrarResposta(false);
    m_ds->first();
    ui->dbgControles->setFocus();
    return exec();
}

void TfrmDigNaoRespondidos::mostrarResposta(bool visivel)
{
    ui->pnlResposta->setVisible(visivel);
    // The grid and "Responder" are disabled while the panel is open, so the cursor cannot leave
    // the row being edited.
    ui->dbgControles->setEnabled(!visivel);
    ui->spbResponder->setEnabled(!visivel);
    if (m_binder)
        m_binder->load();
    if (visivel)
        m_guarda->marcar();
    else
        m_guarda->esquecer();
}

void TfrmDigNaoRespondidos::spbExplicarClick()
{
    if (m_ds && m_ds->recNo() >= 0)
        Dialogs::information(m_ds->value(QStringLiteral("DET_DIAGNOSTICO")).toString());
}

void TfrmDigNaoRespondidos::spbResponderClick()
{
    // If edit() fails the panel stays closed.
    if (!m_ds || m_ds->recNo() < 0 || !m_ds->edit())
        return;
    mostrarResposta(true);
    ui->mmDESCCON->setFocus();
}

void TfrmDigNaoRespondidos::spbSalvarClick()
{
    if (!m_ds)
        return;
    // Without a connection, the row is written without the FigurasDaLista step.
    if (m_ds->isEditing()) {
        if (Connection *c = Servicos::conexao())
            Diagnosticos::FigurasDaLista(*c, *m_ds);
        // A refused answer stays in the panel as typed.
        if (!GravarDataset(m_ds, TextosDiagnosticos::ERRO_SALVAR_RESPOSTA))
            return;
    }
    // An answered control leaves the list.
    if (!Diagnosticos::AbrirNaoRespondidos(*m_ds, m_cenario))
        Dialogs::error(m_ds->lastError());
    mostrarResposta(false);
    ui->dbgControles->setFocus();
}

void TfrmDigNaoRespondidos::reject()
{
    if (m_ds) {
        // The open edit is cancelled, and pending updates are dropped and read again, so the grid
        // shows what is stored.
        if (m_ds->isEditing())
            m_ds->cancel();
        if (m_ds->hasPendingUpdates()) {
            m_ds->cancelUpdates();
            m_ds->refresh();
        }
    }
    mostrarResposta(false);
    QDialog::reject();
}
