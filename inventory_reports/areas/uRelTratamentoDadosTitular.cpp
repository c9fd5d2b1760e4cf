/*
 * Builds the data-subject category report as a finished document. Preparar needs a live
 * connection. It reads the report data for the controller, the category's description, the item
 * names of pillars 1, 5 and 7, and six governance lists for the whole controller. On the first
 * failure it returns an empty pointer and puts that failure's message in erro. It then lays out
 * the header and footer, a subsection of areas and activities fed by qryEntrada, one subsection
 * per governance list and a closing pillar subsection. setItem must come before Preparar, since
 * m_item feeds both the description query and qryEntrada's PARAM.
 */
#include "uRelTratamentoDadosTitular.h"

#include "ConsultasInventario.h"
#include "ConsultasListagens.h"
#include "Dataset.h"
#include "EscopoRelatorio.h"
#include "RelatorioInventario.h"
#include "Report.h"
#include "ReportDocument.h"
#include "ReportElements.h"
#include "ReportSource.h"
#include "Servicos.h"

TfrmRelTratamentoDadosTitular *frmRelTratamentoDadosTitular = nullptr;

using namespace SecoesRelatorio;
using BlocosRelatorio::campo;

TfrmRelTratamentoDadosTitular::TfrmRelTratamentoDadosTitular(QWidget *parent)
    : FormRelatorioInventario(QStringLiteral("frmRelTratamentoDadosTitular"), parent)
{
    // qryEntrada is created once per form under this name and reused by every Preparar; its
    // parameters are set again on each run.
    qryEntrada = consulta(QStringLiteral("qryEntrada"), ConsultasListagens::SqlEntradasItem());
    // Registering makes frmRelTratamentoDadosTitular point here, which the picker checks before it
    // prints.
    m_instancia.registrar(frmRelTratamentoDadosTitular, this);
}

TfrmRelTratamentoDadosTitular::~TfrmRelTratamentoDadosTitular() = default;

std::shared_ptr<ReportDocument> TfrmRelTratamentoDadosTitular::Preparar(QString *erro)
{
    // Without a connection nothing is read: erro gets a fixed message and an empty pointer comes
    // back.
    Connection *c = Servicos::conexao();
    if (!c) {
        if (erro)
            *erro = QStringLiteral("Sem conexão com o banco de dados");
        return {};
    }
    conectar();
    const DadosRelatorioInventario d = dados(c);
    // The scope is the whole controller, so the governance lists and pillar items below cover all
    // of its activities, not only those that use this category.
    const EscopoRelatorio e = EscopoRelatorio::global(d.idControlador);

    QString falha;
    const auto nome = ConsultasInventario::primeiraLinha(
        *c, QStringLiteral("SELECT DESC_ITEM5W2H FROM item5w2h WHERE ID_ITEM5W2H = :ITEM"),
        {{QStringLiteral("ITEM"), m_item}}, &falha);
    // The pillar query runs only when the description query succeeded; an empty nome leaves
    // pilares empty too, so both failures reach the same return with falha's text.
    const auto pilares = nome ? ItensPorPilar(*c, e, {1, 5, 7}, &falha) : std::nullopt;
    if (!pilares) {
        if (erro)
            *erro = falha;
        return {};
    }
    // Each entry pairs a governance list with its section name, its heading and the pares flag,
    // which is passed both to the read and to the layout.
    struct Lista
    {
        ListaGovernanca lista;
        const char *nome;
        const char *titulo;
        bool pares;
    };
    const Lista listas[] = {
        {ListaGovernanca::BasesLegais, "BasesLegais", "HIPÓTESES DE TRATAMENTO - BASES LEGAIS", false},
        {ListaGovernanca::Medidas, "Medidas", "MEDIDAS DE SEGURANÇA TÉCNICAS E ADMINISTRATIVAS EM USO",
         false},
        {ListaGovernanca::Transferencias, "Transferencias", "TRANSFERÊNCIA INTERNACIONAL DE DADOS", true},
        {ListaGovernanca::Compartilhamentos, "Compartilhamentos", "COMPARTILHAMENTO DE DADOS", true},
        {ListaGovernanca::Terceiros, "Terceiros", "CONTRATO COM TERCEIROS ", true},
        {ListaGovernanca::Acessos, "Acessos", "ACESSO AOS DADOS", false},
    };
    // valores keeps the order of listas; the layout loop below relies on the index matching.
    QVector<QVector<ItemGovernanca>> valores;
    // Any list that fails to load aborts the whole report with its message; no partial report is
    // built.
    for (const Lista &l : listas) {
        const auto v = LerListaGovernanca(*c, l.lista, e, l.pares, &falha);
        if (!v) {
            if (erro)
                *erro = falha;
            return {};
        }
        valores << *v;
    }

    Report r(QStringLiteral("rptGeral"));
    r.setTitle(QStringLiteral("RELATÓRIO DE TRATAMENTO DE DADOS PESSOAIS"));
    BlocosRelatorio::pagina(r);
    const double w = r.contentWidth();
    // The subtitle is the first value of the description result, or empty when the id matched no
    // row, as with m_item still 0.
    cabecalhoListagem(r, d.logo, QStringLiteral("RELATÓRIO DE TRATAMENTO DE DADOS PESSOAIS"), d.controlador,
                      nome->isEmpty() ? QString() : TextoRelatorio(nome->first()));
    MolduraRelatorio::rodape(r, d);

    // The body's own band has zero height, so only the subsections attached after it show.
    r.body()->addDetail(0, QStringLiteral("bndCorpo"));
    ReportSection *ent = r.body()->addSubDetail(QStringLiteral("secEntradas"));
    qryEntrada->setParam(QStringLiteral("CONTROLADOR"), d.idControlador);
    qryEntrada->setParam(QStringLiteral("PARAM"), m_item);
    ent->setDataset(qryEntrada, true);
    // With print-if-empty set, the column header still prints when the category has no entries.
    ent->setPrintIfEmpty(true);
    ReportBand *col = ent->addHeader(16, QStringLiteral("bndColunas"));
    // The area column is 250 wide and the activity column starts at 254 and takes the rest; for
    // example, w 535 gives an activity width of 281. The fields at the same x below keep the
    // columns aligned.
    legenda(col, {0, 2, 250, 11}, QStringLiteral("ÁREA DE NEGÓCIO"));
    legenda(col, {254, 2, w - 254, 11}, QStringLiteral("ATIVIDADE"));
    col->addLine({0, 15}, {w, 15});
    ReportBand *linha = ent->addDetail(13, QStringLiteral("bndEntrada"));
    campo(linha, {0, 1, 250, 11}, QStringLiteral("TITULO_LOTEMAP"), QStringLiteral("txtArea"));
    campo(linha, {254, 1, w - 254, 11}, QStringLiteral("TITULO_PROCESSO"), QStringLiteral("txtAtividade"));

    // Each governance list becomes its own section in the order of listas, built from the values
    // read above rather than from a dataset.
    for (int i = 0; i < int(std::size(listas)); ++i)
        secaoLista(r.body(), QString::fromLatin1(listas[i].nome), QString::fromUtf8(listas[i].titulo), w,
                   fonteLista(valores.at(i)), listas[i].pares);
    ReportSection *p = r.body()->addSubDetail(QStringLiteral("secPilares"));
    // The pillar section is fed from the result already in memory through fontePilares, not from a
    // query.
    p->setSource(fontePilares(*pilares));
    ReportBand *pilar = p->addDetail(28, QStringLiteral("bndPilar"));
    campo(pilar, {0, 4, w, 11}, QStringLiteral("NOME_PILAR"), QStringLiteral("txtPilar"))->setBold(true);
    // The item text starts at y 16, under the bold pillar name at y 4, in a band 28 high.
    BlocosRelatorio::textoCrescente(pilar, {0, 16, w, 11}, QStringLiteral("ITENS"),
                                    QStringLiteral("txtItens"));
    // The document returned is whatever prepare produces, and erro is passed straight through to
    // it.
    return r.prepare(erro);
}
