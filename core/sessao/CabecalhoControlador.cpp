/*
 * Builds the page header and the signature date and stamp for the controller's printed terms.
 * montar lays out fixed boxes, then installs a before-print hook that remeasures both name fields
 * and grows the blue box and the band to fit. dataECarimbo leaves its two texts empty and fills
 * them when the band prints. All colours come from one shared Paleta.
 */
#include "CabecalhoControlador.h"

#include "Clock.h"
#include "FuncoesBase.h"
#include "Report.h"
#include "ReportElements.h"
#include "ReportInternal.h"

#include <QList>
#include <algorithm>

#include <tuple>

namespace CabecalhoControlador {

const Paleta &paleta()
{
    // One palette serves the whole run and is built on first use.
    static const Paleta p;
    return p;
}

ReportBand *montar(Report &report, const QString &titulo, const QString &subtitulo)
{
    const Paleta &cor = paleta();
    if (report.paperName().isEmpty())
        report.setPaperName(titulo);
    const double w = report.contentWidth();
    ReportBand *cab = report.addPageHeader(100, QStringLiteral("bndCabecalho"));
    cab->addBox(QRectF(0, 0, w, 5), QPen(Qt::NoPen), QBrush(cor.faixa), QStringLiteral("shpFaixa"));
    const double xb = 88; // bands start right of the logo's frame
    const double wb = w - xb;
    cab->addBox(QRectF(xb, 8, wb, 38), QPen(Qt::NoPen), QBrush(cor.titulo), QStringLiteral("shpTitulo"));
    ReportText *t1 = cab->addText(QRectF(xb + 6, 10, wb - 12, 18), titulo, QStringLiteral("lblTitulo1"));
    t1->setFontSize(12);
    t1->setBold(true);
    t1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ReportText *t2 = cab->addText(QRectF(xb + 6, 28, wb - 12, 15), subtitulo, QStringLiteral("lblTitulo2"));
    t2->setFontSize(10);
    t2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    ReportShape *agente =
        cab->addBox(QRectF(xb, 49, wb, 44), QPen(Qt::NoPen), QBrush(cor.agente), QStringLiteral("shpAgente"));
    // Three 6-point margins split the blue box into two equal columns. With wb 427, wc is 204.5,
    // and the second column ends 6 points before the box's edge.
    const double wc = (wb - 18) / 2;
    const double xc1 = xb + 6;
    const double xc2 = xc1 + wc + 6;
    // These are structured bindings over tuples; the captions go through fromUtf8 because of the
    // accented letter.
    for (const auto &[x, texto, nome] : {std::tuple{xc1, "AGENTE DE TRATAMENTO", "lblAgente"},
                                         std::tuple{xc2, "RESPONSÁVEL LEGAL", "lblResp"}}) {
        ReportText *l =
            cab->addText(QRectF(x, 51, wc, 10), QString::fromUtf8(texto), QString::fromLatin1(nome));
        l->setFontSize(7);
        l->setColor(cor.textoAgente);
    }
    constexpr double alturaNomes = 28; // two lines; a longer name makes the blue band and the header taller
    QList<ReportText *> nomes;
    for (const auto &[x, campo, nome] :
         {std::tuple{xc1, "NME_CONTROLADOR", "txtNome"}, std::tuple{xc2, "RESP_CONTROLADOR", "txtResp"}}) {
        ReportText *v = cab->addField(QRectF(x, 62, wc, alturaNomes), QString::fromLatin1(campo),
                                      QString::fromLatin1(nome));
        v->setFontSize(9);
        v->setBold(true);
        v->setColor(cor.textoAgente);
        v->setWordWrap(true);
        v->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        nomes << v;
    }
    const double alturaCabecalho = cab->height();
    cab->setBeforePrint([agente, nomes, alturaCabecalho](ReportBand &b, bool &) {
        // Each printing starts from the two-line height and the band's build-time height, not from
        // the last sizes, so a shorter name on a later page shrinks the header back.
        double altura = alturaNomes;
        for (const ReportText *v : nomes)
            altura = std::max(altura, ReportText_::measure(ReportText_::layoutText(v->currentText()),
                                                           ReportText_::printable(v->font()),
                                                           v->rect().width(), true, v->alignment())
                                          .height);
        // Both fields get the taller height so the two columns stay even.
        for (ReportText *v : nomes)
            v->setRect(QRectF(v->rect().topLeft(), QSizeF(v->rect().width(), altura)));
        const QRectF r = agente->rect();
        // The box and the band grow by the same amount: a name needing 40 points makes the box 56
        // and a 100-point band 112.
        agente->setRect(QRectF(r.topLeft(), QSizeF(r.width(), 44 + altura - alturaNomes)));
        b.setHeight(alturaCabecalho + altura - alturaNomes);
    });
    // The image starts empty and is read from the row's LOGOMARCA_CONTROLADOR, shrunk into the 82
    // by 85 frame left of xb.
    ReportImage *logo = cab->addImage(QRectF(0, 8, 82, 85), QImage(), QStringLiteral("imgLogo"));
    logo->setField(QStringLiteral("LOGOMARCA_CONTROLADOR"));
    logo->setFit(ReportImage::Shrink);
    logo->setAlignment(Qt::AlignCenter);
    return cab;
}

void dataECarimbo(ReportBand *band, double y, double largura)
{
    const auto centro = Qt::AlignHCenter | Qt::AlignVCenter;
    ReportText *data = band->addText(QRectF(0, y, largura, 13), QString(), QStringLiteral("txtData"));
    data->setFontSize(9);
    data->setAlignment(centro);
    ReportText *carimbo =
        band->addText(QRectF(0, y + 15, largura, 13), QString(), QStringLiteral("txtCarimbo"));
    carimbo->setFontSize(9);
    carimbo->setBold(true);
    carimbo->setAlignment(centro);
    // The date is read when the band prints, and the stamp hashes that same text, so the printed
    // date and the stamp agree.
    band->setBeforePrint([data, carimbo](ReportBand &b, bool &) {
        const QString texto = dataPorExtenso(Clock::today());
        data->setText(texto);
        carimbo->setText(carimboDocumento(b.value(QStringLiteral("CNPJCPF_CONTROLADOR")).toString(), texto));
    });
}

QString dataPorExtenso(const QDate &data)
{
    static const char *const dias[] = {"segunda-feira", "terça-feira", "quarta-feira", "quinta-feira",
                                       "sexta-feira",   "sábado",      "domingo"};
    static const char *const meses[] = {"janeiro",  "fevereiro", "março",    "abril",
                                        "maio",     "junho",     "julho",    "agosto",
                                        "setembro", "outubro",   "novembro", "dezembro"};
    if (!data.isValid())
        return {};
    // Qt numbers weekdays from 1 (Monday) to 7 and months from 1 to 12, hence the - 1: a Friday in
    // December gives dias[4] and meses[11].
    return QString::fromUtf8(dias[data.dayOfWeek() - 1]) + QStringLiteral(", ") +
           QString::number(data.day()) + QStringLiteral(" de ") + QString::fromUtf8(meses[data.month() - 1]) +
           QStringLiteral(" de ") + QString::number(data.year());
}

QString carimboDocumento(const QString &cnpjcpf, const QString &dataTexto)
{
    // There is no separator between the parts, so the stamp changes with either the stored
    // CNPJ/CPF or the date text.
    return MD5Texto(cnpjcpf + dataTexto);
}

} // namespace CabecalhoControlador
