/*
 * Signs and verifies data with libsodium's detached signatures, exchanging keys and signatures as
 * base64. Each public function first calls iniciar(), then decodes its base64 inputs through
 * decodifica(). Decoding demands the exact byte length libsodium expects before any buffer reaches
 * a libsodium call. Secret key bytes are wiped with sodium_memzero once they have been used.
 */
#include "Assinatura.h"

#include <sodium.h>

namespace {

void iniciar()
{
    // sodium_init() returns a negative value only on failure, and a repeated call succeeds. A
    // failure ends the process through qFatal.
    if (sodium_init() < 0)
        qFatal("libsodium could not start");
}

// Strict base64 of exactly `tamanho` bytes.
bool decodifica(const QByteArray &texto, qsizetype tamanho, QByteArray *saida)
{
    // Surrounding whitespace is trimmed before decoding. Any invalid base64, or a wrong decoded
    // length, is rejected.
    const auto r = QByteArray::fromBase64Encoding(texto.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (!r || r.decoded.size() != tamanho)
        return false;
    *saida = r.decoded;
    return true;
}

const unsigned char *u(const QByteArray &b)
{
    return reinterpret_cast<const unsigned char *>(b.constData());
}

} // namespace

Assinatura::ParDeChaves Assinatura::gerarChaves()
{
    iniciar();
    QByteArray pk(crypto_sign_PUBLICKEYBYTES, Qt::Uninitialized);
    QByteArray sk(crypto_sign_SECRETKEYBYTES, Qt::Uninitialized);
    crypto_sign_keypair(reinterpret_cast<unsigned char *>(pk.data()),
                        reinterpret_cast<unsigned char *>(sk.data()));
    ParDeChaves par{pk.toBase64(), sk.toBase64()};
    // Only the raw secret bytes are wiped; the base64 copy is returned in par.
    sodium_memzero(sk.data(), size_t(sk.size()));
    return par;
}

QByteArray Assinatura::assinar(const QByteArray &dados, const QByteArray &chaveSecreta, QString *erro)
{
    iniciar();
    QByteArray sk;
    if (!decodifica(chaveSecreta, crypto_sign_SECRETKEYBYTES, &sk)) {
        *erro = QStringLiteral("A chave secreta não é uma chave de assinatura válida.");
        return {};
    }
    QByteArray sig(crypto_sign_BYTES, Qt::Uninitialized);
    // The signature length pointer is null because a detached signature always has
    // crypto_sign_BYTES bytes.
    crypto_sign_detached(reinterpret_cast<unsigned char *>(sig.data()), nullptr, u(dados),
                         quint64(dados.size()), u(sk));
    sodium_memzero(sk.data(), size_t(sk.size()));
    return sig.toBase64();
}

bool Assinatura::verificar(const QByteArray &dados, const QByteArray &assinatura, const QString &chavePublica,
                           QString *erro)
{
    iniciar();
    // The checks run in order: no key, malformed key, malformed signature, then a signature that
    // does not match.
    if (chavePublica.trimmed().isEmpty()) {
        *erro = QStringLiteral("A chave pública de atualização não está configurada.");
        return false;
    }
    QByteArray pk;
    if (!decodifica(chavePublica.toLatin1(), crypto_sign_PUBLICKEYBYTES, &pk)) {
        *erro = QStringLiteral("A chave pública de atualização configurada é inválida.");
        return false;
    }
    QByteArray sig;
    // Only the first line is decoded, so any further lines in the signature file are ignored.
    const QByteArray primeiraLinha =
        assinatura.left(assinatura.indexOf('\n') < 0 ? assinatura.size() : assinatura.indexOf('\n'));
    if (!decodifica(primeiraLinha, crypto_sign_BYTES, &sig)) {
        *erro = QStringLiteral("O arquivo de assinatura é inválido.");
        return false;
    }
    if (crypto_sign_verify_detached(u(sig), u(dados), quint64(dados.size()), u(pk)) != 0) {
        *erro = QStringLiteral("A assinatura não confere com a chave pública de atualização.");
        return false;
    }
    return true;
}
