/*
 * Points the demonstration's mail accounts at one SMTP server by running four statements in one
 * transaction, each touching only accounts that have no host yet. The request is checked first.
 * The password is sealed once, and the same bound values serve every statement. The labels of the
 * statements that changed rows are gathered without repeats and returned as text carrying the host
 * and port.
 */
#include "CorreioDemo.h"

#include "Connection.h"
#include "Sigilo.h"
#include "SqlText.h"

ResultadoCorreioDemo GravarCorreioDemo(Connection &servidor, const PedidoCorreioDemo &pedido)
{
    ResultadoCorreioDemo r;
    // Host and account are checked after trimming, and the port must lie between 1 and 65535. The
    // same trimmed values are what get stored.
    if (pedido.host.trimmed().isEmpty() || pedido.porta <= 0 || pedido.porta > 65535 ||
        pedido.usuario.trimmed().isEmpty()) {
        r.erro = QStringLiteral("Informe o servidor, a porta e a conta do correio de demonstração");
        return r;
    }
    // Without a key the password cannot be sealed, so nothing is written.
    if (pedido.chaveSigilo.isEmpty()) {
        r.erro = QStringLiteral("Falta a chave de sigilo da instalação para guardar a senha do correio");
        return r;
    }
    const QString central = quoteIdentifier(pedido.bancoCentral);
    const QString org = quoteIdentifier(pedido.bancoOrganizacao);
    const QVariantMap valores{{QStringLiteral("HOST"), pedido.host.trimmed()},
                              {QStringLiteral("PORTA"), pedido.porta},
                              {QStringLiteral("USUARIO"), pedido.usuario.trimmed()},
                              {QStringLiteral("SENHA"), Sigilo::seal(pedido.senha, pedido.chaveSigilo)}};
    // Each account, with the text said when this run set it.
    struct Conta
    {
        QString sql;
        QString feito;
    };
    // Order matters for the central account. The insert fills an empty configsmtp, and the update
    // after it then finds no blank host in that new row, so an empty table is counted once. An
    // existing row with a blank host is caught by the update instead. The controller statements
    // change every controller row whose host is blank.
    const QList<Conta> contas{
        {QStringLiteral("INSERT INTO %1.configsmtp (SMTP_HOST, SMTP_PORTA, SMTP_USER, SMTP_PSW) "
                        "SELECT :HOST, :PORTA, :USUARIO, :SENHA FROM DUAL WHERE NOT EXISTS "
                        "(SELECT 1 FROM %1.configsmtp)")
             .arg(central),
         QStringLiteral("conta de envio central")},
        {QStringLiteral(
             "UPDATE %1.configsmtp SET SMTP_HOST = :HOST, SMTP_PORTA = :PORTA, SMTP_USER = :USUARIO, "
             "SMTP_PSW = :SENHA WHERE COALESCE(TRIM(SMTP_HOST), '') = ''")
             .arg(central),
         QStringLiteral("conta de envio central")},
        {QStringLiteral(
             "UPDATE %1.controlador SET SMTP_HOST = :HOST, SMTP_PORTA = :PORTA, SMTP_USER = :USUARIO, "
             "SMTP_PSW = :SENHA WHERE COALESCE(TRIM(SMTP_HOST), '') = ''")
             .arg(org),
         QStringLiteral("conta de e-mail dos controladores")},
        {QStringLiteral("UPDATE %1.controlador SET SMTP_HOSTDSAR = :HOST, SMTP_PORTADSAR = :PORTA, "
                        "USERDSAR = :USUARIO, PSWDSAR = :SENHA WHERE COALESCE(TRIM(SMTP_HOSTDSAR), '') = ''")
             .arg(org),
         QStringLiteral("envio da caixa do titular dos controladores")},
    };
    QStringList feitos;
    const bool ok = servidor.runInTransaction(
        [&] {
            for (const Conta &c : contas) {
                if (!servidor.exec(c.sql, valores))
                    return false;
                // Both central statements share one label, and the contains check keeps that label
                // listed once. A statement that changed nothing adds nothing.
                if (servidor.rowsAffected() > 0 && !feitos.contains(c.feito))
                    feitos << c.feito;
            }
            return true;
        },
        &r.erro);
    if (!ok) {
        // If runInTransaction left no message, the connection's last error is used instead.
        r.erro = QStringLiteral("Erro ao gravar o correio de demonstração: %1")
                     .arg(r.erro.isEmpty() ? servidor.lastError() : r.erro);
        return r;
    }
    for (const QString &f : std::as_const(feitos))
        r.feitos << QStringLiteral("%1: %2:%3").arg(f, pedido.host.trimmed()).arg(pedido.porta);
    r.ok = true;
    return r;
}
