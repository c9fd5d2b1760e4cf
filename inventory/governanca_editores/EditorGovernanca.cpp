#include "EditorGovernanca.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

#include "ConfigOrganizacao.h"
#include "DadosAtividade.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "Gravacao.h"
#include "Janelas.h"

namespace {

DadosAtividade &dados()
{
    return DadosAtividade::instancia();
}

void valorSeHouver(Dataset *ds, const QString &campo, const QVariant &valor)
{
    if (ds->fieldIndex(campo) >= 0)
        ds->setValue(campo, valor);
}

} // namespace

QString TextoPerguntaExclusao(PerguntaExclusao pergunta)
{
    return QStringLiteral(
               "ATENÇÃO! \rPode haver movimentações vinculadas a este registro.\rA exlusão causará a "
               "perda total das lançamentos ") +
           (pergunta == PerguntaExclusao::Vinculadss ? QStringLiteral("vinculadss")
                                                     : QStringLiteral("vinculados"));
}

ContextoAtividade ContextoAtual()
{
    DadosAtividade &d = dados();
    return ContextoAtividade{d.atividade(), d.area(), nID_Controlador, nID_Licenciado};
}

bool ChavePlanoAtual(Governanca tabela, Connection *conexao)
{
    Dataset *config = ConfigOrganizacao::registro();
    if (config && config->isActive() && config->recNo() >= 0)
        return ChavePlanoLigada(*config, tabela);
    return conexao && ChavePlanoLigada(*conexao, tabela);
}

// ---------------------------------------------------------------- the editor

EditorGovernanca::EditorGovernanca(QWidget *parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    connect(&dados(), &DadosAtividade::atividadeMudou, this, &EditorGovernanca::atividadeMudou);
}

EditorGovernanca::~EditorGovernanca() = default;

void EditorGovernanca::declarar(const Declaracao &declaracao)
{
    m_decl = declaracao;
    Dataset *ds = m_decl.dataset;

    if (m_decl.grade && ds) {
        DatasetModel *modelo = m_decl.modelo;
        if (!modelo && m_decl.pintarAtencao && m_decl.tabela)
            modelo = new ModeloAtencaoGovernanca(ds, *m_decl.tabela, this);
        auto *grade = modelo ? new GradeDataset(m_decl.grade, modelo) : new GradeDataset(m_decl.grade, ds);
        if (!m_decl.colunas.isEmpty())
            grade->setColunas(m_decl.colunas);
        m_decl.grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_decl.grade->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_decl.grade->setSelectionMode(QAbstractItemView::SingleSelection);
    }
    m_binder = new DataBinder(ds, this);
    m_binder->setAutoEdit(false);
    if (ds) {
        connect(ds, &Dataset::currentChanged, m_binder, &DataBinder::load);
        connect(ds, &Dataset::reset, m_binder, &DataBinder::load);
    }
    if (m_decl.faixaTitulo)
        m_decl.faixaTitulo->installEventFilter(this);

    const struct
    {
        const char *nome;
        void (EditorGovernanca::*slot)();
    } botoes[] = {{"spbNovo", &EditorGovernanca::spbNovoClick},
                  {"spbEditar", &EditorGovernanca::spbEditarClick},
                  {"spbCancelar", &EditorGovernanca::spbCancelarClick},
                  {"spbExcluir", &EditorGovernanca::spbExcluirClick},
                  {"spbVoltar", &EditorGovernanca::spbVoltarClick}};
    for (const auto &b : botoes)
        if (auto *botao = findChild<QPushButton *>(QString::fromLatin1(b.nome))) {
            botao->setAutoDefault(false);
            connect(botao, &QPushButton::clicked, this, b.slot);
        }
    if (auto *salvar = findChild<QPushButton *>(QStringLiteral("spbSalvar"))) {
        salvar->setAutoDefault(false);
        connect(salvar, &QPushButton::clicked, this, [this] { spbSalvarClick(); });
    }
    modoNavegacao();
}

void EditorGovernanca::Abrir()
{
    if (!isVisible())
        setWindowModality(m_decl.modal ? Qt::ApplicationModal : Qt::NonModal);
    show();
    raise();
    activateWindow();
}

bool EditorGovernanca::editando() const
{
    return m_decl.dataset && m_decl.dataset->isEditing();
}

bool EditorGovernanca::chaveLigada() const
{
    return m_decl.tabela &&
           ChavePlanoAtual(*m_decl.tabela, m_decl.dataset ? m_decl.dataset->connection() : nullptr);
}

QWidget *EditorGovernanca::campo(const QString &coluna) const
{
    const QList<QWidget *> filhos = findChildren<QWidget *>();
    for (QWidget *w : filhos)
        if (w->property("dbField").toString().compare(coluna, Qt::CaseInsensitive) == 0)
            return w;
    return nullptr;
}

void EditorGovernanca::recarregar()
{
    if (m_binder)
        m_binder->load();
}

// ---------------------------------------------------------------- showing and modes

void EditorGovernanca::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    if (QScreen *tela = screen() ? screen() : QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());

    DadosAtividade &d = dados();
    m_contexto = ContextoAtual();
    if (m_decl.lblAtividade) {
        const QVariant titulo = d.qryAtividade->isActive() && d.qryAtividade->recNo() >= 0
                                    ? d.qryAtividade->value(QStringLiteral("TITULO_PROCESSO"))
                                    : QVariant();
        m_decl.lblAtividade->setText(textoValor(titulo));
    }
    descartarPendente();
    if (m_decl.paginas && m_decl.tsGeral)
        m_decl.paginas->setCurrentWidget(m_decl.tsGeral);
    modoNavegacao();
    recarregar();
    aoMostrar();
    if (m_decl.grade)
        m_decl.grade->setFocus();
}

void EditorGovernanca::modoNavegacao()
{
    AlternaBotoesEdicao(this, false, m_decl.outrosNavegacao);
    if (m_decl.pnlDetalhe)
        m_decl.pnlDetalhe->setEnabled(false);
    if (m_decl.paginas)
        m_decl.paginas->tabBar()->setEnabled(true);
}

void EditorGovernanca::modoEdicao()
{
    if (m_decl.paginas && m_decl.tsDetalhe)
        m_decl.paginas->setCurrentWidget(m_decl.tsDetalhe);
    if (m_decl.paginas)
        m_decl.paginas->tabBar()->setEnabled(false);
    if (m_decl.pnlDetalhe)
        m_decl.pnlDetalhe->setEnabled(true);
    AlternaBotoesEdicao(this, true, m_decl.outrosNavegacao);
}

void EditorGovernanca::descartarPendente()
{
    Dataset *ds = m_decl.dataset;
    if (!ds || !ds->isActive())
        return;
    if (ds->isEditing())
        ds->cancel();
    ds->cancelUpdates();
}

void EditorGovernanca::atividadeMudou(int idProcesso)
{
    // The rows on screen belong to the activity taken at show.
    if (isVisible() && idProcesso != m_contexto.idProcesso)
        close();
}

// ---------------------------------------------------------------- buttons

void EditorGovernanca::spbNovoClick()
{
    Dataset *ds = m_decl.dataset;
    if (!ds || !ds->isActive() || ds->isEditing())
        return;
    m_novo = true;
    modoEdicao();
    if (!ds->append()) {
        Dialogs::error(ds->lastError());
        modoNavegacao();
        return;
    }
    preencherNovo();
    recarregar();
    if (m_decl.primeiroCampo)
        m_decl.primeiroCampo->setFocus();
}

void EditorGovernanca::preencherNovo()
{
    Dataset *ds = m_decl.dataset;
    valorSeHouver(ds, QStringLiteral("ID_LICENCIADO"), m_contexto.idLicenciado);
    valorSeHouver(ds, QStringLiteral("ID_PROCESSO"), m_contexto.idProcesso);
    valorSeHouver(ds, QStringLiteral("ID_LOTEMAP"), m_contexto.idLotemap);
    valorSeHouver(ds, QStringLiteral("ID_CONTROLADOR"), m_contexto.idControlador);
    if (m_decl.tabela) {
        const RegraPlano &r = RegraPlanoDe(*m_decl.tabela);
        // A risk has no flag of its own to tick; it is written 0 all the same.
        const QString flag =
            *r.campoAtencao ? QString::fromLatin1(r.campoAtencao) : QStringLiteral("OK_RPPROCESSO");
        valorSeHouver(ds, flag, 0);
    }
}

void EditorGovernanca::spbEditarClick()
{
    Dataset *ds = m_decl.dataset;
    if (!ds || !ds->isActive() || ds->isEditing() || ds->recNo() < 0)
        return;
    m_novo = false;
    modoEdicao();
    if (!ds->edit()) {
        Dialogs::error(ds->lastError());
        modoNavegacao();
        return;
    }
    if (m_decl.primeiroCampo)
        m_decl.primeiroCampo->setFocus();
}

ChecagemGovernanca EditorGovernanca::checar()
{
    if (!m_decl.tabela || !m_decl.dataset)
        return {};
    return ChecarGovernanca(*m_decl.dataset, *m_decl.tabela);
}

bool EditorGovernanca::spbSalvarClick()
{
    Dataset *ds = m_decl.dataset;
    if (!ds || !ds->isEditing())
        return false;
    const ChecagemGovernanca c = checar();
    if (!c.ok()) {
        Dialogs::warning(c.mensagem);
        if (QWidget *w = campo(c.campo))
            w->setFocus();
        return false;
    }
    const QString prefixo = QStringLiteral("Erro ao Salvar ") + m_decl.registro + QStringLiteral(": ");
    if (m_decl.tabela) {
        m_gravacao = SalvarGovernanca(*ds, *m_decl.tabela, m_novo, chaveLigada());
        if (!m_gravacao.ok()) {
            Dialogs::error(prefixo + m_gravacao.erro);
            recarregar();
            return false;
        }
        if (m_gravacao.idPlano.isValid() && dados().qryPLANOINV->isActive())
            dados().qryPLANOINV->refresh();
    } else {
        m_gravacao = GravacaoGovernanca{};
        if (!GravarDataset(ds, prefixo))
            return false;
        m_gravacao.chave = ds->value(ds->keyField());
    }
    if (m_decl.paginas && m_decl.tsGeral)
        m_decl.paginas->setCurrentWidget(m_decl.tsGeral);
    modoNavegacao();
    recarregar();
    aposSalvar(m_gravacao);
    if (m_decl.grade)
        m_decl.grade->setFocus();
    return true;
}

void EditorGovernanca::spbCancelarClick()
{
    descartarPendente();
    if (m_decl.paginas && m_decl.tsGeral)
        m_decl.paginas->setCurrentWidget(m_decl.tsGeral);
    modoNavegacao();
    recarregar();
}

void EditorGovernanca::spbExcluirClick()
{
    Dataset *ds = m_decl.dataset;
    if (!ds || !ds->isActive() || ds->isEditing() || ds->recNo() < 0)
        return;
    if (m_decl.paginas && m_decl.tsDetalhe)
        m_decl.paginas->setCurrentWidget(m_decl.tsDetalhe);
    if (Dialogs::question(TextoPerguntaExclusao(m_decl.pergunta)))
        ExcluirRegistro(ds, QStringLiteral("Erro ao Excluir ") + m_decl.registro + QStringLiteral(": "));
    if (m_decl.paginas && m_decl.tsGeral)
        m_decl.paginas->setCurrentWidget(m_decl.tsGeral);
    recarregar();
}

void EditorGovernanca::spbVoltarClick()
{
    close();
}

void EditorGovernanca::closeEvent(QCloseEvent *event)
{
    descartarPendente();
    modoNavegacao();
    QDialog::closeEvent(event);
    if (m_decl.recontarAoFechar)
        dados().TotalAnexos();
}

// ---------------------------------------------------------------- position

void EditorGovernanca::moveEvent(QMoveEvent *event)
{
    QDialog::moveEvent(event);
    MantemNaTela(this);
}

bool EditorGovernanca::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_decl.faixaTitulo) {
        switch (evento->type()) {
        case QEvent::MouseButtonPress: {
            auto *m = static_cast<QMouseEvent *>(evento);
            if (m->button() == Qt::LeftButton) {
                m_arrastando = true;
                m_arrasto = m->globalPosition().toPoint() - frameGeometry().topLeft();
            }
            break;
        }
        case QEvent::MouseMove:
            if (m_arrastando)
                move(static_cast<QMouseEvent *>(evento)->globalPosition().toPoint() - m_arrasto);
            break;
        case QEvent::MouseButtonRelease:
            m_arrastando = false;
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

// ---------------------------------------------------------------- attention rows

ModeloAtencaoGovernanca::ModeloAtencaoGovernanca(Dataset *dataset, Governanca tabela, QObject *parent)
    : DatasetModel(dataset, parent), m_tabela(tabela)
{
}

bool ModeloAtencaoGovernanca::atencao(int linha) const
{
    Dataset *ds = dataset();
    const RegraPlano &r = RegraPlanoDe(m_tabela);
    if (!ds || !*r.campoAtencao)
        return EhPontoAtencao(m_tabela, {});
    const int campo = ds->fieldIndex(QString::fromLatin1(r.campoAtencao));
    return campo >= 0 && EhPontoAtencao(m_tabela, ds->rowValue(linha, campo));
}

QVariant ModeloAtencaoGovernanca::data(const QModelIndex &index, int role) const
{
    if (index.isValid() && role == Qt::BackgroundRole && atencao(index.row()))
        return QColor(255, 128, 128);
    return DatasetModel::data(index, role);
}

// ---------------------------------------------------------------- lookup box

CaixaCatalogo::CaixaCatalogo(QComboBox *caixa, Dataset *catalogo, const QString &campoTexto,
                             const QString &campoChave, Dataset *dados, const QString &campoDados,
                             QObject *parent)
    : QObject(parent ? parent : caixa), m_caixa(caixa), m_catalogo(catalogo), m_dados(dados),
      m_campoTexto(campoTexto), m_campoChave(campoChave), m_campoDados(campoDados)
{
    caixa->setProperty("dbField", campoDados);
    caixa->setEditable(false);
    connect(caixa, &QComboBox::activated, this, &CaixaCatalogo::ativado);
    for (auto sinal : {&Dataset::reset, &Dataset::rowsAppended, &Dataset::rowRemoved})
        connect(catalogo, sinal, this, &CaixaCatalogo::recarregarLista);
    connect(catalogo, &Dataset::rowChanged, this, &CaixaCatalogo::recarregarLista);
    if (dados) {
        connect(dados, &Dataset::currentChanged, this, &CaixaCatalogo::mostrarEscolha);
        connect(dados, &Dataset::stateChanged, this, &CaixaCatalogo::mostrarEscolha);
        connect(dados, &Dataset::reset, this, &CaixaCatalogo::mostrarEscolha);
        connect(dados, &Dataset::fieldChanged, this, [this](int campo) {
            if (m_dados && m_dados->fieldIndex(m_campoDados) == campo)
                mostrarEscolha();
        });
    }
    recarregarLista();
}

void CaixaCatalogo::recarregarLista()
{
    if (!m_caixa || !m_catalogo)
        return;
    m_carregando = true;
    m_caixa->clear();
    if (m_catalogo->isActive()) {
        const int texto = m_catalogo->fieldIndex(m_campoTexto);
        const int chave = m_catalogo->fieldIndex(m_campoChave);
        const int n = m_catalogo->recordCount();
        for (int i = 0; texto >= 0 && chave >= 0 && i < n; ++i)
            m_caixa->addItem(textoValor(m_catalogo->rowValue(i, texto)), m_catalogo->rowValue(i, chave));
    }
    m_carregando = false;
    mostrarEscolha();
}

void CaixaCatalogo::mostrarEscolha()
{
    if (!m_caixa || m_carregando)
        return;
    QVariant v;
    if (m_dados && m_dados->isActive() && (m_dados->isEditing() || m_dados->recNo() >= 0))
        v = m_dados->value(m_campoDados);
    m_caixa->setCurrentIndex(v.isNull() ? -1 : m_caixa->findData(v));
}

QVariant CaixaCatalogo::valorCatalogo(const QVariant &chave, const QString &campo) const
{
    if (!m_catalogo || !m_catalogo->isActive() || chave.isNull())
        return {};
    const int k = m_catalogo->fieldIndex(m_campoChave);
    const int c = m_catalogo->fieldIndex(campo);
    if (k < 0 || c < 0)
        return {};
    const int n = m_catalogo->recordCount();
    for (int i = 0; i < n; ++i)
        if (compareValues(m_catalogo->rowValue(i, k), chave) == 0)
            return m_catalogo->rowValue(i, c);
    return {};
}

void CaixaCatalogo::ativado(int indice)
{
    if (m_carregando || !m_dados || !m_dados->isEditing() || indice < 0) {
        mostrarEscolha();
        return;
    }
    const QVariant chave = m_caixa->itemData(indice);
    m_dados->setValue(m_campoDados, chave);
    emit escolhido(chave);
}
