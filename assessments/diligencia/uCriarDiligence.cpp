/*
 * The docked list of the current supplier's due-diligence runs, built on ListaLotes. The
 * constructor sets qryCenario to write lotediligence, lays out the grid, and binds the edit
 * panel's validation date and status. aoMostrar reopens the runs and the answer counts
 * (qryMaturidade) each time the window is shown. The novo, editar, excluir and abrir actions each
 * check for level 0 or 1 and for no run in edit before they open the creation dialog, the panel, a
 * delete or the answering window. abrir hands the chosen run to DiagnosticoAtual for the answering
 * window to read.
 */
#include "uCriarDiligence.h"

#include "ui_uCriarDiligence.h"

#include "CampoData.h"
#include "Connection.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "DiagnosticoAtual.h"
#include "Diagnosticos.h"
#include "Dialogs.h"
#include "Diligencias.h"
#include "FuncoesBase.h"
#include "GradeDataset.h"
#include "Gravacao.h"
#include "Servicos.h"
#include "Sessao.h"
#include "TextosDiligencia.h"
#include "TextosFornecedores.h"
#include "uCriarLoteDiligence.h"
#include "uFormularios.h"
#include "uLogAcoes.h"
#include "uResponderDiligence.h"

#include <QButtonGroup>

// Set through m_instancia.registrar in the constructor.
TfrmCriarDiligence *frmCriarDiligence = nullptr;

namespace {
const QString kIdLoteDil = QStringLiteral("ID_LOTEDIL");
const QString kTituloLoteDil = QStringLiteral("TITULO_LOTEDIL");
// The bar stands in the column of the remarks, which no screen shows.
const QString kRespostasDil = QStringLiteral("OBS_LOTEDIL");
} // namespace

// The column names handed to ListaLotes: the key, the column that holds the answer bar, an empty
// entry, the title and the two responsible persons. Their roles are ListaLotes's.
TfrmCriarDiligence::TfrmCriarDiligence(QWidget *parent)
    : ListaLotes({kIdLoteDil,
                  kRespostasDil,
                  {},
                  kTituloLoteDil,
                  QStringLiteral("RESPEDI_LOTEDIL"),
                  QStringLiteral("RESPVAL_LOTEDIL")},
                 parent),
      ui(std::make_unique<Ui::TfrmCriarDiligence>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmCriarDiligence"));
    // qryCenario is configured before the grid is built over it, so the grid works on a dataset
    // that already writes lotediligence by its key with cached updates.
    Diligencias::ConfigurarCenarios(*qryCenario);
    // The three date columns are named a second time as the grid's date fields. The answer bar
    // gets 204 of width and every other column gets 30.
    montarGrade(ui->dbgCenario,
                {{kTituloLoteDil, QStringLiteral("DIAGNÓSTICO DUE DILIGENCE"), 30},
                 {QStringLiteral("DTACRI_LOTEDIL"), QStringLiteral("CRIAÇÃO"), 30, Qt::AlignCenter},
                 {QStringLiteral("DTAEDI_LOTEDIL"), QStringLiteral("EDIÇÃO"), 30, Qt::AlignCenter},
                 {QStringLiteral("DTAVAL_LOTEDIL"), QStringLiteral("LIMITE"), 30, Qt::AlignCenter},
                 {QStringLiteral("RESPEDI_LOTEDIL"), QStringLiteral("RESPONSÁVEL PELA EDIÇÃO"), 30},
                 {QStringLiteral("RESPVAL_LOTEDIL"), QStringLiteral("RESPONSÁVEL PELA VALIDAÇÃO"), 30},
                 {QStringLiteral("STATUS"), QStringLiteral("STATUS"), 30, Qt::AlignCenter},
                 {kRespostasDil, QStringLiteral("RESPOSTAS"), 204}},
                {QStringLiteral("DTACRI_LOTEDIL"), QStringLiteral("DTAEDI_LOTEDIL"),
                 QStringLiteral("DTAVAL_LOTEDIL")});
    // qryAREADIAG is opened only in abrir, for the run being opened.
    setDatasets({qryCenario, qryMaturidade, qryAREADIAG});

    // The deadline the grid labels LIMITE is written to DTAVAL_LOTEDIL as it is typed.
    montarEdicao(new CampoData(ui->edtValidacao, QStringLiteral("DTAVAL_LOTEDIL"),
                               CampoData::Escrita::AoDigitar, this));
    // Each button's id is its position, and the bind maps ids 0..3 to STATUS_LOTEDIL 0..3. For
    // example, checking rbStatus2 stores 2, which StatusTexto shows as "APROVADO SEM RESTRIÇÕES".
    auto *status = new QButtonGroup(this);
    const QList<QRadioButton *> botoes{ui->rbStatus0, ui->rbStatus1, ui->rbStatus2, ui->rbStatus3};
    for (int i = 0; i < botoes.size(); ++i)
        status->addButton(botoes.at(i), i);
    binder()->bind(status, ui->grpStatus, QStringLiteral("STATUS_LOTEDIL"), {0, 1, 2, 3});

    setAuditoriaSaida(LOG_SAIDA_DIAGNOSTICO_MATURIDADE, TextosFornecedores::LOG_SAIDA_DETALHE);
    m_instancia.registrar(frmCriarDiligence, this);
}

TfrmCriarDiligence::~TfrmCriarDiligence() = default;

void TfrmCriarDiligence::aoMostrar()
{
    // Creating, editing, deleting and opening runs is for levels 0 and 1.
    const bool gestor = Sessao::nivelAte(1);
    // Users above level 1 keep the grid but not these four buttons. Each action also checks the
    // level again.
    for (QPushButton *b : {ui->spbNovo, ui->spbEditar, ui->spbExcluir, ui->spbAbrir})
        b->setEnabled(gestor);
    // The edit panel starts hidden on every show and only editar opens it.
    ui->pnlEdicao->hide();
    Connection *c = Servicos::conexao();
    const int fornecedor = DiagnosticoAtual::instancia().fornecedor();
    m_nome.clear();
    // The name is read only with a connection and a chosen supplier. Otherwise the heading reads
    // "DUE DILIGENCE: " alone.
    if (c && fornecedor > 0)
        m_nome = c->scalar(QStringLiteral("SELECT NME_FORNECEDOR FROM fornecedor WHERE ID_FORNECEDOR = :ID"),
                           {{QStringLiteral("ID"), fornecedor}})
                     .toString();
    ui->lblTitulo->setText(QStringLiteral("DUE DILIGENCE: ") + m_nome);
    // A failed open is reported and the show goes on, so the heading and the log still happen.
    if (!Diligencias::AbrirCenarios(*qryCenario, fornecedor))
        Dialogs::error(qryCenario->lastError());
    abrirRespostas();
    RegistrarLog(LOG_ENTROU_AREA_DILIGENCE, QStringLiteral("AGENTE: ") + Sessao::rotuloAgente());
    ui->dbgCenario->setFocus();
}

void TfrmCriarDiligence::abrirRespostas()
{
    // lerRespostas runs even after a failed open, so it reads whatever qryMaturidade holds.
    if (!Diligencias::AbrirRespostas(*qryMaturidade, DiagnosticoAtual::instancia().fornecedor()))
        Dialogs::error(qryMaturidade->lastError());
    lerRespostas();
}

void TfrmCriarDiligence::novo()
{
    // A new run needs a supplier (id above 0) and no run being edited.
    if (!Sessao::nivelAte(1) || qryCenario->isEditing() || DiagnosticoAtual::instancia().fornecedor() <= 0)
        return;
    auto *dialogo = Formularios::form<TfrmCriarLoteDiligence>(QStringLiteral("frmCriarLoteDiligence"));
    // With no dialog, or with the dialog cancelled, the list is left as it was.
    if (!dialogo || dialogo->exec() != QDialog::Accepted)
        return;
    // The new run joins the list; its bar comes the next time the window is shown.
    if (!qryCenario->refresh())
        Dialogs::error(qryCenario->lastError());
    // The cursor moves to the id the dialog reports. If that id is not found, the cursor stays
    // where refresh left it.
    qryCenario->locate(kIdLoteDil, dialogo->loteCriado());
    ui->dbgCenario->setFocus();
}

bool TfrmCriarDiligence::loteEscolhido()
{
    if (!Sessao::nivelAte(1) || qryCenario->isEditing())
        return false;
    // atual() at 0 or below means no run is under the cursor, for example when the supplier has no
    // runs.
    if (atual() <= 0) {
        Dialogs::information(TextosDiligencia::SEM_CENARIO);
        return false;
    }
    return true;
}

void TfrmCriarDiligence::editar()
{
    if (loteEscolhido())
        abrirEdicao();
}

void TfrmCriarDiligence::salvar()
{
    gravarEdicao(TextosDiligencia::ERRO_SALVAR);
}

void TfrmCriarDiligence::excluir()
{
    if (!loteEscolhido())
        return;
    if (!Dialogs::question(TextosFornecedores::PERGUNTA_EXCLUIR))
        return;
    // The title is read from the current row before ExcluirRegistro removes it, because after the
    // delete the row would no longer be there to name.
    RegistrarLog(LOG_CENARIO_DILIGENCE, QStringLiteral("EXCLUIU: ") + Sessao::rotuloAgente() +
                                            QLatin1Char('\r') + qryCenario->value(kTituloLoteDil).toString());
    // The run's areas and controls go with it by the schema's keys.
    ExcluirRegistro(qryCenario, TextosDiligencia::ERRO_EXCLUIR);
}

void TfrmCriarDiligence::abrir()
{
    // Without the answering window there is nothing to open, so the click does nothing.
    if (!Sessao::nivelAte(1) || qryCenario->isEditing() || !frmResponderDiligence)
        return;
    const int id = atual();
    // This comes before the window is shown, because the answering window's lote() reads the run
    // back through DiagnosticoAtual::diligencia().
    DiagnosticoAtual::instancia().abrirDiligencia(id);
    // If the areas fail to open, the error is shown and the answering window stays hidden.
    if (!Diligencias::AbrirAreas(*qryAREADIAG, id)) {
        Dialogs::error(qryAREADIAG->lastError());
        return;
    }
    frmResponderDiligence->show();
    frmResponderDiligence->raise();
}
