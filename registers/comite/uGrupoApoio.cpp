/*
 * Keeps the register of the open controller's committee and support-group members in a docked
 * form. A cached-update dataset of their rows, ordered by ORDEM, feeds a grid and bound edit
 * fields, and the docked-register base drives new, save, cancel and delete through the overrides
 * here. Edits stay cached until a save or the form's closing applies them, while the up and down
 * buttons swap the order numbers of two neighbouring rows and apply them at once in a transaction.
 * The print buttons hand the same dataset to the listing and term report forms, and the term
 * button opens the term editor with the list narrowed to committee members.
 */
#include "uGrupoApoio.h"
#include "Servicos.h"

#include "ui_uGrupoApoio.h"

#include "Connection.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "uFormularios.h"
#include "uFuncaoGrid.h"
#include "uFuncoes.h"
#include "uLogAcoes.h"
#include "uRelComite.h"
#include "uRepositorio.h"

#include <QButtonGroup>
#include <QDialog>
#include <QTableView>

TfrmGrupoApoio *frmGrupoApoio = nullptr;

namespace {

const QString kID = QStringLiteral("ID_GRUPOAPOIO");
const QString kOrdem = QStringLiteral("ORDEM");
const QString kNome = QStringLiteral("NME_GRUPOAPOIO");
const QString kEmail = QStringLiteral("EMAIL_GRUPOAPOIO");
const QString kFuncao = QStringLiteral("FUNCAO_GRUPOAPOIO");
// Kind code of a member: 0 committee, 1 external, 2 internal, as the radio buttons below write it.
const QString kComite = QStringLiteral("COMITE_GRUPOAPOIO");
const QString kDetLog = QStringLiteral("Acesso ao Cadastro de Equipe de Trabalho");
const QString kErroGravar = QStringLiteral("Erro ao Cadastrar Novo Membro do Grupo: ");

} // namespace

TfrmGrupoApoio::TfrmGrupoApoio(QWidget *parent)
    : CadastroDocado(parent), ui(std::make_unique<Ui::TfrmGrupoApoio>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmGrupoApoio"));

    qryGA = Servicos::novoDataset(this);
    qryGA->setObjectName(QStringLiteral("qryGA"));
    qryGA->setSql(QStringLiteral("SELECT * FROM grupoapoio WHERE ID_CONTROLADOR = :PARAM ORDER BY ORDEM"));
    qryGA->setUpdateTable(QStringLiteral("grupoapoio"), kID);
    // Changes stay in the dataset until they are applied, so an edit or a deletion does not reach
    // the database at once.
    qryGA->setCachedUpdates(true);
    qryGA->addCalculatedField(QStringLiteral("TIPOCOMITE"), QMetaType(QMetaType::QString),
                              [](const Dataset &ds) { return QVariant(TipoComite(ds.value(kComite))); });

    m_atribuicao = new QButtonGroup(this);
    m_atribuicao->addButton(ui->rbComite, 0);
    m_atribuicao->addButton(ui->rbExterno, 1);
    m_atribuicao->addButton(ui->rbInterno, 2);

    DeclaracaoCadastro d;
    d.dataset = qryGA;
    d.paginas = ui->pgcGA;
    d.grade = ui->dbgGA;
    d.colunas = {{kOrdem, QStringLiteral("ID"), 0, Qt::AlignCenter},
                 {kNome, QStringLiteral("NOME DO MEMBRO")},
                 {kFuncao, QStringLiteral("FUNÇÃO")},
                 {kEmail, QStringLiteral("E-MAIL")}};
    d.listaInativaAoEditar = true;
    d.primeiroCampo = ui->edtNome;
    d.outrosNavegacao = {QStringLiteral("spbImprimir"), QStringLiteral("spbTermo"), QStringLiteral("spbCima"),
                         QStringLiteral("spbBaixo")};
    d.pergunta = PerguntaExclusao::Vinculadss;
    d.erroSalvar = kErroGravar;
    d.erroIncluir = kErroGravar;
    d.colunaOrdem = kOrdem;
    declarar(d);
    binder()->bind(ui->edtNome, kNome);
    binder()->bind(ui->edtFuncao, kFuncao);
    binder()->bind(ui->edtEmail, kEmail);
    binder()->bind(ui->mmDetalhe, QStringLiteral("DET_GRUPOAPOIO"));
    binder()->bind(m_atribuicao, ui->rdgAtribuicao, kComite, {0, 1, 2});

    connect(ui->spbImprimir, &QPushButton::clicked, this, &TfrmGrupoApoio::spbImprimirClick);
    connect(ui->spbTermo, &QPushButton::clicked, this, &TfrmGrupoApoio::spbTermoClick);
    connect(ui->spbCima, &QToolButton::clicked, this, &TfrmGrupoApoio::spbCimaClick);
    connect(ui->spbBaixo, &QToolButton::clicked, this, &TfrmGrupoApoio::spbBaixoClick);

    setAuditoriaEntrada(LOG_ENTROU_COMITE_PRIVACIDADE, kDetLog);
    setAuditoriaSaida(LOG_SAIU_COMITE_PRIVACIDADE, kDetLog);
    setDatasets({qryGA});
    // A task of the implementation plan opens it over the manager.
    setModuloDoPlanoMGI(true);
    m_instancia.registrar(frmGrupoApoio, this);
}

TfrmGrupoApoio::~TfrmGrupoApoio() = default;

QString TfrmGrupoApoio::TipoComite(const QVariant &codigo)
{
    // Labels are given in the order of the codes 0, 1 and 2 that the radio group writes.
    return TextoDeCodigo(codigo, {QStringLiteral("COMITE LGPD"), QStringLiteral("COLABORADOR EXT"),
                                  QStringLiteral("COLABORADOR INT")});
}

// ---------------------------------------------------------------- showing and closing

void TfrmGrupoApoio::aoMostrar()
{
    // Each showing discards unsaved cached changes and any leftover filter, then reopens for the
    // controller now open, so switching controllers reloads the list.
    qryGA->close();
    qryGA->cancelUpdates();
    qryGA->clearFilter();
    qryGA->setParam(QStringLiteral("PARAM"), nID_Controlador);
    if (!qryGA->open())
        Dialogs::error(QStringLiteral("Erro ao abrir o Comitê de Privacidade e Grupo de Apoio: ") +
                       qryGA->lastError());
    else
        AutoSizeDBGrid(ui->dbgGA);
}

void TfrmGrupoApoio::aoFechar()
{
    // Calls the base gravar, not the override, so a failure while closing does not move focus to
    // the name field.
    if (qryGA->isActive())
        CadastroDocado::gravar();
    qryGA->clearFilter();
}

// ---------------------------------------------------------------- new, save, cancel

void TfrmGrupoApoio::preencherNovo()
{
    // A new member belongs to the open controller and starts as a committee member (kind 0).
    qryGA->setValue(QStringLiteral("ID_CONTROLADOR"), nID_Controlador);
    qryGA->setValue(kComite, 0);
}

ChecagemCadastro TfrmGrupoApoio::checar()
{
    // Checks run in this order, so a malformed e-mail is reported before an empty function; an
    // e-mail of only spaces is trimmed to empty and reported as missing.
    const QString email = qryGA->value(kEmail).toString().trimmed();
    if (!email.isEmpty() && !ValidEmail(email))
        return {QStringLiteral("E-mail do Inválido"), kEmail};
    if (email.isEmpty())
        return {QStringLiteral("O E-mail é preenchimento obrigatório"), kEmail};
    if (qryGA->value(kFuncao).toString().trimmed().isEmpty())
        return {QStringLiteral("A função é preenchimento obrigatório"), kFuncao};
    return {};
}

bool TfrmGrupoApoio::gravar()
{
    if (CadastroDocado::gravar())
        return true;
    ui->edtNome->setFocus();
    return false;
}

bool TfrmGrupoApoio::descartarPendente(QString *pendencia, bool forcar)
{
    // Taken before the base discards, since afterwards the pending changes are gone.
    const bool pendentes = qryGA->hasPendingUpdates();
    const bool feito = CadastroDocado::descartarPendente(pendencia, forcar);
    // If the base refused and the discard was not forced, nothing more is done.
    if (!feito && !forcar)
        return false;
    // Rows that had cached changes are reread so the list matches the database again.
    if (pendentes)
        qryGA->refresh();
    return feito;
}

// ---------------------------------------------------------------- deleting and moving

bool TfrmGrupoApoio::excluir()
{
    return qryGA->remove();
}

void TfrmGrupoApoio::spbCimaClick()
{
    mover(-1);
}

void TfrmGrupoApoio::spbBaixoClick()
{
    mover(1);
}

void TfrmGrupoApoio::mover(int passo)
{
    // No move while the list is closed, a row is in edit or there is no current row.
    if (!qryGA->isActive() || qryGA->isEditing() || qryGA->recNo() < 0)
        return;
    const int atual = qryGA->recNo();
    const int vizinho = atual + passo;
    if (vizinho < 0 || vizinho >= qryGA->recordCount())
        return;
    ui->dbgGA->setUpdatesEnabled(false);
    // The two rows exchange their numbers; rows that share a number are set apart.
    const int campo = qryGA->fieldIndex(kOrdem);
    const int nAtual = qryGA->rowValue(atual, campo).toInt();
    const int nVizinho = qryGA->rowValue(vizinho, campo).toInt();
    // Example: with passo -1, current ORDEM 5 and neighbour 3, the neighbour gets 5 and the
    // current row 3; if both are 4, the neighbour keeps 4 and the current row gets 3, so it ends
    // before the neighbour.
    const int novoAtual = nAtual == nVizinho ? nAtual + passo : nVizinho;
    qryGA->moveTo(vizinho);
    qryGA->edit();
    qryGA->setValue(kOrdem, nAtual);
    qryGA->post();
    qryGA->moveTo(atual);
    qryGA->edit();
    qryGA->setValue(kOrdem, novoAtual);
    qryGA->post();

    bool ok = false;
    QString erro;
    if (Connection *c = qryGA->connection())
        ok = c->runInTransaction(
            [this, &erro] {
                if (qryGA->applyUpdates())
                    return true;
                erro = qryGA->lastError();
                return false;
            },
            &erro);
    if (!ok) {
        if (erro.isEmpty())
            erro = qryGA->lastError();
        // On failure the cached changes are dropped and the rows reread below, so both keep the
        // numbers they have in the database.
        qryGA->cancelUpdates();
        Dialogs::error(kErroGravar + erro);
    }
    qryGA->refresh();
    ui->dbgGA->setUpdatesEnabled(true);
}

// ---------------------------------------------------------------- printing and the term

void TfrmGrupoApoio::spbImprimirClick()
{
    if (!qryGA->isActive())
        return;
    RegistrarLog(LOG_IMPRIMIU_LISTAGEM_COMITE, kDetLog);
    auto *rel = Formularios::form<TfrmRelGrupoApoio>(QStringLiteral("frmRelGrupoApoio"));
    if (!rel)
        return;
    rel->Visualizar(this);
}

void TfrmGrupoApoio::spbTermoClick()
{
    auto *editor = qobject_cast<QDialog *>(Formularios::form(QStringLiteral("frmEditarTermosComite")));
    if (!editor || !qryGA->isActive())
        return;
    // While the modal editor runs, the list shows only committee members; exec blocks until the
    // editor closes, and the filter is then lifted.
    qryGA->setFilter({FilterCondition{kComite, FilterCondition::Equals, 0}});
    editor->exec();
    qryGA->clearFilter();
}
