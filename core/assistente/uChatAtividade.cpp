/*
 * Sends the prompt held in cCHAT to the organisation's assistant each time the program shows this
 * dialog, and appends the answer with its Markdown emphasis and heading marks stripped. FormShow
 * does the sending and records the prompt and token limit of the request it makes, so that atende
 * and FormShow's own early return can recognise a repeated request. Before a new request,
 * descartaRequisicao detaches the previous client. The AbrirChat overloads fill cCHAT, settle the
 * limit, and then refresh an open window, show it without blocking, or run it modally. A limit
 * given through setLimiteProximaRequisicao serves one FormShow only.
 */
#include "uChatAtividade.h"
#include "EstadoRequisicao.h"
#include "ui_uChatAtividade.h"

#include "ChatClient.h"
#include "ChaveAssistente.h"
#include "GuardaDigitado.h"
#include "Markdown.h"
#include "uFormularios.h"
#include "uFuncoes.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

TfrmChatAtividade *frmChatAtividade = nullptr;

const QColor TfrmChatAtividade::CorEnviada = QColor(0xFF, 0x80, 0x40);
const QColor TfrmChatAtividade::CorRecebida = QColor(0x00, 0xD7, 0x6B);

namespace {
const QString kEnviada = QStringLiteral("Requisição enviada...");
const QString kRecebida = QStringLiteral("Requisição recebida... ");
const QString kLegendaPadrao = QStringLiteral("ZIRA Assistente");
} // namespace

TfrmChatAtividade::TfrmChatAtividade(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmChatAtividade>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(645, 392);
    // Esc and the title bar ask before an edit of the answer goes; the answer
    // as the assistant wrote it goes unasked
    m_guarda = new GuardaDigitado(this);

    connect(ui->btnVoltar, &QPushButton::clicked, this, &TfrmChatAtividade::btnVoltarClick);

    m_instancia.registrar(frmChatAtividade, this);
}

TfrmChatAtividade::~TfrmChatAtividade() = default;

void TfrmChatAtividade::setTitulo(const QString &titulo)
{
    ui->lblTITULO->setText(titulo);
}

void TfrmChatAtividade::setLimiteProximaRequisicao(int maxTokens)
{
    // A zero or negative limit falls back to LimitePadrao, so setLimiteProximaRequisicao(0) makes
    // the next request ask for 2048 tokens.
    m_proximoLimite = maxTokens > 0 ? maxTokens : LimitePadrao;
}

bool TfrmChatAtividade::requisicaoEmAndamento() const
{
    // False when no client exists, which is the state after a settings error, because
    // descartaRequisicao cleared the pointer and no new client was made.
    return OpenAIChat1 && OpenAIChat1->isBusy();
}

bool TfrmChatAtividade::atende(const QString &prompt, int maxTokens) const
{
    // Both prompt and limit must match the last request. A request that is neither busy nor
    // answered, as after an error, gives false, so the caller sends it again.
    return OpenAIChat1 && prompt == m_prompt && maxTokens == m_limite &&
           (OpenAIChat1->isBusy() || m_respondida);
}

void TfrmChatAtividade::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) // not when the desktop merely restores the window
        FormShow();
}

void TfrmChatAtividade::FormShow()
{
    // The status and the emptied box come before the early return, so showing the window again
    // during the same request also clears the box until the answer arrives.
    mostraEstado(CorEnviada, kEnviada);
    ui->mmAtv->clear();

    const QString prompt = cCHAT;
    const int limite = m_proximoLimite;
    // The limit is used up here: a later show without a new setLimiteProximaRequisicao asks for
    // LimitePadrao. For example, AbrirChat with 500, then a plain show, asks for 2048.
    m_proximoLimite = LimitePadrao;

    // Shown again while the same request is on its way: its answer is what
    // this show waits for.
    if (requisicaoEmAndamento() && prompt == m_prompt && limite == m_limite)
        return;

    // The old client is detached before m_prompt and m_respondida change, so a late answer to the
    // earlier prompt cannot reach the box or mark this request as answered.
    descartaRequisicao();
    m_prompt = prompt;
    m_limite = limite;
    m_respondida = false;

    ConfigAssistente config = ConfigAssistenteOrganizacao(limite);
    // No client is created here, so m_respondida stays false and a later call for the same prompt
    // tries again.
    if (!config.ok()) {
        mostraErro(config.erro);
        return;
    }
    if (m_tempoLimite > 0)
        config.settings->timeoutMs = m_tempoLimite;

    OpenAIChat1 = new ChatClient(this);
    OpenAIChat1->setSettings(*config.settings);
    connect(OpenAIChat1, &ChatClient::answered, this, &TfrmChatAtividade::OpenAIChat1ChatResponse);
    connect(OpenAIChat1, &ChatClient::failed, this, &TfrmChatAtividade::OpenAIChat1Error);
    OpenAIChat1->send(prompt);
}

// A request whose answer is no longer wanted ends on its own; what it brings
// is dropped and its client freed then.
void TfrmChatAtividade::descartaRequisicao()
{
    if (!OpenAIChat1)
        return;
    ChatClient *antigo = OpenAIChat1;
    OpenAIChat1 = nullptr;
    disconnect(antigo, nullptr, this, nullptr);
    // A busy client is freed only after it emits finished, never in the middle of its request.
    if (antigo->isBusy())
        connect(antigo, &ChatClient::finished, antigo, &QObject::deleteLater);
    else
        antigo->deleteLater();
}

void TfrmChatAtividade::OpenAIChat1ChatResponse(const QString &texto)
{
    // This flag lets atende treat the request as served after the client is no longer busy.
    m_respondida = true;
    mostraEstado(CorRecebida, kRecebida);
    ui->mmAtv->appendPlainText(Markdown::removeEmphasisAndHeadings(texto));
    m_guarda->marcar();
}

void TfrmChatAtividade::OpenAIChat1Error(const QString &erro)
{
    // Errors leave mmAtv and m_respondida untouched.
    mostraErro(erro);
}

void TfrmChatAtividade::mostraErro(const QString &erro)
{
    // Told by the band: the answer box holds answers only.
    MostrarFalhaRequisicao(ui->pnlChat, ui->lblRequisicao, QStringLiteral("Erro: ") + erro);
}

void TfrmChatAtividade::mostraEstado(const QColor &cor, const QString &texto)
{
    MostrarEstadoRequisicao(ui->pnlChat, ui->lblRequisicao, cor, texto);
}

void TfrmChatAtividade::btnVoltarClick()
{
    close();
}

namespace {

void centraliza(QWidget *janela, QWidget *junto)
{
    QRect area;
    if (junto && junto->window()->isVisible())
        area = junto->window()->frameGeometry();
    else if (QScreen *tela = junto ? junto->screen() : janela->screen())
        area = tela->availableGeometry();
    // With no visible window for junto and no screen, the area stays invalid and the position is
    // left alone. For example, a frame of 1000×800 at 0,0 has its centre at (500,400), and the
    // 645×392 dialog moves to (178,204).
    if (area.isValid())
        janela->move(area.center() - QPoint(janela->width() / 2, janela->height() / 2));
}

} // namespace

void AbrirChat(const QString &prompt, QWidget *junto, bool modal, int maxTokens)
{
    auto *f = Formularios::form<TfrmChatAtividade>(QStringLiteral("frmChatAtividade"));
    if (!f)
        return;
    // The same fallback as setLimiteProximaRequisicao, so atende compares 2048 rather than 0.
    const int limite = maxTokens > 0 ? maxTokens : TfrmChatAtividade::LimitePadrao;
    cCHAT = prompt;

    // A visible window is reused in place unless a modal call finds it non-modal. That case falls
    // through, hides the window and runs it again with exec.
    if (f->isVisible() && (!modal || f->isModal())) {
        // Already open: a repeated call for the same request sends nothing.
        if (!f->atende(prompt, limite)) {
            f->setLimiteProximaRequisicao(limite);
            f->FormShow();
        }
        f->raise();
        f->activateWindow();
        return;
    }
    if (f->isVisible())
        f->hide(); // open without blocking: shown again as a modal window
    f->setLimiteProximaRequisicao(limite);
    centraliza(f, junto);
    if (modal) {
        f->exec();
    } else {
        f->show();
        f->raise();
        f->activateWindow();
    }
}

void AbrirChat(const QString &prompt, const QString &legenda, const QString &titulo, QWidget *junto,
               bool modal, int maxTokens)
{
    auto *f = Formularios::form<TfrmChatAtividade>(QStringLiteral("frmChatAtividade"));
    if (!f)
        return;
    // The caption and title change even when the delegated call ends up sending nothing.
    f->setWindowTitle(legenda.isEmpty() ? kLegendaPadrao : legenda);
    f->setTitulo(titulo);
    AbrirChat(prompt, junto, modal, maxTokens);
}
