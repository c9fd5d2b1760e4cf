/*
 * Seals text with libsodium's secretbox under a key hashed from the settings' key text, producing
 * "s1:" followed by base64 of the nonce, MAC and ciphertext; open reverses each step. The empty
 * text maps to itself both ways, and any malformed or unauthenticated input opens to nullopt. The
 * derived key, and the decrypted bytes in open, are wiped with sodium_memzero after use.
 */
#include "Sigilo.h"

#include <sodium.h>

#include <array>

namespace {

const QString kPrefix = QStringLiteral("s1:");

using SecretKey = std::array<unsigned char, crypto_secretbox_KEYBYTES>;

// The box key is a hash of the settings' key text, so any text length works.
SecretKey deriveKey(const QByteArray &keyText)
{
    if (sodium_init() < 0)
        qFatal("libsodium could not start");
    SecretKey key;
    // An unkeyed BLAKE2b hash: the same text always yields the same key, so seal and open agree
    // without storing the key.
    crypto_generichash(key.data(), key.size(), reinterpret_cast<const unsigned char *>(keyText.constData()),
                       quint64(keyText.size()), nullptr, 0);
    return key;
}

} // namespace

QString Sigilo::seal(const QString &plain, const QByteArray &keyText)
{
    if (plain.isEmpty())
        return {};
    SecretKey key = deriveKey(keyText);
    const QByteArray message = plain.toUtf8();
    // Layout is a 24-byte nonce, a 16-byte MAC, then ciphertext as long as the message; a 10-byte
    // message makes a 50-byte box.
    QByteArray box(int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) + message.size(),
                   Qt::Uninitialized);
    auto *nonce = reinterpret_cast<unsigned char *>(box.data());
    // A fresh random nonce on each call, so sealing the same text twice gives different outputs.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char *>(message.constData()),
                          quint64(message.size()), nonce, key.data());
    sodium_memzero(key.data(), key.size());
    return kPrefix + QString::fromLatin1(box.toBase64());
}

std::optional<QString> Sigilo::open(const QString &sealed, const QByteArray &keyText)
{
    if (sealed.isEmpty())
        return QString();
    if (!sealed.startsWith(kPrefix))
        return std::nullopt;
    const auto decoded = QByteArray::fromBase64Encoding(sealed.mid(kPrefix.size()).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    // AbortOnBase64DecodingErrors makes any invalid character fail the decode instead of being
    // skipped.
    if (!decoded)
        return std::nullopt;
    const QByteArray &box = *decoded;
    const qsizetype overhead = qsizetype(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES);
    // A box shorter than the nonce plus the MAC (40 bytes) cannot be valid, and the check keeps
    // the plaintext size from going negative; a box of exactly 40 bytes opens to an empty text.
    if (box.size() < overhead)
        return std::nullopt;
    SecretKey key = deriveKey(keyText);
    const auto *nonce = reinterpret_cast<const unsigned char *>(box.constData());
    const auto *cipher = nonce + crypto_secretbox_NONCEBYTES;
    const qsizetype cipherLen = box.size() - qsizetype(crypto_secretbox_NONCEBYTES);
    QByteArray plain(cipherLen - qsizetype(crypto_secretbox_MACBYTES), Qt::Uninitialized);
    const int rc = crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(plain.data()), cipher,
                                              quint64(cipherLen), nonce, key.data());
    sodium_memzero(key.data(), key.size());
    // A wrong key, or any altered nonce, MAC or ciphertext byte, fails authentication here.
    if (rc != 0)
        return std::nullopt;
    const QString text = QString::fromUtf8(plain);
    sodium_memzero(plain.data(), size_t(plain.size()));
    return text;
}
