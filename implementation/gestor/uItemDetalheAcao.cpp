/*
 * Edits one occurrence row in place: the constructor builds the form and a date field, ligar binds
 * the text fields to the row and gives the date field that row's dataset, aoAbrir shows the date,
 * checar validates it, and gravar writes the date and an access stamp before the base save.
 */
#include "uItemDetalheAcao.h"

#include "ui_uItemDetalheAcao.h"

#include "CampoData.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "OperacoesMGI.h"
#include "uDetalheGestorMGI.h"

TfrmItemDetalheAcao *frmItemDetalheAcao = nullptr;

TfrmItemDetalheAcao::TfrmItemDetalheAcao(QWidget *parent)
    // A refused occurrence shows the database's own text.
    : EditorLinha(QString(), parent), ui(std::make_unique<Ui::TfrmItemDetalheAcao>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmItemDetalheAcao"));
    m_data = new CampoData(ui->edtDTAINI_ITEMDETMGI, QStringLiteral("DTAINI_ITEMDETMGI"),
                           CampoData::Escrita::AoGravar, this);
    m_data->setMensagens(QStringLiteral("Data inválida"));
    ligarBotoes();
    m_instancia.registrar(frmItemDetalheAcao, this);
}

TfrmItemDetalheAcao::~TfrmItemDetalheAcao() = default;

void TfrmItemDetalheAcao::setTitulo(const QString &titulo)
{
    ui->lblTitulo->setText(titulo);
}

void TfrmItemDetalheAcao::ligar(DataBinder &binder)
{
    binder.setAutoEdit(false);
    binder.bind(ui->edtDESC_ITEMDETMGI, QStringLiteral("DESC_ITEMDETMGI"));
    binder.bind(ui->mmDETALHE_ITEMDETMGI, QStringLiteral("DETALHE_ITEMDETMGI"));
    binder.bind(ui->edtLINK_ITEMDETMGI, QStringLiteral("LINK_ITEMDETMGI"));
    binder.bind(ui->edtACESSO_ITEMDETMGI, QStringLiteral("ACESSO_ITEMDETMGI"));
    // The date field is not bound through the binder, so it reads and writes the dataset itself.
    m_data->setDataset(dataset());
}

QWidget *TfrmItemDetalheAcao::primeiroCampo() const
{
    return ui->edtDESC_ITEMDETMGI;
}

void TfrmItemDetalheAcao::aoAbrir()
{
    m_data->mostrar();
}

ChecagemCadastro TfrmItemDetalheAcao::checar()
{
    return ChecarDatasMGI({m_data});
}

bool TfrmItemDetalheAcao::gravar()
{
    // The date and stamp are set before EditorLinha::gravar so that base save carries them; the
    // stamp replaces whatever was typed into the bound access field.
    EscreverDatasMGI({m_data});
    dataset()->setValue(QStringLiteral("ACESSO_ITEMDETMGI"), CarimboAcessoMGI());
    return EditorLinha::gravar();
}
