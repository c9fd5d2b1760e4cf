/*
 * Implements the shared suggestion dialog. The constructor connects the assistant request's answer
 * and failure to the dialog and picks the insert record by window kind. Abrir stores the prompt
 * and shows the window. Each showing made by the program counts a new showing, lets the subclass
 * capture its ids, disables Salvar and sends cCHAT. Each answer is cleaned for its window kind and
 * appended, and this enables Salvar, whose action each subclass supplies.
 */
#include "JanelaSugestao.h"
#include "EstadoRequisicao.h"
#include "ui_JanelaSugestao.h"

#include "FuncoesBase.h"
#include "RequisicaoAssistente.h"

#include <QPalette>
#include <QShowEvent>

namespace {

// The record of a window's "Salvar", by the first row it inserts: its table and key.
InsercaoIncerta gravacaoDaJanela(JanelaSugestao tipo)
{
    // Activities, and any value not listed, fall through to loteprocesso and ID_PROCESSO.
    switch (tipo) {
    case JanelaSugestao::AreasFuncionais:
        return InsercaoIncerta(QStringLiteral("departamento"), QStringLiteral("ID_DEP"));
    case JanelaSugestao::AreasNegocio:
        return InsercaoIncerta(QStringLiteral("lotemapeamento"), QStringLiteral("ID_LOTEMAP"));
    case JanelaSugestao::Atividades:
        break;
    }
    return InsercaoIncerta(QStringLiteral("loteprocesso"), QStringLiteral("ID_PROCESSO"));
}

} // namespace

TfrmJanelaSugestao::TfrmJanelaSugestao(JanelaSugestao tipo, const QString &nota, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmJanelaSugestao>()), m_tipo(tipo),
      m_gravacao(gravacaoDaJanela(tipo))
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    ui->lblNota->setText(nota);
    m_requisicao = new RequisicaoAssistente(this);
    connect(m_requisicao, &RequisicaoAssistente::respondida, this, &TfrmJanelaSugestao::OpenAIChat1Chat);
    connect(m_requisicao, &RequisicaoAssistente::falhou, this, &TfrmJanelaSugestao::OpenAIChat1Error);
    connect(ui->spbSalvar, &QPushButton::clicked, this, &TfrmJanelaSugestao::spbSalvarClick);
    connect(ui->SpeedButton5, &QPushButton::clicked, this, &TfrmJanelaSugestao::SpeedButton5Click);
}

TfrmJanelaSugestao::~TfrmJanelaSugestao() = default;

void TfrmJanelaSugestao::Abrir(const QString &prompt, const QString &legenda, const QString &titulo)
{
    cCHAT = prompt;
    setWindowTitle(legenda);
    ui->lblTITULO->setText(titulo);
    MostrarJanelaAssistente(this);
}

void TfrmJanelaSugestao::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Show events coming from the window system are skipped, so only a show by the program sends
    // the prompt.
    if (!event->spontaneous())
        FormShow();
}

void TfrmJanelaSugestao::FormShow()
{
    // The new showing number selects a fresh record in gravacao(), so an unknown outcome from an
    // earlier showing is not looked up by this one.
    ++m_exibicao;
    capturar();
    // Salvar stays off until an answer arrives, and the earlier answer is cleared before the
    // request is sent.
    ui->spbSalvar->setEnabled(false);
    mostraEstado(RequisicaoAssistente::CorEnviada, RequisicaoAssistente::TextoEnviada);
    ui->RichEdit1->clear();
    m_requisicao->enviar(cCHAT, LimiteTokens);
}

void TfrmJanelaSugestao::OpenAIChat1Chat(const QString &texto)
{
    mostraEstado(RequisicaoAssistente::CorRecebida, RequisicaoAssistente::TextoRecebida);
    ui->RichEdit1->appendPlainText(LimparSugestao(m_tipo, texto));
    ui->spbSalvar->setEnabled(true);
}

void TfrmJanelaSugestao::OpenAIChat1Error(const QString &erro)
{
    // Told by the band: the suggestion box holds suggestions only.
    MostrarFalhaRequisicao(ui->pnlChat, ui->lblRequisicao, QStringLiteral("Erro: ") + erro);
}

void TfrmJanelaSugestao::mostraEstado(const QColor &cor, const QString &texto)
{
    MostrarEstadoRequisicao(ui->pnlChat, ui->lblRequisicao, cor, texto);
}

QStringList TfrmJanelaSugestao::linhas() const
{
    return ui->RichEdit1->toPlainText().split(QLatin1Char('\n'));
}

void TfrmJanelaSugestao::SpeedButton5Click()
{
    close();
}
