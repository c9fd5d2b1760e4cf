#include "uCriarRopa.h"
#include "EstadoRequisicao.h"
#include "ui_uCriarRopa.h"

#include "Connection.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "InventarioAtual.h"
#include "Markdown.h"
#include "RequisicaoAssistente.h"
#include "Rtf.h"
#include "Servicos.h"

#include <QFile>
#include <QFontDialog>
#include <QPalette>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QShowEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QToolButton>

TfrmCriarRopa *frmCriarRopa = nullptr;

namespace {

const QString kFiltroRtf = QStringLiteral("Rich Text Format (*.rtf)");

TfrmCriarRopa::SeletorFonte &seletorFonte()
{
    static TfrmCriarRopa::SeletorFonte s;
    return s;
}

TfrmCriarRopa::ConfirmarImpressao &confirmarImpressao()
{
    static TfrmCriarRopa::ConfirmarImpressao c;
    return c;
}

// 720 twips left and right, 240 twips before, in the document's pixels
// (15 twips each).
constexpr double kRecuo = 48;
constexpr double kEspacoAntes = 16;

} // namespace

void TfrmCriarRopa::setSeletorFonte(SeletorFonte seletor)
{
    seletorFonte() = std::move(seletor);
}

void TfrmCriarRopa::setConfirmarImpressao(ConfirmarImpressao confirmar)
{
    confirmarImpressao() = std::move(confirmar);
}

TfrmCriarRopa::TfrmCriarRopa(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TfrmCriarRopa>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmCriarRopa"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    lblTITULO = ui->lblTITULO;
    pnlChat = ui->pnlChat;
    lblRequisicao = ui->lblRequisicao;
    RichEdit1 = ui->RichEdit1;

    m_requisicao = new RequisicaoAssistente(this);
    connect(m_requisicao, &RequisicaoAssistente::respondida, this, &TfrmCriarRopa::OpenAIChat1Chat);
    connect(m_requisicao, &RequisicaoAssistente::falhou, this, &TfrmCriarRopa::OpenAIChat1Error);

    const struct
    {
        QToolButton *botao;
        void (TfrmCriarRopa::*acao)();
    } botoes[] = {{ui->SpeedButton1, &TfrmCriarRopa::SpeedButton1Click},
                  {ui->SpeedButton2, &TfrmCriarRopa::SpeedButton2Click},
                  {ui->SpeedButton3, &TfrmCriarRopa::SpeedButton3Click},
                  {ui->SpeedButton4, &TfrmCriarRopa::SpeedButton4Click},
                  {ui->SpeedButton5, &TfrmCriarRopa::SpeedButton5Click},
                  {ui->SpeedButton6, &TfrmCriarRopa::SpeedButton6Click},
                  {ui->SpeedButton7, &TfrmCriarRopa::SpeedButton7Click},
                  {ui->SpeedButton8, &TfrmCriarRopa::SpeedButton8Click},
                  {ui->SpeedButton9, &TfrmCriarRopa::SpeedButton9Click},
                  {ui->SpeedButton10, &TfrmCriarRopa::SpeedButton10Click},
                  {ui->SpeedButton11, &TfrmCriarRopa::SpeedButton11Click},
                  {ui->SpeedButton12, &TfrmCriarRopa::SpeedButton12Click},
                  {ui->SpeedButton13, &TfrmCriarRopa::SpeedButton13Click}};
    for (const auto &b : botoes)
        connect(b.botao, &QToolButton::clicked, this, b.acao);

    // The paragraph format follows the cursor: on every change and entry.
    connect(RichEdit1, &QTextEdit::textChanged, this, &TfrmCriarRopa::SetMargins);
    connect(RichEdit1, &QTextEdit::cursorPositionChanged, this, &TfrmCriarRopa::SetMargins);
    SetMargins();

    m_instancia.registrar(frmCriarRopa, this);
}

TfrmCriarRopa::~TfrmCriarRopa() = default;

void TfrmCriarRopa::Abrir(const QString &prompt, const QString &titulo, const QString &rascunho)
{
    cCHAT = prompt;
    cRASCUNHO = rascunho;
    lblTITULO->setText(titulo);
    if (isVisible())
        hide(); // shown again: a new request
    show();
    raise();
    activateWindow();
}

void TfrmCriarRopa::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmCriarRopa::FormShow()
{
    const SelecaoInventario s = InventarioAtual::instancia().capturar();
    m_dep = s.areaFuncional;
    m_controlador = s.controlador;
    m_rascunho = cRASCUNHO;
    mostraEstado(RequisicaoAssistente::CorEnviada, RequisicaoAssistente::TextoEnviada);
    RichEdit1->clear();
    SetMargins();
    m_requisicao->enviar(cCHAT, LimiteTokens);
}

void TfrmCriarRopa::OpenAIChat1Chat(const QString &texto)
{
    mostraEstado(RequisicaoAssistente::CorRecebida, RequisicaoAssistente::TextoRecebida);
    QTextCursor c(RichEdit1->document());
    c.movePosition(QTextCursor::End);
    c.insertText(Markdown::removeEmphasisAndHeadings(texto));
}

void TfrmCriarRopa::OpenAIChat1Error(const QString &erro)
{
    // The editor stays as it is (the user may be writing) and the status stays
    // "sent"; the failure is told in a message.
    Dialogs::error(QStringLiteral("Erro: ") + erro);
}

void TfrmCriarRopa::mostraEstado(const QColor &cor, const QString &texto)
{
    MostrarEstadoRequisicao(pnlChat, lblRequisicao, cor, texto);
}

// ---------------------------------------------------------------- formatting

void TfrmCriarRopa::SetMargins()
{
    if (m_margens)
        return;
    m_margens = true;
    QTextCursor c = RichEdit1->textCursor();
    const QTextBlockFormat atual = c.blockFormat();
    if (atual.leftMargin() != kRecuo || atual.rightMargin() != kRecuo || atual.topMargin() != kEspacoAntes) {
        QTextBlockFormat f;
        f.setLeftMargin(kRecuo);
        f.setRightMargin(kRecuo);
        f.setTopMargin(kEspacoAntes);
        c.mergeBlockFormat(f);
    }
    m_margens = false;
}

void TfrmCriarRopa::alinhar(Qt::Alignment alinhamento)
{
    RichEdit1->setAlignment(alinhamento);
}

void TfrmCriarRopa::SpeedButton2Click()
{
    alinhar(Qt::AlignRight | Qt::AlignAbsolute);
}

void TfrmCriarRopa::SpeedButton3Click()
{
    alinhar(Qt::AlignHCenter);
}

void TfrmCriarRopa::SpeedButton4Click()
{
    alinhar(Qt::AlignLeft | Qt::AlignAbsolute);
}

void TfrmCriarRopa::SpeedButton6Click()
{
    QTextCursor c = RichEdit1->textCursor();
    if (QTextList *lista = c.currentList()) {
        lista->remove(c.block());
        QTextBlockFormat f = c.blockFormat();
        f.setIndent(0);
        c.setBlockFormat(f);
    } else {
        c.createList(QTextListFormat::ListDisc);
    }
    SetMargins();
}

void TfrmCriarRopa::ToggleStyle(Estilo estilo)
{
    const QTextCharFormat atual = RichEdit1->currentCharFormat();
    QTextCharFormat f;
    switch (estilo) {
    case Negrito:
        f.setFontWeight(atual.fontWeight() >= QFont::Bold ? QFont::Normal : QFont::Bold);
        break;
    case Italico:
        f.setFontItalic(!atual.fontItalic());
        break;
    case Sublinhado:
        f.setFontUnderline(!atual.fontUnderline());
        break;
    }
    RichEdit1->mergeCurrentCharFormat(f);
}

void TfrmCriarRopa::SpeedButton7Click()
{
    ToggleStyle(Italico);
}

void TfrmCriarRopa::SpeedButton8Click()
{
    ToggleStyle(Negrito);
}

void TfrmCriarRopa::SpeedButton9Click()
{
    ToggleStyle(Sublinhado);
}

void TfrmCriarRopa::SpeedButton10Click()
{
    const QFont atual = RichEdit1->currentCharFormat().font();
    std::optional<QFont> fonte;
    if (seletorFonte()) {
        fonte = seletorFonte()(atual, this);
    } else {
        bool ok = false;
        const QFont escolhida = QFontDialog::getFont(&ok, atual, this);
        if (ok)
            fonte = escolhida;
    }
    if (!fonte)
        return;
    QTextCharFormat f;
    f.setFont(*fonte);
    RichEdit1->mergeCurrentCharFormat(f);
}

// ---------------------------------------------------------------- printing and files

void TfrmCriarRopa::SpeedButton11Click()
{
    QPrinter impressora;
    impressora.setDocName(QStringLiteral("Document"));
    bool imprimir;
    if (confirmarImpressao()) {
        imprimir = confirmarImpressao()(impressora, this);
    } else {
        QPrintDialog dialogo(&impressora, this);
        imprimir = dialogo.exec() == QDialog::Accepted;
    }
    if (imprimir)
        RichEdit1->print(&impressora);
}

void TfrmCriarRopa::SpeedButton12Click()
{
    const QString arquivo = Dialogs::openFile(QStringLiteral("Abrir documento"), {}, kFiltroRtf);
    if (arquivo.isEmpty())
        return;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        Dialogs::error(QStringLiteral("Erro: ") + f.errorString());
        return;
    }
    Rtf::setContent(RichEdit1->document(), f.readAll());
    SetMargins();
}

void TfrmCriarRopa::SpeedButton5Click()
{
    const QString arquivo = Dialogs::saveFile(QStringLiteral("Salvar formato word"), {}, kFiltroRtf);
    if (arquivo.isEmpty())
        return;
    SetMargins();
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(Rtf::fromDocument(RichEdit1->document())) < 0 || !f.commit())
        Dialogs::error(QStringLiteral("Erro: ") + f.errorString());
}

void TfrmCriarRopa::SpeedButton13Click()
{
    QString coluna, falha;
    if (m_rascunho == QLatin1String("PD")) {
        coluna = QStringLiteral("POLITICA_DEP");
        falha = QStringLiteral("Erro ao Salvar Politica de Privacidade no Departamento: ");
    } else if (m_rascunho == QLatin1String("RD")) {
        coluna = QStringLiteral("ROPA_DEP");
        falha = QStringLiteral("Erro ao Salvar Rascunho do ROPA no Departamento: ");
    } else {
        return;
    }
    SetMargins();
    Connection *c = Servicos::conexao();
    if (!c) {
        Dialogs::error(falha + QStringLiteral("Sem conexão com o banco de dados"));
        return;
    }
    if (!c->execOne(
            QStringLiteral("UPDATE departamento SET %1 = :RTF WHERE ID_DEP = :DEP AND ID_CONTROLADOR = :C")
                .arg(coluna),
            {{QStringLiteral("RTF"), Rtf::fromDocument(RichEdit1->document())},
             {QStringLiteral("DEP"), m_dep},
             {QStringLiteral("C"), m_controlador}}))
        Dialogs::error(falha + c->lastError());
}

void TfrmCriarRopa::SpeedButton1Click()
{
    close();
}
