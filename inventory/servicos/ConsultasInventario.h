#pragma once
// The inventory's statement helpers over the connection, with the error in an
// out parameter: a write that reports how many rows it touched, and row reading.

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>

#include <optional>

class Connection;

namespace ConsultasInventario {

// Runs one statement with named parameters; the rows it touched, or -1 with
// erro set.
int executar(Connection &conexao, const QString &sql, const QVariantMap &params, QString *erro);

// The first row of a query (empty when there is none), or nothing with erro set.
std::optional<QVariantList> primeiraLinha(Connection &conexao, const QString &sql, const QVariantMap &params,
                                          QString *erro);

// The first column of every row, or nothing with erro set.
std::optional<QVariantList> coluna(Connection &conexao, const QString &sql, const QVariantMap &params,
                                   QString *erro);

// Every row, its columns by upper-case name, or nothing with erro set.
std::optional<QVector<QVariantMap>> linhas(Connection &conexao, const QString &sql, const QVariantMap &params,
                                           QString *erro);

// A column's value as text: NULL as empty, bytes read as UTF-8.
QString textoColuna(const QVariant &valor);

} // namespace ConsultasInventario
