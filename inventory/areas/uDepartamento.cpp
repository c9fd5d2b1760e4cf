/*
 * Lists the functional areas of the open controller from the summary dataset qryDEP. New, edit and
 * delete go through the ListaEditorDocado base, which opens the editor frmDetalheDepartamento by
 * the key ID_DEP. The row the user stands on is written to InventarioAtual as the current
 * functional area: on each row change, after showing, after re-reading, after storing and before
 * opening another screen. The buttons open the business-area screen, the dashboard, the report
 * menu and the assistant screens through their unit globals. m_imprimindo stops the current-area
 * updates while a report walks the rows.
 */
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
#include "Sessao.h"
#include "TextosAreas.h"
#include "uCriarDepartamento.h"
#include "uCriarProjetoInventario.h"
#include "uCriarRopa.h"
#include "uDashBoardFuncional.h"
#include "uLogAcoes.h"
#include "uRelListagemDepartamento.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>

// Set and cleared through m_instancia.
TfrmDepartamento *frmDepartamento = nullptr;

namespace {

const QString kIdDep = QStringLiteral("ID_DEP");
const QString kNomeDep = QStringLiteral("NOME_DEP");

} // namespace

TfrmDepartamento::TfrmDepartamento(QWidget *parent)
    : ListaEditorDocado(parent), ui(std::make_unique<Ui::TfrmDepartamento>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmDepartamento"));

    // The dataset is parented to the form, and the constructor sets it up and gives it to the
    // base.
    qryDEP = Servicos::novoDataset(this);
    qryDEP->setObjectName(QStringLiteral("qryDEP"));
    // The dataset and the grid are both set up at the functional-area level of the summary.
    ConfigurarResumo(*qryDEP, NivelResumo::AreaFuncional);
    MontarGradeResumo(ui->dbgDados, qryDEP, NivelResumo::AreaFuncional);

    // The list is the summary; the editor reads the area itself by its key.
    // The grid is the summary's own (above), not given to the base.
    DeclaracaoListaEditor d;
    d.dataset = qryDEP;
    d.editor = QStringLiteral("frmDetalheDepartamento");
    // The editor gets only the ID_DEP of the row and reads the area itself.
    d.porChave = true;
    d.chave = kIdDep;
    d.semLinhasEditar = TextosAreas::SEM_DEPARTAMENTO;
    d.semLinhasExcluir = TextosAreas::SEM_DEPARTAMENTO;
    d.pergunta = TextosAreas::PERGUNTA_EXCLUIR_DEPARTAMENTO;
    declarar(d);
    // The row the user stands on is the inventory's current functional area.
    connect(qryDEP, &Dataset::currentChanged, this, [this] {
        // Skipped while a report walks the rows, while the dataset is closed and while a row is
        // being edited, so neither of those moves the current area.
        if (!m_imprimindo && qryDEP->isActive() && !qryDEP->isEditing())
            InventarioAtual::instancia().definirAreaFuncional(AreaAtual());
    });
    // A double-click does the same as the open button.
    connect(ui->dbgDados, &QTableView::doubleClicked, this, &TfrmDepartamento::spbAbrirClick);

    mnuRelatorios = new QMenu(this);
    mnuRelatorios->setObjectName(QStringLiteral("mnuRelatorios"));
    mnuListagem = mnuRelatorios->addAction(QStringLiteral("Relação de Departamentos e Áreas de Negócios"));
    mnuListagem->setObjectName(QStringLiteral("mnuListagem"));
    // LigarComando binds the Super ROPA action to a command, while the listing action uses the
    // slot connected below.
    mnuSuperRopaGlobal = LigarComando(
        mnuRelatorios->addAction(QStringLiteral(
            "Super ROPA - Inventário das Atividades de Tratamento e Mapeamento de Dados por Global")),
        ComandosInventario::SUPER_ROPA_GLOBAL);
    mnuSuperRopaGlobal->setObjectName(QStringLiteral("mnuSuperRopaGlobal"));
    connect(mnuListagem, &QAction::triggered, this, &TfrmDepartamento::mnuListagemClick);

    connect(ui->spbAbrir, &QPushButton::clicked, this, &TfrmDepartamento::spbAbrirClick);
    connect(ui->spbDashboard, &QPushButton::clicked, this, &TfrmDepartamento::spbDashboardClick);
    connect(ui->spbRelatorios, &QPushButton::clicked, this, &TfrmDepartamento::spbRelatoriosClick);
    connect(ui->spbAreasFuncionais, &QPushButton::clicked, this, &TfrmDepartamento::spbAreasFuncionaisClick);
    connect(ui->spbRopa, &QPushButton::clicked, this, &TfrmDepartamento::spbRopaClick);
    connect(ui->spbPolitica, &QPushButton::clicked, this, &TfrmDepartamento::spbPoliticaClick);

    setAuditoriaSaida(LOG_SAIDA_DIAGNOSTICO_MATURIDADE, LOG_DET_SAIU_CENARIOS);
    setDatasets({qryDEP});
    setGradeAjustada(ui->dbgDados);
    // A task of the implementation plan opens it over the manager.
    setModuloDoPlanoMGI(true);
    m_instancia.registrar(frmDepartamento, this);
}

TfrmDepartamento::~TfrmDepartamento() = default;

int TfrmDepartamento::AreaAtual() const
{
    // Gives 0 when the dataset is closed or has no current record, as with an empty list. Callers
    // treat 0 as no area.
    return qryDEP->isActive() && qryDEP->recNo() >= 0 ? qryDEP->value(kIdDep).toInt() : 0;
}

// ---------------------------------------------------------------- showing

void TfrmDepartamento::showEvent(QShowEvent *event)
{
    // The entry names the controller open at this showing.
    if (!event->spontaneous())
        setAuditoriaEntrada(LOG_ENTROU_AREA_DEPARTAMENTOS, LogDetalheAgente(Inventario::rotuloAgente()));
    // Spontaneous show events, those that come from the window system, leave the entry audit as it
    // was.
    ListaEditorDocado::showEvent(event);
}

void TfrmDepartamento::aoMostrar()
{
    // The assistant's suggestions and drafts, for a user with the assistant right.
    for (QWidget *b : {ui->spbAreasFuncionais, ui->spbRopa, ui->spbPolitica})
        b->setVisible(Sessao::usaAssistente());
    Connection *c = Servicos::conexao();
    if (!c)
        return;
    // A controller without functional areas gets "GERAL", holding its business areas.
    QString erro;
    // A negative result means failure. The error is shown, and the list is opened anyway.
    if (GarantirAreaFuncionalGeral(*c, nID_Controlador, &erro) < 0)
        Dialogs::error(erro);
    if (!AbrirResumo(*qryDEP, NivelResumo::AreaFuncional, nID_Controlador))
        Dialogs::error(qryDEP->lastError());
    // The reopened list's current row becomes the current area, or 0 when the list is empty.
    InventarioAtual::instancia().definirAreaFuncional(AreaAtual());
    ui->dbgDados->setFocus();
}

void TfrmDepartamento::AtualizarResumo()
{
    // A list that was never opened has nothing to read again.
    if (!qryDEP->isActive())
        return;
    // Areas added elsewhere (the assistant's suggestions) may come before the
    // current one: the list stays on it by its key, not on its place.
    releitura();
    InventarioAtual::instancia().definirAreaFuncional(AreaAtual());
}

bool TfrmDepartamento::temArea()
{
    if (AreaAtual() > 0)
        return true;
    // Gives false after the message, so each caller stops there.
    Dialogs::information(TextosAreas::SEM_DEPARTAMENTO);
    return false;
}

// ---------------------------------------------------------------- the editor, delete

void TfrmDepartamento::aposEditor(bool gravado)
{
    // The stored area (a new one too) is listed, and the current one.
    if (gravado)
        InventarioAtual::instancia().definirAreaFuncional(AreaAtual());
    // Focus is set only when the list is visible.
    if (isVisible())
        ui->dbgDados->setFocus();
}

bool TfrmDepartamento::excluir()
{
    Connection *c = Servicos::conexao();
    // Without a connection nothing is deleted and no message is shown.
    if (!c)
        return false;
    QString erro;
    // The area deleted is the current row's ID_DEP.
    const bool excluido = ExcluirAreaFuncional(*c, AreaAtual(), &erro);
    if (!excluido)
        Dialogs::error(erro);
    // read again whatever came of it: an area another user deleted leaves the list
    AtualizarResumo();
    return excluido;
}

// ---------------------------------------------------------------- other screens

void TfrmDepartamento::spbAbrirClick()
{
    if (!temArea())
        return;
    // This is set before showing, because the business-area screen works on the functional area
    // that is current when it is shown.
    InventarioAtual::instancia().definirAreaFuncional(AreaAtual());
    // Without that screen's global, nothing opens, but the current area has already been set.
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
    // While this is set, the currentChanged handler leaves the current area alone.
    m_imprimindo = true;
    frmRelListagemDepartamento->Visualizar(qryDEP, this);
    m_imprimindo = false;
    // After the report the list goes back to its first row, and that row becomes the current area.
    qryDEP->first();
    InventarioAtual::instancia().definirAreaFuncional(AreaAtual());
    ui->dbgDados->setUpdatesEnabled(true);
}

// ---------------------------------------------------------------- the assistant

QStringList TfrmDepartamento::titulosAreas(int idDep) const
{
    QStringList titulos;
    // Without a connection the list is empty. Read errors are not reported here, as no error text
    // is passed.
    if (Connection *c = Servicos::conexao())
        for (const LinhaResumo &l : LerResumo(*c, NivelResumo::AreaNegocio, idDep))
            titulos << l.nome;
    return titulos;
}

void TfrmDepartamento::spbAreasFuncionaisClick()
{
    // This needs no selected row; the segment cSegmento goes into both the prompt and the title.
    frmCriarDepartamento->Abrir(PromptAreasFuncionais(cSegmento),
                                QStringLiteral("SUGESTÃO DE ÁREAS FUNCIONAIS: ") + cSegmento,
                                QStringLiteral("ÁREAS FUNCIONAIS "));
}

void TfrmDepartamento::spbRopaClick()
{
    if (!temArea())
        return;
    InventarioAtual::instancia().definirAreaFuncional(AreaAtual());
    // The prompt takes the current row's NOME_DEP and the titles of its business areas.
    frmCriarRopa->Abrir(PromptRopaDepartamento(qryDEP->value(kNomeDep).toString(), titulosAreas(AreaAtual())),
                        QStringLiteral("Rascunho de ROPA por Departamento"), QStringLiteral("RD"));
}

void TfrmDepartamento::spbPoliticaClick()
{
    if (!temArea())
        return;
    const ControladorAtual &ctl = ControladorAtual::instancia();
    // The controller's name, document, DPO and DPO e-mail are read from ControladorAtual by column
    // name, for the policy prompt.
    const IdentificacaoControlador id{
        ctl.texto(QStringLiteral("NME_CONTROLADOR")), ctl.texto(QStringLiteral("CNPJCPF_CONTROLADOR")),
        ctl.texto(QStringLiteral("DPO_CONTROLADOR")), ctl.texto(QStringLiteral("EMAILDPO_CONTROLADOR"))};
    InventarioAtual::instancia().definirAreaFuncional(AreaAtual());
    frmCriarRopa->Abrir(
        PromptPoliticaDepartamento(qryDEP->value(kNomeDep).toString(), id, titulosAreas(AreaAtual())),
        QStringLiteral("Rascunho de Politica de Privacidade"), QStringLiteral("PD"));
}
