#pragma once
// The SQL scripts the program carries: the two databases' definitions and the
// organisation database's upgrade list.

#include <QList>
#include <QString>
#include <QStringList>

namespace SqlRecursos {
// The text of a script carried by the program ("organizacao.sql", ...).
QString texto(const QString &nome);
// The statements of a script, in order.
QStringList comandos(const QString &nome);

// One step of the upgrade list (atualizadb.sql): its command texts, sent in
// order, with the organisation database name and this release's version quoted
// in place. A compound
// statement (BEGIN NOT ATOMIC ... END) is one command; so is a LOCK TABLES
// with what follows it up to its UNLOCK TABLES, sent together so that they
// run on one session with the tables held throughout.
struct PassoAtualizacao
{
    QStringList comandos;
    // Whether the step can stop half-way: more than one command, or one that
    // runs several statements (see above). A single statement is whole.
    bool emPartes = false;
    // The floors it records ("-- @piso"): steps whose data a release must know
    // to write to the database.
    QList<int> pisos;
};
// The upgrade list, step 1 first.
QList<PassoAtualizacao> passosAtualizacao(const QString &nomeBanco);
// The statement that records upgrade steps (numbered from 1 in the list's
// order) as taken by the connected organisation database, table `atualizacaodb`.
QString registroAtualizacao(const QList<int> &numeros);
// The floor table (pisoatualizacaodb.sql), made when missing.
QString criacaoPiso();
// The statement that records floors (step numbers) with this release's version.
QString registroPiso(const QList<int> &numeros);
} // namespace SqlRecursos
