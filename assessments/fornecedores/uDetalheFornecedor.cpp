#include "uDetalheFornecedor.h"

#include "ui_uDetalheFornecedor.h"

#include "CampoData.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "Fornecedores.h"
#include "FuncoesBase.h"
#include "GuardaDigitado.h"
#include "Servicos.h"
#include "uCadFornecedor.h"

#include <QButtonGroup>

TfrmDetalheFornecedor *frmDetalheFornecedor = nullptr;

TfrmDetalheFornecedor::TfrmDetalheFornecedor(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmDetalheFornecedor>())
{
    ui->setupUi(this);
    new GuardaDigitado(this); // Esc and the title bar ask before typed input goes
    setObjectName(QStringLiteral("frmDetalheFornecedor"));
    qryTPEmpresa = Servicos::novoDatasetCentral(this);
    qryTPEmpresa->setObjectName(QStringLiteral("qryTPEmpresa"));
    qryTPEmpresa->setSql(
        QStringLiteral("SELECT ID_TE, DESC_TE, DETALHE_TE FROM tipoempresa ORDER BY DESC_TE"));
    m_status = new QButtonGroup(this);
    const QList<QRadioButton *> botoes{ui->rbStatus0, ui->rbStatus1, ui->rbStatus2,
                                       ui->rbStatus3, ui->rbStatus4, ui->rbStatus5};
    for (int i = 0; i < botoes.size(); ++i)
        m_status->addButton(botoes.at(i), i);
    connect(ui->btnSalvar, &QPushButton::clicked, this, &TfrmDetalheFornecedor::btnSalvarClick);
    connect(ui->btnVoltar, &QPushButton::clicked, this, &TfrmDetalheFornecedor::btnVoltarClick);
    m_instancia.registrar(frmDetalheFornecedor, this);
}

TfrmDetalheFornecedor::~TfrmDetalheFornecedor() = default;

void TfrmDetalheFornecedor::Mostrar(Dataset *fornecedor, bool modal)
{
    if (fornecedor != m_ds) {
        m_ds = fornecedor;
        delete m_binder;
        m_binder = new DataBinder(m_ds, this);
        m_binder->setAutoEdit(false);
        m_binder->bind(ui->edtNome, QStringLiteral("NME_FORNECEDOR"));
        m_binder->bind(ui->edtCPFCNPJ, QStringLiteral("CPFCNPJ_FORNECEDOR"));
        m_binder->bind(ui->edtResp, QStringLiteral("RESP_FORNECEDOR"));
        m_binder->bind(ui->edtEmail, QStringLiteral("EMAILRESP_FORNECEDOR"));
        m_binder->bind(ui->edtAtividade, QStringLiteral("DETALHE_TE"));
        m_binder->bind(m_status, ui->grpStatus, QStringLiteral("STATUS_FORNECEDOR"), {0, 1, 2, 3, 4, 5});
        delete m_cadastro;
        delete m_revisao;
        m_cadastro = new CampoData(ui->edtCadastro, QStringLiteral("DTACAD_FORNECEDOR"),
                                   CampoData::Escrita::AoDigitar, this);
        m_revisao = new CampoData(ui->edtRevisao, QStringLiteral("DTAEDI_FORNECEDOR"),
                                  CampoData::Escrita::AoDigitar, this);
        m_cadastro->setDataset(m_ds);
        m_revisao->setDataset(m_ds);
    }
    m_binder->load();
    m_cadastro->mostrar();
    m_revisao->mostrar();
    habilitar(m_ds->isEditing());
    if (modal) {
        // Still open from a double click, it would stay a window the list
        // behind it can reach: shown again, it blocks the list.
        if (isVisible())
            hide();
        setModal(true);
        exec();
    } else {
        setModal(false);
        show();
        raise();
    }
}

void TfrmDetalheFornecedor::habilitar(bool editando)
{
    // EnableEditComponents / DisableEditComponents.
    ui->pnlCampos->setEnabled(editando);
    ui->btnSalvar->setEnabled(editando);
    if (editando)
        ui->edtNome->setFocus();
}

void TfrmDetalheFornecedor::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    qryTPEmpresa->close();
    qryTPEmpresa->open();
}

void TfrmDetalheFornecedor::hideEvent(QHideEvent *event)
{
    qryTPEmpresa->close();
    QDialog::hideEvent(event);
}

void TfrmDetalheFornecedor::btnSalvarClick()
{
    if (!m_ds || !m_ds->isEditing())
        return;
    const Fornecedores::Checagem c =
        Fornecedores::ChecarFornecedor(ui->edtCPFCNPJ->text(), ui->edtEmail->text());
    if (!c.ok()) {
        Dialogs::information(c.mensagem);
        (c.campo == Fornecedores::Campo::Email ? ui->edtEmail : ui->edtCPFCNPJ)->setFocus();
        return;
    }
    const QString nome = RTrim(ui->edtNome->text());
    m_ds->setValue(QStringLiteral("NME_FORNECEDOR"), nome);
    ui->edtNome->setText(nome);
    // A refusal keeps the dialog open with what was typed.
    if (!frmCadFornecedor || !frmCadFornecedor->AtualizarTabela())
        return;
    accept();
}

void TfrmDetalheFornecedor::btnVoltarClick()
{
    reject();
}

void TfrmDetalheFornecedor::reject()
{
    // A refused save left its row pending in the list's cache: it goes too.
    if (m_ds && m_ds->isEditing())
        m_ds->cancel();
    if (m_ds && m_ds->hasPendingUpdates())
        m_ds->cancelUpdates();
    QDialog::reject();
}
