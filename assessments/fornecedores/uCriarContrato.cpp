/*
 * Lists the contracts of the current supplier in a docked grid described once by a
 * DeclaracaoListaEditor: the dataset, grid, columns, editor dialog and messages are declared in
 * the constructor, and the base list-with-editor does the opening, inserting, editing and
 * deleting. On each show the supplier's name and CPF/CNPJ are read for the heading and for the
 * contract dialog's assistant, and the list is reopened for that supplier. New rows get their
 * supplier key and first status here, and each delete writes an audit line before it runs.
 */
#include "uCriarContrato.h"

#include "ui_uCriarContrato.h"

#include "Connection.h"
#include "Dataset.h"
#include "DiagnosticoAtual.h"
#include "Fornecedores.h"
#include "FuncoesBase.h"
#include "Servicos.h"
#include "Sessao.h"
#include "TextosFornecedores.h"
#include "uLogAcoes.h"

TfrmCriarContrato *frmCriarContrato = nullptr;

TfrmCriarContrato::TfrmCriarContrato(QWidget *parent)
    : ListaEditorDocado(parent), ui(std::make_unique<Ui::TfrmCriarContrato>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmCriarContrato"));
    qryContrato = Servicos::novoDataset(this);
    qryContrato->setObjectName(QStringLiteral("qryContrato"));
    // :PARAM is filled in aoMostrar with the current supplier's id, and the rows come in the order
    // they were created.
    qryContrato->setSql(
        QStringLiteral("SELECT C.* from contratofornecedor C where C.ID_FORNECEDOR = :PARAM ORDER BY "
                       "C.ID_CONTRATOFOR"));
    // Names the table and key column the rows are written back to, since the SELECT reads them
    // through an alias.
    qryContrato->setUpdateTable(QStringLiteral("contratofornecedor"), QStringLiteral("ID_CONTRATOFOR"));
    qryContrato->setCachedUpdates(true);

    DeclaracaoListaEditor d;
    d.dataset = qryContrato;
    d.grade = ui->dbgContrato;
    // the status cell by its code; a contract ending today or earlier in light red text
    d.modelo = Fornecedores::ModeloGrade(qryContrato, QStringLiteral("STATUS_CONTRATOFOR"),
                                         QStringLiteral("DTAFIM_CONTRATOFOR"), this);
    d.colunas = {{QStringLiteral("NUMERO_CONTRATOFOR"), QStringLiteral("CONTRATO"), 30},
                 {QStringLiteral("TITULO_CONTRATOFOR"), QStringLiteral("TÍTULO DO CONTRATO"), 30},
                 {QStringLiteral("DTACAD_CONTRATOFOR"), QStringLiteral("CRIAÇÃO"), 30, Qt::AlignCenter},
                 {QStringLiteral("RESPONSAVEL_CONTRATOFOR"), QStringLiteral("RESPONSÁVEL PELO CONTRATO"), 30},
                 {QStringLiteral("DTAINI_CONTRATOFOR"), QStringLiteral("INÍCIO"), 30, Qt::AlignCenter},
                 {QStringLiteral("DTAFIM_CONTRATOFOR"), QStringLiteral("TÉRMINO"), 30, Qt::AlignCenter},
                 {QStringLiteral("STATUS"), QStringLiteral("STATUS"), 30, Qt::AlignCenter}};
    // The editor is found by object name, the same name TfrmDetalheContrato sets on itself, so the
    // two strings must stay in step.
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
    // Cleared first so that a missing supplier or a failed lookup leaves an empty name and
    // CPF/CNPJ rather than the previous supplier's, both in the heading and in nomeFornecedor /
    // cpfCnpjFornecedor.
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
    // Reopened on every show, so a current supplier changed while the window was hidden is picked
    // up. With no supplier, the id is passed as DiagnosticoAtual gives it.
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
    // Status 0 is the first of the detail dialog's six status buttons (ids 0 to 5). The supplier
    // key ties the new row to the supplier whose contracts are listed.
    qryContrato->setValue(QStringLiteral("STATUS_CONTRATOFOR"), 0);
    qryContrato->setValue(QStringLiteral("ID_FORNECEDOR"), DiagnosticoAtual::instancia().fornecedor());
}

bool TfrmCriarContrato::excluir()
{
    // Logged before the delete, while the current row is still the one being removed, so its title
    // can still be read. A carriage return separates the agent from the title.
    RegistrarLog(LOG_CENARIO_DILIGENCE,
                 QStringLiteral("EXCLUIU: ") + Sessao::rotuloAgente() + QLatin1Char('\r') +
                     qryContrato->value(QStringLiteral("TITULO_CONTRATOFOR")).toString());
    return ListaEditorDocado::excluir();
}
