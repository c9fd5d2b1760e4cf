#include "GuardaDigitado.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>

#include "Dialogs.h"

QString TextoPerguntaDescartar()
{
    return QStringLiteral("ATENÇÃO! \rO que foi digitado neste registro ainda não foi salvo.\r"
                          "Deseja sair sem salvar?");
}

namespace {

// What an input box holds, or nothing for a widget that takes no typing.
QVariant valorDigitavel(const QWidget *w)
{
    // a box that only finds or filters (a search box) holds no input to keep
    if (w->property("semGuarda").toBool())
        return {};
    if (const auto *e = qobject_cast<const QLineEdit *>(w))
        return e->isReadOnly() ? QVariant() : QVariant(e->text());
    if (const auto *p = qobject_cast<const QPlainTextEdit *>(w))
        return p->isReadOnly() ? QVariant() : QVariant(p->toPlainText());
    if (const auto *t = qobject_cast<const QTextEdit *>(w))
        return t->isReadOnly() ? QVariant() : QVariant(t->toHtml());
    if (const auto *c = qobject_cast<const QComboBox *>(w))
        return QStringList{QString::number(c->currentIndex()), c->currentText()};
    if (const auto *s = qobject_cast<const QAbstractSpinBox *>(w))
        return s->isReadOnly() ? QVariant() : QVariant(s->text());
    if (const auto *b = qobject_cast<const QAbstractButton *>(w)) {
        // ticks and option buttons; a checkable button stands for a choice only in a group
        const bool escolha =
            qobject_cast<const QCheckBox *>(b) || qobject_cast<const QRadioButton *>(b) || b->group();
        return escolha && b->isCheckable() ? QVariant(b->isChecked()) : QVariant();
    }
    return {};
}

// Every guard alive, in the order made, for the program's end.
QList<GuardaDigitado *> &guardasVivas()
{
    static QList<GuardaDigitado *> guardas;
    return guardas;
}

} // namespace

GuardaDigitado::GuardaDigitado(QWidget *janela, std::function<bool()> teste)
    : QObject(janela), m_janela(janela), m_teste(std::move(teste))
{
    setObjectName(QStringLiteral("guardaDigitado"));
    janela->installEventFilter(this);
    guardasVivas().append(this);
}

GuardaDigitado::~GuardaDigitado()
{
    guardasVivas().removeAll(this);
}

bool GuardaDigitado::podeEncerrar(bool *perguntou)
{
    if (perguntou)
        *perguntou = false;
    QList<QWidget *> perguntadas;
    // a copy: a question's event loop may make or end windows
    const QList<GuardaDigitado *> guardas = guardasVivas();
    for (GuardaDigitado *g : guardas) {
        if (!guardasVivas().contains(g) || !g->m_ativo || !g->m_janela->isVisible() ||
            perguntadas.contains(g->m_janela) || !g->digitado())
            continue;
        perguntadas << g->m_janela;
        // the window asked about in front, where the user sees what was typed
        QWidget *janela = g->m_janela->window();
        if (janela->isMinimized())
            janela->showNormal();
        janela->raise();
        janela->activateWindow();
        g->m_janela->raise();
        if (perguntou)
            *perguntou = true;
        if (!Dialogs::question(TextoPerguntaDescartar()))
            return false;
    }
    return true;
}

QHash<QWidget *, QVariant> GuardaDigitado::retrato() const
{
    QHash<QWidget *, QVariant> r;
    const QList<QWidget *> filhos = m_janela->findChildren<QWidget *>();
    for (QWidget *w : filhos)
        if (const QVariant v = valorDigitavel(w); v.isValid())
            r.insert(w, v);
    return r;
}

void GuardaDigitado::marcar()
{
    m_marcado = true;
    if (!m_teste)
        m_retrato = retrato();
}

void GuardaDigitado::esquecer()
{
    m_marcado = false;
    m_retrato.clear();
}

bool GuardaDigitado::digitado() const
{
    if (m_teste)
        return m_teste();
    if (!m_marcado)
        return false;
    const QHash<QWidget *, QVariant> agora = retrato();
    for (auto it = agora.cbegin(); it != agora.cend(); ++it) {
        // a box made since the picture was made by the program, not typed into
        const auto antes = m_retrato.constFind(it.key());
        if (antes != m_retrato.cend() && antes.value() != it.value())
            return true;
    }
    return false;
}

bool GuardaDigitado::podeDescartar() const
{
    return !digitado() || Dialogs::question(TextoPerguntaDescartar());
}

bool GuardaDigitado::escFechouLista() const
{
    return m_listaFechou;
}

void GuardaDigitado::vigiarListas()
{
    // the lists of the drop-downs are windows of their own, made on first use
    const QList<QComboBox *> caixas = m_janela->findChildren<QComboBox *>();
    for (QComboBox *c : caixas) {
        QWidget *lista = c->view() ? c->view()->window() : nullptr;
        if (lista && lista != m_janela && !m_listas.contains(lista)) {
            lista->installEventFilter(this);
            m_listas << lista;
        }
    }
}

bool GuardaDigitado::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto != m_janela) {
        // a drop-down list closed: the Esc that closed it reaches the window as well
        if (evento->type() == QEvent::Hide) {
            m_listaFechou = true;
            QTimer::singleShot(0, this, [this] { m_listaFechou = false; });
        }
        return QObject::eventFilter(objeto, evento);
    }
    if (!m_ativo)
        return QObject::eventFilter(objeto, evento);
    switch (evento->type()) {
    case QEvent::Show:
        vigiarListas();
        break;
    case QEvent::ShowToParent:
        // after the window's own show handling: what it shows now is nothing typed
        if (!m_teste && !m_marcado && m_marcaAoMostrar)
            marcar();
        break;
    case QEvent::Hide:
        if (!m_teste)
            esquecer();
        break;
    case QEvent::KeyPress: {
        auto *k = static_cast<QKeyEvent *>(evento);
        if (!m_vigiaEsc || k->key() != Qt::Key_Escape || k->modifiers() != Qt::NoModifier)
            break;
        if (m_listaFechou || !podeDescartar()) {
            k->accept();
            return true; // the window and what was typed stay
        }
        break;
    }
    case QEvent::Close:
        // only the window system's close: the program's close() is its own choice
        if (evento->spontaneous() && m_janela->isVisible() && !podeDescartar()) {
            evento->ignore();
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(objeto, evento);
}
