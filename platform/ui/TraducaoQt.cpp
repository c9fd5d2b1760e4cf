#include "TraducaoQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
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
