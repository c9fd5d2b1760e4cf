#pragma once
// The requests the local chat peer recorded (scripts/services.d/chat_peer.py).
// Test programs run side by side against one peer: each picks the records of
// its own model name.

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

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

} // namespace ChatPeer
