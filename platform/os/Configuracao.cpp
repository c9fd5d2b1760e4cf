/*
 * Resolves each setting from the environment variable first, then the INI file found by localizar,
 * then the key's compiled default. The QSettings object is opened lazily on the first lookup that
 * misses the environment and is kept until recarregar drops it, so a changed file location only
 * takes effect after that call.
 */
#include "Configuracao.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <memory>

namespace {
std::unique_ptr<QSettings> &settings()
{
    // A function-local static that starts empty; a null pointer means the file has not been opened
    // yet.
    static std::unique_ptr<QSettings> s;
    return s;
}

QString localizar()
{
    const QString env = qEnvironmentVariable("PRIVANTO_CONF");
    if (!env.isEmpty())
        return env;
    if (QCoreApplication::instance()) {
        const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/privanto.conf");
        if (QFileInfo::exists(beside))
            return beside;
    }
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/privanto/privanto.conf");
}
} // namespace

QString Configuracao::arquivo()
{
    return localizar();
}

void Configuracao::recarregar()
{
    settings().reset();
}

QString Configuracao::valor(const Chave &chave)
{
    const QByteArray env = qgetenv(chave.env);
    // isNull rather than isEmpty, so a variable set to an empty string still overrides the file
    // and the default.
    if (!env.isNull())
        return QString::fromUtf8(env);
    if (!settings())
        settings() = std::make_unique<QSettings>(localizar(), QSettings::IniFormat);
    const QVariant v = settings()->value(QString::fromLatin1(chave.ini));
    // An unquoted value with commas ("host=db1,db2,db3") is read by the INI
    // format as a list: it is the text as written.
    if (v.metaType().id() == QMetaType::QStringList)
        return v.toStringList().join(QLatin1Char(','));
    if (v.isValid())
        return v.toString();
    return QString::fromUtf8(chave.padrao);
}

int Configuracao::valorInt(const Chave &chave)
{
    bool ok = false;
    const int v = valor(chave).toInt(&ok);
    // A value that is not a number, such as "abc" or "", falls back to the default parsed the same
    // way; a default that is not numeric gives 0.
    return ok ? v : QString::fromUtf8(chave.padrao).toInt();
}
