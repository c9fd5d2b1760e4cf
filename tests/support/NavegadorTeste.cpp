#include "NavegadorTeste.h"

#include <QDebug>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

QJsonObject RegistroNoChromium(const QString &pagina, int orcamentoMs)
{
    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (chromium.isEmpty()) {
        qWarning("chromium is not installed (scripts/setup installs it)");
        return {};
    }
    QTemporaryDir perfil;
    QProcess p;
    p.start(chromium,
            {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
             QStringLiteral("--disable-quic"), QStringLiteral("--no-first-run"),
             QStringLiteral("--disable-background-networking"), QStringLiteral("--disable-component-update"),
             QStringLiteral("--disable-sync"), QStringLiteral("--disable-dev-shm-usage"),
             QStringLiteral("--user-data-dir=") + perfil.path(),
             QStringLiteral("--virtual-time-budget=") + QString::number(orcamentoMs),
             QStringLiteral("--dump-dom"), QUrl::fromLocalFile(pagina).toString()});
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        qWarning("chromium did not finish");
        return {};
    }
    const QString dom = QString::fromUtf8(p.readAllStandardOutput());
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("<pre id=\"registro\">([^<]*)</pre>")).match(dom);
    if (!m.hasMatch()) {
        qWarning() << "no record in the page:" << dom.left(2000) << p.readAllStandardError().right(2000);
        return {};
    }
    return QJsonDocument::fromJson(QUrl::fromPercentEncoding(m.captured(1).toLatin1()).toUtf8()).object();
}
