#include "uCriarContrato.h"

#include "ui_uCriarContrato.h"

#include "Clock.h"
#include "Connection.h"
#include "Dataset.h"
#include "DiagnosticoAtual.h"
#include "Dialogs.h"
#include "Fornecedores.h"
#include "FuncoesBase.h"
#include "GradeDataset.h"
#include "Gravacao.h"
#include "Servicos.h"
#include "Sessao.h"
#include "TextosFornecedores.h"
#include "uDetalheContrato.h"
#include "uLogAcoes.h"

TfrmCriarContrato *frmCriarContrato = nullptr;

namespace {

const QString kTituloContratoLista = QStringLiteral("TITULO_CONTRATOFOR");
const QString kFimContrato = QStringLiteral("DTAFIM_CONTRATOFOR");
const QString kStatusContratoPalavra = QStringLiteral("STATUS");
const QString kStatusContratoCodigo = QStringLiteral("STATUS_CONTRATOFOR");

bool contratoVencido(const QVariant &fim)
{
    return Fornecedores::Vencido(fim, Clock::today());
}

} // namespace

TfrmCriarContrato::TfrmCriarContrato(QWidget *parent)
    : FormDocado(parent), ui(std::make_unique<Ui::TfrmCriarContrato>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmCriarContrato"));
    qryContrato = Servicos::novoDataset(this);
    qryContrato->setObjectName(QStringLiteral("qryContrato"));
    qryContrato->setSql(
        QStringLiteral("SELECT C.* from contratofornecedor C where C.ID_FORNECEDOR = :PARAM ORDER BY "
                       "C.ID_CONTRATOFOR"));
    qryContrato->setUpdateTable(QStringLiteral("contratofornecedor"), QStringLiteral("ID_CONTRATOFOR"));
    qryContrato->setCachedUpdates(true);
    qryContrato->addCalculatedField(
        kStatusContratoPalavra, QMetaType(QMetaType::QString),
        [](const Dataset &d) { return QVariant(Fornecedores::StatusTexto(d.value(kStatusContratoCodigo))); });

    auto *modelo = new DatasetModel(qryContrato, this);
    modelo->addColorRule({.column = kStatusContratoPalavra,
                          .field = kStatusContratoCodigo,
                          .foregroundOf = &Fornecedores::CorTextoStatus,
                          .backgroundOf = &Fornecedores::CorFundoStatus});
    modelo->addColorRule(
        {.field = kFimContrato,
         .when = &contratoVencido,
         .foreground = Fornecedores::kCorVencido,
         .selectedBackground = Fornecedores::kCorVencido}); // a selected ended contract stays light red
    (new GradeDataset(ui->dbgContrato, modelo))
        ->setColunas(
            {{QStringLiteral("NUMERO_CONTRATOFOR"), QStringLiteral("CONTRATO"), 30},
             {kTituloContratoLista, QStringLiteral("TÍTULO DO CONTRATO"), 30},
             {QStringLiteral("DTACAD_CONTRATOFOR"), QStringLiteral("CRIAÇÃO"), 30, Qt::AlignCenter},
             {QStringLiteral("RESPONSAVEL_CONTRATOFOR"), QStringLiteral("RESPONSÁVEL PELO CONTRATO"), 30},
             {QStringLiteral("DTAINI_CONTRATOFOR"), QStringLiteral("INÍCIO"), 30, Qt::AlignCenter},
             {kFimContrato, QStringLiteral("TÉRMINO"), 30, Qt::AlignCenter},
             {kStatusContratoPalavra, QStringLiteral("STATUS"), 30, Qt::AlignCenter}});
    setGradeAjustada(ui->dbgContrato);
    setDatasets({qryContrato});

    connect(ui->spbNovo, &QPushButton::clicked, this, &TfrmCriarContrato::spbNovoClick);
    connect(ui->spbEditar, &QPushButton::clicked, this, &TfrmCriarContrato::spbEditarClick);
    connect(ui->spbExcluir, &QPushButton::clicked, this, &TfrmCriarContrato::spbExcluirClick);
    connect(ui->dbgContrato, &QTableView::doubleClicked, this, &TfrmCriarContrato::spbEditarClick);
    connect(ui->spbVoltar, &QPushButton::clicked, this, &QWidget::close);
    setAuditoriaSaida(LOG_SAIDA_DIAGNOSTICO_MATURIDADE, TextosFornecedores::LOG_SAIDA_DETALHE);
    m_instancia.registrar(frmCriarContrato, this);
}

TfrmCriarContrato::~TfrmCriarContrato() = default;

void TfrmCriarContrato::aoMostrar()
{
    Connection *c = Servicos::conexao();
    const int fornecedor = DiagnosticoAtual::instancia().fornecedor();
    m_nome.clear();
    m_cpfCnpj.clear();
    if (c && fornecedor > 0) {
        const std::optional<SqlRow> r = c->row(
            QStringLiteral("SELECT NME_FORNECEDOR, CPFCNPJ_FORNECEDOR FROM fornecedor WHERE ID_FORNECEDOR "
                           "= :ID"),
            {{QStringLiteral("ID"), fornecedor}});
        if (r && !r->isEmpty()) {
            m_nome = r->value(0).toString();
            m_cpfCnpj = r->value(1).toString();
        }
    }
    ui->lblTitulo->setText(QStringLiteral("CONTRATO: ") + m_nome);
    qryContrato->close();
    qryContrato->setParam(QStringLiteral("PARAM"), fornecedor);
    if (!qryContrato->open())
        Dialogs::error(qryContrato->lastError());
    RegistrarLog(LOG_ENTROU_AREA_CONTRATOS, QStringLiteral("AGENTE: ") + Sessao::rotuloAgente());
    ui->dbgContrato->setFocus();
}

void TfrmCriarContrato::mostrarDetalhe()
{
    // the detail window comes from the form tables; without it nothing is edited
    if (!frmDetalheContrato) {
        if (qryContrato->isEditing())
            qryContrato->cancel();
        return;
    }
    frmDetalheContrato->Mostrar(qryContrato);
}

void TfrmCriarContrato::spbNovoClick()
{
    const int fornecedor = DiagnosticoAtual::instancia().fornecedor();
    if (!qryContrato->isActive() || qryContrato->isEditing() || fornecedor <= 0)
        return;
    if (!qryContrato->append()) {
        Dialogs::error(TextosFornecedores::ERRO_SALVAR_CONTRATO + qryContrato->lastError());
        return;
    }
    qryContrato->setValue(kStatusContratoCodigo, 0);
    qryContrato->setValue(QStringLiteral("ID_FORNECEDOR"), fornecedor);
    mostrarDetalhe();
}

void TfrmCriarContrato::spbEditarClick()
{
    if (qryContrato->isEditing())
        return;
    if (qryContrato->recNo() < 0) {
        Dialogs::information(TextosFornecedores::SEM_CONTRATO);
        return;
    }
    if (!qryContrato->edit()) {
        Dialogs::error(TextosFornecedores::ERRO_SALVAR_CONTRATO + qryContrato->lastError());
        return;
    }
    mostrarDetalhe();
}

void TfrmCriarContrato::spbExcluirClick()
{
    if (qryContrato->isEditing())
        return;
    if (qryContrato->recNo() < 0) {
        Dialogs::information(TextosFornecedores::SEM_CONTRATO);
        return;
    }
    if (!Dialogs::question(TextosFornecedores::PERGUNTA_EXCLUIR))
        return;
    RegistrarLog(LOG_CENARIO_DILIGENCE, QStringLiteral("EXCLUIU: ") + Sessao::rotuloAgente() +
                                            QLatin1Char('\r') +
                                            qryContrato->value(kTituloContratoLista).toString());
    ExcluirRegistro(qryContrato, TextosFornecedores::ERRO_EXCLUIR_CONTRATO);
}
