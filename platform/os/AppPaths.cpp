/*
 * Resolves the per-user data and runtime folders from environment overrides, falling back to the
 * platform's standard locations. Each resolved folder is created on demand. It also locates helper
 * programs and turns arbitrary text into a single file-name component.
 */
#include "AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {
QString ensure(const QString &path)
{
    // The mkpath result is not checked, so the cleaned path comes back even when creation fails.
    QDir().mkpath(path);
    return QDir::cleanPath(path);
}
} // namespace

QString AppPaths::dataFolder()
{
    // PRIVANTO_HOME is the launcher's data folder (its database, settings and
    // the files people ask for); PRIVANTO_DATA_DIR overrides both.
    for (const char *variavel : {"PRIVANTO_DATA_DIR", "PRIVANTO_HOME"}) {
        const QString env = qEnvironmentVariable(variavel);
        if (!env.isEmpty())
            return ensure(env);
    }
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Falls back to ~/.local/share when Qt reports no data location.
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
    // Without a runtime location, the system temporary folder is used.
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
    // runtimeFolder() has already created the lock file's parent folder.
    return runtimeFolder() + QStringLiteral("/privanto.lock");
}

QString AppPaths::findTool(const QStringList &names, const QString &programFolder)
{
    const QString folder = programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder;
    // Every name is tried beside the program before any name on PATH. So a later name found beside
    // the program beats an earlier name found on PATH.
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

QString AppPaths::nomeArquivoSeguro(const QString &texto)
{
    static const QString proibidos = QStringLiteral("/\\.");
    QString out;
    out.reserve(texto.size());
    int bytes = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        QString c(texto.at(i));
        // A valid surrogate pair is kept whole. Lone surrogates, control characters, DEL and the
        // forbidden characters each become "_", so "a.b" becomes "a_b".
        if (texto.at(i).isHighSurrogate() && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate())
            c += texto.at(++i);
        else if (texto.at(i).isSurrogate() || texto.at(i).unicode() < 0x20 || texto.at(i).unicode() == 0x7F ||
                 proibidos.contains(texto.at(i)))
            c = QStringLiteral("_");
        // The loop stops before the piece that would pass 150 bytes, so a multi-byte character is
        // never cut in half. For example, 151 ASCII letters give the first 150.
        bytes += int(c.toUtf8().size());
        if (bytes > 150)
            break;
        out += c;
    }
    return out;
}
