#pragma once
// Where a 360 chart page is shown: in a web view embedded in the window when
// this build has one, the program allows it and the engine can run here,
// otherwise in the user's default browser through OpenMyURL.
//
// The embedded view is isolated: its profile keeps nothing on disk, the page
// reads no local file but itself, opens no window, has no channel to the
// program, and never navigates away from the page it was given (a link is
// refused). The page has no charset of its own: it is read as Windows-1252.
// Its print button writes the page as a PDF beside it and opens that.

#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>

class NavegadorPagina360 : public QObject
{
    Q_OBJECT
public:
    // The view goes into container's layout the first time a page is shown.
    explicit NavegadorPagina360(QWidget *container);
    ~NavegadorPagina360() override;

    // Whether pages are shown embedded: nCompatInternet is 1 and the embedded
    // engine can run here (motivoSemMotor is empty).
    static bool embutido();
    // Why the embedded engine cannot run in this process (this build has none,
    // its helper program is missing, or the administrator account without the
    // engine's no-sandbox switch); empty when it can.
    static QString motivoSemMotor();

    // Shows the page file; false when it was handed to the default browser and
    // that failed.
    bool mostrar(const QString &arquivo);
    // Empties the view ("about:blank").
    void limpar();
    // The view (nullptr until a page was shown embedded).
    QWidget *vista() const { return m_vista; }
    // Runs a script in the embedded page and hands its result over when it
    // comes (never without an embedded page).
    void avaliar(const QString &script, const std::function<void(const QVariant &)> &resultado);

signals:
    // The embedded page finished loading.
    void carregada(bool ok);

private:
    QWidget *m_container;
    QPointer<QWidget> m_vista;
};
