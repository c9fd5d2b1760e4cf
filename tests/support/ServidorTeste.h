#pragma once
// The test server's faults, for the tests of what the program does when its
// server goes away: a server stopped and started through the test services'
// control, and an account that stands for a server gone down.

#include <QString>

class Connection;

namespace ServidorTeste {
// Stops or starts a test server through the test services' control (node 1
// unless told) and waits until it is gone or ready (on the Galera lane: synced
// with the cluster); false when it failed or no control is known. Programs that
// call it run alone (RUN_SERIAL).
bool controle(const QString &acao, int no = 1);
} // namespace ServidorTeste

// An account of its own on the test server for one connection under test,
// taken away to stand for a server gone down (the account locked and the
// connection's session killed: its next statement finds it lost and cannot
// open it again) and given back, without stopping the server the other tests
// use. Dropped on destruction.
class ContaQueCai
{
public:
    ContaQueCai();
    ~ContaQueCai();
    ContaQueCai(const ContaQueCai &) = delete;
    ContaQueCai &operator=(const ContaQueCai &) = delete;

    // Opens c again as it was, on this account.
    bool assumir(Connection &c);
    // The server goes away for c (which must be open on this account).
    bool derrubar(Connection &c);
    // The server is back: c opens again at its next statement.
    bool religar();

private:
    bool bloqueio(bool bloquear);
    bool recusadoEmTodos();
    QString m_usuario;
    QString m_senha;
};
