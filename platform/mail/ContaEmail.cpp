/*
 * Opens an account's sealed password with the settings key, and sets a message's From, display
 * name and Reply-To from the account.
 */
#include "ContaEmail.h"

#include "Sigilo.h"

std::optional<QString> ContaEmail::senha(const QByteArray &sealKey) const
{
    return Sigilo::open(senhaSelada, sealKey);
}

MailMessage mensagemDe(const ContaEmail &conta)
{
    MailMessage message;
    aplicarRemetente(message, conta);
    return message;
}

void aplicarRemetente(MailMessage &message, const ContaEmail &conta)
{
    message.setFrom(conta.remetente, conta.nomeRemetente);
    message.setReplyTo(conta.responderPara);
}
