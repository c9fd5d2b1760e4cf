/*
 * Lists the diagnostic runs of controller nID_Controlador inside the shared ListaLotes window,
 * which supplies the grid, the edit panel and the toolbar actions overridden here. Recarregar
 * reads qryCenario again and puts the cursor back on the run held by DiagnosticoAtual. AbreGrafico
 * then reads the maturity and action-plan counters that the grid's bars use. The cursor and
 * DiagnosticoAtual are kept in step: each cursor move outside an edit sets the current run, and
 * creating, deleting and opening set it explicitly. abrir hands the run to the answering window
 * found by the name frmResponderDiagnostico.
 */
#include "uCriarDiagnostico.h"

#include "ui_uCriarDiagnostico.h"

#include "CampoData.h"
#include "Clock.h"
#include "Comandos.h"
#include "ControladorAtual.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "DiagnosticoAtual.h"
#include "Diagnosticos.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "GradeDataset.h"
#include "Modulos.h"
#include "Servicos.h"
#include "Sessao.h"
#include "TextosDiagnosticos.h"
#include "uCriarLoteDiagnostico.h"
#include "uFormularios.h"
#include "uLogAcoes.h"

#include <QAction>

TfrmCriarDiagnostico *frmCriarDiagnostico = nullptr;

namespace {
const QString kID = QStringLiteral("ID_LOTEDIAGNOSTICO");
const QString kTitulo = QStringLiteral("TITULO_LOTEDIAGNOSTICO");
const QString kRespostas = QStringLiteral("OK_LOTEDIAGNOSTICO");
} // namespace

TfrmCriarDiagnostico::TfrmCriarDiagnostico(QWidget *parent)
    : ListaLotes({kID, kRespostas, QStringLiteral("TOTATRASADO"), kTitulo,
                  QStringLiteral("RESPEDI_LOTEDIAGNOSTICO"), QStringLiteral("RESPVAL_LOTEDIAGNOSTICO")},
                 parent),
      ui(std::make_unique<Ui::TfrmCriarDiagnostico>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmCriarDiagnostico"));
    // qryCenario is configured before the grid is built over it.
    Diagnosticos::ConfigurarCenarios(*qryCenario);
    qryStatusAcao = Servicos::novoDataset(this);
    qryStatusAcao->setObjectName(QStringLiteral("qryStatusAcao"));
    montarGrade(
        ui->dbgCenario,
        {{kTitulo, QStringLiteral("DIAGNÓSTICO"), 30},
         {QStringLiteral("DTACRI_LOTEDIAGNOSTICO"), QStringLiteral("CRIAÇÃO"), 30, Qt::AlignCenter},
         {QStringLiteral("DTAEDI_LOTEDIAGNOSTICO"), QStringLiteral("EDIÇÃO"), 30, Qt::AlignCenter},
         {QStringLiteral("DTAVAL_LOTEDIAGNOSTICO"), QStringLiteral("LIMITE"), 30, Qt::AlignCenter},
         // the two long headings on two lines: the status column stays on a 1280-pixel screen
         {QStringLiteral("RESPEDI_LOTEDIAGNOSTICO"), QStringLiteral("RESPONSÁVEL PELA\nEDIÇÃO"), 30},
         {QStringLiteral("RESPVAL_LOTEDIAGNOSTICO"), QStringLiteral("RESPONSÁVEL PELA\nVALIDAÇÃO"), 30},
         {kRespostas, QStringLiteral("RESPOSTAS"), 204},
         {QStringLiteral("TOTALRESP"), QStringLiteral("RESPONDENTES"), 30, Qt::AlignCenter},
         {QStringLiteral("TOTATRASADO"), QStringLiteral("ATRASADO"), 30, Qt::AlignCenter},
         {QStringLiteral("STATUS"), QStringLiteral("STATUS"), 30, Qt::AlignCenter}},
        {QStringLiteral("DTACRI_LOTEDIAGNOSTICO"), QStringLiteral("DTAEDI_LOTEDIAGNOSTICO"),
         QStringLiteral("DTAVAL_LOTEDIAGNOSTICO")});
    // qryAREADIAG is registered with the others because abrir reads the run's areas into it.
    setDatasets({qryCenario, qryMaturidade, qryStatusAcao, qryAREADIAG});

    // The deadline editor is tied to DTAVAL_LOTEDIAGNOSTICO and written only on saving, which is
    // why salvar asks prazo() for a refusal before gravar.
    auto *limite = new CampoData(ui->edtLimite, QStringLiteral("DTAVAL_LOTEDIAGNOSTICO"),
                                 CampoData::Escrita::AoGravar, this);
    limite->setMensagens({}, TextosDiagnosticos::SEM_DATA_LIMITE); // an impossible date is told as such
    limite->setRotulo(TextosDiagnosticos::ROTULO_DATA_LIMITE);
    montarEdicao(limite);
    // The combos store their index as the value: 0 or 1.
    binder()->bindValues(ui->cboPlano, QStringLiteral("STATUS_LOTEDIAGNOSTICO"), {0, 1});
    binder()->bindValues(ui->cboStatus, kRespostas, {0, 1});

    // Windows other parts of the subsystem offer by name: greyed until one does.
    m_respondentes = LigarComando(new QAction(QStringLiteral("Respondentes"), this),
                                  QStringLiteral("frmRespondentesDiagnostico"));
    m_visao = LigarComando(new QAction(QStringLiteral("Visão 360º"), this),
                           QStringLiteral("frmVisaoGeralDiagnostico"));
    ui->spbRespondentes->setDefaultAction(m_respondentes);
    ui->spbVisao->setDefaultAction(m_visao);

    connect(ui->dbgCenario, &QTableView::doubleClicked, this, &TfrmCriarDiagnostico::abrir);
    // Inside an edit, moving the cursor does not change the current run. While the edit panel is
    // hidden, the binder and the deadline follow the row; while it is shown, the typed values are
    // kept.
    connect(qryCenario, &Dataset::currentChanged, this, [this] {
        if (!qryCenario->isEditing())
            DiagnosticoAtual::instancia().definirCenario(atual());
        if (!ui->pnlEdicao->isVisible()) {
            binder()->load();
            prazo()->mostrar();
        }
    });

    // Another controller's workspace: its runs, read once the open controller
    // is set (after the record is read).
    connect(
        &ControladorAtual::instancia(), &ControladorAtual::mudou, this,
        [this] {
            // A hidden list is not read here; aoMostrar reads it when the window is shown again.
            if (isVisible())
                Recarregar();
        },
        Qt::QueuedConnection);

    setAuditoriaSaida(LOG_SAIDA_DIAGNOSTICO_MATURIDADE, QStringLiteral("Saiu dos Cenários de Diagnósticos"));
    // A task of the implementation plan opens it over the manager.
    setModuloDoPlanoMGI(true);
    m_instancia.registrar(frmCriarDiagnostico, this);
}

TfrmCriarDiagnostico::~TfrmCriarDiagnostico() = default;

void TfrmCriarDiagnostico::permissoes()
{
    // The plain user (level 2) keeps opening the runs and their respondents.
    const bool gestor = Sessao::podeGerir();
    // Only a manager can create, edit or delete a run.
    ui->spbNovo->setEnabled(gestor);
    ui->spbEditar->setEnabled(gestor);
    ui->spbExcluir->setEnabled(gestor);
    // "Abrir" needs the answering workspace of this build.
    ui->spbAbrir->setEnabled(Formularios::form(QStringLiteral("frmResponderDiagnostico")) != nullptr);
    // The 360º view also needs the manager role; the respondents command needs only a module
    // offering it.
    m_visao->setEnabled(gestor && bool(Modulos::comando(QStringLiteral("frmVisaoGeralDiagnostico"))));
    m_respondentes->setEnabled(bool(Modulos::comando(QStringLiteral("frmRespondentesDiagnostico"))));
}

void TfrmCriarDiagnostico::aoMostrar()
{
    permissoes();
    // The panel is hidden before Recarregar, so the cursor moves during the read take the path
    // that reloads the binder.
    ui->pnlEdicao->hide();
    Recarregar();
    RegistrarLog(LOG_ENTROU_AREA_DIAGNOSTICOS, QStringLiteral("AGENTE: ") + Sessao::rotuloAgente());
    ui->dbgCenario->setFocus();
}

void TfrmCriarDiagnostico::aoFechar()
{
    ui->pnlEdicao->hide();
}

void TfrmCriarDiagnostico::Recarregar()
{
    // The current run is taken before qryCenario is read again, because the read moves the cursor.
    const int antes = DiagnosticoAtual::instancia().cenario();
    if (!Diagnosticos::AbrirCenarios(*qryCenario, nID_Controlador, Clock::today()))
        Dialogs::error(qryCenario->lastError());
    // With no current run, or one no longer listed (deleted, or belonging to another controller),
    // the cursor goes to the first row. For example, after excluir sets 0, the first run becomes
    // current.
    if (antes <= 0 || !qryCenario->locate(kID, antes))
        qryCenario->first();
    // This sets the current run again from wherever the cursor landed, and it runs even when the
    // list is empty.
    DiagnosticoAtual::instancia().definirCenario(atual());
    binder()->load();
    prazo()->mostrar();
    AbreGrafico();
}

void TfrmCriarDiagnostico::AbreGrafico()
{
    const QDate hoje = Clock::today();
    // The || stops after a failed maturity read, so the action counters are not read then; the
    // message joins the error texts of both datasets.
    if (!Diagnosticos::AbrirMaturidade(*qryMaturidade, nID_Controlador) ||
        !Diagnosticos::AbrirStatusAcao(*qryStatusAcao, nID_Controlador, hoje))
        Dialogs::error(qryMaturidade->lastError() + qryStatusAcao->lastError());
    lerRespostas();
}

void TfrmCriarDiagnostico::novo()
{
    auto *dialogo = Formularios::form<TfrmCriarLoteDiagnostico>(QStringLiteral("frmCriarLoteDiagnostico"));
    // A dialog that is missing or cancelled leaves the list untouched.
    if (!dialogo || dialogo->exec() != QDialog::Accepted)
        return;
    // The new run is made current first, so the locate in Recarregar lands on it.
    DiagnosticoAtual::instancia().definirCenario(dialogo->loteCriado());
    Recarregar();
    ui->dbgCenario->setFocus();
}

void TfrmCriarDiagnostico::editar()
{
    abrirEdicao();
}

void TfrmCriarDiagnostico::salvar()
{
    // A refused deadline is shown, focus goes to the date and nothing is written.
    if (const QString recusa = prazo()->recusa(); !recusa.isEmpty()) {
        Dialogs::information(recusa);
        ui->edtLimite->setFocus();
        return;
    }
    // The deadline is put into the row before gravarEdicao stores it, and the counters are read
    // again only when the save succeeds.
    prazo()->gravar();
    if (gravarEdicao(QStringLiteral("Erro ao Salvar o Diagnóstico: ")))
        AbreGrafico();
}

void TfrmCriarDiagnostico::excluir()
{
    const int id = atual();
    Connection *c = Servicos::conexao();
    // Nothing happens with no current run or no connection; after that come the question and then
    // the captcha.
    if (id <= 0 || !c)
        return;
    if (!Dialogs::question(TextosDiagnosticos::PERGUNTA_EXCLUIR))
        return;
    if (!Dialogs::captcha(QStringLiteral("Você está solicitando a Exclusão de um"),
                          QStringLiteral("DIAGNÓSTICO INTEIRO"),
                          QStringLiteral("TODOS OS LANÇAMENTOS SERÃO PERDIDOS")))
        return;
    // The title is taken before the run is deleted, because the log needs it afterwards.
    const QString titulo = qryCenario->value(kTitulo).toString();
    QString erro;
    if (!Diagnosticos::ExcluirCenario(*c, id, nID_Controlador, &erro)) {
        Dialogs::error(QStringLiteral("Erro ao Excluir o Diagnóstico: ") + erro);
        return;
    }
    RegistrarLog(LOG_CENARIO_DIAGNOSTICO_MATURIDADE,
                 QStringLiteral("EXCLUIU: ") + Sessao::rotuloAgente() + QLatin1Char('\r') + titulo);
    // Clearing the current run makes Recarregar fall back to the first row.
    DiagnosticoAtual::instancia().definirCenario(0);
    Recarregar();
}

void TfrmCriarDiagnostico::abrir()
{
    const int id = atual();
    QWidget *area = Formularios::form(QStringLiteral("frmResponderDiagnostico"));
    // The run must be made current in DiagnosticoAtual before its areas are read; any failure here
    // leaves the answering window closed.
    if (id <= 0 || !area || !DiagnosticoAtual::instancia().abrirCenario(id))
        return;
    if (!Diagnosticos::AbrirAreasCenario(*qryAREADIAG, id)) {
        Dialogs::error(qryAREADIAG->lastError());
        return;
    }
    qryAREADIAG->first();
    DiagnosticoAtual::instancia().definirAreaCenario(
        qryAREADIAG->recNo() >= 0 ? qryAREADIAG->value(QStringLiteral("ID_SUBGRUDIAGNOSTICO")).toInt() : 0);
    area->show();
    area->raise();
}
