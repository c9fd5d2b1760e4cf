#include "DadosUsuario.h"

#include "Clock.h"
#include "Connection.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "MenuLateral.h"
#include "Servicos.h"
#include "Sessao.h"

bool LoginEmUso(const QString &login, const QVariant &idUsuario)
{
    if (!JanelaPrincipal())
        return false;
    return Servicos::conexao()
               ->scalar(QStringLiteral("SELECT COUNT(*) FROM usuario WHERE LOGIN_USUARIO = :PARAM0 "
                                       "AND ID_USUARIO <> :PARAM1"),
                        {{QStringLiteral("PARAM0"), login},
                         {QStringLiteral("PARAM1"), idUsuario.isNull() ? 0 : idUsuario.toInt()}})
               .toInt() > 0;
}

bool EspelharUsuarioCentral(Dataset *usuario, bool novo, const QString &loginAnterior,
                            const QString &hashNovo)
{
    const QString prefixo = novo ? QStringLiteral("Erro ao Cadastrar Novo Usuario no Módulo Gestor: ")
                                 : QStringLiteral("Erro ao Atualizar Usuario no Módulo Gestor: ");
    Connection *gestor = Servicos::conexaoCentral();
    const QVariant cliente = Sessao::valor(Sessao::Organizacao, QStringLiteral("ID_CLIENTE"));
    if (!gestor || !gestor->isOpen() || cliente.isNull()) {
        Dialogs::error(prefixo + QStringLiteral("Conta do licenciado não carregada"));
        return false;
    }
    QVariantMap p{{QStringLiteral("PARAM0"), usuario->value(QStringLiteral("NOME_USUARIO"))},
                  {QStringLiteral("PARAM1"), usuario->value(QStringLiteral("LOGIN_USUARIO"))},
                  {QStringLiteral("PARAM2"), hashNovo},
                  {QStringLiteral("PARAM3"), usuario->value(QStringLiteral("EMAIL_USUARIO"))},
                  // the central copy's registration date is the day of each save
                  {QStringLiteral("PARAM4"), Clock::today()},
                  {QStringLiteral("PARAM5"), usuario->value(QStringLiteral("STATUS_USUARIO"))},
                  {QStringLiteral("PARAM6"), usuario->value(QStringLiteral("NIVEL_USUARIO"))}};
    if (novo) {
        p.insert(QStringLiteral("PARAM7"), cliente);
        if (!gestor->exec(QStringLiteral("INSERT INTO usuario (NOME_USUARIO, LOGIN_USUARIO, PSW_USUARIO, "
                                         "EMAIL_USUARIO, DTACADASTRO_USUARIO, STATUS_USUARIO, NIVEL_USUARIO, "
                                         "ID_CLIENTE) VALUES (:PARAM0, :PARAM1, :PARAM2, :PARAM3, :PARAM4, "
                                         ":PARAM5, :PARAM6, :PARAM7)"),
                          p)) {
            Dialogs::error(prefixo + gestor->lastError());
            return false;
        }
        return true;
    }
    // The central row is found by the login it had when editing began, within
    // this organisation only: the same login may belong to other organisations.
    if (loginAnterior.isEmpty())
        return true;
    p.insert(QStringLiteral("PARAM7"), loginAnterior);
    p.insert(QStringLiteral("PARAM8"), cliente);
    const QString senha = hashNovo.isEmpty() ? QString() : QStringLiteral("PSW_USUARIO = :PARAM2, ");
    if (!gestor->execOne(
            QStringLiteral("UPDATE usuario SET NOME_USUARIO = :PARAM0, LOGIN_USUARIO = :PARAM1, ") + senha +
                QStringLiteral("EMAIL_USUARIO = :PARAM3, DTACADASTRO_USUARIO = :PARAM4, "
                               "STATUS_USUARIO = :PARAM5, NIVEL_USUARIO = :PARAM6 "
                               "WHERE LOGIN_USUARIO = :PARAM7 AND ID_CLIENTE = :PARAM8"),
            p)) {
        Dialogs::error(prefixo + gestor->lastError());
        return false;
    }
    return true;
}
