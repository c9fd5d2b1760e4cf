/*
 * Extends the deadline of a request in progress and tells the data subject. The dialog edits the
 * request row qryST: mostrarCampos fills the title, the deadline box and the reason from it, and
 * spbSalvarClick writes the new deadline, the reason and the log into the row, mails the extension
 * and, only when the mail went out, stores the row and reports it through gravou. Whatever the
 * outcome of the mail and the save, the dialog then closes through reject.
 */
#include "uProrrogacaoDsar.h"
#include "ui_uProrrogacaoDsar.h"

#include "CampoData.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "EmailSolicitacao.h"
#include "Gravacao.h"
#include "LogSolicitacao.h"
#include "RegrasSolicitacao.h"

TfrmProrrogacaoDsar *frmProrrogacaoDsar = nullptr;

namespace {

// Handed to the DialogoSolicitacao constructor; the save in spbSalvarClick passes prefixoErro() to
// GravarDataset as the start of its error text.
const QString ERRO_PRORROGACAO = QStringLiteral("Erro ao Salvar a Solicitação: ");
const QString SEM_NOVA_DATA = QStringLiteral("ATENÇÃO\r A nova data limite deve ser informada");
const QString FALHA_PRORROGACAO =
    QStringLiteral("Não foi possível efetuar a alteração. \rVerifique se os dasdos estão "
                   "corretos\rOu se a internet está online.");
const QString SUCESSO_PRORROGACAO =
    QStringLiteral("Prorrogação da data da resposta ao SOLICITANTE enviada com sucesso");

} // namespace

TfrmProrrogacaoDsar::TfrmProrrogacaoDsar(QWidget *parent)
    : DialogoSolicitacao(ERRO_PRORROGACAO, parent), ui(std::make_unique<Ui::TfrmProrrogacaoDsar>())
{
    ui->setupUi(this);
    setStyleSheet(QStringLiteral("TfrmProrrogacaoDsar { border: 1px solid #808080; }"));
    // The box is tied to DTALIM_SOLICITACAO of qryST; spbSalvarClick calls its gravar() and then
    // writes the column itself, at midnight of the typed day.
    m_data = new CampoData(ui->edtDTALIM_SOLICITACAO, QStringLiteral("DTALIM_SOLICITACAO"),
                           CampoData::Escrita::AoGravar, this);
    m_data->setDataset(qryST);
    ui->lblNovaData->setBuddy(ui->edtDTALIM_SOLICITACAO);
    m_data->setMensagens({}, SEM_NOVA_DATA); // an impossible date is told as such
    connect(ui->spbSalvar, &QPushButton::clicked, this, &TfrmProrrogacaoDsar::spbSalvarClick);
    connect(ui->spbCancelar, &QPushButton::clicked, this, &TfrmProrrogacaoDsar::reject);
    m_instancia.registrar(frmProrrogacaoDsar, this);
}

TfrmProrrogacaoDsar::~TfrmProrrogacaoDsar() = default;

void TfrmProrrogacaoDsar::mostrarCampos()
{
    // The title names the request by its protocol, read from the current row each time the fields
    // are shown.
    ui->lblTitulo->setText(QStringLiteral("PRORROGAÇÃO DA DATA LIMITE DO ATENDIMENTO: ") +
                           qryST->value(QStringLiteral("PROTOCOLO_SOLICITACAO")).toString());
    m_data->mostrar();
    ui->mmJUSTIFICA_SOLICITACAO->setPlainText(
        qryST->value(QStringLiteral("JUSTIFICA_SOLICITACAO")).toString());
}

QWidget *TfrmProrrogacaoDsar::primeiroCampo() const
{
    return ui->edtDTALIM_SOLICITACAO;
}

void TfrmProrrogacaoDsar::spbSalvarClick()
{
    // Without an edit open on qryST there is nothing to write into, so the click does nothing at
    // all.
    if (!qryST->isEditing())
        return;
    // an empty deadline would never fall due again
    if (const QString m = m_data->recusa(); !m.isEmpty()) {
        // The box's own refusal text is shown and the focus goes back to the box, so the user can
        // type the date again.
        Dialogs::information(m);
        ui->edtDTALIM_SOLICITACAO->setFocus();
        return;
    }
    m_data->gravar();
    const QDate nova = m_data->digitada().data;
    // The typed day is stored at 00:00, so the deadline carries no time of day; a day typed in the
    // box becomes that day at midnight.
    qryST->setValue(QStringLiteral("DTALIM_SOLICITACAO"), QDateTime(nova, QTime(0, 0)));
    const QString motivo = ui->mmJUSTIFICA_SOLICITACAO->toPlainText();
    qryST->setValue(QStringLiteral("JUSTIFICA_SOLICITACAO"), motivo);
    // Prorrogacao gets the log and the deadline through logLido() and limiteLido(), together with
    // the new day and the reason, so the extension lines can set the old deadline beside the new
    // one.
    qryST->setValue(QStringLiteral("LOG_SOLICITACAO"),
                    LogSolicitacao::Prorrogacao(logLido(), limiteLido(), nova, motivo, aberto()));

    using EmailSolicitacao::Mensagem;
    EmailSolicitacao::Dados dados = EmailSolicitacao::DadosDe(*qryST, direito(), Mensagem::Prorrogacao);
    // The mail data are taken from the edited row, which already holds the new deadline, so the
    // previous deadline is put into limiteAnterior separately.
    dados.limiteAnterior = limiteLido();
    // ocupado(true) is paired with ocupado(false) as the callback's first step, so the busy state
    // ends on every outcome.
    ocupado(true);
    EmailSolicitacao::Enviar(Mensagem::Prorrogacao, dados, this, [this](EmailSolicitacao::Envio envio) {
        ocupado(false);
        // The row is stored only after Envio::Enviado; any other outcome shows the failure text
        // and stores nothing.
        if (envio != EmailSolicitacao::Envio::Enviado)
            Dialogs::information(FALHA_PRORROGACAO); // the request stays as it was
        else if (GravarDataset(qryST, prefixoErro(), SeRecusado::Descartar)) {
            // On a refused save, gravou() and the success message are both skipped.
            gravou();
            Dialogs::information(SUCESSO_PRORROGACAO);
        }
        // The dialog closes on every outcome: sent or not, stored or not.
        reject();
    });
}
