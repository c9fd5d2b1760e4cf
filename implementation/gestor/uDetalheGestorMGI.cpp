/*
 * Edits one plan row of the manager's dataset in place, binding each control to its field through
 * DataBinder, with the three dates written only when saving. Abrir remembers the
 * responsible-people dataset, runs Editar on the row and then calls aoTerminar whatever the
 * result. aoAbrir rebuilds the responsible box only when its sources change, shows the dates and
 * code, and hides the action panel for task rows. checar and gravar validate and write the action
 * fields only while that panel shows, and every save writes the access stamp before the base save.
 */
#include "uDetalheGestorMGI.h"

#include "ui_uDetalheGestorMGI.h"

#include "CaixaCatalogo.h"
#include "CampoData.h"
#include "Clock.h"
#include "CodigoMGI.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "OperacoesMGI.h"
#include "Sessao.h"

#include <QPushButton>

TfrmDetalheGestorMGI *frmDetalheGestorMGI = nullptr;

namespace {

const QString kErro = QStringLiteral("Erro ao Atualizar o MGI: ");

} // namespace

QString CarimboAcessoMGI()
{
    // The time uses 24-hour HH, so an afternoon save reads as 14:07:09, not 02:07:09.
    return QStringLiteral("USUÁRIO: ") + Sessao::nomeUsuario() + QStringLiteral(" em ") +
           Clock::now().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

TfrmDetalheGestorMGI::TfrmDetalheGestorMGI(QWidget *parent)
    : EditorLinha(kErro, parent), ui(std::make_unique<Ui::TfrmDetalheGestorMGI>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmDetalheGestorMGI"));
    // The item order matches the stored values 0, 1 and 2 given to bindValues in ligar.
    ui->cbxSTATUS_DETMGI->addItems(
        {QStringLiteral("ABERTO"), QStringLiteral("ANDAMENTO"), QStringLiteral("CONCLUÍDO")});
    // The order matters: index 0 is the start date, 1 the limit and 2 the end date, and the
    // messages set below rely on it.
    m_datas << new CampoData(ui->edtDTAINI_DETMGI, QStringLiteral("DTAINI_DETMGI"),
                             CampoData::Escrita::AoGravar, this)
            << new CampoData(ui->edtDTALIM_DETMGI, QStringLiteral("DTALIM_DETMGI"),
                             CampoData::Escrita::AoGravar, this)
            << new CampoData(ui->edtDTAFIM_DETMGI, QStringLiteral("DTAFIM_DETMGI"),
                             CampoData::Escrita::AoGravar, this);
    m_datas.at(0)->setMensagens(QStringLiteral("Data de Ínicio inválida"));
    m_datas.at(1)->setMensagens(QStringLiteral("Data Limite inválida"));
    m_datas.at(2)->setMensagens(QStringLiteral("Data de Conclusão inválida"));
    ligarBotoes();
    connect(ui->spbAssistente, &QPushButton::clicked, this, &TfrmDetalheGestorMGI::spbAssistenteClick);
    m_instancia.registrar(frmDetalheGestorMGI, this);
}

TfrmDetalheGestorMGI::~TfrmDetalheGestorMGI() = default;

int TfrmDetalheGestorMGI::Abrir(Dataset *linha, Dataset *responsaveis,
                                const std::function<void()> &aoTerminar)
{
    m_responsaveis = responsaveis;
    const int resultado = Editar(linha);
    // Runs even when the edit was cancelled, so the caller always gets its reload.
    if (aoTerminar)
        aoTerminar();
    return resultado;
}

void TfrmDetalheGestorMGI::ligar(DataBinder &binder)
{
    binder.setAutoEdit(false);
    binder.bind(ui->edtDESC_DETMGI, QStringLiteral("DESC_DETMGI"));
    binder.bind(ui->mmDETALHE_DETMGI, QStringLiteral("DETALHE_DETMGI"));
    binder.bind(ui->edtHORAS_DETMGI, QStringLiteral("HORAS_DETMGI"));
    binder.bind(ui->edtHORASREALIZADAS_DETMGI, QStringLiteral("HORASREALIZADAS_DETMGI"));
    binder.bindValues(ui->cbxSTATUS_DETMGI, QStringLiteral("STATUS_DETMGI"), {0, 1, 2});
    binder.bind(ui->edtACESSO_DETMGI, QStringLiteral("ACESSO_DETMGI"));
    // The date fields are pointed at the dataset bound this time, because Abrir may receive a
    // different one on a later call.
    for (CampoData *d : std::as_const(m_datas))
        d->setDataset(dataset());
}

QWidget *TfrmDetalheGestorMGI::primeiroCampo() const
{
    return ui->edtDESC_DETMGI;
}

void TfrmDetalheGestorMGI::aoAbrir()
{
    // The responsible people: the support group of the controller open now.
    if (!m_responsavel || m_responsavelDe != std::pair(m_responsaveis, dataset())) {
        delete m_responsavel;
        m_responsavel = new CaixaCatalogo(ui->cbxID_GRUPOAPOIO, m_responsaveis,
                                          QStringLiteral("NME_GRUPOAPOIO"), QStringLiteral("ID_GRUPOAPOIO"),
                                          dataset(), QStringLiteral("ID_GRUPOAPOIO"), this);
        m_responsavelDe = {m_responsaveis, dataset()};
    }
    m_responsavel->recarregarLista();
    for (CampoData *d : std::as_const(m_datas))
        d->mostrar();
    const CodigoMGI codigo(dataset()->value(QStringLiteral("CODIGO_DETMGI")).toString());
    // The code is shown masked; only the code is read here, never written back.
    ui->edtCODIGO_DETMGI->setText(codigo.mascarado());
    ui->lblTarefa->setText(codigo.rotuloTarefa());
    // A task row carries only a description and a detail.
    ui->pnlAcao->setVisible(!codigo.tarefa());
    // The assistant's summary of the row, for a user with the assistant right.
    ui->spbAssistente->setVisible(Sessao::usaAssistente());
}

ChecagemCadastro TfrmDetalheGestorMGI::checar()
{
    // The description check runs first. Date checks apply only while the action panel shows, so a
    // task row needs a description alone.
    if (ChecagemCadastro c = ChecarDescricaoMGI(*dataset(), QStringLiteral("DESC_DETMGI")); !c.ok())
        return c;
    return ui->pnlAcao->isHidden() ? ChecagemCadastro() : ChecarDatasMGI(m_datas);
}

bool TfrmDetalheGestorMGI::gravar()
{
    Dataset *ds = dataset();
    if (!ui->pnlAcao->isHidden()) {
        // Both hour fields must pass HorasInteirasMGI before anything is written; the first
        // failure stops the save and leaves the dates unwritten.
        for (QLineEdit *e : {ui->edtHORAS_DETMGI, ui->edtHORASREALIZADAS_DETMGI})
            if (!HorasInteirasMGI(e->text(), e, kErro))
                return false;
        EscreverDatasMGI(m_datas);
        for (const QString &campo :
             {QStringLiteral("HORAS_DETMGI"), QStringLiteral("HORASREALIZADAS_DETMGI")})
            ds->setValue(campo, ds->value(campo).toString().trimmed().toInt());
    }
    // The stamp is written on every save, task rows included, after the action fields.
    ds->setValue(QStringLiteral("ACESSO_DETMGI"), CarimboAcessoMGI());
    return EditorLinha::gravar();
}

void TfrmDetalheGestorMGI::spbAssistenteClick()
{
    // Hands the description field to PedirResumoMGI with this window.
    PedirResumoMGI(ui->edtDESC_DETMGI, this);
}
