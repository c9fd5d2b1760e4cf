#pragma once
// Helpers for SQL text: named parameters, LIKE patterns, quoted identifiers,
// and what a statement does as the connection reads it.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class QSqlError;
class QSqlQuery;

struct ParsedSql
{
    QString text;      // the statement with every named parameter turned into "?"
    QStringList names; // the parameter of each "?", in order; a name may repeat
};

// Finds ":NAME" parameters outside quotes, back-quoted identifiers and comments.
// "::" and ":=" are left alone. Names are compared without regard to case.
ParsedSql parseNamedParameters(const QString &sql);

// Binds named parameters of an already parsed statement into a query.
bool prepareWithParams(QSqlQuery &query, const QString &sql, const QVariantMap &params, QString *error);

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

// The tokens of each statement of a text, comments skipped: a word (letters,
// digits, "_" and "$") upper-cased, a quoted text or name as its quote mark,
// any other character as itself. Empty statements are left out.
QList<QStringList> statementTokens(const QString &sql);

// The word that says what a statement does: its first one, brackets skipped,
// and for a statement that opens with WITH the one after its list of named
// subqueries ("WITH a AS (...), b (x) AS (...) SELECT"). "?" when the list
// does not read as one.
QString statementWord(const QStringList &tokens);

// Whether a statement text can run twice with the effect of once: reads (a
// WITH clause before a SELECT included) and session settings.
bool isRepeatable(const QString &sql);

// The table a lone INSERT names ("db.table" as written), for reading the row it
// inserted by its key; empty for anything else. A statement that may stand on a
// row already there (REPLACE, ON DUPLICATE KEY UPDATE) names none.
QString insertedTable(const QString &sql);

// Whether a failure that lost the connection surely came before the statement
// ran: the link failed before it was sent, the server closed an idle link (its
// notice is what the statement reads), or a cluster node refused it.
bool statementNotRun(const QSqlError &error);

// The most useful text of a failed statement: the server's own message when there is one.
QString errorText(const QSqlError &error);
