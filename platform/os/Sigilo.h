#pragma once
// Sealing of the service secrets the program stores and must use again (mail
// and mailbox passwords, the assistant key). The key text comes from the
// deployment settings; a secret sealed with one key opens only with that key.

#include <QByteArray>
#include <QString>

#include <optional>

namespace Sigilo {
// "s1:" followed by base64 of a fresh nonce and the authenticated ciphertext.
// An empty text seals to an empty text (nothing stored, nothing to open).
QString seal(const QString &plain, const QByteArray &key);
// The plain text back; an empty text opens to an empty text. Anything that is
// not a sealed text of this key (other key, altered, truncated, unknown
// version) gives no value.
std::optional<QString> open(const QString &sealed, const QByteArray &key);
} // namespace Sigilo
