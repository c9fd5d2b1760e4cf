#pragma once
// The implementation tests' assistant: the requests the local chat peer
// recorded under a model name of the test's own, and the prompt of the last.

#include "ChatPeer.h"

namespace ChatMGI {

inline int pedidos(const QString &modelo)
{
    return int(ChatPeer::registros(modelo).size());
}

// The prompt of the model's last request.
inline QString ultimoPrompt(const QString &modelo)
{
    return ChatPeer::conteudo(ChatPeer::ultimo(modelo));
}

} // namespace ChatMGI
