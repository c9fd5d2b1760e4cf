/*
 * Edits or shows one supplier row inside the EditorLinha flow. ligar binds the name, CPF/CNPJ,
 * contact, activity and six status buttons to the row. aoAbrir redraws the two dates and enables
 * Salvar only while editing, checar validates the CPF/CNPJ and e-mail, and gravar trims the name
 * before the base save. The list of company types is read again each time the dialog is shown and
 * closed when it hides.
 */
#include "uDetalheFornecedor.h"

#include "ui_uDetalheFornecedor.h"

#include "CampoData.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "Fornecedores.h"
#include "FuncoesBase.h"
#include "Servicos.h"
#include "TextosFornecedores.h"

#include <QButtonGroup>

TfrmDetalheFornecedor *frmDetalheFornecedor = nullptr;

namespace {
const QString kNomeDetalhe = QStringLiteral("NME_FORNECEDOR");
}

TfrmDetalheFornecedor::TfrmDetalheFornecedor(QWidget *parent)
    : EditorLinha(TextosFornecedores::ERRO_SALVAR_FORNECEDOR, parent),
      ui(std::make_unique<Ui::TfrmDetalheFornecedor>())
{
    ui->setupUi(this);
    // a dialog with its caption in the window's frame
    setWindowFlags(windowFlags() & ~Qt::FramelessWindowHint);
    setObjectName(QStringLiteral("frmDetalheFornecedor"));
    // Read through the central connection, ordered by description.
    qryTPEmpresa = Servicos::novoDatasetCentral(this);
    qryTPEmpresa->setObjectName(QStringLiteral("qryTPEmpresa"));
    qryTPEmpresa->setSql(
        QStringLiteral("SELECT ID_TE, DESC_TE, DETALHE_TE FROM tipoempresa ORDER BY DESC_TE"));
    m_status = new QButtonGroup(this);
    const QList<QRadioButton *> botoes{ui->rbStatus0, ui->rbStatus1, ui->rbStatus2,
                                       ui->rbStatus3, ui->rbStatus4, ui->rbStatus5};
    // Button ids 0 to 5 match the values ligar maps STATUS_FORNECEDOR to, so the Nth button stands
    // for status N.
    for (int i = 0; i < botoes.size(); ++i)
        m_status->addButton(botoes.at(i), i);
    m_datas << new CampoData(ui->edtCadastro, QStringLiteral("DTACAD_FORNECEDOR"),
                             CampoData::Escrita::AoDigitar, this)
            << new CampoData(ui->edtRevisao, QStringLiteral("DTAEDI_FORNECEDOR"),
                             CampoData::Escrita::AoDigitar, this);
    connect(ui->btnSalvar, &QPushButton::clicked, this, &EditorLinha::spbSalvarClick);
    connect(ui->btnVoltar, &QPushButton::clicked, this, &EditorLinha::reject);
    m_instancia.registrar(frmDetalheFornecedor, this);
}

TfrmDetalheFornecedor::~TfrmDetalheFornecedor() = default;

void TfrmDetalheFornecedor::ligar(DataBinder &b)
{
    b.setAutoEdit(false);
    b.bind(ui->edtNome, kNomeDetalhe);
    b.bind(ui->edtCPFCNPJ, QStringLiteral("CPFCNPJ_FORNECEDOR"));
    b.bind(ui->edtResp, QStringLiteral("RESP_FORNECEDOR"));
    b.bind(ui->edtEmail, QStringLiteral("EMAILRESP_FORNECEDOR"));
    b.bind(ui->edtAtividade, QStringLiteral("DETALHE_TE"));
    b.bind(m_status, ui->grpStatus, QStringLiteral("STATUS_FORNECEDOR"), {0, 1, 2, 3, 4, 5});
    for (CampoData *d : std::as_const(m_datas))
        d->setDataset(dataset());
}

QWidget *TfrmDetalheFornecedor::primeiroCampo() const
{
    return ui->edtNome;
}

void TfrmDetalheFornecedor::aoAbrir()
{
    for (CampoData *d : std::as_const(m_datas))
        d->mostrar();
    // In the read-only view opened by a double click, editando() is false, so Salvar stays
    // disabled.
    ui->btnSalvar->setEnabled(editando());
}

ChecagemCadastro TfrmDetalheFornecedor::checar()
{
    return Fornecedores::ChecarFornecedor(ui->edtCPFCNPJ->text(), ui->edtEmail->text());
}

bool TfrmDetalheFornecedor::gravar()
{
    const QString nome = RTrim(ui->edtNome->text());
    // The trimmed name goes to the row and back to the box, so what is stored and what is shown
    // agree: "ACME  " becomes "ACME" in both.
    dataset()->setValue(kNomeDetalhe, nome);
    ui->edtNome->setText(nome);
    return EditorLinha::gravar();
}

void TfrmDetalheFornecedor::showEvent(QShowEvent *event)
{
    EditorLinha::showEvent(event);
    // Closed and then opened, so each showing reads the list afresh and picks up types added since
    // the last one.
    qryTPEmpresa->close();
    qryTPEmpresa->open();
}

void TfrmDetalheFornecedor::hideEvent(QHideEvent *event)
{
    // Closed before the base hide, so the list is not held open while the dialog is hidden.
    qryTPEmpresa->close();
    EditorLinha::hideEvent(event);
}
