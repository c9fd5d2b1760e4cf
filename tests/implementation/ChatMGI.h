#pragma once
// The implementation tests' assistant: the organisation account pointed at the
// local chat peer under a model name of the test's own, and the prompt of the
// last request the peer recorded for it.

#include <QJsonArray>
#include <QJsonObject>

#include "ChatPeer.h"
#include "Configuracao.h"
#include "Connection.h"
#include "Dataset.h"
#include "Sigilo.h"

namespace ChatMGI {

// central: the central database's quoted name; clientes: the main window's
// account rows, read again. False when the peer is not running.
inline bool apontar(Connection &servidor, const QString &central, Dataset *clientes, const QString &modelo)
{
    const QString url = qEnvironmentVariable("PRIVANTO_TEST_CHAT_URL");
    if (url.isEmpty())
        return false;
    const QByteArray chave = "sigilo-do-assistente";
    qputenv("PRIVANTO_SEAL_KEY", chave);
    Configuracao::recarregar();
    return servidor.exec(QStringLiteral("UPDATE %1.cliente SET CHAVEAPI_CLIENTE = :K, BASEURLAPI_CLIENTE = "
                                        ":U, MODELOAPI_CLIENTE = :M")
                             .arg(central),
                         {{QStringLiteral("K"), Sigilo::seal(QStringLiteral("chave-api"), chave)},
                          {QStringLiteral("U"), url},
                          {QStringLiteral("M"), modelo}}) &&
           clientes->open(QStringLiteral("SELECT * FROM cliente"));
}

inline int pedidos(const QString &modelo)
{
    return int(ChatPeer::registros(modelo).size());
}

// The prompt of the model's last request.
inline QString ultimoPrompt(const QString &modelo)
{
    const QStringList r = ChatPeer::registros(modelo);
    if (r.isEmpty())
        return {};
    return ChatPeer::registro(r.last())
        .value(QStringLiteral("body"))
        .toObject()
        .value(QStringLiteral("messages"))
        .toArray()
        .at(0)
        .toObject()
        .value(QStringLiteral("content"))
        .toString();
}

} // namespace ChatMGI
