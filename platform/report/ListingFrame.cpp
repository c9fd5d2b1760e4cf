/*
 * Builds the shared page header and footer of a printed listing onto a Report and returns the
 * bands and texts it created, so the caller can restyle or replace them. apply first gives the
 * paper a name from the title, then fills the header and the footer from the report's content
 * width. The header has the law line and the brand on one row, a wrapping title below them and a
 * rule at the bottom. The footer has a rule, then organisation, user, brand, date and page number
 * across one row. The width is read once, so page size, orientation and margins must be set before
 * apply. longField adds a wrapping, growing field to any band and prints each value through
 * textoValor.
 */
#include "ListingFrame.h"

#include "Dataset.h"
#include "Report.h"
#include "ReportElements.h"
#include "ReportInternal.h"

#include <algorithm>

namespace {
const QColor Grey(0x60, 0x60, 0x60);
}

ListingFrame ListingFrame::apply(Report &report, const QString &title, const QString &organisation,
                                 const QString &user, const QString &pageFormat)
{
    ListingFrame f;
    // Only an empty name is replaced, so a paper name the caller set earlier wins over the title.
    if (report.paperName().isEmpty())
        report.setPaperName(title);
    // Every x position below derives from this width; changing margins or orientation after apply
    // leaves the bands laid out for the old width.
    const double w = report.contentWidth();
    const double brandWidth = 110;

    f.header = report.addPageHeader(HeaderHeight, QStringLiteral("ListingHeader"));
    f.law = f.header->addText(QRectF(0, 0, w - brandWidth, 12),
                              QStringLiteral("LEI GERAL DE PROTEÇÃO DE DADOS"), QStringLiteral("lblLei"));
    f.law->setFontSize(8);
    f.law->setColor(Grey);
    ReportText *brand = f.header->addText(QRectF(w - brandWidth, 0, brandWidth, 12),
                                          QStringLiteral("PRIVANTO (R)"), QStringLiteral("lblPrivanto"));
    brand->setFontSize(9);
    brand->setBold(true);
    brand->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    f.title = f.header->addText(QRectF(0, 14, w, 24), title, QStringLiteral("lblTitulo"));
    f.title->setFontSize(12);
    f.title->setBold(true);
    f.title->setWordWrap(true);
    f.title->setAutoStretch(true); // a title of two lines pushes the rule below it down
    // The rule sits 3 points above the band's bottom, at y 41 with HeaderHeight 44.
    f.header->addLine(QPointF(0, HeaderHeight - 3), QPointF(w, HeaderHeight - 3), QPen(Qt::black, 1),
                      QStringLiteral("linCabecalho"));

    f.footer = report.addPageFooter(FooterHeight, QStringLiteral("ListingFooter"));
    f.footer->addLine(QPointF(0, 2), QPointF(w, 2), QPen(Qt::black, 0.5), QStringLiteral("linRodape"));
    const double y = 6;
    const double h = 12;
    const double dateWidth = 60;
    const double pageWidth = 90;
    const double brandFoot = 80;
    // Width left for the organisation and the user after the three fixed cells. On A4 portrait
    // with 10 mm margins: w ≈ 538.6, rest = 538.6 − 60 − 90 − 80 ≈ 308.6.
    const double rest = w - dateWidth - pageWidth - brandFoot;
    // The user's name takes what it needs (up to two fifths), the
    // organisation's name the rest; a name longer than its cell prints in
    // smaller type or wraps, and the footer grows with it.
    const QString userText = QStringLiteral("USUÁRIO: ") + user;
    QFont small = report.defaultFont();
    small.setPointSizeF(7);
    // The user's text is measured in 7-point type, the size the footer prints it at, plus 4 points
    // of padding. Example on A4 portrait: a text needing 80 points gets 84; a long one is capped
    // at 0.4 × 308.6 ≈ 123.4, leaving the organisation ≈ 185.2.
    const double userNeeds =
        ReportText_::measure(userText, ReportText_::printable(small), rest, false, Qt::AlignLeft)
            .naturalWidth +
        4;
    const double userWidth = std::min(userNeeds, rest * 0.4);
    const double orgWidth = rest - userWidth;
    // The organisation's cell stops 4 points short of the user's cell, leaving a gap between the
    // two names.
    f.organisation =
        f.footer->addValue(QRectF(0, y, orgWidth - 4, h), QStringLiteral("LICENCIADO: ") + organisation,
                           QStringLiteral("lblLicenciado"));
    f.user = f.footer->addValue(QRectF(orgWidth, y, userWidth, h), userText, QStringLiteral("lblUsuario"));
    // orgWidth + userWidth equals rest, so the brand starts right where the user's cell ends.
    ReportText *brandFooter = f.footer->addText(QRectF(rest, y, brandFoot, h), QStringLiteral("PRIVANTO (R)"),
                                                QStringLiteral("lblPrivantoRodape"));
    brandFooter->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    ReportText *date = f.footer->addDate(QRectF(rest + brandFoot, y, dateWidth, h),
                                         QStringLiteral("dd/MM/yyyy"), QStringLiteral("lblData"));
    date->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // The date ends at rest + 80 + 60 = w − 90, exactly where the page number's cell begins, so
    // the row is filled with no overlap.
    ReportText *page = f.footer->addPageNumber(QRectF(w - pageWidth, y, pageWidth, h), pageFormat,
                                               QStringLiteral("lblPagina"));
    page->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Each text was created with the report's default font; only its size changes here.
    for (ReportText *t : {f.organisation, f.user, brandFooter, date, page})
        t->setFontSize(7);
    return f;
}

ReportText *ListingFrame::longField(ReportBand *band, const QRectF &rect, const QString &field)
{
    ReportText *t = band->addField(rect, field);
    // Each value is formatted by textoValor instead of the default conversion.
    t->setFormatter([](const QVariant &v) { return textoValor(v); });
    t->setWordWrap(true);
    t->setAutoStretch(true);
    // Top alignment keeps the first line at the top while the band grows with the text.
    t->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return t;
}
