/*
 * Reads the SQL scripts built into the program's resources and turns atualizadb.sql into numbered
 * upgrade steps. Each step's text is gathered, with @script and @piso lines expanded, has its
 * placeholders replaced, and is then split into commands by comandosDoPasso. The remaining helpers
 * build the INSERT IGNORE statements that record floors and taken steps.
 */
#include "SqlRecursos.h"

#include "SqlText.h"
#include "Versao.h"

#include <QFile>
#include <QRegularExpression>

QString SqlRecursos::texto(const QString &nome)
{
    // A missing script ends the program through qFatal, so callers never receive a missing text.
    QFile f(QStringLiteral(":/sql/") + nome);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing SQL resource %s", qPrintable(nome));
    return QString::fromUtf8(f.readAll());
}

QStringList SqlRecursos::comandos(const QString &nome)
{
    return splitSqlScript(texto(nome));
}

namespace {

bool comeca(const QString &comando, const char *palavras)
{
    return comando.startsWith(QLatin1String(palavras), Qt::CaseInsensitive);
}

// The command texts of a step's text: statements end at a line whose last
// character is ";", a compound statement at its closing "END" line; a LOCK
// TABLES goes with the statements after it up to its UNLOCK TABLES.
QStringList comandosDoPasso(const QString &texto)
{
    QStringList instrucoes;
    QString atual;
    bool composto = false;
    // Blank and comment lines are dropped only between statements; inside a statement they stay. A
    // trailing CR is removed so that ";" and END are seen at the line's end.
    for (QString linha : texto.split(QLatin1Char('\n'))) {
        if (linha.endsWith(QLatin1Char('\r')))
            linha.chop(1);
        const QString t = linha.trimmed();
        if (atual.isEmpty() &&
            (t.isEmpty() || t.startsWith(QLatin1String("-- ")) || t == QLatin1String("--")))
            continue;
        if (atual.isEmpty())
            composto = comeca(t, "BEGIN NOT ATOMIC");
        else
            atual += QLatin1Char('\n');
        atual += linha;
        const bool fim = composto ? t.compare(QLatin1String("END"), Qt::CaseInsensitive) == 0 ||
                                        t.compare(QLatin1String("END;"), Qt::CaseInsensitive) == 0
                                  : t.endsWith(QLatin1Char(';'));
        if (fim) {
            // The closing ";" is removed: "UPDATE t SET a = 1;" gives "UPDATE t SET a = 1".
            QString s = atual.trimmed();
            if (s.endsWith(QLatin1Char(';')))
                s.chop(1);
            instrucoes << s.trimmed();
            atual.clear();
        }
    }
    if (!atual.trimmed().isEmpty())
        instrucoes << atual.trimmed();

    QStringList comandos;
    QStringList travado; // from a LOCK TABLES to its UNLOCK TABLES
    for (const QString &s : std::as_const(instrucoes)) {
        // For example, "LOCK TABLES `a` WRITE", "UPDATE `a` ..." and "UNLOCK TABLES" become one
        // command joined by ";\n". Other statements pass through one by one, and a LOCK with no
        // UNLOCK keeps the rest of the step together.
        if (travado.isEmpty() && !comeca(s, "LOCK TABLES")) {
            comandos << s;
            continue;
        }
        travado << s;
        if (comeca(s, "UNLOCK TABLES")) {
            comandos << travado.join(QStringLiteral(";\n"));
            travado.clear();
        }
    }
    if (!travado.isEmpty())
        comandos << travado.join(QStringLiteral(";\n"));
    return comandos;
}

// This release's version, quoted: four numbers and points, nothing to escape.
QString versaoCitada()
{
    return QLatin1Char('\'') + Versao::doPrograma() + QLatin1Char('\'');
}

} // namespace

QString SqlRecursos::criacaoPiso()
{
    return comandos(QStringLiteral("pisoatualizacaodb.sql")).value(0);
}

QString SqlRecursos::registroPiso(const QList<int> &numeros)
{
    QStringList valores;
    for (int n : numeros)
        valores << QStringLiteral("(%1, %2, NOW())").arg(n).arg(versaoCitada());
    return QStringLiteral("INSERT IGNORE INTO `pisoatualizacaodb` (`NUM_ATUALIZACAODB`, "
                          "`VERSAO_PISOATUALIZACAODB`, `DTA_PISOATUALIZACAODB`) VALUES ") +
           valores.join(QLatin1Char(','));
}

QList<SqlRecursos::PassoAtualizacao> SqlRecursos::passosAtualizacao(const QString &nomeBanco)
{
    // "-- N" begins step N; "-- @script FILE" puts that script's text in the
    // step; "-- @piso [N]" records its own number (or N) as a floor.
    static const QRegularExpression numero(QStringLiteral("^-- (\\d+)(\\D|$)"));
    static const QRegularExpression piso(QStringLiteral("^-- @piso(?: (\\d+))?\\s*$"));
    const QString marca = QStringLiteral("-- @script ");
    const QString banco = quoteIdentifier(nomeBanco);
    const QString versao = versaoCitada();
    QList<PassoAtualizacao> passos;
    QString texto;
    // Placeholders are replaced across the step's whole gathered text, including inserted scripts,
    // before it is split. A step with no statement ends the program.
    auto fecha = [&] {
        if (passos.isEmpty())
            return;
        PassoAtualizacao &p = passos.last();
        p.comandos = comandosDoPasso(
            texto.replace(QStringLiteral("{{DB}}"), banco).replace(QStringLiteral("{{VERSAO}}"), versao));
        if (p.comandos.isEmpty())
            qFatal("upgrade step %d has no statement", int(passos.size()));
        p.emPartes = p.comandos.size() > 1 || comeca(p.comandos.first(), "BEGIN NOT ATOMIC") ||
                     comeca(p.comandos.first(), "LOCK TABLES");
        texto.clear();
    };
    for (const QString &linha :
         SqlRecursos::texto(QStringLiteral("atualizadb.sql")).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = numero.match(linha);
        if (m.hasMatch()) {
            fecha();
            // Steps must appear as 1, 2, 3, ... in the file: after three steps, a "-- 5" line ends
            // the program.
            if (m.captured(1).toInt() != passos.size() + 1)
                qFatal("upgrade step %s out of order", qPrintable(m.captured(1)));
            passos.append(PassoAtualizacao());
            continue;
        }
        if (passos.isEmpty())
            continue; // the header
        if (const QRegularExpressionMatch p = piso.match(linha); p.hasMatch()) {
            // In step 7, "-- @piso" records 7 and "-- @piso 4" records 4. The step's text also
            // gets the floor table's creation and that number's INSERT.
            const int n = p.captured(1).isEmpty() ? int(passos.size()) : p.captured(1).toInt();
            passos.last().pisos << n;
            texto += criacaoPiso() + QStringLiteral(";\n") + registroPiso({n}) + QStringLiteral(";\n");
            continue;
        }
        if (linha.startsWith(marca)) {
            texto += SqlRecursos::texto(linha.mid(marca.size()).trimmed()) + QLatin1Char('\n');
            continue;
        }
        texto += linha + QLatin1Char('\n');
    }
    fecha();
    return passos;
}

QString SqlRecursos::registroAtualizacao(const QList<int> &numeros)
{
    QStringList valores;
    for (int n : numeros)
        valores << QStringLiteral("(%1, NOW())").arg(n);
    return QStringLiteral("INSERT IGNORE INTO `atualizacaodb` (`NUM_ATUALIZACAODB`, `DTA_ATUALIZACAODB`) "
                          "VALUES ") +
           valores.join(QLatin1Char(','));
}
