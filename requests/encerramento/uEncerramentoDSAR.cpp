/*
 * Closing dialog for a request in progress: the user enters the closing date, whether the request
 * was answered, notes and an attachment path. "Salvar" writes these with status Concluido and
 * closing log lines. mostrarBotoes switches "Salvar" and "Enviar" against each other, so "Enviar"
 * works only after a successful store (aposGravar). "Enviar" mails the answer, records in the log
 * whether it went out, stores the row again and then mails the log before closing.
 */
#include "uEncerramentoDSAR.h"
#include "ui_uEncerramentoDSAR.h"

#include "CampoData.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "EmailLogSolicitacao.h"
#include "EmailSolicitacao.h"
#include "Gravacao.h"
#include "LogSolicitacao.h"
#include "RegrasSolicitacao.h"
#include "uFuncoes.h"

#include <QButtonGroup>

// Set by m_instancia.registrar in the constructor.
TfrmEncerramentoDSAR *frmEncerramentoDSAR = nullptr;

namespace {

const QString SEM_DATA = QStringLiteral("ATENÇÃO\r A data da conclusão deve ser Informada");
const QString SEM_RESULTADO = QStringLiteral("ATENÇÃO\r Informe se a solicitação foi atendida");
const QString ERRO_FECHAMENTO = QStringLiteral("Erro ao Salvar Fechamento da Solicitação: ");
const QString FALHA_RESPOSTA =
    QStringLiteral("Não foi possível enviar a Resposta ao Titular. \rVerifique se os dados estão "
                   "corretos\rOu se a internet está online.");

} // namespace

TfrmEncerramentoDSAR::TfrmEncerramentoDSAR(QWidget *parent)
    : DialogoSolicitacao(ERRO_FECHAMENTO, parent), ui(std::make_unique<Ui::TfrmEncerramentoDSAR>())
{
    ui->setupUi(this);
    setStyleSheet(QStringLiteral("TfrmEncerramentoDSAR { border: 1px solid #808080; }"));
    m_data = new CampoData(ui->edtDTAENC_SOLICITACAO, QStringLiteral("DTAENC_SOLICITACAO"),
                           CampoData::Escrita::AoGravar, this);
    m_data->setDataset(qryST);
    ui->lblDataFechamento->setBuddy(ui->edtDTAENC_SOLICITACAO);
    m_data->setMensagens({}, SEM_DATA); // an impossible date is told as such
    m_resultado = new QButtonGroup(this);
    // The button ids are the result values, so checkedId() gives RESULT_SOLICITACAO directly, or
    // -1 when neither is checked.
    m_resultado->addButton(ui->rbAtendida, Solicitacao::Atendida);
    m_resultado->addButton(ui->rbNaoAtendida, Solicitacao::NaoAtendida);
    ligarBotoes(); // "Salvar", and "Voltar" dropping what was not stored
    connect(ui->spbEnviar, &QPushButton::clicked, this, &TfrmEncerramentoDSAR::spbEnviarClick);
    agirSobreLido(ui->spbEnviar); // the one step on the stored closing, beside "Voltar"
    connect(ui->spbAnexo, &QPushButton::clicked, this, &TfrmEncerramentoDSAR::spbAnexoClick);
    m_instancia.registrar(frmEncerramentoDSAR, this);
}

TfrmEncerramentoDSAR::~TfrmEncerramentoDSAR() = default;

void TfrmEncerramentoDSAR::mostrarCampos()
{
    m_data->mostrar();
    const QVariant resultado = qryST->value(QStringLiteral("RESULT_SOLICITACAO"));
    // An exclusive group will not uncheck its checked button, so exclusivity is lifted while both
    // are set; a null result leaves both unchecked.
    m_resultado->setExclusive(false);
    ui->rbAtendida->setChecked(!resultado.isNull() && resultado.toInt() == Solicitacao::Atendida);
    ui->rbNaoAtendida->setChecked(!resultado.isNull() && resultado.toInt() == Solicitacao::NaoAtendida);
    m_resultado->setExclusive(true);
    ui->mmJUSTIFICA_SOLICITACAO->setPlainText(
        qryST->value(QStringLiteral("JUSTIFICA_SOLICITACAO")).toString());
    ui->edtPATH_ATENDIMENTO->setText(qryST->value(QStringLiteral("PATH_ATENDIMENTO")).toString());
    // A freshly opened closing offers "Salvar" and not "Enviar".
    mostrarBotoes(false);
}

QWidget *TfrmEncerramentoDSAR::primeiroCampo() const
{
    return ui->edtDTAENC_SOLICITACAO;
}

void TfrmEncerramentoDSAR::mostrarBotoes(bool salvo)
{
    ui->spbSalvar->setEnabled(!salvo);
    ui->spbEnviar->setEnabled(salvo);
}

void TfrmEncerramentoDSAR::spbAnexoClick()
{
    const QString arquivo = Dialogs::openFile(QStringLiteral("Anexo"), {}, QStringLiteral("Todos (*.*)"));
    if (!arquivo.isEmpty())
        ui->edtPATH_ATENDIMENTO->setText(arquivo);
}

ChecagemCadastro TfrmEncerramentoDSAR::checar()
{
    // The date's refusal is reported before a missing result.
    if (const QString m = m_data->recusa(); !m.isEmpty())
        return {m, ui->edtDTAENC_SOLICITACAO->objectName(), true};
    if (m_resultado->checkedId() < 0)
        return {SEM_RESULTADO, ui->rbAtendida->objectName(), true};
    return {};
}

bool TfrmEncerramentoDSAR::gravar()
{
    const int resultado = m_resultado->checkedId();
    m_data->gravar();
    // The typed day is stored at midnight.
    qryST->setValue(QStringLiteral("DTAENC_SOLICITACAO"), QDateTime(m_data->digitada().data, QTime(0, 0)));
    qryST->setValue(QStringLiteral("RESULT_SOLICITACAO"), resultado);
    qryST->setValue(QStringLiteral("JUSTIFICA_SOLICITACAO"), ui->mmJUSTIFICA_SOLICITACAO->toPlainText());
    qryST->setValue(QStringLiteral("PATH_ATENDIMENTO"), ui->edtPATH_ATENDIMENTO->text());
    // built on the log as read, so that a save tried again appends its lines once
    qryST->setValue(QStringLiteral("LOG_SOLICITACAO"), LogSolicitacao::Encerramento(logLido(), resultado));
    // Status is stored as an int.
    qryST->setValue(QStringLiteral("STATUS_SOLICITACAO"), int(Solicitacao::Concluido));
    // a refused save keeps the request in progress, and "Salvar" offered
    return EditorLinha::gravar();
}

void TfrmEncerramentoDSAR::aposGravar()
{
    // After a store, "Enviar" replaces "Salvar".
    mostrarBotoes(true);
    gravou();
}

void TfrmEncerramentoDSAR::spbEnviarClick()
{
    // If the row cannot be put in edit, nothing is sent and the buttons stay as they are.
    if (!qryST->edit())
        return;
    using EmailSolicitacao::Mensagem;
    // Built before sending, so the attachment is PATH_ATENDIMENTO as stored.
    const EmailSolicitacao::Dados dados = EmailSolicitacao::DadosDe(*qryST, direito(), Mensagem::Resposta);
    // The buttons stay off, and Esc and the close wait, until the log mail below has ended.
    ocupado(true);
    EmailSolicitacao::Enviar(Mensagem::Resposta, dados, this, [this](EmailSolicitacao::Envio envio) {
        // The log is read when the outcome arrives and each line is appended to it.
        const QString log = qryST->value(QStringLiteral("LOG_SOLICITACAO")).toString();
        if (envio != EmailSolicitacao::Envio::Enviado) {
            qryST->setValue(QStringLiteral("LOG_SOLICITACAO"), LogSolicitacao::RespostaNaoEnviada(log));
            Dialogs::information(FALHA_RESPOSTA);
        } else {
            qryST->setValue(QStringLiteral("LOG_SOLICITACAO"), LogSolicitacao::RespostaEnviada(log));
        }
        // The row is stored whichever way the answer went, and dropped if the store is refused.
        GravarDataset(qryST, ERRO_FECHAMENTO, SeRecusado::Descartar);
        // the log goes to the data subject whatever became of the answer
        EmailLogSolicitacao::Enviar(idSolicitacao(), nID_Controlador, this, [this] {
            // ocupado(false) clears the busy flag first; otherwise reject() would ignore the
            // close.
            ocupado(false);
            reject();
        });
    });
}
