#pragma once
// The assistant windows' tests: the organisation account pointed at the local
// chat peer under a model name of the test's own, and the requests it recorded.

#include "../atividades/TelasAtividades.h"

#include "ChatPeer.h"
#include "SqlText.h"

namespace AssistenteTeste {

// False when the peer is not running.
inline bool apontar(TelasInventario &t, const QString &modelo)
{
    return ChatPeer::apontarContas(*t.base.org, quoteIdentifier(t.base.pedido.bancoCentral),
                                   t.m_menu->qryCLIENTE, modelo);
}

} // namespace AssistenteTeste
