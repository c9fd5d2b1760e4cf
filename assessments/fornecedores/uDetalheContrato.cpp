/*
 * Edits one contract row handed in by the contracts list, inside the EditorLinha flow. ligar binds
 * the boxes, the status buttons, the dates and the country and guarantee lists to the row's
 * dataset. aoAbrir fills what the binder does not: the dates, the lists, the formatted text and
 * the heading. checar validates the CPF and e-mail, and gravar writes the title and the RTF text
 * before the base save. The rich-text editor writes into the row as the user types, but only while
 * the row is in insert or edit.
 */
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
#include "RichTextEditor.h"
#include "Sessao.h"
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
    : EditorLinha(TextosFornecedores::ERRO_SALVAR_CONTRATO, parent),
      ui(std::make_unique<Ui::TfrmDetalheContrato>())
{
    ui->setupUi(this);
    // a dialog with its caption in the window's frame
    setWindowFlags(windowFlags() & ~Qt::FramelessWindowHint);
    setObjectName(QStringLiteral("frmDetalheContrato"));
    m_status = new QButtonGroup(this);
    // The button ids 0 to 5 are the values ligar maps STATUS_CONTRATOFOR to, so the Nth button
    // stands for status N. Adding a status needs both lists changed.
    const QList<QRadioButton *> botoes{ui->rbStatus0, ui->rbStatus1, ui->rbStatus2,
                                       ui->rbStatus3, ui->rbStatus4, ui->rbStatus5};
    for (int i = 0; i < botoes.size(); ++i)
        m_status->addButton(botoes.at(i), i);
    // Each date box is tied to its column by name. The CampoData objects get their dataset in
    // ligar and are redrawn in aoAbrir.
    const std::pair<QLineEdit *, const char *> datas[] = {{ui->edtCadastro, "DTACAD_CONTRATOFOR"},
                                                          {ui->edtInicio, "DTAINI_CONTRATOFOR"},
                                                          {ui->edtFim, "DTAFIM_CONTRATOFOR"}};
    for (const auto &[caixa, campo] : datas)
        m_datas << new CampoData(caixa, QString::fromLatin1(campo), CampoData::Escrita::AoDigitar, this);
    LimitarTexto(ui->mmEscopo, nullptr, 400);
    connect(ui->btnSalvar, &QPushButton::clicked, this, &EditorLinha::spbSalvarClick);
    connect(ui->btnVoltar, &QPushButton::clicked, this, &EditorLinha::reject);
    connect(ui->btnAnexar, &QPushButton::clicked, this, &TfrmDetalheContrato::btnAnexarClick);
    connect(ui->btnAssistente, &QPushButton::clicked, this, &TfrmDetalheContrato::btnAssistenteClick);
    connect(ui->edtTitulo, &QLineEdit::textChanged, this, [this](const QString &t) {
        ui->lblCabecalho->setText(QStringLiteral("CADASTRO DE CONTRATO: ") + t);
    });
    connect(ui->rteModelo, &RichTextEditor::textChanged, this, [this] {
        // Writing only while editing keeps a read-only view from changing the row. aoAbrir blocks
        // this signal while it loads the stored text, so loading is not taken for typing.
        if (dataset() && dataset()->isEditing())
            dataset()->setValue(kTextoContrato, ui->rteModelo->rtf());
    });
    m_instancia.registrar(frmDetalheContrato, this);
}

TfrmDetalheContrato::~TfrmDetalheContrato() = default;

void TfrmDetalheContrato::ligar(DataBinder &b)
{
    b.setAutoEdit(false);
    b.bind(ui->edtTitulo, kTituloContrato);
    b.bind(ui->edtResponsavel, QStringLiteral("RESPONSAVEL_CONTRATOFOR"));
    b.bind(ui->edtCPF, QStringLiteral("CPFRESPONSAVEL_CONTRATOFOR"));
    b.bind(ui->edtEmail, QStringLiteral("EMAILRESP_CONTRATOFOR"));
    b.bind(ui->edtTelefone, QStringLiteral("FONERESP_CONTRATOFOR"));
    b.bind(ui->edtNumero, QStringLiteral("NUMERO_CONTRATOFOR"));
    b.bind(ui->edtLink, kLinkContrato);
    b.bind(ui->mmEscopo, QStringLiteral("ESCOPO_CONTRATOFOR"));
    b.bind(m_status, ui->grpStatus, QStringLiteral("STATUS_CONTRATOFOR"), {0, 1, 2, 3, 4, 5});
    for (CampoData *d : std::as_const(m_datas))
        d->setDataset(dataset());
    // The lists the supplier register keeps open.
    qDeleteAll(m_listas);
    m_listas.clear();
    // The country and guarantee lists come from the supplier register's datasets. When that window
    // does not exist, the two boxes stay unbound.
    if (frmCadFornecedor) {
        m_listas << new CaixaCatalogo(ui->cbxPais, frmCadFornecedor->qryPAISES, QStringLiteral("NOME_PAISES"),
                                      QStringLiteral("ID_PAISES"), dataset(), QStringLiteral("ID_PAISES"),
                                      this);
        m_listas << new CaixaCatalogo(ui->cbxGarantia, frmCadFornecedor->qryTERMOS, QStringLiteral("DESC_GT"),
                                      QStringLiteral("ID_GT"), dataset(), QStringLiteral("ID_GT"), this);
    }
}

QWidget *TfrmDetalheContrato::primeiroCampo() const
{
    return ui->edtTitulo;
}

void TfrmDetalheContrato::aoAbrir()
{
    for (CampoData *d : std::as_const(m_datas))
        d->mostrar();
    for (CaixaCatalogo *l : std::as_const(m_listas)) {
        l->recarregarLista();
        l->mostrarEscolha();
    }
    {
        // Blocked so that the stored RTF being loaded does not flow back through the textChanged
        // handler into the row.
        const QSignalBlocker bloqueio(ui->rteModelo);
        ui->rteModelo->setRtf(dataset()->value(kTextoContrato).toByteArray());
    }
    ui->lblCabecalho->setText(QStringLiteral("CADASTRO DE CONTRATO: ") + ui->edtTitulo->text());
    // Always opens on the registration page, whatever page was left showing last time.
    ui->pgcContrato->setCurrentIndex(0);
    // The assistant's proposal of a contract, for a user with the assistant right.
    ui->btnAssistente->setVisible(Sessao::usaAssistente());
}

ChecagemCadastro TfrmDetalheContrato::checar()
{
    const ChecagemCadastro c = Fornecedores::ChecarContrato(ui->edtCPF->text(), ui->edtEmail->text());
    if (!c.ok())
        ui->pgcContrato->setCurrentIndex(0); // where its field is
    return c;
}

bool TfrmDetalheContrato::gravar()
{
    dataset()->setValue(kTituloContrato, RTrim(ui->edtTitulo->text()));
    // Written again even though typing already writes it, so the saved text is the editor's
    // content at the moment of saving.
    dataset()->setValue(kTextoContrato, ui->rteModelo->rtf());
    return EditorLinha::gravar();
}

void TfrmDetalheContrato::btnAnexarClick()
{
    // The link changes only on a row in insert or edit. On a read-only row the button does
    // nothing.
    if (!dataset() || !dataset()->isEditing())
        return;
    // Cancelling the picker removes the link: the box is read-only, so this is
    // the way to take a link away.
    const QString caminho = Dialogs::openFile(QStringLiteral("Anexar cópia do contrato atual"), {},
                                              QStringLiteral("Arquivos PDF (*.pdf)"));
    // An empty path is stored as null rather than as an empty string. The box is set directly as
    // well, so it shows the new path at once.
    dataset()->setValue(kLinkContrato, caminho.isEmpty() ? QVariant() : QVariant(caminho));
    ui->edtLink->setText(caminho);
}

void TfrmDetalheContrato::btnAssistenteClick()
{
    Dataset *ds = dataset();
    if (!ds)
        return;
    Fornecedores::DadosContrato d;
    // The prompt is built from the row's values, not from the boxes. The supplier's name and
    // CPF/CNPJ come from the contracts list's last heading and are empty when that window does not
    // exist.
    d.titulo = ds->value(kTituloContrato).toString();
    d.fornecedor = frmCriarContrato ? frmCriarContrato->nomeFornecedor() : QString();
    d.cpfCnpj = frmCriarContrato ? frmCriarContrato->cpfCnpjFornecedor() : QString();
    d.responsavel = ds->value(QStringLiteral("RESPONSAVEL_CONTRATOFOR")).toString();
    d.escopo = ds->value(QStringLiteral("ESCOPO_CONTRATOFOR")).toString();
    d.inicio = ds->value(QStringLiteral("DTAINI_CONTRATOFOR"));
    d.fim = ds->value(QStringLiteral("DTAFIM_CONTRATOFOR"));
    // Over this modal dialog the answer window is modal too: a window shown
    // without blocking would sit behind the dialog's block, out of the user's reach.
    AbrirChat(Fornecedores::PromptContrato(d), QStringLiteral("MODELO DE CONTRATO"),
              QStringLiteral("FORNECEDOR : ") + d.fornecedor, this, true);
}
