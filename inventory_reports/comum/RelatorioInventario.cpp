/*
 * Builds the texts an inventory report prints and the shared pieces its layouts draw with. `da`
 * chooses between an activity and a bare area. An activity's area comes from the activity's own
 * record. Both paths start from `DadosRelatorio::atuais()` and fill the inventory fields through
 * `lerArea`. The header, role, risk-level and attention helpers are free functions a layout calls
 * while it builds a `Report`. `secaoPilares` attaches a `TableSource` made by `fontePilares` to a
 * new sub-detail of the caller's section and binds its fields to that source's columns.
 */
#include "RelatorioInventario.h"

#include "Dataset.h"
#include "EscopoRelatorio.h"
#include "FormRelatorio.h"
#include "InventarioAtual.h"
#include "Report.h"
#include "ReportElements.h"
#include "ReportSource.h"
#include "ServicosInventario.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Stores the id even when it is 0 or negative, so `idArea` keeps what was asked while both texts
// stay empty; only a positive id is looked up.
void lerArea(DadosRelatorioInventario &d, int idArea, Connection *conexao)
{
    d.idArea = idArea;
    if (idArea <= 0)
        return;
    const RegistroInventario area = Inventario::areaNegocio(idArea, conexao);
    d.tituloArea = area.texto(QStringLiteral("TITULO_LOTEMAP"));
    d.obsArea = area.texto(QStringLiteral("OBS_LOTEMAP"));
}

} // namespace

// Takes the current selection from `InventarioAtual` and hands it to `da`, so the same rule picks
// activity or area for both entry points.
DadosRelatorioInventario DadosRelatorioInventario::atuais(Connection *conexao)
{
    return da(InventarioAtual::instancia().capturar(), conexao);
}

DadosRelatorioInventario DadosRelatorioInventario::da(const SelecaoInventario &s, Connection *conexao)
{
    // A positive activity id wins and `s.area` is ignored, because the area is then read from the
    // activity's own `ID_LOTEMAP`.
    if (s.atividade > 0)
        return daAtividade(s.atividade, conexao);
    DadosRelatorioInventario d;
    // Assigns only the `DadosRelatorio` base part, leaving the inventory fields at their defaults
    // until `lerArea` fills them.
    static_cast<DadosRelatorio &>(d) = DadosRelatorio::atuais();
    lerArea(d, s.area, conexao);
    return d;
}

DadosRelatorioInventario DadosRelatorioInventario::daAtividade(int idProcesso, Connection *conexao)
{
    DadosRelatorioInventario d;
    static_cast<DadosRelatorio &>(d) = DadosRelatorio::atuais();
    const RegistroInventario atv = Inventario::atividade(idProcesso, conexao);
    // An id that finds no valid record leaves `idAtividade` at 0 and the area empty, so the report
    // prints with only the base texts.
    if (atv.valido()) {
        d.idAtividade = idProcesso;
        d.tituloAtividade = atv.texto(QStringLiteral("TITULO_PROCESSO"));
        lerArea(d, atv.inteiro(QStringLiteral("ID_LOTEMAP")), conexao);
    }
    return d;
}

namespace RelatorioInventario {

ReportBand *cabecalhoCadeia(Report &report, const DadosRelatorioInventario &dados, const QString &titulo)
{
    // Positions are in report units from the content's left edge. The logo takes 0 to 70 and the
    // text column starts at x 78 with 50 for the labels. For a content width of 523, each value
    // field gets 523 - 78 - 50 = 395.
    const double w = report.contentWidth();
    ReportBand *cab = report.addPageHeader(62, QStringLiteral("bndCabecalho"));
    ReportImage *logo = cab->addImage(QRectF(0, 0, 70, 52), dados.logo, QStringLiteral("imgLogo"));
    logo->setFit(ReportImage::Shrink);
    const double x = 78;
    BlocosRelatorio::rotulo(cab, {x, 0, 50, 11}, QStringLiteral("AGENTE:"))
        ->setName(QStringLiteral("lblAgente"));
    BlocosRelatorio::rotulo(cab, {x + 50, 0, w - x - 50, 11}, dados.controlador, false)
        ->setName(QStringLiteral("txtAgente"));
    BlocosRelatorio::rotulo(cab, {x, 12, 50, 11}, QStringLiteral("DPO:"))->setName(QStringLiteral("lblDPO"));
    BlocosRelatorio::rotulo(cab, {x + 50, 12, w - x - 50, 11}, dados.dpo, false)
        ->setName(QStringLiteral("txtDPO"));
    ReportText *t = cab->addText(QRectF(x, 25, w - x, 15), titulo, QStringLiteral("lblTitulo"));
    t->setBold(true);
    t->setFontSize(11);
    ReportText *area = cab->addValue(QRectF(x, 41, w - x, 12), dados.tituloArea, QStringLiteral("txtArea"));
    area->setFontSize(9);
    // The rule at y 58 sits inside the 62-high band, below the area line that ends at 41 + 12 =
    // 53.
    cab->addLine(QPointF(0, 58), QPointF(w, 58), QPen(Qt::black, 1), QStringLiteral("linCabecalho"));
    return cab;
}

QString textoPapel(const QVariant &idAgente, bool abreviado)
{
    const QString t = idAgente.toString().trimmed();
    bool ok = true;
    // Empty text becomes 0 without parsing, so a blank `ID_AGENTE` reads as `CONTROLADOR`.
    // Non-numeric text fails `toInt` and gives an empty role; " 2 " is trimmed first and gives
    // `SUBOPERADOR`.
    const int v = t.isEmpty() ? 0 : t.toInt(&ok);
    if (!ok)
        return {};
    switch (v) {
    case 0:
        return QStringLiteral("CONTROLADOR");
    case 1:
        return QStringLiteral("OPERADOR");
    case 2:
        return QStringLiteral("SUBOPERADOR");
    case 3:
        return abreviado ? QStringLiteral("CONT CONJUN") : QStringLiteral("CONTROLADOR CONJUNTO");
    default:
        return {};
    }
}

QString palavraRisco(const QVariant &probabilidade, const QVariant &impacto)
{
    // Example: probability 3 and impact 4 give 12, which lies in 9 to 16 and reads `MODERADO`.
    // Values that do not convert give 0 and so `MUITO BAIXO`.
    const int p = probabilidade.toInt() * impacto.toInt();
    if (p <= 3)
        return QStringLiteral("MUITO BAIXO");
    if (p <= 8)
        return QStringLiteral("BAIXO");
    if (p <= 16)
        return QStringLiteral("MODERADO");
    if (p <= 20)
        return QStringLiteral("ALTO");
    return QStringLiteral("MUITO ALTO");
}

QColor corRisco(const QString &palavra)
{
    // Matches the exact words `palavraRisco` returns; any other casing or spacing falls through to
    // white.
    if (palavra == QLatin1String("MUITO BAIXO"))
        return QColor(0x4F, 0xFF, 0xA7);
    if (palavra == QLatin1String("BAIXO"))
        return QColor(0x9F, 0xFF, 0xCF);
    if (palavra == QLatin1String("MODERADO"))
        return QColor(0xFF, 0xAE, 0x88);
    if (palavra == QLatin1String("ALTO"))
        return QColor(0xFF, 0x80, 0x80);
    if (palavra == QLatin1String("MUITO ALTO"))
        return QColor(0xF2, 0x00, 0x00);
    return Qt::white;
}

bool mostraAtencao(SecaoAtencao secao, const QVariant &flag)
{
    // Any nonzero value counts as set, while null or non-numeric flags convert to 0 and count as
    // clear.
    const bool marcado = flag.toInt() != 0;
    switch (secao) {
    case SecaoAtencao::Medidas:
    case SecaoAtencao::Compartilhamento:
    case SecaoAtencao::Acesso:
        return marcado;
    // The confirmation sections show the mark when their flag is clear, that is, when nothing was
    // confirmed.
    default:
        return !marcado;
    }
}

QString campoAtencao(SecaoAtencao secao)
{
    switch (secao) {
    case SecaoAtencao::BasesLegais:
        return QStringLiteral("OK_BLPROCESSO");
    case SecaoAtencao::Principios:
        return QStringLiteral("OK_PTPROCESSO");
    case SecaoAtencao::Direitos:
        return QStringLiteral("OK_DTPROCESSO");
    case SecaoAtencao::Transferencia:
        return QStringLiteral("OK_GTPROCESSO");
    case SecaoAtencao::Terceiros:
        return QStringLiteral("LGPD_TERPROCESSO");
    case SecaoAtencao::Medidas:
        return QStringLiteral("OK_MSPROCESSO");
    case SecaoAtencao::Compartilhamento:
        return QStringLiteral("OK_COMPROCESSO");
    case SecaoAtencao::Acesso:
        return QStringLiteral("OK_ACPROCESSO");
    }
    // Reached only when `secao` holds a value outside the listed enumerators.
    return {};
}

// Drawn once: every report and every page of the program shares the same
// picture, and a PDF holds it once however many times it is drawn.
QImage iconeAtencao()
{
    // The lambda runs once under C++ local-static initialisation; later calls return the same
    // image, whose data `QImage` shares between copies.
    static const QImage imagem = [] {
        QImage img(48, 48, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath tri;
        tri.moveTo(24, 3);
        tri.lineTo(45, 44);
        tri.lineTo(3, 44);
        tri.closeSubpath();
        p.fillPath(tri, QColor(0xFF, 0xC1, 0x07));
        p.setPen(QPen(Qt::black, 2));
        p.drawPath(tri);
        // The two black bars form the exclamation mark: a stem from y 16 to 32 and a dot from y 36
        // to 40, both centred on x 24.
        p.fillRect(QRectF(22, 16, 4, 16), Qt::black);
        p.fillRect(QRectF(22, 36, 4, 4), Qt::black);
        return img;
    }();
    return imagem;
}

} // namespace RelatorioInventario

namespace SecoesRelatorio {

std::unique_ptr<TableSource> fonteLista(const QVector<ItemGovernanca> &itens)
{
    // The column names must equal the field names the bands bind to, as `NOME_PILAR` and `ITENS`
    // are bound in `secaoPilares`.
    auto t = std::make_unique<TableSource>(QStringList{QStringLiteral("NOME"), QStringLiteral("DETALHE")});
    for (const ItemGovernanca &i : itens)
        t->addRow({i.nome, i.detalhe});
    return t;
}

std::unique_ptr<TableSource> fontePilares(const QVector<PilarItens> &pilares)
{
    auto t = std::make_unique<TableSource>(
        QStringList{QStringLiteral("PILAR"), QStringLiteral("NOME_PILAR"), QStringLiteral("ITENS")});
    for (const PilarItens &p : pilares)
        t->addRow({p.pilar, p.nome, LinhaItens(p.itens)});
    return t;
}

ReportSection *secaoPilares(ReportSection *pai, const QString &titulo, double largura,
                            const QVector<PilarItens> &pilares)
{
    ReportSection *s = pai->addSubDetail(QStringLiteral("secPilares"));
    s->setSource(fontePilares(pilares));
    // Printing when empty keeps the heading on the page even for a group with no pillars.
    s->setPrintIfEmpty(true);
    cabecalhoSecao(s, QStringLiteral("Mapeamento"), titulo, largura);
    // The 28-high band puts the bold name at y 2 and the item line at y 14, both indented 16 from
    // the section edge.
    ReportBand *d = s->addDetail(28, QStringLiteral("bndPilar"));
    BlocosRelatorio::campo(d, {16, 2, largura - 16, 11}, QStringLiteral("NOME_PILAR"),
                           QStringLiteral("txtPilar"))
        ->setBold(true);
    BlocosRelatorio::textoCrescente(d, {16, 14, largura - 16, 11}, QStringLiteral("ITENS"),
                                    QStringLiteral("txtItens"));
    return s;
}

} // namespace SecoesRelatorio
