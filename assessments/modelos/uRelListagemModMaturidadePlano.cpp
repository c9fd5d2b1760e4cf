/*
 * Builds the printed listing of the current diagnostic model. The constructor sets up two queries
 * for a model and licensee: its areas and its controls. Preparar binds both queries to the current
 * model and opens them. It then flattens every control into typed text lines in an in-memory table
 * keyed by area, and lays out a report whose body prints one band per area, with that area's lines
 * as a linked sub-detail. A before-print handler on the line band restyles and moves the band's
 * single text field according to each line's kind, and setCompleta must be called before Preparar
 * because the flag is read while the lines are built.
 */
#include "uRelListagemModMaturidadePlano.h"

#include "Connection.h"
#include "Dataset.h"
#include "DiagnosticoAtual.h"
#include "FuncoesBase.h"
#include "Modelos.h"
#include "Report.h"
#include "ReportDocument.h"
#include "ReportElements.h"
#include "ReportSource.h"
#include "Servicos.h"
#include "Sessao.h"
#include "TextosModelos.h"

TfrmRelListagemModMaturidadePlano *frmRelListagemModMaturidadePlano = nullptr;

namespace {

// The kinds of line printed under an area, in the order of a control.
enum Linha
{
    // Stored as ints (Pergunta 0 to Plano 4) in the TIPO column and read back with toInt in the
    // line band's before-print handler.
    Pergunta,
    Explicacao,
    TituloSugestao,
    Sugestao,
    Plano
};

} // namespace

TfrmRelListagemModMaturidadePlano::TfrmRelListagemModMaturidadePlano(QWidget *parent)
    : FormRelatorio(QStringLiteral("frmRelListagemModMaturidadePlano"), parent)
{
    // Areas come by key, not ORDEM, and this order is the order of the blocks in the listing.
    qryGrupo = consulta(QStringLiteral("qryGrupo"),
                        QStringLiteral("SELECT * FROM grupomaturidade WHERE ID_MODMATURIDADE = :MOD AND "
                                       "ID_LICENCIADO = :LIC ORDER BY ID_GRUMATURIDADE"));
    // The LEFT JOIN keeps controls that have no scope article; sorting by area first keeps each
    // area's controls together, with the key breaking ties in ORDEM.
    qryItem = consulta(
        QStringLiteral("qryItem"),
        QStringLiteral(
            "SELECT I.ID_GRUMATURIDADE, I.DESC_ITEMMATURIDADE, I.DET_ITEMMATURIDADE, "
            "I.SUGEST_ITEMMATURIDADE, I.PLANO_ITEMMATURIDADE, E.ARTIGO_ESCOPOLGPD, E.DESC_ESCOPOLGPD "
            "FROM itemmaturidade I LEFT JOIN itemescopolgpd E ON E.ID_ITEMESCOPOLGPD = "
            "I.ID_ITEMESCOPOLGPD WHERE I.ID_MODMATURIDADE = :MOD AND I.ID_LICENCIADO = :LIC "
            "ORDER BY I.ID_GRUMATURIDADE, I.ORDEM, I.ID_ITEMMATURIDADE"));
    // Points the unit's global at this form while it lives, so other code can reach it by that
    // name.
    m_instancia.registrar(frmRelListagemModMaturidadePlano, this);
}

TfrmRelListagemModMaturidadePlano::~TfrmRelListagemModMaturidadePlano() = default;

std::shared_ptr<ReportDocument> TfrmRelListagemModMaturidadePlano::Preparar(QString *erro)
{
    Connection *c = Servicos::conexao();
    const int modelo = DiagnosticoAtual::instancia().modelo();
    // A missing connection or a model id of zero or less yields an empty document, with erro
    // naming which of the two was the cause.
    if (!c || modelo <= 0) {
        if (erro)
            *erro = c ? QStringLiteral("nenhum modelo a imprimir")
                      : QStringLiteral("Sem conexão com o banco de dados");
        return {};
    }
    conectar();
    // Both queries take the same model and licensee, and the first one that fails to open stops
    // preparation with its own error text.
    for (Dataset *ds : {qryGrupo, qryItem}) {
        ds->setParam(QStringLiteral("MOD"), modelo);
        ds->setParam(QStringLiteral("LIC"), nID_Licenciado);
        if (!ds->open()) {
            if (erro)
                *erro = ds->lastError();
            return {};
        }
    }

    // The lines of every control, under the area they belong to.
    auto linhas = std::make_unique<TableSource>(
        QStringList{QStringLiteral("GRU"), QStringLiteral("TIPO"), QStringLiteral("TEXTO")});
    // Each control appends its question, its explanation only when non-empty, the fixed suggestion
    // title, its suggestion even when empty, and the plan only in the complete listing and only
    // when non-empty; a control with no explanation in the simple listing therefore gives three
    // lines.
    for (qryItem->first(); !qryItem->eof(); qryItem->next()) {
        const QVariant gru = qryItem->value(QStringLiteral("ID_GRUMATURIDADE"));
        linhas->addRow({gru, Pergunta, qryItem->value(QStringLiteral("DESC_ITEMMATURIDADE")).toString()});
        const QString explicacao = qryItem->value(QStringLiteral("DET_ITEMMATURIDADE")).toString();
        if (!explicacao.isEmpty())
            linhas->addRow({gru, Explicacao, explicacao});
        linhas->addRow({gru, TituloSugestao, TextosModelos::LISTAGEM_SUGESTAO});
        linhas->addRow({gru, Sugestao, qryItem->value(QStringLiteral("SUGEST_ITEMMATURIDADE")).toString()});
        if (m_completa) {
            const QString plano = Modelos::TextoPlano(qryItem->value(QStringLiteral("PLANO_ITEMMATURIDADE")));
            if (!plano.isEmpty())
                linhas->addRow({gru, Plano, plano});
        }
    }
    linhas->filterBy(QStringLiteral("GRU"), QStringLiteral("GRU"));

    Report r(QStringLiteral("rptModelo"));
    r.setTitle(TextosModelos::LISTAGEM_TITULO);
    QFont fonte = r.defaultFont();
    fonte.setStyleStrategy(QFont::PreferNoShaping);
    r.setDefaultFont(fonte);
    // All header, footer and band geometry below is derived from this printable width.
    const double w = r.contentWidth();

    // The header band is 70 high: organisation at 0, program line at 13, title at 26, wrapped
    // model title at 44 (20 high), and the rule at 67 so that it stays inside the band.
    ReportBand *cab = r.addPageHeader(70, QStringLiteral("bndCabecalho"));
    ReportText *org = cab->addText({0, 0, w, 12}, Sessao::nomeOrganizacao(), QStringLiteral("lblLicenciado"));
    org->setBold(true);
    cab->addText({0, 13, w, 12}, TextosModelos::LISTAGEM_PROGRAMA, QStringLiteral("lblPrograma"))
        ->setFontSize(8);
    ReportText *titulo =
        cab->addText({0, 26, w, 16}, TextosModelos::LISTAGEM_TITULO, QStringLiteral("lblTitulo"));
    titulo->setBold(true);
    titulo->setFontSize(12);
    ReportText *nome =
        cab->addText({0, 44, w, 20}, Modelos::TituloModelo(*c, modelo), QStringLiteral("lblModelo"));
    nome->setBold(true);
    nome->setWordWrap(true);
    cab->addLine({0, 67}, {w, 67});

    ReportBand *rod = r.addPageFooter(20, QStringLiteral("bndRodape"));
    rod->addLine({0, 2}, {w, 2});
    ReportText *dataImpressao =
        rod->addDate({0, 6, 80, 12}, QStringLiteral("dd/MM/yyyy"), QStringLiteral("lblData"));
    // The page number is centred in a box 100 wide; with w = 500 it spans 200 to 300.
    ReportText *pagina = rod->addPageNumber({w / 2 - 50, 6, 100, 12}, QStringLiteral("Página %1"),
                                            QStringLiteral("lblPagina"));
    pagina->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    ReportText *usuario =
        rod->addText({w - 250, 6, 250, 12}, QStringLiteral("USUÁRIO: ") + Sessao::nomeUsuario(),
                     QStringLiteral("lblUsuario"));
    usuario->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (ReportText *t : {dataImpressao, pagina, usuario})
        t->setFontSize(7);

    // The body walks qryGrupo, so one shaded area band prints per area row.
    r.body()->setSource(std::make_unique<DatasetSource>(qryGrupo));
    ReportBand *area = r.body()->addDetail(34, QStringLiteral("bndArea"));
    area->setBackground(QColor(0xE8, 0xF0, 0xE8));
    area->addField({4, 4, w - 8, 12}, QStringLiteral("DESC_GRUMATURIDADE"), QStringLiteral("txtArea"))
        ->setBold(true);
    ReportText *det =
        area->addField({4, 18, w - 8, 12}, QStringLiteral("DET_GRUMATURIDADE"), QStringLiteral("txtDetArea"));
    det->setWordWrap(true);
    det->setAutoStretch(true);
    det->setFontSize(8);

    ReportSection *controles = r.body()->addSubDetail(QStringLiteral("secControles"));
    controles->setSource(std::move(linhas));
    // Each area prints only the lines whose GRU equals its ID_GRUMATURIDADE.
    controles->linkToParent(QStringLiteral("GRU"), QStringLiteral("ID_GRUMATURIDADE"));
    ReportBand *linha = controles->addDetail(14, QStringLiteral("bndLinha"));
    ReportText *txt =
        linha->addField({12, 2, w - 12, 11}, QStringLiteral("TEXTO"), QStringLiteral("txtLinha"));
    txt->setWordWrap(true);
    txt->setAutoStretch(true);
    txt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Captures txt and w by value, and runs before each line prints; because all lines share this
    // one field, every property it depends on is set again each time.
    linha->setBeforePrint([txt, w](ReportBand &b, bool &) {
        const int tipo = b.value(QStringLiteral("TIPO")).toInt();
        // the question and the suggestion's title head the lines under them
        b.setKeepWithNext(tipo == Pergunta || tipo == TituloSugestao);
        txt->setBold(tipo == Pergunta || tipo == TituloSugestao);
        txt->setItalic(tipo == Plano);
        txt->setFontSize(tipo == Pergunta ? 9 : 8);
        // A question is indented 12 with an 8 gap above it, and other lines are indented 24 with a
        // 1 gap. Band height is y + 13, so a question's band is 21 high and other lines are 14.
        const double x = tipo == Pergunta ? 12 : 24;
        const double y = tipo == Pergunta ? 8 : 1;
        txt->setRect({x, y, w - x, 11});
        b.setHeight(y + 13);
    });
    return r.prepare(erro);
}
