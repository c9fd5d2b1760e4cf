/*
 * Turns report field values into text in Brazilian Portuguese forms: dates as dd/MM/yyyy, numbers
 * with a decimal comma, and byte arrays through the RTF converter's plain text.
 */
#include "ReportFormat.h"

#include "Rtf.h"

#include <QDateTime>
#include <QLocale>

namespace {
QLocale brazil(bool groups)
{
    QLocale l(QLocale::Portuguese, QLocale::Brazil);
    // Without grouping, 1234.5 with two decimals gives "1234,50" instead of "1.234,50".
    l.setNumberOptions(groups ? QLocale::DefaultNumberOptions : QLocale::OmitGroupSeparator);
    return l;
}
} // namespace

QString ReportFormat::date(const QDate &date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString ReportFormat::number(double value, int decimals, bool groups)
{
    return brazil(groups).toString(value, 'f', decimals);
}

QString ReportFormat::value(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDate:
        return date(value.toDate());
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        // A date-time at exactly midnight prints as its date alone, with no time.
        if (dt.time() == QTime(0, 0))
            return date(dt.date());
        return dt.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    case QMetaType::Double:
    case QMetaType::Float:
        // Shortest round-trip digits without groups: 2.5 gives "2,5".
        return brazil(false).toString(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    case QMetaType::QByteArray:
        return Rtf::toPlainText(value.toByteArray());
    default:
        return value.toString();
    }
}
