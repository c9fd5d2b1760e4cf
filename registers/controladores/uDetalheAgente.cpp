#include "uDetalheAgente.h"
#include "ui_uDetalheAgente.h"

#include "DataBinder.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "uAgenteTratamento.h"
#include "uFuncoes.h"
#include "uValidaDocumento.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

TfrmDetalheAgente *frmDetalheAgente = nullptr;

namespace {

const QString kNome = QStringLiteral("NME_CONTROLADOR");
const QString kCNPJCPF = QStringLiteral("CNPJCPF_CONTROLADOR");
const QString kCPFResp = QStringLiteral("CPFRESP_CONTROLADOR");
const QString kCNPJCPFDPO = QStringLiteral("CNPJCPFDPO_CONTROLADOR");
const QString kEmailResp = QStringLiteral("EMAILRESP_CONTROLADOR");
const QString kEmailDPO = QStringLiteral("EMAILDPO_CONTROLADOR");
const QString kLogo = QStringLiteral("LOGOMARCA_CONTROLADOR");

} // namespace

TfrmDetalheAgente::TfrmDetalheAgente(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmDetalheAgente>())
{
    ui->setupUi(this);

    rgStatus = new QButtonGroup(this);
    rgStatus->setObjectName(QStringLiteral("grpStatus"));
    rgStatus->addButton(ui->rbStatus0, 0);
    rgStatus->addButton(ui->rbStatus1, 1);
    rgStatus->addButton(ui->rbStatus2, 2);
    rgStatus->addButton(ui->rbStatus3, 3);

    ui->imgLogo->installEventFilter(this);
    connect(ui->spbSalvar, &QPushButton::clicked, this, &TfrmDetalheAgente::spbSalvarClick);
    connect(ui->spbVoltar, &QPushButton::clicked, this, &TfrmDetalheAgente::spbVoltarClick);

    m_instancia.registrar(frmDetalheAgente, this);
    if (frmAgenteTratamento)
        setDataset(frmAgenteTratamento->qryAgente);
}

TfrmDetalheAgente::~TfrmDetalheAgente() = default;

void TfrmDetalheAgente::setDataset(Dataset *dataset)
{
    if (m_ds == dataset)
        return;
    if (m_ds)
        disconnect(m_ds, nullptr, this, nullptr);
    delete m_binder;
    m_binder = nullptr;
    m_ds = dataset;
    if (!m_ds)
        return;
    m_binder = new DataBinder(m_ds, this);
    m_binder->setAutoEdit(false);
    m_binder->bind(ui->edtNome, kNome);
    m_binder->bind(ui->edtCNPJCPF, kCNPJCPF);
    m_binder->bind(ui->edtResp, QStringLiteral("RESP_CONTROLADOR"));
    m_binder->bind(ui->edtCPFResp, kCPFResp);
    m_binder->bind(ui->edtEmailResp, kEmailResp);
    m_binder->bind(ui->edtDPO, QStringLiteral("DPO_CONTROLADOR"));
    m_binder->bind(ui->edtEmailDPO, kEmailDPO);
    m_binder->bind(ui->edtDetalheTE, QStringLiteral("DETALHE_TE"));
    m_binder->bind(rgStatus, ui->rgStatus, QStringLiteral("STATUS_CONTROLADOR"), {0, 1, 2, 3});
    connect(m_ds, &Dataset::currentChanged, this, &TfrmDetalheAgente::mostrarLogo);
    connect(m_ds, &Dataset::stateChanged, this, &TfrmDetalheAgente::mostrarLogo);
}

void TfrmDetalheAgente::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) // not when the window is merely restored
        FormShow();
}

void TfrmDetalheAgente::FormShow()
{
    if (!m_ds && frmAgenteTratamento)
        setDataset(frmAgenteTratamento->qryAgente);
    m_edicao = m_ds && m_ds->isEditing();
    if (m_binder)
        m_binder->load();
    mostrarLogo();
    if (m_edicao) {
        EnableEditComponents(this);
        ui->imgLogo->setEnabled(true);
        ui->spbSalvar->setEnabled(true);
        ui->edtNome->setFocus();
    } else {
        DisableEditComponents(this);
        ui->imgLogo->setEnabled(false);
        ui->spbSalvar->setEnabled(false);
    }
}

void TfrmDetalheAgente::mostrarLogo()
{
    QImage imagem;
    if (m_ds && m_ds->isActive())
        imagem.loadFromData(m_ds->value(kLogo).toByteArray());
    if (imagem.isNull())
        ui->imgLogo->clear();
    else
        ui->imgLogo->setPixmap(QPixmap::fromImage(
            imagem.scaled(ui->imgLogo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

bool TfrmDetalheAgente::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->imgLogo && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && ui->imgLogo->isEnabled()) {
        imgLogoClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmDetalheAgente::imgLogoClick()
{
    if (!m_ds || !m_ds->isEditing())
        return;
    const QString arquivo = Dialogs::openFile(QStringLiteral("Logomarca"), QString(),
                                              QStringLiteral("Imagens (*.png *.jpg *.jpeg *.bmp *.gif)"));
    if (arquivo.isEmpty())
        return;
    QFile f(arquivo);
    QByteArray dados;
    if (f.open(QIODevice::ReadOnly))
        dados = f.readAll();
    // The file's own bytes are stored, so a JPEG stays a JPEG; it must be a picture.
    QImage imagem;
    if (dados.isEmpty() || !imagem.loadFromData(dados)) {
        Dialogs::error(QStringLiteral("Erro ao carregar a imagem: ") + arquivo);
        return;
    }
    m_ds->setValue(kLogo, dados);
    mostrarLogo();
}

bool TfrmDetalheAgente::ValidarCampo()
{
    if (!m_ds)
        return false;
    struct Documento
    {
        QString campo;
        QLineEdit *edit; // nullptr: not shown in this window
        QString quem;    // who the number belongs to, as the messages name them
        bool somenteCPF; // the column holds 11 characters: a CPF and nothing else
    };
    const Documento documentos[] = {
        {kCNPJCPF, ui->edtCNPJCPF, QStringLiteral("Agente de Tratamento"), false},
        {kCPFResp, ui->edtCPFResp, QStringLiteral("Responsável"), true},
        {kCNPJCPFDPO, nullptr, QUEM_DPO, false},
    };
    for (const Documento &d : documentos) {
        const QString valor = m_ds->value(d.campo).toString();
        const QString erro = d.somenteCPF ? ValidaCPF(valor, d.quem) : ValidaCNPJCPF(valor, d.quem);
        if (!erro.isEmpty()) {
            Dialogs::warning(erro);
            if (d.edit)
                d.edit->setFocus();
            return false;
        }
    }
    const struct
    {
        QString campo;
        QLineEdit *edit;
        QString msg;
    } emails[] = {
        {kEmailResp, ui->edtEmailResp, QStringLiteral("E-mail do Responsável Legal Inválido")},
        {kEmailDPO, ui->edtEmailDPO, MSG_EMAIL_DPO_INVALIDO},
    };
    for (const auto &e : emails) {
        const QString email = m_ds->value(e.campo).toString();
        if (!email.isEmpty() && !ValidEmail(email)) {
            Dialogs::warning(e.msg);
            e.edit->setFocus();
            return false;
        }
    }

    if (m_ds->isEditing()) {
        const QVariant nome = m_ds->value(kNome);
        if (!nome.isNull())
            m_ds->setValue(kNome, RTrim(nome.toString()));
        for (const Documento &d : documentos) {
            const QVariant v = m_ds->value(d.campo);
            if (!v.isNull() && !v.toString().isEmpty())
                m_ds->setValue(d.campo, SomenteDigitos(v.toString()));
        }
    }
    return true;
}

bool TfrmDetalheAgente::gravar()
{
    if (frmAgenteTratamento && frmAgenteTratamento->qryAgente == m_ds)
        return frmAgenteTratamento->AtualizarTabela();
    if (!m_ds->applyUpdates()) {
        Dialogs::error(QStringLiteral("Erro ao Cadastrar Novo Agente de Tratamento: ") + m_ds->lastError());
        return false;
    }
    return true;
}

void TfrmDetalheAgente::spbSalvarClick()
{
    if (!m_ds || !m_ds->isEditing())
        return;
    if (!ValidarCampo())
        return;
    if (!m_ds->post()) {
        Dialogs::error(QStringLiteral("Erro ao Cadastrar Novo Agente de Tratamento: ") + m_ds->lastError());
        return;
    }
    if (!gravar()) {
        // The refused change stays on screen, still being edited.
        m_ds->edit();
        return;
    }
    m_edicao = false;
    accept();
}

void TfrmDetalheAgente::spbVoltarClick()
{
    reject();
}

void TfrmDetalheAgente::reject()
{
    if (m_ds && m_edicao) {
        m_ds->cancel();
        m_ds->cancelUpdates();
    }
    m_edicao = false;
    QDialog::reject();
}
