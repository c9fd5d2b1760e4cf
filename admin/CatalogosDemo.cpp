#include "CatalogosDemo.h"

#include "Connection.h"
#include "SqlText.h"

#include <QFile>

ResultadoCatalogosDemo PreencherCatalogosDemo(Connection &servidor, const QString &bancoOrganizacao)
{
    ResultadoCatalogosDemo r;
    if (!servidor.execRaw(QStringLiteral("USE %1").arg(quoteIdentifier(bancoOrganizacao)))) {
        r.erro = servidor.lastError();
        return r;
    }
    const QVariant existentes = servidor.scalar(QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM baseslegais) + (SELECT COUNT(*) FROM principiostratamento) + "
        "(SELECT COUNT(*) FROM direitostitular)"));
    if (!existentes.isValid()) {
        r.erro = servidor.lastError();
        return r;
    }
    if (existentes.toInt() > 0) {
        r.ok = true;
        return r;
    }
    QFile arquivo(QStringLiteral(":/demo/catalogos_lgpd.sql"));
    if (!arquivo.open(QIODevice::ReadOnly)) {
        r.erro = QStringLiteral("Os catálogos de demonstração não estão no programa");
        return r;
    }
    const bool preencheu = servidor.runInTransaction(
        [&] {
            for (const QString &comando : splitSqlScript(QString::fromUtf8(arquivo.readAll()))) {
                if (!servidor.execRaw(comando)) {
                    r.erro = QStringLiteral("Erro ao preencher os catálogos de %1: %2")
                                 .arg(bancoOrganizacao, servidor.lastError());
                    return false;
                }
            }
            return true;
        },
        &r.erro);
    if (!preencheu)
        return r;
    r.preenchidos = true;
    r.ok = true;
    return r;
}
