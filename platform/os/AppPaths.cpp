#include "AppPaths.h"

#include <QCoreApplication>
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

QString AppPaths::instanceLockFile()
{
    return runtimeFolder() + QStringLiteral("/privanto.lock");
}

QString AppPaths::findTool(const QStringList &names, const QString &programFolder)
{
    const QString folder = programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder;
    for (const QString &name : names) {
        const QString beside = QStandardPaths::findExecutable(name, {folder});
        if (!beside.isEmpty())
            return beside;
    }
    for (const QString &name : names) {
        const QString onPath = QStandardPaths::findExecutable(name);
        if (!onPath.isEmpty())
            return onPath;
    }
    return {};
}
