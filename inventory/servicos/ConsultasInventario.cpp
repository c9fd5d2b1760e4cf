/*
 * Wraps the connection's exec, row and rows calls so that any failure hands the connection's last
 * error to DefinirErro for erro, and the call returns -1 or nothing.
 */
#include "ConsultasInventario.h"

#include "Connection.h"
#include "DefinirErro.h"

namespace ConsultasInventario {

int executar(Connection &conexao, const QString &sql, const QVariantMap &params, QString *erro)
{
    if (!conexao.exec(sql, params)) {
        DefinirErro(erro, conexao.lastError());
        return -1;
    }
    return conexao.rowsAffected();
}

// Nothing means the statement failed, while a query with no rows still yields a list, so callers
// can tell an error from an absent row.
std::optional<QVariantList> primeiraLinha(Connection &conexao, const QString &sql, const QVariantMap &params,
                                          QString *erro)
{
    const std::optional<SqlRow> linha = conexao.row(sql, params);
    if (!linha) {
        DefinirErro(erro, conexao.lastError());
        return std::nullopt;
    }
    return linha->values();
}

std::optional<QVariantList> coluna(Connection &conexao, const QString &sql, const QVariantMap &params,
                                   QString *erro)
{
    const std::optional<SqlRows> todas = conexao.rows(sql, params);
    if (!todas) {
        DefinirErro(erro, conexao.lastError());
        return std::nullopt;
    }
    return todas->column(0);
}

std::optional<QVector<QVariantMap>> linhas(Connection &conexao, const QString &sql, const QVariantMap &params,
                                           QString *erro)
{
    const std::optional<SqlRows> todas = conexao.rows(sql, params);
    if (!todas) {
        DefinirErro(erro, conexao.lastError());
        return std::nullopt;
    }
    return todas->toMaps();
}

QString textoColuna(const QVariant &valor)
{
    // Checked first so a NULL of any type gives an empty string. Byte arrays are then decoded as
    // UTF-8 explicitly, and every other type uses QVariant's own conversion.
    if (valor.isNull())
        return {};
    if (valor.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(valor.toByteArray());
    return valor.toString();
}

} // namespace ConsultasInventario
