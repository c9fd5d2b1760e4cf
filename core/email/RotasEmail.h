#pragma once
// The four accounts the program's mail leaves through, each as a ContaEmail
// with its From address and display name:
//   - the central sending account: the first row of the main window's qrySMTP;
//     From the no-reply address, "Não Responder: " + the controller's name;
//   - the controller mail account: the current-controller record; From
//     SMTP_USER, "COMITE DE PRIVACIDADE" (replies to From) or "COMITE: " + name;
//   - the request mailbox: the current-controller record (DSAR columns); From
//     USERDSAR, "ÁREA DO TITULAR: " + the controller's name;
//   - the recovery account: the deployment settings (recuperacao/...);
//     "PRIVANTO AMPLIVERSO".
//
// Passwords stay sealed inside the account (senhaSelada); the mail layer opens
// them with the key of ConfigEmail() just before use. A sender does:
//
//   const ContaEmail conta = ContaControlador();
//   MailMessage m = mensagemDe(conta);
//   ...
//   MailSender::send(conta, m, this, done, ConfigEmail());

#include "ContaEmail.h"
#include "MailConfig.h"

#include <QString>

class Dataset;

// How this installation reaches mail servers: the sealing key
// (seguranca/chave_sigilo) and the extra CA file (seguranca/arquivo_ca) of the
// deployment settings, read afresh at each call. TLS is always verified.
MailConfig ConfigEmail();

// The central sending account (central `configsmtp`, held in
// the session's ContaEmail row; its first row). From is the deployment's no-reply
// address (email/nao_responder, PRIVANTO_NOREPLY_FROM), or the account's user
// when none is set. Empty when the central account is not loaded.
ContaEmail ContaCentral();

// Which signature the controller mail account carries.
enum class AssinaturaComite
{
    ComitePrivacidade, // "COMITE DE PRIVACIDADE", replies to the From address
    ComiteControlador, // "COMITE: " + the controller's name
};

// The open controller's mail account (ControladorAtual). Empty when no
// controller is open.
ContaEmail ContaControlador(AssinaturaComite assinatura = AssinaturaComite::ComitePrivacidade);
// The open controller's request mailbox: its sending side, and its incoming
// side read over IMAPS (POP_HOSTDSAR, POP_PORTADSAR; same user and password).
ContaEmail ContaCaixaTitular();
ContaEmail ContaCaixaTitularEntrada();

// The same accounts from any `controlador` row (the mail settings window tests
// the row it is editing, pending changes included).
ContaEmail ContaControladorDe(const Dataset &controlador,
                              AssinaturaComite assinatura = AssinaturaComite::ComitePrivacidade);
ContaEmail ContaCaixaTitularDe(const Dataset &controlador);
ContaEmail ContaCaixaTitularEntradaDe(const Dataset &controlador);

// The password-recovery account of the deployment settings: host, port (587
// unless set), user and password (kept in the settings, sealed here with the
// installation key); From is recuperacao/remetente, else the user.
ContaEmail ContaRecuperacao();

// The sender names.
inline QString NomeNaoResponder(const QString &controlador)
{
    return QStringLiteral("Não Responder: ") + controlador;
}
inline QString NomeComitePrivacidade()
{
    return QStringLiteral("COMITE DE PRIVACIDADE");
}
inline QString NomeComiteControlador(const QString &controlador)
{
    return QStringLiteral("COMITE: ") + controlador;
}
inline QString NomeAreaTitular(const QString &controlador)
{
    return QStringLiteral("ÁREA DO TITULAR: ") + controlador;
}
inline QString NomeRecuperacao()
{
    return QStringLiteral("PRIVANTO AMPLIVERSO");
}
