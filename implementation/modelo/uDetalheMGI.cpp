#include "uDetalheMGI.h"

#include "ui_uDetalheMGI.h"

#include "CodigoMGI.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "Gravacao.h"
#include "OperacoesMGI.h"

#include <QRegularExpression>

TfrmDetalheMGI *frmDetalheMGI = nullptr;

namespace {

const QString kErroSalvar = QStringLiteral("Erro ao salvar MGI: ");

} // namespace

QStringList HorasSugeridasMGI()
{
    return {QStringLiteral("1"),  QStringLiteral("2"),  QStringLiteral("4"),  QStringLiteral("6"),
            QStringLiteral("8"),  QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("14"),
            QStringLiteral("16"), QStringLiteral("18"), QStringLiteral("20"), QStringLiteral("25"),
            QStringLiteral("30")};
}

TfrmDetalheMGI::TfrmDetalheMGI(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TfrmDetalheMGI>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmDetalheMGI"));
    setModal(true);
    lblFase = ui->lblFase;
    lblTarefa = ui->lblTarefa;
    ui->cbxHORAS_SGPD->addItems(HorasSugeridasMGI());
    connect(ui->spbSalvar, &QPushButton::clicked, this, &TfrmDetalheMGI::spbSalvarClick);
    connect(ui->spbVoltar, &QPushButton::clicked, this, &TfrmDetalheMGI::spbVoltarClick);
    connect(ui->spbAssistente, &QPushButton::clicked, this, &TfrmDetalheMGI::spbAssistenteClick);
    m_instancia.registrar(frmDetalheMGI, this);
}

TfrmDetalheMGI::~TfrmDetalheMGI() = default;

int TfrmDetalheMGI::Abrir(Dataset *linha, std::function<void()> aoTerminar)
{
    if (m_ds != linha) {
        delete m_binder;
        m_ds = linha;
        m_binder = new DataBinder(linha, this);
        m_binder->setAutoEdit(false);
        m_binder->bind(ui->edtDESC_SGPD, QStringLiteral("DESC_SGPD"));
        m_binder->bind(ui->mmDETALHE_SGPD, QStringLiteral("DETALHE_SGPD"));
        m_binder->bindText(ui->cbxHORAS_SGPD, QStringLiteral("HORAS_SGPD"));
    }
    m_aoTerminar = std::move(aoTerminar);
    const CodigoMGI codigo(linha->value(QStringLiteral("CODIGO_SGPD")).toString());
    ui->edtCODIGO_SGPD->setText(codigo.mascarado());
    // The hours belong to actions; a task's are the sum of its actions.
    const bool horas = !codigo.tarefa();
    ui->lblHoras->setVisible(horas);
    ui->cbxHORAS_SGPD->setVisible(horas);
    m_binder->load();
    ui->edtDESC_SGPD->setFocus();
    return exec();
}

void TfrmDetalheMGI::spbSalvarClick()
{
    if (!m_ds || !m_ds->isEditing())
        return;
    // The row refuses a missing description and hours that are not a whole number.
    if (m_ds->value(QStringLiteral("DESC_SGPD")).toString().trimmed().isEmpty()) {
        Dialogs::error(kErroSalvar + QStringLiteral("a descrição (DESC_SGPD) é obrigatória"));
        ui->edtDESC_SGPD->setFocus();
        return;
    }
    const QString horas = ui->cbxHORAS_SGPD->currentText().trimmed();
    static const QRegularExpression inteiro(QStringLiteral("^[0-9]{1,9}$"));
    if (ui->cbxHORAS_SGPD->isVisible() && !horas.isEmpty() && !inteiro.match(horas).hasMatch()) {
        Dialogs::error(kErroSalvar + QStringLiteral("'%1' não é um número inteiro de horas").arg(horas));
        ui->cbxHORAS_SGPD->setFocus();
        return;
    }
    if (horas.isEmpty() || !ui->cbxHORAS_SGPD->isVisible())
        m_ds->setValue(QStringLiteral("HORAS_SGPD"), m_ds->value(QStringLiteral("HORAS_SGPD")).toInt());
    else
        m_ds->setValue(QStringLiteral("HORAS_SGPD"), horas.toInt());
    if (!GravarDataset(m_ds, kErroSalvar))
        return; // the input stays, in insert or edit
    accept();
    if (m_aoTerminar)
        m_aoTerminar();
}

void TfrmDetalheMGI::spbVoltarClick()
{
    reject();
}

void TfrmDetalheMGI::reject()
{
    if (m_ds) {
        m_ds->cancel();
        m_ds->cancelUpdates();
    }
    QDialog::reject();
    if (m_aoTerminar)
        m_aoTerminar();
}

void TfrmDetalheMGI::spbAssistenteClick()
{
    PedirResumoMGI(ui->edtDESC_SGPD, this);
}
