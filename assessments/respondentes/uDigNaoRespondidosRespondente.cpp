/*
 * Lets a user answer, one by one, a respondent's rows that are still at level 9. abrir resets the
 * state, ler reloads the unanswered rows into m_linhas and the list, and exec runs the dialog.
 * "Responder" calls editar, which fills the detail panel and records the row's id in m_editada.
 * "Salvar" stores only that row, then reloads and opens the first row left, or closes when none
 * remain. Every close passes through done, which clears m_editada and hides the panel. m_guarda
 * asks before a half-typed answer is dropped, whether by closing or by switching rows.
 */
#include "uDigNaoRespondidosRespondente.h"

#include "CamposTexto.h"
#include "Connection.h"
#include "Dialogs.h"
#include "GuardaDigitado.h"
#include "Pontuacao.h"
#include "Servicos.h"
#include "TextosRespondentes.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

TfrmDigNaoRespondidosRespondente *frmDigNaoRespondidosRespondente = nullptr;

// The guard is told not to mark on show. editar calls marcar after it fills the panel instead.
TfrmDigNaoRespondidosRespondente::TfrmDigNaoRespondidosRespondente(QWidget *parent) : QDialog(parent)
{
    // Esc and the title bar ask before an answer typed in the panel goes
    m_guarda = new GuardaDigitado(this);
    m_guarda->setMarcaAoMostrar(false);
    setObjectName(QStringLiteral("frmDigNaoRespondidosRespondente"));
    setWindowTitle(QStringLiteral("CONTROLES DO DIAGNÓSTICO NÃO RESPONDIDOS POR RESPONDENTE"));
    setModal(true);
    resize(820, 560);
    auto *raiz = new QVBoxLayout(this);
    raiz->addWidget(
        new QLabel(QStringLiteral("CONTROLES DO DIAGNÓSTICO NÃO RESPONDIDOS POR RESPONDENTE"), this));
    lstControles = new QListWidget(this);
    lstControles->setObjectName(QStringLiteral("lstControles"));
    lstControles->setWordWrap(true);
    raiz->addWidget(lstControles, 1);
    auto *botoesLista = new QHBoxLayout;
    auto *btnResponder = new QPushButton(QStringLiteral("Responder"), this);
    btnResponder->setObjectName(QStringLiteral("btnResponder"));
    auto *btnExplicar = new QPushButton(QStringLiteral("?"), this);
    btnExplicar->setObjectName(QStringLiteral("btnExplicar"));
    botoesLista->addWidget(btnResponder);
    botoesLista->addWidget(btnExplicar);
    botoesLista->addStretch();
    raiz->addLayout(botoesLista);

    pnlDetalhe = new QFrame(this);
    pnlDetalhe->setObjectName(QStringLiteral("pnlDetalhe"));
    pnlDetalhe->setFrameShape(QFrame::StyledPanel);
    auto *detalhe = new QVBoxLayout(pnlDetalhe);
    lblPergunta = new QLabel(pnlDetalhe);
    lblPergunta->setObjectName(QStringLiteral("lblPergunta"));
    lblPergunta->setWordWrap(true);
    detalhe->addWidget(lblPergunta);
    auto *linhaObs = new QHBoxLayout;
    linhaObs->addWidget(new QLabel(QStringLiteral("OBSERVAÇOES GERAIS"), pnlDetalhe));
    lblContador = new QLabel(pnlDetalhe);
    lblContador->setObjectName(QStringLiteral("lblContador"));
    linhaObs->addStretch();
    linhaObs->addWidget(lblContador);
    detalhe->addLayout(linhaObs);
    mmObservacao = new QPlainTextEdit(pnlDetalhe);
    mmObservacao->setObjectName(QStringLiteral("mmObservacao"));
    mmObservacao->setMaximumHeight(90);
    // The column keeps 300 characters: the box takes no more.
    LimitarTexto(mmObservacao, lblContador, TAMANHO_OBSERVACAO);
    detalhe->addWidget(mmObservacao);
    auto *linhaNivel = new QHBoxLayout;
    linhaNivel->addWidget(new QLabel(QStringLiteral("Nível de Maturidade / Aderência "), pnlDetalhe));
    cbxNivel = new QComboBox(pnlDetalhe);
    cbxNivel->setObjectName(QStringLiteral("cbxNivel"));
    // Each level's number is stored as item data, so editar finds a row's level with findData and
    // Salvar reads it back with currentData.
    for (int n : Pontuacao::niveis())
        cbxNivel->addItem(Pontuacao::legendaNivel(n), n);
    linhaNivel->addWidget(cbxNivel, 1);
    detalhe->addLayout(linhaNivel);
    raiz->addWidget(pnlDetalhe);

    auto *botoes = new QHBoxLayout;
    auto *btnSalvar = new QPushButton(QStringLiteral("Salvar"), this);
    btnSalvar->setObjectName(QStringLiteral("btnSalvar"));
    auto *btnVoltar = new QPushButton(QStringLiteral("Voltar"), this);
    btnVoltar->setObjectName(QStringLiteral("btnVoltar"));
    botoes->addStretch();
    botoes->addWidget(btnSalvar);
    botoes->addWidget(btnVoltar);
    raiz->addLayout(botoes);

    connect(btnResponder, &QPushButton::clicked, this, &TfrmDigNaoRespondidosRespondente::btnResponderClick);
    connect(lstControles, &QListWidget::itemDoubleClicked, this,
            &TfrmDigNaoRespondidosRespondente::btnResponderClick);
    // The explanation is DET_DIAGNOSTICO of the selected row. With an empty list, currentRow is -1
    // and nothing is shown.
    connect(btnExplicar, &QPushButton::clicked, this, [this] {
        const int l = lstControles->currentRow();
        if (l >= 0 && l < m_linhas.size())
            Dialogs::information(m_linhas.at(l).explicacao);
    });
    connect(btnSalvar, &QPushButton::clicked, this, &TfrmDigNaoRespondidosRespondente::btnSalvarClick);
    connect(btnVoltar, &QPushButton::clicked, this, &TfrmDigNaoRespondidosRespondente::btnVoltarClick);
    m_instancia.registrar(frmDigNaoRespondidosRespondente, this);
}

TfrmDigNaoRespondidosRespondente::~TfrmDigNaoRespondidosRespondente() = default;

// Clears any edit from an earlier showing before reading, so an id from another respondent can
// never be stored under this one. Returns exec's result.
int TfrmDigNaoRespondidosRespondente::abrir(int idRespondente)
{
    // Nothing of an earlier showing (another respondent's, or an answer left
    // by Esc or the title bar) is in edit now.
    m_respondente = idRespondente;
    m_editada = 0;
    pnlDetalhe->hide();
    ler();
    return exec();
}

// Every close path (accept, reject, Esc and the title bar) ends here. That is why the edit is
// always forgotten once the dialog closes.
void TfrmDigNaoRespondidosRespondente::done(int resultado)
{
    m_editada = 0;
    pnlDetalhe->hide();
    QDialog::done(resultado);
}

// Asks only for unanswered rows (soNaoRespondidas true). With no connection the list becomes
// empty, which Salvar treats as all answered. The first row is selected but not opened.
void TfrmDigNaoRespondidosRespondente::ler()
{
    Connection *c = Servicos::conexao();
    m_linhas = c ? Respondentes::Linhas(*c, m_respondente, true) : QList<Respondentes::LinhaResposta>{};
    lstControles->clear();
    for (const Respondentes::LinhaResposta &l : std::as_const(m_linhas))
        lstControles->addItem(l.pergunta);
    if (!m_linhas.isEmpty())
        lstControles->setCurrentRow(0);
}

// Ignores an index outside the list. m_editada takes the row's id and not its index, because ler
// can rebuild m_linhas and shift the rows.
void TfrmDigNaoRespondidosRespondente::editar(int linha)
{
    if (linha < 0 || linha >= m_linhas.size())
        return;
    m_editada = m_linhas.at(linha).id;
    lstControles->setCurrentRow(linha);
    const Respondentes::LinhaResposta &l = m_linhas.at(linha);
    lblPergunta->setText(l.pergunta);
    mmObservacao->setPlainText(l.observacao);
    // If the row's level is not among the combo's items, findData gives -1 and the combo is left
    // with no selection.
    cbxNivel->setCurrentIndex(cbxNivel->findData(l.nivel));
    pnlDetalhe->show();
    // Called only after the question, observation and level are in place.
    m_guarda->marcar();
    mmObservacao->setFocus();
}

// Clicking the row already open does nothing. Moving to another row while the panel is open first
// asks the guard. If the user keeps the typed answer, the list selection goes back to the open row
// and focus returns to its observation.
void TfrmDigNaoRespondidosRespondente::btnResponderClick()
{
    const int linha = lstControles->currentRow();
    if (linha < 0 || linha >= m_linhas.size())
        return;
    // The open row is found by id, since its position in m_linhas may differ from the selected
    // row.
    const auto aberta =
        std::find_if(m_linhas.cbegin(), m_linhas.cend(),
                     [this](const Respondentes::LinhaResposta &l) { return l.id == m_editada; });
    if (pnlDetalhe->isVisible() && aberta != m_linhas.cend()) {
        if (aberta->id == m_linhas.at(linha).id)
            return; // already open
        // an answer half typed on another control goes only when the user agrees
        if (!m_guarda->podeDescartar()) {
            lstControles->setCurrentRow(int(aberta - m_linhas.cbegin()));
            mmObservacao->setFocus();
            return;
        }
    }
    editar(linha);
}

void TfrmDigNaoRespondidosRespondente::btnSalvarClick()
{
    Connection *c = Servicos::conexao();
    // Stores only when the panel is open and the id in edit is still one of the listed rows.
    // Otherwise nothing is written, but the list is still reloaded.
    const bool emEdicao =
        pnlDetalhe->isVisible() &&
        std::any_of(m_linhas.cbegin(), m_linhas.cend(),
                    [this](const Respondentes::LinhaResposta &l) { return l.id == m_editada; });
    if (c && emEdicao) {
        QString erro;
        // The whole observation text is passed on every save, so an emptied box clears the stored
        // observation.
        if (!Respondentes::GravarResposta(*c, m_respondente, m_editada, cbxNivel->currentData().toInt(),
                                          mmObservacao->toPlainText(), &erro))
            Dialogs::error(TextosRespondentes::ERRO_SALVAR_RESPOSTA + erro);
    }
    // A failed save is reported, and the dialog still reloads and moves on. A row saved below
    // level 9 leaves the list. For example, with three rows left, answering the first at level 4
    // leaves two, and editar(0) opens the new first. A row saved at 9 stays in the list.
    m_editada = 0;
    ler();
    // Nothing left to answer: the user is told, and the dialog closes through accept.
    if (m_linhas.isEmpty()) {
        Dialogs::information(TextosRespondentes::TODOS_RESPONDIDOS_DIALOGO);
        accept();
        return;
    }
    editar(0);
}

void TfrmDigNaoRespondidosRespondente::btnVoltarClick()
{
    // Goes through done like every other close, so the row in edit is dropped without saving.
    reject();
}
