/*
 * Runs the docked editor of the current activity over the sets that DadosAtividade owns. The
 * constructor binds the header to qryAtividade and builds twelve one-column grids whose attention
 * rows are painted. It also wires the pillar panels to TfrmEditarMapeamento and the governance
 * panels and buttons to forms looked up by name. aplicarEstado sets every control from the state:
 * aoMostrar enters Navegacao, and spbEditarClick enters Edicao and at once tries spbSalvarClick,
 * which moves to Trabalho once the header passes its checks and is stored. "Voltar" stores typed
 * input before closing, while "Cancelar" and closeEvent drop it. The copy panel runs
 * CopiarMapeamentoArea, with m_copia tracking an outcome left unknown.
 */
#include "uEditarAtividade.h"

#include "Comandos.h"
#include "ComandosInventario.h"
#include "Modulos.h"
#include "uFormularios.h"

#include "ui_uEditarAtividade.h"

#include "Atividades.h"
#include "CampoData.h"
#include "CamposTexto.h"
#include "Connection.h"
#include "ConsultasInventario.h"
#include "ControladorAtual.h"
#include "CopiaMapeamento.h"
#include "DadosAtividade.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "DatasetModel.h"
#include "Dialogs.h"
#include "EditorGovernanca.h"
#include "GradeDataset.h"
#include "Gravacao.h"
#include "GuardaDigitado.h"
#include "MenuLateral.h"
#include "ModeloAtencao.h"
#include "Servicos.h"
#include "ServicosInventario.h"
#include "Sessao.h"
#include "TextosAtividades.h"
#include "uChatAtividade.h"
#include "uEditarMapeamento.h"
#include "uFormularios.h"
#include "uGridAtividade.h"
#include "uLogAcoes.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QColor>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

TfrmEditarAtividade *frmEditarAtividade = nullptr;

namespace {

// The background of the grids' rows that are not attention points, outside work.
const QColor kFundoConsulta(242, 242, 242);

} // namespace

TfrmEditarAtividade::TfrmEditarAtividade(QWidget *parent)
    : FormDocado(parent), ui(std::make_unique<Ui::TfrmEditarAtividade>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmEditarAtividade"));
    // spbAtividade stays hidden. pnlCopia is shown only by spbMapearClick, and showing, closing,
    // cancelling or a successful copy hide it again.
    ui->spbAtividade->hide();
    ui->pnlCopia->hide();
    ui->pgcAtividade->setStyleSheet(
        QStringLiteral("QTabBar::tab { color: black; padding-left: 8px; } "
                       "QTabBar::tab:selected { border-top: 5px solid rgb(255, 140, 0); }"));

    DadosAtividade &d = DadosAtividade::instancia();
    Dataset *qryAtividade = d.qryAtividade;

    // The header, bound to the current activity; typing puts it in edit.
    m_binder = new DataBinder(qryAtividade, this);
    m_binder->bind(ui->edtTITULO_PROCESSO, QStringLiteral("TITULO_PROCESSO"));
    m_binder->bind(ui->edtRESP_PROCESSO, QStringLiteral("RESP_PROCESSO"));
    m_binder->bind(ui->mmoFINALIDADE_PROCESSO, QStringLiteral("FINALIDADE_PROCESSO"));
    // Review, creation and update dates. Their auto-edit is on, so a typed date puts the set into
    // edit, which the guard and "Voltar" then see as pending.
    for (auto [caixa, campo] : {std::pair{ui->dtpDTAVAL_PROCESSO, "DTAVAL_PROCESSO"},
                                {ui->dtpDTACRI_PROCESSO, "DTACRI_PROCESSO"},
                                {ui->dtpDTAEDI_PROCESSO, "DTAEDI_PROCESSO"}}) {
        auto *dia = new CampoData(caixa, QString::fromLatin1(campo), CampoData::Escrita::AoDigitar, this);
        dia->setAutoEdit(true);
        dia->setDataset(qryAtividade);
        dia->comCalendario();
    }
    auto *agente = new QButtonGroup(this);
    agente->setObjectName(QStringLiteral("rdgAgenteGrupo"));
    agente->addButton(ui->rbAgente0, 0);
    agente->addButton(ui->rbAgente1, 1);
    agente->addButton(ui->rbAgente2, 2);
    agente->addButton(ui->rbAgente3, 3);
    // Button ids 0 to 3 are the ID_AGENTE values, as in the new-activity dialog.
    m_binder->bind(agente, ui->rdgAgente, QStringLiteral("ID_AGENTE"), {0, 1, 2, 3});
    LimitarTexto(ui->mmoFINALIDADE_PROCESSO, ui->lblContador, TextosAtividades::LIMITE_FINALIDADE);

    // The twelve grids: one column each, attention rows marked.
    const struct
    {
        QTableView *grade;
        Dataset *ds;
        const char *campo;
        RegraAtencao regra;
    } grades[] = {
        {ui->dbgPilar1, d.qryDADOS, "DESC_ITEM5W2H", {QStringLiteral("CHK_MD"), true}},
        {ui->dbgPilar2, d.qryTITULAR, "DESC_ITEM5W2H", {QStringLiteral("CHK_MD"), true}},
        {ui->dbgPilar4, d.qryARMAZENAMENTO, "DESC_ITEM5W2H", {QStringLiteral("CHK_MD"), true}},
        {ui->dbgPilar5, d.qryORIGEM, "DESC_ITEM5W2H", {QStringLiteral("CHK_MD"), true}},
        {ui->dbgPilar6, d.qryTRATAMENTO, "DESC_ITEM5W2H", {QStringLiteral("CHK_MD"), true}},
        {ui->dbgPilar7, d.qryRETENCAO, "DESC_ITEM5W2H", {QStringLiteral("CHK_MD"), true}},
        {ui->dbgBL, d.qryBLPROCESSO, "DESC_BL", {QStringLiteral("OK_BLPROCESSO"), false}},
        {ui->dbgMS, d.qryMS, "DESC_MS", {QStringLiteral("OK_MSPROCESSO"), true}},
        {ui->dbgTERC, d.qryTERC, "ORG_TERPROCESSO", {QStringLiteral("LGPD_TERPROCESSO"), false}},
        {ui->dbgGT, d.qryGT, "ORGANIZACAO_GT", {QStringLiteral("OK_GTPROCESSO"), false}},
        {ui->dbgCOM, d.qryCOM, "ORG_COMPROCESSO", {QStringLiteral("OK_COMPROCESSO"), true}},
        {ui->dbgACE, d.qryACE, "DESC_ACESSO", {QStringLiteral("OK_ACPROCESSO"), true}},
    };
    // Each model is kept with its rule in m_gradesAtencao so that aplicarEstado can repaint its
    // background on every state change. It starts in the consult colour because the form starts in
    // Navegacao.
    for (const auto &g : grades) {
        auto *modelo = new DatasetModel(g.ds, this);
        PintarAtencao(modelo, g.regra, kFundoConsulta);
        m_gradesAtencao.append({modelo, g.regra});
        (new GradeDataset(g.grade, modelo))->setColunas({{QString::fromLatin1(g.campo)}});
        g.grade->horizontalHeader()->hide();
        g.grade->horizontalHeader()->setStretchLastSection(true);
        g.grade->verticalHeader()->hide();
    }

    // The pillar panels open the mapping editor (title bar or double click).
    const struct
    {
        QPushButton *titulo;
        QTableView *grade;
        int pilar;
    } pilares[] = {{ui->spbPilar1, ui->dbgPilar1, 1}, {ui->spbPilar2, ui->dbgPilar2, 2},
                   {ui->spbPilar4, ui->dbgPilar4, 4}, {ui->spbPilar5, ui->dbgPilar5, 5},
                   {ui->spbPilar6, ui->dbgPilar6, 6}, {ui->spbPilar7, ui->dbgPilar7, 7}};
    for (const auto &p : pilares) {
        // The pillar number is copied into each lambda, so every panel opens its own pillar.
        const int pilar = p.pilar;
        connect(p.titulo, &QPushButton::clicked, this, [this, pilar] { abrirPilar(pilar); });
        connect(p.grade, &QTableView::doubleClicked, this, [this, pilar] { abrirPilar(pilar); });
    }

    // The governance editors and the activity's other windows, reached by their
    // form names: the title bar or a double click of a governance panel, and the
    // buttons.
    const struct
    {
        QPushButton *titulo;
        QTableView *grade;
        const char *form;
    } editores[] = {{ui->spbBL, ui->dbgBL, "frmBLProcesso"},
                    {ui->spbMS, ui->dbgMS, "frmMSProcesso"},
                    {ui->spbTERC, ui->dbgTERC, "frmTERProcesso"},
                    {ui->spbGT, ui->dbgGT, "frmGTProcesso"},
                    {ui->spbCOM, ui->dbgCOM, "frmCOMProcesso"},
                    {ui->spbACE, ui->dbgACE, "frmACProcesso"},
                    {ui->spbRiscos, nullptr, "frmRPProcesso"},
                    // the checklists, opinions, evidence and the process flow
                    {ui->spbPrincipios, nullptr, "frmEditarPrincipios"},
                    {ui->spbDireitos, nullptr, "frmEditarDireitosTitular"},
                    {ui->spbJuridico, nullptr, "frmParecerJuridico"},
                    {ui->spbTecnico, nullptr, "frmParecerTecnico"},
                    {ui->spbAnexos, nullptr, "frmEvAtividade"},
                    {ui->spbDiagrama, nullptr, "frmFluxoAtividade"}};
    // The form is looked up when clicked, not here. Entries without a grid get only their title
    // button.
    for (const auto &e : editores) {
        const QString form = QString::fromLatin1(e.form);
        connect(e.titulo, &QPushButton::clicked, this, [this, form] { abrirEditor(form); });
        if (e.grade)
            connect(e.grade, &QTableView::doubleClicked, this, [this, form] { abrirEditor(form); });
    }

    ppRelatorios = new QMenu(this);
    ppRelatorios->setObjectName(QStringLiteral("ppRelatorios"));
    // Each report entry runs its command through LigarComando. The menu is popped up by
    // spbRelatoriosClick.
    LigarComando(ppRelatorios->addAction(QStringLiteral("ROPA / RIPD Detalhado Conferência")),
                 ComandosInventario::ROPA_DETALHADO);
    LigarComando(ppRelatorios->addAction(
                     QStringLiteral("ROPA - Registro das Atividades de Tratamento Sintético da Atividade")),
                 ComandosInventario::ROPA_SINTETICO);
    LigarComando(ppRelatorios->addAction(QStringLiteral("Mapeamento de Dados por Atividade de Tratamento")),
                 ComandosInventario::MD_ATIVIDADE);

    // DadosAtividade reports the evidence and action-plan counts here, which is the only path by
    // which the two captions change.
    connect(&d, &DadosAtividade::totaisMudaram, this, &TfrmEditarAtividade::mostrarTotais);
    connect(ui->spbEditar, &QPushButton::clicked, this, &TfrmEditarAtividade::spbEditarClick);
    connect(ui->spbSalvar, &QPushButton::clicked, this, &TfrmEditarAtividade::spbSalvarClick);
    connect(ui->spbVoltar, &QPushButton::clicked, this, &TfrmEditarAtividade::spbVoltarClick);
    connect(ui->spbCancelar, &QPushButton::clicked, this, &TfrmEditarAtividade::spbCancelarClick);
    connect(ui->spbRelatorios, &QPushButton::clicked, this, &TfrmEditarAtividade::spbRelatoriosClick);
    connect(ui->spbMapear, &QPushButton::clicked, this, &TfrmEditarAtividade::spbMapearClick);
    connect(ui->spbConfirmarCopia, &QPushButton::clicked, this, &TfrmEditarAtividade::spbConfirmarCopiaClick);
    connect(ui->spbCancelarCopia, &QPushButton::clicked, this, &TfrmEditarAtividade::spbCancelarCopiaClick);
    connect(ui->spbFinalidadeIA, &QPushButton::clicked, this, &TfrmEditarAtividade::spbFinalidadeIAClick);
    // The action plan and the versions belong to the reporting subsystem.
    connect(ui->spbPlano, &QPushButton::clicked, this,
            [] { ExecutarComando(ComandosInventario::PLANO_ATIVIDADE); });
    connect(ui->spbLogs, &QPushButton::clicked, this,
            [] { ExecutarComando(ComandosInventario::VERSOES_ATIVIDADE); });
    // The activity's two text windows, shown without waiting.
    for (const auto &[botao, form] : {std::pair{ui->spbRascunho, "frmDetalheAtividade"},
                                      std::pair{ui->spbProcesso, "frmProcessoAtividade"}}) {
        const QString nome = QString::fromLatin1(form);
        connect(botao, &QPushButton::clicked, this, [nome] {
            if (QWidget *w = Formularios::form(nome)) {
                w->show();
                w->raise();
            }
        });
    }

    // The program's end asks while the activity holds typed input not stored
    // (here or in its text windows); Esc is its "Voltar", which stores it.
    m_guarda = new GuardaDigitado(this, [] {
        const Dataset *atv = DadosAtividade::instancia().qryAtividade;
        return atv->isEditing() || atv->hasPendingUpdates();
    });
    m_guarda->setVigiaEsc(false);

    // The form starts read only, as it does again on each aoMostrar.
    aplicarEstado(Estado::Navegacao);
    m_instancia.registrar(frmEditarAtividade, this);
}

TfrmEditarAtividade::~TfrmEditarAtividade() = default;

// ---------------------------------------------------------------- showing

QString TfrmEditarAtividade::tituloArea() const
{
    // The caption of the business area that DadosAtividade holds as current, used by the header
    // and both log entries.
    return Inventario::areaNegocio(DadosAtividade::instancia().area())
        .texto(QStringLiteral("TITULO_LOTEMAP"));
}

void TfrmEditarAtividade::aoMostrar()
{
    DadosAtividade &d = DadosAtividade::instancia();
    const QString area = tituloArea();
    // Logs the entry with the agent label, the area and the activity's title as read from
    // qryAtividade.
    RegistrarLog(LOG_ENTROU_ATIVIDADE,
                 LogDetalheAreaNegocio(Inventario::rotuloAgente(), area,
                                       TextoCampo(d.qryAtividade->value(QStringLiteral("TITULO_PROCESSO")))));
    ui->lblCabecalho->setText(TextosAtividades::CABECALHO_EDITOR + area);
    // A plain show resets to the full header, undoing what EntrarEdicaoNova set, before the state
    // is applied.
    m_cabecalhoCompleto = true;
    aplicarEstado(Estado::Navegacao);
    ui->pnlCopia->hide();
    m_binder->load();
    AtualizarMapeamento();
    TotalAnexos();
    ui->spbFinalidadeIA->setVisible(Sessao::usaAssistente());
}

void TfrmEditarAtividade::AtualizarMapeamento()
{
    // A failure is only reported, and the grids keep whatever the sets hold.
    if (!DadosAtividade::instancia().AtualizarMapeamento())
        Dialogs::error(TextosAtividades::ERRO_ABRIR_ATIVIDADE + DadosAtividade::instancia().lastError());
}

void TfrmEditarAtividade::TotalAnexos()
{
    DadosAtividade::instancia().TotalAnexos();
}

void TfrmEditarAtividade::mostrarTotais(int anexos, int plano)
{
    // The caption is the fixed text followed by the count. For example, 3 evidence rows give
    // ANEXOS followed by "3".
    ui->spbAnexos->setText(TextosAtividades::ANEXOS + QString::number(anexos));
    ui->spbPlano->setText(TextosAtividades::PLANO_ACAO + QString::number(plano));
}

// ---------------------------------------------------------------- states

void TfrmEditarAtividade::aplicarEstado(Estado estado)
{
    m_estado = estado;
    const bool navegacao = estado == Estado::Navegacao;
    const bool trabalho = estado == Estado::Trabalho;

    // In Navegacao the panel and its four boxes are shut and painted silver. Edicao and Trabalho
    // open them in white.
    ui->pnlAtividade->setEnabled(!navegacao);
    ui->pnlAtividade->setStyleSheet(
        navegacao ? QStringLiteral("QFrame#pnlAtividade { background: rgb(242, 242, 242); }")
                  : QStringLiteral("QFrame#pnlAtividade { background: white; }"));
    for (QWidget *w : std::initializer_list<QWidget *>{ui->edtTITULO_PROCESSO, ui->edtRESP_PROCESSO,
                                                       ui->dtpDTAVAL_PROCESSO, ui->mmoFINALIDADE_PROCESSO}) {
        w->setEnabled(!navegacao);
        w->setStyleSheet(navegacao ? QStringLiteral("background: silver; color: black;")
                                   : QStringLiteral("background: white;"));
    }
    for (QWidget *w : std::initializer_list<QWidget *>{ui->dtpDTACRI_PROCESSO, ui->dtpDTAEDI_PROCESSO}) {
        // Creation and update dates open only outside Navegacao and with m_cabecalhoCompleto.
        // After EntrarEdicaoNova they stay shut in Edicao and in Trabalho until aoMostrar or "
        // Editar" sets the flag again.
        const bool aberto = !navegacao && m_cabecalhoCompleto;
        w->setEnabled(aberto);
        // Shut, the dates still read: dark text on the silver of a closed field.
        w->setStyleSheet(aberto ? QStringLiteral("background: white;")
                                : QStringLiteral("background: silver; color: black;"));
    }

    ui->spbEditar->setEnabled(navegacao);
    ui->spbSalvar->setEnabled(!navegacao);
    // "Cancelar" exists only while the header is being typed. Logs and reports are shut just then,
    // so they never act on a half-typed header.
    ui->spbCancelar->setEnabled(estado == Estado::Edicao);
    ui->spbLogs->setEnabled(estado != Estado::Edicao);
    ui->spbRelatorios->setEnabled(estado != Estado::Edicao);
    // Mapping, governance and the assessment buttons open only in Trabalho, that is, after the
    // header has passed spbSalvarClick.
    ui->pnlMapeamento->setEnabled(trabalho);
    ui->pnlGovernanca->setEnabled(trabalho);
    for (QPushButton *b :
         {ui->spbRiscos, ui->spbPrincipios, ui->spbDireitos, ui->spbJuridico, ui->spbTecnico})
        b->setEnabled(trabalho);
    // These four are enabled in every state.
    for (QPushButton *b : {ui->spbMapear, ui->spbDiagrama, ui->spbAnexos, ui->spbPlano})
        b->setEnabled(true);

    const QColor fundo = trabalho ? QColor(Qt::white) : kFundoConsulta;
    for (const auto &[modelo, regra] : std::as_const(m_gradesAtencao))
        PintarAtencao(modelo, regra, fundo);
}

void TfrmEditarAtividade::EntrarEdicaoNova()
{
    // The new row was just stored by the dialog, so this "Salvar" normally writes nothing. It runs
    // the checks and moves to Trabalho, or leaves a warning and focus in Edicao.
    m_cabecalhoCompleto = false;
    aplicarEstado(Estado::Edicao);
    spbSalvarClick();
}

// ---------------------------------------------------------------- buttons

QString TfrmEditarAtividade::pastaVersoes() const
{
    // Empty when there is no connection, no configwmq row or a blank PASTA_ATV. Otherwise it is
    // the folder of the row with the lowest ID_LICENCIADO, trimmed.
    Connection *c = Servicos::conexao();
    if (!c)
        return {};
    const std::optional<QVariantList> linha = ConsultasInventario::primeiraLinha(
        *c, QStringLiteral("SELECT PASTA_ATV FROM configwmq ORDER BY ID_LICENCIADO LIMIT 1"), {}, nullptr);
    return linha && !linha->isEmpty() ? linha->at(0).toString().trimmed() : QString();
}

void TfrmEditarAtividade::spbEditarClick()
{
    // Without a versions folder the user is told, and editing still opens, without the copy and
    // without the log entry.
    if (pastaVersoes().isEmpty()) {
        Dialogs::information(TextosAtividades::SEM_PASTA_VERSOES);
    } else {
        // A failed version copy leaves the editor as it was.
        if (Modulos::comando(ComandosInventario::VERSAO_ANTES_EDICAO) &&
            !ExecutarComando(ComandosInventario::VERSAO_ANTES_EDICAO))
            return;
        // The log text is the controller's name, the area and the title, joined by carriage
        // returns.
        RegistrarLog(LOG_ABRIU_EDICAO_ATIVIDADE,
                     ControladorAtual::instancia().texto(QStringLiteral("NME_CONTROLADOR")) +
                         QLatin1Char('\r') + QStringLiteral(" ÁREA DE NEGÓCIO: ") + tituloArea() +
                         QLatin1Char('\r') + QStringLiteral(" ATIVIDADE DE TRATAMENTO: ") +
                         TextoCampo(DadosAtividade::instancia().qryAtividade->value(
                             QStringLiteral("TITULO_PROCESSO"))));
    }
    m_cabecalhoCompleto = true;
    aplicarEstado(Estado::Edicao);
    // Because Salvar moves straight to Trabalho when the stored header passes its checks, Edicao
    // lasts only while the header is failing them. Focus goes to the responsible box only on
    // success, since a failure has already focused the failing field.
    if (spbSalvarClick())
        ui->edtRESP_PROCESSO->setFocus();
}

bool TfrmEditarAtividade::spbSalvarClick()
{
    Dataset *qryAtividade = DadosAtividade::instancia().qryAtividade;
    // With no activity open there is nothing to check or store.
    if (!qryAtividade->isActive())
        return false;
    // a date box holding a text that is no date: refused, the row as typed
    if (qryAtividade->isEditing() && !CampoData::aceitarDatas(qryAtividade))
        return false;
    if (const std::optional<FalhaAtividade> falha = ValidarAtividade(*qryAtividade)) {
        Dialogs::warning(falha->texto);
        // Any field other than responsible and title sends focus to the purpose.
        if (falha->campo == QLatin1String("RESP_PROCESSO"))
            ui->edtRESP_PROCESSO->setFocus();
        else if (falha->campo == QLatin1String("TITULO_PROCESSO"))
            ui->edtTITULO_PROCESSO->setFocus();
        else
            ui->mmoFINALIDADE_PROCESSO->setFocus();
        return false;
    }
    // Stores only when there is something typed or pending. A clean header passes straight to
    // Trabalho after the checks.
    if ((qryAtividade->isEditing() || qryAtividade->hasPendingUpdates()) &&
        !GravarDataset(qryAtividade, TextosAtividades::ERRO_SALVAR_ATIVIDADE))
        return false;
    aplicarEstado(Estado::Trabalho);
    return true;
}

void TfrmEditarAtividade::spbVoltarClick()
{
    Dataset *qryAtividade = DadosAtividade::instancia().qryAtividade;
    // Nothing typed: nothing to check or store.
    const bool pendente = qryAtividade->isEditing() || qryAtividade->hasPendingUpdates();
    // A failed check or store keeps the form open with the input as typed.
    if (pendente && !spbSalvarClick())
        return;
    close();
}

void TfrmEditarAtividade::spbCancelarClick()
{
    Dataset *qryAtividade = DadosAtividade::instancia().qryAtividade;
    // Both the edit and the pending updates go before closing. closeEvent then repeats the drop on
    // a set that holds nothing.
    qryAtividade->cancel();
    qryAtividade->cancelUpdates();
    close();
}

void TfrmEditarAtividade::closeEvent(QCloseEvent *event)
{
    Dataset *qryAtividade = DadosAtividade::instancia().qryAtividade;
    // Every way out drops what is not stored, which is why "Voltar" must store before it calls
    // close.
    if (qryAtividade->isEditing())
        qryAtividade->cancel();
    qryAtividade->cancelUpdates();
    ui->pnlCopia->hide();
    // The mapping editors opened from this form close with it.
    TfrmEditarMapeamento::FecharJanelas();
    FormDocado::closeEvent(event);
    // Back to the list, which stays docked and collapsed, re-read.
    if (frmGridAtividade && frmGridAtividade->isVisible()) {
        RecolherMenuLateral();
        frmGridAtividade->AtualizarLista();
    }
}

void TfrmEditarAtividade::spbRelatoriosClick()
{
    // QMenu::popup takes a global position, so the menu appears at that screen point wherever the
    // form is.
    ppRelatorios->popup(QPoint(550, 120));
}

void TfrmEditarAtividade::abrirPilar(int pilar)
{
    TfrmEditarMapeamento::Abrir(pilar, this);
}

void TfrmEditarAtividade::abrirEditor(const QString &form)
{
    QWidget *janela = Formularios::form(form);
    // Governance editors open themselves through Abrir. Any other widget found is shown and
    // raised, and an unknown name does nothing.
    if (auto *editor = qobject_cast<EditorGovernanca *>(janela))
        editor->Abrir();
    else if (janela) {
        janela->show();
        janela->raise();
    }
}

void TfrmEditarAtividade::spbFinalidadeIAClick()
{
    const QString nome = ui->edtTITULO_PROCESSO->text();
    // Without a title the assistant has nothing to summarise, so the user is sent to type one.
    if (nome.isEmpty()) {
        Dialogs::information(TextosAtividades::ESCREVA_ARGUMENTO);
        ui->edtTITULO_PROCESSO->setFocus();
        return;
    }
    // Opens the chat window with the prompt and the title, a heading, and the title read from the
    // stored row rather than from the box.
    AbrirChat(TextosAtividades::PROMPT_RESUMO_EDITOR + nome, TextosAtividades::DETALHAMENTO_ATIVIDADE,
              TextosAtividades::TITULO_ATIVIDADE + TextoCampo(DadosAtividade::instancia().qryAtividade->value(
                                                       QStringLiteral("TITULO_PROCESSO"))),
              this, false, 4000);
}

// ---------------------------------------------------------------- copy of the area's mapping

void TfrmEditarAtividade::spbMapearClick()
{
    // Only confirmation shows the panel with the gauge at zero. The copy itself waits for
    // "Confirmar".
    if (!Dialogs::question(TextosAtividades::PERGUNTA_MAPEAR))
        return;
    ui->ggCopia->setValue(0);
    ui->pnlCopia->show();
}

void TfrmEditarAtividade::spbCancelarCopiaClick()
{
    ui->pnlCopia->hide();
}

void TfrmEditarAtividade::spbConfirmarCopiaClick()
{
    Connection *c = Servicos::conexao();
    // Without a connection the click does nothing and the panel stays open.
    if (!c)
        return;
    // The copy runs synchronously, so the button is shut to block a second confirm. The gauge is
    // repainted from the progress callback because events are not processed meanwhile.
    ui->spbConfirmarCopia->setEnabled(false);
    const int atividade = DadosAtividade::instancia().atividade();
    m_copia.para(atividade); // another activity: another copy
    const ResultadoCopiaMapeamento r = CopiarMapeamentoArea(
        *c, atividade,
        [this](int passo) {
            ui->ggCopia->setValue(passo);
            ui->ggCopia->repaint();
        },
        &m_copia);
    ui->spbConfirmarCopia->setEnabled(true);
    if (!r.ok) {
        // Nothing was copied; the panel stays with the step reached.
        Dialogs::error(TextosAtividades::ERRO_MAPEAR + r.erro);
        return;
    }
    // On success the sets are re-read so the grids show the copied mapping, and the panel closes.
    AtualizarMapeamento();
    ui->pnlCopia->hide();
}
