#include "uDetalheGestorMGI.h"

#include "ui_uDetalheGestorMGI.h"

#include "CampoData.h"
#include "Clock.h"
#include "CodigoMGI.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "Gravacao.h"
#include "OperacoesMGI.h"
#include "Sessao.h"

#include <QRegularExpression>

TfrmDetalheGestorMGI *frmDetalheGestorMGI = nullptr;

namespace {

const QString kErro = QStringLiteral("Erro ao Atualizar o MGI: ");

} // namespace

QString CarimboAcessoMGI()
{
    return QStringLiteral("USUÁRIO: ") + Sessao::nomeUsuario() + QStringLiteral(" em ") +
           Clock::now().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

TfrmDetalheGestorMGI::TfrmDetalheGestorMGI(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmDetalheGestorMGI>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmDetalheGestorMGI"));
    setModal(true);
    lblTarefa = ui->lblTarefa;
    ui->cbxSTATUS_DETMGI->addItems(
        {QStringLiteral("ABERTO"), QStringLiteral("ANDAMENTO"), QStringLiteral("CONCLUÍDO")});
    m_datas << new CampoData(ui->edtDTAINI_DETMGI, QStringLiteral("DTAINI_DETMGI"),
                             CampoData::Escrita::AoGravar, this)
            << new CampoData(ui->edtDTALIM_DETMGI, QStringLiteral("DTALIM_DETMGI"),
                             CampoData::Escrita::AoGravar, this)
            << new CampoData(ui->edtDTAFIM_DETMGI, QStringLiteral("DTAFIM_DETMGI"),
                             CampoData::Escrita::AoGravar, this);
    m_datas.at(0)->setMensagens(QStringLiteral("Data de Ínicio inválida"));
    m_datas.at(1)->setMensagens(QStringLiteral("Data Limite inválida"));
    m_datas.at(2)->setMensagens(QStringLiteral("Data de Conclusão inválida"));
    connect(ui->spbSalvar, &QPushButton::clicked, this, &TfrmDetalheGestorMGI::spbSalvarClick);
    connect(ui->spbVoltar, &QPushButton::clicked, this, &TfrmDetalheGestorMGI::spbVoltarClick);
    connect(ui->spbAssistente, &QPushButton::clicked, this, &TfrmDetalheGestorMGI::spbAssistenteClick);
    m_instancia.registrar(frmDetalheGestorMGI, this);
}

TfrmDetalheGestorMGI::~TfrmDetalheGestorMGI() = default;

int TfrmDetalheGestorMGI::Abrir(Dataset *linha, Dataset *responsaveis, std::function<void()> aoTerminar)
{
    // The responsible people change with the controller: bound afresh each time.
    delete m_binder;
    m_ds = linha;
    ui->cbxID_GRUPOAPOIO->clear();
    QVariantList ids;
    if (responsaveis && responsaveis->isActive())
        for (int i = 0; i < responsaveis->recordCount(); ++i) {
            ui->cbxID_GRUPOAPOIO->addItem(
                responsaveis->rowValue(i, responsaveis->fieldIndex(QStringLiteral("NME_GRUPOAPOIO")))
                    .toString());
            ids << responsaveis->rowValue(i, responsaveis->fieldIndex(QStringLiteral("ID_GRUPOAPOIO")));
        }
    m_binder = new DataBinder(linha, this);
    m_binder->setAutoEdit(false);
    m_binder->bind(ui->edtDESC_DETMGI, QStringLiteral("DESC_DETMGI"));
    m_binder->bind(ui->mmDETALHE_DETMGI, QStringLiteral("DETALHE_DETMGI"));
    m_binder->bind(ui->edtHORAS_DETMGI, QStringLiteral("HORAS_DETMGI"));
    m_binder->bind(ui->edtHORASREALIZADAS_DETMGI, QStringLiteral("HORASREALIZADAS_DETMGI"));
    m_binder->bindValues(ui->cbxID_GRUPOAPOIO, QStringLiteral("ID_GRUPOAPOIO"), ids);
    m_binder->bindValues(ui->cbxSTATUS_DETMGI, QStringLiteral("STATUS_DETMGI"), {0, 1, 2});
    m_binder->bind(ui->edtACESSO_DETMGI, QStringLiteral("ACESSO_DETMGI"));
    for (CampoData *d : std::as_const(m_datas)) {
        d->setDataset(linha);
        d->mostrar();
    }
    m_aoTerminar = std::move(aoTerminar);
    const CodigoMGI codigo(linha->value(QStringLiteral("CODIGO_DETMGI")).toString());
    ui->edtCODIGO_DETMGI->setText(codigo.mascarado());
    lblTarefa->setText(codigo.rotuloTarefa());
    // A task row carries only a description and a detail.
    ui->pnlAcao->setVisible(!codigo.tarefa());
    m_binder->load();
    ui->edtDESC_DETMGI->setFocus();
    return exec();
}

void TfrmDetalheGestorMGI::spbSalvarClick()
{
    if (!m_ds || !m_ds->isEditing())
        return;
    if (m_ds->value(QStringLiteral("DESC_DETMGI")).toString().trimmed().isEmpty()) {
        Dialogs::error(kErro + QStringLiteral("a descrição (DESC_DETMGI) é obrigatória"));
        ui->edtDESC_DETMGI->setFocus();
        return;
    }
    if (ui->pnlAcao->isVisible()) {
        static const QRegularExpression inteiro(QStringLiteral("^[0-9]{0,9}$"));
        for (QLineEdit *e : {ui->edtHORAS_DETMGI, ui->edtHORASREALIZADAS_DETMGI})
            if (!inteiro.match(e->text().trimmed()).hasMatch()) {
                Dialogs::error(kErro +
                               QStringLiteral("'%1' não é um número inteiro de horas").arg(e->text()));
                e->setFocus();
                return;
            }
        for (CampoData *d : std::as_const(m_datas))
            if (const QString recusa = d->recusa(); !recusa.isEmpty()) {
                Dialogs::warning(recusa);
                d->caixa()->setFocus();
                return;
            }
        for (CampoData *d : std::as_const(m_datas))
            d->gravar();
        for (const QString &campo :
             {QStringLiteral("HORAS_DETMGI"), QStringLiteral("HORASREALIZADAS_DETMGI")})
            m_ds->setValue(campo, m_ds->value(campo).toString().trimmed().toInt());
    }
    m_ds->setValue(QStringLiteral("ACESSO_DETMGI"), CarimboAcessoMGI());
    // A refused row keeps the window open with what was typed.
    if (!GravarDataset(m_ds, kErro))
        return;
    accept();
    if (m_aoTerminar)
        m_aoTerminar();
}

void TfrmDetalheGestorMGI::spbVoltarClick()
{
    reject();
}

void TfrmDetalheGestorMGI::reject()
{
    if (m_ds) {
        m_ds->cancel();
        m_ds->cancelUpdates();
    }
    QDialog::reject();
    if (m_aoTerminar)
        m_aoTerminar();
}

void TfrmDetalheGestorMGI::spbAssistenteClick()
{
    PedirResumoMGI(ui->edtDESC_DETMGI, this);
}
