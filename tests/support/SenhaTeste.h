#pragma once
// Password hashes for the users a fixture makes. The program's own path
// (Senha::hash) pays the full Argon2id cost, a good part of a second of a
// processor for each hash and for each login that checks it; a user a test
// only needs to exist gets the same kind of hash at the least cost the
// library takes, which the program's login checks as any other (the cost is
// read from the hash).

#include <QString>

namespace SenhaTeste {
QString hash(const QString &password);
} // namespace SenhaTeste
