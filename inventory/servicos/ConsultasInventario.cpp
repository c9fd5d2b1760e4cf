#include "ConsultasInventario.h"

#include "Connection.h"

namespace ConsultasInventario {

namespace {

void definir(QString *erro, const QString &texto)
{
    if (erro)
        *erro = texto;
}

} // namespace

int executar(Connection &conexao, const QString &sql, const QVariantMap &params, QString *erro)
{
    if (!conexao.exec(sql, params)) {
        definir(erro, conexao.lastError());
        return -1;
    }
    return conexao.rowsAffected();
}

std::optional<QVariantList> primeiraLinha(Connection &conexao, const QString &sql, const QVariantMap &params,
                                          QString *erro)
{
    const std::optional<SqlRow> linha = conexao.row(sql, params);
    if (!linha) {
        definir(erro, conexao.lastError());
        return std::nullopt;
    }
    return linha->values();
}

std::optional<QVariantList> coluna(Connection &conexao, const QString &sql, const QVariantMap &params,
                                   QString *erro)
{
    const std::optional<SqlRows> todas = conexao.rows(sql, params);
    if (!todas) {
        definir(erro, conexao.lastError());
        return std::nullopt;
    }
    return todas->column(0);
}

std::optional<QVector<QVariantMap>> linhas(Connection &conexao, const QString &sql, const QVariantMap &params,
                                           QString *erro)
{
    const std::optional<SqlRows> todas = conexao.rows(sql, params);
    if (!todas) {
        definir(erro, conexao.lastError());
        return std::nullopt;
    }
    return todas->toMaps();
}

} // namespace ConsultasInventario
