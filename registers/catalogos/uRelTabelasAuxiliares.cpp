/*
 * Two print entry points that build their reports in code. ImprimirListagemCatalogo looks up a
 * page number in a definition table and prints the rows of the query it is given: a header band, a
 * bold description, an optional extra column 150 wide, and an optional long detail below.
 * ImprimirListagemRisco opens two queries of its own on the given connection. It prints each of
 * the licensee's risks by name with its detail, and under each risk its linked security measures
 * in ID_RM order.
 */
#include "uRelTabelasAuxiliares.h"

#include "Dataset.h"
#include "ListingFrame.h"
#include "Report.h"
#include "ReportPreview.h"
#include "Sessao.h"
#include "uFuncoes.h"
#include "uTabelasAuxiliares.h"

#include <QStringList>

#include <iterator>

namespace {

// One catalogue listing. Every string is UTF-8 text, and an empty string means the field is
// absent.
struct DefListagem
{
    const char *nome; // the report form's name
    const char *titulo;
    const char *cabecalho; // heading of the description
    const char *descricao; // field
    const char *detalhe;   // field; empty: none
    const char *extra;     // field; empty: none
    const char *cabecalhoExtra;
};

// By page of the catalogues window.
const DefListagem kListagens[] = {
    {"frmRelListagemBL", "HIPÓTESES DE TRATAMENTO (BASES LEGAIS)", "HIPÓTESE DE TRATAMENTO", "DESC_BL",
     "DET_BL", "", ""},
    {"frmRelListagemPT", "LISTAGEM DOS PRINCÍPIOS PARA O TRATAMENTO DE DADOS", "PRINCÍPIOS PARA O TRATAMENTO",
     "DESC_PT", "DET_PT", "", ""},
    {"frmRelListagemDT", "LSITAGEM DOS DIREITOS DOS TITULARES", "DIREITOS", "DESC_DT", "DET_DT", "PRAZO_DT",
     "PRAZO PARA ATENDIMENTO"},
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"frmRelListagemMS", "SUGESTÕES PARA MEDIDAS DE SEGURANÇA", "MEDIDAS DE SEGURANÇA", "DESC_MS", "DET_MS",
     "DESCPADRAO", "MAPEAMENTO PADRÃO"},
    {"frmRelListagemGT", "TERMOS DE GARANTIA PARA TRANSFERÊNCIAS INTERNACIONAIS",
     "GARANTIAS DE TRANSFERÊNCIA", "DESC_GT", "DET_GT", "", ""},
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"frmRelListagemACE", "QUEM TEM ACESSO AOS DADOS", "QUEM TEM ACESSO", "DESC_ACESSO", "", "", ""},
};

// Converts a UTF-8 C string. It is only called for non-null table entries, since the entry's nome
// is checked first.
QString u(const char *t)
{
    return QString::fromUtf8(t);
}

} // namespace

void ImprimirListagemCatalogo(int pagina, Dataset *qry, QWidget *parent)
{
    // The table is indexed by page number. Nothing is printed for an index out of range, for an
    // entry with a null name (indexes 3 and 6), for a null query, or for a closed query.
    if (pagina < 0 || pagina >= int(std::size(kListagens)) || !kListagens[pagina].nome || !qry ||
        !qry->isActive())
        return;
    const DefListagem &d = kListagens[pagina];

    Report rpt(u(d.nome));
    rpt.setTitle(u(d.titulo));
    ListingFrame::apply(rpt, u(d.titulo), Sessao::nomeOrganizacao(), Sessao::nomeUsuario());
    const double largura = rpt.contentWidth();
    // With an extra column the description narrows by 150. With largura 520, for example, the
    // description spans 0..370 and the extra column 370..520.
    const bool extra = *d.extra != '\0';
    const double larguraDesc = extra ? largura - 150 : largura;
    ReportBand *cab = rpt.addColumnHeader(16, QStringLiteral("cabecalho"));
    cab->addText({0, 2, larguraDesc, 12}, u(d.cabecalho))->setBold(true);
    if (extra)
        cab->addText({larguraDesc, 2, 150, 12}, u(d.cabecalhoExtra))->setBold(true);
    cab->addLine({0, 15}, {largura, 15});

    rpt.body()->setSource(std::make_unique<DatasetRowsSource>(qry)); // the page's row stays put
    // The band is 30 high when there is a detail (the title at y 1, the long field at y 15) and 14
    // high otherwise.
    ReportBand *det = rpt.body()->addDetail(*d.detalhe ? 30 : 14, QStringLiteral("detalhe"));
    det->addField({0, 1, larguraDesc, 12}, u(d.descricao))->setBold(true);
    if (extra)
        det->addField({larguraDesc, 1, 150, 12}, u(d.extra))->setBold(pagina == TfrmTabelasAuxiliares::pgMS);
    if (*d.detalhe)
        ListingFrame::longField(det, {10, 15, largura - 10, 12}, u(d.detalhe));

    rpt.preview(parent);
}

void ImprimirListagemRisco(Connection *conn, QWidget *parent)
{
    if (!conn)
        return;
    Dataset riscos(conn);
    riscos.setSql(
        QStringLiteral("select * from riscoprivacidade WHERE ID_LICENCIADO = :PARAM ORDER BY DESC_RP"));
    // Only the licensee is set here; the measures' PARAM1 comes from each risk through the link
    // below.
    riscos.setParam(QStringLiteral("PARAM"), nID_Licenciado);
    Dataset medidas(conn);
    medidas.setSql(
        QStringLiteral("select RM.*, MS.DESC_MS from riscosmedidas RM "
                       "JOIN medidaseguranca MS ON MS.ID_MS = RM.ID_MS "
                       "WHERE RM.ID_LICENCIADO = :PARAM AND RM.ID_RP = :PARAM1 ORDER BY RM.ID_RM"));
    medidas.setParam(QStringLiteral("PARAM"), nID_Licenciado);

    const QString titulo = QStringLiteral("LISTAGEM DOS RISCOS A PRIVACIDADE E MEDIDAS DE CONTROLE");
    Report rpt(QStringLiteral("frmRelListagemRisco"));
    rpt.setTitle(titulo);
    ListingFrame::apply(rpt, titulo, Sessao::nomeOrganizacao(), Sessao::nomeUsuario());
    const double largura = rpt.contentWidth();

    rpt.body()->setDataset(&riscos, true);
    ReportBand *det = rpt.body()->addDetail(30, QStringLiteral("risco"));
    det->addField({0, 2, largura, 12}, QStringLiteral("DESC_RP"))->setBold(true);
    ListingFrame::longField(det, {10, 16, largura - 10, 12}, QStringLiteral("DET_RP"));

    ReportSection *sub = rpt.body()->addSubDetail(QStringLiteral("medidas"));
    sub->setDataset(&medidas, true);
    // Each risk's ID_RP fills the measures query's PARAM1, so a risk lists only its own measures.
    sub->linkToParent(QStringLiteral("PARAM1"), QStringLiteral("ID_RP"));
    ReportBand *med = sub->addDetail(28, QStringLiteral("medida"));
    med->addField({20, 1, largura - 20, 12}, QStringLiteral("DESC_MS"))->setItalic(true);
    // Measure names are indented 20 and their detail 30.
    ListingFrame::longField(med, {30, 14, largura - 30, 12}, QStringLiteral("DET_RM"));

    rpt.preview(parent);
}
