/*
 * Dialog showing one request's protocol, name, request date and log, read once by Abrir. Abrir
 * also stores the id that both buttons act on. Printing hands that id to the open log report form
 * and previews it. Sending disables its button and passes the id, the current controller and this
 * dialog to EmailLogSolicitacao::Enviar, whose end callback enables the button again. Until Abrir
 * succeeds the id is 0 and both buttons do nothing.
 */
#include "uLogDSAR.h"
#include "ui_uLogDSAR.h"

#include "BlocosRelatorio.h"
#include "Connection.h"
#include "ConsultasSolicitacao.h"
#include "ControladorAtual.h"
#include "DialogoSolicitacao.h"
#include "Dialogs.h"
#include "EmailLogSolicitacao.h"
#include "JanelaPropria.h"
#include "Servicos.h"
#include "uRelLogRequisicao.h"

#include <QShowEvent>

TfrmLogDSAR *frmLogDSAR = nullptr;

TfrmLogDSAR::TfrmLogDSAR(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TfrmLogDSAR>())
{
    ui->setupUi(this);
    new JanelaPropria(this, JanelaPropria::SemCentrar);
    setStyleSheet(QStringLiteral("TfrmLogDSAR { border: 1px solid #808080; }"));
    connect(ui->spbImprimir, &QPushButton::clicked, this, &TfrmLogDSAR::spbImprimirClick);
    connect(ui->spbEnviar, &QPushButton::clicked, this, &TfrmLogDSAR::spbEnviarClick);
    connect(ui->spbVoltar, &QPushButton::clicked, this, &QDialog::reject);
    m_instancia.registrar(frmLogDSAR, this);
}

TfrmLogDSAR::~TfrmLogDSAR() = default;

bool TfrmLogDSAR::Abrir(int idSolicitacao)
{
    Connection *c = Servicos::conexao();
    const auto linha =
        c ? c->row(Solicitacao::SqlSolicitacaoDetalhada(), {{QStringLiteral("ID"), idSolicitacao}})
          : std::nullopt;
    // No connection and an empty row both report that the record was not found; only a failed read
    // shows the connection's error.
    if (!linha || linha->isEmpty()) {
        Dialogs::error(QStringLiteral("Erro ao abrir a Solicitação: ") +
                       (c && !linha ? c->lastError() : QStringLiteral("registro não encontrado")));
        return false;
    }
    m_id = idSolicitacao;
    ui->edtPROTOCOLO_SOLICITACAO->setText(linha->value(QStringLiteral("PROTOCOLO_SOLICITACAO")).toString());
    ui->edtNOME_SOLICITACAO->setText(linha->value(QStringLiteral("NOME_SOLICITACAO")).toString());
    ui->edtDTAPED_SOLICITACAO->setText(
        BlocosRelatorio::texto(linha->value(QStringLiteral("DTAPED_SOLICITACAO"))));
    ui->mmLOG_SOLICITACAO->setPlainText(TextoSolicitacao(linha->value(QStringLiteral("LOG_SOLICITACAO"))));
    MostrarModal(this);
    return true;
}

void TfrmLogDSAR::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centred only when the program shows the dialog, not when the window system shows it again,
    // for example after it was minimised.
    if (!event->spontaneous())
        JanelaPropria::centrar(this);
}

void TfrmLogDSAR::spbImprimirClick()
{
    // Does nothing when the report form is not open; unlike sending, printing never creates one.
    if (!frmRelLogRequisicao || !m_id)
        return;
    frmRelLogRequisicao->setSolicitacao(m_id);
    frmRelLogRequisicao->Visualizar(this);
}

void TfrmLogDSAR::spbEnviarClick()
{
    if (!m_id)
        return;
    ui->spbEnviar->setEnabled(false);
    // Passing this as the context means the callback that touches ui is not run once the dialog is
    // gone.
    EmailLogSolicitacao::Enviar(m_id, ControladorAtual::instancia().id(), this,
                                [this] { ui->spbEnviar->setEnabled(true); });
}
