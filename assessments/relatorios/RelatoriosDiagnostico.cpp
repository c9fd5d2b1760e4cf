/*
 * Builds the diagnostic papers from a ContextoRelatorioDiagnostico. carregar fills the context's
 * FonteResultados from the open run, either diagnostic or due diligence, and each Preparar* lays
 * out one or more Report objects from that source and prepares them into one ReportDocument. Rows
 * reach the bands as TableSource tables built here: areas, controls, evidence lines and levels.
 * Sub-detail sections are linked to their parent row by AREA, CHAVE or NIVEL. Multi-part papers
 * chain their Reports with setNextReport and prepare from the first; because the Reports are
 * locals, preparing must finish inside the function that built them.
 * VisualizarRelatorioDiagnostico is the common entry: it loads, prepares through a callback, then
 * previews the document or shows the error.
 */
#include "RelatoriosDiagnostico.h"

#include <QFont>
#include <QMap>
#include <QPen>
#include <QSet>

#include <algorithm>

#include "BlocosRelatorio.h"
#include "Caracteres.h"
#include "Clock.h"
#include "Connection.h"
#include "DiagnosticoAtual.h"
#include "Dialogs.h"
#include "FuncoesBase.h"
#include "GraficoRelatorio.h"
#include "GraficosResultados.h"
#include "Paletas.h"
#include "Pontuacao.h"
#include "Radar.h"
#include "RegrasPlano.h"
#include "Report.h"
#include "ReportPreview.h"
#include "ReportSource.h"
#include "Servicos.h"

namespace {

// paginaA4Diag gives every paper this title; capaDiag replaces it with TITULO_CAPA_DIAG.
const QString TITULO_PAPEIS_DIAG = QStringLiteral("LISTAGEM GERAL TESTES");
const QString TITULO_CAPA_DIAG = QStringLiteral("LISTAGEM GERAL");
const QColor AZUL_AREA_DIAG(0x42, 0xA0, 0xFF);
const QColor AZUL_RODAPE_DIAG(0x00, 0x40, 0x80);
const QColor CINZA_DIAG(0x80, 0x80, 0x80);

QString nomeNivelDiag(const FonteResultados &f, int nivel)
{
    // A level missing from the source gives an empty name instead of failing.
    const NivelResultado *n = f.nivel(nivel);
    return n ? n->nome : QString();
}

std::unique_ptr<TableSource> tabelaDiag(const QStringList &colunas, const QVector<QVariantList> &linhas,
                                        const QString &filtro = {})
{
    auto t = std::make_unique<TableSource>(colunas, linhas);
    // Sub-detail sources pass the key column they are linked to their parent by; top-level sources
    // pass none and keep all their rows.
    if (!filtro.isEmpty())
        t->filterBy(filtro, filtro);
    return t;
}

ReportText *textoDiag(ReportBand *b, const QRectF &r, const QString &t, bool negrito = false,
                      double tamanho = 8)
{
    // Static text in the given box; campoDiag is its field counterpart, reading a column of the
    // row being printed.
    ReportText *x = b->addValue(r, t);
    x->setBold(negrito);
    x->setFontSize(tamanho);
    return x;
}

ReportText *campoDiag(ReportBand *b, const QRectF &r, const QString &f, bool negrito = false,
                      double tamanho = 8)
{
    ReportText *x = b->addField(r, f);
    x->setBold(negrito);
    x->setFontSize(tamanho);
    return x;
}

ReportText *crescenteDiag(ReportBand *b, const QRectF &r, const QString &f, double tamanho = 8)
{
    // A field that wraps and stretches, so a long text makes its band taller.
    ReportText *x = campoDiag(b, r, f, false, tamanho);
    x->setWordWrap(true);
    x->setAutoStretch(true);
    return x;
}

// The blue band of an area: its name in bold white (and the detail below when asked).
// It heads the area's controls: never left at a page's foot without the first of them.
ReportBand *bandaAreaDiag(ReportSection *s, double largura, double altura, bool detalhe)
{
    ReportBand *b = s->addDetail(altura);
    b->setKeepWithNext(true);
    b->setBackground(AZUL_AREA_DIAG);
    // The area's name in bold white, leaving a margin of 4 points on each side.
    ReportText *n = campoDiag(b, {4, 2, largura - 8, 12}, QStringLiteral("NOME"), true, 9);
    n->setColor(Qt::white);
    if (detalhe) {
        ReportText *d = crescenteDiag(b, {4, 15, largura - 8, 10}, QStringLiteral("DETALHE"));
        d->setColor(Qt::white);
    }
    return b;
}

// The column headings of an area's controls, on the area's blue under its
// name: printed again at the top of each page the area's controls continue on.
ReportBand *colunasAreaDiag(ReportSection *controles, double altura)
{
    ReportGroup *g = controles->addGroup(QStringLiteral("AREA"));
    g->setRepeatHeader(true);
    ReportBand *b = g->addHeader(altura, QStringLiteral("bndColunas"));
    b->setBackground(AZUL_AREA_DIAG);
    return b;
}

// The areas of the run by ORDEM, keyed for their controls.
QVector<QVariantList> linhasAreasDiag(const ContextoRelatorioDiagnostico &ctx)
{
    // Only the areas of ctx.cenario, in the source's order; each row follows COLUNAS_AREA_DIAG
    // (AREA, NOME, DETALHE).
    QVector<QVariantList> out;
    for (const AreaResultado &a : ctx.fonte.areas)
        if (a.cenario == ctx.cenario)
            out << QVariantList{a.area, a.nome, a.detalhe};
    return out;
}
const QStringList COLUNAS_AREA_DIAG{QStringLiteral("AREA"), QStringLiteral("NOME"),
                                    QStringLiteral("DETALHE")};

void paginaA4Diag(Report &r, QPageLayout::Orientation o = QPageLayout::Portrait)
{
    BlocosRelatorio::pagina(r, o);
    r.setTitle(TITULO_PAPEIS_DIAG);
}

// The cover's header part: banner, logo, agent, legal representative and DPO
// (the summary page of a due-diligence run: the supplier and the model).
void topoCapaDiag(ReportBand *b, const ContextoRelatorioDiagnostico &ctx, double largura, bool resumo = false)
{
    // The cover's banner spans the whole width; the logo is printed only when one is loaded.
    b->addImage({0, 0, largura, 60}, MolduraRelatorio::faixaCapa());
    if (!ctx.dados.logo.isNull())
        b->addImage({4, 64, 80, 50}, ctx.dados.logo);
    textoDiag(b, {90, 64, 200, 11}, QStringLiteral("AGENTE DE TRATAMENTO"), true);
    // the summary's figures stand on the right: the names wrap before them
    const double direita = resumo ? largura - 240 : largura;
    textoDiag(b, {90, 76, direita - 90, 11}, ctx.dados.controlador);
    // Only the summary page of a due-diligence run shows the supplier and the model; the cover,
    // which calls this with resumo false, always shows the legal representative and the DPO.
    const bool fornecedor = resumo && ctx.diligencia;
    textoDiag(b, {90, 89, 70, 11},
              fornecedor ? QStringLiteral("FORNECEDOR:") : QStringLiteral("RESP. LEGAL:"), true);
    textoDiag(b, {160, 89, direita - 160, 11}, fornecedor ? ctx.run().fornecedor : ctx.dados.responsavel);
    textoDiag(b, {90, 102, 70, 11}, fornecedor ? QStringLiteral("MODELO:") : QStringLiteral("DPO:"), true);
    textoDiag(b, {160, 102, direita - 160, 11}, fornecedor ? ctx.run().titulo : ctx.dados.dpo);
}

void rodapeCapaDiag(Report &r, const ContextoRelatorioDiagnostico &ctx)
{
    const double w = r.contentWidth();
    // A footer of 48 points with a box of 46 on the dark blue. Each name is w/2 - 70 wide, so the
    // Validação name ends at w - 70, 20 points clear of the mark at w - 50.
    ReportBand *f = r.addPageFooter(48, QStringLiteral("bndRodapeCapa"));
    f->addBox({0, 0, w, 46}, Qt::NoPen, AZUL_RODAPE_DIAG);
    for (const auto &[x, rotulo, nome] :
         {std::tuple{10.0, QStringLiteral("Edição"), ctx.run().editor},
          std::tuple{w / 2, QStringLiteral("Validação"), ctx.run().validador}}) {
        textoDiag(f, {x, 6, 200, 11}, rotulo, true)->setColor(Qt::white);
        textoDiag(f, {x, 20, w / 2 - 70, 11}, nome)->setColor(Qt::white);
    }
    f->addImage({w - 50, 6, 40, 34}, MolduraRelatorio::marcaRodape());
}

// The cover of both chains: banner, "Diagnóstico de Maturidade" (and a
// subtitle), the run title, the dates. A due-diligence
// run: "Questionário de Avaliação", and under the title the supplier with
// "(OPERADOR)" (the answer sheet: "FOLHA DE REPOSTAS"). *fim: where the cover's
// texts end.
ReportBand *capaDiag(Report &r, const ContextoRelatorioDiagnostico &ctx, const QString &subtitulo,
                     double altura, bool folha = false, double *fim = nullptr)
{
    // paginaA4Diag sets the general title, which the next line replaces with the cover's own
    // title.
    paginaA4Diag(r);
    r.setTitle(TITULO_CAPA_DIAG);
    // the paper is called as its cover reads: the heading, the subtitle, the run
    const QString cabecalhoCapa = ctx.diligencia ? QStringLiteral("Questionário de Avaliação")
                                                 : QStringLiteral("Diagnóstico de Maturidade");
    // The paper's name is the heading, the subtitle (which may be empty) and the run's title;
    // PrepararResultado replaces it for the diagnostic chain.
    r.setPaperName(QStringList{cabecalhoCapa, subtitulo, ctx.run().titulo});
    const double w = r.contentWidth();
    ReportBand *b = r.body()->addDetail(altura, QStringLiteral("bndCapa"));
    topoCapaDiag(b, ctx, w);
    textoDiag(b, {0, 170, w, 30}, cabecalhoCapa, false, 26)->setColor(CINZA_DIAG);
    // The texts go down from y 205. A subtitle pushes the rest down by 30 and a due-diligence run
    // by another 50. For example, without subtitle or due diligence the dates print at 235 and 248
    // and *fim is 261; with both, y is 285 and *fim is 341.
    double y = 205;
    if (!subtitulo.isEmpty()) {
        textoDiag(b, {0, y, w, 26}, subtitulo, false, 20)->setColor(CINZA_DIAG);
        y += 30;
    }
    textoDiag(b, {0, y, w, 16}, ctx.run().titulo, true, 12);
    if (ctx.diligencia) {
        textoDiag(b, {0, y + 22, w, 11}, QStringLiteral("PRESTADOR DE SERVIÇOS / FORNECEDOR"), true);
        textoDiag(b, {0, y + 35, w, 14}, ctx.run().fornecedor, true, 11);
        textoDiag(b, {0, y + 51, w, 11},
                  folha ? QStringLiteral("FOLHA DE REPOSTAS") : QStringLiteral("(OPERADOR)"), true);
        y += 50;
    }
    textoDiag(b, {0, y + 30, 90, 11}, QStringLiteral("Data de Criação"), true);
    textoDiag(b, {90, y + 30, 100, 11}, ctx.run().criacao.toString(QStringLiteral("dd/MM/yyyy")));
    textoDiag(b, {0, y + 43, 90, 11}, QStringLiteral("Última Revisão"), true);
    textoDiag(b, {90, y + 43, 100, 11}, ctx.run().revisao.toString(QStringLiteral("dd/MM/yyyy")));
    if (fim)
        *fim = y + 56;
    // Added to r as its page footer, with the run's editor and validator.
    rodapeCapaDiag(r, ctx);
    return b;
}

// The first six level rows, by id: (name, description); missing ones empty.
QList<QPair<QString, QString>> criteriosDiag(const FonteResultados &f)
{
    QList<QPair<QString, QString>> out;
    // Takes the first six entries of f.niveis in their order and pads with empty pairs, so callers
    // always get exactly six; e.g. four levels give four named rows and two blank ones.
    for (const NivelResultado &n : f.niveis) {
        if (out.size() == 6)
            break;
        out << qMakePair(n.nome, n.descricao);
    }
    while (out.size() < 6)
        out << qMakePair(QString(), QString());
    return out;
}

// ---------------------------------------------------------------- the summary page

struct LinhaResumoDiag
{
    QString sigla, nome;
    double percentual = 0; // the weighted percentage
};

void paginaResumoDiag(Report &r, const ContextoRelatorioDiagnostico &ctx)
{
    paginaA4Diag(r);
    const double w = r.contentWidth();
    const FonteResultados &f = ctx.fonte;
    QList<int> todos;
    QMap<int, QList<int>> porArea; // by area key: creation order
    QMap<int, int> porNivel;
    for (const ItemResultado &it : f.itens) {
        if (it.cenario != ctx.cenario)
            continue;
        todos << it.nivel;
        porArea[it.area] << it.nivel;
        ++porNivel[it.nivel];
    }
    // m is empty when no overall percentage results; the header then prints "-" and no range
    // badge. media is one value drawn as a flat line over every area.
    const std::optional<double> m = Pontuacao::percentualMaturidade(todos);
    const int media = Pontuacao::referenciasGrafico(m).media;
    QList<LinhaResumoDiag> linhas;
    const QHash<int, double> pesos = f.pesos();
    for (auto it = porArea.cbegin(); it != porArea.cend(); ++it) {
        const std::optional<double> p = Pontuacao::percentualPonderado(it.value(), pesos);
        // An area without a weighted percentage is left out of the bars, the table and the radar
        // alike.
        if (!p)
            continue;
        const AreaResultado *a = f.area(ctx.cenario, it.key());
        const QString nome = a ? a->nome : QString();
        // The short label is the abbreviated name cut to at most four characters; an area missing
        // from the source gets an empty name.
        linhas << LinhaResumoDiag{AbreviarNome(nome).left(4), nome, *p};
    }

    // header: banner, agent, the overall figure and the count of controls
    ReportBand *cab = r.addPageHeader(120, QStringLiteral("bndCabecalhoResumo"));
    topoCapaDiag(cab, ctx, w, true);
    // The two figures sit at w - 230 and w - 110, inside the 240 points topoCapaDiag leaves free
    // in summary mode.
    textoDiag(cab, {w - 230, 64, 110, 11}, QStringLiteral("MATURIDADE"), true);
    textoDiag(cab, {w - 230, 76, 110, 16}, m ? TextoPercentual(*m) : QStringLiteral("-"), true, 12);
    if (m) {
        const Pontuacao::Faixa faixa = Pontuacao::faixaMaturidade(*m);
        ReportText *t = textoDiag(cab, {w - 230, 94, 110, 14}, faixa.nome, true);
        t->setBackground(faixa.cor);
        t->setAlignment(Qt::AlignCenter);
    }
    textoDiag(cab, {w - 110, 64, 110, 11}, QStringLiteral("TOTAL DE CONTROLES"), true);
    textoDiag(cab, {w - 110, 76, 110, 16}, QString::number(todos.size()), true, 12)->setColor(Qt::red);

    ReportBand *b = r.body()->addDetail(640, QStringLiteral("bndResumo"));
    GraficoDados barras;
    barras.titulo =
        ctx.diligencia ? QStringLiteral("ANÁLISE DA MATURIDADE") : QStringLiteral("ANÁLISE DA CONFORMIDADE");
    QList<double> valores, maximo, esperado, medias;
    QList<LinhaRadar> raios;
    // Each area adds one category and one value to every series, so the four series stay the same
    // length: its percentage, 100, 50 and the overall media. Its radar radius is the percentage
    // over 100, e.g. 75 gives 0.75.
    for (const LinhaResumoDiag &l : linhas) {
        barras.categorias << l.sigla;
        valores << l.percentual;
        maximo << 100;
        esperado << 50;
        medias << media;
        raios << LinhaRadar{l.percentual / 100,
                            l.sigla,
                            {l.sigla, Caracteres::cortar(l.nome, 30), TextoPercentual(l.percentual)}};
    }
    using GraficosResultados::serie;
    barras.series = {serie(QStringLiteral("MATURIDADE INICIAL"), valores, QStringLiteral("#95DDFF"), false),
                     serie(QStringLiteral("MATURIDADE MÁXIMA"), maximo, QStringLiteral("#00FF40"), true),
                     serie(QStringLiteral("ESPERADO"), esperado, QStringLiteral("#0080C0"), true),
                     serie(QStringLiteral("MÉDIA"), medias, QStringLiteral("#FF8080"), true)};
    addGrafico(b, {0, 0, w, 150}, barras, QStringLiteral("chtConformidade"));

    // The table at the screen's scale (its 9-pixel letters print at 7 points),
    // only as wide as its columns need; the radar takes the rest of the width,
    // without the blank strip under its outer ring.
    const VarianteRadar v = VarianteRadar::resumo();
    // The table is drawn in pixels and printed at 7/9 of a point per pixel. The 285-point strip
    // therefore needs at least int(285 / (7/9)) = 366 pixels of height. A table 360 pixels wide
    // prints 280 points wide and leaves the radar w - 284.
    constexpr double pontosPorPixel = 7.0 / 9.0;
    constexpr double alturaMeio = 285;
    // (more rows than the box holds: the picture grows taller and is shown smaller)
    const QSize minimo = TamanhoMinimoTabelaRadar(raios, v);
    const QSize tabela(minimo.width(), std::max(minimo.height(), int(alturaMeio / pontosPorPixel)));
    const double larguraTabela = tabela.width() * pontosPorPixel;
    ReportImage *imgTabela = b->addImage({0, 155, larguraTabela, alturaMeio},
                                         DesenharTabelaRadar(raios, tabela, v), QStringLiteral("imgTabela"));
    imgTabela->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QImage radar = DesenharRadar(raios, ctx.run().titulo, v);
    ReportImage *imgRadar = b->addImage({larguraTabela + 4, 155, w - larguraTabela - 4, alturaMeio},
                                        radar.copy(AreaDesenhadaRadar(raios, v)), QStringLiteral("imgRadar"));
    imgRadar->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    GraficoDados pizza;
    pizza.tipo = GraficoDados::Pizza;
    pizza.titulo = QStringLiteral("TOTALIZADORES DA MATURIDADE");
    GraficoSerie s;
    // One slice per level present among the run's controls, in ascending level key, with the count
    // of controls as its value.
    for (auto it = porNivel.cbegin(); it != porNivel.cend(); ++it) {
        pizza.categorias << nomeNivelDiag(f, it.key());
        s.valores << it.value();
    }
    pizza.series = {s};
    pizza.marcas = GraficoDados::Valores;
    pizza.legendaAoLado = true; // the level names whole
    ReportGrafico *pz = addGrafico(b, {0, 445, w / 2 - 4, 195}, pizza, QStringLiteral("chtTotalizadores"));
    QFont letra = pz->font();
    letra.setPointSizeF(6.5); // the level names whole beside the pie
    pz->setFont(letra);

    // The criteria take the right half below the pie from y 459, 28 points each; six rows end at
    // 627, inside the band's 640.
    textoDiag(b, {w / 2, 445, w / 2, 11}, QStringLiteral("CRITÉRIOS AVALIATIVOS DA MATURIDADE"), true);
    double y = 459;
    for (const auto &[nome, descricao] : criteriosDiag(f)) {
        textoDiag(b, {w / 2, y, w / 2, 9}, nome, true, 7);
        ReportText *d = textoDiag(b, {w / 2, y + 9, w / 2, 18}, descricao, false, 6);
        d->setWordWrap(true);
        y += 28;
    }
    MolduraRelatorio::rodape(r, ctx.dados);
}

// ---------------------------------------------------------------- the detail

const QStringList COLUNAS_ITEM_DIAG{
    QStringLiteral("AREA"),       QStringLiteral("CHAVE"),      QStringLiteral("ORDEM"),
    QStringLiteral("QUESTAO"),    QStringLiteral("NIVEL"),      QStringLiteral("NOMENIVEL"),
    QStringLiteral("EXPLICACAO"), QStringLiteral("OBSERVACAO"), QStringLiteral("SUGESTAO"),
    QStringLiteral("PROB"),       QStringLiteral("IMPACTO"),    QStringLiteral("RISCO"),
    QStringLiteral("ACAO"),       QStringLiteral("RESIDUAL"),   QStringLiteral("RESPONSAVEL"),
    QStringLiteral("INICIO"),     QStringLiteral("LIMITE"),     QStringLiteral("CONCLUSAO"),
    QStringLiteral("STATUS"),     QStringLiteral("ANOTACAO"),   QStringLiteral("ANOTACAOPLANO")};

// The run's controls by area and ORDEM (all levels unless a filter drops them).
QVector<QVariantList> linhasItensDiag(const ContextoRelatorioDiagnostico &ctx,
                                      const std::function<bool(const ItemResultado &)> &manter = {})
{
    // Keeps the run's controls that pass manter (all of them when manter is empty).
    QList<const ItemResultado *> itens;
    for (const ItemResultado &it : ctx.fonte.itens)
        if (it.cenario == ctx.cenario && (!manter || manter(it)))
            itens << &it;
    // Sorted by ORDEM, then by key; the sort is stable so ties keep the source order. Areas are
    // not sorted here: the AREA link of each section separates them.
    std::stable_sort(itens.begin(), itens.end(), [](const ItemResultado *a, const ItemResultado *b) {
        return std::tie(a->ordem, a->chave) < std::tie(b->ordem, b->chave);
    });
    QVector<QVariantList> out;
    for (const ItemResultado *it : itens) {
        // A response missing from acoes gives an empty name.
        const QString acao = ctx.fonte.acoes.value(it->acao).nome;
        // a due-diligence control not applicable has no probability, impact or class
        const bool semRisco = ctx.diligencia && it->nivel == Pontuacao::NaoAplicavel;
        const QString traco = QStringLiteral("-");
        // The values must follow COLUNAS_ITEM_DIAG position by position: CHAVE at 1 is read by the
        // evidence table, and INICIO, LIMITE and CONCLUSAO at 15 to 17 by PrepararPlanoAcao. The
        // probability prints the first name of its probImpacto pair, the impact the second, and a
        // missing residual prints "-".
        out << QVariantList{it->area,
                            it->chave,
                            it->ordem,
                            it->questao,
                            it->nivel,
                            nomeNivelDiag(ctx.fonte, it->nivel),
                            it->explicacao,
                            it->observacao,
                            it->sugestao,
                            semRisco ? traco : ctx.fonte.probImpacto.value(it->probabilidade).first,
                            semRisco ? traco : ctx.fonte.probImpacto.value(it->impacto).second,
                            semRisco ? traco : Pontuacao::classeRiscoInerente(it->risco),
                            acao,
                            it->residual ? Pontuacao::classeRiscoInerente(*it->residual)
                                         : QStringLiteral("-"),
                            ctx.fonte.pessoas.value(it->pessoa),
                            it->inicio,
                            it->limite,
                            it->conclusao,
                            it->status,
                            it->anotacao,
                            it->anotacaoPlano};
    }
    return out;
}

// The level name on its box colour.
ReportText *caixaNivelDiag(ReportBand *b, const QRectF &r)
{
    // The level name is centred, and its box is recoloured from the row's NIVEL before each row
    // prints.
    ReportText *t = campoDiag(b, r, QStringLiteral("NOMENIVEL"), true, 7);
    t->setAlignment(Qt::AlignCenter);
    b->setBeforePrint([t](ReportBand &band, bool &) {
        t->setBackground(Paletas::corCaixaNivel(band.value(QStringLiteral("NIVEL")).toInt()));
    });
    return t;
}

void paginaDetalheDiag(Report &r, const ContextoRelatorioDiagnostico &ctx, bool completo)
{
    paginaA4Diag(r);
    const double w = r.contentWidth();
    RelatoriosDiagnostico::cabecalho(r, ctx, QStringLiteral("RELATÓRIO DE DIAGNOSTICO"));
    // The top-level rows are the run's areas, each opened by its blue band with its detail.
    r.body()->setSource(tabelaDiag(COLUNAS_AREA_DIAG, linhasAreasDiag(ctx)));
    bandaAreaDiag(r.body(), w, 28, true);

    const QVector<QVariantList> itens = linhasItensDiag(ctx);
    // Under each area, its controls, linked by AREA.
    ReportSection *controles = r.body()->addSubDetail(QStringLiteral("controles"));
    controles->setSource(tabelaDiag(COLUNAS_ITEM_DIAG, itens, QStringLiteral("AREA")));
    controles->linkToParent(QStringLiteral("AREA"), QStringLiteral("AREA"));
    ReportBand *c = controles->addDetail(16, QStringLiteral("bndControle"));
    c->setKeepTogether(true); // a control's question is never parted from its level
    ReportBand *ultima = c;   // the control's last band: where "no evidence" prints
    c->setBackground(QColor(0xFF, 0xFF, 0xEA));
    campoDiag(c, {2, 2, 24, 11}, QStringLiteral("ORDEM"), true);
    crescenteDiag(c, {28, 2, w - 130, 11}, QStringLiteral("QUESTAO"));
    caixaNivelDiag(c, {w - 98, 2, 96, 11});

    // The complete result adds two sections under each control, the explanation and then the
    // observations beside the suggestion. Each uses the same rows linked by CHAVE, so a control
    // prints only its own row.
    if (completo) {
        ReportSection *exp = controles->addSubDetail(QStringLiteral("explicacao"));
        exp->setSource(tabelaDiag(COLUNAS_ITEM_DIAG, itens, QStringLiteral("CHAVE")));
        exp->linkToParent(QStringLiteral("CHAVE"), QStringLiteral("CHAVE"));
        ReportBand *e = exp->addDetail(13, QStringLiteral("bndExplicacao"));
        crescenteDiag(e, {28, 1, w - 30, 11}, QStringLiteral("EXPLICACAO"))->setItalic(true);

        ReportSection *obs = controles->addSubDetail(QStringLiteral("observacoes"));
        obs->setSource(tabelaDiag(COLUNAS_ITEM_DIAG, itens, QStringLiteral("CHAVE")));
        obs->linkToParent(QStringLiteral("CHAVE"), QStringLiteral("CHAVE"));
        ReportBand *o = obs->addDetail(26, QStringLiteral("bndObservacoes"));
        textoDiag(o, {28, 1, w / 2 - 30, 10}, QStringLiteral("OBSERVAÇÕES"), true);
        textoDiag(o, {w / 2 + 2, 1, w / 2 - 2, 10}, QStringLiteral("SUGESTÃO"), true);
        crescenteDiag(o, {28, 12, w / 2 - 30, 11}, QStringLiteral("OBSERVACAO"));
        crescenteDiag(o, {w / 2 + 2, 12, w / 2 - 2, 11}, QStringLiteral("SUGESTAO"));
        ultima = o;
    }

    // evidence: the head prints under every control, over its lines; a
    // control without any ends its own last band with the head and "none",
    // so the head never stands apart from its control
    QVector<QVariantList> evidencias;
    // Each evidence becomes one line "- title: path; link" keyed by the control's CHAVE (column 1
    // of the row); comEvidencia records the keys that have at least one.
    QSet<int> comEvidencia;
    for (const QVariantList &it : itens)
        for (const EvidenciaResultado &e : ctx.fonte.evidencias.value(it.at(1).toInt())) {
            evidencias << QVariantList{it.at(1),
                                       QStringLiteral("- %1: %2; %3").arg(e.titulo, e.caminho, e.link)};
            comEvidencia.insert(it.at(1).toInt());
        }
    // A heading band, then one line per evidence, linked by CHAVE.
    ReportSection *ev = controles->addSubDetail(QStringLiteral("evidencias"));
    ev->setSource(
        tabelaDiag({QStringLiteral("CHAVE"), QStringLiteral("LINHA")}, evidencias, QStringLiteral("CHAVE")));
    ev->linkToParent(QStringLiteral("CHAVE"), QStringLiteral("CHAVE"));
    textoDiag(ev->addHeader(12, QStringLiteral("bndEvidencias")), {28, 1, 200, 10},
              QStringLiteral("REGISTRO DE EVIDÊNCIAS"), true, 7);
    crescenteDiag(ev->addDetail(11), {36, 0, w - 40, 10}, QStringLiteral("LINHA"), 7);

    // The "none" texts are placed below the last band's designed height: the heading at base + 1
    // and the text at base + 12. They are shown only by growing the band by 24 when printing. For
    // example, in the summary the last band is the 16-point control band, which becomes 40 points
    // high for a control without evidence.
    const double base = ultima->height();
    ReportText *semCab =
        textoDiag(ultima, {28, base + 1, 200, 10}, QStringLiteral("REGISTRO DE EVIDÊNCIAS"), true, 7);
    semCab->setName(QStringLiteral("lblSemEvidencia"));
    ReportText *sem = textoDiag(ultima, {36, base + 12, w - 40, 10},
                                QStringLiteral("Nenhuma evidência registrada."), false, 7);
    sem->setName(QStringLiteral("txtSemEvidencia"));
    // The earlier hook is kept and called first; for the control band it is caixaNivelDiag's, so
    // the level colour is not lost.
    const ReportBand::BeforePrint antes = ultima->beforePrint();
    const bool inteira = ultima == c; // the summary's control band, kept whole in any case
    // For each control, the "none" texts are shown and the band grows only when its key has no
    // evidence. The control band always stays whole, and the observation band stays whole only
    // when it carries the "none" texts.
    ultima->setBeforePrint([antes, comEvidencia, semCab, sem, base, inteira](ReportBand &b, bool &imprime) {
        if (antes)
            antes(b, imprime);
        const bool nenhuma = !comEvidencia.contains(b.value(QStringLiteral("CHAVE")).toInt());
        semCab->setVisible(nenhuma);
        sem->setVisible(nenhuma);
        b.setHeight(nenhuma ? base + 24 : base);
        b.setKeepTogether(inteira || nenhuma); // the head and its "none" never part from the control
    });
    MolduraRelatorio::rodape(r, ctx.dados);
}

void paginaNiveisDiag(Report &r, const ContextoRelatorioDiagnostico &ctx)
{
    paginaA4Diag(r);
    const double w = r.contentWidth();
    RelatoriosDiagnostico::cabecalho(r, ctx, QStringLiteral("RELATÓRIO AGRUPADO POR NÍVEL DE MATURIDADE"));
    // The levels present among the run's controls, in ascending order.
    QMap<int, bool> presentes;
    for (const ItemResultado &it : ctx.fonte.itens)
        if (it.cenario == ctx.cenario)
            presentes.insert(it.nivel, true);
    QVector<QVariantList> niveis;
    for (auto it = presentes.cbegin(); it != presentes.cend(); ++it)
        niveis << QVariantList{it.key(), nomeNivelDiag(ctx.fonte, it.key()), QString()};
    r.body()->setSource(
        tabelaDiag({QStringLiteral("NIVEL"), QStringLiteral("NOME"), QStringLiteral("DETALHE")}, niveis));
    bandaAreaDiag(r.body(), w, 16, false);
    // Questions in the source's order, each printed under its level through the NIVEL link.
    QVector<QVariantList> itens;
    for (const ItemResultado &it : ctx.fonte.itens)
        if (it.cenario == ctx.cenario)
            itens << QVariantList{it.nivel, it.questao};
    ReportSection *s = r.body()->addSubDetail(QStringLiteral("controles"));
    s->setSource(
        tabelaDiag({QStringLiteral("NIVEL"), QStringLiteral("QUESTAO")}, itens, QStringLiteral("NIVEL")));
    s->linkToParent(QStringLiteral("NIVEL"), QStringLiteral("NIVEL"));
    ReportBand *d = s->addDetail(12);
    // A small black square before each question.
    d->addBox({4, 3, 5, 5}, Qt::NoPen, Qt::black);
    crescenteDiag(d, {14, 1, w - 16, 10}, QStringLiteral("QUESTAO"));
    MolduraRelatorio::rodape(r, ctx.dados);
}

std::shared_ptr<ReportDocument> prepararCadeiaDiag(std::vector<Report *> cadeia, QString *erro)
{
    // Each Report is chained to the one after it, and the whole chain is prepared from the first;
    // every caller passes at least two Reports.
    for (size_t i = 0; i + 1 < cadeia.size(); ++i)
        cadeia[i]->setNextReport(cadeia[i + 1]);
    return cadeia.front()->prepare(erro);
}

// A cell coloured by its text (probability and impact names, risk classes).
void pintarPorTextoDiag(ReportBand *b,
                        const QList<QPair<ReportText *, std::function<QColor(const QString &)>>> &celulas,
                        ReportText *nivel)
{
    // One hook for the band: the level box is coloured first when one is given, then each listed
    // cell by the text of its own field through its colour function. Setting it replaces any hook
    // the band had before.
    b->setBeforePrint([celulas, nivel](ReportBand &band, bool &) {
        if (nivel)
            nivel->setBackground(Paletas::corCaixaNivel(band.value(QStringLiteral("NIVEL")).toInt()));
        for (const auto &[t, cor] : celulas)
            t->setBackground(cor(band.value(t->field()).toString()));
    });
}

QColor corClasseDiag(const QString &classe)
{
    // A class Paletas gives no valid colour for prints on white.
    const QColor c = Paletas::corClasseRisco(classe);
    return c.isValid() ? c : QColor(Qt::white);
}

// The risk listing: per area of the run its controls with level, probability,
// impact and risk class; a diagnostic run adds the response and the residual
// class (landscape), a due-diligence run prints portrait with the explanation
// and the observation under each control.
void paginaRiscosDiag(Report &r, const ContextoRelatorioDiagnostico &ctx)
{
    const bool dil = ctx.diligencia;
    // Due diligence prints portrait; the diagnostic, with its three extra columns, prints
    // landscape.
    paginaA4Diag(r, dil ? QPageLayout::Portrait : QPageLayout::Landscape);
    const double w = r.contentWidth();
    RelatoriosDiagnostico::cabecalho(r, ctx,
                                     dil ? QStringLiteral("RELATÓRIO RISCOS DO DUE DILIGENCE")
                                         : QStringLiteral("RELATÓRIO RISCOS DE CONFORMIDADE"));
    r.body()->setSource(tabelaDiag(COLUNAS_AREA_DIAG, linhasAreasDiag(ctx)));
    bandaAreaDiag(r.body(), w, 16, false);
    ReportSection *s = r.body()->addSubDetail(QStringLiteral("controles"));
    ReportBand *a = colunasAreaDiag(s, 24);
    // the columns after the question, left to right: head, field, width
    struct ColunaRiscoDiag
    {
        QString cabecalho, campo;
        double largura;
    };
    // The fixed columns take 310 points in due diligence (90 + 80 + 80 + 60) and 420 in the
    // diagnostic (310 - 60 + 60 + 55 + 55).
    QList<ColunaRiscoDiag> colunas{{QStringLiteral("MATURIDADE"), QStringLiteral("NOMENIVEL"), 90},
                                   {QStringLiteral("PROBABIL."), QStringLiteral("PROB"), 80},
                                   {QStringLiteral("IMPACTO"), QStringLiteral("IMPACTO"), 80}};
    if (dil)
        colunas << ColunaRiscoDiag{QStringLiteral("RISCO"), QStringLiteral("RISCO"), 60};
    else
        colunas << ColunaRiscoDiag{QStringLiteral("INICIAL"), QStringLiteral("RISCO"), 60}
                << ColunaRiscoDiag{QStringLiteral("AÇÃO"), QStringLiteral("ACAO"), 55}
                << ColunaRiscoDiag{QStringLiteral("FINAL"), QStringLiteral("RESIDUAL"), 55};
    // x becomes the start of the first fixed column, w minus their widths; the question gets the
    // space from 30 to x.
    double x = w;
    for (const ColunaRiscoDiag &c : colunas)
        x -= c.largura;
    const double xQuestao = 30;
    textoDiag(a, {2, 11, 26, 10}, QStringLiteral("ID"), true, 7)->setColor(Qt::white);
    textoDiag(a, {xQuestao, 11, x - xQuestao, 10}, QStringLiteral("QUESTÃO DO DIAGNÓSTICO"), true, 7)
        ->setColor(Qt::white);

    const QVector<QVariantList> itens = linhasItensDiag(ctx);
    s->setSource(tabelaDiag(COLUNAS_ITEM_DIAG, itens, QStringLiteral("AREA")));
    s->linkToParent(QStringLiteral("AREA"), QStringLiteral("AREA"));
    ReportBand *d = s->addDetail(14, QStringLiteral("bndControle"));
    d->setKeepTogether(true); // a control's question is never parted from its values
    if (dil)
        d->setBackground(QColor(0xE6, 0xF2, 0xFF));
    campoDiag(d, {2, 1, 26, 11}, QStringLiteral("ORDEM"));
    crescenteDiag(d, {xQuestao, 1, x - xQuestao - 4, 11}, QStringLiteral("QUESTAO"));
    QMap<QString, ReportText *> celulas;
    // xRisco is where PROB starts, just after the 90-point level column.
    const double xRisco = x + colunas.at(0).largura;
    for (const ColunaRiscoDiag &c : colunas) {
        textoDiag(a, {x, 11, c.largura, 10}, c.cabecalho, true, 7)->setColor(Qt::white);
        // Every value is bold except probability and impact.
        const bool negrito = c.campo != QStringLiteral("PROB") && c.campo != QStringLiteral("IMPACTO");
        celulas.insert(c.campo, campoDiag(d, {x, 1, c.largura - 4, 11}, c.campo, negrito, 7));
        x += c.largura;
    }
    // The start of the last column (FINAL, 55 points wide), where "RISCO" is written above its
    // heading.
    const double xFinal = w - colunas.constLast().largura;
    // The group heading starts over PROB in due diligence. In the diagnostic it starts at xRisco +
    // 160, which is where INICIAL begins after the two 80-point columns.
    textoDiag(a, {dil ? xRisco : xRisco + 160, 0, 170, 10}, QStringLiteral("RISCO DE CONFORMIDADE"), true, 7)
        ->setColor(Qt::white);
    if (!dil)
        textoDiag(a, {xFinal, 0, 50, 10}, QStringLiteral("RISCO"), true, 7)->setColor(Qt::white);
    // Probability and impact colours depend on the kind of run, which only changes the lowest
    // grade.
    const auto corPI = [dil](const QString &nome) {
        return RelatoriosDiagnostico::corProbabilidadeImpacto(nome, dil);
    };
    // Probability, impact and risk class are always coloured; the residual class only in the
    // diagnostic, where it exists.
    QList<QPair<ReportText *, std::function<QColor(const QString &)>>> pintar{
        {celulas.value(QStringLiteral("PROB")), corPI},
        {celulas.value(QStringLiteral("IMPACTO")), corPI},
        {celulas.value(QStringLiteral("RISCO")), corClasseDiag}};
    if (!dil)
        pintar << qMakePair(celulas.value(QStringLiteral("RESIDUAL")),
                            std::function<QColor(const QString &)>(corClasseDiag));
    pintarPorTextoDiag(d, pintar, celulas.value(QStringLiteral("NOMENIVEL")));
    // ACAO exists only in the diagnostic. Its hook wraps the colouring hook just set, so the cell
    // colours still apply, then colours the response's text by its name.
    if (ReportText *acao = celulas.value(QStringLiteral("ACAO"))) {
        ReportBand::BeforePrint cores = d->beforePrint();
        d->setBeforePrint([cores, acao](ReportBand &band, bool &print) {
            cores(band, print);
            acao->setColor(
                RelatoriosDiagnostico::corTextoAcao(band.value(QStringLiteral("ACAO")).toString()));
        });
    }
    if (dil) {
        // the explanation under the question, the observation beside it
        ReportSection *e = s->addSubDetail(QStringLiteral("explicacao"));
        e->setSource(tabelaDiag(COLUNAS_ITEM_DIAG, itens, QStringLiteral("CHAVE")));
        e->linkToParent(QStringLiteral("CHAVE"), QStringLiteral("CHAVE"));
        ReportBand *eb = e->addDetail(13, QStringLiteral("bndExplicacao"));
        // meio is halfway between the question's start and the right margin: the explanation takes
        // the left part, the notes (ANOTACAO) the right.
        const double meio = xQuestao + (w - xQuestao) / 2;
        crescenteDiag(eb, {xQuestao, 1, meio - xQuestao - 4, 11}, QStringLiteral("EXPLICACAO"), 7)
            ->setItalic(true);
        crescenteDiag(eb, {meio, 1, w - meio, 11}, QStringLiteral("ANOTACAO"), 7);
    }
    MolduraRelatorio::rodape(r, ctx.dados);
}

} // namespace

const CenarioResultado &ContextoRelatorioDiagnostico::run() const
{
    // A run missing from the source returns this static empty record, so callers read empty titles
    // and names instead of checking for null.
    static const CenarioResultado vazio;
    const CenarioResultado *c = fonte.cenario(cenario);
    return c ? *c : vazio;
}

bool ContextoRelatorioDiagnostico::carregar(ContextoRelatorioDiagnostico &ctx, QString *erro, bool diligencia)
{
    const DiagnosticoAtual &atual = DiagnosticoAtual::instancia();
    // The kind, the run, today and the letterhead data are set before the connection check, so
    // they are filled even when loading returns false; without a connection the result is false
    // and erro is left as it was.
    ctx.diligencia = diligencia;
    ctx.cenario = diligencia ? atual.diligencia() : atual.cenario();
    ctx.hoje = Clock::today();
    ctx.dados = DadosRelatorio::atuais();
    Connection *c = Servicos::conexao();
    if (!c)
        return false;
    // Due diligence loads its run for the licensee alone; the diagnostic loads one run of the
    // licensee's current controller.
    if (diligencia)
        return CarregarFonteDiligencia(*c, nID_Licenciado, ctx.cenario, ctx.fonte, erro);
    return CarregarFonteDiagnostico(
        *c, EscopoFonte::cenarioUnico(nID_Licenciado, nID_Controlador, ctx.cenario), ctx.fonte, erro);
}

namespace RelatoriosDiagnostico {

ReportBand *cabecalho(Report &r, const ContextoRelatorioDiagnostico &ctx, const QString &titulo,
                      const QString &primeiraLinha)
{
    const double w = r.contentWidth();
    // The paper name is set only when none was set before, so a name from the cover or from
    // PrepararPlanoAcao stands.
    if (r.paperName().isEmpty())
        r.setPaperName(QStringList{titulo, ctx.run().titulo});
    // Due diligence needs 84 points for the supplier box; the diagnostic header is 44.
    ReportBand *b = r.addPageHeader(ctx.diligencia ? 84 : 44, QStringLiteral("bndCabecalho"));
    textoDiag(b, {0, 0, w / 2, 12}, primeiraLinha, true, 9)->setColor(CINZA_DIAG);
    ReportText *lbl = textoDiag(b, {0, 13, w / 2, 12}, titulo, true, 9);
    lbl->setColor(CINZA_DIAG);
    lbl->setName(QStringLiteral("lblTitulo"));
    // The diagnostic shows the run's title at the top right; due diligence shows it inside the
    // supplier box.
    if (!ctx.diligencia) {
        ReportText *t = textoDiag(b, {w / 2, 0, w / 2, 12}, ctx.run().titulo, true, 9);
        t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    textoDiag(b, {0, 28, 120, 11}, QStringLiteral("AGENTE DE TRATAMENTO:"), false);
    textoDiag(b, {120, 28, w - 120, 11}, ctx.dados.controlador, true);
    if (ctx.diligencia) {
        b->addBox({0, 42, w, 38}, QPen(CINZA_DIAG), Qt::NoBrush);
        textoDiag(b, {4, 44, w - 8, 11}, QStringLiteral("IDENTIFICAÇÃO DO FORNECEDOR / OPERDOR"), true)
            ->setColor(CINZA_DIAG);
        textoDiag(b, {4, 56, 120, 11}, QStringLiteral("MODELO APLICADO"), false);
        textoDiag(b, {124, 56, w - 128, 11}, ctx.run().titulo, true);
        textoDiag(b, {4, 68, 120, 11}, QStringLiteral("OPERADOR / TERCEIRO"), false);
        textoDiag(b, {124, 68, w - 128, 11}, ctx.run().fornecedor, true);
    }
    // A rule 2 points above the band's bottom: at 42 in the diagnostic, at 82 in due diligence.
    b->addLine({0, b->height() - 2}, {w, b->height() - 2});
    return b;
}

// Public access to the same text, field and growing-field helpers the pages here use.
ReportText *texto(ReportBand *b, const QRectF &r, const QString &t, bool negrito, double tamanho)
{
    return textoDiag(b, r, t, negrito, tamanho);
}

ReportText *campo(ReportBand *b, const QRectF &r, const QString &f, bool negrito, double tamanho)
{
    return campoDiag(b, r, f, negrito, tamanho);
}

ReportText *crescente(ReportBand *b, const QRectF &r, const QString &f, double tamanho)
{
    return crescenteDiag(b, r, f, tamanho);
}

ReportBand *capa(Report &r, const ContextoRelatorioDiagnostico &ctx, const QString &subtitulo, double altura)
{
    return capaDiag(r, ctx, subtitulo, altura);
}

std::shared_ptr<ReportDocument> PrepararResultado(const ContextoRelatorioDiagnostico &ctx, bool completo,
                                                  QString *erro)
{
    Report rptGeral(QStringLiteral("rptGeral"));
    // The cover band is 520 points high, with no subtitle.
    capaDiag(rptGeral, ctx, {}, 520);
    if (!ctx.diligencia) {
        // the whole result and the summary open with the same cover: named as
        // the workspace's menu names them
        rptGeral.setPaperName(QStringList{QStringLiteral("Diagnóstico de Maturidade"),
                                          completo ? QStringLiteral("Resultado Completo")
                                                   : QStringLiteral("Resultado Resumido"),
                                          ctx.run().titulo});
    }
    Report rptCapa(ctx.diligencia ? QStringLiteral("rptCapaDiagnosticoDiligencia")
                                  : QStringLiteral("rptCapaDiagnostico"));
    // The summary page follows the cover in both kinds of run.
    paginaResumoDiag(rptCapa, ctx);
    Report rptDiagnostico(QStringLiteral("rptDiagnostico"));
    Report rptDiagnosticoMaturidade(QStringLiteral("rptDiagnosticoMaturidade"));
    if (ctx.diligencia) { // the risk listing closes the due-diligence chain
        paginaRiscosDiag(rptDiagnostico, ctx);
        return prepararCadeiaDiag({&rptGeral, &rptCapa, &rptDiagnostico}, erro);
    }
    paginaDetalheDiag(rptDiagnostico, ctx, completo);
    paginaNiveisDiag(rptDiagnosticoMaturidade, ctx);
    // The diagnostic chain: cover, summary, detail of the controls, then the controls grouped by
    // level; completo only adds the explanation and observation sections to the detail.
    return prepararCadeiaDiag({&rptGeral, &rptCapa, &rptDiagnostico, &rptDiagnosticoMaturidade}, erro);
}

std::shared_ptr<ReportDocument> PrepararRiscosLegais(const ContextoRelatorioDiagnostico &ctx, QString *erro)
{
    // The risk listing alone, with no cover.
    Report r(QStringLiteral("rptGeral"));
    paginaRiscosDiag(r, ctx);
    return r.prepare(erro);
}

QStringList titulosAcaoPlano()
{
    // Nine headings from the risk to the second day count, shared with the monitor's filtered
    // report.
    return {QStringLiteral("RISCO"),     QStringLiteral("AÇÃO"),   QStringLiteral("RESPONSÁVEL"),
            QStringLiteral("INICIO"),    QStringLiteral("LIMITE"), QStringLiteral("DIAS"),
            QStringLiteral("CONCLUSÃO"), QStringLiteral("ATRASO"), QStringLiteral("DIAS")};
}

std::shared_ptr<ReportDocument> PrepararPlanoAcao(const ContextoRelatorioDiagnostico &ctx, bool detalhado,
                                                  QString *erro)
{
    Report r(QStringLiteral("rptGeral"));
    paginaA4Diag(r, QPageLayout::Landscape);
    const double w = r.contentWidth();
    // the detailed and the summary plan print the same heading: named as the
    // workspace's menu names them
    const QString nome = detalhado ? QStringLiteral("RELATÓRIO DETALHADO DO PLANO DE AÇÃO")
                                   : QStringLiteral("RELATÓRIO RESUMIDO DO PLANO DE AÇÃO");
    r.setPaperName(QStringList{nome, ctx.run().titulo});
    cabecalho(r, ctx, QStringLiteral("RELATÓRIO GERAL DO PLANO DE AÇÃO"));
    r.body()->setSource(tabelaDiag(COLUNAS_AREA_DIAG, linhasAreasDiag(ctx)));
    bandaAreaDiag(r.body(), w, 16, false);
    ReportSection *s = r.body()->addSubDetail(QStringLiteral("controles"));
    ReportBand *a = colunasAreaDiag(s, 24);
    // the question takes what the fixed columns leave
    const double x0 = w - 560;
    const double xs[] = {2,        x0,       x0 + 64,  x0 + 112, x0 + 166, x0 + 246,
                         x0 + 296, x0 + 346, x0 + 380, x0 + 430, x0 + 466, x0 + 500};
    const QStringList heads =
        QStringList{QStringLiteral("CONTROLE DO DIAGNÓSTICO"), QStringLiteral("MATURIDADE")} +
        titulosAcaoPlano();
    for (int i = 0; i < heads.size(); ++i)
        textoDiag(a, {xs[i], 11, xs[i + 1] - xs[i] - 2, 10}, heads.at(i), true, 6.5)->setColor(Qt::white);
    // PREVISÃO sits over the first DIAS column (heading 7) and REALIZADO over the second (heading
    // 10).
    textoDiag(a, {xs[7] - 8, 0, 50, 10}, QStringLiteral("PREVISÃO"), true, 6.5)->setColor(Qt::white);
    textoDiag(a, {xs[10], 0, 40, 10}, QStringLiteral("REALIZADO"), true, 6.5)->setColor(Qt::white);

    // Only rated controls whose response is known to the source are listed.
    QVector<QVariantList> itens = linhasItensDiag(ctx, [&ctx](const ItemResultado &it) {
        return Pontuacao::avaliado(it.nivel) && ctx.fonte.acoes.contains(it.acao);
    });
    // the day columns, from the plan rules
    QStringList colunas = COLUNAS_ITEM_DIAG;
    colunas << QStringLiteral("DIASPREV") << QStringLiteral("ATRASO") << QStringLiteral("DIASREAL");
    for (QVariantList &l : itens) {
        const QVariant ini = l.at(15), lim = l.at(16), con = l.at(17);
        l << PlanoAcao::TextoDiasPrevisao(ini, lim)
          << PlanoAcao::TextoAtrasoConclusao(ini, lim, con, ctx.hoje)
          << PlanoAcao::TextoDiasRealizado(ini, con);
    }
    s->setSource(tabelaDiag(colunas, itens, QStringLiteral("AREA")));
    s->linkToParent(QStringLiteral("AREA"), QStringLiteral("AREA"));
    ReportBand *d = s->addDetail(14, QStringLiteral("bndControle"));
    d->setKeepTogether(true); // a control's question is never parted from its values
    // Only the detailed plan shades the control rows.
    d->setBackground(detalhado ? QColor(0xFF, 0xFF, 0xEA) : QColor(Qt::white));
    crescenteDiag(d, {xs[0], 1, xs[1] - 4, 11}, QStringLiteral("QUESTAO"), 7);
    ReportText *nivel = campoDiag(d, {xs[1], 1, 62, 11}, QStringLiteral("NOMENIVEL"), true, 6);
    ReportText *risco = campoDiag(d, {xs[2], 1, 46, 11}, QStringLiteral("RISCO"), true, 6.5);
    campoDiag(d, {xs[3], 1, 52, 11}, QStringLiteral("ACAO"), false, 6.5);
    campoDiag(d, {xs[4], 1, 78, 11}, QStringLiteral("RESPONSAVEL"), false, 6.5);
    // Dates print as dd/MM/yyyy; a value that is not a valid date prints empty.
    const auto data = [](const QVariant &v) { return v.toDate().toString(QStringLiteral("dd/MM/yyyy")); };
    campoDiag(d, {xs[5], 1, 48, 11}, QStringLiteral("INICIO"), false, 6.5)->setFormatter(data);
    ReportText *lim = campoDiag(d, {xs[6], 1, 48, 11}, QStringLiteral("LIMITE"), true, 6.5);
    lim->setFormatter(data);
    lim->setColor(Qt::red);
    campoDiag(d, {xs[7], 1, 28, 11}, QStringLiteral("DIASPREV"), false, 6.5);
    campoDiag(d, {xs[8], 1, 48, 11}, QStringLiteral("CONCLUSAO"), false, 6.5)->setFormatter(data);
    campoDiag(d, {xs[9], 1, 28, 11}, QStringLiteral("ATRASO"), false, 6.5);
    campoDiag(d, {xs[10], 1, 28, 11}, QStringLiteral("DIASREAL"), false, 6.5);
    ReportText *status = campoDiag(d, {xs[11], 1, w - xs[11], 11}, QStringLiteral("STATUS"), true, 6.5);
    status->setAlignment(Qt::AlignCenter);
    // The risk class and the status colour their cells, and the level box follows NIVEL, for each
    // row.
    pintarPorTextoDiag(d, {{risco, corClasseDiag}, {status, corStatus}}, nivel);

    if (detalhado) {
        // The detailed plan adds one band under each control, linked by CHAVE: observations beside
        // the suggestion, then the two sets of notes.
        ReportSection *o = s->addSubDetail(QStringLiteral("observacoes"));
        o->setSource(tabelaDiag(colunas, itens, QStringLiteral("CHAVE")));
        o->linkToParent(QStringLiteral("CHAVE"), QStringLiteral("CHAVE"));
        ReportBand *ob = o->addDetail(50, QStringLiteral("bndObservacoes"));
        textoDiag(ob, {2, 1, w / 2 - 4, 10}, QStringLiteral("OBSERVAÇÕES"), true, 7);
        textoDiag(ob, {w / 2, 1, w / 2, 10}, QStringLiteral("SUGESTÃO DA AÇÃO"), true, 7);
        crescenteDiag(ob, {2, 11, w / 2 - 4, 10}, QStringLiteral("OBSERVACAO"), 7);
        crescenteDiag(ob, {w / 2, 11, w / 2, 10}, QStringLiteral("SUGESTAO"), 7);
        textoDiag(ob, {2, 25, w / 2 - 4, 10}, QStringLiteral("ANOTAÇÕES DO DIAGNÓSTICO"), true, 7);
        textoDiag(ob, {w / 2, 25, w / 2, 10}, QStringLiteral("ANOTAÇÕES DO PLANO DE AÇÃO"), true, 7);
        crescenteDiag(ob, {2, 36, w / 2 - 4, 10}, QStringLiteral("ANOTACAO"), 7);
        crescenteDiag(ob, {w / 2, 36, w / 2, 10}, QStringLiteral("ANOTACAOPLANO"), 7);
    }
    MolduraRelatorio::rodape(r, ctx.dados);
    return r.prepare(erro);
}

std::shared_ptr<ReportDocument> PrepararFolhaResposta(const ContextoRelatorioDiagnostico &ctx, QString *erro)
{
    Report rptGeral(QStringLiteral("rptGeral"));
    double fimCapa = 0;
    // Only the diagnostic gets the "Folha de Resposta" subtitle; folha = true makes a
    // due-diligence cover name the answer sheet under the supplier.
    ReportBand *c = capaDiag(rptGeral, ctx, ctx.diligencia ? QString() : QStringLiteral("Folha de Resposta"),
                             690, true, &fimCapa);
    const double w = rptGeral.contentWidth();
    // The criteria start at 320 or 12 points below the cover's texts, whichever is lower on the
    // page. For example, a cover ending at 341 puts them at 353.
    const double yCriterios = qMax(320.0, fimCapa + 12);
    textoDiag(c, {0, yCriterios, w, 12}, QStringLiteral("CRITÉRIOS AVALIATIVOS DA MATURIDADE"), true, 9);
    double y = yCriterios + 16;
    int i = 0;
    for (const auto &[nome, descricao] : criteriosDiag(ctx.fonte)) {
        // The first five criteria are numbered 1 to 5 and the sixth NA, as in the answer boxes of
        // each control.
        const QString numero = i < 5 ? QStringLiteral("%1 - ").arg(i + 1) : QStringLiteral("NA - ");
        textoDiag(c, {0, y, w, 11}, numero + nome, true);
        textoDiag(c, {12, y + 11, w - 12, 20}, descricao, false, 7)->setWordWrap(true);
        // 36 points per criterion, so the six take 216.
        y += 36;
        ++i;
    }
    textoDiag(c, {0, y + 8, 300, 11}, QStringLiteral("RESPONDENTE"), true);
    textoDiag(c, {w - 150, y + 8, 150, 11}, QStringLiteral("DATA DA RESPOSTA"), true);
    // Each answer box is drawn with its left and bottom edges only.
    for (const QRectF &caixa : {QRectF(0, y + 20, w - 170, 30), QRectF(w - 150, y + 20, 150, 30)}) {
        c->addLine(caixa.topLeft(), caixa.bottomLeft());
        c->addLine(caixa.bottomLeft(), caixa.bottomRight());
    }

    Report rptDiagnostico(QStringLiteral("rptDiagnostico"));
    paginaA4Diag(rptDiagnostico);
    // Due diligence has a one-line title; the diagnostic adds a first line above its title.
    if (ctx.diligencia)
        cabecalho(rptDiagnostico, ctx, QStringLiteral("DUE DILIGENCE DE TERCEIROS"));
    else
        cabecalho(rptDiagnostico, ctx, QStringLiteral("FOLHA DE RESPOSTA DO DIAGNÓSTICO"),
                  QStringLiteral("DIAGNÓSTICO DE MATURIDADE"));
    rptDiagnostico.body()->setSource(tabelaDiag(COLUNAS_AREA_DIAG, linhasAreasDiag(ctx)));
    // A 40-point area band with its detail, and "GRAU DE MATURIDADE" at the right of its last row.
    ReportBand *a = bandaAreaDiag(rptDiagnostico.body(), w, 40, true);
    textoDiag(a, {w - 150, 28, 148, 10}, QStringLiteral("GRAU DE MATURIDADE"), true, 7)->setColor(Qt::white);
    const QVector<QVariantList> itens = linhasItensDiag(ctx);
    ReportSection *s = rptDiagnostico.body()->addSubDetail(QStringLiteral("controles"));
    s->setSource(tabelaDiag(COLUNAS_ITEM_DIAG, itens, QStringLiteral("AREA")));
    s->linkToParent(QStringLiteral("AREA"), QStringLiteral("AREA"));
    ReportBand *d = s->addDetail(14, QStringLiteral("bndControle"));
    d->setKeepWithNext(true); // the question in bold heads its explanation
    d->setBackground(QColor(0xEC, 0xF8, 0xFF));
    campoDiag(d, {2, 1, 24, 11}, QStringLiteral("ORDEM"), true);
    crescenteDiag(d, {28, 1, w - 200, 11}, QStringLiteral("QUESTAO"))->setBold(true);
    // The answer boxes are fixed text, the same on every control.
    textoDiag(d, {w - 165, 1, 165, 11}, QStringLiteral("[ 1 ]  [ 2 ]  [ 3 ]  [ 4 ]  [ 5 ]  [NA]"), true);
    ReportSection *e = s->addSubDetail(QStringLiteral("explicacao"));
    e->setSource(tabelaDiag(COLUNAS_ITEM_DIAG, itens, QStringLiteral("CHAVE")));
    e->linkToParent(QStringLiteral("CHAVE"), QStringLiteral("CHAVE"));
    crescenteDiag(e->addDetail(13), {28, 1, w - 30, 11}, QStringLiteral("EXPLICACAO"))->setItalic(true);
    MolduraRelatorio::rodape(rptDiagnostico, ctx.dados);
    // The cover with the criteria, then the sheet of questions.
    return prepararCadeiaDiag({&rptGeral, &rptDiagnostico}, erro);
}

QColor corProbabilidadeImpacto(const QString &nome, bool diligencia)
{
    // Names are matched exactly in both feminine and masculine forms; only the lowest grade
    // differs between due diligence and the diagnostic. Any other name prints on white.
    if (nome == QStringLiteral("MUITO BAIXA") || nome == QStringLiteral("MUITO BAIXO"))
        return diligencia ? QColor(0xC2, 0xEF, 0xD6) : QColor(0xC2, 0xF0, 0xD6);
    if (nome == QStringLiteral("BAIXA") || nome == QStringLiteral("BAIXO"))
        return QColor(0x6D, 0xDA, 0x9B);
    if (nome == QStringLiteral("MÉDIA") || nome == QStringLiteral("MÉDIO"))
        return QColor(0xFF, 0x80, 0x00);
    if (nome == QStringLiteral("ALTA") || nome == QStringLiteral("ALTO"))
        return QColor(0xFF, 0x80, 0x80);
    if (nome == QStringLiteral("MUITO ALTA") || nome == QStringLiteral("MUITO ALTO"))
        return QColor(0xFF, 0x4F, 0x4F);
    return Qt::white;
}

QColor corTextoAcao(const QString &nome)
{
    // Exact names only; any other response prints in black.
    if (nome == QStringLiteral("ACEITAR"))
        return QColor(0x00, 0x80, 0x00);
    if (nome == QStringLiteral("MITIGAR"))
        return QColor(0xFF, 0x80, 0x00);
    if (nome == QStringLiteral("ELIMINAR"))
        return QColor(0xFF, 0x80, 0x80);
    if (nome == QStringLiteral("TRANSFERIR"))
        return QColor(0xA0, 0xA0, 0xA4);
    return Qt::black;
}

QColor corStatus(const QString &status)
{
    // Exact match: a status with surrounding spaces or any other word prints on white.
    if (status == QStringLiteral("ABERTO"))
        return QColor(0xFF, 0xFF, 0x00);
    if (status == QStringLiteral("ANDAMENTO"))
        return QColor(0xFF, 0x80, 0x40);
    if (status == QStringLiteral("CONCLUÍDO"))
        return QColor(0x6C, 0xCF, 0xFF);
    return Qt::white;
}

} // namespace RelatoriosDiagnostico

bool VisualizarRelatorioDiagnostico(const PreparoDiagnostico &preparar, bool diligencia)
{
    ContextoRelatorioDiagnostico ctx;
    QString erro;
    std::shared_ptr<ReportDocument> doc;
    // A failed load skips preparing; in both failure cases the dialog shows erro, which may be
    // empty when there was no connection.
    if (ContextoRelatorioDiagnostico::carregar(ctx, &erro, diligencia))
        doc = preparar(ctx, &erro);
    if (!doc) {
        Dialogs::error(QStringLiteral("Erro ao preparar o relatório: ") + erro);
        return false;
    }
    ReportPreview::present(doc);
    return true;
}
