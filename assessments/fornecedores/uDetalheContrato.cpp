#include "uDetalheContrato.h"

#include "ui_uDetalheContrato.h"

#include "CaixaCatalogo.h"
#include "CampoData.h"
#include "CamposTexto.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "Fornecedores.h"
#include "FuncoesBase.h"
#include "Gravacao.h"
#include "GuardaDigitado.h"
#include "RichTextEditor.h"
#include "TextosFornecedores.h"
#include "uCadFornecedor.h"
#include "uChatAtividade.h"
#include "uCriarContrato.h"

#include <QButtonGroup>

TfrmDetalheContrato *frmDetalheContrato = nullptr;

namespace {
const QString kTituloContrato = QStringLiteral("TITULO_CONTRATOFOR");
const QString kLinkContrato = QStringLiteral("LINK_CONTRATOFOR");
const QString kTextoContrato = QStringLiteral("OBS_CONTRATOFOR");
} // namespace

TfrmDetalheContrato::TfrmDetalheContrato(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmDetalheContrato>())
{
    ui->setupUi(this);
    new GuardaDigitado(this); // Esc and the title bar ask before typed input goes
    setObjectName(QStringLiteral("frmDetalheContrato"));
    setModal(true);
    m_status = new QButtonGroup(this);
    const QList<QRadioButton *> botoes{ui->rbStatus0, ui->rbStatus1, ui->rbStatus2,
                                       ui->rbStatus3, ui->rbStatus4, ui->rbStatus5};
    for (int i = 0; i < botoes.size(); ++i)
        m_status->addButton(botoes.at(i), i);
    LimitarTexto(ui->mmEscopo, nullptr, 400);
    connect(ui->btnSalvar, &QPushButton::clicked, this, &TfrmDetalheContrato::btnSalvarClick);
    connect(ui->btnVoltar, &QPushButton::clicked, this, &TfrmDetalheContrato::reject);
    connect(ui->btnAnexar, &QPushButton::clicked, this, &TfrmDetalheContrato::btnAnexarClick);
    connect(ui->btnAssistente, &QPushButton::clicked, this, &TfrmDetalheContrato::btnAssistenteClick);
    connect(ui->edtTitulo, &QLineEdit::textChanged, this, [this](const QString &t) {
        ui->lblCabecalho->setText(QStringLiteral("CADASTRO DE CONTRATO: ") + t);
    });
    connect(ui->rteModelo, &RichTextEditor::textChanged, this, [this] {
        if (m_ds && m_ds->isEditing())
            m_ds->setValue(kTextoContrato, ui->rteModelo->rtf());
    });
    m_instancia.registrar(frmDetalheContrato, this);
}

TfrmDetalheContrato::~TfrmDetalheContrato() = default;

void TfrmDetalheContrato::Mostrar(Dataset *contrato)
{
    if (contrato != m_ds) {
        m_ds = contrato;
        delete m_binder;
        qDeleteAll(m_datas);
        qDeleteAll(m_listas);
        m_datas.clear();
        m_listas.clear();
        m_binder = new DataBinder(m_ds, this);
        m_binder->setAutoEdit(false);
        m_binder->bind(ui->edtTitulo, kTituloContrato);
        m_binder->bind(ui->edtResponsavel, QStringLiteral("RESPONSAVEL_CONTRATOFOR"));
        m_binder->bind(ui->edtCPF, QStringLiteral("CPFRESPONSAVEL_CONTRATOFOR"));
        m_binder->bind(ui->edtEmail, QStringLiteral("EMAILRESP_CONTRATOFOR"));
        m_binder->bind(ui->edtTelefone, QStringLiteral("FONERESP_CONTRATOFOR"));
        m_binder->bind(ui->edtNumero, QStringLiteral("NUMERO_CONTRATOFOR"));
        m_binder->bind(ui->edtLink, kLinkContrato);
        m_binder->bind(ui->mmEscopo, QStringLiteral("ESCOPO_CONTRATOFOR"));
        m_binder->bind(m_status, ui->grpStatus, QStringLiteral("STATUS_CONTRATOFOR"), {0, 1, 2, 3, 4, 5});
        const std::pair<QLineEdit *, const char *> datas[] = {{ui->edtCadastro, "DTACAD_CONTRATOFOR"},
                                                              {ui->edtInicio, "DTAINI_CONTRATOFOR"},
                                                              {ui->edtFim, "DTAFIM_CONTRATOFOR"}};
        for (const auto &[caixa, campo] : datas) {
            auto *d = new CampoData(caixa, QString::fromLatin1(campo), CampoData::Escrita::AoDigitar, this);
            d->setDataset(m_ds);
            m_datas << d;
        }
        // The lists the supplier register keeps open.
        if (frmCadFornecedor) {
            m_listas << new CaixaCatalogo(ui->cbxPais, frmCadFornecedor->qryPAISES,
                                          QStringLiteral("NOME_PAISES"), QStringLiteral("ID_PAISES"), m_ds,
                                          QStringLiteral("ID_PAISES"), this);
            m_listas << new CaixaCatalogo(ui->cbxGarantia, frmCadFornecedor->qryTERMOS,
                                          QStringLiteral("DESC_GT"), QStringLiteral("ID_GT"), m_ds,
                                          QStringLiteral("ID_GT"), this);
        }
    }
    m_binder->load();
    for (CampoData *d : std::as_const(m_datas))
        d->mostrar();
    for (CaixaCatalogo *l : std::as_const(m_listas)) {
        l->recarregarLista();
        l->mostrarEscolha();
    }
    {
        const QSignalBlocker bloqueio(ui->rteModelo);
        ui->rteModelo->setRtf(m_ds->value(kTextoContrato).toByteArray());
    }
    ui->lblCabecalho->setText(QStringLiteral("CADASTRO DE CONTRATO: ") + ui->edtTitulo->text());
    ui->pgcContrato->setCurrentIndex(0);
    ui->edtTitulo->setFocus();
    exec();
}

void TfrmDetalheContrato::btnSalvarClick()
{
    if (!m_ds || !m_ds->isEditing())
        return;
    const Fornecedores::Checagem c = Fornecedores::ChecarContrato(ui->edtCPF->text(), ui->edtEmail->text());
    if (!c.ok()) {
        Dialogs::information(c.mensagem);
        ui->pgcContrato->setCurrentIndex(0);
        (c.campo == Fornecedores::Campo::Email ? ui->edtEmail : ui->edtCPF)->setFocus();
        return;
    }
    const QString titulo = RTrim(ui->edtTitulo->text());
    m_ds->setValue(kTituloContrato, titulo);
    m_ds->setValue(kTextoContrato, ui->rteModelo->rtf());
    // A refusal keeps the dialog open with what was typed.
    if (!GravarDataset(m_ds, TextosFornecedores::ERRO_SALVAR_CONTRATO))
        return;
    accept();
}

void TfrmDetalheContrato::reject()
{
    // A refused save left its row pending in the list's cache: it goes too.
    if (m_ds && m_ds->isEditing())
        m_ds->cancel();
    if (m_ds && m_ds->hasPendingUpdates())
        m_ds->cancelUpdates();
    QDialog::reject();
}

void TfrmDetalheContrato::btnAnexarClick()
{
    if (!m_ds || !m_ds->isEditing())
        return;
    // Cancelling the picker removes the link: the box is read-only, so this is
    // the way to take a link away.
    const QString caminho = Dialogs::openFile(QStringLiteral("Anexar cópia do contrato atual"), {},
                                              QStringLiteral("Arquivos PDF (*.pdf)"));
    m_ds->setValue(kLinkContrato, caminho.isEmpty() ? QVariant() : QVariant(caminho));
    ui->edtLink->setText(caminho);
}

void TfrmDetalheContrato::btnAssistenteClick()
{
    if (!m_ds)
        return;
    Fornecedores::DadosContrato d;
    d.titulo = m_ds->value(kTituloContrato).toString();
    d.fornecedor = frmCriarContrato ? frmCriarContrato->nomeFornecedor() : QString();
    d.cpfCnpj = frmCriarContrato ? frmCriarContrato->cpfCnpjFornecedor() : QString();
    d.responsavel = m_ds->value(QStringLiteral("RESPONSAVEL_CONTRATOFOR")).toString();
    d.escopo = m_ds->value(QStringLiteral("ESCOPO_CONTRATOFOR")).toString();
    d.inicio = m_ds->value(QStringLiteral("DTAINI_CONTRATOFOR"));
    d.fim = m_ds->value(QStringLiteral("DTAFIM_CONTRATOFOR"));
    // Over this modal dialog the answer window is modal too: a window shown
    // without blocking would sit behind the dialog's block, out of the user's reach.
    AbrirChat(Fornecedores::PromptContrato(d), QStringLiteral("MODELO DE CONTRATO"),
              QStringLiteral("FORNECEDOR : ") + d.fornecedor, this, true);
}
