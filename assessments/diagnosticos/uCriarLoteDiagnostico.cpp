#include "uCriarLoteDiagnostico.h"

#include "ui_uCriarLoteDiagnostico.h"

#include "CampoData.h"
#include "Clock.h"
#include "Dataset.h"
#include "Diagnosticos.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "GradeDataset.h"
#include "Servicos.h"
#include "Sessao.h"
#include "TextosDiagnosticos.h"
#include "uLogAcoes.h"

#include <QCoreApplication>

TfrmCriarLoteDiagnostico *frmCriarLoteDiagnostico = nullptr;

namespace {
const QString kTituloModelo = QStringLiteral("DESC_MODMATURIDADE");
}

TfrmCriarLoteDiagnostico::TfrmCriarLoteDiagnostico(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmCriarLoteDiagnostico>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmCriarLoteDiagnostico"));
    setModal(true);
    qryModelos = new Dataset(Servicos::conexao(), this);
    qryModelos->setObjectName(QStringLiteral("qryModelos"));
    auto *grade = new GradeDataset(ui->dbgModelos, qryModelos);
    grade->setColunas({{kTituloModelo, QStringLiteral("Projetos de Áreas de Negócio"), 300}});
    ui->dbgModelos->horizontalHeader()->setStretchLastSection(true);
    m_limite = new CampoData(ui->edtLimite, QStringLiteral("DTAVAL_LOTEDIAGNOSTICO"),
                             CampoData::Escrita::AoGravar, this);
    ui->ggProgresso->setLegenda(QString());
    connect(ui->edtPesquisar, &QLineEdit::textChanged, this, &TfrmCriarLoteDiagnostico::edtPesquisarChange);
    connect(ui->btnSalvar, &QPushButton::clicked, this, &TfrmCriarLoteDiagnostico::btnSalvarClick);
    connect(ui->btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    m_instancia.registrar(frmCriarLoteDiagnostico, this);
}

TfrmCriarLoteDiagnostico::~TfrmCriarLoteDiagnostico() = default;

void TfrmCriarLoteDiagnostico::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_criado = 0;
    if (Connection *c = Servicos::conexao(); c && qryModelos->connection() != c)
        qryModelos->setConnection(c);
    qryModelos->close();
    qryModelos->clearFilter();
    qryModelos->setSql(
        QStringLiteral("SELECT ID_MODMATURIDADE, DESC_MODMATURIDADE, RESP_MODMATURIDADE FROM "
                       "modelomaturidade WHERE ID_LICENCIADO = :LIC ORDER BY DESC_MODMATURIDADE, "
                       "ID_MODMATURIDADE"));
    qryModelos->setParam(QStringLiteral("LIC"), nID_Licenciado);
    if (!qryModelos->open())
        Dialogs::error(qryModelos->lastError());
    for (QLineEdit *e :
         {ui->edtPesquisar, ui->edtTitulo, ui->edtRespEdicao, ui->edtRespValidacao, ui->edtLimite})
        e->clear();
    ui->cboPlano->setCurrentIndex(0);
    ui->ggProgresso->setValor(0);
    ui->edtTitulo->setFocus();
}

void TfrmCriarLoteDiagnostico::edtPesquisarChange()
{
    const QString procura = ui->edtPesquisar->text();
    if (procura.isEmpty()) {
        qryModelos->clearFilter();
        return;
    }
    // The text as typed: a quote or "%" is matched as itself.
    qryModelos->setFilterFunction([procura](const Dataset &d) {
        return d.value(kTituloModelo).toString().contains(procura, Qt::CaseInsensitive);
    });
}

void TfrmCriarLoteDiagnostico::btnSalvarClick()
{
    using Diagnosticos::CampoCenario;
    ui->ggProgresso->setValor(0);
    Diagnosticos::NovoCenario novo;
    // Only a model the grid shows counts as chosen (a filter may hide every one).
    if (!qryModelos->isEmpty() && qryModelos->recNo() >= 0)
        novo.idModelo = qryModelos->value(QStringLiteral("ID_MODMATURIDADE")).toInt();
    novo.titulo = ui->edtTitulo->text();
    novo.respEdicao = ui->edtRespEdicao->text();
    novo.respValidacao = ui->edtRespValidacao->text();
    novo.dataLimite = ui->edtLimite->text();
    novo.gerarPlano = ui->cboPlano->currentIndex() == 0;
    const QDate hoje = Clock::today();
    const Diagnosticos::ChecagemCenario checagem = Diagnosticos::ChecarNovoCenario(novo, hoje);
    if (!checagem.ok()) {
        Dialogs::information(checagem.mensagem);
        switch (checagem.campo) {
        case CampoCenario::Titulo:
            ui->edtTitulo->setFocus();
            break;
        case CampoCenario::RespEdicao:
            ui->edtRespEdicao->setFocus();
            break;
        case CampoCenario::RespValidacao:
            ui->edtRespValidacao->setFocus();
            break;
        case CampoCenario::DataLimite:
            ui->edtLimite->setFocus();
            break;
        case CampoCenario::Modelo:
        case CampoCenario::Nenhum:
            ui->dbgModelos->setFocus();
            break;
        }
        return;
    }
    ui->ggProgresso->setValor(10);
    Connection *c = Servicos::conexao();
    QString erro;
    const int cenario = c ? Diagnosticos::CriarCenario(
                                *c, novo, nID_Controlador, hoje,
                                [this](int passo) {
                                    ui->ggProgresso->setValor(passo);
                                    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                                },
                                &erro)
                          : 0;
    if (cenario <= 0) {
        ui->ggProgresso->setValor(0);
        Dialogs::error(TextosDiagnosticos::ERRO_CRIAR + erro);
        return;
    }
    m_criado = cenario;
    RegistrarLog(LOG_NOVO_LOTE_DIAGNOSTICO,
                 QStringLiteral("AGENTE: ") + Sessao::rotuloAgente() + QStringLiteral(": ") + novo.titulo);
    accept();
}
