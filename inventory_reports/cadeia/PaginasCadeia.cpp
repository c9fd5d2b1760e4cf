/*
 * Builds the reports of the chain's pages after the cover. Each constructor names the form,
 * creates its queries and registers the form as its unit's global. Each montar rebuilds the page's
 * report from a ContextoCadeia: header, footer, the activity row, and bands whose fields read that
 * row or per-section queries. Query parameters are bound in open hooks or by linking to a parent
 * row, so a built report prints only the activity whose id it captured. The property sections are
 * driven by a table of SecaoPropriedade rows. The two opinion pages share RelatorioParecer,
 * differing only in title, text column and member column.
 */
#include "PaginasCadeia.h"

#include "Dataset.h"
#include "MapeamentoTresNiveis.h"
#include "Report.h"
#include "ReportElements.h"

using namespace BlocosRelatorio;
using namespace MolduraRelatorio;
using namespace RelatorioInventario;

// Each starts null and is set by its form's constructor through registrarGlobal.
TfrmRelFinalidadeProcesso *frmRelFinalidadeProcesso = nullptr;
TfrmRelMD *frmRelMD = nullptr;
TfrmRelPropriedades *frmRelPropriedades = nullptr;
TfrmRelPareceres *frmRelPareceres = nullptr;
TfrmRelParecerTecnico *frmRelParecerTecnico = nullptr;

namespace {

// Header title shared by the mapping and properties pages; the description page picks its own by
// report type.
const QString TITULO_PAGINAS = QStringLiteral("RELATÓRIO DE TRATAMENTO DE DADOS PESSOAIS");
using RelatorioInventario::SECAO_IDENTIFICACAO;

// A heading band on a tinted strip.
ReportText *titulo(ReportBand *b, double w, const QString &texto, double y = 2)
{
    b->addBox({0, y, w, 15}, QPen(Qt::NoPen), QBrush(QColor(0xD9, 0xE2, 0xF3)));
    // Same rectangle as the strip, inset 4 on each side, so the heading sits on the tint.
    ReportText *t = b->addText({4, y, w - 8, 15}, texto, QStringLiteral("lblTitulo"));
    t->setBold(true);
    t->setFontSize(9);
    return t;
}

// A band printed once, under the parent's row, holding one growing field.
ReportBand *crescente(ReportSection *pai, const QString &nome, double w, const QString &campoTexto,
                      double recuo = 0)
{
    ReportBand *b = pai->addSubDetail(nome)->addDetail(16, nome);
    // The field is named "txt" plus the column, e.g. "txtFINALIDADE_PROCESSO"; recuo shifts and
    // narrows it: w 500, recuo 10 gives x 10, width 490.
    textoCrescente(b, {recuo, 2, w - recuo, 12}, campoTexto, QStringLiteral("txt") + campoTexto);
    return b;
}

} // namespace

// ----------------------------------------------------------------- description

TfrmRelFinalidadeProcesso::TfrmRelFinalidadeProcesso(QWidget *parent)
    : PaginaCadeia(QStringLiteral("rptFinalidade"), parent)
{
    // Set before any printing because novoRelatorio names the report from it:
    // "frmRelFinalidadeProcesso.rptFinalidade".
    setObjectName(QStringLiteral("frmRelFinalidadeProcesso"));
    registrarGlobal(frmRelFinalidadeProcesso, this);
}

Report *TfrmRelFinalidadeProcesso::montar(const ContextoCadeia &ctx)
{
    Report &r = novoRelatorio();
    const double w = r.contentWidth();
    cabecalhoCadeia(r, ctx.dados,
                    ctx.opcoes.ripd() ? QStringLiteral("RIPD - RELATÓRIO DE IMPACTO À PROTEÇÃO DE DADOS")
                                      : QStringLiteral("INVENTÁRIO DAS ATIVIDADES DE TRATAMENTO"));
    rodape(r, ctx.dados);
    // Binds the body to the activity row, so the campo fields below (TITULO_PROCESSO, dates,
    // RESP_PROCESSO) read that row.
    linhaAtividade(r, ctx);
    ReportBand *id = r.body()->addDetail(98, QStringLiteral("bndIdentificacao"));
    titulo(id, w, SECAO_IDENTIFICACAO);
    // c is the label column width; rows are 13 apart from y 20, and the update date pair sits at c
    // + 100 and c + 230 on the creation date's row.
    const double c = 130;
    rotulo(id, {0, 20, c, 12}, QStringLiteral("ÁREA DE NEGÓCIO:"));
    // The area is a fixed string from ctx.dados, not a column of the activity row.
    rotulo(id, {c, 20, w - c, 12}, ctx.dados.tituloArea, false)->setName(QStringLiteral("txtArea"));
    rotulo(id, {0, 33, c, 12}, QStringLiteral("ATIVIDADE:"));
    campo(id, {c, 33, w - c, 12}, QStringLiteral("TITULO_PROCESSO"));
    rotulo(id, {0, 46, c, 12}, QStringLiteral("DATA DE CRIAÇÃO:"));
    campo(id, {c, 46, 90, 12}, QStringLiteral("DTACRI_PROCESSO"));
    rotulo(id, {c + 100, 46, 130, 12}, QStringLiteral("DATA DE ATUALIZAÇÃO:"));
    campo(id, {c + 230, 46, 90, 12}, QStringLiteral("DTAEDI_PROCESSO"));
    rotulo(id, {0, 59, c, 12}, QStringLiteral("RESPONSÁVEL:"));
    campo(id, {c, 59, w - c, 12}, QStringLiteral("RESP_PROCESSO"));
    rotulo(id, {0, 72, c, 12}, QStringLiteral("PAPEL DO AGENTE"));
    ReportText *papel = rotulo(id, {c, 72, w - c, 12}, {}, false);
    papel->setName(QStringLiteral("txtAgente"));
    // Evaluated when printing, from the band's current ID_AGENTE; the band pointer is captured and
    // lives as long as the report.
    papel->setExpression([id] { return textoPapel(id->value(QStringLiteral("ID_AGENTE"))); });
    titulo(id, w, QStringLiteral("DESCRIÇÃO DETALHADA DA ATIVIDADE DE TRATAMENTO"), 84);
    // Purpose, then detailed description, as two growing bands in this order after the
    // identification.
    crescente(r.body(), QStringLiteral("bndFinalidade"), w, QStringLiteral("FINALIDADE_PROCESSO"));
    crescente(r.body(), QStringLiteral("bndDetalhe"), w, QStringLiteral("DETBL_PROCESSO"));
    return &r;
}

// ----------------------------------------------------------------- data mapping

TfrmRelMD::TfrmRelMD(QWidget *parent) : PaginaCadeia(QStringLiteral("rptMD"), parent)
{
    setObjectName(QStringLiteral("frmRelMD"));
    // Built once with the form and reused for every printing; only its connection and activity id
    // change in montar.
    MapeamentoTresNiveis::Opcoes o;
    o.escopo = MapeamentoTresNiveis::Atividade;
    o.itens = MapeamentoTresNiveis::CadaLinha;
    o.legenda = QStringLiteral("Descrição do Item");
    m_md = new MapeamentoTresNiveis(o, this);
    registrarGlobal(frmRelMD, this);
}

Report *TfrmRelMD::montar(const ContextoCadeia &ctx)
{
    Report &r = novoRelatorio();
    cabecalhoCadeia(r, ctx.dados, TITULO_PAGINAS);
    painelIdentificacao(r, ctx, QStringLiteral("MAPEAMENTO DE DADOS"));
    rodape(r, ctx.dados);
    // Set before montar so the mapping's queries run on this printing's connection.
    m_md->setConnection(ctx.conexao);
    const int id = ctx.idProcesso;
    // The id is captured by value, so the mapping keeps the id of this printing.
    m_md->montar(r.body(), [id] { return id; });
    return &r;
}

// ----------------------------------------------------------------- properties

TfrmRelPropriedades::TfrmRelPropriedades(QWidget *parent)
    : PaginaCadeia(QStringLiteral("rptPropriedades"), parent)
{
    setObjectName(QStringLiteral("frmRelPropriedades"));
    // Every property query filters by :ID, bound in secao's open hook; the LEFT JOIN keeps entries
    // whose catalogue row is missing, with a null description.
    qryBL = consulta(
        QStringLiteral("qryBL"),
        QStringLiteral("SELECT B.*, L.DESC_BL FROM blprocesso B LEFT JOIN baseslegais L ON L.ID_BL = "
                       "B.ID_BL WHERE B.ID_PROCESSO = :ID ORDER BY B.ID_BLPROCESSO"));
    qryPT =
        consulta(QStringLiteral("qryPT"),
                 QStringLiteral("SELECT P.*, T.DESC_PT FROM ptprocesso P LEFT JOIN principiostratamento T ON "
                                "T.ID_PT = P.ID_PT WHERE P.ID_PROCESSO = :ID ORDER BY P.ID_PTPROCESSO"));
    qryDT = consulta(QStringLiteral("qryDT"),
                     QStringLiteral("SELECT D.*, T.DESC_DT FROM dtprocesso D LEFT JOIN direitostitular T ON "
                                    "T.ID_DT = D.ID_DT WHERE D.ID_PROCESSO = :ID ORDER BY D.ID_DTPROCESSO"));
    qryRP = consulta(QStringLiteral("qryRP"),
                     QStringLiteral("SELECT R.*, C.DESC_RP FROM rpprocesso R LEFT JOIN riscoprivacidade C ON "
                                    "C.ID_RP = R.ID_RP WHERE R.ID_PROCESSO = :ID ORDER BY R.ID_RPPROCESSO"));
    // Filtered by :RP rather than :ID; montar links it to each risk row's ID_RPPROCESSO.
    qryMEDRP =
        consulta(QStringLiteral("qryMEDRP"),
                 QStringLiteral("SELECT M.*, S.DESC_MS FROM medidasrpprocesso M LEFT JOIN medidaseguranca S "
                                "ON S.ID_MS = M.ID_MS WHERE M.ID_RPPROCESSO = :RP ORDER BY "
                                "M.ID_MEDRPPROCESSO"));
    qryMS = consulta(QStringLiteral("qryMS"),
                     QStringLiteral("SELECT M.*, S.DESC_MS FROM msprocesso M LEFT JOIN medidaseguranca S ON "
                                    "S.ID_MS = M.ID_MS WHERE M.ID_PROCESSO = :ID ORDER BY M.ID_MSPROCESSO"));
    qryGT = consulta(QStringLiteral("qryGT"),
                     QStringLiteral("SELECT G.* FROM gtprocesso G WHERE G.ID_PROCESSO = :ID ORDER BY "
                                    "G.ID_GTPROCESSO"));
    qryCOM = consulta(QStringLiteral("qryCOM"),
                      QStringLiteral("SELECT C.* FROM comprocesso C WHERE C.ID_PROCESSO = :ID ORDER BY "
                                     "C.ID_COMPROCESSO"));
    qryTER = consulta(QStringLiteral("qryTER"),
                      QStringLiteral("SELECT T.* FROM terprocesso T WHERE T.ID_PROCESSO = :ID ORDER BY "
                                     "T.ID_TERPROCESSO"));
    qryAC = consulta(QStringLiteral("qryAC"),
                     QStringLiteral("SELECT A.*, C.DESC_ACESSO FROM acprocesso A LEFT JOIN acesso C ON "
                                    "C.ID_ACESSO = A.ID_ACESSO WHERE A.ID_PROCESSO = :ID ORDER BY "
                                    "A.ID_ACPROCESSO"));
    // Registered after all queries exist.
    registrarGlobal(frmRelPropriedades, this);
}

namespace {

// One row of the section table in TfrmRelPropriedades::montar. The title is read as UTF-8 and the
// column names as Latin-1.
struct SecaoPropriedade
{
    const char *titulo;
    Dataset *ds;
    const char *nome;    // the entry's name
    const char *detalhe; // the entry's text (growing)
    const char *extra;   // a second text, or nullptr
    bool ripd;           // printed only for the RIPD
    int atencao;         // SecaoAtencao, or -1: no mark
    bool rico;           // the text is rich text
};

// A section: its heading, then one entry per row of the activity.
ReportSection *secao(ReportSection *pai, double w, const SecaoPropriedade &s, int idProcesso)
{
    ReportSection *sec = pai->addSubDetail(QString::fromUtf8(s.titulo));
    sec->setDataset(s.ds, true);
    Dataset *ds = s.ds;
    // The activity id is bound only when the section opens, so the query follows the id captured
    // when the report was built.
    sec->setBeforeOpen([ds, idProcesso](ReportSection &) { ds->setParam(QStringLiteral("ID"), idProcesso); });
    sec->setPrintIfEmpty(true);
    ReportBand *cab = sec->addHeader(20, QStringLiteral("bndTitulo"));
    titulo(cab, w, QString::fromUtf8(s.titulo), 4);
    // Height fits the texts: name at y 2, then the extra at 15 if present, then the detail at 15
    // or 28, i.e. band 29 or 42.
    ReportBand *det = sec->addDetail(s.extra ? 42 : 29, QStringLiteral("bndEntrada"));
    // Entries start at x 18 to leave room for the 13-wide attention icon at x 0.
    ReportText *nome =
        campo(det, {18, 2, w - 18, 12}, QString::fromLatin1(s.nome), QStringLiteral("txtNome"));
    nome->setBold(true);
    if (s.atencao >= 0) {
        ReportImage *icone = det->addImage({0, 1, 13, 13}, iconeAtencao(), QStringLiteral("imgAtencao"));
        const SecaoAtencao qual = SecaoAtencao(s.atencao);
        // Visibility is decided per row from that row's attention column, so one icon object
        // serves every entry.
        det->setBeforePrint([icone, qual](ReportBand &b, bool &) {
            icone->setVisible(mostraAtencao(qual, b.value(campoAtencao(qual))));
        });
    }
    double y = 15;
    if (s.extra) {
        textoCrescente(det, {18, y, w - 18, 12}, QString::fromLatin1(s.extra), QStringLiteral("txtExtra"));
        y += 13;
    }
    // Only the international transfer entry sets rico; its detail gets an 8-point default font.
    if (s.rico) {
        ReportRichText *rt = det->addRichText({18, y, w - 18, 12}, QStringLiteral("txtDetalhe"));
        rt->setField(QString::fromLatin1(s.detalhe));
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPointSizeF(8);
        rt->setDefaultFont(f);
    } else {
        textoCrescente(det, {18, y, w - 18, 12}, QString::fromLatin1(s.detalhe),
                       QStringLiteral("txtDetalhe"));
    }
    return sec;
}

} // namespace

Report *TfrmRelPropriedades::montar(const ContextoCadeia &ctx)
{
    Report &r = novoRelatorio();
    const double w = r.contentWidth();
    cabecalhoCadeia(r, ctx.dados, TITULO_PAGINAS);
    painelIdentificacao(r, ctx, QStringLiteral("PROPRIEDADES DA ATIVIDADE DE TRATAMENTO"));
    rodape(r, ctx.dados);
    const int id = ctx.idProcesso;
    using S = SecaoAtencao;
    // Array order is print order; PT, DT and RP carry ripd, so the RoPA prints six sections and
    // the RIPD nine. RP has -1 and therefore no icon.
    const SecaoPropriedade secoes[] = {
        {"HIPÓTESES DE TRATAMENTO - BASES LEGAIS", qryBL, "DESC_BL", "DET_BLPROCESSO", "LEICOMP_BLPROCESSO",
         false, int(S::BasesLegais), false},
        {"PRINCÍPIOS", qryPT, "DESC_PT", "DET_PTPROCESSO", nullptr, true, int(S::Principios), false},
        {"DIREITOS DOS TITULARES", qryDT, "DESC_DT", "DET_DTPROCESSO", nullptr, true, int(S::Direitos),
         false},
        {"INDICADORES DE RISCOS À PRIVACIDADE", qryRP, "DESC_RP", "DET_RPPROCESSO", nullptr, true, -1, false},
        {"MEDIDAS DE SEGURANÇA TÉCNICAS E ADMINISTRATIVAS EM USO", qryMS, "DESC_MS", "DET_MSPROCESSO",
         nullptr, false, int(S::Medidas), false},
        {"TRANSFERÊNCIA INTERNACIONAL DE DADOS", qryGT, "ORGANIZACAO_GT", "COMPORG_GT", nullptr, false,
         int(S::Transferencia), true},
        {"COMPARTILHAMENTO DE DADOS", qryCOM, "ORG_COMPROCESSO", "FIN_COMPROCESSO", nullptr, false,
         int(S::Compartilhamento), false},
        {"CONTRATO COM TERCEIROS", qryTER, "ORG_TERPROCESSO", "OBJ_TERPROCESSO", nullptr, false,
         int(S::Terceiros), false},
        {"QUEM TEM ACESSO AOS DADOS", qryAC, "DESC_ACESSO", "DET_ACPROCESSO", nullptr, false, int(S::Acesso),
         false},
    };
    for (const SecaoPropriedade &s : secoes) {
        if (s.ripd && !ctx.opcoes.ripd())
            continue;
        ReportSection *sec = secao(r.body(), w, s, id);
        // Only the risk section gets the level box and the mitigation sub-section.
        if (s.ds != qryRP)
            continue;
        // The risk's level word on its colour, then the suggested mitigations.
        ReportBand *det = sec->detail();
        // The level box takes the right 110 points; the name is narrowed by 116 so it ends 6
        // points before the box.
        ReportText *nivel = det->addText({w - 110, 2, 110, 12}, {}, QStringLiteral("txtRisco"));
        nivel->setBold(true);
        nivel->setFontSize(8);
        nivel->setAlignment(Qt::AlignCenter);
        // Found by the name secao gives it; if that name changes the lookup returns null and the
        // narrowing is skipped.
        if (ReportText *nome = det->text(QStringLiteral("txtNome")))
            nome->setRect({18, 2, w - 18 - 116, 12});
        // Word and colour are recomputed for each risk row from its probability and impact.
        det->setBeforePrint([nivel](ReportBand &b, bool &) {
            const QString palavra = palavraRisco(b.value(QStringLiteral("PROB_RPPROCESSO")),
                                                 b.value(QStringLiteral("IMPAC_RPPROCESSO")));
            nivel->setText(palavra);
            nivel->setBackground(corRisco(palavra));
        });
        ReportSection *med = sec->addSubDetail(QStringLiteral("secMedidas"));
        med->setDataset(qryMEDRP, true);
        // Binds :RP to the current risk row's ID_RPPROCESSO, so each risk lists only its own
        // measures.
        med->linkToParent(QStringLiteral("RP"), QStringLiteral("ID_RPPROCESSO"));
        // A risk without a measure gets no heading of its own.
        ReportBand *mcab = med->addHeader(16, QStringLiteral("bndSugestoes"));
        ReportText *sug =
            mcab->addText({18, 2, w - 18, 12}, QStringLiteral("SUGESTÕES PARA MITIGAÇÃO DOS RISCOS"),
                          QStringLiteral("lblSugestoes"));
        sug->setBold(true);
        sug->setFontSize(8);
        sug->setItalic(true);
        ReportBand *mdet = med->addDetail(28, QStringLiteral("bndMedida"));
        // Measures are indented to 30, under the risk text at 18.
        campo(mdet, {30, 1, w - 30, 12}, QStringLiteral("DESC_MS"), QStringLiteral("txtMedida"));
        textoCrescente(mdet, {30, 14, w - 30, 12}, QStringLiteral("DET_MEDRPPROCESSO"),
                       QStringLiteral("txtDetalheMedida"));
    }
    return &r;
}

// ----------------------------------------------------------------- opinions

RelatorioParecer::RelatorioParecer(const QString &titulo, const QString &campoTexto,
                                   const QString &campoMembro, QWidget *parent)
    : PaginaCadeia(QStringLiteral("rptFinalidade"), parent), m_titulo(titulo), m_campoTexto(campoTexto)
{
    // The controller's support group, then the activity with the member's name.
    qryGA =
        consulta(QStringLiteral("qryGA"),
                 QStringLiteral("SELECT ID_GRUPOAPOIO, NME_GRUPOAPOIO FROM grupoapoio WHERE ID_CONTROLADOR = "
                                ":CTL ORDER BY NME_GRUPOAPOIO"));
    // The member column is spliced into the join: with "ID_JURIDICO" the ON clause becomes
    // G.ID_GRUPOAPOIO = LT.ID_JURIDICO AND the same controller. NME_RESPONSAVEL is the alias the
    // responsible field reads.
    qryLOTEPROCESSO->setSql(
        QStringLiteral("SELECT LT.*, G.NME_GRUPOAPOIO AS NME_RESPONSAVEL FROM loteprocesso LT "
                       "LEFT JOIN grupoapoio G ON G.ID_GRUPOAPOIO = LT.") +
        campoMembro +
        QStringLiteral(" AND G.ID_CONTROLADOR = LT.ID_CONTROLADOR WHERE LT.ID_PROCESSO = "
                       ":nPARAM0"));
}

Report *RelatorioParecer::montar(const ContextoCadeia &ctx)
{
    Report &r = novoRelatorio();
    const double w = r.contentWidth();
    // Opinions use the flow footer and their own page header instead of cabecalhoCadeia and
    // rodape.
    rodapeFluxo(r, ctx.dados, QStringLiteral("CONTROLADOR:"));
    linhaAtividade(r, ctx);
    // Layout: title 0–16, logo 20–64, four label rows from y 20, 12 apart, and the identification
    // strip at 72, inside the 96-point band.
    ReportBand *cab = r.addPageHeader(96, QStringLiteral("bndCabecalho"));
    ReportText *topo =
        cab->addText({0, 0, w, 16}, QStringLiteral("DETALHAMENTO E ANÁLISE GERAL DA ATIVIDADE DE TRATAMENTO"),
                     QStringLiteral("lblTopo"));
    topo->setBold(true);
    topo->setFontSize(11);
    topo->setAlignment(Qt::AlignCenter);
    // Shrink keeps a large logo within its 60 by 44 box.
    cab->addImage({0, 20, 60, 44}, ctx.dados.logo, QStringLiteral("imgLogo"))->setFit(ReportImage::Shrink);
    const double x = 66;
    rotulo(cab, {x, 20, 150, 11}, QStringLiteral("AGENTE DE TRATAMENTO:"));
    rotulo(cab, {x + 150, 20, w - x - 150, 11}, ctx.dados.controlador, false);
    rotulo(cab, {x, 32, 150, 11}, QStringLiteral("RESPONSÁVEL LEGAL:"));
    rotulo(cab, {x + 150, 32, w - x - 150, 11}, ctx.dados.responsavel, false);
    rotulo(cab, {x, 44, 150, 11}, QStringLiteral("ENCARREGADO:"));
    rotulo(cab, {x + 150, 44, w - x - 150, 11}, ctx.dados.dpo, false);
    rotulo(cab, {x, 56, 150, 11}, QStringLiteral("E-MAIL:"));
    rotulo(cab, {x + 150, 56, w - x - 150, 11}, ctx.dados.emailDpo, false);
    titulo(cab, w, SECAO_IDENTIFICACAO, 72);
    ReportBand *id = r.body()->addDetail(50, QStringLiteral("bndIdentificacao"));
    rotulo(id, {0, 2, 110, 12}, QStringLiteral("ÁREA DE NEGÓCIO:"));
    rotulo(id, {110, 2, w - 110, 12}, ctx.dados.tituloArea, false);
    rotulo(id, {0, 15, 110, 12}, QStringLiteral("ATIVIDADE:"));
    campo(id, {110, 15, w - 110, 12}, QStringLiteral("TITULO_PROCESSO"));
    // The opinion's own title follows the area and activity rows at y 32.
    titulo(id, w, m_titulo, 32);
    crescente(r.body(), QStringLiteral("bndParecer"), w, m_campoTexto);
    // A second sub-detail, so the responsible prints after the growing opinion text.
    ReportBand *resp = r.body()
                           ->addSubDetail(QStringLiteral("bndResponsavel"))
                           ->addDetail(30, QStringLiteral("bndResponsavel"));
    rotulo(resp, {0, 12, 100, 12}, QStringLiteral("RESPONSÁVEL"));
    campo(resp, {100, 12, w - 100, 12}, QStringLiteral("NME_RESPONSAVEL"), QStringLiteral("txtResponsavel"));
    // The group is opened first, as the page does before printing.
    Dataset *ga = qryGA;
    const int ctl = ctx.dados.idControlador;
    // Controller id and dataset are captured by value; the query reopens with that id each time
    // the report prints.
    r.setBeforePrint([ga, ctl](Report &, bool &) {
        ga->setParam(QStringLiteral("CTL"), ctl);
        ga->open();
    });
    return &r;
}

// Opinion text from JURIDICO_PROCESSO, member joined through ID_JURIDICO.
TfrmRelPareceres::TfrmRelPareceres(QWidget *parent)
    : RelatorioParecer(QStringLiteral("PARECER JURÍDICO"), QStringLiteral("JURIDICO_PROCESSO"),
                       QStringLiteral("ID_JURIDICO"), parent)
{
    setObjectName(QStringLiteral("frmRelPareceres"));
    registrarGlobal(frmRelPareceres, this);
}

// Opinion text from TECNICO_PROCESSO, member joined through ID_TECNICO.
TfrmRelParecerTecnico::TfrmRelParecerTecnico(QWidget *parent)
    : RelatorioParecer(QStringLiteral("PARECER TÉCNICO"), QStringLiteral("TECNICO_PROCESSO"),
                       QStringLiteral("ID_TECNICO"), parent)
{
    setObjectName(QStringLiteral("frmRelParecerTecnico"));
    registrarGlobal(frmRelParecerTecnico, this);
}
