#include "EditorLinha.h"

#include "CampoData.h"
#include "Connection.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "FormCadastro.h"
#include "FuncoesBase.h"
#include "Gravacao.h"
#include "GuardaDigitado.h"
#include "JanelaPropria.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTextEdit>
#include <QVariantMap>

EditorLinha::EditorLinha(const QString &prefixoErro, QWidget *parent)
    : QDialog(parent), m_prefixoErro(prefixoErro)
{
    // borderless and kept on the screen, placed over its list; Esc as the
    // window's close, once the guard below let it through
    new JanelaPropria(this, JanelaPropria::SemCentrar);
    m_guarda = new GuardaDigitado(this);
}

void EditorLinha::ligarBotoes()
{
    if (auto *b = findChild<QPushButton *>(QStringLiteral("spbSalvar")))
        connect(b, &QPushButton::clicked, this, &EditorLinha::spbSalvarClick);
    for (const QString &nome : {QStringLiteral("spbVoltar"), QStringLiteral("spbCancelar")})
        if (auto *b = findChild<QPushButton *>(nome))
            connect(b, &QPushButton::clicked, this, &EditorLinha::reject);
}

void EditorLinha::vincular(Dataset *ds)
{
    if (m_ds == ds)
        return;
    delete m_binder;
    m_ds = ds;
    m_binder = new DataBinder(m_ds, this);
    ligar(*m_binder);
}

bool EditorLinha::preparar(Dataset *ds)
{
    if (!ds || !ds->isActive())
        return false;
    vincular(ds);
    m_binder->load();
    // an outcome left unknown belongs to the row edited then
    m_naoConfirmada = QVariant();
    m_enviadoNaoConfirmada.clear();
    m_desfechoIncerto = false;
    // A row shown without an edit in progress is only read.
    m_editando = ds->isEditing();
    m_novo = ds->state() == Dataset::Insert;
    permitirEdicao(m_editando);
    aoAbrir();
    // what the editor shows now is nothing typed; a row only read asks nothing
    if (m_editando)
        m_guarda->marcar();
    else
        m_guarda->esquecer();
    if (m_editando && primeiroCampo())
        primeiroCampo()->setFocus();
    return true;
}

namespace {

// An input box or a button of the editor itself, not a part Qt puts inside a
// control (a drop-down's line, a tab bar's arrows, a grid's cell editor).
bool controleDoEditor(const QWidget *w, const QWidget *editor)
{
    const bool entrada = qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
                         qobject_cast<const QComboBox *>(w) || qobject_cast<const QTextEdit *>(w) ||
                         qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QAbstractButton *>(w);
    if (!entrada)
        return false;
    for (const QWidget *p = w->parentWidget(); p && p != editor; p = p->parentWidget())
        if (qobject_cast<const QComboBox *>(p) || qobject_cast<const QAbstractSpinBox *>(p) ||
            qobject_cast<const QTabBar *>(p) || qobject_cast<const QAbstractItemView *>(p) ||
            qobject_cast<const QTextEdit *>(p) || qobject_cast<const QPlainTextEdit *>(p))
            return false;
    return true;
}

} // namespace

void EditorLinha::agirSobreLido(QWidget *botao)
{
    m_sobreLido << botao;
}

void EditorLinha::permitirEdicao(bool sim)
{
    if (auto *campos = findChild<QWidget *>(QStringLiteral("pnlCampos"))) {
        campos->setEnabled(sim);
    } else if (sim) {
        // what the rule below turned off comes back as it was
        for (const QPointer<QWidget> &w : std::as_const(m_desligados))
            if (w)
                w->setEnabled(true);
        m_desligados.clear();
    } else {
        // Without the panel each field goes off: only the way out and the
        // steps the editor offers on the row only read still act.
        const QStringList saidas{QStringLiteral("spbVoltar"), QStringLiteral("spbCancelar"),
                                 QStringLiteral("spbSalvar")};
        const QList<QWidget *> filhos = findChildren<QWidget *>();
        for (QWidget *w : filhos) {
            if (w->testAttribute(Qt::WA_Disabled) || saidas.contains(w->objectName()) ||
                m_sobreLido.contains(w) || !controleDoEditor(w, this))
                continue;
            w->setEnabled(false);
            m_desligados << w;
        }
    }
    if (auto *b = findChild<QPushButton *>(QStringLiteral("spbSalvar")))
        b->setEnabled(sim);
}

int EditorLinha::Editar(Dataset *ds)
{
    if (isVisible())
        hide();
    setModal(true);
    return preparar(ds) ? exec() : Rejected;
}

void EditorLinha::Mostrar(Dataset *ds)
{
    if (!preparar(ds))
        return;
    setModal(false);
    setWindowModality(m_bloqueiaAoMostrar ? Qt::ApplicationModal : Qt::NonModal);
    show();
    raise();
}

void EditorLinha::lerPorChave(Dataset *ds, const QString &parametro, const QString &erroAbrir,
                              const QString &naoEncontrado)
{
    m_proprio = ds;
    m_parametro = parametro;
    m_erroAbrir = erroAbrir;
    m_naoEncontrado = naoEncontrado;
}

bool EditorLinha::lerChave(const QVariant &chave)
{
    Dataset *ds = m_proprio;
    if (!ds)
        return false;
    vincular(ds); // dataset() is the row's from here on (preencherNovo)
    if (isVisible())
        hide(); // a row still open goes first, dropped
    if (ds->isEditing())
        ds->cancel();
    ds->cancelUpdates();
    ds->close();
    // a new row reads nothing: no row has a null key
    ds->setParam(m_parametro, chave);
    if (!ds->open()) {
        Dialogs::error(m_erroAbrir + ds->lastError());
        return false;
    }
    if (chave.isNull()) {
        if (!ds->append()) {
            Dialogs::error(m_erroAbrir + ds->lastError());
            return false;
        }
        if (ds->fieldIndex(QStringLiteral("ID_LICENCIADO")) >= 0)
            ds->setValue(QStringLiteral("ID_LICENCIADO"), nID_Licenciado);
        preencherNovo();
        return true;
    }
    if (ds->isEmpty()) {
        if (m_naoEncontrado.isEmpty())
            Dialogs::error(m_erroAbrir + QStringLiteral("registro não encontrado"));
        else
            Dialogs::warning(m_naoEncontrado);
        ds->close();
        return false;
    }
    if (!ds->edit()) {
        Dialogs::error(m_erroAbrir + ds->lastError());
        return false;
    }
    return true;
}

QVariant EditorLinha::chave() const
{
    if (!m_ds || !m_ds->isActive() || m_ds->keyField().isEmpty() || m_ds->recNo() < 0)
        return {};
    return m_ds->value(m_ds->keyField());
}

int EditorLinha::EditarChave(const QVariant &chave)
{
    return lerChave(chave) ? Editar(m_proprio) : Rejected;
}

bool EditorLinha::MostrarChave(const QVariant &chave)
{
    if (!lerChave(chave))
        return false;
    Mostrar(m_proprio);
    return isVisible();
}

void EditorLinha::voltarNovo(const QVariantMap &digitado, const QVariant &chave)
{
    // Nothing of the save is kept on the server: the dataset forgets it
    // without reading anything, so that the fields keep what was typed even
    // with the server away.
    Dataset *ds = m_ds;
    if (ds->isEditing())
        ds->cancel();
    ds->cancelUpdates();
    // the row the dataset took as written before the transaction was undone
    ds->forgetRow(chave);
    if (!ds->append())
        return;
    for (auto it = digitado.cbegin(); it != digitado.cend(); ++it)
        if (it.key().compare(ds->keyField(), Qt::CaseInsensitive) != 0)
            ds->setValue(it.key(), it.value());
    m_binder->load();
}

bool EditorLinha::gravarNovo(const std::function<bool()> &completar)
{
    Dataset *ds = m_ds;
    if (!ds || !m_novo)
        return GravarDataset(ds, m_prefixoErro);
    // a date box holding a text that is no date: the row stays as typed
    if (!CampoData::aceitarDatas(ds))
        return false;
    // the typed row, put back when the transaction is undone
    QVariantMap digitado;
    for (int i = 0; i < ds->fieldCount(); ++i)
        digitado.insert(ds->fieldDef(i)->name, ds->value(i));
    // The last "Salvar" could not tell whether the row went in: the dataset
    // looks its key up before it writes, so that the retry never stores a
    // twin. Stored, what the fields show is written on that row and completar
    // does not run again; not stored, the row is inserted; still unknown,
    // nothing is written.
    if (m_naoConfirmada.isValid() && ds->state() == Dataset::Insert)
        ds->setUncertainInsert(m_naoConfirmada, m_enviadoNaoConfirmada);
    Connection *conexao = ds->connection();
    QString erro;
    QVariant chave; // the new row's key, once its insert ran
    bool ok = false;
    if (conexao) {
        // a retry of this save looks up what the last one left unknown (above)
        SemGemeos regra(*conexao);
        ok = conexao->runInTransaction(
            [&] {
                if (!ds->post() || !ds->applyUpdates())
                    return false;
                chave = ds->lastInsertId();
                return ds->foundStored() || !completar || completar();
            },
            &erro);
    }
    if (ok) {
        m_naoConfirmada = QVariant();
        m_enviadoNaoConfirmada.clear();
        return true;
    }
    const QString motivo = ds->lastError().isEmpty() ? erro : ds->lastError();
    // A commit whose outcome is unknown: the next "Salvar" looks that key up.
    // A save that failed before it (the look-up itself among them) leaves an
    // earlier unknown outcome as it was.
    if (conexao && conexao->lastResultUnconfirmed() && chave.isValid()) {
        m_naoConfirmada = chave;
        m_enviadoNaoConfirmada = digitado;
    }
    // nothing was kept (or it is not known): a new row again, as typed, its key left to the database
    voltarNovo(digitado, chave);
    Dialogs::error(m_prefixoErro + motivo);
    return false;
}

bool EditorLinha::gravar()
{
    return GravarDataset(m_ds, m_prefixoErro);
}

void EditorLinha::spbSalvarClick()
{
    if (!m_ds || !m_ds->isEditing())
        return;
    if (!AceitarChecagem(this, checar()))
        return;
    const bool inserindo = m_novo; // a row refused before may be in edit again, still to be inserted
    bool incerto = false;
    if (!GravarVigiando(
            m_ds, this, [this] { return gravar(); }, &incerto)) {
        // Esc and "Cancelar" wait for the server to tell what it stored
        if (incerto || m_naoConfirmada.isValid())
            m_desfechoIncerto = true;
        // a date refused stays where its message sent the cursor: on its box
        if (CampoData *recusada = CampoData::ilegivel(m_ds))
            recusada->caixa()->setFocus();
        else if (primeiroCampo())
            primeiroCampo()->setFocus();
        return;
    }
    // a new row read by key: the editor's dataset holds it from now on, by its new key
    if (inserindo && m_ds == m_proprio && m_ds->lastInsertId().isValid()) {
        m_ds->setParam(m_parametro, m_ds->lastInsertId());
        m_ds->refresh();
    }
    m_editando = false;
    m_novo = false;
    m_desfechoIncerto = false;
    m_guarda->esquecer();
    aposGravar();
    // still open: the stored row is only read from now on
    if (isVisible())
        permitirEdicao(false);
}

bool EditorLinha::sair(bool forcar)
{
    m_fechandoPelaBarra = forcar;
    reject();
    m_fechandoPelaBarra = false;
    return !isVisible();
}

void EditorLinha::closeEvent(QCloseEvent *event)
{
    // the window system's close (its title bar) closes even what is unsettled
    m_fechandoPelaBarra = event->spontaneous();
    QDialog::closeEvent(event);
    m_fechandoPelaBarra = false;
}

void EditorLinha::reject()
{
    // A save whose outcome is unknown: its row is dropped only once the
    // server tells what it stored; until then the editor stays open.
    bool acertado = true;
    if (m_ds && m_editando && m_desfechoIncerto) {
        QString pendencia;
        acertado = DesfechoAcertavel(m_ds, &pendencia);
        if (!acertado && !AvisarPendencia(pendencia, m_fechandoPelaBarra))
            return;
    }
    // A pending insert or edit, or a change the database refused, is dropped
    // with the editor; a row the unknown save stored is read.
    if (m_ds && m_editando) {
        if (m_ds->isEditing())
            m_ds->cancel();
        if (m_ds->hasPendingUpdates() || (m_desfechoIncerto && acertado)) {
            m_ds->cancelUpdates();
            m_ds->refresh();
        }
    }
    m_editando = false;
    m_desfechoIncerto = false;
    m_naoConfirmada = QVariant();
    m_enviadoNaoConfirmada.clear();
    m_guarda->esquecer();
    QDialog::reject();
}
