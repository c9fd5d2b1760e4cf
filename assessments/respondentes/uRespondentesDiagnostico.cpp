/*
 * Runs the docked screen that lists the respondents of the current run and keeps them. Each time
 * it is shown it reads the run and its title, loads the controller's support group into qryGA and
 * the run's respondents into qryRESPDIAG. One dataset feeds both the grid and the detail panel: a
 * DataBinder and three CampoData fields copy the current row in while the panel is hidden. Editing
 * starts with Novo or Editar, which show pnlDetalhe, and ends with Salvar or Cancelar, which hide
 * it. estados() is called after each change to enable the buttons for that state. A new respondent
 * is stored through Respondentes::Criar rather than by posting the dataset, then invited with its
 * access code; opening a respondent's answers goes through the access panel unless the session
 * skips it.
 */
#include "uRespondentesDiagnostico.h"

#include "CaixaCatalogo.h"
#include "CampoData.h"
#include "Clock.h"
#include "Connection.h"
#include "ConviteRespondente.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "DiagnosticoAtual.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "GradeDataset.h"
#include "Gravacao.h"
#include "GuardaDigitado.h"
#include "Respondentes.h"
#include "Servicos.h"
#include "Sessao.h"
#include "TextosRespondentes.h"
#include "uCriarDiagnostico.h"
#include "uFormularios.h"
#include "uLogAcoes.h"
#include "uRelRespondente.h"
#include "uResponderDiagnosticoRespondente.h"
#include "uVisualizarTabulacaoRespondente.h"

#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// Set by m_instancia.registrar at the end of the constructor; the answering form reaches this one
// through it to read respondenteAtual, hide the access panel and reload the list.
TfrmRespondentesDiagnostico *frmRespondentesDiagnostico = nullptr;

namespace {

// Key field of a respondent row, used to read, locate and reselect the current respondent.
const QString kIdRespondente = QStringLiteral("ID_TABDIAGNOSTICO");
// Light red used by the grid's colour rule for respondents that Respondentes::Atrasado reports as
// late.
const QColor kRespondenteAtrasado(0xFF, 0x80, 0x80);

// Creates a push button owned by pai and names it, so each can be found by object name.
QPushButton *botaoRespondentes(const QString &texto, const QString &nome, QWidget *pai)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    return b;
}

// Date boxes are plain line edits at a fixed 110 pixel width; parsing and writing are left to the
// CampoData that wraps each one.
QLineEdit *caixaData(const QString &nome, QWidget *pai)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setFixedWidth(110);
    return e;
}

} // namespace

TfrmRespondentesDiagnostico::TfrmRespondentesDiagnostico(QWidget *parent) : FormDocado(parent)
{
    setObjectName(QStringLiteral("frmRespondentesDiagnostico"));
    setWindowTitle(QStringLiteral("CADASTRO DE RESPONDENTES DO DIAGNÓSTICO"));
    // The guard does not mark itself on show; spbNovoClick and spbEditarClick mark it, and
    // estados() clears it whenever the detail panel is hidden.
    m_guarda = new GuardaDigitado(this);
    m_guarda->setMarcaAoMostrar(false);
    m_guarda->setVigiaEsc(false);
    qryRESPDIAG = Servicos::novoDataset(this);
    qryRESPDIAG->setObjectName(QStringLiteral("qryRESPDIAG"));
    Respondentes::Configurar(*qryRESPDIAG);
    qryGA = Servicos::novoDataset(this);
    qryGA->setObjectName(QStringLiteral("qryGA"));
    setDatasets({qryRESPDIAG, qryGA});

    auto *raiz = new QVBoxLayout(this);
    auto *titulo = new QLabel(QStringLiteral("CADASTRO DE RESPONDENTES DO DIAGNÓSTICO"), this);
    titulo->setObjectName(QStringLiteral("lblTitulo"));
    QFont f = titulo->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    titulo->setFont(f);
    raiz->addWidget(titulo);
    auto *barra = new QHBoxLayout;
    spbNovo = botaoRespondentes(QStringLiteral("Novo"), QStringLiteral("spbNovo"), this);
    spbEditar = botaoRespondentes(QStringLiteral("    Editar"), QStringLiteral("spbEditar"), this);
    spbSalvar = botaoRespondentes(QStringLiteral("    Salvar"), QStringLiteral("spbSalvar"), this);
    spbCancelar = botaoRespondentes(QStringLiteral("Cancelar"), QStringLiteral("spbCancelar"), this);
    spbExcluir = botaoRespondentes(QStringLiteral("    Excluir"), QStringLiteral("spbExcluir"), this);
    spbReEnviar = botaoRespondentes(QStringLiteral("Re-Enviar"), QStringLiteral("spbReEnviar"), this);
    spbAbrir = botaoRespondentes(QStringLiteral("Abrir"), QStringLiteral("spbAbrir"), this);
    spbTabulacao = botaoRespondentes(QStringLiteral("Tabulação"), QStringLiteral("spbTabulacao"), this);
    spbImprimir = botaoRespondentes(QStringLiteral("Imprimir"), QStringLiteral("spbImprimir"), this);
    spbVoltar = botaoRespondentes(QStringLiteral("Voltar"), QStringLiteral("spbVoltar"), this);
    for (QPushButton *b : {spbNovo, spbEditar, spbSalvar, spbCancelar, spbExcluir, spbReEnviar, spbAbrir,
                           spbTabulacao, spbImprimir, spbVoltar})
        barra->addWidget(b);
    barra->addStretch();
    raiz->addLayout(barra);

    // The access panel, 40 pixels from the top of the form, over the list.
    pnlAcesso = new QFrame(this);
    pnlAcesso->setObjectName(QStringLiteral("pnlAcesso"));
    pnlAcesso->setFrameShape(QFrame::StyledPanel);
    pnlAcesso->setAutoFillBackground(true);
    auto *acesso = new QVBoxLayout(pnlAcesso);
    acesso->addWidget(new QLabel(QStringLiteral("SENHA DE ACESSO AO QUESTIONÁRIO"), pnlAcesso));
    lblTituloAcesso = new QLabel(pnlAcesso);
    lblTituloAcesso->setObjectName(QStringLiteral("lblTituloAcesso"));
    acesso->addWidget(lblTituloAcesso);
    edtSenha = new QLineEdit(pnlAcesso);
    edtSenha->setObjectName(QStringLiteral("edtSenha"));
    edtSenha->setEchoMode(QLineEdit::Password);
    edtSenha->setMaxLength(8);
    acesso->addWidget(edtSenha);
    auto *botoesAcesso = new QHBoxLayout;
    auto *btnEntrar = botaoRespondentes(QStringLiteral("ENTRAR"), QStringLiteral("btnEntrar"), pnlAcesso);
    auto *btnSair = botaoRespondentes(QStringLiteral("SAIR"), QStringLiteral("btnSair"), pnlAcesso);
    botoesAcesso->addWidget(btnEntrar);
    botoesAcesso->addWidget(btnSair);
    acesso->addLayout(botoesAcesso);
    // The panel is not added to any layout, so it floats at a fixed geometry over the grid; this
    // is why spbAbrirClick calls raise() after show().
    pnlAcesso->setGeometry(20, 40, 420, 150);

    pnlDetalhe = new QFrame(this);
    pnlDetalhe->setObjectName(QStringLiteral("pnlDetalhe"));
    pnlDetalhe->setFrameShape(QFrame::StyledPanel);
    auto *detalhe = new QVBoxLayout(pnlDetalhe);
    detalhe->addWidget(new QLabel(QStringLiteral("DETALHE DO CADASTRO DE RESPONDENTE"), pnlDetalhe));
    auto *campos = new QFormLayout;
    cbxRespondente = new QComboBox(pnlDetalhe);
    cbxRespondente->setObjectName(QStringLiteral("cbxRespondente"));
    cbxRespondente->setMinimumWidth(320);
    edtCriacao = caixaData(QStringLiteral("edtCriacao"), pnlDetalhe);
    edtLimite = caixaData(QStringLiteral("edtLimite"), pnlDetalhe);
    edtTabulacao = caixaData(QStringLiteral("edtTabulacao"), pnlDetalhe);
    cbxStatus = new QComboBox(pnlDetalhe);
    cbxStatus->setObjectName(QStringLiteral("cbxStatus"));
    cbxStatus->addItems({QStringLiteral("Aberto"), QStringLiteral("Concluído")});
    campos->addRow(QStringLiteral("Respondente"), cbxRespondente);
    campos->addRow(QStringLiteral("Data Criação"), edtCriacao);
    campos->addRow(QStringLiteral("Data Limite"), edtLimite);
    campos->addRow(QStringLiteral("Data Tabulação"), edtTabulacao);
    campos->addRow(QStringLiteral("Status"), cbxStatus);
    detalhe->addLayout(campos);
    raiz->addWidget(pnlDetalhe);

    dbgRespondentes = new QTableView(this);
    dbgRespondentes->setObjectName(QStringLiteral("dbgRespondentes"));
    raiz->addWidget(dbgRespondentes, 1);
    // The model reads the rows of qryRESPDIAG; the rule below is evaluated per row against today's
    // date, so colouring changes with Clock::today() and not with a reload.
    auto *modelo = new DatasetModel(qryRESPDIAG, dbgRespondentes);
    // Late rows in light red: the text, and the background when selected.
    modelo->addColorRule(
        {.foreground = kRespondenteAtrasado,
         .selectedBackground = kRespondenteAtrasado,
         .rowWhen = [](const Dataset &ds, int linha) {
             const QDate limite =
                 ds.rowValue(linha, ds.fieldIndex(QStringLiteral("DTALIM_TABDIAGNOSTICO"))).toDate();
             const int status =
                 ds.rowValue(linha, ds.fieldIndex(QStringLiteral("STATUS_TABDIAGNOSTICO"))).toInt();
             return Respondentes::Atrasado(limite, status, Clock::today());
         }});
    auto *grade = new GradeDataset(dbgRespondentes, modelo);
    grade->setColunas(
        {{QStringLiteral("NME_GRUPOAPOIO"), QStringLiteral("NOME DO RESPONDENTE"), 30},
         {QStringLiteral("FUNCAO_GRUPOAPOIO"), QStringLiteral("FUNÇÃO"), 30},
         {QStringLiteral("DTA_TABDIAGNOSTICO"), QStringLiteral("DATA ENVIO"), 30, Qt::AlignCenter},
         {QStringLiteral("DTALIM_TABDIAGNOSTICO"), QStringLiteral("DATA LIMITE"), 30, Qt::AlignCenter},
         {QStringLiteral("DTADEV_TABDIAGNOSTICO"), QStringLiteral("DATA RESPOSTA"), 30, Qt::AlignCenter},
         {QStringLiteral("RESPOSTAS"), QStringLiteral("RESPOSTAS"), 30, Qt::AlignCenter},
         {QStringLiteral("STATUS"), QStringLiteral("STATUS"), 30, Qt::AlignCenter}});
    setGradeAjustada(dbgRespondentes);

    m_binder = new DataBinder(qryRESPDIAG, this);
    m_binder->setAutoEdit(false);
    // The status combo stores 0 for its first item "Aberto" and 1 for "Concluído"; spbAbrirClick
    // relies on 1 meaning a concluded respondent.
    m_binder->bindValues(cbxStatus, QStringLiteral("STATUS_TABDIAGNOSTICO"), {0, 1});
    m_pessoa = new CaixaCatalogo(cbxRespondente, qryGA, QStringLiteral("NME_GRUPOAPOIO"),
                                 QStringLiteral("ID_GRUPOAPOIO"), qryRESPDIAG,
                                 QStringLiteral("ID_GRUPOAPOIO"), this);
    // With AoGravar the typed dates reach the dataset only when gravar() is called (edit path of
    // spbSalvarClick); until then the checks read them through digitada().
    m_criacao =
        new CampoData(edtCriacao, QStringLiteral("DTA_TABDIAGNOSTICO"), CampoData::Escrita::AoGravar, this);
    m_limite =
        new CampoData(edtLimite, QStringLiteral("DTALIM_TABDIAGNOSTICO"), CampoData::Escrita::AoGravar, this);
    m_devolucao = new CampoData(edtTabulacao, QStringLiteral("DTADEV_TABDIAGNOSTICO"),
                                CampoData::Escrita::AoGravar, this);
    for (CampoData *d : {m_criacao, m_limite, m_devolucao})
        d->setDataset(qryRESPDIAG);

    connect(spbNovo, &QPushButton::clicked, this, &TfrmRespondentesDiagnostico::spbNovoClick);
    connect(spbEditar, &QPushButton::clicked, this, &TfrmRespondentesDiagnostico::spbEditarClick);
    connect(spbSalvar, &QPushButton::clicked, this, &TfrmRespondentesDiagnostico::spbSalvarClick);
    connect(spbCancelar, &QPushButton::clicked, this, &TfrmRespondentesDiagnostico::spbCancelarClick);
    connect(spbExcluir, &QPushButton::clicked, this, &TfrmRespondentesDiagnostico::spbExcluirClick);
    connect(spbReEnviar, &QPushButton::clicked, this, &TfrmRespondentesDiagnostico::spbReEnviarClick);
    connect(spbAbrir, &QPushButton::clicked, this, &TfrmRespondentesDiagnostico::spbAbrirClick);
    connect(spbTabulacao, &QPushButton::clicked, this, &TfrmRespondentesDiagnostico::spbTabulacaoClick);
    connect(spbImprimir, &QPushButton::clicked, this, &TfrmRespondentesDiagnostico::spbImprimirClick);
    connect(spbVoltar, &QPushButton::clicked, this, &QWidget::close);
    connect(btnEntrar, &QPushButton::clicked, this, &TfrmRespondentesDiagnostico::btnEntrarClick);
    connect(btnSair, &QPushButton::clicked, this, &TfrmRespondentesDiagnostico::esconderAcesso);
    // Moving in the grid refreshes the detail widgets only while the panel is hidden, so scrolling
    // never overwrites what is being typed during an edit.
    connect(qryRESPDIAG, &Dataset::currentChanged, this, [this] {
        if (!pnlDetalhe->isVisible()) {
            m_binder->load();
            for (CampoData *d : {m_criacao, m_limite, m_devolucao})
                d->mostrar();
        }
    });
    m_instancia.registrar(frmRespondentesDiagnostico, this);
}

TfrmRespondentesDiagnostico::~TfrmRespondentesDiagnostico() = default;

int TfrmRespondentesDiagnostico::respondenteAtual() const
{
    // Returns 0 when the dataset is closed or has no current row (recNo below 0); every caller
    // treats a value of 0 or less as "no respondent".
    return qryRESPDIAG->isActive() && qryRESPDIAG->recNo() >= 0 ? qryRESPDIAG->value(kIdRespondente).toInt()
                                                                : 0;
}

// If there is no connection nothing is loaded and the panels keep their previous state.
void TfrmRespondentesDiagnostico::aoMostrar()
{
    Connection *c = Servicos::conexao();
    if (!c)
        return;
    // The run id comes from DiagnosticoAtual at each show, so reopening the form follows whatever
    // run is current then.
    m_cenario = DiagnosticoAtual::instancia().cenario();
    m_titulo = c->scalar(QStringLiteral("SELECT TITULO_LOTEDIAGNOSTICO FROM lotediagnostico WHERE "
                                        "ID_LOTEDIAGNOSTICO = :ID AND ID_LICENCIADO = :LIC"),
                         {{QStringLiteral("ID"), m_cenario}, {QStringLiteral("LIC"), nID_Licenciado}})
                   .toString();
    RegistrarLog(LOG_AREA_RESPONDENTE,
                 QStringLiteral("ACESSOU: ") + Sessao::rotuloAgente() + QLatin1Char('\r') + m_titulo);
    lblTituloAcesso->setText(m_titulo);
    // A failure opening the support group is reported but does not stop loading; the respondent
    // combo then lists whatever qryGA holds.
    if (!Respondentes::AbrirGrupoApoio(*qryGA, nID_Controlador))
        Dialogs::error(qryGA->lastError());
    m_pessoa->recarregarLista();
    // The respondent list is reloaded after the combo list, so the combo can show the person of
    // the row that becomes current.
    recarregar();
    pnlAcesso->hide();
    pnlDetalhe->hide();
    estados();
    dbgRespondentes->setFocus();
}

void TfrmRespondentesDiagnostico::aoFechar()
{
    // The run list behind shows the respondents and answers of now.
    if (frmCriarDiagnostico && frmCriarDiagnostico->isVisible())
        frmCriarDiagnostico->Recarregar();
}

void TfrmRespondentesDiagnostico::recarregar()
{
    // The current id is taken before reopening, because Abrir repositions the dataset.
    const int antes = respondenteAtual();
    if (!Respondentes::Abrir(*qryRESPDIAG, m_cenario))
        Dialogs::error(qryRESPDIAG->lastError());
    // Falls back to the first row when there was no respondent before (id 0) or the old one is
    // gone, for example after a deletion.
    if (antes <= 0 || !qryRESPDIAG->locate(kIdRespondente, antes))
        qryRESPDIAG->first();
    m_binder->load();
    for (CampoData *d : {m_criacao, m_limite, m_devolucao})
        d->mostrar();
}

// Editing state is read from the visibility of pnlDetalhe, so the callers must show or hide the
// panel before calling this.
void TfrmRespondentesDiagnostico::estados()
{
    const bool editando = pnlDetalhe->isVisible();
    // Levels 2 to 8 only open and leave; 0, 1 and 9 have every button, nobody none.
    const bool gestor = Sessao::podeGerir();
    spbSalvar->setEnabled(editando && gestor);
    spbCancelar->setEnabled(editando && gestor);
    for (QPushButton *b : {spbNovo, spbEditar, spbExcluir, spbTabulacao})
        b->setEnabled(!editando && gestor);
    spbAbrir->setEnabled(!editando);
    spbVoltar->setEnabled(!editando);
    spbReEnviar->setEnabled(!editando && gestor);
    // The print button also needs frmRelRespondente to exist; a null pointer leaves it disabled.
    spbImprimir->setEnabled(!editando && gestor && frmRelRespondente);
    // The person can be chosen only on a new row; an existing respondent keeps its person while
    // editing.
    cbxRespondente->setEnabled(editando && m_novo);
    if (!editando)
        m_guarda->esquecer();
}

void TfrmRespondentesDiagnostico::spbNovoClick()
{
    // Nothing happens without a run (m_cenario 0) or when append() fails.
    if (m_cenario <= 0 || !qryRESPDIAG->append())
        return;
    // The licensee, run and status 0 ("Aberto") are filled in before the binder loads, so the
    // panel opens showing them.
    qryRESPDIAG->setValue(QStringLiteral("ID_LICENCIADO"), nID_Licenciado);
    qryRESPDIAG->setValue(QStringLiteral("ID_LOTEDIAGNOSTICO"), m_cenario);
    qryRESPDIAG->setValue(QStringLiteral("STATUS_TABDIAGNOSTICO"), 0);
    m_novo = true;
    // Clearing m_incerta makes this new entry start fresh, instead of being matched against the
    // outcome of an earlier save.
    m_incerta.esquecer();
    m_binder->load();
    for (CampoData *d : {m_criacao, m_limite, m_devolucao})
        d->mostrar();
    // Index -1 leaves the person blank, so the user must choose one; an unchosen person is
    // reported by Checar.
    cbxRespondente->setCurrentIndex(-1);
    pnlDetalhe->show();
    estados();
    m_guarda->marcar();
    cbxRespondente->setFocus();
}

void TfrmRespondentesDiagnostico::spbEditarClick()
{
    // Needs a current respondent and a dataset that accepts edit(); otherwise the panel does not
    // open.
    if (respondenteAtual() <= 0 || !qryRESPDIAG->edit())
        return;
    m_novo = false;
    pnlDetalhe->show();
    estados();
    m_guarda->marcar();
    edtCriacao->setFocus();
}

void TfrmRespondentesDiagnostico::spbSalvarClick()
{
    // Checks the typed creation and limit dates and the chosen person before anything is written.
    // Checar returns which field failed, and the ternary below puts the focus there; any other
    // field value falls to the respondent combo.
    const Respondentes::Checagem ch =
        Respondentes::Checar(m_criacao->digitada().data, m_limite->digitada().data,
                             qryRESPDIAG->value(QStringLiteral("ID_GRUPOAPOIO")).toInt());
    if (!ch.ok()) {
        Dialogs::information(ch.mensagem);
        (ch.campo == Respondentes::Campo::Criacao  ? static_cast<QWidget *>(edtCriacao)
         : ch.campo == Respondentes::Campo::Limite ? static_cast<QWidget *>(edtLimite)
                                                   : static_cast<QWidget *>(cbxRespondente))
            ->setFocus();
        return;
    }
    // The tabulation date may stay empty, but not hold a text that is no date.
    if (!CampoData::aceitarDatas(qryRESPDIAG))
        return;
    Connection *c = Servicos::conexao();
    if (!c)
        return;
    // Edit path: copy the three typed dates into the row, then post it. If posting fails the panel
    // stays open with the typed data.
    if (!m_novo) {
        // A plain save keeps the code already mailed.
        for (CampoData *d : {m_criacao, m_limite, m_devolucao})
            d->gravar();
        if (!GravarDataset(qryRESPDIAG, TextosRespondentes::ERRO_CADASTRAR))
            return;
        pnlDetalhe->hide();
        recarregar();
        estados();
        return;
    }
    // New path: the appended row is never posted; its values are gathered into NovoRespondente and
    // stored by Criar, which returns the new id and fills codigo and erro.
    Respondentes::NovoRespondente n;
    n.cenario = m_cenario;
    n.pessoa = qryRESPDIAG->value(QStringLiteral("ID_GRUPOAPOIO")).toInt();
    n.criacao = m_criacao->digitada().data;
    n.limite = m_limite->digitada().data;
    n.devolucao = m_devolucao->digitada().data;
    // Only the second item maps to status 1; index 0 or -1 gives 0.
    n.status = cbxStatus->currentIndex() == 1 ? 1 : 0;
    QString codigo;
    QString erro;
    // stored by the last "Salvar": that respondent is invited, with the code stored then
    const int id = Respondentes::Criar(*c, n, &codigo, &erro, &m_incerta);
    if (id <= 0) {
        // The panel stays with what was typed.
        Dialogs::error(TextosRespondentes::ERRO_CADASTRAR + erro);
        return;
    }
    // The appended buffer row is dropped and the list reopened from the database, which now holds
    // the row Criar stored; locate then stands on the new id.
    qryRESPDIAG->cancel();
    pnlDetalhe->hide();
    if (!Respondentes::Abrir(*qryRESPDIAG, m_cenario))
        Dialogs::error(qryRESPDIAG->lastError());
    qryRESPDIAG->locate(kIdRespondente, id);
    estados();
    // Nothing is sent when Criar returns no code.
    if (codigo.isEmpty()) // stored before, its code not readable now: "Reenviar" sends it
        Dialogs::warning(TextosRespondentes::ERRO_ENVIO + TextosRespondentes::SENHA_INDISPONIVEL);
    else
        ConviteRespondente::Enviar(id, codigo, this);
}

void TfrmRespondentesDiagnostico::spbCancelarClick()
{
    qryRESPDIAG->cancel();
    pnlDetalhe->hide();
    m_binder->load();
    for (CampoData *d : {m_criacao, m_limite, m_devolucao})
        d->mostrar();
    estados();
}

void TfrmRespondentesDiagnostico::spbExcluirClick()
{
    // Deletion needs a current respondent and the user's confirmation.
    if (respondenteAtual() <= 0 || !Dialogs::question(TextosRespondentes::PERGUNTA_EXCLUIR))
        return;
    ExcluirRegistro(qryRESPDIAG, QStringLiteral("Erro ao Excluir Respondente: "));
    estados();
}

void TfrmRespondentesDiagnostico::spbReEnviarClick()
{
    // Needs a current respondent and a connection before asking anything.
    const int id = respondenteAtual();
    Connection *c = Servicos::conexao();
    if (id <= 0 || !c)
        return;
    if (!Dialogs::question(TextosRespondentes::PERGUNTA_REENVIAR)) {
        Dialogs::information(TextosRespondentes::OPERACAO_ABORTADA);
        return;
    }
    // The same code as the first invitation.
    const std::optional<QString> codigo = Respondentes::Codigo(*c, id);
    // When Codigo has no value the invitation is not sent and the user is warned instead.
    if (!codigo) {
        Dialogs::warning(TextosRespondentes::ERRO_ENVIO + TextosRespondentes::SENHA_INDISPONIVEL);
        return;
    }
    ConviteRespondente::Enviar(id, *codigo, this);
}

// Opening is refused without a current respondent.
void TfrmRespondentesDiagnostico::spbAbrirClick()
{
    if (respondenteAtual() <= 0)
        return;
    // Unless Sessao::nivelAte(1) holds, a respondent whose status is 1 ("Concluído") cannot be
    // opened.
    if (!Sessao::nivelAte(1) && qryRESPDIAG->value(QStringLiteral("STATUS_TABDIAGNOSTICO")).toInt() == 1) {
        Dialogs::information(TextosRespondentes::FINALIZADO_NAO_ABRE);
        return;
    }
    // A global administrator goes straight to the answers, without the access panel.
    if (Sessao::administradorGlobal()) {
        mostrarResponder();
        return;
    }
    edtSenha->clear();
    pnlAcesso->show();
    pnlAcesso->raise();
    edtSenha->setFocus();
}

// Checks the typed access code before opening the answers; sessions where Sessao::nivelAte(1)
// holds skip the check.
void TfrmRespondentesDiagnostico::btnEntrarClick()
{
    const int id = respondenteAtual();
    Connection *c = Servicos::conexao();
    if (id <= 0 || !c)
        return;
    if (!Sessao::nivelAte(1)) {
        // An empty code is not sent for checking; the focus returns to the box.
        if (edtSenha->text().isEmpty()) {
            edtSenha->setFocus();
            return;
        }
        // Only Liberada falls through to open the answers. An invalid code keeps the panel open
        // for another try. Bloqueada and Indisponivel close the panel, clearing the typed code.
        switch (Respondentes::ConferirCodigo(*c, id, edtSenha->text())) {
        case EntradaArea::Liberada:
            break;
        case EntradaArea::CodigoInvalido:
            Dialogs::information(TextosRespondentes::SENHA_INVALIDA);
            edtSenha->setFocus();
            return;
        case EntradaArea::Bloqueada:
            Dialogs::warning(TextosRespondentes::SENHA_BLOQUEADA);
            esconderAcesso();
            return;
        case EntradaArea::Indisponivel:
            Dialogs::warning(TextosRespondentes::SENHA_INDISPONIVEL);
            esconderAcesso();
            return;
        }
    }
    mostrarResponder();
}

void TfrmRespondentesDiagnostico::esconderAcesso()
{
    edtSenha->clear();
    pnlAcesso->hide();
}

// The answering form reads respondenteAtual when it is shown, so the grid must still stand on the
// chosen respondent at this point; a missing form does nothing.
void TfrmRespondentesDiagnostico::mostrarResponder()
{
    QWidget *f = Formularios::form(QStringLiteral("frmResponderDiagnosticoRespondente"));
    if (!f)
        return;
    f->show();
    f->raise();
}

void TfrmRespondentesDiagnostico::spbTabulacaoClick()
{
    if (m_cenario <= 0)
        return;
    // After the tabulation form is given the run and title, the list is re-read, staying on the
    // same respondent.
    auto *tabulacao = Formularios::form<TfrmVisualizarTabulacaoRespondente>(
        QStringLiteral("frmVisualizarTabulacaoRespondente"));
    if (!tabulacao)
        return;
    tabulacao->abrir(m_cenario, m_titulo);
    recarregar();
}

void TfrmRespondentesDiagnostico::spbImprimirClick()
{
    // Printing needs a run and the report form; the report is shown over this form's window.
    if (m_cenario > 0 && frmRelRespondente)
        frmRelRespondente->Visualizar(window());
}
