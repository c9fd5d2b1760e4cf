/*
 * Binds a masked QLineEdit to a date column of a Dataset and checks what was typed before a row is
 * saved. Each live instance sits in a static list, added by the constructor and removed by the
 * destructor, so the static ilegivel and aceitarDatas can find a box of a dataset whose text is
 * not a valid date. Values flow into the box through mostrar on the dataset's signals, and back
 * out through gravar, which runs on each edit with AoDigitar or when the caller asks. m_gravando
 * stops the dataset's echo of a write from overwriting the text being typed. An optional calendar
 * popup puts its pick into the box and emits textEdited as though the date had been typed.
 */
#include "CampoData.h"

#include "Dataset.h"
#include "Dialogs.h"

#include "Clock.h"

#include <QAction>
#include <QCalendarWidget>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTabWidget>

namespace {

// Every date box made, in the order it was made.
QList<CampoData *> &camposDataVivos()
{
    // The list is a function-local static, so it exists before the first box is made. Its order
    // matters because ilegivel reports the first match.
    static QList<CampoData *> campos;
    return campos;
}

// Whether a user can reach the box: its window is shown and nothing between
// them was hidden, pages of a tab or stacked widget aside (a page is brought
// forward).
bool caixaDataAlcancavel(const QWidget *caixa)
{
    if (!caixa || !caixa->window()->isVisible())
        return false;
    for (const QWidget *w = caixa; w && !w->isWindow(); w = w->parentWidget())
        if (w->isHidden() && !qobject_cast<const QStackedWidget *>(w->parentWidget()))
            return false;
    return true;
}

// Makes the pages that hold the box the current ones, outermost first.
void mostrarPaginasDaCaixa(QWidget *caixa)
{
    QList<QWidget *> paginas;
    for (QWidget *w = caixa; w && !w->isWindow(); w = w->parentWidget())
        if (qobject_cast<QStackedWidget *>(w->parentWidget()))
            paginas.prepend(w);
    for (QWidget *pagina : std::as_const(paginas)) {
        auto *pilha = static_cast<QStackedWidget *>(pagina->parentWidget());
        // A page whose stack belongs to a QTabWidget is switched through the tab widget, so its
        // tab bar follows the change.
        if (auto *abas = qobject_cast<QTabWidget *>(pilha->parentWidget()))
            abas->setCurrentWidget(pagina);
        else
            pilha->setCurrentWidget(pagina);
    }
}

} // namespace

CampoData::CampoData(QLineEdit *caixa, const QString &campo, Escrita escrita, QObject *parent)
    : QObject(parent ? parent : caixa), m_caixa(caixa), m_campo(campo), m_escrita(escrita)
{
    // The "_" blank character is what eventFilter searches displayText for to find the first free
    // place.
    caixa->setInputMask(QStringLiteral("99/99/9999;_"));
    caixa->setProperty("dbField", campo);
    caixa->installEventFilter(this);
    // With AoGravar nothing is connected here: the row is written only when the caller calls
    // gravar.
    if (m_escrita == Escrita::AoDigitar)
        connect(caixa, &QLineEdit::textEdited, this, &CampoData::digitado);
    camposDataVivos().append(this);
}

CampoData::~CampoData()
{
    camposDataVivos().removeOne(this);
}

void CampoData::setDataset(Dataset *dataset)
{
    if (m_ds == dataset)
        return;
    // The old dataset's connections are cut first, so a box that is rebound never follows two
    // datasets.
    for (const QMetaObject::Connection &c : std::as_const(m_ligacoes))
        disconnect(c);
    m_ligacoes.clear();
    m_ds = dataset;
    if (m_ds) {
        m_ligacoes << connect(m_ds, &Dataset::currentChanged, this, &CampoData::mostrar)
                   << connect(m_ds, &Dataset::stateChanged, this, &CampoData::mostrar)
                   << connect(m_ds, &Dataset::reset, this, &CampoData::mostrar)
                   << connect(m_ds, &Dataset::fieldChanged, this, [this](int campo) {
                          // While gravar writes, fieldChanged would redisplay the stored value
                          // (NULL for a half-typed date) over the text being typed; m_gravando
                          // blocks that.
                          if (!m_gravando && m_ds && campo == m_ds->fieldIndex(m_campo))
                              mostrar();
                      });
    }
    mostrar();
}

void CampoData::setMensagens(const QString &invalida, const QString &vazia)
{
    m_invalida = invalida;
    m_vazia = vazia;
}

DataDigitada CampoData::digitada() const
{
    return DataDigitada::ler(m_caixa ? m_caixa->text() : QString());
}

void CampoData::setRotulo(const QString &rotulo)
{
    m_rotulo = rotulo;
}

QString CampoData::rotulo() const
{
    // The label text is found in this order: one given by setRotulo, then the buddy QLabel's text
    // without its "&" mnemonic mark, then "Data".
    if (!m_rotulo.isEmpty() || !m_caixa)
        return m_rotulo;
    for (const QLabel *l : m_caixa->window()->findChildren<QLabel *>())
        if (l->buddy() == m_caixa)
            return l->text().remove(u'&').trimmed();
    return QStringLiteral("Data");
}

QString CampoData::recusa() const
{
    const DataDigitada d = digitada();
    // With no m_vazia message, an empty box returns empty and is accepted; it is stored as NULL.
    if (d.vazia)
        return m_vazia;
    if (d.valida())
        return {};
    if (m_invalida.isEmpty())
        return MensagemDataInvalida(rotulo(), d.texto.trimmed(), m_vazia.isEmpty());
    // the field's own words, with the years it takes when the year is the fault
    return d.foraDosAnos ? m_invalida + QStringLiteral(" (") + AnosDaData() + u')' : m_invalida;
}

CampoData *CampoData::ilegivel(const Dataset *dataset)
{
    if (!dataset)
        return nullptr;
    for (CampoData *c : std::as_const(camposDataVivos()))
        if (c->m_ds == dataset && !c->digitada().valida() && caixaDataAlcancavel(c->m_caixa))
            return c;
    return nullptr;
}

bool CampoData::aceitarDatas(const Dataset *dataset)
{
    CampoData *c = ilegivel(dataset);
    if (!c)
        return true;
    Dialogs::information(c->recusa());
    // The pages are brought forward before setFocus, so the focus lands on a widget the user can
    // see.
    mostrarPaginasDaCaixa(c->m_caixa);
    c->m_caixa->setFocus();
    return false;
}

void CampoData::gravar()
{
    if (!m_ds || !m_ds->isActive())
        return;
    // the box keeps what was typed while the row goes into edit
    m_gravando = true;
    // Outside an edit, only AoDigitar with auto-edit on may start one, and if edit() fails nothing
    // is written.
    if (m_ds->isEditing() || (m_autoEdit && m_escrita == Escrita::AoDigitar && m_ds->edit()))
        m_ds->setValue(m_campo, digitada().valor());
    m_gravando = false;
}

void CampoData::mostrar()
{
    if (!m_caixa || m_gravando)
        return;
    // An inactive dataset or no dataset shows a blank box.
    const QVariant v = m_ds && m_ds->isActive() ? m_ds->value(m_campo) : QVariant();
    m_caixa->setText(DataDigitada::de(v).texto);
}

void CampoData::digitado()
{
    gravar();
}

void CampoData::comCalendario()
{
    if (m_seta || !m_caixa)
        return;
    // the arrow of a drop-down box, drawn by the style
    const int lado = m_caixa->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, m_caixa);
    const qreal escala = m_caixa->devicePixelRatioF();
    // The pixmap is scaled by the device pixel ratio so the arrow stays sharp: a 16-pixel side at
    // a ratio of 1.5 gives 24×24 physical pixels.
    QPixmap desenho(QSize(lado, lado) * escala);
    desenho.setDevicePixelRatio(escala);
    desenho.fill(Qt::transparent);
    {
        QPainter p(&desenho);
        QStyleOption opcao;
        opcao.initFrom(m_caixa);
        opcao.rect = QRect(0, 0, lado, lado);
        opcao.palette.setColor(QPalette::ButtonText, m_caixa->palette().color(QPalette::Text));
        m_caixa->style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &opcao, &p, m_caixa);
    }
    // Once set, m_seta makes a later comCalendario call return early, so the box never gets two
    // arrows.
    m_seta = m_caixa->addAction(QIcon(desenho), QLineEdit::TrailingPosition);
    m_seta->setObjectName(QStringLiteral("acaoCalendario"));
    connect(m_seta, &QAction::triggered, this, &CampoData::abrirCalendario);
}

void CampoData::abrirCalendario()
{
    if (!m_caixa || !m_caixa->isEnabled() || m_caixa->isReadOnly())
        return;
    if (!m_calendario) {
        m_calendario = new QCalendarWidget(m_caixa);
        // As a Qt::Popup, the calendar closes when the user clicks outside it.
        m_calendario->setWindowFlags(Qt::Popup);
        m_calendario->setObjectName(QStringLiteral("calendario"));
        m_calendario->setGridVisible(true);
        m_calendario->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        // only the days a box takes when typed
        m_calendario->setDateRange(QDate(ANO_DATA_MINIMO, 1, 1), QDate(ANO_DATA_MAXIMO, 12, 31));
        connect(m_calendario, &QCalendarWidget::clicked, this, &CampoData::escolhido);
        connect(m_calendario, &QCalendarWidget::activated, this, &CampoData::escolhido);
    }
    const DataDigitada d = digitada();
    m_calendario->setSelectedDate(d.data.isValid() ? d.data : Clock::today());
    // under the box, on its screen
    m_calendario->adjustSize();
    // The popup is made at least as wide as the box.
    const QSize tamanho = m_calendario->sizeHint().expandedTo(QSize(m_caixa->width(), 0));
    QPoint canto = m_caixa->mapToGlobal(QPoint(0, m_caixa->height()));
    if (const QScreen *tela = m_caixa->screen()) {
        const QRect livre = tela->availableGeometry();
        // A popup that would run past the bottom of the screen opens above the box instead: with
        // the box's bottom at 1000, a popup 250 tall and the usable bottom at 1079, it is placed
        // at the box's top minus 250.
        if (canto.y() + tamanho.height() > livre.bottom())
            canto.setY(m_caixa->mapToGlobal(QPoint(0, 0)).y() - tamanho.height());
        // The upper bound is raised to at least the left edge, so std::clamp never gets a high
        // below its low when the popup is wider than the screen.
        canto.setX(
            std::clamp(canto.x(), livre.left(), std::max(livre.left(), livre.right() - tamanho.width())));
        canto.setY(std::max(canto.y(), livre.top()));
    }
    m_calendario->setGeometry(QRect(canto, tamanho));
    m_calendario->show();
    m_calendario->setFocus();
}

void CampoData::escolhido(const QDate &dia)
{
    if (m_calendario)
        m_calendario->hide();
    if (!m_caixa || !dia.isValid())
        return;
    m_caixa->setText(dia.toString(QStringLiteral("dd/MM/yyyy")));
    m_caixa->setFocus();
    // as though typed: the row (AoDigitar), and whoever watches the box, learn of it
    emit m_caixa->textEdited(m_caixa->text());
}

bool CampoData::eventFilter(QObject *objeto, QEvent *evento)
{
    // The event's type first: the box under destruction (its focus given up)
    // is no line edit any more, and m_caixa is read only for a key.
    if (evento->type() != QEvent::KeyPress)
        return QObject::eventFilter(objeto, evento);
    if (objeto == m_caixa && m_seta) {
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        // F4 and Alt+Down open the calendar only when comCalendario has added the arrow; otherwise
        // the keys reach the box as usual.
        if (tecla->key() == Qt::Key_F4 ||
            (tecla->key() == Qt::Key_Down && tecla->modifiers().testFlag(Qt::AltModifier))) {
            abrirCalendario();
            return true;
        }
    }
    // The mask takes nothing past its last place: a digit typed after the
    // first free place goes there.
    if (objeto == m_caixa && !m_caixa->hasSelectedText()) {
        const QString t = static_cast<QKeyEvent *>(evento)->text();
        if (t.size() == 1 && t.at(0).isDigit()) {
            // For example, with the display "12/0_/____" and the cursor at 8, the first free place
            // is 4, so the digit lands at 4.
            const int livre = int(m_caixa->displayText().indexOf(u'_'));
            if (livre >= 0 && m_caixa->cursorPosition() > livre)
                m_caixa->setCursorPosition(livre);
        }
    }
    // Returning false passes the key on, so the box still handles it at the position just set.
    return QObject::eventFilter(objeto, evento);
}
