/*
 * Helpers that give reports the same A4 page with 10 mm margins, the same 8-point text and the
 * same formatting of values. campo installs texto as the field's formatter, and textoCrescente
 * builds on campo, adding word wrap and a box that stretches with its text.
 */
#include "BlocosRelatorio.h"

#include "Dataset.h"
#include "Report.h"
#include "ReportElements.h"

#include <QDateTime>

namespace BlocosRelatorio {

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
        // A value at exactly 00:00:00 is shown as a date alone in dd/MM/yyyy; any other time adds
        // hh:mm:ss.
        return dt.time() == QTime(0, 0) ? dt.date().toString(QStringLiteral("dd/MM/yyyy"))
                                        : dt.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    // Every other type, including a QDate, is formatted by textoValor.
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

} // namespace BlocosRelatorio
