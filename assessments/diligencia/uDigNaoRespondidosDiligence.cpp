/*
 * A modal quick entry over a dataset the caller passes in: the answering window's controls still
 * at level 9. Mostrar binds that dataset, draws one row with "?" and "Responder" per record, and
 * runs exec. Responder locates a control and abrirAtual puts it in edit, loads its level and
 * observation and shows the panel. btnSalvarClick writes the row, redraws the list, and closes
 * once the dataset is empty. GuardaDigitado asks before a half-typed answer is dropped, and reject
 * cancels any edit still open.
 */
#include "uDigNaoRespondidosDiligence.h"

#include "ui_uDigNaoRespondidosDiligence.h"

#include "CamposTexto.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "Gravacao.h"
#include "GuardaDigitado.h"
#include "JanelaPropria.h"
#include "TextosDiagnosticos.h"
#include "TextosDiligencia.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

TfrmDigNaoRespondidosDiligence *frmDigNaoRespondidosDiligence = nullptr;

namespace {
const QString kChaveAberto = QStringLiteral("ID_CHAVEDIL");
const QString kTextoAberto = QStringLiteral("ITEM_DIL");
const QString kExplicacaoAberto = QStringLiteral("DET_DIL");
} // namespace

TfrmDigNaoRespondidosDiligence::TfrmDigNaoRespondidosDiligence(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmDigNaoRespondidosDiligence>())
{
    ui->setupUi(this);
    new JanelaPropria(this, JanelaPropria::SemCentrar); // borderless; Esc as its close
    // Esc and the title bar ask before an answer typed in the panel goes
    m_guarda = new GuardaDigitado(this);
    // The guard's mark is set only by abrirAtual, when a control is opened, and not when the
    // dialog appears.
    m_guarda->setMarcaAoMostrar(false);
    setObjectName(QStringLiteral("frmDigNaoRespondidosDiligence"));
    setModal(true);
    setStyleSheet(QStringLiteral("#frmDigNaoRespondidosDiligence { border: 1px solid #1F3A5F; }"));
    // Button ids follow their positions 0..6, and the bind in Mostrar maps them to ID_MATURIDADE
    // 1..6 and 9. For example, rbNivel9 (id 6) stores 9, which leaves the control unanswered.
    m_nivel = new QButtonGroup(this);
    const QList<QRadioButton *> botoes{ui->rbNivel1, ui->rbNivel2, ui->rbNivel3, ui->rbNivel4,
                                       ui->rbNivel5, ui->rbNivel6, ui->rbNivel9};
    for (int i = 0; i < botoes.size(); ++i)
        m_nivel->addButton(botoes.at(i), i);
    LimitarTexto(ui->mmObsGeral, ui->lblRestantes, 600);
    connect(ui->btnSalvar, &QPushButton::clicked, this, &TfrmDigNaoRespondidosDiligence::btnSalvarClick);
    connect(ui->btnVoltar, &QPushButton::clicked, this, &TfrmDigNaoRespondidosDiligence::btnVoltarClick);
    // Help is shown only when the dataset has a current row.
    connect(ui->btnAjudaResposta, &QPushButton::clicked, this, [this] {
        if (m_ds && m_ds->recNo() >= 0)
            ajuda(m_ds->value(kExplicacaoAberto));
    });
    m_instancia.registrar(frmDigNaoRespondidosDiligence, this);
}

TfrmDigNaoRespondidosDiligence::~TfrmDigNaoRespondidosDiligence() = default;

void TfrmDigNaoRespondidosDiligence::Mostrar(Dataset *controles)
{
    // The binder is rebuilt only when a different dataset comes in. Passing the same one again
    // keeps the bindings, and the old binder is deleted first.
    if (controles != m_ds) {
        m_ds = controles;
        delete m_binder;
        m_binder = new DataBinder(m_ds, this);
        // With auto-edit off, typing never starts an edit. Only abrirAtual's edit() does.
        m_binder->setAutoEdit(false);
        m_binder->bind(ui->lblControle, kTextoAberto);
        m_binder->bind(m_nivel, ui->grpNivel, QStringLiteral("ID_MATURIDADE"), {1, 2, 3, 4, 5, 6, 9});
        m_binder->bind(ui->mmObsGeral, QStringLiteral("OBSCONS_DIL"));
    }
    // Each showing starts with no control open. A control opens only through Responder.
    ui->pnlResposta->hide();
    montarLista();
    // Blocks until accept (nothing left) or reject (Voltar or Esc).
    exec();
}

void TfrmDigNaoRespondidosDiligence::montarLista()
{
    QLayout *lay = ui->pnlLista->layout();
    // Earlier rows and the trailing stretch are removed before rebuilding. The stretch has no
    // widget, so deleting it deletes a null pointer.
    while (QLayoutItem *item = lay->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const int chave = m_ds->fieldIndex(kChaveAberto);
    const int texto = m_ds->fieldIndex(kTextoAberto);
    const int explicacao = m_ds->fieldIndex(kExplicacaoAberto);
    for (int r = 0, n = m_ds->recordCount(); r < n; ++r) {
        auto *linha = new QFrame(ui->pnlLista);
        linha->setObjectName(QStringLiteral("pnlControle%1").arg(r));
        linha->setFrameShape(QFrame::StyledPanel);
        linha->setMinimumHeight(40);
        auto *h = new QHBoxLayout(linha);
        h->setContentsMargins(4, 2, 4, 2);
        auto *rotulo = new QLabel(m_ds->rowValue(r, texto).toString(), linha);
        rotulo->setWordWrap(true);
        rotulo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        auto *interrogacao = new QPushButton(QStringLiteral("?"), linha);
        interrogacao->setMaximumWidth(28);
        auto *responder = new QPushButton(QStringLiteral("Responder"), linha);
        h->addWidget(rotulo, 1);
        h->addWidget(interrogacao);
        h->addWidget(responder);
        // The key and the explanation are captured per row when the list is built, so each button
        // keeps its own control whatever record the dataset is on later.
        const QVariant det = m_ds->rowValue(r, explicacao);
        const int id = m_ds->rowValue(r, chave).toInt();
        connect(interrogacao, &QPushButton::clicked, this, [this, det] { ajuda(det); });
        connect(responder, &QPushButton::clicked, this, [this, id] { Responder(id); });
        lay->addWidget(linha);
    }
    // The cast takes pnlLista's layout to be a vertical box. The stretch keeps the rows packed at
    // the top.
    static_cast<QVBoxLayout *>(lay)->addStretch(1);
}

void TfrmDigNaoRespondidosDiligence::ajuda(const QVariant &explicacao)
{
    Dialogs::information(explicacao.toString());
}

void TfrmDigNaoRespondidosDiligence::Responder(int idChave)
{
    if (!m_ds)
        return;
    // Clicking the control already open does nothing. Clicking another one asks first, and cancels
    // the open edit only if the user agrees.
    if (m_ds->isEditing()) {
        if (m_ds->value(kChaveAberto).toInt() == idChave)
            return; // already open
        // an answer half typed on another control goes only when the user agrees
        if (!m_guarda->podeDescartar())
            return;
        m_ds->cancel();
    }
    // A key that is not found leaves the panel as it was.
    if (!m_ds->locate(kChaveAberto, idChave))
        return;
    abrirAtual();
}

void TfrmDigNaoRespondidosDiligence::abrirAtual()
{
    // With no current row, or an edit that is refused, the panel is not shown.
    if (m_ds->recNo() < 0 || !m_ds->edit())
        return;
    m_binder->load();
    ui->pnlResposta->show();
    // Records what the panel holds now, so the guard can tell later whether anything was typed.
    m_guarda->marcar();
    ui->mmObsGeral->setFocus();
}

void TfrmDigNaoRespondidosDiligence::btnSalvarClick()
{
    if (!m_ds)
        return;
    if (m_ds->isEditing()) {
        // Only the level and the observation: the probability and risk stay as copied.
        if (!GravarDataset(m_ds, TextosDiagnosticos::ERRO_SALVAR_RESPOSTA))
            return;
        montarLista();
    }
    // When nothing is open, Salvar skips the write and goes straight to this check.
    if (m_ds->isEmpty()) {
        Dialogs::information(TextosDiligencia::TODOS_RESPONDIDOS_RAPIDO);
        ui->pnlResposta->hide();
        accept();
        return;
    }
    // The next unanswered control (or the same one, left unanswered) is opened.
    abrirAtual();
}

void TfrmDigNaoRespondidosDiligence::btnVoltarClick()
{
    reject();
}

void TfrmDigNaoRespondidosDiligence::reject()
{
    // Voltar and Esc both end here, so no half-typed answer stays in the dataset after the dialog
    // closes.
    if (m_ds && m_ds->isEditing())
        m_ds->cancel();
    ui->pnlResposta->hide();
    QDialog::reject();
}
