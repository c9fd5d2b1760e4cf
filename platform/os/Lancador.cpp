/*
 * Writes small signal files into the folder named by PRIVANTO_LAUNCHER_DIR through QSaveFile, so
 * each file appears whole or not at all; with the variable unset or the folder missing, every call
 * returns false.
 */
#include "Lancador.h"

#include <QDir>
#include <QSaveFile>

namespace Lancador {

namespace {

bool escrever(const QString &nome, const QByteArray &conteudo)
{
    const QString dir = pasta();
    if (dir.isEmpty() || !QDir(dir).exists())
        return false;
    QSaveFile f(dir + QLatin1Char('/') + nome);
    return f.open(QIODevice::WriteOnly) && f.write(conteudo) == conteudo.size() && f.commit();
}

} // namespace

QString pasta()
{
    return qEnvironmentVariable("PRIVANTO_LAUNCHER_DIR").trimmed();
}

bool atualizadorIniciado(qint64 pid)
{
    // A pid of zero or below writes nothing.
    return pid > 0 && escrever(QStringLiteral("updater.pid"), QByteArray::number(pid) + '\n');
}

bool pedirReinicio()
{
    return escrever(QStringLiteral("restart"), QByteArrayLiteral("1\n"));
}

} // namespace Lancador
