/*
 * Modal register of the security measures attached to the risk current in the catalogues window,
 * over a cached-update query of riscosmedidas joined to measure names. The query has no connection
 * when built. aoMostrar gives it the connection of the catalogues window's risks query and opens
 * it for the licensee and the current risk. A measure is picked from the catalogues window's
 * measures, with its DET_MS copied to DET_RM. New rows are allowed only while a risk is current,
 * and they take its ID_RP.
 */
#include "uRiscoMedida.h"
#include "ui_uRiscoMedida.h"

#include "CaixaCatalogo.h"
#include "DataBinder.h"
#include "Dataset.h"
#include "uFuncoes.h"
#include "uLogAcoes.h"
#include "uTabelasAuxiliares.h"

TfrmRiscoMedida *frmRiscoMedida = nullptr;

namespace {

// The catalogues window's risks, when one is current.
Dataset *riscoAtual()
{
    // Returns null when the catalogues window is absent, its risks query is closed, or it has no
    // current row (recNo < 0).
    Dataset *rp = frmTabelasAuxiliares ? frmTabelasAuxiliares->qryRP : nullptr;
    return rp && rp->isActive() && rp->recNo() >= 0 ? rp : nullptr;
}

} // namespace

TfrmRiscoMedida::TfrmRiscoMedida(QWidget *parent)
    : CadastroDialogo(parent), ui(std::make_unique<Ui::TfrmRiscoMedida>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmRiscoMedida"));
    setModal(true);

    // Built with no connection; it gets one in aoMostrar.
    qryRM = new Dataset(nullptr, this);
    qryRM->setObjectName(QStringLiteral("qryRM"));
    qryRM->setSql(QStringLiteral("select RM.*, MS.DESC_MS from riscosmedidas RM "
                                 "JOIN medidaseguranca MS ON MS.ID_MS = RM.ID_MS "
                                 "WHERE RM.ID_LICENCIADO = :PARAM AND RM.ID_RP = :PARAM1"));
    qryRM->setUpdateTable(QStringLiteral("riscosmedidas"), QStringLiteral("ID_RM"));
    // DESC_MS comes only from the join and is read-only; writes go to riscosmedidas keyed by
    // ID_RM.
    qryRM->setReadOnlyFields({QStringLiteral("DESC_MS")});
    qryRM->setCachedUpdates(true);

    DeclaracaoCadastro d;
    d.dataset = qryRM;
    d.paginas = ui->pgcRM;
    d.grade = ui->dbgRM;
    d.colunas = {{QStringLiteral("DESC_MS")}};
    d.primeiroCampo = ui->cbxMedida;
    d.pergunta = PerguntaExclusao::Vinculadss;
    d.registro = QStringLiteral("Medida de Segurança");
    d.erroAbrir = QStringLiteral("Erro ao Abrir Medidas de Segurança: ");
    d.auditoria = {LOG_MEDIDAS_SEGURANCA, QStringLiteral("Acesso")};
    declarar(d);
    binder()->bind(ui->mmDET_RM, QStringLiteral("DET_RM"));
    // The picker lists the catalogues window's security measures.
    if (frmTabelasAuxiliares)
        copiarAoEscolher(new CaixaCatalogo(ui->cbxMedida, frmTabelasAuxiliares->qryMS,
                                           QStringLiteral("DESC_MS"), QStringLiteral("ID_MS"), qryRM,
                                           QStringLiteral("ID_MS"), this),
                         QStringLiteral("DET_MS"), QStringLiteral("DET_RM"));
    registrarGlobal(frmRiscoMedida);
}

TfrmRiscoMedida::~TfrmRiscoMedida() = default;

void TfrmRiscoMedida::aoMostrar()
{
    Dataset *risco = riscoAtual();
    // The connection is taken again at each show; without one, the list is not opened.
    qryRM->setConnection(frmTabelasAuxiliares ? frmTabelasAuxiliares->qryRP->connection() : nullptr);
    if (qryRM->connection())
        abrirLista({{QStringLiteral("PARAM"), nID_Licenciado},
                    {QStringLiteral("PARAM1"), risco ? risco->value(QStringLiteral("ID_RP")) : 0}});
    ui->lblTitulo->setText(QStringLiteral("MEDIDAS DE SEGURANÇA PARA O RISCO: ") +
                           (risco ? risco->value(QStringLiteral("DESC_RP")).toString() : QString()));
}

void TfrmRiscoMedida::spbNovoClick()
{
    // A measure belongs to the risk current in the catalogues window.
    if (riscoAtual())
        CadastroDialogo::spbNovoClick();
}

void TfrmRiscoMedida::preencherNovo()
{
    // Requires a current risk; spbNovoClick checks this before a new row is made.
    qryRM->setValue(QStringLiteral("ID_RP"), riscoAtual()->value(QStringLiteral("ID_RP")));
}
