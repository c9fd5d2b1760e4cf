/*
 * Gives one login a fresh random password. It first looks up the organisation's client row in the
 * central database, then updates the login's password hash in both the central and the
 * organisation user tables within one transaction. Each update must touch exactly one row;
 * otherwise the transaction fails with a message naming where the login was missing or how many
 * rows changed. The clear password is returned only on success.
 */
#include "NovaSenha.h"

#include "Connection.h"
#include "Senha.h"
#include "SqlText.h"
#include "TextosBanco.h"

ResultadoNovaSenha NovaSenha(Connection &servidor, const QString &bancoCentral,
                             const QString &bancoOrganizacao, const QString &loginInformado)
{
    ResultadoNovaSenha r;
    const QString login = loginInformado.trimmed();
    if (login.isEmpty()) {
        r.erro = QStringLiteral("Informe o login que recebe a nova senha");
        return r;
    }
    const QString central = quoteIdentifier(bancoCentral);
    const QString org = quoteIdentifier(bancoOrganizacao);
    // If several client rows name the same database, the lowest ID_CLIENTE is taken.
    const QVariant cliente =
        servidor.scalar(QStringLiteral("SELECT ID_CLIENTE FROM %1.cliente WHERE NMEBANCO_CLIENTE = :B "
                                       "ORDER BY ID_CLIENTE LIMIT 1")
                            .arg(central),
                        {{QStringLiteral("B"), bancoOrganizacao}});
    // An invalid value with no error text means no row matched; with error text, the query itself
    // failed.
    if (!cliente.isValid()) {
        r.erro = servidor.lastError().isEmpty()
                     ? QStringLiteral("A organização do banco %1 não está registrada em %2")
                           .arg(bancoOrganizacao, bancoCentral)
                     : servidor.lastError();
        return r;
    }
    const QString naCentral =
        QStringLiteral("na organização do banco %1 em %2").arg(bancoOrganizacao, bancoCentral);
    const QString naOrganizacao = QStringLiteral("no banco %1").arg(bancoOrganizacao);
    // Only the hash is written to the databases; the clear password leaves this function solely in
    // the result.
    const QString senha = Senha::generate(12);
    const QVariantMap valores{{QStringLiteral("C"), cliente},
                              {QStringLiteral("L"), login},
                              {QStringLiteral("H"), Senha::hash(senha)}};
    // Each copy of the login is found by the statement that writes it, both in
    // one transaction: a login renamed or taken by another user since it was
    // typed is simply not there, and then nothing is written.
    auto umaLinha = [&](const QString &sql, const QString &onde) {
        if (!servidor.exec(sql, valores)) {
            r.erro = QStringLiteral("Erro ao gravar a nova senha: %1").arg(servidor.lastError());
            return false;
        }
        // Exactly one row is required. Zero means the login is not there. More than one is
        // reported with its count, so the transaction fails instead of changing several users.
        if (servidor.rowsAffected() == 1)
            return true;
        r.erro = servidor.rowsAffected() == 0 ? QStringLiteral("O login %1 não existe %2").arg(login, onde)
                                              : QStringLiteral("Erro ao gravar a nova senha: %1")
                                                    .arg(textoLinhasAfetadas(servidor.rowsAffected()));
        return false;
    };
    const bool gravou = servidor.runInTransaction(
        [&] {
            // The && runs the organisation update only after the central one succeeded. The
            // organisation's table is matched by login alone, without the client id.
            return umaLinha(QStringLiteral("UPDATE %1.usuario SET PSW_USUARIO = :H WHERE ID_CLIENTE = :C AND "
                                           "LOGIN_USUARIO = :L")
                                .arg(central),
                            naCentral) &&
                   umaLinha(QStringLiteral("UPDATE %1.usuario SET PSW_USUARIO = :H WHERE LOGIN_USUARIO = :L")
                                .arg(org),
                            naOrganizacao);
        },
        &r.erro);
    if (!gravou)
        return r;
    r.senha = senha;
    r.ok = true;
    return r;
}
