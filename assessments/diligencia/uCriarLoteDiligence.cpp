#include "uCriarLoteDiligence.h"

#include "ui_uCriarLoteDiligence.h"

#include "CamposTexto.h"
#include "Clock.h"
#include "Dataset.h"
#include "DiagnosticoAtual.h"
#include "Dialogs.h"
#include "Diligencias.h"
#include "FuncoesBase.h"
#include "GradeDataset.h"
#include "Servicos.h"
#include "Sessao.h"
#include "TextosDiligencia.h"
#include "uLogAcoes.h"

#include <QCoreApplication>

TfrmCriarLoteDiligence *frmCriarLoteDiligence = nullptr;

namespace {
const QString kTituloModeloDil = QStringLiteral("DESC_MODMATURIDADE");
}

TfrmCriarLoteDiligence::TfrmCriarLoteDiligence(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmCriarLoteDiligence>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmCriarLoteDiligence"));
    setModal(true);
    qryModelos = new Dataset(Servicos::conexao(), this);
    qryModelos->setObjectName(QStringLiteral("qryModelos"));
    qryModelos->setSql(
        QStringLiteral("SELECT ID_MODMATURIDADE, DESC_MODMATURIDADE FROM modelomaturidade WHERE "
                       "ID_LICENCIADO = :LIC ORDER BY DESC_MODMATURIDADE, ID_MODMATURIDADE"));
    (new GradeDataset(ui->dbgModelos, qryModelos))
        ->setColunas({{kTituloModeloDil, QStringLiteral("Projetos de Áreas de Negócio"), 300}});
    ui->dbgModelos->horizontalHeader()->setStretchLastSection(true);
    ui->ggProgresso->setLegenda(QString());
    ManterMaiusculas(ui->edtPesquisar);
    connect(ui->edtPesquisar, &QLineEdit::textChanged, this, &TfrmCriarLoteDiligence::edtPesquisarChange);
    connect(ui->btnSalvar, &QPushButton::clicked, this, &TfrmCriarLoteDiligence::btnSalvarClick);
    connect(ui->btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    m_instancia.registrar(frmCriarLoteDiligence, this);
}

TfrmCriarLoteDiligence::~TfrmCriarLoteDiligence() = default;

void TfrmCriarLoteDiligence::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_criado = 0;
    if (Connection *c = Servicos::conexao(); c && qryModelos->connection() != c)
        qryModelos->setConnection(c);
    qryModelos->close();
    qryModelos->clearFilter();
    qryModelos->setParam(QStringLiteral("LIC"), nID_Licenciado);
    if (!qryModelos->open())
        Dialogs::error(qryModelos->lastError());
    for (QLineEdit *e : {ui->edtPesquisar, ui->edtTitulo, ui->edtRespEdicao, ui->edtRespValidacao}) {
        const QSignalBlocker bloqueio(e);
        e->clear();
    }
    ui->ggProgresso->setValor(0);
    ui->edtTitulo->setFocus();
}

void TfrmCriarLoteDiligence::edtPesquisarChange(const QString &texto)
{
    if (texto.isEmpty()) {
        qryModelos->clearFilter();
        return;
    }
    // The text as typed: a quote, "%" or "_" is matched as itself.
    qryModelos->setFilterFunction([texto](const Dataset &d) {
        return d.value(kTituloModeloDil).toString().contains(texto, Qt::CaseInsensitive);
    });
}

void TfrmCriarLoteDiligence::btnSalvarClick()
{
    using Diligencias::Campo;
    ui->ggProgresso->setValor(0);
    Diligencias::NovaDiligencia nova;
    // Only a model the grid shows counts as chosen (a filter may hide every one).
    if (!qryModelos->isEmpty() && qryModelos->recNo() >= 0)
        nova.idModelo = qryModelos->value(QStringLiteral("ID_MODMATURIDADE")).toInt();
    nova.titulo = ui->edtTitulo->text();
    nova.respEdicao = ui->edtRespEdicao->text();
    nova.respValidacao = ui->edtRespValidacao->text();
    const Diligencias::Checagem checagem = Diligencias::ChecarNova(nova);
    if (!checagem.ok()) {
        Dialogs::information(checagem.mensagem);
        switch (checagem.campo) {
        case Campo::Titulo:
            ui->edtTitulo->setFocus();
            break;
        case Campo::RespEdicao:
            ui->edtRespEdicao->setFocus();
            break;
        case Campo::RespValidacao:
            ui->edtRespValidacao->setFocus();
            break;
        case Campo::Modelo:
        case Campo::Nenhum:
            ui->dbgModelos->setFocus();
            break;
        }
        return;
    }
    ui->ggProgresso->setValor(10);
    Connection *c = Servicos::conexao();
    QString erro;
    const int lote = c ? Diligencias::CriarDiligencia(
                             *c, nova, DiagnosticoAtual::instancia().fornecedor(), Clock::today(),
                             [this](int passo) {
                                 ui->ggProgresso->setValor(passo);
                                 QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                             },
                             &erro)
                       : 0;
    if (lote <= 0) {
        ui->ggProgresso->setValor(0);
        Dialogs::error(TextosDiligencia::ERRO_CRIAR + erro);
        return;
    }
    m_criado = lote;
    RegistrarLog(LOG_NOVO_LOTE_DILIGENCE,
                 QStringLiteral("AGENTE: ") + Sessao::rotuloAgente() + QStringLiteral(": ") + nova.titulo);
    accept();
}
