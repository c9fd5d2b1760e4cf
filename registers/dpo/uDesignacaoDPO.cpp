/*
 * Edits the DPO fields and the designation term of the controller the window was opened for,
 * working on a private cached-update copy of its row. The copy is re-read and put into edit each
 * time the dialog is shown by the program. Field edits flow into the row through the DataBinder.
 * The rich-text term is only flagged when it changes and is copied into the row by Gravar. Salvar
 * and Imprimir both run ValidarCampo and then Gravar, and Imprimir goes on to the preview only
 * when both succeed. Every way of closing passes through reject, which drops whatever was not
 * stored.
 */
#include "uDesignacaoDPO.h"
#include "JanelaPropria.h"
#include "Servicos.h"
#include "ui_uDesignacaoDPO.h"

#include "DataBinder.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "Gravacao.h"
#include "GuardaDigitado.h"
#include "RichTextEditor.h"
#include "Sessao.h"
#include "uControladorAtual.h"
#include "uFormularios.h"
#include "uFuncoes.h"
#include "uLogAcoes.h"
#include "uRelTermoDPO.h"
#include "uRepositorio.h"
#include "uValidaDocumento.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>

// Set and cleared through m_instancia; the report form falls back to this pointer to find
// qryAGENTE.
TfrmDesignacaoDPO *frmDesignacaoDPO = nullptr;

namespace {

// Columns of the controlador row; ID_CONTROLADOR is also the update key, and TXTDPO_CONTROLADOR
// holds the term as RTF bytes.
const QString kIdControladorDPO = QStringLiteral("ID_CONTROLADOR");
const QString kDPO = QStringLiteral("DPO_CONTROLADOR");
const QString kCNPJCPFDPO = QStringLiteral("CNPJCPFDPO_CONTROLADOR");
const QString kFNEDPO = QStringLiteral("FNEDPO_CONTROLADOR");
const QString kEmailDPO = QStringLiteral("EMAILDPO_CONTROLADOR");
const QString kTermo = QStringLiteral("TXTDPO_CONTROLADOR");

// Detail texts of the audit entries written on each showing and each printing.
const QString kDetAcessoDPO = QStringLiteral("Acesso ao Termo de Designação do DPO");
const QString kDetImprimiu = QStringLiteral("Imprimiu ao Termo de Designação do DPO");
const QString kErroGravarDPO = QStringLiteral("Erro ao Salvar os Dados do Encarregado: ");

} // namespace

TfrmDesignacaoDPO::TfrmDesignacaoDPO(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmDesignacaoDPO>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmDesignacaoDPO"));
    new JanelaPropria(this, JanelaPropria::SemCentrar); // borderless; Esc as its close
    m_guarda = new GuardaDigitado(this);                // Esc and the title bar ask before typed input goes

    // With cached updates, changes stay in the dataset until GravarDataset stores them, so reject
    // can still discard them with cancelUpdates.
    qryAGENTE = Servicos::novoDataset(this);
    qryAGENTE->setObjectName(QStringLiteral("qryAGENTE"));
    qryAGENTE->setSql(QStringLiteral("SELECT * FROM controlador WHERE ID_CONTROLADOR = :PARAM"));
    qryAGENTE->setUpdateTable(QStringLiteral("controlador"), kIdControladorDPO);
    qryAGENTE->setCachedUpdates(true);

    // Typing into a field of a stored row starts a new edit.
    m_binder = new DataBinder(qryAGENTE, this);
    m_binder->bind(ui->edtDPO, kDPO);
    m_binder->bind(ui->edtCNPJCPFDPO, kCNPJCPFDPO);
    m_binder->bind(ui->edtFNEDPO, kFNEDPO);
    m_binder->bind(ui->edtEmailDPO, kEmailDPO);
    // The term editor is not bound: its changes only set m_termoAlterado and start an edit, and
    // the RTF is copied into the row in Gravar.
    connect(ui->rchTermo, &RichTextEditor::textChanged, this, &TfrmDesignacaoDPO::termoAlterado);

    connect(ui->spbSalvar, &QPushButton::clicked, this, &TfrmDesignacaoDPO::spbSalvarClick);
    connect(ui->spbImprimir, &QPushButton::clicked, this, &TfrmDesignacaoDPO::spbImprimirClick);
    connect(ui->spbCancelar, &QPushButton::clicked, this, &TfrmDesignacaoDPO::spbCancelarClick);
    connect(ui->spbVoltar, &QPushButton::clicked, this, &TfrmDesignacaoDPO::spbVoltarClick);

    // Makes frmDesignacaoDPO point at this form while it lives.
    m_instancia.registrar(frmDesignacaoDPO, this);
}

TfrmDesignacaoDPO::~TfrmDesignacaoDPO() = default;

void TfrmDesignacaoDPO::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) // not when the window is merely restored
        FormShow();
}

void TfrmDesignacaoDPO::FormShow()
{
    RegistrarLog(LOG_TERMO_DESIGNACAO_DPO, kDetAcessoDPO);
    ui->pgcDPO->setCurrentIndex(0);

    // Unsaved changes of an earlier showing go: the row is read again.
    qryAGENTE->cancel();
    qryAGENTE->close();
    qryAGENTE->setParam(QStringLiteral("PARAM"), nID_Controlador);
    // lido is true only with a connection, a successful open and at least one row; without a
    // connection, open is not even tried.
    const bool lido = qryAGENTE->connection() && qryAGENTE->open() && !qryAGENTE->isEmpty();

    // The guard makes termoAlterado ignore the textChanged signals caused by filling the fields
    // and the editor, so loading counts as no edit.
    m_carregando = true;
    m_binder->load();
    // When nothing was read, the editor is emptied so that the term of an earlier showing does not
    // linger.
    ui->rchTermo->setRtf(lido ? qryAGENTE->value(kTermo).toByteArray() : QByteArray());
    m_carregando = false;
    m_termoAlterado = false;
    m_guarda->marcar(); // the row as read is nothing typed

    // With no row, neither button can store or print anything.
    ui->spbSalvar->setEnabled(lido);
    ui->spbImprimir->setEnabled(lido);
    if (!lido) {
        const QString erro = qryAGENTE->lastError();
        // An open that succeeds but finds no row leaves lastError empty, so the message says
        // "registro não encontrado".
        Dialogs::error(QStringLiteral("Erro ao abrir o Agente de Tratamento: ") +
                       (erro.isEmpty() ? QStringLiteral("registro não encontrado") : erro));
        return;
    }
    // The row is in edit from the start; Gravar treats a row that is not in edit as having nothing
    // to store.
    qryAGENTE->edit();
    ui->edtDPO->setFocus();
}

void TfrmDesignacaoDPO::termoAlterado()
{
    // No edit is started while the row is loading, or when there is no current row (recNo below
    // 0).
    if (m_carregando || !qryAGENTE->isActive() || qryAGENTE->recNo() < 0)
        return;
    m_termoAlterado = true;
    // After a save has ended the edit, the next keystroke in the term starts a new one.
    if (!qryAGENTE->isEditing())
        qryAGENTE->edit();
}

void TfrmDesignacaoDPO::falha(const QString &mensagem, QWidget *campo)
{
    Dialogs::warning(mensagem);
    // The failing field sits on tabDados, so that page is shown before the focus is placed on it.
    ui->pgcDPO->setCurrentWidget(ui->tabDados);
    campo->setFocus();
}

bool TfrmDesignacaoDPO::ValidarCampo()
{
    // With no row the check fails silently; Salvar and Imprimir then do nothing.
    if (!qryAGENTE->isActive() || qryAGENTE->recNo() < 0)
        return false;
    const QString numero = qryAGENTE->value(kCNPJCPFDPO).toString();
    // An empty result means the number passed; anything else is the message to show.
    const QString erro = ValidaCNPJCPF(numero, QUEM_DPO);
    if (!erro.isEmpty()) {
        falha(erro, ui->edtCNPJCPFDPO);
        return false;
    }
    const QString email = qryAGENTE->value(kEmailDPO).toString();
    // An empty e-mail is accepted; only a filled one is checked.
    if (!email.isEmpty() && !ValidEmail(email)) {
        falha(MSG_EMAIL_DPO_INVALIDO, ui->edtEmailDPO);
        return false;
    }
    // The digits-only form is written back only while editing, for a non-blank number, and only
    // when it differs from what was typed. A number already made of digits is left untouched.
    if (qryAGENTE->isEditing() && !numero.trimmed().isEmpty() && SomenteDigitos(numero) != numero)
        qryAGENTE->setValue(kCNPJCPFDPO, SomenteDigitos(numero));
    return true;
}

bool TfrmDesignacaoDPO::Gravar()
{
    // Nothing pending counts as success, so Imprimir still prints a row that was not changed.
    if (!qryAGENTE->isEditing())
        return true;
    // The RTF is copied only when the editor changed, so an untouched term keeps the bytes that
    // were read.
    if (m_termoAlterado)
        qryAGENTE->setValue(kTermo, ui->rchTermo->rtf());
    // The refused values stay on screen and are stored by the next save.
    if (!GravarDataset(qryAGENTE, kErroGravarDPO))
        return false;
    m_termoAlterado = false;
    m_guarda->marcar(); // the window stays open: what is typed from now on is asked about

    // The open controller's DPO changed: the screens that show it follow.
    const int id = qryAGENTE->value(kIdControladorDPO).toInt();
    // The screens are only updated when the stored row is the one the window was opened for, and
    // its id is positive.
    if (id > 0 && id == nID_Controlador) {
        ControladorAtual &atual = ControladorAtual::instancia();
        // The current-controller record is reloaded only when it holds this same controller.
        if (atual.id() == id)
            atual.recarregar();
        Sessao::mostrarDPO(qryAGENTE->value(kDPO).toString());
    }
    return true;
}

void TfrmDesignacaoDPO::spbSalvarClick()
{
    if (!ValidarCampo())
        return;
    // A refusal has already been reported by Gravar, so the result is not used here.
    Gravar();
}

void TfrmDesignacaoDPO::spbImprimirClick()
{
    // The report is previewed only after the row is stored, so the printed term matches what the
    // database holds.
    if (!ValidarCampo() || !Gravar())
        return;
    RegistrarLog(LOG_TERMO_DESIGNACAO_DPO, kDetImprimiu);
    // When no report form can be had, the audit entry is already written and nothing is previewed.
    auto *rel = Formularios::form<TfrmRelTermoDPO>(QStringLiteral("frmRelTermoDPO"));
    if (!rel)
        return;
    // Pins the report to this window's dataset, so it prints the row as the window holds it.
    rel->setDataset(qryAGENTE);
    rel->Visualizar(this);
}

void TfrmDesignacaoDPO::spbCancelarClick()
{
    reject();
}

void TfrmDesignacaoDPO::spbVoltarClick()
{
    reject();
}

void TfrmDesignacaoDPO::reject()
{
    // The open edit is dropped first, and then the cached changes that were never applied, so the
    // next showing starts from the stored row.
    qryAGENTE->cancel();
    qryAGENTE->cancelUpdates();
    QDialog::reject();
}
