#include "uRecupearSenha.h"
#include "Loopback.h"
#include "ParametrosConexao.h"
#include "Servicos.h"
#include "ui_uRecupearSenha.h"

#include "Clock.h"
#include "Configuracao.h"
#include "Connection.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "DuasBases.h"
#include "Lancador.h"
#include "MailSender.h"
#include "MenuLateral.h"
#include "RotasEmail.h"
#include "Senha.h"
#include "Sessao.h"
#include "SqlText.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QShowEvent>

#include <optional>

TfrmRecupearSenha *frmRecupearSenha = nullptr;

namespace {

const QString kAssunto = QStringLiteral("RECUPERAÇÃO DA SENHA PRIVANTO AMPLIVERSO");
const QString kSucesso = QStringLiteral(
    "Envio da Senha Efetuado com Sucesso!\rVerifique a sua caixa de SPAM ou Certifique se o e-mail está "
    "correto.\rNo caso do NÃO RECEBIMENTO, envie um e-mail para: ");
const QString kReinicio = QStringLiteral("Atenção\rO PRIVANTO AMPLIVERSO será reiniciado");
const QString kErroGravar = QStringLiteral("Erro ao registrar a nova senha: ");
const QString kOutroEmail = QStringLiteral("o e-mail informado não é o e-mail do cadastro deste login");

TfrmRecupearSenha::Reinicio &reinicio()
{
    static TfrmRecupearSenha::Reinicio r;
    return r;
}

// Whether two connections reach the same database server (one transaction
// can then hold both databases).
bool mesmoServidor(const ConnectionParams &a, const ConnectionParams &b)
{
    return a.host.compare(b.host, Qt::CaseInsensitive) == 0 && a.port == b.port && a.socket == b.socket;
}

void iniciarNovamente()
{
    QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
}

QStringList corpo(const QString &nome, const QString &cliente, const QString &email, const QString &login,
                  const QString &senha)
{
    // The message's own opening blank line comes first (MailMessage).
    return {QStringLiteral("Prezado ") + nome + QStringLiteral(","),
            QStringLiteral(" "),
            QStringLiteral("Segue a sua senha de acesso ao sistema PRIVANTO AMPLIVERSO."),
            QStringLiteral("É ALTAMENTE RECOMENDÁVEL QUE VOCÊ ALTERE A SUA SENHA AO PRIMEIRO ACESSO,"),
            QStringLiteral(" "),
            QStringLiteral("LICENCIADO: ") + cliente,
            QStringLiteral("USUÁRIO: ") + nome,
            QStringLiteral("EMAIL: ") + email,
            QStringLiteral("LOGIN: ") + login,
            QStringLiteral("SENHA: ") + senha,
            QStringLiteral("DATA: ") + textoValor(Clock::today()),
            QStringLiteral(" "),
            QStringLiteral("Atenciosamente, "),
            QStringLiteral(" "),
            QStringLiteral("PRIVANTO AMPLIVERSO"),
            QStringLiteral("Auxiliando Consultores e Organizações nos Programas de Adequação")};
}

} // namespace

void TfrmRecupearSenha::setReinicio(Reinicio r)
{
    reinicio() = std::move(r);
}

TfrmRecupearSenha::TfrmRecupearSenha(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmRecupearSenha>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmRecupearSenha"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(410, 384);
    connect(ui->spbEntrar, &QPushButton::clicked, this, &TfrmRecupearSenha::spbEntrarClick);
    connect(ui->spbSair, &QPushButton::clicked, this, &TfrmRecupearSenha::spbSairClick);
    m_instancia.registrar(frmRecupearSenha, this);
}

TfrmRecupearSenha::~TfrmRecupearSenha() = default;

void TfrmRecupearSenha::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmRecupearSenha::FormShow()
{
    m_encerrando = false;
    ui->edtEmail->clear();
    setBotoes(!m_enviando);
    ui->edtEmail->setFocus();
}

void TfrmRecupearSenha::setBotoes(bool habilitados)
{
    ui->spbEntrar->setEnabled(habilitados);
    ui->spbSair->setEnabled(habilitados);
}

// ---------------------------------------------------------------- "Enviar"

void TfrmRecupearSenha::spbEntrarClick()
{
    if (m_enviando || m_encerrando)
        return;
    Dataset *u = Sessao::linha(Sessao::Login);
    if (!u || !u->isActive() || u->recNo() < 0)
        return; // no login looked up
    Connection *central = Servicos::conexaoCentral();

    m_idCentral = u->value(QStringLiteral("ID_USUARIO")).toInt();
    m_login = u->value(QStringLiteral("LOGIN_USUARIO")).toString().trimmed();
    m_emailLido = u->value(QStringLiteral("EMAIL_USUARIO"));
    const QString nome = u->value(QStringLiteral("NOME_USUARIO")).toString();
    const QString cliente = u->value(QStringLiteral("NME_CLIENTE")).toString();
    const QString banco = u->value(QStringLiteral("NMEBANCO_CLIENTE")).toString().trimmed();
    // The login's own address; the one typed must be the same, or nothing happens.
    QString destino = m_emailLido.toString().trimmed();
    if (destino.isEmpty())
        destino = m_login;
    const QString digitado = ui->edtEmail->text().trimmed();
    if (digitado.isEmpty() || digitado.compare(destino, Qt::CaseInsensitive) != 0) {
        // As a mail that could not be sent: the warning, then the restart.
        Dialogs::warning(MailTexts::sendPrefixRegistro() + kOutroEmail);
        Dialogs::information(kReinicio);
        reiniciar();
        return;
    }

    // The new password is stored, uncommitted, before anything is mailed: a
    // password that cannot be stored is never sent, and one whose mail fails
    // is never kept.
    // A central connection found lost earlier is opened again by its next
    // statement, as the organisation's is: the read below says when it cannot be.
    if (!central || banco.isEmpty()) {
        Dialogs::error(kErroGravar + QStringLiteral("conta do licenciado não localizada"));
        return;
    }
    const QVariant host =
        central->scalar(QStringLiteral("SELECT LOCALBANCO_CLIENTE FROM cliente WHERE ID_CLIENTE = :ID"),
                        {{QStringLiteral("ID"), u->value(QStringLiteral("ID_CLIENTE"))}});
    if (!host.isValid() && !central->lastError().isEmpty()) {
        Dialogs::error(kErroGravar + central->lastError());
        return;
    }
    // The organisation's own server; the local socket only reaches a local one.
    ConnectionParams p = ParametrosConexao::organizacao(banco);
    const QString hostCliente = host.toString().trimmed();
    if (!hostCliente.isEmpty() && hostCliente != p.host) {
        p.host = hostCliente;
        if (!hostLoopback(hostCliente))
            p.socket.clear();
    }
    m_novaSenha = Senha::generate(12);
    QString erro;
    if (!gravarSenha(p, central->params(), &erro)) {
        descartar();
        Dialogs::error(kErroGravar + erro);
        return;
    }

    const ContaEmail conta = ContaRecuperacao();
    MailMessage mensagem = mensagemDe(conta);
    mensagem.addTo(destino);
    mensagem.setSubject(kAssunto);
    mensagem.setBody(corpo(nome, cliente, destino, m_login, m_novaSenha));

    m_enviando = true;
    setBotoes(false);
    MailSender::send(
        conta, mensagem, this, [this](const MailResult &r) { aoEnviar(r); }, ConfigEmail());
}

void TfrmRecupearSenha::aoEnviar(const MailResult &resultado)
{
    m_enviando = false;
    if (resultado.connectFailed()) {
        // Nothing went out and nothing changed: the user may try again or leave.
        descartar();
        Dialogs::warning(MailTexts::connectFailure(resultado, MailTexts::hintEmailMinusculoInternet()));
        setBotoes(true);
        ui->edtEmail->setFocus();
        return;
    }
    if (resultado.ok()) {
        QString erro;
        if (confirmarSenha(&erro))
            Dialogs::information(kSucesso + Configuracao::valor(Configuracao::EmailSuporte));
        else
            Dialogs::error(kErroGravar + erro);
    } else {
        Dialogs::warning(MailTexts::sendFailure(resultado));
    }
    descartar(); // whatever was not confirmed is undone: the old password stays
    Dialogs::information(kReinicio);
    reiniciar();
}

bool TfrmRecupearSenha::gravarSenha(const ConnectionParams &organizacao, const ConnectionParams &central,
                                    QString *erro)
{
    static int sequencia = 0;
    const QString hash = Senha::hash(m_novaSenha);
    m_organizacao =
        std::make_unique<Connection>(QStringLiteral("frmRecupearSenha-%1").arg(++sequencia), this);
    if (!m_organizacao->open(organizacao)) {
        *erro = m_organizacao->lastError();
        return false;
    }
    // Both databases on one server: one connection, one transaction, qualified names.
    Connection *naCentral = m_organizacao.get();
    QString tabelaCentral = quoteIdentifier(central.database) + QStringLiteral(".usuario");
    if (!mesmoServidor(organizacao, central)) {
        m_central =
            std::make_unique<Connection>(QStringLiteral("frmRecupearSenha-%1").arg(++sequencia), this);
        if (!m_central->open(central)) {
            *erro = m_central->lastError();
            return false;
        }
        naCentral = m_central.get();
        tabelaCentral = QStringLiteral("usuario");
    }
    m_txOrganizacao = std::make_unique<Transaction>(*m_organizacao);
    if (!m_txOrganizacao->isActive()) {
        *erro = m_organizacao->lastError();
        return false;
    }
    if (m_central) {
        m_txCentral = std::make_unique<Transaction>(*m_central);
        if (!m_txCentral->isActive()) {
            *erro = m_central->lastError();
            return false;
        }
    }
    // The central row first, by its key and as it was looked up: another user
    // may have renamed the login (and given the old one to someone else) or
    // changed its address meanwhile. Locked from here on, it keeps the login
    // the organisation's copy is found by.
    if (!naCentral->execOne(QStringLiteral("UPDATE %1 SET PSW_USUARIO = :H WHERE ID_USUARIO = :ID AND "
                                           "LOGIN_USUARIO = :L AND EMAIL_USUARIO <=> :E")
                                .arg(tabelaCentral),
                            {{QStringLiteral("H"), hash},
                             {QStringLiteral("ID"), m_idCentral},
                             {QStringLiteral("L"), m_login},
                             {QStringLiteral("E"), m_emailLido}})) {
        *erro = naCentral->lastError();
        return false;
    }
    if (!m_organizacao->execOne(
            QStringLiteral("UPDATE %1.usuario SET PSW_USUARIO = :H WHERE LOGIN_USUARIO = :L")
                .arg(quoteIdentifier(organizacao.database)),
            {{QStringLiteral("H"), hash}, {QStringLiteral("L"), m_login}})) {
        *erro = m_organizacao->lastError();
        return false;
    }
    return true;
}

bool TfrmRecupearSenha::confirmarSenha(QString *erro)
{
    if (!m_txOrganizacao) {
        *erro = QStringLiteral("sem conexão com o banco de dados");
        return false;
    }
    // Two servers: the organisation's copy first, the central row the login
    // reads last. A commit of the central row that fails leaves the login on
    // the old password, as the message says; the next recovery writes both.
    std::optional<DuasBases> etapas;
    if (m_central)
        etapas.emplace(*m_organizacao, *m_central);
    if (!m_txOrganizacao->commit()) {
        *erro = m_txOrganizacao->lastError();
        return false;
    }
    if (m_txCentral && !m_txCentral->commit()) {
        *erro = m_txCentral->lastError();
        return false;
    }
    return true;
}

void TfrmRecupearSenha::descartar()
{
    m_novaSenha.fill(QLatin1Char(' '));
    m_novaSenha.clear();
    // Leaving the scopes without commit rolls back what was not confirmed.
    m_txCentral.reset();
    m_txOrganizacao.reset();
    m_central.reset();
    m_organizacao.reset();
}

// ---------------------------------------------------------------- leaving

void TfrmRecupearSenha::reiniciar()
{
    m_encerrando = true;
    done(QDialog::Accepted);
    EncerrarPrograma();
    // Started by the launcher: it starts the program again on the servers it
    // keeps, as after an update; a program started here would find them gone.
    if (Lancador::pedirReinicio())
        return;
    if (reinicio())
        reinicio()();
    else
        iniciarNovamente();
}

void TfrmRecupearSenha::spbSairClick()
{
    reject();
}

void TfrmRecupearSenha::reject()
{
    if (m_enviando) // the mail's outcome decides what happens next
        return;
    const bool encerrar = !m_encerrando;
    m_encerrando = true;
    QDialog::reject();
    if (encerrar)
        EncerrarPrograma();
}
