#include "uDetalheJornadaMGI.h"

#include "ui_uDetalheJornadaMGI.h"

#include "CampoData.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "Gravacao.h"

TfrmDetalheJornadaMGI *frmDetalheJornadaMGI = nullptr;

TfrmDetalheJornadaMGI::TfrmDetalheJornadaMGI(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmDetalheJornadaMGI>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmDetalheJornadaMGI"));
    setModal(true);
    ui->cbxSTATUS_MGI->addItems(
        {QStringLiteral("Aberto"), QStringLiteral("Em andamento"), QStringLiteral("Concluído")});
    m_datas
        << new CampoData(ui->edtDTAINI_MGI, QStringLiteral("DTAINI_MGI"), CampoData::Escrita::AoGravar, this)
        << new CampoData(ui->edtDTALIM_MGI, QStringLiteral("DTALIM_MGI"), CampoData::Escrita::AoGravar, this)
        << new CampoData(ui->edtDTAFIM_MGI, QStringLiteral("DTAFIM_MGI"), CampoData::Escrita::AoGravar, this);
    m_datas.at(0)->setMensagens(QStringLiteral("Data Inicio inválida"));
    m_datas.at(1)->setMensagens(QStringLiteral("Data Limite inválida"));
    m_datas.at(2)->setMensagens(QStringLiteral("Data Conclusão inválida"));
    connect(ui->spbSalvar, &QPushButton::clicked, this, &TfrmDetalheJornadaMGI::spbSalvarClick);
    connect(ui->spbVoltar, &QPushButton::clicked, this, &TfrmDetalheJornadaMGI::spbVoltarClick);
    m_instancia.registrar(frmDetalheJornadaMGI, this);
}

TfrmDetalheJornadaMGI::~TfrmDetalheJornadaMGI() = default;

int TfrmDetalheJornadaMGI::Abrir(Dataset *jornada)
{
    if (m_ds != jornada) {
        delete m_binder;
        m_ds = jornada;
        m_binder = new DataBinder(jornada, this);
        m_binder->setAutoEdit(false);
        m_binder->bind(ui->edtTITULO_MGI, QStringLiteral("TITULO_MGI"));
        m_binder->bind(ui->edtRESP_MGI, QStringLiteral("RESP_MGI"));
        m_binder->bindValues(ui->cbxSTATUS_MGI, QStringLiteral("STATUS_MGI"),
                             {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
    }
    for (CampoData *d : std::as_const(m_datas)) {
        d->setDataset(jornada);
        d->mostrar();
    }
    m_binder->load();
    ui->edtTITULO_MGI->setFocus();
    return exec();
}

void TfrmDetalheJornadaMGI::spbSalvarClick()
{
    if (!m_ds || !m_ds->isEditing())
        return;
    for (CampoData *d : std::as_const(m_datas))
        if (const QString recusa = d->recusa(); !recusa.isEmpty()) {
            Dialogs::warning(recusa);
            d->caixa()->setFocus();
            return;
        }
    for (CampoData *d : std::as_const(m_datas))
        d->gravar();
    // A refused header keeps the window open with what was typed.
    if (!GravarDataset(m_ds, QStringLiteral("Erro ao Salvar Modelo MGI: ")))
        return;
    accept();
}

void TfrmDetalheJornadaMGI::spbVoltarClick()
{
    reject();
}

void TfrmDetalheJornadaMGI::reject()
{
    if (m_ds) {
        m_ds->cancel();
        m_ds->cancelUpdates();
    }
    QDialog::reject();
}
