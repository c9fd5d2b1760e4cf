#pragma once
// What became of a mail exchange, and the texts the screens show for it.

#include <QString>

struct MailResult
{
    enum class Status
    {
        Ok,
        // Reaching the server, TLS (including an untrusted certificate) or
        // logging in failed; nothing was sent.
        ConnectFailed,
        // Logged in, then the exchange failed: SMTP refused the sender, a
        // recipient or the message (or there was no valid recipient); for
        // IMAP a command after the login failed.
        SendFailed,
    };

    Status status = Status::Ok;
    QString reason; // the error's own text (server reply or transport error); never holds a password
    int curlCode = 0;

    bool ok() const { return status == Status::Ok; }
    bool connectFailed() const { return status == Status::ConnectFailed; }
    bool sendFailed() const { return status == Status::SendFailed; }

    static MailResult success() { return {}; }
    static MailResult failure(Status status, const QString &reason, int curlCode = 0)
    {
        return {status, reason, curlCode};
    }
};

namespace MailTexts {

inline QString connectPrefix()
{
    return QStringLiteral("Erro na conexão ou autenticação: ");
}
inline QString sendPrefixRegistro()
{
    return QStringLiteral("Erro ao enviar o Registro: ");
}
inline QString imapPrefix()
{
    return QStringLiteral("Erro ao conectar ao servidor IMAP: ");
}

// The hint lines senders put between the connection prefix and the reason.
inline QString hintEmail()
{
    return QStringLiteral("\rVerifique se a configuração dos servidor de Email está correta ");
}
inline QString hintEmailInternet()
{
    return QStringLiteral(
        "\rVerifique se a configuração dos servidor de Email está correta ou internet on line");
}
inline QString hintEmailMinusculoInternet()
{
    return QStringLiteral(
        "\rVerifique se a configuração dos servidor de e-mail está correta ou internet on line");
}
inline QString hintSaidaDsar()
{
    return QStringLiteral("\rVerifique se a configuração dos servidor de SAÍDA do DSAR está correta ");
}

// "Erro na conexão ou autenticação: " + hint + reason, the reason on a line
// of its own after a hint.
inline QString connectFailure(const MailResult &r, const QString &hint = {})
{
    const QString quebra = hint.isEmpty() || r.reason.isEmpty() ? QString() : QStringLiteral("\r");
    return connectPrefix() + hint + quebra + r.reason;
}
// prefix + reason; the prefix defaults to "Erro ao enviar o Registro: ".
inline QString sendFailure(const MailResult &r, const QString &prefix = sendPrefixRegistro())
{
    return prefix + r.reason;
}
// The warning a sender shows for a result: the connection text or the send
// text; empty when the mail went out.
inline QString failure(const MailResult &r, const QString &hint = {},
                       const QString &sendPrefix = sendPrefixRegistro())
{
    if (r.connectFailed())
        return connectFailure(r, hint);
    if (r.sendFailed())
        return sendFailure(r, sendPrefix);
    return {};
}
// "Erro ao conectar ao servidor IMAP: " + reason; empty on success.
inline QString imapFailure(const MailResult &r)
{
    return r.ok() ? QString() : imapPrefix() + r.reason;
}

} // namespace MailTexts
