#include "DialogoSolicitacao.h"

#include "Clock.h"
#include "Dataset.h"
#include "DatasetGuarda.h"
#include "Dialogs.h"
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

DialogoSolicitacao::DialogoSolicitacao(QWidget *parent) : QDialog(parent)
{
    new JanelaPropria(this, JanelaPropria::SemEsc); // Esc is the dialog's reject()
    qryST = Servicos::novoDataset(this);
    qryST->setSql(QStringLiteral("SELECT * FROM solicitacaotitular WHERE ID_SOLICITACAO = :ID"));
    qryST->setUpdateTable(QStringLiteral("solicitacaotitular"), QStringLiteral("ID_SOLICITACAO"));
    qryST->setCachedUpdates(true);
    // what another user changed since the dialog read the row is never overwritten
    setWhereAllColumns(*qryST, true);
    m_guarda = new GuardaDigitado(this);
}

DialogoSolicitacao::~DialogoSolicitacao() = default;

bool DialogoSolicitacao::Abrir(int idSolicitacao, const QString &categoria, const QString &direito)
{
    qryST->close();
    qryST->cancelUpdates();
    qryST->setParam(QStringLiteral("ID"), idSolicitacao);
    if (!qryST->open() || qryST->isEmpty() || !qryST->edit()) {
        Dialogs::error(
            QStringLiteral("Erro ao abrir a Solicitação: ") +
            (qryST->lastError().isEmpty() ? QStringLiteral("registro não encontrado") : qryST->lastError()));
        return false;
    }
    m_id = idSolicitacao;
    m_direito = direito;
    m_logLido = qryST->value(QStringLiteral("LOG_SOLICITACAO")).toByteArray();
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
    mostra("edtCategoria", categoria);
    mostra("edtResponsavel", campo("RESP_SOLICITACAO"));
    mostra("edtSolicitacao", direito);
    mostra("edtEmail", campo("EMAIL_SOLICITACAO"));
    mostra("edtOrigem", campo("ORIGEM_SOLICITACAO"));
    mostra("edtNome", campo("NOME_SOLICITACAO"));
    mostra("edtSobrenome", campo("SOBRENOME_SOLICITACAO"));
    mostra("edtDataSolicitacao", dia("DTAPED_SOLICITACAO"));
    mostra("edtDataLimite", dia("DTALIM_SOLICITACAO"));
    ocupado(false);
    aoAbrir();
    m_guarda->marcar();
    MostrarModal(this);
    return true;
}

void DialogoSolicitacao::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    if (QWidget *w = focoInicial())
        w->setFocus();
}

void DialogoSolicitacao::reject()
{
    // Escape waits, like the buttons, for the message on its way
    if (!m_ocupado)
        fechar();
}

void DialogoSolicitacao::gravou()
{
    // what was typed is stored: nothing left to ask about
    m_guarda->esquecer();
    emit gravado();
}

void DialogoSolicitacao::fechar()
{
    if (qryST->isEditing())
        qryST->cancel();
    qryST->cancelUpdates();
    hide();
    emit terminado();
}

void DialogoSolicitacao::ocupado(bool sim)
{
    // the buttons come back as they were before the sending
    m_ocupado = sim;
    m_guarda->setAtivo(!sim);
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
