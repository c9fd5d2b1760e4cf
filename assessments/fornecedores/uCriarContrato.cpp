#include "uCriarContrato.h"

#include "ui_uCriarContrato.h"

#include "Clock.h"
#include "Connection.h"
#include "Dataset.h"
#include "DatasetModel.h"
#include "DiagnosticoAtual.h"
#include "Fornecedores.h"
#include "FuncoesBase.h"
#include "Servicos.h"
#include "Sessao.h"
#include "TextosFornecedores.h"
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
    : ListaEditorDocado(parent), ui(std::make_unique<Ui::TfrmCriarContrato>())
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

    DeclaracaoListaEditor d;
    d.dataset = qryContrato;
    d.grade = ui->dbgContrato;
    d.modelo = modelo;
    d.colunas = {{QStringLiteral("NUMERO_CONTRATOFOR"), QStringLiteral("CONTRATO"), 30},
                 {kTituloContratoLista, QStringLiteral("TÍTULO DO CONTRATO"), 30},
                 {QStringLiteral("DTACAD_CONTRATOFOR"), QStringLiteral("CRIAÇÃO"), 30, Qt::AlignCenter},
                 {QStringLiteral("RESPONSAVEL_CONTRATOFOR"), QStringLiteral("RESPONSÁVEL PELO CONTRATO"), 30},
                 {QStringLiteral("DTAINI_CONTRATOFOR"), QStringLiteral("INÍCIO"), 30, Qt::AlignCenter},
                 {kFimContrato, QStringLiteral("TÉRMINO"), 30, Qt::AlignCenter},
                 {kStatusContratoPalavra, QStringLiteral("STATUS"), 30, Qt::AlignCenter}};
    d.editor = QStringLiteral("frmDetalheContrato");
    d.editarAoDuploClique = true;
    d.semLinhasEditar = TextosFornecedores::SEM_CONTRATO;
    d.semLinhasExcluir = TextosFornecedores::SEM_CONTRATO;
    d.pergunta = TextosFornecedores::PERGUNTA_EXCLUIR;
    d.erroIncluir = TextosFornecedores::ERRO_SALVAR_CONTRATO;
    d.erroEditar = TextosFornecedores::ERRO_SALVAR_CONTRATO;
    d.erroExcluir = TextosFornecedores::ERRO_EXCLUIR_CONTRATO;
    declarar(d);
    setGradeAjustada(ui->dbgContrato);
    setDatasets({qryContrato});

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
    abrirLista({{QStringLiteral("PARAM"), fornecedor}});
    RegistrarLog(LOG_ENTROU_AREA_CONTRATOS, QStringLiteral("AGENTE: ") + Sessao::rotuloAgente());
    ui->dbgContrato->setFocus();
}

void TfrmCriarContrato::spbNovoClick()
{
    if (DiagnosticoAtual::instancia().fornecedor() > 0)
        ListaEditorDocado::spbNovoClick();
}

void TfrmCriarContrato::preencherNovo()
{
    qryContrato->setValue(kStatusContratoCodigo, 0);
    qryContrato->setValue(QStringLiteral("ID_FORNECEDOR"), DiagnosticoAtual::instancia().fornecedor());
}

bool TfrmCriarContrato::excluir()
{
    RegistrarLog(LOG_CENARIO_DILIGENCE, QStringLiteral("EXCLUIU: ") + Sessao::rotuloAgente() +
                                            QLatin1Char('\r') +
                                            qryContrato->value(kTituloContratoLista).toString());
    return ListaEditorDocado::excluir();
}
