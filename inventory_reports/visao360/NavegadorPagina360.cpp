/*
 * Decides where a 360 chart page appears and shows it there. motivoSemMotor checks whether the
 * embedded engine can start, embutido adds the nCompatInternet switch, and mostrar either hands
 * the file to OpenMyURL or loads it into a web view built on first use. The view, its memory-only
 * profile and the PaginaIsolada page are created together once and reused by later calls. avaliar
 * and limpar act only when that view exists and otherwise do nothing.
 */
#include "NavegadorPagina360.h"

#include <unistd.h>

#include "FuncoesBase.h"
#include "uFuncoes.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLayout>
#include <QUrl>

#ifdef PRIVANTO_WEBENGINE
#include <QLibraryInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

// A page that stays on the file it was given.
class PaginaIsolada : public QWebEnginePage
{
public:
    PaginaIsolada(QWebEngineProfile *perfil, QObject *parent) : QWebEnginePage(perfil, parent) {}
    // Empty until mostrar sets it, so before that the main frame accepts only about:blank.
    QUrl permitida;

protected:
    // Only main-frame navigations are filtered. Any URL other than the allowed page or
    // about:blank, such as a clicked link, is refused, so the view stays on the page file.
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool principal) override
    {
        if (!principal)
            return true; // the chart loader's own frames
        return url == permitida || url == QUrl(QStringLiteral("about:blank"));
    }
    // Returning nullptr refuses every request for a new window or tab.
    QWebEnginePage *createWindow(WebWindowType) override { return nullptr; }
};

} // namespace
#endif

NavegadorPagina360::NavegadorPagina360(QWidget *container) : QObject(container), m_container(container) {}

NavegadorPagina360::~NavegadorPagina360()
{
    // The view and its page go before the profile they use.
    delete m_vista;
}

QString NavegadorPagina360::motivoSemMotor()
{
#ifdef PRIVANTO_WEBENGINE
    // The engine ends the whole program when it cannot start, so what it
    // needs is checked before a view exists: its helper program, and under the
    // administrator account the switch that runs it without its sandbox.
    const QString auxiliar = qEnvironmentVariableIsSet("QTWEBENGINEPROCESS_PATH")
                                 ? qEnvironmentVariable("QTWEBENGINEPROCESS_PATH")
                                 : QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) +
                                       QStringLiteral("/QtWebEngineProcess");
    const QFileInfo info(auxiliar);
    // An empty result means the engine can start. Any text is the reason shown to the user, for
    // example when the helper path is not an executable file.
    if (!info.isFile() || !info.isExecutable())
        return QStringLiteral("o programa auxiliar do navegador embutido não foi encontrado (") + auxiliar +
               QLatin1Char(')');
    // An effective user id of 0 is the administrator account; for any other user the sandbox check
    // is skipped.
    if (geteuid() == 0) {
        const QString desligada = qEnvironmentVariable("QTWEBENGINE_DISABLE_SANDBOX").trimmed();
        // The sandbox counts as off when QTWEBENGINE_DISABLE_SANDBOX holds anything but empty or
        // "0" (for example "1" or "yes"). It also counts as off when --no-sandbox appears as a
        // whole word in QTWEBENGINE_CHROMIUM_FLAGS or in the program's own arguments.
        const bool semSandbox = (!desligada.isEmpty() && desligada != QLatin1String("0")) ||
                                qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS")
                                    .split(QLatin1Char(' '), Qt::SkipEmptyParts)
                                    .contains(QStringLiteral("--no-sandbox")) ||
                                QCoreApplication::arguments().contains(QStringLiteral("--no-sandbox"));
        if (!semSandbox)
            return QStringLiteral("o navegador embutido não roda como root sem a opção "
                                  "QTWEBENGINE_DISABLE_SANDBOX=1");
    }
    return {};
#else
    return QStringLiteral("esta versão do programa não tem o navegador embutido");
#endif
}

bool NavegadorPagina360::embutido()
{
    // Both conditions must hold. motivoSemMotor runs again on every call, so the answer follows
    // the current environment.
    return nCompatInternet == 1 && motivoSemMotor().isEmpty();
}

bool NavegadorPagina360::mostrar(const QString &arquivo)
{
    // Without the embedded view the file goes to the default browser and nothing is created in the
    // container.
    if (!embutido()) {
        OpenMyURL(arquivo);
        return true;
    }
#ifdef PRIVANTO_WEBENGINE
    // m_vista is a QPointer, so a view destroyed elsewhere reads as null and a new view and
    // profile are built.
    auto *vista = qobject_cast<QWebEngineView *>(m_vista);
    if (!vista) {
        vista = new QWebEngineView(m_container);
        vista->setObjectName(QStringLiteral("wbNavegador"));
        // Off the record: no cookies, cache or storage on disk.
        auto *perfil = new QWebEngineProfile(this);
        perfil->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        perfil->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        auto *pagina = new PaginaIsolada(perfil, vista);
        QWebEngineSettings *s = pagina->settings();
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true); // the chart loader
        s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        s->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
        s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        s->setAttribute(QWebEngineSettings::LocalStorageEnabled, false);
        s->setDefaultTextEncoding(QStringLiteral("windows-1252"));
        vista->setPage(pagina);
        connect(vista, &QWebEngineView::loadFinished, this, &NavegadorPagina360::carregada);
        // "Imprimir ou Salvar em PDF": the page as a PDF beside it, opened.
        connect(pagina, &QWebEnginePage::printRequested, this, [pagina] {
            // The PDF keeps the page's folder and the name before its last dot: a page mapa.html
            // in some folder prints to mapa.pdf in that same folder.
            const QString pdf = QFileInfo(pagina->url().toLocalFile()).path() + QStringLiteral("/") +
                                QFileInfo(pagina->url().toLocalFile()).completeBaseName() +
                                QStringLiteral(".pdf");
            pagina->printToPdf(pdf);
        });
        connect(pagina, &QWebEnginePage::pdfPrintingFinished, this, [](const QString &pdf, bool ok) {
            if (ok)
                OpenMyURL(pdf);
        });
        // The view goes in only when the container has a layout, and the container's other direct
        // children are hidden so the view fills the panel. Without a layout the view stays a plain
        // child at its own position.
        if (m_container->layout()) {
            for (QWidget *w : m_container->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
                if (w != vista)
                    w->hide();
            m_container->layout()->addWidget(vista);
        }
        m_vista = vista;
    }
    // The path is made absolute before it is both allowed and loaded, so the navigation filter
    // compares against exactly the URL requested.
    const QUrl url = QUrl::fromLocalFile(QFileInfo(arquivo).absoluteFilePath());
    static_cast<PaginaIsolada *>(vista->page())->permitida = url;
    vista->load(url);
    vista->show();
#endif
    return true;
}

void NavegadorPagina360::avaliar(const QString &script,
                                 const std::function<void(const QVariant &)> &resultado)
{
#ifdef PRIVANTO_WEBENGINE
    // Without an embedded view the callback is never called.
    if (auto *vista = qobject_cast<QWebEngineView *>(m_vista))
        vista->page()->runJavaScript(script, resultado);
#else
    Q_UNUSED(script);
    Q_UNUSED(resultado);
#endif
}

void NavegadorPagina360::limpar()
{
#ifdef PRIVANTO_WEBENGINE
    // about:blank passes the navigation filter, which accepts it explicitly.
    if (auto *vista = qobject_cast<QWebEngineView *>(m_vista))
        vista->setUrl(QUrl(QStringLiteral("about:blank")));
#endif
}
