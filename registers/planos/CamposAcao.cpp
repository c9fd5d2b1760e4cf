/*
 * Drives the shared action controls over the current row of a dataset. The constructor fixes both
 * lists and creates one CampoData per date. setDataset rebinds title, detail and status and
 * reconnects the row's signals, and mostrar fills every control. The responsible picker is not
 * bound: a choice is written when activated, and it is redisplayed whenever the row, its state or
 * that field changes. The dates stay in their boxes until gravarDatas, while dados() reads them as
 * typed for the checks. carregarResponsaveis must fill the picker before the stored id can be
 * found in it.
 */
#include "CamposAcao.h"

#include "CampoData.h"
#include "CamposTexto.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "TextosPlanos.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// Field names used both for binding and for direct setValue calls, so each is spelled in one
// place.
const QString kResponsavel = QStringLiteral("ID_GRUPOAPOIO");
const QString kStatusPlano = QStringLiteral("STATUS_PLANOINV");
const QString kInicio = QStringLiteral("DTAINI_PLANOINV");
const QString kLimite = QStringLiteral("DTALIM_PLANOINV");
const QString kConclusao = QStringLiteral("DTACON_PLANOINV");
// Maximum length, in characters, of the title box.
constexpr int kLimiteTitulo = 300;

} // namespace

CamposAcao::CamposAcao(const ControlesAcao &controles, int limiteDetalhe, QObject *parent)
    : QObject(parent), m_c(controles)
{
    m_c.titulo->setMaxLength(kLimiteTitulo);
    // The status list holds only PlanoAcao::Situacoes(), and it is not editable, so only those
    // texts can be chosen.
    m_c.status->clear();
    m_c.status->addItems(PlanoAcao::Situacoes());
    m_c.status->setEditable(false);
    m_c.responsavel->setEditable(false);
    m_inicio = new CampoData(m_c.inicio, kInicio, CampoData::Escrita::AoGravar, this);
    m_limite = new CampoData(m_c.limite, kLimite, CampoData::Escrita::AoGravar, this);
    m_conclusao = new CampoData(m_c.conclusao, kConclusao, CampoData::Escrita::AoGravar, this);

    // activated fires only on a user's choice, not on setCurrentIndex. The id is written only
    // while the row is in edit. Outside edit, the choice stays on screen until the next
    // mostrarResponsavel.
    connect(m_c.responsavel, &QComboBox::activated, this, [this](int i) {
        if (m_ds && m_ds->isEditing() && i >= 0)
            m_ds->setValue(kResponsavel, m_c.responsavel->itemData(i));
    });
    connect(m_c.status, &QComboBox::textActivated, this, &CamposAcao::statusEscolhido);
    // A limit of 0 or less leaves the detail unlimited.
    if (limiteDetalhe > 0)
        LimitarTexto(m_c.detalhe, nullptr, limiteDetalhe);
}

void CamposAcao::setDataset(Dataset *dataset)
{
    // Setting the same dataset again keeps the existing binder and connections.
    if (m_ds == dataset)
        return;
    // The old dataset's connections are dropped first, so its changes no longer redraw these
    // controls.
    for (const QMetaObject::Connection &c : std::as_const(m_ligacoes))
        disconnect(c);
    m_ligacoes.clear();
    delete m_binder;
    m_binder = nullptr;
    m_ds = dataset;
    for (CampoData *data : {m_inicio, m_limite, m_conclusao})
        data->setDataset(m_ds);
    // With no dataset, the dates are unbound and no binder or connection exists until the next
    // setDataset.
    if (!m_ds)
        return;
    m_binder = new DataBinder(m_ds, this);
    m_binder->setAutoEdit(false);
    m_binder->bind(m_c.titulo, QStringLiteral("TITULO_PLANOINV"));
    m_binder->bind(m_c.detalhe, QStringLiteral("DESCRI_PLANOINV"));
    m_binder->bindText(m_c.status, kStatusPlano);
    // These three signals keep the unbound picker in step with the row: a move, a change of state,
    // or a change to ID_GRUPOAPOIO alone.
    m_ligacoes << connect(m_ds, &Dataset::currentChanged, this, &CamposAcao::mostrarResponsavel)
               << connect(m_ds, &Dataset::stateChanged, this, &CamposAcao::mostrarResponsavel)
               << connect(m_ds, &Dataset::fieldChanged, this, [this](int campo) {
                      if (campo == m_ds->fieldIndex(kResponsavel))
                          mostrarResponsavel();
                  });
}

void CamposAcao::carregarResponsaveis(Dataset *pessoas)
{
    m_c.responsavel->clear();
    if (pessoas && pessoas->isActive()) {
        // The people dataset's current row is saved and then restored after the list is built. A
        // -1 (no current row) is not restored.
        const int atual = pessoas->recNo();
        for (int i = 0; i < pessoas->recordCount(); ++i)
            m_c.responsavel->addItem(
                textoValor(pessoas->rowValue(i, pessoas->fieldIndex(QStringLiteral("NME_GRUPOAPOIO")))),
                pessoas->rowValue(i, pessoas->fieldIndex(kResponsavel)));
        if (atual >= 0)
            pessoas->moveTo(atual);
    }
    // Reselects the current row's person in the rebuilt list.
    mostrarResponsavel();
}

void CamposAcao::mostrar()
{
    if (m_binder)
        m_binder->load();
    mostrarResponsavel();
    mostrarDatas();
}

void CamposAcao::mostrarResponsavel()
{
    const QVariant id = m_ds && m_ds->isActive() ? m_ds->value(kResponsavel) : QVariant();
    // A NULL id, or an id not in the list (for example 7 when only 3 and 5 were loaded), gives -1,
    // a blank picker.
    m_c.responsavel->setCurrentIndex(id.isNull() ? -1 : m_c.responsavel->findData(id.toInt()));
}

void CamposAcao::mostrarDatas()
{
    for (CampoData *data : {m_inicio, m_limite, m_conclusao})
        data->mostrar();
}

void CamposAcao::statusEscolhido(const QString &status)
{
    // Acts only when enabled by setLimparAoVoltarAFazer, with the row in edit and the chosen text
    // equal to A_FAZER.
    if (!m_limparAFazer || !m_ds || !m_ds->isEditing() || status != TextosPlanos::A_FAZER)
        return;
    // Typed nulls are written (an Int null for the person, Date nulls for the dates) rather than
    // invalid QVariants.
    m_ds->setValue(kResponsavel, QVariant(QMetaType(QMetaType::Int)));
    for (const QString &campo : {kInicio, kLimite, kConclusao})
        m_ds->setValue(campo, QVariant(QMetaType(QMetaType::QDate)));
}

PlanoAcao::DadosAcao CamposAcao::dados() const
{
    PlanoAcao::DadosAcao a;
    // With no active row, status and temResponsavel keep DadosAcao's defaults. The dates are still
    // read from the boxes.
    if (m_ds && m_ds->isActive()) {
        a.status = m_ds->value(kStatusPlano).toString().trimmed();
        a.temResponsavel = !m_ds->value(kResponsavel).isNull();
    }
    a.inicio = m_inicio->digitada();
    a.limite = m_limite->digitada();
    a.conclusao = m_conclusao->digitada();
    return a;
}

void CamposAcao::gravarDatas()
{
    for (CampoData *data : {m_inicio, m_limite, m_conclusao})
        data->gravar();
}

// Atividade and Nenhum have no control here, so nothing takes the focus.
void CamposAcao::focar(PlanoAcao::CampoAcao campo)
{
    using PlanoAcao::CampoAcao;
    QWidget *w = nullptr;
    switch (campo) {
    case CampoAcao::Responsavel:
        w = m_c.responsavel;
        break;
    case CampoAcao::Inicio:
        w = m_c.inicio;
        break;
    case CampoAcao::Limite:
        w = m_c.limite;
        break;
    case CampoAcao::Conclusao:
        w = m_c.conclusao;
        break;
    case CampoAcao::Atividade:
    case CampoAcao::Nenhum:
        break;
    }
    if (w)
        w->setFocus();
}
