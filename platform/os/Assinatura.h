#pragma once
// Detached Ed25519 signatures of release files.
//
// Keys and signatures travel as base64 text: the public key (32 bytes) is a
// deployment setting, the secret key (64 bytes) lives in a file of the maker's
// and never in a program; a signature file holds the base64 signature (64
// bytes) on its first line.

#include <QByteArray>
#include <QString>

namespace Assinatura {

struct ParDeChaves
{
    QByteArray publica; // base64
    QByteArray secreta; // base64
};

ParDeChaves gerarChaves();

// The base64 signature of the data; empty when the secret key is not a valid
// base64 key (`erro` says why).
QByteArray assinar(const QByteArray &dados, const QByteArray &chaveSecreta, QString *erro);

// True only when `assinatura` (the text of a signature file) is a signature
// of exactly these bytes by the holder of `chavePublica`; otherwise `erro`
// says why: no key, a malformed key or signature, or a signature that does
// not hold.
bool verificar(const QByteArray &dados, const QByteArray &assinatura, const QString &chavePublica,
               QString *erro);

} // namespace Assinatura
