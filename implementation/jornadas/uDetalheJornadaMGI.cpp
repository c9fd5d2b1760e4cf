/*
 * Edits a journey's header row: title, person in charge and status are bound through DataBinder.
 * The start, limit and conclusion dates go through CampoData fields that are shown on opening,
 * checked by ChecarDatasMGI and written by EscreverDatasMGI just before EditorLinha saves.
 */
#include "uDetalheJornadaMGI.h"

#include "ui_uDetalheJornadaMGI.h"

#include "CampoData.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "OperacoesMGI.h"

TfrmDetalheJornadaMGI *frmDetalheJornadaMGI = nullptr;

TfrmDetalheJornadaMGI::TfrmDetalheJornadaMGI(QWidget *parent)
    : EditorLinha(QStringLiteral("Erro ao Salvar Modelo MGI: "), parent),
      ui(std::make_unique<Ui::TfrmDetalheJornadaMGI>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmDetalheJornadaMGI"));
    // Item order must match the values "0", "1", "2" bound to STATUS_MGI.
    ui->cbxSTATUS_MGI->addItems(
        {QStringLiteral("Aberto"), QStringLiteral("Em andamento"), QStringLiteral("Concluído")});
    // AoGravar: dates reach the row only when gravar calls EscreverDatasMGI.
    m_datas
        << new CampoData(ui->edtDTAINI_MGI, QStringLiteral("DTAINI_MGI"), CampoData::Escrita::AoGravar, this)
        << new CampoData(ui->edtDTALIM_MGI, QStringLiteral("DTALIM_MGI"), CampoData::Escrita::AoGravar, this)
        << new CampoData(ui->edtDTAFIM_MGI, QStringLiteral("DTAFIM_MGI"), CampoData::Escrita::AoGravar, this);
    m_datas.at(0)->setMensagens(QStringLiteral("Data Inicio inválida"));
    m_datas.at(1)->setMensagens(QStringLiteral("Data Limite inválida"));
    m_datas.at(2)->setMensagens(QStringLiteral("Data Conclusão inválida"));
    ligarBotoes();
    m_instancia.registrar(frmDetalheJornadaMGI, this);
}

TfrmDetalheJornadaMGI::~TfrmDetalheJornadaMGI() = default;

void TfrmDetalheJornadaMGI::ligar(DataBinder &binder)
{
    binder.setAutoEdit(false);
    binder.bind(ui->edtTITULO_MGI, QStringLiteral("TITULO_MGI"));
    binder.bind(ui->edtRESP_MGI, QStringLiteral("RESP_MGI"));
    binder.bindValues(ui->cbxSTATUS_MGI, QStringLiteral("STATUS_MGI"),
                      {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
    // The date fields use the binder's dataset rather than being bound through the binder.
    for (CampoData *d : std::as_const(m_datas))
        d->setDataset(dataset());
}

QWidget *TfrmDetalheJornadaMGI::primeiroCampo() const
{
    return ui->edtTITULO_MGI;
}

void TfrmDetalheJornadaMGI::aoAbrir()
{
    for (CampoData *d : std::as_const(m_datas))
        d->mostrar();
}

ChecagemCadastro TfrmDetalheJornadaMGI::checar()
{
    return ChecarDatasMGI(m_datas);
}

bool TfrmDetalheJornadaMGI::gravar()
{
    // Written first so the row that EditorLinha::gravar saves already carries the dates.
    EscreverDatasMGI(m_datas);
    // A refused header keeps the window open with what was typed.
    return EditorLinha::gravar();
}
