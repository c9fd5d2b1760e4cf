/*
 * Runs the how-to dialog for one row of sgpd or detjornadamgi. The VarianteComoFazer it is built
 * with supplies the table, key and answer column, the token limit and two prompt builders. Abrir
 * records the row and shows the window. The first program-made show then loads the stored RTF or,
 * when it is null and the user has the right, sends the first prompt. Each answer is appended and
 * the whole text is reformatted from Markdown. "Salvar" writes that RTF, or NULL when the editor
 * is blank, to the row by m_id, runs the opener's callback and closes.
 */
#include "uMGIComoFazer.h"

#include "ChaveAssistente.h"
#include "Connection.h"
#include "Dialogs.h"
#include "EstadoRequisicao.h"
#include "FerramentasTexto.h"
#include "FuncoesBase.h"
#include "GuardaDigitado.h"
#include "MarkdownRTF.h"
#include "RequisicaoAssistente.h"
#include "Rtf.h"
#include "Servicos.h"
#include "Sessao.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTextEdit>
#include <QTextOption>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

TfrmMGIComoFazer *frmMGIComoFazer = nullptr;
TfrmMGIComoFazer *frmMGIComoFazerPlano = nullptr;

namespace {

// CR LF placed between the parts of each prompt below.
const QString kQuebra = QStringLiteral("\r\n");

// First prompt of the Modelo variant. It uses only the description; the parent text is accepted
// and ignored, so the signature matches the variant's builders.
QString promptA1(const QString &descricao, const QString &)
{
    return QStringLiteral(" Descreva como ele deve ser implementado o item ") + descricao + kQuebra +
           QStringLiteral(" no ") + QStringLiteral("programa de adequação à LGPD. ") + kQuebra +
           QStringLiteral("Se aplicável, elabore um documento para a formalização do objetivo");
}

// Prompt of the Modelo variant sent by "Como fazer?". parente goes in as the group name and
// descricao as the task name, followed by six numbered points the answer must cover.
QString promptA2(const QString &descricao, const QString &parente)
{
    return QStringLiteral(" Você é um especialista em proteção de dados e implementação da LGPD utilizando o "
                          "modelo MGI (Modelo Gestor da Implementação).  ") +
           kQuebra +
           QStringLiteral("Sua tarefa é analisar e explicar detalhadamente uma atividade do MGI com base nas "
                          "seguintes informações:  ") +
           kQuebra + QStringLiteral("- Nome do Grupo:  ") + parente + kQuebra +
           QStringLiteral("- Nome da Tarefa:   ") + descricao + kQuebra +
           QStringLiteral("Com base nesses dados, forneça:           ") + kQuebra +
           QStringLiteral("1. Uma explicação detalhada da tarefa, com linguagem clara e técnica. ") +
           kQuebra +
           QStringLiteral("2. Objetivos principais da tarefa.                                    ") +
           kQuebra +
           QStringLiteral("3. Exemplo prático de como executá-la.                                    ") +
           kQuebra +
           QStringLiteral("4. Sugestão de ferramentas, documentos ou evidências que devem ser gerados.   ") +
           kQuebra +
           QStringLiteral("5. Dicas para acelerar ou melhorar a execução.                                 ") +
           kQuebra +
           QStringLiteral(
               "6. Riscos de não execução ou execução inadequada da tarefa.                     ") +
           kQuebra +
           QStringLiteral(
               "Importante: Responda de forma didática, como se estivesse orientando um consultor que "
               "vai aplicar o programa VORELIX na prática.");
}

// First prompt of the Plano variant. Parent and description each stand on their own line, and both
// appear twice.
QString promptB1(const QString &descricao, const QString &parente)
{
    return QStringLiteral(
               "Com ênfase na LGPDE e usando uma linguagem mais simples e humanizada, fale sobre a "
               "importância do ") +
           kQuebra + parente + kQuebra + descricao + QStringLiteral("? ") + kQuebra +
           QStringLiteral("Além disso, gere um relatório detalhado do ") + kQuebra + parente + kQuebra +
           descricao + QStringLiteral(".");
}

// Prompt sent by "Como fazer?" in the Plano variant: the description is named as the action and
// the parent as its task.
QString promptB2(const QString &descricao, const QString &parente)
{
    return QStringLiteral("Explique detalhadamente a importância da ação ") + descricao +
           QStringLiteral(" dentro da tarefa ") + parente + kQuebra +
           QStringLiteral("no da adequação da empresa à LGPD. Destaque como essa ação contribui para a "
                          "conformidade legal, redução de riscos e proteção de dados pessoais.") +
           kQuebra +
           QStringLiteral(
               "Além disso, forneça um passo a passo claro e objetivo sobre como essa ação deve ser "
               "realizada, ") +
           kQuebra +
           QStringLiteral(
               "incluindo recursos necessários, boas práticas e possíveis desafios a serem superados. Se "
               "aplicável, ") +
           kQuebra + QStringLiteral("cite exemplos de situações reais onde essa ação foi bem executada.");
}

} // namespace

// Settings of the model window: rows of sgpd keyed by ID_SGPD, the answer in RELATORIO_SGPD, at
// most 1000 tokens, promptA1 first and promptA2 again. The object is built once, on first call;
// each window keeps its own copy in m_variante.
const VarianteComoFazer &VarianteComoFazer::Modelo()
{
    static const VarianteComoFazer v{QStringLiteral("frmMGIComoFazer"),
                                     QStringLiteral("MGI - Como fazer"),
                                     QStringLiteral("MGI - MODELO GESTOR DA IMPLEMENTAÇÃO - COMO FAZER"),
                                     QStringLiteral("sgpd"),
                                     QStringLiteral("ID_SGPD"),
                                     QStringLiteral("RELATORIO_SGPD"),
                                     1000,
                                     promptA1,
                                     promptA2};
    return v;
}

// Settings of the plan window: rows of detjornadamgi keyed by ID_DETMGI, the answer in
// RELATORIO_DETMGI, up to 4000 tokens, promptB1 first and promptB2 again. Its nome is what the
// constructor compares to pick the global.
const VarianteComoFazer &VarianteComoFazer::Plano()
{
    static const VarianteComoFazer v{QStringLiteral("frmMGIComoFazerPlano"),
                                     QStringLiteral("MGI - Como fazer a Ação no Plano"),
                                     QStringLiteral("MGI - DETALHAMENTO DA AÇÃO"),
                                     QStringLiteral("detjornadamgi"),
                                     QStringLiteral("ID_DETMGI"),
                                     QStringLiteral("RELATORIO_DETMGI"),
                                     4000,
                                     promptB1,
                                     promptB2};
    return v;
}

TfrmMGIComoFazer::TfrmMGIComoFazer(const VarianteComoFazer &variante, QWidget *parent)
    : QDialog(parent), m_variante(variante)
{
    setObjectName(variante.nome);
    setWindowTitle(variante.legenda);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);

    // header bar: badge, title, status
    auto *cabecalho = new QFrame(this);
    cabecalho->setObjectName(QStringLiteral("pnlTitulo"));
    cabecalho->setAutoFillBackground(true);
    cabecalho->setStyleSheet(
        QStringLiteral("#pnlTitulo { background: #1F4E79; } #pnlTitulo QLabel { color: white; }"));
    auto *lc = new QHBoxLayout(cabecalho);
    auto *selo = new QLabel(QStringLiteral("MGI"), cabecalho);
    selo->setObjectName(QStringLiteral("lblSelo"));
    selo->setStyleSheet(
        QStringLiteral("QLabel { background: white; color: #1F4E79; font-weight: bold; padding: 2px 6px; }"));
    auto *titulo = new QLabel(variante.titulo, cabecalho);
    titulo->setObjectName(QStringLiteral("lblTITULO"));
    QFont ft = titulo->font();
    ft.setBold(true);
    titulo->setFont(ft);
    // CriarPainelEstado also fills lblRequisicao through the pointer. Every later status or
    // failure text goes through this pair.
    pnlChat = CriarPainelEstado(cabecalho, &lblRequisicao);
    lc->addWidget(selo);
    lc->addWidget(titulo, 1);
    lc->addWidget(pnlChat);
    raiz->addWidget(cabecalho);

    // toolbar
    auto *barra = new QWidget(this);
    auto *lb = new QHBoxLayout(barra);
    lb->setContentsMargins(4, 2, 4, 2);
    // The editor is created before the toolbar but is added to the layout only further down, below
    // the row band, with stretch 1.
    mmAtv = new QTextEdit(this);
    mmAtv->setObjectName(QStringLiteral("mmAtv"));
    QToolButton *fonte = FerramentasTexto::botao(barra, lb, "spbFonte", QStringLiteral("Configurar fonts"),
                                                 QStringLiteral("F"));
    QToolButton *marcadores = FerramentasTexto::botao(
        barra, lb, "spbMarcadores", QStringLiteral("Colocar texto com marcadores"), QStringLiteral("•"));
    QToolButton *esquerda = FerramentasTexto::botao(
        barra, lb, "spbEsquerda", QStringLiteral("Justificar à esquerda"), QStringLiteral("⇤"));
    QToolButton *centro = FerramentasTexto::botao(
        barra, lb, "spbCentro", QStringLiteral("Justificar centralizado"), QStringLiteral("≡"));
    QToolButton *direita = FerramentasTexto::botao(
        barra, lb, "spbDireita", QStringLiteral("Justificar à direita"), QStringLiteral("⇥"));
    lb->addSpacing(16);
    QToolButton *salvarDoc = FerramentasTexto::botao(
        barra, lb, "spbSalvarDocumento", QStringLiteral("Salvar documento"), QStringLiteral("Salvar RTF"));
    QToolButton *abrirDoc = FerramentasTexto::botao(
        barra, lb, "spbAbrirDocumento", QStringLiteral("Abrir documento"), QStringLiteral("Abrir RTF"));
    QToolButton *imprimir = FerramentasTexto::botao(
        barra, lb, "spbImprimir", QStringLiteral("Imprimir documento"), QStringLiteral("Imprimir"));
    lb->addSpacing(16);
    auto *salvar = new QPushButton(QStringLiteral("Salvar"), barra);
    salvar->setObjectName(QStringLiteral("spbSalvar"));
    lb->addWidget(salvar);
    lb->addStretch(1);
    auto *chat = new QPushButton(QStringLiteral("Como fazer?"), barra);
    chat->setObjectName(QStringLiteral("spbChat"));
    // Kept so FormShow can hide the button from users without the assistant right.
    m_comoFazer = chat;
    chat->setToolTip(QStringLiteral("Como fazer essa tarefa / ação?"));
    auto *sair = new QPushButton(QStringLiteral("Sair"), barra);
    sair->setObjectName(QStringLiteral("spbSair"));
    lb->addWidget(chat);
    lb->addWidget(sair);
    raiz->addWidget(barra);

    // the row: its parent in bold, then its own description
    auto *faixa = new QFrame(this);
    faixa->setObjectName(QStringLiteral("pnlLinha"));
    faixa->setStyleSheet(QStringLiteral("#pnlLinha { background: #E6E6E6; }"));
    auto *lf = new QVBoxLayout(faixa);
    lf->setContentsMargins(8, 4, 8, 4);
    lblTarefa = new QLabel(faixa);
    lblTarefa->setObjectName(QStringLiteral("lblTarefa"));
    QFont fb = lblTarefa->font();
    fb.setBold(true);
    lblTarefa->setFont(fb);
    lblTarefa->setWordWrap(true);
    lblAcao = new QLabel(faixa);
    lblAcao->setObjectName(QStringLiteral("lblAcao"));
    lblAcao->setWordWrap(true);
    lf->addWidget(lblTarefa);
    lf->addWidget(lblAcao);
    raiz->addWidget(faixa);

    mmAtv->setLineWrapMode(QTextEdit::WidgetWidth);
    mmAtv->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mmAtv->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QTextOption opcao = mmAtv->document()->defaultTextOption();
    opcao.setTabArray({200, 400});
    mmAtv->document()->setDefaultTextOption(opcao);
    // With this filter, Tab and Shift+Tab indent and outdent by RecuoTab instead of acting as
    // usual; see eventFilter.
    mmAtv->installEventFilter(this);
    raiz->addWidget(mmAtv, 1);
    raiz->addWidget(CriarAvisoAssistente(this));

    // Esc and the title bar ask before an edit of the text goes; what the
    // assistant wrote, unedited, goes unasked
    m_guarda = new GuardaDigitado(this);

    m_requisicao = new RequisicaoAssistente(this);
    // Every request from this window carries the top-p value TopP (0.9).
    m_requisicao->setTopP(TopP);
    // Answers go to OpenAIChat1Chat and failures to OpenAIChat1Error; neither writes to the
    // database.
    connect(m_requisicao, &RequisicaoAssistente::respondida, this, &TfrmMGIComoFazer::OpenAIChat1Chat);
    connect(m_requisicao, &RequisicaoAssistente::falhou, this, &TfrmMGIComoFazer::OpenAIChat1Error);

    connect(fonte, &QToolButton::clicked, this, [this] { FerramentasTexto::escolherFonte(mmAtv, this); });
    connect(marcadores, &QToolButton::clicked, this, [this] { FerramentasTexto::alternarMarcadores(mmAtv); });
    connect(esquerda, &QToolButton::clicked, this,
            [this] { FerramentasTexto::alinhar(mmAtv, Qt::AlignLeft | Qt::AlignAbsolute); });
    connect(centro, &QToolButton::clicked, this,
            [this] { FerramentasTexto::alinhar(mmAtv, Qt::AlignHCenter); });
    connect(direita, &QToolButton::clicked, this,
            [this] { FerramentasTexto::alinhar(mmAtv, Qt::AlignRight | Qt::AlignAbsolute); });
    connect(salvarDoc, &QToolButton::clicked, this,
            [this] { FerramentasTexto::salvarRtf(mmAtv, QStringLiteral("Salvar documento")); });
    connect(abrirDoc, &QToolButton::clicked, this,
            [this] { FerramentasTexto::abrirRtf(mmAtv, QStringLiteral("Abrir documento")); });
    connect(imprimir, &QToolButton::clicked, this, [this] { FerramentasTexto::imprimir(mmAtv, this); });
    connect(salvar, &QPushButton::clicked, this, &TfrmMGIComoFazer::spbSalvarClick);
    connect(chat, &QPushButton::clicked, this, &TfrmMGIComoFazer::spbChatClick);
    connect(sair, &QPushButton::clicked, this, &TfrmMGIComoFazer::spbSairClick);

    resize(800, 600);
    // Only a variant whose nome equals Plano's registers under frmMGIComoFazerPlano. Any other
    // name, Modelo included, registers under frmMGIComoFazer.
    if (variante.nome == VarianteComoFazer::Plano().nome)
        m_instancia.registrar(frmMGIComoFazerPlano, this);
    else
        m_instancia.registrar(frmMGIComoFazer, this);
}

TfrmMGIComoFazer::~TfrmMGIComoFazer() = default;

void TfrmMGIComoFazer::Abrir(int id, const QString &descricao, const QString &parente,
                             std::function<void()> aoSalvar)
{
    // The key and texts are stored before the window shows, because FormShow reads the row and
    // builds the prompt from them. Salvar later uses this same m_id.
    m_id = id;
    m_descricao = descricao;
    m_parente = parente;
    m_aoSalvar = std::move(aoSalvar);
    // An answer still on its way belongs to the row opened before.
    m_requisicao->cancelar();
    // Cleared so that no text of the row shown before can be saved under the new id. The band
    // shows the parent above the description.
    mmAtv->clear();
    lblTarefa->setText(parente);
    lblAcao->setText(descricao);
    MostrarJanelaAssistente(this);
}

void TfrmMGIComoFazer::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only shows made by the program run FormShow. A spontaneous show from the window system, such
    // as restoring from minimised, keeps the text and any pending request.
    if (!event->spontaneous())
        FormShow();
}

void TfrmMGIComoFazer::FormShow()
{
    // 800 wide, at the right edge of the work area, never taller than it
    if (const QScreen *tela = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect area = tela->availableGeometry();
        // The height keeps the current client height unless the work area is smaller. With an area
        // 1040 high and a frame adding 30, the limit is 1010. The width is always reset to 800.
        resize(800, std::min(height(), area.height() - (frameGeometry().height() - height())));
        // Puts the frame's right edge on the area's right edge. With area.right() 1919 and a frame
        // 816 wide, x is 1104, at the area's top.
        move(area.right() + 1 - frameGeometry().width(), area.top());
    }
    // Resets the band to the window colour and "Conteúdo" before anything is loaded or asked.
    mostraEstado(palette().color(QPalette::Window), QStringLiteral("Conteúdo"));
    // The stored answer is read by anyone; asking the assistant takes its right.
    m_comoFazer->setVisible(Sessao::usaAssistente());
    Connection *c = Servicos::conexao();
    QVariant resposta;
    // With no connection, or a key of 0 or below, the row is not read, and that counts as no
    // stored answer.
    if (c && m_id > 0)
        resposta = c->scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :ID")
                                 .arg(m_variante.coluna, m_variante.tabela, m_variante.chave),
                             {{QStringLiteral("ID"), m_id}});
    // A non-null stored value is shown as it is and no request is sent, whatever the user's right.
    if (!resposta.isNull()) {
        Rtf::setContent(mmAtv->document(), resposta.toByteArray());
        return;
    }
    // With no stored answer and no right, the band explains why and the editor stays empty.
    if (!Sessao::usaAssistente()) {
        MostrarFalhaRequisicao(pnlChat, lblRequisicao, TextoSemDireitoAssistente());
        return;
    }
    // The prompt is also left in cLinhaCHAT, the global hand-over text for the how-to windows.
    cLinhaCHAT = m_variante.primeiro(m_descricao, m_parente);
    enviar(cLinhaCHAT);
}

void TfrmMGIComoFazer::enviar(const QString &prompt)
{
    // The band shows the sent colour and text first, so the request looks pending until an answer
    // or a failure replaces it.
    mostraEstado(RequisicaoAssistente::CorEnviada, RequisicaoAssistente::TextoEnviada + QLatin1Char(' '));
    // The editor is emptied before the request, so the answer replaces whatever was there, typed
    // text included. The text sent is therefore the prompt followed by a blank.
    mmAtv->clear();
    // marcar is called after each change made by the program (this clearing, and each answer).
    // That matches the rule above that only the user's own edits are asked about.
    m_guarda->marcar();
    // maxTokens comes from the variant: 1000 for Modelo, 4000 for Plano.
    m_requisicao->enviar(prompt + QLatin1Char(' ') + mmAtv->toPlainText(), m_variante.maxTokens);
}

void TfrmMGIComoFazer::spbChatClick()
{
    // Asks again with the variant's second prompt; through enviar the editor is emptied just as
    // for the first.
    cLinhaCHAT = m_variante.novamente(m_descricao, m_parente);
    enviar(cLinhaCHAT);
}

void TfrmMGIComoFazer::OpenAIChat1Chat(const QString &texto)
{
    mostraEstado(RequisicaoAssistente::CorRecebida, RequisicaoAssistente::TextoRecebida);
    // The answer is appended as a paragraph, then the whole editor is rebuilt from its plain text
    // as Markdown, so any font or alignment set by hand is lost. The editor then holds what enviar
    // left, plus anything typed while waiting.
    AcrescentarParagrafo(mmAtv, texto);
    FormatarTextoDBRichEdit(mmAtv);
    // The mark comes after formatting, so the formatted answer, as shown, counts as unedited.
    m_guarda->marcar();
}

// A Timeout gets a fixed message; any other kind shows the request's own error text after "Erro ao
// chamar a API: ".
void TfrmMGIComoFazer::OpenAIChat1Error(const QString &erro, ChatResult::Error tipo)
{
    // The failure is told in the band: the editor holds answers only, so
    // "Salvar" never stores an error as the row's how-to.
    MostrarFalhaRequisicao(
        pnlChat, lblRequisicao,
        tipo == ChatResult::Error::Timeout
            ? QStringLiteral("Erro: O tempo limite da API foi atingido. Tente novamente mais tarde ou "
                             "aumente o timeout.")
            : QStringLiteral("Erro ao chamar a API: ") + erro);
}

// The one place where this window sets the band's colour and text for its own states.
void TfrmMGIComoFazer::mostraEstado(const QColor &cor, const QString &texto)
{
    MostrarEstadoRequisicao(pnlChat, lblRequisicao, cor, texto);
}

void TfrmMGIComoFazer::spbSalvarClick()
{
    Connection *c = Servicos::conexao();
    const QString falha = QStringLiteral("Erro ao Salvar: ");
    if (!c) {
        Dialogs::error(falha + QStringLiteral("Sem conexão com o banco de dados"));
        return;
    }
    // An empty answer (nothing come, or blanks only) is no how-to: the row
    // stays without one, so that its next opening asks the assistant again.
    const QVariant rtf = mmAtv->toPlainText().trimmed().isEmpty()
                             ? QVariant(QMetaType(QMetaType::QByteArray))
                             : QVariant(Rtf::fromDocument(mmAtv->document()));
    // Only the variant's fixed identifiers are spliced into the SQL; the RTF and the key go in as
    // bound parameters.
    if (!c->execOne(QStringLiteral("UPDATE %1 SET %2 = :RTF WHERE %3 = :ID")
                        .arg(m_variante.tabela, m_variante.coluna, m_variante.chave),
                    {{QStringLiteral("RTF"), rtf}, {QStringLiteral("ID"), m_id}})) {
        // After a failed update the window stays open with its text, and aoSalvar does not run.
        Dialogs::error(falha + c->lastError());
        return;
    }
    // The callback runs only after a successful write and before closing, so the opener refreshes
    // rows that already hold the new text.
    if (m_aoSalvar)
        m_aoSalvar();
    close();
}

void TfrmMGIComoFazer::spbSairClick()
{
    close();
}

bool TfrmMGIComoFazer::eventFilter(QObject *objeto, QEvent *event)
{
    if (objeto == mmAtv && event->type() == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(event);
        // Plain Tab calls FerramentasTexto::recuar with +RecuoTab (100). Returning true consumes
        // the key, so the editor neither inserts a tab character nor moves focus.
        if (tecla->key() == Qt::Key_Tab && !(tecla->modifiers() & Qt::ShiftModifier)) {
            FerramentasTexto::recuar(mmAtv, RecuoTab);
            return true;
        }
        // Shift+Tab normally arrives as Key_Backtab, but a Tab still carrying Shift reaches here
        // too; both outdent by RecuoTab.
        if (tecla->key() == Qt::Key_Backtab || tecla->key() == Qt::Key_Tab) {
            FerramentasTexto::recuar(mmAtv, -RecuoTab);
            return true;
        }
    }
    // Every other key, and every other object, gets the dialog's normal handling.
    return QDialog::eventFilter(objeto, event);
}
