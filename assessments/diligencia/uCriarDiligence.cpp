#include "uCriarDiligence.h"

#include "ui_uCriarDiligence.h"

#include "CampoData.h"
#include "Connection.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "DiagnosticoAtual.h"
#include "Diagnosticos.h"
#include "Dialogs.h"
#include "Diligencias.h"
#include "FuncoesBase.h"
#include "GradeDataset.h"
#include "Gravacao.h"
#include "GuardaDigitado.h"
#include "Servicos.h"
#include "Sessao.h"
#include "TextosDiligencia.h"
#include "TextosFornecedores.h"
#include "uCriarLoteDiligence.h"
#include "uFormularios.h"
#include "uLogAcoes.h"
#include "uResponderDiligence.h"

#include <QButtonGroup>

TfrmCriarDiligence *frmCriarDiligence = nullptr;

namespace {
const QString kIdLoteDil = QStringLiteral("ID_LOTEDIL");
const QString kTituloLoteDil = QStringLiteral("TITULO_LOTEDIL");
// The bar stands in the column of the remarks, which no screen shows.
const QString kRespostasDil = QStringLiteral("OBS_LOTEDIL");
} // namespace

TfrmCriarDiligence::TfrmCriarDiligence(QWidget *parent)
    : ListaLotes({kIdLoteDil, kRespostasDil, {}}, parent), ui(std::make_unique<Ui::TfrmCriarDiligence>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmCriarDiligence"));
    // Esc asks before what was typed in the edit panel goes
    m_guarda = new GuardaDigitado(this);
    m_guarda->setMarcaAoMostrar(false);
    Diligencias::ConfigurarCenarios(*qryCenario);
    montarGrade(ui->dbgCenario,
                {{kTituloLoteDil, QStringLiteral("DIAGNÓSTICO DUE DILIGENCE"), 30},
                 {QStringLiteral("DTACRI_LOTEDIL"), QStringLiteral("CRIAÇÃO"), 30, Qt::AlignCenter},
                 {QStringLiteral("DTAEDI_LOTEDIL"), QStringLiteral("EDIÇÃO"), 30, Qt::AlignCenter},
                 {QStringLiteral("DTAVAL_LOTEDIL"), QStringLiteral("LIMITE"), 30, Qt::AlignCenter},
                 {QStringLiteral("RESPEDI_LOTEDIL"), QStringLiteral("RESPONSÁVEL PELA EDIÇÃO"), 30},
                 {QStringLiteral("RESPVAL_LOTEDIL"), QStringLiteral("RESPONSÁVEL PELA VALIDAÇÃO"), 30},
                 {QStringLiteral("STATUS"), QStringLiteral("STATUS"), 30, Qt::AlignCenter},
                 {kRespostasDil, QStringLiteral("RESPOSTAS"), 204}},
                {QStringLiteral("DTACRI_LOTEDIL"), QStringLiteral("DTAEDI_LOTEDIL"),
                 QStringLiteral("DTAVAL_LOTEDIL")});
    setDatasets({qryCenario, qryMaturidade, qryAREADIAG});

    m_status = new QButtonGroup(this);
    const QList<QRadioButton *> botoes{ui->rbStatus0, ui->rbStatus1, ui->rbStatus2, ui->rbStatus3};
    for (int i = 0; i < botoes.size(); ++i)
        m_status->addButton(botoes.at(i), i);
    m_binder = new DataBinder(qryCenario, this);
    m_binder->setAutoEdit(false);
    m_binder->bind(ui->edtTitulo, kTituloLoteDil);
    m_binder->bind(ui->edtRespEdicao, QStringLiteral("RESPEDI_LOTEDIL"));
    m_binder->bind(ui->edtRespValidacao, QStringLiteral("RESPVAL_LOTEDIL"));
    m_binder->bind(m_status, ui->grpStatus, QStringLiteral("STATUS_LOTEDIL"), {0, 1, 2, 3});
    m_validacao = new CampoData(ui->edtValidacao, QStringLiteral("DTAVAL_LOTEDIL"),
                                CampoData::Escrita::AoDigitar, this);
    m_validacao->setDataset(qryCenario);

    connect(ui->spbNovo, &QPushButton::clicked, this, &TfrmCriarDiligence::spbNovoClick);
    connect(ui->spbEditar, &QPushButton::clicked, this, &TfrmCriarDiligence::spbEditarClick);
    connect(ui->spbExcluir, &QPushButton::clicked, this, &TfrmCriarDiligence::spbExcluirClick);
    connect(ui->spbAbrir, &QPushButton::clicked, this, &TfrmCriarDiligence::spbAbrirClick);
    connect(ui->spbVoltar, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->btnSalvar, &QPushButton::clicked, this, &TfrmCriarDiligence::btnSalvarClick);
    connect(ui->btnVoltarEdicao, &QPushButton::clicked, this, &TfrmCriarDiligence::btnVoltarEdicaoClick);

    setAuditoriaSaida(LOG_SAIDA_DIAGNOSTICO_MATURIDADE, TextosFornecedores::LOG_SAIDA_DETALHE);
    m_instancia.registrar(frmCriarDiligence, this);
}

TfrmCriarDiligence::~TfrmCriarDiligence() = default;

void TfrmCriarDiligence::aoMostrar()
{
    // Creating, editing, deleting and opening runs is for levels 0 and 1.
    const bool gestor = Sessao::nivelAte(1);
    for (QPushButton *b : {ui->spbNovo, ui->spbEditar, ui->spbExcluir, ui->spbAbrir})
        b->setEnabled(gestor);
    ui->pnlEdicao->hide();
    Connection *c = Servicos::conexao();
    const int fornecedor = DiagnosticoAtual::instancia().fornecedor();
    m_nome.clear();
    if (c && fornecedor > 0)
        m_nome = c->scalar(QStringLiteral("SELECT NME_FORNECEDOR FROM fornecedor WHERE ID_FORNECEDOR = :ID"),
                           {{QStringLiteral("ID"), fornecedor}})
                     .toString();
    ui->lblTitulo->setText(QStringLiteral("DUE DILIGENCE: ") + m_nome);
    if (!Diligencias::AbrirCenarios(*qryCenario, fornecedor))
        Dialogs::error(qryCenario->lastError());
    abrirRespostas();
    RegistrarLog(LOG_ENTROU_AREA_DILIGENCE, QStringLiteral("AGENTE: ") + Sessao::rotuloAgente());
    ui->dbgCenario->setFocus();
}

void TfrmCriarDiligence::abrirRespostas()
{
    if (!Diligencias::AbrirRespostas(*qryMaturidade, DiagnosticoAtual::instancia().fornecedor()))
        Dialogs::error(qryMaturidade->lastError());
    lerRespostas();
}

void TfrmCriarDiligence::spbNovoClick()
{
    if (!Sessao::nivelAte(1) || qryCenario->isEditing() || DiagnosticoAtual::instancia().fornecedor() <= 0)
        return;
    auto *novo = Formularios::form<TfrmCriarLoteDiligence>(QStringLiteral("frmCriarLoteDiligence"));
    if (!novo || novo->exec() != QDialog::Accepted)
        return;
    // The new run joins the list; its bar comes the next time the window is shown.
    if (!qryCenario->refresh())
        Dialogs::error(qryCenario->lastError());
    qryCenario->locate(kIdLoteDil, novo->loteCriado());
    ui->dbgCenario->setFocus();
}

void TfrmCriarDiligence::spbEditarClick()
{
    if (!Sessao::nivelAte(1) || qryCenario->isEditing())
        return;
    if (atual() <= 0) {
        Dialogs::information(TextosDiligencia::SEM_CENARIO);
        return;
    }
    if (!qryCenario->edit())
        return;
    m_binder->load();
    m_validacao->mostrar();
    ui->pnlEdicao->show();
    ui->pnlTopo->setEnabled(false);
    m_guarda->marcar();
    ui->edtTitulo->setFocus();
}

void TfrmCriarDiligence::btnSalvarClick()
{
    if (!GravarDataset(qryCenario, TextosDiligencia::ERRO_SALVAR))
        return;
    m_guarda->esquecer();
    ui->pnlEdicao->hide();
    ui->pnlTopo->setEnabled(true);
    ui->dbgCenario->setFocus();
}

void TfrmCriarDiligence::btnVoltarEdicaoClick()
{
    qryCenario->cancelUpdates(); // the edit, and what a refused save left pending
    m_guarda->esquecer();
    ui->pnlEdicao->hide();
    ui->pnlTopo->setEnabled(true);
    ui->dbgCenario->setFocus();
}

void TfrmCriarDiligence::spbExcluirClick()
{
    if (!Sessao::nivelAte(1) || qryCenario->isEditing())
        return;
    if (atual() <= 0) {
        Dialogs::information(TextosDiligencia::SEM_CENARIO);
        return;
    }
    if (!Dialogs::question(TextosFornecedores::PERGUNTA_EXCLUIR))
        return;
    RegistrarLog(LOG_CENARIO_DILIGENCE, QStringLiteral("EXCLUIU: ") + Sessao::rotuloAgente() +
                                            QLatin1Char('\r') + qryCenario->value(kTituloLoteDil).toString());
    // The run's areas and controls go with it by the schema's keys.
    ExcluirRegistro(qryCenario, TextosDiligencia::ERRO_EXCLUIR);
}

void TfrmCriarDiligence::spbAbrirClick()
{
    if (!Sessao::nivelAte(1) || qryCenario->isEditing() || !frmResponderDiligence)
        return;
    const int id = atual();
    DiagnosticoAtual::instancia().abrirDiligencia(id);
    if (!Diligencias::AbrirAreas(*qryAREADIAG, id)) {
        Dialogs::error(qryAREADIAG->lastError());
        return;
    }
    frmResponderDiligence->show();
    frmResponderDiligence->raise();
}
