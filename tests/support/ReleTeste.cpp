#include "ReleTeste.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <QTest>

bool rele(const QString &comando)
{
    const QString arquivo = qEnvironmentVariable("PRIVANTO_TEST_DB_RELAY_CONTROL");
    QSaveFile f(arquivo);
    if (arquivo.isEmpty() || !f.open(QIODevice::WriteOnly))
        return false;
    f.write(comando.toUtf8());
    if (!f.commit())
        return false;
    for (int i = 0; i < 300 && QFile::exists(arquivo); ++i)
        QTest::qSleep(10);
    return !QFile::exists(arquivo);
}

int feitos(const QString &palavra)
{
    QFile f(qEnvironmentVariable("PRIVANTO_TEST_DB_RELAY_CONTROL") + QStringLiteral(".feito"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return int(QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')).count(palavra));
}

QString portaRele()
{
    return qEnvironmentVariable("PRIVANTO_TEST_DB_RELAY_PORT");
}

QString enderecoRele()
{
    return QStringLiteral("127.0.0.1:%1").arg(portaRele());
}
