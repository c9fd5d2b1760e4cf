#pragma once
// Password hashes (Argon2id) and random passwords.

#include <QString>

namespace Senha {
// An Argon2id hash in the library's text form (at most 128 characters).
QString hash(const QString &password);
// True when the password matches the stored hash; false for anything else,
// including an empty or malformed hash.
bool verify(const QString &storedHash, const QString &password);
// A random password of the given length from letters and digits that are hard to confuse.
QString generate(int length = 12);
} // namespace Senha
