#include "EsperaBanco.h"

#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QInputEvent>
#include <QList>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace {

// Discards input events given during a long wait. An event carries the time
// the window system gave it: on X11 and Wayland the monotonic clock in
// milliseconds, cut to 32 bits. An event whose time does not read as a moment
// of the last two minutes on that clock comes from a window system with a
// clock of its own (a remote display, a test driver) and is left alone.
class FiltroEntradaEspera : public QObject
{
public:
    using QObject::QObject;

    void registrar(qint64 inicio, qint64 fim)
    {
        m_esperas.removeIf([fim](const auto &e) { return fim - e.second > 60000; });
        m_esperas.append({inicio, fim});
    }

protected:
    bool eventFilter(QObject *alvo, QEvent *evento) override
    {
        if (m_esperas.isEmpty() || !entrada(evento->type()))
            return QObject::eventFilter(alvo, evento);
        const qint64 agora = EsperaBanco::agoraMs();
        const quint32 idade = quint32(agora) - quint32(static_cast<QInputEvent *>(evento)->timestamp());
        if (idade > 120000)
            return QObject::eventFilter(alvo, evento);
        const qint64 quando = agora - qint64(idade);
        // the millisecond the wait ended in counts as after it: a key given as
        // the window answers again goes to the field it shows focused
        const bool durante = std::any_of(m_esperas.cbegin(), m_esperas.cend(), [quando](const auto &e) {
            return quando >= e.first && quando < e.second;
        });
        if (!durante)
            return QObject::eventFilter(alvo, evento);
        // taken here, so no shortcut fires for it either
        if (evento->type() == QEvent::ShortcutOverride)
            evento->accept();
        return true;
    }

private:
    static bool entrada(QEvent::Type tipo)
    {
        switch (tipo) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
            return true;
        default:
            return false;
        }
    }

    QList<std::pair<qint64, qint64>> m_esperas; // long waits of the last minute, on agoraMs()
};

QPointer<FiltroEntradaEspera> &filtro()
{
    static QPointer<FiltroEntradaEspera> f;
    return f;
}

bool threadDasJanelas()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread() && qobject_cast<const QGuiApplication *>(app);
}

thread_local int profundidade = 0;

// The busy cursor, shown from the first wait on and taken down once the
// program is back in its event loop: a run of statements shows it once,
// without flicker. It changes nothing else (the focus stays where it was).
bool cursorOcupado = false;
bool restauroMarcado = false;

void mostrarOcupado()
{
    if (cursorOcupado)
        return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    cursorOcupado = true;
}

void restaurarAoVoltar()
{
    if (restauroMarcado || !cursorOcupado)
        return;
    restauroMarcado = true;
    QTimer::singleShot(0, filtro(), [] {
        restauroMarcado = false;
        if (profundidade > 0 || !cursorOcupado)
            return;
        cursorOcupado = false;
        QGuiApplication::restoreOverrideCursor();
    });
}

} // namespace

qint64 EsperaBanco::agoraMs()
{
    QElapsedTimer t;
    t.start();
    return t.msecsSinceReference();
}

EsperaBanco::EsperaBanco()
{
    if (profundidade++ > 0 || !threadDasJanelas())
        return;
    if (!filtro()) {
        filtro() = new FiltroEntradaEspera(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(filtro());
    }
    m_inicio = agoraMs();
    mostrarOcupado();
}

EsperaBanco::~EsperaBanco()
{
    --profundidade;
    if (m_inicio < 0 || !filtro())
        return;
    const qint64 fim = agoraMs();
    if (fim - m_inicio > limiteMs)
        filtro()->registrar(m_inicio, fim);
    restaurarAoVoltar();
}
