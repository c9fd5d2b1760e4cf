/*
 * Builds the report that lists the open controller's requests and, under each one, its areas,
 * activities and legal bases. The request listing itself comes from ListagemSolicitacoes::Montar.
 * Preparar adds to it a sub-detail section fed by qryAtividades, linked to each request row
 * through ID_TITULAR. The constructor creates that query once, and Preparar fills in the
 * controller parameter each time it builds the report.
 */
#include "uRelatorioDSARResponsavel.h"

#include "ControladorAtual.h"
#include "Report.h"
#include "ReportDocument.h"
#include "ReportElements.h"

TfrmRelatorioDSARResponsavel *frmRelatorioDSARResponsavel = nullptr;

namespace {

// Gives the three activity columns one look: a field bound to campo, in 7.5-point text. It wraps
// and stretches, so a long title makes the row taller instead of being cut off.
ReportText *colunaAtividade(ReportBand *band, const QRectF &rect, const QString &campo)
{
    ReportText *t = band->addField(rect, campo);
    t->setFontSize(7.5);
    t->setWordWrap(true);
    t->setAutoStretch(true);
    t->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return t;
}

} // namespace

TfrmRelatorioDSARResponsavel::TfrmRelatorioDSARResponsavel(QWidget *parent)
    : RelatorioSolicitacoes(QStringLiteral("frmRelatorioDSARResponsavel"), parent)
{
    qryAtividades = consulta(QStringLiteral("qryAtividades"), SqlAtividades());
    m_instancia.registrar(frmRelatorioDSARResponsavel, this);
}

TfrmRelatorioDSARResponsavel::~TfrmRelatorioDSARResponsavel() = default;

QString TfrmRelatorioDSARResponsavel::SqlAtividades()
{
    return QStringLiteral("SELECT LM.TITULO_LOTEMAP, LP.TITULO_PROCESSO, BL.DESC_BL FROM mapeamentodados MD "
                          "JOIN item5w2h I ON I.ID_ITEM5W2H = MD.ID_ITEM5W2H "
                          "JOIN loteprocesso LP ON LP.ID_PROCESSO = MD.ID_PROCESSO "
                          "JOIN lotemapeamento LM ON LM.ID_LOTEMAP = LP.ID_LOTEMAP "
                          "JOIN subgrupo5w2h SG ON SG.ID_SUBGRUPO5W2H = MD.ID_SUBGRUPO5W2H "
                          "JOIN blprocesso BP ON BP.ID_PROCESSO = LP.ID_PROCESSO "
                          "JOIN baseslegais BL ON BL.ID_BL = BP.ID_BL "
                          "WHERE MD.ID_ITEM5W2H = :ID_TITULAR AND LP.ID_CONTROLADOR = :ID_CONTROLADOR "
                          "ORDER BY LM.TITULO_LOTEMAP, LP.ORDEM, I.ORDEM, BP.ID_BLPROCESSO");
}

std::shared_ptr<ReportDocument> TfrmRelatorioDSARResponsavel::Preparar(QString *erro)
{
    // When the request list cannot be opened, this returns an empty pointer and leaves erro to
    // listaAberta.
    Dataset *lista = listaAberta(erro);
    if (!lista)
        return {};
    conectar();
    // The controller is read when the report is built, so the activities follow whichever
    // controller is open at that moment, not the one open when the form was created.
    qryAtividades->setParam(QStringLiteral("ID_CONTROLADOR"), ControladorAtual::instancia().id());
    Report r(QStringLiteral("rptDSARResponsavel"));
    ReportSection *corpo = ListagemSolicitacoes::Montar(
        r, QStringLiteral("LISTAGEM DETALHADA DAS REQUISIÇÕES POR ATIVIDADE X HIPÓTESES DE TRATAMENTO"),
        lista, true);
    const double w = r.contentWidth();
    // Column edges at 0%, 30%, 65% and 100% of the printable width; for example, w = 500 gives 0,
    // 150, 325 and 500.
    const double xs[] = {0, w * 0.3, w * 0.65, w};

    ReportSection *atividades = corpo->addSubDetail(QStringLiteral("secAtividades"));
    atividades->setDataset(qryAtividades, true);
    // Each request row's ID_TITULAR feeds the query's :ID_TITULAR, so every request lists only the
    // activities of its own data-subject category.
    atividades->linkToParent(QStringLiteral("ID_TITULAR"), QStringLiteral("ID_TITULAR"));
    // The section is printed even when a request matches no activity, so its column titles still
    // appear under that request.
    atividades->setPrintIfEmpty(true);
    ReportBand *cab = atividades->addHeader(16, QStringLiteral("bndTituloAtividades"));
    cab->setRepeatOnNewPage(true); // over the rows it heads on every page they go on to
    const QString titulos[] = {QStringLiteral("ÁREAS DE NEGÓCIOS RELACIONADAS"),
                               QStringLiteral("ATIVIDADES DE TRATAMENTO"),
                               QStringLiteral("HIPÓTESES DE TRATAMENTO")};
    for (int i = 0; i < 3; ++i) {
        ReportText *t = cab->addText({xs[i], 3, 220, 10}, titulos[i]);
        t->setBold(true);
        t->setFontSize(7.5);
    }
    ReportBand *linha = atividades->addDetail(12, QStringLiteral("bndAtividade"));
    // The first two columns stop 6 units short of the next edge to leave a gap; the last one runs
    // to the right edge. With w = 500 the widths are 144, 169 and 175.
    colunaAtividade(linha, {xs[0], 0, xs[1] - xs[0] - 6, 11}, QStringLiteral("TITULO_LOTEMAP"));
    colunaAtividade(linha, {xs[1], 0, xs[2] - xs[1] - 6, 11}, QStringLiteral("TITULO_PROCESSO"));
    colunaAtividade(linha, {xs[2], 0, xs[3] - xs[2], 11}, QStringLiteral("DESC_BL"));
    return r.prepare(erro);
}
