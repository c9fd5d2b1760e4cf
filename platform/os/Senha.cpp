/*
 * Wraps libsodium's password hashing with its interactive limits, and builds random passwords from
 * Random::bounded, so tests that replace that source get predictable passwords. sodium_init is
 * called before each library use, and its failure aborts the program.
 */
#include "Senha.h"

#include "Clock.h"

#include <QByteArray>

#include <sodium.h>

namespace {
void ensureSodium()
{
    if (sodium_init() < 0)
        qFatal("libsodium could not start");
}
} // namespace

QString Senha::hash(const QString &password)
{
    ensureSodium();
    const QByteArray pw = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, pw.constData(), quint64(pw.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return {};
    return QString::fromLatin1(out);
}

bool Senha::verify(const QString &storedHash, const QString &password)
{
    ensureSodium();
    const QByteArray h = storedHash.toLatin1();
    // The library reads a NUL-terminated string within STRBYTES; an empty hash or one that long is
    // rejected, and the zeroed buf supplies the terminator.
    if (h.isEmpty() || h.size() >= crypto_pwhash_STRBYTES)
        return false;
    const QByteArray pw = password.toUtf8();
    char buf[crypto_pwhash_STRBYTES] = {};
    memcpy(buf, h.constData(), size_t(h.size()));
    return crypto_pwhash_str_verify(buf, pw.constData(), quint64(pw.size())) == 0;
}

QString Senha::generate(int length)
{
    static const QString alphabet =
        QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789");
    QString out;
    for (int i = 0; i < length; ++i)
        out += alphabet.at(int(Random::bounded(quint32(alphabet.size()))));
    return out;
}
