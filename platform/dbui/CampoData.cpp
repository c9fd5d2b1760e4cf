#include "CampoData.h"

#include "Dataset.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

CampoData::CampoData(QLineEdit *caixa, const QString &campo, Escrita escrita, QObject *parent)
    : QObject(parent ? parent : caixa), m_caixa(caixa), m_campo(campo), m_escrita(escrita)
{
    caixa->setInputMask(QStringLiteral("99/99/9999;_"));
    caixa->setProperty("dbField", campo);
    caixa->installEventFilter(this);
    if (m_escrita == Escrita::AoDigitar)
        connect(caixa, &QLineEdit::textEdited, this, &CampoData::digitado);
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

QString CampoData::recusa() const
{
    const DataDigitada d = digitada();
    if (d.vazia)
        return m_vazia;
    return d.valida() ? QString() : m_invalida;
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
