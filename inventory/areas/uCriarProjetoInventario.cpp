/*
 * Lists the business areas of the current functional area with their mapping counters and lets the
 * user create, edit, delete, open, report on and manage the access code of each one. qryAreaGrid
 * holds the summary rows that drive the grid. qryArea holds the business-area records, and
 * selecionada reopens it and puts it on the grid's current id before any action reads it. Opening
 * an area either enters at once or shows the access panel, with m_entrando holding the pending id
 * until Entrar succeeds or Sair drops it. entrar makes the area current and shows the activity
 * list, whose closing refreshes this grid.
 */
#include "uCriarProjetoInventario.h"
#include "uGridAtividade.h"

#include "Comandos.h"
#include "ComandosInventario.h"

#include "ui_uCriarProjetoInventario.h"

#include "AreasNegocio.h"
#include "CodigoAcessoArea.h"
#include "Connection.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "EmailRespondente.h"
#include "FuncoesBase.h"
#include "GradeResumo.h"
#include "Imagens.h"
#include "InventarioAtual.h"
#include "PromptsAreas.h"
#include "ResumoInventario.h"
#include "Servicos.h"
#include "ServicosInventario.h"
#include "Sessao.h"
#include "TextosAreas.h"
#include "uCriarAreanegocio.h"
#include "uDepartamento.h"
#include "uDetalheProjetoInventario.h"
#include "uFormularios.h"
#include "uLogAcoes.h"
#include "uMensagem.h"
#include "ucaptchaText.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>
#include <QToolButton>

// Set through m_instancia.registrar at the end of the constructor, and null until then.
TfrmCriarProjetoInventario *frmCriarProjetoInventario = nullptr;

namespace {

// The key column of both datasets, used to read the selected id and to locate a row.
const QString kIdCriar = QStringLiteral("ID_LOTEMAP");
// The activity list and the business-area dashboard come with their own screens.
const QString kListaAtividades = QStringLiteral("frmGridAtividade");
// Found by object name through Formularios::form; when no such window exists, the dashboard button
// stays disabled.
const QString kDashboardAreas = QStringLiteral("frmDashBoardAreaNegocio");

// The inventory reports of the business areas, in menu order; a separator
// follows the third, fifth and seventh.
struct Relatorio
{
    // Converted with QString::fromUtf8 when the menu is built, so the literals must stay UTF-8.
    const char *texto;
    // A reference into the ComandosInventario constants, so those must live as long as this table.
    const QString &comando;
};
// The indexes 2, 4 and 6 checked in the constructor place the separators, so adding or moving an
// entry means changing them too.
const Relatorio kRelatorios[] = {
    {"Relação das Atividades por Área de Negócios", ComandosInventario::LISTAGEM_AREA},
    {"Relação de Titulares e Atividades de Tratamento", ComandosInventario::LISTAGEM_TITULAR},
    {"Relação de Titulares e Atividades de Tratamento e Hipóteses de Tratamento",
     ComandosInventario::LISTAGEM_TITULAR_BL},
    {"Mapeamento de Dados Global", ComandosInventario::MD_GLOBAL},
    {"Mapeamento de Dados da Área de Negócio ", ComandosInventario::MD_PROJETOS},
    {"Relatório de Tratamento de Dados Pessoais por Área de Negócio", ComandosInventario::PROPRIEDADES_GERAL},
    {"Relatório de Tratamento de Dados Pessoais por Titular", ComandosInventario::TRATAMENTO_TITULAR},
    {"Super ROPA - Inventário das Atividades de Tratamento e Mapeamento de Dados por Departamento",
     ComandosInventario::SUPER_ROPA_DEPARTAMENTO},
    {"Super ROPA - Inventário das Atividades de Tratamento e Mapeamento de Dados por Área de Negócio",
     ComandosInventario::SUPER_ROPA_AREA},
};

// The code field shows "*" for every character typed.
class EstiloSenha : public QProxyStyle
{
public:
    // QWidget::setStyle does not take ownership of the style, so parenting it to the line edit
    // deletes it together with the edit.
    explicit EstiloSenha(QObject *dono) { setParent(dono); }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *retorno) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        // Every other hint, and the password character of any other widget, comes from the base
        // style.
        return QProxyStyle::styleHint(hint, option, widget, retorno);
    }
};

// Gives the window title and the assistant's prompt the NOME_DEP of the functional area.
QString nomeAreaFuncional(int idDep)
{
    return Inventario::areaFuncional(idDep).texto(QStringLiteral("NOME_DEP"));
}

} // namespace

TfrmCriarProjetoInventario::TfrmCriarProjetoInventario(QWidget *parent)
    : FormDocado(parent), ui(std::make_unique<Ui::TfrmCriarProjetoInventario>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmCriarProjetoInventario"));
    setAutoFillBackground(true); // it covers the list behind it
    ui->edtSenha->setStyle(new EstiloSenha(ui->edtSenha));
    ui->imgSenha->setPixmap(Imagens::pixmap(QStringLiteral("logo_lgpd")));

    // qryArea serves the business-area records and qryAreaGrid the per-area summary at the
    // AreaNegocio level, whose :PARAM is the functional area.
    qryArea = Servicos::novoDataset(this);
    qryArea->setObjectName(QStringLiteral("qryArea"));
    ConfigurarAreasNegocio(*qryArea);
    qryAreaGrid = Servicos::novoDataset(this);
    qryAreaGrid->setObjectName(QStringLiteral("qryAreaGrid"));
    ConfigurarResumo(*qryAreaGrid, NivelResumo::AreaNegocio);
    MontarGradeResumo(ui->dbgDados, qryAreaGrid, NivelResumo::AreaNegocio);
    // A double-click behaves like "Abrir" on the clicked row.
    connect(ui->dbgDados, &QTableView::doubleClicked, this, &TfrmCriarProjetoInventario::spbAbrirClick);

    mnuRelatorios = new QMenu(this);
    mnuRelatorios->setObjectName(QStringLiteral("mnuRelatorios"));
    for (int i = 0; i < int(std::size(kRelatorios)); ++i) {
        // The selection is passed as a callable, not a value, so it is not fixed here at
        // construction time.
        LigarComando(mnuRelatorios->addAction(QString::fromUtf8(kRelatorios[i].texto)),
                     kRelatorios[i].comando, [this] { return QVariant::fromValue(selecaoRelatorio()); });
        if (i == 2 || i == 4 || i == 6)
            mnuRelatorios->addSeparator();
    }

    connect(ui->spbNovo, &QPushButton::clicked, this, &TfrmCriarProjetoInventario::spbNovoClick);
    connect(ui->spbEditar, &QPushButton::clicked, this, &TfrmCriarProjetoInventario::spbEditarClick);
    connect(ui->spbAbrir, &QPushButton::clicked, this, &TfrmCriarProjetoInventario::spbAbrirClick);
    connect(ui->spbEntrar, &QPushButton::clicked, this, &TfrmCriarProjetoInventario::spbEntrarClick);
    connect(ui->edtSenha, &QLineEdit::returnPressed, this, &TfrmCriarProjetoInventario::spbEntrarClick);
    connect(ui->spbSair, &QPushButton::clicked, this, &TfrmCriarProjetoInventario::spbSairClick);
    connect(ui->spbDashboard, &QPushButton::clicked, this, &TfrmCriarProjetoInventario::spbDashboardClick);
    connect(ui->spbRelatorios, &QPushButton::clicked, this, &TfrmCriarProjetoInventario::spbRelatoriosClick);
    connect(ui->spbEnviarForm, &QPushButton::clicked, this, &TfrmCriarProjetoInventario::spbEnviarFormClick);
    connect(ui->spbTrocarSenha, &QPushButton::clicked, this,
            &TfrmCriarProjetoInventario::spbTrocarSenhaClick);
    connect(ui->spbMostrarSenha, &QPushButton::clicked, this,
            &TfrmCriarProjetoInventario::spbMostrarSenhaClick);
    connect(ui->spbAreasOperacionais, &QPushButton::clicked, this,
            &TfrmCriarProjetoInventario::spbAreasOperacionaisClick);
    connect(ui->spbExcluir, &QToolButton::clicked, this, &TfrmCriarProjetoInventario::spbExcluirClick);
    connect(ui->spbVoltar, &QPushButton::clicked, this, &TfrmCriarProjetoInventario::spbVoltarClick);

    // spbAbrirClick shows the access panel and spbEnviarFormClick shows the progress bar, only
    // when they are needed.
    ui->pnlSenha->hide();
    ui->pbEnvio->hide();
    setDatasets({qryArea, qryAreaGrid});
    setGradeAjustada(ui->dbgDados);
    m_instancia.registrar(frmCriarProjetoInventario, this);
}

TfrmCriarProjetoInventario::~TfrmCriarProjetoInventario() = default;

// ---------------------------------------------------------------- showing and closing

void TfrmCriarProjetoInventario::showEvent(QShowEvent *event)
{
    // Spontaneous show events come from the window system, for example on restoring from
    // minimized, so the audit entry and exit texts are set only when the program itself shows the
    // window.
    if (!event->spontaneous()) {
        const QString detalhe = LogDetalheAgente(Inventario::rotuloAgente());
        setAuditoriaEntrada(LOG_ENTROU_AREAS_NEGOCIO, detalhe);
        setAuditoriaSaida(LOG_SAIU_AREAS_NEGOCIO, detalhe);
    }
    FormDocado::showEvent(event);
}

void TfrmCriarProjetoInventario::configurarBotoes()
{
    // A refresh of the buttons never leaves the access panel open.
    ui->pnlSenha->hide();
    // Managing areas is for levels 0 and 1; "Abrir" is for everyone.
    const bool gere = PodeGerirAreas();
    for (QWidget *b : {static_cast<QWidget *>(ui->spbNovo), static_cast<QWidget *>(ui->spbEditar),
                       static_cast<QWidget *>(ui->spbExcluir), static_cast<QWidget *>(ui->spbRelatorios)})
        b->setEnabled(gere);
    // The dashboard needs both the permission and an existing dashboard window.
    ui->spbDashboard->setEnabled(gere && Formularios::form(kDashboardAreas));
    ui->spbAbrir->setEnabled(true);
    // The code and e-mail buttons are hidden, not just disabled, for users who cannot manage
    // areas.
    for (QWidget *b : {ui->spbTrocarSenha, ui->spbMostrarSenha, ui->spbEnviarForm})
        b->setVisible(gere);
    ui->spbAreasOperacionais->setVisible(Sessao::usaAssistente());
}

void TfrmCriarProjetoInventario::aoMostrar()
{
    // Read again on every show, so the window follows the functional area chosen elsewhere, and
    // every later load uses m_idDep.
    m_idDep = InventarioAtual::instancia().areaFuncional();
    ui->lblTitulo->setText(QStringLiteral("ÁREA FUNCIONAL:") + nomeAreaFuncional(m_idDep));
    configurarBotoes();
    Connection *c = Servicos::conexao();
    // Without a connection, the grid and the totals are left as they were.
    if (!c)
        return;
    // Areas from before the display order existed are numbered.
    QString erro;
    // A numbering failure is reported, but the list is still loaded.
    if (!NumerarAreasSemOrdem(*c, m_idDep, &erro))
        Dialogs::error(erro);
    Atualizar();
    ui->dbgDados->setFocus();
}

// Reopens the summary and, when idLotemap is positive, puts the cursor on that area, as after a
// code change or the activity list closing. Otherwise the cursor stays wherever reopening leaves
// it. qryArea is reopened separately, and the total label is computed from the summary rows.
void TfrmCriarProjetoInventario::Atualizar(int idLotemap)
{
    if (!AbrirResumo(*qryAreaGrid, NivelResumo::AreaNegocio, m_idDep))
        Dialogs::error(qryAreaGrid->lastError());
    if (idLotemap > 0)
        qryAreaGrid->locate(kIdCriar, idLotemap);
    if (!AbrirAreasNegocio(*qryArea, m_idDep))
        Dialogs::error(qryArea->lastError());
    ui->lblTotal->setText(AtividadesTotais(*qryAreaGrid));
}

// Closes an open detail window and refreshes the functional-area summary, since areas or
// activities may have changed here.
void TfrmCriarProjetoInventario::aoFechar()
{
    ui->pnlSenha->hide();
    if (frmDetalheProjetoInventario && frmDetalheProjetoInventario->isVisible())
        frmDetalheProjetoInventario->close();
    // The functional areas' counters follow what was changed here.
    if (frmDepartamento)
        frmDepartamento->AtualizarResumo();
}

void TfrmCriarProjetoInventario::spbVoltarClick()
{
    close();
}

void TfrmCriarProjetoInventario::keyPressEvent(QKeyEvent *event)
{
    // Esc on the access panel leaves the panel, not the screen.
    if (event->key() == Qt::Key_Escape && ui->pnlSenha->isVisible()) {
        spbSairClick();
        event->accept();
        return;
    }
    FormDocado::keyPressEvent(event);
}

// ---------------------------------------------------------------- the selected area

int TfrmCriarProjetoInventario::selecionada()
{
    const int id =
        qryAreaGrid->isActive() && qryAreaGrid->recNo() >= 0 ? qryAreaGrid->value(kIdCriar).toInt() : 0;
    if (id <= 0) {
        Dialogs::information(TextosAreas::SEM_AREA);
        return 0;
    }
    // Reopening each time makes qryArea reflect rows changed since the last load, and its result
    // is not checked here.
    AbrirAreasNegocio(*qryArea, m_idDep);
    qryArea->locate(kIdCriar, id);
    return id;
}

// ---------------------------------------------------------------- new and edit

void TfrmCriarProjetoInventario::spbNovoClick()
{
    // Permission is checked again here, not only through the disabled button.
    if (!PodeGerirAreas() || !frmDetalheProjetoInventario)
        return;
    // An id of 0 asks the detail window for a new area.
    frmDetalheProjetoInventario->Abrir(m_idDep, 0);
}

void TfrmCriarProjetoInventario::spbEditarClick()
{
    if (!PodeGerirAreas() || !frmDetalheProjetoInventario)
        return;
    if (const int id = selecionada())
        frmDetalheProjetoInventario->Abrir(m_idDep, id);
}

// ---------------------------------------------------------------- entering an area

void TfrmCriarProjetoInventario::spbAbrirClick()
{
    // Hiding the panel first drops the look of a previous pending entry before a new one may
    // start.
    ui->pnlSenha->hide();
    const int id = selecionada();
    if (!id)
        return;
    if (!AreaPedeCodigo(*Servicos::conexao(), id)) {
        entrar(id);
        return;
    }
    // Kept until spbEntrarClick succeeds or spbSairClick clears it, and read in place of the grid
    // row in case the selection moves meanwhile.
    m_entrando = id;
    ui->lblSenhaArea->setText(qryArea->value(QStringLiteral("TITULO_LOTEMAP")).toString());
    ui->edtSenha->clear();
    ui->pnlSenha->show();
    ui->pnlSenha->raise();
    ui->edtSenha->setFocus();
}

void TfrmCriarProjetoInventario::spbEntrarClick()
{
    // Return in the code field and the Entrar button both land here, so they do nothing unless an
    // entry is pending.
    if (!ui->pnlSenha->isVisible() || m_entrando <= 0)
        return;
    // On Liberada the area is entered. On CodigoInvalido the panel stays open with the focus on
    // the field for another try. On Bloqueada or Indisponivel a message is shown, and the code
    // falls through to spbSairClick, which closes the panel and clears m_entrando.
    switch (ConferirCodigoAcesso(*Servicos::conexao(), m_entrando, ui->edtSenha->text())) {
    case EntradaArea::Liberada:
        ui->pnlSenha->hide();
        entrar(m_entrando);
        return;
    case EntradaArea::CodigoInvalido:
        Dialogs::information(TextosAreas::SENHA_INVALIDA);
        ui->edtSenha->setFocus();
        return;
    case EntradaArea::Bloqueada:
        Dialogs::warning(TextosAreas::SENHA_BLOQUEADA);
        break;
    case EntradaArea::Indisponivel:
        Dialogs::error(TextosAreas::SENHA_NAO_ABRE);
        break;
    }
    spbSairClick();
}

// Also reached through Esc on the panel and after a blocked or unreadable code.
void TfrmCriarProjetoInventario::spbSairClick()
{
    ui->pnlSenha->hide();
    ui->edtSenha->clear();
    m_entrando = 0;
    ui->dbgDados->setFocus();
}

void TfrmCriarProjetoInventario::entrar(int idLotemap)
{
    // Clearing the pending id means a later Entrar cannot re-enter this area without a new check.
    m_entrando = 0;
    InventarioAtual::instancia().definirArea(idLotemap);
    if (QWidget *lista = Formularios::form(kListaAtividades)) {
        // What was done in the list shows in this window's totals when it closes.
        auto *grade = qobject_cast<TfrmGridAtividade *>(lista);
        // The list window is reused, so m_listaLigada makes the connection only once, and each
        // close refreshes once. The lambda reads the current area at close time, so the grid
        // returns to the area last entered.
        if (grade && !m_listaLigada) {
            m_listaLigada = true;
            connect(grade, &TfrmGridAtividade::fechada, this,
                    [this] { Atualizar(InventarioAtual::instancia().area()); });
        }
        lista->show();
        lista->raise();
    }
}

// ---------------------------------------------------------------- dashboard and reports

void TfrmCriarProjetoInventario::spbDashboardClick()
{
    QWidget *painel = Formularios::form(kDashboardAreas);
    // Uses the grid row directly, and with no current row it returns silently instead of showing
    // SEM_AREA.
    if (!painel || !PodeGerirAreas() || qryAreaGrid->recNo() < 0)
        return;
    InventarioAtual::instancia().definirArea(qryAreaGrid->value(kIdCriar).toInt());
    painel->show();
    painel->raise();
}

SelecaoInventario TfrmCriarProjetoInventario::selecaoRelatorio() const
{
    SelecaoInventario s;
    s.controlador = InventarioAtual::instancia().controlador();
    s.areaFuncional = m_idDep;
    // The area is 0 when there is no current row, so a report then gets only the controller and
    // the functional area.
    s.area = qryAreaGrid->isActive() && qryAreaGrid->recNo() >= 0 ? qryAreaGrid->value(kIdCriar).toInt() : 0;
    return s;
}

void TfrmCriarProjetoInventario::spbRelatoriosClick()
{
    // Opens the menu just below the button by mapping its bottom-left corner, (0, height), to
    // screen coordinates.
    mnuRelatorios->popup(ui->spbRelatorios->mapToGlobal(QPoint(0, ui->spbRelatorios->height())));
}

// ---------------------------------------------------------------- access code and e-mail

void TfrmCriarProjetoInventario::spbTrocarSenhaClick()
{
    const int id = selecionada();
    if (!id)
        return;
    QString erro;
    // On success the new code is returned, and on failure nullopt with erro holding the reason.
    const std::optional<QString> codigo = TrocarCodigoAcesso(*Servicos::conexao(), id, &erro);
    if (!codigo) {
        Dialogs::error(erro);
        return;
    }
    // The grid is refreshed on the same area before the new code is shown.
    Atualizar(id);
    MostrarMensagem(TextosAreas::TITULO_SENHA,
                    {QString(), TextosAreas::NOVA_SENHA_CRIADA, QString(), *codigo}, true, Qt::AlignCenter);
}

void TfrmCriarProjetoInventario::spbMostrarSenhaClick()
{
    const int id = selecionada();
    if (!id)
        return;
    QString erro;
    const std::optional<QString> codigo = LerCodigoAcesso(*Servicos::conexao(), id, &erro);
    if (!codigo) {
        Dialogs::error(erro);
        return;
    }
    // Only reads the code, so no refresh is needed.
    MostrarMensagem(TextosAreas::TITULO_SENHA, {QString(), *codigo}, true, Qt::AlignCenter);
}

void TfrmCriarProjetoInventario::spbEnviarFormClick()
{
    const int id = selecionada();
    if (!id)
        return;
    // The bar is reset to 0 of 100 and the button disabled, so a second send cannot start while
    // one runs.
    ui->pbEnvio->setRange(0, 100);
    ui->pbEnvio->setValue(0);
    ui->pbEnvio->show();
    ui->spbEnviarForm->setEnabled(false);
    QPointer<TfrmCriarProjetoInventario> eu(this);
    // QPointer eu becomes null if the window is destroyed before the callback runs, and the
    // callback then does nothing. The success flag is ignored, since the bar and the button are
    // restored either way.
    EnviarRespondentes(id, this, [eu](bool) {
        if (!eu)
            return;
        eu->ui->pbEnvio->hide();
        eu->ui->spbEnviarForm->setEnabled(true);
        eu->ui->dbgDados->setFocus();
    });
}

// ---------------------------------------------------------------- assistant

void TfrmCriarProjetoInventario::spbAreasOperacionaisClick()
{
    const QString nome = nomeAreaFuncional(m_idDep);
    // The current inventory's functional area is aligned with this window's before the assistant
    // opens.
    if (InventarioAtual::instancia().areaFuncional() != m_idDep)
        InventarioAtual::instancia().definirAreaFuncional(m_idDep);
    frmCriarAreanegocio->Abrir(PromptAreasNegocio(cSegmento, nome),
                               QStringLiteral("Sugestão para áreas de negócios"),
                               QStringLiteral("ÁREA FUNCIONAL : ") + nome);
}

// ---------------------------------------------------------------- deleting

void TfrmCriarProjetoInventario::spbExcluirClick()
{
    // Permission, selection, the question and the captcha must all pass, in that order, and any
    // refusal returns with nothing changed.
    if (!PodeGerirAreas())
        return;
    const int id = selecionada();
    if (!id)
        return;
    if (!Dialogs::question(TextosAreas::PERGUNTA_EXCLUIR_AREA))
        return;
    if (!ConfirmarCaptcha(TextosAreas::CAPTCHA_AREA_1, TextosAreas::CAPTCHA_AREA_2,
                          TextosAreas::CAPTCHA_AREA_3))
        return;
    QString erro;
    if (!ExcluirAreaNegocio(*Servicos::conexao(), id, &erro))
        Dialogs::error(erro);
    // Runs even after a failed deletion, and without an id, since the deleted row is gone.
    Atualizar();
}
