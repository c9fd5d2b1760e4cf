#pragma once
// The SQL scripts the program carries: the two databases' definitions and the
// organisation database's upgrade list.

#include <QString>
#include <QStringList>

namespace SqlRecursos {
// The text of a script carried by the program ("organizacao.sql", ...).
QString texto(const QString &nome);
// The statements of a script, in order.
QStringList comandos(const QString &nome);
// The upgrade list as command texts, in order, with the organisation database
// name quoted in place. A script named in the list is one command text of
// several statements.
QStringList comandosAtualizacao(const QString &nomeBanco);
// The statement that records upgrade statements (numbered from 1 in the list's
// order) as taken by the connected organisation database, table `atualizacaodb`.
QString registroAtualizacao(const QList<int> &numeros);
} // namespace SqlRecursos
