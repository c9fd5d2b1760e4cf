#pragma once
// The assistant windows' tests: the organisation account pointed at the local
// chat peer under a model name of the test's own, the requests it recorded,
// and the user of the screens holding the assistant right.

#include "../atividades/TelasAtividades.h"

#include "ChatPeer.h"
#include "Dataset.h"
#include "FuncoesBase.h"
#include "Sessao.h"
#include "SqlText.h"

namespace AssistenteTeste {

// The user of the screens (nID_Usuario) holds the assistant right ("Uso do
// ChatGPT"), read into the main window's row of the user as the login reads it.
inline bool comDireito(TelasInventario &t)
{
    if (!t.base.org->exec(QStringLiteral("UPDATE usuario SET MOD7_USU = 1 WHERE ID_USUARIO = :U"),
                          {{QStringLiteral("U"), nID_Usuario}}))
        return false;
    Dataset *usuario = t.m_menu->qryUsuario;
    usuario->setSql(QStringLiteral("SELECT * FROM usuario WHERE ID_USUARIO = :PARAM0"));
    usuario->setParam(QStringLiteral("PARAM0"), nID_Usuario);
    return usuario->open() && Sessao::usaAssistente();
}

// The account pointed at the peer, the user with the right. False when the
// peer is not running.
inline bool apontar(TelasInventario &t, const QString &modelo)
{
    return ChatPeer::apontarContas(*t.base.org, quoteIdentifier(t.base.pedido.bancoCentral),
                                   t.m_menu->qryCLIENTE, modelo) &&
           comDireito(t);
}

} // namespace AssistenteTeste
