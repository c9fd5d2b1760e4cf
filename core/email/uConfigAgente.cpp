/*
 * Edits the mail settings of one controller row. The constructor binds the mail-text, host, user
 * and port widgets to a cached-updates dataset on `controlador`, and FormShow reopens that dataset
 * on the id abrir() recorded, then puts it in edit mode. The two password pairs are sealed into
 * SMTP_PSW and PSWDSAR only when a test button or "Ok" is pressed. Connection tests run
 * asynchronously, and a counter keeps the test buttons and "Ok" disabled until every result has
 * come back. "Ok" writes the row and reloads ControladorAtual when it is the same controller; any
 * other close discards the cached edits.
 */
#include "uConfigAgente.h"
#include "JanelaPropria.h"
#include "Servicos.h"
#include "ui_uConfigAgente.h"

#include "ChaveAssistente.h"
#include "Connection.h"
#include "ControladorAtual.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "Gravacao.h"
#include "GuardaDigitado.h"
#include "ImapClient.h"
#include "MailSender.h"
#include "MenuLateral.h"
#include "RotasEmail.h"
#include "Sigilo.h"
#include "Trabalhadores.h"
#include "uFuncoes.h"
#include "uLogAcoes.h"
#include "uRepositorio.h"

#include <QCloseEvent>
#include <QFutureWatcher>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSpinBox>

TfrmConfigAgente *frmConfigAgente = nullptr;

namespace {

const QString kID = QStringLiteral("ID_CONTROLADOR");
const QString kSenhasDiferentes = QStringLiteral("Senhas não conferem. Tente Novamente");
const QString kSemChave = QStringLiteral(
    "A chave de sigilo desta instalação não está configurada (seguranca/chave_sigilo ou PRIVANTO_SEAL_KEY); "
    "a senha não pode ser gravada.");

// Panel colours of the two tabs (the active one darker).
const QString kCorAtiva = QStringLiteral("#7EB9EB");
const QString kCorInativa = QStringLiteral("#D1E7F8");

void registraLog(const QString &acao)
{
    RegistrarLog(acao, LOG_AGENTE_DE_TRATAMENTO);
}

} // namespace

TfrmConfigAgente::TfrmConfigAgente(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::TfrmConfigAgente>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmConfigAgente"));
    // borderless, centred at each show; Esc is not a way out of its settings,
    // and the window system's close asks before typed settings go
    new JanelaPropria(this, JanelaPropria::SemEsc);
    (new GuardaDigitado(this))->setVigiaEsc(false);

    qryConfigAgente = Servicos::novoDataset(this);
    qryConfigAgente->setObjectName(QStringLiteral("qryConfigAgente"));
    qryConfigAgente->setSql(QStringLiteral("SELECT * FROM controlador WHERE ID_CONTROLADOR = :PARAM"));
    // Writes go back to `controlador`, matched by ID_CONTROLADOR.
    qryConfigAgente->setUpdateTable(QStringLiteral("controlador"), kID);
    // Edits stay in the dataset until GravarDataset in btnOKClick; closeEvent drops them
    // otherwise.
    qryConfigAgente->setCachedUpdates(true);

    m_binder = new DataBinder(qryConfigAgente, this);
    // Edit mode is entered explicitly by FormShow, and only after the row has been read.
    m_binder->setAutoEdit(false);
    // The column is the widget name without its prefix, e.g. "mmTXT_MAILQUEST".mid(2) gives
    // "TXT_MAILQUEST", so renaming a widget rebinds it.
    for (QPlainTextEdit *mm :
         {ui->mmTXT_MAILQUEST, ui->mmTXT_MAILREL, ui->mmTXT_RECEBIMENTO, ui->mmTXT_REJEITADO,
          ui->mmTXT_AUTENTICADO, ui->mmTXT_PRORROGADO, ui->mmTXT_ATENDIDO, ui->mmTXT_NAOATENDIDO})
        m_binder->bind(mm, mm->objectName().mid(2));
    // Same rule with a three-letter prefix: "edtSMTP_HOST".mid(3) gives "SMTP_HOST"; the spin
    // boxes below follow it too.
    for (QLineEdit *edt :
         {ui->edtSMTP_HOST, ui->edtSMTP_USER, ui->edtSMTP_HOSTDSAR, ui->edtUSERDSAR, ui->edtPOP_HOSTDSAR})
        m_binder->bind(edt, edt->objectName().mid(3));
    for (QSpinBox *spn : {ui->edtSMTP_PORTA, ui->edtSMTP_PORTADSAR, ui->edtPOP_PORTADSAR})
        m_binder->bind(spn, spn->objectName().mid(3));

    connect(ui->spbIncluir, &QPushButton::clicked, this, &TfrmConfigAgente::spbIncluirClick);
    connect(ui->SpeedButton6, &QPushButton::clicked, this, &TfrmConfigAgente::SpeedButton6Click);
    connect(ui->SpeedButton7, &QPushButton::clicked, this, &TfrmConfigAgente::SpeedButton7Click);
    connect(ui->SpeedButton8, &QPushButton::clicked, this, &TfrmConfigAgente::SpeedButton8Click);
    connect(ui->btnOK, &QPushButton::clicked, this, &TfrmConfigAgente::btnOKClick);

    m_instancia.registrar(frmConfigAgente, this);
}

TfrmConfigAgente::~TfrmConfigAgente() = default;

void TfrmConfigAgente::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, so only a show the program requests reloads
    // the row.
    if (!event->spontaneous())
        FormShow();
}

void TfrmConfigAgente::abrir(int idControlador)
{
    // A window already open stays on the controller it was opened on.
    if (!isVisible())
        m_idPedido = idControlador;
    show();
    raise();
}

void TfrmConfigAgente::FormShow()
{
    // A repeated show while open must not reopen the dataset and lose what was typed.
    if (m_aberto)
        return;
    m_aberto = true;
    m_salvo = false;
    registraLog(LOG_ENTROU_CONFIGURACOES_GERAIS);

    selecionarCard(true);
    ui->pgcTextos->setCurrentIndex(0);
    ui->pgcGerais->setCurrentIndex(0);
    limparSenhas();

    // The controller the window was opened on, kept until the window closes.
    m_id = m_idPedido;

    qryConfigAgente->close();
    qryConfigAgente->setParam(QStringLiteral("PARAM"), m_id);
    // With m_id 0 nothing is opened; with a query that finds no row, lastError is empty and the
    // message reads "registro não encontrado".
    const bool lido = m_id > 0 && qryConfigAgente->open() && !qryConfigAgente->isEmpty();
    // The card stays disabled so nothing can be typed into a closed dataset.
    ui->crdConfig->setEnabled(lido);
    if (!lido) {
        const QString erro = qryConfigAgente->lastError();
        qryConfigAgente->close();
        ui->lblTitulo->setText(QStringLiteral("CONFIGURAÇÕES GERAIS :"));
        Dialogs::error(QStringLiteral("Erro ao abrir o Agente de Tratamento: ") +
                       (erro.isEmpty() ? QStringLiteral("registro não encontrado") : erro));
        return;
    }
    ui->lblTitulo->setText(QStringLiteral("CONFIGURAÇÕES GERAIS :") +
                           qryConfigAgente->value(QStringLiteral("NME_CONTROLADOR")).toString());
    qryConfigAgente->edit();
    ui->mmTXT_MAILQUEST->setFocus();
}

void TfrmConfigAgente::closeEvent(QCloseEvent *event)
{
    if (testando()) { // the running test reports back here
        event->ignore();
        return;
    }
    if (m_aberto) {
        m_aberto = false;
        if (!m_salvo) { // leaving other than by "Ok" keeps nothing half-made
            if (qryConfigAgente->isEditing())
                qryConfigAgente->cancel();
            // The open record edit and whatever is already held in the cached updates are both
            // dropped.
            qryConfigAgente->cancelUpdates();
        }
        qryConfigAgente->close();
        // Typed passwords do not stay in the widgets after the window closes.
        limparSenhas();
        registraLog(LOG_SAIU_CONFIGURACOES_GERAIS);
    }
    event->accept();
}

void TfrmConfigAgente::selecionarCard(bool textos)
{
    ui->crdConfig->setCurrentWidget(textos ? ui->crdTextos : ui->crdGerais);
    const QString estilo = QStringLiteral("QFrame#%1 { background-color: %2; }");
    // The selector names the frame, so the colour does not spread to child frames; with textos
    // true, pnlTextos takes kCorAtiva and pnlGerais kCorInativa.
    ui->pnlTextos->setStyleSheet(estilo.arg(ui->pnlTextos->objectName(), textos ? kCorAtiva : kCorInativa));
    ui->pnlGerais->setStyleSheet(estilo.arg(ui->pnlGerais->objectName(), textos ? kCorInativa : kCorAtiva));
}

void TfrmConfigAgente::spbIncluirClick()
{
    selecionarCard(true);
}

void TfrmConfigAgente::SpeedButton6Click()
{
    selecionarCard(false);
}

void TfrmConfigAgente::limparSenhas()
{
    for (QLineEdit *e : {ui->edtSenha, ui->edtConfirmaSenha, ui->edtSenhaDSAR, ui->edtConfirmaSenhaDSAR})
        e->clear();
}

// ---------------------------------------------------------------- passwords

TfrmConfigAgente::Resultado TfrmConfigAgente::gravarSenha(QLineEdit *senha, QLineEdit *confirma,
                                                          const QString &campo)
{
    auto mostrarCampo = [this, senha] {
        selecionarCard(false);
        // Only edtSenha belongs to the mail tab; any other field is shown on the DSAR tab.
        ui->pgcGerais->setCurrentWidget(senha == ui->edtSenha ? ui->tsEmail : ui->tsDSAR);
        senha->setFocus();
    };
    if (senha->text() != confirma->text()) {
        mostrarCampo();
        Dialogs::information(kSenhasDiferentes);
        return Resultado::Diferentes;
    }
    // The mismatch test runs first, so a blank password with a non-blank confirmation still counts
    // as Diferentes.
    if (senha->text().isEmpty())
        return Resultado::Ok; // blank: the stored password stays
    const QByteArray chave = ChaveSigiloInstalacao();
    if (chave.isEmpty()) {
        mostrarCampo();
        Dialogs::warning(kSemChave);
        return Resultado::SemChave;
    }
    // Callers stop on any result other than Ok, so a failed edit also stops the test or the save.
    if (!qryConfigAgente->isEditing() && !qryConfigAgente->edit())
        return Resultado::SemChave;
    // The sealed value only enters the cached row. The tests read it from there through the
    // Conta…De functions, and it reaches the database only through GravarDataset.
    qryConfigAgente->setValue(campo, Sigilo::seal(senha->text(), chave));
    return Resultado::Ok;
}

// ---------------------------------------------------------------- tests

void TfrmConfigAgente::inicioTeste()
{
    // This is a counter, not a flag, because the DSAR test nests the IMAP test. The outgoing
    // side's callback holds 1, testarImapDSAR raises it to 2, and that callback's fimTeste drops
    // it to 1. The buttons return only when the IMAP result brings it to 0.
    ++m_testes;
    for (QPushButton *b : {ui->SpeedButton7, ui->SpeedButton8, ui->btnOK})
        b->setEnabled(false);
}

void TfrmConfigAgente::fimTeste()
{
    if (--m_testes > 0)
        return;
    // Keeps the count from going below zero.
    m_testes = 0;
    for (QPushButton *b : {ui->SpeedButton7, ui->SpeedButton8, ui->btnOK})
        b->setEnabled(true);
}

void TfrmConfigAgente::SpeedButton7Click()
{
    // The dataset is inactive when FormShow could not read the row.
    if (testando() || !qryConfigAgente->isActive())
        return;
    // The typed password must be in the row before the account is built from it, or the test would
    // use the stored one.
    if (gravarSenha(ui->edtSenha, ui->edtConfirmaSenha, QStringLiteral("SMTP_PSW")) != Resultado::Ok)
        return;
    TestarConexao();
}

void TfrmConfigAgente::SpeedButton8Click()
{
    if (testando() || !qryConfigAgente->isActive())
        return;
    if (gravarSenha(ui->edtSenhaDSAR, ui->edtConfirmaSenhaDSAR, QStringLiteral("PSWDSAR")) != Resultado::Ok)
        return;
    TestarConexaoDSAR();
}

void TfrmConfigAgente::TestarConexao()
{
    inicioTeste();
    // The account is built from the dataset row, so unsaved edits are tested.
    MailSender::testConnection(
        ContaControladorDe(*qryConfigAgente), this,
        [this](const MailResult &r) {
            if (r.ok())
                Dialogs::information(QStringLiteral("Conexão com a caixa postal estabelecida com sucesso"));
            else
                Dialogs::warning(MailTexts::connectFailure(r, MailTexts::hintEmail()));
            fimTeste();
        },
        ConfigEmail());
}

void TfrmConfigAgente::TestarConexaoDSAR()
{
    inicioTeste();
    // Taken before the send, so the IMAP test uses the row as it stood when the button was
    // pressed.
    const ContaEmail entrada = ContaCaixaTitularEntradaDe(*qryConfigAgente);
    MailSender::testConnection(
        ContaCaixaTitularDe(*qryConfigAgente), this,
        [this, entrada](const MailResult &r) {
            if (r.ok())
                Dialogs::information(
                    QStringLiteral("Conexão estabelecida com sucesso na Caixa de SAÍDA do DSAR"));
            else
                Dialogs::warning(MailTexts::connectFailure(r, MailTexts::hintSaidaDsar()));
            // The incoming side is tried whatever became of the sending side.
            testarImapDSAR(entrada);
            fimTeste();
        },
        ConfigEmail());
}

void TfrmConfigAgente::testarImapDSAR(const ContaEmail &conta)
{
    inicioTeste();
    // Parented to the window and deleted once its result has been read.
    auto *vigia = new QFutureWatcher<MailResult>(this);
    connect(vigia, &QFutureWatcher<MailResult>::finished, this, [this, vigia] {
        const MailResult r = vigia->result();
        vigia->deleteLater();
        if (r.ok())
            Dialogs::information(QStringLiteral("Conectado com sucesso ao servidor IMAP"));
        else
            Dialogs::warning(MailTexts::imapFailure(r));
        fimTeste();
    });
    const MailConfig config = ConfigEmail();
    // The IMAP login runs on a worker thread. The account and config are captured by value, so the
    // job does not touch the window.
    vigia->setFuture(Trabalhadores::geral().executar([conta, config] {
        ImapClient cliente(conta, config);
        return cliente.login();
    }));
}

// ---------------------------------------------------------------- Ok

void TfrmConfigAgente::btnOKClick()
{
    if (testando())
        return;
    // With no row open, "Ok" only closes the window.
    if (qryConfigAgente->isActive()) {
        // If the first pair is refused, the DSAR pair is not checked and nothing is saved.
        if (gravarSenha(ui->edtSenha, ui->edtConfirmaSenha, QStringLiteral("SMTP_PSW")) != Resultado::Ok ||
            gravarSenha(ui->edtSenhaDSAR, ui->edtConfirmaSenhaDSAR, QStringLiteral("PSWDSAR")) !=
                Resultado::Ok)
            return;
        // On failure the window stays open with its edits intact.
        if (!GravarDataset(qryConfigAgente, QStringLiteral("Erro ao Cadastrar Novo Agente de Tratamento: ")))
            return;
        // The open controller's record follows the saved row; whoever opened the
        // window hears of it.
        if (m_id > 0 && ControladorAtual::instancia().id() == m_id)
            ControladorAtual::instancia().recarregar();
        // Emitted only after a successful save.
        emit salvo(m_id);
    }
    // Set before close() so that closeEvent does not cancel updates that have already been stored.
    m_salvo = true;
    close();
}
