#pragma once

#include "Connection.h"

// One save that writes to two databases (the organisation's and the central
// directory): they cannot share a transaction, so the save writes each in one
// step of its own, in an order whose interruption the next "Salvar" completes
// (it finds what the first step stored and writes only what is missing). The
// holder says beside it how an interrupted save is completed. While it lives,
// the user's action may take one step on each connection, the first one's
// before the second one's; a second step on either, a step on the second
// before the first, or a step of the action outside the declaration is told
// by the tests' watcher (VigiaGravacao), as any action in more than one step.
//
//   DuasBases etapas(central, organizacao); // the central login first; a retry finds it by LOGIN
class DuasBases
{
public:
    DuasBases(Connection &primeira, Connection &segunda)
        : m_primeira(primeira), m_segunda(segunda), m_antesPrimeira(primeira.m_twoDatabases),
          m_antesSegunda(segunda.m_twoDatabases)
    {
        primeira.m_twoDatabases = this;
        segunda.m_twoDatabases = this;
    }
    ~DuasBases()
    {
        m_primeira.m_twoDatabases = m_antesPrimeira;
        m_segunda.m_twoDatabases = m_antesSegunda;
    }
    DuasBases(const DuasBases &) = delete;
    DuasBases &operator=(const DuasBases &) = delete;

    // Where a step of the declaration is taken: 1 on the first connection, 2 on
    // the second, 0 on neither.
    int ordem(const Connection &c) const { return &c == &m_primeira ? 1 : &c == &m_segunda ? 2 : 0; }

private:
    Connection &m_primeira;
    Connection &m_segunda;
    const DuasBases *m_antesPrimeira;
    const DuasBases *m_antesSegunda;
};
