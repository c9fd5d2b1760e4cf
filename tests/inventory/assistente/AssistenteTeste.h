#pragma once
// The assistant windows' tests: the organisation account pointed at the local
// chat peer under a model name of the test's own, and the requests it recorded.

#include "../atividades/TelasTeste.h"

#include <QJsonArray>
#include <QJsonObject>

#include "ChatPeer.h"
#include "Dataset.h"
#include "Sigilo.h"
#include "SqlText.h"

namespace AssistenteTeste {

// False when the peer is not running.
inline bool apontar(TelasInventario &t, const QString &modelo)
{
    const QString url = qEnvironmentVariable("PRIVANTO_TEST_CHAT_URL");
    if (url.isEmpty())
        return false;
    const QByteArray chave = "sigilo-do-assistente";
    qputenv("PRIVANTO_SEAL_KEY", chave);
    Configuracao::recarregar();
    t.base.exec(QStringLiteral("UPDATE %1.cliente SET CHAVEAPI_CLIENTE = :K, BASEURLAPI_CLIENTE = :U, "
                               "MODELOAPI_CLIENTE = :M")
                    .arg(quoteIdentifier(t.base.pedido.bancoCentral)),
                {{QStringLiteral("K"), Sigilo::seal(QStringLiteral("chave-api"), chave)},
                 {QStringLiteral("U"), url},
                 {QStringLiteral("M"), modelo}});
    return t.m_menu->qryCLIENTE->open(QStringLiteral("SELECT * FROM cliente"));
}

// The body of the last request of the model.
inline QJsonObject ultimo(const QString &modelo)
{
    const QStringList r = ChatPeer::registros(modelo);
    return r.isEmpty() ? QJsonObject()
                       : ChatPeer::registro(r.last()).value(QStringLiteral("body")).toObject();
}

inline QString conteudo(const QJsonObject &corpo)
{
    return corpo.value(QStringLiteral("messages"))
        .toArray()
        .at(0)
        .toObject()
        .value(QStringLiteral("content"))
        .toString();
}

} // namespace AssistenteTeste
