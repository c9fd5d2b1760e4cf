/*
 * Runs the docked list of controllers for the licensee nID_Licenciado. qryAgente is read with
 * cached updates and shown in dbgAgente through the ListaEditorDocado declaration, which also
 * drives the detail editor for new, edited and deleted rows. The status box and the name search
 * each set m_filtro and rebuild the dataset filter. The segment panel puts qryAgente in edit,
 * shows its history, activity and name through m_binder, and then either stores the row through
 * AtualizarTabela or cancels it. Saving or deleting the open controller's row updates
 * ControladorAtual and the session globals, and the open button passes the row's id to
 * AbrirControlador after two confirmations.
 */
#include "uAgenteTratamento.h"
#include "CamposTexto.h"
#include "Servicos.h"
#include "uConfigAgente.h"

#include "uChatAtividade.h"
#include "ui_uAgenteTratamento.h"

#include "DataBinder.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "EditorLinha.h"
#include "Gravacao.h"
#include "MenuLateral.h"
#include "Sessao.h"
#include "uControladorAtual.h"
#include "uFormularios.h"
#include "uFuncaoGrid.h"
#include "uFuncoes.h"
#include "uLogAcoes.h"
#include "uModelosTermo.h"
#include "uRepositorio.h"
#include "ucaptchaText.h"

#include <QComboBox>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

// Set by m_instancia while the form exists; the detail window's gravar reads it to tell whether
// the row it saves belongs to this register's qryAgente.
TfrmAgenteTratamento *frmAgenteTratamento = nullptr;

namespace {

const QString kIdAgente = QStringLiteral("ID_CONTROLADOR");
const QString kNomeAgente = QStringLiteral("NME_CONTROLADOR");
const QString kStatusAgente = QStringLiteral("STATUS_CONTROLADOR");
// Used both as the list's add error and by AtualizarTabela, so every save path reports a refusal
// with the same prefix.
const QString kErroGravarAgente = QStringLiteral("Erro ao Cadastrar Novo Agente de Tratamento: ");

} // namespace

TfrmAgenteTratamento::TfrmAgenteTratamento(QWidget *parent)
    : ListaEditorDocado(parent), ui(std::make_unique<Ui::TfrmAgenteTratamento>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmAgenteTratamento"));

    qryAgente = Servicos::novoDataset(this);
    qryAgente->setObjectName(QStringLiteral("qryAgente"));
    // Only the licensee's controllers are read; :PARAM is bound in aoMostrar from nID_Licenciado
    // each time the form is shown.
    qryAgente->setSql(
        QStringLiteral("SELECT * FROM controlador WHERE ID_LICENCIADO = :PARAM ORDER BY NME_CONTROLADOR"));
    // Changes go to the controlador table keyed by ID_CONTROLADOR, and with cached updates they
    // stay pending in the dataset until GravarDataset stores them.
    qryAgente->setUpdateTable(QStringLiteral("controlador"), kIdAgente);
    qryAgente->setCachedUpdates(true);
    // STATUS is computed per row from the STATUS_CONTROLADOR code, so the grid shows a word while
    // the status filter still compares the numeric code.
    qryAgente->addCalculatedField(
        QStringLiteral("STATUS"), QMetaType(QMetaType::QString),
        [](const Dataset &ds) { return QVariant(StatusTexto(ds.value(kStatusAgente))); });

    DeclaracaoListaEditor d;
    d.dataset = qryAgente;
    d.grade = ui->dbgAgente;
    d.colunas = {{kNomeAgente, QStringLiteral("AGENTE DE TRATAMENTO"), 30},
                 {QStringLiteral("STATUS"), QStringLiteral("STATUS"), 30, Qt::AlignCenter},
                 {QStringLiteral("RESP_CONTROLADOR"), QStringLiteral("RESPONSÁVEL LEGAL"), 30},
                 {QStringLiteral("DPO_CONTROLADOR"), QStringLiteral("ENCARREGADO DE DADOS"), 30}};
    d.editor = QStringLiteral("frmDetalheAgente");
    d.erroIncluir = kErroGravarAgente;
    d.erroExcluir = QStringLiteral("Erro ao Excluir Agente de Tratamento: ");
    d.erroAbrir = QStringLiteral("Erro ao abrir o cadastro de Agentes de Tratamento: ");
    declarar(d);
    connect(ui->dbgAgente, &QTableView::doubleClicked, this, &TfrmAgenteTratamento::dbgAgenteDblClick);

    // The segment panel edits the list's current row.
    m_binder = new DataBinder(qryAgente, this);
    // With auto-edit off, the panel's widgets do not put the row in edit on their own;
    // spbSegmentoClick calls edit() before load().
    m_binder->setAutoEdit(false);
    m_binder->bind(ui->mmHistoria, QStringLiteral("HISTORIA_CONTROLADOR"));
    m_binder->bind(ui->edtDetalheTE, QStringLiteral("DETALHE_TE"));
    m_binder->bind(ui->lblNomeAgente, kNomeAgente);
    // Starts hidden; spbSegmentoClick opens it on the current row.
    ui->pnlSegmento->setVisible(false);

    connect(ui->cbxExibir, &QComboBox::activated, this, &TfrmAgenteTratamento::cbxExibirCloseUp);
    ManterMaiusculas(ui->edtPesquisar);
    connect(ui->edtPesquisar, &QLineEdit::textEdited, this, &TfrmAgenteTratamento::edtPesquisarChange);
    connect(ui->spbSegmento, &QPushButton::clicked, this, &TfrmAgenteTratamento::spbSegmentoClick);
    connect(ui->spbConfig, &QPushButton::clicked, this, &TfrmAgenteTratamento::spbConfigClick);
    connect(ui->spbAbrir, &QPushButton::clicked, this, &TfrmAgenteTratamento::spbAbrirClick);
    connect(ui->spbSalvarSegmento, &QPushButton::clicked, this,
            &TfrmAgenteTratamento::spbSalvarSegmentoClick);
    connect(ui->spbVoltarSegmento, &QPushButton::clicked, this,
            &TfrmAgenteTratamento::spbVoltarSegmentoClick);
    connect(ui->spbZIRASegmento, &QPushButton::clicked, this, &TfrmAgenteTratamento::spbZIRASegmentoClick);

    setAuditoriaEntrada(LOG_AGENTES_DE_TRATAMENTO, LOG_DET_ENTRADA_CADASTRO);
    setAuditoriaSaida(LOG_AGENTES_DE_TRATAMENTO, LOG_DET_SAIDA_CADASTRO);
    setDatasets({qryAgente});
    setGradeAjustada(ui->dbgAgente);
    m_instancia.registrar(frmAgenteTratamento, this);
}

TfrmAgenteTratamento::~TfrmAgenteTratamento() = default;

QString TfrmAgenteTratamento::StatusTexto(const QVariant &codigo)
{
    return TextoDeCodigo(codigo, {QStringLiteral("PROSPECÇÃO"), QStringLiteral("CONTRATADO"),
                                  QStringLiteral("CANCELADO"), QStringLiteral("CONCLUÍDO")});
}

QString TfrmAgenteTratamento::PromptSegmento(const QString &descricao)
{
    return QStringLiteral("Você é um especialista em classificação de empresas por segmento "
                          "econômico.\r\nSua tarefa é analisar a "
                          "seguinte descrição fornecida pelo proprietário de uma empresa, e retornar apenas "
                          "o segmento econômico "
                          "mais adequado, de forma padronizada, objetiva e generalista. O retorne deve ter "
                          "no máximo 190 "
                          "caracteres.\r\nDescrição da empresa: ") +
           QLatin1Char('"') + descricao + QLatin1Char('"') + QStringLiteral("\r\n") +
           QStringLiteral("Resposta esperada:") + QStringLiteral("\r\n") +
           QStringLiteral("Segmento Econômico:");
}

// ---------------------------------------------------------------- showing and closing

void TfrmAgenteTratamento::aoMostrar()
{
    // No workspace is reachable while the register is shown.
    OcultarEntradasAgente();
    mostrarSegmento(false);
    setTransparente(false);
    abrirLista({{QStringLiteral("PARAM"), nID_Licenciado}});
    AutoSizeDBGrid(ui->dbgAgente);
    ui->dbgAgente->setFocus();
}

// ---------------------------------------------------------------- filters

void TfrmAgenteTratamento::cbxExibirCloseUp(int indice)
{
    // A status replaces the name search, and its box is emptied: the list and
    // the boxes tell the same filter.
    m_filtro = indice <= 0 ? Filtro::Nenhum : Filtro::Status;
    // clear() does not emit textEdited, so emptying the search does not re-enter
    // edtPesquisarChange and overwrite the filter just chosen.
    ui->edtPesquisar->clear();
    aplicarFiltro();
}

void TfrmAgenteTratamento::edtPesquisarChange(const QString &texto)
{
    Q_UNUSED(texto);
    // The name search replaces the status, and the status box says so ("TODOS").
    m_filtro = Filtro::Nome;
    // setCurrentIndex does not emit activated, so this does not re-enter cbxExibirCloseUp.
    ui->cbxExibir->setCurrentIndex(0);
    aplicarFiltro();
}

void TfrmAgenteTratamento::aplicarFiltro()
{
    // The filter changed last is the only one in force. Values are compared as
    // data: a quote or a percent sign typed in the search is just a character.
    switch (m_filtro) {
    case Filtro::Nenhum:
        qryAgente->setFilter({});
        break;
    case Filtro::Status:
        qryAgente->setFilter(
            {{kStatusAgente, FilterCondition::Equals, ui->cbxExibir->currentIndex() - 1, true}});
        break;
    case Filtro::Nome:
        // Keeps the rows whose name contains the typed text.
        qryAgente->setFilter({{kNomeAgente, FilterCondition::Contains, ui->edtPesquisar->text(), false}});
        break;
    }
}

// ---------------------------------------------------------------- the detail window

void TfrmAgenteTratamento::detalheFechado()
{
    setTransparente(false);
}

void TfrmAgenteTratamento::setTransparente(bool transparente)
{
    if (!transparente) {
        // QWidget::setGraphicsEffect deletes the effect already installed, so clearing restores
        // full opacity and repeated calls do not pile up effects.
        setGraphicsEffect(nullptr);
        return;
    }
    auto *efeito = new QGraphicsOpacityEffect(this);
    // 100 on a 0 to 255 scale, about 0.39 in Qt's 0 to 1 opacity range.
    efeito->setOpacity(100.0 / 255.0);
    setGraphicsEffect(efeito);
}

void TfrmAgenteTratamento::preencherNovo()
{
    // A new row starts at status code 0 and takes the committee and DPO term texts from the term
    // models.
    qryAgente->setValue(kStatusAgente, 0);
    qryAgente->setValue(QStringLiteral("TXTCOMITE_CONTROLADOR"), ModeloTermoComite());
    qryAgente->setValue(QStringLiteral("TXTDPO_CONTROLADOR"), ModeloTermoDPO());
}

void TfrmAgenteTratamento::antesDoEditor(EditorLinha *)
{
    setTransparente(true);
}

void TfrmAgenteTratamento::aposEditor(bool)
{
    // The flag is ignored: the form turns opaque again whether the row was saved or not.
    setTransparente(false);
}

void TfrmAgenteTratamento::dbgAgenteDblClick()
{
    // Nothing happens when there is no current row (recNo below 0) or when the row is already in
    // edit.
    if (qryAgente->recNo() < 0 || qryAgente->isEditing())
        return;
    EditorLinha *detalhe = editor();
    if (!detalhe)
        return;
    // the row looked at, without editing it, until the detail window closes
    connect(detalhe, &QDialog::finished, this, &TfrmAgenteTratamento::detalheFechado, Qt::UniqueConnection);
    setTransparente(true);
    detalhe->Mostrar(qryAgente);
}

// ---------------------------------------------------------------- storing

bool TfrmAgenteTratamento::AtualizarTabela()
{
    // On a refusal GravarDataset has already shown the error, and the change stays pending, so
    // callers keep their state when false comes back.
    if (!GravarDataset(qryAgente, kErroGravarAgente))
        return false;
    // The open controller's row was saved: the current record follows it.
    if (nID_Controlador > 0 && qryAgente->value(kIdAgente).toInt() == nID_Controlador)
        ControladorAtual::instancia().recarregar();
    return true;
}

// ---------------------------------------------------------------- the segment panel

void TfrmAgenteTratamento::mostrarSegmento(bool mostrar)
{
    ui->pnlSegmento->setVisible(mostrar);
    // The assistant's suggestion of the segment, for a user with the assistant right.
    ui->spbZIRASegmento->setVisible(Sessao::usaAssistente());
    // While the panel edits the row, the list and its buttons wait.
    for (QWidget *w : {static_cast<QWidget *>(ui->pnlTopo), static_cast<QWidget *>(ui->pnlBarra),
                       static_cast<QWidget *>(ui->dbgAgente)})
        w->setEnabled(!mostrar);
    if (mostrar) {
        // Raised so the panel is drawn above the list it disables.
        ui->pnlSegmento->raise();
        ui->mmHistoria->setFocus();
    }
}

void TfrmAgenteTratamento::spbSegmentoClick()
{
    if (qryAgente->recNo() < 0 || qryAgente->isEditing())
        return;
    // The row is put in edit before load() fills the widgets; if edit fails, the panel stays
    // closed.
    if (!qryAgente->edit())
        return;
    m_binder->load();
    mostrarSegmento(true);
}

void TfrmAgenteTratamento::spbSalvarSegmentoClick()
{
    if (!AtualizarTabela())
        return; // the refused text stays in the panel, in edit
    mostrarSegmento(false);
}

void TfrmAgenteTratamento::spbVoltarSegmentoClick()
{
    // cancel drops the edit in progress and cancelUpdates drops every pending cached change of
    // qryAgente, so the list goes back to what was last read or stored.
    qryAgente->cancel();
    qryAgente->cancelUpdates();
    mostrarSegmento(false);
}

void TfrmAgenteTratamento::spbZIRASegmentoClick()
{
    // The assistant suggests the segment; nothing writes the answer back: the
    // user copies it into "Atividade Econômica Principal" and saves.
    AbrirChat(PromptSegmento(ui->mmHistoria->toPlainText()), QStringLiteral("DETALHAMENTO DA ATIVIDADE"),
              QStringLiteral("ATIVIDADE : ") + ui->edtDetalheTE->text(), this);
}

// ---------------------------------------------------------------- other buttons

void TfrmAgenteTratamento::spbConfigClick()
{
    if (qryAgente->recNo() < 0 || qryAgente->isEditing())
        return;
    // The mail settings window works on the list's current controller; the list
    // follows what it stores.
    auto *config = qobject_cast<TfrmConfigAgente *>(Formularios::form(QStringLiteral("frmConfigAgente")));
    if (!config)
        return;
    // The listener is connected only once, however often the button is pressed, because the
    // settings form may be the same object each time.
    if (!m_ouveConfig) {
        m_ouveConfig = true;
        connect(config, &TfrmConfigAgente::salvo, this, [this] {
            // The refresh is skipped while an edit or a cached change is pending, so reloading
            // cannot drop it.
            if (qryAgente->isActive() && !qryAgente->isEditing() && !qryAgente->hasPendingUpdates())
                qryAgente->refresh();
        });
    }
    config->abrir(qryAgente->value(kIdAgente).toInt());
}

void TfrmAgenteTratamento::spbAbrirClick()
{
    if (qryAgente->recNo() < 0 || qryAgente->isEditing())
        return;
    // The id and name are taken before the dialogs, from the row that was current when the button
    // was pressed.
    const int id = qryAgente->value(kIdAgente).toInt();
    const QString nome = qryAgente->value(kNomeAgente).toString();
    if (!Dialogs::question(QStringLiteral("ATENÇÃO! \rVocê abrirá a Área de Trabalho de \r") + nome +
                           QStringLiteral("\r") + QStringLiteral("Confirme se os dados estão corretos")))
        return;
    if (!ConfirmarCaptcha(QStringLiteral("Você está solicitando a Abertura do AGENTE"), nome,
                          QStringLiteral("CERTIFIQUE-SE QUE É O AGENTE CORRETO")))
        return;
    // true selects the register path: the label with the zero-padded id and the workspace entries.
    // On a refusal the register stays open.
    if (!AbrirControlador(id, true))
        return;
    close();
}

bool TfrmAgenteTratamento::confirmarExclusao()
{
    nEXCLUIR = 0;
    return ConfirmarCaptcha(QStringLiteral("Você está solicitando a exclusão"),
                            QStringLiteral("de um Agente de Tratamento"),
                            QStringLiteral("TODOS OS LANÇAMENTOS SERÃO PERDIDOS"));
}

bool TfrmAgenteTratamento::excluir()
{
    // Read before the base deletion, because the row is gone afterwards. With 12 and ACME the
    // label is "0012 - ACME".
    const int id = qryAgente->value(kIdAgente).toInt();
    const QString rotulo = RotuloControlador(id, qryAgente->value(kNomeAgente).toString(), true);
    // The database's cascading keys take every row that belongs to the controller with it.
    if (!ListaEditorDocado::excluir())
        return false;
    RegistrarLog(LOG_AGENTES_DE_TRATAMENTO, QStringLiteral("EXCLUIU: ") + rotulo);
    // The workspace globals, the current record and the session label are all cleared together.
    if (id == nID_Controlador) {
        // The open workspace's controller is gone.
        nID_Controlador = 0;
        cSegmento.clear();
        ControladorAtual::instancia().limpar();
        Sessao::mostrarAgente({}, {});
    }
    return true;
}
