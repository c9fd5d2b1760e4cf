#include "CampoData.h"

#include "Dataset.h"
#include "Dialogs.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

// Every date box made, in the order it was made.
QList<CampoData *> &camposDataVivos()
{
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
    caixa->setInputMask(QStringLiteral("99/99/9999;_"));
    caixa->setProperty("dbField", campo);
    caixa->installEventFilter(this);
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
    for (const QMetaObject::Connection &c : std::as_const(m_ligacoes))
        disconnect(c);
    m_ligacoes.clear();
    m_ds = dataset;
    if (m_ds) {
        m_ligacoes << connect(m_ds, &Dataset::currentChanged, this, &CampoData::mostrar)
                   << connect(m_ds, &Dataset::stateChanged, this, &CampoData::mostrar)
                   << connect(m_ds, &Dataset::reset, this, &CampoData::mostrar)
                   << connect(m_ds, &Dataset::fieldChanged, this, [this](int campo) {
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
    if (d.vazia)
        return m_vazia;
    if (d.valida())
        return {};
    return m_invalida.isEmpty() ? MensagemDataInvalida(rotulo(), d.texto.trimmed(), m_vazia.isEmpty())
                                : m_invalida;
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
    mostrarPaginasDaCaixa(c->m_caixa);
    c->m_caixa->setFocus();
    return false;
}

void CampoData::gravar()
{
    if (!m_ds || !m_ds->isEditing())
        return;
    m_gravando = true;
    m_ds->setValue(m_campo, digitada().valor());
    m_gravando = false;
}

void CampoData::mostrar()
{
    if (!m_caixa || m_gravando)
        return;
    const QVariant v = m_ds && m_ds->isActive() ? m_ds->value(m_campo) : QVariant();
    m_caixa->setText(DataDigitada::de(v).texto);
}

void CampoData::digitado()
{
    gravar();
}

bool CampoData::eventFilter(QObject *objeto, QEvent *evento)
{
    // The mask takes nothing past its last place: a digit typed after the
    // first free place goes there.
    if (objeto == m_caixa && evento->type() == QEvent::KeyPress && !m_caixa->hasSelectedText()) {
        const QString t = static_cast<QKeyEvent *>(evento)->text();
        if (t.size() == 1 && t.at(0).isDigit()) {
            const int livre = int(m_caixa->displayText().indexOf(u'_'));
            if (livre >= 0 && m_caixa->cursorPosition() > livre)
                m_caixa->setCursorPosition(livre);
        }
    }
    return QObject::eventFilter(objeto, evento);
}
