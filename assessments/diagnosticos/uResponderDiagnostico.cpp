/*
 * Drives the docked workspace for answering the open diagnostic run, on top of ResponderLote. The
 * constructor passes the base the column names, the Diagnosticos functions that open items and
 * unanswered controls and store an answer, the gauge function and two window names, then builds
 * the command buttons and menus and wires the control panel and ordering buttons. aoMostrar reads
 * the run's title and status, logs the access, decides whether plans are shown and opens the run's
 * areas. The open run and area live in the shared DiagnosticoAtual singleton, which areaAberta
 * updates. Creating, importing, removing, moving and detailing controls each reload qryITEMDIAG
 * and the panel so the selection lands on the affected control.
 */
#include "uResponderDiagnostico.h"

#include "ui_uResponderDiagnostico.h"

#include "Comandos.h"
#include "Connection.h"
#include "Dataset.h"
#include "DiagnosticoAtual.h"
#include "Diagnosticos.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "OrdemExibicao.h"
#include "Pontuacao.h"
#include "Servicos.h"
#include "Sessao.h"
#include "TextosDiagnosticos.h"
#include "uCriarDiagnostico.h"
#include "uDigNaoRespondidos.h"
#include "uFormularios.h"
#include "uImportarPergunta.h"
#include "uLogAcoes.h"
#include "uNovoControle.h"
#include "uTabularResposta.h"

#include <QAction>
#include <QMenu>

TfrmResponderDiagnostico *frmResponderDiagnostico = nullptr;

namespace {
const QString kChave = QStringLiteral("ID_CHAVEDIAGNOSTICO");
const QString kArea = QStringLiteral("ID_SUBGRUDIAGNOSTICO");

// The gauge: the run's controls below level 9, and all of them.
std::pair<int, int> respostasDoCenario(Connection &conexao, int idLote)
{
    // The pair is answered first, total second; for example 12 answered out of 40 gives {12, 40}.
    const Diagnosticos::Progresso p = Diagnosticos::ProgressoCenario(conexao, idLote);
    return {p.respondidos, p.total};
}
} // namespace

// The order of these arguments is the order ResponderLote expects, so a change here has to follow
// the base's declaration.
TfrmResponderDiagnostico::TfrmResponderDiagnostico(QWidget *parent)
    : ResponderLote({kChave, kArea, QStringLiteral("ITEM_DIAGNOSTICO"),
                     QStringLiteral("DESC_SUBGRUDIAGNOSTICO"), QStringLiteral("DET_SUBGRUDIAGNOSTICO"),
                     &Diagnosticos::AbrirItens, &Diagnosticos::AbrirNaoRespondidos, &Diagnosticos::Responder,
                     &respostasDoCenario, QStringLiteral("frmVisaoCenarioDiagnostico"),
                     QStringLiteral("frmCapaRespostaDiagnostico")},
                    parent),
      ui(std::make_unique<Ui::TfrmResponderDiagnostico>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmResponderDiagnostico"));
    Diagnosticos::ConfigurarItens(*qryITEMDIAG);
    Diagnosticos::ConfigurarNaoRespondidos(*qryControleAberto);
    ligarPartes();

    // Windows and reports other parts of the subsystem offer by name: greyed until one does.
    ui->spbRisco->setDefaultAction(
        comando(QStringLiteral("Risco Legal"), QStringLiteral("frmRelatorioRiscosLegais")));
    auto *menuPlano = new QMenu(this);
    menuPlano->addAction(comando(QStringLiteral("Monitor do Plano de Ação"),
                                 QStringLiteral("frmMonitorPlanoAcaoDiagnostico")));
    menuPlano->addAction(comando(QStringLiteral("Relatório Detalhado do Plano de Ação"),
                                 QStringLiteral("frmRelatorioPlanoAcaoDiagnostico.detalhado")));
    menuPlano->addAction(comando(QStringLiteral("Relatório Resumido do Plano de Ação"),
                                 QStringLiteral("frmRelatorioPlanoAcaoDiagnostico.resumido")));
    ui->spbPlanoAcao->setMenu(menuPlano);
    auto *menuResultado = new QMenu(this);
    menuResultado->addAction(comando(QStringLiteral("Resultado do Diagnóstico Completo"),
                                     QStringLiteral("frmCapaDiagnostico.completo")));
    menuResultado->addAction(comando(QStringLiteral("Resultado do Diagnóstico Resumido"),
                                     QStringLiteral("frmCapaDiagnostico.resumido")));
    ui->spbResultado->setMenu(menuResultado);

    PainelControles *painel = ui->pnlControles;
    connect(painel, &PainelControles::planoPedido, this, &TfrmResponderDiagnostico::pedirPlano);
    connect(painel, &PainelControles::detalhesPedidos, this, &TfrmResponderDiagnostico::pedirDetalhes);
    connect(ui->spbCriar, &QPushButton::clicked, this, &TfrmResponderDiagnostico::spbCriarClick);
    connect(ui->spbImportar, &QPushButton::clicked, this, &TfrmResponderDiagnostico::spbImportarClick);
    connect(ui->spbRemover, &QPushButton::clicked, this, &TfrmResponderDiagnostico::spbRemoverClick);
    connect(ui->spbCima, &QPushButton::clicked, this, &TfrmResponderDiagnostico::spbCimaClick);
    connect(ui->spbBaixo, &QPushButton::clicked, this, &TfrmResponderDiagnostico::spbBaixoClick);
    connect(ui->spbPrimeiro, &QPushButton::clicked, this, [this] { irParaArea(-2); });
    connect(ui->spbUltimo, &QPushButton::clicked, this, [this] { irParaArea(+2); });
    // The open run is forgotten when another controller's workspace opens:
    // what is shown here is not that controller's.
    connect(&DiagnosticoAtual::instancia(), &DiagnosticoAtual::mudou, this, [this] {
        // Closes only while visible and only when the shared run id is no longer positive, so a
        // change of area alone keeps the workspace open.
        if (isVisible() && DiagnosticoAtual::instancia().lote() <= 0)
            close();
    });
    m_instancia.registrar(frmResponderDiagnostico, this);
}

TfrmResponderDiagnostico::~TfrmResponderDiagnostico() = default;

int TfrmResponderDiagnostico::lote() const
{
    return DiagnosticoAtual::instancia().lote();
}

int TfrmResponderDiagnostico::area() const
{
    return DiagnosticoAtual::instancia().areaCenario();
}

void TfrmResponderDiagnostico::aoMostrar()
{
    // Creating, importing and removing controls is for levels 0 and 1 only.
    const bool gestor = Sessao::nivelAte(1);
    ui->spbCriar->setEnabled(gestor);
    ui->spbImportar->setEnabled(gestor);
    ui->spbRemover->setEnabled(gestor);
    Connection *c = Servicos::conexao();
    if (!c)
        return;
    // The run is looked up by id and licensee; a run of another licensee yields no row, which
    // leaves the title empty and plans hidden.
    const std::optional<SqlRow> run = c->row(
        QStringLiteral("SELECT TITULO_LOTEDIAGNOSTICO, STATUS_LOTEDIAGNOSTICO FROM lotediagnostico WHERE "
                       "ID_LOTEDIAGNOSTICO = :ID AND ID_LICENCIADO = :LIC"),
        {{QStringLiteral("ID"), cenario()}, {QStringLiteral("LIC"), nID_Licenciado}});
    const QString titulo = run && !run->isEmpty() ? run->value(0).toString() : QString();
    // The access is logged on every showing, even when the title came back empty.
    RegistrarLog(LOG_CENARIO_DIAGNOSTICO_MATURIDADE,
                 QStringLiteral("ACESSOU: ") + Sessao::rotuloAgente() + QLatin1Char('\r') + titulo);
    ui->lblDiagnostico->setText(titulo);
    // A run made without action plans offers none.
    m_comPlano = run && !run->isEmpty() && run->value(1).toInt() == 0;
    // The panel's plan buttons and the plan menu follow the same flag.
    ui->pnlControles->setPlanoVisivel(m_comPlano);
    ui->spbPlanoAcao->setVisible(m_comPlano);
    // A command offered since the last showing is enabled now.
    religarComandos();
    if (!Diagnosticos::AbrirAreasCenario(*qryAREADIAG, cenario()))
        Dialogs::error(qryAREADIAG->lastError());
    // Falls back to the first area when no area is stored or the stored one is not among this
    // run's areas.
    if (area() <= 0 || !qryAREADIAG->locate(kArea, area()))
        qryAREADIAG->first();
    abrirArea();
}

void TfrmResponderDiagnostico::aoFechar()
{
    // The run list shows the new counters (closed because another controller's
    // workspace opened, the list reads that controller's runs by itself).
    if (frmCriarDiagnostico && frmCriarDiagnostico->isVisible() && DiagnosticoAtual::instancia().lote() > 0)
        frmCriarDiagnostico->Recarregar();
}

void TfrmResponderDiagnostico::pedirPlano(int idChave)
{
    // The plan command reads the current row of qryITEMDIAG, so the requested control is made
    // current first; one at NaoAplicavel gets a notice instead.
    qryITEMDIAG->locate(kChave, idChave);
    if (qryITEMDIAG->value(QStringLiteral("ID_MATURIDADE")).toInt() == Pontuacao::NaoAplicavel) {
        Dialogs::information(
            QStringLiteral("ATENÇÃO\rMATURIDADE [NÃO APLICÁVEL]\rNO CONTEXTO DO TRATAMENTO"));
        return;
    }
    ExecutarComando(QStringLiteral("frmPlanoAcaoDiag"));
}

void TfrmResponderDiagnostico::pedirDetalhes(int idChave)
{
    if (!qryITEMDIAG->locate(kChave, idChave))
        return;
    auto *detalhe = Formularios::form<TfrmTabularResposta>(QStringLiteral("frmTabularResposta"));
    if (!detalhe)
        return;
    // Detalhar edits the located row in place; afterwards the list is read again and that control
    // reselected whether the detail was saved or not.
    detalhe->Detalhar(qryITEMDIAG);
    recarregarItens(idChave);
}

void TfrmResponderDiagnostico::spbCriarClick()
{
    if (area() <= 0)
        return;
    auto *novo = Formularios::form<TfrmNovoControle>(QStringLiteral("frmNovoControle"));
    if (!novo)
        return;
    // The panel's selection is kept so a cancelled creation returns to it; on Accepted the new row
    // is current, so its key is read before reloading.
    const int antes = ui->pnlControles->atual();
    if (novo->Criar(qryITEMDIAG, cenario(), area()) == QDialog::Accepted)
        recarregarItens(qryITEMDIAG->value(kChave).toInt());
    else
        recarregarItens(antes);
}

void TfrmResponderDiagnostico::spbImportarClick()
{
    if (area() <= 0)
        return;
    auto *importar = Formularios::form<TfrmImportarPergunta>(QStringLiteral("frmImportarPergunta"));
    if (!importar)
        return;
    int ultimo = 0;
    // The lambda writes into the local ultimo, so the connection is dropped as soon as
    // AbrirCenario returns, before ultimo goes out of scope; the last id emitted wins.
    const QMetaObject::Connection importou =
        connect(importar, &TfrmImportarPergunta::importado, this, [&ultimo](int id) { ultimo = id; });
    importar->AbrirCenario(cenario(), area());
    disconnect(importou);
    // When nothing was imported the panel stays on the control it had.
    recarregarItens(ultimo > 0 ? ultimo : ui->pnlControles->atual());
}

void TfrmResponderDiagnostico::spbRemoverClick()
{
    const int id = ui->pnlControles->atual();
    Connection *c = Servicos::conexao();
    if (id <= 0 || !c)
        return;
    // "No" still numbers the area 1..n.
    const bool excluir = Dialogs::question(TextosDiagnosticos::PERGUNTA_EXCLUIR_REGISTRO);
    QString erro;
    if (!Diagnosticos::RemoverControle(*c, cenario(), area(), id, excluir, &erro))
        Dialogs::error(erro);
    // The list is reopened even after a failed removal so the panel matches the database; the
    // first control becomes current, or none when the area is empty.
    if (!Diagnosticos::AbrirItens(*qryITEMDIAG, cenario(), area()))
        Dialogs::error(qryITEMDIAG->lastError());
    qryITEMDIAG->first();
    carregarPainel();
    if (qryITEMDIAG->recNo() >= 0)
        ui->pnlControles->setAtual(qryITEMDIAG->value(kChave).toInt());
    // The gauge is redrawn because a removal changes the run's counts.
    MontaGrafResposta();
}

void TfrmResponderDiagnostico::mover(int passo)
{
    const int id = ui->pnlControles->atual();
    Connection *c = Servicos::conexao();
    if (id <= 0 || !c)
        return;
    QString erro;
    // The swap is limited to this run and area; passo is -1 from spbCima and +1 from spbBaixo.
    // After the refresh the moved control is located by id so it stays selected.
    if (!MoverNaOrdem(*c, Diagnosticos::EscopoItens(cenario(), area()), id, passo, &erro))
        Dialogs::error(erro);
    qryITEMDIAG->refresh();
    qryITEMDIAG->locate(kChave, id);
    carregarPainel();
}

void TfrmResponderDiagnostico::areaAberta(int idArea)
{
    // Stored in the singleton so the next aoMostrar reopens the same area.
    DiagnosticoAtual::instancia().definirAreaCenario(idArea);
}

void TfrmResponderDiagnostico::mostrarNaoRespondidos()
{
    // The list gets the base's unanswered dataset and the run id.
    if (auto *lista = Formularios::form<TfrmDigNaoRespondidos>(QStringLiteral("frmDigNaoRespondidos")))
        lista->Mostrar(qryControleAberto, cenario());
}
