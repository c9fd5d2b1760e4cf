/*
 * Scans SQL text by hand, following quotes and comments. parseNamedParameters turns named
 * parameters into positional ones for prepareWithParams and parameterNames. statementTokens feeds
 * statementWord, and through it isRepeatable and insertedTable's single-statement check. The other
 * helpers build SQL text: LIKE patterns, quoted identifiers, locking reads, a catalog query and a
 * script split into statements.
 */
#include "SqlText.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace {
bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}
} // namespace

ParsedSql parseNamedParameters(const QString &sql)
{
    ParsedSql out;
    out.text.reserve(sql.size());
    const int n = int(sql.size());
    int i = 0;
    while (i < n) {
        const QChar c = sql.at(i);
        // string literals and quoted identifiers
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
            const QChar q = c;
            out.text += c;
            ++i;
            while (i < n) {
                const QChar d = sql.at(i);
                out.text += d;
                ++i;
                // In quotes and double quotes a backslash copies the next character as is, so an
                // escaped quote does not end the literal; back-quoted names have no escapes. A
                // doubled quote stays inside too.
                if (d == QLatin1Char('\\') && q != QLatin1Char('`') && i < n) {
                    out.text += sql.at(i);
                    ++i;
                    continue;
                }
                if (d == q) {
                    if (i < n && sql.at(i) == q) { // doubled quote
                        out.text += sql.at(i);
                        ++i;
                        continue;
                    }
                    break;
                }
            }
            continue;
        }
        // comments
        if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            while (i < n && sql.at(i) != QLatin1Char('\n'))
                out.text += sql.at(i++);
            continue;
        }
        if (c == QLatin1Char('#')) {
            while (i < n && sql.at(i) != QLatin1Char('\n'))
                out.text += sql.at(i++);
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            // An unclosed block comment runs to the end of the text.
            const int end = int(sql.indexOf(QLatin1String("*/"), i + 2));
            const int stop = end < 0 ? n : end + 2;
            out.text += sql.mid(i, stop - i);
            i = stop;
            continue;
        }
        if (c == QLatin1Char(':')) {
            const QChar next = i + 1 < n ? sql.at(i + 1) : QChar();
            // Both characters are copied in one step, so the second ":" of "::" is never read as
            // the start of a parameter.
            if (next == QLatin1Char(':') || next == QLatin1Char('=')) {
                out.text += c;
                out.text += next;
                i += 2;
                continue;
            }
            // A name must start with a letter or "_", so ":1" or a lone ":" stays as text.
            // Example: "WHERE id = :Id" gives "WHERE id = ?" and names ["ID"].
            if (!next.isNull() && (next.isLetter() || next == QLatin1Char('_'))) {
                int j = i + 1;
                while (j < n && isNameChar(sql.at(j)))
                    ++j;
                out.names << sql.mid(i + 1, j - i - 1).toUpper();
                out.text += QLatin1Char('?');
                i = j;
                continue;
            }
        }
        out.text += c;
        ++i;
    }
    return out;
}

bool prepareWithParams(QSqlQuery &query, const QString &sql, const QVariantMap &params, QString *error)
{
    const ParsedSql parsed = parseNamedParameters(sql);
    // With no named parameter the query is neither prepared nor bound, so a "?" typed in the text
    // is left to the caller.
    if (parsed.names.isEmpty())
        return true; // caller runs the text as it is
    if (!query.prepare(parsed.text)) {
        if (error)
            *error = errorText(query.lastError());
        return false;
    }
    // Parameter names are matched without regard to case.
    QVariantMap upper;
    for (auto it = params.begin(); it != params.end(); ++it)
        upper.insert(it.key().toUpper(), it.value());
    for (int i = 0; i < parsed.names.size(); ++i) {
        const auto it = upper.constFind(parsed.names.at(i));
        // Binding is by position, one value per "?", so a name used twice is bound twice. A name
        // missing from params is bound as an invalid QVariant.
        query.bindValue(i, it == upper.constEnd() ? QVariant() : it.value());
    }
    return true;
}

QStringList parameterNames(const QString &sql)
{
    QStringList names;
    for (const QString &name : parseNamedParameters(sql).names)
        if (!names.contains(name))
            names << name;
    return names;
}

QString escapeLike(const QString &text)
{
    QString out;
    out.reserve(text.size() + 4);
    for (const QChar c : text) {
        // Backslash is escaped as well because it is LIKE's default escape character. Example:
        // "a_b%" becomes "a\_b\%".
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

QString likeContains(const QString &text)
{
    return QLatin1Char('%') + escapeLike(text) + QLatin1Char('%');
}

QString quoteIdentifier(const QString &name)
{
    QString inner = name;
    inner.replace(QLatin1Char('`'), QLatin1String("``"));
    return QLatin1Char('`') + inner + QLatin1Char('`');
}

QStringList lockingRowReads(const QString &table, const QString &keyColumn)
{
    // Only the key column is quoted here; table goes in as the caller wrote it, so it may carry a
    // database prefix or quotes of its own.
    const QString read = QStringLiteral("SELECT * FROM %1 WHERE %2 = ? LOCK IN SHARE MODE")
                             .arg(table, quoteIdentifier(keyColumn));
    // SET STATEMENT applies these settings to the one statement only, leaving the session's lock
    // wait as it was.
    return {QStringLiteral("SET STATEMENT wsrep_sync_wait = 1, innodb_lock_wait_timeout = 5 FOR ") + read,
            QStringLiteral("SET STATEMENT innodb_lock_wait_timeout = 5 FOR ") + read};
}

QString autoIncrementColumnSql()
{
    return QStringLiteral(
        "SELECT COLUMN_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
        "AND TABLE_NAME = :T AND EXTRA LIKE '%auto_increment%'");
}

QStringList splitSqlScript(const QString &script)
{
    QStringList statements;
    QString current;
    const QStringList lines = script.split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString trimmed = line.trimmed();
        // Blank and comment lines before a statement are dropped; once a statement has started
        // they are kept in its text.
        if (current.isEmpty() &&
            (trimmed.isEmpty() || trimmed.startsWith(QLatin1String("-- ")) || trimmed == QLatin1String("--")))
            continue;
        if (!current.isEmpty())
            current += QLatin1Char('\n');
        current += line;
        // Only a ";" at the end of a line ends a statement. It is chopped off, and a statement
        // made of ";" alone is dropped. A last statement without ";" is still kept below.
        if (trimmed.endsWith(QLatin1Char(';'))) {
            QString stmt = current.trimmed();
            stmt.chop(1);
            if (!stmt.trimmed().isEmpty())
                statements << stmt.trimmed();
            current.clear();
        }
    }
    if (!current.trimmed().isEmpty())
        statements << current.trimmed();
    return statements;
}

bool statementNotRun(const QSqlError &error)
{
    // Only these native codes count as the statement never having run. Any other code gives false,
    // including text that is not a number, which toInt reads as 0.
    switch (error.nativeErrorCode().toInt()) {
    case 2002:
    case 2003:
    case 4031:
    case 1047:
    case 1180:
        return true;
    default:
        return false;
    }
}

QList<QStringList> statementTokens(const QString &sql)
{
    QList<QStringList> statements;
    QStringList tokens;
    auto wordChar = [](QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; };
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (c == u'\'' || c == u'"' || c == u'`') {
            // A quoted text is skipped up to its closing mark and stands as one token, its quote
            // mark. An unclosed quote runs to the end of the text.
            for (++i; i < sql.size() && sql.at(i) != c; ++i)
                if (sql.at(i) == u'\\' && c != u'`')
                    ++i;
            tokens << QString(c);
        } else if (c == u';') {
            // Example: "select 1; " gives [["SELECT","1"]]; the empty statement after ";" is left
            // out.
            if (!tokens.isEmpty())
                statements << tokens;
            tokens.clear();
        } else if (c == u'#' || (c == u'-' && sql.mid(i, 3) == u"-- ")) {
            const qsizetype end = sql.indexOf(u'\n', i);
            i = end < 0 ? sql.size() : end;
        } else if (c == u'/' && sql.mid(i, 2) == u"/*") {
            const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? sql.size() : end + 1;
        } else if (wordChar(c)) {
            qsizetype j = i;
            while (j < sql.size() && wordChar(sql.at(j)))
                ++j;
            tokens << sql.mid(i, j - i).toUpper();
            i = j - 1;
        } else if (!c.isSpace()) {
            tokens << QString(c);
        }
    }
    if (!tokens.isEmpty())
        statements << tokens;
    return statements;
}

QString statementWord(const QStringList &t)
{
    qsizetype i = 0;
    auto skipOpening = [&] {
        while (i < t.size() && t.at(i) == u"(")
            ++i;
    };
    // from an opening bracket to past the one that closes it
    auto skipGroup = [&] {
        int depth = 0;
        for (; i < t.size(); ++i) {
            if (t.at(i) == u"(") {
                ++depth;
            } else if (t.at(i) == u")" && --depth == 0) {
                ++i;
                return true;
            }
        }
        return false;
    };
    const QString unknown = QStringLiteral("?");
    skipOpening();
    if (i >= t.size())
        return unknown;
    if (t.at(i) != u"WITH")
        return t.at(i);
    ++i;
    if (i < t.size() && t.at(i) == u"RECURSIVE")
        ++i;
    for (;;) {
        // Each named subquery is read as its name, an optional bracketed column list, AS, then its
        // bracketed body. Example: [WITH,A,AS,(,…,),SELECT] returns "SELECT".
        if (++i >= t.size()) // the name
            return unknown;
        if (t.at(i) == u"(" && !skipGroup()) // its columns
            return unknown;
        if (i >= t.size() || t.at(i) != u"AS")
            return unknown;
        if (++i >= t.size() || t.at(i) != u"(" || !skipGroup())
            return unknown;
        if (i < t.size() && t.at(i) == u",") {
            ++i;
            continue;
        }
        break;
    }
    // Opening brackets after the list are skipped again, so "WITH a AS (...) (SELECT ...)" gives
    // SELECT.
    skipOpening();
    return i < t.size() ? t.at(i) : unknown;
}

QString insertedTable(const QString &sql)
{
    static const QRegularExpression insert(
        QStringLiteral("^\\s*INSERT\\s+(?:(?:LOW_PRIORITY|DELAYED|HIGH_PRIORITY|IGNORE)\\s+)*(?:INTO\\s+)?"
                       "((?:`[^`]+`|\\w+)(?:\\.(?:`[^`]+`|\\w+))?)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression duplicate(QStringLiteral("\\bON\\s+DUPLICATE\\s+KEY\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = insert.match(sql);
    // The pattern alone would accept "INSERT INTO t ...; DELETE ...", so a single statement is
    // required. ON DUPLICATE KEY is refused wherever it appears in the text.
    if (!m.hasMatch() || statementTokens(sql).size() != 1 || duplicate.match(sql).hasMatch())
        return {};
    // The name comes back as written, quotes included: "insert into `db`.t" gives "`db`.t".
    return m.captured(1);
}

bool isRepeatable(const QString &sql)
{
    static const QStringList reads{
        QStringLiteral("SELECT"),  QStringLiteral("SHOW"), QStringLiteral("DESCRIBE"), QStringLiteral("DESC"),
        QStringLiteral("EXPLAIN"), QStringLiteral("SET"),  QStringLiteral("DO"),       QStringLiteral("USE")};
    const QList<QStringList> statements = statementTokens(sql);
    if (statements.isEmpty())
        return false;
    for (const QStringList &tokens : statements)
        if (!reads.contains(statementWord(tokens)))
            return false;
    return true;
}

QString errorText(const QSqlError &error)
{
    // Tries the server's message first, then the driver's, then the combined text, so a failure
    // with no reply from the server still has words.
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.driverText().trimmed();
    if (text.isEmpty())
        text = error.text().trimmed();
    return text;
}
