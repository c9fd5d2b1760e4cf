/*
 * Implements the list-and-edit cycle that record windows share. declarar() wires each declared
 * list's dataset to a binder, a grid, a search box and the buttons found by name. The button
 * handlers then move the current list between browse mode and edit mode. Per window it keeps the
 * declared lists with their binders, the index the buttons act on (m_atual), whether the row came
 * from Novo, the row's starting values, and a flag for a save whose outcome is unknown. That flag
 * makes Cancelar, Esc and close check that the server answers (DesfechoAcertavel) before a row is
 * dropped. CadastroDialogo and CadastroDocado hook the cycle into the show and close events of a
 * dialog or a docked form.
 */
#include "FormCadastro.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

#include "CaixaCatalogo.h"
#include "Connection.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "DatasetModel.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "Gravacao.h"
#include "JanelaPropria.h"
#include "Janelas.h"
#include "MenuLateral.h"
#include "Servicos.h"
#include "uFuncoes.h"

// Only the last word depends on the enum: Vinculadss picks that spelling, any other value picks
// "vinculados"; \r separates the lines of the message.
QString TextoPerguntaExclusao(PerguntaExclusao pergunta)
{
    return QStringLiteral(
               "ATENÇÃO! \rPode haver movimentações vinculadas a este registro.\rA exlusão causará a "
               "perda total das lançamentos ") +
           (pergunta == PerguntaExclusao::Vinculadss ? QStringLiteral("vinculadss")
                                                     : QStringLiteral("vinculados"));
}

// A null dataset gives false with no message. Pending updates are cancelled and the dataset closed
// before the parameters are set, so a reopen carries over nothing unsaved; each key of parametros
// goes to setParam by name.
bool AbrirLista(Dataset *dataset, const QVariantMap &parametros, const QString &erro)
{
    if (!dataset)
        return false;
    dataset->cancelUpdates();
    dataset->close();
    for (auto it = parametros.begin(); it != parametros.end(); ++it)
        dataset->setParam(it.key(), it.value());
    if (dataset->open())
        return true;
    Dialogs::error(erro + dataset->lastError());
    return false;
}

// ---------------------------------------------------------------- the cycle

CicloCadastro::CicloCadastro(QWidget *janela) : m_janela(janela) {}

CicloCadastro::~CicloCadastro() = default;

// Works on a copy of the declaration, so the defaults filled here (ORDEM, chave, pages) live only
// in the stored list. The list is appended before the button wiring, so that wiring sees a size of
// 1 on the first call; the index returned is the list's position, which usarCadastro takes.
int CicloCadastro::declarar(const DeclaracaoCadastro &declaracao)
{
    Lista lista{declaracao, nullptr};
    DeclaracaoCadastro &d = lista.decl;
    Dataset *ds = d.dataset;
    // An ordered list is numbered in ORDEM and comes back on its scope's key.
    if (d.escopoOrdem) {
        if (d.colunaOrdem.isEmpty())
            d.colunaOrdem = QStringLiteral("ORDEM");
        if (d.chave.isEmpty())
            d.chave = d.escopoOrdem().chave;
    }
    if (d.paginas) {
        // A page or panel pointer is looked up by object name among the children of paginas only
        // when the declaration left it null, so pointers given explicitly win.
        auto filho = [&d](QWidget *&w, const char *nome) {
            if (!w)
                w = d.paginas->findChild<QWidget *>(QString::fromLatin1(nome));
        };
        filho(d.tsGeral, "tsGeral");
        filho(d.tsDetalhe, "tsDetalhe");
        filho(d.pnlDetalhe, "pnlDetalhe");
    }

    if (d.grade && ds) {
        // The grid gets the window's own model when modelo is set, else a model over the dataset;
        // colunas are applied only when some were given.
        auto *grade = d.modelo ? new GradeDataset(d.grade, d.modelo) : new GradeDataset(d.grade, ds);
        if (!d.colunas.isEmpty())
            grade->setColunas(d.colunas);
    }
    // Auto-edit is off, so typing into a bound control does not start an edit; the binder reloads
    // when the dataset's current row changes or the dataset resets.
    lista.binder = new DataBinder(ds, m_janela);
    lista.binder->setAutoEdit(false);
    if (ds) {
        QObject::connect(ds, &Dataset::currentChanged, lista.binder, &DataBinder::load);
        QObject::connect(ds, &Dataset::reset, lista.binder, &DataBinder::load);
    }
    // Only a JanelaPropria that is a direct child of the window is used; without one, faixaTitulo
    // has no effect.
    if (d.faixaTitulo)
        if (auto *propria = m_janela->findChild<JanelaPropria *>(QString(), Qt::FindDirectChildrenOnly))
            propria->arrastarPor(d.faixaTitulo);
    if (d.pesquisa && ds) {
        const QString coluna = d.campoPesquisa;
        // The column is captured at declaration. It locates by partial key only when the dataset
        // is open, not editing and the text is non-empty, so clearing the box leaves the current
        // row where it was.
        QObject::connect(d.pesquisa, &QLineEdit::textChanged, ds, [ds, coluna](const QString &texto) {
            if (ds->isActive() && !ds->isEditing() && !texto.isEmpty())
                ds->locate(coluna, texto, Dataset::PartialKey);
        });
    }
    m_listas.append(lista);

    // Buttons are connected only on the first declaration: every list shares them, and the
    // handlers act on decl(), the list picked by usarCadastro. Connecting them again would run
    // each handler once more per click. Auto-default is off so Enter in a field does not press
    // them.
    if (m_listas.size() == 1) {
        const struct
        {
            const char *nome;
            void (CicloCadastro::*metodo)();
        } botoes[] = {{"spbNovo", &CicloCadastro::spbNovoClick},
                      {"spbEditar", &CicloCadastro::spbEditarClick},
                      {"spbCancelar", &CicloCadastro::spbCancelarClick},
                      {"spbExcluir", &CicloCadastro::spbExcluirClick},
                      {"spbVoltar", &CicloCadastro::spbVoltarClick}};
        for (const auto &b : botoes)
            if (auto *botao = m_janela->findChild<QPushButton *>(QString::fromLatin1(b.nome))) {
                botao->setAutoDefault(false);
                QObject::connect(botao, &QPushButton::clicked, m_janela,
                                 [this, metodo = b.metodo] { (this->*metodo)(); });
            }
        // Salvar is wired apart because spbSalvarClick returns bool and does not fit the table's
        // void member-pointer type.
        if (auto *salvar = m_janela->findChild<QPushButton *>(QStringLiteral("spbSalvar"))) {
            salvar->setAutoDefault(false);
            QObject::connect(salvar, &QPushButton::clicked, m_janela, [this] { spbSalvarClick(); });
        }
    }
    // The moves act on the list in use.
    if (d.escopoOrdem && !m_movesLigados) {
        m_movesLigados = true;
        // Up is step -1 and down is +1. m_movesLigados keeps a second ordered list from connecting
        // them twice; mover() works on whichever list is current.
        for (const auto &[nome, passo] : {std::pair{"spbCima", -1}, std::pair{"spbBaixo", 1}})
            if (auto *botao = m_janela->findChild<QAbstractButton *>(QString::fromLatin1(nome)))
                QObject::connect(botao, &QAbstractButton::clicked, m_janela, [this, p = passo] { mover(p); });
    }
    // The new list is made current only for modoNavegacao, so its own widgets start in browse
    // mode. m_atual is then restored, so the buttons keep acting on the list chosen before.
    const int indice = int(m_listas.size()) - 1;
    const int atual = m_atual;
    m_atual = indice;
    modoNavegacao();
    m_atual = atual;
    return indice;
}

void CicloCadastro::usarCadastro(int indice)
{
    // An out-of-range index is ignored and leaves the current list unchanged.
    if (indice >= 0 && indice < m_listas.size())
        m_atual = indice;
}

const DeclaracaoCadastro &CicloCadastro::decl() const
{
    // With no list declared, a static default declaration is returned, so callers read null
    // pointers instead of indexing an empty list.
    static const DeclaracaoCadastro nenhuma;
    return m_listas.isEmpty() ? nenhuma : m_listas.at(m_atual).decl;
}

bool CicloCadastro::abrirLista(const QVariantMap &parametros)
{
    const bool aberta = AbrirLista(decl().dataset, parametros, decl().erroAbrir);
    // The binder reloads even when opening failed, so the bound controls show whatever the dataset
    // holds then.
    recarregar();
    return aberta;
}

void CicloCadastro::mover(int passo)
{
    const DeclaracaoCadastro &d = decl();
    Dataset *ds = d.dataset;
    // Nothing happens unless the list is ordered, open, not editing, on a row and connected.
    if (!d.escopoOrdem || !ds || !ds->isActive() || ds->isEditing() || ds->recNo() < 0 || !ds->connection())
        return;
    // The key is read before the move, so the list comes back on the same row; it is read again
    // even after a refusal, showing the stored order.
    const QVariant id = ds->value(d.chave);
    QString erro;
    if (!MoverNaOrdem(*ds->connection(), d.escopoOrdem(), id, passo, &erro))
        Dialogs::error(d.erroMover + erro);
    // The grid shows the list once, as it ends up.
    if (d.grade)
        d.grade->setUpdatesEnabled(false);
    lerNaLinha(id);
    if (d.grade)
        d.grade->setUpdatesEnabled(true);
}

bool CicloCadastro::lerNaLinha(const QVariant &chave)
{
    Dataset *ds = decl().dataset;
    if (!ds || !ds->isActive())
        return false;
    if (!ds->refresh()) {
        Dialogs::error(ds->lastError());
        return false;
    }
    // Falls back to the first row when the key is invalid or null, no key column is declared, or
    // the row is gone. linhaAtualMudou runs only after a successful refresh.
    if (!chave.isValid() || chave.isNull() || decl().chave.isEmpty() || !ds->locate(decl().chave, chave))
        ds->first();
    linhaAtualMudou();
    return true;
}

int CicloCadastro::proximaOrdem(QString *erro) const
{
    const DeclaracaoCadastro &d = decl();
    Dataset *ds = d.dataset;
    // With a scope, the stored rows decide through ProximaOrdem. Without a dataset or connection
    // the result is -1, with the dataset's last error or an empty text.
    if (d.escopoOrdem) {
        if (ds && ds->connection())
            return ProximaOrdem(*ds->connection(), d.escopoOrdem(), erro);
        if (erro)
            *erro = ds ? ds->lastError() : QString();
        return -1;
    }
    int ordem = 0;
    // Otherwise the listed rows are scanned: ORDEM values 3, 7 and 5 give 8; an empty list or an
    // unknown column gives 1.
    if (const int c = ds ? ds->fieldIndex(d.colunaOrdem) : -1; !d.colunaOrdem.isEmpty() && c >= 0)
        for (int r = 0; r < ds->recordCount(); ++r)
            ordem = std::max(ordem, ds->rowValue(r, c).toInt());
    return ordem + 1;
}

QString CicloCadastro::prefixoExclusao() const
{
    // erroExcluir replaces the whole prefix; without it, registro "Medida" gives "Erro ao Excluir
    // Medida: ".
    return decl().erroExcluir.isEmpty()
               ? QStringLiteral("Erro ao Excluir ") + decl().registro + QStringLiteral(": ")
               : decl().erroExcluir;
}

DatasetModel *CicloCadastro::modeloGrade() const
{
    // Null when there is no grid or its model is not a DatasetModel.
    return decl().grade ? qobject_cast<DatasetModel *>(decl().grade->model()) : nullptr;
}

void CicloCadastro::copiarAoEscolher(CaixaCatalogo *caixa, const QString &campoCatalogo,
                                     const QString &coluna)
{
    QObject::connect(caixa, &CaixaCatalogo::escolhido, m_janela,
                     [this, caixa, campoCatalogo, coluna](const QVariant &chave) {
                         // The catalogue value is looked up at pick time. It is copied only when
                         // valid and while the current list is editing, converted by textoValor,
                         // and then reloaded so the control shows it.
                         const QVariant valor = caixa->valorCatalogo(chave, campoCatalogo);
                         if (!valor.isValid() || !editando())
                             return;
                         dataset()->setValue(coluna, textoValor(valor));
                         recarregar();
                     });
}

DataBinder *CicloCadastro::binder() const
{
    // This is the binder of the last declared list, not the current one, so binds made right after
    // declarar go to the list just declared.
    return m_listas.isEmpty() ? nullptr : m_listas.constLast().binder;
}

QButtonGroup *CicloCadastro::vincularOpcoes(QWidget *caixa, const QList<QAbstractButton *> &botoes,
                                            const QString &coluna, QVariantList valores)
{
    auto *grupo = new QButtonGroup(caixa);
    for (QAbstractButton *b : botoes)
        grupo->addButton(b, int(grupo->buttons().size()));
    // Missing values are padded with the button's index: three buttons with values {"A"} become
    // {"A", 1, 2}.
    for (int i = int(valores.size()); i < botoes.size(); ++i)
        valores << i;
    binder()->bind(grupo, caixa, coluna, valores);
    return grupo;
}

bool CicloCadastro::editando() const
{
    return decl().dataset && decl().dataset->isEditing();
}

void CicloCadastro::guardarInicio()
{
    // Snapshot of every field of the current row in field order. Novo takes it after its defaults
    // and preencherNovo, so those do not count as typed.
    m_inicio.clear();
    Dataset *ds = decl().dataset;
    for (int i = 0; ds && i < ds->fieldCount(); ++i)
        m_inicio << ds->value(i);
}

bool CicloCadastro::digitado() const
{
    Dataset *ds = decl().dataset;
    if (!editando())
        return false;
    // If the field count changed since the snapshot, the dataset's own modified flag decides
    // instead.
    if (m_inicio.size() != ds->fieldCount())
        return ds->isModified();
    for (int i = 0; i < ds->fieldCount(); ++i) {
        const QVariant v = ds->value(i);
        // A change between null and non-null counts even when compareValues would call the two
        // values equal.
        if (v.isNull() != m_inicio.at(i).isNull() || compareValues(v, m_inicio.at(i)) != 0)
            return true;
    }
    return false;
}

QVariant CicloCadastro::valorInicial(const QString &coluna) const
{
    Dataset *ds = decl().dataset;
    // Invalid when not editing, when the column is unknown, or when the snapshot is shorter than
    // the index.
    const int i = ds && editando() ? ds->fieldIndex(coluna) : -1;
    return i >= 0 && i < m_inicio.size() ? m_inicio.at(i) : QVariant();
}

QWidget *CampoDaColuna(const QWidget *janela, const QString &coluna)
{
    if (coluna.isEmpty())
        return nullptr;
    // Searches every descendant and takes the first whose dbField matches case-insensitively; an
    // exact object-name match is the fallback.
    const QList<QWidget *> filhos = janela->findChildren<QWidget *>();
    for (QWidget *w : filhos)
        if (w->property("dbField").toString().compare(coluna, Qt::CaseInsensitive) == 0)
            return w;
    return janela->findChild<QWidget *>(coluna);
}

bool AceitarChecagem(const QWidget *janela, const ChecagemCadastro &c)
{
    if (c.ok())
        return true;
    // The check's flag picks an information box or a warning; then the field bound to its column
    // takes the focus, if one is found.
    c.informacao ? Dialogs::information(c.mensagem) : Dialogs::warning(c.mensagem);
    if (QWidget *w = CampoDaColuna(janela, c.campo))
        w->setFocus();
    return false;
}

QWidget *CicloCadastro::campo(const QString &coluna) const
{
    return CampoDaColuna(m_janela, coluna);
}

void CicloCadastro::recarregar()
{
    // Reloads the current list's binder, which can differ from binder().
    if (!m_listas.isEmpty())
        m_listas.at(m_atual).binder->load();
}

void CicloCadastro::mostrarPagina(QWidget *pagina)
{
    if (decl().paginas && pagina)
        decl().paginas->setCurrentWidget(pagina);
}

void CicloCadastro::prepararLista()
{
    mostrarPagina(decl().tsGeral);
    // Order: page Geral, browse buttons and panels, then the current row in the controls.
    modoNavegacao();
    recarregar();
}

void CicloCadastro::focarLista()
{
    if (decl().grade)
        decl().grade->setFocus();
}

void CicloCadastro::habilitarEdicao(bool editando)
{
    if (decl().pnlDetalhe)
        decl().pnlDetalhe->setEnabled(editando);
    for (QWidget *w : decl().ativosAoEditar)
        w->setEnabled(editando);
    for (QWidget *w : decl().editaveis)
        editando ? EnableEditComponents(w) : DisableEditComponents(w);
    if (decl().pesquisa)
        decl().pesquisa->setEnabled(!editando);
}

void CicloCadastro::modoNavegacao()
{
    AlternaBotoesEdicao(m_janela, false, decl().outrosNavegacao);
    habilitarEdicao(false);
    // The grid is re-enabled only when listaInativaAoEditar is set, since otherwise it is never
    // disabled.
    if (decl().paginas)
        decl().paginas->tabBar()->setEnabled(true); // "Detalhe" shows the row without editing it
    if (decl().listaInativaAoEditar && decl().grade)
        decl().grade->setEnabled(true);
}

void CicloCadastro::modoEdicao()
{
    // Detalhe is shown before the tab bar is locked, so the user cannot leave that page mid-edit.
    mostrarPagina(decl().tsDetalhe);
    if (decl().paginas)
        decl().paginas->tabBar()->setEnabled(false);
    habilitarEdicao(true);
    if (decl().listaInativaAoEditar && decl().grade)
        decl().grade->setEnabled(false);
    AlternaBotoesEdicao(m_janela, true, decl().outrosNavegacao);
}

bool CicloCadastro::descartarPendente(QString *pendencia, bool forcar)
{
    Dataset *ds = decl().dataset;
    // A closed dataset has nothing pending; reopening it lists what is stored, so the flag clears.
    if (!ds || !ds->isActive()) {
        m_desfechoIncerto = false; // opened again, it lists what is stored
        return true;
    }
    // With the flag set and the server away, the result is false and nothing is touched unless
    // forcar is set. A forced drop still returns false.
    const bool acertado = !m_desfechoIncerto || DesfechoAcertavel(ds, pendencia);
    if (!acertado && !forcar)
        return false;
    if (ds->isEditing())
        ds->cancel();
    ds->cancelUpdates();
    // The flag clears only when the server answered and the refresh worked, so a forced close
    // keeps it for the next show.
    if (m_desfechoIncerto && acertado && ds->refresh())
        m_desfechoIncerto = false;
    return acertado;
}

bool DesfechoAcertavel(Dataset *ds, QString *pendencia)
{
    // what the last save left can be told once the server answers
    Connection *c = ds ? ds->connection() : nullptr;
    // A trivial query serves as the probe: any valid result means the server answers.
    if (c && c->scalar(QStringLiteral("SELECT 1")).isValid())
        return true;
    if (pendencia)
        *pendencia = QStringLiteral("Não foi possível confirmar se a última gravação foi feita: ") +
                     (c ? c->lastError() : QStringLiteral("Sem conexão com o banco de dados"));
    return false;
}

bool AvisarPendencia(const QString &pendencia, bool fechando)
{
    // Outside a close: an error ending with the retry text, and false, so the caller keeps the
    // row. On the window system's close: a warning, and true, so the close goes ahead.
    if (!fechando) {
        Dialogs::error(pendencia + TextoTenteDeNovo());
        return false;
    }
    Dialogs::warning(pendencia + QStringLiteral("\rA janela foi fechada sem desfazer o que essa gravação "
                                                "deixou; isso é conferido quando ela for aberta de novo."));
    return true;
}

bool GravarVigiando(Dataset *ds, QObject *contexto, const std::function<bool()> &gravar, bool *incerto)
{
    bool naoConfirmado = false;
    // The watcher looks for the not-confirmed text. It captures a local by reference, so it is
    // disconnected right after the save and later errors are not counted.
    const QMetaObject::Connection vigia =
        QObject::connect(ds, &Dataset::error, contexto, [&naoConfirmado](const QString &erro) {
            if (erro == textoNaoConfirmado())
                naoConfirmado = true;
        });
    const bool gravou = gravar();
    QObject::disconnect(vigia);
    const Connection *c = ds->connection();
    *incerto = !gravou && (naoConfirmado || (c && c->lastFailure() == Connection::Failure::UnknownOutcome));
    return gravou;
}

QString TextoTenteDeNovo()
{
    return QStringLiteral("\rTente de novo quando a conexão com o banco de dados voltar.");
}

// ---------------------------------------------------------------- buttons

void CicloCadastro::spbNovoClick()
{
    Dataset *ds = decl().dataset;
    // Ignored without an open dataset or while a row is already in edit.
    if (!ds || !ds->isActive() || ds->isEditing())
        return;
    QString erro;
    // The order is read before edit mode starts, so an unreadable stored order stops Novo before
    // anything changes; without colunaOrdem it is 0 and unused.
    const int ordem = decl().colunaOrdem.isEmpty() ? 0 : proximaOrdem(&erro);
    if (ordem < 0) {
        Dialogs::error(decl().erroIncluir + erro);
        return;
    }
    // Edit mode is shown before the append; a failed append goes back to browse mode.
    m_novo = true;
    modoEdicao();
    if (!ds->append()) {
        Dialogs::error(decl().erroIncluir + ds->lastError());
        modoNavegacao();
        return;
    }
    // Every row belongs to the tenant.
    if (ds->fieldIndex(QStringLiteral("ID_LICENCIADO")) >= 0)
        ds->setValue(QStringLiteral("ID_LICENCIADO"), nID_Licenciado);
    if (!decl().colunaOrdem.isEmpty())
        ds->setValue(decl().colunaOrdem, ordem);
    // preencherNovo runs after the defaults and may override them; the snapshot comes last, so
    // none of these count as typed.
    preencherNovo();
    recarregar();
    guardarInicio();
    if (decl().primeiroCampo)
        decl().primeiroCampo->setFocus();
}

void CicloCadastro::spbEditarClick()
{
    Dataset *ds = decl().dataset;
    // Needs a current row (recNo of 0 or more). A failed edit() restores browse mode.
    if (!ds || !ds->isActive() || ds->isEditing() || ds->recNo() < 0)
        return;
    m_novo = false;
    modoEdicao();
    if (!ds->edit()) {
        Dialogs::error(ds->lastError());
        modoNavegacao();
        return;
    }
    guardarInicio();
    if (decl().primeiroCampo)
        decl().primeiroCampo->setFocus();
}

bool CicloCadastro::gravar()
{
    // erroSalvar replaces the whole prefix.
    const QString prefixo = decl().erroSalvar.isEmpty()
                                ? QStringLiteral("Erro ao Salvar ") + decl().registro + QStringLiteral(": ")
                                : decl().erroSalvar;
    return GravarDataset(decl().dataset, prefixo);
}

bool CicloCadastro::spbSalvarClick()
{
    Dataset *ds = decl().dataset;
    if (!ds || !ds->isEditing())
        return false;
    // Checks run before any save; a failing check leaves the row in edit.
    if (!AceitarChecagem(m_janela, checar()))
        return false;
    // a row the server may have stored is settled before it is dropped
    bool incerto = false;
    if (!GravarVigiando(
            ds, m_janela, [this] { return gravar(); }, &incerto)) {
        // A plain failure leaves the flag as it was; only an unknown outcome sets it. Success
        // clears it, returns to the list, calls aposSalvar and focuses the grid.
        if (incerto)
            m_desfechoIncerto = true;
        return false;
    }
    m_desfechoIncerto = false;
    prepararLista();
    aposSalvar();
    focarLista();
    return true;
}

void CicloCadastro::spbCancelarClick()
{
    // while a save's outcome is unknown the row stays in edit
    QString pendencia;
    // With an unknown outcome and the server away, the error is shown and the row stays in edit.
    if (!descartarPendente(&pendencia)) {
        AvisarPendencia(pendencia, false);
        return;
    }
    prepararLista();
}

bool CicloCadastro::excluir()
{
    return ExcluirRegistro(decl().dataset, prefixoExclusao());
}

void CicloCadastro::spbExcluirClick()
{
    Dataset *ds = decl().dataset;
    if (!ds || !ds->isActive() || ds->isEditing() || ds->recNo() < 0)
        return;
    // Detalhe shows the row the question is about.
    mostrarPagina(decl().tsDetalhe);
    if (Dialogs::question(TextoPerguntaExclusao(decl().pergunta))) {
        // The entry names the row as it was.
        const auto &auditoria = decl().auditoriaExclusao;
        // The detail is read before excluir(), since the row is gone afterwards; the log is
        // written only when the deletion succeeded and an action is declared.
        const QString detalhe = auditoria.detalhe ? auditoria.detalhe() : QString();
        if (excluir() && !auditoria.acao.isEmpty())
            RegistrarLog(auditoria.acao, detalhe);
    }
    // Back to Geral, with a reload, whether the answer was Yes or No.
    mostrarPagina(decl().tsGeral);
    recarregar();
}

void CicloCadastro::spbVoltarClick()
{
    // Whatever is pending is handled by the close event.
    m_janela->close();
}

// ---------------------------------------------------------------- a window of its own

CadastroDialogo::CadastroDialogo(QWidget *parent) : QDialog(parent), CicloCadastro(this)
{
    // borderless, centred at each show, dragged by faixaTitulo, kept on the
    // screen, Esc as the window's close (once the guard below let it through)
    new JanelaPropria(this);
    // Esc and the window system's close ask before a row's typed input goes
    m_guarda = new GuardaDigitado(this, [this] { return digitado(); });
}

void CadastroDialogo::Abrir()
{
    // Modality is set only while hidden, so an open window keeps the modality it was shown with;
    // show, raise and activate bring an open one to the front.
    if (!isVisible())
        setWindowModality(cadastro().modal ? Qt::ApplicationModal : Qt::NonModal);
    show();
    raise();
    activateWindow();
}

void CadastroDialogo::setVisible(bool visible)
{
    // podeAbrir is asked only on a change from hidden to shown; a refusal returns silently, and
    // hiding is never blocked.
    if (visible && !isVisible() && cadastro().podeAbrir && !cadastro().podeAbrir())
        return;
    QDialog::setVisible(visible);
}

void CadastroDialogo::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous shows, such as a restore from minimized, skip the setup, so they do not reset
    // the page or drop an edit.
    if (event->spontaneous())
        return;
    if (cadastro().semMenuLateral && JanelaPrincipal())
        EsconderMenuLateral();
    // what a window closed anyway left is tried again
    descartarPendente(nullptr, true);
    prepararLista();
    if (!cadastro().auditoria.acao.isEmpty())
        RegistrarLog(cadastro().auditoria.acao, cadastro().auditoria.detalhe);
    aoMostrar();
    focarLista();
}

void CadastroDialogo::closeEvent(QCloseEvent *event)
{
    // A save whose outcome is unknown keeps Esc and "Voltar" from dropping
    // its row; the window system's close closes it, saying what it leaves.
    const bool forcar = event->spontaneous();
    QString pendencia;
    // On a visible window, unsettled work blocks a non-forced close with an error; a forced close
    // proceeds after a warning. A hidden window drops its leftovers silently.
    if (isVisible() && !descartarPendente(&pendencia, forcar)) {
        if (!AvisarPendencia(pendencia, forcar)) {
            event->ignore();
            return;
        }
    } else if (!isVisible()) {
        descartarPendente(nullptr, true);
    }
    modoNavegacao();
    // m_fechando is set around the base close, so the reject() it triggers goes straight to
    // QDialog::reject.
    m_fechando = true;
    QDialog::closeEvent(event);
    m_fechando = false;
    if (cadastro().semMenuLateral)
        ReexibirMenuLateral();
}

bool CadastroDialogo::FecharPerguntando()
{
    // A hidden window counts as closed.
    if (!isVisible())
        return true;
    // Typed input is not dropped unasked; "No" leaves the row in edit as typed.
    if (!m_guarda->podeDescartar())
        return false;
    // closeEvent can ignore the close, so the result is whether the window actually hid.
    close();
    return !isVisible();
}

void CadastroDialogo::reject()
{
    if (m_fechando || !isVisible()) {
        // Also reached when the window is hidden, where there is nothing to ask.
        QDialog::reject(); // from closeEvent: ends the modal loop
        return;
    }
    // Esc (asked about by the guard) closes the window as "Voltar" does; the
    // Esc that closed an open drop-down closes only the drop-down.
    if (m_guarda->escFechouLista())
        return;
    // Routed through close(), so closeEvent handles pending work just as Voltar does.
    close();
}

// ---------------------------------------------------------------- a docked form

CadastroDocado::CadastroDocado(QWidget *parent) : FormDocado(parent), CicloCadastro(this)
{
    m_guarda = new GuardaDigitado(this, [this] { return digitado(); });
    // Esc watching is off for the docked form.
    m_guarda->setVigiaEsc(false);
}

void CadastroDocado::showEvent(QShowEvent *event)
{
    // The audit entry is handed to FormDocado before its showEvent, which writes it.
    if (!cadastro().auditoria.acao.isEmpty())
        setAuditoriaEntrada(cadastro().auditoria.acao, cadastro().auditoria.detalhe);
    FormDocado::showEvent(event); // the form's aoMostrar() opens its rows
    if (event->spontaneous())
        return;
    prepararLista();
    focarLista();
}

void CadastroDocado::closeEvent(QCloseEvent *event)
{
    FormDocado::closeEvent(event);
    // Runs after the base close, so the next show starts with browse buttons and the panels
    // disabled.
    modoNavegacao();
}
