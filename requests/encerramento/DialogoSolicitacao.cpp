#include "DialogoSolicitacao.h"

#include "Clock.h"
#include "Dataset.h"
#include "DatasetGuarda.h"
#include "GuardaDigitado.h"
#include "JanelaPropria.h"
#include "Servicos.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QShowEvent>

QDate DiaDe(const QVariant &valor)
{
    return valor.toDateTime().isValid() ? valor.toDateTime().date() : valor.toDate();
}

void MostrarModal(QWidget *janela)
{
    janela->setWindowModality(Qt::ApplicationModal);
    janela->show();
    janela->raise();
    janela->activateWindow();
}

DialogoSolicitacao::DialogoSolicitacao(const QString &prefixoErro, QWidget *parent)
    : EditorLinha(prefixoErro, parent)
{
    qryST = Servicos::novoDataset(this);
    qryST->setSql(QStringLiteral("SELECT * FROM solicitacaotitular WHERE ID_SOLICITACAO = :ID"));
    qryST->setUpdateTable(QStringLiteral("solicitacaotitular"), QStringLiteral("ID_SOLICITACAO"));
    qryST->setCachedUpdates(true);
    // what another user changed since the dialog read the row is never overwritten
    setWhereAllColumns(*qryST, true);
    lerPorChave(qryST, QStringLiteral("ID"), QStringLiteral("Erro ao abrir a Solicitação: "));
    // shown without waiting, as the manager goes on once it ends (terminado)
    setBloqueiaAoMostrar(true);
}

DialogoSolicitacao::~DialogoSolicitacao() = default;

bool DialogoSolicitacao::Abrir(int idSolicitacao, const QString &categoria, const QString &direito)
{
    m_categoria = categoria;
    m_direito = direito;
    // an id is never a new request: one that names none is said and opens nothing
    if (!MostrarChave(QVariant(idSolicitacao)))
        return false;
    m_id = idSolicitacao;
    activateWindow();
    return true;
}

void DialogoSolicitacao::ligar(DataBinder &)
{
    // Nothing bound: the request's boxes are shown once as read (a read-only
    // box keeps the start of its text in view, dates by the day), and what the
    // dialogs type reaches the row only when "Salvar" builds the log from it.
}

void DialogoSolicitacao::aoAbrir()
{
    m_logLido = qryST->value(QStringLiteral("LOG_SOLICITACAO")).toString();
    m_limiteLido = DiaDe(qryST->value(QStringLiteral("DTALIM_SOLICITACAO")));
    m_aberto = Clock::now();

    auto mostra = [this](const char *nome, const QString &texto) {
        if (auto *e = findChild<QLineEdit *>(QString::fromLatin1(nome))) {
            e->setText(texto);
            e->setCursorPosition(0);
            e->setReadOnly(true);
            e->setEnabled(false);
        }
    };
    auto campo = [this](const char *nome) { return qryST->value(QString::fromLatin1(nome)).toString(); };
    auto dia = [this](const char *nome) {
        const QDate d = DiaDe(qryST->value(QString::fromLatin1(nome)));
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    };
    mostra("edtCategoria", m_categoria);
    mostra("edtResponsavel", campo("RESP_SOLICITACAO"));
    mostra("edtSolicitacao", m_direito);
    mostra("edtEmail", campo("EMAIL_SOLICITACAO"));
    mostra("edtOrigem", campo("ORIGEM_SOLICITACAO"));
    mostra("edtNome", campo("NOME_SOLICITACAO"));
    mostra("edtSobrenome", campo("SOBRENOME_SOLICITACAO"));
    mostra("edtDataSolicitacao", dia("DTAPED_SOLICITACAO"));
    mostra("edtDataLimite", dia("DTALIM_SOLICITACAO"));
    ocupado(false);
    mostrarCampos();
}

void DialogoSolicitacao::showEvent(QShowEvent *event)
{
    EditorLinha::showEvent(event);
    if (event->spontaneous())
        return;
    JanelaPropria::centrar(this);
    if (QWidget *w = primeiroCampo())
        w->setFocus();
}

void DialogoSolicitacao::reject()
{
    // Esc and the window's close wait, like the buttons, for the message on its way
    if (!m_ocupado)
        EditorLinha::reject();
}

void DialogoSolicitacao::done(int resultado)
{
    EditorLinha::done(resultado);
    emit terminado();
}

void DialogoSolicitacao::gravou()
{
    // what was typed is stored: nothing left to ask about
    guarda()->esquecer();
    emit gravado();
}

void DialogoSolicitacao::ocupado(bool sim)
{
    // the buttons come back as they were before the sending
    m_ocupado = sim;
    guarda()->setAtivo(!sim);
    if (sim) {
        m_ligados.clear();
        for (QAbstractButton *b : findChildren<QAbstractButton *>())
            if (b->isEnabled()) {
                m_ligados << b;
                b->setEnabled(false);
            }
    } else {
        for (const QPointer<QAbstractButton> &b : std::as_const(m_ligados))
            if (b)
                b->setEnabled(true);
        m_ligados.clear();
    }
}
