/*
 * Dialog that asks the assistant for a draft and lets the user edit, format, print, save it as
 * RTF, or store it in the functional area's row. Abrir sets the prompt, title and draft kind. Each
 * show started by the program captures the current selection, clears the editor and sends the
 * prompt through RequisicaoAssistente, whose answer is appended to the editor. SetMargins keeps
 * the paragraph under the cursor at fixed indents. GuardaDigitado records which text counts as
 * unedited.
 */
#include "uCriarRopa.h"
#include "EstadoRequisicao.h"
#include "ui_uCriarRopa.h"

#include "Connection.h"
#include "Dialogs.h"
#include "FerramentasTexto.h"
#include "FuncoesBase.h"
#include "GuardaDigitado.h"
#include "InventarioAtual.h"
#include "Markdown.h"
#include "RequisicaoAssistente.h"
#include "Rtf.h"
#include "Servicos.h"

#include <QPalette>
#include <QShowEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>

TfrmCriarRopa *frmCriarRopa = nullptr;

namespace {

// 720 twips left and right, 240 twips before, in the document's pixels
// (15 twips each).
constexpr double kRecuo = 48;
// 720 / 15 = 48 and 240 / 15 = 16.
constexpr double kEspacoAntes = 16;

} // namespace

TfrmCriarRopa::TfrmCriarRopa(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TfrmCriarRopa>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmCriarRopa"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Esc and the title bar ask before an edit of the text goes; what the
    // assistant wrote, unedited, goes unasked
    m_guarda = new GuardaDigitado(this);

    m_requisicao = new RequisicaoAssistente(this);
    connect(m_requisicao, &RequisicaoAssistente::respondida, this, &TfrmCriarRopa::OpenAIChat1Chat);
    connect(m_requisicao, &RequisicaoAssistente::falhou, this, &TfrmCriarRopa::OpenAIChat1Error);

    // Table of toolbar buttons and their slots, connected in one loop; each button is paired with
    // the slot of the same number.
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
    connect(ui->RichEdit1, &QTextEdit::textChanged, this, &TfrmCriarRopa::SetMargins);
    connect(ui->RichEdit1, &QTextEdit::cursorPositionChanged, this, &TfrmCriarRopa::SetMargins);
    // Applied once here, so the empty document starts with the indents before any typing.
    SetMargins();

    m_instancia.registrar(frmCriarRopa, this);
}

TfrmCriarRopa::~TfrmCriarRopa() = default;

void TfrmCriarRopa::Abrir(const QString &prompt, const QString &titulo, const QString &rascunho)
{
    // FormShow reads cCHAT and cRASCUNHO, so they must be set before the window is shown.
    cCHAT = prompt;
    cRASCUNHO = rascunho;
    ui->lblTITULO->setText(titulo);
    MostrarJanelaAssistente(this);
}

void TfrmCriarRopa::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only shows caused by the program send the prompt again; a spontaneous show, such as one from
    // the window system, does not.
    if (!event->spontaneous())
        FormShow();
}

void TfrmCriarRopa::FormShow()
{
    const SelecaoInventario s = InventarioAtual::instancia().capturar();
    m_dep = s.areaFuncional;
    m_controlador = s.controlador;
    // The draft kind is copied at show time; SpeedButton13Click uses it to pick the column.
    m_rascunho = cRASCUNHO;
    mostraEstado(RequisicaoAssistente::CorEnviada, RequisicaoAssistente::TextoEnviada);
    ui->RichEdit1->clear();
    SetMargins();
    m_requisicao->enviar(cCHAT, LimiteTokens);
}

void TfrmCriarRopa::OpenAIChat1Chat(const QString &texto)
{
    mostraEstado(RequisicaoAssistente::CorRecebida, RequisicaoAssistente::TextoRecebida);
    QTextCursor c(ui->RichEdit1->document());
    // The answer is appended at the end of the document, not at the user's cursor.
    c.movePosition(QTextCursor::End);
    c.insertText(Markdown::removeEmphasisAndHeadings(texto));
    // Marking after the insert makes the assistant's text count as unedited, so closing asks
    // nothing until the user changes it.
    m_guarda->marcar();
}

void TfrmCriarRopa::OpenAIChat1Error(const QString &erro)
{
    // The editor stays as it is (the user may be writing); the band and a
    // message tell the failure.
    MostrarFalhaRequisicao(ui->pnlChat, ui->lblRequisicao, QStringLiteral("Erro: ") + erro);
    Dialogs::error(QStringLiteral("Erro: ") + erro);
}

void TfrmCriarRopa::mostraEstado(const QColor &cor, const QString &texto)
{
    MostrarEstadoRequisicao(ui->pnlChat, ui->lblRequisicao, cor, texto);
}

// ---------------------------------------------------------------- formatting

void TfrmCriarRopa::SetMargins()
{
    // Guards against re-entry: mergeBlockFormat changes the document, which fires textChanged and
    // would call SetMargins again.
    if (m_margens)
        return;
    m_margens = true;
    QTextCursor c = ui->RichEdit1->textCursor();
    const QTextBlockFormat atual = c.blockFormat();
    // Merging only when a margin differs avoids changing the document on every cursor move.
    if (atual.leftMargin() != kRecuo || atual.rightMargin() != kRecuo || atual.topMargin() != kEspacoAntes) {
        QTextBlockFormat f;
        f.setLeftMargin(kRecuo);
        f.setRightMargin(kRecuo);
        f.setTopMargin(kEspacoAntes);
        c.mergeBlockFormat(f);
    }
    m_margens = false;
}

void TfrmCriarRopa::SpeedButton2Click()
{
    FerramentasTexto::alinhar(ui->RichEdit1, Qt::AlignRight | Qt::AlignAbsolute);
}

void TfrmCriarRopa::SpeedButton3Click()
{
    FerramentasTexto::alinhar(ui->RichEdit1, Qt::AlignHCenter);
}

void TfrmCriarRopa::SpeedButton4Click()
{
    FerramentasTexto::alinhar(ui->RichEdit1, Qt::AlignLeft | Qt::AlignAbsolute);
}

void TfrmCriarRopa::SpeedButton6Click()
{
    FerramentasTexto::alternarMarcadores(ui->RichEdit1);
    // Toggling bullets replaces the block format, so the indents are applied again.
    SetMargins();
}

void TfrmCriarRopa::SpeedButton7Click()
{
    FerramentasTexto::alternarEstilo(ui->RichEdit1, FerramentasTexto::Estilo::Italico);
}

void TfrmCriarRopa::SpeedButton8Click()
{
    FerramentasTexto::alternarEstilo(ui->RichEdit1, FerramentasTexto::Estilo::Negrito);
}

void TfrmCriarRopa::SpeedButton9Click()
{
    FerramentasTexto::alternarEstilo(ui->RichEdit1, FerramentasTexto::Estilo::Sublinhado);
}

void TfrmCriarRopa::SpeedButton10Click()
{
    FerramentasTexto::escolherFonte(ui->RichEdit1, this);
}

// ---------------------------------------------------------------- printing and files

void TfrmCriarRopa::SpeedButton11Click()
{
    FerramentasTexto::imprimir(ui->RichEdit1, this);
}

void TfrmCriarRopa::SpeedButton12Click()
{
    // After loading a file, only the paragraph under the cursor gets the indents.
    if (FerramentasTexto::abrirRtf(ui->RichEdit1, QStringLiteral("Abrir documento")))
        SetMargins();
}

void TfrmCriarRopa::SpeedButton5Click()
{
    SetMargins();
    FerramentasTexto::salvarRtf(ui->RichEdit1, QStringLiteral("Salvar formato word"));
}

void TfrmCriarRopa::SpeedButton13Click()
{
    QString coluna, falha;
    // "PD" stores the draft in POLITICA_DEP and "RD" in ROPA_DEP; any other draft kind makes the
    // button do nothing.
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
    // The row must match both the captured functional area and the controller, and the document is
    // stored as RTF text. On success the current text is marked, so closing no longer asks.
    if (!c->execOne(
            QStringLiteral("UPDATE departamento SET %1 = :RTF WHERE ID_DEP = :DEP AND ID_CONTROLADOR = :C")
                .arg(coluna),
            {{QStringLiteral("RTF"), Rtf::fromDocument(ui->RichEdit1->document())},
             {QStringLiteral("DEP"), m_dep},
             {QStringLiteral("C"), m_controlador}}))
        Dialogs::error(falha + c->lastError());
    else
        m_guarda->marcar();
}

void TfrmCriarRopa::SpeedButton1Click()
{
    close();
}
