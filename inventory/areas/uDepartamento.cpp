#include "uDepartamento.h"

#include "Comandos.h"
#include "ComandosInventario.h"

#include "ui_uDepartamento.h"

#include "AreasFuncionais.h"
#include "ControladorAtual.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "GradeResumo.h"
#include "InventarioAtual.h"
#include "PromptsAreas.h"
#include "ResumoInventario.h"
#include "Servicos.h"
#include "ServicosInventario.h"
#include "TextosAreas.h"
#include "uCriarDepartamento.h"
#include "uCriarProjetoInventario.h"
#include "uCriarRopa.h"
#include "uDashBoardFuncional.h"
#include "uDetalheDepartamento.h"
#include "uLogAcoes.h"
#include "uRelListagemDepartamento.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>

TfrmDepartamento *frmDepartamento = nullptr;

namespace {

const QString kIdDep = QStringLiteral("ID_DEP");
const QString kNomeDep = QStringLiteral("NOME_DEP");

} // namespace

TfrmDepartamento::TfrmDepartamento(QWidget *parent)
    : FormDocado(parent), ui(std::make_unique<Ui::TfrmDepartamento>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmDepartamento"));

    qryDEP = Servicos::novoDataset(this);
    qryDEP->setObjectName(QStringLiteral("qryDEP"));
    ConfigurarResumo(*qryDEP, NivelResumo::AreaFuncional);
    qryDEPCAD = Servicos::novoDataset(this);
    qryDEPCAD->setObjectName(QStringLiteral("qryDEPCAD"));
    ConfigurarCadastroAreasFuncionais(*qryDEPCAD);

    MontarGradeResumo(ui->dbgDados, qryDEP, NivelResumo::AreaFuncional);
    // The row the user stands on is the inventory's current functional area.
    connect(qryDEP, &Dataset::currentChanged, this, [this] {
        if (!m_imprimindo && qryDEP->isActive() && !qryDEP->isEditing())
            InventarioAtual::instancia().definirAreaFuncional(AreaAtual());
    });
    connect(ui->dbgDados, &QTableView::doubleClicked, this, &TfrmDepartamento::spbAbrirClick);

    mnuRelatorios = new QMenu(this);
    mnuRelatorios->setObjectName(QStringLiteral("mnuRelatorios"));
    mnuListagem = mnuRelatorios->addAction(QStringLiteral("Relação de Departamentos e Áreas de Negócios"));
    mnuListagem->setObjectName(QStringLiteral("mnuListagem"));
    mnuSuperRopaGlobal = LigarComando(
        mnuRelatorios->addAction(QStringLiteral(
            "Super ROPA - Inventário das Atividades de Tratamento e Mapeamento de Dados por Global")),
        ComandosInventario::SUPER_ROPA_GLOBAL);
    mnuSuperRopaGlobal->setObjectName(QStringLiteral("mnuSuperRopaGlobal"));
    connect(mnuListagem, &QAction::triggered, this, &TfrmDepartamento::mnuListagemClick);

    connect(ui->spbNovo, &QPushButton::clicked, this, &TfrmDepartamento::spbNovoClick);
    connect(ui->spbEditar, &QPushButton::clicked, this, &TfrmDepartamento::spbEditarClick);
    connect(ui->spbExcluir, &QPushButton::clicked, this, &TfrmDepartamento::spbExcluirClick);
    connect(ui->spbAbrir, &QPushButton::clicked, this, &TfrmDepartamento::spbAbrirClick);
    connect(ui->spbDashboard, &QPushButton::clicked, this, &TfrmDepartamento::spbDashboardClick);
    connect(ui->spbRelatorios, &QPushButton::clicked, this, &TfrmDepartamento::spbRelatoriosClick);
    connect(ui->spbAreasFuncionais, &QPushButton::clicked, this, &TfrmDepartamento::spbAreasFuncionaisClick);
    connect(ui->spbRopa, &QPushButton::clicked, this, &TfrmDepartamento::spbRopaClick);
    connect(ui->spbPolitica, &QPushButton::clicked, this, &TfrmDepartamento::spbPoliticaClick);
    connect(ui->spbVoltar, &QPushButton::clicked, this, &TfrmDepartamento::spbVoltarClick);

    setAuditoriaSaida(LOG_SAIDA_DIAGNOSTICO_MATURIDADE, LOG_DET_SAIU_CENARIOS);
    setDatasets({qryDEP, qryDEPCAD});
    setGradeAjustada(ui->dbgDados);
    // A task of the implementation plan opens it over the manager.
    setModuloDoPlanoMGI(true);
    m_instancia.registrar(frmDepartamento, this);
}

TfrmDepartamento::~TfrmDepartamento() = default;

int TfrmDepartamento::AreaAtual() const
{
    return qryDEP->isActive() && qryDEP->recNo() >= 0 ? qryDEP->value(kIdDep).toInt() : 0;
}

// ---------------------------------------------------------------- showing

void TfrmDepartamento::showEvent(QShowEvent *event)
{
    // The entry names the controller open at this showing.
    if (!event->spontaneous())
        setAuditoriaEntrada(LOG_ENTROU_AREA_DEPARTAMENTOS, LogDetalheAgente(Inventario::rotuloAgente()));
    FormDocado::showEvent(event);
}

void TfrmDepartamento::aoMostrar()
{
    Connection *c = Servicos::conexao();
    if (!c)
        return;
    // A controller without functional areas gets "GERAL", holding its business areas.
    QString erro;
    if (GarantirAreaFuncionalGeral(*c, nID_Controlador, &erro) < 0)
        Dialogs::error(erro);
    if (!AbrirCadastroAreasFuncionais(*qryDEPCAD, nID_Controlador))
        Dialogs::error(qryDEPCAD->lastError());
    if (!AbrirResumo(*qryDEP, NivelResumo::AreaFuncional, nID_Controlador))
        Dialogs::error(qryDEP->lastError());
    InventarioAtual::instancia().definirAreaFuncional(AreaAtual());
    ui->dbgDados->setFocus();
}

void TfrmDepartamento::AtualizarResumo()
{
    if (!qryDEP->isActive())
        return;
    // "Editar" finds the areas added elsewhere (the assistant's suggestions).
    if (qryDEPCAD->isActive() && !qryDEPCAD->isEditing() && !qryDEPCAD->refresh())
        Dialogs::error(qryDEPCAD->lastError());
    if (!qryDEP->refresh())
        Dialogs::error(qryDEP->lastError());
    InventarioAtual::instancia().definirAreaFuncional(AreaAtual());
}

bool TfrmDepartamento::temArea()
{
    if (AreaAtual() > 0)
        return true;
    Dialogs::information(TextosAreas::SEM_DEPARTAMENTO);
    return false;
}

// ---------------------------------------------------------------- new, edit, delete

void TfrmDepartamento::spbNovoClick()
{
    if (!qryDEPCAD->isActive() || qryDEPCAD->isEditing())
        return;
    if (!NovaAreaFuncional(*qryDEPCAD, nID_Controlador)) {
        Dialogs::error(TextosAreas::ERRO_SALVAR_DEPARTAMENTO + qryDEPCAD->lastError());
        return;
    }
    editar();
}

void TfrmDepartamento::spbEditarClick()
{
    if (!temArea() || qryDEPCAD->isEditing())
        return;
    if (!EditarAreaFuncional(*qryDEPCAD, AreaAtual())) {
        Dialogs::error(TextosAreas::ERRO_SALVAR_DEPARTAMENTO + qryDEPCAD->lastError());
        return;
    }
    editar();
}

void TfrmDepartamento::editar()
{
    // the detail editor comes from the form tables; without it nothing is edited
    if (!frmDetalheDepartamento) {
        qryDEPCAD->cancel();
        return;
    }
    if (frmDetalheDepartamento->Editar(qryDEPCAD) != QDialog::Accepted)
        return;
    // The stored area is listed (a new one too) and becomes the current one.
    const QVariant id = qryDEPCAD->value(kIdDep);
    AtualizarResumo();
    if (!id.isNull() && qryDEP->locate(kIdDep, id))
        InventarioAtual::instancia().definirAreaFuncional(AreaAtual());
}

void TfrmDepartamento::spbExcluirClick()
{
    if (!temArea())
        return;
    const int id = AreaAtual();
    if (!Dialogs::question(TextosAreas::PERGUNTA_EXCLUIR_DEPARTAMENTO))
        return;
    QString erro;
    if (!ExcluirAreaFuncional(*Servicos::conexao(), id, &erro))
        Dialogs::error(erro);
    AtualizarResumo();
}

// ---------------------------------------------------------------- other screens

void TfrmDepartamento::spbAbrirClick()
{
    if (!temArea())
        return;
    InventarioAtual::instancia().definirAreaFuncional(AreaAtual());
    if (!frmCriarProjetoInventario)
        return;
    frmCriarProjetoInventario->show();
    frmCriarProjetoInventario->raise();
}

void TfrmDepartamento::spbDashboardClick()
{
    if (!frmDashboardFuncional)
        return;
    frmDashboardFuncional->show();
    frmDashboardFuncional->raise();
}

void TfrmDepartamento::spbRelatoriosClick()
{
    mnuRelatorios->popup(ui->spbRelatorios->mapToGlobal(QPoint(0, ui->spbRelatorios->height())));
}

void TfrmDepartamento::mnuListagemClick()
{
    if (!qryDEP->isActive())
        return;
    if (!frmRelListagemDepartamento)
        return;
    // The listing walks the list: the current area follows only where it ends, the first row.
    ui->dbgDados->setUpdatesEnabled(false);
    m_imprimindo = true;
    frmRelListagemDepartamento->Visualizar(qryDEP, this);
    m_imprimindo = false;
    qryDEP->first();
    InventarioAtual::instancia().definirAreaFuncional(AreaAtual());
    ui->dbgDados->setUpdatesEnabled(true);
}

// ---------------------------------------------------------------- the assistant

QStringList TfrmDepartamento::titulosAreas(int idDep) const
{
    QStringList titulos;
    if (Connection *c = Servicos::conexao())
        for (const LinhaResumo &l : LerResumo(*c, NivelResumo::AreaNegocio, idDep))
            titulos << l.nome;
    return titulos;
}

void TfrmDepartamento::spbAreasFuncionaisClick()
{
    frmCriarDepartamento->Abrir(PromptAreasFuncionais(cSegmento),
                                QStringLiteral("SUGESTÃO DE ÁREAS FUNCIONAIS: ") + cSegmento,
                                QStringLiteral("ÁREAS FUNCIONAIS "));
}

void TfrmDepartamento::spbRopaClick()
{
    if (!temArea())
        return;
    InventarioAtual::instancia().definirAreaFuncional(AreaAtual());
    frmCriarRopa->Abrir(PromptRopaDepartamento(qryDEP->value(kNomeDep).toString(), titulosAreas(AreaAtual())),
                        QStringLiteral("Rascunho de ROPA por Departamento"), QStringLiteral("RD"));
}

void TfrmDepartamento::spbPoliticaClick()
{
    if (!temArea())
        return;
    const ControladorAtual &ctl = ControladorAtual::instancia();
    const IdentificacaoControlador id{
        ctl.texto(QStringLiteral("NME_CONTROLADOR")), ctl.texto(QStringLiteral("CNPJCPF_CONTROLADOR")),
        ctl.texto(QStringLiteral("DPO_CONTROLADOR")), ctl.texto(QStringLiteral("EMAILDPO_CONTROLADOR"))};
    InventarioAtual::instancia().definirAreaFuncional(AreaAtual());
    frmCriarRopa->Abrir(
        PromptPoliticaDepartamento(qryDEP->value(kNomeDep).toString(), id, titulosAreas(AreaAtual())),
        QStringLiteral("Rascunho de Politica de Privacidade"), QStringLiteral("PD"));
}

void TfrmDepartamento::spbVoltarClick()
{
    close();
}
