#pragma once
// The local chat peer (scripts/services.d/chat_peer.py): the organisation
// accounts pointed at it, and the requests it recorded. Test programs run side
// by side against one peer: each picks the records of its own model name.

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include "Configuracao.h"
#include "Connection.h"
#include "Dataset.h"
#include "Sigilo.h"

namespace ChatPeer {

inline QJsonObject registro(const QString &nome)
{
    QFile f(QDir(qEnvironmentVariable("PRIVANTO_TEST_CHAT_LOG")).filePath(nome));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

// File names of the records whose request named this model, oldest first.
inline QStringList registros(const QString &modelo)
{
    QStringList out;
    const QStringList nomes = QDir(qEnvironmentVariable("PRIVANTO_TEST_CHAT_LOG"))
                                  .entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    for (const QString &n : nomes)
        if (registro(n).value(QStringLiteral("body")).toObject().value(QStringLiteral("model")).toString() ==
            modelo)
            out << n;
    return out;
}

// The body of the model's last request; empty when there is none.
inline QJsonObject ultimo(const QString &modelo)
{
    const QStringList r = registros(modelo);
    return r.isEmpty() ? QJsonObject() : registro(r.last()).value(QStringLiteral("body")).toObject();
}

// The text of a request body's first message.
inline QString conteudo(const QJsonObject &corpo)
{
    return corpo.value(QStringLiteral("messages"))
        .toArray()
        .at(0)
        .toObject()
        .value(QStringLiteral("content"))
        .toString();
}

// Points every organisation account of the central database at the peer under
// the test's model name, with an API key sealed by the seal key it sets
// (PRIVANTO_SEAL_KEY, read again). central: the central database's quoted
// name; clientes, when given: the main window's account rows, read again.
// False when the peer is not running or a statement fails.
inline bool apontarContas(Connection &servidor, const QString &central, Dataset *clientes,
                          const QString &modelo)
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
           (!clientes || clientes->open(QStringLiteral("SELECT * FROM cliente")));
}

} // namespace ChatPeer
