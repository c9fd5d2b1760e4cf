#include "uRecupearSenha.h"
#include "Servicos.h"
#include "ui_uRecupearSenha.h"

#include "Clock.h"
#include "Configuracao.h"
#include "Connection.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "MailSender.h"
#include "RotasEmail.h"
#include "Senha.h"
#include "uMenuPRIVANTO.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QShowEvent>

TfrmRecupearSenha *frmRecupearSenha = nullptr;

namespace {

const QString kAssunto = QStringLiteral("RECUPERAÇÃO DA SENHA PRIVANTO AMPLIVERSO");
const QString kSucesso = QStringLiteral(
    "Envio da Senha Efetuado com Sucesso!\rVerifique a sua caixa de SPAM ou Certifique se o e-mail está "
    "correto.\rNo caso do NÃO RECEBIMENTO, envie um e-mail para: ");
const QString kReinicio = QStringLiteral("Atenção\rO PRIVANTO AMPLIVERSO será reiniciado");
const QString kErroGravar = QStringLiteral("Erro ao registrar a nova senha: ");

TfrmRecupearSenha::Reinicio &reinicio()
{
    static TfrmRecupearSenha::Reinicio r;
    return r;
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
    edtEmail = ui->edtEmail;
    connect(ui->spbEntrar, &QPushButton::clicked, this, &TfrmRecupearSenha::spbEntrarClick);
    connect(ui->spbSair, &QPushButton::clicked, this, &TfrmRecupearSenha::spbSairClick);
    if (!frmRecupearSenha)
        frmRecupearSenha = this;
}

TfrmRecupearSenha::~TfrmRecupearSenha()
{
    if (frmRecupearSenha == this)
        frmRecupearSenha = nullptr;
}

void TfrmRecupearSenha::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmRecupearSenha::FormShow()
{
    m_encerrando = false;
    edtEmail->clear();
    setBotoes(!m_enviando);
    edtEmail->setFocus();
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
    TfrmMenuPRIVANTO *menu = frmMenuPRIVANTO;
    Dataset *u = menu ? menu->qryUSUCLI : nullptr;
    if (!u || !u->isActive() || u->recNo() < 0)
        return; // no login looked up
    Connection *central = menu->FDGestor;

    m_idCentral = u->value(QStringLiteral("ID_USUARIO")).toInt();
    m_login = u->value(QStringLiteral("LOGIN_USUARIO")).toString().trimmed();
    const QString nome = u->value(QStringLiteral("NOME_USUARIO")).toString();
    const QString cliente = u->value(QStringLiteral("NME_CLIENTE")).toString();
    const QString banco = u->value(QStringLiteral("NMEBANCO_CLIENTE")).toString().trimmed();
    // The login's own address: never the one typed in the window.
    QString destino = u->value(QStringLiteral("EMAIL_USUARIO")).toString().trimmed();
    if (destino.isEmpty())
        destino = m_login;

    // The organisation's copy of the user must be reachable before anything is
    // mailed: a password that could not be stored would be worthless.
    if (!central || !central->isOpen() || banco.isEmpty()) {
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
    static int sequencia = 0;
    m_organizacao = std::make_unique<Connection>(QStringLiteral("frmRecupearSenha-%1").arg(++sequencia));
    ConnectionParams p;
    p.host = host.toString().trimmed();
    if (p.host.isEmpty())
        p.host = Configuracao::valor(Configuracao::DbHost);
    p.port = Configuracao::valorInt(Configuracao::DbPorta);
    p.socket = Configuracao::valor(Configuracao::DbSocket);
    p.user = Configuracao::valor(Configuracao::DbUsuario);
    p.password = Configuracao::valor(Configuracao::DbSenha);
    p.database = banco;
    if (!m_organizacao->open(p)) {
        const QString erro = m_organizacao->lastError();
        descartar();
        Dialogs::error(kErroGravar + erro);
        return;
    }

    m_novaSenha = Senha::generate(12);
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
        edtEmail->setFocus();
        return;
    }
    if (resultado.ok()) {
        QString erro;
        if (gravarSenha(&erro))
            Dialogs::information(kSucesso + Configuracao::valor(Configuracao::EmailSuporte));
        else
            Dialogs::error(kErroGravar + erro);
    } else {
        Dialogs::warning(MailTexts::sendFailure(resultado));
    }
    descartar();
    Dialogs::information(kReinicio);
    reiniciar();
}

bool TfrmRecupearSenha::gravarSenha(QString *erro)
{
    Connection *central = Servicos::conexaoCentral();
    if (!central || !m_organizacao) {
        *erro = QStringLiteral("sem conexão com o banco de dados");
        return false;
    }
    // Both rows change together or neither does.
    Transaction naOrganizacao(*m_organizacao);
    Transaction naCentral(*central);
    if (!naOrganizacao.isActive() || !naCentral.isActive()) {
        *erro = naOrganizacao.isActive() ? central->lastError() : m_organizacao->lastError();
        return false;
    }
    if (!m_organizacao->exec(
            QStringLiteral("UPDATE usuario SET PSW_USUARIO = :H WHERE LOGIN_USUARIO = :L"),
            {{QStringLiteral("H"), Senha::hash(m_novaSenha)}, {QStringLiteral("L"), m_login}})) {
        *erro = m_organizacao->lastError();
        return false;
    }
    if (!central->exec(
            QStringLiteral("UPDATE usuario SET PSW_USUARIO = :H WHERE ID_USUARIO = :ID"),
            {{QStringLiteral("H"), Senha::hash(m_novaSenha)}, {QStringLiteral("ID"), m_idCentral}})) {
        *erro = central->lastError();
        return false;
    }
    if (!naOrganizacao.commit()) {
        *erro = naOrganizacao.lastError();
        return false;
    }
    if (!naCentral.commit()) {
        *erro = naCentral.lastError();
        return false;
    }
    return true;
}

void TfrmRecupearSenha::descartar()
{
    m_novaSenha.fill(QLatin1Char(' '));
    m_novaSenha.clear();
    m_organizacao.reset();
}

// ---------------------------------------------------------------- leaving

void TfrmRecupearSenha::reiniciar()
{
    m_encerrando = true;
    done(QDialog::Accepted);
    if (frmMenuPRIVANTO)
        frmMenuPRIVANTO->EncerrarPrograma();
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
    if (encerrar && frmMenuPRIVANTO)
        frmMenuPRIVANTO->EncerrarPrograma();
}
