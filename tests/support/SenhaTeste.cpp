#include "SenhaTeste.h"

#include <QByteArray>

#include <sodium.h>

QString SenhaTeste::hash(const QString &password)
{
    if (sodium_init() < 0)
        qFatal("libsodium could not start");
    const QByteArray pw = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, pw.constData(), quint64(pw.size()), crypto_pwhash_argon2id_OPSLIMIT_MIN,
                              crypto_pwhash_argon2id_MEMLIMIT_MIN, crypto_pwhash_ALG_ARGON2ID13) != 0)
        qFatal("a test password could not be hashed");
    return QString::fromLatin1(out);
}
