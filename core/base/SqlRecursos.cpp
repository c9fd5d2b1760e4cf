#include "SqlRecursos.h"

#include "SqlText.h"

#include <QFile>

QString SqlRecursos::texto(const QString &nome)
{
    QFile f(QStringLiteral(":/sql/") + nome);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing SQL resource %s", qPrintable(nome));
    return QString::fromUtf8(f.readAll());
}

QStringList SqlRecursos::comandos(const QString &nome)
{
    return splitSqlScript(texto(nome));
}

QStringList SqlRecursos::comandosAtualizacao(const QString &nomeBanco)
{
    const QString banco = quoteIdentifier(nomeBanco);
    const QString marca = QStringLiteral("-- @script ");
    QStringList out;
    QString bloco;
    auto fecha = [&] {
        for (QString c : splitSqlScript(bloco))
            out << c.replace(QStringLiteral("{{DB}}"), banco);
        bloco.clear();
    };
    for (const QString &linha : texto(QStringLiteral("atualizadb.sql")).split(QLatin1Char('\n'))) {
        if (linha.startsWith(marca)) {
            fecha();
            // the script goes as one command text; the server stops at its first failure
            QString script = texto(linha.mid(marca.size()).trimmed());
            out << script.replace(QStringLiteral("{{DB}}"), banco).trimmed();
            continue;
        }
        bloco += linha + QLatin1Char('\n');
    }
    fecha();
    return out;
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
