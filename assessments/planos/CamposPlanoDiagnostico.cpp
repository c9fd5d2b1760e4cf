/*
 * Binds a set of plan widgets (person combo, status combo and three date line edits) to the
 * current row of a dataset. The constructor fills the status combo and wraps the date edits in
 * CampoData objects that write when the row is saved. setDataset rewires the row signals and
 * rebuilds the person picker for the new dataset, and mostrar refreshes every widget. Picking a
 * status applies the plan rules to the row, and digitado, gravarDatas and checagem serve the
 * checks and the save. The expected order is setDataset, then mostrar; gravarDatas only acts while
 * the row is being edited.
 */
#include "CamposPlanoDiagnostico.h"

#include "CaixaCatalogo.h"
#include "CampoData.h"
#include "TextosPlanoDiagnostico.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// Row column names; the person key name is used both as the picker's list column and as the row's
// column.
const QString kPessoaCampos = QStringLiteral("ID_GRUPOAPOIO");
const QString kStatusCampos = QStringLiteral("STATUS_DIAGNOSTICO");
const QString kAcaoCampos = QStringLiteral("ID_ACAO");
const QString kInicioCampos = QStringLiteral("INIACAO_DIAGNOSTICO");
const QString kLimiteCampos = QStringLiteral("FIMACAO_DIAGNOSTICO");
const QString kConclusaoCampos = QStringLiteral("CONCLUSAOACAO_DIAGNOSTICO");

// A null QVariant that is typed as QDate, so a cleared date keeps the date type instead of
// becoming an invalid variant.
QVariant dataNula()
{
    return QVariant(QMetaType(QMetaType::QDate));
}

} // namespace

CamposPlanoDiagnostico::CamposPlanoDiagnostico(const ControlesPlanoDiag &controles, Dataset *pessoas,
                                               bool andamentoAoEscolher, QObject *parent)
    : QObject(parent), m_c(controles), m_pessoas(pessoas), m_andamentoAoEscolher(andamentoAoEscolher)
{
    // Clearing first avoids duplicate items, and making the combo non-editable limits the choice
    // to the listed situations.
    m_c.status->clear();
    m_c.status->addItems(PlanoDiagnostico::Situacoes());
    m_c.status->setEditable(false);
    m_c.status->setProperty("dbField", kStatusCampos);
    m_inicio = new CampoData(m_c.inicio, kInicioCampos, CampoData::Escrita::AoGravar, this);
    m_limite = new CampoData(m_c.limite, kLimiteCampos, CampoData::Escrita::AoGravar, this);
    m_conclusao = new CampoData(m_c.conclusao, kConclusaoCampos, CampoData::Escrita::AoGravar, this);
    // activated fires only on a user choice, not on setCurrentIndex, so mostrarStatus never
    // re-enters statusEscolhido.
    connect(m_c.status, &QComboBox::activated, this,
            [this](int i) { statusEscolhido(m_c.status->itemText(i)); });
}

void CamposPlanoDiagnostico::setDataset(Dataset *dataset)
{
    // Rebinding the same dataset would needlessly rebuild the picker and duplicate the
    // connections.
    if (m_ds == dataset)
        return;
    // Without this, the previous dataset's signals would keep refreshing the status combo.
    for (const QMetaObject::Connection &c : std::as_const(m_ligacoes))
        disconnect(c);
    m_ligacoes.clear();
    // The old picker is bound to the old dataset, so it is deleted here and recreated only when
    // the new dataset is non-null.
    delete m_pessoa;
    m_pessoa = nullptr;
    m_ds = dataset;
    // The date fields follow the dataset even when it is null.
    for (CampoData *data : {m_inicio, m_limite, m_conclusao})
        data->setDataset(m_ds);
    if (!m_ds)
        return;
    m_pessoa = new CaixaCatalogo(m_c.responsavel, m_pessoas, QStringLiteral("NME_GRUPOAPOIO"), kPessoaCampos,
                                 m_ds, kPessoaCampos, this);
    // Picking a person moves the status to ANDAMENTO only when the option was given and the row is
    // being edited; the fieldChanged hook below then refreshes the combo.
    connect(m_pessoa, &CaixaCatalogo::escolhido, this, [this] {
        if (m_andamentoAoEscolher && m_ds && m_ds->isEditing())
            m_ds->setValue(kStatusCampos, TextosPlanoDiagnostico::ANDAMENTO);
    });
    // The status combo is refreshed when the row moves, the state changes or the dataset resets;
    // for field changes, only a change to the status field triggers it.
    m_ligacoes << connect(m_ds, &Dataset::currentChanged, this, &CamposPlanoDiagnostico::mostrarStatus)
               << connect(m_ds, &Dataset::stateChanged, this, &CamposPlanoDiagnostico::mostrarStatus)
               << connect(m_ds, &Dataset::reset, this, &CamposPlanoDiagnostico::mostrarStatus)
               << connect(m_ds, &Dataset::fieldChanged, this, [this](int campo) {
                      if (m_ds && campo == m_ds->fieldIndex(kStatusCampos))
                          mostrarStatus();
                  });
}

void CamposPlanoDiagnostico::mostrar()
{
    if (m_pessoa) {
        m_pessoa->recarregarLista();
        m_pessoa->mostrarEscolha();
    }
    for (CampoData *data : {m_inicio, m_limite, m_conclusao})
        data->mostrar();
    mostrarStatus();
}

void CamposPlanoDiagnostico::mostrarStatus()
{
    // With no active row the text is empty; findText then returns -1, and setCurrentIndex(-1)
    // clears the combo's selection. The text is trimmed so that padded values still match.
    const QString status =
        m_ds && m_ds->isActive() ? m_ds->value(kStatusCampos).toString().trimmed() : QString();
    m_c.status->setCurrentIndex(m_c.status->findText(status));
    const bool concluido = status == TextosPlanoDiagnostico::CONCLUIDO;
    m_c.conclusao->setVisible(concluido);
    if (m_c.rotuloConclusao)
        m_c.rotuloConclusao->setVisible(concluido);
}

void CamposPlanoDiagnostico::statusEscolhido(const QString &status)
{
    // Outside editing the pick is undone by showing the row's status again.
    if (!m_ds || !m_ds->isEditing()) {
        mostrarStatus();
        return;
    }
    // The proposed completion date is the deadline as typed, before the status
    // shows the completion box.
    const QVariant limite = m_limite->digitada().valor();
    m_ds->setValue(kStatusCampos, status);
    // ABERTO sets the person to a typed null int, the response to AcaoIndefinida and all three
    // dates to null.
    if (status == TextosPlanoDiagnostico::ABERTO) {
        m_ds->setValue(kPessoaCampos, QVariant(QMetaType(QMetaType::Int)));
        m_ds->setValue(kAcaoCampos, PlanoDiagnostico::AcaoIndefinida);
        for (const QString &campo : {kInicioCampos, kLimiteCampos, kConclusaoCampos})
            m_ds->setValue(campo, dataNula());
        // A box whose row value did not change still shows what was typed.
        for (CampoData *data : {m_inicio, m_limite, m_conclusao})
            data->caixa()->clear();
    } else if (status == TextosPlanoDiagnostico::ANDAMENTO) {
        m_ds->setValue(kConclusaoCampos, dataNula());
        m_conclusao->caixa()->clear();
    } else if (status == TextosPlanoDiagnostico::CONCLUIDO) {
        // CONCLUÍDO stores the deadline as typed, even if it has not been saved, and shows it in
        // the completion box.
        m_ds->setValue(kConclusaoCampos, limite);
        m_conclusao->mostrar();
    }
    // Toggles the visibility of the completion box and its label for the new status.
    mostrarStatus();
}

PlanoDiagnostico::PlanoDigitado CamposPlanoDiagnostico::digitado() const
{
    PlanoDiagnostico::PlanoDigitado p;
    // With no active row, status, response and person keep the PlanoDigitado defaults; the dates
    // are always read from the boxes.
    if (m_ds && m_ds->isActive()) {
        p.status = m_ds->value(kStatusCampos).toString().trimmed();
        p.acao = m_ds->value(kAcaoCampos).toInt();
        p.temResponsavel = !m_ds->value(kPessoaCampos).isNull();
    }
    p.inicio = m_inicio->digitada();
    p.limite = m_limite->digitada();
    p.conclusao = m_conclusao->digitada();
    return p;
}

void CamposPlanoDiagnostico::gravarDatas(bool datasDeHoje, const QDate &hoje)
{
    // Does nothing unless the row is being edited.
    if (!m_ds || !m_ds->isEditing())
        return;
    for (CampoData *data : {m_inicio, m_limite, m_conclusao})
        data->gravar();
    // Runs after the typed dates are written, so with datasDeHoje the start and deadline typed by
    // the user are replaced by hoje.
    if (datasDeHoje) {
        m_ds->setValue(kInicioCampos, hoje);
        m_ds->setValue(kLimiteCampos, hoje);
    }
}

// Maps the failing field to its row column; for Atividade and Nenhum, campo keeps its default.
ChecagemCadastro CamposPlanoDiagnostico::checagem(const PlanoDiagnostico::ChecagemPlano &c)
{
    using PlanoAcao::CampoAcao;
    ChecagemCadastro out;
    out.mensagem = c.mensagem;
    switch (c.campo) {
    case CampoAcao::Responsavel:
        out.campo = kPessoaCampos;
        break;
    case CampoAcao::Inicio:
        out.campo = kInicioCampos;
        break;
    case CampoAcao::Limite:
        out.campo = kLimiteCampos;
        break;
    case CampoAcao::Conclusao:
        out.campo = kConclusaoCampos;
        break;
    case CampoAcao::Atividade:
    case CampoAcao::Nenhum:
        break;
    }
    return out;
}
