/*
 * Builds a docked window where a document is loaded into the editor mmAtv through a file reader,
 * then sent to the assistant with a review or discovery prompt. The reply or error is appended to
 * the log mmOut, between a header with file, criterion and start time and a closing end time. A
 * status panel in the header tracks the request, and the request buttons are shown only to
 * sessions with the assistant right. GuardaDigitado is marked after each load and each reply.
 */
#include "uZIRADoc.h"

#include "Clock.h"
#include "Dialogs.h"
#include "EstadoRequisicao.h"
#include "FerramentasTexto.h"
#include "GuardaDigitado.h"
#include "LeitoresZIRADoc.h"
#include "Markdown.h"
#include "PromptsZIRADoc.h"
#include "RequisicaoAssistente.h"
#include "Sessao.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

// Set by m_instancia.registrar at the end of the constructor.
TfrmZIRADoc *frmZIRADoc = nullptr;

namespace {

// Separates the log header from the reply, and the reply from its end time.
const QString kSeparador = QStringLiteral("==================");

} // namespace

TfrmZIRADoc::TfrmZIRADoc(QWidget *parent) : FormDocado(parent)
{
    setObjectName(QStringLiteral("frmZIRADoc"));
    setWindowTitle(QStringLiteral("ZIRA - Orientando e abrindo seu caminho para a conformidade"));
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);

    // header band: title and, at the right, the status panel
    auto *cabecalho = new QFrame(this);
    cabecalho->setObjectName(QStringLiteral("pnlTitulo"));
    cabecalho->setStyleSheet(
        QStringLiteral("#pnlTitulo { background: #1F4E79; } #pnlTitulo > QLabel { color: white; }"));
    auto *lc = new QHBoxLayout(cabecalho);
    auto *titulo = new QLabel(QStringLiteral("ANÁLISE DE DOCUMENTOS"), cabecalho);
    titulo->setObjectName(QStringLiteral("lblTITULO"));
    QFont ft = titulo->font();
    ft.setBold(true);
    ft.setPointSizeF(ft.pointSizeF() * 1.4);
    titulo->setFont(ft);
    // Creates the status panel inside the header and returns its label through lblRequisicao.
    pnlChat = CriarPainelEstado(cabecalho, &lblRequisicao);
    lc->addWidget(titulo, 1);
    lc->addWidget(pnlChat);
    raiz->addWidget(cabecalho);

    mmAtv = new QTextEdit(this);
    mmAtv->setObjectName(QStringLiteral("mmAtv"));
    mmOut = new QTextEdit(this);
    mmOut->setObjectName(QStringLiteral("mmOut"));

    // toolbar
    auto *barra = new QWidget(this);
    auto *lb = new QHBoxLayout(barra);
    lb->setContentsMargins(4, 2, 4, 2);
    using FerramentasTexto::Estilo;
    // The entries are laid out in array order. An entry with a null name adds 16 pixels of space
    // instead of a button.
    const struct
    {
        const char *nome;
        const char *dica;
        const char *texto;
        std::function<void()> acao;
    } formato[] = {
        {"spbNegrito", "Colocar texto em negrito", "N",
         [this] { FerramentasTexto::alternarEstilo(mmAtv, Estilo::Negrito); }},
        {"spbSublinhado", "Colocar texto em sublinhado", "S",
         [this] { FerramentasTexto::alternarEstilo(mmAtv, Estilo::Sublinhado); }},
        {"spbItalico", "Colocar texto em itálico", "I",
         [this] { FerramentasTexto::alternarEstilo(mmAtv, Estilo::Italico); }},
        {"spbMarcadores", "Colocar texto com marcadores", "•",
         [this] { FerramentasTexto::alternarMarcadores(mmAtv); }},
        {"spbEsquerda", "Justificar à esquerda", "⇤",
         [this] { FerramentasTexto::alinhar(mmAtv, Qt::AlignLeft | Qt::AlignAbsolute); }},
        {"spbCentro", "Justificar centralizado", "≡",
         [this] { FerramentasTexto::alinhar(mmAtv, Qt::AlignHCenter); }},
        {"spbDireita", "Justificar à direita", "⇥",
         [this] { FerramentasTexto::alinhar(mmAtv, Qt::AlignRight | Qt::AlignAbsolute); }},
        {"spbFonte", "Configurar fonts", "F", [this] { FerramentasTexto::escolherFonte(mmAtv, this); }},
        {nullptr, nullptr, nullptr, {}},
        {"spbSalvarDocumento", "Salvar documento", "Salvar",
         [this] { FerramentasTexto::salvarRtf(mmAtv, QStringLiteral("Salvar documento")); }},
        {"spbAbrirDocumento", "Abrir documento", "Abrir", [this] { btnAbrirClick(); }},
        {"spbImprimir", "Imprimir documento", "Imprimir",
         [this] { FerramentasTexto::imprimir(mmAtv, this); }},
        {nullptr, nullptr, nullptr, {}},
        {"btnTXT", "TXT", "TXT", [this] { btnTXTClick(); }},
        {"btnDOC", "DOC", "DOC", [this] { btnDOCClick(); }},
        {"btnXLS", "XLS", "XLS", [this] { btnXLSClick(); }},
        {"btnHTML", "HTML", "HTML", [this] { btnHTMLClick(); }},
    };
    for (const auto &f : formato) {
        if (!f.nome) {
            lb->addSpacing(16);
            continue;
        }
        // Hint and text are read as UTF-8 because some labels are symbols outside Latin-1.
        QToolButton *b =
            FerramentasTexto::botao(barra, lb, f.nome, QString::fromUtf8(f.dica), QString::fromUtf8(f.texto));
        connect(b, &QToolButton::clicked, this, f.acao);
    }
    lb->addStretch(1);
    auto *sair = new QPushButton(QStringLiteral("Sair"), barra);
    sair->setObjectName(QStringLiteral("spbVoltar"));
    lb->addWidget(sair);
    connect(sair, &QPushButton::clicked, this, &TfrmZIRADoc::spbSairClick);
    raiz->addWidget(barra);

    // criteria band
    auto *faixa = new QWidget(this);
    auto *lf = new QHBoxLayout(faixa);
    lf->setContentsMargins(8, 2, 8, 2);
    lf->addWidget(new QLabel(QStringLiteral("Critérios"), faixa));
    auto *grupo = new QGroupBox(QStringLiteral("Critério"), faixa);
    grupo->setObjectName(QStringLiteral("rgCriterio"));
    auto *lg = new QGridLayout(grupo);
    rgCriterio = new QButtonGroup(this);
    const QStringList &criterios = PromptsZIRADoc::criterios();
    // Each radio's id is its index in criterios(), which is the number analise switches on. The
    // grid places i at row i % 2 and column i / 2, so the four criteria form a 2x2 block: 0 at
    // (0,0), 1 at (1,0), 2 at (0,1), 3 at (1,1).
    for (int i = 0; i < criterios.size(); ++i) {
        auto *r = new QRadioButton(criterios.at(i), grupo);
        r->setObjectName(QStringLiteral("rbCriterio%1").arg(i));
        rgCriterio->addButton(r, i);
        lg->addWidget(r, i % 2, i / 2);
    }
    // With the first criterion checked and the group exclusive by default, checkedId returns a
    // valid index from the start.
    rgCriterio->button(0)->setChecked(true);
    lf->addWidget(grupo, 1);
    auto *analisar = new QPushButton(QStringLiteral("Analisar"), faixa);
    analisar->setObjectName(QStringLiteral("btnAnalisar"));
    auto *descoberta = new QPushButton(QStringLiteral("Descoberta"), faixa);
    descoberta->setObjectName(QStringLiteral("btnDescoberta"));
    lf->addWidget(analisar);
    lf->addWidget(descoberta);
    // Kept so that aoMostrar can show or hide both request buttons together.
    m_pedidos = {analisar, descoberta};
    connect(analisar, &QPushButton::clicked, this, &TfrmZIRADoc::btnAnalisarClick);
    connect(descoberta, &QPushButton::clicked, this, &TfrmZIRADoc::btnDescobertaClick);
    raiz->addWidget(faixa);

    pgcDocumento = new QTabWidget(this);
    pgcDocumento->setObjectName(QStringLiteral("pgcDocumento"));
    pgcDocumento->addTab(mmAtv, QStringLiteral("Documento"));
    pgcDocumento->addTab(mmOut, QStringLiteral("Análise"));
    raiz->addWidget(pgcDocumento, 1);
    raiz->addWidget(CriarAvisoAssistente(this));

    // Esc and the title bar ask before an edit of the texts goes; a document
    // loaded and what the assistant wrote, unedited, go unasked
    m_guarda = new GuardaDigitado(this);
    m_requisicao = new RequisicaoAssistente(this);
    m_requisicao->setTopP(TopP);
    // The reply and the failure each arrive through their own signal, handled by OpenAIChat1Chat
    // and OpenAIChat1Error.
    connect(m_requisicao, &RequisicaoAssistente::respondida, this, &TfrmZIRADoc::OpenAIChat1Chat);
    connect(m_requisicao, &RequisicaoAssistente::falhou, this, &TfrmZIRADoc::OpenAIChat1Error);

    // A task of the implementation plan opens it over the manager.
    setModuloDoPlanoMGI(true);
    // Runs last, so the global pointer is set only once the window is built.
    m_instancia.registrar(frmZIRADoc, this);
}

TfrmZIRADoc::~TfrmZIRADoc() = default;

void TfrmZIRADoc::aoMostrar()
{
    // Every show resets the view: the document tab is current, the status panel is hidden and the
    // editor is empty. The log and m_arquivo keep their previous values.
    pgcDocumento->setCurrentIndex(0);
    pnlChat->hide();
    mostraEstado(RequisicaoAssistente::CorEnviada, RequisicaoAssistente::TextoEnviada);
    mmAtv->clear();
    // The document is the user's to read and edit; sending it to the assistant
    // takes the assistant right.
    for (QPushButton *b : std::as_const(m_pedidos))
        b->setVisible(Sessao::usaAssistente());
}

void TfrmZIRADoc::mostraEstado(const QColor &cor, const QString &texto)
{
    MostrarEstadoRequisicao(pnlChat, lblRequisicao, cor, texto);
}

QString TfrmZIRADoc::agora() const
{
    // The current time from Clock, in the locale's short format, used for the start and end lines.
    return QLocale().toString(Clock::now(), QLocale::ShortFormat);
}

// ---------------------------------------------------------------- loaders

void TfrmZIRADoc::carregar(const QString &titulo, const QString &filtro, const Leitor &leitor)
{
    // The document tab comes to the front even if the dialog is then cancelled.
    pgcDocumento->setCurrentIndex(0);
    const QString arquivo = Dialogs::openFile(titulo, {}, filtro);
    if (arquivo.isEmpty())
        return;
    // Set before reading, so a failed read still changes the file name logged by the next request.
    m_arquivo = arquivo;
    QString texto, erro;
    if (!leitor(arquivo, &texto, &erro)) {
        Dialogs::error(QStringLiteral("Erro ao carregar o arquivo: ") + erro);
        return;
    }
    // Replaces the editor text with the plain text the reader returned, and marks the guard so
    // this load alone does not prompt on close.
    mmAtv->setPlainText(texto);
    m_guarda->marcar();
}

void TfrmZIRADoc::btnDOCClick()
{
    carregar(QStringLiteral("Abrir"), QStringLiteral("Documentos do Word (*.doc *.docx)"),
             LeitoresZIRADoc::documento);
}

void TfrmZIRADoc::btnXLSClick()
{
    carregar(QStringLiteral("Abrir"), QStringLiteral("Planilhas do Excel (*.xls *.xlsx)"),
             LeitoresZIRADoc::planilha);
}

void TfrmZIRADoc::btnHTMLClick()
{
    carregar(QStringLiteral("Abrir"), QStringLiteral("Arquivos HTML (*.html *.htm)"), LeitoresZIRADoc::html);
}

void TfrmZIRADoc::btnTXTClick()
{
    carregar(QStringLiteral("Abrir"), QStringLiteral("Documentos em Texto (*.txt)"), LeitoresZIRADoc::texto);
}

void TfrmZIRADoc::btnAbrirClick()
{
    pgcDocumento->setCurrentIndex(0);
    // The log names the file opened here too, like the loaders' files.
    QString arquivo;
    // The name comes back empty when the dialog is cancelled, and then the previous m_arquivo
    // stays.
    FerramentasTexto::abrirRtf(mmAtv, QStringLiteral("Abrir documento"), &arquivo);
    if (!arquivo.isEmpty())
        m_arquivo = arquivo;
}

// ---------------------------------------------------------------- requests

void TfrmZIRADoc::registrar(const QString &linha)
{
    // Each call adds one paragraph to the log; an empty string adds a blank line.
    AcrescentarParagrafo(mmOut, linha);
}

void TfrmZIRADoc::iniciar(const QString &prompt, bool descoberta)
{
    // The order is: status, analysis tab, cleared log, header, then the request. The header always
    // names the checked criterion, even for discovery; value() gives an empty string for an id
    // outside the list.
    mostraEstado(RequisicaoAssistente::CorEnviada, RequisicaoAssistente::TextoEnviada);
    pnlChat->show();
    pgcDocumento->setCurrentIndex(1);
    mmOut->clear();
    const int criterio = rgCriterio->checkedId();
    registrar(QStringLiteral("Arquivo analisado: ") + m_arquivo);
    registrar(QStringLiteral("Critério.........: ") + PromptsZIRADoc::criterios().value(criterio));
    registrar(kSeparador);
    registrar(QStringLiteral("Início: ") + agora());
    if (descoberta) {
        registrar(QString());
        registrar(QStringLiteral("Descoberta de Dados "));
    }
    registrar(QStringLiteral(" "));
    mostraEstado(RequisicaoAssistente::CorEnviada, RequisicaoAssistente::TextoEnviada + QLatin1Char(' '));
    // The text sent is the prompt, one space, and the editor's plain text, so the formatting in
    // mmAtv is not sent.
    m_requisicao->enviar(prompt + QLatin1Char(' ') + mmAtv->toPlainText(), LimiteTokens);
}

void TfrmZIRADoc::btnAnalisarClick()
{
    // The checked id selects the prompt, and any id outside 1..3 gives the general analysis.
    iniciar(PromptsZIRADoc::analise(rgCriterio->checkedId()), false);
}

void TfrmZIRADoc::btnDescobertaClick()
{
    iniciar(PromptsZIRADoc::descoberta(), true);
}

void TfrmZIRADoc::OpenAIChat1Chat(const QString &texto)
{
    pnlChat->show();
    // Markdown emphasis and headings are removed before the reply is logged as plain paragraphs.
    registrar(Markdown::removeEmphasisAndHeadings(texto));
    registrar(kSeparador);
    registrar(QStringLiteral("Término: ") + agora());
    mostraEstado(RequisicaoAssistente::CorRecebida, RequisicaoAssistente::TextoRecebida);
    // The reply counts as unedited text, so closing right after it does not ask.
    m_guarda->marcar();
}

void TfrmZIRADoc::OpenAIChat1Error(const QString &erro)
{
    // Only the error and a blank line are logged, with no end time. The status still switches to
    // its received state.
    registrar(QStringLiteral("Erro: ") + erro);
    registrar(QString());
    mostraEstado(RequisicaoAssistente::CorRecebida, RequisicaoAssistente::TextoRecebida);
}

void TfrmZIRADoc::spbSairClick()
{
    // Closing goes through FormDocado, where the guard asks about edited text.
    close();
}
