/*
 * Implements the governance editor cycle on top of CadastroDialogo. Each show that the program
 * asks for takes the current activity, area, controller and tenant into m_contexto. preencherNovo
 * writes that context into every appended row, and the activity and controller signals compare
 * against it to decide when to close the window. Saving runs the table's checks, then
 * SalvarGovernanca stores the row and its plan item, given two InsercaoIncerta trackers (new row,
 * plan item) so that a save whose outcome was unknown is looked up rather than written twice.
 * ModeloAtencaoGovernanca colours the list's attention rows.
 */
#include "EditorGovernanca.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QShowEvent>

#include "ConfigOrganizacao.h"
#include "ControladorAtual.h"
#include "DadosAtividade.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "InsercaoIncerta.h"

namespace {

// Writes only when the dataset has that column, so one filler serves tables that lack some
// ownership columns; a table without ID_LOTEMAP simply skips it.
void valorSeHouver(Dataset *ds, const QString &campo, const QVariant &valor)
{
    if (ds->fieldIndex(campo) >= 0)
        ds->setValue(campo, valor);
}

} // namespace

ContextoAtividade ContextoAtual()
{
    DadosAtividade &d = DadosAtividade::instancia();
    // Built from the values as they read at this call; the editor keeps the copy taken at show, so
    // later changes of activity or controller do not reach the rows it fills.
    return ContextoAtividade{d.atividade(), d.area(), nID_Controlador, nID_Licenciado};
}

bool ChavePlanoAtual(Governanca tabela, Connection *conexao)
{
    Dataset *config = ConfigOrganizacao::registro();
    // The main window's open settings row is read first; recNo() >= 0 rules out a dataset that is
    // active but has no current row.
    if (config && config->isActive() && config->recNo() >= 0)
        return ChavePlanoLigada(*config, tabela);
    // With no settings row and no connection, the switch reads as off.
    return conexao && ChavePlanoLigada(*conexao, tabela);
}

// ---------------------------------------------------------------- the editor

EditorGovernanca::EditorGovernanca(QWidget *parent) : CadastroDialogo(parent)
{
    connect(&DadosAtividade::instancia(), &DadosAtividade::atividadeMudou, this,
            &EditorGovernanca::atividadeMudou);
    connect(&ControladorAtual::instancia(), &ControladorAtual::mudou, this,
            &EditorGovernanca::controladorMudou);
}

EditorGovernanca::~EditorGovernanca() = default;

void EditorGovernanca::declarar(const Declaracao &declaracao)
{
    m_gov = declaracao;
    DeclaracaoCadastro d = declaracao;
    // A model is made here only when the declaration brings none, has a dataset, asks for painting
    // and names a table; its parent is the editor, so it lives as long as the window.
    if (!d.modelo && d.dataset && m_gov.pintarAtencao && m_gov.tabela)
        d.modelo = new ModeloAtencaoGovernanca(d.dataset, *m_gov.tabela, this);
    // m_gov keeps whichever model is used, whether it was declared or made here.
    m_gov.modelo = d.modelo;
    CadastroDialogo::declarar(d);
}

bool EditorGovernanca::chaveLigada() const
{
    // Read at call time rather than at show, so a settings change made while the window is open
    // applies to the next save.
    return m_gov.tabela && ChavePlanoAtual(*m_gov.tabela, dataset() ? dataset()->connection() : nullptr);
}

void EditorGovernanca::showEvent(QShowEvent *event)
{
    // Spontaneous show events come from the window system, for example when the window is
    // restored, so the context and catalogues are taken again only when the program shows the
    // window.
    if (!event->spontaneous()) {
        DadosAtividade &d = DadosAtividade::instancia();
        m_contexto = ContextoAtual();
        // A row added in a catalogue window since the last showing is offered.
        if (!d.AtualizarCatalogos())
            Dialogs::error(d.lastError());
        if (m_gov.lblAtividade) {
            const QVariant titulo = d.qryAtividade->isActive() && d.qryAtividade->recNo() >= 0
                                        ? d.qryAtividade->value(QStringLiteral("TITULO_PROCESSO"))
                                        : QVariant();
            m_gov.lblAtividade->setText(textoValor(titulo));
        }
    }
    CadastroDialogo::showEvent(event);
}

void EditorGovernanca::atividadeMudou(int idProcesso)
{
    // The rows on screen belong to the activity taken at show.
    if (isVisible() && idProcesso != m_contexto.idProcesso)
        close();
}

void EditorGovernanca::controladorMudou()
{
    // Another workspace: the window goes, unless the user keeps typed input to
    // store it (the window writes into its own activity and controller).
    if (isVisible() && ControladorAtual::instancia().id() != m_contexto.idControlador)
        FecharPerguntando();
}

void EditorGovernanca::preencherNovo()
{
    if (m_nova) // a new row: what an earlier one left unknown is not this one's
        m_nova->esquecer();
    Dataset *ds = dataset();
    valorSeHouver(ds, QStringLiteral("ID_LICENCIADO"), m_contexto.idLicenciado);
    valorSeHouver(ds, QStringLiteral("ID_PROCESSO"), m_contexto.idProcesso);
    valorSeHouver(ds, QStringLiteral("ID_LOTEMAP"), m_contexto.idLotemap);
    valorSeHouver(ds, QStringLiteral("ID_CONTROLADOR"), m_contexto.idControlador);
    // The flag column comes from the table's plan rule; a rule with an empty campoAtencao falls
    // back to OK_RPPROCESSO.
    if (m_gov.tabela) {
        const RegraPlano &r = RegraPlanoDe(*m_gov.tabela);
        // A risk has no flag of its own to tick; it is written 0 all the same.
        const QString flag =
            *r.campoAtencao ? QString::fromLatin1(r.campoAtencao) : QStringLiteral("OK_RPPROCESSO");
        valorSeHouver(ds, flag, 0);
    }
}

ChecagemGovernanca EditorGovernanca::checar()
{
    if (!m_gov.tabela || !dataset())
        return {};
    return ChecarGovernanca(*dataset(), *m_gov.tabela);
}

bool EditorGovernanca::gravar()
{
    Dataset *ds = dataset();
    // Without a table, m_gravacao is cleared first so ultimaGravacao() reports no plan item from
    // an earlier save, and the key is read back only after the base store succeeds.
    if (!m_gov.tabela) {
        m_gravacao = GravacaoGovernanca{};
        if (!CadastroDialogo::gravar())
            return false;
        m_gravacao.chave = ds->value(ds->keyField());
        return true;
    }
    // Made once and kept across saves, on the dataset's update table and key field, so a retried
    // save can find a row that an earlier unknown outcome may have stored.
    if (!m_nova)
        m_nova = std::make_unique<InsercaoIncerta>(ds->updateTable(), ds->keyField());
    // A new row has no key yet, so a plan-item tracker is passed only for edits, keyed by the
    // Edicao action and the row's key.
    InsercaoIncerta *item = novo() ? nullptr : itemIncerto(AcaoItem::Edicao, ds->value(ds->keyField()));
    m_gravacao = SalvarGovernanca(*ds, *m_gov.tabela, novo(), chaveLigada(), m_nova.get(), item);
    if (!m_gravacao.ok()) {
        Dialogs::error(QStringLiteral("Erro ao Salvar ") + m_gov.registro + QStringLiteral(": ") +
                       m_gravacao.erro);
        recarregar();
        return false;
    }
    // The activity editor's plan list is refreshed only when this save made a plan item and that
    // list is open.
    if (m_gravacao.idPlano.isValid() && DadosAtividade::instancia().qryPLANOINV->isActive())
        DadosAtividade::instancia().qryPLANOINV->refresh();
    return true;
}

bool EditorGovernanca::descartarPendente(QString *pendencia, bool forcar)
{
    // a row a save may have stored is settled (listed) before it is forgotten
    if ((m_nova && m_nova->pendente()) || (m_item && m_item->pendente()))
        marcarDesfechoIncerto();
    const bool feito = CadastroDialogo::descartarPendente(pendencia, forcar);
    // When the base refuses and the drop is not forced, the trackers are kept so that a later save
    // can still look up the unknown outcome.
    if (!feito && !forcar)
        return false;
    if (m_nova)
        m_nova->esquecer();
    if (m_item)
        m_item->esquecer();
    return feito;
}

InsercaoIncerta *EditorGovernanca::itemIncerto(AcaoItem acao, const QVariant &chave)
{
    if (!m_item)
        m_item = std::make_unique<InsercaoIncerta>(QStringLiteral("planoacaoinventario"),
                                                   QStringLiteral("ID_PLANOINV"));
    // para() picks the entry for the pair of action and key, with the key taken as a 64-bit
    // integer; the same action on the same row finds its earlier entry.
    return &m_item->para(QVariantList{int(acao), chave.toLongLong()});
}

void EditorGovernanca::closeEvent(QCloseEvent *event)
{
    CadastroDialogo::closeEvent(event);
    // The recount follows the base close handling.
    if (m_gov.recontarAoFechar)
        DadosAtividade::instancia().TotalAnexos();
}

// ---------------------------------------------------------------- attention rows

ModeloAtencaoGovernanca::ModeloAtencaoGovernanca(Dataset *dataset, Governanca tabela, QObject *parent)
    : DatasetModel(dataset, parent)
{
    const RegraPlano &r = RegraPlanoDe(tabela);
    ColorRule regra;
    regra.field = QString::fromLatin1(r.campoAtencao); // none: the rule reads each cell's own value
    // With an empty flag column, the predicate receives an invalid value instead of the cell, so
    // EhPontoAtencao answers for the table alone.
    regra.when = [tabela, semCampo = !*r.campoAtencao](const QVariant &v) {
        return EhPontoAtencao(tabela, semCampo ? QVariant() : v);
    };
    regra.background = QColor(255, 128, 128);
    addColorRule(regra);
}
