/*
 * Reads the texts a printing shows around its rows and adds the shared footers and pictures to a
 * Report. DadosRelatorio::atuais is read once per printing and passed to one of the three footer
 * builders. Each builder lays small texts left to right, measuring its right-hand boxes back from
 * the content width.
 */
#include "MolduraRelatorio.h"

#include "ControladorAtual.h"
#include "Report.h"
#include "ReportElements.h"
#include "Sessao.h"

#include <QLinearGradient>
#include <QPainter>

DadosRelatorio DadosRelatorio::atuais()
{
    DadosRelatorio d;
    d.licenciado = Sessao::nomeOrganizacao();
    d.usuario = Sessao::nomeUsuario();
    d.login = Sessao::loginUsuario();
    const ControladorAtual &c = ControladorAtual::instancia();
    // With no controller open, the controller fields stay 0 and empty and the logo is a null
    // image. QImage::fromData also gives a null image for bytes it cannot decode.
    if (c.aberto()) {
        d.idControlador = c.id();
        d.controlador = c.texto(QStringLiteral("NME_CONTROLADOR"));
        d.dpo = c.texto(QStringLiteral("DPO_CONTROLADOR"));
        d.emailDpo = c.texto(QStringLiteral("EMAILDPO_CONTROLADOR"));
        d.responsavel = c.texto(QStringLiteral("RESP_CONTROLADOR"));
        d.emailResponsavel = c.texto(QStringLiteral("EMAILRESP_CONTROLADOR"));
        d.logo = QImage::fromData(c.logomarca());
    }
    return d;
}

namespace MolduraRelatorio {

namespace {

ReportBand *rodapeBase(Report &report, const QString &nome)
{
    // Every footer is 24 points high, with a half-point rule at y 2 across the content width; the
    // texts sit below it at y 7.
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
    // The user's box fills the space from x 264 to two points before the brand text at w - 150.
    // With a content width of 500 it is 84 points wide, from 264 to 348.
    pequeno(b->addValue({264, y, w - 150 - 266, 11}, QStringLiteral("USUÁRIO: ") + dados.usuario,
                        QStringLiteral("lblUsuario")));
    pequeno(b->addText({w - 150, y, 80, 11}, QStringLiteral("PRIVANTO (R)"), QStringLiteral("lblPrivanto")),
            Qt::AlignHCenter | Qt::AlignVCenter);
    // The prefix goes before the %1 placeholder, so "PÁG: " prints before the number and an empty
    // prefix leaves the number alone.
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
    // This uses the same fill rule as rodape, with a right block 130 wide: the box runs from 322
    // to w - 132.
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
    // The login box is the only width here that follows the content width; every other box is
    // fixed.
    pequeno(b->addValue({366, y, w - 366 - 40, 11}, QStringLiteral("USUÁRIO ") + dados.login,
                        QStringLiteral("lblUsuario")));
    pequeno(b->addPageNumber({w - 40, y, 40, 11}, QStringLiteral("%1"), QStringLiteral("lblPagina")),
            Qt::AlignRight | Qt::AlignVCenter);
    return b;
}

// Drawn once: every report shares the same picture, and a PDF holds it once
// however many times it is drawn.
QImage faixaCapa()
{
    // This is a function-local static, so the lambda runs on the first call only, and C++ makes
    // that initialisation happen once even across threads.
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
    // A 28-point circle on a transparent 32-point square, painted once like the banner.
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

} // namespace MolduraRelatorio
