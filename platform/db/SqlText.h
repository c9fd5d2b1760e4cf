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

// Splits a script into statements: a statement ends at a line whose last
// non-blank character is ";". Lines starting with "-- " are comments.
QStringList splitSqlScript(const QString &script);
