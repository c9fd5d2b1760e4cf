#pragma once
// A mail account as a sender uses it. The program knows four:
//   - the central sending account (central settings; a fixed no-reply From,
//     display name "Não Responder: " + the controller's name);
//   - the controller's mail account (From = its user);
//   - the controller's request mailbox (From = its user; its incoming side is
//     read over IMAPS with the same user and password);
//   - the password-recovery account (deployment settings).
// The screens fill the struct from where each account lives and choose the
// display name; this layer only carries it.

#include "MailMessage.h"

#include <QByteArray>
#include <QString>

#include <optional>

struct ContaEmail
{
    QString host;
    int porta = 587; // 465 is implicit TLS; any other port is upgraded with STARTTLS
    QString usuario;
    QString senhaSelada;   // the password sealed with the settings key (Sigilo::seal)
    QString remetente;     // From address
    QString nomeRemetente; // From display name
    QString responderPara; // Reply-To; empty for none

    // The password, opened with the settings key; no value when it does not open.
    std::optional<QString> senha(const QByteArray &sealKey) const;
};

// A message whose From, display name and Reply-To come from the account.
MailMessage mensagemDe(const ContaEmail &conta);
// Sets From, display name and Reply-To of a message from the account.
void aplicarRemetente(MailMessage &message, const ContaEmail &conta);
