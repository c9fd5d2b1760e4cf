/*
 * Prints one activity followed by its actions. The two datasets are set up once in the
 * constructor. Preparar binds the selected activity to qryAtividade and rebuilds the report.
 * qryPlano is a sub-detail whose :PARAM is linked to the printed activity's ID_PROCESSO, so the
 * actions listed under an activity are always that activity's own.
 */
#include "uRelPlanoAcaoInventarioGeral.h"

#include "Dataset.h"
#include "InventarioAtual.h"
#include "RelatorioInventario.h"
#include "RelatoriosPlano.h"
#include "Report.h"
#include "ReportDocument.h"
#include "ReportElements.h"
#include "Servicos.h"
#include "ServicosInventario.h"

TfrmRelPlanoAcaoInventarioGeral *frmRelPlanoAcaoInventarioGeral = nullptr;

TfrmRelPlanoAcaoInventarioGeral::TfrmRelPlanoAcaoInventarioGeral(QWidget *parent)
    : FormRelatorioInventario(QStringLiteral("frmRelPlanoAcaoInventarioGeral"), parent)
{
    setWindowTitle(QStringLiteral("Plano de ação geral do inventario"));
    qryAtividade = Servicos::novoDataset(this);
    qryAtividade->setObjectName(QStringLiteral("qryAtividade"));
    qryAtividade->setSql(QStringLiteral("SELECT * FROM loteprocesso WHERE ID_PROCESSO = :ID"));
    // AGENTE is computed from ID_AGENTE through Inventario::textoAgente and is printed in the
    // PAPEL column.
    qryAtividade->addCalculatedField(
        QStringLiteral("AGENTE"), QMetaType(QMetaType::QString), [](const Dataset &d) {
            return QVariant(Inventario::textoAgente(d.value(QStringLiteral("ID_AGENTE"))));
        });
    qryPlano = Servicos::novoDataset(this);
    qryPlano->setObjectName(QStringLiteral("qryPlano"));
    // Actions are listed by ascending ID_PLANOINV. Only the title and description are read, since
    // those are all the sub-detail prints.
    qryPlano->setSql(
        QStringLiteral("SELECT ID_PLANOINV, TITULO_PLANOINV, DESCRI_PLANOINV FROM planoacaoinventario "
                       "WHERE ID_PROCESSO = :PARAM ORDER BY ID_PLANOINV"));
    m_instancia.registrar(frmRelPlanoAcaoInventarioGeral, this);
}

TfrmRelPlanoAcaoInventarioGeral::~TfrmRelPlanoAcaoInventarioGeral()
{
    delete rptPlanoAcao;
}

std::shared_ptr<ReportDocument> TfrmRelPlanoAcaoInventarioGeral::Preparar(QString *erro)
{
    // The activity comes from the form's selection. The dataset is closed before the new :ID is
    // set, so a dataset left open from a previous printing does not keep that activity's row.
    const int atividade = selecao().atividade;
    const DadosRelatorioInventario d = DadosRelatorioInventario::daAtividade(atividade);
    qryAtividade->close();
    qryAtividade->setParam(QStringLiteral("ID"), atividade);

    delete rptPlanoAcao;
    rptPlanoAcao = new Report(QStringLiteral("rptPlanoAcao"));
    Report &r = *rptPlanoAcao;
    r.setTitle(QStringLiteral("Plano de ação geral do inventario"));
    // the activity in the name "Salvar PDF" proposes: one file per activity
    r.setPaperName(QStringList{QStringLiteral("PLANO DE AÇÃO GERAL DA ATIVIDADE"), d.tituloAtividade});
    BlocosRelatorio::pagina(r);
    const double w = r.contentWidth();
    // Columns: activity, responsible person, last update, role.
    const double xs[] = {0, 250, 390, 460, w};
    RelatoriosPlano::cabecalho(r, d, QStringLiteral("LISTAGEM DAS ATIVIDADES DE TRATAMENTO"), d.tituloArea,
                               QStringLiteral("AGENTE:"),
                               {{QStringLiteral("ATIVIDADE DE TRATAMENTO"), xs[0], xs[1] - xs[0]},
                                {QStringLiteral("RESPONSÁVEL"), xs[1], xs[2] - xs[1]},
                                {QStringLiteral("ATUALIZAÇÃO"), xs[2], xs[3] - xs[2]},
                                {QStringLiteral("PAPEL"), xs[3], xs[4] - xs[3]}});
    MolduraRelatorio::rodape(r, d, QStringLiteral("PÁG: "));

    r.body()->setDataset(qryAtividade, true);
    ReportBand *atv = r.body()->addDetail(16, QStringLiteral("bndAtividade"));
    BlocosRelatorio::campo(atv, {xs[0], 2, xs[1] - xs[0] - 4, 12}, QStringLiteral("TITULO_PROCESSO"))
        ->setBold(true);
    BlocosRelatorio::campo(atv, {xs[1], 2, xs[2] - xs[1] - 4, 12}, QStringLiteral("RESP_PROCESSO"));
    BlocosRelatorio::campo(atv, {xs[2], 2, xs[3] - xs[2] - 4, 12}, QStringLiteral("DTAEDI_PROCESSO"));
    BlocosRelatorio::campo(atv, {xs[3], 2, xs[4] - xs[3], 12}, QStringLiteral("AGENTE"));
    // Below the activity line come its purpose (a band that grows with its text) and then the
    // fixed heading for the actions.
    ReportBand *finalidade = RelatoriosPlano::linhaSob(r.body(), 14, QStringLiteral("secFinalidade"));
    BlocosRelatorio::textoCrescente(finalidade, {0, 0, w, 12}, QStringLiteral("FINALIDADE_PROCESSO"),
                                    QStringLiteral("txtFinalidade"));
    ReportBand *sugestoes = RelatoriosPlano::linhaSob(r.body(), 18, QStringLiteral("secSugestoes"));
    BlocosRelatorio::rotulo(sugestoes, {0, 4, w, 12}, QStringLiteral("SUGESTÕES PARA O PLANO DE AÇÃO"))
        ->setName(QStringLiteral("lblSugestoes"));

    ReportSection *plano = r.body()->addSubDetail(QStringLiteral("secPlano"));
    plano->setDataset(qryPlano, true);
    // Binds the sub-detail's :PARAM to the parent row's ID_PROCESSO.
    plano->linkToParent(QStringLiteral("PARAM"), QStringLiteral("ID_PROCESSO"));
    ReportBand *titulo = plano->addDetail(14, QStringLiteral("bndAcao"));
    titulo->setKeepWithNext(true); // the action's title heads its detail
    BlocosRelatorio::textoCrescente(titulo, {10, 1, w - 10, 12}, QStringLiteral("TITULO_PLANOINV"),
                                    QStringLiteral("txtTitulo"))
        ->setBold(true);
    // Each action's description sits under its title, indented 20 against the title's 10.
    ReportBand *detalhe = RelatoriosPlano::linhaSob(plano, 14, QStringLiteral("secDetalhe"));
    BlocosRelatorio::textoCrescente(detalhe, {20, 0, w - 20, 12}, QStringLiteral("DESCRI_PLANOINV"),
                                    QStringLiteral("txtDetalhe"));
    return r.prepare(erro);
}
