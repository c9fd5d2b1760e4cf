/*
 * Turns a widget into a frameless top-level window through one event filter, set on the window and
 * on any title bands. Presses on a band record a drag offset and later moves relocate the window,
 * while the window's own Show, Move and KeyPress events drive centring, keeping it on screen, and
 * closing it on Esc. The helper is parented to the window and is deleted with it.
 */
#include "JanelaPropria.h"

#include "Janelas.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>

JanelaPropria::JanelaPropria(QWidget *janela, Opcoes opcoes)
    : QObject(janela), m_janela(janela), m_opcoes(opcoes)
{
    setObjectName(QStringLiteral("janelaPropria"));
    Qt::WindowFlags flags = janela->windowFlags();
    if (!(flags & Qt::Window))
        flags |= Qt::Window;
    // The existing flags are kept, so a dialog stays a dialog; only the frame hint is added.
    janela->setWindowFlags(flags | Qt::FramelessWindowHint);
    janela->installEventFilter(this);
}

void JanelaPropria::arrastarPor(QWidget *faixa)
{
    if (faixa && faixa != m_janela)
        faixa->installEventFilter(this);
}

void JanelaPropria::centrar(QWidget *janela)
{
    if (!janela)
        return;
    if (const QScreen *tela = janela->screen() ? janela->screen() : QGuiApplication::primaryScreen())
        janela->move(tela->availableGeometry().center() - janela->rect().center());
}

bool JanelaPropria::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto != m_janela) {
        // the title band
        switch (evento->type()) {
        case QEvent::MouseButtonPress: {
            auto *m = static_cast<QMouseEvent *>(evento);
            if (m->button() == Qt::LeftButton) {
                m_faixaArrastada = qobject_cast<QWidget *>(objeto);
                // This is the press's offset from the frame's corner. A press at (500,300) with
                // the corner at (400,250) gives (100,50), and a later move to (620,340) places the
                // window at (520,290).
                m_arrasto = m->globalPosition().toPoint() - m_janela->frameGeometry().topLeft();
            }
            break;
        }
        case QEvent::MouseMove:
            if (m_faixaArrastada == objeto)
                m_janela->move(static_cast<QMouseEvent *>(evento)->globalPosition().toPoint() - m_arrasto);
            break;
        case QEvent::MouseButtonRelease:
            m_faixaArrastada = nullptr;
            break;
        default:
            break;
        }
        return QObject::eventFilter(objeto, evento);
    }
    switch (evento->type()) {
    case QEvent::Show:
        // shown by the program (not brought back from a minimised state)
        if (!evento->spontaneous() && !m_opcoes.testFlag(SemCentrar))
            centrar(m_janela);
        break;
    case QEvent::Move:
        MantemNaTela(m_janela);
        break;
    case QEvent::KeyPress: {
        auto *k = static_cast<QKeyEvent *>(evento);
        // Only a bare Esc closes the window; Shift+Esc and similar keys pass through to the
        // window.
        if (m_opcoes.testFlag(SemEsc) || k->key() != Qt::Key_Escape || k->modifiers() != Qt::NoModifier)
            break;
        k->accept();
        m_janela->close();
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(objeto, evento);
}
