/*
 * Builds the mail accounts the program sends and reads with. The central account comes from the
 * session's account row, the controller and data-subject accounts come from a controller record,
 * and the recovery account comes from the settings. The shared helper conta trims the host, the
 * user and the sealed password, and falls back to a default port. Each parameterless variant reads
 * the open controller's record and returns an empty ContaEmail when no controller is open.
 * ConfigEmail pairs the installation's seal key with an extra CA file.
 */
#include "RotasEmail.h"

#include "ChaveAssistente.h"
#include "Configuracao.h"
#include "ControladorAtual.h"
#include "Dataset.h"
#include "Sessao.h"
#include "Sigilo.h"

namespace {

const QString kNome = QStringLiteral("NME_CONTROLADOR");

// A stored port that is not a number, or that is zero or negative, gives the default: "" -> 587
// and "-1" -> 587, while "465" -> 465.
int porta(const QVariant &valor, int padrao)
{
    bool ok = false;
    const int p = valor.toInt(&ok);
    return ok && p > 0 ? p : padrao;
}

QString textoRota(const QVariant &valor)
{
    return valor.toString().trimmed();
}

ContaEmail conta(const QVariant &host, const QVariant &portaGravada, int portaPadrao, const QVariant &usuario,
                 const QVariant &senhaSelada)
{
    ContaEmail c;
    c.host = textoRota(host);
    c.porta = porta(portaGravada, portaPadrao);
    c.usuario = textoRota(usuario);
    // The password stays sealed here; it is only trimmed.
    c.senhaSelada = senhaSelada.toString().trimmed();
    return c;
}

// A null result means no controller is open, and the parameterless callers below then return an
// empty account.
const Dataset *registroAtual()
{
    const ControladorAtual &atual = ControladorAtual::instancia();
    return atual.aberto() ? atual.registro() : nullptr;
}

} // namespace

MailConfig ConfigEmail()
{
    MailConfig c;
    c.sealKey = ChaveSigiloInstalacao();
    c.extraCaFile = Configuracao::valor(Configuracao::ArquivoCA);
    return c;
}

ContaEmail ContaCentral()
{
    Dataset *smtp = Sessao::linha(Sessao::ContaEmail);
    // With no session row, an inactive row or an empty row, every field of the account keeps its
    // default.
    if (!smtp || !smtp->isActive() || smtp->isEmpty())
        return {};
    // Only the first row of the session's account row is read.
    auto primeira = [smtp](const char *campo) {
        return smtp->rowValue(0, smtp->fieldIndex(QString::fromLatin1(campo)));
    };
    ContaEmail c = conta(primeira("SMTP_HOST"), primeira("SMTP_PORTA"), 587, primeira("SMTP_USER"),
                         primeira("SMTP_PSW"));
    const QString naoResponder = Configuracao::valor(Configuracao::NaoResponder).trimmed();
    // A configured no-reply address is the sender; without one, the SMTP user sends.
    c.remetente = naoResponder.isEmpty() ? c.usuario : naoResponder;
    // The sender name uses the open controller's name, even though the account itself is the
    // central one.
    c.nomeRemetente = NomeNaoResponder(ControladorAtual::instancia().texto(kNome));
    return c;
}

ContaEmail ContaControladorDe(const Dataset &controlador, AssinaturaComite assinatura)
{
    ContaEmail c = conta(
        controlador.value(QStringLiteral("SMTP_HOST")), controlador.value(QStringLiteral("SMTP_PORTA")), 587,
        controlador.value(QStringLiteral("SMTP_USER")), controlador.value(QStringLiteral("SMTP_PSW")));
    c.remetente = c.usuario;
    // Only the privacy-committee signature sets a reply-to address, which is the sender itself;
    // the controller's signature leaves it empty.
    if (assinatura == AssinaturaComite::ComitePrivacidade) {
        c.nomeRemetente = NomeComitePrivacidade();
        c.responderPara = c.remetente;
    } else {
        c.nomeRemetente = NomeComiteControlador(controlador.value(kNome).toString());
    }
    return c;
}

ContaEmail ContaCaixaTitularDe(const Dataset &controlador)
{
    // The outgoing and incoming data-subject accounts share USERDSAR and PSWDSAR; they differ only
    // in host and port, whose defaults are 587 here and 993 for the incoming one.
    ContaEmail c =
        conta(controlador.value(QStringLiteral("SMTP_HOSTDSAR")),
              controlador.value(QStringLiteral("SMTP_PORTADSAR")), 587,
              controlador.value(QStringLiteral("USERDSAR")), controlador.value(QStringLiteral("PSWDSAR")));
    c.remetente = c.usuario;
    c.nomeRemetente = NomeAreaTitular(controlador.value(kNome).toString());
    return c;
}

ContaEmail ContaCaixaTitularEntradaDe(const Dataset &controlador)
{
    ContaEmail c = conta(
        controlador.value(QStringLiteral("POP_HOSTDSAR")), controlador.value(QStringLiteral("POP_PORTADSAR")),
        993, controlador.value(QStringLiteral("USERDSAR")), controlador.value(QStringLiteral("PSWDSAR")));
    // The incoming account has no sender name because it is only read from.
    c.remetente = c.usuario;
    return c;
}

ContaEmail ContaControlador(AssinaturaComite assinatura)
{
    const Dataset *r = registroAtual();
    return r ? ContaControladorDe(*r, assinatura) : ContaEmail{};
}

ContaEmail ContaCaixaTitular()
{
    const Dataset *r = registroAtual();
    return r ? ContaCaixaTitularDe(*r) : ContaEmail{};
}

ContaEmail ContaCaixaTitularEntrada()
{
    const Dataset *r = registroAtual();
    return r ? ContaCaixaTitularEntradaDe(*r) : ContaEmail{};
}

ContaEmail ContaRecuperacao()
{
    ContaEmail c;
    c.host = Configuracao::valor(Configuracao::RecSmtpHost).trimmed();
    c.porta = porta(Configuracao::valor(Configuracao::RecSmtpPorta), 587);
    c.usuario = Configuracao::valor(Configuracao::RecSmtpUsuario).trimmed();
    // The settings keep this password as it is; it travels sealed like the others.
    c.senhaSelada = Sigilo::seal(Configuracao::valor(Configuracao::RecSmtpSenha), ChaveSigiloInstalacao());
    const QString remetente = Configuracao::valor(Configuracao::RecRemetente).trimmed();
    // As in the central account, an empty configured sender falls back to the SMTP user.
    c.remetente = remetente.isEmpty() ? c.usuario : remetente;
    c.nomeRemetente = NomeRecuperacao();
    return c;
}
