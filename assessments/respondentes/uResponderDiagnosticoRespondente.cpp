/*
 * Lets a respondent answer the questionnaire of the respondent chosen in
 * frmRespondentesDiagnostico. On each show it reads that respondent's id, name and questionnaire
 * title, loads the answer rows into PainelControles and sets the progress gauge. Each level picked
 * in the panel is stored at once through Respondentes::GravarResposta. The observation panel edits
 * one control's text at a time, and GuardaDigitado asks before typed text is dropped. Import, the
 * unanswered list and Finalizar all write answers through Respondentes, and each reloads or closes
 * the form. Closing makes the list form behind reload.
 */
#include "uResponderDiagnosticoRespondente.h"

#include "CamposTexto.h"
#include "Clock.h"
#include "Connection.h"
#include "Dialogs.h"
#include "GuardaDigitado.h"
#include "Medidor.h"
#include "PainelControles.h"
#include "Respondentes.h"
#include "Servicos.h"
#include "TextosRespondentes.h"
#include "uDigNaoRespondidosRespondente.h"
#include "uFormularios.h"
#include "uHelpMaturidade.h"
#include "uRespondentesDiagnostico.h"

#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

// Set by m_instancia.registrar at the end of the constructor.
TfrmResponderDiagnosticoRespondente *frmResponderDiagnosticoRespondente = nullptr;

TfrmResponderDiagnosticoRespondente::TfrmResponderDiagnosticoRespondente(QWidget *parent) : FormDocado(parent)
{
    setObjectName(QStringLiteral("frmResponderDiagnosticoRespondente"));
    // Esc asks before an observation typed in the panel goes; the panel says
    // when its editing begins and ends
    m_guarda = new GuardaDigitado(this);
    m_guarda->setMarcaAoMostrar(false);
    auto *raiz = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    auto *titulos = new QVBoxLayout;
    auto *linhaNome = new QHBoxLayout;
    auto *rotulo = new QLabel(QStringLiteral("RESPONDER AO DIAGNÓSTICO DE MATURIDADE: "), this);
    QFont negrito = rotulo->font();
    negrito.setBold(true);
    rotulo->setFont(negrito);
    lblNome = new QLabel(this);
    lblNome->setObjectName(QStringLiteral("lblNome"));
    lblNome->setFont(negrito);
    linhaNome->addWidget(rotulo);
    linhaNome->addWidget(lblNome, 1);
    auto *linhaDiag = new QHBoxLayout;
    linhaDiag->addWidget(new QLabel(QStringLiteral("DIAGNÓSTICO"), this));
    lblDiagnostico = new QLabel(this);
    lblDiagnostico->setObjectName(QStringLiteral("lblDiagnostico"));
    linhaDiag->addWidget(lblDiagnostico, 1);
    titulos->addLayout(linhaNome);
    titulos->addLayout(linhaDiag);
    topo->addLayout(titulos, 1);
    // Shows the percentage of answered controls, set by atualizarGrafico.
    ggRespostas = new Medidor(this);
    ggRespostas->setObjectName(QStringLiteral("ggRespostas"));
    ggRespostas->setLegenda(QStringLiteral("Respostas"));
    ggRespostas->setFixedSize(260, 28);
    topo->addWidget(ggRespostas);
    auto *spbNaoRespondidos = new QPushButton(QStringLiteral("?"), this);
    spbNaoRespondidos->setObjectName(QStringLiteral("spbNaoRespondidos"));
    spbNaoRespondidos->setToolTip(QStringLiteral("Lista os controles não respondidos"));
    spbNaoRespondidos->setFixedWidth(40);
    topo->addWidget(spbNaoRespondidos);
    raiz->addLayout(topo);

    auto *barra = new QHBoxLayout;
    const auto botao = [this, barra](const QString &texto, const QString &nome) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(nome);
        barra->addWidget(b);
        return b;
    };
    QPushButton *spbVoltar = botao(QStringLiteral("Voltar"), QStringLiteral("spbVoltar"));
    QPushButton *spbAjuda = botao(QStringLiteral("Ajuda"), QStringLiteral("spbAjuda"));
    QPushButton *spbFinalizar = botao(QStringLiteral("Finalizar"), QStringLiteral("spbFinalizar"));
    QPushButton *spbImportar = botao(QStringLiteral("Importar Resposta"), QStringLiteral("spbImportar"));
    barra->addStretch();
    raiz->addLayout(barra);

    pnlObservacao = new QFrame(this);
    pnlObservacao->setObjectName(QStringLiteral("pnlObservacao"));
    pnlObservacao->setFrameShape(QFrame::StyledPanel);
    auto *obs = new QVBoxLayout(pnlObservacao);
    obs->addWidget(new QLabel(QStringLiteral("OBSERVAÇÕES DO RESPONDENTE SOBRE O CONTROLE"), pnlObservacao));
    lblExplicacao = new QLabel(pnlObservacao);
    lblExplicacao->setObjectName(QStringLiteral("lblExplicacao"));
    lblExplicacao->setWordWrap(true);
    obs->addWidget(lblExplicacao);
    mmObservacao = new QPlainTextEdit(pnlObservacao);
    mmObservacao->setObjectName(QStringLiteral("mmObservacao"));
    mmObservacao->setMaximumHeight(80);
    // Caps the observation text at TAMANHO_OBSERVACAO.
    LimitarTexto(mmObservacao, nullptr, TAMANHO_OBSERVACAO);
    obs->addWidget(mmObservacao);
    auto *btnSalvarObs = new QPushButton(QStringLiteral("Salvar"), pnlObservacao);
    btnSalvarObs->setObjectName(QStringLiteral("btnSalvarObservacao"));
    obs->addWidget(btnSalvarObs, 0, Qt::AlignRight);
    raiz->addWidget(pnlObservacao);

    pnlControles = new PainelControles(this);
    pnlControles->setObjectName(QStringLiteral("pnlControles"));
    pnlControles->setPlanoVisivel(false);
    // Each visible row's details button is relabelled "Observações" and opens abrirObservacao;
    // rows without a button are skipped.
    for (int i = 0; i < PainelControles::kLinhasVisiveis; ++i)
        if (QPushButton *b = pnlControles->botaoDetalhes(i))
            b->setText(QStringLiteral("Observações"));
    raiz->addWidget(pnlControles, 1);

    connect(pnlControles, &PainelControles::respondido, this,
            &TfrmResponderDiagnosticoRespondente::Responder);
    connect(pnlControles, &PainelControles::detalhesPedidos, this,
            &TfrmResponderDiagnosticoRespondente::abrirObservacao);
    connect(btnSalvarObs, &QPushButton::clicked, this,
            &TfrmResponderDiagnosticoRespondente::salvarObservacao);
    // Voltar also hides the list's access panel, so reopening these answers asks for the code
    // again.
    connect(spbVoltar, &QPushButton::clicked, this, [this] {
        if (frmRespondentesDiagnostico)
            frmRespondentesDiagnostico->esconderAcesso();
        close();
    });
    connect(spbAjuda, &QPushButton::clicked, this, &TfrmResponderDiagnosticoRespondente::spbAjudaClick);
    connect(spbFinalizar, &QPushButton::clicked, this,
            &TfrmResponderDiagnosticoRespondente::spbFinalizarClick);
    connect(spbImportar, &QPushButton::clicked, this, &TfrmResponderDiagnosticoRespondente::spbImportarClick);
    connect(spbNaoRespondidos, &QPushButton::clicked, this,
            &TfrmResponderDiagnosticoRespondente::spbNaoRespondidosClick);
    m_instancia.registrar(frmResponderDiagnosticoRespondente, this);
}

TfrmResponderDiagnosticoRespondente::~TfrmResponderDiagnosticoRespondente() = default;

// Clears any open observation first, so a previous respondent's text never shows for the next one.
void TfrmResponderDiagnosticoRespondente::aoMostrar()
{
    pnlObservacao->hide();
    m_observada = 0;
    m_guarda->esquecer();
    // Without the list form the respondent is 0. Every query below is then skipped, and the labels
    // and panel show empty.
    m_respondente = frmRespondentesDiagnostico ? frmRespondentesDiagnostico->respondenteAtual() : 0;
    Connection *c = Servicos::conexao();
    const std::optional<Respondentes::Pessoa> p =
        c && m_respondente > 0 ? Respondentes::LerPessoa(*c, m_respondente) : std::nullopt;
    lblNome->setText(p ? p->nome : QString());
    const std::optional<DadosQuestionario> d =
        c && m_respondente > 0 ? Respondentes::LerDadosQuestionario(*c, m_respondente) : std::nullopt;
    lblDiagnostico->setText(d ? d->titulo : QString());
    carregar();
}

void TfrmResponderDiagnosticoRespondente::aoFechar()
{
    // The respondents list behind counts the answers of now.
    if (frmRespondentesDiagnostico && frmRespondentesDiagnostico->isVisible())
        frmRespondentesDiagnostico->recarregar();
}

// Rebuilds the panel from the database; with no connection or respondent the panel is set to an
// empty list.
void TfrmResponderDiagnosticoRespondente::carregar()
{
    Connection *c = Servicos::conexao();
    QList<ControlePainel> linhas;
    if (c && m_respondente > 0)
        for (const Respondentes::LinhaResposta &l : Respondentes::Linhas(*c, m_respondente))
            linhas << ControlePainel{l.id, l.ordem, l.pergunta, l.nivel};
    pnlControles->setControles(linhas);
    atualizarGrafico();
}

void TfrmResponderDiagnosticoRespondente::atualizarGrafico()
{
    Connection *c = Servicos::conexao();
    const Respondentes::Totais t =
        c ? Respondentes::ContarRespostas(*c, m_respondente) : Respondentes::Totais{};
    // Integer percentage: 7 answered of 30 gives 700 / 30 = 23. A total of 0 gives 0, which avoids
    // dividing by zero.
    ggRespostas->setValor(t.total > 0 ? t.respondidas * 100 / t.total : 0);
}

// The panel shows the new level only after the database accepted it; the gauge is recomputed in
// either case. No observation text is passed here.
void TfrmResponderDiagnosticoRespondente::Responder(int idResposta, int nivel)
{
    Connection *c = Servicos::conexao();
    QString erro;
    if (!c || !Respondentes::GravarResposta(*c, m_respondente, idResposta, nivel, std::nullopt, &erro))
        Dialogs::error(TextosRespondentes::ERRO_SALVAR_RESPOSTA + erro);
    else
        pnlControles->setNivel(idResposta, nivel);
    atualizarGrafico();
}

// A second request for the control already open only refocuses the text. For a different control,
// typed text is dropped only when the guard agrees.
void TfrmResponderDiagnosticoRespondente::abrirObservacao(int idResposta)
{
    Connection *c = Servicos::conexao();
    if (!c)
        return;
    if (pnlObservacao->isVisible() && m_observada > 0) {
        if (m_observada == idResposta) {
            mmObservacao->setFocus(); // already open
            return;
        }
        // an observation typed on another control goes only when the user agrees
        if (!m_guarda->podeDescartar())
            return;
    }
    // Rows are re-read so the panel shows the stored explanation and observation. If the id is not
    // among them, nothing opens.
    for (const Respondentes::LinhaResposta &l : Respondentes::Linhas(*c, m_respondente))
        if (l.id == idResposta) {
            m_observada = idResposta;
            lblExplicacao->setText(l.explicacao);
            mmObservacao->setPlainText(l.observacao);
            pnlObservacao->show();
            m_guarda->marcar();
            mmObservacao->setFocus();
            return;
        }
}

void TfrmResponderDiagnosticoRespondente::salvarObservacao()
{
    Connection *c = Servicos::conexao();
    if (!c || m_observada <= 0)
        return;
    // The level is taken from the panel so the observation is written with the control's current
    // level; 9 is sent when the control is not in the panel's list.
    int nivel = 9;
    for (const ControlePainel &p : pnlControles->controles())
        if (p.id == m_observada)
            nivel = p.nivel;
    QString erro;
    if (!Respondentes::GravarResposta(*c, m_respondente, m_observada, nivel, mmObservacao->toPlainText(),
                                      &erro))
        Dialogs::error(TextosRespondentes::ERRO_SALVAR_RESPOSTA + erro);
    // The panel closes and its state is cleared after the save attempt, whether it succeeded or
    // not.
    pnlObservacao->hide();
    m_observada = 0;
    m_guarda->esquecer();
    atualizarGrafico();
}

void TfrmResponderDiagnosticoRespondente::spbAjudaClick()
{
    if (auto *ajuda = Formularios::form<TfrmHelpMaturidade>(QStringLiteral("frmHelpMaturidade")))
        ajuda->exec();
}

// Returns false only when an observation is open and the user refuses to drop it; otherwise it
// closes the panel and returns true.
bool TfrmResponderDiagnosticoRespondente::podeDeixarObservacao()
{
    // an observation being typed goes only when the user agrees
    if (pnlObservacao->isVisible() && m_observada > 0 && !m_guarda->podeDescartar())
        return false;
    pnlObservacao->hide();
    m_observada = 0;
    m_guarda->esquecer();
    return true;
}

void TfrmResponderDiagnosticoRespondente::spbImportarClick()
{
    // the file rewrites the observations: a panel left open would store its
    // old text over them
    if (!podeDeixarObservacao())
        return;
    const QString arquivo =
        Dialogs::openFile(QStringLiteral("Importar Resposta"), {}, QStringLiteral("Questionário (*.txt)"));
    if (arquivo.isEmpty()) {
        Dialogs::information(TextosRespondentes::IMPORTACAO_CANCELADA);
        return;
    }
    importar(arquivo);
}

void TfrmResponderDiagnosticoRespondente::importar(const QString &arquivo)
{
    Connection *c = Servicos::conexao();
    if (!c)
        return;
    QString erro;
    QStringList cortadas;
    QFile f(arquivo);
    bool ok = false;
    // Files larger than TAMANHO_MAXIMO_RESPOSTA are refused before opening. The read takes at most
    // one byte past the limit, so a file that grew after the size check still arrives longer than
    // the limit.
    if (QFileInfo(arquivo).size() > TAMANHO_MAXIMO_RESPOSTA)
        erro = QStringLiteral("linha 1: o arquivo é grande demais para um questionário");
    else if (!f.open(QIODevice::ReadOnly))
        erro = f.errorString();
    else
        ok = Respondentes::ImportarArquivo(*c, m_respondente, f.read(TAMANHO_MAXIMO_RESPOSTA + 1), &erro,
                                           &cortadas);
    // The panel is reloaded whatever the outcome, so it shows what the database holds after the
    // import.
    carregar();
    if (ok)
        Dialogs::done(TextosRespondentes::IMPORTACAO_CONCLUIDA, cortadas);
    else
        Dialogs::warning(TextosRespondentes::IMPORTACAO_RECUSADA + erro);
}

void TfrmResponderDiagnosticoRespondente::spbNaoRespondidosClick()
{
    Connection *c = Servicos::conexao();
    if (!c)
        return;
    // When Linhas(..., true) returns nothing, the all-answered message shows and the list is not
    // opened.
    if (Respondentes::Linhas(*c, m_respondente, true).isEmpty()) {
        Dialogs::information(TextosRespondentes::TODOS_RESPONDIDOS_LISTA);
        return;
    }
    // the list stores observations: a panel left open would store its old
    // text over them
    if (!podeDeixarObservacao())
        return;
    auto *lista = Formularios::form<TfrmDigNaoRespondidosRespondente>(
        QStringLiteral("frmDigNaoRespondidosRespondente"));
    if (!lista)
        return;
    // The panel is reloaded after the list is opened, to take in whatever it stored.
    lista->abrir(m_respondente);
    carregar();
}

void TfrmResponderDiagnosticoRespondente::spbFinalizarClick()
{
    Connection *c = Servicos::conexao();
    if (!c || m_respondente <= 0)
        return;
    // Finalizing needs Linhas(..., true) to be empty and the user's confirmation.
    if (!Respondentes::Linhas(*c, m_respondente, true).isEmpty()) {
        Dialogs::information(TextosRespondentes::NAO_FINALIZA);
        return;
    }
    if (!Dialogs::question(TextosRespondentes::PERGUNTA_FINALIZAR))
        return;
    QString erro;
    // Today's date is passed as the finalization date; on failure the form stays open.
    if (!Respondentes::Finalizar(*c, m_respondente, Clock::today(), &erro)) {
        Dialogs::error(TextosRespondentes::ERRO_SALVAR_RESPOSTA + erro);
        return;
    }
    close(); // the list behind reads the respondent's new status
}
