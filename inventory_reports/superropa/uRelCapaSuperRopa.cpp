/*
 * Builds the "SUPER ROPA" report in one of three scopes: one functional area, one business area,
 * or the whole controller. Each of the three forms passes its scope to RelatorioSuperRopa.
 * Preparar first reads every figure: two pies, the items by pillar and six governance lists,
 * returning at the first failure with its message. It then builds two reports: a cover with the
 * pies and one block per area with its children, and a body with the mapping and list sections.
 * The cover is chained to the body and is the only one prepared. escopo() turns the current
 * selection into the EscopoRelatorio that every read shares.
 */
#include "uRelCapaSuperRopa.h"

#include <algorithm>
#include <iterator>
#include <tuple>

#include "AreasNegocio.h"
#include "ConsultasListagens.h"
#include "Dataset.h"
#include "FuncoesBase.h"
#include "GraficoRelatorio.h"
#include "InventarioAtual.h"
#include "RelatorioInventario.h"
#include "Report.h"
#include "ReportDocument.h"
#include "ReportElements.h"
#include "ReportSource.h"
#include "ResumoInventario.h"
#include "Servicos.h"
#include "ServicosInventario.h"

TfrmRelCapaSuperRopa *frmRelCapaSuperRopa = nullptr;
TfrmRelCapaSuperRopaArea *frmRelCapaSuperRopaArea = nullptr;
TfrmRelCapaSuperRopaGlobal *frmRelCapaSuperRopaGlobal = nullptr;

using namespace SecoesRelatorio;
using BlocosRelatorio::campo;
using BlocosRelatorio::rotulo;
using BlocosRelatorio::textoCrescente;

namespace {

// What the header of the cover and of the body show.
struct Cabecalho
{
    DadosRelatorioInventario dados;
    QString titulo;
    QString departamento; // empty: not printed
    QString area;         // empty: not printed
    // A department or area line prints whenever its flag is set, whatever its text.
    bool comDepartamento = false;
    bool comArea = false;
};

// The band height is 52 plus 12 per optional line, plus 6. Lines start at y 20 and step 12. In the
// business-area body, the ÁREA line ends y at 68, so the rule sits at 70 inside an 82-point band.
// With only AGENTE and DPO, y ends at 44 and is raised to 52, which puts the rule at 54 inside a
// 58-point band.
void cabecalho(Report &r, const Cabecalho &c)
{
    const double w = r.contentWidth();
    const double altura = 52 + (c.comDepartamento ? 12 : 0) + (c.comArea ? 12 : 0);
    ReportBand *b = r.addPageHeader(altura + 6, QStringLiteral("bndCabecalho"));
    b->addImage({0, 0, 70, 48}, c.dados.logo, QStringLiteral("imgLogo"))->setFit(ReportImage::Shrink);
    const double x = 78;
    ReportText *t = b->addText({x, 0, w - x, 16}, c.titulo, QStringLiteral("lblTitulo"));
    t->setBold(true);
    t->setFontSize(11);
    double y = 20;
    // The lambda advances the shared y by reference, and each line gets the names lbl and txt
    // followed by the given suffix.
    const auto linha = [&](const QString &rot, const QString &valor, const QString &nome) {
        rotulo(b, {x, y, 80, 11}, rot)->setName(QStringLiteral("lbl") + nome);
        rotulo(b, {x + 80, y, w - x - 80, 11}, valor, false)->setName(QStringLiteral("txt") + nome);
        y += 12;
    };
    linha(QStringLiteral("AGENTE:"), c.dados.controlador, QStringLiteral("Agente"));
    linha(QStringLiteral("DPO:"), c.dados.dpo, QStringLiteral("DPO"));
    if (c.comDepartamento)
        linha(QStringLiteral("DEPARTAMENTO:"), c.departamento, QStringLiteral("Departamento"));
    if (c.comArea)
        linha(QStringLiteral("ÁREA:"), c.area, QStringLiteral("Area"));
    y = std::max(y, 52.0);
    b->addLine({0, y + 2}, {w, y + 2}, QPen(Qt::black, 1));
}

} // namespace

RelatorioSuperRopa::RelatorioSuperRopa(EscopoRelatorio::Abrangencia abrangencia, const QString &nome,
                                       QWidget *parent)
    : FormRelatorioInventario(nome, parent), m_abrangencia(abrangencia)
{
    // qryArea and qryDEP start with no SQL and are handed to ConfigurarAreasNegocio and
    // ConfigurarResumo. The other two get SQL whose :PARAM Preparar links to each block.
    qryArea = consulta(QStringLiteral("qryArea"), {});
    ConfigurarAreasNegocio(*qryArea);
    qryDEP = consulta(QStringLiteral("qryDEP"), {});
    ConfigurarResumo(*qryDEP, NivelResumo::AreaFuncional);
    qryAtividade = consulta(QStringLiteral("qryAtividade"), ConsultasListagens::SqlAtividadesDaArea());
    qryAreasDEP = consulta(QStringLiteral("qryAreasDEP"), ConsultasListagens::SqlAreasDaAreaFuncional());
}

EscopoRelatorio RelatorioSuperRopa::escopo() const
{
    const SelecaoInventario s = selecao();
    // The selection's controller is used when positive, otherwise nID_Controlador.
    const int ctl = s.controlador > 0 ? s.controlador : nID_Controlador;
    switch (m_abrangencia) {
    case EscopoRelatorio::AreaFuncional:
        return EscopoRelatorio::porAreaFuncional(ctl, s.areaFuncional);
    case EscopoRelatorio::AreaNegocio:
        return EscopoRelatorio::porAreaNegocio(ctl, s.area);
    // Global, like any value the switch does not list, falls through to the controller-wide scope.
    case EscopoRelatorio::Global:
        break;
    }
    return EscopoRelatorio::global(ctl);
}

QString RelatorioSuperRopa::titulo() const
{
    QString t = QStringLiteral("SUPER ROPA - REGISTRO DAS ATIVIDADES DE TRATAMENTO");
    // Only the controller-wide scope appends " GLOBAL".
    if (m_abrangencia == EscopoRelatorio::Global)
        t += QStringLiteral(" GLOBAL");
    return t;
}

std::shared_ptr<ReportDocument> RelatorioSuperRopa::Preparar(QString *erro)
{
    // Without a connection it returns an empty document and, when erro is given, the message.
    Connection *c = Servicos::conexao();
    if (!c) {
        if (erro)
            *erro = QStringLiteral("Sem conexão com o banco de dados");
        return {};
    }
    conectar();
    const EscopoRelatorio e = escopo();
    // global also chooses the cover's captions, field names and child dataset below.
    const bool global = m_abrangencia == EscopoRelatorio::Global;

    Cabecalho cab;
    cab.dados = dados(c);
    cab.titulo = titulo();
    cab.comDepartamento = !global;
    RegistroInventario area;
    if (m_abrangencia == EscopoRelatorio::AreaNegocio) {
        area = Inventario::areaNegocio(e.area, c);
        cab.departamento = area.texto(QStringLiteral("NOME_DEP"));
        cab.area = area.texto(QStringLiteral("TITULO_LOTEMAP"));
    } else if (!global) {
        cab.departamento = Inventario::areaFuncional(e.areaFuncional, c).texto(QStringLiteral("NOME_DEP"));
    }

    // Everything the two reports print, read now.
    QString falha;
    // Each read runs only if the one before succeeded, so falha holds the message of the first
    // that failed.
    auto classificacao = PizzaClassificacao(*c, e, &falha);
    auto titulares = classificacao ? PizzaTitulares(*c, e, &falha) : std::nullopt;
    const auto pilares = titulares ? ItensPorPilar(*c, e, {}, &falha) : std::nullopt;
    if (!pilares) {
        if (erro)
            *erro = falha;
        return {};
    }
    struct Lista
    {
        ListaGovernanca lista;
        const char *nome;
        const char *titulo;
    };
    const Lista listas[] = {
        {ListaGovernanca::BasesLegais, "BasesLegais", "HIPÓTESES DE TRATAMENTO (BASES LEGAIS)"},
        {ListaGovernanca::Medidas, "Medidas", "MEDIDAS DE SEGURANÇAS TÉCNICAS E ADMINISTRATIVAS EM USO"},
        {ListaGovernanca::Transferencias, "Transferencias", "TRANSFERÊNCIA INTERNACIONAL DE DADOS"},
        {ListaGovernanca::Compartilhamentos, "Compartilhamentos", "COMPARTILHAMENTO DE DADOS"},
        {ListaGovernanca::Terceiros, "Terceiros", "CONTRATO COM TERCEIROS (OPERADORES)"},
        {ListaGovernanca::Acessos, "Acessos", "QUEM TEM ACESSO AOS DADOS"},
    };
    QVector<QVector<ItemGovernanca>> valores;
    for (const Lista &l : listas) {
        const auto v = LerListaGovernanca(*c, l.lista, e, false, &falha);
        // Any list that fails aborts the whole report with its message.
        if (!v) {
            if (erro)
                *erro = falha;
            return {};
        }
        valores << *v;
    }

    // The cover's rows: the functional area's business areas, the one
    // business area, or the controller's functional areas.
    std::unique_ptr<ReportSource> blocos;
    // The cover's source varies by scope: the functional area's business areas, the single
    // business-area record, or the controller's summary of functional areas.
    if (m_abrangencia == EscopoRelatorio::AreaFuncional) {
        if (!AbrirAreasNegocio(*qryArea, e.areaFuncional)) {
            if (erro)
                *erro = qryArea->lastError();
            return {};
        }
        blocos = std::make_unique<DatasetSource>(qryArea);
    } else if (m_abrangencia == EscopoRelatorio::AreaNegocio) {
        blocos = fonteRegistro(area.valores());
    } else {
        if (!AbrirResumo(*qryDEP, NivelResumo::AreaFuncional, e.controlador)) {
            if (erro)
                *erro = qryDEP->lastError();
            return {};
        }
        blocos = std::make_unique<DatasetSource>(qryDEP);
    }

    // ---- cover
    Report capa(QStringLiteral("rptGeral"));
    capa.setTitle(cab.titulo);
    // the paper of one department or one business area says whose it is
    const QString de = !cab.area.isEmpty() ? cab.area : cab.departamento;
    capa.setPaperName(QStringList{cab.titulo, de});
    BlocosRelatorio::pagina(capa);
    const double w = capa.contentWidth();
    cabecalho(capa, cab);
    MolduraRelatorio::rodape(capa, cab.dados, QStringLiteral("PÁG: ")); // numbered as the body's pages
    // Each pie with its legend under it as the page's own text: one line per
    // name in the slice's colour, a long name wrapped whole (a chart's legend
    // would cut it short).
    const QStringList cores = {QStringLiteral("#209FDF"), QStringLiteral("#99CA53"),
                               QStringLiteral("#F6A625"), QStringLiteral("#6D5FD5"),
                               QStringLiteral("#BF593E"), QStringLiteral("#38AD6B"),
                               QStringLiteral("#3C5A99"), QStringLiteral("#E0609E")};
    constexpr double alturaPizza = 140;
    constexpr double linhaLegenda = 12;
    // The pie band height is max(200, 148 + 12 × the longer category count). With 5 and 7 names,
    // for example, it is 148 + 84 = 232; with four or fewer it stays 200.
    const qsizetype maisNomes = std::max(classificacao->categorias.size(), titulares->categorias.size());
    ReportBand *pizzas = capa.addTitle(std::max(200.0, alturaPizza + 8 + linhaLegenda * double(maisNomes)),
                                       QStringLiteral("bndGraficos"));
    // Two pies side by side, each w/2 − 4 wide. The left starts at 0 and the right at w/2 + 4,
    // leaving an 8-point gap.
    for (const auto &[x, g, nome] : {std::tuple{0.0, &*classificacao, QStringLiteral("chtClassificacao")},
                                     std::tuple{w / 2 + 4, &*titulares, QStringLiteral("chtTitulares")}}) {
        const double largura = w / 2 - 4;
        g->legenda = false;
        // Only the first series is coloured, and only if one exists. Colours cycle by k % 8, so a
        // ninth category reuses the first colour, and the legend square below uses the same index
        // to match its slice.
        if (!g->series.isEmpty())
            for (int k = 0; k < g->categorias.size(); ++k)
                g->series[0].cores << cores.at(k % cores.size());
        addGrafico(pizzas, {x, 4, largura, alturaPizza}, *g, nome);
        // Legend lines start 8 points below the pie and step 12 points, one per category.
        double y = alturaPizza + 8;
        for (int k = 0; k < g->categorias.size(); ++k) {
            pizzas->addBox({x + 8, y + 3, 6, 6}, Qt::NoPen, QColor(cores.at(k % cores.size())));
            ReportText *t = rotulo(pizzas, {x + 18, y, largura - 18, 11}, g->categorias.at(k), false);
            t->setName(nome + QStringLiteral("Legenda"));
            t->setWordWrap(true);
            t->setAutoStretch(true);
            t->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            y += linhaLegenda;
        }
    }

    // Columns: name, responsible, creation, count.
    const double xs[] = {0, 250, 400, 470, w};
    ReportBand *col = capa.addColumnHeader(16, QStringLiteral("bndColunas"));
    const QStringList legendas =
        global ? QStringList{QStringLiteral("DEPARTAMENTO"), QStringLiteral("RESPONSÁVEL PELO INVENTÁRIO"),
                             QStringLiteral("CRIAÇÃO"), QStringLiteral("TOTAL ÁREAS")}
               : QStringList{QStringLiteral("ÁREA DE NEGÓCIO"), QStringLiteral("RESPONSÁVEL PELO INVENTÁRIO"),
                             QStringLiteral("CRIAÇÃO"), QStringLiteral("ATIVIDADES")};
    for (int i = 0; i < 4; ++i)
        legenda(col, {xs[i], 2, xs[i + 1] - xs[i] - 4, 11}, legendas.at(i))
            ->setAlignment(i == 3 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    col->addLine({0, 15}, {w, 15});

    capa.body()->setSource(std::move(blocos));
    // The non-global block is 30 points tall to hold OBS_LOTEMAP at y 15; the global block has no
    // observation.
    ReportBand *bloco = capa.body()->addDetail(global ? 16 : 30, QStringLiteral("bndBloco"));
    bloco->setBackground(QColor(0xE8, 0xF0, 0xE8));
    const QString nome = global ? QStringLiteral("NOME_DEP") : QStringLiteral("TITULO_LOTEMAP");
    const QString resp = global ? QStringLiteral("RESP_DEP") : QStringLiteral("RESP_LOTEMAP");
    const QString criacao = global ? QStringLiteral("DTACAD_DEP") : QStringLiteral("DTACRI_LOTEMAP");
    const QString total = global ? QStringLiteral("TOTAL_LOTEMAP") : QStringLiteral("TOTALATV");
    campo(bloco, {xs[0], 2, xs[1] - 4, 11}, nome, QStringLiteral("txtNome"))->setBold(true);
    campo(bloco, {xs[1], 2, xs[2] - xs[1] - 4, 11}, resp, QStringLiteral("txtResponsavel"));
    campo(bloco, {xs[2], 2, xs[3] - xs[2] - 4, 11}, criacao, QStringLiteral("txtCriacao"));
    ReportText *tot = campo(bloco, {xs[3], 2, xs[4] - xs[3], 11}, total, QStringLiteral("txtTotal"));
    tot->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Prints the total as a whole number: 3.0 shows as "3", and a value that is not a number shows
    // as "0".
    tot->setFormatter([](const QVariant &v) { return QString::number(v.toLongLong()); });
    if (!global)
        textoCrescente(bloco, {12, 15, w - 12, 11}, QStringLiteral("OBS_LOTEMAP"), QStringLiteral("txtObs"))
            ->setItalic(true);

    // Under each block its activities, or its business areas.
    ReportSection *filhos =
        capa.body()->addSubDetail(global ? QStringLiteral("secAreas") : QStringLiteral("secAtividades"));
    // Each block's children follow it through :PARAM, set from ID_DEP in the global scope and from
    // ID_LOTEMAP otherwise.
    filhos->setDataset(global ? qryAreasDEP : qryAtividade, true);
    filhos->linkToParent(QStringLiteral("PARAM"),
                         global ? QStringLiteral("ID_DEP") : QStringLiteral("ID_LOTEMAP"));
    ReportBand *linha =
        filhos->addDetail(13, global ? QStringLiteral("bndArea") : QStringLiteral("bndAtividade"));
    // Order and title indented under the block; the dates in the last two columns.
    const double ys[] = {12, 40, 250, 400, 480, w};
    const QStringList campos =
        global ? QStringList{QStringLiteral("ORDEM"), QStringLiteral("TITULO_LOTEMAP"),
                             QStringLiteral("RESP_LOTEMAP"), QStringLiteral("DTAEDI_LOTMAP"),
                             QStringLiteral("DTAVAL_LOTMAP")}
               : QStringList{QStringLiteral("ORDEM"), QStringLiteral("TITULO_PROCESSO"),
                             QStringLiteral("RESP_PROCESSO"), QStringLiteral("DTAEDI_PROCESSO"),
                             QStringLiteral("DTAVAL_PROCESSO")};
    for (int i = 0; i < 5; ++i)
        campo(linha, {ys[i], 1, ys[i + 1] - ys[i] - 4, 11}, campos.at(i));

    // ---- body
    Report corpo(QStringLiteral("rptGeral"));
    corpo.setTitle(cab.titulo);
    BlocosRelatorio::pagina(corpo);
    // Set only after the cover's header is built, so only the body's header shows the business
    // area.
    cab.comArea = m_abrangencia == EscopoRelatorio::AreaNegocio;
    cabecalho(corpo, cab);
    MolduraRelatorio::rodape(corpo, cab.dados, QStringLiteral("PÁG: "));
    corpo.body()->addDetail(0, QStringLiteral("bndCorpo"));
    secaoPilares(corpo.body(), QStringLiteral("MAPEAMENTO DE DADOS"), w, *pilares);
    for (int i = 0; i < int(std::size(listas)); ++i)
        secaoLista(corpo.body(), QString::fromLatin1(listas[i].nome), QString::fromUtf8(listas[i].titulo), w,
                   fonteLista(valores.at(i)), false);

    // The body follows the cover, and only the cover is prepared here.
    capa.setNextReport(&corpo);
    return capa.prepare(erro);
}

// The functional-area scope.
TfrmRelCapaSuperRopa::TfrmRelCapaSuperRopa(QWidget *parent)
    : RelatorioSuperRopa(EscopoRelatorio::AreaFuncional, QStringLiteral("frmRelCapaSuperRopa"), parent)
{
    m_instancia.registrar(frmRelCapaSuperRopa, this);
}

TfrmRelCapaSuperRopa::~TfrmRelCapaSuperRopa() = default;

// The business-area scope.
TfrmRelCapaSuperRopaArea::TfrmRelCapaSuperRopaArea(QWidget *parent)
    : RelatorioSuperRopa(EscopoRelatorio::AreaNegocio, QStringLiteral("frmRelCapaSuperRopaArea"), parent)
{
    m_instancia.registrar(frmRelCapaSuperRopaArea, this);
}

TfrmRelCapaSuperRopaArea::~TfrmRelCapaSuperRopaArea() = default;

// The controller-wide scope, with " GLOBAL" in its title.
TfrmRelCapaSuperRopaGlobal::TfrmRelCapaSuperRopaGlobal(QWidget *parent)
    : RelatorioSuperRopa(EscopoRelatorio::Global, QStringLiteral("frmRelCapaSuperRopaGlobal"), parent)
{
    m_instancia.registrar(frmRelCapaSuperRopaGlobal, this);
}

TfrmRelCapaSuperRopaGlobal::~TfrmRelCapaSuperRopaGlobal() = default;
