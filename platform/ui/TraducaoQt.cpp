#include "TraducaoQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QStringList>
#include <QTranslator>

#include <unistd.h>

namespace {

// Qt asks for the file pickers' kinds of entry ("Folder", "Drive") under the
// context of its icon provider, which Qt's Portuguese catalogue does not have;
// the catalogue holds the same words under the file dialog's context, and this
// translator answers from there.
class TraducaoTiposArquivo : public QTranslator
{
public:
    explicit TraducaoTiposArquivo(QTranslator *qt) : QTranslator(qt), m_qt(qt) {}

    bool isEmpty() const override { return false; }

    QString translate(const char *contexto, const char *origem, const char *desambiguacao,
                      int n) const override
    {
        Q_UNUSED(desambiguacao)
        if (qstrcmp(contexto, "QAbstractFileIconProvider") != 0)
            return {};
        return m_qt->translate("QFileDialog", origem, nullptr, n);
    }

private:
    const QTranslator *m_qt;
};

} // namespace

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
            QCoreApplication::installTranslator(new TraducaoTiposArquivo(traducao));
            instalada = traducao;
            return true;
        }
    }
    delete traducao;
    return false;
}

void AdotarPortuguesBrasil(char **argv)
{
    // Qt reads the locale environment once, the first time anything asks for
    // a locale, and the libraries' own start-up code (their logging
    // categories) already does before main: a change made here counts only
    // for a program started with it. So the program starts itself again, once,
    // with LC_TIME set; LC_ALL would win over it, so it becomes LANG, which
    // every other category still falls back to.
    static const QByteArray kTempo("pt_BR.UTF-8");
    if (qgetenv("LC_TIME") != kTempo || !qEnvironmentVariableIsEmpty("LC_ALL")) {
        const QByteArray todas = qgetenv("LC_ALL");
        if (!todas.isEmpty()) {
            qputenv("LANG", todas);
            qunsetenv("LC_ALL");
        }
        qputenv("LC_TIME", kTempo);
        // The program's own file (its name stays the process name); execv
        // returns only when it failed, and the program goes on as it is.
        char caminho[4096];
        const ssize_t n = ::readlink("/proc/self/exe", caminho, sizeof caminho - 1);
        if (argv && argv[0] && n > 0) {
            caminho[n] = '\0';
            ::execv(caminho, argv);
        }
    }
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
}
