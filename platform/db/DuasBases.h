#pragma once

#include "Connection.h"

// One save that writes to two databases (the organisation's and the central
// directory): they cannot share a transaction, so the save writes each in one
// step of its own, in an order whose interruption the next "Salvar" completes
// (it finds what the first step stored and writes only what is missing). The
// holder says beside it how an interrupted save is completed; while it lives,
// the two steps count as one action's declared steps.
//
//   DuasBases etapas(central, organizacao); // the central login first; a retry finds it by LOGIN
class DuasBases
{
public:
    DuasBases(Connection &primeira, Connection &segunda) : m_primeira(primeira), m_segunda(segunda) {}
    DuasBases(const DuasBases &) = delete;
    DuasBases &operator=(const DuasBases &) = delete;

private:
    EscritasPorEtapas m_primeira;
    EscritasPorEtapas m_segunda;
};
