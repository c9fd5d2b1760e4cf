#include "NovaSenha.h"

#include "Connection.h"
#include "Senha.h"
#include "SqlText.h"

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
    const QVariant cliente =
        servidor.scalar(QStringLiteral("SELECT ID_CLIENTE FROM %1.cliente WHERE NMEBANCO_CLIENTE = :B "
                                       "ORDER BY ID_CLIENTE LIMIT 1")
                            .arg(central),
                        {{QStringLiteral("B"), bancoOrganizacao}});
    if (!cliente.isValid()) {
        r.erro = servidor.lastError().isEmpty()
                     ? QStringLiteral("A organização do banco %1 não está registrada em %2")
                           .arg(bancoOrganizacao, bancoCentral)
                     : servidor.lastError();
        return r;
    }
    const QVariantMap chave{{QStringLiteral("C"), cliente}, {QStringLiteral("L"), login}};
    const QVariant naCentral = servidor.scalar(
        QStringLiteral("SELECT COUNT(*) FROM %1.usuario WHERE ID_CLIENTE = :C AND LOGIN_USUARIO = :L")
            .arg(central),
        chave);
    const QVariant naOrganizacao = servidor.scalar(
        QStringLiteral("SELECT COUNT(*) FROM %1.usuario WHERE LOGIN_USUARIO = :L").arg(org), chave);
    if (!naCentral.isValid() || !naOrganizacao.isValid()) {
        r.erro = servidor.lastError();
        return r;
    }
    if (naCentral.toInt() == 0 || naOrganizacao.toInt() == 0) {
        r.erro =
            QStringLiteral("O login %1 não existe %2")
                .arg(login, naCentral.toInt() == 0 ? QStringLiteral("na organização do banco %1 em %2")
                                                         .arg(bancoOrganizacao, bancoCentral)
                                                   : QStringLiteral("no banco %1").arg(bancoOrganizacao));
        return r;
    }

    const QString senha = Senha::generate(12);
    QVariantMap valores = chave;
    valores.insert(QStringLiteral("H"), Senha::hash(senha));
    const bool gravou = servidor.runInTransaction(
        [&] {
            if (servidor.exec(
                    QStringLiteral("UPDATE %1.usuario SET PSW_USUARIO = :H WHERE ID_CLIENTE = :C AND "
                                   "LOGIN_USUARIO = :L")
                        .arg(central),
                    valores) &&
                servidor.exec(
                    QStringLiteral("UPDATE %1.usuario SET PSW_USUARIO = :H WHERE LOGIN_USUARIO = :L")
                        .arg(org),
                    valores))
                return true;
            r.erro = QStringLiteral("Erro ao gravar a nova senha: %1").arg(servidor.lastError());
            return false;
        },
        &r.erro);
    if (!gravou)
        return r;
    r.senha = senha;
    r.ok = true;
    return r;
}
