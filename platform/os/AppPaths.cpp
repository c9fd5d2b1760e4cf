#include "AppPaths.h"

#include <QDir>
#include <QStandardPaths>

namespace {
QString ensure(const QString &path)
{
    QDir().mkpath(path);
    return QDir::cleanPath(path);
}
} // namespace

QString AppPaths::dataFolder()
{
    const QString env = qEnvironmentVariable("PRIVANTO_DATA_DIR");
    if (!env.isEmpty())
        return ensure(env);
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return ensure(base + QStringLiteral("/privanto"));
}

QString AppPaths::runtimeFolder()
{
    const QString env = qEnvironmentVariable("PRIVANTO_RUNTIME_DIR");
    if (!env.isEmpty())
        return ensure(env);
    QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (base.isEmpty())
        base = QDir::tempPath();
    return ensure(base + QStringLiteral("/privanto"));
}

QString AppPaths::dataSubfolder(const QString &name)
{
    return ensure(dataFolder() + QLatin1Char('/') + name);
}
