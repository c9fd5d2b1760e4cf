#pragma once
// The frame every printed listing shares: a page header with
// "LEI GERAL DE PROTEÇÃO DE DADOS", the listing's title and "PRIVANTO (R)",
// and a page footer with "LICENCIADO:" and the organisation's name,
// "USUÁRIO:" and the user's name, "PRIVANTO (R)", the print date and the page
// number. The caller passes the texts (the platform knows nothing of logins)
// and adds the listing's column headings as a column-header band.

#include <QString>

class QRectF;
class Report;
class ReportBand;
class ReportText;

struct ListingFrame
{
    ReportBand *header = nullptr; // page header
    ReportBand *footer = nullptr; // page footer
    ReportText *law = nullptr; // "LEI GERAL DE PROTEÇÃO DE DADOS" (a listing may print another line here)
    ReportText *title = nullptr;
    ReportText *organisation = nullptr;
    ReportText *user = nullptr;

    static constexpr double HeaderHeight = 44;
    static constexpr double FooterHeight = 22;

    // Adds the header and footer bands to the report; the title names the
    // paper (Report::paperName) unless it has a name. The page number reads
    // pageFormat ("%1" page, "%2" page count).
    static ListingFrame apply(Report &report, const QString &title, const QString &organisation,
                              const QString &user,
                              const QString &pageFormat = QStringLiteral("Página %1 de %2"));

    // A detail field of long text: wraps, grows with its text, top-left
    // aligned, NULL printed as nothing.
    static ReportText *longField(ReportBand *band, const QRectF &rect, const QString &field);
};
