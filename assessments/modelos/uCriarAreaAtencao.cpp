/*
 * Shows the assistant's answer to one prompt in a dialog. Abrir stores the prompt in cCHAT, sets
 * the captions and shows the window. Each show asked for by the program runs FormShow, which marks
 * the request band as sent, clears the answer box and sends cCHAT through the RequisicaoAssistente
 * that the dialog owns. That object's respondida and falhou signals come back to the slots of the
 * same names. These either turn the band to this window's green and append the answer, or put the
 * error text in the band.
 */
#include "uCriarAreaAtencao.h"

#include "ui_uCriarAreaAtencao.h"

#include "EstadoRequisicao.h"
#include "FuncoesBase.h"
#include "RequisicaoAssistente.h"
#include "TextosModelos.h"

#include <QShowEvent>

// Filled through m_instancia while a dialog exists; the areas list tests it for null before
// calling Abrir.
TfrmCriarAreaAtencao *frmCriarAreaAtencao = nullptr;

const QColor TfrmCriarAreaAtencao::CorRecebida = QColor(0x00, 0xD6, 0x6B);

TfrmCriarAreaAtencao::TfrmCriarAreaAtencao(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmCriarAreaAtencao>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmCriarAreaAtencao"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Parented to the dialog, so Qt deletes the request object with it; only top-p is fixed here,
    // and the token limit goes with each send.
    m_requisicao = new RequisicaoAssistente(this);
    m_requisicao->setTopP(TopP);
    connect(m_requisicao, &RequisicaoAssistente::respondida, this, &TfrmCriarAreaAtencao::respondida);
    connect(m_requisicao, &RequisicaoAssistente::falhou, this, &TfrmCriarAreaAtencao::falhou);
    connect(ui->spbVoltar, &QPushButton::clicked, this, &TfrmCriarAreaAtencao::spbVoltarClick);
    m_instancia.registrar(frmCriarAreaAtencao, this);
}

TfrmCriarAreaAtencao::~TfrmCriarAreaAtencao() = default;

void TfrmCriarAreaAtencao::Abrir(const QString &prompt, const QString &titulo)
{
    cCHAT = prompt;
    setWindowTitle(TextosModelos::LEGENDA_SUGESTAO_AREAS);
    ui->lblTITULO->setText(titulo);
    MostrarJanelaAssistente(this);
}

void TfrmCriarAreaAtencao::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only shows asked for by the program send again; a spontaneous one, such as the window system
    // restoring a minimised window, keeps the answer already on screen.
    if (!event->spontaneous())
        FormShow();
}

void TfrmCriarAreaAtencao::FormShow()
{
    MostrarEstadoRequisicao(ui->pnlChat, ui->lblRequisicao, RequisicaoAssistente::CorEnviada,
                            RequisicaoAssistente::TextoEnviada);
    ui->RichEdit1->clear();
    // The prompt goes as it is, with nothing added.
    m_requisicao->enviar(cCHAT, LimiteTokens);
}

void TfrmCriarAreaAtencao::respondida(const QString &texto)
{
    MostrarEstadoRequisicao(ui->pnlChat, ui->lblRequisicao, CorRecebida, RequisicaoAssistente::TextoRecebida);
    ui->RichEdit1->appendPlainText(texto);
}

void TfrmCriarAreaAtencao::falhou(const QString &erro)
{
    // Told by the band: the answer box holds answers only.
    MostrarFalhaRequisicao(ui->pnlChat, ui->lblRequisicao, QStringLiteral("Erro: ") + erro);
}
