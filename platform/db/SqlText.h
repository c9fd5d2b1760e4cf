#pragma once
// Helpers for SQL text: named parameters, LIKE patterns and quoted identifiers.

#include <QString>
#include <QStringList>

struct ParsedSql
{
    QString text;      // the statement with every named parameter turned into "?"
    QStringList names; // the parameter of each "?", in order; a name may repeat
};

// Finds ":NAME" parameters outside quotes, back-quoted identifiers and comments.
// "::" and ":=" are left alone. Names are compared without regard to case.
ParsedSql parseNamedParameters(const QString &sql);

// The distinct parameter names of a statement, in order of first use.
QStringList parameterNames(const QString &sql);

// Escapes "\", "%" and "_" so that text matches itself literally inside LIKE.
QString escapeLike(const QString &text);

// Wraps a search text for a "contains" LIKE: %text% with the text escaped.
QString likeContains(const QString &text);

// Quotes an identifier (a database or table name that comes from data) with
// back-quotes, doubling any back-quote inside.
QString quoteIdentifier(const QString &name);

// The row of a key read with a lock, as a save whose commit's reply was lost
// reads its new row back: a commit still under way on the session lost is
// waited for (5 s at most), and a cluster node first applies what it was sent.
// The forms to try in turn (a server without cluster settings refuses the
// first), each with one parameter, the key. table is as a statement names it.
QStringList lockingRowReads(const QString &table, const QString &keyColumn);
// The AUTO_INCREMENT column of table :T in the current database (one row).
QString autoIncrementColumnSql();

// Splits a script into statements: a statement ends at a line whose last
// non-blank character is ";". Lines starting with "-- " are comments.
QStringList splitSqlScript(const QString &script);
