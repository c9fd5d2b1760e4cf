#include "TraducaoQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QStringList>
#include <QTranslator>

bool InstalarTraducaoQt()
{
    static QPointer<QTranslator> instalada;
    if (instalada)
        return true;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return false;
    // Qt's folder first, then one beside the program for an installation that carries its own.
    const QStringList pastas{QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                             QCoreApplication::applicationDirPath() + QStringLiteral("/translations")};
    auto *traducao = new QTranslator(app);
    for (const QString &pasta : pastas) {
        // qt_pt_BR gathers the catalogues of every Qt module (qtbase_pt_BR, ...).
        if (traducao->load(QStringLiteral("qt_pt_BR"), pasta) &&
            QCoreApplication::installTranslator(traducao)) {
            instalada = traducao;
            return true;
        }
    }
    delete traducao;
    return false;
}

void AdotarPortuguesBrasil()
{
    // LC_ALL would win over LC_TIME: it becomes LANG, which every other
    // category still falls back to.
    const QByteArray todas = qgetenv("LC_ALL");
    if (!todas.isEmpty()) {
        qputenv("LANG", todas);
        qunsetenv("LC_ALL");
    }
    qputenv("LC_TIME", "pt_BR.UTF-8");
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
}
