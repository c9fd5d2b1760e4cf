/*
 * A window over the central knowledge base. One cached-update query holds every entry, ordered by
 * status then title, and a coloured model shows it on a list page; there is also a detail page, a
 * question page, and a case-sensitive title filter. A question goes through a ChatClient
 * configured from the organisation's assistant settings. Only one question may be in flight, and
 * the send button stays disabled until the client signals finished. Each answer is appended to the
 * reply box and at once stored as a new entry with STATUS_BC 0 under the question's text. Showing
 * the window reloads the list; closing it closes the query.
 */
#include "uBaseConhecimento.h"
#include "CamposTexto.h"
#include "Servicos.h"
#include "ui_uBaseConhecimento.h"

#include "ChatClient.h"
#include "ChaveAssistente.h"
#include "Clock.h"
#include "Dataset.h"
#include "DatasetModel.h"
#include "Dialogs.h"
#include "GradeDataset.h"
#include "Gravacao.h"
#include "Janelas.h"
#include "MenuLateral.h"
#include "Sessao.h"
#include "uFuncaoGrid.h"
#include "uFuncoes.h"

#include <QApplication>
#include <QBrush>
#include <QClipboard>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QMoveEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTableView>
#include <QTextEdit>

TfrmBaseConhecimento *frmBaseConhecimento = nullptr;

namespace {

// Status-label texts: the first is shown when a question is sent, the second when its answer
// arrives.
const QString kEnviada = QStringLiteral("Requisição enviada... ");
const QString kRecebida = QStringLiteral("Requisição recebida... ");

// The list's rows: entries not yet curated in red with white text, the others
// in grey text; the selected row in the view's selection colour.
DatasetModel *modeloBC(Dataset *ds, QObject *parent)
{
    auto *m = new DatasetModel(ds, parent);
    const QString status = QStringLiteral("STATUS_BC");
    // Zero is the status GravarConsulta writes for every new answer, so fresh entries show in
    // white on light red.
    m->addColorRule(
        {.field = status, .when = DatasetModel::nonZero(), .foreground = QColor(0x80, 0x80, 0x80)});
    m->addColorRule({.field = status,
                     .when = DatasetModel::isZero(),
                     .foreground = QColor(Qt::white),
                     .background = QColor(0xFF, 0x80, 0x80)});
    return m;
}

} // namespace

TfrmBaseConhecimento::TfrmBaseConhecimento(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmBaseConhecimento>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);

    // Uses the central connection, not the organisation's. Edits are cached and written to
    // baseconhecimento keyed by ID_BC.
    qryBC = Servicos::novoDatasetCentral(this);
    qryBC->setObjectName(QStringLiteral("qryBC"));
    qryBC->setSql(
        QStringLiteral("SELECT BC.* FROM baseconhecimento BC ORDER BY BC.STATUS_BC,  BC.TITULO_BC"));
    qryBC->setUpdateTable(QStringLiteral("baseconhecimento"), QStringLiteral("ID_BC"));
    qryBC->setCachedUpdates(true);

    dtsBC = modeloBC(qryBC, this);
    (new GradeDataset(ui->dbgBC, dtsBC))
        ->setColunas({{QStringLiteral("TITULO_BC"), QStringLiteral("TÍTULO DO ESCOPO"), 30}});
    // The detail page is refreshed on row changes only while it is the visible page;
    // spbDetalheClick refreshes it when switching to it.
    connect(qryBC, &Dataset::currentChanged, this, [this] {
        if (ui->pgcBase->currentWidget() == ui->tsDetalhe)
            mostraDetalhe();
    });
    connect(ui->dbgBC, &QTableView::doubleClicked, this, &TfrmBaseConhecimento::spbDetalheClick);

    OpenAIChat1 = new ChatClient(this);
    connect(OpenAIChat1, &ChatClient::answered, this, &TfrmBaseConhecimento::OpenAIChat1ChatResponse);
    connect(OpenAIChat1, &ChatClient::failed, this, &TfrmBaseConhecimento::OpenAIChat1Error);
    // The send button comes back on the client's finished signal, after an answer or a failure
    // alike.
    connect(OpenAIChat1, &ChatClient::finished, this, [this] { ui->spbPesquisar->setEnabled(true); });

    connect(ui->spbLista, &QPushButton::clicked, this, &TfrmBaseConhecimento::spbListaClick);
    connect(ui->spbDetalhe, &QPushButton::clicked, this, &TfrmBaseConhecimento::spbDetalheClick);
    connect(ui->pnlInserirPrompt, &QPushButton::clicked, this, &TfrmBaseConhecimento::pnlInserirPromptClick);
    connect(ui->spbCopiar, &QPushButton::clicked, this, &TfrmBaseConhecimento::spbCopiarClick);
    connect(ui->spbVoltar, &QPushButton::clicked, this, &TfrmBaseConhecimento::spbVoltarClick);
    connect(ui->spbPesquisar, &QPushButton::clicked, this, &TfrmBaseConhecimento::spbPesquisarClick);
    connect(ui->edtPesquisar, &QLineEdit::textChanged, this, &TfrmBaseConhecimento::edtPesquisarChange);
    // The question field is kept in capitals.
    ManterMaiusculas(ui->edtPrompt);
    connect(ui->edtPrompt, &QLineEdit::textEdited, this, &TfrmBaseConhecimento::edtPromptEdited);

    m_instancia.registrar(frmBaseConhecimento, this);
}

TfrmBaseConhecimento::~TfrmBaseConhecimento() = default;

bool TfrmBaseConhecimento::requisicaoEmAndamento() const
{
    return OpenAIChat1->isBusy();
}

void TfrmBaseConhecimento::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show, one coming from the window system rather than from the program, does not
    // reload the list.
    if (!event->spontaneous())
        FormShow();
}

void TfrmBaseConhecimento::FormShow()
{
    ui->lblStatus->hide();
    // Each show starts on the list page, and the question button appears only with the assistant
    // right.
    ui->pgcBase->setCurrentWidget(ui->tsLista);
    // Reading the base is this window's right; asking the assistant is the assistant right's.
    ui->pnlInserirPrompt->setVisible(Sessao::usaAssistente());
    // Closing and reopening re-reads the whole base. If the open fails, the error is shown and the
    // grid is not refitted.
    qryBC->close();
    if (!qryBC->open()) {
        Dialogs::error(QStringLiteral("Erro ao abrir a Base de Conhecimento: ") + qryBC->lastError());
        return;
    }
    AutoSizeDBGrid(ui->dbgBC);
}

void TfrmBaseConhecimento::closeEvent(QCloseEvent *event)
{
    qryBC->close();
    QDialog::closeEvent(event);
}

void TfrmBaseConhecimento::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Columns are refitted at every resize.
    AutoSizeDBGrid(ui->dbgBC);
}

void TfrmBaseConhecimento::moveEvent(QMoveEvent *event)
{
    QDialog::moveEvent(event);
    // Whenever it moves, the window stays whole on the screen.
    MantemNaTela(this);
}

void TfrmBaseConhecimento::spbListaClick()
{
    ui->pgcBase->setCurrentWidget(ui->tsLista);
}

void TfrmBaseConhecimento::spbDetalheClick()
{
    ui->pgcBase->setCurrentWidget(ui->tsDetalhe);
    mostraDetalhe();
}

void TfrmBaseConhecimento::mostraDetalhe()
{
    // recNo() >= 0 means there is a current row; with an empty list, or a filter hiding every row,
    // both fields are cleared.
    const bool temLinha = qryBC->isActive() && qryBC->recNo() >= 0;
    ui->lblTituloBC->setText(temLinha ? qryBC->fieldByName(QStringLiteral("TITULO_BC")).asString()
                                      : QString());
    ui->mmRetorno->setPlainText(temLinha ? qryBC->fieldByName(QStringLiteral("RETORNO_BC")).asString()
                                         : QString());
}

void TfrmBaseConhecimento::pnlInserirPromptClick()
{
    ui->pgcBase->setCurrentWidget(ui->tsPrompt);
    ui->edtPrompt->setFocus();
}

void TfrmBaseConhecimento::spbVoltarClick()
{
    close();
}

void TfrmBaseConhecimento::spbCopiarClick()
{
    // Only the answer of the detail card is copied.
    if (ui->pgcBase->currentWidget() != ui->tsDetalhe || !ui->mmRetorno->isVisible())
        return;
    // selectAll only marks the text on screen; the clipboard receives the full plain text either
    // way.
    ui->mmRetorno->selectAll();
    QApplication::clipboard()->setText(ui->mmRetorno->toPlainText());
    Dialogs::information(ui->lblTituloBC->text() + QStringLiteral("\rCopiado para a área de transferência"));
}

void TfrmBaseConhecimento::edtPesquisarChange(const QString &texto)
{
    // An empty search removes the filter and shows every row.
    if (texto.isEmpty()) {
        qryBC->clearFilter();
        return;
    }
    // The typed text is matched as it stands, capitals and all.
    FilterCondition c;
    c.field = QStringLiteral("TITULO_BC");
    c.op = FilterCondition::Contains;
    c.value = texto;
    // For example, typing "lgpd" does not match a title stored as "LGPD".
    c.caseInsensitive = false;
    qryBC->setFilter({c});
}

void TfrmBaseConhecimento::edtPromptEdited(const QString &texto)
{
    Q_UNUSED(texto);
    // Editing the question hides the status line left from the previous request.
    ui->lblStatus->hide();
}

void TfrmBaseConhecimento::spbPesquisarClick()
{
    if (OpenAIChat1->isBusy())
        return; // one question at a time
    const QString prompt = ui->edtPrompt->text();
    // A question of only spaces counts as empty.
    if (prompt.trimmed().isEmpty()) {
        Dialogs::information(QStringLiteral("Escreva um argumento..."));
        ui->edtPrompt->setFocus();
        return;
    }
    ui->mmRespostas->clear();
    ui->lblStatus->setText(kEnviada);
    ui->lblStatus->show();

    // The settings come from the organisation's assistant configuration with LimiteTokens (4000)
    // answer tokens. If that fails, the error goes to the reply box and nothing is sent.
    ConfigAssistente config = ConfigAssistenteOrganizacao(LimiteTokens);
    if (!config.ok()) {
        mostraErro(config.erro);
        return;
    }
    // A limit of 0 keeps the configured timeout; setTempoLimite(30000), for example, gives each
    // request 30 s.
    if (m_tempoLimite > 0)
        config.settings->timeoutMs = m_tempoLimite;
    OpenAIChat1->setSettings(*config.settings);
    // The stored title is the question as typed, without the "Fale sobre: " prefix that is sent.
    // It is kept here because the answer arrives later through a signal.
    m_promptEnviado = prompt;
    // The button is disabled only when the client accepts the request; if the send is refused it
    // stays usable.
    if (OpenAIChat1->send(QStringLiteral("Fale sobre: ") + prompt))
        ui->spbPesquisar->setEnabled(false);
}

void TfrmBaseConhecimento::OpenAIChat1ChatResponse(const QString &texto)
{
    // Answers are appended; the box is cleared only when a new question is sent.
    ui->mmRespostas->appendPlainText(texto);
    ui->lblStatus->setText(kRecebida);
    GravarConsulta(m_promptEnviado, texto);
}

void TfrmBaseConhecimento::OpenAIChat1Error(const QString &erro)
{
    mostraErro(erro);
}

void TfrmBaseConhecimento::mostraErro(const QString &erro)
{
    ui->mmRespostas->appendPlainText(QStringLiteral("Erro: ") + erro);
    // A blank line separates each error from what follows.
    ui->mmRespostas->appendPlainText(QString());
}

void TfrmBaseConhecimento::GravarConsulta(const QString &titulo, const QString &resposta)
{
    // The answer may come after the window was closed (and its list with it).
    const bool fechada = !qryBC->isActive();
    // The query is opened here only for this write.
    if (fechada && !qryBC->open()) {
        Dialogs::error(QStringLiteral("Erro ao Cadastrar Nova Consulta: ") + qryBC->lastError());
        return;
    }
    // The new row is read again with its key and stays current; a refused one goes.
    const QString erro = QStringLiteral("Erro ao Cadastrar Nova Consulta: ");
    // The && chain stops at the first step that fails. The answer is stored as UTF-8 bytes, and
    // the date is today at midnight.
    const bool preenchida =
        qryBC->append() && qryBC->setValue(QStringLiteral("TITULO_BC"), titulo) &&
        qryBC->setValue(QStringLiteral("ID_USUARIO"), nID_Usuario) &&
        qryBC->setValue(QStringLiteral("DTA_BC"), QDateTime(Clock::today(), QTime(0, 0))) &&
        qryBC->setValue(QStringLiteral("RETORNO_BC"), resposta.toUtf8()) &&
        qryBC->setValue(QStringLiteral("STATUS_BC"), 0);
    // On any failed step the pending row is cancelled and every cached update is dropped, so no
    // half-filled entry stays behind.
    if (!preenchida) {
        Dialogs::error(erro + qryBC->lastError());
        qryBC->cancel();
        qryBC->cancelUpdates();
    } else {
        GravarDataset(qryBC, erro, SeRecusado::Descartar);
    }
    // The query is closed again only if it was opened here and the window is still hidden.
    if (fechada && !isVisible())
        qryBC->close();
}
