#pragma once
// Blocks every report of the program is laid out with: the A4 page, captions
// and values in small print, fields on one line and fields that grow their
// band, and a value as the reports print it.
//
//   Report r(QStringLiteral("rptGeral"));
//   BlocosRelatorio::pagina(r);                                   // A4 portrait
//   ReportBand *det = r.body()->addDetail(14);
//   BlocosRelatorio::rotulo(det, {0, 0, 60, 12}, QStringLiteral("NOME:"));
//   BlocosRelatorio::textoCrescente(det, {62, 0, r.contentWidth() - 62, 12}, QStringLiteral("DET_MD"));

#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QVariant>

class Report;
class ReportBand;
class ReportText;

namespace BlocosRelatorio {

// A4 in the orientation, 10 mm margins.
void pagina(Report &report, QPageLayout::Orientation orientacao = QPageLayout::Portrait);

// A caption ("lbl...", bold, given the width of its text) or, plain, a value
// beside it: fixed text that is fitted to its box like a field's value.
ReportText *rotulo(ReportBand *band, const QRectF &rect, const QString &texto, bool negrito = true);
// A field of the band's row that wraps and grows its band (long texts:
// purposes, details, opinions; BLOB texts are read as UTF-8).
ReportText *textoCrescente(ReportBand *band, const QRectF &rect, const QString &campo,
                           const QString &nome = {});
// A field on one line (dates dd/mm/yyyy, BLOB texts as UTF-8).
ReportText *campo(ReportBand *band, const QRectF &rect, const QString &campo, const QString &nome = {});
// A value as the reports print it.
QString texto(const QVariant &valor);

} // namespace BlocosRelatorio
