#include "RelatorioInventario.h"

#include "ControladorAtual.h"
#include "Dataset.h"
#include "InventarioAtual.h"
#include "Report.h"
#include "ReportElements.h"
#include "ServicosInventario.h"
#include "Sessao.h"

#include <QPainter>
#include <QPainterPath>

namespace {

void lerSessaoEControlador(DadosRelatorio &d)
{
    d.licenciado = Sessao::nomeOrganizacao();
    d.usuario = Sessao::nomeUsuario();
    d.login = Sessao::loginUsuario();
    const ControladorAtual &c = ControladorAtual::instancia();
    if (c.aberto()) {
        d.idControlador = c.id();
        d.controlador = c.texto(QStringLiteral("NME_CONTROLADOR"));
        d.dpo = c.texto(QStringLiteral("DPO_CONTROLADOR"));
        d.emailDpo = c.texto(QStringLiteral("EMAILDPO_CONTROLADOR"));
        d.responsavel = c.texto(QStringLiteral("RESP_CONTROLADOR"));
        d.emailResponsavel = c.texto(QStringLiteral("EMAILRESP_CONTROLADOR"));
        d.logo = QImage::fromData(c.logomarca());
    }
}

void lerArea(DadosRelatorio &d, int idArea, Connection *conexao)
{
    d.idArea = idArea;
    if (idArea <= 0)
        return;
    const RegistroInventario area = Inventario::areaNegocio(idArea, conexao);
    d.tituloArea = area.texto(QStringLiteral("TITULO_LOTEMAP"));
    d.obsArea = area.texto(QStringLiteral("OBS_LOTEMAP"));
}

} // namespace

DadosRelatorio DadosRelatorio::atuais(Connection *conexao)
{
    const SelecaoInventario s = InventarioAtual::instancia().capturar();
    if (s.atividade > 0)
        return daAtividade(s.atividade, conexao);
    DadosRelatorio d;
    lerSessaoEControlador(d);
    lerArea(d, s.area, conexao);
    return d;
}

DadosRelatorio DadosRelatorio::daAtividade(int idProcesso, Connection *conexao)
{
    DadosRelatorio d;
    lerSessaoEControlador(d);
    const RegistroInventario atv = Inventario::atividade(idProcesso, conexao);
    if (atv.valido()) {
        d.idAtividade = idProcesso;
        d.tituloAtividade = atv.texto(QStringLiteral("TITULO_PROCESSO"));
        lerArea(d, atv.inteiro(QStringLiteral("ID_LOTEMAP")), conexao);
    }
    return d;
}

namespace RelatorioInventario {

void pagina(Report &report, QPageLayout::Orientation orientacao)
{
    report.setPageSize(QPageSize(QPageSize::A4));
    report.setOrientation(orientacao);
    report.setMargins(QMarginsF(mm(10), mm(10), mm(10), mm(10)));
}

ReportText *rotulo(ReportBand *band, const QRectF &rect, const QString &texto, bool negrito)
{
    // Bold: a caption, as wide as its text; plain: a value, fitted to its box.
    ReportText *t = negrito ? band->addText(rect, texto) : band->addValue(rect, texto);
    t->setBold(negrito);
    t->setFontSize(8);
    return t;
}

QString texto(const QVariant &valor)
{
    if (valor.typeId() == QMetaType::QDateTime) {
        const QDateTime dt = valor.toDateTime();
        return dt.time() == QTime(0, 0) ? dt.date().toString(QStringLiteral("dd/MM/yyyy"))
                                        : dt.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    return textoValor(valor);
}

ReportText *campo(ReportBand *band, const QRectF &rect, const QString &nomeCampo, const QString &nome)
{
    ReportText *t = band->addField(rect, nomeCampo, nome);
    t->setFormatter([](const QVariant &v) { return texto(v); });
    t->setFontSize(8);
    return t;
}

ReportText *textoCrescente(ReportBand *band, const QRectF &rect, const QString &nomeCampo,
                           const QString &nome)
{
    ReportText *t = campo(band, rect, nomeCampo, nome);
    t->setWordWrap(true);
    t->setAutoStretch(true);
    t->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return t;
}

ReportBand *cabecalhoCadeia(Report &report, const DadosRelatorio &dados, const QString &titulo)
{
    const double w = report.contentWidth();
    ReportBand *cab = report.addPageHeader(62, QStringLiteral("bndCabecalho"));
    ReportImage *logo = cab->addImage(QRectF(0, 0, 70, 52), dados.logo, QStringLiteral("imgLogo"));
    logo->setFit(ReportImage::Shrink);
    const double x = 78;
    rotulo(cab, {x, 0, 50, 11}, QStringLiteral("AGENTE:"))->setName(QStringLiteral("lblAgente"));
    rotulo(cab, {x + 50, 0, w - x - 50, 11}, dados.controlador, false)->setName(QStringLiteral("txtAgente"));
    rotulo(cab, {x, 12, 50, 11}, QStringLiteral("DPO:"))->setName(QStringLiteral("lblDPO"));
    rotulo(cab, {x + 50, 12, w - x - 50, 11}, dados.dpo, false)->setName(QStringLiteral("txtDPO"));
    ReportText *t = cab->addText(QRectF(x, 25, w - x, 15), titulo, QStringLiteral("lblTitulo"));
    t->setBold(true);
    t->setFontSize(11);
    ReportText *area = cab->addValue(QRectF(x, 41, w - x, 12), dados.tituloArea, QStringLiteral("txtArea"));
    area->setFontSize(9);
    cab->addLine(QPointF(0, 58), QPointF(w, 58), QPen(Qt::black, 1), QStringLiteral("linCabecalho"));
    return cab;
}

namespace {

ReportBand *rodapeBase(Report &report, const QString &nome)
{
    ReportBand *b = report.addPageFooter(24, nome);
    b->addLine(QPointF(0, 2), QPointF(report.contentWidth(), 2), QPen(Qt::black, 0.5),
               QStringLiteral("linRodape"));
    return b;
}

ReportText *pequeno(ReportText *t, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter)
{
    t->setFontSize(7);
    t->setAlignment(a);
    return t;
}

} // namespace

ReportBand *rodape(Report &report, const DadosRelatorio &dados, const QString &prefixoPagina)
{
    const double w = report.contentWidth();
    ReportBand *b = rodapeBase(report, QStringLiteral("bndRodape"));
    const double y = 7;
    pequeno(b->addDate({0, y, 60, 11}, QStringLiteral("dd/MM/yyyy"), QStringLiteral("lblData")));
    pequeno(b->addValue({62, y, 200, 11}, QStringLiteral("LICENCIADO: ") + dados.licenciado,
                        QStringLiteral("lblLicenciado")));
    pequeno(b->addValue({264, y, w - 150 - 266, 11}, QStringLiteral("USUÁRIO: ") + dados.usuario,
                        QStringLiteral("lblUsuario")));
    pequeno(b->addText({w - 150, y, 80, 11}, QStringLiteral("PRIVANTO (R)"), QStringLiteral("lblPrivanto")),
            Qt::AlignHCenter | Qt::AlignVCenter);
    pequeno(b->addPageNumber({w - 70, y, 70, 11}, prefixoPagina + QStringLiteral("%1"),
                             QStringLiteral("lblPagina")),
            Qt::AlignRight | Qt::AlignVCenter);
    return b;
}

ReportBand *rodapeCapa(Report &report, const DadosRelatorio &dados)
{
    const double w = report.contentWidth();
    ReportBand *b = rodapeBase(report, QStringLiteral("bndRodape"));
    const double y = 7;
    b->addImage({0, 5, 14, 14}, marcaRodape(), QStringLiteral("imgRodape"));
    pequeno(
        b->addDate({18, y, 110, 11}, QStringLiteral("'Emitido em 'dd/MM/yyyy"), QStringLiteral("lblData")));
    pequeno(b->addValue({130, y, 190, 11}, QStringLiteral("LICENCIADO: ") + dados.licenciado,
                        QStringLiteral("lblLicenciado")));
    pequeno(b->addValue({322, y, w - 130 - 324, 11}, QStringLiteral("USUÁRIO: ") + dados.usuario,
                        QStringLiteral("lblUsuario")));
    pequeno(b->addText({w - 130, y, 65, 11}, QStringLiteral("PRIVANTO (R)"), QStringLiteral("lblPrivanto")));
    pequeno(b->addPageNumber({w - 65, y, 65, 11}, QStringLiteral("Página %1"), QStringLiteral("lblPagina")),
            Qt::AlignRight | Qt::AlignVCenter);
    return b;
}

ReportBand *rodapeFluxo(Report &report, const DadosRelatorio &dados, const QString &rotuloAgente)
{
    const double w = report.contentWidth();
    ReportBand *b = rodapeBase(report, QStringLiteral("bndRodape"));
    const double y = 7;
    pequeno(b->addValue({0, y, 170, 11}, rotuloAgente + QLatin1Char(' ') + dados.controlador,
                        QStringLiteral("lblAgente")));
    pequeno(b->addValue({172, y, 140, 11}, QStringLiteral("DPO (Encarreado): ") + dados.dpo,
                        QStringLiteral("lblDPO")));
    pequeno(b->addDate({314, y, 50, 11}, QStringLiteral("dd/MM/yyyy"), QStringLiteral("lblData")));
    pequeno(b->addValue({366, y, w - 366 - 40, 11}, QStringLiteral("USUÁRIO ") + dados.login,
                        QStringLiteral("lblUsuario")));
    pequeno(b->addPageNumber({w - 40, y, 40, 11}, QStringLiteral("%1"), QStringLiteral("lblPagina")),
            Qt::AlignRight | Qt::AlignVCenter);
    return b;
}

QString textoPapel(const QVariant &idAgente, bool abreviado)
{
    const QString t = idAgente.toString().trimmed();
    bool ok = true;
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
    const bool marcado = flag.toInt() != 0;
    switch (secao) {
    case SecaoAtencao::Medidas:
    case SecaoAtencao::Compartilhamento:
    case SecaoAtencao::Acesso:
        return marcado;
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
    return {};
}

// Drawn once: every report and every page of the program shares the same
// picture, and a PDF holds it once however many times it is drawn.
QImage iconeAtencao()
{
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
        p.fillRect(QRectF(22, 16, 4, 16), Qt::black);
        p.fillRect(QRectF(22, 36, 4, 4), Qt::black);
        return img;
    }();
    return imagem;
}

QImage faixaCapa()
{
    static const QImage imagem = [] {
        QImage img(800, 40, QImage::Format_RGB32);
        QPainter p(&img);
        QLinearGradient g(0, 0, 800, 0);
        g.setColorAt(0, QColor(0x1F, 0x3A, 0x5F));
        g.setColorAt(1, QColor(0x4A, 0x7F, 0xB5));
        p.fillRect(img.rect(), g);
        return img;
    }();
    return imagem;
}

QImage marcaRodape()
{
    static const QImage imagem = [] {
        QImage img(32, 32, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(0x1F, 0x3A, 0x5F));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(2, 2, 28, 28));
        return img;
    }();
    return imagem;
}

} // namespace RelatorioInventario
