#include "ConsultasInventario.h"

#include "Connection.h"
#include "SqlText.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace ConsultasInventario {

namespace {

bool preparar(Connection &conexao, QSqlQuery &q, const QString &sql, const QVariantMap &params, QString *erro)
{
    if (!conexao.isOpen()) {
        *erro = QStringLiteral("Sem conexão com o banco de dados");
        return false;
    }
    const bool nomeados = !parseNamedParameters(sql).names.isEmpty();
    if (nomeados && !prepareWithParams(q, sql, params, erro))
        return false;
    if (!(nomeados ? q.exec() : q.exec(sql))) {
        *erro = errorText(q.lastError());
        return false;
    }
    return true;
}

} // namespace

int executar(Connection &conexao, const QString &sql, const QVariantMap &params, QString *erro)
{
    QString e;
    QSqlQuery q(conexao.db());
    if (!preparar(conexao, q, sql, params, &e)) {
        if (erro)
            *erro = e;
        return -1;
    }
    return q.numRowsAffected();
}

std::optional<QVariantList> primeiraLinha(Connection &conexao, const QString &sql, const QVariantMap &params,
                                          QString *erro)
{
    QString e;
    QSqlQuery q(conexao.db());
    if (!preparar(conexao, q, sql, params, &e)) {
        if (erro)
            *erro = e;
        return std::nullopt;
    }
    QVariantList valores;
    if (q.next()) {
        for (int i = 0; i < q.record().count(); ++i)
            valores << q.value(i);
    }
    return valores;
}

std::optional<QVariantList> coluna(Connection &conexao, const QString &sql, const QVariantMap &params,
                                   QString *erro)
{
    QString e;
    QSqlQuery q(conexao.db());
    if (!preparar(conexao, q, sql, params, &e)) {
        if (erro)
            *erro = e;
        return std::nullopt;
    }
    QVariantList valores;
    while (q.next())
        valores << q.value(0);
    return valores;
}

std::optional<QVector<QVariantMap>> linhas(Connection &conexao, const QString &sql, const QVariantMap &params,
                                           QString *erro)
{
    QString e;
    QSqlQuery q(conexao.db());
    q.setForwardOnly(true);
    if (!preparar(conexao, q, sql, params, &e)) {
        if (erro)
            *erro = e;
        return std::nullopt;
    }
    const QSqlRecord r = q.record();
    QStringList nomes;
    for (int i = 0; i < r.count(); ++i)
        nomes << r.fieldName(i).toUpper();
    QVector<QVariantMap> out;
    while (q.next()) {
        QVariantMap linha;
        for (int i = 0; i < nomes.size(); ++i)
            linha.insert(nomes.at(i), q.value(i));
        out << linha;
    }
    return out;
}

} // namespace ConsultasInventario
