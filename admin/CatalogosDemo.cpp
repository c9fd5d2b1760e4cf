/*
 * Reads the demonstration script bundled as a Qt resource, cuts it into sections at its header
 * lines, and runs each section's statements only when the tables its header names hold no matching
 * rows. secoes does the cutting. PreencherCatalogosDemo switches the connection to the
 * organisation database, builds one counting query per section and runs the section through
 * splitSqlScript. All sections share one transaction, so a failure in any of them makes the whole
 * run fail, with the reason left in the result.
 */
#include "CatalogosDemo.h"

#include "Connection.h"
#include "SqlText.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// One section of the script: the tables its header names and every line after that header up to
// the next one.
struct Secao
{
    QStringList tabelas; // the section runs only when all of these are empty
    QString texto;
};

// The script's sections, each opened by a line "-- seção: t1 t2 ...".
QList<Secao> secoes(const QString &script)
{
    // The pattern is matched against the trimmed line, so indented headers count too. A trimmed
    // line ends in a non-space, so the capture always yields at least one table name after
    // splitting.
    static const QRegularExpression cabecalho(QStringLiteral("^--\\s*seção:\\s*(.+)$"));
    QList<Secao> r;
    for (const QString &linha : script.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = cabecalho.match(linha.trimmed());
        if (m.hasMatch()) {
            r.append({m.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts), {}});
            continue;
        }
        // Lines before the first header belong to no section and are dropped.
        if (!r.isEmpty())
            r.last().texto += linha + QLatin1Char('\n');
    }
    return r;
}

} // namespace

ResultadoCatalogosDemo PreencherCatalogosDemo(Connection &servidor, const QString &bancoOrganizacao)
{
    ResultadoCatalogosDemo r;
    // The counting queries below name their tables without a database, so they resolve in the
    // database selected here.
    if (!servidor.execRaw(QStringLiteral("USE %1").arg(quoteIdentifier(bancoOrganizacao)))) {
        r.erro = servidor.lastError();
        return r;
    }
    // The ':' prefix makes this a Qt resource path, so the script is read from inside the program
    // rather than from disk.
    QFile arquivo(QStringLiteral(":/demo/catalogos_lgpd.sql"));
    if (!arquivo.open(QIODevice::ReadOnly)) {
        r.erro = QStringLiteral("Os catálogos de demonstração não estão no programa");
        return r;
    }
    const QList<Secao> lista = secoes(QString::fromUtf8(arquivo.readAll()));
    bool preencheu = false;
    const auto falha = [&] {
        r.erro = QStringLiteral("Erro ao preencher os catálogos de %1: %2")
                     .arg(bancoOrganizacao, servidor.lastError());
        return false;
    };
    // Sections run in script order within the one transaction, so a later section's emptiness
    // check already sees rows an earlier section inserted.
    const bool ok = servidor.runInTransaction(
        [&] {
            for (const Secao &secao : lista) {
                QStringList contagens;
                for (const QString &tabela : secao.tabelas) {
                    // "t" or "t[condition]": the rows of t, or those of t that meet the condition
                    static const QRegularExpression nome(QStringLiteral("^(\\w+)(?:\\[(.+)\\])?$"));
                    // The header was split on spaces before this match, so a condition cannot
                    // contain a space.
                    const QRegularExpressionMatch m = nome.match(tabela);
                    if (!m.hasMatch()) {
                        r.erro =
                            QStringLiteral("Seção dos catálogos de demonstração inválida: %1").arg(tabela);
                        return false;
                    }
                    QString contagem =
                        QStringLiteral("SELECT COUNT(*) FROM ") + quoteIdentifier(m.captured(1));
                    if (m.hasCaptured(2))
                        contagem += QStringLiteral(" WHERE ") + m.captured(2);
                    // Each count is wrapped in parentheses so the counts can be added. For
                    // example, the header "t1 t2[x=1]" gives SELECT (SELECT COUNT(*) FROM t1) +
                    // (SELECT COUNT(*) FROM t2 WHERE x=1), with the names quoted by
                    // quoteIdentifier.
                    contagens << QLatin1Char('(') + contagem + QLatin1Char(')');
                }
                const QVariant existentes =
                    servidor.scalar(QStringLiteral("SELECT ") + contagens.join(QStringLiteral(" + ")));
                // An invalid value is taken as a failed query and ends the transaction with the
                // connection's error.
                if (!existentes.isValid())
                    return falha();
                // Any existing row in any named table skips the whole section, leaving that
                // catalogue as the organisation has it.
                if (existentes.toLongLong() > 0)
                    continue;
                for (const QString &comando : splitSqlScript(secao.texto))
                    if (!servidor.execRaw(comando))
                        return falha();
                // This is set once at least one section has run, even if others were skipped.
                preencheu = true;
            }
            return true;
        },
        &r.erro);
    if (!ok)
        return r;
    r.preenchidos = preencheu;
    r.ok = true;
    return r;
}
