/*
 * The answering window for one due-diligence run, built on ResponderLote. The constructor hands
 * ResponderLote the run's column names, the Diligencias functions that open controls and
 * unanswered controls, record a clicked answer and count answers, and the screen names of the
 * run's papers. lote() reads the run from DiagnosticoAtual, which the run list sets before it
 * shows this window. aoMostrar fills the heading and opens the first area. A per-control
 * observation panel edits qryITEMDIAG's current row under GuardaDigitado, and saving it calls
 * MontaGrafResposta.
 */
#include "uResponderDiligence.h"

#include "ui_uResponderDiligence.h"

#include "Connection.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "DiagnosticoAtual.h"
#include "Dialogs.h"
#include "Diligencias.h"
#include "Gravacao.h"
#include "GuardaDigitado.h"
#include "PainelControles.h"
#include "Servicos.h"
#include "TextosDiagnosticos.h"
#include "uDigNaoRespondidosDiligence.h"
#include "uFormularios.h"

#include <QPushButton>

TfrmResponderDiligence *frmResponderDiligence = nullptr;

namespace {
const QString kChaveDil = QStringLiteral("ID_CHAVEDIL");

// The gauge: the run's controls below level 9 ("not applicable" counts as answered), and all of them.
std::pair<int, int> respostasDaDiligencia(Connection &conexao, int idLote)
{
    // For example, 30 controls below 9 and 10 at 9 give {30, 40}, read as 30 answered out of 40.
    const Diligencias::Respostas r = Diligencias::ContarRespostas(conexao, idLote);
    return {r.sim, r.total()};
}
} // namespace

TfrmResponderDiligence::TfrmResponderDiligence(QWidget *parent)
    : ResponderLote({kChaveDil, QStringLiteral("ID_SUBGRUPODIL"), QStringLiteral("ITEM_DIL"),
                     QStringLiteral("DESC_SBDIL"), QStringLiteral("DET_SBDIL"), &Diligencias::AbrirItens,
                     &Diligencias::AbrirNaoRespondidos, &Diligencias::Responder, &respostasDaDiligencia,
                     QStringLiteral("frmVisaoCenarioDiligence"), QStringLiteral("frmCapaDiligenceFolha")},
                    parent),
      ui(std::make_unique<Ui::TfrmResponderDiligence>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmResponderDiligence"));
    // Esc asks before an observation typed in the panel goes; the panel says
    // when its editing begins and ends
    m_guarda = new GuardaDigitado(this);
    // The guard is marked only when observacoes opens a control, not when the window appears.
    m_guarda->setMarcaAoMostrar(false);
    ligarPartes();
    m_obs = new DataBinder(qryITEMDIAG, this);
    // With auto-edit off, the memos never start an edit by themselves. Only observacoes puts
    // qryITEMDIAG in edit.
    m_obs->setAutoEdit(false);
    m_obs->bind(ui->mmControle, QStringLiteral("ITEM_DIL"));
    m_obs->bind(ui->mmExplicacao, QStringLiteral("DET_DIL"));
    m_obs->bind(ui->mmObservacao, QStringLiteral("OBSCONS_DIL"));

    // The run's papers, offered by name: greyed until a module offers them.
    ui->spbResultado->setDefaultAction(
        comando(QStringLiteral("Resultado"), QStringLiteral("frmCapaDiligence")));

    PainelControles *painel = ui->pnlControles;
    // The plan column is hidden. Each visible row's detail button is relabelled, and its click
    // opens observacoes for that row's control key.
    painel->setPlanoVisivel(false);
    for (int linha = 0; linha < PainelControles::kLinhasVisiveis; ++linha)
        if (QPushButton *b = painel->botaoDetalhes(linha))
            b->setText(QStringLiteral("Observações"));
    connect(painel, &PainelControles::detalhesPedidos, this, &TfrmResponderDiligence::observacoes);
    connect(ui->btnSalvarObs, &QPushButton::clicked, this, &TfrmResponderDiligence::btnSalvarObsClick);
    m_instancia.registrar(frmResponderDiligence, this);
}

TfrmResponderDiligence::~TfrmResponderDiligence() = default;

int TfrmResponderDiligence::lote() const
{
    return DiagnosticoAtual::instancia().diligencia();
}

void TfrmResponderDiligence::aoMostrar()
{
    // Each show starts with the panel closed and the guard cleared. Without a connection, the
    // heading and the areas are left as they were.
    ui->pnlObservacao->hide();
    m_guarda->esquecer();
    Connection *c = Servicos::conexao();
    if (!c)
        return;
    const std::optional<SqlRow> run = c->row(
        QStringLiteral("SELECT L.TITULO_LOTEDIL, F.NME_FORNECEDOR FROM lotediligence L JOIN fornecedor F ON "
                       "F.ID_FORNECEDOR = L.ID_FORNECEDOR WHERE L.ID_LOTEDIL = :ID"),
        {{QStringLiteral("ID"), lote()}});
    // If the run is not found, both labels get empty text in place of its title and supplier.
    const bool tem = run && !run->isEmpty();
    ui->lblDiagnostico->setText(tem ? run->value(0).toString() : QString());
    ui->lblTitulo->setText(QStringLiteral("RESPONDER AO QUESTIONÁRIO DE AVALIAÇÃO ") +
                           (tem ? run->value(1).toString() : QString()));
    religarComandos();
    if (!Diligencias::AbrirAreas(*qryAREADIAG, lote()))
        Dialogs::error(qryAREADIAG->lastError());
    // The first area is selected before abrirArea, so the controls shown are that area's.
    qryAREADIAG->first();
    abrirArea();
}

void TfrmResponderDiligence::areaAberta(int idArea)
{
    // Previous and next only, each greyed at its end.
    const int n = qryAREADIAG->recNo();
    // idArea at 0 or below greys both buttons. For example, with 3 areas and recNo 2, "previous"
    // is enabled but "next" is not, since 3 < 3 is false.
    ui->spbAnterior->setEnabled(idArea > 0 && n > 0);
    ui->spbProximo->setEnabled(idArea > 0 && n + 1 < qryAREADIAG->recordCount());
    ui->pnlObservacao->hide();
    m_guarda->esquecer();
}

// Returning false keeps the current edit and the area as they are. Returning true means the panel
// is closed and any edit has been cancelled.
bool TfrmResponderDiligence::podeDeixarEdicao()
{
    // an observation being typed goes (with the area, before the quick entry)
    // only when the user agrees
    if (qryITEMDIAG->isEditing()) {
        if (!m_guarda->podeDescartar())
            return false;
        qryITEMDIAG->cancel();
    }
    ui->pnlObservacao->hide();
    m_guarda->esquecer();
    return true;
}

void TfrmResponderDiligence::mostrarNaoRespondidos()
{
    if (auto *lista = Formularios::form<TfrmDigNaoRespondidosDiligence>(
            QStringLiteral("frmDigNaoRespondidosDiligence")))
        lista->Mostrar(qryControleAberto);
}

void TfrmResponderDiligence::observacoes(int idChave)
{
    // The control already open only gets the focus. For another control, the user is asked first,
    // and the edit is cancelled only on agreement.
    if (qryITEMDIAG->isEditing()) {
        if (qryITEMDIAG->value(kChaveDil).toInt() == idChave) {
            ui->mmObservacao->setFocus(); // already open
            return;
        }
        // an observation typed on another control goes only when the user agrees
        if (!m_guarda->podeDescartar())
            return;
        qryITEMDIAG->cancel();
    }
    // If the key is not found or the edit is refused, the panel stays closed.
    if (!qryITEMDIAG->locate(kChaveDil, idChave) || !qryITEMDIAG->edit())
        return;
    m_obs->load();
    ui->pnlObservacao->show();
    m_guarda->marcar();
    ui->mmObservacao->setFocus();
}

void TfrmResponderDiligence::btnSalvarObsClick()
{
    // The result of GravarDataset is not checked, so the panel closes and the guard is cleared
    // either way. A refused write is handled by SeRecusado::Descartar.
    GravarDataset(qryITEMDIAG, TextosDiagnosticos::ERRO_SALVAR_RESPOSTA, SeRecusado::Descartar);
    ui->pnlObservacao->hide();
    m_guarda->esquecer();
    MontaGrafResposta();
}
