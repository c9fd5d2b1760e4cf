#include "SqlText.h"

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
            const int end = int(sql.indexOf(QLatin1String("*/"), i + 2));
            const int stop = end < 0 ? n : end + 2;
            out.text += sql.mid(i, stop - i);
            i = stop;
            continue;
        }
        if (c == QLatin1Char(':')) {
            const QChar next = i + 1 < n ? sql.at(i + 1) : QChar();
            if (next == QLatin1Char(':') || next == QLatin1Char('=')) {
                out.text += c;
                out.text += next;
                i += 2;
                continue;
            }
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
    const QString read = QStringLiteral("SELECT * FROM %1 WHERE %2 = ? LOCK IN SHARE MODE")
                             .arg(table, quoteIdentifier(keyColumn));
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
        if (current.isEmpty() &&
            (trimmed.isEmpty() || trimmed.startsWith(QLatin1String("-- ")) || trimmed == QLatin1String("--")))
            continue;
        if (!current.isEmpty())
            current += QLatin1Char('\n');
        current += line;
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
