#pragma once
// The relay in front of the test database server (scripts/services.d/mariadb_rele_peer.py):
// a connection opened on it has its replies lost, its link held silent, its
// statements answered with a server error or its links cut, on command. The
// relay is one for the run: the programs that use it share a CTest lock (see
// tests/platform/db and tests/respostaperdida).

#include <QString>

// Gives the relay one command ("perder COMMIT", "sumir COMMIT", "fora",
// "dentro"...) and waits until it took it; false when no relay runs.
bool rele(const QString &comando);
// How many faults of a kind ("perder", "sumir", "calar", "erro", "fora") the relay did.
int feitos(const QString &palavra);
// The relay's address ("127.0.0.1:port") and port.
QString enderecoRele();
QString portaRele();
